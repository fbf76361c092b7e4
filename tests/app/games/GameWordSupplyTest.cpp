/*
 * Checks which words a game may be given and how the engine keeps enough of them in stock. The
 * filter is tested alone with a table of cases; the supply tests then fill the engine's pool, move
 * words to the completed list and ask for a number of words. Pool and completed list work
 * together: finished words leave the first for the second and come back when the pool is too short
 * for a request.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/games/engine/GameWordFilter.h"
#include "tests/app/games/GameEngineTestSupport.h"

namespace {

using gamestest::word;

const std::vector<char16_t> kTen = {u'(', u')', u'?', u'\\', u'/', u'\'', u'-', u'.', u'"', u'!'};

TEST(GameWordFilterTest, LengthWidthAndCharacterRules) {
    // The rows below are filled in by position, so the order of these fields must match them.
    struct Case {
        const char* target;
        const char* source;
        // When true, the source text is not measured: the 21-letter source passes with it and
        // fails without it. The forbidden characters apply to the target alone, as "why?" passes
        // as a source even with this false.
        bool targetOnly;
        // min is exclusive: with 4, "abcd" fails and "abcde" passes. length limits the whole text,
        // while width limits each part between spaces, so "abcdefghijk abc" fails on its 11-letter
        // part though its 15 characters are under 20. The empty part in "a  b" does no harm.
        int32_t min, length, width;
        std::vector<char16_t> invalid;
        bool passes;
    };
    const Case cases[] = {
        {"(hat", "x", true, 0, 20, 10, kTen, false},
        {"hat(", "x", true, 0, 20, 10, kTen, false},
        {"hat", "x", true, 0, 20, 10, kTen, true},
        {"abcdefghijk abc", "x", true, 0, 20, 10, {}, false},
        {"abc abcdefg", "x", true, 0, 20, 10, {}, true},
        {"abcd", "x", true, 4, 20, 10, {}, false},
        {"abcde", "x", true, 4, 20, 10, {}, true},
        {"abcdefghij", "x", true, 0, 9, 10, {}, false},
        {"a  b", "x", true, 0, 9, 1, {}, true},
        {"cat", "averyveryverylongword", true, 0, 9, 9, {}, true},
        {"cat", "averyveryverylongword", false, 0, 9, 9, {}, false},
        {"cat", "why?", false, 0, 9, 9, kTen, true},
        // UTF-16 units: four characters of a two-unit script count as eight.
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "x", true, 0, 7, 10, {}, false},
    };
    for (const Case& c : cases) {
        // A new filter for each row keeps one row's limits from reaching the next.
        GameWordFilter filter;
        filter.is_target = c.targetOnly;
        filter.min_word_width = c.min;
        filter.max_char_length = c.length;
        filter.max_word_width = c.width;
        filter.invalid_char = c.invalid;
        EXPECT_EQ(filter._filterWord(*word("id", c.target, c.source)), c.passes) << c.target << " / " << c.source;
    }
}

class GameWordSupplyTest : public gamestest::EngineTest {
protected:
    // The arguments after the count are the longest text, the widest word, the forbidden
    // characters and the exclusive minimum.
    WordList request(int32_t count) { return engine->getWordsForGame(true, count, 20, 10, {}, 0); }
    // A set drops repeated ids, so a set as large as the list proves that no word was given twice.
    static std::set<std::string> ids(const WordList& list) {
        std::set<std::string> out;
        for (const auto& w : list) out.insert(w->wordID);
        return out;
    }
};

TEST_F(GameWordSupplyTest, ReturnsAtMostTheRequestedNumberOfFittingWords) {
    setPool({word("1", "one"), word("2", "two"), word("3", "three"), word("4", "a-very-long-word-indeed"),
             word("5", "five"), word("6", "six")});
    const WordList chosen = request(4);
    ASSERT_EQ(chosen.size(), 4u);
    EXPECT_EQ(ids(chosen).count("4"), 0u);
    EXPECT_EQ(ids(chosen).size(), 4u);
    EXPECT_EQ(engine->words.size(), 6u) << "a request never removes words from the pool";
}

TEST_F(GameWordSupplyTest, RefillsAShortPoolAndEmptiesTheCompletedList) {
    setPool({word("1", "one"), word("2", "two"), word("3", "three"), word("4", "four"), word("5", "five")});
    engine->updateCompletedWords("1");
    engine->updateCompletedWords("2");
    ASSERT_EQ(engine->words.size(), 3u);
    ASSERT_EQ(engine->completed_words.size(), 2u);
    // Three words are left for a request of four, so the two completed ones return to the pool
    // first, making five to choose from.
    const WordList chosen = request(4);
    EXPECT_EQ(chosen.size(), 4u);
    EXPECT_EQ(engine->words.size(), 5u);
    EXPECT_TRUE(engine->completed_words.empty());
}

TEST_F(GameWordSupplyTest, TopsUpFromCompletedWordsOrGivesNothing) {
    // Pool of 6 with 2 matches; the completed list decides.
    auto fitting = [](const std::string& id) { return word(id, "ok"); };
    auto tooLong = [](const std::string& id) { return word(id, "far-too-long-for-this-game"); };
    setPool({fitting("a"), fitting("b"), tooLong("x1"), tooLong("x2"), tooLong("x3"), tooLong("x4")});
    // The pool holds six words, enough for the count, so it is not refilled. Only two fit, and
    // with no completed word to add, the result is empty instead of those two.
    EXPECT_TRUE(request(4).empty()) << "no completed word matches";

    engine->completed_words = {fitting("c1"), fitting("c2"), fitting("c3"), fitting("c4"), fitting("c5")};
    const WordList topped = request(4);
    ASSERT_EQ(topped.size(), 4u);
    const auto chosen = ids(topped);
    // Fitting pool words come first: a and b are both taken, and the completed words supply just
    // the missing two.
    EXPECT_EQ(chosen.count("a") + chosen.count("b"), 2u);

    engine->completed_words = {fitting("c1")};
    const WordList short_ = request(4);
    EXPECT_EQ(short_.size(), 3u) << "a shortfall the completed words cannot cover gives fewer words, never more";
}

TEST_F(GameWordSupplyTest, CompletedWordLookupRespectsCase) {
    setPool({word("Ab1", "one"), word("2", "two")});
    // An id that differs only in case matches nothing and leaves both words in the pool.
    engine->updateCompletedWords("ab1");
    EXPECT_EQ(engine->words.size(), 2u);
    engine->updateCompletedWords("Ab1");
    EXPECT_EQ(engine->words.size(), 1u);
    ASSERT_EQ(engine->completed_words.size(), 1u);
    EXPECT_EQ(engine->completed_words[0]->wordID, "Ab1");
    engine->updateWords(5);
    EXPECT_EQ(engine->words.size(), 1u);
}

TEST_F(GameWordSupplyTest, RequestOverwritesTheSharedFilter) {
    setPool({word("1", "one")});
    // The filter is shared and keeps the limits of the latest request, so code that reads it later
    // sees these values, whoever asked last.
    engine->getWordsForGame(false, 3, 9, 8, kTen, 1);
    const GameWordFilter& filter = GameEngine::wordFilter();
    EXPECT_FALSE(filter.is_target);
    EXPECT_EQ(filter.num_words, 3);
    EXPECT_EQ(filter.max_char_length, 9);
    EXPECT_EQ(filter.max_word_width, 8);
    EXPECT_EQ(filter.min_word_width, 1);
    EXPECT_EQ(filter.invalid_char.size(), 10u);
}

}  // namespace
