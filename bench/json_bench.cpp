// Reading and writing a large nested document with the records' JSON, beside nlohmann's own
// parse and dump of the same bytes.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace {

using engine::json::OrderedMap;

// Times writing and reading one generated JSON document, with the engine's typed records and with
// nlohmann's generic tree. makeDocument nests the records: the document holds categories by shared
// pointer, and each category keys its lessons by ID. The document and its text are each built on
// first use and kept for the life of the process, so the benchmarks share one input. All four
// report throughput against the size of that same text, which makes their rates comparable.
struct BenchLesson {
    std::string lessonID;
    std::string title;
    bool isComplete = false;
    int32_t accuracy = 0;
    double progress = 0;
    std::vector<std::string> words;
    QUORVIA_JSON_FIELDS(BenchLesson, lessonID, title, isComplete, accuracy, progress, words)
};

struct BenchCategory {
    std::string categoryID;
    std::optional<std::string> description;
    OrderedMap<BenchLesson> lessons;
    std::vector<int32_t> excludeGames;
    // makeDocument never assigns this, so it is present and false in every category, whereas
    // description is absent from the odd-numbered ones: the document holds optionals both with and
    // without a value.
    std::optional<bool> containsSensitiveContent = false;
    QUORVIA_JSON_FIELDS(BenchCategory, categoryID, description, lessons, excludeGames, containsSensitiveContent)
};

struct BenchDocument {
    std::string languageID;
    std::vector<std::shared_ptr<BenchCategory>> categories;
    int32_t lastUpdate = 0;
    QUORVIA_JSON_FIELDS(BenchDocument, languageID, categories, lastUpdate)
};

// About 5 MB once written.
BenchDocument makeDocument() {
    BenchDocument document;
    document.languageID = "ENG_FRE";
    document.lastUpdate = 1700000000;
    for (int c = 0; c < 700; ++c) {
        auto category = std::make_shared<BenchCategory>();
        category->categoryID = "CAT_" + std::to_string(c);
        if (c % 2 == 0) category->description = "Cat\xC3\xA9gorie " + std::to_string(c) + " \xE2\x80\x94 mots/phrases";
        category->excludeGames = {1, 4, c};
        for (int l = 0; l < 30; ++l) {
            BenchLesson lesson;
            lesson.lessonID = "L" + std::to_string(c) + "_" + std::to_string(l);
            // The newline and the quotes must be escaped in JSON, so a title cannot be copied
            // through byte for byte.
            lesson.title = "Le\xC3\xA7on " + std::to_string(l) + "\n\"quoted\"";
            lesson.isComplete = l % 3 == 0;
            // Stays within 0 to 100: c = 10 and l = 15 give 150 % 101 = 49.
            lesson.accuracy = (c * l) % 101;
            // Sevenths give long fractions to format and parse, except where l is a multiple of 7:
            // l = 14 gives exactly 2.
            lesson.progress = l / 7.0;
            for (int w = 0; w < 12; ++w) lesson.words.push_back("word_" + std::to_string(w));
            // The key is read before the assignment moves the lesson's strings away; std::move by
            // itself changes nothing.
            category->lessons[lesson.lessonID] = std::move(lesson);
        }
        document.categories.push_back(std::move(category));
    }
    return document;
}

const BenchDocument& document() {
    static const BenchDocument built = makeDocument();
    return built;
}

const std::string& documentText() {
    static const std::string text = engine::json::toJson(document());
    return text;
}

void BM_RecordsWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::toJson(document()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documentText().size()));
    state.counters["document_bytes"] = static_cast<double>(documentText().size());
}

void BM_RecordsRead(benchmark::State& state) {
    for (auto _ : state) {
        auto read = engine::json::fromJson<BenchDocument>(documentText());
        if (!read.ok()) state.SkipWithError(read.error().message.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documentText().size()));
}

void BM_NlohmannParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(documentText()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documentText().size()));
}

void BM_NlohmannDump(benchmark::State& state) {
    // Parsed once outside the loop, so that only the dump is timed.
    const auto parsed = nlohmann::json::parse(documentText());
    for (auto _ : state) benchmark::DoNotOptimize(parsed.dump(-1, ' ', true));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documentText().size()));
}

BENCHMARK(BM_RecordsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMillisecond);

}  // namespace
