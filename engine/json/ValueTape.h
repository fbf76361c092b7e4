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
#include "engine/json/Traits.h"

namespace engine::json {

class ValueTape {
public:
    template <class T>
    void lay(const T& value) {
        Laying laying{_bytes};
        _bytes.clear();
        walk(laying, value);
    }

    template <class T>
    bool matches(const T& value) const {
        Matching matching{_bytes.data(), _bytes.data() + _bytes.size()};
        walk(matching, value);
        return matching.same && matching.at == matching.end;
    }

private:
    struct Laying {
        std::string& bytes;
        template <class T>
        void scalar(const T& value) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
        void put(const char* data, size_t size) { bytes.append(data, size); }
    };
    // Matching is most of what a save of unchanged parts costs: fixed sizes are compared inline, and
    // short texts without a call.
    struct Matching {
        const char* at;
        const char* end;
        bool same = true;
        template <class T>
        [[gnu::always_inline]] void scalar(const T& value) {
            if (!same || static_cast<size_t>(end - at) < sizeof value) {
                same = false;
                return;
            }
            same = std::memcmp(at, &value, sizeof value) == 0;
            at += sizeof value;
        }
        [[gnu::always_inline]] void put(const char* data, size_t size) {
            if (!same || static_cast<size_t>(end - at) < size) {
                same = false;
                return;
            }
            same = sameBytes(at, data, size);
            at += size;
        }
    };

    [[gnu::always_inline]] static bool sameBytes(const char* a, const char* b, size_t size) {
        // Two overlapping loads cover any size from one load's width to twice that.
        auto sameAs = [&]<class Word>(Word) {
            Word a0, a1, b0, b1;
            std::memcpy(&a0, a, sizeof a0);
            std::memcpy(&b0, b, sizeof b0);
            std::memcpy(&a1, a + size - sizeof a1, sizeof a1);
            std::memcpy(&b1, b + size - sizeof b1, sizeof b1);
            return ((a0 ^ b0) | (a1 ^ b1)) == 0;
        };
        if (size >= 8 && size <= 16) return sameAs(uint64_t{});
        if (size >= 4 && size < 8) return sameAs(uint32_t{});
        if (size < 4) {
            for (size_t i = 0; i < size; ++i) {
                if (a[i] != b[i]) return false;
            }
            return true;
        }
        return std::memcmp(a, b, size) == 0;
    }

    template <class Step>
    [[gnu::always_inline]] static void text(Step& step, std::string_view text) {
        step.scalar(text.size());
        step.put(text.data(), text.size());
    }

    // Inlined whole into the walk of a kept part, so that matching keeps its place in registers.
    template <class Step, class T>
    [[gnu::always_inline]] static void walk(Step& step, const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double>) {
            // Bits, not values: 0.0 and -0.0 are written differently.
            step.scalar(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            text(step, value);
        } else if constexpr (std::is_same_v<T, RawJson>) {
            text(step, value.text());
        } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
            const bool present = static_cast<bool>(value);
            step.scalar(present);
            if (present) walk(step, *value);
        } else if constexpr (IsVector<T>::value) {
            step.scalar(value.size());
            for (const auto& element : value) walk(step, element);
        } else if constexpr (IsOrderedMap<T>::value) {
            step.scalar(value.size());
            for (const auto& [key, element] : value) {
                text(step, key);
                walk(step, element);
            }
        } else if constexpr (Record<T>) {
            // The writer writes such a record by what it holds at run time, which its static type
            // does not tell.
            static_assert(!std::is_polymorphic_v<T>, "a tape lays out records of one fixed type only");
            T::jsonVisit(value, [&step](const auto&, const auto& field) { walk(step, field); });
        } else {
            static_assert(unsupportedType<T>, "no JSON form for this type");
        }
    }

    std::string _bytes;
};

}  // namespace engine::json
