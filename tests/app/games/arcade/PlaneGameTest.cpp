/*
 * Plays the plane spelling round in the game scene and judges it by what a learner would meet:
 * spellings, clock, score, sound and pixels. The first tests call the word helpers directly, under
 * fixed shuffle seeds where the result is random. The others go through a fixture that starts the
 * game, waits for a plane that can be tapped and presses at its screen point. They also read state
 * that the game keeps in statics, such as the right answer, whether taps count and whether the
 * game is paused, so the round must be started before any of it is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/plane/FSMPlane.h"
#include "app/games/arcade/plane/PlaneFlight.h"
#include "app/games/arcade/plane/PlaneTemplates.h"
#include "app/games/arcade/plane/PlaneVariants.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

constexpr int32_t kPlane = 11;

// Each spelling is the word itself or the word with one inner letter dropped or doubled.
bool isOneSlipOf(const std::string& variant, const std::string& word) {
    // An untouched word passes, so callers that need a misspelling must check for inequality
    // themselves.
    if (variant == word) return true;
    // Reading the first and last letter needs both strings to be non-empty.
    if (variant.front() != word.front() || variant.back() != word.back()) return false;
    // With equal lengths the word is taken as the longer one, and the size check below then turns
    // the pair down.
    const std::string& longer = variant.size() > word.size() ? variant : word;
    const std::string& shorter = variant.size() > word.size() ? word : variant;
    if (longer.size() != shorter.size() + 1) return false;
    // Takes each letter out of the longer string in turn. For "huse" against "house", leaving out
    // index 2 gives "hose", but index 1 is "o" and leaves "huse", a match. At the last index the
    // second substr starts at the string's end, which is allowed and gives an empty tail.
    for (size_t i = 0; i < longer.size(); ++i) {
        if (longer.substr(0, i) + longer.substr(i + 1) == shorter) return true;
    }
    return false;
}

// Runs over forty seeds because the spellings are drawn at random. Indexes count from zero, so
// banners[1] is the second banner and banners[2] the third; the first and last may be right or
// wrong. The size is asserted first, since the indexing relies on it.
TEST(PlaneVariantsTest, TheSecondBannerIsMisspeltTheThirdRightAndEveryOtherOneSlipAway) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Shuffle::seedForTests(seed);
        const auto banners = PlaneVariants::variants("house");
        ASSERT_EQ(banners.size(), 4u);
        EXPECT_EQ(banners[2], "house");
        EXPECT_NE(banners[1], "house");
        for (const auto& banner : banners) EXPECT_TRUE(isOneSlipOf(banner, "house")) << banner;
    }
}

// "ox" has no letter between its first and last, so there is nothing to drop or double and the
// list is empty. "oso" has one inner letter, which is enough for a full set of four.
TEST(PlaneVariantsTest, TheWordsLongestPartIsPlayedAndShortWordsHaveNoVariants) {
    const std::pair<std::string, std::string> cases[] = {
        {"ice cream", "cream"}, {"big dog", "dog"}, {"sun", "sun"}, {"aa bbb cc", "bbb"}};
    for (const auto& [word, part] : cases) EXPECT_EQ(ArcadeSetUp::longestPart(word), part) << word;
    EXPECT_TRUE(PlaneVariants::variants("ox").empty());
    EXPECT_EQ(PlaneVariants::variants("oso").size(), 4u);
}

// The word itself is accepted too, since a single variant may come back unchanged. Doubling an
// inner 'e' gives "peeel", whichever of the two is doubled.
TEST(PlaneVariantsTest, ADoubledLetterLosesItsFirstOccurrence) {
    // "peel": dropping either inner 'e' gives "pel"; never a word without its first or last letter.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Shuffle::seedForTests(seed);
        const std::string variant = PlaneVariants::variant("peel");
        EXPECT_TRUE(variant == "peel" || variant == "pel" || variant == "peeel") << variant;
    }
}

// The samples for four and nine letters fit 100 per letter, -400 and -900. Three letters give -390
// rather than -300, so a short word keeps nearly the width of a four-letter one.
TEST(PlaneVariantsTest, BannersGrowWithTheWord) {
    EXPECT_FLOAT_EQ(MuddledWordsComponent::bannerScaleX(3), -390);
    EXPECT_FLOAT_EQ(MuddledWordsComponent::bannerScaleX(4), -400);
    EXPECT_FLOAT_EQ(MuddledWordsComponent::bannerScaleX(9), -900);
}

class PlaneGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Returns void because the ASSERT macros require it. A failed one leaves this helper alone,
    // not the test that called it.
    void startPlane() {
        startGame(kPlane);
        // The answer is read only after a few frames, once the game's opening state has had time
        // to choose the word.
        harness->step(4);
        ASSERT_NE(FSMPlaneComponent::find(), nullptr);
        ASSERT_FALSE(FSMPlaneStateInit::rightAnswer.empty());
    }

    std::vector<PlaneFlightComponent*> planes() { return engine::GameObject::findObjectsOfType<PlaneFlightComponent>(); }

    // A plane in full view whose banner is (or is not) the right spelling.
    PlaneFlightComponent* planeInView(bool right) {
        // Stays null if no plane qualifies before the wait runs out, so callers assert on the
        // result. The pointer is good for the moment it is found; once further frames run, the
        // plane may have left.
        PlaneFlightComponent* found = nullptr;
        stepUntil([&] {
            const engine::Rect panel = engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
            for (PlaneFlightComponent* plane : planes()) {
                // Compares two truths: with right set, planes whose label differs from the answer
                // are passed over, and without it the one that matches is.
                if ((plane->label()->text == FSMPlaneStateInit::rightAnswer) != right) continue;
                const engine::Vector2 at = ArcadeTap::screenPointOf(plane->transform()->position());
                // The plane must be 60 units inside both sides of the panel and also be what a
                // pick at its centre hits. One covered by another plane is passed over, since a
                // tap there would land on its neighbour. The mask leaves out only the decor layer,
                // so scenery can't block the pick.
                if (at.x > panel.x + 60 && at.x < panel.x + panel.width - 60 && ArcadeTap::pick(at, ~(1 << PlaneLayout::decorLayer)) == plane->gameObject()) {
                    found = plane;
                    return true;
                }
            }
            return false;
        }, 60);
        return found;
    }

    // Works out the point afresh from the plane's present position, so call it right before the
    // press: the plane moves with each frame.
    engine::Vector2 pointOf(PlaneFlightComponent* plane) { return ArcadeTap::screenPointOf(plane->transform()->position()); }
};

TEST_F(PlaneGameTest, TheRoundShowsTheHelpTextTheSourceWordAndFourPlanes) {
    startPlane();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap CORRECT spelling");
    const std::string source = GameSceneTools::descriptionText("Text (1)")->text();
    const std::string wordID = FSMPlaneComponent::find()->controller().model().wordID;
    // Looks the word up by the ID the running round holds, so the expected texts come from the
    // language data and not from the screen being checked.
    const auto word = LanguageDataManager::instance().getWordByID("C1", wordID);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(source, word->sourceWord);
    EXPECT_EQ(FSMPlaneStateInit::rightAnswer, ArcadeSetUp::longestPart(word->targetWord));
    EXPECT_EQ(engine()->games->previousGame(), kPlane);
    // One second is past the 0.8 s start.
    harness->stepSeconds(1);
    EXPECT_EQ(planes().size(), 4u) << "four planes start after 0.8 s";
}

struct Round {
    Pointer pointer;
    bool right;
};

class PlaneRoundsTest : public PlaneGameTest, public ::testing::WithParamInterface<Round> {};

TEST_P(PlaneRoundsTest, ATapIsJudgedOnceForTheTappedPlane) {
    const Round round = GetParam();
    startPlane();
    // Enough time has run for the time given back to show in full.
    harness->stepSeconds(3);
    PlaneFlightComponent* plane = planeInView(round.right);
    ASSERT_NE(plane, nullptr);
    // The reference reads as null once the object is gone, so it can be checked after the plane's
    // removal, when the raw pointer could not.
    engine::Ref<engine::GameObject> tapped(plane->gameObject());
    const size_t inFlight = planes().size();
    // Clock and score are taken right before the press, so the differences show the tap's effect
    // and not the three seconds already played.
    const float before = elapsed();
    const int32_t scoreBefore = engine()->getScore();
    press(pointOf(plane), round.pointer);
    const float change = elapsed() - before;
    if (round.right) {
        EXPECT_NEAR(change, -2.0f, 0.1f) << "the tuning's correct seconds are given back";
        EXPECT_EQ(engine()->getScore(), scoreBefore + 1000);
        // Input closes with the right answer, so later taps in the same round aren't judged.
        EXPECT_FALSE(PlaneFlightComponent::input_active);
        harness->stepSeconds(2);
        EXPECT_EQ(scores, 1) << "the round ends once, with the count-up";
        EXPECT_EQ(skips, 0);
        // Checked again after the count-up, which must not add the points a second time.
        EXPECT_EQ(engine()->getScore(), scoreBefore + 1000);
    } else {
        EXPECT_NEAR(change, 3.0f, 0.1f) << "the tuning's incorrect seconds are taken, once";
        EXPECT_EQ(engine()->getScore(), scoreBefore);
        harness->stepSeconds(4.6);
        EXPECT_EQ(tapped.get(), nullptr) << "the tapped plane is removed";
        // Allows for one plane fewer: with four in flight before the tap, three or more must
        // remain.
        EXPECT_GE(planes().size() + 1, inFlight) << "the other planes fly on";
        EXPECT_EQ(scores, 0);
        EXPECT_TRUE(PlaneFlightComponent::input_active);
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, PlaneRoundsTest,
                         ::testing::Values(Round{Pointer::Touch, true}, Round{Pointer::Touch, false},
                                           Round{Pointer::Mouse, true}, Round{Pointer::Mouse, false}));

// Guards against each plane answering the same tap, which would multiply the three seconds by the
// planes in flight.
TEST_F(PlaneGameTest, AWrongTapCostsOnePenaltyWhateverTheNumberOfPlanes) {
    startPlane();
    PlaneFlightComponent* wrong = planeInView(false);
    ASSERT_NE(wrong, nullptr);
    std::vector<engine::Ref<engine::GameObject>> others;
    // The planes in view, which cannot fly out within the flash and its wait.
    for (PlaneFlightComponent* plane : planes()) {
        if (plane != wrong && std::abs(plane->transform()->localPosition().x) < 24) others.emplace_back(plane->gameObject());
    }
    // Without at least one other plane the final count would compare zero with zero and prove
    // nothing.
    ASSERT_GE(others.size(), 1u);
    const float before = elapsed();
    press(pointOf(wrong), Pointer::Touch);
    EXPECT_NEAR(elapsed() - before, 3.0f, 0.1f);
    // A second tap on the flashing plane costs nothing more.
    if (wrong->gameObject()) press(pointOf(wrong), Pointer::Touch);
    // Two penalties would read about 6, far outside the tolerance, which is wider here because
    // time may run on between the taps.
    EXPECT_NEAR(elapsed() - before, 3.0f, 0.2f);
    harness->stepSeconds(4.6);
    const auto kept = std::count_if(others.begin(), others.end(), [](const auto& ref) { return ref.get() != nullptr; });
    EXPECT_EQ(kept, static_cast<long>(others.size())) << "only the tapped plane goes";
}

// Leaving by back counts as a finished round, not a skipped one, and earns no points.
TEST_F(PlaneGameTest, BackDuringTheRoundFinishesItNormallyWithTheScoreUnchanged) {
    startPlane();
    const int32_t score = engine()->getScore();
    FSMPlaneComponent::find()->onBack();
    harness->step(3);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(engine()->getScore(), score);
}

TEST_F(PlaneGameTest, PauseStopsTapsPlanesAndTheSoundAndResumeRestoresThem) {
    startPlane();
    harness->stepSeconds(1.5);
    ASSERT_FALSE(planes().empty());
    PlaneFlightComponent* plane = planes().front();
    // Sends the event straight to the listeners without opening the pause menu, so this covers the
    // game's own handler alone.
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_FALSE(PlaneFlightComponent::input_active);
    EXPECT_TRUE(PlaneFlightComponent::gamePaused);
    EXPECT_FALSE(GameSceneTools::child(engine::GameObject::find("PlaneGame_Mobile(Clone)"), "PlaneSound")->activeSelf());
    const float x = plane->transform()->localPosition().x;
    harness->step(30);
    // Exact equality is meant: a paused plane may not drift at all in thirty frames.
    EXPECT_FLOAT_EQ(plane->transform()->localPosition().x, x);
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_TRUE(PlaneFlightComponent::input_active);
    EXPECT_FALSE(PlaneFlightComponent::gamePaused);
    EXPECT_TRUE(GameSceneTools::child(engine::GameObject::find("PlaneGame_Mobile(Clone)"), "PlaneSound")->activeSelf());
    harness->step(10);
    EXPECT_NE(plane->transform()->localPosition().x, x);
}

TEST_F(PlaneGameTest, APauseHandlerAttachedTwiceGoesWithTheGame) {
    startPlane();
    // This count already includes the game's own handler. Starting from 5, the second attach makes
    // 6, and removing the game must leave 4, one below the start, because both attachments go.
    const int32_t listening = listenersOf<GamePauseEvent>(*engine()->event_dispatcher);
    FSMPlanePause* pause = FSMPlanePause::Instance();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->attached(), 1);
    // Attached twice: the removal of the game's objects takes both off.
    pause->attach();
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), listening + 1);
    engine::destroy(engine::GameObject::find("PlaneGame_Mobile(Clone)"));
    // The destroyed objects are given a frame to go before the listeners are counted.
    harness->step(1);
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), listening - 1);
    // Cleared by hand so that a handler left behind would show itself by setting it again.
    PlaneFlightComponent::gamePaused = false;
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_FALSE(PlaneFlightComponent::gamePaused) << "no handler of the gone game runs";
}

TEST_F(PlaneGameTest, AWordOfTwoLettersSkipsTheGameOnce) {
    // Every word of every lesson is changed before the game starts, so whichever one the round
    // draws is too short to have variants.
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        for (const auto& [wordID, word] : *lesson->words) word->targetWord = "si";
    }
    startGame(kPlane);
    harness->step(6);
    EXPECT_GE(skips, 1);
    EXPECT_EQ(scores, 0);
    // The last turn may still be on its way to its skip.
    EXPECT_LE(skips, turns) << "no turn is skipped twice";
    // Together with the check above, three turns allow two or three skips.
    EXPECT_GE(skips, turns - 1);
}

// Planes come in one at a time as others leave, so a learner is never long without one to tap.
TEST_F(PlaneGameTest, ThePlanesKeepCrossingTheSky) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The framework has already run SetUp before the body, so each pass closes the scene that
        // is open and builds a new one. The last scene is left for the framework's own TearDown.
        TearDown();
        SetUp();
        Shuffle::seedForTests(seed);
        startPlane();
        // With the countdown off, the game can't run out of time during the forty seconds watched.
        engine()->timer()->disable();
        const engine::Rect panel = engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
        double longest = 0, without = 0;
        // Forty seconds at sixty frames each.
        for (int32_t frame = 0; frame < 40 * 60; ++frame) {
            harness->step(1);
            const auto planesNow = planes();
            const bool inView = std::any_of(planesNow.begin(), planesNow.end(), [&](PlaneFlightComponent* plane) {
                const float x = ArcadeTap::screenPointOf(plane->transform()->position()).x;
                return x > panel.x && x < panel.x + panel.width;
            });
            // Any plane in view sets the gap back to zero; otherwise it grows by one frame. Ninety
            // empty frames in a row make 1.5 seconds.
            without = inView ? 0 : without + 1.0 / 60;
            longest = std::max(longest, without);
        }
        EXPECT_LT(longest, 5) << "seconds without a plane in view";
    }
}

// The top lane's banners fly under the help panel, not into it.
TEST_F(PlaneGameTest, TheTopLaneClearsTheHelpPanel) {
    startPlane();
    harness->stepSeconds(1);
    engine::GameObject* help = GameSceneTools::descriptionText()->transform()->parent()->gameObject();
    // Screen y grows upwards, so the rectangle's y is its lower edge and the banner must stay
    // below it.
    const float panelBottom = engine::UiSystem::screenBounds(help->rectTransform()).y;
    int32_t seen = 0;
    for (PlaneFlightComponent* plane : planes()) {
        if (plane->getComponent<Person>()->lane != 0) continue;
        // The banner's dark edge stands a little above and below the banner.
        const engine::Vector3 edgeTop{0, 1.15f * PlaneLayout::bannerHeight / 2, 0};
        const float top = ArcadeTap::screenPointOf(plane->transform()->transformPoint(edgeTop)).y;
        EXPECT_LT(top, panelBottom - 8) << "a gap between the banner and the panel";
        seen += 1;
    }
    // Also keeps the loop honest: with no plane in lane 0 it would check nothing and still pass.
    EXPECT_EQ(seen, 1) << "one of the starting planes flies the top lane";
}

// The first frames: the sky's colour behind a plane with its banner and word, under the help panel.
TEST_F(PlaneGameTest, TheScreenShowsTheSkyAndAPlaneWithItsBanner) {
    startPlane();
    PlaneFlightComponent* plane = planeInView(false);
    ASSERT_NE(plane, nullptr);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-plane.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Rect panel = engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
    // Sky: the game's background blue (0, 173, 248) at the left edge, between the first two lanes.
    const float between = ArcadeTap::screenPointOf({0, 1.65f, 0}).y;
    // Colour channels run from 0 to 1, so the expected 173 and 248 are divided by 255, giving
    // about 0.68 and 0.97.
    const engine::Color sky = frame->getPixel(static_cast<int32_t>(panel.x + 12), static_cast<int32_t>(between));
    EXPECT_NEAR(sky.r, 0, 0.05);
    EXPECT_NEAR(sky.g, 173 / 255.0, 0.05);
    EXPECT_NEAR(sky.b, 248 / 255.0, 0.05);
    // The plane's body: a pale picture over the sky.
    // Into the wing, clear of the fold along the middle.
    const engine::Vector2 body = ArcadeTap::screenPointOf(plane->transform()->transformPoint({0, 0.2f, 0}));
    const engine::Color paper = frame->getPixel(static_cast<int32_t>(body.x), static_cast<int32_t>(body.y));
    // Red tells the two apart: the sky has almost none, so a value above 0.6 can't be bare
    // background.
    EXPECT_GT(paper.r, 0.6f) << "the plane's body is drawn at its place";
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap CORRECT spelling");
}

// The sky hums until the pause menu opens and again after resume; each plane that flies in sets
// off its sound, only while the learner allows sound effects.
class PlaneSoundsTest : public PlaneGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlaneSoundsTest, TheSkyHumsButNotUnderThePauseAndEachPlaneFliesInWithItsSound) {
    const bool effects = GetParam();
    listenToEffects(effects);
    const auto hum = soundcheck::resourceClip("Audio/Games/Plane/PlaneHum");
    const auto flyIn = soundcheck::resourceClip("Audio/Games/Plane/planeSound");
    // Made before the game starts so that the first plane's sound falls within it.
    soundcheck::SoundRecording recording;
    startPlane();
    // Sound objects are expected in both runs, even with effects off; only whether they are heard
    // differs.
    const auto made = soundsPlaced(recording, "planeSound0_", 4);
    ASSERT_FALSE(made.empty()) << "no plane flew in";
    if (effects) {
        EXPECT_NEAR(soundcheck::startOf(recording, *flyIn, made[0].at - 0.05, made[0].at + 0.1), made[0].at, 0.05)
            << "the first plane's sound";
    } else {
        EXPECT_TRUE(soundcheck::notHeard(recording, *flyIn));
    }
    // Matched only up to the first plane's sound, where the hum plays alone. It is expected with
    // effects off as well.
    EXPECT_GT(engine::testing::matchAnywhere(recording, *hum, 0.5, made[0].at), 0.9f) << "the sky hums";

    openPause("PlaneGame2D_Mobile(Clone)");
    const double paused = recording.seconds();
    harness->stepSeconds(1);
    EXPECT_TRUE(soundcheck::silent(recording, paused, recording.seconds())) << "nothing under the pause menu";
    resume();
    // The clean-up below reaches back one clip length before this moment, because a sound begun
    // that early could still be ringing now.
    const double resumed = recording.seconds();
    harness->stepSeconds(1);
    // Planes fly in again at once, each sound louder than the hum: the hum is heard under them.
    soundcheck::takenOutEach(recording, *flyIn, resumed - flyIn->length(), recording.seconds());
    EXPECT_GT(engine::testing::matchAnywhere(recording, *hum, resumed, recording.seconds()), 0.9f) << "the hum is back";
    // Each copy of the sound goes once it has played (or at once, silenced): they do not pile up
    // over a game.
    std::vector<engine::Ref<engine::GameObject>> copies;
    for (engine::AudioSource* source : engine::GameObject::findObjectsOfType<engine::AudioSource>(true)) {
        // A search pinned to position 0 makes this a test for names that begin with the prefix.
        if (source->gameObject()->name.rfind("planeSound0_", 0) == 0) copies.emplace_back(source->gameObject());
    }
    // Waits out the whole clip and a margin, so even a copy begun just now has had time to finish
    // and go.
    harness->stepSeconds(flyIn->length() + 1.5);
    for (const auto& copy : copies) EXPECT_TRUE(!copy || copy->isDestroyed()) << "a played plane sound is kept";
    EXPECT_TRUE(soundcheck::silentOnceTheSceneHasGone(*harness, recording));
}

// Runs the test once with sound effects off and once with them on.
INSTANTIATE_TEST_SUITE_P(Effects, PlaneSoundsTest, ::testing::Bool());

}  // namespace

