/*
 * Pins down what DataDefsManager answers for error replies, fonts, colours, scan URLs, footer
 * options, skill labels and random picks. The tests share one manager instance and some replace or
 * edit its string table without putting it back. Tests that expect the default wording therefore
 * depend on the startSession() call made before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"
#include "app/services/GameSettingsManager.h"

namespace {

class DataDefsLookups : public testing::Test {
protected:
    void SetUp() override { defs().startSession(); }
    static DataDefsManager& defs() { return DataDefsManager::instance(); }
};

// The expected text is given as a pointer to a member, so a case names the field that should
// answer rather than its wording. It is resolved against the table in use when the check runs.
struct ErrorReplyCase {
    const char* reply;
    bool localise;
    std::string StringDataDefs::*expected;
};

TEST_F(DataDefsLookups, ServerErrorRepliesMapToTheirTextsInBothForms) {
    // Replies match exactly, in case and punctuation: a lower-case first letter or a missing full
    // stop already leads to the generic body. The already-registered reply uses the same field in
    // both forms, unlike the other two known replies.
    const ErrorReplyCase cases[] = {
        {"Incorrect credentials.", true, &StringDataDefs::loginErrorWrong},
        {"Incorrect credentials.", false, &StringDataDefs::unlocalisedLoginErrorWrong},
        {"User not found.", true, &StringDataDefs::loginErrorNotExist},
        {"User not found.", false, &StringDataDefs::unlocalisedLoginErrorNotExist},
        {"Account already exists.", true, &StringDataDefs::loginErrorAlreadyRegistered},
        {"Account already exists.", false, &StringDataDefs::loginErrorAlreadyRegistered},
        {"", true, &StringDataDefs::errorGenericBody},
        {"", false, &StringDataDefs::unlocalisedErrorGenericBody},
        {"incorrect credentials.", true, &StringDataDefs::errorGenericBody},
        {"Incorrect credentials", false, &StringDataDefs::unlocalisedErrorGenericBody},
        {"Server exploded.", true, &StringDataDefs::errorGenericBody},
    };
    // A downloaded table tells the translated and untranslated forms apart.
    auto table = std::make_shared<StringDataDefs>();
    // Only translated fields are changed. The unlocalised ones keep their defaults, so a lookup
    // that took the wrong form would return a visibly different text.
    table->loginErrorWrong = "wrong (translated)";
    table->loginErrorNotExist = "missing (translated)";
    table->errorGenericBody = "generic (translated)";
    defs().stringDefs = table;
    for (const auto& c : cases) {
        EXPECT_EQ(defs().getErrorStringByID(c.reply, c.localise), (*table).*(c.expected))
            << c.reply << " localise=" << c.localise;
    }
}

TEST_F(DataDefsLookups, SuspendedInstitutionShowsTheServersOwnText) {
    // The reply itself is the result in both forms, so the localise flag makes no difference here.
    EXPECT_EQ(defs().getErrorStringByID("Institution is suspended.", true), "Institution is suspended.");
    EXPECT_EQ(defs().getErrorStringByID("Institution is suspended.", false), "Institution is suspended.");
}

TEST_F(DataDefsLookups, EnglishErrorTextsAreTheDefaults) {
    EXPECT_EQ(defs().getErrorStringByID("Incorrect credentials.", true),
              "Email or password is incorrect.\nPlease try again.");
    EXPECT_EQ(defs().getErrorStringByID("", false),
              "Something went wrong...\n Please check your internet connection and try again.");
}

TEST_F(DataDefsLookups, FontsByIdFallBackToTheDefaultsForUnknownIds) {
    const FontDataDefs& fonts = defs().fontDefs;
    EXPECT_EQ(fonts.fonts.size(), 13u);
    // The first and last entries show that the table keeps numeric order. Sorted as strings,
    // FONT_12 would come before FONT_2 and the last key would be FONT_9.
    EXPECT_EQ(fonts.fonts.begin()->first, "FONT_0");
    EXPECT_EQ((fonts.fonts.end() - 1)->first, "FONT_12");
    EXPECT_EQ(fonts.getRegularFont("FONT_2"), "ProximaNova-Semibold-CJK");
    EXPECT_EQ(fonts.getBoldFont("FONT_1"), "ProximaNova-Bold-Arabic");
    EXPECT_EQ(fonts.getBoldFont("FONT_12"), "ProximaNova-Bold-Georgian");
    EXPECT_EQ(fonts.fonts.at("FONT_4").fontName, "Proxima Gujurati");
    // Ids are compared whole and with case, so a bare prefix or a lower-case id counts as unknown
    // and gets the default font.
    for (const char* unknown : {"FONT_13", "font_1", "", "FONT_"}) {
        EXPECT_EQ(fonts.getBoldFont(unknown), "ProximaNova-Bold") << unknown;
        EXPECT_EQ(fonts.getRegularFont(unknown), "ProximaNova-Semibold") << unknown;
    }
}

TEST_F(DataDefsLookups, OnlyTheArabicFontIsRightToLeftAndOnlyBoldNamesAreBold) {
    const FontDataDefs& fonts = defs().fontDefs;
    EXPECT_TRUE(fonts.isRTL("FONT_1"));
    // FONT_10 and FONT_11 begin with FONT_1, so these checks would fail if the id were matched by
    // prefix.
    EXPECT_FALSE(fonts.isRTL("FONT_10"));
    EXPECT_FALSE(fonts.isRTL(""));
    EXPECT_FALSE(fonts.isRTL("FONT_11"));
    // The loop runs over the table itself, so a font added later is checked as well, and the id in
    // the message tells which one failed.
    for (const auto& [id, font] : fonts.fonts) {
        EXPECT_TRUE(fonts.fontIsBold(font.boldFont)) << id;
        EXPECT_FALSE(fonts.fontIsBold(font.regularFont)) << id;
    }
    EXPECT_FALSE(fonts.fontIsBold(""));
}

TEST_F(DataDefsLookups, ColoursKeepTheirBytesAndSharedValuesStaySeparateFields) {
    const ColourDataDefs& colours = defs().colourDefs;
    EXPECT_EQ(colours.appBlue, (Colour32{0x10, 0xA0, 0xF3, 0xFF}));
    EXPECT_EQ(colours.appOpaqueGrey, (Colour32{0x74, 0x74, 0x74, 0x64}));
    EXPECT_EQ(colours.disabledButtonColour, (Colour32{0x8C, 0x8C, 0x8C, 0x32}));
    EXPECT_EQ(colours.invisible, (Colour32{0, 0, 0, 0}));
    EXPECT_EQ(colours.newAppGrey, (Colour32{0x9A, 0x9C, 0xA7, 0xFF}));
    EXPECT_EQ(colours.appAdultBlue, colours.fluencyBlue);
    EXPECT_EQ(colours.appRed, colours.LJLearnWordsTestSpeechRed);
    // Compares addresses, not values: the two are separate objects, so changing one leaves the
    // other as it was.
    EXPECT_NE(&colours.appBlue, &colours.wowBlue);
    const engine::Color white = colours.fullWhite.toColor();
    EXPECT_FLOAT_EQ(white.r, 1.0f);
    EXPECT_FLOAT_EQ(white.a, 1.0f);
    // The alpha byte 0x64 is 100, which becomes 100/255, about 0.392. The tolerance covers float
    // rounding.
    EXPECT_NEAR(colours.appOpaqueGrey.toColor().a, 100.0f / 255.0f, 1e-6);
}

TEST_F(DataDefsLookups, AnalyseURLIsVersionTwoOnlyForExactlyV2) {
    GameDataSettings settings;
    settings.photoAnalysisURL2 = "https://scan.example.invalid/v2/";
    settings.photoAnalysisURL3 = "https://scan.example.invalid/v3/";
    // The settings must be in place before the queries below, which answer with these URLs. The
    // two differ so that the result shows which field was chosen.
    GameSettingsManager::instance().setGameDataSettings(settings);
    const ScanObjectDataDefs& scan = defs().scanObjectDefs;
    EXPECT_EQ(scan.getAnalyseURLFromVersion("v2"), settings.photoAnalysisURL2);
    EXPECT_EQ(scan.getAnalyseURLFromVersion("V2"), settings.photoAnalysisURL3);
    EXPECT_EQ(scan.getAnalyseURLFromVersion("v3"), settings.photoAnalysisURL3);
    EXPECT_EQ(scan.getAnalyseURLFromVersion(""), settings.photoAnalysisURL3);
}

TEST_F(DataDefsLookups, FooterOptionsGiveTitlesTextIdsAndDescriptions) {
    EXPECT_EQ(defs().getFooterOptionTitle(0), "Home");
    EXPECT_EQ(defs().getFooterOptionTitleSource(0), "FooterHomeButton");
    EXPECT_EQ(defs().getFooterOptionTitle(3), "");
    // Option 8 has a text id but an empty title, so a caller cannot take an empty title to mean
    // that the option has no text id.
    EXPECT_EQ(defs().getFooterOptionTitleSource(8), "LSuperChallenge2TogglePrompt");
    EXPECT_EQ(defs().getFooterOptionTitle(8), "");
    EXPECT_EQ(defs().getFooterOptionDesc(7), "Start learning your language!");
    // Which text the scan option describes itself with, whatever its wording.
    EXPECT_EQ(defs().getFooterOptionDesc(5), defs().stringDefs->SODesc);
    EXPECT_EQ(defs().getFooterOptionDesc(0), "");
    // A negative id or one beyond the options gives empty strings from all three lookups.
    for (int32_t outside : {10, 11, -1}) {
        EXPECT_EQ(defs().getFooterOptionTitle(outside), "");
        EXPECT_EQ(defs().getFooterOptionTitleSource(outside), "");
        EXPECT_EQ(defs().getFooterOptionDesc(outside), "");
    }

    // The text id of option 3 depends on the learner: it is empty without a context and appears
    // once the context reports a student.
    EXPECT_EQ(defs().getFooterOptionTitleSource(3), "");
    defs().learnerContext = [] { return LearnerLabelContext{.userIsStudent = true}; };
    EXPECT_EQ(defs().getFooterOptionTitleSource(3), "FooterHomeworkButton");
    // The callback lives in the shared manager and this fixture has no TearDown, so it has to be
    // removed here to keep it from later tests.
    defs().learnerContext = nullptr;
}

TEST_F(DataDefsLookups, SkillLabelsAndMotivationHeadings) {
    EXPECT_EQ(defs().getStrengthDisplayName("CHALLENGE_SPELLING"), "Spelling");
    EXPECT_EQ(defs().getStrengthID("CHALLENGE_SPELLING"), "lessonTypeSpelling");
    // Three skill ids share one text id, so the id cannot be recovered from the label.
    for (const char* grammar : {"CHALLENGE_GRAMMAR_SPELLING", "CHALLENGE_GRAMMAR_WORD", "CHALLENGE_GRAMMAR_SENTENCE"}) {
        EXPECT_EQ(defs().getStrengthID(grammar), "lessonTypeGrammar");
    }
    EXPECT_EQ(defs().getStrengthID("challenge_spelling"), "");
    EXPECT_EQ(defs().getStrengthDisplayName(""), "");

    EXPECT_EQ(defs().getMotivationText("MOTIVATION_1"), "You're a star!");
    EXPECT_EQ(defs().getMotivationText("MOTIVATION_6"), "We see a big future for you!");
    // The numbers 0 and 7 lie just outside the range 1 to 6. MOTIVATION_10 starts with
    // MOTIVATION_1, so its empty result shows that the whole id is compared.
    for (const char* other : {"MOTIVATION_0", "MOTIVATION_7", "MOTIVATION_10", "motivation_1", ""}) {
        EXPECT_EQ(defs().getMotivationText(other), "") << other;
    }
}

TEST_F(DataDefsLookups, FixedTablesHoldTheirValues) {
    EXPECT_EQ(defs().bundleVersion.bundleVersion, "6.10.5");
    EXPECT_EQ(defs().loginTypeDefs.apple, "2");
    EXPECT_EQ(defs().loginTypeDefs.clientDisplayName, "email");
    EXPECT_EQ(defs().institutionDefs.typeAdultEducation, "ADULT_EDUCATION");
    EXPECT_EQ(defs().tutorialDefs.overrideIncomingSource, "forceSourceLanguageOverride");
    EXPECT_EQ(defs().cacheDefs.wordPindletsCache, "/dataCache/words/pindlets/");
    EXPECT_EQ(defs().cacheDefs.assessmentImageCache, "/dataCache/words/assessment/image/");
    EXPECT_EQ(defs().assessmentDefs.ASSESSMENT_TYPE_THRESHOLD_GRADE, defs().assessmentDefs.ASSESSMENT_TYPE_GRADE);
    // ElementsAre checks count and order as well as content, so adding, removing or moving a
    // discipline fails here.
    EXPECT_THAT(defs().assessmentDefs.disciplines, testing::ElementsAre("READING", "LISTENING", "SPEAKING", "WRITING",
                                                                        "SPELLING", "VOCABULARY", "GRAMMAR"));
    const MixpanelDataDefs& events = defs().analyticsDefs.mixpanel;
    EXPECT_EQ(events.SOLanguageSelectEvent, "scanObjectLanguageSelect");
    // Both fields hold the same event name, so the two kinds of retry cannot be told apart by name
    // alone.
    EXPECT_EQ(events.lessonHandwritingChallengeRetryEvent, events.lessonSpeakingChallengeRetryEvent);
    EXPECT_EQ(events.audioInstructionPressEvent, "audioInstructionPress");
}

TEST_F(DataDefsLookups, RandomPicksComeFromTheirListsAndAnEmptyListGivesNothing) {
    // This refers to the list inside the current string table, so the table must not be replaced
    // while the loop runs.
    const auto& pullDown = defs().stringDefs->pullDownStrings;
    // A single draw could pass by luck; repeating it makes a pick from the wrong list likelier to
    // show.
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(pullDown, testing::Contains(defs().getRandomPullDownString()));
        EXPECT_THAT(defs().stringDefs->photoUploadStrings, testing::Contains(defs().getRandomUploadString()));
    }
    // One entry makes the random pick predictable, so the exact text can be compared.
    defs().stringDefs->photoAnalyzingStrings = {"only one"};
    EXPECT_EQ(defs().getRandomAnalyzingString(), "only one");
    // An empty list has no valid index to draw, and the result is an empty string.
    defs().stringDefs->introOutroStrings.clear();
    EXPECT_EQ(defs().getRandomIntroOutroFact(), "");
}

}  // namespace
