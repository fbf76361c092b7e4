// The content store's session start on a large categories file, and a save of a learner with a long
// history, both in a temporary data folder with an in-memory credential store.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/MemoryCredentialStore.h"

namespace {

class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        char pattern[] = "/tmp/quorvia-bench-XXXXXX";
        _path = mkdtemp(pattern) ? pattern : "/tmp/quorvia-bench";
        engine::platform::DataFolder::setOverride(_path);
        engine::platform::CredentialStore::setCurrent(std::make_shared<engine::platform::MemoryCredentialStore>());
        _previousSink = engine::Debug::setSink([](engine::LogLevel, const std::string&) {});
        LanguageDataManager::resetInstanceForTests();
        UserDataManager::resetInstanceForTests();
    }
    ~TemporaryDataFolder() {
        LanguageDataManager::resetInstanceForTests();
        UserDataManager::resetInstanceForTests();
        engine::Debug::setSink(_previousSink);
        engine::platform::CredentialStore::setCurrent(nullptr);
        engine::platform::DataFolder::setOverride("");
        std::filesystem::remove_all(_path);
    }

private:
    std::string _path;
    engine::Debug::Sink _previousSink;
};

// About `targetBytes` of categories, lessons and words.
std::shared_ptr<CategoriesDataModel> largeCategories(size_t targetBytes) {
    auto document = std::make_shared<CategoriesDataModel>();
    document->languageID = "ENG_FRE";
    auto level = std::make_shared<CategoryLevelDataModel>();
    document->levelCategories.push_back(level);
    size_t bytes = 0;
    for (int c = 0; bytes < targetBytes; ++c) {
        auto category = std::make_shared<CategoryDataModel>();
        category->categoryID = "CAT_" + std::to_string(c);
        category->categoryName = "Category " + std::to_string(c);
        for (int l = 0; l < 10; ++l) {
            auto lesson = std::make_shared<LessonDataModel>();
            lesson->lessonID = category->categoryID + "_L" + std::to_string(l);
            lesson->challengeData = std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_6", "CHALLENGE_12"};
            for (int w = 0; w < 12; ++w) {
                auto word = std::make_shared<WordDataModel>(lesson->lessonID + "_ENG_FRE_W" + std::to_string(w), "mot");
                word->audioURL = "https://cdn.example/audio/" + word->wordID + ".ogg";
                word->photoURL = "https://cdn.example/photo/" + word->wordID + ".jpg";
                word->incorrectOptions = {"un", "deux", "trois"};
                lesson->words->insertOrAssign(word->wordID, word);
            }
            category->lessons->insertOrAssign(lesson->lessonID, lesson);
        }
        bytes += engine::json::toJson(*category).size();
        level->categories.push_back(category);
    }
    return document;
}

void BM_ContentStartSession5MB(benchmark::State& state) {
    TemporaryDataFolder folder;
    LanguageDataManager::instance().changeLanguage(largeCategories(5u << 20));
    const auto size = std::filesystem::file_size(LanguageDataManager::instance().categoriesFilePath());
    for (auto _ : state) {
        LanguageDataManager::instance().startSession();
        benchmark::DoNotOptimize(LanguageDataManager::instance().categoriesData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_ContentStartSession5MB)->Unit(benchmark::kMillisecond);

void BM_UserSave2000Lessons(benchmark::State& state) {
    TemporaryDataFolder folder;
    auto& store = UserDataManager::instance();
    store.startSession();
    auto journey = std::make_shared<UserJourneyDataModel>();
    for (int c = 0; c < 40; ++c) {
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = "CAT_" + std::to_string(c);
        for (int l = 0; l < 50; ++l) {
            category->completedLessons.push_back(
                std::make_shared<UserLessonDataModel>(category->categoryID + "_L" + std::to_string(l), true, 80));
        }
        journey->categories.insertOrAssign(category->categoryID, category);
    }
    store.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    store.userData()->userSession->sessionID = "sid";
    for (auto _ : state) store._saveUserData(false, true, nullptr);
}
BENCHMARK(BM_UserSave2000Lessons)->Unit(benchmark::kMillisecond);

}  // namespace
