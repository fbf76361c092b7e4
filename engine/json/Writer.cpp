#include "engine/json/Writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine::json {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

void appendUnit(std::string& out, uint32_t unit) {
    char escaped[6] = {'\\', 'u', hexDigits[(unit >> 12) & 0xF], hexDigits[(unit >> 8) & 0xF],
                       hexDigits[(unit >> 4) & 0xF], hexDigits[unit & 0xF]};
    out.append(escaped, sizeof escaped);
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one well-formed UTF-8 sequence at text[i] (lead byte >= 0x80); returns its length, or 0.
size_t decodeSequence(std::string_view text, size_t i, uint32_t& codePoint) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    unsigned char lead = byte(0);
    size_t left = text.size() - i;
    if (lead >= 0xC2 && lead <= 0xDF) {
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

// The general number format: shortest digits that read back to the same value, positional
// notation for decimal exponents from -5 up to below `scientificFrom`, "E+XX" outside.
template <class F>
void appendGeneral(std::string& out, F value, int scientificFrom) {
    if (!std::isfinite(value)) {
        // JSON has no such numbers, and a document that does not read back would lose everything in it.
        out += "0.0";
        return;
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)ec;
    const char* cursor = buffer;
    bool negative = *cursor == '-';
    if (negative) ++cursor;
    char digits[32];
    size_t digitCount = 0;
    while (cursor < end && *cursor != 'e') {
        if (*cursor != '.') digits[digitCount++] = *cursor;
        ++cursor;
    }
    int exponent = 0;
    std::from_chars(cursor + 1 + (cursor[1] == '+'), end, exponent);

    if (negative) out += '-';
    if (exponent > -5 && exponent < scientificFrom) {
        if (exponent >= 0) {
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
    if (magnitude < 10) out += '0';
    char exponentText[8];
    auto exponentEnd = std::to_chars(exponentText, exponentText + sizeof exponentText, magnitude).ptr;
    out.append(exponentText, exponentEnd);
}

}  // namespace

void Writer::integer(int64_t value) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    _out.append(buffer, end);
}

void Writer::number(double value) { appendGeneral(_out, value, 15); }

void Writer::number(float value) { appendGeneral(_out, value, 7); }

void Writer::string(std::string_view utf8) {
    _out += '"';
    size_t i = 0;
    while (i < utf8.size()) {
        size_t runStart = i;
        while (i < utf8.size()) {
            unsigned char c = static_cast<unsigned char>(utf8[i]);
            if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') break;
            ++i;
        }
        _out.append(utf8.data() + runStart, i - runStart);
        if (i == utf8.size()) break;

        unsigned char c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
        case '"': _out += "\\\""; ++i; continue;
        case '\\': _out += "\\\\"; ++i; continue;
        case '\b': _out += "\\b"; ++i; continue;
        case '\t': _out += "\\t"; ++i; continue;
        case '\n': _out += "\\n"; ++i; continue;
        case '\f': _out += "\\f"; ++i; continue;
        case '\r': _out += "\\r"; ++i; continue;
        default: break;
        }
        if (c < 0x80) {
            appendUnit(_out, c);
            ++i;
            continue;
        }
        uint32_t codePoint = 0;
        size_t length = decodeSequence(utf8, i, codePoint);
        if (length == 0) {
            appendUnit(_out, 0xFFFD);
            ++i;
            continue;
        }
        i += length;
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            appendUnit(_out, 0xD800 + (codePoint >> 10));
            appendUnit(_out, 0xDC00 + (codePoint & 0x3FF));
        } else {
            appendUnit(_out, codePoint);
        }
    }
    _out += '"';
}

}  // namespace engine::json
