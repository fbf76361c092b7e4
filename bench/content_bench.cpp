// The content store's session start on the generated categories file (5.48 MB, and 4 and 16 times as
// much, so that the growth shows), the records read from the same text in memory, and two parses of
// those bytes as references: simdjson's DOM parse, measured again inside the session start's own run
// for its ratio, and nlohmann's. Each reports the heap it needs at its peak beside the heap its result keeps.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "app/data/LanguageDataManager.h"
#include "bench/ContentGenerator.h"
#include "bench/HeapCounter.h"
#include "bench/TemporaryDataFolder.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

namespace {

constexpr double mebibyte = 1024.0 * 1024.0;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The generated content of each scale as written, built once.
const std::string& contentText(int scale) {
    static std::map<int, std::string> texts;
    auto [entry, added] = texts.try_emplace(scale);
    if (added) entry->second = engine::json::toJson(*bench::generatedContent(scale));
    return entry->second;
}

// Runs `work` once and reports the heap it needed at its peak and what its result keeps.
template <class Work>
void reportHeap(benchmark::State& state, Work work) {
    bench::heap::Window window;
    auto kept = work();
    const auto peak = static_cast<double>(window.peak());
    const auto result = static_cast<double>(window.held());
    state.counters["heap_peak_MiB"] = peak / mebibyte;
    state.counters["result_MiB"] = result / mebibyte;
    if (result > 0) state.counters["peak_x_result"] = peak / result;
    benchmark::DoNotOptimize(kept);
}

// glibc leaves the merging of small freed blocks to the next request of a larger one; asking for one
// here counts that work in the release that left it, rather than in the next session start.
void settleHeap() {
    void* larger = std::malloc(4096);
    benchmark::DoNotOptimize(larger);
    std::free(larger);
}

// simdjson's DOM parse of `text` in milliseconds: the median of several, with one parser that keeps its
// buffers from parse to parse, as simdjson is meant to be used.
double simdjsonDomParseMilliseconds(const std::string& text) {
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        const auto start = Clock::now();
        auto document = parser.parse(padded);
        times.push_back(millisecondsSince(start));
        if (document.error()) return std::numeric_limits<double>::quiet_NaN();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void BM_ContentStartSession(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    bench::TemporaryDataFolder folder;
    auto& content = LanguageDataManager::instance();
    content.changeLanguage(bench::generatedContent(scale));
    content.setCategoriesData(nullptr);
    // The reference first, in this run, on the bytes of the file itself.
    size_t fileSize = 0;
    double simdjson = 0;
    {
        const auto bytes = engine::platform::Files::readText(content.categoriesFilePath());
        if (!bytes) return state.SkipWithError("the content file does not read");
        fileSize = bytes->size();
        simdjson = simdjsonDomParseMilliseconds(*bytes);
    }

    reportHeap(state, [&] {
        content.startSession();
        return content.categoriesData();
    });
    // A session starts with no content held, so the last iteration's is let go outside the time, and
    // timed on its own.
    double loading = 0, releasing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = Clock::now();
        content.setCategoriesData(nullptr);
        settleHeap();
        releasing += millisecondsSince(start);
        state.ResumeTiming();
        start = Clock::now();
        content.startSession();
        loading += millisecondsSince(start);
        benchmark::DoNotOptimize(content.categoriesData());
    }
    content.setCategoriesData(nullptr);
    const double each = loading / static_cast<double>(state.iterations());
    state.counters["release_ms"] = releasing / static_cast<double>(state.iterations());
    state.counters["file_MB"] = static_cast<double>(fileSize) / 1e6;
    state.counters["simdjson_ms"] = simdjson;
    state.counters["x_simdjson"] = each / simdjson;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize));
}
BENCHMARK(BM_ContentStartSession)->ArgName("scale")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_ContentSimdjsonDomParse(benchmark::State& state) {
    const std::string& text = contentText(static_cast<int>(state.range(0)));
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    reportHeap(state, [&] {
        auto fresh = std::make_unique<simdjson::dom::parser>();
        if (fresh->parse(padded).error()) state.SkipWithError("simdjson refuses the content");
        return fresh;
    });
    for (auto _ : state) {
        auto document = parser.parse(padded);
        if (document.error()) state.SkipWithError("simdjson refuses the content");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ContentSimdjsonDomParse)->ArgName("scale")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_ContentRecordsFromText(benchmark::State& state) {
    const std::string& text = contentText(static_cast<int>(state.range(0)));
    reportHeap(state, [&] { return engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(text); });
    for (auto _ : state) {
        auto read = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(text);
        if (!read.ok()) state.SkipWithError(read.error().message.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ContentRecordsFromText)->ArgName("scale")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_ContentNlohmannParse(benchmark::State& state) {
    const std::string& text = contentText(static_cast<int>(state.range(0)));
    reportHeap(state, [&] { return nlohmann::json::parse(text); });
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ContentNlohmannParse)->ArgName("scale")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
