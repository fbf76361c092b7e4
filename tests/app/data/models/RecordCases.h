#pragma once
// Table-driven checks of the records: a JSON text read into a record and written again, compared
// with the text expected (or with the reader's error).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace recordtest {

// The record read from `json` and written again, or "error at <path>" when it cannot be read.
template <class T>
std::string rewrite(std::string_view json) {
    auto read = engine::json::fromJson<T>(json);
    if (!read) return "error at " + read.error().path;
    return engine::json::toJson(*read);
}

struct RecordCase {
    const char* name;
    std::string (*rewrite)(std::string_view);
    std::string input;
    std::string expected;
};

inline std::ostream& operator<<(std::ostream& out, const RecordCase& recordCase) { return out << recordCase.name; }

inline std::string caseName(const testing::TestParamInfo<RecordCase>& info) { return info.param.name; }

inline void checkCase(const RecordCase& recordCase) {
    EXPECT_EQ(recordCase.rewrite(recordCase.input), recordCase.expected) << "input: " << recordCase.input;
}

// A fixture file beside these tests, without its final line break.
inline std::string readFixture(const std::string& name) {
    const auto path = std::filesystem::path(QUORVIA_SOURCE_DIR) / "tests/app/data/models/fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
    return content;
}

}  // namespace recordtest
