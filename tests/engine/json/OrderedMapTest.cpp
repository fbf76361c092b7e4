#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace {

using engine::json::OrderedMap;

std::vector<std::string> keysOf(const OrderedMap<int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Small maps and large ones are searched differently; every key must be found the same either side.
TEST(OrderedMap, FindsEveryKeyAsItGrowsAndShrinksInOrder) {
    OrderedMap<int> map;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string key = "key" + std::to_string(i);
        map.insertOrAssign(key, i);
        expected.push_back(key);
        for (int j = 0; j <= i; ++j) ASSERT_EQ(map.at("key" + std::to_string(j)), j) << "after " << i;
        ASSERT_FALSE(map.contains("key" + std::to_string(i + 1)));
    }
    EXPECT_EQ(keysOf(map), expected);

    // Down past any size the search may change at, keeping every third key.
    std::vector<size_t> dropped;
    std::vector<std::string> kept;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i % 3 == 0) {
            kept.push_back(expected[i]);
        } else {
            dropped.push_back(i);
        }
    }
    map.eraseAt(dropped);
    EXPECT_EQ(keysOf(map), kept);
    for (const std::string& key : kept) EXPECT_TRUE(map.contains(key)) << key;
    EXPECT_FALSE(map.contains("key1"));
    EXPECT_TRUE(map.erase("key39"));
    EXPECT_FALSE(map.erase("key39"));
    EXPECT_EQ(map.size(), kept.size() - 1);

    // A key added again goes last; one already there keeps its place.
    map["key1"] = 100;
    map.insertOrAssign("key0", -1);
    EXPECT_EQ(map.begin()->first, "key0");
    EXPECT_EQ(map.begin()->second, -1);
    EXPECT_EQ((map.end() - 1)->first, "key1");
}

TEST(OrderedMap, ACopyFindsItsKeysAfterTheOriginalChanges) {
    OrderedMap<int> original;
    for (int i = 0; i < 20; ++i) original["k" + std::to_string(i)] = i;
    OrderedMap<int> copy = original;
    original.clear();
    ASSERT_EQ(copy.size(), 20u);
    EXPECT_EQ(copy.at("k17"), 17);
    copy = OrderedMap<int>{{"only", 1}};
    EXPECT_EQ(keysOf(copy), std::vector<std::string>{"only"});
    EXPECT_FALSE(copy.contains("k17"));
}

}  // namespace
