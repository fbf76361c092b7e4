#include "engine/json/Parser.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::json {

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A byte that a string cannot pass over as it stands: its end, an escape, a control character or
// the start of a multibyte sequence.
constexpr bool stopsString(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || c == '\\' || byte < 0x20 || byte >= 0x80;
}

// The first byte from `at` on that stops a string, sixteen or eight bytes at a time where the text
// allows. In a word, the lowest byte flagged is always a true one: a borrow runs only upwards, from a
// byte flagged below it.
const char* findStringStop(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i backslashes = _mm_set1_epi8('\\');
    const __m128i spaces = _mm_set1_epi8(0x20);
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Compared as signed, the bytes of multibyte sequences are below a space too.
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, backslashes)),
                                           _mm_cmplt_epi8(bytes, spaces));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stops))) return at + std::countr_zero(mask);
        at += 16;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t ones = 0x0101010101010101u;
        constexpr uint64_t highs = 0x8080808080808080u;
        while (end - at >= 8) {
            uint64_t word;
            std::memcpy(&word, at, sizeof word);
            const uint64_t quotes = word ^ (ones * '"');
            const uint64_t backslashes = word ^ (ones * '\\');
            const uint64_t stops = (((quotes - ones) & ~quotes) | ((backslashes - ones) & ~backslashes) |
                                    (word - ones * 0x20) | word) &
                                   highs;
            if (stops != 0) return at + std::countr_zero(stops) / 8;
            at += sizeof word;
        }
    }
    while (at != end && !stopsString(*at)) ++at;
    return at;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Whether a number that does not fit a double is too large rather than too small: its decimal
// magnitude, from the digits before the point (or the zeros after it) and the exponent.
bool beyondLargest(std::string_view number) {
    size_t i = number.starts_with('-') ? 1 : 0;
    while (i < number.size() && number[i] == '0') ++i;
    long magnitude = 0;
    for (; i < number.size() && isDigit(number[i]); ++i) ++magnitude;
    if (magnitude == 0 && i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && number[i] == '0') {
            --magnitude;
            ++i;
        }
    }
    const size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        size_t j = e + 1;
        const bool negative = j < number.size() && number[j] == '-';
        if (j < number.size() && (number[j] == '+' || number[j] == '-')) ++j;
        long exponent = 0;
        for (; j < number.size(); ++j) exponent = std::min(exponent * 10 + (number[j] - '0'), 1L << 30);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

constexpr size_t maxTokenLength = 32;

bool isTokenByte(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '"' &&
           std::string_view(",:[]{}").find(c) == std::string_view::npos;
}

#if defined(__SSE2__)
// One bit for each of the 64 bytes at `at` that equals `c`.
uint64_t bytesEqual(const char* at, char c) {
    const __m128i wanted = _mm_set1_epi8(c);
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
        bits |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))) << (16 * i);
    }
    return bits;
}

// The items of a list of plain texts, numbers or literals whose end lies within the 64 bytes at `at`,
// found a block at a time: 0 when it ends farther on; none when escapes or nested containers call for
// the byte by byte reading.
std::optional<size_t> plainArrayLength(const char* at) {
    if (bytesEqual(at, '\\') != 0) return std::nullopt;
    // Each bit from an opening quote up to its closing one, the closing one left out.
    uint64_t inText = bytesEqual(at, '"');
    for (int shift = 1; shift < 64; shift *= 2) inText ^= inText << shift;
    const uint64_t closes = bytesEqual(at, ']') & ~inText;
    if (closes == 0) return 0;
    const uint64_t before = (closes & -closes) - 1;
    if ((bytesEqual(at, '[') | bytesEqual(at, '{') | bytesEqual(at, '}')) & ~inText & before) return std::nullopt;
    const auto separators = static_cast<size_t>(std::popcount(bytesEqual(at, ',') & ~inText & before));
    if (separators > 0) return separators + 1;
    // One item, or none between the brackets but whitespace.
    for (const char* c = at; c != at + std::countr_zero(closes); ++c) {
        if (*c != ' ' && *c != '\n' && *c != '\r' && *c != '\t') return 1;
    }
    return 0;
}
#endif

}  // namespace

size_t shortArrayLength(std::string_view items) {
    // Longer lists are fewer, and their growth costs less for each item.
    constexpr size_t lookAhead = 64;
#if defined(__SSE2__)
    if (items.size() >= lookAhead) {
        if (const auto plain = plainArrayLength(items.data())) return *plain;
    }
#endif
    const char* at = items.data();
    const char* end = at + std::min(items.size(), lookAhead);
    size_t separators = 0;
    int depth = 0;
    bool holdsAny = false;
    for (; at < end; ++at) {
        const char c = *at;
        if (c == '"') {
            // Past the string: a backslash takes the byte after it along.
            for (++at; at < end && *at != '"'; ++at) at += *at == '\\' ? 1 : 0;
            holdsAny = true;
        } else if (c == ',') {
            separators += depth == 0 ? 1 : 0;
        } else if (c == ']' || c == '}') {
            if (depth == 0) return holdsAny ? separators + 1 : 0;
            --depth;
        } else if (c == '[' || c == '{') {
            ++depth;
            holdsAny = true;
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            holdsAny = true;
        }
    }
    return 0;
}

Scanner::Scanner(std::string_view text) : _begin(text.data()), _at(text.data()), _end(text.data() + text.size()) {}

bool Scanner::skipByteOrderMark() {
    if (_at == _end || static_cast<unsigned char>(*_at) != 0xEF) return true;
    ++_at;
    for (unsigned char expected : {0xBB, 0xBF}) {
        if (_at == _end) {
            endsEarly();
            return false;
        }
        if (static_cast<unsigned char>(*_at++) != expected) {
            malformedBefore(_at);
            return false;
        }
    }
    return true;
}

Scanner::Token Scanner::malformedBefore(const char* after) {
    _error = {static_cast<size_t>(after - _begin), false};
    return Token::Malformed;
}

Scanner::Token Scanner::endsEarly() {
    _error = {static_cast<size_t>(_end - _begin) + 1, true};
    return Token::Malformed;
}

Scanner::Token Scanner::literal(std::string_view rest, Token token) {
    for (char expected : rest) {
        if (_at == _end) return endsEarly();
        if (*_at++ != expected) return malformedBefore(_at);
    }
    return token;
}

Scanner::Token Scanner::scanNumber() {
    const char* start = _at - 1;
    const char* at = _at;
    char first = *start;
    if (first == '-') {
        if (at == _end) return endsEarly();
        if (!isDigit(*at)) return malformedBefore(at + 1);
        first = *at++;
    }
    // A leading zero ends the whole part; a digit after it starts the next token.
    if (first != '0') {
        while (at != _end && isDigit(*at)) ++at;
    }
    bool whole = true;
    if (at != _end && *at == '.') {
        whole = false;
        if (++at == _end) return endsEarly();
        if (!isDigit(*at)) return malformedBefore(at + 1);
        while (at != _end && isDigit(*at)) ++at;
    }
    if (at != _end && (*at == 'e' || *at == 'E')) {
        whole = false;
        if (++at == _end) return endsEarly();
        if ((*at == '+' || *at == '-') && ++at == _end) return endsEarly();
        if (!isDigit(*at)) return malformedBefore(at + 1);
        while (at != _end && isDigit(*at)) ++at;
    }
    _at = at;
    if (whole) {
        const bool negative = *start == '-';
        const char* digits = start + (negative ? 1 : 0);
        // Up to nineteen digits always fit a uint64_t; from_chars tells for more.
        uint64_t value = 0;
        bool fits = true;
        if (at - digits < 20) {
            for (const char* d = digits; d != at; ++d) value = value * 10 + static_cast<uint64_t>(*d - '0');
        } else {
            fits = std::from_chars(digits, at, value).ec == std::errc();
        }
        constexpr auto largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        if (fits && !negative) {
            if (value <= largest) {
                _integer = static_cast<int64_t>(value);
                return Token::Integer;
            }
            _unsigned = value;
            return Token::Unsigned;
        }
        if (fits && value <= largest + 1) {
            _integer = static_cast<int64_t>(0 - value);
            return Token::Integer;
        }
    }
    const auto parsed = std::from_chars(start, at, _floating);
    if (parsed.ec == std::errc::result_out_of_range) {
        // A number too large for a double is no JSON this reader takes; one too small reads as zero.
        const std::string_view number(start, static_cast<size_t>(at - start));
        if (beyondLargest(number)) return malformedBefore(at);
        _floating = *start == '-' ? -0.0 : 0.0;
    }
    return Token::Float;
}

Scanner::Token Scanner::scanString() {
    // The text from `run` on is not yet in `_scratch`, which only an escape calls for.
    const char* run = _at;
    const char* at = _at;
    bool escaped = false;
    for (;;) {
        at = findStringStop(at, _end);
        if (at == _end) return endsEarly();
        const auto byte = static_cast<unsigned char>(*at);
        if (byte == '"') {
            if (escaped) {
                _scratch.append(run, at);
                _string = _scratch;
            } else {
                _string = std::string_view(run, static_cast<size_t>(at - run));
            }
            _at = at + 1;
            return Token::String;
        }
        if (byte == '\\') {
            if (!escaped) {
                _scratch.clear();
                escaped = true;
            }
            _scratch.append(run, at);
            if (!(at = unescape(at))) return Token::Malformed;
            run = at;
        } else if (byte < 0x20) {
            return malformedBefore(at + 1);
        } else if (!(at = skipMultibyte(at))) {
            return Token::Malformed;
        }
    }
}

const char* Scanner::unescape(const char* at) {
    if (++at == _end) return endsEarly(), nullptr;
    switch (*at) {
    case '"': _scratch += '"'; return at + 1;
    case '\\': _scratch += '\\'; return at + 1;
    case '/': _scratch += '/'; return at + 1;
    case 'b': _scratch += '\b'; return at + 1;
    case 'f': _scratch += '\f'; return at + 1;
    case 'n': _scratch += '\n'; return at + 1;
    case 'r': _scratch += '\r'; return at + 1;
    case 't': _scratch += '\t'; return at + 1;
    case 'u': break;
    default: return malformedBefore(at + 1), nullptr;
    }
    ++at;
    auto hexQuad = [&](uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            if (at == _end) return endsEarly(), false;
            const int digit = hexValue(*at++);
            if (digit < 0) return malformedBefore(at), false;
            code = code * 16 + static_cast<uint32_t>(digit);
        }
        return true;
    };
    uint32_t code = 0;
    if (!hexQuad(code)) return nullptr;
    if (code >= 0xDC00 && code <= 0xDFFF) return malformedBefore(at), nullptr;
    if (code >= 0xD800 && code <= 0xDBFF) {
        // The low half follows as an escape of its own.
        for (char expected : {'\\', 'u'}) {
            if (at == _end) return endsEarly(), nullptr;
            if (*at++ != expected) return malformedBefore(at), nullptr;
        }
        uint32_t low = 0;
        if (!hexQuad(low)) return nullptr;
        if (low < 0xDC00 || low > 0xDFFF) return malformedBefore(at), nullptr;
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(_scratch, code);
    return at;
}

const char* Scanner::skipMultibyte(const char* at) {
    // The well-formed sequences of RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF.
    const auto lead = static_cast<unsigned char>(*at);
    int following = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return malformedBefore(at + 1), nullptr;
    }
    ++at;
    for (int i = 0; i < following; ++i) {
        if (at == _end) return endsEarly(), nullptr;
        const auto byte = static_cast<unsigned char>(*at++);
        if (byte < low || byte > high) return malformedBefore(at), nullptr;
        low = 0x80;
        high = 0xBF;
    }
    return at;
}

std::string syntaxErrorText(std::string_view text, const SyntaxError& error) {
    if (error.endOfInput || error.byte > text.size() || error.byte == 0) return notJsonText;
    size_t start = error.byte - 1;
    size_t end = start + 1;
    if (isTokenByte(text[start])) {
        while (start > 0 && isTokenByte(text[start - 1])) --start;
        while (end < text.size() && isTokenByte(text[end])) ++end;
    }
    std::string token(text.substr(start, std::min(end - start, maxTokenLength)));
    for (char& c : token) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
    }
    return "Invalid token '" + token + "' in input string";
}

}  // namespace engine::json
