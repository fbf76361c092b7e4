/*
 * Repairs a JSON text by copying the values at given paths from a second, fallback text, and
 * reports the fields a tolerant read had to mend. The paths that the logging step collects have
 * the form the repair step takes. The repair checks nesting depth, parses both texts, then splits
 * each path into steps and walks both trees together. A path that cannot be followed is skipped,
 * while text that is too deep or does not parse yields no result at all.
 */
#include "app/data/models/TolerantRecordRead.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/core/Log.h"

namespace tolerant_read {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any record; beyond it the text is not taken apart again (the writer recurses).
constexpr int maxDepth = 64;

// Counts brackets outside strings only, so "[[[" inside a value adds no depth. Depth 64 passes and
// 65 fails; whether the brackets match is left to the parser.
bool shallowEnough(std::string_view json) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// "$.a[2][\"k\"].b" as steps; none when it does not split.
struct Step {
    bool isIndex = false;
    std::string key;
    size_t index = 0;
};

// "$.a[2]" gives key a, then index 2; a bare "$" gives an empty list, which differs from none.
std::optional<std::vector<Step>> steps(const std::string& path) {
    if (!path.starts_with("$")) return std::nullopt;
    std::vector<Step> out;
    size_t i = 1;
    while (i < path.size()) {
        if (path[i] == '.') {
            size_t end = path.find_first_of(".[", i + 1);
            if (end == std::string::npos) end = path.size();
            out.push_back({false, path.substr(i + 1, end - i - 1), 0});
            i = end;
        } else if (path[i] == '[' && i + 1 < path.size() && path[i + 1] == '"') {
            // A quoted key as the writer writes strings: find its closing quote, then read it as JSON.
            size_t end = i + 2;
            while (end < path.size() && path[end] != '"') end += path[end] == '\\' ? 2 : 1;
            // Also catches a missing closing quote, since the scan then stops at or past the end.
            if (end + 1 >= path.size() || path[end + 1] != ']') return std::nullopt;
            // Parsing with exceptions off undoes the escapes; bad text comes back as a non-string.
            const Json key = Json::parse(path.substr(i + 1, end - i), nullptr, false);
            if (!key.is_string()) return std::nullopt;
            out.push_back({false, key.get<std::string>(), 0});
            i = end + 2;
        } else if (path[i] == '[') {
            const size_t end = path.find(']', i);
            if (end == std::string::npos) return std::nullopt;
            // std::stoul throws when there is no number or it is too large.
            try {
                out.push_back({true, {}, std::stoul(path.substr(i + 1, end - i - 1))});
            } catch (...) {
                return std::nullopt;
            }
            i = end + 1;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Returns a pointer into the parent, or null when the step does not fit; nothing is inserted.
Json* child(Json& parent, const Step& step) {
    if (step.isIndex) return parent.is_array() && step.index < parent.size() ? &parent[step.index] : nullptr;
    if (!parent.is_object()) return nullptr;
    auto found = parent.find(step.key);
    return found == parent.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> withValuesFrom(std::string_view json, std::string_view fallback,
                                          const std::vector<std::string>& paths) {
    if (!shallowEnough(json) || !shallowEnough(fallback)) return std::nullopt;
    Json document = Json::parse(json, nullptr, false);
    Json source = Json::parse(fallback, nullptr, false);
    if (document.is_discarded() || source.is_discarded()) return std::nullopt;
    for (const std::string& path : paths) {
        const auto route = steps(path);
        // Skipping the empty route means "$" never replaces the whole document.
        if (!route || route->empty()) continue;
        Json* target = &document;
        Json* value = &source;
        for (const Step& step : *route) {
            // A path through a list is given up, as the same position may hold different items in
            // the two texts.
            if (step.isIndex) {
                target = nullptr;
                break;
            }
            target = target ? child(*target, step) : nullptr;
            value = value ? child(*value, step) : nullptr;
        }
        // Both ends must exist, so no key is added. With {"a":1}, fallback {"a":5,"b":6} and paths
        // $.a and $.b, the result is {"a":5}.
        if (target && value) *target = *value;
    }
    // Writes compact text; the replace handler substitutes invalid UTF-8 where the default would
    // throw.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void logMends(const std::vector<engine::json::ReadMend>& mends, std::vector<std::string>* droppedPaths) {
    // Enough to find what went wrong; the rest would only flood the log.
    constexpr size_t logged = 32;
    for (size_t i = 0; i < mends.size(); ++i) {
        const auto& mend = mends[i];
        if (i < logged) {
            engine::Debug::logWarning("The field " + mend.path + " does not read (" + mend.reason + "); " + mend.outcome);
        }
        // Outside the log limit, so every dropped path is appended, even past the 32nd; a null
        // list skips collecting.
        if (mend.dropped && droppedPaths) droppedPaths->push_back(mend.path);
    }
    // With 40 mends, 32 get their own line and this one reports 8 more.
    if (mends.size() > logged) {
        engine::Debug::logWarning(std::to_string(mends.size() - logged) + " more fields do not read and were mended the same way");
    }
}

}  // namespace tolerant_read
