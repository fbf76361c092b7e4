/*
 * Reads an accuracy number out of three shapes of recognition reply. Each reader brings its reply
 * to plain JSON, then has the accuracy text parsed strictly; a failure at either step gives no
 * value.
 */
#include "app/challenges/HandwritingPredictionDataModel.h"

#include <charconv>
#include <cmath>

namespace HandwritingReply {

namespace {
std::optional<float> parseDecimal(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be a number, so "69.5%" fails here. The finite check is needed because
    // from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return static_cast<float>(value);
}

// Apostrophe-quoted strings of the unwrapped object become ordinary JSON strings.
std::string apostrophesToQuotes(std::string text) {
    for (char& c : text) {
        if (c == '\'') c = '"';
    }
    return text;
}
}  // namespace

std::optional<float> readPlainAccuracy(const std::string& reply) {
    auto record = engine::json::fromJson<HandwritingPredictionDataModel>(apostrophesToQuotes(reply));
    if (!record) return std::nullopt;
    return parseDecimal(record.value().accuracy);
}

std::optional<float> readWordsAccuracy(const std::string& reply, std::string& shown) {
    auto record = engine::json::fromJson<HandwritingWordsPredictionDataModel>(reply);
    if (!record || record.value().accuracy.empty()) return std::nullopt;
    shown = record.value().accuracy;
    // `shown` is set before the parse, so it can hold text even when no number is returned.
    return parseDecimal(shown.substr(0, shown.size() - 1));
}

std::optional<float> readAccuracy(const std::string& reply) {
    std::string unwrapped;
    for (size_t i = 0; i < reply.size(); ++i) {
        if (reply[i] == '\\' && i + 1 < reply.size() && reply[i + 1] == '"') {
            unwrapped += '\'';
            ++i;
        } else {
            unwrapped += reply[i];
        }
    }
    if (unwrapped.size() < 4) return std::nullopt;
    // Two characters go from each end: ["{'accuracy':'0.5'}"] becomes {'accuracy':'0.5'}. Shorter
    // replies are refused above, as the unsigned subtraction would wrap.
    return readPlainAccuracy(unwrapped.substr(2, unwrapped.size() - 4));
}

}  // namespace HandwritingReply
