/*
 * Checks StringDataDefs as a table of texts found by field name, with English defaults, and as a
 * JSON document that overrides them. Reading starts from the defaults, so a key the document
 * leaves out keeps its English text, while a key of the wrong type rejects the document. The last
 * two tests install such tables in the DataDefsManager singleton and follow them through its
 * lookups, so their fixture resets the session on both sides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/data/DataDefsManager.h"
#include "app/data/StringDataDefs.h"
#include "app/data/models/ContentDataModels.h"
#include "engine/json/Json.h"

namespace {

// Records a failure when the document does not parse and then returns the default table, so the
// calling test goes on and does not touch an absent value.
StringDataDefs readTable(const std::string& document) {
    auto read = engine::json::fromJson<StringDataDefs>(document);
    // The streamed part is evaluated only if the expectation fails, so error() is not called on a
    // good result.
    EXPECT_TRUE(read.ok()) << read.error().message << " at " << read.error().path;
    return read.ok() ? std::move(read).value() : StringDataDefs();
}

TEST(StringDataDefs, LooksTextsUpByExactFieldName) {
    const StringDataDefs table;
    EXPECT_EQ(table.get("video"), "Video");
    EXPECT_EQ(table.get("videoUnlocalised"), "Video");
    // Lookup is case-sensitive, and an unknown id gives an empty text instead of an error.
    EXPECT_EQ(table.get("Video"), "");
    EXPECT_EQ(table.get("noSuchText"), "");
    EXPECT_EQ(table.get(""), "");
    // The lists are read through their fields, not by id.
    EXPECT_EQ(table.get("introOutroStrings"), "");
    EXPECT_EQ(table.get("ok"), table.ok);
}

TEST(StringDataDefs, TellingDefaultsAreTheEnglishTexts) {
    const StringDataDefs table;
    const std::pair<const char*, const char*> defaults[] = {
        {"ok", "OK"},
        {"loginSignUpEmailPlaceholder", "Email Address"},
        {"categoryName", "{USERNAME}!"},
        {"categoryLessonNumber", "Lesson {NUMBER}"},
        {"LJCategoryKS12", "Beginner (KS1 & KS2)"},
        {"LJCategoryPreEntryEntry1", "Pre-Entry & Entry 1"},
        {"LChallenge1PromptNew", "Select the correct translation"},
        {"LChallenge6Prompt", "Test your speech. Say:"},
        {"unlocalisedLChallenge6Prompt", "Test your speech. Say the word:"},
        {"unlocalisedLChallenge16Prompt", "Listen and select the correct word"},
        {"errorGenericHeader", "Oops..."},
        {"offlineErrorContent",
         "Sorry, you need to be online to download new content.\nPlease check your connection and try again."},
        {"loginErrorNotExist",
         "We can't find you in our database...\nIf you're new here, you can register as a new user."},
        {"streak", "You have a {0} day streak!"},
        {"GAME_20", "Achieve over 20,000 game points in '{category}'"},
        {"LESSON_1", "Complete any lesson in '{category}'"},
        {"unlocalisedLSpeakingPerfectWord",
         "Wow!/Perfect Pronunciation!/Like a native!/Spot on!/Like a Boss!/High Five!"},
        {"unlocalisedAssessmentDisciplineCompleteDesc",
         "You have completed the {DISCIPLINE} part of the assessment. You have {SECTIONS} sections left to go."},
        {"lastIntroOutroString", ""},
    };
    for (const auto& [id, english] : defaults) EXPECT_EQ(table.get(id), english) << id;
}

TEST(StringDataDefs, HoldsEveryTextIdOnceAndTheFourLists) {
    const std::vector<std::string> names = StringDataDefs::getAll();
    // The texts of the downloaded table, our no-microphone and unreadable-progress notices, and the four lists.
    EXPECT_EQ(names.size(), 1047u + 2u + 4u);
    // A set drops duplicates, so equal sizes mean that no id occurs twice. The total above is 1047
    // + 2 + 4 = 1053.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.front(), "video");
    // Odd spellings such as PrefixrUnlocalised are pinned as they stand: ids double as JSON keys,
    // and a renamed field would skip the value sent under the old key.
    EXPECT_THAT(names, testing::IsSupersetOf({"LJGraduationHeaderPrefixrUnlocalised", "settingsFBUnlocalised",
                                              "LChallenge18PromptUnlocalised", "unlocalisedContinue"}));

    const StringDataDefs table;
    EXPECT_EQ(table.photoUploadStrings.size(), 20u);
    EXPECT_EQ(table.photoAnalyzingStrings.size(), 23u);
    EXPECT_EQ(table.introOutroStrings.size(), 77u);
    EXPECT_EQ(table.pullDownStrings.size(), 59u);
    EXPECT_THAT(std::vector<std::string>(table.introOutroStrings.begin(), table.introOutroStrings.begin() + 3),
                testing::ElementsAre("Every word counts.", "Little by little.", "Step by step."));
    EXPECT_EQ(table.pullDownStrings.front(), "Just cleaning up back here");
}

// A partial document must act as an overlay on the English defaults, not as a table with gaps.
TEST(StringDataDefs, ADocumentWithOnlyOkKeepsEveryOtherDefault) {
    const StringDataDefs english;
    const StringDataDefs table = readTable(R"({"ok":"D'accord"})");
    EXPECT_EQ(table.ok, "D'accord");
    for (const std::string& id : StringDataDefs::getAll()) {
        // The loop covers the texts. For the four list ids get returns an empty text on both
        // sides, which is why a list is compared through its field below.
        if (id != "ok") {
            EXPECT_EQ(table.get(id), english.get(id)) << id;
        }
    }
    // The untranslated twin is a field of its own and does not follow the translated one.
    EXPECT_EQ(table.okUnlocalised, "OK");
    EXPECT_EQ(table.pullDownStrings, english.pullDownStrings);
}

TEST(StringDataDefs, ADocumentReplacesListsWholeAndSkipsUnknownKeys) {
    const StringDataDefs table =
        readTable(R"({"introOutroStrings":[],"pullDownStrings":["one","two"],"notAnId":"x","video":null})");
    // An empty array empties the list; its defaults are neither kept nor merged in.
    EXPECT_TRUE(table.introOutroStrings.empty());
    EXPECT_THAT(table.pullDownStrings, testing::ElementsAre("one", "two"));
    EXPECT_EQ(table.get("notAnId"), "");
    // An explicit null clears the text, unlike an absent key, which would leave "Video".
    EXPECT_EQ(table.video, "");
}

TEST(StringDataDefs, AWronglyTypedKeyIsAnErrorOfTheWholeDocument) {
    // One bad value fails the whole read, so a table is never half applied. The cases are a number
    // for a text, a text for a list, and an object without its closing brace.
    EXPECT_FALSE(engine::json::fromJson<StringDataDefs>(R"({"ok":5})").ok());
    EXPECT_FALSE(engine::json::fromJson<StringDataDefs>(R"({"introOutroStrings":"a fact"})").ok());
    EXPECT_FALSE(engine::json::fromJson<StringDataDefs>(R"({"ok":"OK")").ok());
}

TEST(StringDataDefs, WrittenTableReadsBackTheSame) {
    StringDataDefs table;
    // Quotes and a line feed need escaping in JSON, and the list entry below adds a two-byte UTF-8
    // character, so the round trip covers both.
    table.cancel = "Abbrechen \"jetzt\"\n";
    table.introOutroStrings = {"Schritt f\xC3\xBCr Schritt."};
    const StringDataDefs back = readTable(engine::json::toJson(table));
    for (const std::string& id : StringDataDefs::getAll()) EXPECT_EQ(back.get(id), table.get(id)) << id;
    EXPECT_EQ(back.introOutroStrings, table.introOutroStrings);
}

class TextTableReplacement : public testing::Test {
protected:
    void SetUp() override { DataDefsManager::instance().startSession(); }
    // The manager outlives the test, so the default table is put back for whatever runs next in
    // the process.
    void TearDown() override { DataDefsManager::instance().startSession(); }
};

TEST_F(TextTableReplacement, LookupsReadTheDownloadedTableAndAnEmptyFactListGivesNoFact) {
    DataDefsManager& defs = DataDefsManager::instance();
    defs.stringDefs = std::make_shared<StringDataDefs>(
        readTable(R"({"LJCategoryBeginner":"Anf\u00e4nger","introOutroStrings":[],"loginErrorWrong":"Falsch"})"));
    EXPECT_EQ(defs.getCategoryDifficultyByID(0), "Anf\xC3\xA4nger");
    // The English error message itself is the lookup key; it leads to the loginErrorWrong text.
    EXPECT_EQ(defs.getErrorStringByID("Incorrect credentials.", true), "Falsch");
    EXPECT_EQ(defs.getLessonChallengePromptByID("CHALLENGE_1", true), "Select the correct translation");
    // With no facts to draw from, the random pick gives an empty text instead of indexing into an
    // empty list.
    EXPECT_EQ(defs.getRandomIntroOutroFact(), "");

    defs.startSession();
    EXPECT_EQ(defs.getCategoryDifficultyByID(0), "Beginner");
    EXPECT_NE(defs.getRandomIntroOutroFact(), "");
}

TEST_F(TextTableReplacement, AnAppTextDocumentHoldingOnlyOkReplacesTheTableWhole) {
    DataDefsManager& defs = DataDefsManager::instance();
    // Marks the live table first. If the download were merged into it, this text would survive;
    // "Cancel" below shows that the table was replaced.
    defs.stringDefs->cancel = "changed before the download";
    auto document = engine::json::fromJson<AppTextDataModel>(R"({"stringDefs":{"ok":"Vale"}})");
    ASSERT_TRUE(document.ok()) << document.error().message;
    defs.stringDefs = document->stringDefs;
    EXPECT_EQ(defs.stringDefs->get("ok"), "Vale");
    EXPECT_EQ(defs.stringDefs->get("cancel"), "Cancel");
    EXPECT_EQ(defs.getErrorStringByID("User not found.", true),
              "We can't find you in our database...\nIf you're new here, you can register as a new user.");
    EXPECT_NE(defs.getRandomIntroOutroFact(), "");
}

}  // namespace
