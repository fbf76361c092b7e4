/*
 * Plays the balloon matching game in a running game scene and checks its rules, time changes,
 * sounds and picture. The fixture starts a session with this game alone, lets the balloons rise,
 * and finds them by word id and side, since both balloons of a word share the id. Picks are made
 * at projected screen points, and results are read from the game component, the engine's score and
 * timer, and the inherited turn counters. Words and sound settings have to be changed before the
 * scene opens, and balloons must be looked up again once a pair has popped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/games/arcade/balloons/BalloonPieces.h"
#include "app/games/arcade/balloons/BalloonsGameComponent.h"
#include "app/games/arcade/balloons/FSMBalloons.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

constexpr int32_t kBalloons = 3;

TEST(BalloonDataModelTest, AnyIdHashesAndEqualIdsAreEqualBalloons) {
    BalloonDataModel numeric, text, huge, same;
    numeric.id = "42";
    text.id = "W-cat";
    huge.id = "98765432109876543210";
    same.id = "W-cat";
    // One id is no number and another, with twenty digits, is too large for a 64-bit integer, so a
    // hash that parsed the id as a number would fail here.
    EXPECT_NO_THROW({
        (void)numeric.hash();
        (void)text.hash();
        (void)huge.hash();
    });
    EXPECT_EQ(text.hash(), same.hash());
    EXPECT_TRUE(text.equals(&same));
    EXPECT_FALSE(text.equals(&numeric));
    EXPECT_FALSE(text.equals(nullptr));
    text.value = "cat";
    EXPECT_EQ(text.toString(), "[BalloonDataModel] id: W-cat value:cat highlighted:False");
}

TEST(BalloonsPlacesTest, TwoColumnsARowPerWordGoingDown) {
    const auto places = FSMBalloonsStateInit::setPositions(2);
    // Two words need four places: x alternates between -0.7 and 0.7, and the second row lies 0.55
    // below the first, at -1.2 - 0.55 = -1.75.
    const std::vector<std::array<float, 2>> expected = {{-0.7f, -1.2f}, {0.7f, -1.2f}, {-0.7f, -1.75f}, {0.7f, -1.75f}};
    ASSERT_EQ(places.size(), expected.size());
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_FLOAT_EQ(places[i][0], expected[i][0]);
        EXPECT_FLOAT_EQ(places[i][1], expected[i][1]);
    }
    for (int i = 0; i < 50; ++i) {
        const float x = BalloonComponent::getRandomPosition(2);
        EXPECT_TRUE(x >= -2 && x <= 2);
        // The full width from -2 to 2 is 4, so a step is 0.4. An x of 0.8 gives 0.8 * 5 / 2 = 2, a
        // whole number, while 0.5 would give 1.25 and fail.
        EXPECT_NEAR(x * 5 / 2 - std::round(x * 5 / 2), 0, 1e-4) << "steps of a tenth of the range";
    }
}

class BalloonsGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Game time runs on during the six seconds, so a test that compares elapsed() has to take its
    // starting value after this call.
    void startBalloons() {
        startGame(kBalloons);
        harness->step(4);
        ASSERT_NE(FSMBalloonsComponent::find(), nullptr);
        ASSERT_EQ(FSMBalloonsComponent::find()->currentState(), BalloonsStates::Play);
        game = BalloonsGameComponent::Instance();
        ASSERT_NE(game, nullptr);
        // The balloons rise into view.
        harness->stepSeconds(6);
    }

    // Searches the scene afresh on each call, so popped balloons drop out of the result. Tests use
    // front() as some balloon, not as a particular one.
    std::vector<BalloonDataModel*> balloons() { return engine::GameObject::findObjectsOfType<BalloonDataModel>(); }

    // Tells the two balloons of a word apart by their label: the one that shows the word's source
    // text is the source side. This needs source and target texts that differ. Returns null when
    // that balloon is no longer in the scene, which pick() reports as a failure.
    BalloonDataModel* balloon(const std::string& id, bool source) {
        for (BalloonDataModel* b : balloons()) {
            const auto word = LanguageDataManager::instance().getWordByID("C1", b->id);
            if (b->id == id && word && (b->value == word->sourceWord) == source) return b;
        }
        return nullptr;
    }

    void pick(BalloonDataModel* b, Pointer pointer) {
        ASSERT_NE(b, nullptr);
        // The position is read at the moment of the press, so a balloon that has drifted since it
        // was looked up is still hit.
        press(ArcadeTap::screenPointOf(b->transform()->position()), pointer);
    }

    // Null until startBalloons() has run; tests that call startGame() directly must not use it.
    BalloonsGameComponent* game = nullptr;
};

TEST_F(BalloonsGameTest, EachWordRisesAsABlueAndAnOrangeBalloon) {
    startBalloons();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Pop");
    EXPECT_EQ(GameSceneTools::descriptionText("Text (1)")->text(), "Matching Balloons");
    EXPECT_EQ(game->word_count, 4) << "the tuning's four words at round speed 0";
    // Four words with two balloons each make the eight balloons expected below.
    EXPECT_EQ(balloons().size(), 8u);
    EXPECT_EQ(engine()->games->previousGame(), kBalloons);
    for (BalloonDataModel* b : balloons()) {
        EXPECT_GT(b->transform()->position().y, -5.0f) << "risen through the entry edge";
        // A tap at a balloon's centre has to find that balloon and not a neighbour drawn over it;
        // pick() relies on this.
        EXPECT_EQ(ArcadeTap::pick2D(ArcadeTap::screenPointOf(b->transform()->position())), b->gameObject());
    }
}

// One judged pair: `right` takes both balloons of one word, otherwise the second balloon belongs
// to another word.
struct Round {
    Pointer pointer;
    bool right;
};

class BalloonsRoundsTest : public BalloonsGameTest, public ::testing::WithParamInterface<Round> {};

TEST_P(BalloonsRoundsTest, APairIsJudgedOnce) {
    const Round round = GetParam();
    startBalloons();
    const std::string first = balloons().front()->id;
    std::string other;
    for (BalloonDataModel* b : balloons()) {
        if (b->id != first) other = b->id;
    }
    BalloonDataModel* a = balloon(first, false);
    // The first pick is always a target balloon, so the second is a source balloon in both cases
    // and only the word decides the verdict.
    BalloonDataModel* b = round.right ? balloon(first, true) : balloon(other, true);
    // A right pair is destroyed, after which the raw pointers `a` and `b` must not be read. The
    // references turn null instead, so they can prove that the objects are gone.
    engine::Ref<engine::GameObject> aObject(a->gameObject()), bObject(b->gameObject());
    const float before = elapsed();
    pick(a, round.pointer);
    EXPECT_NEAR(elapsed() - before, 0, 0.1f) << "a first pick costs nothing";
    pick(b, round.pointer);
    if (round.right) {
        // A right pair takes two seconds off the elapsed time and a wrong one adds three. The
        // tolerance of 0.1 covers the few frames that the taps themselves use.
        EXPECT_NEAR(elapsed() - before, -2.0f, 0.1f);
        EXPECT_EQ(game->completed_count, 1);
        // The count rises with the pick itself, while the objects are checked only after one more
        // frame.
        harness->step(1);
        EXPECT_EQ(aObject.get(), nullptr);
        EXPECT_EQ(bObject.get(), nullptr);
        EXPECT_EQ(balloons().size(), 6u);
    } else {
        EXPECT_NEAR(elapsed() - before, 3.0f, 0.1f);
        EXPECT_FALSE(game->input_active) << "taps wait for the flash";
        // The wrong pair is counted and its highlights are cleared by the end of the flash, so
        // these checks wait until 0.8 seconds have passed.
        harness->stepSeconds(0.8);
        EXPECT_EQ(game->incorrect, 1);
        EXPECT_TRUE(game->input_active);
        EXPECT_FALSE(a->highlighted);
        EXPECT_FALSE(b->highlighted);
        EXPECT_EQ(balloons().size(), 8u);
    }
    // One pair out of four does not finish the game, so the engine must not have entered its score
    // step.
    EXPECT_EQ(scores, 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, BalloonsRoundsTest,
                         ::testing::Values(Round{Pointer::Touch, true}, Round{Pointer::Touch, false},
                                           Round{Pointer::Mouse, true}, Round{Pointer::Mouse, false}));

// A desktop click can come as a press and a release within one frame: it still picks a balloon.
TEST_F(BalloonsGameTest, ClicksWhosePressAndReleaseShareAFramePopAPair) {
    startBalloons();
    const std::string id = balloons().front()->id;
    // Both balloons are looked up before the first click. That works because nothing is destroyed
    // until the second click completes the pair.
    for (BalloonDataModel* b : {balloon(id, false), balloon(id, true)}) {
        ASSERT_NE(b, nullptr);
        const engine::Vector2 at = ArcadeTap::screenPointOf(b->transform()->position());
        engine::Input::injectPointerMove(at);
        // Press and release are both injected before the next step, which puts them into the same
        // frame.
        engine::Input::injectPointerButton(0, true, at);
        engine::Input::injectPointerButton(0, false, at);
        harness->step(3);
    }
    EXPECT_EQ(game->completed_count, 1);
}

TEST_F(BalloonsGameTest, TappingTheFirstBalloonAgainTakesItBack) {
    startBalloons();
    BalloonDataModel* a = balloons().front();
    const float before = elapsed();
    pick(a, Pointer::Touch);
    EXPECT_TRUE(a->highlighted);
    pick(a, Pointer::Touch);
    EXPECT_FALSE(a->highlighted);
    // With the selection cleared, the next pick counts as a first one again. The unchanged time
    // shows that the second tap was not judged as a wrong pair, which would have cost three
    // seconds.
    EXPECT_EQ(game->first_selected.get(), nullptr);
    EXPECT_NEAR(elapsed() - before, 0, 0.1f);
}

TEST_F(BalloonsGameTest, EveryPairRightScoresThePointsOnceAndGivesTheGravityBack) {
    // Read before the scene opens, because the running game changes the global gravity.
    const engine::Vector2 gravity = engine::Physics2D::gravity();
    startBalloons();
    const int32_t score = engine()->getScore();
    // The ids are gathered before any balloon pops: eight balloons share four ids, and each is
    // kept once.
    std::vector<std::string> ids;
    for (BalloonDataModel* b : balloons()) {
        if (std::find(ids.begin(), ids.end(), b->id) == ids.end()) ids.push_back(b->id);
    }
    for (const std::string& id : ids) {
        // Here the source balloon goes first and one pair mixes finger and mouse, so neither the
        // order of the sides nor the pointer may matter.
        pick(balloon(id, true), Pointer::Touch);
        pick(balloon(id, false), Pointer::Mouse);
        harness->step(2);
    }
    EXPECT_EQ(game->completed_count, 4);
    EXPECT_EQ(engine()->getScore(), score + 200) << "no wrong pair: the tuning's points in full";
    harness->stepSeconds(1);
    // Checked a second after the points were added, so that a repeated score step would show up as
    // 2.
    EXPECT_EQ(scores, 1);
    // Checked as the game's screens go, before another game may set its own.
    ASSERT_TRUE(stepUntil([] { return engine::GameObject::findObjectOfType<BalloonComponent>() == nullptr; }, 10));
    EXPECT_EQ(engine::Physics2D::gravity().x, gravity.x);
    EXPECT_EQ(engine::Physics2D::gravity().y, gravity.y) << "the scene's gravity once the game has gone";
}

TEST_F(BalloonsGameTest, ResumingFromPauseReopensTapsAfterATenthOfASecond) {
    startBalloons();
    // The pause events are dispatched directly, without the menu. Taps close at once, but the
    // event that ends the pause does not reopen them by itself; that takes the short delay.
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_FALSE(game->input_active);
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_FALSE(game->input_active);
    harness->stepSeconds(0.15);
    EXPECT_TRUE(game->input_active);
}

TEST_F(BalloonsGameTest, NoWordSkipsTheGameOnceFromItsStart) {
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        // Thirty characters without a space cannot be split over lines, so no word of the category
        // fits a balloon.
        for (const auto& [wordID, word] : *lesson->words) word->targetWord = "abcdefghijklmnopqrstuvwxyz0123";
    }
    // There are no balloons to wait for, so the game is started without startBalloons() and its
    // check for the Play state.
    startGame(kBalloons);
    harness->step(8);
    EXPECT_GE(skips, 1);
    EXPECT_EQ(scores, 0);
    // The last turn may still be on its way to its skip.
    EXPECT_LE(skips, turns) << "no turn is skipped twice";
    // With five turns begun, four or five skips pass: six would mean a turn skipped twice, three a
    // turn that ended without its skip being counted.
    EXPECT_GE(skips, turns - 1);
}

// What the screen shows once the balloons are up: a blue source balloon and an orange target one.
TEST_F(BalloonsGameTest, TheScreenShowsBlueAndOrangeBalloons) {
    startBalloons();
    // The file is only for looking at; the colours below are read from the separately captured
    // frame.
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-balloons.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    const std::string id = balloons().front()->id;
    // Reads the frame's pixel half a world unit below the balloon's centre.
    const auto colourAt = [&](BalloonDataModel* b) {
        // Below the label, inside the balloon.
        const engine::Vector2 at = ArcadeTap::screenPointOf(b->transform()->position() + engine::Vector3{0, -0.5f, 0});
        return frame->getPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    };
    const engine::Color blue = colourAt(balloon(id, true));
    EXPECT_GT(blue.b, 0.9f);
    // White is strong in blue too, so the limit on red is what proves the colour. The limit on
    // blue does the same for the orange balloon.
    EXPECT_LT(blue.r, 0.6f);
    const engine::Color orange = colourAt(balloon(id, false));
    EXPECT_GT(orange.r, 0.9f);
    EXPECT_LT(orange.b, 0.3f);
}

// However far the first sideways gravity pushes them, the risen balloons are spread over the play
// area: each drawn whole between the screen's edges and under the description, none over another,
// and both halves of the screen holding some.
class BalloonsSpreadTest : public BalloonsGameTest, public ::testing::WithParamInterface<float> {};

TEST_P(BalloonsSpreadTest, TheRisenBalloonsSpreadWholeOnScreenWithoutOverlapping) {
    startGame(kBalloons);
    harness->step(4);
    ASSERT_NE(FSMBalloonsComponent::find(), nullptr);
    // The strongest sideways pull the first half second can draw.
    engine::Physics2D::setGravity({GetParam(), 7});
    harness->stepSeconds(8);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-balloons-spread.png"));
    const engine::Rect screen = engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
    const engine::Rect description = engine::UiSystem::screenBounds(engine::GameObject::find("DescriptionPanel")->rectTransform());
    const auto all = balloons();
    ASSERT_EQ(all.size(), 8u);
    int left = 0, right = 0;
    for (BalloonDataModel* b : all) {
        auto* fill = GameSceneTools::child(b->gameObject(), "Fill")->getComponent<engine::SpriteRenderer>();
        const engine::Sprite& picture = *fill->sprite;
        // Pixels divided by pixels per unit give world units, so a picture 200 pixels wide at 100
        // per unit has a half width of 1. The object's scale is not included.
        const float halfWidth = picture.rect().width / picture.pixelsPerUnit() / 2;
        const float halfHeight = picture.rect().height / picture.pixelsPerUnit() / 2;
        const engine::Vector3 at = b->transform()->position();
        // The lower left and upper right corners are projected separately, which turns the world
        // size into screen pixels. The edge checks allow one pixel for rounding.
        const engine::Vector2 low = ArcadeTap::screenPointOf(at - engine::Vector3{halfWidth, halfHeight, 0});
        const engine::Vector2 high = ArcadeTap::screenPointOf(at + engine::Vector3{halfWidth, halfHeight, 0});
        EXPECT_GE(low.x, screen.x - 1) << b->value;
        EXPECT_LE(high.x, screen.x + screen.width + 1) << b->value;
        // Screen y grows upwards here, so description.y is the panel's lower edge and a balloon's
        // top has to stay below it.
        EXPECT_LE(high.y, description.y + 1) << b->value << " under the description";
        EXPECT_GE(low.y, screen.y) << b->value;
        (at.x < 0 ? left : right) += 1;
        for (BalloonDataModel* other : all) {
            if (other == b) continue;
            const engine::Vector3 d = other->transform()->position() - at;
            // Two circles of equal radius are clear of each other when their centres are at least
            // two radii apart; the 0.1 tolerates a slight touch.
            EXPECT_GE(std::hypot(d.x, d.y), 2 * halfWidth - 0.1f) << b->value << " over " << other->value;
        }
    }
    // Of eight balloons a split of 6 and 2 passes and 7 and 1 fails. A balloon at exactly x = 0
    // counts as right.
    EXPECT_GE(left, 2);
    EXPECT_GE(right, 2);
}

INSTANTIATE_TEST_SUITE_P(SidewaysPulls, BalloonsSpreadTest, ::testing::Values(-7.0f, 0.0f, 6.0f));

// The sample pack's longest words that Balloons takes (nine characters a line) are drawn inside
// their round balloons.
TEST_F(BalloonsGameTest, ThePacksLongestWordsAreDrawnInsideTheirBalloons) {
    const std::pair<const char*, const char*> longest[] = {{"la bicicleta", "le hamburger"}, {"el teléfono", "les nouilles"},
                                                           {"hamburger", "der Hamburger"}, {"television", "der Fernseher"}};
    size_t next = 0;
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        for (const auto& [wordID, word] : *lesson->words) {
            // The four pairs are dealt out in turn and start over when the category has more
            // words, so the game shows long words whichever ones it draws. The texts must be in
            // place before startBalloons() opens the scene.
            word->sourceWord = longest[next % std::size(longest)].first;
            word->targetWord = longest[next % std::size(longest)].second;
            ++next;
        }
    }
    startBalloons();
    const auto all = balloons();
    ASSERT_FALSE(all.empty());
    for (BalloonDataModel* b : all) {
        auto* text = GameSceneTools::child(b->gameObject(), "Word")->getComponent<engine::TextMesh>();
        auto* fill = GameSceneTools::child(b->gameObject(), "Fill")->getComponent<engine::SpriteRenderer>();
        // The round body: the picture's half width less the knot's reach below it.
        const float radius = fill->sprite->rect().width / fill->sprite->pixelsPerUnit() / 2 - 0.1f;
        const engine::Rect drawn = text->drawnBounds();
        // An empty rectangle would pass the corner checks below without any text having been
        // drawn.
        ASSERT_GT(drawn.width, 0) << b->value;
        // The corners are the points of a rectangle farthest from any centre, so if all four lie
        // within the circle, the whole text does.
        for (const engine::Vector2 corner : {drawn.min(), drawn.max(), engine::Vector2{drawn.x, drawn.y + drawn.height},
                                             engine::Vector2{drawn.x + drawn.width, drawn.y}}) {
            // Each corner goes from the text's own space to the world and then into the fill's
            // space, where the distance is measured from the balloon's centre in the same unscaled
            // units as the radius.
            const engine::Vector3 on = fill->transform()->inverseTransformPoint(text->transform()->transformPoint({corner.x, corner.y, 0}));
            EXPECT_LE(std::hypot(on.x, on.y), radius) << text->text;
        }
    }
}

// A matched pair pops with the balloon sound and a mismatched one sounds wrong, only while the
// learner allows sound effects.
class BalloonsSoundsTest : public BalloonsGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BalloonsSoundsTest, AMatchedPairPopsAndAMismatchSoundsWrong) {
    const bool effects = GetParam();
    // Has to come before the scene opens. It also turns the music off, without which the silence
    // check below could not hold.
    listenToEffects(effects);
    startBalloons();
    const auto pop = soundcheck::resourceClip("Audio/Games/Balloon/BalloonPop");
    const auto wrong = soundcheck::resourceClip("Audio/Games/Incorrect");
    const std::string first = balloons().front()->id;
    std::string other;
    for (BalloonDataModel* b : balloons()) {
        if (b->id != first) other = b->id;
    }
    // Recording starts once the balloons are up, so only sounds from the picks onwards are judged.
    soundcheck::SoundRecording recording;
    pick(balloon(first, false), Pointer::Touch);
    pick(balloon(other, true), Pointer::Touch);
    // Taps stay closed while the wrong pair flashes; a shorter wait could lose the picks of the
    // right pair.
    harness->stepSeconds(1);
    // Divides the recording: the mismatch lies before this time and the match after it. The
    // balloon from the mismatch can be picked again because a wrong pair stays in the scene.
    const double rightFrom = recording.seconds();
    pick(balloon(first, false), Pointer::Touch);
    pick(balloon(first, true), Pointer::Touch);
    harness->stepSeconds(0.5);
    // With effects off the same picks have been made, and the whole recording must be silent, so
    // there is no single sound left to look for.
    if (!effects) {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
        return;
    }
    EXPECT_TRUE(soundcheck::heardOnce(recording, *wrong, 0, rightFrom));
    EXPECT_TRUE(soundcheck::notHeard(recording, *pop, 0, rightFrom)) << "a mismatch pops nothing";
    // The pop has to come within 0.2 seconds of the matching picks, not merely at some point
    // before the recording ends.
    EXPECT_TRUE(soundcheck::heardOnce(recording, *pop, rightFrom, rightFrom + 0.2));
    EXPECT_TRUE(soundcheck::notHeard(recording, *wrong, rightFrom));
}

INSTANTIATE_TEST_SUITE_P(Effects, BalloonsSoundsTest, ::testing::Bool());

}  // namespace
