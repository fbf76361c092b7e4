// The content store's session start on the generated 5.4 MB categories file, the records read from
// the same text in memory, and nlohmann's parse of those bytes as the reference, each with the heap it
// needs at its peak beside the heap its result keeps.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/data/LanguageDataManager.h"
#include "bench/ContentGenerator.h"
#include "bench/HeapCounter.h"
#include "bench/TemporaryDataFolder.h"
#include "engine/json/Json.h"

namespace {

constexpr double mebibyte = 1024.0 * 1024.0;

const std::string& contentText() {
    static const std::string text = engine::json::toJson(*bench::generatedContent());
    return text;
}

// Runs `work` once and reports the heap it needed at its peak and what its result keeps.
template <class Work>
void reportHeap(benchmark::State& state, Work work) {
    const size_t before = bench::heap::inUse();
    bench::heap::resetPeak();
    auto kept = work();
    state.counters["heap_peak_MiB"] = static_cast<double>(bench::heap::peak() - before) / mebibyte;
    state.counters["result_MiB"] = static_cast<double>(bench::heap::inUse() - before) / mebibyte;
    benchmark::DoNotOptimize(kept);
}

void BM_ContentStartSession(benchmark::State& state) {
    bench::TemporaryDataFolder folder;
    auto& content = LanguageDataManager::instance();
    content.changeLanguage(bench::generatedContent());
    content.setCategoriesData(nullptr);
    reportHeap(state, [&] {
        content.startSession();
        return content.categoriesData();
    });
    content.setCategoriesData(nullptr);
    for (auto _ : state) {
        content.startSession();
        benchmark::DoNotOptimize(content.categoriesData());
    }
    const auto size = std::filesystem::file_size(content.categoriesFilePath());
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_ContentStartSession)->Unit(benchmark::kMillisecond);

void BM_ContentRecordsFromText(benchmark::State& state) {
    const std::string& text = contentText();
    reportHeap(state, [&] { return engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(text); });
    for (auto _ : state) {
        auto read = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(text);
        if (!read.ok()) state.SkipWithError(read.error().message.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ContentRecordsFromText)->Unit(benchmark::kMillisecond);

void BM_ContentNlohmannParse(benchmark::State& state) {
    const std::string& text = contentText();
    reportHeap(state, [&] { return nlohmann::json::parse(text); });
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ContentNlohmannParse)->Unit(benchmark::kMillisecond);

}  // namespace
