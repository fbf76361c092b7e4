// The target-language scene: the two lists for new and returning learners, a change of source
// language, Go for a journey language (with its preparation) or for the object scan, and the
// progress count of the preparation.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMSelectLangageComponent.h"
#include "app/flows/startup/FSMSelectLanguageStates.h"
#include "app/services/CacheManager.h"
#include "engine/json/Json.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace startuptest {
namespace {

// Reads from the source tree's content folder, so the tests work on the same documents that the
// sample pack holds.
std::string packDocument(const std::string& name) {
    const auto file = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "documents" / name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test starts as a learner who has a session but has chosen no language. chooseJourney turns
// that into a returning learner, and openScreen then loads the scene on what was stored. The
// static helpers look the scene's objects up afresh, so they are of use only after openScreen has
// succeeded.
class LanguageSelectFlow : public StartupFlowTest {
protected:
    void SetUp() override {
        StartupFlowTest::SetUp();
        // The server belongs to the suite and outlives a single test, so the counter gives every
        // learner an address of its own.
        const auto learner = server->learners().create("select" + std::to_string(++count) + "@example.com",
                                                       "pass-word", {{"firstName", "Lu"}});
        ASSERT_TRUE(learner.has_value());
        // The session is opened on the server itself and copied into the stored user data, so the
        // requests of the scene carry an id and key that the server issued.
        const auto tokens = server->sessions().open(learner->id);
        UserDataManager& user = UserDataManager::instance();
        user.startSession();
        auto data = std::make_shared<UserDataModel>();
        data->userProfile->userID = learner->id;
        data->userSession->sessionID = tokens.sessionID;
        data->userSession->sessionKey = tokens.sessionKey;
        user.setUserData(data);
        LanguageDataManager& content = LanguageDataManager::instance();
        content.setSourceLanguages(
            engine::json::fromJson<std::shared_ptr<SourceLanguagesDataModel>>(packDocument("sourcelanguages.json")).value());
        content.setAppText(engine::json::fromJson<std::shared_ptr<AppTextDataModel>>(packDocument("apptext-ENG.json")).value());
        content.setLanguages(readLanguagesDataModel(packDocument("languages-ENG.json")).value());
    }

    // Makes the learner a returning one, which takes two things: the selected language in the
    // profile and a journey under the same language id. It has to run before openScreen.
    static void chooseJourney(const std::string& languageID, const std::string& target) {
        auto& data = UserDataManager::instance().userData();
        auto& language = data->userProfile->selectedLanguage->learningJourneyLanguage;
        language->languageID = languageID;
        language->sourceLanguage = "ENG";
        language->targetLanguage = target;
        auto journey = std::make_shared<UserJourneyDataModel>();
        journey->languageID = languageID;
        data->userJourneys->journeys.insertOrAssign(languageID, journey);
        // The changes above were made in place on the shared data; handing it back to the manager
        // passes them on as one finished state.
        UserDataManager::instance().setUserData(data);
    }

    // The stores are reset and both sessions started again before the scene loads, so a test has
    // to put its languages, journey or offline flag in place beforehand. The result is false if
    // the scene does not load or the flow does not reach Selecting.
    bool openScreen() {
        resetStores();
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        if (!harness->loadScene("Scene_LanguageSelect")) return false;
        // The lists exist once Selecting has started; marks and order settle a frame later.
        const bool ready = driveUntil([] { return flow() && flow()->currentState() == FSMSelectLanguageStates::Selecting; });
        harness->step(8);
        return ready;
    }

    // Looked up on each call, since the object goes with its scene. The result is null when there
    // is no such scene, so list() and the helpers built on it need an open screen.
    static FSMSelectLangageComponent* flow() { return engine::GameObject::findObjectOfType<FSMSelectLangageComponent>(); }
    static LanguageSelectComponent* list() { return flow()->languageSelectComponent.get(); }
    // Group 0 of the list holds the target languages and group 1 the source languages. The
    // pointers are those of the moment: after a change of source language the options have to be
    // asked for again.
    static std::vector<LanguageOptionComponent*> targets() {
        std::vector<LanguageOptionComponent*> found;
        for (engine::GameObject* option : list()->optionsOf(0)) found.push_back(option->getComponent<LanguageOptionComponent>());
        return found;
    }
    static std::vector<SourceLanguageOptionComponent*> sources() {
        std::vector<SourceLanguageOptionComponent*> found;
        for (engine::GameObject* option : list()->optionsOf(1)) {
            found.push_back(option->getComponent<SourceLanguageOptionComponent>());
        }
        return found;
    }
    // The id is optional; an option without one compares unequal to any string and is passed over.
    // The result is null when the language is not listed.
    static LanguageOptionComponent* target(const std::string& languageID) {
        for (auto* option : targets()) {
            if (option->languageData()->languageID == languageID) return option;
        }
        return nullptr;
    }

    // One counter for all tests of this class and of those derived from it, so addresses do not
    // repeat when several suites run in one process.
    inline static int count = 0;
};

TEST_F(LanguageSelectFlow, ANewLearnerSeesTheTargetsOnlyWithTheFirstChosen) {
    ASSERT_TRUE(openScreen());
    // The panel sits two levels below its section. Checking the section shows that the whole block
    // is hidden, not merely that its list is empty.
    engine::Transform* sourceSection = list()->languagesPanels[1]->parent()->parent();
    EXPECT_FALSE(sourceSection->gameObject()->activeSelf());
    EXPECT_TRUE(sources().empty());
    ASSERT_EQ(targets().size(), 3u);
    EXPECT_TRUE(targets()[0]->isSelected());
    EXPECT_TRUE(list()->goButton->interactable);
    EXPECT_TRUE(flow()->backButtons[0]->gameObject()->activeSelf());
    // Which of the two titles shows is what counts here; the titles' wording is the app text's.
    EXPECT_EQ(flow()->targetLanguagesText->text(), DataDefsManager::instance().text("languageSelectTitle"));

    // Leaving by the back button sets two flags that are checked below, one to say that the
    // source-language scene was reached by going back and one to allow the exit.
    flow()->backButtons[0]->press();
    ASSERT_TRUE(driveUntilSceneRequested("Scene_SourceSelect"));
    EXPECT_TRUE(UserDataManager::instance().backToSourceSelect);
    EXPECT_TRUE(UserDataManager::instance().canExitFromLanguageSelect);
}

// Counterpart of the new learner's test: with a journey chosen, the back button is gone, the
// source languages are listed, and the mark follows the stored choice instead of falling on the
// first option.
TEST_F(LanguageSelectFlow, AReturningLearnerSeesTheirLanguagesMarkedOnTop) {
    chooseJourney("ENG_GER", "GER");
    ASSERT_TRUE(openScreen());
    EXPECT_FALSE(flow()->backButtons[0]->gameObject()->activeSelf());
    ASSERT_EQ(sources().size(), 2u);
    EXPECT_EQ(sources()[0]->sourceLanguageData()->sourceLanguage, "ENG");
    EXPECT_TRUE(sources()[0]->isSelected());
    EXPECT_FALSE(sources()[1]->isSelected());
    ASSERT_EQ(targets().size(), 3u);
    // The started journey comes first anyway; its option is the one marked.
    EXPECT_EQ(targets()[0]->languageData()->languageID.value_or(""), "ENG_GER");
    EXPECT_TRUE(targets()[0]->isSelected());
    const auto all = targets();
    // Counts the marks over the whole list, because checking the first option alone would not
    // notice a second one marked further down.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto* o) { return o->isSelected(); }), 1);
    EXPECT_TRUE(list()->goButton->interactable);
    // The pack's English words for the two titles: a learner with a language is asked what to learn next.
    EXPECT_EQ(flow()->targetLanguagesText->text(), "I want to learn") << "the title of a learner who has a language";
}

TEST_F(LanguageSelectFlow, EveryPopularEnglishCourseIsListedAtTheHeadOfThePopularGroup) {
    nlohmann::json pack = nlohmann::json::parse(packDocument("languages-ENG.json"));
    for (const char* source : {"FRE", "GER"}) {
        // A full copy of an existing course serves as the template, so the new entries have every
        // field that the reader expects and differ only in the four set below.
        nlohmann::json course = pack["languages"][0];
        course["sourceLanguage"] = source;
        course["targetLanguage"] = "ENG";
        course["presentationName"] = std::string("English from ") + source;
        course["languageID"] = std::string(source) + "_ENG";
        pack["languages"].push_back(course);
    }
    LanguageDataManager::instance().setLanguages(readLanguagesDataModel(pack.dump()).value());
    ASSERT_TRUE(openScreen());
    std::vector<std::string> listed;
    for (auto* option : targets()) listed.push_back(option->languageData()->languageID.value_or(""));
    // The two courses were appended at the end of the pack, yet they come first, in the order in
    // which they were added. The three courses of the pack follow in their own order.
    EXPECT_EQ(listed, (std::vector<std::string>{"FRE_ENG", "GER_ENG", "ENG_FRE", "ENG_GER", "ENG_ARA"}));
}

TEST_F(LanguageSelectFlow, GoPreparesANewLanguageAndCreatesItsJourney) {
    ASSERT_TRUE(openScreen());
    // Picks a language other than the first, which is marked already, so the journey created below
    // shows that the choice was followed and not the preset.
    target("ENG_GER")->onLanguageSelect();
    list()->goButton->press();
    ASSERT_TRUE(driveUntilSceneRequested("Scene_LearningJourney", 30));
    // One request for the categories and one for the words: that is all the content preparation
    // asks of these two endpoints, even though several frames pass before the scene changes.
    EXPECT_EQ(requestsTo(content("getcategoriesv48")), 1u);
    EXPECT_EQ(requestsTo(content("getwordsv49")), 1u);
    const auto language = UserDataManager::instance().userData()->userProfile->selectedLanguage->learningJourneyLanguage;
    EXPECT_EQ(language->languageID.value_or(""), "ENG_GER");
    EXPECT_TRUE(UserDataManager::instance().doesJourneyExist(std::string("ENG_GER")));
    ASSERT_TRUE(LanguageDataManager::instance().categoriesData());
    // The content held by the manager must belong to the chosen language by the time the journey
    // scene is asked for.
    EXPECT_EQ(LanguageDataManager::instance().categoriesData()->languageID, "ENG_GER");
    EXPECT_TRUE(UserDataManager::instance().canExitFromLanguageSelect);
}

// Builds the smallest content that counts as stored, one level with one category, one lesson and
// one word. The word's id starts with the language id of the journey chosen below.
TEST_F(LanguageSelectFlow, GoForTheCurrentJourneyWithItsContentStoredDownloadsNothing) {
    auto categories = std::make_shared<CategoriesDataModel>();
    auto level = std::make_shared<CategoryLevelDataModel>();
    auto category = std::make_shared<CategoryDataModel>();
    auto lesson = std::make_shared<LessonDataModel>();
    auto word = std::make_shared<WordDataModel>();
    word->wordID = "ENG_GER_hund";
    lesson->words->insertOrAssign(word->wordID, word);
    category->lessons->insertOrAssign("ANIMALS_1", lesson);
    level->categories.push_back(category);
    categories->levelCategories.push_back(level);
    // Stored before openScreen, so the screen finds the content there when Go is pressed and has
    // no need to ask the server.
    LanguageDataManager::instance().changeLanguage(categories);
    chooseJourney("ENG_GER", "GER");
    ASSERT_TRUE(openScreen());
    // Taken before Go is pressed and kept as an engine reference, which is tested in each frame
    // below because the panel may be gone once the scene changes.
    const engine::Ref<engine::GameObject> loadingPanel = flow()->loadingPanel;
    bool loadingShown = false;
    list()->goButton->press();
    // The panel is sampled during the whole drive and the result accumulated. A look at the end
    // would miss a panel that was shown and hidden again in between.
    ASSERT_TRUE(driveUntilSceneRequested("Scene_LearningJourney", [&] {
        if (loadingPanel) loadingShown = loadingShown || loadingPanel->activeSelf();
    }));
    EXPECT_EQ(requestsTo(content("getcategoriesv48")), 0u);
    EXPECT_FALSE(loadingShown);
}

TEST_F(LanguageSelectFlow, GoForAScanOnlyLanguageStoresItForTheScanner) {
    // The third entry of the pack is the Arabic course. With its learning journey switched off
    // only the object scan remains, and its description changes to say so.
    auto languages = LanguageDataManager::instance().languagesData();
    (*languages->languages)[2]->learningJourney = false;
    LanguageDataManager::instance().setLanguages(languages);
    ASSERT_TRUE(openScreen());
    auto* arabic = target("ENG_ARA");
    ASSERT_TRUE(arabic);
    EXPECT_EQ(arabic->descriptionDisplay->BaseText(), "Object Translator Only");
    arabic->onLanguageSelect();
    list()->goButton->press();
    ASSERT_TRUE(driveUntilSceneRequested("Scene_ScanObject"));
    EXPECT_EQ(UserDataManager::instance().getScanPindletsLanguage(), "ENG_ARA");
    // No categories are fetched, since this choice leads to the scanner and has no journey to
    // prepare.
    EXPECT_EQ(requestsTo(content("getcategoriesv48")), 0u);
}

TEST_F(LanguageSelectFlow, OfflineLearnersCannotChangeTheSourceLanguage) {
    chooseJourney("ENG_GER", "GER");
    // The flag has to be there before the screen opens; the choice made afterwards is then
    // answered with the popup.
    UserDataManager::instance().createOfflineDataFlag();
    ASSERT_TRUE(openScreen());
    sources()[1]->onSourceLanguageSelect();
    EXPECT_TRUE(flow()->offlinePopup->activeSelf());
    // The popup alone is not enough: the mark must stay on the old language, and the profile must
    // still say ENG.
    EXPECT_TRUE(sources()[0]->isSelected());
    EXPECT_FALSE(sources()[1]->isSelected());
    // Gives a request that should not be sent ten frames to reach the server, so the count of 0
    // below means something.
    harness->step(10);
    EXPECT_EQ(requestsTo(content("getapptext")), 0u);
    EXPECT_EQ(UserDataManager::instance().getProfileSourceLanguage(), "ENG");
}

TEST_F(LanguageSelectFlow, ANewSourceLanguageReloadsTextsAndTargets) {
    chooseJourney("ENG_GER", "GER");
    ASSERT_TRUE(openScreen());
    sources()[1]->onSourceLanguageSelect();
    // Two waits are needed. The server counts a request when it arrives, while the reply still has
    // to be read and the list built anew, so the first option's source language is watched
    // separately.
    ASSERT_TRUE(driveUntil([] { return requestsTo(content("getlanguagesv3")) == 1; }));
    ASSERT_TRUE(driveUntil([] {
        // The list may be empty while it is being rebuilt, so emptiness is tested before the first
        // option is touched.
        return !targets().empty() && targets()[0]->languageData()->sourceLanguage.value_or("") == "SPA";
    }));
    EXPECT_EQ(UserDataManager::instance().getProfileSourceLanguage(), "SPA");
    // The change has to arrive in three places: the learner's profile, the app text and the list
    // of targets.
    EXPECT_EQ(LanguageDataManager::instance().appTextData()->sourceLanguage.value_or(""), "SPA");
    EXPECT_EQ(targets().size(), 3u);
    // The screen's own texts are in the new language too.
    EXPECT_EQ(flow()->targetLanguagesText->text(), "Quiero aprender");
}

// Calls the count directly, without opening the scene, on a category with 10 words, three tips of
// which one has no icon, and one photo each for the category and its lesson.
TEST_F(LanguageSelectFlow, TheProgressCountsWordsTipsAndPhotos) {
    CategoriesDataModel categories;
    auto first = std::make_shared<CategoryDataModel>();
    first->categoryID = "FOOD";
    first->wordCount = 10;
    first->categoryPhotoURL = "http://127.0.0.1/food.jpg";
    auto lesson = std::make_shared<LessonDataModel>();
    for (const char* icon : {"a.png", "b.png", ""}) {
        auto tip = std::make_shared<LessonTipDataModel>();
        tip->iconURL = icon;
        lesson->tips.push_back(tip);
    }
    lesson->lessonPhoto = "http://127.0.0.1/lesson.jpg";
    first->lessons->insertOrAssign("FOOD_1", lesson);
    auto level = std::make_shared<CategoryLevelDataModel>();
    level->categories.push_back(first);
    categories.levelCategories.push_back(level);

    // With the flag false the photos are left out, and both lists may be null.
    EXPECT_EQ(FSMSelectLanguageStateSelecting::precacheMaximum(categories, *first, false, nullptr, nullptr), 23);
    std::vector<std::string> categoryPhotos, lessonPhotos;
    // With the flag true the total rises from 23 to 25, by one category photo and one lesson
    // photo, and the same two addresses are returned in the lists for the caller to fetch.
    EXPECT_EQ(FSMSelectLanguageStateSelecting::precacheMaximum(categories, *first, true, &categoryPhotos, &lessonPhotos),
              25);
    EXPECT_EQ(categoryPhotos, std::vector<std::string>{"http://127.0.0.1/food.jpg"});
    EXPECT_EQ(lessonPhotos, std::vector<std::string>{"http://127.0.0.1/lesson.jpg"});
}

// The sample pack with "La nature", whose last lesson is a grammar lesson with a video, as the first
// category of ENG_FRE. The categories reply brings no lessons, so that video is known only from the
// words of the category.
class GrammarFirstLanguageSelectFlow : public LanguageSelectFlow {
public:
    // The base suite runs first because it provides the root folder used here. Its server is then
    // replaced by one that serves the changed pack, with a data folder of its own.
    static void SetUpTestSuite() {
        LanguageSelectFlow::SetUpTestSuite();
        const auto pack = root / "pack";
        const auto sample = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content";
        // The pack is copied and only the copy is changed, so the source tree and the suites
        // reading it are left as they are.
        std::filesystem::copy(sample, pack, std::filesystem::copy_options::recursive);
        const auto file = pack / "documents" / "categories-ENG_FRE.json";
        auto document = nlohmann::json::parse(packDocument("categories-ENG_FRE.json"));
        auto& beginners = document["levelCategories"][0]["categories"];
        for (size_t i = 0; i < beginners.size(); ++i) {
            if (beginners[i]["categoryID"] != "NATURE") continue;
            // The category is copied before it is erased, since erasing destroys the element.
            // After the insertion the indices have shifted, so the loop ends at once.
            auto nature = beginners[i];
            beginners.erase(i);
            beginners.insert(beginners.begin(), nature);
            break;
        }
        std::ofstream(file) << document.dump();
        // The assignment destroys the previous server before the new one is started on the next
        // line.
        server = std::make_unique<quorvia::server::Server>(
            quorvia::server::testing::testServerOptions(root / "grammar-data", pack));
        ASSERT_TRUE(server->start());
    }
};

TEST_F(GrammarFirstLanguageSelectFlow, TheFirstCategorysGrammarVideoIsFetchedWithItsWords) {
    ASSERT_TRUE(openScreen());
    const std::string video = CacheManager::instance().cacheLocation +
                              DataDefsManager::instance().cacheDefs.wordVideoCache + "FRE_NATURE_4_grammar.mkv";
    // Without this check a video already in the cache would let the wait below succeed although
    // nothing was fetched.
    ASSERT_FALSE(std::filesystem::exists(video)) << "the cache starts without the video";
    target("ENG_FRE")->onLanguageSelect();
    list()->goButton->press();
    std::error_code error;
    // While the file is missing, file_size sets the error and returns the largest possible number,
    // which is greater than 0. The size is therefore read first and the error tested after it;
    // only an existing file with content passes.
    EXPECT_TRUE(driveUntil([&] { return std::filesystem::file_size(video, error) > 0 && !error; }, 30));
    EXPECT_EQ(requestsTo(content("getwordsv49")), 1u);
    // Fetched once, although the address is known only from the words: the video must not be asked
    // for again while the rest is being prepared.
    EXPECT_EQ(requestsTo(std::string(quorvia::server::mediaPath) + "media/videos/FRE_NATURE_4_grammar.mkv"), 1u);
}

}  // namespace
}  // namespace startuptest
