#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"
#include "app/data/models/ContentDataModels.h"
#include "app/data/models/LessonSideDataModels.h"
#include "tests/app/data/models/ContentDocuments.h"
#include "tests/app/data/models/RecordCases.h"

namespace recordtest {
namespace {

using engine::json::fromJson;
using engine::json::toJson;

class ContentRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(ContentRecords, ReadAndWrittenAgain) { checkCase(GetParam()); }

const std::string sourceLanguageDefaults =
    R"({"sourceLanguage":"","presentationName":"","englishName":"","ISpeakString":"I Speak","languageFont":"FONT_0",)"
    R"("rightToLeft":false,"googleTranslateLanguageCode":"","scanObjectSourceAudio":false})";

const std::string languageDefaults =
    R"({"sourceLanguage":null,"targetLanguage":null,"presentationName":null,"googleTranslateLanguageCode":null,)"
    R"("googleSpeechLanguageCode":"en_GB","languageID":null,"scanPindlets":false,"scanObject":false,)"
    R"("scanObjectAudio":false,"learningJourney":false,"learningJourneyComingSoon":false,"rightToLeft":false,)"
    R"("popular":false,"challenges":null,"vuforiaCloudAccessKey":null,"vuforiaCloudSecretKey":null,)"
    R"("flagIconURL":null,"languageGenders":{},"languageFont":"FONT_0","greetings":["Hello"]})";

const std::string gameDataDefaults = R"({"excludeGames":[],"xpRewardThresholds":[],"targetScore":50000})";

std::string categoryWith(const std::string& lessons, const std::string& sensitive) {
    return R"({"categoryID":"","categoryName":"","sourceCategoryName":"","categoryDescription":"",)"
           R"("sourceCategoryDescription":"","categoryIconURL":"","categoryPhotoURL":"",)"
           R"("categoryAudioInstructionURL":"","gameData":)" +
           gameDataDefaults + R"(,"wordCount":0,"lessons":)" + lessons + R"(,"containsSensitiveContent":)" +
           sensitive +
           R"(,"curriculumContent":false,"phonicsContent":false,"excludeGames":false,"downloadVideos":false,)"
           R"("isCustomLesson":false,"excludePlatforms":[],"contentSets":[]})";
}

const std::string wordDefaults =
    R"({"wordID":"W1","sourceWord":"","targetWord":"","gender":"","videoURL":"","virtualTutorURL":"","audioURL":"",)"
    R"("sourceAudioURL":"","sourceVideoURL":"","iconURL":"","photoURL":"","videoFlashCard":false,)"
    R"("incorrectOptions":[]})";

const std::vector<RecordCase> contentCases = {
    {"SourceLanguagesStartWithAnEmptyList", rewrite<SourceLanguagesDataModel>, "{}",
     R"({"languages":[],"lastUpdate":0})"},
    {"SourceLanguageDefaults", rewrite<SourceLanguageDataModel>, "{}", sourceLanguageDefaults},
    {"SourceLanguageSkipsUnknownMembers", rewrite<SourceLanguageDataModel>,
     R"({"flag":{"urls":["a",{"b":[1,2]}]},"ISpeakString":null})",
     R"({"sourceLanguage":"","presentationName":"","englishName":"","ISpeakString":"","languageFont":"FONT_0",)"
     R"("rightToLeft":false,"googleTranslateLanguageCode":"","scanObjectSourceAudio":false})"},
    {"LanguagesWithoutLanguagesStayNull", rewrite<LanguagesDataModel>, R"({"lastUpdate":12})",
     R"({"sourceLanguage":null,"languages":null,"lastUpdate":12})"},
    {"LanguagesNullArrayStaysNull", rewrite<LanguagesDataModel>, R"({"languages":null})",
     R"({"sourceLanguage":null,"languages":null,"lastUpdate":0})"},
    {"LanguageDefaults", rewrite<LanguageDataModel>, "{}", languageDefaults},
    {"LanguageGreetingsReplacedWhole", rewrite<LanguageDataModel>, R"({"greetings":[],"challenges":[true,false]})",
     R"({"sourceLanguage":null,"targetLanguage":null,"presentationName":null,"googleTranslateLanguageCode":null,)"
     R"("googleSpeechLanguageCode":"en_GB","languageID":null,"scanPindlets":false,"scanObject":false,)"
     R"("scanObjectAudio":false,"learningJourney":false,"learningJourneyComingSoon":false,"rightToLeft":false,)"
     R"("popular":false,"challenges":[true,false],"vuforiaCloudAccessKey":null,"vuforiaCloudSecretKey":null,)"
     R"("flagIconURL":null,"languageGenders":{},"languageFont":"FONT_0","greetings":[]})"},
    {"GenderColourKeepsChannelOrder", rewrite<LanguageGenderDataModel>, R"({"rgbColour":{"R":255,"G":0,"B":10}})",
     R"({"presentationName":"","rgbColour":{"R":255,"G":0,"B":10}})"},
    {"GenderColourRefusesAFraction", rewrite<LanguageGenderDataModel>, R"({"rgbColour":{"R":0.5}})",
     R"(error at $.rgbColour["R"])"},
    {"UpdateCheck", rewrite<LanguageUpdateDataModel>, R"({"status":"ok","lastUpdate":1700000000})",
     R"({"lastUpdate":1700000000})"},
    {"CategoriesDefaults", rewrite<CategoriesDataModel>, "{}",
     R"({"languageID":"","levelCategories":[],"lastUpdate":0,"contentGroups":[]})"},
    {"CategoriesNullStampIsUnreadable", rewrite<CategoriesDataModel>, R"({"lastUpdate":null})",
     "error at $.lastUpdate"},
    {"CategoriesFractionStampIsUnreadable", rewrite<CategoriesDataModel>, R"({"languageID":"x","lastUpdate":2.5})",
     "error at $.lastUpdate"},
    {"CategoryLevelDefaults", rewrite<CategoryLevelDataModel>, "{}", R"({"level":"","categories":[]})"},
    {"ContentSetDefaults", rewrite<ContentSetDataModel>, "{}",
     R"({"contentSetGroupID":"","displayName":"","contentSets":[]})"},
    {"CategoryDefaults", rewrite<CategoryDataModel>, "{}", categoryWith("{}", "false")},
    {"CategoryNullLessonsAndSensitiveFlag", rewrite<CategoryDataModel>,
     R"({"lessons":null,"containsSensitiveContent":null})", categoryWith("null", "null")},
    {"CategoryBooleanRefusesNull", rewrite<CategoryDataModel>, R"({"excludeGames":null})", "error at $.excludeGames"},
    {"CategoryGameDataDefaults", rewrite<CategoryGameDataModel>, "{}", gameDataDefaults},
    {"GameXpThreshold", rewrite<GameXpThreshold>, R"({"xpReward":5})", R"({"highScoreLevel":0,"xpReward":5})"},
    {"LessonDefaults", rewrite<LessonDataModel>, "{}", lessonDefaults()},
    {"LessonWithoutChallengeDataHasNone", rewrite<LessonDataModel>, R"({"lessonID":"L1"})",
     [] {
         std::string expected = lessonDefaults();
         expected.replace(expected.find(R"("lessonID":"")"), 13, R"("lessonID":"L1")");
         return expected;
     }()},
    {"WordWithoutWrongAnswersHasAnEmptyList", rewrite<WordDataModel>, R"({"wordID":"W1"})", wordDefaults},
    {"WordTextRefusesANumber", rewrite<WordDataModel>, R"({"targetWord":3})", "error at $.targetWord"},
    {"SearchResultOrder", rewrite<SearchResultDataModel>, R"({"wordID":"W"})",
     R"({"levelID":"","categoryData":)" + categoryWith("{}", "false") + R"(,"wordID":"W","sourceWord":""})"},
    {"CategoryChallengeNulls", rewrite<CategoryChallengeDataModel>, "{}",
     R"({"starAwards":null,"bonusWordAwards":null})"},
    {"GrammarTipsDefaults", rewrite<GrammarTipsDataModel>, "{}",
     R"({"grammarTip":[],"masculine":{"singular":null,"plural":null},"feminine":{"singular":null,"plural":null},)"
     R"("conjugation":{"source":[],"target":[]}})"},
    {"NoteDefaults", rewrite<NoteDataModel>, "{}", R"({"wordID":null,"notes":null})"},
    {"UsefulSentences", rewrite<UsefulSentencesDataModel>, R"({"target":["a"]})", R"({"source":[],"target":["a"]})"},
    {"RelatedWords", rewrite<RelatedWordsDataModel>, "{}", R"({"source":[],"target":[]})"},
};

INSTANTIATE_TEST_SUITE_P(Content, ContentRecords, testing::ValuesIn(contentCases), caseName);

TEST(ContentDocuments, CategoriesDocumentReadsAndWritesBackIdentically) {
    const std::string text = readFixture("categories_document.json");
    ASSERT_FALSE(text.empty());
    auto read = fromJson<CategoriesDataModel>(text);
    ASSERT_TRUE(read.ok()) << read.error().message << " at " << read.error().path;
    EXPECT_EQ(toJson(*read), text);

    ASSERT_EQ(read->levelCategories.size(), 2u);
    const auto& category = read->levelCategories[0]->categories.at(0);
    std::vector<std::string> lessonOrder;
    for (const auto& [id, lesson] : *category->lessons) lessonOrder.push_back(id);
    EXPECT_EQ(lessonOrder, (std::vector<std::string>{"L2", "L1"}));
    const auto& lesson = category->lessons->at("L2");
    std::vector<std::string> wordOrder;
    for (const auto& [id, word] : *lesson->words) wordOrder.push_back(id);
    EXPECT_EQ(wordOrder, (std::vector<std::string>{"W9", "W3"}));
    EXPECT_EQ(read->toString(), "2");
}

TEST(ContentDocuments, LanguagesReplyLosesItsCloudAccessValuesOnRead) {
    const std::string reply =
        R"({"sourceLanguage":"ENG","languages":[{"languageID":"ENG_FRE","vuforiaCloudAccessKey":"ak-123",)"
        R"("vuforiaCloudSecretKey":"sk-456","languageGenders":{"M":{"presentationName":"masc"}}},)"
        R"({"languageID":"ENG_ARA"},null],"lastUpdate":3})";
    auto read = readLanguagesDataModel(reply);
    ASSERT_TRUE(read.ok()) << read.error().message;
    const std::string written = toJson(**read);
    EXPECT_EQ(written.find("ak-123"), std::string::npos);
    EXPECT_EQ(written.find("sk-456"), std::string::npos);
    const auto& languages = *(*read)->languages;
    ASSERT_EQ(languages.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(languages[i]->vuforiaCloudAccessKey, std::optional<std::string>(""));
        EXPECT_EQ(languages[i]->vuforiaCloudSecretKey, std::optional<std::string>(""));
    }
    EXPECT_EQ(languages[2], nullptr);
    EXPECT_NE(written.find(R"("vuforiaCloudAccessKey":"","vuforiaCloudSecretKey":"")"), std::string::npos);

    auto without = readLanguagesDataModel(R"({"sourceLanguage":"ENG"})");
    ASSERT_TRUE(without.ok());
    EXPECT_EQ((*without)->languages, nullptr);
    EXPECT_FALSE(readLanguagesDataModel(R"({"languages":[{"vuforiaCloudAccessKey":"k")").ok());
    auto none = readLanguagesDataModel("null");
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(*none, nullptr);
}

TEST(ContentOperations, CustomCategoryKeepsItsContentSetsAndDropsEverythingElse) {
    auto read = fromJson<CategoryDataModel>(
        R"({"categoryID":"C7","categoryIconURL":"http://x/i.png","wordCount":4,"lessons":{"L1":{}},)"
        R"("containsSensitiveContent":null,"phonicsContent":true,"downloadVideos":true,"excludePlatforms":["web"],)"
        R"("gameData":{"targetScore":9},"contentSets":["EAL","MFL"]})");
    ASSERT_TRUE(read.ok());
    CategoryDataModel& custom = read->createCustomCategory();
    EXPECT_EQ(&custom, &*read);
    EXPECT_EQ(toJson(custom),
              R"({"categoryID":"CUSTOM","categoryName":"My custom lessons","sourceCategoryName":"My custom lessons",)"
              R"("categoryDescription":"Custom lessons created by your teachers!",)"
              R"("sourceCategoryDescription":"Custom lessons created by your teachers!","categoryIconURL":"",)"
              R"("categoryPhotoURL":"","categoryAudioInstructionURL":"","gameData":)" +
                  gameDataDefaults +
                  R"(,"wordCount":0,"lessons":{},"containsSensitiveContent":false,"curriculumContent":true,)"
                  R"("phonicsContent":false,"excludeGames":true,"downloadVideos":false,"isCustomLesson":true,)"
                  R"("excludePlatforms":[],"contentSets":["EAL","MFL"]})");
}

TEST(ContentOperations, CustomLessonsAreTheGivenMapItself) {
    CategoryDataModel category;
    category.createCustomCategory();
    auto lessons = std::make_shared<LessonDataMap>();
    category.setCustomLessons(lessons);
    EXPECT_EQ(category.lessons, lessons);
    auto lesson = std::make_shared<LessonDataModel>();
    lesson->lessonID = "CL1";
    (*lessons)["CL1"] = lesson;
    EXPECT_EQ(category.lessons->at("CL1"), lesson);
}

TEST(ContentOperations, LessonTitleFollowsTheLiveTextTable) {
    auto& manager = DataDefsManager::instance();
    const auto saved = manager.stringDefs;
    manager.stringDefs = std::make_shared<StringDataDefs>();
    EXPECT_EQ(LessonDataModel().title, "Lesson");
    manager.stringDefs->LJLessonDefaultTitle = "Le\xC3\xA7on";
    EXPECT_EQ(LessonDataModel().title, "Le\xC3\xA7on");
    auto read = fromJson<LessonDataModel>(R"({"lessonID":"L"})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->title, "Le\xC3\xA7on");
    EXPECT_EQ(fromJson<LessonDataModel>(R"({"title":"Greetings"})")->title, "Greetings");
    manager.stringDefs = saved;
}

TEST(ContentOperations, AppTextKeepsEnglishDefaultsForAbsentIds) {
    auto read = fromJson<AppTextDataModel>(
        R"({"sourceLanguage":"FRE","stringDefs":{"ok":"D'accord","noSuchText":"x","introOutroStrings":[]},)"
        R"("lastUpdate":4})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    ASSERT_NE(read->stringDefs, nullptr);
    EXPECT_EQ(read->stringDefs->ok, "D'accord");
    EXPECT_EQ(read->stringDefs->video, "Video");
    EXPECT_TRUE(read->stringDefs->introOutroStrings.empty());
    EXPECT_EQ(read->sourceLanguage, std::optional<std::string>("FRE"));

    auto empty = fromJson<AppTextDataModel>("{}");
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty->sourceLanguage.has_value());
    EXPECT_EQ(empty->stringDefs->ok, "OK");
}

TEST(ContentOperations, TextForms) {
    WordDataModel word("W12", "chat");
    EXPECT_EQ(word.toString(), "[WordDataModel]W12");
    EXPECT_EQ(word.sourceWord, "chat");
    EXPECT_EQ(word.targetWord, "chat");
    EXPECT_EQ(CategoriesDataModel().toString(), "0");
}

}  // namespace
}  // namespace recordtest
