/*
 * Covers the basketball game from its pure puzzle code up to a full turn played through injected
 * pointer input. The puzzle tests call `BasketballPuzzle` directly with fixed seeds, while the
 * game tests start a turn, find a ball by its letter and flick it at the hoop. A flick is worked
 * out from the same launch speed and gravity that the ball flies with, so gravity, hoop position
 * and ball position must be settled before a throw. What the verdict did is then read from the
 * time budget, the score, the word shown and the counts of ended and skipped turns. The missing
 * letters are static state, filled in when a turn starts, so helpers that read them need a started
 * turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/basketball/BasketballPieces.h"
#include "app/games/arcade/basketball/BasketballPuzzle.h"
#include "app/games/arcade/basketball/FSMBasketball.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;
using Init = FSMBasketballStateInit;

constexpr int32_t kBasketball = 16;

// The gap count depends on both the round speed and the word's length: CHAT gets one gap at speeds
// 0 and 1 and two at speed 2, but A at speed 2 has just one letter to hide and gets one. The
// digits of R2D2 don't stop it from having two gaps.
TEST(BasketballPuzzleTest, TheWordsLastPartWithOneGapOrTwo) {
    EXPECT_EQ(BasketballPuzzle::puzzleWord("le chat"), "CHAT");
    EXPECT_EQ(BasketballPuzzle::puzzleWord("perro"), "PERRO");
    struct Case {
        const char* word;
        int32_t roundSpeed;
        size_t gaps;
    };
    for (const Case& c : {Case{"CHAT", 0, 1}, Case{"CHAT", 1, 1}, Case{"CHAT", 2, 2}, Case{"A", 2, 1}, Case{"", 0, 0},
                          Case{"R2D2", 2, 2}}) {
        // Gap positions are drawn at random, so ten fixed seeds try several draws while a failure
        // stays repeatable.
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Shuffle::seedForTests(seed);
            const BasketballPuzzle::Puzzle puzzle = BasketballPuzzle::make(c.word, c.roundSpeed);
            ASSERT_EQ(puzzle.gaps.size(), c.gaps) << c.word << " at " << c.roundSpeed;
            // An empty word has no gap, so `gaps[0]` below would be out of range.
            if (c.gaps == 0) continue;
            EXPECT_EQ(puzzle.missingLetter01, puzzle.letters[puzzle.gaps[0]]);
            if (c.gaps == 1) {
                EXPECT_TRUE(puzzle.missingLetter02.empty());
                continue;
            }
            EXPECT_NE(puzzle.gaps[0], puzzle.gaps[1]);
            EXPECT_EQ(puzzle.missingLetter02, puzzle.letters[puzzle.gaps[1]]);
        }
    }
}

// Pool, distractor check and rack belong together: the pool supplies wrong letters,
// `hasDistractor` tells whether it holds one that isn't missing, and `rack` puts the missing
// letters among the balls.
TEST(BasketballPuzzleTest, ThePoolAndTheRack) {
    // Unlike `puzzleWord`, the pool takes in the whole phrase: the S can come from "oso" alone,
    // and the space is dropped. Repeated letters are kept once, in order of first appearance.
    const std::vector<std::string> pool = BasketballPuzzle::pool({"perro", "oso pez"});
    EXPECT_EQ(pool, (std::vector<std::string>{"P", "E", "R", "O", "S", "Z"}));
    BasketballPuzzle::Puzzle one;
    one.missingLetter01 = "A";
    EXPECT_FALSE(BasketballPuzzle::hasDistractor({"A"}, one));
    EXPECT_FALSE(BasketballPuzzle::hasDistractor({}, one));
    // B is the letter that makes this true. Once B is missing as well, as in `two`, the same pool
    // has no wrong letter left.
    EXPECT_TRUE(BasketballPuzzle::hasDistractor({"A", "B"}, one));
    BasketballPuzzle::Puzzle two = one;
    two.missingLetter02 = "B";
    EXPECT_FALSE(BasketballPuzzle::hasDistractor({"A", "B"}, two));

    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Shuffle::seedForTests(seed);
        const auto rack = BasketballPuzzle::rack({"Q", "X", "Z", "J"}, {"P", "E", "R", "A", "O"}, one);
        ASSERT_EQ(rack.size(), 4u);
        EXPECT_GE(std::count(rack.begin(), rack.end(), "A"), 1) << "the missing letter is on a ball";
        EXPECT_LE(std::count(rack.begin(), rack.end(), "A"), 2) << "only the third wrong ball is not redrawn";
        // The pool offers A and B again here, yet with two missing letters each must end up on
        // exactly one ball.
        const auto both = BasketballPuzzle::rack({"Q", "X", "Z", "J"}, {"A", "B", "C"}, two);
        EXPECT_EQ(std::count(both.begin(), both.end(), "A"), 1);
        EXPECT_EQ(std::count(both.begin(), both.end(), "B"), 1);
    }
}

// Fixture for a running turn. `startBasketball` must come before the helpers, since they look up
// scene objects and compare letters with those the turn has chosen.
class BasketballGameTest : public arcadetest::ArcadeGameTest {
protected:
    // A turn of Basketball with time used up that right balls can give back.
    void startBasketball(int32_t roundSpeed = 0) {
        startGame(kBasketball);
        if (roundSpeed != 0) restartAt(kBasketball, roundSpeed);
        ASSERT_NE(FSMBasketballComponent::find(), nullptr);
        // Three seconds is more than the two that a right ball gives back, so the gain shows in
        // full.
        harness->stepSeconds(3);
        checker = engine::GameObject::findObjectOfType<BasketballCheckAnswer>();
        ASSERT_NE(checker, nullptr);
    }

    // Looks the balls up afresh on each call. `find` returns null for a hidden object, as the
    // pause test shows for "balls", so this must not be called while the game is paused.
    static std::vector<engine::GameObject*> rack() {
        std::vector<engine::GameObject*> balls;
        for (engine::Transform* ball : engine::GameObject::find("balls")->transform()->children()) balls.push_back(ball->gameObject());
        return balls;
    }

    static std::string letterOf(engine::GameObject* rackBall) { return GameSceneTools::textIn(rackBall)->text(); }

    // Finds the first ball that does, or does not, carry the first missing letter; null if there
    // is none. The second missing letter isn't considered, so at round speed 2 a ball that fits
    // the second gap counts as wrong here.
    static engine::GameObject* rackBall(bool right) {
        for (engine::GameObject* ball : rack()) {
            if ((letterOf(ball) == Init::missingLetter01) == right) return ball;
        }
        return nullptr;
    }

    static engine::Vector2 centreOf(engine::GameObject* object) {
        const engine::Rect bounds = engine::UiSystem::screenBounds(object->rectTransform());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    // The flick from the rack ball that drops it through the hoop's trigger (or `offset` world units
    // beside it): the ball leaves at 28 units a second upwards under a gravity of 50, and a flick's
    // sideways part d.x gives it 14 d.x sideways.
    void throwBall(engine::GameObject* ball, Pointer pointer, float offset = 0) {
        const engine::Vector2 from = centreOf(ball);
        engine::Ray ray;
        ASSERT_TRUE(ArcadeTap::ray(from, ray));
        const engine::Vector3 hoop = engine::GameObject::find("check01")->transform()->position();
        const float rise = hoop.y - ray.origin.y;
        // The later root of rise = 28t - 25t², which is when the ball passes the hoop's height on
        // its way down. With a rise of 4 it is (28 + 19.6) / 50, about 0.95 s. The rise must stay
        // within 7.84, the top of the flight, or the root has no real value.
        const float falling = (28 + std::sqrt(28.0f * 28.0f - 100 * rise)) / 50;
        // The sideways part of a unit direction that covers the distance in the falling time: 2.5
        // units in 0.95 s needs about 0.19. The clamp keeps it below 1, so the square root in the
        // next steps can't reach zero.
        const float sideways = std::clamp((hoop.x + offset - ray.origin.x) / falling / 14, -0.9f, 0.9f);
        const float up = 200;
        // Turns the direction back into pixels: for a sideways part s, the drag goes s / sqrt(1 -
        // s²) across for each pixel up. With s = 0.19 and 200 up, that is about 39 pixels across.
        const engine::Vector2 to{from.x + sideways * up / std::sqrt(1 - sideways * sideways), from.y + up};
        arcadetest::drag(*harness, pointer, from, to, 6);
    }

    std::string puzzleShown() const { return shownWord(); }

    // Null until `startBasketball` has found it in the scene.
    BasketballCheckAnswer* checker = nullptr;
};

struct Throw {
    Pointer pointer;
    bool right;
};

class BasketballThrowsTest : public BasketballGameTest, public ::testing::WithParamInterface<Throw> {};

// The score, budget, word and missing letter are copied before the throw, because the verdict
// changes what the live ones report. `budget()` does not run down as time passes, so the whole
// difference comes from the verdict: +2 for a right ball, -3 for a wrong one.
TEST_P(BasketballThrowsTest, ABallThroughTheHoopIsJudgedOnce) {
    const Throw shot = GetParam();
    startBasketball();
    ASSERT_FALSE(Init::missingLetter01.empty());
    ASSERT_TRUE(Init::missingLetter02.empty()) << "round speed 0: one gap";
    const std::string missing = Init::missingLetter01;
    engine::GameObject* ball = rackBall(shot.right);
    ASSERT_NE(ball, nullptr);
    const std::string before = puzzleShown();
    ASSERT_EQ(std::count(before.begin(), before.end(), '_'), 1);
    const float time = budget();
    const int32_t score = engine()->getScore();
    throwBall(ball, shot.pointer);
    EXPECT_FALSE(ball->getComponent<engine::Image>()->enabled()) << "the rack shows a gap";
    // Waits for either verdict, up to three seconds. A right ball is noticed by its points; a
    // wrong one by the budget dropping more than 1, which its 3 second loss does.
    ASSERT_TRUE(stepUntil([&] { return checker->totalScore > 0 || budget() < time - 1; }, 3)) << "the ball reached the hoop";
    if (shot.right) {
        EXPECT_NEAR(budget() - time, 2, 0.05f) << "the tuning's correct seconds, once";
        EXPECT_EQ(engine()->getScore(), score + 1000);
        EXPECT_EQ(checker->totalScore, 1000);
        std::string after = before;
        // Swaps a single char for the dash, which relies on the missing letter being one byte
        // long. The check above has made sure that there is one dash to replace.
        std::replace(after.begin(), after.end(), '_', missing[0]);
        EXPECT_EQ(puzzleShown(), after);
        EXPECT_TRUE(checker->tick->activeSelf());
        harness->stepSeconds(3);
        EXPECT_EQ(scores, 1) << "the last gap filled: the turn ends once, two seconds on";
    } else {
        EXPECT_NEAR(budget() - time, -3, 0.05f) << "the tuning's incorrect seconds, once";
        EXPECT_EQ(engine()->getScore(), score);
        EXPECT_TRUE(checker->cross->activeSelf());
        harness->stepSeconds(3);
        EXPECT_EQ(scores, 0);
        EXPECT_EQ(puzzleShown(), before);
        EXPECT_FALSE(ball->getComponent<engine::Image>()->enabled()) << "a judged ball does not come back";
    }
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Throws, BasketballThrowsTest,
                         ::testing::Values(Throw{Pointer::Touch, true}, Throw{Pointer::Touch, false}, Throw{Pointer::Mouse, true},
                                           Throw{Pointer::Mouse, false}));

// Throws a wrong ball 2.5 units beside the hoop. Had it been judged, the budget would have dropped
// by 3, far beyond the 0.05 allowed.
TEST_F(BasketballGameTest, AMissComesBackToTheRack) {
    startBasketball();
    engine::GameObject* ball = rackBall(false);
    ASSERT_NE(ball, nullptr);
    const float time = budget();
    throwBall(ball, Pointer::Mouse, 2.5f);
    harness->stepSeconds(3);
    EXPECT_NEAR(budget() - time, 0, 0.05f) << "a miss is not judged";
    EXPECT_TRUE(ball->getComponent<engine::Image>()->enabled());
    EXPECT_NEAR(ball->transform()->localPosition().y, 0, 1) << "back in its place";
    EXPECT_TRUE(engine::GameObject::findObjectsOfType<BasketBallShootComponent>().empty());
}

// Presses the right ball without moving the pointer. The ball must still be shown in the rack and
// no thrown ball may exist after two frames.
TEST_F(BasketballGameTest, APressWithoutAFlickThrowsNothing) {
    startBasketball();
    engine::GameObject* ball = rackBall(true);
    press(centreOf(ball), Pointer::Touch);
    harness->step(2);
    EXPECT_TRUE(engine::GameObject::findObjectsOfType<BasketBallShootComponent>().empty());
    EXPECT_TRUE(ball->getComponent<engine::Image>()->enabled());
}

// Round speed 2: two gaps, both letters on balls; the hoop swings from round speed 1 on.
TEST_F(BasketballGameTest, TwoGapsAndASwingingHoopAtRoundSpeedTwo) {
    startBasketball(2);
    EXPECT_FALSE(Init::missingLetter02.empty());
    const std::string shown = puzzleShown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 2);
    std::vector<std::string> letters;
    for (engine::GameObject* ball : rack()) letters.push_back(letterOf(ball));
    EXPECT_NE(std::find(letters.begin(), letters.end(), Init::missingLetter01), letters.end());
    EXPECT_NE(std::find(letters.begin(), letters.end(), Init::missingLetter02), letters.end());
    auto* swing = engine::GameObject::find("basketMain")->getComponent<BasketBallNetAnimation>();
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->hozSpeed, 0.7f);
    EXPECT_FLOAT_EQ(swing->ampHoz, 3);
    // The hoop's place is a function of its own clock: x = 3 sin(0.7 t), so at t = 1 it stands at
    // about 1.93 and it swings between -3 and 3. Reading `swing->time` spares the test from
    // knowing how long the turn has run.
    EXPECT_NEAR(engine::GameObject::find("basketMain")->transform()->position().x, 3 * std::sin(swing->time * 0.7f), 1e-3f);
    EXPECT_NE(engine::GameObject::find("netCam"), nullptr) << "the net's camera";
}

TEST_F(BasketballGameTest, DigitsInTheWordShowAsThemselves) {
    // Has to come before the start, because the puzzle is made from the word when the turn begins.
    useTargetWord("r2d2");
    startBasketball();
    const std::string shown = puzzleShown();
    const std::string whole = "R2D2";
    // Equal lengths make the index comparison below valid: the shown word has one char for each
    // letter, without spaces between them.
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 1) << "one gap at round speed 0, the digits shown";
    for (size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(shown[i] == '_' || shown[i] == whole[i]) << shown;
}

// `targets` are dealt to the lesson words in order and the last one is repeated for the rest, so a
// single entry gives all words the same text.
struct Unplayable {
    const char* why;
    std::vector<std::string> targets;
};

class BasketballUnplayableTest : public BasketballGameTest, public ::testing::WithParamInterface<Unplayable> {};

// Words that cannot make a round skip each turn once, and nothing is shown.
TEST_P(BasketballUnplayableTest, EachTurnIsSkippedOnce) {
    size_t index = 0;
    const auto& targets = GetParam().targets;
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        // The index is held at the last entry: with "gato" and the long word, the first word
        // becomes "gato" and the others the long one.
        for (const auto& [wordID, word] : *lesson->words) word->targetWord = targets[std::min(index++, targets.size() - 1)];
    }
    // Started directly, since `startBasketball` asserts that a game is on screen, which these
    // words don't lead to.
    startGame(kBasketball);
    harness->step(8);
    EXPECT_GE(skips, 1) << GetParam().why;
    EXPECT_GE(turns - skips, 0);
    // Turns begun and turns skipped may differ by the one turn still under way. A larger gap would
    // mean a turn that ended without its skip, and a negative one a turn skipped twice.
    EXPECT_LE(turns - skips, 1);
    EXPECT_EQ(scores, 0);
}

// With "a" as the only word the pool is just A, which is also the missing letter, so there is no
// distractor.
INSTANTIATE_TEST_SUITE_P(Words, BasketballUnplayableTest,
                         ::testing::Values(Unplayable{"no wrong letter in the pool", {"a"}},
                                           Unplayable{"one word only", {"gato", "muchtoolongforthegame"}}));

// Follows one ball through pause and resume, then leaves the game. The listener count is taken
// while the game runs and must be one lower after `onBack`, which shows that the pause handler has
// been detached.
TEST_F(BasketballGameTest, PauseHidesTheRackTheHoopAndTheBallsInFlight) {
    startGame(kBasketball);
    harness->stepSeconds(1);
    FSMBasketballPause* pause = engine::GameObject::findObjectOfType<FSMBasketballPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->attached(), 1);
    const int32_t listening = listenersOf<GamePauseEvent>(*engine()->event_dispatcher);
    engine::GameObject* ball = rackBall(false);
    // Aimed well beside the hoop, so that the ball isn't judged and is still in flight when the
    // pause arrives.
    throwBall(ball, Pointer::Touch, 2.5f);
    ASSERT_EQ(engine::GameObject::findObjectsOfType<BasketBallShootComponent>().size(), 1u);
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_TRUE(Init::gamePaused);
    EXPECT_EQ(engine::GameObject::find("balls"), nullptr) << "the rack is hidden";
    EXPECT_EQ(engine::GameObject::find("basketMain"), nullptr) << "the hoop is hidden";
    EXPECT_TRUE(engine::GameObject::findObjectsOfType<BasketBallShootComponent>().empty()) << "the flying ball is hidden";
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_FALSE(Init::gamePaused);
    EXPECT_NE(engine::GameObject::find("basketMain"), nullptr);
    EXPECT_EQ(engine::GameObject::findObjectsOfType<BasketBallShootComponent>().size(), 1u);

    FSMBasketballComponent::find()->onBack();
    harness->step(4);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), listening - 1);
}

TEST_F(BasketballGameTest, TheGameSetsTheGravityItsBallsNeed) {
    // Starts from a different gravity, so the -50 can only have been set by the game. `throwBall`
    // counts on that same value.
    engine::Physics::setGravity({0, -9.81f, 0});
    startBasketball();
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -50);
}

// The first frames: the prompt with the word's gap, the backboard and the orange rack balls with
// their letters.
TEST_F(BasketballGameTest, TheScreenShowsTheHoopAndTheRack) {
    startBasketball();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Swipe the correct ball into the net");
    const std::string shown = puzzleShown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 1);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-basketball.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    for (engine::GameObject* ball : rack()) {
        EXPECT_EQ(letterOf(ball).size(), 1u);
        // Inside the ball, clear of its letter.
        engine::Vector2 at = centreOf(ball);
        // Moves 38% of the ball's height down from its centre. The edge is at 50%, so the sample
        // stays inside the ball.
        at.y -= engine::UiSystem::screenBounds(ball->rectTransform()).height * 0.38f;
        const engine::Color colour = arcadetest::pixelAt(frame, at);
        EXPECT_NEAR(colour.r, 0.95f, 0.06f);
        EXPECT_NEAR(colour.g, 0.5f, 0.06f);
        EXPECT_NEAR(colour.b, 0.15f, 0.06f);
    }
    // The backboard's white above the rim, beside its square and the net.
    engine::GameObject* hoop = engine::GameObject::find("basketMain");
    // The point is given in the hoop's own space and carried through world space to the screen, so
    // the sample follows the hoop wherever it stands.
    const engine::Color board = arcadetest::pixelAt(frame, ArcadeTap::screenPointOf(hoop->transform()->transformPoint({1.15f, 0.6f, 0})));
    EXPECT_GT(board.r, 0.9f);
    EXPECT_GT(board.g, 0.9f);
    EXPECT_GT(board.b, 0.9f);
}

// A ball that meets the rim bounces off it with one of the two bounce sounds, only while the learner
// allows sound effects.
class BasketballSoundsTest : public BasketballGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BasketballSoundsTest, ABallOnTheRimBouncesWithItsSound) {
    const bool effects = GetParam();
    listenToEffects(effects);
    startBasketball();
    // Made after the turn has started, so that what it holds comes from the throw.
    soundcheck::SoundRecording recording;
    throwBall(rackBall(false), Pointer::Touch, 0.95f);  // onto the right-hand post of the rim
    const auto bounces = soundsPlaced(recording, "basketball_0", 2.5);
    if (!effects) {
        EXPECT_TRUE(bounces.empty());
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
        return;
    }
    ASSERT_FALSE(bounces.empty()) << "the ball did not meet the rim";
    for (const auto& bounce : bounces) {
        // Cuts the name down to the clip's file name: "basketball_01_sound" would give
        // "basketball_01". A name without "_sound" is kept whole, since `substr` then runs to the
        // end.
        const std::string clip = bounce.name.substr(0, bounce.name.find("_sound"));
        // The clip has to be heard once within 0.05 s either side of the moment its bounce was
        // placed, so a sound that comes late fails too.
        EXPECT_TRUE(soundcheck::heardOnce(recording, *soundcheck::resourceClip("Audio/Games/Basketball/" + clip),
                                          bounce.at - 0.05, bounce.at + 0.05))
            << bounce.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, BasketballSoundsTest, ::testing::Bool());

}  // namespace
