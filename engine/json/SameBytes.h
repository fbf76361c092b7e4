#pragma once
// Whether two runs of bytes are equal, compared inline and without branching on the bytes up to 32 of
// them: the reader's member names and the value tapes' texts are mostly a few to a few dozen bytes,
// where a call to memcmp costs more than the comparison.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::json {

[[gnu::always_inline]] inline bool sameBytes(const char* a, const char* b, size_t size) {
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
    if (size > 16 && size <= 32) {
        // Two overlapping halves of sixteen bytes, each as two words.
        auto word = [](const char* bytes, size_t at) {
            uint64_t w;
            std::memcpy(&w, bytes + at, sizeof w);
            return w;
        };
        const size_t tail = size - 16;
        return ((word(a, 0) ^ word(b, 0)) | (word(a, 8) ^ word(b, 8)) | (word(a, tail) ^ word(b, tail)) |
                (word(a, tail + 8) ^ word(b, tail + 8))) == 0;
    }
    if (size >= 4 && size < 8) return sameAs(uint32_t{});
    if (size < 4) {
        bool same = true;
        for (size_t i = 0; i < size; ++i) same &= a[i] == b[i];
        return same;
    }
    return std::memcmp(a, b, size) == 0;
}

// Whether two texts are the same, as member names are compared.
[[gnu::always_inline]] inline bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

}  // namespace engine::json
