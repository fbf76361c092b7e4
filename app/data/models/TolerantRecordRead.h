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

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace tolerant_read {

// The text with the value at `path` (a reader's error path) mended or removed; none when the path
// names the whole document or nothing, or the text is no JSON.
std::optional<std::string> mended(std::string_view json, const std::string& path, std::string& what);

}  // namespace tolerant_read

template <class T>
engine::json::Result<T> readTolerantly(std::string_view json) {
    auto strict = engine::json::fromJson<T>(json);
    if (strict) return strict;
    std::string text(json);
    // Every pass mends or removes one value, so this ends; the bound keeps a hostile file cheap.
    for (int pass = 0; pass < 256; ++pass) {
        auto read = engine::json::fromJson<T>(text);
        if (read) return read;
        std::string what;
        auto next = tolerant_read::mended(text, read.error().path, what);
        if (!next) return strict;
        engine::Debug::logWarning("The field " + read.error().path + " does not read (" + read.error().message +
                                  "); " + what);
        text = std::move(*next);
    }
    return strict;
}
