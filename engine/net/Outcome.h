#pragma once
// How a web request ended. Log lines and callers quote these names ("FAIL: ProtocolError").

#include <string_view>

namespace engine::net {

enum class Outcome {
    InProgress,
    Success,
    ConnectionError,      // no answer: refused, unreachable, timed out, refused by policy, unreadable local file
    ProtocolError,        // the server answered with status 400 or above; the body is kept
    DataProcessingError,  // the body did not decode as the media asked for
};

std::string_view outcomeName(Outcome outcome);

}  // namespace engine::net
