#pragma once
// Reading the learner's own records (the user file, the login reply) so that one value that does not
// read costs only itself: a record whose strict read fails is read again with that value mended or
// left out. An integral number written with a fraction part ("7.0") reads as the integer, a number
// beyond the 32-bit range of its field as the nearest end of that range (time stamps past 2038), and any
// other value that does not read is dropped, so its field keeps its default; each is logged by its path.
// Text that is no JSON at all stays an error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace tolerant_read {

// The text with the value at `path` (a reader's error path) mended or removed; none when the path
// names the whole document or nothing, or the text is no JSON. `dropped` tells a value removed.
std::optional<std::string> mended(std::string_view json, const std::string& path, std::string& what, bool& dropped);

// The text with the value at each of `paths` replaced by the value at the same place in `fallback`,
// where that has one and the place is named by field names and map keys only (a list index may name
// another element there); none when either is no JSON.
std::optional<std::string> withValuesFrom(std::string_view json, std::string_view fallback,
                                          const std::vector<std::string>& paths);

// Values mended at most; the bound keeps a hostile file cheap.
constexpr int maxMends = 256;

}  // namespace tolerant_read

// `droppedPaths`, when given, receives the paths of the values left out.
template <class T>
engine::json::Result<T> readTolerantly(std::string_view json, std::vector<std::string>* droppedPaths = nullptr) {
    auto strict = engine::json::fromJson<T>(json);
    if (strict) return strict;
    std::string text(json);
    // Every mend mends or removes one value, so this ends; the text mended last is read too.
    for (int mends = 0;; ++mends) {
        auto read = engine::json::fromJson<T>(text);
        if (read) return read;
        if (mends == tolerant_read::maxMends) return strict;
        std::string what;
        bool dropped = false;
        auto next = tolerant_read::mended(text, read.error().path, what, dropped);
        if (!next) return strict;
        engine::Debug::logWarning("The field " + read.error().path + " does not read (" + read.error().message +
                                  "); " + what);
        if (dropped && droppedPaths) droppedPaths->push_back(read.error().path);
        text = std::move(*next);
    }
}

// As readTolerantly; a value left out takes the value at its place in `fallback` (the same kind of
// record, as the writer wrote it) where that has one, so that what cannot be read never replaces a
// good value held here. `useFallback` tells, from the first reading, whether `fallback` applies.
template <class T, class Check>
engine::json::Result<T> readTolerantlyOver(std::string_view json, std::string_view fallback, Check useFallback) {
    std::vector<std::string> dropped;
    auto read = readTolerantly<T>(json, &dropped);
    if (!read || dropped.empty() || !useFallback(*read)) return read;
    auto merged = tolerant_read::withValuesFrom(json, fallback, dropped);
    if (!merged) return read;
    return readTolerantly<T>(*merged);
}
