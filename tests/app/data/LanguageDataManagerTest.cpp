/*
 * Drives the LanguageDataManager singleton through its setters, session starts, invalidation and
 * clearing, and checks both the documents it holds and the files it leaves. StoreTest gives each
 * test a temporary data folder and a new store instance, so what startSession finds on disk is
 * what the test put there. Documents are handed over as shared pointers, which lets a test compare
 * identity or watch an object after passing it in. A restart is played by dropping the instances
 * while the files stay.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "tests/app/data/StoreTestFixture.h"

namespace {

// Sets nothing but the id, so lessons stays as the model's constructor leaves it; tests that care
// about lessons read that starting value first.
std::shared_ptr<CategoryDataModel> category(const std::string& id) {
    auto made = std::make_shared<CategoryDataModel>();
    made->categoryID = id;
    return made;
}

// Wraps the categories in a single level. An empty list still gives a document with one level, so
// a test can store a categories document that has no category in it.
std::shared_ptr<CategoriesDataModel> categoriesWith(std::vector<std::shared_ptr<CategoryDataModel>> categories) {
    auto document = std::make_shared<CategoriesDataModel>();
    auto level = std::make_shared<CategoryLevelDataModel>();
    level->categories = std::move(categories);
    document->levelCategories.push_back(level);
    // A non-zero stamp, so that a 0 found in the file after invalidation must have come from the
    // rewrite.
    document->lastUpdate = 42;
    return document;
}

}  // namespace

using ContentStore = StoreTest;

TEST_F(ContentStore, EachDocumentIsOneLineInItsOwnFile) {
    auto& store = LanguageDataManager::instance();
    // The expected names are spelt out in full, with the save prefix in front: prefix "localTest"
    // gives <folder>/localTestZQSourceLanguagesData3.7.dat. A changed name would make a new
    // session look past files that were stored under the old one.
    EXPECT_EQ(store.sourceLanguagesFilePath(), path(std::string(prefix) + "ZQSourceLanguagesData3.7.dat"));
    EXPECT_EQ(store.appTextFilePath(), path(std::string(prefix) + "ZQAppTextData3.7.dat"));
    EXPECT_EQ(store.languagesFilePath(), path(std::string(prefix) + "ZQLanguagesData6.0.dat"));
    EXPECT_EQ(store.categoriesFilePath(), path(std::string(prefix) + "ZQCategoriesData6.10.dat"));

    auto sources = std::make_shared<SourceLanguagesDataModel>();
    sources->languages.push_back(std::make_shared<SourceLanguageDataModel>());
    sources->languages[0]->sourceLanguage = "ENG";
    ASSERT_TRUE(store.setSourceLanguages(sources));
    // This document is compared byte for byte with its JSON plus one line feed; the other three
    // are checked for the one-line shape.
    EXPECT_EQ(read(store.sourceLanguagesFilePath()), engine::json::toJson(*sources) + "\n");

    auto text = std::make_shared<AppTextDataModel>();
    text->sourceLanguage = "ENG";
    ASSERT_TRUE(store.setAppText(text));
    expectOneLine(read(store.appTextFilePath()));

    auto languages = std::make_shared<LanguagesDataModel>();
    // The list is itself behind a shared pointer, so it has to be created before the push_back
    // below can dereference it.
    languages->languages = std::make_shared<std::vector<std::shared_ptr<LanguageDataModel>>>();
    auto language = std::make_shared<LanguageDataModel>();
    language->languageID = "ENG_FRE";
    // Both values contain the lower-case word that the file is searched for below, so one search
    // covers the two fields.
    language->vuforiaCloudAccessKey = "access-secret";
    language->vuforiaCloudSecretKey = "secret-secret";
    languages->languages->push_back(language);
    ASSERT_TRUE(store.setLanguages(languages));
    const std::string languagesText = read(store.languagesFilePath());
    expectOneLine(languagesText);
    // The search is case-sensitive: the field name ending in SecretKey has a capital S and does
    // not match, so a hit could only come from a stored value.
    EXPECT_EQ(languagesText.find("secret"), std::string::npos);
    // One match spans both fields, so it also pins that they are written next to each other, in
    // this order and without spaces.
    EXPECT_NE(languagesText.find("\"vuforiaCloudAccessKey\":\"\",\"vuforiaCloudSecretKey\":\"\""), std::string::npos);

    ASSERT_TRUE(store.changeLanguage(categoriesWith({category("C1")})));
    expectOneLine(read(store.categoriesFilePath()));

    // A restart reads them all back, and the stored app text becomes the live text table.
    resetStores();
    // Puts the default text table back first; otherwise the table installed before the reset could
    // satisfy the comparison below without the file being read.
    DataDefsManager::instance().startSession();
    // Fetched again because `store` was bound to the instance that existed before the reset.
    auto& restarted = LanguageDataManager::instance();
    restarted.startSession();
    ASSERT_TRUE(restarted.sourceLanguagesData());
    EXPECT_EQ(restarted.sourceLanguagesData()->languages[0]->sourceLanguage, "ENG");
    ASSERT_TRUE(restarted.appTextData());
    // Compares shared pointers, so the live table must be the very object the app text document
    // holds, not an equal copy.
    EXPECT_EQ(DataDefsManager::instance().stringDefs, restarted.appTextData()->stringDefs);
    ASSERT_TRUE(restarted.getLanguageByID(std::string("ENG_FRE")));
    EXPECT_EQ(restarted.getFirstCategoryID(), "C1");
}

TEST_F(ContentStore, StartSessionMakesTheCacheFoldersAndRemovesTheOldCache) {
    // Plants a file two levels down, so removing the old cache has to work on a folder that is not
    // empty.
    write(path("cache/old/file.bin"), "x");
    auto& store = LanguageDataManager::instance();
    store.startSession();
    const CacheDataDefs& cache = DataDefsManager::instance().cacheDefs;
    // The folder strings are joined straight to dataFolder, without the slash that path() adds, so
    // they must bring their own.
    for (const std::string* folder :
         {&cache.rootCache, &cache.rootWordCache, &cache.wordPindletsCache, &cache.wordVideoCache, &cache.spVideoCache,
          &cache.wordVTVideoCache, &cache.wordAudioCache, &cache.audioInstructionsCache, &cache.assessmentCache,
          &cache.assessmentAudioCache, &cache.assessmentVideoCache, &cache.assessmentImageCache}) {
        EXPECT_TRUE(engine::platform::Files::folderExists(dataFolder + *folder)) << *folder;
    }
    EXPECT_FALSE(exists(path("cache")));
    // With no files stored, startSession still supplies a custom lessons category whose lesson map
    // exists and is empty, while the source languages stay null.
    ASSERT_TRUE(store.customLessons());
    EXPECT_EQ(store.customLessons()->categoryID, "CUSTOM");
    EXPECT_TRUE(store.customLessons()->lessons->empty());
    EXPECT_FALSE(store.sourceLanguagesData());
}

TEST_F(ContentStore, AContentFileThatDoesNotMapLeavesItsDocumentNone) {
    auto& store = LanguageDataManager::instance();
    // Two kinds of unusable content: JSON cut off inside a string, and a file of zero length. Both
    // leave a null document, and the first category id becomes nullopt instead of failing.
    write(store.categoriesFilePath(), "{\"languageID\":\"ENG_FR");
    write(store.languagesFilePath(), "");
    store.startSession();
    EXPECT_FALSE(store.categoriesData());
    EXPECT_FALSE(store.languagesData());
    EXPECT_EQ(store.getFirstCategoryID(), std::nullopt);
}

TEST_F(ContentStore, SetWordsFillsTheFirstCategoryWithTheIdAndAlwaysRewritesTheFile) {
    auto& store = LanguageDataManager::instance();
    // With no categories document held there is nothing to fill, so the call reports false and
    // creates no file.
    EXPECT_FALSE(store.setWords("C1", std::make_shared<LessonDataMap>()));
    EXPECT_FALSE(exists(store.categoriesFilePath()));

    auto first = category("C1");
    // The same id twice, to show that the search stops at the first match.
    auto second = category("C1");
    store.changeLanguage(categoriesWith({first, second}));
    const auto firstLessons = first->lessons;
    const auto secondLessons = second->lessons;

    auto words = std::make_shared<LessonDataMap>();
    words->insertOrAssign("L1", std::make_shared<LessonDataModel>());
    ASSERT_TRUE(store.setWords("C1", words));
    // Pointer equality again: the category takes over the map it was given. It is visible through
    // `first` because the store works on the category objects passed to changeLanguage.
    EXPECT_EQ(first->lessons, words);
    EXPECT_EQ(second->lessons, secondLessons);

    // Deleting the file first proves that the next call writes it again, even though the unknown
    // id "NOPE" matches no category and changes no lessons.
    engine::platform::Files::deleteFile(store.categoriesFilePath());
    ASSERT_TRUE(store.setWords("NOPE", std::make_shared<LessonDataMap>()));
    EXPECT_TRUE(exists(store.categoriesFilePath()));
    EXPECT_EQ(first->lessons, words);
    (void)firstLessons;
}

TEST_F(ContentStore, InvalidatingRewritesTheHeldDocumentsButNotTheAppText) {
    auto& store = LanguageDataManager::instance();
    // Invalidating an empty store must not create files for documents it does not hold.
    store.invalidateLocalLanguagesData();
    EXPECT_FALSE(exists(store.sourceLanguagesFilePath()));

    auto sources = std::make_shared<SourceLanguagesDataModel>();
    sources->lastUpdate = 9;
    store.setSourceLanguages(sources);
    auto languages = std::make_shared<LanguagesDataModel>();
    languages->lastUpdate = 9;
    store.setLanguages(languages);
    store.changeLanguage(categoriesWith({}));
    auto text = std::make_shared<AppTextDataModel>();
    text->lastUpdate = 9;
    store.setAppText(text);

    store.invalidateLocalLanguagesData();
    // The stamp must drop from 9 to 0 in memory as well as in the file; the app text alone keeps
    // its 9.
    EXPECT_EQ(store.sourceLanguagesData()->lastUpdate, 0);
    EXPECT_NE(read(store.sourceLanguagesFilePath()).find("\"lastUpdate\":0"), std::string::npos);
    EXPECT_NE(read(store.languagesFilePath()).find("\"lastUpdate\":0"), std::string::npos);
    EXPECT_NE(read(store.categoriesFilePath()).find("\"lastUpdate\":0"), std::string::npos);
    EXPECT_NE(read(store.appTextFilePath()).find("\"lastUpdate\":9"), std::string::npos);
}

TEST_F(ContentStore, ClearingDropsDocumentsAndFiles) {
    auto& store = LanguageDataManager::instance();
    store.setSourceLanguages(std::make_shared<SourceLanguagesDataModel>());
    store.setAppText(std::make_shared<AppTextDataModel>());
    store.setLanguages(std::make_shared<LanguagesDataModel>());
    store.changeLanguage(categoriesWith({}));

    // The narrower clearing takes languages and categories but leaves the app text file, which
    // clearData then removes along with the source languages.
    store.clearLanguageAndCategoryData();
    EXPECT_FALSE(store.languagesData());
    EXPECT_FALSE(exists(store.categoriesFilePath()));
    EXPECT_TRUE(exists(store.appTextFilePath()));

    store.clearData();
    EXPECT_FALSE(store.appTextData());
    EXPECT_FALSE(exists(store.sourceLanguagesFilePath()));
    EXPECT_FALSE(exists(store.appTextFilePath()));
}

TEST_F(ContentStore, ClearingWordFoldersRemovesFilesAndKeepsFolders) {
    auto& store = LanguageDataManager::instance();
    store.startSession();
    const CacheDataDefs& cache = DataDefsManager::instance().cacheDefs;
    // The file name follows the folder string directly, so the file lands inside the folder only
    // if that string ends in a slash.
    write(dataFolder + cache.wordPindletsCache + "a.png", "a");
    write(dataFolder + cache.wordAudioCache + "b.ogg", "b");
    write(dataFolder + cache.audioInstructionsCache + "c.ogg", "c");
    write(dataFolder + cache.assessmentImageCache + "d.png", "d");
    // An empty subfolder that must survive, showing that clearing removes files without removing
    // folders found beside them.
    engine::platform::Files::makeFolder(dataFolder + cache.wordPindletsCache + "kept");

    store.clearWordFolders();
    EXPECT_FALSE(exists(dataFolder + cache.wordPindletsCache + "a.png"));
    EXPECT_FALSE(exists(dataFolder + cache.wordAudioCache + "b.ogg"));
    EXPECT_FALSE(exists(dataFolder + cache.audioInstructionsCache + "c.ogg"));
    EXPECT_FALSE(exists(dataFolder + cache.assessmentImageCache + "d.png"));
    EXPECT_TRUE(engine::platform::Files::folderExists(dataFolder + cache.wordPindletsCache + "kept"));
    EXPECT_TRUE(engine::platform::Files::folderExists(dataFolder + cache.wordAudioCache));
}
