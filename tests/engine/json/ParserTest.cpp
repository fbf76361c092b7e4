#include <gtest/gtest.h>

#include <string>

#include "engine/json/Parser.h"

namespace {

using engine::json::shortArrayLength;

// What follows an array's opening bracket, and how many items end within the look ahead; padded with
// the rest of a document so that both the block-wise and the byte-wise readings are tried.
struct ShortList {
    std::string items;
    size_t expected;
};

class ParserShortArrayLength : public testing::TestWithParam<ShortList> {};

TEST_P(ParserShortArrayLength, CountsTheItemsThatEndWithinTheLookAhead) {
    const ShortList& list = GetParam();
    EXPECT_EQ(shortArrayLength(list.items), list.expected) << list.items;
    const std::string inDocument = list.items + R"(,"next":[1,2,3],"padding":")" + std::string(80, 'x') + "\"}";
    EXPECT_EQ(shortArrayLength(inDocument), list.expected) << inDocument;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ParserShortArrayLength,
    testing::Values(ShortList{R"("un","deux","trois","quatre"])", 4}, ShortList{R"(1, 2 ,3])", 3},
                    ShortList{R"(true])", 1}, ShortList{R"(])", 0}, ShortList{" \n\t]", 0},
                    ShortList{R"x("a,b","c]d",")"])x", 3}, ShortList{R"("say \"hi\", twice",2])", 2},
                    ShortList{R"([1,2],[3],{"a":[4,5]}])", 3}, ShortList{R"({"x":1},{"y":"}"}])", 2},
                    ShortList{R"("a"  ,  "b"   ])", 2},
                    // The end lies past the look ahead: no hint.
                    ShortList{"\"" + std::string(70, 'w') + "\"]", 0},
                    ShortList{R"({"wordID":"CAT_0_L0_W0","sourceWord":"word 0","targetWord":"mot 0"}])", 0}));

}  // namespace
