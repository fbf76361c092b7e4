#pragma once
// Reads JSON text into records by field name. Absent members keep the constructor's value, unknown
// members are skipped, nested records, lists and maps are always new instances. Null reaches
// nullable fields (std::optional, std::shared_ptr) as no value and plain text, lists, maps and
// records as their empty value; null, fractions, exponents and out-of-range numbers are refused
// where they do not fit. Any error ends the read of the whole document and is returned, never thrown.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/DirectRead.h"
#include "engine/json/Node.h"
#include "engine/json/RawJson.h"
#include "engine/json/RecordBuilder.h"
#include "engine/json/Result.h"
#include "engine/json/Traits.h"
#include "engine/json/Writer.h"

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

namespace reading {

template <class T>
void take(RecordBuilder& builder, T& out, ValueEvent& event);

template <class T>
void takeErased(RecordBuilder& builder, void* target, ValueEvent& event) {
    take(builder, *static_cast<T*>(target), event);
}

// Whether a field's constructor value is what a fresh value of its type would be, as written; such a
// value can be filled where it stands.
template <class T>
bool holdsFreshValue(const T& value) {
    auto written = [](const auto& held) {
        std::string text;
        Writer(text).value(held);
        return text;
    };
    if constexpr (!filledByMembers<T>) {
        return false;
    } else if constexpr (IsSharedPtr<T>::value) {
        return value && written(*value) == written(typename T::element_type{});
    } else {
        return written(value) == written(T{});
    }
}

// A member present in the document replaces the constructor's value whole; mending, a member that
// does not fit leaves the value there was. A constructor's value that is what a fresh one would be,
// held by no one else, is filled where it stands the first time the member comes, rather than made
// again.
template <class T>
void takeFresh(RecordBuilder& builder, void* target, ValueEvent& event) {
    T& out = *static_cast<T*>(target);
    if constexpr (filledByMembers<T>) {
        if (event.kind == Node::Kind::Object && builder.memberHoldsFreshValue()) {
            if constexpr (!IsSharedPtr<T>::value) return take(builder, out, event);
            else if (out.use_count() == 1) return take(builder, *out, event);
        }
    }
    if (!builder.mending()) {
        out = T{};
        take(builder, out, event);
        return;
    }
    const size_t refusals = builder.refusals();
    T kept = std::move(out);
    out = T{};
    take(builder, out, event);
    if (builder.refusals() != refusals) out = std::move(kept);
}

// Keeps all but the elements at `places` (ascending, distinct), in order, in one sweep.
template <class Sequence>
void eraseAtPlaces(Sequence& items, const std::vector<size_t>& places) {
    size_t next = 0, kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (next < places.size() && places[next] == i) {
            ++next;
            continue;
        }
        if (kept != i) items[kept] = std::move(items[i]);
        ++kept;
    }
    items.resize(kept);
}

// A document that is only null holds nothing to keep.
template <class T>
void takeDocument(RecordBuilder& builder, void* target, ValueEvent& event) {
    if (event.kind == Node::Kind::Null && !isNullable<T> && !std::is_same_v<T, RawJson>) {
        builder.refuseNull(typeName<T>());
        return;
    }
    take(builder, *static_cast<T*>(target), event);
}

template <class T>
const ListShape& listShape() {
    if constexpr (std::is_same_v<typename T::value_type, bool>) {
        // Packed flags have no item to point at, so the item is read aside and appended.
        static const ListShape shape{[](void* list) { return list; },
                                     [](RecordBuilder& builder, void* list, ValueEvent& event) {
                                         bool item = false;
                                         take(builder, item, event);
                                         static_cast<T*>(list)->push_back(item);
                                     },
                                     [](void* list, const std::vector<size_t>& places) {
                                         eraseAtPlaces(*static_cast<T*>(list), places);
                                     }};
        return shape;
    } else {
        static const ListShape shape{[](void* list) -> void* { return &static_cast<T*>(list)->emplace_back(); },
                                     &takeErased<typename T::value_type>,
                                     [](void* list, const std::vector<size_t>& places) {
                                         eraseAtPlaces(*static_cast<T*>(list), places);
                                     }};
        return shape;
    }
}

template <class T>
const MapShape& mapShape() {
    using Value = typename T::mapped_type;
    static const MapShape shape{
        [](void* map, std::string_view key, size_t& position) -> void* {
            T& entries = *static_cast<T*>(map);
            auto [entry, added] = entries.tryEmplace(key);
            if (!added) entry->second = Value{};
            position = static_cast<size_t>(entry - entries.begin());
            return &entry->second;
        },
        [](const void* map, size_t position) -> const std::string& {
            return (static_cast<const T*>(map)->begin() + static_cast<std::ptrdiff_t>(position))->first;
        },
        &takeErased<Value>,
        [](void* map, const std::vector<size_t>& places) { static_cast<T*>(map)->eraseAt(places); }};
    return shape;
}

// Where each field lies in a record, found once per type on a sample.
template <Record T>
const RecordShape& recordShape() {
    static const RecordShape shape = [] {
        RecordShape fields;
        T sample{};
        const char* base = reinterpret_cast<const char*>(&sample);
        T::jsonVisit(sample, [&](const char* name, auto& field) {
            using Field = std::remove_reference_t<decltype(field)>;
            fields.push_back({name, reinterpret_cast<const char*>(&field) - base, &takeFresh<Field>, holdsFreshValue(field),
                              &direct::readField<Field>});
        });
        return fields;
    }();
    return shape;
}

template <class T>
void take(RecordBuilder& builder, T& out, ValueEvent& event) {
    using Kind = Node::Kind;
    if constexpr (IsOptional<T>::value) {
        if (event.kind == Kind::Null) return out.reset();
        take(builder, out.emplace(), event);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (event.kind == Kind::Null) return out.reset();
        out = std::make_shared<typename T::element_type>();
        take(builder, *out, event);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (event.kind != Kind::Boolean) return builder.refuse(event, typeName<T>());
        out = event.boolean;
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        constexpr int64_t lowest = std::numeric_limits<T>::min();
        constexpr int64_t highest = std::numeric_limits<T>::max();
        if (event.kind != Kind::Integer || event.integer < lowest || event.integer > highest) {
            if (auto whole = builder.mendedInteger(event, typeName<T>(), lowest, highest)) {
                out = static_cast<T>(*whole);
                return;
            }
            return builder.refuse(event, typeName<T>());
        }
        out = static_cast<T>(event.integer);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!event.isNumber() || !std::isfinite(event.asDouble())) return builder.refuse(event, typeName<T>());
        out = event.asDouble();
    } else if constexpr (std::is_same_v<T, float>) {
        if (!event.isNumber() || !std::isfinite(event.asDouble()) ||
            std::fabs(event.asDouble()) > std::numeric_limits<float>::max()) {
            return builder.refuse(event, typeName<T>());
        }
        out = static_cast<float>(event.asDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (event.kind == Kind::Null) return;
        if (event.kind != Kind::String) return builder.refuse(event, typeName<T>());
        out.assign(event.text);
    } else if constexpr (std::is_same_v<T, RawJson>) {
        builder.raw(out, event);
    } else if constexpr (IsVector<T>::value) {
        if (event.kind == Kind::Null) return;
        if (event.kind != Kind::Array) return builder.refuse(event, typeName<T>());
        out.reserve(event.expectedItems());
        builder.openList(&out, listShape<T>());
    } else if constexpr (IsOrderedMap<T>::value) {
        if (event.kind == Kind::Null) return;
        if (event.kind != Kind::Object) return builder.refuse(event, typeName<T>());
        builder.openMap(&out, mapShape<T>());
    } else if constexpr (Record<T>) {
        if (event.kind == Kind::Null) return;
        if (event.kind != Kind::Object) return builder.refuse(event, typeName<T>());
        builder.openRecord(&out, recordShape<T>());
    } else {
        static_assert(unsupportedType<T>, "no JSON form for this type");
    }
}

}  // namespace reading

class Reader {
public:
    // Documents nested deeper than this are refused rather than followed.
    static constexpr int maxDepth = 512;

    // The document as a tree, for replies read by hand rather than into records.
    static Result<Node> parse(std::string_view text);

    template <class T>
    static Result<T> read(std::string_view text) {
        if (T straight{}; direct::read(text, straight)) return straight;
        return readStepwise<T>(text);
    }

    // As read, but always through the record builder's events (what read falls back on).
    template <class T>
    static Result<T> readStepwise(std::string_view text) {
        T result{};
        if (auto error = RecordBuilder::fill(text, &result, &reading::takeDocument<T>)) return std::move(*error);
        return result;
    }

    // As read, in the same one pass, but members that do not fit are mended (see RecordBuilder) and
    // noted in `mends`; only text that is no JSON, or a document that does not fit at all, is an error.
    template <class T>
    static Result<T> readMending(std::string_view text, std::vector<ReadMend>& mends) {
        // Text read straight through needs no mend.
        if (T straight{}; direct::read(text, straight)) return straight;
        T result{};
        if (auto error = RecordBuilder::fill(text, &result, &reading::takeDocument<T>, &mends)) return std::move(*error);
        return result;
    }
};

}  // namespace engine::json
