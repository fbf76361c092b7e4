#pragma once
// Reading the learner's own records (the user file, the login reply) so that one value that does not
// read costs only itself: the record is read once, and a value that does not fit is mended where it
// stands. An integral number written with a fraction part ("7.0") reads as the integer, a number
// beyond the range of its field as the nearest end of that range (time stamps past 2038), and any
// other value that does not read is left out, so its field keeps its default; each is logged by its
// path. Text that is no JSON at all stays an error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace tolerant_read {

// The text with the value at each of `paths` replaced by the value at the same place in `fallback`,
// where that has one and the place is named by field names and map keys only (a list index may name
// another element there); none when either is no JSON.
std::optional<std::string> withValuesFrom(std::string_view json, std::string_view fallback,
                                          const std::vector<std::string>& paths);

// Logs the mends (a hostile file's thousands only in a count) and hands back the paths left out.
void logMends(const std::vector<engine::json::ReadMend>& mends, std::vector<std::string>* droppedPaths);

}  // namespace tolerant_read

// `droppedPaths`, when given, receives the paths of the values left out.
template <class T>
engine::json::Result<T> readTolerantly(std::string_view json, std::vector<std::string>* droppedPaths = nullptr) {
    std::vector<engine::json::ReadMend> mends;
    auto read = engine::json::Reader::readMending<T>(json, mends);
    if (read) tolerant_read::logMends(mends, droppedPaths);
    return read;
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
