/*
 * Plays the Racer game frame by frame through a test harness and checks its lanes, letters,
 * crashes, pause, picture and sound. The fixture opens the scene, limits the rotation to game 19
 * and, once the game has been built, looks up the flow, road, car and player that the tests then
 * read and change directly. A typical test stops the random launcher, waits out the intro, puts
 * chosen pieces in front of the car and steps time until they meet. Derived fixtures repeat tests
 * for touch and mouse, or with sound effects on and off. Two plain tests call static functions
 * without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/games/arcade/common/DescLetter.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/racer/FSMRacer.h"
#include "app/games/arcade/racer/RacerCar.h"
#include "app/games/arcade/racer/RacerRoad.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/Selectable.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

// Sideways distance between neighbouring lanes: the car stands at x = -36.2, 0 or 36.2.
constexpr float kLane = 36.2f;

// The pointers are null until startRacer() has run, and they are plain pointers to objects the
// scene holds. Pieces below root can go during a round, as "obs" does on a win, so the tests look
// those up by name at the moment they need them.
class RacerGameTest : public arcadetest::ArcadeGameTest {
protected:
    void startRacer() {
        openScene();
        onlyRotate({19});
        play();
        // The flow component and the "Racer(Clone)" object are looked up only after these two
        // frames, which give the game time to be built.
        harness->step(2);
        flow = FSMRacerComponent::find();
        ASSERT_NE(flow, nullptr);
        root = engine::GameObject::find("Racer(Clone)");
        ASSERT_NE(root, nullptr);
        road = root->getComponent<RacerRoadWeights>();
        car = GameSceneTools::child(root, "Car Blue");
        ASSERT_NE(car, nullptr);
        player = car->getComponent<DeathRace64>();
    }

    // No random traffic: the round's outcomes come from the pieces a test puts on the road.
    void quietRoad() { road->cancelInvoke("WeightedProjectiles"); }

    // Past the intro: the car's collider is on.
    void waitForIntro() { harness->stepSeconds(3.1); }

    // An obstacle from its template, a short way ahead of the car in its lane.
    engine::GameObject* placeAhead(int32_t j, const std::string& letter = "") {
        // Held in a local so that the template stays referenced until the copy has been made from
        // it. The tests use 0 for cars that carry a letter, and 1 or 2 for pieces that wreck the
        // car.
        auto original = RacerRoadWeights::obstacle(j);
        engine::GameObject* piece = engine::instantiate(original.get());
        if (!letter.empty()) LetterCar::setLetter(piece, letter);
        // The lane is read at the moment of the call, so a test that wants the piece in another
        // lane has to swipe first or move the piece afterwards.
        const float x = car->transform()->position().x;
        piece->transform()->setPosition({x, 12, 250});
        // The launcher's pieces hang from this same group. Joining it means that whatever the game
        // does to the group, hiding it on pause or dropping it on a win, reaches this piece too.
        if (engine::GameObject* group = GameSceneTools::child(root, "obs")) piece->transform()->setParent(group->transform(), true);
        return piece;
    }

    FSMRacerComponent* flow = nullptr;
    // The game's own instance; the tests find stripes, obstacles and cactuses as its children.
    engine::GameObject* root = nullptr;
    RacerRoadWeights* road = nullptr;
    engine::GameObject* car = nullptr;
    DeathRace64* player = nullptr;
};

// drawCollection() returns three drawn letters followed by the missing one. A drawn letter equal
// to the missing one would put a second right car on the road, so 200 draws are tried for a middle
// letter and for both ends of the alphabet.
TEST(RacerLettersTest, TheThreeOtherLettersNeverEqualTheMissingOne) {
    // A fixed seed makes the 600 draws the same on each run, so a failure can be repeated.
    Shuffle::seedForTests(5);
    for (const std::string missing : {"E", "A", "Z"}) {
        for (int i = 0; i < 200; ++i) {
            const std::string letters = FSMRacerStateInit::drawCollection(missing);
            ASSERT_EQ(letters.size(), 4u);
            // The missing letter is read as the rest of the string from index 3, not as the last
            // byte, because it can be longer than one byte. The two-byte case below gives a string
            // of five bytes.
            EXPECT_EQ(letters.substr(3), missing);
            EXPECT_EQ(letters.substr(0, 3).find(missing), std::string::npos) << letters;
        }
    }
    // A missing letter outside A-Z cannot be drawn anyway.
    EXPECT_EQ(FSMRacerStateInit::drawCollection("\xC3\x91").substr(3), "\xC3\x91");
}

// The value is a period, so a smaller one launches more often: speed 2 launches twice as often as
// speed 1, and speed 3 falls between them at 0.75.
TEST(RacerLaunchTest, FasterRoadsLaunchLessOftenFromTheThirdSpeed) {
    EXPECT_DOUBLE_EQ(RacerRoadWeights::launchPeriod(1), 1.0);
    EXPECT_DOUBLE_EQ(RacerRoadWeights::launchPeriod(2), 0.5);
    EXPECT_DOUBLE_EQ(RacerRoadWeights::launchPeriod(3), 0.75);
}

TEST_F(RacerGameTest, TheRoundSpellsItsWordWithOneGapAndDealsItsFourLetters) {
    startRacer();
    const std::string word = shownWord();
    ASSERT_FALSE(word.empty());
    // The single gap matters below too: the word is rebuilt by filling the first '_' found.
    EXPECT_EQ(std::count(word.begin(), word.end(), '_'), 1) << word;
    ASSERT_EQ(road->randomLetters.size(), 4u);
    // The missing letter sits last in the collection, and other tests rely on that when they take
    // the front letter as a wrong one.
    EXPECT_EQ(road->randomLetters.back(), road->correctLetter);
    EXPECT_EQ(player->correctLetterInCar, road->correctLetter);
    // The word is the upper-cased target of the played word, the gap its missing letter.
    const std::string target = FSMRacerStateInit::data.front()->targetWord;
    // Put the letter back and the full word must appear: with C_SA shown and A missing, the result
    // is CASA.
    std::string filled = word;
    filled.replace(filled.find('_'), 1, road->correctLetter);
    EXPECT_EQ(filled, WordPuzzle::upper(WordPuzzle::longestPart(target)));
    EXPECT_EQ(flow->controller().model().selectedWordID, FSMRacerStateInit::data.front()->wordID);
    EXPECT_EQ(GameSceneTools::descriptionText()->text(),
              "Swipe to avoid the obstacles and collect the correct letter to spell");

    // The road is seen in perspective and drawn into a texture, not straight to the screen. The
    // texture is as wide as the content area, with any fraction of a pixel cut off.
    engine::Camera* camera = SceneView::camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    ASSERT_NE(camera->targetTexture, nullptr);
    const engine::Rect area = engine()->ui_content->rectTransform()->rect();
    EXPECT_EQ(camera->targetTexture->width(), static_cast<int32_t>(area.width));
    EXPECT_EQ(camera->targetTexture->depth(), 16);
}

// Letters are dealt in rounds of four. Twelve draws make three rounds, at indexes 0 to 3, 4 to 7
// and 8 to 11, and these slices line up only if no letter was drawn earlier. The launcher is
// stopped so that it takes none in between.
TEST_F(RacerGameTest, EveryCycleOfFourLetterCarsCarriesTheMissingLetterOnce) {
    startRacer();
    quietRoad();
    std::vector<std::string> dealt;
    for (int i = 0; i < 12; ++i) dealt.push_back(road->GetRandomLetter());
    for (int cycle = 0; cycle < 3; ++cycle) {
        // A multiset ignores the order within a round but still counts repeats, which matter
        // because the collection may hold the same wrong letter twice.
        std::multiset<std::string> got(dealt.begin() + cycle * 4, dealt.begin() + cycle * 4 + 4);
        EXPECT_EQ(got, std::multiset<std::string>(road->randomLetters.begin(), road->randomLetters.end()));
        EXPECT_EQ(got.count(road->correctLetter), 1u);
    }
}

TEST_F(RacerGameTest, WhileAGreenCarIsOnTheRoadNoOtherComesAndTheRestAvoidItsLane) {
    startRacer();
    quietRoad();
    // Puts the green car on the road and records its lane as an index in ignoreGreenCarLane.
    road->LaunchRandomProjectile(2);
    // The flag is static, so it belongs to the class and not to this road. False stands for a
    // green car still being on its way, the condition under which the next launches are checked.
    RacerRoadWeights::greenCarContinue = false;
    const float greenLane = road->lanes[static_cast<size_t>(road->ignoreGreenCarLane)];
    // Sixty launches, called directly and without a frame in between, make it very unlikely that a
    // launcher that ignored the green lane would miss it by chance.
    for (int i = 0; i < 60; ++i) road->WeightedProjectiles();
    engine::GameObject* group = GameSceneTools::child(root, "obs");
    int greens = 0;
    for (engine::Transform* child : group->transform()->children()) {
        const std::string& name = child->gameObject()->name;
        if (name == "Car Green(Clone)") {
            ++greens;
            EXPECT_FLOAT_EQ(child->position().y, 6.4f);
            continue;
        }
        EXPECT_NE(child->position().x, greenLane) << name << " in the green car's lane";
        // No frame has run since the launches, so the pieces still stand at their starting
        // distance.
        EXPECT_FLOAT_EQ(child->position().z, 3700);
    }
    EXPECT_EQ(greens, 1);
    // One green car plus sixty launches: avoiding the green lane must not make a launch drop out.
    EXPECT_EQ(group->transform()->childCount(), 61);
}

// Joins the scene fixture with a pointer kind, so that each test below runs once by touch and once
// by mouse.
class RacerPointerTest : public RacerGameTest, public ::testing::WithParamInterface<Pointer> {};

// Swipes from the middle lane: a clear swipe changes lane, one shorter than the ratio, towards the
// edge from an outer lane, or during a lane change does not.
TEST_P(RacerPointerTest, SwipesChangeLane) {
    startRacer();
    quietRoad();
    struct Swipe {
        float from, to;  // x, on the line y = 500
        float lane;      // where the car stands afterwards
    };
    // The rows build on each other, since the car stays where the last swipe left it. It goes from
    // 0 to -36.2, stays there at the edge, returns to 0, ignores two swipes of 40, goes to 36.2
    // and stays there.
    for (const Swipe& swipe : {Swipe{500, 200, -kLane}, Swipe{500, 200, -kLane}, Swipe{200, 500, 0},
                               Swipe{400, 360, 0}, Swipe{300, 340, 0}, Swipe{200, 500, kLane}, Swipe{200, 500, kLane}}) {
        arcadetest::drag(*harness, GetParam(), {swipe.from, 500}, {swipe.to, 500});
        // Ten frames let the lane change finish, so the next swipe is not turned down for coming
        // during one.
        harness->step(10);
        EXPECT_NEAR(car->transform()->position().x, swipe.lane, 0.01f) << swipe.from << " -> " << swipe.to;
        // Swiping moves the car sideways only. The win test measures the drive-off against this
        // same resting z.
        EXPECT_FLOAT_EQ(car->transform()->position().z, -29.3f);
    }
    auto* controls = car->getComponent<RacerControls>();
    // Set by hand to stand for a lane change under way. Without the flag, this leftward drag would
    // bring the car back to the middle lane.
    controls->waitForCartoFinishMoving = true;
    arcadetest::drag(*harness, GetParam(), {500, 500}, {200, 500});
    EXPECT_NEAR(car->transform()->position().x, kLane, 0.01f) << "no second lane change while one runs";
}

TEST_P(RacerPointerTest, TheMissingLetterWinsScoresOnceAndEndsTheTurnTwoSecondsLater) {
    startRacer();
    quietRoad();
    // The car goes to the right lane first, so the win is also shown to work away from the middle.
    // This has to come before placeAhead(), which copies the car's x.
    arcadetest::drag(*harness, GetParam(), {200, 500}, {500, 500});
    harness->step(10);
    ASSERT_NEAR(car->transform()->position().x, kLane, 0.01f);
    waitForIntro();
    // With the timer off, total_time changes only through what the game adds or takes, so exact
    // values can be compared.
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    placeAhead(0, road->correctLetter);
    harness->stepSeconds(0.4);
    EXPECT_TRUE(player->win);
    EXPECT_EQ(engine()->getScore(), 1000) << "the tuning file's points";
    // The total counts time used, so a reward lowers it: 30 - 8 = 22.
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 30 - (3 + 5)) << "correct + 5 seconds back";
    EXPECT_EQ(shownWord().find('_'), std::string::npos) << "the gap shows its letter: " << shownWord();
    EXPECT_TRUE(GameSceneTools::child(root, "checkerFloor")->activeSelf());
    EXPECT_EQ(GameSceneTools::child(root, "obs"), nullptr) << "the obstacles went with the win";
    EXPECT_GT(car->transform()->position().z, -29.3f) << "the car drives off";
    // The flow stays in Initialise while the round is played and won.
    EXPECT_EQ(flow->currentState(), FSMRacerStates::Initialise);
    engine::GameObject* drive = engine::GameObject::findWithTag("Player");
    ASSERT_NE(drive, nullptr);
    auto* button = drive->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable) << "closed from the win";
    // Open again in the frame the game completes, 2 s after the win, and not before.
    engine::Ref<engine::GameObject> held(drive);
    // The win already lies a little in the past, so 2.5 s leaves room for the 2 s wait and still
    // ends the loop if the game never completes.
    const double end = harness->runtime().unscaledTime() + 2.5;
    while (!RacerRoadWeights::gameOver && harness->runtime().unscaledTime() < end) {
        EXPECT_FALSE(button->interactable);
        harness->step();
    }
    ASSERT_TRUE(RacerRoadWeights::gameOver);
    ASSERT_NE(held.get(), nullptr);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(countUpsWithin(3), 1) << "the turn ends once, with the score count-up";
    EXPECT_EQ(engine()->getScore(), 1000);
}

INSTANTIATE_TEST_SUITE_P(WithATouchAndTheMouse, RacerPointerTest, ::testing::Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& info) { return std::string(arcadetest::name(info.param)); });

TEST_F(RacerGameTest, AWrongLetterCostsTimeSlowsTheRoadForFourSecondsAndPlayGoesOn) {
    startRacer();
    quietRoad();
    waitForIntro();
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    // The front letter is one of the three wrong ones, because the missing letter is last.
    const std::string wrong = road->randomLetters.front();
    ASSERT_NE(wrong, road->correctLetter);
    engine::GameObject* other = placeAhead(1);
    // One lane to the right of the car, so this piece is never hit and its slowing down can be
    // watched.
    other->transform()->translate({kLane, 0, 0});
    placeAhead(0, wrong);
    harness->stepSeconds(0.4);
    auto* stripes = GameSceneTools::child(root, "stripes")->getComponent<RacerStripes>();
    // Time lost is added: 30 + 3 = 33.
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 33) << "incorrect seconds, without the speed penalty";
    EXPECT_EQ(engine()->getScore(), 0);
    EXPECT_FALSE(player->gameOVer);
    EXPECT_TRUE(stripes->hit);
    EXPECT_TRUE(road->hit);
    EXPECT_TRUE(other->getComponent<RacerObstacle>()->hit);
    EXPECT_NEAR(other->getComponent<RacerObstacle>()->speed, 300, 1) << "obstacles crawl while the road is slow";
    EXPECT_FALSE(GameSceneTools::child(root, "CactusLane/cactusSpawner")->activeSelf());

    // While slowed the launcher launches nothing and the road creeps by a frame's time + 0.1 a frame.
    engine::GameObject* group = GameSceneTools::child(root, "obs");
    const int32_t pieces = group->transform()->childCount();
    road->WeightedProjectiles();
    EXPECT_EQ(group->transform()->childCount(), pieces);
    const float gain = stripes->gain;
    harness->step(10);
    // Ten frames give 10 * (1/60 + 0.1), about 1.17.
    EXPECT_NEAR(stripes->gain - gain, 10 * (1 / 60.0f + 0.1f), 1e-3f);

    // The hit fell somewhere in the first 0.4 s and ten frames have run since. The three waits
    // therefore end about 2.2 to 2.6, 3.4 to 3.8 and 4.2 to 4.6 s after it, on either side of the
    // 2 s and 4 s limits.
    harness->stepSeconds(2);
    EXPECT_TRUE(GameSceneTools::child(root, "CactusLane/cactusSpawner")->activeSelf()) << "the cactuses come back after 2 s";
    harness->stepSeconds(1.2);
    EXPECT_TRUE(stripes->hit) << "still slow 3.5 s after the hit";
    harness->stepSeconds(0.8);
    EXPECT_FALSE(stripes->hit) << "one slow-down of 4 s per wrong letter";
    EXPECT_FALSE(road->hit);
    EXPECT_EQ(flow->currentState(), FSMRacerStates::Initialise) << "the game goes on";
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 33) << "the time was taken once";
}

TEST_F(RacerGameTest, ACrashWrecksTheCarOnceAndEndsTheTurnWithoutPoints) {
    startRacer();
    quietRoad();
    waitForIntro();
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    placeAhead(1);
    engine::GameObject* second = placeAhead(2);
    // The second obstacle follows 60 units behind the first, so it reaches a car that is already
    // wrecked.
    second->transform()->translate({0, 0, 60});
    harness->stepSeconds(0.3);
    EXPECT_TRUE(player->gameOVer);
    EXPECT_TRUE(GameSceneTools::child(car, "carexplode")->activeSelf());
    EXPECT_FALSE(GameSceneTools::child(car, "sprite")->activeSelf());
    EXPECT_FALSE(car->getComponent<RacerControls>()->enabled());
    harness->stepSeconds(0.3);
    // A second loss would have made it 36.
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 33) << "one crash, one loss";
    EXPECT_EQ(countUpsWithin(3), 1);
    EXPECT_EQ(engine()->getScore(), 0);
}

TEST_F(RacerGameTest, PausingHidesTheObstaclesAndHoldsTheLauncher) {
    startRacer();
    // The checks follow without a frame in between, so the pause has to take effect within the
    // dispatch itself.
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_TRUE(FSMRacerStateInit::gamePaused);
    EXPECT_FALSE(GameSceneTools::child(root, "obs")->activeSelf());
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_FALSE(FSMRacerStateInit::gamePaused);
    EXPECT_TRUE(GameSceneTools::child(root, "obs")->activeSelf());
}

// With no word that fits the road, there is no round: the turn ends at once, without a count-up.
TEST_F(RacerGameTest, NoPlayableWordEndsTheTurnWithoutAScore) { expectEveryTurnEndsAtOnce(19); }

// The opening view: the road runs up the middle of the scene view, the blue car sits on it, and
// the description panel spells the word with its gap.
TEST_F(RacerGameTest, TheOpeningViewShowsTheRoadTheCarAndTheSpelledWord) {
    startRacer();
    quietRoad();
    // Still within the intro, with the car in the middle lane and the launcher stopped.
    harness->stepSeconds(1.2);
    const std::string path = "/tmp/quorvia-games-racer.png";
    ASSERT_TRUE(harness->screenshot(path));
    ASSERT_TRUE(testsupport::showsAScreen(path));
    const auto picture = engine::Texture::loadFile(path);
    // Colours are sampled by projecting a point of the 3D scene to its place on the picture, so
    // the checks follow the camera and not fixed pixels.
    const engine::Color body = arcadetest::pixelAt(picture, arcadetest::surfacePointOf(car->transform()->position()));
    EXPECT_GT(body.b, body.r + 0.3f) << "the car is blue";
    // x = 18 lies about halfway between the middle lane and the right one.
    const engine::Color asphalt = arcadetest::pixelAt(picture, arcadetest::surfacePointOf({18, 0, 900}));
    EXPECT_NEAR(asphalt.r, asphalt.b, 0.08f) << "the road is grey";
    EXPECT_GT(asphalt.r, 0.2f);
    EXPECT_LT(asphalt.r, 0.5f);
    const engine::Color sand = arcadetest::pixelAt(picture, arcadetest::surfacePointOf({-150, 0, 900}));
    EXPECT_GT(sand.r, sand.b + 0.2f) << "sand beside the road";
    // Across the road near the car: the sand up to the road's sides at 60 units out, then asphalt,
    // solid white lines along both edges at 38 to 40 units, and asphalt between them and the lanes.
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "left" : "right");
        // Mirrors a distance from the road's middle to the side being checked.
        auto at = [&](float x) { return arcadetest::pixelAt(picture, arcadetest::surfacePointOf({side * x, 0, 300})); };
        // 64 is just outside the road's side at 60, 56 lies between the side and the line, 39 is
        // the middle of the line, and 28 is inside it.
        const engine::Color beside = at(64), verge = at(56), edge = at(39), lane = at(28);
        EXPECT_GT(beside.r, beside.b + 0.2f) << "sand just beside the road";
        // Within this loop, road is a colour and hides the fixture's pointer of the same name.
        for (const engine::Color& road : {verge, lane}) {
            EXPECT_NEAR(road.r, road.b, 0.08f) << "asphalt";
            EXPECT_LT(road.r, 0.5f) << "asphalt";
        }
        // The smallest channel decides, so a bright but tinted line would not pass as white.
        EXPECT_GT(std::min({edge.r, edge.g, edge.b}), 0.9f) << "the edge line is white";
    }
    // Above the road, below the description panel: the sky is the game's backdrop colour.
    const engine::Color sky = arcadetest::pixelAt(picture, arcadetest::surfacePointOf({0, 200, 900}));
    EXPECT_NEAR(sky.r, 12 / 255.0f, 0.02f);
    EXPECT_NEAR(sky.g, 56 / 255.0f, 0.02f);
    EXPECT_NEAR(sky.b, 109 / 255.0f, 0.02f);
    const std::string word = shownWord();
    EXPECT_EQ(std::count(word.begin(), word.end(), '_'), 1) << word;
}

// A crash blows the car up with its sound once, even when the wreck meets a second obstacle, and
// silently when the learner has turned sound effects off.
class RacerSoundsTest : public RacerGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RacerSoundsTest, ACrashBlowsTheCarUpWithItsSoundOnce) {
    const bool effects = GetParam();
    // The setting is made before the game starts, so the whole round runs under it.
    listenToEffects(effects);
    startRacer();
    quietRoad();
    waitForIntro();
    const auto blowUp = soundcheck::resourceClip("Audio/Games/Racer/BlowUp");
    // Recording starts after the intro, so earlier sounds are not part of it.
    soundcheck::SoundRecording recording;
    placeAhead(1);
    placeAhead(2)->transform()->translate({0, 0, 60});
    harness->stepSeconds(0.3);
    ASSERT_TRUE(player->gameOVer);
    // Splits the recording: the blast belongs before this moment, and the 1.5 s after it, in which
    // the second obstacle meets the wreck, must not hold another.
    const double crashed = recording.seconds();
    harness->stepSeconds(1.5);
    if (effects) {
        EXPECT_TRUE(soundcheck::heardOnce(recording, *blowUp, 0, crashed));
        EXPECT_TRUE(soundcheck::notHeard(recording, *blowUp, crashed)) << "one crash, one blast";
    } else {
        EXPECT_TRUE(soundcheck::notHeard(recording, *blowUp));
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, RacerSoundsTest, ::testing::Bool());

}  // namespace
