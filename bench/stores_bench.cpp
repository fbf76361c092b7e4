// A save of a learner with a long history, in a temporary data folder with an in-memory credential store.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/data/UserDataManager.h"
#include "bench/TemporaryDataFolder.h"

namespace {

void BM_UserSave2000Lessons(benchmark::State& state) {
    bench::TemporaryDataFolder folder;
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
