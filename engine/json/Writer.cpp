/*
 * Turns numbers, and text the header's inline path does not take, into JSON characters and passes
 * them to the writer's buffer through raw and put. Doubles and floats share one formatter, which
 * takes the shortest digits from to_chars and lays them out again in its own notation. Text is
 * copied in plain runs, and whatever lies between the runs is escaped one character at a time, so
 * the output stays ASCII.
 */
#include "engine/json/Writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine::json {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

void appendUnit(Writer& out, uint32_t unit) {
    const char escaped[6] = {'\\', 'u', hexDigits[(unit >> 12) & 0xF], hexDigits[(unit >> 8) & 0xF],
                             hexDigits[(unit >> 4) & 0xF], hexDigits[unit & 0xF]};
    out.raw(std::string_view(escaped, sizeof escaped));
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one well-formed UTF-8 sequence at text[i] (lead byte >= 0x80); returns its length, or 0.
size_t decodeSequence(std::string_view text, size_t i, uint32_t& codePoint) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    unsigned char lead = byte(0);
    size_t left = text.size() - i;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. C3 A9 gives (3 <<
    // 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        // The length is tested before the bytes, so a sequence cut off by the end of the text is
        // not read past it.
        if (left < 2 || !isContinuation(byte(1))) return 0;
        codePoint = ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(byte(1)) || !isContinuation(byte(2))) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate, which no reader would accept
        codePoint = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(byte(1)) || !isContinuation(byte(2)) || !isContinuation(byte(3))) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
        codePoint = ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
        return 4;
    }
    return 0;
}

// A number's text, built in place: the longest the general format writes ("-0.0000" and 17 digits,
// or 17 digits with their point and exponent) has room.
class NumberText {
public:
    void operator+=(char c) { _text[_size++] = c; }
    void operator+=(std::string_view text) { append(text.data(), text.size()); }
    void append(const char* text, size_t size) {
        std::memcpy(_text + _size, text, size);
        _size += size;
    }
    void append(size_t count, char c) {
        std::memset(_text + _size, c, count);
        _size += count;
    }
    std::string_view view() const { return {_text, _size}; }

private:
    char _text[48];
    size_t _size = 0;
};

// The general number format: shortest digits that read back to the same value, positional
// notation for decimal exponents from -5 up to below `scientificFrom`, "E+XX" outside.
template <class F>
void appendGeneral(NumberText& out, F value, int scientificFrom) {
    if (!std::isfinite(value)) {
        // JSON has no such numbers, and a document that does not read back would lose everything in it.
        out += "0.0";
        return;
    }
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits for the type passed in, which is why
    // float keeps its own instantiation.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)ec;
    const char* cursor = buffer;
    // The sign is taken from the text, so negative zero keeps it and comes out as -0.0.
    bool negative = *cursor == '-';
    if (negative) ++cursor;
    char digits[32];
    size_t digitCount = 0;
    while (cursor < end && *cursor != 'e') {
        // Digits are kept without their point: 1.25e+02 leaves 125 here and 2 in the exponent.
        if (*cursor != '.') digits[digitCount++] = *cursor;
        ++cursor;
    }
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a plus is stepped over.
    std::from_chars(cursor + 1 + (cursor[1] == '+'), end, exponent);

    if (negative) out += '-';
    // 0.0001 (exponent -4) is still positional; 0.00001 becomes 1E-05.
    if (exponent > -5 && exponent < scientificFrom) {
        if (exponent >= 0) {
            // 1500 has digits 15 and exponent 3: four whole places, the last two filled with
            // zeros, then ".0".
            size_t whole = static_cast<size_t>(exponent) + 1;
            for (size_t k = 0; k < whole; ++k) out += k < digitCount ? digits[k] : '0';
            if (digitCount > whole) {
                out += '.';
                out.append(digits + whole, digitCount - whole);
            } else {
                out += ".0";
            }
        } else {
            out += "0.";
            // 0.00125 has exponent -3, so two zeros go between the point and 125.
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out.append(digits, digitCount);
        }
        return;
    }
    out += digits[0];
    if (digitCount > 1) {
        out += '.';
        out.append(digits + 1, digitCount - 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits: E-07, E+15, E+100.
    if (magnitude < 10) out += '0';
    char exponentText[8];
    auto exponentEnd = std::to_chars(exponentText, exponentText + sizeof exponentText, magnitude).ptr;
    out.append(exponentText, static_cast<size_t>(exponentEnd - exponentText));
}

}  // namespace

void Writer::integer(int64_t value) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    raw(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void Writer::number(double value) {
    NumberText text;
    appendGeneral(text, value, 15);
    raw(text.view());
}

void Writer::number(float value) {
    NumberText text;
    // Floats turn to exponents sooner: ten million is 1E+07 as a float and 10000000.0 as a double.
    appendGeneral(text, value, 7);
    raw(text.view());
}

void Writer::escapedString(std::string_view utf8) {
    put('"');
    size_t i = 0;
    while (i < utf8.size()) {
        size_t runStart = i;
        while (i < utf8.size()) {
            unsigned char c = static_cast<unsigned char>(utf8[i]);
            if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') break;
            ++i;
        }
        raw(utf8.substr(runStart, i - runStart));
        // The run may have reached the end, where there is no byte left to look at.
        if (i == utf8.size()) break;

        unsigned char c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
        case '"': raw("\\\""); ++i; continue;
        case '\\': raw("\\\\"); ++i; continue;
        case '\b': raw("\\b"); ++i; continue;
        case '\t': raw("\\t"); ++i; continue;
        case '\n': raw("\\n"); ++i; continue;
        case '\f': raw("\\f"); ++i; continue;
        case '\r': raw("\\r"); ++i; continue;
        default: break;
        }
        // What remains below 0x80 is the control characters without a short escape, and 0x7F.
        if (c < 0x80) {
            appendUnit(*this, c);
            ++i;
            continue;
        }
        uint32_t codePoint = 0;
        size_t length = decodeSequence(utf8, i, codePoint);
        if (length == 0) {
            appendUnit(*this, 0xFFFD);
            // Only one byte is skipped, so decoding resumes at the next and valid text after a
            // broken sequence survives: E2 82 41 gives two replacement characters, then A.
            ++i;
            continue;
        }
        i += length;
        if (codePoint >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, whose upper bits
            // give D83D and lower ten DE00.
            codePoint -= 0x10000;
            appendUnit(*this, 0xD800 + (codePoint >> 10));
            appendUnit(*this, 0xDC00 + (codePoint & 0x3FF));
        } else {
            appendUnit(*this, codePoint);
        }
    }
    put('"');
}

}  // namespace engine::json
