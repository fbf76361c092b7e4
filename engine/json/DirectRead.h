#pragma once
// Inside the reader only: a document read straight from the text by each type's own code, with no
// events or frames in between, for text that fits its records as it stands (content files and
// replies, nearly always). At the first thing that is not plain sailing (a value that does not fit,
// a raw member, text that is no JSON, deep nesting) it gives up, and the record builder reads the
// document again from the start, with its errors and mends. What it reads is what the builder would
// have read from the same text.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Parser.h"
#include "engine/json/RawJson.h"
#include "engine/json/RecordBuilder.h"
#include "engine/json/Traits.h"

namespace engine::json {

namespace reading {

template <Record T>
const RecordShape& recordShape();

// Records and maps, held or shared, which an object fills member by member.
template <class T>
inline constexpr bool filledByMembers = Record<T> || IsOrderedMap<T>::value;
template <class T>
inline constexpr bool filledByMembers<std::shared_ptr<T>> = filledByMembers<T>;

}  // namespace reading

namespace direct {

using Token = Scanner::Token;

// Deeper documents are left to the builder, which knows their limit.
inline constexpr int deepest = 64;

template <class T>
bool readValue(Scanner& scanner, T& out, int depth);

inline bool readNull(Scanner& scanner) { return scanner.next() == Token::Null; }

// Steps over the separator after an item: true to read another, false at the end (`closing`), or
// `broken` when neither comes.
inline bool anotherItem(Scanner& scanner, char closing, bool& broken) {
    const int next = scanner.peek();
    scanner.step();
    if (next == ',') return true;
    broken = next != closing;
    return false;
}

// A member's name and its colon; the name is the scanner's string() until the next token.
inline bool memberName(Scanner& scanner) {
    if (scanner.peek() != '"') return false;
    scanner.step();
    if (scanner.scanString() != Token::String || scanner.peek() != ':') return false;
    scanner.step();
    return true;
}

// Reads past a value of a member no field takes, checking it as the parser would.
inline bool skipValue(Scanner& scanner, int depth) {
    if (depth > deepest) return false;
    const int first = scanner.peek();
    if (first == '"') {
        scanner.step();
        return scanner.scanString() == Token::String;
    }
    if (first == '{' || first == '[') {
        const char closing = first == '{' ? '}' : ']';
        scanner.step();
        if (scanner.peek() == closing) {
            scanner.step();
            return true;
        }
        bool broken = false;
        do {
            if (first == '{' && !memberName(scanner)) return false;
            if (!skipValue(scanner, depth + 1)) return false;
        } while (anotherItem(scanner, closing, broken));
        return !broken;
    }
    switch (scanner.next()) {
    case Token::True: case Token::False: case Token::Null: case Token::Integer: case Token::Unsigned: case Token::Float:
        return true;
    default: return false;
    }
}

template <class List>
bool readList(Scanner& scanner, List& out, int depth) {
    scanner.step();
    out.reserve(shortArrayLength(scanner.rest()));
    if (scanner.peek() == ']') {
        scanner.step();
        return true;
    }
    bool broken = false;
    do {
        if constexpr (std::is_same_v<typename List::value_type, bool>) {
            bool item = false;
            if (!readValue(scanner, item, depth + 1)) return false;
            out.push_back(item);
        } else if (!readValue(scanner, out.emplace_back(), depth + 1)) {
            return false;
        }
    } while (anotherItem(scanner, ']', broken));
    return !broken;
}

template <class Map>
bool readMap(Scanner& scanner, Map& out, int depth) {
    scanner.step();
    if (scanner.peek() == '}') {
        scanner.step();
        return true;
    }
    bool broken = false;
    do {
        if (!memberName(scanner)) return false;
        // A repeated key keeps its place and takes the later value.
        auto [entry, added] = out.tryEmplace(scanner.string());
        if (!added) entry->second = typename Map::mapped_type{};
        if (!readValue(scanner, entry->second, depth + 1)) return false;
    } while (anotherItem(scanner, '}', broken));
    return !broken;
}

template <class T>
bool readRecord(Scanner& scanner, T& out, int depth) {
    const RecordShape& fields = reading::recordShape<T>();
    scanner.step();
    if (scanner.peek() == '}') {
        scanner.step();
        return true;
    }
    // Members usually come in declaration order, so the next field's name is tried first.
    size_t next = 0;
    // The first 64 fields given so far, one bit each.
    uint64_t given = 0;
    bool broken = false;
    do {
        if (scanner.peek() != '"') return false;
        scanner.step();
        size_t found = next;
        if (found >= fields.size() || !scanner.scanExactly(fields[found].name)) {
            if (scanner.scanString() != Token::String) return false;
            const std::string_view name = scanner.string();
            found = 0;
            while (found < fields.size() && !sameText(fields[found].name, name)) ++found;
        }
        if (scanner.peek() != ':') return false;
        scanner.step();
        if (found == fields.size()) {
            if (!skipValue(scanner, depth + 1)) return false;
            continue;
        }
        const RecordField& field = fields[found];
        const bool holdsFreshValue = holdsFreshValueStill(field, found, given);
        next = found + 1;
        if (!field.readDirectly(scanner, reinterpret_cast<char*>(&out) + field.offset, depth + 1, holdsFreshValue)) {
            return false;
        }
    } while (anotherItem(scanner, '}', broken));
    return !broken;
}

// A member present replaces the constructor's value whole; a constructor's value that is what a fresh
// one would be, held by no one else, is filled where it stands, as the builder does.
template <class T>
bool readField(Scanner& scanner, void* target, int depth, bool holdsFreshValue) {
    T& out = *static_cast<T*>(target);
    if constexpr (reading::filledByMembers<T>) {
        if (holdsFreshValue && scanner.peek() == '{') {
            if constexpr (!IsSharedPtr<T>::value) return readValue(scanner, out, depth);
            else if (out.use_count() == 1) return readValue(scanner, *out, depth);
        }
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        // A number or text read replaces what is there; only null leaves a fresh one.
        if (scanner.peek() != 'n') return readValue(scanner, out, depth);
    }
    out = T{};
    return readValue(scanner, out, depth);
}

// Reads a value into `out`, which holds a fresh value of its type (or, for the document itself, the
// constructor's); null leaves a fresh text, list, map or record as it is.
template <class T>
bool readValue(Scanner& scanner, T& out, int depth) {
    if (depth > deepest) return false;
    const int first = scanner.peek();
    if constexpr (IsOptional<T>::value) {
        if (first == 'n') return readNull(scanner) && (out.reset(), true);
        return readValue(scanner, out.emplace(), depth);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (first == 'n') return readNull(scanner) && (out.reset(), true);
        out = std::make_shared<typename T::element_type>();
        return readValue(scanner, *out, depth);
    } else if constexpr (std::is_same_v<T, bool>) {
        const Token token = scanner.next();
        out = token == Token::True;
        return token == Token::True || token == Token::False;
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        if (scanner.next() != Token::Integer) return false;
        const int64_t value = scanner.integer();
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        double value = 0;
        switch (scanner.next()) {
        case Token::Integer: value = static_cast<double>(scanner.integer()); break;
        case Token::Unsigned: value = static_cast<double>(scanner.unsignedInteger()); break;
        case Token::Float: value = scanner.floating(); break;
        default: return false;
        }
        if (!std::isfinite(value)) return false;
        if constexpr (std::is_same_v<T, float>) {
            if (std::fabs(value) > std::numeric_limits<float>::max()) return false;
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (first == 'n') return readNull(scanner);
        if (first != '"') return false;
        scanner.step();
        if (scanner.scanString() != Token::String) return false;
        out.assign(scanner.string());
        return true;
    } else if constexpr (std::is_same_v<T, RawJson>) {
        return false;
    } else if constexpr (IsVector<T>::value) {
        if (first == 'n') return readNull(scanner);
        return first == '[' && readList(scanner, out, depth);
    } else if constexpr (IsOrderedMap<T>::value) {
        if (first == 'n') return readNull(scanner);
        return first == '{' && readMap(scanner, out, depth);
    } else if constexpr (Record<T>) {
        if (first == 'n') return readNull(scanner);
        return first == '{' && readRecord(scanner, out, depth);
    } else {
        static_assert(unsupportedType<T>, "no JSON form for this type");
    }
}

// Reads the whole text into `document`; false when it is to be read by the builder instead, in
// which case `document` holds whatever was read so far and is to be thrown away.
template <class T>
bool read(std::string_view text, T& document) {
    Scanner scanner(text);
    if (!scanner.skipByteOrderMark()) return false;
    // A document that is only null is refused where it cannot be no value.
    if (!isNullable<T> && scanner.peek() == 'n') return false;
    return readValue(scanner, document, 0) && scanner.peek() == Scanner::endOfText;
}

}  // namespace direct

}  // namespace engine::json
