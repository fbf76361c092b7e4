// A save of a learner with a long history, in a temporary data folder with an in-memory credential store.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/data/UserDataManager.h"
#include "bench/LongHistory.h"
#include "bench/TemporaryDataFolder.h"

namespace {

void BM_UserSave2000Lessons(benchmark::State& state) {
    bench::TemporaryDataFolder folder;
    auto& store = UserDataManager::instance();
    bench::storeLongHistory(store);
    for (auto _ : state) store._saveUserData(false, true, nullptr);
}
BENCHMARK(BM_UserSave2000Lessons)->Unit(benchmark::kMillisecond);

}  // namespace
