// Runs of bytes of every length up to past the inline limit, against copies with one byte changed at
// each place: the overlapping loads must cover every byte and no byte beyond the run.

#include <gtest/gtest.h>

#include <string>

#include "engine/json/SameBytes.h"

namespace jsontest {
namespace {

using engine::json::sameBytes;
using engine::json::sameText;

TEST(SameBytes, EveryByteOfEveryLengthCountsAndNothingBeyondIt) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    for (size_t size = 0; size <= 40; ++size) {
        SCOPED_TRACE(size);
        // The copy differs just past the run's end: a load reaching beyond it would see that.
        std::string copy = text;
        copy[size] = '#';
        EXPECT_TRUE(sameBytes(text.data(), copy.data(), size));
        for (size_t changed = 0; changed < size; ++changed) {
            std::string other = text;
            other[changed] = static_cast<char>(other[changed] ^ 0x20);
            EXPECT_FALSE(sameBytes(text.data(), other.data(), size)) << "byte " << changed;
        }
    }
}

TEST(SameBytes, TextsDifferInLengthOrContent) {
    EXPECT_TRUE(sameText("lessonID", "lessonID"));
    EXPECT_TRUE(sameText("", ""));
    EXPECT_FALSE(sameText("lessonID", "lessonIDs"));
    EXPECT_FALSE(sameText("accuracy", "Accuracy"));
}

}  // namespace
}  // namespace jsontest
