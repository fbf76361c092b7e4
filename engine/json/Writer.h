#pragma once
// Writes values as compact, one-line, pure-ASCII JSON: every field present, null for what is
// unset, whole doubles with ".0", maps in insertion order, records by their run-time type.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/RawJson.h"
#include "engine/json/Traits.h"

namespace engine::json {

class Writer {
public:
    explicit Writer(std::string& out) : _out(out) {}

    template <class T>
    void value(const T& value);

    // The members of a record, as an object; records call it from their jsonWrite.
    template <Record T>
    void fields(const T& record);

    void null() { _out += "null"; }
    void boolean(bool value) { _out += value ? "true" : "false"; }
    void integer(int64_t value);
    void number(double value);
    void number(float value);
    // UTF-8 in; anything that is not well-formed UTF-8 is written as U+FFFD.
    void string(std::string_view utf8);
    // Already written by this writer.
    void raw(std::string_view json) { _out += json; }
    void put(char structural) { _out += structural; }
    // A record field's name and its colon: names are identifiers, which need no escaping.
    void fieldName(std::string_view name) {
        _out += '"';
        _out.append(name);
        _out.append("\":", 2);
    }

private:
    std::string& _out;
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
    T::jsonVisit(record, [this, &first](const char* name, const auto& field) {
        if (!first) put(',');
        first = false;
        fieldName(name);
        value(field);
    });
    put('}');
}

}  // namespace engine::json
