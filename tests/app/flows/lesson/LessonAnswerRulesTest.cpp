/*
 * Checks the rules that judge a learner's answers and build the options of a question, mostly with
 * words made by hand. Verdicts are compared for word, grammar and super challenges, each chosen by
 * its id string, and the text rules beneath them are tested directly. The option tests share a
 * small set of words and depend on its order and, where candidates are trimmed, on the shuffle's
 * seed. The last test reads the sample content from disk and applies the skip rule to its lessons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/flows/lesson/LessonAnswerRules.h"
#include "app/framework/Shuffle.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

namespace {

// Sets just the id and the two texts; other fields keep their defaults, so a test that needs wrong
// options adds them itself.
WordDataModel makeWord(const std::string& id, const std::string& source, const std::string& target) {
    WordDataModel word;
    word.wordID = id;
    word.sourceWord = source;
    word.targetWord = target;
    return word;
}

struct WordCase {
    const char* challenge;
    WordDataModel word;
    std::vector<std::string> answers;
    bool correct;
    std::string correctWord;
    std::string displayText;
};

class WordJudging : public ::testing::TestWithParam<WordCase> {};

// correctWord does not always hold a word: a wrong spelling of "Chat" reports the id W_CAT, while
// a right one reports the target text. Comparing all three fields pins down which of them a
// challenge fills.
TEST_P(WordJudging, JudgesByTheChallengesRule) {
    const WordCase& c = GetParam();
    const LessonVerdict verdict = LessonAnswerRules::judgeWordChallenge(c.challenge, c.word, c.answers);
    EXPECT_EQ(verdict.correct, c.correct);
    EXPECT_EQ(verdict.correctWord, c.correctWord);
    EXPECT_EQ(verdict.displayText, c.displayText);
}

// The first target ends in a mark and the second starts with a capital, so the cases can tell the
// rule for marks from the rule for case. Both stand above the instantiation that copies them,
// because objects at namespace scope are initialised in the order of the file.
const WordDataModel question = makeWord("W_WHO", "who?", "qui?");
const WordDataModel cat = makeWord("W_CAT", "cat", "Chat");

// In spelling just the expected side loses its marks: "qui?" becomes "qui", so typing "qui?" is
// wrong. CHALLENGE_6 listens for the target and CHALLENGE_9 for the source, and an empty list of
// alternatives is a wrong answer, not an error. In writing both sides are normalised, so " comment
// VAS tu! " becomes "comment vas tu" and matches. Of these cases, just the writing ones fill the
// display text.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordJudging,
    ::testing::Values(
        // Spelling compares with the target word without its marks; the marks or other case are wrong.
        WordCase{"CHALLENGE_4", question, {"qui"}, true, "qui?", ""},
        WordCase{"CHALLENGE_4", question, {"qui?"}, false, "W_WHO", ""},
        WordCase{"CHALLENGE_13", cat, {"chat"}, false, "W_CAT", ""},
        // Source-side spelling reports the target word.
        WordCase{"CHALLENGE_8", cat, {"cat"}, true, "Chat", ""},
        WordCase{"CHALLENGE_11", cat, {"dog"}, false, "W_CAT", ""},
        // Speaking: any alternative in any case; only the target side loses its marks.
        WordCase{"CHALLENGE_6", cat, {"shat", "CHAT"}, true, "Chat", ""},
        WordCase{"CHALLENGE_6", cat, {"chat."}, false, "Chat", ""},
        WordCase{"CHALLENGE_6", cat, {}, false, "Chat", ""},
        WordCase{"CHALLENGE_9", cat, {"Cat"}, true, "cat", ""},
        // Writing: typed answers are normalised against the target without "?".
        WordCase{"CHALLENGE_18", makeWord("W_Q", "how are you", "Comment vas tu?"), {" comment   VAS tu! "}, true,
                 "Comment vas tu?", "Comment vas tu?"},
        WordCase{"CHALLENGE_18", makeWord("W_Q", "x", "Comment"), {""}, false, "Comment", "Comment"},
        // Option challenges compare word ids.
        WordCase{"CHALLENGE_1", cat, {"W_CAT"}, true, "W_CAT", ""},
        WordCase{"CHALLENGE_3", cat, {"W_DOG"}, false, "W_CAT", ""}));

TEST(LessonAnswerRulesTest, TextRules) {
    // The escaped bytes are the single ellipsis character in UTF-8, which has to go like the
    // ordinary dots. Spaces and capitals stay, unlike in normaliseTypedAnswer.
    EXPECT_EQ(LessonAnswerRules::removePunctuation("Qui?.. es\xE2\x80\xA6 tu?"), "Qui es tu");
    // Outer spaces and marks go, the two tabs shrink to one space and the letters become lower
    // case.
    EXPECT_EQ(LessonAnswerRules::normaliseTypedAnswer("  Hello,\t\tWorld!  "), "hello world");
    // An answer made up of marks alone becomes empty.
    EXPECT_EQ(LessonAnswerRules::normaliseTypedAnswer("?!"), "");
    // Lower case has to work beyond ASCII too: a capital É becomes é.
    EXPECT_EQ(LessonAnswerRules::normaliseTypedAnswer("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");
    // Two spaces in a row give an empty piece between them, so callers cannot take every piece for
    // a word.
    EXPECT_EQ(LessonAnswerRules::splitAtSpaces("a  b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(LessonAnswerRulesTest, GrammarVerdicts) {
    auto letters = std::make_shared<LessonSuperChallengeSentenceLetterData>();
    letters->targetSentence = "Le chat";
    auto gap = std::make_shared<LessonSuperChallengeSentenceWordData>();
    gap->correctAnswer = "est";
    gap->displaySentence = "Il _ là";

    // GRAMMAR_CHALLENGE_1 is right whatever the answer is; the target sentence is returned both as
    // the word and as the text to show.
    auto first = LessonAnswerRules::judgeGrammarChallenge("GRAMMAR_CHALLENGE_1", letters, {"anything"});
    EXPECT_TRUE(first.correct);
    EXPECT_EQ(first.correctWord, "Le chat");
    EXPECT_EQ(first.displayText, "Le chat");
    auto wrongGap = LessonAnswerRules::judgeGrammarChallenge("GRAMMAR_CHALLENGE_2", gap, {"es"});
    EXPECT_FALSE(wrongGap.correct);
    // The sentence comes back with its gap still open.
    EXPECT_EQ(wrongGap.displayText, "Il _ là");
    EXPECT_TRUE(LessonAnswerRules::judgeGrammarChallenge("GRAMMAR_CHALLENGE_2", gap, {"est"}).correct);
    // This challenge is judged without any data, so a null pointer has to be accepted.
    EXPECT_TRUE(LessonAnswerRules::judgeGrammarChallenge("GRAMMAR_CHALLENGE_3", nullptr, {"x"}).correct);
    // The answer fits the gap, yet this id still gives a wrong verdict, so the id decides before
    // the data does.
    EXPECT_FALSE(LessonAnswerRules::judgeGrammarChallenge("GRAMMAR_CHALLENGE_9", gap, {"est"}).correct);
}

TEST(LessonAnswerRulesTest, SuperVerdictsJudgeTheFirstItemOfTheirList) {
    LessonSuperChallengeDataModel lists;
    auto conversation = std::make_shared<LessonSuperChallengeConversationData>();
    // The stored answer is a bool, but the learner's arrives as text. It must read exactly "False"
    // with its capital, as the lower-case try below shows.
    conversation->answer = false;
    lists.conversationChallenges.push_back(conversation);
    auto writing = std::make_shared<LessonSuperChallengeWritingData>();
    writing->correctAnswer = "Bonjour Marie";
    lists.writingChallenges.push_back(writing);
    auto listening = std::make_shared<LessonSuperChallengeListeningComprehensionData>();
    listening->correctAnswer = "Paris";
    lists.listeningComprehensionChallenges.push_back(listening);

    EXPECT_TRUE(LessonAnswerRules::judgeSuperChallenge("SUPER_CHALLENGE_2", lists, {"False"}).correct);
    EXPECT_FALSE(LessonAnswerRules::judgeSuperChallenge("SUPER_CHALLENGE_2", lists, {"false"}).correct);
    // Writing is normalised on both sides: the comma, the double space, the exclamation mark and
    // the missing capitals do not matter.
    EXPECT_TRUE(LessonAnswerRules::judgeSuperChallenge("SUPER_CHALLENGE_6", lists, {"bonjour,  marie!"}).correct);
    const auto heard = LessonAnswerRules::judgeSuperChallenge("SUPER_CHALLENGE_7", lists, {"Paris"});
    EXPECT_TRUE(heard.correct);
    // A right answer here must not trigger the word's audio.
    EXPECT_FALSE(heard.playWordAudio);
    EXPECT_FALSE(LessonAnswerRules::judgeSuperChallenge("SUPER_CHALLENGE_1", lists, {"x"}).correct);
}

TEST(LessonAnswerRulesTest, ForcedSkipsByTargetLength) {
    // CHALLENGE_4 drops a target of one letter, and CHALLENGE_13 an empty one.
    EXPECT_TRUE(LessonAnswerRules::isForciblySkipped("CHALLENGE_4", makeWord("A", "a", "à")));
    EXPECT_TRUE(LessonAnswerRules::isForciblySkipped("CHALLENGE_13", makeWord("A", "a", "")));
    // The letter "à" and the word "le" both take two bytes in UTF-8 but get different results for
    // CHALLENGE_11, so the length is counted in characters and not in bytes.
    EXPECT_FALSE(LessonAnswerRules::isForciblySkipped("CHALLENGE_11", makeWord("A", "a", "à")));
    EXPECT_TRUE(LessonAnswerRules::isForciblySkipped("CHALLENGE_11", makeWord("A", "a", "le")));
    // The same word is kept for CHALLENGE_8, so the limit depends on the challenge.
    EXPECT_FALSE(LessonAnswerRules::isForciblySkipped("CHALLENGE_8", makeWord("A", "a", "le")));
}

// Five words in a fixed order, of which W1 and W4 share the target "chat". That pair is what the
// tests use to check that a second right answer is not offered as a wrong one. Each test gets a
// new map, so changes do not carry over.
class ChallengeOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [id, source, target] :
             std::vector<std::tuple<std::string, std::string, std::string>>{{"W1", "cat", "chat"},
                                                                            {"W2", "dog", "chien"},
                                                                            {"W3", "horse", "cheval"},
                                                                            {"W4", "puss", "chat"},
                                                                            {"W5", "bird", "oiseau"}}) {
            words.insertOrAssign(id, std::make_shared<WordDataModel>(makeWord(id, source, target)));
        }
    }
    static std::vector<std::string> ids(const std::vector<std::shared_ptr<WordDataModel>>& options) {
        std::vector<std::string> out;
        for (const auto& option : options) out.push_back(option->wordID);
        return out;
    }
    WordDataMap words;
};

TEST_F(ChallengeOptionsTest, OtherWordsWithoutTwinsThenTheWordLast) {
    // The count of 5 limits the wrong options, and the answer comes on top. Three candidates stay
    // below it, so nothing is trimmed and they keep the order of the map.
    const auto options = LessonAnswerRules::challengeOptions("CHALLENGE_1", *words.at("W1"), words, 5, false);
    // W4 shares the target text and is never offered.
    EXPECT_EQ(ids(options), (std::vector<std::string>{"W2", "W3", "W5", "W1"}));
}

TEST_F(ChallengeOptionsTest, TrimmingCanDropEveryCandidateSoNoWrongOptionIsAlwaysOffered) {
    std::map<std::string, int32_t> offered;
    // Fixed seeds make the draws repeatable, so the counts below cannot vary from run to run.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Shuffle::seedForTests(seed);
        const auto options = LessonAnswerRules::challengeOptions("CHALLENGE_1", *words.at("W1"), words, 2, false);
        ASSERT_EQ(options.size(), 3u);
        EXPECT_EQ(options[2]->wordID, "W1");
        for (size_t i = 0; i < 2; ++i) ++offered[options[i]->wordID];
    }
    // Three candidates for two places: each one is left out in some draws.
    ASSERT_EQ(offered.size(), 3u);
    // A candidate appears at most once per draw, so fewer than 60 appearances in 60 draws means
    // that it was left out at least once. The size check above shows that each one was also drawn
    // at least once.
    for (const auto& [id, times] : offered) EXPECT_LT(times, 60) << id;
}

TEST_F(ChallengeOptionsTest, OwnWrongOptionsComeFirstAsMadeUpWords) {
    // A copy, so the wrong options are not added to the word in the map.
    auto word = *words.at("W2");
    word.incorrectOptions = {"chiot", "chienne", "loup"};
    // Three made-up words already cover the two places, so none of the other words is used.
    const auto enough = LessonAnswerRules::challengeOptions("CHALLENGE_12", word, words, 2, false);
    // Two of the three made-up words, whichever the trimming kept, then the answer.
    ASSERT_EQ(enough.size(), 3u);
    const std::set<std::string> madeUp{"FAKE_chiot", "FAKE_chienne", "FAKE_loup"};
    for (int i = 0; i < 2; ++i) {
        // A made-up word has no id of its own; it gets "FAKE_" and its text, which keeps it from
        // matching the answer's id.
        EXPECT_EQ(madeUp.count(enough[i]->wordID), 1u) << enough[i]->wordID;
        EXPECT_EQ(enough[i]->gender, "O");
    }
    EXPECT_NE(enough[0]->wordID, enough[1]->wordID);
    EXPECT_EQ(enough[2]->wordID, "W2");
    // With room for 9, the three made-up words are followed by the four other words, then the
    // answer, 8 in all. W1 and W4 both appear although they share "chat": candidates are compared
    // with the word asked for and not with each other.
    const auto padded = LessonAnswerRules::challengeOptions("CHALLENGE_16", word, words, 9, false);
    EXPECT_EQ(ids(padded), (std::vector<std::string>{"FAKE_chiot", "FAKE_chienne", "FAKE_loup", "W1", "W3", "W4",
                                                     "W5", "W2"}));
}

TEST_F(ChallengeOptionsTest, FlippedSidesForChallengeTenAndPhonicsSixteen) {
    // The limit of 9 is above the number of candidates, so every option is checked, the answer
    // among them.
    const auto flipped = LessonAnswerRules::challengeOptions("CHALLENGE_10", *words.at("W2"), words, 9, false);
    for (const auto& option : flipped) {
        // The id survives the swap, which is how the option is traced back to its original.
        const auto& original = *words.at(option->wordID);
        EXPECT_EQ(option->sourceWord, original.targetWord);
        EXPECT_EQ(option->targetWord, original.sourceWord);
    }
    // Here just the answer is flipped: the last option is W2 with "chien" as its source, while the
    // first is W1 and still has "cat".
    const auto phonics = LessonAnswerRules::challengeOptions("CHALLENGE_16", *words.at("W2"), words, 9, true);
    EXPECT_EQ(phonics.back()->sourceWord, "chien");
    EXPECT_EQ(phonics.front()->sourceWord, "cat");
}

// Every challenge that a lesson of the sample pack lists is one that some of its words can take: a
// challenge the rules drop for all of its words would leave the learner nothing between its cards.
TEST(SamplePackLessons, OfferOnlyChallengesTheirWordsCanTake) {
    // The source directory comes from the build as a macro, so the test does not depend on the
    // folder it is started from.
    const auto documents =
        std::filesystem::path(QUORVIA_SOURCE_DIR) /
        "server" / "content" / "documents";
    size_t lessons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(documents)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Other documents in the folder are skipped.
        if (name.rfind("categories-", 0) != 0) continue;
        const auto text = engine::platform::Files::readText(entry.path().string());
        ASSERT_TRUE(text.has_value()) << name;
        const auto read = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(*text);
        ASSERT_TRUE(read.ok()) << name;
        for (const auto& level : (*read)->levelCategories) {
            for (const auto& category : level->categories) {
                for (const auto& [lessonID, lesson] : *category->lessons) {
                    // A lesson without words could never take a challenge and would fail for no
                    // reason that matters here; one without a challenge list has nothing to check.
                    if (!lesson->challengeData || lesson->words->size() == 0) continue;
                    ++lessons;
                    for (const std::string& challenge : *lesson->challengeData) {
                        bool taken = false;
                        for (const auto& [wordID, word] : *lesson->words) {
                            // One word that is not skipped is enough, and once it is found the
                            // rule is not asked again. For example, a lesson with "à" and "chat"
                            // can still offer CHALLENGE_4 if the longer word passes.
                            taken = taken || !LessonAnswerRules::isForciblySkipped(challenge, *word);
                        }
                        EXPECT_TRUE(taken) << name << " " << lessonID << " " << challenge;
                    }
                }
            }
        }
    }
    // With no matching documents the loops would check nothing and the test would pass, so a
    // minimum number of lessons is required.
    EXPECT_GT(lessons, 10u);
}

}  // namespace
