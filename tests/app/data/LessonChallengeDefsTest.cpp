/*
 * Checks the lookups DataDefsManager offers per challenge id: option type, skill, template, help
 * video, prompts, level and membership. One table of expected rows runs through the getters, and
 * the other tests cover how prompts relate to the replaceable text table and how the id groupings
 * are ordered and copied. The manager is a process-wide singleton whose text table a test may
 * swap, so the fixture starts a new session before each test to return to the default texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"

namespace {

// One expected row for an id. An empty string stands for "none", which is also what the getters
// return for ids they do not know, so a row of empties describes the fallback.
struct ChallengeCase {
    const char* id;
    OptionTypes option;
    const char* skillType;
    const char* templateLocation;
    const char* helpVideo;
    // Result of the prompt lookup with its flag true, which reads the current text table;
    // promptUntranslated is the result with the flag false.
    const char* promptLocalised;
    const char* promptUntranslated;
    const char* promptTitle;
    // Index of the level list that holds the id, so the second list is 1. It is also 0 for ids in
    // neither list, as for CHALLENGE_15, so it means something only together with `levelled`.
    int32_t level;
    // Expected answer of isValidLessonChallenge. It is independent of `assessment`: CHALLENGE_2 is
    // levelled but no assessment challenge, and CHALLENGE_15 is the reverse.
    bool levelled;
    bool assessment;
};

class LessonChallenges : public testing::Test {
protected:
    // Undoes a text table that an earlier test in the same process may have installed; without it
    // the English prompts expected here would depend on test order.
    void SetUp() override { defs().startSession(); }
    static DataDefsManager& defs() { return DataDefsManager::instance(); }
};

TEST_F(LessonChallenges, EachIdHasItsOptionSkillTemplateVideoPromptAndLevel) {
    // The rows include awkward cases. CHALLENGE_5 and CHALLENGE_16 share a title and a translated
    // prompt but differ untranslated ("Listen and select" against "Listen and select the correct
    // word"). CHALLENGE_24, CUSTOM and the lower-case challenge_1 get the fallback throughout:
    // TARGET, empty texts, level 0 and false twice. The last one also shows that ids are matched
    // case-sensitively.
    const ChallengeCase cases[] = {
        {"CHALLENGE_1", OptionTypes::TARGET, "CHALLENGE_VOCABULARY", "MatchSourceTarget/MatchSourceTargetChallenge", "",
         "Select the correct translation", "Select the correct translation", "LChallenge1PromptNew", 0, true, true},
        {"CHALLENGE_2", OptionTypes::SOURCE, "CHALLENGE_VOCABULARY", "MatchTargetSource/MatchTargetSourceChallenge", "",
         "Select the correct translation", "Select the correct translation", "LChallenge1PromptNew", 0, true, false},
        {"CHALLENGE_3", OptionTypes::ICON, "CHALLENGE_VOCABULARY", "MatchIcon/MatchIconChallenge", "",
         "Select the correct picture", "Select the correct picture", "LChallenge3PromptNew", 0, true, true},
        {"CHALLENGE_4", OptionTypes::TARGET, "CHALLENGE_SPELLING", "Spelling/SpellingChallenge", "SpellingTutorial.mp4",
         "Spell the word", "Spell the word", "LChallenge4Prompt", 1, true, true},
        {"CHALLENGE_5", OptionTypes::SOURCE, "CHALLENGE_LISTENING", "Listening/ListeningChallenge",
         "ListeningTutorial.mp4", "Listen and select", "Listen and select", "LChallenge16Prompt", 0, true, true},
        {"CHALLENGE_6", OptionTypes::TARGET, "CHALLENGE_SPEAKING", "Speaking/SpeakingChallenge",
         "SpeakingNonSpeechRecTutorial.mp4",
         "Test your speech. Say:", "Test your speech. Say the word:", "LChallenge6Prompt", 1, true, true},
        {"CHALLENGE_14", OptionTypes::ICON, "CHALLENGE_LISTENING", "ListeningIcon/ListeningIconChallenge", "",
         "Listen and select the picture", "Listen and select the picture", "LChallenge14Prompt", 0, true, true},
        {"CHALLENGE_15", OptionTypes::TARGET, "CHALLENGE_VOCABULARY", "MatchIconTarget/MatchIconTargetChallenge", "",
         "Select the correct translation", "Select the correct translation", "LChallenge1PromptNew", 0, false, true},
        {"CHALLENGE_16", OptionTypes::TARGET, "CHALLENGE_LISTENING", "Listening/ListeningChallenge",
         "ListeningTutorial.mp4", "Listen and select", "Listen and select the correct word", "LChallenge16Prompt", 0,
         true, true},
        {"CHALLENGE_21", OptionTypes::TARGET, "CHALLENGE_WRITING", "Writing/WritingChallenge", "WritingTutorial.mp4",
         "", "", "", 0, false, true},
        {"CHALLENGE_24", OptionTypes::TARGET, "", "", "", "", "", "", 0, false, false},
        {"CHALLENGE_37", OptionTypes::TARGET, "CHALLENGE_WRITING", "Handwriting/HandwritingChallenge", "",
         "Watch the video", "Watch the video", "LChallenge37PromptVideo", 0, true, false},
        {"CHALLENGE_39", OptionTypes::TARGET, "", "Writing/WritingChallenge", "ListeningTutorial.mp4", "", "", "", 0,
         false, true},
        {"CHALLENGE_46", OptionTypes::TARGET, "CHALLENGE_WRITING", "Handwriting/HandwritingWordsChallenge", "", "", "",
         "", 0, true, false},
        {"CHALLENGE_47", OptionTypes::TARGET, "CHALLENGE_READING", "DetailedImage/DetailedImageChallenge", "", "", "",
         "", 0, false, true},
        {"SUPER_CHALLENGE_2", OptionTypes::TARGET, "", "Conversation/ConversationChallenge", "",
         "Is the statement below correct?", "Is the statement below correct?", "LSuperChallenge2Prompt", 0, false, false},
        {"SUPER_CHALLENGE_3", OptionTypes::TARGET, "CHALLENGE_WRITING", "Sentence/SentenceChallenge", "",
         "Build the sentence", "Build the sentence", "LSuperChallenge3Prompt", 0, false, true},
        {"GRAMMAR_CHALLENGE_1", OptionTypes::TARGET, "CHALLENGE_GRAMMAR_SPELLING",
         "GrammarSpelling/GrammarSpellingChallenge", "", "Spell the correct form", "Spell the correct form",
         "LGrammarChallenge1Prompt", 0, false, false},
        {"CUSTOM", OptionTypes::TARGET, "", "", "", "", "", "", 0, false, false},
        {"challenge_1", OptionTypes::TARGET, "", "", "", "", "", "", 0, false, false},
    };
    for (const auto& c : cases) {
        // Adds the id to a failure message, since the expectations below are the same lines for
        // each row.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(defs().getChallengeOptionType(c.id), c.option);
        EXPECT_EQ(defs().getLessonChallengeType(c.id), c.skillType);
        EXPECT_EQ(defs().getLessonChallengeTemplateLocation(c.id), c.templateLocation);
        EXPECT_EQ(defs().getAssessmentHelpVideo(c.id), c.helpVideo);
        EXPECT_EQ(defs().getLessonChallengePromptByID(c.id, true), c.promptLocalised);
        EXPECT_EQ(defs().getLessonChallengePromptByID(c.id, false), c.promptUntranslated);
        // Both flag values must give the same title: the title names a text entry, and that name
        // does not depend on the language shown.
        EXPECT_EQ(defs().getLessonChallengePromptByTitle(c.id, true), c.promptTitle);
        EXPECT_EQ(defs().getLessonChallengePromptByTitle(c.id, false), c.promptTitle);
        EXPECT_EQ(defs().getChallengeLevel(c.id), c.level);
        EXPECT_EQ(defs().isValidLessonChallenge(c.id), c.levelled);
        EXPECT_EQ(defs().isValidAssessmentChallenge(c.id), c.assessment);
    }
}

TEST_F(LessonChallenges, EveryPromptTitleIsTheIdOfTheTextItShows) {
    // The title binds the prompt's label to the source-text switch, so it must name a text, and the
    // text the label shows first.
    std::vector<std::string> ids = defs().getChallengeAudioInstructionURLs();
    // CHALLENGE_7 and CHALLENGE_15 stand in neither level list, so they are added by hand. An id
    // that came twice would merely be checked twice.
    ids.insert(ids.end(), {"CHALLENGE_7", "CHALLENGE_15", "SUPER_CHALLENGE_2"});
    for (const std::string& id : ids) {
        const std::string title = defs().getLessonChallengePromptByTitle(id, true);
        // Some challenges have no prompt title, CHALLENGE_46 for one, and so have no text to look
        // up.
        if (title.empty()) continue;
        EXPECT_TRUE(StringDataDefs::has(title)) << id << " -> " << title;
        // Traced for CHALLENGE_1: the title is LChallenge1PromptNew, whose text is "Select the
        // correct translation", the same as the prompt. A title naming another existing entry
        // would pass the check above and fail here.
        EXPECT_EQ(defs().text(title), defs().getLessonChallengePromptByID(id, true)) << id;
    }
}

TEST_F(LessonChallenges, UntranslatedPromptsFollowTheDownloadedTable) {
    auto table = std::make_shared<StringDataDefs>();
    table->LChallenge18Prompt = "Schreib das Wort";
    table->LSuperChallenge3Prompt = "Bau den Satz";
    // The manager shares this table instead of taking a copy, so the change made through `table`
    // further down is seen by the next lookup.
    defs().stringDefs = table;
    EXPECT_EQ(defs().getLessonChallengePromptByID("CHALLENGE_18", true), "Schreib das Wort");
    // German went into the translated field alone, so the untranslated form must still be English.
    EXPECT_EQ(defs().getLessonChallengePromptByID("CHALLENGE_18", false), "Write the word");
    EXPECT_EQ(defs().getLessonChallengePromptByID("SUPER_CHALLENGE_3", false), "Build the sentence");
    // The super challenges 1 and 2 have no untranslated form.
    table->LSuperChallenge1Prompt = "Ordne";
    // Even with the flag false this gives the table's current text, so a downloaded translation
    // shows in both forms.
    EXPECT_EQ(defs().getLessonChallengePromptByID("SUPER_CHALLENGE_1", false), "Ordne");
}

TEST_F(LessonChallenges, GroupingsHoldTheirIdsInOrder) {
    const LessonChallengeDefs& table = defs().lessonChallengeDefs;
    EXPECT_EQ(table.customLessonID, "CUSTOM");
    // A fatal check, because the lines below index both lists. A list's position is the level
    // reported for its ids: CHALLENGE_4 is in the second, hence level 1.
    ASSERT_EQ(table.levelledChallenges.size(), 2u);
    // Order is compared too, not just membership. The instruction audio ids begin with these
    // lists, so moving an id here moves it there.
    EXPECT_THAT(
        table.levelledChallenges[0],
        testing::ElementsAre("CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3", "CHALLENGE_5", "CHALLENGE_10", "CHALLENGE_16",
                             "CHALLENGE_12", "CHALLENGE_11", "CHALLENGE_14", "CHALLENGE_37", "CHALLENGE_46"));
    EXPECT_THAT(table.levelledChallenges[1], testing::ElementsAre("CHALLENGE_4", "CHALLENGE_6", "CHALLENGE_8",
                                                                  "CHALLENGE_9", "CHALLENGE_13", "CHALLENGE_18"));
    // The size and the last entry are pinned here; membership of single ids is covered by the row
    // table above.
    EXPECT_EQ(table.assessmentChallenges.size(), 29u);
    EXPECT_EQ(table.assessmentChallenges.back(), "SUPER_CHALLENGE_3");
    EXPECT_THAT(
        table.challengeTrackingTypes,
        testing::ElementsAre("CHALLENGE_VOCABULARY", "CHALLENGE_SPELLING", "CHALLENGE_LISTENING", "CHALLENGE_WRITING",
                             "CHALLENGE_SPEAKING", "CHALLENGE_READING", "CHALLENGE_GRAMMAR_SPELLING",
                             "CHALLENGE_GRAMMAR_WORD", "CHALLENGE_GRAMMAR_SENTENCE"));
    EXPECT_EQ(table.challenge47, "CHALLENGE_47");
    EXPECT_EQ(table.superChallenge7, "SUPER_CHALLENGE_7");
    EXPECT_EQ(table.grammarChallenge3, "GRAMMAR_CHALLENGE_3");
}

TEST_F(LessonChallenges, InstructionAudioIdsListLevelsThenSuperThenGrammarChallenges) {
    const std::vector<std::string> ids = defs().getChallengeAudioInstructionURLs();
    // Eleven and six levelled ids, seven super and three grammar challenges make 27. Being fatal,
    // the check protects the fixed indexes below: 11 is the first id of the second level, and 17 =
    // 11 + 6 is the first super challenge.
    ASSERT_EQ(ids.size(), 11u + 6u + 7u + 3u);
    EXPECT_EQ(ids[0], "CHALLENGE_1");
    EXPECT_EQ(ids[11], "CHALLENGE_4");
    EXPECT_EQ(ids[17], "SUPER_CHALLENGE_1");
    EXPECT_EQ(ids.back(), "GRAMMAR_CHALLENGE_3");
}

TEST_F(LessonChallenges, LevelledCopyIsDeepAndLeavesTheTableAlone) {
    auto copy = defs().getLevelledChallengeCopy();
    // Three different edits, inside a level, at its end and to the outer list, so that a copy
    // sharing any of these with the table would show up.
    copy[0].clear();
    copy[1].push_back("CHALLENGE_24");
    copy.emplace_back();
    EXPECT_EQ(defs().lessonChallengeDefs.levelledChallenges.size(), 2u);
    EXPECT_EQ(defs().lessonChallengeDefs.levelledChallenges[0].size(), 11u);
    // CHALLENGE_24 was picked because it is not levelled by default; if the push_back reached the
    // real table, this lookup would turn true.
    EXPECT_FALSE(defs().isValidLessonChallenge("CHALLENGE_24"));
}

TEST(OptionTypesNames, NameAndParseBothWays) {
    using TovikLibs::Generic::enumName;
    using TovikLibs::Generic::enumParse;
    // Pins the number behind the name, so inserting or reordering options before ICON fails here.
    EXPECT_EQ(static_cast<int>(OptionTypes::ICON), 2);
    EXPECT_EQ(enumName(OptionTypes::SOURCE), "SOURCE");
    // Parsing ignores case, unlike the challenge id lookups, which treat challenge_1 as unknown.
    EXPECT_EQ(enumParse<OptionTypes>("icon"), OptionTypes::ICON);
}

}  // namespace
