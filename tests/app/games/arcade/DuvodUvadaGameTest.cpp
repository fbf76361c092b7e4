/*
 * Covers the nut-swiping game: choosing the letters to hide, filling the pool of spare letters,
 * and judging nuts swiped in a running turn. The puzzle tests work on static state of the set-up
 * class, which a running turn shares, so values are read or copied between steps with care for
 * what changes them. Game tests wait for flying nuts, freeze one of them with a chosen letter and
 * swipe across it, which makes a random, moving game repeatable. Freezing stops the launcher, so a
 * further nut has to be added by hand before the next swipe. Results show in the elapsed time, the
 * score, the dashes in the word and the turn counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/duvoduvada/DuvodUvadaNuts.h"
#include "app/games/arcade/duvoduvada/FSMDuvodUvada.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;
using Init = FSMDuvodUvadaStateInit;

constexpr int32_t kDuvodUvada = 15;
// The name that the screen has in the scene once it is instantiated, hence the "(Clone)" ending.
constexpr const char* kScreen = "NuttyGame2D_Mobile(Clone)";
// The game time a swipe takes, over which the countdown runs on.
constexpr float kSwipeTime = 0.2f;

// Takes the last part that isn't blank, so spaces at either end don't matter. A text of nothing
// but spaces gives an empty part, which `hideLetters` then refuses.
TEST(DuvodUvadaPuzzleTest, TheLastPartWithLettersIsPlayed) {
    EXPECT_EQ(Init::lastPart("el gato"), "gato");
    EXPECT_EQ(Init::lastPart(" gato "), "gato") << "a trailing space does not empty the word";
    EXPECT_EQ(Init::lastPart("perro"), "perro");
    EXPECT_EQ(Init::lastPart("   "), "");
}

// Two gaps is the ceiling: GATO has two at round speed 2 and still two at 10. X has one letter, so
// it gets one gap whatever the speed.
TEST(DuvodUvadaPuzzleTest, OneGapTwoFromRoundSpeedTwoAndNeverMoreThanTheLetters) {
    struct Case {
        std::string part;
        int32_t roundSpeed;
        size_t gaps;
    };
    for (const Case& c : {Case{"GATO", 0, 1}, Case{"GATO", 1, 1}, Case{"GATO", 2, 2}, Case{"GATO", 10, 2},
                          Case{"X", 2, 1}, Case{"X", 12, 1}}) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Shuffle::seedForTests(seed);
            // Returns whether a letter could be hidden and leaves the result in static fields,
            // overwritten by the next call. That is why each seed is checked before the next one
            // runs.
            ASSERT_TRUE(Init::hideLetters(c.part, c.roundSpeed)) << c.part;
            ASSERT_EQ(Init::missingPositions.size(), c.gaps) << c.part << " at " << c.roundSpeed;
            EXPECT_EQ(Init::missingLettersTally, static_cast<int32_t>(c.gaps));
            EXPECT_EQ(Init::missingLetter01, Init::puzzleLetters[Init::missingPositions[0]]);
            if (c.gaps == 2) {
                EXPECT_NE(Init::missingPositions[0], Init::missingPositions[1]);
                EXPECT_EQ(Init::missingLetter02, Init::puzzleLetters[Init::missingPositions[1]]);
            } else {
                EXPECT_EQ(Init::missingLetter02, "");
            }
        }
    }
    EXPECT_FALSE(Init::hideLetters("", 0));
}

TEST(DuvodUvadaPuzzleTest, ThePoolHoldsTheSecondWordAndFourOfEachMissingLetter) {
    // The pool is static and `injectLetters` adds to it, so it is emptied first, and again at the
    // end for the tests that follow.
    Init::reset();
    Shuffle::seedForTests(3);
    ASSERT_TRUE(Init::hideLetters("BOOK", 2));
    Init::injectLetters("PERRO");
    const auto& pool = SpareLettersModel::spareLetters;
    // PERRO gives five letters, its double R kept, and the two missing letters of BOOK give four
    // copies each: 5 + 8 = 13.
    ASSERT_EQ(pool.size(), 5u + 8u);
    EXPECT_EQ(std::vector<std::string>(pool.begin(), pool.begin() + 5), (std::vector<std::string>{"P", "E", "R", "R", "O"}));
    // BOOK can lose both of its Os. The two missing letters are then equal and their copies add up
    // to eight of the same letter.
    EXPECT_EQ(std::count(pool.begin() + 5, pool.end(), Init::missingLetter01), Init::missingLetter01 == Init::missingLetter02 ? 8 : 4);
    EXPECT_EQ(std::count(pool.begin() + 5, pool.end(), Init::missingLetter02), Init::missingLetter01 == Init::missingLetter02 ? 8 : 4);
    // The interval shrinks by a tenth of a second for each step of round speed and stops at half a
    // second: speed 3 gives 0.7, speed 5 gives 0.5, and speed 9 gives 0.5 too.
    EXPECT_DOUBLE_EQ(NutLauncherComponent::launchInterval(0), 1.0);
    EXPECT_DOUBLE_EQ(NutLauncherComponent::launchInterval(3), 0.7);
    EXPECT_DOUBLE_EQ(NutLauncherComponent::launchInterval(5), 0.5);
    EXPECT_DOUBLE_EQ(NutLauncherComponent::launchInterval(9), 0.5);
    Init::reset();
}

class DuvodUvadaGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Must run before the turn starts, since the word is read when the puzzle is made.
    void setTargets(const std::string& target) {
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            for (auto& [wordID, word] : *lesson->words) word->targetWord = target;
        }
    }

    // A session of DuvodUvada whose turn plays at `roundSpeed`: a first turn at the session's own
    // speed is put away, and the next (the same game) takes the speed.
    void startDuvodUvada(int32_t roundSpeed = 0) {
        startGame(kDuvodUvada);
        if (roundSpeed != 0) {
            engine()->round_speed = roundSpeed;
            engine()->complete();
            harness->step(8);
            // The turn that was put away has been counted, so the counters start again for the
            // turn under test.
            scores = skips = 0;
        }
        ASSERT_NE(FSMDuvodUvadaComponent::find(), nullptr);
        ASSERT_EQ(FSMDuvodUvadaComponent::find()->currentState(), ArcadeStates::Initialise);
        ASSERT_TRUE(stepUntil([] { return !engine::GameObject::findObjectsOfType<NuttyPhysics>().empty(); }, 2));
        // Time to give back: the countdown cannot go below its start.
        harness->stepSeconds(2.5);
        launcher = engine::GameObject::findObjectOfType<NutLauncherComponent>();
        ASSERT_NE(launcher, nullptr);
    }

    // One nut left (the newest), held still in the middle of the sky, showing `letter`; no more
    // are launched.
    NuttyPhysics* holdNut(const std::string& letter) {
        launcher->cancelInvoke("LaunchNut");
        auto nuts = engine::GameObject::findObjectsOfType<NuttyPhysics>();
        // `ASSERT` macros return without a value and can't be used in a function that returns a
        // pointer, hence an expectation followed by a plain return.
        EXPECT_FALSE(nuts.empty());
        if (nuts.empty()) return nullptr;
        NuttyPhysics* nut = nuts.back();
        // The condition is written as `i + 1 < size` so that the last nut, the one kept, isn't
        // destroyed.
        for (size_t i = 0; i + 1 < nuts.size(); ++i) engine::destroyImmediate(nuts[i]->gameObject());
        auto* body = nut->getComponent<engine::Rigidbody2D>();
        // A kinematic body ignores gravity but still moves with its own velocity, so the speed and
        // the spin are set to zero as well.
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        nut->rectTransform()->anchoredPosition = {0, 0};
        // Both anchors at one point with a zero offset put the nut half-way across and 45% of the
        // way up its parent.
        nut->rectTransform()->anchorMin = nut->rectTransform()->anchorMax = {0.5f, 0.45f};
        // Put far below zero so that the nut isn't removed at the end of its normal life while a
        // test still waits.
        nut->deathTimer = -1000;
        GameSceneTools::textIn(nut->gameObject())->setText(letter);
        harness->step(2);
        return nut;
    }

    // Another nut, as the launcher makes them.
    void addNut() {
        ASSERT_NE(GameSceneTools::instantiate("Games/DuvodUvada/nut", engine::GameObject::find(kScreen)->transform()), nullptr);
        harness->step(1);
    }

    engine::Vector2 centreOf(engine::Component* piece) {
        const engine::Rect bounds = engine::UiSystem::screenBounds(piece->gameObject()->rectTransform());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    // A swipe across the nut, from left of it to right of it.
    void swipe(NuttyPhysics* nut, Pointer pointer) {
        // The centre is read before the drag begins. The path is 240 pixels wide and level, so it
        // crosses the nut whichever part of it counts the touch.
        const engine::Vector2 at = centreOf(nut);
        arcadetest::drag(*harness, pointer, {at.x - 120, at.y}, {at.x + 120, at.y});
    }

    std::string puzzle() const {
        engine::GameObject* label = GameSceneTools::child(engine::GameObject::find(kScreen), "DescriptionPanel/PuzzleWord");
        return label ? label->getComponent<engine::Text>()->text() : "";
    }

    // A letter that the round's word is missing, and one it does not miss.
    static std::string wrongLetter() {
        // At most two of these four letters can be missing, so one is left to return and the empty
        // string after the loop isn't reached.
        for (const char* letter : {"Q", "W", "Z", "J"}) {
            if (letter != Init::missingLetter01 && letter != Init::missingLetter02) return letter;
        }
        return "";
    }

    NutLauncherComponent* launcher = nullptr;
};

TEST_F(DuvodUvadaGameTest, TheWordShowsADashForTheMissingLetterAndTheNutsFly) {
    startDuvodUvada();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Swipe missing letters to spell");
    EXPECT_EQ(GameSceneTools::descriptionText("Text (1)")->text(), "") << "no source word";
    EXPECT_EQ(engine()->games->previousGame(), kDuvodUvada);
    const std::string shown = puzzle();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 1) << shown;
    EXPECT_EQ(Init::missingLettersTally, 1);
    EXPECT_EQ(engine::Physics2D::gravity().x, 1);
    EXPECT_EQ(engine::Physics2D::gravity().y, -10);
    // The nuts fly up from the launcher and are gone within their 3 s.
    NuttyPhysics* nut = engine::GameObject::findObjectsOfType<NuttyPhysics>().back();
    // The reference turns null when the object is destroyed, so it can be asked about the nut
    // after the nut has gone.
    engine::Ref<engine::GameObject> first(nut->gameObject());
    harness->stepSeconds(3.1);
    EXPECT_EQ(first.get(), nullptr);
}

struct Round {
    Pointer pointer;
    bool right;
    int32_t roundSpeed;
};

class DuvodUvadaRoundsTest : public DuvodUvadaGameTest, public ::testing::WithParamInterface<Round> {};

// A wrong nut stays and is swiped twice, to show that the second swipe costs nothing. A right nut
// bursts, so the right case needs a fresh nut for each gap and expects the running total: 1000
// after the first letter, 2000 after the second.
TEST_P(DuvodUvadaRoundsTest, ASwipedNutIsJudgedOnceAndTheLastLetterEndsTheTurnOnce) {
    const Round round = GetParam();
    startDuvodUvada(round.roundSpeed);
    const int32_t gaps = Init::missingLettersTally;
    EXPECT_EQ(gaps, round.roundSpeed >= 2 ? 2 : 1);
    const int32_t score = engine()->getScore();
    if (!round.right) {
        NuttyPhysics* nut = holdNut(wrongLetter());
        float before = elapsed();
        swipe(nut, round.pointer);
        EXPECT_NEAR(elapsed() - before, 3.0f, kSwipeTime) << "the tuning's incorrect seconds, once";
        EXPECT_TRUE(nut->alreadyChecked);
        before = elapsed();
        swipe(nut, round.pointer);
        EXPECT_NEAR(elapsed() - before, 0, kSwipeTime) << "a nut is judged once";
        EXPECT_EQ(engine()->getScore(), score);
        EXPECT_EQ(Init::missingLettersTally, gaps);
        harness->stepSeconds(3);
        EXPECT_EQ(scores, 0);
        EXPECT_EQ(skips, 0);
        return;
    }
    // Copied before the first swipe, so the loop doesn't depend on what a right answer does to the
    // static fields.
    const std::vector<std::string> missing = {Init::missingLetter01, Init::missingLetter02};
    for (int32_t found = 0; found < gaps; ++found) {
        NuttyPhysics* nut = holdNut(missing[static_cast<size_t>(found)]);
        const float before = elapsed();
        engine::Ref<engine::GameObject> swiped(nut->gameObject());
        swipe(nut, round.pointer);
        EXPECT_NEAR(elapsed() - before, -2.0f, kSwipeTime) << "the tuning's correct seconds, once";
        EXPECT_EQ(engine()->getScore(), score + 1000 * (found + 1)) << "the points once a letter";
        EXPECT_EQ(Init::totalScore, 1000 * (found + 1));
        EXPECT_EQ(swiped.get(), nullptr) << "a right nut bursts";
        // One pair of halves. The count is two for the second letter as well, so the first pair
        // must have gone during the wait between them.
        EXPECT_EQ(engine::GameObject::findObjectsOfType<NutPiece>().size(), 2u);
        // Leaves before the wait, because the time after the last letter is measured from here:
        // the turn has to end within the next 2.5 s.
        if (found + 1 == gaps) break;
        // Past the 0.3 s hold on the other letter, and time to give back again.
        harness->stepSeconds(2.2);
        addNut();
    }
    const std::string shown = puzzle();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 0) << shown;
    EXPECT_TRUE(Init::gameOver);
    harness->stepSeconds(2.5);
    EXPECT_EQ(scores, 1) << "2 s after the last letter the turn ends, once";
    // Three more seconds show that the end isn't reported a second time.
    harness->stepSeconds(3);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Swipes, DuvodUvadaRoundsTest,
                         ::testing::Values(Round{Pointer::Touch, true, 0}, Round{Pointer::Touch, false, 0},
                                           Round{Pointer::Mouse, true, 0}, Round{Pointer::Mouse, false, 0},
                                           Round{Pointer::Touch, true, 2}, Round{Pointer::Mouse, true, 2},
                                           Round{Pointer::Mouse, false, 2}));

TEST_F(DuvodUvadaGameTest, TheMouseOverANutWithoutItsButtonJudgesNothing) {
    startDuvodUvada();
    NuttyPhysics* nut = holdNut(wrongLetter());
    const engine::Vector2 at = centreOf(nut);
    // Thirteen moves of 20 pixels run from -120 to +120, the same path that `swipe` takes, but
    // with no button held.
    for (int i = -6; i <= 6; ++i) {
        engine::Input::injectPointerMove({at.x + 20.0f * static_cast<float>(i), at.y});
        harness->step();
    }
    EXPECT_FALSE(nut->alreadyChecked);
}

// Shows what the 0.3 s hold does when both gaps want the same letter. The first O fills both
// dashes but lowers the tally from 2 to 1, the second comes too soon and costs 3 s, and the third,
// after the wait, brings the tally to 0 and ends the game.
TEST_F(DuvodUvadaGameTest, ASecondEqualLetterCountsOnlyAfterTheHold) {
    setTargets("book");
    startDuvodUvada(2);
    // Both missing letters the O of BOOK.
    for (NuttyLetterModel* tile : engine::GameObject::findObjectsOfType<NuttyLetterModel>()) {
        // A tile with an empty `answerLetter` isn't a gap and is left alone. The tiles and the
        // static letters have to be changed together, as the random draw may have hidden other
        // letters.
        if (!tile->answerLetter.empty()) tile->answerLetter = "O";
    }
    Init::missingLetter01 = Init::missingLetter02 = "O";
    const int32_t score = engine()->getScore();
    swipe(holdNut("O"), Pointer::Touch);
    std::string shown = puzzle();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 0) << "the first O fills both dashes: " << shown;
    EXPECT_EQ(Init::missingLettersTally, 1) << "but counts once";
    EXPECT_EQ(engine()->getScore(), score + 1000);
    addNut();
    const float before = elapsed();
    swipe(holdNut("O"), Pointer::Touch);
    EXPECT_NEAR(elapsed() - before, 3.0f, kSwipeTime) << "an O within 0.3 s of the first is wrong";
    EXPECT_EQ(Init::missingLettersTally, 1);
    harness->stepSeconds(0.3);
    addNut();
    swipe(holdNut("O"), Pointer::Touch);
    EXPECT_EQ(Init::missingLettersTally, 0);
    EXPECT_TRUE(Init::gameOver);
    EXPECT_EQ(engine()->getScore(), score + 2000);
}

// One nut is swiped during the pause and again after it. It must not be marked as checked the
// first time, or the second swipe would have no effect and the game wouldn't end.
TEST_F(DuvodUvadaGameTest, PauseHoldsTheMatchingAndTheHandlerGoesWithTheGame) {
    startDuvodUvada();
    auto* pause = engine::GameObject::findObjectOfType<FSMDuvodUvadaPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->attached(), 1);
    NuttyPhysics* nut = holdNut(Init::missingLetter01);
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    const float before = elapsed();
    swipe(nut, Pointer::Touch);
    EXPECT_FALSE(nut->alreadyChecked) << "neither right nor wrong while paused";
    // The clock is compared within the time of a swipe, whereas a verdict would have moved it by 2
    // or 3 s.
    EXPECT_NEAR(elapsed(), before, kSwipeTime);
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    swipe(nut, Pointer::Touch);
    EXPECT_TRUE(Init::gameOver);
    harness->stepSeconds(2.2);
    EXPECT_EQ(pause->attached(), 0) << "Exit takes the handler off";
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), 0);
}

struct Unplayable {
    const char* why;
    std::string target;
    int32_t roundSpeed;
};

// Plays a whole round with words at the limits of the gap count: "el x" leaves just X, and round
// speed 10 goes past the range where the speed still changes the number of gaps.
class DuvodUvadaWordsTest : public DuvodUvadaGameTest, public ::testing::WithParamInterface<Unplayable> {};

// Words the set-up could not finish with: each round still gets a letter to find and ends.
TEST_P(DuvodUvadaWordsTest, EveryRoundCanBeWonOrIsSkippedOnce) {
    setTargets(GetParam().target);
    startDuvodUvada(GetParam().roundSpeed);
    ASSERT_GE(Init::missingLettersTally, 1) << GetParam().why;
    NuttyPhysics* nut = holdNut(Init::missingLetter01);
    swipe(nut, Pointer::Touch);
    if (Init::missingLettersTally > 0) {
        // Waits past the 0.3 s hold. PERRO may have lost both Rs, and the second R would otherwise
        // be judged wrong.
        harness->stepSeconds(0.4);
        addNut();
        swipe(holdNut(Init::missingLetter02), Pointer::Touch);
    }
    harness->stepSeconds(2.5);
    EXPECT_EQ(scores, 1) << GetParam().why;
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Words, DuvodUvadaWordsTest,
                         ::testing::Values(Unplayable{"a last part of one letter at round speed 2", "el x", 2},
                                           Unplayable{"round speed above 9", "perro", 10}));

TEST_F(DuvodUvadaGameTest, DigitsOfTheWordShowAsThemselves) {
    setTargets("a1b2c");
    startDuvodUvada();
    std::string shown = puzzle();
    // This game puts spaces between the letters on screen. They are removed so that positions in
    // the text match positions in the word.
    std::erase(shown, ' ');
    ASSERT_EQ(shown.size(), 5u) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 1) << "one gap at round speed 0: " << shown;
    const std::string word = "A1B2C";
    for (size_t i = 0; i < word.size(); ++i) {
        // The position of the gap is skipped, since it shows a dash; the other four places must
        // match, digits included.
        if (i != Init::missingPositions[0]) {
            EXPECT_EQ(shown[i], word[i]) << shown;
        }
    }
}

// A skip has to be asked for at a moment when the state machine accepts a change; otherwise it
// logs the sentence looked for here.
TEST_F(DuvodUvadaGameTest, WithoutWordsEveryTurnIsSkippedOnceWithoutARefusal) {
    expectEveryTurnEndsAtOnce(kDuvodUvada);
    EXPECT_FALSE(harness->logContains("states can only change on start and update"));
}

TEST_F(DuvodUvadaGameTest, TheTwoDimensionalGravityIsGivenBackWhenTheScreensGo) {
    // A value that differs from the game's own -10, so finding it again at the end shows that the
    // earlier gravity was kept and put back.
    engine::Physics2D::setGravity({0, -4});
    startDuvodUvada();
    EXPECT_EQ(engine::Physics2D::gravity().y, -10);
    engine()->complete();
    harness->step(4);
    EXPECT_EQ(engine::Physics2D::gravity().x, 0);
    EXPECT_EQ(engine::Physics2D::gravity().y, -4);
    // The gravity is global and would otherwise carry over into later tests.
    engine::Physics2D::setGravity(engine::Physics2D::defaultGravity());
}

// The first frame: the sunset with the sun in its place, the sea, and the word with its dash.
TEST_F(DuvodUvadaGameTest, TheScreenShowsTheSunsetAndThePuzzleWord) {
    // Starts the turn without the fixture's waiting, so that the picture is taken after two
    // frames.
    startGame(kDuvodUvada);
    harness->step(2);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-duvoduvada.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    engine::GameObject* sun = engine::GameObject::find("sun");
    ASSERT_NE(sun, nullptr);
    const engine::Color yellow = arcadetest::pixelAt(frame, centreOf(sun->transform()));
    EXPECT_NEAR(yellow.r, 1.0f, 0.05f);
    EXPECT_NEAR(yellow.g, 0.816f, 0.05f);
    EXPECT_NEAR(yellow.b, 0.314f, 0.05f);
    engine::GameObject* sea = engine::GameObject::find("Sea");
    const engine::Rect water = engine::UiSystem::screenBounds(sea->rectTransform());
    // Sampled 8 pixels in from the sea's left end and 20 below its top edge.
    const engine::Color blue = arcadetest::pixelAt(frame, {water.x + 8, water.y + water.height - 20});
    EXPECT_NEAR(blue.r, 0.204f, 0.05f);
    EXPECT_NEAR(blue.g, 0.455f, 0.05f);
    EXPECT_NEAR(blue.b, 0.675f, 0.05f);
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Swipe missing letters to spell");
    const std::string shown = puzzle();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), 1) << shown;
    EXPECT_GE(shown.size(), 4u);
}

// A wrong nut thuds and a right one cracks, each with its own sound under the verdict that the
// engine plays with it, only while the learner allows sound effects.
class DuvodUvadaSoundsTest : public DuvodUvadaGameTest, public ::testing::WithParamInterface<bool> {};

// Plays a wrong nut and then a right one in a single recording. `rightFrom` divides it: thud and
// wrong verdict belong before that moment, crack and right verdict after it, and each sound is
// also checked to be absent from the other part.
TEST_P(DuvodUvadaSoundsTest, AWrongAndARightNutSoundTheirOwnCrackOnlyWithEffectsOn) {
    const bool effects = GetParam();
    listenToEffects(effects);
    startDuvodUvada();
    const auto thud = soundcheck::resourceClip("Audio/Games/DuvodUvada/IncorrectNut");
    const auto crack = soundcheck::resourceClip("Audio/Games/DuvodUvada/CorrectNut");
    const auto right = soundcheck::resourceClip("Audio/Games/GameCorrect");
    const auto wrong = soundcheck::resourceClip("Audio/Games/Incorrect");
    ASSERT_NE(thud, nullptr);
    ASSERT_NE(crack, nullptr);
    soundcheck::SoundRecording recording;
    swipe(holdNut(wrongLetter()), Pointer::Touch);
    harness->stepSeconds(2.2);
    addNut();
    const double rightFrom = recording.seconds();
    swipe(holdNut(Init::missingLetter01), Pointer::Touch);
    harness->stepSeconds(1);
    if (effects) {
        EXPECT_TRUE(soundcheck::heardOnce(recording, *thud, 0, rightFrom));
        EXPECT_TRUE(soundcheck::heardOnce(recording, *wrong, 0, rightFrom));
        EXPECT_TRUE(soundcheck::notHeard(recording, *crack, 0, rightFrom)) << "a wrong nut does not crack";
        EXPECT_TRUE(soundcheck::notHeard(recording, *right, 0, rightFrom));
        // The verdict, louder and longer, sounds over the whole crack.
        ASSERT_TRUE(soundcheck::takenOut(recording, *right, rightFrom, recording.seconds()));
        EXPECT_TRUE(soundcheck::heardOnce(recording, *crack, rightFrom, recording.seconds()));
        EXPECT_TRUE(soundcheck::notHeard(recording, *thud, rightFrom));
        EXPECT_TRUE(soundcheck::notHeard(recording, *wrong, rightFrom));
    } else {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, DuvodUvadaSoundsTest, ::testing::Bool());

}  // namespace
