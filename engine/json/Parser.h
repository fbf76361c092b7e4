#pragma once
// Inside the reader only: one pass over JSON text (RFC 8259, strictly, a leading byte order mark
// allowed) that hands each value to a handler as it is read, with no tree in between. A string that
// holds no escape reaches the handler as a view of the text itself, copied by no one but whoever keeps it.
//
// A handler has these members; the two that open a container may refuse, which ends the pass:
//     void null();  void boolean(bool);  void integer(int64_t);  void unsignedInteger(uint64_t);
//     void floating(double);  void string(std::string_view);  void key(std::string_view);
//     bool startObject();  void endObject();  bool startArray(std::string_view items);  void endArray();
// `items` is the text from the array's first item on, to size what it fills (see shortArrayLength).
// A handler may also have `std::string_view expectedKey()`, the member name it expects next if any
// (plain ASCII, as scanExactly takes it), which is then matched in place rather than scanned, and
// `void keyAsExpected()`, called in place of key() when that name came.
// Whole numbers come as integer while they fit int64_t, as unsignedInteger while they fit uint64_t,
// and as floating beyond that.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/SameBytes.h"

namespace engine::json {

inline constexpr const char* notJsonText = "Input doesn't evaluate to proper JSON text";
inline constexpr const char* nestedTooDeeply = "Input is nested too deeply";

// Where the text stopped being JSON: the offset just past the byte that made it wrong, or past a
// whole token that is sound but out of place; past the end when the text ended too early.
struct SyntaxError {
    size_t byte = 0;
    bool endOfInput = false;
};

// The system's texts: the input ended too early, or the token where it went wrong.
std::string syntaxErrorText(std::string_view text, const SyntaxError& error);

// How many items the array has whose text starts at `items` (just past its opening bracket), when
// its end lies within a short look ahead; 0 when it does not, or when it is empty. Only a hint to
// reserve room with: the text there is not checked.
size_t shortArrayLength(std::string_view items);

// Splits the text into tokens; the parser below puts them in order.
class Scanner {
public:
    enum class Token : uint8_t {
        BeginObject, EndObject, BeginArray, EndArray, NameSeparator, ValueSeparator,
        String, True, False, Null, Integer, Unsigned, Float, End, Malformed
    };

    explicit Scanner(std::string_view text);

    // Steps over a byte order mark at the start; false, with error() set, when one is begun but broken.
    bool skipByteOrderMark();

    Token next() {
        if (peek() == endOfText) return Token::End;
        const char c = *_at++;
        switch (c) {
        case '{': return Token::BeginObject;
        case '}': return Token::EndObject;
        case '[': return Token::BeginArray;
        case ']': return Token::EndArray;
        case ':': return Token::NameSeparator;
        case ',': return Token::ValueSeparator;
        case '"': return scanString();
        case 't': return literal("rue", Token::True);
        case 'f': return literal("alse", Token::False);
        case 'n': return literal("ull", Token::Null);
        case '-': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
            return scanNumber();
        case '\0': return endsEarly();
        default: return malformedBefore(_at);
        }
    }

    // What the text holds next, past any whitespace: a byte (as unsigned char), or endOfText.
    static constexpr int endOfText = -1;
    [[gnu::always_inline]] int peek() {
        // Compact text has nothing between its tokens, so a byte past the space is tried first.
        if (_at != _end && static_cast<unsigned char>(*_at) > ' ') return static_cast<unsigned char>(*_at);
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
        return _at == _end ? endOfText : static_cast<unsigned char>(*_at);
    }
    // Past the byte that peek() gave.
    void step() { ++_at; }
    // The text not yet read.
    std::string_view rest() const { return {_at, static_cast<size_t>(_end - _at)}; }
    // Reads a string whose opening quote is behind: String, or Malformed.
    Token scanString();
    // Reads the string whose opening quote is behind when its text is `name` (plain ASCII, with no quote,
    // backslash or control character in it), as scanString would; false, having read nothing, when it is not.
    bool scanExactly(std::string_view name) {
        if (static_cast<size_t>(_end - _at) <= name.size() || _at[name.size()] != '"' ||
            !sameBytes(_at, name.data(), name.size())) {
            return false;
        }
        _string = std::string_view(_at, name.size());
        _at += name.size() + 1;
        return true;
    }

    // The last string's text, valid until the next token.
    std::string_view string() const { return _string; }
    int64_t integer() const { return _integer; }
    uint64_t unsignedInteger() const { return _unsigned; }
    double floating() const { return _floating; }

    // Where the last token ended, as a syntax error there names it.
    SyntaxError hereError() const { return {static_cast<size_t>(_at - _begin), false}; }
    // Set when next() gave Malformed.
    const SyntaxError& error() const { return _error; }

private:
    Token literal(std::string_view rest, Token token);
    Token scanNumber();
    // The text is wrong at the byte before `after`.
    Token malformedBefore(const char* after);
    // The text ended, or met a NUL byte, where more had to follow.
    Token endsEarly();
    // Decodes the escape at `at` (its backslash) onto `_scratch`; past it, or none when it is wrong.
    const char* unescape(const char* at);
    // Checks the UTF-8 sequence that starts at `at`; past it, or none when it is wrong.
    const char* skipMultibyte(const char* at);

    const char* _begin;
    const char* _at;
    const char* _end;
    std::string_view _string;
    std::string _scratch;
    int64_t _integer = 0;
    uint64_t _unsigned = 0;
    double _floating = 0;
    SyntaxError _error;
};

enum class ParseOutcome : uint8_t { Done, Stopped, Malformed };

// Reads the whole text into `handler`: Done, Stopped when the handler refused a container, Malformed
// with `error` set when the text is no JSON. The bytes that the grammar expects at each place are
// looked for directly; a token out of place is read whole, as its end is where the error lies.
template <class Handler>
ParseOutcome parseJson(std::string_view text, Handler& handler, SyntaxError& error) {
    using Token = Scanner::Token;
    Scanner scanner(text);
    // One flag per open container: true for an object.
    std::vector<uint8_t> open;
    open.reserve(32);
    auto broken = [&] {
        error = scanner.error();
        return ParseOutcome::Malformed;
    };
    auto misplaced = [&](Token token) {
        if (token == Token::Malformed) return broken();
        error = token == Token::End ? SyntaxError{text.size() + 1, true} : scanner.hereError();
        return ParseOutcome::Malformed;
    };
    // Reads `"name":`; what to stop with when the text there is not that.
    auto member = [&]() -> std::optional<ParseOutcome> {
        if (scanner.peek() != '"') return misplaced(scanner.next());
        scanner.step();
        bool asExpected = false;
        if constexpr (requires { handler.expectedKey(); }) {
            const std::string_view expected = handler.expectedKey();
            if (!expected.empty() && scanner.scanExactly(expected)) {
                handler.keyAsExpected();
                asExpected = true;
            }
        }
        if (!asExpected) {
            if (scanner.scanString() == Token::Malformed) return broken();
            handler.key(scanner.string());
        }
        if (scanner.peek() != ':') return misplaced(scanner.next());
        scanner.step();
        return std::nullopt;
    };

    if (!scanner.skipByteOrderMark()) return broken();
    for (;;) {
        // A value starts here.
        const int first = scanner.peek();
        if (first == '"') {
            scanner.step();
            if (scanner.scanString() == Token::Malformed) return broken();
            handler.string(scanner.string());
        } else if (first == '{') {
            scanner.step();
            if (!handler.startObject()) return ParseOutcome::Stopped;
            if (scanner.peek() == '}') {
                scanner.step();
                handler.endObject();
            } else {
                if (auto stop = member()) return *stop;
                open.push_back(true);
                continue;
            }
        } else if (first == '[') {
            scanner.step();
            if (!handler.startArray(scanner.rest())) return ParseOutcome::Stopped;
            if (scanner.peek() == ']') {
                scanner.step();
                handler.endArray();
            } else {
                open.push_back(false);
                continue;
            }
        } else {
            switch (const Token token = scanner.next()) {
            case Token::True: handler.boolean(true); break;
            case Token::False: handler.boolean(false); break;
            case Token::Null: handler.null(); break;
            case Token::Integer: handler.integer(scanner.integer()); break;
            case Token::Unsigned: handler.unsignedInteger(scanner.unsignedInteger()); break;
            case Token::Float: handler.floating(scanner.floating()); break;
            default: return misplaced(token);
            }
        }
        // A value has ended: the next one of its container, or the container's end.
        for (;;) {
            const int next = scanner.peek();
            if (open.empty()) return next == Scanner::endOfText ? ParseOutcome::Done : misplaced(scanner.next());
            if (next == ',') {
                scanner.step();
                if (open.back()) {
                    if (auto stop = member()) return *stop;
                }
                break;
            }
            if (next != (open.back() ? '}' : ']')) return misplaced(scanner.next());
            scanner.step();
            if (open.back()) {
                handler.endObject();
            } else {
                handler.endArray();
            }
            open.pop_back();
        }
    }
}

}  // namespace engine::json
