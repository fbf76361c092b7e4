/*
 * Tests a game in which two rows of teeth carry letters and pulling the superfluous ones must
 * leave the answer spelt. The word and layout functions are called directly; most scene tests go
 * through startToothy, which waits for the static realAnswer to be filled. There keepers and
 * extras read the teeth and choose what to press, and the result shows in the static answered
 * flag, the score, the clock and the monster's animator.
 */
#include <gtest/gtest.h>

#include "app/games/arcade/toothy/FSMToothyGame.h"
#include "app/games/arcade/toothy/ToothyTeeth.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/TextMesh.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using Init = FSMToothyGameStateInit;
using arcadetest::Pointer;

TEST(ToothyWordTest, OnlyThePartAfterTheLastBlankIsTheAnswer) {
    struct Case {
        const char* target;
        const char* answer;
    };
    for (const Case& c : {Case{"la casa", "casa"}, Case{"casa", "casa"}, Case{" gato ", "gato"}, Case{"el gato negro", "negro"}}) {
        EXPECT_EQ(Init::FixGapsInWord(c.target), c.answer) << c.target;
    }
    // The first two pairs change places and the next two stay: ab cd ef gh becomes cd ab ef gh.
    // With ten letters the last two, ij, are lost, so the result can be shorter than the input.
    EXPECT_EQ(Init::MuddleWord("abcdefgh"), "cdabefgh");
    EXPECT_EQ(Init::MuddleWord("abcdefghij"), "cdabefgh") << "the remainder is dropped";
}

TEST(ToothyWordTest, TheAnswerStartsWhereItFitsTheMouth) {
    // The column is drawn at random, hence the 50 draws. A three-letter answer may start no later
    // than column 4: it then fills 4, 5 and 6 and leaves column 7 of the eight free.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(Init::startColumn(7), 0);
        EXPECT_EQ(Init::startColumn(8), 0);
        EXPECT_EQ(Init::startColumn(1), 0);
        const int32_t s = Init::startColumn(3);
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 4);
    }
}

// Columns by the table of the teeth: who carries the answer letter, what faces it, and the tail.
TEST(ToothyPlanTest, TheAnswerColumnsAndTheTailFollowTheRoundSpeed) {
    const std::u16string answer = u"SOL";
    const std::u16string pool = u"PERROGATOS";
    // True means that row A carries the column's answer letter. With the start at column 2, SOL
    // takes entries 2 to 4, so S is on row A, O on row B and L on row A.
    const std::vector<bool> chooser = {true, false, true, false, true, true, false, true};
    for (int32_t speed : {0, 1, 2, 3}) {
        SCOPED_TRACE(speed);
        const auto mouth = Init::plan(answer, pool, chooser, 2, speed);
        ASSERT_EQ(mouth.size(), 8u);
        // Before the answer: the filler, the same letter on both teeth, alternating ends of the pool.
        EXPECT_EQ(mouth[0].a, u"P");
        EXPECT_EQ(mouth[0].b, u"P");
        EXPECT_EQ(mouth[1].a, u"O") << "the pool's second letter from its end";
        EXPECT_EQ(mouth[1].a, mouth[1].b);
        // Column 2 (row A chooses), 3 (row B), 4 (row A).
        EXPECT_EQ(mouth[2].a, u"S");
        EXPECT_EQ(mouth[3].b, u"O");
        EXPECT_EQ(mouth[4].a, u"L");
        EXPECT_EQ(mouth[2].brokenB, speed < 2) << "facing a row-A letter is a broken tooth at low speed";
        EXPECT_FALSE(mouth[3].brokenA) << "facing a row-B letter there is always a letter";
        EXPECT_NE(pool.find(mouth[3].a), std::u16string::npos);
        // The tail: column 5 (row A chooses) and 6 (row B).
        if (speed < 2) {
            // The chooser still decides in the tail: at low speed the row-A column loses both
            // teeth, while the row-B column keeps its B tooth.
            EXPECT_TRUE(mouth[5].brokenA && mouth[5].brokenB);
            EXPECT_TRUE(mouth[6].brokenA);
            EXPECT_FALSE(mouth[6].brokenB);
        } else {
            EXPECT_FALSE(mouth[5].brokenA || mouth[5].brokenB);
            EXPECT_EQ(mouth[6].a, mouth[6].b) << "row B chooses: the same random letter on both";
        }
    }
}

TEST(ToothyPlanTest, TheAnswerMustStayASubsequenceOfTheTeeth) {
    const std::vector<std::string> answer = {"C", "A", "S", "A"};
    struct Case {
        std::vector<std::string> teeth;
        std::string matched;
    };
    // A tooth counts only if it carries the next letter wanted; others, and empty strings, are
    // passed over. In C A A S the second A is skipped because S is wanted, S matches, and no A
    // follows, so the result is CAS.
    for (const Case& c : {Case{{"X", "C", "A", "", "S", "Q", "A"}, "CASA"}, Case{{"C", "A", "A", "S"}, "CAS"},
                          Case{{"A", "S", "A"}, ""}, Case{{"C", "A", "S", "A", "A"}, "CASA"}}) {
        EXPECT_EQ(ToothyTapTeeth::CheckingForIncorrectChoice(c.teeth, answer), c.matched);
    }
}

class ToothyGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Pass false if the scene is already open, for instance to set round_speed before play starts.
    // realAnswer is filled when the teeth are laid, so its being non-empty signals that the mouth
    // is ready.
    void startToothy(bool open = true) {
        if (open) openScene();
        startOnly(17);
        const bool laid = stepUntil([] { return !ToothyTapTeeth::realAnswer.empty(); });
        ASSERT_TRUE(laid) << "the set-up lays the teeth out";
        // Time to give back: the countdown cannot go below its start.
        harness->stepSeconds(3.5);
        teeth = engine::GameObject::findObjectOfType<ToothyTapTeeth>();
        ASSERT_NE(teeth, nullptr);
    }

    static std::string letterOf(engine::GameObject* tooth) { return tooth->getComponent<engine::TextMesh>()->text; }

    // Column by column, the teeth that spell the answer (at most one a column, the earliest match).
    std::vector<engine::GameObject*> keepers() {
        const std::string answer = ToothyTapTeeth::upperAnswer();
        std::vector<engine::GameObject*> kept;
        size_t next = 0;
        const auto a = teeth->rowA()->transform()->children();
        const auto b = teeth->rowB()->transform()->children();
        // Each column is searched for the next answer letter, row A first, and a hit ends the
        // column. If the answer cannot be completed the list comes out shorter than the answer,
        // which the first scene test relies on.
        for (size_t j = 0; j < a.size() && next < answer.size(); ++j) {
            for (engine::Transform* tooth : {a[j], b[j]}) {
                if (letterOf(tooth->gameObject()) == answer.substr(next, 1)) {
                    kept.push_back(tooth->gameObject());
                    next += 1;
                    break;
                }
            }
        }
        return kept;
    }

    std::vector<engine::GameObject*> extras() {
        const auto kept = keepers();
        std::vector<engine::GameObject*> pull;
        for (engine::GameObject* row : {teeth->rowA(), teeth->rowB()}) {
            for (engine::Transform* tooth : row->transform()->children()) {
                // Teeth without a letter are left out, since they add nothing to the spelling.
                const bool keep = std::find(kept.begin(), kept.end(), tooth->gameObject()) != kept.end();
                if (!keep && !letterOf(tooth->gameObject()).empty()) pull.push_back(tooth->gameObject());
            }
        }
        return pull;
    }

    ToothyTapTeeth* teeth = nullptr;
};

TEST_F(ToothyGameTest, TheMouthHoldsTheAnswerAndTheWordToSpell) {
    startToothy();
    EXPECT_EQ(teeth->rowA()->transform()->childCount(), 8);
    EXPECT_EQ(teeth->rowB()->transform()->childCount(), 8);
    EXPECT_EQ(keepers().size(), ToothyTapTeeth::upperAnswer().size()) << "the answer can be spelt";
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Find the correct spelling for:");
    EXPECT_EQ(GameSceneTools::descriptionText("Text (1)")->text(), Init::toothyData[0]->sourceWord);
    EXPECT_FLOAT_EQ(engine::GameObject::find("Monster")->getComponent<engine::Animator>()->speed, 1.3f)
        << "the first games play at round speed 0";
}

// Pulling every tooth but the answer's, with the mouse or a finger; or pulling an answer letter.
TEST_F(ToothyGameTest, RoundsWithTheMouseAndWithTouches) {
    struct Case {
        Pointer pointer;
        bool right;
    };
    for (const Case& c : {Case{Pointer::Mouse, true}, Case{Pointer::Mouse, false}, Case{Pointer::Touch, true},
                          Case{Pointer::Touch, false}}) {
        SCOPED_TRACE(std::string(arcadetest::name(c.pointer)) + (c.right ? " right" : " wrong"));
        // GoogleTest calls these once around the whole test body; calling them here gives each
        // case its own scene, and the framework's own TearDown matches the last SetUp.
        TearDown();
        SetUp();
        startToothy();
        const float before = elapsed();
        const double started = engine::Time::time();
        if (c.right) {
            const auto pull = extras();
            ASSERT_FALSE(pull.empty());
            for (engine::GameObject* tooth : pull) press(arcadetest::surfacePointOf(tooth), c.pointer);
        } else {
            press(arcadetest::surfacePointOf(keepers().front()), c.pointer);
        }
        harness->stepSeconds(0.5);
        const float frames = static_cast<float>(engine::Time::time() - started);
        EXPECT_TRUE(ToothyRemoveTheToothTheWholeTooth::answered) << "decided within 0.4 s of the last pull";
        // The clock also runs with play, so the seconds that passed are subtracted to leave the
        // jump alone. If 1 s passed and a right answer took 3 off, the clock moved by -2, and -2 -
        // 1 = -3.
        EXPECT_NEAR(elapsed() - before - frames, c.right ? -3.0f : 3.0f, 0.1f);
        EXPECT_EQ(engine()->getScore(), c.right ? 1000 : 0);
        auto* monster = engine::GameObject::find("Monster")->getComponent<engine::Animator>();
        EXPECT_TRUE(monster->getBool(c.right ? "correct" : "teethCantClose"));
        // Taps after the result pull nothing.
        const size_t left = teeth->teethLeft().size();
        for (engine::GameObject* tooth : extras()) press(arcadetest::surfacePointOf(tooth), c.pointer);
        harness->stepSeconds(0.5);
        EXPECT_EQ(teeth->teethLeft().size(), left);
        // 0.5 + 0.5 + 1.8 makes 2.8 s since the last pull, besides the frames the presses take, so
        // the turn must not have ended yet; 0.8 s more goes past the 3 s.
        harness->stepSeconds(1.8);
        EXPECT_EQ(scores, 0);
        harness->stepSeconds(0.8);
        EXPECT_EQ(scores, 1) << "3 s after the result";
        harness->stepSeconds(1);
        EXPECT_EQ(scores, 1) << "once";
        EXPECT_EQ(skips, 0);
    }
}

TEST_F(ToothyGameTest, IntactFacingTeethStopTheMouthClosing) {
    // From round speed 2 on, a letter faces every answer letter.
    openScene();
    // Set after openScene and before the start, so the teeth are planned with it: at speed 2 the
    // plan puts no broken teeth opposite the answer.
    engine()->round_speed = 2;
    startToothy(false);
    const float before = elapsed();
    // Nothing pulled: the mouth closes on facing teeth when its animation ends.
    ASSERT_TRUE(stepUntil([] { return ToothyRemoveTheToothTheWholeTooth::answered; }, 9));
    EXPECT_TRUE(ToothyTapTeeth::cantClose);
    // A lower bound and not a near match, because the seconds played until the mouth closed are on
    // the clock as well as the penalty.
    EXPECT_GE(elapsed() - before, 3.0f);
    EXPECT_EQ(engine()->getScore(), 0);
    harness->stepSeconds(2.5);
    EXPECT_EQ(scores, 1);
    harness->stepSeconds(1);
    EXPECT_EQ(scores, 1);
}

TEST_F(ToothyGameTest, PausingStopsTheMouthAndTheTaps) {
    startToothy();
    openPause("ToothyGame2D(Clone)");
    auto* monster = engine::GameObject::find("Monster")->getComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(monster->speed, 0);
    // Pulling an answer letter decides the round, so a press that got through the pause would set
    // answered.
    engine::GameObject* tooth = keepers().front();
    press(arcadetest::surfacePointOf(tooth), Pointer::Touch);
    harness->stepSeconds(0.5);
    EXPECT_FALSE(ToothyRemoveTheToothTheWholeTooth::answered) << "no pull behind the pause menu";
    resume();
    EXPECT_FLOAT_EQ(monster->speed, 1.3f) << "the round's speed comes back";
}

// Words the mouth cannot take end the turn at once, without a score step, and lay no teeth.
TEST_F(ToothyGameTest, UnplayableWordsEndTheTurnOnce) {
    struct Case {
        const char* why;
        std::function<std::string(int)> target;
    };
    // Each target receives a running word index. Mariposas has nine letters for eight columns,
    // single letters make too small a pool, and in the last case only words 0 and 1 fit, as
    // demasiadolargo has 14 letters.
    const Case cases[] = {
        {"an answer of nine letters", [](int) { return std::string("mariposas"); }},
        {"a letter pool shorter than the mouth", [](int i) { return std::string(1, static_cast<char>('a' + i)); }},
        {"fewer than three words", [](int i) { return i < 2 ? std::string("sol") : std::string("demasiadolargo"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        int index = 0;
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            // index runs on across lessons, so the last case has two short words in the whole
            // category, not two in each lesson.
            for (auto& [wordID, entry] : *lesson->words) entry->targetWord = c.target(index++);
        }
        openScene();
        // startToothy would fail here, since it waits for realAnswer, which must stay empty.
        startOnly(17);
        harness->stepSeconds(1);
        EXPECT_GE(skips, 1);
        EXPECT_EQ(scores, 0);
        EXPECT_TRUE(ToothyTapTeeth::realAnswer.empty()) << "no mouth is laid out";
    }
}

TEST_F(ToothyGameTest, TheFirstFrameShowsTheMonsterWithLetteredTeeth) {
    startToothy();
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    auto pixel = [&](engine::Vector2 p) { return frame->getPixel(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)); };
    // A tooth's side, beside its letter, is ivory.
    engine::GameObject* tooth = teeth->rowA()->transform()->children().front()->gameObject();
    const engine::Vector2 side = arcadetest::surfacePointOf(tooth->transform()->position() + engine::Vector3{0.22f, 0, 0});
    const engine::Color ivory = pixel(side);
    EXPECT_GT(ivory.r, 0.85f);
    EXPECT_GT(ivory.g, 0.85f);
    EXPECT_GT(ivory.b, 0.7f);
    // The body around the eyes is purple.
    const engine::Vector2 cheek = arcadetest::surfacePointOf(engine::GameObject::find("Monster")->transform()->position() + engine::Vector3{0, 3.3f, 0});
    const engine::Color purple = pixel(cheek);
    // Purple is tested by the order of the channels and not by exact values: blue well above
    // green, and red above green too.
    EXPECT_GT(purple.b, purple.g + 0.2f);
    EXPECT_GT(purple.r, purple.g);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-toothy.png"));
}

}  // namespace
