#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/rozezuz/FSMRozezuz.h"
#include "app/games/arcade/rozezuz/RozezuzPieces.h"
#include "app/games/arcade/rozezuz/RozezuzPuzzle.h"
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
using Init = FSMRozezuzStateInit;

constexpr int32_t kRozezuz = 10;
// The tuning's seconds and points: "correct" 2, "incorrect" 3, "points" 1000.
constexpr float kRightShot = 3 * 2.0f;
constexpr float kMiss = 3 / 5.0f;

struct Hiding {
    const char* word;
    int32_t roundSpeed;
    size_t gaps;
};

// How many letters a word hides, and where: never a space, each position once, the letter the
// position holds; every other character as it is.
TEST(RozezuzPuzzleTest, TheDashesMatchTheRoundSpeedAndTheWordsLastPart) {
    const Hiding cases[] = {
        {"gato", 0, 1}, {"gato", 1, 1}, {"gato", 2, 2}, {"gato", 3, 2}, {"gato", 4, 3}, {"el gato", 7, 3},
        {"ab", 4, 2},          // a last part of two letters, the whole word of two
        {"de la", 4, 2},       // two in the last part, more in the word: two dashes, two hits
        {"le a", 2, 1},        // a last part of one letter still hides one
        {"r2d2", 0, 1},        // digits are letters like any other
        {"   ", 0, 0},         // nothing to hide
    };
    for (const Hiding& c : cases) {
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            Shuffle::seedForTests(seed);
            const RozezuzPuzzle::Puzzle puzzle = RozezuzPuzzle::make(c.word, c.roundSpeed);
            ASSERT_EQ(puzzle.gaps.size(), c.gaps) << c.word << " at " << c.roundSpeed;
            std::string shown;
            for (const std::string& character : puzzle.shown) shown += character;
            std::string upper = c.word;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            EXPECT_EQ(shown, upper) << "the whole word in capitals, digits as they are";
            std::set<size_t> positions;
            for (const auto& gap : puzzle.gaps) {
                positions.insert(gap.position);
                ASSERT_LT(gap.position, puzzle.shown.size());
                EXPECT_NE(puzzle.shown[gap.position], " ");
                EXPECT_EQ(gap.letter, puzzle.shown[gap.position]);
            }
            EXPECT_EQ(positions.size(), puzzle.gaps.size()) << "each position hidden once";
        }
    }
}

class RozezuzGameTest : public arcadetest::ArcadeGameTest {
protected:
    // A turn of Rozezuz at `roundSpeed`, stepped until shooting is allowed and the word is shown,
    // with time used up that right shots can give back.
    void startRozezuz(int32_t roundSpeed = 0) {
        startGame(kRozezuz);
        if (roundSpeed != 0) restartAt(kRozezuz, roundSpeed);
        ASSERT_NE(FSMRozezuzComponent::find(), nullptr);
        ASSERT_TRUE(stepUntil([] { return FSMRozezuzStatePlay::gamePlaying && !word()->letters.empty(); }, 3));
        harness->stepSeconds(7);
    }

    static RozezuzWordComponent* word() { return engine::GameObject::findObjectOfType<RozezuzWordComponent>(); }

    // The letters still hidden behind dashes.
    static std::vector<std::string> openLetters() {
        std::vector<std::string> open;
        for (const auto& slot : word()->letters) {
            engine::Text* text = GameSceneTools::text(slot.get(), "Letter");
            if (text->color.a == 0) open.push_back(text->getComponent<RozezuzLetterModel>()->letter);
        }
        return open;
    }

    static std::string shownWord() {
        std::string shown;
        for (const auto& slot : word()->letters) {
            engine::Text* text = GameSceneTools::text(slot.get(), "Letter");
            shown += text->color.a == 0 ? "-" : text->text();
        }
        return shown;
    }

    static int dashes() {
        int shown = 0;
        for (const auto& slot : word()->letters) shown += GameSceneTools::child(slot.get(), "Dash")->activeSelf() ? 1 : 0;
        return shown;
    }

    // A tin in full view whose letter is (or is not) one still to find.
    static engine::GameObject* tinInView(bool hidden) {
        const std::vector<std::string> open = openLetters();
        for (auto* tin : engine::GameObject::findObjectsOfType<RozezuzTinComponent>()) {
            const float x = tin->transform()->localPosition().x;
            const std::string letter = RozezuzTinComponent::letterText(tin->gameObject())->text;
            const bool isOpen = std::find(open.begin(), open.end(), letter) != open.end();
            if (x > -7 && x < 7 && isOpen == hidden) return tin->gameObject();
        }
        return nullptr;
    }

    engine::GameObject* waitForTin(bool hidden) {
        engine::GameObject* found = nullptr;
        stepUntil([&] { return (found = tinInView(hidden)) != nullptr; }, 25);
        return found;
    }

    void shoot(engine::GameObject* tin, Pointer pointer) { press(ArcadeTap::screenPointOf(tin->transform()->position()), pointer); }
};

struct Shot {
    Pointer pointer;
    bool right;
};

class RozezuzShotsTest : public RozezuzGameTest, public ::testing::WithParamInterface<Shot> {};

// One shot is judged once, whatever the length of the word: a right one gives three times the
// tuning's seconds back and its points once, a miss takes a fifth of its wrong seconds once.
TEST_P(RozezuzShotsTest, AShotIsJudgedOnce) {
    const Shot shot = GetParam();
    useTargetWord("caballo");
    startRozezuz();
    ASSERT_EQ(Init::counter, 1);
    engine::GameObject* tin = waitForTin(shot.right);
    ASSERT_NE(tin, nullptr);
    const float before = budget();
    const int32_t score = engine()->getScore();
    shoot(tin, shot.pointer);
    harness->stepSeconds(0.3);
    if (shot.right) {
        EXPECT_NEAR(budget() - before, kRightShot, 0.05f) << "only the right shot's reward, no penalty per letter";
        EXPECT_EQ(engine()->getScore(), score + 1000);
        EXPECT_EQ(shownWord(), "CABALLO") << "the dash shows its letter";
        harness->stepSeconds(2);
        EXPECT_EQ(scores, 1) << "the last dash filled: the turn ends once";
    } else {
        EXPECT_NEAR(budget() - before, -kMiss, 0.05f) << "one fifth of the wrong seconds, once";
        EXPECT_EQ(engine()->getScore(), score);
        EXPECT_EQ(openLetters().size(), 1u);
        harness->stepSeconds(2);
        EXPECT_EQ(scores, 0);
    }
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Shots, RozezuzShotsTest,
                         ::testing::Values(Shot{Pointer::Touch, true}, Shot{Pointer::Touch, false}, Shot{Pointer::Mouse, true},
                                           Shot{Pointer::Mouse, false}));

// A word whose last part is shorter than the whole hides as many letters as its dashes show and
// needs as many hits: it can be won.
TEST_F(RozezuzGameTest, AWordWithAShortLastPartCanStillBeWon) {
    useTargetWord("de la");
    startRozezuz(4);
    ASSERT_EQ(Init::counter, 2);
    EXPECT_EQ(dashes(), 2);
    EXPECT_EQ(openLetters().size(), 2u);
    for (int hit = 0; hit < 2; ++hit) {
        engine::GameObject* tin = waitForTin(true);
        ASSERT_NE(tin, nullptr) << "hit " << hit;
        shoot(tin, Pointer::Mouse);
        harness->stepSeconds(0.2);
    }
    harness->stepSeconds(2);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(skips, 0);
}

// Digits in a word are letters like any other: no extra dashes.
TEST_F(RozezuzGameTest, DigitsInAWordShowAsThemselves) {
    useTargetWord("r2d2");
    startRozezuz();
    EXPECT_EQ(dashes(), 1);
    const std::string shown = shownWord();
    const std::string whole = "R2D2";
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '-'), 1);
    for (size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(shown[i] == '-' || shown[i] == whole[i]) << shown;
    EXPECT_EQ(word()->targetAnswer, whole);
}

TEST_F(RozezuzGameTest, AWordWithNoLetterToHideSkipsTheGameOnce) {
    useTargetWord("    ");
    startGame(kRozezuz);
    // Only this game rotates: every turn is skipped, each by exactly one end, and the next begins.
    // In every frame the turns ended are the turns begun, less the one that is running.
    for (int frame = 0; frame < 30; ++frame) {
        harness->step();
        const int32_t running = flowState() == FSMGameEngineStates::In_Game ? 1 : 0;
        ASSERT_EQ(skips + running, turns) << "frame " << frame;
    }
    EXPECT_GE(turns, 3);
    EXPECT_EQ(scores, 0);
}

// The handler is registered twice, once by the pause piece and once by the set-up; Exit takes
// both off, and none runs once the game has gone.
TEST_F(RozezuzGameTest, PauseStopsShotsAndItsTwoRegistrationsGoAtExit) {
    startGame(kRozezuz);
    FSMRozezuzPause* pause = engine::GameObject::findObjectOfType<FSMRozezuzPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->attached(), 2);
    // The engine's own listeners, and the game's two.
    const int32_t listening = listenersOf<GamePauseEvent>(*engine()->event_dispatcher);
    ASSERT_TRUE(stepUntil([] { return FSMRozezuzStatePlay::gamePlaying && !word()->letters.empty(); }, 3));

    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_FALSE(RozezuzHits::active_input);
    engine::GameObject* scene = engine::GameObject::find("RozezuzGame_Mobile(Clone)");
    EXPECT_FALSE(scene->getComponent<GunShot>()->enabled());
    engine::GameObject* tin = waitForTin(false);
    ASSERT_NE(tin, nullptr);
    const float before = budget();
    shoot(tin, Pointer::Touch);
    harness->stepSeconds(0.3);
    EXPECT_NEAR(budget() - before, 0, 0.05f) << "while paused a tap is not judged";
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_TRUE(RozezuzHits::active_input);
    EXPECT_TRUE(scene->getComponent<GunShot>()->enabled());

    FSMRozezuzComponent::find()->onBack();
    harness->step(4);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), listening - 2) << "both registrations taken off";
    RozezuzHits::active_input = true;
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_TRUE(RozezuzHits::active_input) << "no handler of the gone game runs";
}

// Removed by the engine without reaching Exit (the countdown ran out), the game takes both of its
// registrations with it.
TEST_F(RozezuzGameTest, TheRegistrationsGoWithTheGamesObjects) {
    startGame(kRozezuz);
    ASSERT_EQ(engine::GameObject::findObjectOfType<FSMRozezuzPause>()->attached(), 2);
    const int32_t listening = listenersOf<GamePauseEvent>(*engine()->event_dispatcher);
    engine()->clear();
    harness->step(2);
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), listening - 2);
}

TEST_F(RozezuzGameTest, TheGameSetsItsOwnGravity) {
    engine::Physics::setGravity({0, -50, 0});
    startGame(kRozezuz);
    ASSERT_NE(FSMRozezuzComponent::find(), nullptr);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, engine::Physics::defaultGravity().y);
}

// The first frames: the prompt and the word in the learner's language, the two rows of silver tins
// with their red and white targets and letters, and the word below with its dash.
TEST_F(RozezuzGameTest, TheScreenShowsTheGalleryAndTheWord) {
    startRozezuz();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Shoot CORRECT letters to spell:");
    const auto wordRecord = LanguageDataManager::instance().getWordByID("C1", FSMRozezuzComponent::find()->controller().model().wordID);
    ASSERT_NE(wordRecord, nullptr);
    EXPECT_EQ(GameSceneTools::descriptionText("Text (1)")->text(), wordRecord->sourceWord);
    EXPECT_EQ(dashes(), 1);
    EXPECT_EQ(engine::GameObject::findObjectsOfType<RozezuzTinComponent>().size(), 16u);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-rozezuz.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    engine::GameObject* tin = tinInView(false);
    ASSERT_NE(tin, nullptr);
    EXPECT_FALSE(RozezuzTinComponent::letterText(tin)->text.empty());
    // The can's body near its top edge, above the target.
    const engine::Color body = arcadetest::pixelAt(frame, ArcadeTap::screenPointOf(tin->transform()->transformPoint({0, 1.55f, 0})));
    EXPECT_NEAR(body.r, 0.78f, 0.08f);
    EXPECT_NEAR(body.g, 0.8f, 0.08f);
    EXPECT_NEAR(body.b, 0.83f, 0.08f);
    // The target's outer ring is red.
    const engine::Color ring = arcadetest::pixelAt(frame, ArcadeTap::screenPointOf(tin->transform()->transformPoint({1.1f, 0, 0})));
    EXPECT_GT(ring.r, 0.6f);
    EXPECT_LT(ring.g, 0.4f);
}

// Every shot rings out; a miss sounds wrong 0.1 s later, and a hit rings on the tin and sounds right
// 0.1 s later, all only while the learner allows sound effects.
class RozezuzSoundsTest : public RozezuzGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RozezuzSoundsTest, EveryShotRingsAMissSoundsWrongAndAHitRingsTheTin) {
    const bool effects = GetParam();
    listenToEffects(effects);
    useTargetWord("caballo");
    startRozezuz();
    const auto gunshot = soundcheck::resourceClip("Audio/Games/Rozezuz/Ricochet");
    const auto tinHit = soundcheck::resourceClip("Audio/Games/Rozezuz/TinHit");
    const auto wrong = soundcheck::resourceClip("Audio/Games/InCorrect");
    const auto right = soundcheck::resourceClip("Audio/Games/GameCorrect");
    engine::GameObject* tin = waitForTin(false);
    ASSERT_NE(tin, nullptr);
    soundcheck::SoundRecording recording;
    shoot(tin, Pointer::Touch);
    harness->stepSeconds(1);
    tin = waitForTin(true);
    ASSERT_NE(tin, nullptr);
    const double hitFrom = recording.seconds();
    shoot(tin, Pointer::Touch);
    harness->stepSeconds(1);
    if (!effects) {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
        return;
    }
    // Each verdict comes in over the shot: heard, it is taken out to hear the shot under it.
    EXPECT_NEAR(soundcheck::startOf(recording, *wrong, 0, hitFrom), 0.1, 0.05) << "the miss's verdict";
    ASSERT_TRUE(soundcheck::takenOut(recording, *wrong, 0, hitFrom));
    EXPECT_TRUE(soundcheck::heardOnce(recording, *gunshot, 0, 0.1)) << "the missing shot";
    EXPECT_TRUE(soundcheck::notHeard(recording, *tinHit, 0, hitFrom)) << "a miss does not ring the tin";
    EXPECT_TRUE(soundcheck::notHeard(recording, *right, 0, hitFrom));
    EXPECT_NEAR(soundcheck::startOf(recording, *right, hitFrom, recording.seconds()), hitFrom + 0.1, 0.05)
        << "the hit's verdict";
    ASSERT_TRUE(soundcheck::takenOut(recording, *right, hitFrom, recording.seconds()));
    EXPECT_TRUE(soundcheck::heardOnce(recording, *gunshot, hitFrom, hitFrom + 0.1)) << "the hitting shot";
    EXPECT_TRUE(soundcheck::heardOnce(recording, *tinHit, hitFrom, hitFrom + 0.1));
    EXPECT_TRUE(soundcheck::notHeard(recording, *wrong, hitFrom));
}

INSTANTIATE_TEST_SUITE_P(Effects, RozezuzSoundsTest, ::testing::Bool());

}  // namespace
