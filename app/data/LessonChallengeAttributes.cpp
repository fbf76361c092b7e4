/*
 * Keeps a compile-time table with one row per challenge id and finds a row by that id. Rows are
 * filled by position, in the field order of LessonChallengeAttributes. A lookup walks the rows
 * from the top and hands out a reference to the row itself, or to one shared default entry when
 * none matches. The table and that entry are constants with static storage, so no setup call is
 * needed and a returned reference stays valid until the program ends.
 */
#include "app/data/LessonChallengeAttributes.h"

#include <array>

namespace {

// The option type cannot be derived from the template: CHALLENGE_5 and CHALLENGE_16 agree in
// skill, template, help video and prompt text, but one row says SOURCE and the other TARGET.
constexpr OptionTypes S = OptionTypes::SOURCE;
// TARGET is also the default of the option field, so the option alone does not tell whether an id
// has a row.
constexpr OptionTypes T = OptionTypes::TARGET;
// ICON is not tied to the word Icon in a template path: CHALLENGE_15 uses MatchIconTarget and
// CHALLENGE_26 uses GapFillIcon, and both rows say TARGET.
constexpr OptionTypes I = OptionTypes::ICON;

// The nine skill names repeat the strings that LessonChallengeDefs puts in challengeTrackingTypes.
// Nothing ties the two at compile time, so a change here has to be made there too, or a row's
// skill no longer equals its tracking type. Skill, template, video and prompts are neighbouring
// string views in a row, so two swapped cells still compile.
constexpr std::string_view kVocabulary = "CHALLENGE_VOCABULARY";
constexpr std::string_view kSpelling = "CHALLENGE_SPELLING";
constexpr std::string_view kListening = "CHALLENGE_LISTENING";
// Skill and template are separate choices: CHALLENGE_37 and CHALLENGE_46 carry this skill with
// Handwriting templates, and SUPER_CHALLENGE_1 carries it with the Sentence template.
constexpr std::string_view kWriting = "CHALLENGE_WRITING";
constexpr std::string_view kSpeaking = "CHALLENGE_SPEAKING";
constexpr std::string_view kReading = "CHALLENGE_READING";
constexpr std::string_view kGrammarSpelling = "CHALLENGE_GRAMMAR_SPELLING";
// The GrammarWord template appears with three skill values: this one in GRAMMAR_CHALLENGE_2,
// writing in SUPER_CHALLENGE_4 and an empty one in CHALLENGE_25. Code that groups by skill has to
// take it from the row and expect an empty value.
constexpr std::string_view kGrammarWord = "CHALLENGE_GRAMMAR_WORD";
constexpr std::string_view kGrammarSentence = "CHALLENGE_GRAMMAR_SENTENCE";

// The video is set per row, not per template or skill: CHALLENGE_4 names this one, CHALLENGE_8 and
// CHALLENGE_13 have the same template and skill but an empty cell, and CHALLENGE_17 names it with
// the PartialSpelling template. Test for an empty value before building a path from it.
constexpr std::string_view kSpellingTutorial = "SpellingTutorial.mp4";
constexpr std::string_view kListeningTutorial = "ListeningTutorial.mp4";
constexpr std::string_view kSpeakingTutorial = "SpeakingNonSpeechRecTutorial.mp4";
constexpr std::string_view kWritingTutorial = "WritingTutorial.mp4";

// Template values carry neither the folder prefix nor a file extension: this one stands for
// Templates/LearningJourney/Lessons/Challenges/Writing/WritingChallenge. Ten rows share it, so
// changing the value changes the screen of all ten.
constexpr std::string_view kWritingTemplate = "Writing/WritingChallenge";
constexpr std::string_view kSpeakingTemplate = "Speaking/SpeakingChallenge";
// Rows on one template can differ in prompt, and one prompt can serve several rows: CHALLENGE_10
// and CHALLENGE_12 have their own here, while CHALLENGE_5 and CHALLENGE_16 both use
// LChallenge16Prompt. A prompt id therefore does not identify a challenge.
constexpr std::string_view kListeningTemplate = "Listening/ListeningChallenge";
constexpr std::string_view kSpellingTemplate = "Spelling/SpellingChallenge";

// clang-format off
constexpr std::array kAttributes = {
    //                       id                     option skill          template                                         help video          prompt text                     untranslated prompt               prompt title
    LessonChallengeAttributes{"CHALLENGE_1",         T, kVocabulary,      "MatchSourceTarget/MatchSourceTargetChallenge",  "",                 "LChallenge1PromptNew",        "",                                "LChallenge1PromptNew"},
    LessonChallengeAttributes{"CHALLENGE_2",         S, kVocabulary,      "MatchTargetSource/MatchTargetSourceChallenge",  "",                 "LChallenge1PromptNew",        "",                                "LChallenge1PromptNew"},
    LessonChallengeAttributes{"CHALLENGE_3",         I, kVocabulary,      "MatchIcon/MatchIconChallenge",                  "",                 "LChallenge3PromptNew",        "",                                "LChallenge3PromptNew"},
    LessonChallengeAttributes{"CHALLENGE_4",         T, kSpelling,        kSpellingTemplate,                               kSpellingTutorial,  "LChallenge4Prompt",           "",                                "LChallenge4Prompt"},
    LessonChallengeAttributes{"CHALLENGE_5",         S, kListening,       kListeningTemplate,                              kListeningTutorial, "LChallenge16Prompt",          "",                                "LChallenge16Prompt"},
    LessonChallengeAttributes{"CHALLENGE_6",         T, kSpeaking,        kSpeakingTemplate,                               kSpeakingTutorial,  "LChallenge6Prompt",           "unlocalisedLChallenge6Prompt",    "LChallenge6Prompt"},
    LessonChallengeAttributes{"CHALLENGE_7",         I, kVocabulary,      "Icon/IconChallenge",                            "",                 "LChallenge7Prompt",           "",                                "LChallenge7Prompt"},
    LessonChallengeAttributes{"CHALLENGE_8",         S, kSpelling,        kSpellingTemplate,                               "",                 "LChallenge8Prompt",           "unlocalisedLChallenge8Prompt",    "LChallenge8Prompt"},
    LessonChallengeAttributes{"CHALLENGE_9",         S, kSpeaking,        kSpeakingTemplate,                               "",                 "LChallenge9Prompt",           "unlocalisedLChallenge9Prompt",    "LChallenge9Prompt"},
    LessonChallengeAttributes{"CHALLENGE_10",        S, kListening,       kListeningTemplate,                              "",                 "LChallenge10Prompt",          "unlocalisedLChallenge10Prompt",   "LChallenge10Prompt"},
    LessonChallengeAttributes{"CHALLENGE_11",        S, kSpelling,        "PartialSpelling/PartialSpellingChallenge",      "",                 "LChallenge11Prompt",          "unlocalisedLChallenge11Prompt",   "LChallenge11Prompt"},
    LessonChallengeAttributes{"CHALLENGE_12",        S, kListening,       kListeningTemplate,                              "",                 "LChallenge12Prompt",          "unlocalisedLChallenge12Prompt",   "LChallenge12Prompt"},
    LessonChallengeAttributes{"CHALLENGE_13",        T, kSpelling,        kSpellingTemplate,                               "",                 "LChallenge13Prompt",          "unlocalisedLChallenge13Prompt",   "LChallenge13Prompt"},
    LessonChallengeAttributes{"CHALLENGE_14",        I, kListening,       "ListeningIcon/ListeningIconChallenge",          "",                 "LChallenge14Prompt",          "",                                "LChallenge14Prompt"},
    LessonChallengeAttributes{"CHALLENGE_15",        T, kVocabulary,      "MatchIconTarget/MatchIconTargetChallenge",      "",                 "LChallenge1PromptNew",        "",                                "LChallenge1PromptNew"},
    LessonChallengeAttributes{"CHALLENGE_16",        T, kListening,       kListeningTemplate,                              kListeningTutorial, "LChallenge16Prompt",          "unlocalisedLChallenge16Prompt",   "LChallenge16Prompt"},
    LessonChallengeAttributes{"CHALLENGE_17",        T, kSpelling,        "PartialSpelling/PartialSpellingChallenge",      kSpellingTutorial,  "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_18",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "LChallenge18Prompt",          "LChallenge18PromptUnlocalised",   "LChallenge18Prompt"},
    LessonChallengeAttributes{"CHALLENGE_19",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_20",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_21",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_22",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_23",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_25",        T, "",               "GrammarWord/GrammarWordChallenge",              "",                 "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_26",        T, "",               "GapFillIcon/GapFillIconChallenge",              "",                 "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_29",        T, kReading,         "Reading/ReadingChallenge",                      "",                 "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_31",        T, kReading,         "Reordering/ReorderingChallenge",                "",                 "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_32",        T, kReading,         "Reordering/ReorderingChallenge",                "",                 "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_37",        T, kWriting,         "Handwriting/HandwritingChallenge",              "",                 "LChallenge37PromptVideo",     "",                                "LChallenge37PromptVideo"},
    LessonChallengeAttributes{"CHALLENGE_39",        T, "",               kWritingTemplate,                                kListeningTutorial, "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_40",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_42",        T, kSpeaking,        kSpeakingTemplate,                               kSpeakingTutorial,  "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_43",        T, kSpeaking,        kSpeakingTemplate,                               kSpeakingTutorial,  "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_44",        T, kSpeaking,        kSpeakingTemplate,                               kSpeakingTutorial,  "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_45",        T, kWriting,         kWritingTemplate,                                kWritingTutorial,   "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_46",        T, kWriting,         "Handwriting/HandwritingWordsChallenge",         "",                 "",                            "",                                ""},
    LessonChallengeAttributes{"CHALLENGE_47",        T, kReading,         "DetailedImage/DetailedImageChallenge",          "",                 "",                            "",                                ""},
    LessonChallengeAttributes{"SUPER_CHALLENGE_1",   T, kWriting,         "Sentence/SentenceChallenge",                    "",                 "LSuperChallenge1Prompt",      "",                                "LSuperChallenge1Prompt"},
    LessonChallengeAttributes{"SUPER_CHALLENGE_2",   T, "",               "Conversation/ConversationChallenge",            "",                 "LSuperChallenge2Prompt",      "",                                "LSuperChallenge2Prompt"},
    LessonChallengeAttributes{"SUPER_CHALLENGE_3",   T, kWriting,         "Sentence/SentenceChallenge",                    "",                 "LSuperChallenge3Prompt",      "LSuperChallenge3PromptUnlocalised", "LSuperChallenge3Prompt"},
    LessonChallengeAttributes{"SUPER_CHALLENGE_4",   T, kWriting,         "GrammarWord/GrammarWordChallenge",              "",                 "LSuperChallenge4Prompt",      "",                                "LSuperChallenge4Prompt"},
    LessonChallengeAttributes{"SUPER_CHALLENGE_5",   T, kReading,         "Reading/ReadingChallenge",                      "",                 "LSuperChallenge5Prompt",      "",                                "LSuperChallenge5Prompt"},
    LessonChallengeAttributes{"SUPER_CHALLENGE_6",   T, kWriting,         kWritingTemplate,                                "",                 "LSuperChallenge6Prompt",      "",                                "LSuperChallenge6Prompt"},
    LessonChallengeAttributes{"SUPER_CHALLENGE_7",   T, kListening,       kListeningTemplate,                              "",                 "LSuperChallenge7Prompt",      "",                                "LSuperChallenge7Prompt"},
    LessonChallengeAttributes{"GRAMMAR_CHALLENGE_1", T, kGrammarSpelling, "GrammarSpelling/GrammarSpellingChallenge",      "",                 "LGrammarChallenge1Prompt",    "",                                "LGrammarChallenge1Prompt"},
    LessonChallengeAttributes{"GRAMMAR_CHALLENGE_2", T, kGrammarWord,     "GrammarWord/GrammarWordChallenge",              "",                 "LGrammarChallenge2Prompt",    "",                                "LGrammarChallenge2Prompt"},
    LessonChallengeAttributes{"GRAMMAR_CHALLENGE_3", T, kGrammarSentence, "Sentence/SentenceChallenge",                    "",                 "LGrammarChallenge3Prompt",    "",                                "LGrammarChallenge3Prompt"},
};
// clang-format on

// Custom lessons and unknown ids.
constexpr LessonChallengeAttributes kNoAttributes{};

}  // namespace

// The argument is compared and not kept, so a temporary string may be passed. Two calls with the
// same id give the same object.
const LessonChallengeAttributes& lessonChallengeAttributes(std::string_view challengeID) {
    // The loop variable must stay a reference: with a copy, the return below would hand out a
    // local that is gone when the function ends. Ids are unique in the table, so row order does
    // not affect the result; if an id were repeated, the upper row would win.
    for (const auto& entry : kAttributes) {
        // The whole string has to match, case included: CHALLENGE_10 passes over the CHALLENGE_1
        // row, and CHALLENGE_24, which has no row, runs through to the default entry.
        if (entry.id == challengeID) return entry;
    }
    // The default entry's id is empty rather than the id asked for, so an empty id in the result
    // tells that no row was found. Its string views are default constructed: they compare equal to
    // an empty string, but their data() is null, so go by their size and do not pass data() to a
    // function that expects a C string.
    return kNoAttributes;
}
