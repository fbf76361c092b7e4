#include <gtest/gtest.h>

#include "app/data/models/LessonExerciseDataModels.h"
#include "tests/app/data/models/ContentDocuments.h"
#include "tests/app/data/models/RecordCases.h"

namespace recordtest {
namespace {

using engine::json::fromJson;
using engine::json::toJson;

class LessonExerciseRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(LessonExerciseRecords, ReadAndWrittenAgain) { checkCase(GetParam()); }

const std::string conversationStart =
    R"({"targetConversation":[],"sourceConversation":[],"audioURLs":[],"correctIndex":[],"names":null,)";

std::string tipOfType(const std::string& type) {
    std::string tip = tipDefaults();
    return tip.replace(tip.find(R"("type":"G")"), 10, R"("type":")" + type + R"(")");
}

const std::vector<RecordCase> lessonExerciseCases = {
    {"SuperChallengesDefaults", rewrite<LessonSuperChallengeDataModel>, "{}", superChallengeDefaults()},
    {"SentenceDefaults", rewrite<LessonSuperChallengeSentenceData>, "{}",
     R"({"source":null,"target":null,"incorrectOptions":[],"audioURL":"","extractID":"","question":"",)"
     R"("linkedWord":[]})"},
    {"SentenceNullsKeepNoText", rewrite<LessonSuperChallengeSentenceData>,
     R"({"source":null,"target":"t","linkedWord":null,"audioURL":null})",
     R"({"source":null,"target":"t","incorrectOptions":[],"audioURL":"","extractID":"","question":"",)"
     R"("linkedWord":[]})"},
    {"SentenceWordDefaults", rewrite<LessonSuperChallengeSentenceWordData>, "{}",
     R"({"sourceSentence":"","targetSentence":"","displaySentence":"","correctAnswer":"","sourceHelp":[],)"
     R"("targetHelp":"","extraWords":[],"audioURL":"","iconURL":"","extractID":"","question":""})"},
    {"SentenceLetterDefaults", rewrite<LessonSuperChallengeSentenceLetterData>, "{}",
     R"({"sourceSentence":"","targetSentence":"","displaySentence":"","sourceHelp":[],"targetHelp":"",)"
     R"("lettersToRemove":"","extraLetters":[],"audioURL":"","question":""})"},
    {"MultipleChoiceDefaults", rewrite<LessonSuperChallengeMultipleChoiceData>, R"({"unknown":[[]]})",
     R"({"question":"","correctAnswer":"","extraWords":[],"audioURL":"","iconURL":"","extractID":""})"},
    {"WritingDefaults", rewrite<LessonSuperChallengeWritingData>, "{}",
     R"({"instruction":"","question":"","correctAnswer":"","audioURL":"","iconURL":"","writingType":""})"},
    {"ListeningComprehensionDefaults", rewrite<LessonSuperChallengeListeningComprehensionData>, "{}",
     R"({"question":"","correctAnswer":"","incorrectOptions":[],"audioURL":""})"},
    {"ConversationWithoutGendersHasFemaleThenMale", rewrite<LessonSuperChallengeConversationData>, "{}",
     conversationStart + R"("genders":["F","M"],"question":null,"answer":false,"extractID":""})"},
    {"ConversationWithEmptyGendersHasNone", rewrite<LessonSuperChallengeConversationData>,
     R"({"genders":[],"answer":true,"names":["Ana","Ben"]})",
     R"({"targetConversation":[],"sourceConversation":[],"audioURLs":[],"correctIndex":[],"names":["Ana","Ben"],)"
     R"("genders":[],"question":null,"answer":true,"extractID":""})"},
    {"ConversationAnswerRefusesNull", rewrite<LessonSuperChallengeConversationData>, R"({"answer":null})",
     "error at $.answer"},
    {"ConversationIndexRefusesAFraction", rewrite<LessonSuperChallengeConversationData>,
     R"({"correctIndex":[0,1.5]})", "error at $.correctIndex[1]"},
    {"TipWithoutTypeIsAGrammarTip", rewrite<LessonTipDataModel>, "{}", tipDefaults()},
    {"TipOfAnUnknownTypeKeepsIt", rewrite<LessonTipDataModel>, R"({"type":"X"})", tipOfType("X")},
    {"TipTable", rewrite<LessonTipTableData>, R"({"tableRows":[["a","b"],[],["c"]]})",
     R"({"tableRows":[["a","b"],[],["c"]]})"},
    {"GrammarDefaults", rewrite<LessonGrammarDataModel>, "{}", grammarDefaults()},
    {"GrammarSubDefaults", rewrite<LessonGrammarSubDataModel>, R"({"grammarTip":null})",
     R"({"isException":false,"grammarTip":null,"lettersSentenceChallenges":[],"wordsSentenceChallenges":[],)"
     R"("regularSentenceChallenges":[]})"},
    {"ExtractDefaults", rewrite<LessonExtractDataModel>, "{}",
     R"({"extractID":"","type":"","header":"","body":"","footer":""})"},
    {"VideoMetaDataDefaults", rewrite<VideoMetaDataModel>, "{}",
     R"({"videoName":null,"videoURL":null,"videoIcon":""})"},
};

INSTANTIATE_TEST_SUITE_P(LessonExercise, LessonExerciseRecords, testing::ValuesIn(lessonExerciseCases), caseName);

TEST(LessonFlowRecords, TrackingOfASkillWithoutAttemptsIsAllZero) {
    LessonChallengeTrackingDataModel tracking("SPELLING");
    EXPECT_EQ(toJson(tracking),
              R"({"challengeType":"SPELLING","incorrectAttempts":0,"correctAttempts":0,"overallAttempts":0,)"
              R"("accuracy":0,"scores":[]})");
    tracking.scores = {100, 40};
    tracking.overallAttempts = 2;
    EXPECT_EQ(toJson(tracking),
              R"({"challengeType":"SPELLING","incorrectAttempts":0,"correctAttempts":0,"overallAttempts":2,)"
              R"("accuracy":0,"scores":[100,40]})");
}

TEST(LessonFlowRecords, GrammarQueueWritesEachItemWithItsOwnMembers) {
    LessonGrammarChallengeProgress queue;
    queue.isException = true;
    auto letters = std::make_shared<LessonSuperChallengeSentenceLetterData>();
    letters->lettersToRemove = "ai";
    auto words = std::make_shared<LessonSuperChallengeSentenceWordData>();
    words->correctAnswer = "est";
    auto sentence = std::make_shared<LessonSuperChallengeSentenceData>();
    sentence->source = "I am";
    queue.challenges = {letters, words, sentence, nullptr};
    EXPECT_EQ(toJson(queue),
              R"({"isException":true,"grammarTip":)" + tipDefaults() +
                  R"(,"challenges":[{"sourceSentence":"","targetSentence":"","displaySentence":"","sourceHelp":[],)"
                  R"("targetHelp":"","lettersToRemove":"ai","extraLetters":[],"audioURL":"","question":""},)"
                  R"({"sourceSentence":"","targetSentence":"","displaySentence":"","correctAnswer":"est",)"
                  R"("sourceHelp":[],"targetHelp":"","extraWords":[],"audioURL":"","iconURL":"","extractID":"",)"
                  R"("question":""},{"source":"I am","target":null,"incorrectOptions":[],"audioURL":"",)"
                  R"("extractID":"","question":"","linkedWord":[]},null]})");
}

TEST(LessonFlowRecords, WordProgressAndChallengeEvent) {
    engine::json::OrderedMap<bool> progress;
    progress["CHALLENGE_3"] = true;
    progress["CHALLENGE_1"] = false;
    LessonProgressDataModel wordProgress("W1", true, progress);
    EXPECT_EQ(toJson(wordProgress),
              R"({"wordID":"W1","wordShown":true,"progress":{"CHALLENGE_3":true,"CHALLENGE_1":false}})");

    LessonChallengeEvent empty;
    EXPECT_FALSE(empty.isPermanent());
    EXPECT_TRUE(empty.analyticsID.empty());
    LessonChallengeEvent event("lessonSpeakingChallengeRetryEvent", {{"attempt", "2"}});
    EXPECT_EQ(event.eventType(), "LessonChallengeEvent");
    EXPECT_EQ(event.analyticsID, "lessonSpeakingChallengeRetryEvent");
    EXPECT_EQ(event.data.at("attempt"), "2");
}

TEST(LessonFlowRecords, StoredItemsAreSharedWithTheListsThatHoldThem) {
    auto read = fromJson<LessonSuperChallengeDataModel>(R"({"conversationChallenges":[{"question":"q"}]})");
    ASSERT_TRUE(read.ok());
    auto handedOut = read->conversationChallenges[0];
    handedOut->answer = true;
    EXPECT_TRUE(read->conversationChallenges[0]->answer);
}

}  // namespace
}  // namespace recordtest
