#pragma once
// Writes values as compact, one-line, pure-ASCII JSON: every field present, null for what is
// unset, whole doubles with ".0", maps in insertion order, records by their run-time type.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/RawJson.h"
#include "engine/json/Traits.h"

namespace engine::json {

class Writer;

// Takes over the records of one kind from the writer it is given to, and places their text in the
// writer's (KeptParts.h).
class PartKeeper {
public:
    template <Record T>
    bool keeps() const {
        return _kind == &kindKey<T>;
    }
    // `record` is of the kept kind.
    virtual void place(Writer& writer, const void* record) = 0;

protected:
    template <Record T>
    explicit PartKeeper(std::type_identity<T>) : _kind(&kindKey<T>) {}
    ~PartKeeper() = default;

private:
    template <class T>
    static constexpr char kindKey = 0;
    const void* _kind;
};

class Writer {
public:
    // The text goes into `out` in pieces of a buffer's size; it is whole there once the writer is
    // gone or flushed.
    explicit Writer(std::string& out) : _out(out) {}
    // Records of the keeper's kind are left to the keeper.
    Writer(std::string& out, PartKeeper& keeper) : _out(out), _keeper(&keeper) {}
    ~Writer() { flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void flush() {
        _out.append(_buffer, _used);
        _used = 0;
    }

    template <class T>
    void value(const T& value);

    // The members of a record, as an object; records call it from their jsonWrite.
    template <Record T>
    void fields(const T& record);

    void null() { append("null", 4); }
    void boolean(bool value) { value ? append("true", 4) : append("false", 5); }
    void integer(int64_t value);
    void number(double value);
    void number(float value);
    // UTF-8 in; anything that is not well-formed UTF-8 is written as U+FFFD.
    [[gnu::always_inline]] void string(std::string_view utf8) {
        // Most texts are short identifiers that need no escape: they go in with one copy.
        if (utf8.size() <= shortText && isPlain(utf8)) {
            if (sizeof _buffer - _used < shortText + 2) flush();
            char* at = _buffer + _used;
            at[0] = '"';
            std::memcpy(at + 1, utf8.data(), utf8.size());
            at[utf8.size() + 1] = '"';
            _used += utf8.size() + 2;
        } else {
            escapedString(utf8);
        }
    }
    // Already written by this writer.
    void raw(std::string_view json) { append(json.data(), json.size()); }
    [[gnu::always_inline]] void put(char structural) {
        if (_used == sizeof _buffer) flush();
        _buffer[_used++] = structural;
    }
    // A record field's name and its colon, after a comma unless it is the first: names are
    // identifiers, which need no escaping. A name of known length goes in with one fixed-size copy.
    template <size_t length>
    [[gnu::always_inline]] void fieldName(const char (&name)[length], bool first) {
        static_assert(length + 3 <= sizeof _buffer);
        if (sizeof _buffer - _used < length + 3) flush();
        char* at = _buffer + _used;
        at[0] = ',';
        at += !first;
        at[0] = '"';
        std::memcpy(at + 1, name, length - 1);
        at[length] = '"';
        at[length + 1] = ':';
        _used = static_cast<size_t>(at + length + 2 - _buffer);
    }
    void fieldName(std::string_view name, bool first) {
        if (!first) put(',');
        put('"');
        append(name.data(), name.size());
        append("\":", 2);
    }

private:
    // The longest text the one-copy path takes; a longer one is rarely plain.
    static constexpr size_t shortText = 64;

    static bool isPlain(std::string_view text) {
        bool plain = true;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            plain &= byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
        }
        return plain;
    }
    void escapedString(std::string_view utf8);

    // Small pieces are gathered in the buffer, so the string grows a buffer at a time, not a
    // character at a time.
    void append(const char* data, size_t size) {
        if (size > sizeof _buffer - _used) {
            flush();
            if (size > sizeof _buffer) {
                _out.append(data, size);
                return;
            }
        }
        std::memcpy(_buffer + _used, data, size);
        _used += size;
    }

    std::string& _out;
    PartKeeper* _keeper = nullptr;
    size_t _used = 0;
    char _buffer[4096];
};

template <class T>
void Writer::value(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        boolean(value);
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        integer(value);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        string(value);
    } else if constexpr (std::is_same_v<T, RawJson>) {
        raw(value.text());
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (value) {
            this->value(*value);
        } else {
            null();
        }
    } else if constexpr (IsVector<T>::value) {
        put('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first) put(',');
            first = false;
            this->value(element);
        }
        put(']');
    } else if constexpr (IsOrderedMap<T>::value) {
        put('{');
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) put(',');
            first = false;
            string(key);
            put(':');
            this->value(element);
        }
        put('}');
    } else if constexpr (Record<T>) {
        if (_keeper && _keeper->keeps<T>()) {
            _keeper->place(*this, &value);
        } else {
            // Virtual for records under PolymorphicRecord, so a base-typed field writes what it holds.
            value.jsonWrite(*this);
        }
    } else {
        static_assert(unsupportedType<T>, "no JSON form for this type");
    }
}

template <Record T>
void Writer::fields(const T& record) {
    put('{');
    bool first = true;
    T::jsonVisit(record, [this, &first](const auto& name, const auto& field) {
        fieldName(name, first);
        first = false;
        value(field);
    });
    put('}');
}

}  // namespace engine::json
