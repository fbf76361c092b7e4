#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/framework/Shuffle.h"

using testing::UnorderedElementsAreArray;

namespace {

class ShuffleTest : public testing::Test {
protected:
    void SetUp() override { Shuffle::seedForTests(20240611); }
};

TEST_F(ShuffleTest, WholeNumbersStayInsideTheirRange) {
    struct Case {
        int32_t min, max;
        std::set<int32_t> allowed;
    };
    const std::vector<Case> cases = {
        {0, 1, {0}},        {0, 0, {0}},         {5, -3, {0}},       {-4, 0, {0}},
        {2, 5, {2, 3, 4}},  {-2, 1, {-2, -1, 0}},
        {5, 5, {5}},        {7, 3, {7}},  // an empty or reversed range gives min
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int32_t> seen;
        for (int i = 0; i < 400; ++i) seen.insert(Shuffle::random(c.min, c.max));
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(ShuffleTest, StepsGiveTheEvenValuesWithMaxTwiceAsLikely) {
    std::map<float, int> counts;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) ++counts[Shuffle::random(0.0f, 1.0f, 2)];
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[0.0f] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(counts[0.5f] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(counts[1.0f] / double(draws), 0.50, 0.03);

    std::set<float> endsOnly;
    for (int i = 0; i < 100; ++i) endsOnly.insert(Shuffle::random(2.0f, 3.0f, 0));
    EXPECT_EQ(endsOnly, (std::set<float>{2.0f, 3.0f}));
}

TEST_F(ShuffleTest, InPlaceShuffleReturnsTheSameArrayWithTheSameElements) {
    std::vector<int32_t> numbers = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto original = numbers;
    std::vector<int32_t>& returned = Shuffle::random(numbers);
    EXPECT_EQ(&returned, &numbers);
    EXPECT_THAT(numbers, UnorderedElementsAreArray(original));

    std::vector<std::string> empty;
    EXPECT_TRUE(Shuffle::random(empty).empty());
}

TEST_F(ShuffleTest, GuaranteedShuffleNeverKeepsTheFirstElementFirst) {
    const std::vector<std::string> pair = {"a", "b"};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Shuffle::randomGuaranteed(pair), (std::vector<std::string>{"b", "a"}));

    const std::vector<int32_t> many = {10, 20, 30, 40, 50};
    std::set<int32_t> firsts;
    for (int i = 0; i < 300; ++i) {
        auto shuffled = Shuffle::randomGuaranteed(many);
        EXPECT_NE(shuffled.front(), 10);
        EXPECT_THAT(shuffled, UnorderedElementsAreArray(many));
        firsts.insert(shuffled.front());
    }
    EXPECT_EQ(firsts, (std::set<int32_t>{20, 30, 40, 50}));
    EXPECT_EQ(many, (std::vector<int32_t>{10, 20, 30, 40, 50}));  // the input is not changed

    // Too short to guarantee anything: a copy, not an endless redraw.
    EXPECT_EQ(Shuffle::randomGuaranteed(std::vector<int32_t>{7}), (std::vector<int32_t>{7}));
    EXPECT_TRUE(Shuffle::randomGuaranteed(std::vector<int32_t>{}).empty());
}

TEST_F(ShuffleTest, ASeedRepeatsTheSequence) {
    std::vector<int32_t> first, second;
    Shuffle::seedForTests(7);
    for (int i = 0; i < 20; ++i) first.push_back(Shuffle::random(0, 1000));
    Shuffle::seedForTests(7);
    for (int i = 0; i < 20; ++i) second.push_back(Shuffle::random(0, 1000));
    EXPECT_EQ(first, second);
}

}  // namespace
