// Kept parts against stale text: after any change in a kept part, the pieces make the text a fresh
// write of the whole document makes; unchanged parts come back as the text kept before.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/KeptParts.h"
#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::KeptParts;
using engine::json::toJson;

struct Lesson {
    std::string id;
    int32_t score = 0;
    std::optional<bool> passed;
    QUORVIA_JSON_FIELDS(Lesson, id, score, passed)
};

// The kept kind: text, numbers, lists and maps, shared records and records of its own.
struct Chapter {
    std::string title;
    double progress = 0;
    std::vector<std::shared_ptr<Lesson>> lessons;
    OrderedMap<int32_t> stars;
    std::shared_ptr<Threshold> reward = std::make_shared<Threshold>();
    GameData game;
    RawJson notes;
    QUORVIA_JSON_FIELDS(Chapter, title, progress, lessons, stars, reward, game, notes)
};

struct Book {
    std::string name = "book";
    OrderedMap<std::shared_ptr<Chapter>> chapters;
    // Held by value, so these chapters move when the list grows.
    std::vector<Chapter> appendix;
    QUORVIA_JSON_FIELDS(Book, name, chapters, appendix)
};

std::shared_ptr<Chapter> chapter(const std::string& title) {
    auto made = std::make_shared<Chapter>();
    made->title = title;
    made->progress = 0.5;
    for (int l = 0; l < 3; ++l) {
        made->lessons.push_back(std::make_shared<Lesson>(Lesson{title + "_L" + std::to_string(l), 80, true}));
    }
    made->stars["first"] = 1;
    made->stars["second"] = 2;
    made->reward->xpReward = 10;
    made->game.excludeGames = {4};
    return made;
}

// Chapters c1, c2, ... by key, the second and the third sharing one lesson, and two in the appendix.
Book book(int chapters = 3) {
    Book made;
    for (int c = 1; c <= chapters; ++c) made.chapters["c" + std::to_string(c)] = chapter("c" + std::to_string(c));
    made.chapters["c3"]->lessons[0] = made.chapters["c2"]->lessons[0];
    made.chapters["c3"]->progress = 0.0;
    made.appendix = {*chapter("a1"), *chapter("a2")};
    return made;
}

// A book long enough that its text is kept whole between writes, not only chapter by chapter.
constexpr int longBook = 200;

// The chapter under the key, made afresh when an earlier change took it out.
Chapter& at(Book& b, const std::string& key) {
    std::shared_ptr<Chapter>& held = b.chapters[key];
    if (!held) held = chapter(key);
    return *held;
}

// The chapter halfway through the book.
Chapter& middle(Book& b) { return *(b.chapters.begin() + static_cast<int32_t>(b.chapters.size() / 2))->second; }

std::string joined(const std::vector<std::string_view>& pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

struct Change {
    const char* name;
    std::function<void(Book&)> apply;
};

const std::vector<Change>& changes() {
    static const std::vector<Change> all = {
        {"a lesson's score", [](Book& b) { at(b, "c1").lessons[1]->score += 5; }},
        {"a lesson added", [](Book& b) { at(b, "c1").lessons.push_back(std::make_shared<Lesson>()); }},
        {"a lesson taken out", [](Book& b) { at(b, "c2").lessons.pop_back(); }},
        {"two lessons changing places",
         [](Book& b) { std::swap(at(b, "c1").lessons[0], at(b, "c1").lessons[2]); }},
        {"a lesson replaced by an equal one but for its id",
         [](Book& b) { at(b, "c1").lessons[0] = std::make_shared<Lesson>(Lesson{"other", 80, true}); }},
        {"an optional emptied", [](Book& b) { at(b, "c1").lessons[2]->passed.reset(); }},
        // One lesson, two chapters: the change reaches the text of both.
        {"a shared lesson changed through one holder", [](Book& b) { at(b, "c3").lessons[0]->score = 1; }},
        {"a nested record's field",
         [](Book& b) {
             std::shared_ptr<Threshold>& reward = at(b, "c2").reward;
             if (!reward) reward = std::make_shared<Threshold>();
             reward->highScoreLevel += 7;
         }},
        {"a nested record taken away", [](Book& b) { at(b, "c2").reward = nullptr; }},
        {"a list inside a record held by value", [](Book& b) { at(b, "c1").game.excludeGames.push_back(9); }},
        {"a map entry reassigned", [](Book& b) { at(b, "c1").stars["first"] += 2; }},
        {"a map entry taken out and put back last",
         [](Book& b) {
             at(b, "c1").stars.erase("first");
             at(b, "c1").stars["first"] = 1;
         }},
        {"a text that needs escapes", [](Book& b) { at(b, "c2").title = "caf\xC3\xA9 \"quoted\""; }},
        {"a text of the same length", [](Book& b) { at(b, "c2").title = "c9"; }},
        // The same value to == but another text.
        {"zero becoming minus zero", [](Book& b) { at(b, "c3").progress = -0.0; }},
        {"an unmodelled value", [](Book& b) { at(b, "c3").notes = *RawJson::parse(R"({"k":[1,2]})"); }},
        {"a chapter replaced by a changed copy",
         [](Book& b) {
             auto copy = std::make_shared<Chapter>(at(b, "c1"));
             copy->progress = 0.75;
             b.chapters["c1"] = copy;
         }},
        {"a lesson's score in the middle chapter",
         [](Book& b) {
             Chapter& halfway = middle(b);
             if (halfway.lessons.empty()) halfway.lessons.push_back(std::make_shared<Lesson>());
             halfway.lessons.back()->score += 1;
         }},
        {"a chapter taken out", [](Book& b) { b.chapters.erase("c2"); }},
        {"the middle chapter taken out",
         [](Book& b) { b.chapters.erase((b.chapters.begin() + static_cast<int32_t>(b.chapters.size() / 2))->first); }},
        {"a chapter taken out and put back last, unchanged",
         [](Book& b) {
             std::shared_ptr<Chapter> first = b.chapters.begin()->second;
             const std::string key = b.chapters.begin()->first;
             b.chapters.erase(key);
             b.chapters[key] = first;
         }},
        {"a chapter added", [](Book& b) { b.chapters["added"] = chapter("added"); }},
        {"a chapter held by value changed", [](Book& b) { b.appendix[1].stars["third"] = 3; }},
        {"chapters held by value changing places", [](Book& b) { std::swap(b.appendix[0], b.appendix[1]); }},
        {"chapters held by value moved by the list growing", [](Book& b) { b.appendix.push_back(*chapter("a3")); }},
        {"the text around the chapters", [](Book& b) { b.name = "renamed"; }},
        {"the text before the chapters, as long as before",
         [](Book& b) { b.name[0] = b.name[0] == 'x' ? 'y' : 'x'; }},
    };
    return all;
}

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// Each change in a short book and in a long one.
class KeptPartsChange : public testing::TestWithParam<std::tuple<int, Change>> {};

TEST_P(KeptPartsChange, ShowsInTheNextText) {
    const auto& [chapters, change] = GetParam();
    Book written = book(chapters);
    KeptParts<Chapter> kept;
    ASSERT_EQ(joined(kept.write(written)), toJson(written));
    const std::string before = toJson(written);
    change.apply(written);
    ASSERT_NE(toJson(written), before) << "the change is one that a full write shows";
    EXPECT_EQ(joined(kept.write(written)), toJson(written));
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptPartsChange, testing::Combine(testing::Values(3, longBook), testing::ValuesIn(changes())),
                         [](const testing::TestParamInfo<std::tuple<int, Change>>& info) {
                             return "Chapters" + std::to_string(std::get<0>(info.param)) + "Change" +
                                    std::to_string(info.index % changes().size());
                         });

// One keeper through every change in turn, so each write starts from what the earlier ones kept.
TEST(KeptParts, EveryChangeInTurnShowsInTheNextText) {
    for (const int chapters : {3, longBook}) {
        SCOPED_TRACE(chapters);
        Book written = book(chapters);
        KeptParts<Chapter> kept;
        for (int round = 0; round < 2; ++round) {
            for (const Change& change : changes()) {
                SCOPED_TRACE(change.name);
                change.apply(written);
                EXPECT_EQ(joined(kept.write(written)), toJson(written));
            }
        }
    }
}

// Lesson after lesson in ever other chapters of a long book, with chapters added and taken out on
// the way: texts written since the book was last kept whole pile up until it is kept whole again.
TEST(KeptParts, ManyChangesAcrossALongBookEachShowInTheNextText) {
    Book written = book(longBook);
    KeptParts<Chapter> kept;
    ASSERT_EQ(joined(kept.write(written)), toJson(written));
    for (int change = 1; change <= 400; ++change) {
        auto place = written.chapters.begin() + static_cast<int32_t>((change * 37) % written.chapters.size());
        place->second->lessons[static_cast<size_t>(change) % 3]->score = change;
        if (change % 50 == 0) written.chapters["added" + std::to_string(change)] = chapter("added");
        if (change % 70 == 0) written.chapters.erase(written.chapters.begin()->first);
        ASSERT_EQ(joined(kept.write(written)), toJson(written)) << "after change " << change;
    }
}

TEST(KeptParts, ALongBookComesBackInFewPieces) {
    Book written = book(longBook);
    KeptParts<Chapter> kept;
    kept.write(written);
    const std::vector<std::string_view> unchanged = kept.write(written);
    EXPECT_EQ(unchanged.size(), 1u);
    EXPECT_EQ(joined(unchanged), toJson(written));

    // The changed chapter between the text kept before it and after it, not a piece or two a chapter.
    middle(written).progress = 0.25;
    const std::vector<std::string_view> changed = kept.write(written);
    EXPECT_LE(changed.size(), 5u);
    EXPECT_EQ(joined(changed), toJson(written));
}

TEST(KeptParts, UnchangedChaptersAreTheTextKeptBefore) {
    Book written = book();
    written.appendix.clear();
    KeptParts<Chapter> kept;
    const std::vector<std::string_view> first = kept.write(written);
    written.chapters["c1"]->lessons[0]->score = 1;
    const std::vector<std::string_view> second = kept.write(written);
    EXPECT_EQ(joined(second), toJson(written));

    // Pieces of chapter text, in the order of the chapters.
    auto chapterPieces = [](const std::vector<std::string_view>& pieces) {
        std::vector<std::string_view> found;
        for (const std::string_view piece : pieces) {
            if (piece.starts_with(R"({"title":)")) found.push_back(piece);
        }
        return found;
    };
    const auto before = chapterPieces(first);
    const auto after = chapterPieces(second);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(after[0], before[0]) << "c1 changed";
    // c2 and c3 are placed as the very bytes kept at the first write, not written again.
    for (size_t c = 1; c < 3; ++c) {
        EXPECT_EQ(after[c].data(), before[c].data()) << c;
        EXPECT_EQ(after[c], toJson(*written.chapters[c == 1 ? "c2" : "c3"])) << c;
    }
}

TEST(KeptParts, AChapterHeldTwiceIsWrittenAtBothPlaces) {
    Book written = book();
    written.chapters["again"] = written.chapters["c1"];
    KeptParts<Chapter> kept;
    EXPECT_EQ(joined(kept.write(written)), toJson(written));
    written.chapters["again"]->title = "changed";
    EXPECT_EQ(joined(kept.write(written)), toJson(written));
}

struct Empty {
    QUORVIA_JSON_FIELDS(Empty)
};

struct Holder {
    std::vector<Empty> empties{Empty{}, Empty{}};
    QUORVIA_JSON_FIELDS(Holder, empties)
};

// An empty record lays an empty tape; its text is still made before it is first placed.
TEST(KeptParts, ARecordWithNothingInItIsWrittenToo) {
    KeptParts<Empty> kept;
    EXPECT_EQ(joined(kept.write(Holder{})), "{\"empties\":[{},{}]}");
}

}  // namespace
}  // namespace jsontest
