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

class Writer {
public:
    // The text goes into `out` in pieces of a buffer's size; it is whole there once the writer is
    // gone or flushed.
    explicit Writer(std::string& out) : _out(out) {}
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
    void string(std::string_view utf8);
    // Already written by this writer.
    void raw(std::string_view json) { append(json.data(), json.size()); }
    void put(char structural) {
        if (_used == sizeof _buffer) flush();
        _buffer[_used++] = structural;
    }
    // A record field's name and its colon: names are identifiers, which need no escaping.
    void fieldName(std::string_view name) {
        put('"');
        append(name.data(), name.size());
        append("\":", 2);
    }

private:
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
        // Virtual for records under PolymorphicRecord, so a base-typed field writes what it holds.
        value.jsonWrite(*this);
    } else {
        static_assert(unsupportedType<T>, "no JSON form for this type");
    }
}

template <Record T>
void Writer::fields(const T& record) {
    put('{');
    bool first = true;
    T::jsonVisit(record, [this, &first](const auto& name, const auto& field) {
        if (!first) put(',');
        first = false;
        // A name given as a literal has its length known here, without counting.
        if constexpr (std::is_array_v<std::remove_reference_t<decltype(name)>>) {
            fieldName(std::string_view(name, std::extent_v<std::remove_reference_t<decltype(name)>> - 1));
        } else {
            fieldName(name);
        }
        value(field);
    });
    put('}');
}

}  // namespace engine::json
