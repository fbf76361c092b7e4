#pragma once
// Whether two runs of bytes are equal, compared inline and without branching on the bytes up to 32 of
// them: the reader's member names and the value tapes' texts are mostly a few to a few dozen bytes,
// where a call to memcmp costs more than the comparison.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::json {

namespace detail {

template <class Word>
[[gnu::always_inline]] inline Word wordAt(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether two runs of one load's width to twice that are equal, by two overlapping loads each.
template <class Word>
[[gnu::always_inline]] inline bool sameByOverlappingWords(const char* a, const char* b, size_t size) {
    const size_t last = size - sizeof(Word);
    return ((wordAt<Word>(a) ^ wordAt<Word>(b)) | (wordAt<Word>(a + last) ^ wordAt<Word>(b + last))) == 0;
}

}  // namespace detail

[[gnu::always_inline]] inline bool sameBytes(const char* a, const char* b, size_t size) {
    using detail::sameByOverlappingWords;
    if (size >= 8 && size <= 16) return sameByOverlappingWords<uint64_t>(a, b, size);
    if (size > 16 && size <= 32) {
        // Two overlapping halves of sixteen bytes.
        const size_t tail = size - 16;
        return sameByOverlappingWords<uint64_t>(a, b, 16) & sameByOverlappingWords<uint64_t>(a + tail, b + tail, 16);
    }
    if (size >= 4 && size < 8) return sameByOverlappingWords<uint32_t>(a, b, size);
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
