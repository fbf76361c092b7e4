#pragma once
// Reads JSON text into records by field name. Absent members keep the constructor's value, unknown
// members are skipped, nested records, lists and maps are always new instances. Null reaches
// nullable fields (std::optional, std::shared_ptr) as no value and plain text, lists, maps and
// records as their empty value; null, fractions, exponents and out-of-range numbers are refused
// where they do not fit. Any error ends the read of the whole document and is returned, never thrown.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/Node.h"
#include "engine/json/RawJson.h"
#include "engine/json/Result.h"
#include "engine/json/Traits.h"

namespace engine::json {

// The name of a type in error texts.
template <class T>
const char* typeName() {
    if constexpr (IsOptional<T>::value) {
        return typeName<typename T::value_type>();
    } else if constexpr (IsSharedPtr<T>::value) {
        return typeName<typename T::element_type>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "int32";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return "int64";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<T, RawJson>) {
        return "RawJson";
    } else if constexpr (IsVector<T>::value) {
        return "list";
    } else if constexpr (IsOrderedMap<T>::value) {
        return "map";
    } else if constexpr (Record<T>) {
        return T::jsonTypeName();
    } else {
        static_assert(unsupportedType<T>, "no JSON form for this type");
    }
}

class Reader {
public:
    // Documents nested deeper than this are refused rather than followed.
    static constexpr int maxDepth = 512;

    static Result<Node> parse(std::string_view text);

    template <class T>
    static Result<T> read(std::string_view text);

    template <class T>
    static Result<T> read(const Node& document);

private:
    template <class T>
    bool value(const Node& node, T& out);
    template <Record T>
    bool fields(const Node& node, T& record);

    bool boolean(const Node& node, bool& out);
    bool number(const Node& node, int32_t& out);
    bool number(const Node& node, int64_t& out);
    bool number(const Node& node, double& out);
    bool number(const Node& node, float& out);
    bool text(const Node& node, std::string& out);
    bool raw(const Node& node, RawJson& out);

    // Guards against values nested deeper than any record is.
    bool enter();
    void leave() { --_depth; }

    bool failNull(const char* type);
    bool failMismatch(const Node& node, const char* type);
    void prependField(const char* name);
    void prependIndex(size_t index);
    void prependKey(const std::string& key);

    // Members usually come in declaration order, so the next one is tried first.
    static const Node* member(const Node& object, const char* name, size_t& cursor);

    ReadError _error;
    int _depth = 0;
};

template <class T>
Result<T> Reader::read(std::string_view text) {
    auto parsed = parse(text);
    if (!parsed) return parsed.error();
    return read<T>(*parsed);
}

template <class T>
Result<T> Reader::read(const Node& document) {
    Reader reader;
    // A document that is only null holds nothing to keep.
    if (document.isNull() && !isNullable<T> && !std::is_same_v<T, RawJson>) {
        reader.failNull(typeName<T>());
        reader._error.path.insert(0, "$");
        return reader._error;
    }
    T result{};
    if (!reader.value(document, result)) {
        reader._error.path.insert(0, "$");
        return reader._error;
    }
    return result;
}

template <class T>
bool Reader::value(const Node& node, T& out) {
    if constexpr (IsOptional<T>::value) {
        if (node.isNull()) {
            out.reset();
            return true;
        }
        typename T::value_type fresh{};
        if (!value(node, fresh)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (node.isNull()) {
            out = nullptr;
            return true;
        }
        auto fresh = std::make_shared<typename T::element_type>();
        if (!value(node, *fresh)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return boolean(node, out);
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                         std::is_same_v<T, double>) {
        return number(node, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text(node, out);
    } else if constexpr (std::is_same_v<T, RawJson>) {
        return raw(node, out);
    } else if constexpr (IsVector<T>::value) {
        if (node.isNull()) {
            out = T{};
            return true;
        }
        if (!node.isArray()) return failMismatch(node, typeName<T>());
        if (!enter()) return false;
        T fresh;
        fresh.reserve(node.children().size());
        size_t index = 0;
        for (const auto& item : node.children()) {
            typename T::value_type element{};
            if (!value(item, element)) {
                prependIndex(index);
                return false;
            }
            fresh.push_back(std::move(element));
            ++index;
        }
        leave();
        out = std::move(fresh);
        return true;
    } else if constexpr (IsOrderedMap<T>::value) {
        if (node.isNull()) {
            out = T{};
            return true;
        }
        if (!node.isObject()) return failMismatch(node, typeName<T>());
        if (!enter()) return false;
        T fresh;
        const auto& keys = node.keys();
        fresh.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string& key = keys[i];
            auto& element = fresh[key];
            if (!value(node.children()[i], element)) {
                prependKey(key);
                return false;
            }
        }
        leave();
        out = std::move(fresh);
        return true;
    } else if constexpr (Record<T>) {
        if (node.isNull()) {
            out = T{};
            return true;
        }
        if (!node.isObject()) return failMismatch(node, typeName<T>());
        if (!enter()) return false;
        T fresh{};
        if (!fields(node, fresh)) return false;
        leave();
        out = std::move(fresh);
        return true;
    } else {
        static_assert(unsupportedType<T>, "no JSON form for this type");
    }
}

template <Record T>
bool Reader::fields(const Node& node, T& record) {
    size_t cursor = 0;
    bool ok = true;
    T::jsonVisit(record, [&](const char* name, auto& field) {
        if (!ok) return;
        const Node* found = member(node, name, cursor);
        if (found && !value(*found, field)) {
            prependField(name);
            ok = false;
        }
    });
    return ok;
}

}  // namespace engine::json
