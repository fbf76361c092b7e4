#pragma once
// A member whose value the app does not model: kept as read and written back unchanged
// (by the writer's rules, so the text is compact and pure ASCII).

#include <string>
#include <string_view>

#include "engine/json/Result.h"

namespace engine::json {

class RawJson {
public:
    RawJson() = default;

    // Checks and normalises a JSON text.
    static Result<RawJson> parse(std::string_view text);

    const std::string& text() const { return _text; }
    bool isNull() const { return _text == "null"; }
    bool operator==(const RawJson&) const = default;

private:
    friend class RecordBuilder;
    explicit RawJson(std::string written) : _text(std::move(written)) {}

    std::string _text = "null";
};

}  // namespace engine::json
