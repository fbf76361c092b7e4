#pragma once
// The replies of the handwriting recognition upload.

#include <optional>
#include <string>

#include "engine/json/Json.h"

struct HandwritingPredictionDataModel {
    std::string accuracy = "";
    QUORVIA_JSON_FIELDS(HandwritingPredictionDataModel, accuracy)
};

struct HandwritingWordsPredictionDataModel {
    std::string accuracy = "";
    QUORVIA_JSON_FIELDS(HandwritingWordsPredictionDataModel, accuracy)
};

namespace HandwritingReply {

// The recognition result arrives as a quoted object inside the reply: its escaped quotes are
// unwrapped, the outer quoting dropped and `accuracy` read as a decimal number. None when the reply
// does not hold such an object or the accuracy is not a number.
std::optional<float> readAccuracy(const std::string& reply);
// The words reply: an object whose `accuracy` is a percentage followed by one character ("69.5%");
// `shown` receives the text as received. None when it is not such an object or not a number.
std::optional<float> readWordsAccuracy(const std::string& reply, std::string& shown);
// The same for a reply that holds the object itself.
std::optional<float> readPlainAccuracy(const std::string& reply);

}  // namespace HandwritingReply
