#pragma once
// A record's value laid out flat: every value the writer writes of it, in the order it writes them
// (each number by its bits, each text and list with its length, each optional or shared part with
// whether it is there). Two values that lay out the same tape are written as the same text, so a
// record that still matches its tape still has the text written from it. A record is matched by its
// content, never by which shared parts it points at.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/RawJson.h"
#include "engine/json/SameBytes.h"
#include "engine/json/Traits.h"

namespace engine::json {

class ValueTape {
public:
    template <class T>
    void lay(const T& value) {
        _bytes.clear();
        Laying laying{_bytes};
        walk(laying, value);
        _kind = &kindKey<T>;
    }

    // False for a tape laid from a value of another type, or from none. The walk is inlined whole,
    // the records' field visits too, so that matching keeps its place in registers.
    template <class T>
    [[gnu::flatten]] bool matches(const T& value) const {
        if (_kind != &kindKey<T>) return false;
        Matching matching{_bytes.data()};
        walk(matching, value);
        return matching.linedUp && matching.differs == 0 && matching.at == _bytes.data() + _bytes.size();
    }

private:
    struct Laying {
        std::string& bytes;
        static constexpr bool linedUp = true;
        template <class T>
        void scalar(const T& value) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
        // A length or a presence: whether there is anything to go on into.
        template <class Count>
        bool count(Count count) {
            scalar(count);
            return count != 0;
        }
        void put(const char* data, size_t size) { bytes.append(data, size); }
    };
    // Matching is most of what a save of unchanged parts costs. Only a length or a presence decides
    // where the rest of the tape lies: while they agree, the tape holds each value where its laying
    // put it, so scalars and text bytes are compared without bounds checks or branches, their
    // differences gathered for the end. At the first length or presence that differs, the walk stops
    // reading.
    struct Matching {
        const char* at;
        bool linedUp = true;
        uint64_t differs = 0;
        template <class T>
        [[gnu::always_inline]] void scalar(const T& value) {
            differs |= bitsOf(at, sizeof value) ^ bitsOf(reinterpret_cast<const char*>(&value), sizeof value);
            at += sizeof value;
        }
        template <class Count>
        [[gnu::always_inline]] bool count(Count count) {
            Count laid;
            std::memcpy(&laid, at, sizeof laid);
            at += sizeof laid;
            linedUp = laid == count;
            return linedUp && count != 0;
        }
        [[gnu::always_inline]] void put(const char* data, size_t size) {
            differs |= !sameBytes(at, data, size);
            at += size;
        }
    };

    template <class T>
    static constexpr char kindKey = 0;

    [[gnu::always_inline]] static uint64_t bitsOf(const char* data, size_t size) {
        if (size == 8) {
            uint64_t bits;
            std::memcpy(&bits, data, 8);
            return bits;
        }
        if (size == 4) {
            uint32_t bits;
            std::memcpy(&bits, data, 4);
            return bits;
        }
        return static_cast<unsigned char>(*data);
    }

    template <class Step>
    [[gnu::always_inline]] static void text(Step& step, std::string_view text) {
        if (step.count(text.size())) step.put(text.data(), text.size());
    }

    template <class Step, class T>
    [[gnu::always_inline]] static void walk(Step& step, const T& value) {
        if (!step.linedUp) return;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double>) {
            // Bits, not values: 0.0 and -0.0 are written differently.
            step.scalar(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            text(step, value);
        } else if constexpr (std::is_same_v<T, RawJson>) {
            text(step, value.text());
        } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
            if (step.count(static_cast<uint8_t>(static_cast<bool>(value)))) walk(step, *value);
        } else if constexpr (IsVector<T>::value) {
            if (!step.count(value.size())) return;
            for (const auto& element : value) {
                walk(step, element);
                if (!step.linedUp) return;
            }
        } else if constexpr (IsOrderedMap<T>::value) {
            if (!step.count(value.size())) return;
            for (const auto& [key, element] : value) {
                text(step, key);
                walk(step, element);
                if (!step.linedUp) return;
            }
        } else if constexpr (Record<T>) {
            // The writer writes such a record by what it holds at run time, which its static type
            // does not tell.
            static_assert(!std::is_polymorphic_v<T>, "a tape lays out records of one fixed type only");
            T::jsonVisit(value, [&step](const auto&, const auto& field) [[gnu::always_inline]] { walk(step, field); });
        } else {
            static_assert(unsupportedType<T>, "no JSON form for this type");
        }
    }

    std::string _bytes;
    // The type the tape was laid from; none before the first laying.
    const void* _kind = nullptr;
};

}  // namespace engine::json
