/*
 * Turns right-to-left text into the order in which it should be drawn, either by plain reversal or
 * by ICU's bidirectional algorithm. Both whole-text functions go through one line splitter, which
 * hands each line to a transform and puts the line endings back. A line that ICU fails on comes
 * back as it was given.
 */
#include "engine/text/RightToLeft.h"

#include "engine/text/Utf16.h"

#include <unicode/ubidi.h>

#include <memory>

namespace engine::text {

namespace {

// A '\r' that ends a line is held back from the transform and appended afterwards, since a
// reversal would move it to the front. "ab\r\ncd" gives transform("ab"), "\r\n", transform("cd").
// Empty text, or text after a final '\n', still passes one empty line to the transform.
template <typename Transform>
std::string eachLine(std::string_view text, Transform transform) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (carriageReturn) {
            line.remove_suffix(1);
        }
        out += transform(line);
        if (carriageReturn) {
            out.push_back('\r');
        }
        if (end == std::string_view::npos) {
            return out;
        }
        out.push_back('\n');
        start = end + 1;
    }
}

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

}  // namespace

std::string RightToLeft::reverseEachLine(std::string_view text) {
    return eachLine(text, [](std::string_view line) { return Utf16::reverse(line); });
}

std::string RightToLeft::visualLine(std::string_view line) {
    const std::u16string logical = Utf16::fromUtf8(line);
    if (logical.empty()) {
        return std::string(line);
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(static_cast<int32_t>(logical.size()), 0, &status));
    if (U_FAILURE(status)) {
        return std::string(line);
    }
    // ICU keeps a pointer to the text instead of a copy, so logical must stay alive and unchanged
    // until the reordered text is written.
    ubidi_setPara(bidi.get(), logical.data(), static_cast<int32_t>(logical.size()), UBIDI_RTL, nullptr, &status);
    // Mirroring never changes the length; nothing is inserted or removed.
    std::u16string visual(logical.size(), u'\0');
    const int32_t written = ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()),
                                                 UBIDI_DO_MIRRORING, &status);
    // One check covers both calls: ICU functions return at once when status already holds a
    // failure.
    if (U_FAILURE(status)) {
        return std::string(line);
    }
    visual.resize(static_cast<size_t>(written));
    return Utf16::toUtf8(visual);
}

std::string RightToLeft::visualEachLine(std::string_view text) {
    return eachLine(text, [](std::string_view line) { return visualLine(line); });
}

}  // namespace engine::text
