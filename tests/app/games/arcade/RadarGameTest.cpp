/*
 * Checks the Radar game, in which the player taps the blip showing a letter missing from a word.
 * Plain tests cover the word's last part, the choice of gaps, the sweep speed and the fade-in of a
 * letter. The fixture plays game 9 up to its Play state, and its tests then press blips at their
 * place on the screen and compare time, score, puzzle text and result mark. The round's word, gaps
 * and letters are static members of FSMRadarStateInit, so the tests read the answer from there.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "app/games/arcade/letters/Letter.h"
#include "app/games/arcade/radar/FSMRadar.h"
#include "app/games/arcade/radar/RadarGame.h"
#include "app/ui/TextComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Utf16.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using Round = FSMRadarStateInit;
using arcadetest::Pointer;

// A target may be wrapped over lines, so a line break separates parts as a blank does: "el
// gato\nnegro" leaves "negro". A single word is its own last part.
TEST(RadarWordTest, OnlyTheLastPartOfTheTargetIsPuzzled) {
    struct Case {
        const char* wrapped;
        const char16_t* part;
    };
    for (const Case& c : {Case{"la casa", u"casa"}, Case{"gato", u"gato"}, Case{"el gato\nnegro", u"negro"},
                          Case{"a b c", u"c"}}) {
        EXPECT_EQ(Round::lastPart(c.wrapped), c.part) << c.wrapped;
    }
}

// Speeds 0 and 1 leave out one letter and higher speeds two, but a one-letter word has room for a
// single gap at any speed.
TEST(RadarWordTest, RoundSpeedChoosesOneOrTwoGaps) {
    struct Case {
        const char16_t* word;
        int32_t speed;
        bool oneGap;
    };
    // Works on one-byte letters only, which is enough for the two words used here.
    auto upperAt = [](const char16_t* word, int32_t index) {
        return std::string(1, static_cast<char>(std::toupper(static_cast<int>(word[index]))));
    };
    for (const Case& c : {Case{u"perro", 0, true}, Case{u"perro", 1, true}, Case{u"perro", 2, false},
                          Case{u"perro", 5, false}, Case{u"y", 2, true}, Case{u"y", 3, true}}) {
        // The gaps are drawn at random, so each case is repeated twenty times.
        for (int draw = 0; draw < 20; ++draw) {
            // makeGaps() works on the static word, which therefore has to be set first. The
            // results land in static members as well.
            Round::word = c.word;
            Round::makeGaps(c.speed);
            // Fatal on purpose: this flag tells which of the members below hold the round's
            // letters.
            ASSERT_EQ(Round::easy, c.oneGap) << "speed " << c.speed;
            if (c.oneGap) {
                EXPECT_EQ(Round::correctLetter, upperAt(c.word, Round::num));
                EXPECT_EQ(Round::tmpStore, Round::correctLetter);
            } else {
                // It is the positions that differ, not always the letters: gaps at 2 and 3 of
                // "perro" are both R.
                EXPECT_NE(Round::num1, Round::num2) << "two different gaps";
                EXPECT_EQ(Round::correctLetterA, upperAt(c.word, Round::num1));
                EXPECT_EQ(Round::correctLetterB, upperAt(c.word, Round::num2));
            }
        }
    }
}

// The order is not steadily rising: speed 0 turns at 60 degrees per second and speed 1 at 48,
// which is 0.8 a frame at 60 frames per second. From speed 3 on it stays at 120.
TEST(RadarSweepTest, TheSweepTurnsFasterWithTheRoundSpeed) {
    // Degrees per second are 60 times the speed.
    struct Case {
        int32_t roundSpeed;
        float degreesPerSecond;
    };
    for (const Case& c : {Case{0, 60}, Case{1, 48}, Case{2, 96}, Case{3, 120}, Case{7, 120}}) {
        EXPECT_FLOAT_EQ(RadarRotation::speedFor(c.roundSpeed) * 60, c.degreesPerSecond) << c.roundSpeed;
    }
}

// Blips, puzzle label and result mark are looked up in the scene on each call, so they show its
// state at that moment. Only the detection component is kept, and it is null until startRadar()
// has run.
class RadarGameTest : public arcadetest::ArcadeGameTest {
protected:
    // One session of Radar; `roundSpeed` is the speed its first game plays at.
    void startRadar(int32_t roundSpeed = 0) {
        openScene();
        // Set after the scene is opened and before the session starts, so that the first game's
        // set-up already uses it.
        engine()->round_speed = roundSpeed;
        startOnly(9);
        ASSERT_TRUE(stepUntil([] {
            FSMRadarComponent* flow = FSMRadarComponent::find();
            return flow && flow->currentState() == FSMRadarStates::Play;
        })) << "the set-up reaches Play";
        // Time to give back: the countdown cannot go below its start.
        harness->stepSeconds(3.5);
        detection = engine::GameObject::findObjectOfType<RadarDetection>();
        ASSERT_NE(detection, nullptr);
    }

    std::vector<engine::GameObject*> blips() const { return engine::GameObject::findGameObjectsWithTag("letter"); }
    static std::string letterOf(engine::GameObject* blip) { return blip->getComponent<engine::TextMesh>()->text; }

    // With equal false, it finds the first blip that shows some other letter, which serves as a
    // wrong answer. Null if there is none.
    engine::GameObject* blipShowing(const std::string& letter, bool equal = true) {
        for (engine::GameObject* blip : blips()) {
            if ((letterOf(blip) == letter) == equal) return blip;
        }
        return nullptr;
    }

    // Gives an empty text if the label is not in the scene.
    std::string puzzleText() {
        engine::GameObject* label = GameSceneTools::child(engine::GameObject::find("RadarGame2D_Mobile(Clone)"),
                                                          "Puzzle Word/Letter Clump/Letters");
        return label ? label->getComponent<TextComponent>()->BaseText() : "";
    }

    // Rewrites the words of the test's category record, so it has to run before the session starts
    // and picks its word.
    void setTargets(const std::function<std::string(const WordDataModel&)>& target) {
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            for (auto& [wordID, entry] : *lesson->words) entry->targetWord = target(*entry);
        }
    }

    // Found even while it is hidden, since the tests read its active flag before the answer.
    engine::GameObject* mark() { return GameSceneTools::child(detection->gameObject(), "endingColour"); }

    RadarDetection* detection = nullptr;
};

TEST_F(RadarGameTest, TheSetUpPuzzlesTheWordAndGivesABlipTheMissingLetter) {
    startRadar();
    ASSERT_EQ(blips().size(), 10u);
    EXPECT_TRUE(Round::easy);
    const std::string puzzle = puzzleText();
    EXPECT_EQ(std::count(puzzle.begin(), puzzle.end(), '_'), 1) << puzzle;
    // The other blips' letters are random, so the test asks that the missing letter is there, not
    // how often.
    EXPECT_NE(blipShowing(Round::correctLetter), nullptr);
    for (engine::GameObject* blip : blips()) {
        const std::string letter = letterOf(blip);
        // One byte is required before the range check below, which looks at the first byte alone.
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z') << letter;
    }
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap the missing letter to translate");
    EXPECT_FALSE(mark()->activeSelf()) << "the result mark waits for the answer";
}

// A right or a wrong letter, tapped with the mouse or a finger: the time it adds or takes, the score,
// the mark's colour, and one score step for the turn.
TEST_F(RadarGameTest, RoundsWithTheMouseAndWithTouches) {
    struct Case {
        Pointer pointer;
        bool right;
    };
    for (const Case& c : {Case{Pointer::Mouse, true}, Case{Pointer::Mouse, false}, Case{Pointer::Touch, true},
                          Case{Pointer::Touch, false}}) {
        SCOPED_TRACE(std::string(arcadetest::name(c.pointer)) + (c.right ? " right" : " wrong"));
        // Each case needs a fresh session. The framework has already called SetUp once, so the
        // loop tears that one down first, and the last session is left for the framework to tear
        // down.
        TearDown();
        SetUp();
        startRadar();
        // The second argument turns the search round: a wrong case takes a blip with any other
        // letter.
        engine::GameObject* blip = blipShowing(Round::correctLetter, c.right);
        ASSERT_NE(blip, nullptr);
        const float before = elapsed();
        press(arcadetest::surfacePointOf(blip), c.pointer);
        // The clock keeps running during the press, hence the tolerance of 0.1 s.
        const float change = elapsed() - before;
        if (c.right) {
            EXPECT_NEAR(change, -3, 0.1) << "three seconds back";
            EXPECT_EQ(engine()->getScore(), 1000);
            EXPECT_EQ(puzzleText().find('_'), std::string::npos) << "the gap shows the letter";
        } else {
            EXPECT_NEAR(change, 3, 0.1) << "three seconds lost";
            EXPECT_EQ(engine()->getScore(), 0);
            EXPECT_NE(puzzleText().find(letterOf(blip)), std::string::npos) << "the gap shows the wrong letter";
        }
        ASSERT_TRUE(mark()->activeSelf());
        const engine::Color colour = mark()->getComponent<engine::SpriteRenderer>()->color;
        // Red tells the two marks apart: about 0.66 for a right answer and 0.91 for a wrong one.
        EXPECT_NEAR(colour.r, c.right ? 169 / 255.0f : 232 / 255.0f, 0.01f);
        EXPECT_NEAR(colour.a, 215 / 255.0f, 0.01f);
        EXPECT_FALSE(engine::GameObject::find("AddLetters")) << "the blips go with the answer";

        // Taps after the answer change nothing.
        const float afterAnswer = elapsed();
        press(arcadetest::surfacePointOf(blip), c.pointer);
        EXPECT_NEAR(elapsed() - afterAnswer, 0, 0.1);
        // Checks at about 1.2 and 1.7 s after the answer lie on either side of the 1.5 s at which
        // the turn ends. The extra second would show a second ending.
        harness->stepSeconds(1.2);
        EXPECT_EQ(scores, 0) << "the turn ends 1.5 s after the answer";
        harness->stepSeconds(0.5);
        EXPECT_EQ(scores, 1);
        harness->stepSeconds(1);
        EXPECT_EQ(scores, 1) << "the turn ends once";
        EXPECT_EQ(skips, 0);
        EXPECT_EQ(engine()->getScore(), c.right ? 1000 : 0);
    }
}

TEST_F(RadarGameTest, TwoGapsScoreOnceWhenTheSecondLetterIsFound) {
    startRadar(2);
    ASSERT_EQ(engine()->round_speed, 2);
    ASSERT_FALSE(Round::easy);
    const std::string puzzle = puzzleText();
    EXPECT_EQ(std::count(puzzle.begin(), puzzle.end(), '_'), 2) << puzzle;
    engine::GameObject* first = blipShowing(Round::correctLetterA);
    ASSERT_NE(first, nullptr);
    press(arcadetest::surfacePointOf(first), Pointer::Mouse);
    EXPECT_EQ(engine()->getScore(), 0) << "the first letter gives no points";
    EXPECT_FALSE(first->activeSelf()) << "a found blip goes";
    EXPECT_FALSE(mark()->activeSelf());
    harness->step(2);
    engine::GameObject* second = nullptr;
    // The first blip is hidden by now and is skipped, since it would match too if both gaps share
    // a letter.
    for (engine::GameObject* blip : blips()) {
        if (blip->activeInHierarchy() && letterOf(blip) == Round::correctLetterB) second = blip;
    }
    ASSERT_NE(second, nullptr);
    press(arcadetest::surfacePointOf(second), Pointer::Touch);
    EXPECT_EQ(engine()->getScore(), 1000);
    EXPECT_TRUE(mark()->activeSelf());
    EXPECT_EQ(puzzleText().find('_'), std::string::npos);
    harness->stepSeconds(2);
    EXPECT_EQ(scores, 1);
}

TEST_F(RadarGameTest, AOneLetterLastPartPlaysOneGapAtEverySpeed) {
    // Every word of the category ends in a one-letter part.
    setTargets([](const WordDataModel& entry) { return "casa " + entry.sourceWord.substr(0, 1); });
    // Speed 3 would otherwise make two gaps.
    startRadar(3);
    EXPECT_TRUE(Round::easy);
    EXPECT_EQ(puzzleText(), "_");
    engine::GameObject* blip = blipShowing(Round::correctLetter);
    ASSERT_NE(blip, nullptr);
    press(arcadetest::surfacePointOf(blip), Pointer::Touch);
    EXPECT_EQ(engine()->getScore(), 1000);
}

TEST_F(RadarGameTest, ThePauseMenuClosesTheBlipsUntilResumed) {
    startRadar();
    engine::GameObject* blip = blipShowing(Round::correctLetter);
    ASSERT_NE(blip, nullptr);
    // The pause closes the blips through a static flag, so it can be read without the component.
    openPause("RadarGame2D_Mobile(Clone)");
    EXPECT_FALSE(RadarDetection::input_active);
    press(arcadetest::surfacePointOf(blip), Pointer::Touch);
    EXPECT_EQ(engine()->getScore(), 0) << "a tap behind the pause menu is not taken";
    EXPECT_FALSE(mark()->activeSelf());
    resume();
    EXPECT_TRUE(RadarDetection::input_active);
    // The same blip wins once the game is resumed, so the earlier tap failed because of the pause
    // and not because of where it landed.
    press(arcadetest::surfacePointOf(blip), Pointer::Touch);
    EXPECT_EQ(engine()->getScore(), 1000);
}

TEST_F(RadarGameTest, NoWordEndsTheTurnWithoutAScoreStep) {
    // Longer than the radar can show.
    setTargets([](const WordDataModel&) { return std::string("hipopotamuses"); });
    openScene();
    startOnly(9);
    harness->stepSeconds(1);
    // More than one turn can be skipped within the second, so the exact number is left open.
    EXPECT_GE(skips, 1);
    EXPECT_EQ(scores, 0);
}

TEST_F(RadarGameTest, TheFirstFrameShowsTheRadarItsBlipsAndThePuzzle) {
    startRadar();
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    auto pixel = [&](engine::Vector2 p) { return frame->getPixel(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)); };
    // Each blip is a green dot under its letter: beside the letter the dot shows.
    for (engine::GameObject* blip : blips()) {
        // Sampled 0.3 units off the blip's centre, where the letter does not cover the dot.
        const engine::Color dot = pixel(arcadetest::surfacePointOf(blip->transform()->position() + engine::Vector3{0, -0.3f, 0}));
        EXPECT_GT(dot.g, 0.4f);
        EXPECT_GT(dot.g, dot.r + 0.3f);
    }
    // The disc between the blips is dark green.
    const engine::Vector3 centre = engine::GameObject::find("RadarMesh")->transform()->position();
    // Off the centre of the disc, to miss the blips and the lines that meet there.
    const engine::Color disc = pixel(arcadetest::surfacePointOf(centre + engine::Vector3{-1.2f, -0.45f, 0}));
    EXPECT_GT(disc.g, disc.r);
    EXPECT_LT(disc.r, 0.3f);
    // The puzzle word stands under the radar in white.
    EXPECT_EQ(puzzleText().size(), Round::word.size());
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-radar.png"));
}

// Runs in a harness of its own, with a bare text object and no game around it. Adding the Letter
// component is what hides the text; the frames then bring it back.
TEST(RadarLetterTest, ALetterIsHiddenFirstThenFadesInToOpaqueWhite) {
    engine::testing::Harness harness;
    engine::GameObject* object = engine::GameObject::create("Blip");
    auto* text = object->addComponent<engine::TextMesh>();
    text->text = "A";
    object->addComponent<Letter>();
    EXPECT_FALSE(text->enabled()) << "hidden when made";
    EXPECT_EQ(text->sortingOrder, 2);
    harness.step(1);
    EXPECT_TRUE(text->enabled());
    EXPECT_FLOAT_EQ(text->color.a, 0) << "transparent in its first shown frame";
    // Ten frames in, the fade is caught part of the way.
    harness.step(9);
    EXPECT_GT(text->color.a, 0.3f);
    EXPECT_LT(text->color.a, 1);
    // About 0.37 s after the start the fade must have ended, at exactly white and not merely close
    // to it.
    harness.stepSeconds(0.2);
    EXPECT_EQ(text->color, engine::Color::white());
}

}  // namespace
