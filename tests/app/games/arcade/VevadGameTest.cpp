/*
 * Plays the domino game through the arcade harness and checks what a tap, a pause, an unplayable
 * word list and a full frame do to it. A test puts its words in first, since the row is built when
 * the turn starts, then steps frames until the game reaches Play. It picks a domino by comparing
 * its two target words with those on the top and bottom pieces, and taps it at its screen point.
 * The effects are read from the clock, the score, the counts of scored and skipped turns, pixels
 * and a sound recording. The row's speed and the flag that closes taps are static, so tests read
 * them without holding a domino or the component.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/vevad/FSMVevad.h"
#include "app/games/arcade/vevad/VevadComponent.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/SceneTextCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

constexpr int32_t kVevad = 8;

// Gives the empty string both when the piece is not in the scene and when it carries no text, so a
// caller that needs the piece itself must check for that separately.
std::string shown(const char* piece) {
    engine::GameObject* object = engine::GameObject::find(piece);
    auto* text = object ? object->getComponentInChildren<engine::TextMesh>(true) : nullptr;
    return text ? text->text : "";
}

class VevadGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Vevad asks for ten words.
    void addRowWords() { addWords({{"duck", "pato"}, {"goat", "cabra"}, {"wolf", "lobo"}, {"lion", "leon"}}); }

    // Adds the words before the game starts and leaves it in Play. A failed ASSERT returns from
    // this helper only, not from the test that called it.
    void startVevad() {
        addRowWords();
        startGame(kVevad);
        harness->step(4);
        ASSERT_NE(FSMVevadComponent::find(), nullptr);
        ASSERT_EQ(FSMVevadComponent::find()->currentState(), ArcadeStates::Play);
    }

    // The order counts: the first target word goes with the top piece and the second with the
    // bottom one, so a domino with the same words swapped does not match.
    bool matches(DomSpeed* domino) {
        return domino->trgWord1 == shown("DominoTop(Clone)") && domino->trgWord2 == shown("DominoBottom(Clone)");
    }

    // A domino in full view that matches (or does not match) the two pieces.
    DomSpeed* dominoInView(bool matching) {
        // Stays null when the limit below runs out first, so callers assert on the result. For
        // scale, a domino coming in at 37.7 and leaving near -30 travels about 68 units, or 68 s
        // at round speed 0.
        DomSpeed* found = nullptr;
        stepUntil([&] {
            // Measured again at each try, together with the dominoes' places, because the row
            // moves between frames.
            const engine::Rect panel = engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
            for (DomSpeed* domino : engine::GameObject::findObjectsOfType<DomSpeed>()) {
                // One comparison serves both searches: with matching true it passes over the
                // dominoes that do not match, with false those that do.
                if (matches(domino) != matching) continue;
                const engine::Vector2 at = ArcadeTap::screenPointOf(domino->transform()->position());
                // The centre must lie more than 80 pixels inside both sides of the panel, and the
                // pick must hit this very domino. Without the pick, something drawn over it could
                // take the tap instead.
                if (at.x > panel.x + 80 && at.x < panel.x + panel.width - 80 && ArcadeTap::pick(at) == domino->gameObject()) {
                    found = domino;
                    return true;
                }
            }
            return false;
        }, 70);
        return found;
    }

    // The colour of the domino's face, which turns towards green or red once the tap is judged.
    engine::Color inside(DomSpeed* domino) {
        return GameSceneTools::child(domino->gameObject(), "ShapeInside")->getComponent<engine::SpriteRenderer>()->color;
    }
};

TEST_F(VevadGameTest, TheRowShowsSourceWordsAndThePiecesTwoDifferentTargetWords) {
    startVevad();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap the matching domino");
    const auto row = engine::GameObject::findObjectsOfType<DomSpeed>();
    EXPECT_EQ(row.size(), 10u);
    for (DomSpeed* domino : row) {
        // A domino never carries one target word twice; a word list with a single target text
        // therefore cannot make a row.
        EXPECT_NE(domino->trgWord1, domino->trgWord2);
        EXPECT_EQ(GameSceneTools::child(domino->gameObject(), "word1")->getComponent<engine::TextMesh>()->text, domino->srcWord1);
    }
    EXPECT_NE(shown("DominoTop(Clone)"), shown("DominoBottom(Clone)"));
    EXPECT_EQ(engine()->games->previousGame(), kVevad);
    EXPECT_FLOAT_EQ(DomSpeed::speed, -1) << "round speed 0: one unit a second";
}

struct Round {
    Pointer pointer;
    // True taps a domino that matches the pieces, false one that does not.
    bool right;
};

class VevadRoundsTest : public VevadGameTest, public ::testing::WithParamInterface<Round> {};

TEST_P(VevadRoundsTest, OneTapDecidesTheGame) {
    const Round round = GetParam();
    startVevad();
    // A right tap takes 2 s off the elapsed time, so the turn first runs for longer than that.
    harness->stepSeconds(3);
    // The domino whose words the pieces show always matches; others may too.
    DomSpeed* domino = dominoInView(round.right);
    ASSERT_NE(domino, nullptr);
    const float before = elapsed();
    const int32_t score = engine()->getScore();
    press(ArcadeTap::screenPointOf(domino->transform()->position()), round.pointer);
    // Right gives 2 s back and wrong costs 3 s. The 0.1 s of slack covers the time that passes
    // during the press itself.
    EXPECT_NEAR(elapsed() - before, round.right ? -2.0f : 3.0f, 0.1f);
    EXPECT_EQ(engine()->getScore(), score + (round.right ? 1000 : 0));
    EXPECT_FLOAT_EQ(DomSpeed::speed, 0) << "the row stops";
    const engine::Color decided = inside(domino);
    // The face goes green for a right tap and red for a wrong one, so only the channel that
    // belongs to the verdict is read.
    EXPECT_GT(round.right ? decided.g : decided.r, 0.7f);
    // A second tap does nothing.
    press(ArcadeTap::screenPointOf(domino->transform()->position()), round.pointer);
    // Still measured from before the first tap: a second verdict would make this -4 or 6 instead
    // of -2 or 3.
    EXPECT_NEAR(elapsed() - before, round.right ? -2.0f : 3.0f, 0.1f);
    harness->stepSeconds(1.5);
    // A wrong tap ends the game the same way as a right one, as a scored turn and not as a skip.
    EXPECT_EQ(scores, 1) << "the game ends once, with the count-up";
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, VevadRoundsTest,
                         ::testing::Values(Round{Pointer::Touch, true}, Round{Pointer::Touch, false},
                                           Round{Pointer::Mouse, true}, Round{Pointer::Mouse, false}));

TEST_F(VevadGameTest, ATapInTheFirstHalfSecondDoesNothing) {
    addRowWords();
    startGame(kVevad);
    // Stops at the first frame that has the component, so that the tap below still falls within
    // the first half second; the check on the timer confirms it.
    stepUntil([] { return VevadComponent::find() != nullptr; }, 2);
    harness->step(2);
    VevadComponent* game = VevadComponent::find();
    ASSERT_NE(game, nullptr);
    ASSERT_LT(game->timer, 0.5f);
    // Whichever domino comes first will do, because the tap must be ignored whether it matches or
    // not.
    DomSpeed* domino = engine::GameObject::findObjectsOfType<DomSpeed>().front();
    press(ArcadeTap::screenPointOf(domino->transform()->position()), Pointer::Touch);
    EXPECT_FALSE(game->decided());
    // The flag reads the other way round from its name: false means taps are taken, true that they
    // are closed, as during a pause.
    EXPECT_FALSE(VevadComponent::input_active) << "taps stay open";
}

TEST_F(VevadGameTest, PauseStopsTheRowAndTapsAndResumeRestoresTheRowsSpeed) {
    startVevad();
    harness->stepSeconds(1);
    DomSpeed* domino = engine::GameObject::findObjectsOfType<DomSpeed>().front();
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_FLOAT_EQ(DomSpeed::speed, 0);
    EXPECT_TRUE(VevadComponent::input_active) << "taps are closed";
    // Read after the pause event, so the row must keep exactly this place for the next 30 frames.
    const float x = domino->transform()->localPosition().x;
    harness->step(30);
    EXPECT_FLOAT_EQ(domino->transform()->localPosition().x, x) << "the row stands still under the pause screen";
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_FLOAT_EQ(DomSpeed::speed, -1);
    EXPECT_FALSE(VevadComponent::input_active);
    harness->step(30);
    // The speed is negative, so a moving row has a smaller x.
    EXPECT_LT(domino->transform()->localPosition().x, x);
}

TEST_F(VevadGameTest, ADominoLeavingTheLeftEndComesInAgainFromTheRight) {
    startVevad();
    DomSpeed* domino = engine::GameObject::findObjectsOfType<DomSpeed>().front();
    const engine::Vector3 local = domino->transform()->localPosition();
    // Just 0.01 short of -30: at one unit a second, a frame of 1/60 s moves the domino about 0.017
    // and takes it past the end. Height and depth stay as they were.
    domino->transform()->setLocalPosition({-29.99f, local.y, local.z});
    harness->step(1);
    // The domino is put at this exact x, with no leftover from how far it overshot the left end.
    EXPECT_FLOAT_EQ(domino->transform()->localPosition().x, 37.7f);
}

struct Unplayable {
    // Used in the failure message only; the target text is what makes the round unplayable.
    const char* why;
    std::string target;
};

class VevadUnplayableTest : public VevadGameTest, public ::testing::WithParamInterface<Unplayable> {};

// A row that cannot be built skips the game once, at once, without a count-up.
TEST_P(VevadUnplayableTest, TheGameIsSkippedOnce) {
    addRowWords();
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        // Overwrites the words of every lesson, so no playable word is left for the game to draw.
        for (const auto& [wordID, word] : *lesson->words) word->targetWord = GetParam().target;
    }
    // startVevad is of no use here, as it asserts that the game reaches Play.
    startGame(kVevad);
    harness->step(6);
    EXPECT_GE(skips, 1) << GetParam().why;
    EXPECT_EQ(scores, 0);
    // The last turn may still be on its way to its skip.
    EXPECT_LE(skips, turns) << "no turn is skipped twice";
    // With three turns begun, two or three skips pass; four would mean a turn skipped twice, one
    // that a turn hung.
    EXPECT_GE(skips, turns - 1);
}

// The word gato is well under the limit of 12 characters, so the first case fails because the
// texts are all alike and not because of their length.
INSTANTIATE_TEST_SUITE_P(Words, VevadUnplayableTest,
                         ::testing::Values(Unplayable{"one target text for every word", "gato"},
                                           Unplayable{"a target word of 13 characters", "abcdefghijklm"}));

// What the screen shows once the row is in: white domino faces, dark edges and the pieces' words.
TEST_F(VevadGameTest, TheScreenShowsTheDominoesAndThePieces) {
    startVevad();
    harness->stepSeconds(1);
    DomSpeed* domino = dominoInView(false);
    ASSERT_NE(domino, nullptr);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-vevad.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    // The face just inside its right edge, clear of the words and the crease.
    const engine::Vector2 face = ArcadeTap::screenPointOf(domino->transform()->transformPoint({2.4f, 1, 0}));
    const engine::Color white = frame->getPixel(static_cast<int32_t>(face.x), static_cast<int32_t>(face.y));
    // Out of a possible 3, so the channels average above 0.9; the crease below must average under
    // 0.5.
    EXPECT_GT(white.r + white.g + white.b, 2.7f);
    const engine::Vector2 crease = ArcadeTap::screenPointOf(domino->transform()->transformPoint({1.5f, 0, 0}));
    const engine::Color dark = frame->getPixel(static_cast<int32_t>(crease.x), static_cast<int32_t>(crease.y));
    EXPECT_LT(dark.r + dark.g + dark.b, 1.5f);
    EXPECT_FALSE(shown("DominoTop(Clone)").empty());
    EXPECT_FALSE(shown("DominoBottom(Clone)").empty());
}

// The sample pack's longest words that Vevad takes (12 characters at most, one line each) are drawn
// inside their halves: the dominoes' source words on either side of the crease, the pieces' target words
// on their faces.
TEST_F(VevadGameTest, ThePacksLongestWordsAreDrawnInsideTheirFaces) {
    // Lengths count in characters, not bytes: "le téléphone" has 12 characters but takes 14 bytes
    // in UTF-8, and still has to be taken.
    const std::pair<const char*, const char*> longest[] = {{"el teléfono", "le téléphone"}, {"la bicicleta", "das Fahrrad"},
                                                           {"el paraguas", "le parapluie"}, {"los fideos", "les nouilles"},
                                                           {"hamburger", "le hamburger"}, {"el avión", "das Flugzeug"}};
    addRowWords();
    size_t next = 0;
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        for (const auto& [wordID, word] : *lesson->words) {
            // The six pairs are dealt out in turn, so the seventh word gets the first pair again
            // and six different target texts remain for the row.
            word->sourceWord = longest[next % std::size(longest)].first;
            word->targetWord = longest[next % std::size(longest)].second;
            ++next;
        }
    }
    // Started directly, because startVevad would add the row words once more after their texts
    // have been replaced.
    startGame(kVevad);
    harness->step(4);
    ASSERT_NE(FSMVevadComponent::find(), nullptr);
    ASSERT_EQ(FSMVevadComponent::find()->currentState(), ArcadeStates::Play);
    auto textOf = [](engine::GameObject* piece, const char* name) {
        return GameSceneTools::child(piece, name)->getComponent<engine::TextMesh>();
    };
    auto faceOf = [](engine::GameObject* piece) {
        return GameSceneTools::child(piece, "ShapeInside")->getComponent<engine::SpriteRenderer>();
    };
    for (const char* name : {"DominoTop(Clone)", "DominoBottom(Clone)"}) {
        engine::GameObject* piece = engine::GameObject::find(name);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(scenetext::drawnInside(textOf(piece, "wordIncoming"), faceOf(piece))) << name;
    }
    for (DomSpeed* domino : engine::GameObject::findObjectsOfType<DomSpeed>()) {
        for (const char* half : {"word1", "word2"}) {
            engine::TextMesh* text = textOf(domino->gameObject(), half);
            EXPECT_TRUE(scenetext::drawnInside(text, faceOf(domino->gameObject()))) << half;
            // Each word keeps to its own half of the domino.
            const engine::Rect drawn = text->drawnBounds();
            // Goes from the text's space to the world and on to the domino's space, where y = 0 is
            // the crease. The lower edge of word1 must be above it and the upper edge of word2
            // below it, which keeps each whole word in its half.
            const float low = domino->transform()->inverseTransformPoint(text->transform()->transformPoint({0, drawn.y, 0})).y;
            const float high =
                domino->transform()->inverseTransformPoint(text->transform()->transformPoint({0, drawn.y + drawn.height, 0})).y;
            if (std::string(half) == "word1") {
                EXPECT_GT(low, 0) << text->text;
            }
            if (std::string(half) == "word2") {
                EXPECT_LT(high, 0) << text->text;
            }
        }
    }
}

// The tapped domino clicks as the row stops and its verdict sounds 0.4 s later, only while the
// learner allows sound effects.
struct DominoTap {
    // When false the whole recording must be silent, whatever the verdict.
    bool effects;
    bool right;
};

class VevadSoundsTest : public VevadGameTest, public ::testing::WithParamInterface<DominoTap> {};

TEST_P(VevadSoundsTest, TheTappedDominoClicksAndSoundsItsVerdict) {
    const DominoTap tap = GetParam();
    listenToEffects(tap.effects);
    startVevad();
    harness->stepSeconds(3);
    DomSpeed* domino = dominoInView(tap.right);
    ASSERT_NE(domino, nullptr);
    const auto click = soundcheck::resourceClip("Audio/Games/Domino/dominoSound");
    const auto right = soundcheck::resourceClip("Audio/Games/GameCorrect");
    const auto wrong = soundcheck::resourceClip("Audio/Games/Incorrect");
    // Started just before the press, so times count from about the tap and the click must begin
    // within the first 0.1 s.
    soundcheck::SoundRecording recording;
    press(ArcadeTap::screenPointOf(domino->transform()->position()), Pointer::Touch);
    harness->stepSeconds(1);
    if (!tap.effects) {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
        return;
    }
    const engine::AudioClip& verdict = tap.right ? *right : *wrong;
    EXPECT_TRUE(soundcheck::heardOnce(recording, *click, 0, 0.1));
    EXPECT_TRUE(soundcheck::heardOnce(recording, verdict, 0, recording.seconds()));
    // Measured between the two starts, so the verdict may begin 0.37 to 0.43 s after the click,
    // however long the click itself lasts.
    EXPECT_NEAR(soundcheck::startOf(recording, verdict, 0, recording.seconds()) -
                    soundcheck::startOf(recording, *click, 0, recording.seconds()),
                0.4, 0.03)
        << "the verdict follows the click";
    EXPECT_TRUE(soundcheck::notHeard(recording, tap.right ? *wrong : *right));
}

// With effects off one verdict is enough, since both would have to be silent.
INSTANTIATE_TEST_SUITE_P(Taps, VevadSoundsTest,
                         ::testing::Values(DominoTap{true, true}, DominoTap{true, false}, DominoTap{false, true}));

}  // namespace
