/*
 * Covers the letter tower: how a word is mixed with intruders, how taps on the rocks are judged,
 * and how pause, unplayable words, gravity, drawing and sound behave. A game test first plays
 * another game's turn, clears it and begins Devozu in its place, then waits until the tower has
 * come in, because earlier taps don't count. It picks a rock by whether its letter is an intruder
 * and taps it at its place on the screen. Verdicts are read from the elapsed time, the score and
 * the tower's own count of fallen rocks.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/devozu/DevozuTower.h"
#include "app/games/arcade/devozu/FSMDevozu.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/plane/FSMPlane.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Text.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

constexpr int32_t kDevozu = 13;

// In the puzzle string a '9' holds the place of an intruder. "cat" has 3 letters plus one '9' at
// round speed 0, and plus two at round speed 2, hence the sizes 4 and 5.
TEST(DevozuPuzzleTest, OneIntruderSlotAndASecondFromRoundSpeedTwo) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Shuffle::seedForTests(seed);
        const std::u16string slow = FSMDevozuStateInit::makePuzzle(u"cat", 0);
        EXPECT_EQ(slow.size(), 4u);
        EXPECT_EQ(std::count(slow.begin(), slow.end(), u'9'), 1);
        const std::u16string fast = FSMDevozuStateInit::makePuzzle(u"cat", 2);
        EXPECT_EQ(fast.size(), 5u);
        EXPECT_EQ(std::count(fast.begin(), fast.end(), u'9'), 2);
        std::u16string letters = fast;
        // With the place holders taken out the rest must read "cat", so intruders are inserted
        // between letters and the letters themselves aren't shuffled.
        std::erase(letters, u'9');
        EXPECT_EQ(letters, u"cat") << "the word's letters keep their order";
    }
    EXPECT_EQ(FSMDevozuStateInit::makePuzzle(u"a", 2), u"9a") << "one letter, one intruder";
}

TEST(DevozuPuzzleTest, IntrudersAreNeverLettersOfTheWord) {
    const std::u16string pool = RockLetter::intruders("Cat");
    // The alphabet's 26 letters less C, A and T. The word is given in mixed case and checked in
    // capitals, so case must not let a letter through.
    EXPECT_EQ(pool.size(), 23u);
    for (char16_t letter : u"CAT") {
        // A range-for over a string literal also visits its terminating zero, which is no letter.
        if (letter) {
            EXPECT_EQ(pool.find(letter), std::u16string::npos);
        }
    }
}

class DevozuGameTest : public arcadetest::ArcadeGameTest {
protected:
    // The phone's rotation never hands Devozu out: the engine begins its turn as it begins any
    // other, in place of a Plane turn (whose pause handler goes with its screens).
    void beginDevozu(int32_t from = 11) {
        startGame(from);
        engine()->clear();
        harness->step(1);
        engine()->current_game = GameList::Game::GAME_14;
        engine()->begin();
        harness->step(3);
    }

    void startDevozu() {
        beginDevozu();
        ASSERT_NE(FSMDevozuComponent::find(), nullptr);
        tower = engine::GameObject::findObjectOfType<RockOrder>();
        ASSERT_NE(tower, nullptr);
        // Taps count once the tower has come in.
        harness->stepSeconds(1.3);
        ASSERT_FALSE(FSMDevozuStateInit::entrance);
    }

    // Searches the rocks still standing and returns the first of the wanted kind, or null if there
    // is none.
    engine::GameObject* rock(bool intruder) {
        for (engine::GameObject* standing : tower->standing()) {
            if (standing->getComponentInChildren<RockLetter>(true)->isIntruder() == intruder) return standing;
        }
        return nullptr;
    }

    engine::Vector2 pointOf(engine::GameObject* object) { return ArcadeTap::screenPointOf(object->transform()->position()); }

    RockOrder* tower = nullptr;
};

TEST_F(DevozuGameTest, TheTowerSpellsTheWordWithOneIntruder) {
    startDevozu();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap incorrect letters");
    // The word is looked up by the id that the running controller holds, so the test needs no
    // knowledge of which word was drawn.
    const auto word = LanguageDataManager::instance().getWordByID("C1", FSMDevozuComponent::find()->controller().model().wordID);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(GameSceneTools::descriptionText("Text (1)")->text(), word->sourceWord);
    const auto standing = tower->standing();
    EXPECT_EQ(static_cast<int32_t>(standing.size()), tower->howManyrocks);
    int intruders = 0;
    for (engine::GameObject* rock : standing) intruders += rock->getComponentInChildren<RockLetter>(true)->isIntruder() ? 1 : 0;
    EXPECT_EQ(intruders, 1) << "round speed 0: one intruder";
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -50);
    // The turn was begun as `GAME_14`, and the id recorded for it is 13.
    EXPECT_EQ(engine()->games->previousGame(), kDevozu);
}

struct Round {
    Pointer pointer;
    bool right;
};

class DevozuRoundsTest : public DevozuGameTest, public ::testing::WithParamInterface<Round> {};

// `elapsed()` moves the opposite way to a time budget: a right tap takes 2 s off and a wrong one
// adds 3 s. Tapping the one intruder ends the round; tapping a letter of the word makes a rock
// fall and leaves the round running.
TEST_P(DevozuRoundsTest, ATapIsJudgedOnceWhateverTheTowersHeight) {
    const Round round = GetParam();
    startDevozu();
    // With the 1.3 s of the entrance, about 3.3 s have passed, enough for a right tap to take its
    // full 2 s back.
    harness->stepSeconds(2);
    engine::GameObject* tapped = rock(round.right);
    ASSERT_NE(tapped, nullptr);
    const float before = elapsed();
    const int32_t score = engine()->getScore();
    press(pointOf(tapped), round.pointer);
    if (round.right) {
        EXPECT_NEAR(elapsed() - before, -2.0f, 0.1f) << "the tuning's correct seconds, once";
        EXPECT_EQ(engine()->getScore(), score + 1000) << "the points once";
        EXPECT_EQ(tower->totalScore, 1000);
        harness->stepSeconds(2);
        EXPECT_EQ(scores, 1) << "the last intruder out: the round ends once";
    } else {
        EXPECT_NEAR(elapsed() - before, 3.0f, 0.1f) << "the tuning's incorrect seconds, once";
        EXPECT_EQ(tower->fallCount, 1);
        EXPECT_EQ(engine()->getScore(), score);
        EXPECT_EQ(scores, 0);
    }
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, DevozuRoundsTest,
                         ::testing::Values(Round{Pointer::Touch, true}, Round{Pointer::Touch, false},
                                           Round{Pointer::Mouse, true}, Round{Pointer::Mouse, false}));

// Taps a letter that belongs to the word, since a counted tap would show twice, as a fall and as 3
// s. The same tap after the pause does count, which proves that the first one was aimed well and
// was ignored because of the pause.
TEST_F(DevozuGameTest, PauseIgnoresTaps) {
    startDevozu();
    engine::GameObject* letter = rock(false);
    ASSERT_NE(letter, nullptr);
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    const float before = elapsed();
    press(pointOf(letter), Pointer::Touch);
    EXPECT_EQ(tower->fallCount, 0);
    EXPECT_NEAR(elapsed() - before, 0, 0.1f);
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    press(pointOf(letter), Pointer::Touch);
    EXPECT_EQ(tower->fallCount, 1);
}

struct Unplayable {
    const char* why;
    std::string target;
    int32_t from;  // a game that plays with these words, whose turn Devozu takes
};

class DevozuUnplayableTest : public DevozuGameTest, public ::testing::WithParamInterface<Unplayable> {};

TEST_P(DevozuUnplayableTest, TheGameIsSkippedOnce) {
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        for (const auto& [wordID, word] : *lesson->words) word->targetWord = GetParam().target;
    }
    beginDevozu(GetParam().from);
    harness->step(8);
    EXPECT_EQ(skips, 1) << GetParam().why << ": skipped once";
    EXPECT_EQ(scores, 0);
}

// Seven letters and the one intruder of round speed 0 add up to eight rocks.
INSTANTIATE_TEST_SUITE_P(Words, DevozuUnplayableTest,
                         ::testing::Values(Unplayable{"seven letters make eight rocks", "abcdefg", 11},
                                           Unplayable{"no word fits the request", "abcdefgh abcdefgh abcdefgh", 3}));

// Each 3D game sets the gravity it needs: the one after Devozu does not inherit Devozu's.
TEST_F(DevozuGameTest, TheNextGameSetsItsOwnGravity) {
    // Sets -50 by hand instead of playing Devozu first, so the default value found later must come
    // from the Plane game's own start.
    engine::Physics::setGravity({0, -50, 0});
    startGame(11);
    harness->step(4);
    ASSERT_NE(FSMPlaneComponent::find(), nullptr);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, engine::Physics::defaultGravity().y);
}

// The first frames: stone-coloured rocks with their letters, on the floor, under the help panel.
TEST_F(DevozuGameTest, TheScreenShowsTheTowerOfLetterRocks) {
    startDevozu();
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-devozu.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    engine::GameObject* stone = rock(false);
    ASSERT_NE(stone, nullptr);
    // Near the rock's left end, clear of its letter.
    const engine::Vector2 at = ArcadeTap::screenPointOf(stone->transform()->transformPoint({-0.9f, 0, 0}));
    const engine::Color colour = frame->getPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    EXPECT_NEAR(colour.r, 0.72f, 0.06f);
    EXPECT_NEAR(colour.g, 0.66f, 0.06f);
    EXPECT_NEAR(colour.b, 0.6f, 0.06f);
    EXPECT_FALSE(stone->getComponentInChildren<engine::TextMesh>(true)->text.empty());
}

// The crumbling rock is heard as the intruder goes, only while the learner allows sound effects.
class DevozuSoundsTest : public DevozuGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DevozuSoundsTest, TheTappedIntruderCrumblesWithItsSoundOnlyWithEffectsOn) {
    const bool effects = GetParam();
    listenToEffects(effects);
    startDevozu();
    harness->stepSeconds(2);
    const auto crumble = soundcheck::resourceClip("Audio/Games/Devozu/quakeRockDestroyed");
    ASSERT_NE(crumble, nullptr);
    // Recording starts just before the tap, which keeps the tower's entrance out of it.
    soundcheck::SoundRecording recording;
    press(pointOf(rock(true)), Pointer::Touch);
    // Read once the press has returned, so the window below, which closes 0.1 s later, requires
    // the crumbling to come with the tap and not at some later point of the second that follows.
    const double tapped = recording.seconds();
    harness->stepSeconds(1);
    if (effects) {
        EXPECT_TRUE(soundcheck::heardOnce(recording, *crumble, 0, tapped + 0.1));
    } else {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, DevozuSoundsTest, ::testing::Bool());

}  // namespace
