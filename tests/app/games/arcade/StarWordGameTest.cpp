/*
 * Covers a game of falling letters and obstacles at two levels: helper functions called directly,
 * and whole turns played in a scene that the harness steps frame by frame. Most scene tests begin
 * with startStarWord, which fills the fixture's pointers, and many go on to quietSky so that no
 * launched pieces interfere. They then send input or place pieces, step, and read back score,
 * clock, lives, positions or pixels. The missing letter, the bird weight and the pause flag are
 * static, so they outlast a single piece.
 */
#include <gtest/gtest.h>

#include "app/data/UserDataManager.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/starword/FSMStarWord.h"
#include "app/games/arcade/starword/StarWordFalling.h"
#include "app/games/arcade/starword/StarWordShip.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

WordList wordsOf(std::vector<std::string> targets) {
    WordList words;
    for (const std::string& target : targets) {
        auto word = std::make_shared<WordDataModel>();
        word->targetWord = target;
        words.push_back(word);
    }
    return words;
}

TEST(StarWordPoolTest, TheWrongLettersComeFromTheJoinedWordsLongestPart) {
    // At most three words are joined without a separator, cut at blanks and upper-cased. Here the
    // join is "catdogred fox"; its parts have 9 and 3 letters, so CATDOGRED is kept and the other
    // part is lost.
    EXPECT_EQ(FSMStarWordStateInit::letterPool(wordsOf({"cat", "dog", "red fox"})), "CATDOGRED");
    EXPECT_EQ(FSMStarWordStateInit::letterPool(wordsOf({"big house"})), "HOUSE") << "fewer than three words";
    EXPECT_EQ(FSMStarWordStateInit::letterPool(wordsOf({"cat", "dog"})), "CATDOG");
    EXPECT_EQ(FSMStarWordStateInit::letterPool(wordsOf({"a", "b", "c", "d"})), "ABC") << "three at most";
}

// Space_ship_bad must return the static birdWeight, so a known value is stored first.
// InCorrectLetter ends in the text CorrectLetter, and the lookup has to keep the two apart: 800
// against 1100. An unknown name weighs 0.
TEST(StarWordPoolTest, LaunchWeightsFollowTheTemplatesNames) {
    StarWord_Projectile::birdWeight = 400;
    EXPECT_EQ(StarWordProjectiles::weightOf("InCorrectLetter"), 800);
    EXPECT_EQ(StarWordProjectiles::weightOf("Space_ship_bad"), 400);
    EXPECT_EQ(StarWordProjectiles::weightOf("CorrectLetter"), 1100);
    EXPECT_EQ(StarWordProjectiles::weightOf("Asteroid"), 1500);
    EXPECT_EQ(StarWordProjectiles::weightOf("Comet"), 0);
}

class StarWordGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Order matters: the tutorial is marked complete before play starts, since otherwise the flow
    // stops in Intro, and the lookups wait two frames for the game's clone to exist. A failed
    // ASSERT returns from this helper only, and the later pointers stay null.
    void startStarWord(bool seenTutorial = true) {
        if (seenTutorial) UserDataManager::instance().onTutorialComplete("StarWordIntroTutorial", [] {}, false, false);
        openScene();
        onlyRotate({18});
        play();
        harness->step(2);
        flow = FSMStarWordComponent::find();
        ASSERT_NE(flow, nullptr);
        root = engine::GameObject::find("StarWordGame(Clone)");
        ASSERT_NE(root, nullptr);
        ship = GameSceneTools::child(root, "Space_ship_player");
        ASSERT_NE(ship, nullptr);
        shields = ship->getComponent<StarWordShieldsReact>();
    }

    // Nothing falls but what a test drops.
    void quietSky() {
        if (auto* launcher = root->getComponentInChildren<StarWordProjectiles>()) launcher->cancelInvoke();
    }

    // The letter and the position are set before setActive(true), so the piece becomes active
    // complete and in place. It sits 0.3 above the ship's centre, close enough to hit within the
    // two steps that callers take. An empty letter leaves the template's own behaviour alone.
    engine::GameObject* dropOnShip(const std::string& kind, const std::string& letter = "") {
        engine::GameObject* piece = GameSceneTools::instantiate("Games/StarWord/" + kind, root->transform());
        if (!letter.empty()) LetterCar::setLetter(piece, letter);
        piece->transform()->setPosition(ship->transform()->position() + engine::Vector3{0, 0.3f, 0});
        piece->setActive(true);
        return piece;
    }

    // An enemy ship placed at `at` whose hover ends `after` seconds from now: it then dives with its turbo on.
    engine::GameObject* enemyDivingIn(engine::Vector3 at, float after) {
        engine::GameObject* enemy = GameSceneTools::instantiate("Games/StarWord/Space_ship_bad", root->transform());
        enemy->transform()->setPosition(at);
        enemy->setActive(true);
        // The hover ends when birdTimer reaches 4. With after = 0.5 the timer starts at 3.5 and
        // the dive begins half a second later. It is written after setActive, so a reset on
        // activation cannot undo it.
        enemy->getComponent<StarWord_Projectile>()->birdTimer = 4 - after;
        return enemy;
    }

    static int enemiesLeft() {
        int count = 0;
        for (auto* piece : engine::GameObject::findObjectsOfType<StarWord_Projectile>()) count += piece->gameObject()->name == "Space_ship_bad(Clone)";
        return count;
    }

    // These point into the scene, which owns the objects; they are null until startStarWord has
    // run.
    FSMStarWordComponent* flow = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* ship = nullptr;
    StarWordShieldsReact* shields = nullptr;
};

class StarWordPointerTest : public StarWordGameTest, public ::testing::WithParamInterface<Pointer> {};

// The completion flag is read before the tap, which shows that it is set when the panel appears
// and not when it is dismissed.
TEST_P(StarWordPointerTest, TheTutorialShowsOnceAndATapStartsTheGame) {
    startStarWord(false);
    EXPECT_EQ(flow->currentState(), FSMStarWordStates::Intro);
    EXPECT_TRUE(FSMStarWordStateInit::gamePaused);
    EXPECT_TRUE(UserDataManager::instance().isTutorialComplete("StarWordIntroTutorial")) << "marked when shown";
    auto* panel = engine::GameObject::findObjectOfType<StarWordIntro>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GameSceneTools::textIn(panel->subText1.get())->text(), "Controls");
    EXPECT_EQ(GameSceneTools::textIn(panel->subText2.get())->text(), "Avoid");
    // Under the headings, the learner's ship and the asteroid and enemy ship to avoid, in their colours.
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    struct Picture {
        const char* name;
        engine::Color colour;
    };
    for (const Picture& p : {Picture{"Ship", {90 / 255.0f, 200 / 255.0f, 1}}, Picture{"Asteroid", {150 / 255.0f, 130 / 255.0f, 115 / 255.0f}},
                             Picture{"Enemy", {240 / 255.0f, 70 / 255.0f, 90 / 255.0f}}}) {
        engine::GameObject* picture = GameSceneTools::child(panel->gameObject(), p.name);
        ASSERT_NE(picture, nullptr) << p.name;
        const engine::Rect at = engine::UiSystem::screenBounds(picture->rectTransform());
        // The centre pixel stands for the picture. A tolerance of 0.05 is about 13 steps of 255,
        // too narrow for one picture's colour to pass as another's.
        const engine::Color shown = arcadetest::pixelAt(frame, {at.x + at.width / 2, at.y + at.height / 2});
        EXPECT_NEAR(shown.r, p.colour.r, 0.05f) << p.name;
        EXPECT_NEAR(shown.g, p.colour.g, 0.05f) << p.name;
        EXPECT_NEAR(shown.b, p.colour.b, 0.05f) << p.name;
    }
    arcadetest::tap(*harness, GetParam(), {375, 600});
    harness->step(3);
    EXPECT_EQ(flow->currentState(), FSMStarWordStates::Initialise);
    EXPECT_FALSE(FSMStarWordStateInit::gamePaused);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(shownWord().empty());
}

TEST_P(StarWordPointerTest, DraggingTheShipSteersItAndTheReleaseFiresALaser) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    // World positions are turned into surface points, so the pointer travels the equivalent of 1.5
    // units and should take the ship from x 0 to x 1.5.
    const engine::Vector2 from = arcadetest::surfacePointOf(ship->transform()->position());
    const engine::Vector2 to = arcadetest::surfacePointOf(ship->transform()->position() + engine::Vector3{1.5f, 0, 0});
    arcadetest::drag(*harness, GetParam(), from, to, 8);
    EXPECT_NEAR(ship->transform()->position().x, 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(ship->transform()->position().y, -5);
    int lasers = 0;
    for (engine::Transform* child : root->transform()->children()) lasers += child->gameObject()->name == "laser-01(Clone)";
    EXPECT_EQ(lasers, 1);
    // Far to one side the ship stops at the edge of the view.
    arcadetest::drag(*harness, GetParam(), to, {745, to.y}, 8);
    auto* player = ship->getComponent<StarWordPlayer>();
    // screenBounds.y is used here as the largest x the ship may take, not as a height.
    EXPECT_FLOAT_EQ(ship->transform()->position().x, player->screenBounds.y);
}

INSTANTIATE_TEST_SUITE_P(WithATouchAndTheMouse, StarWordPointerTest, ::testing::Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& info) { return std::string(arcadetest::name(info.param)); });

TEST_F(StarWordGameTest, WithoutATouchTheArrowKeysTiltTheShipAFifthOfAUnitAFrame) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    const float x = ship->transform()->position().x;
    engine::Input::injectKey(engine::KeyCode::RightArrow, true);
    harness->step(5);
    // Five frames at 0.2 move the ship 1.0 to the right. The lean is -10 x 0.2 = -2 degrees, which
    // Euler angles report as 358. Three frames of A then take back 0.6, leaving 0.4.
    EXPECT_NEAR(ship->transform()->position().x - x, 5 * 0.2f, 1e-4f);
    EXPECT_NEAR(ship->transform()->localEulerAngles().z, 360 - 2, 0.01f) << "leaning into the turn, -10 x tilt";
    engine::Input::injectKey(engine::KeyCode::RightArrow, false);
    engine::Input::injectKey(engine::KeyCode::A, true);
    harness->step(3);
    EXPECT_NEAR(ship->transform()->position().x - x, 5 * 0.2f - 3 * 0.2f, 1e-4f);
}

// A falling letter block shows its letter from its first frame, the right one the missing letter.
TEST_F(StarWordGameTest, AFallingLetterShowsItsLetterFromItsFirstFrame) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    for (const char* kind : {"CorrectLetter", "InCorrectLetter"}) {
        engine::GameObject* piece = GameSceneTools::instantiate(std::string("Games/StarWord/") + kind, root->transform());
        piece->transform()->setPosition({0, 4, 0});
        piece->setActive(true);
        // One step only: a letter that arrived a frame late would fail here.
        harness->step();
        EXPECT_FALSE(LetterCar::letterOf(piece).empty()) << kind;
        if (std::string(kind) == "CorrectLetter") {
            EXPECT_EQ(LetterCar::letterOf(piece), StarWord_Projectile::missingLetter);
        }
    }
}

TEST_F(StarWordGameTest, TheMissingLetterWinsScoresOnceAndEndsTheTurnAboutTwoSecondsLater) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    // The clock is stopped at a known value, so the change from 30 to 25 can only come from the
    // catch: a right answer takes 5 off.
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    // The wrong-letter template carries the right letter, which shows that a catch is judged by
    // the letter and not by the kind of block.
    dropOnShip("InCorrectLetter", StarWord_Projectile::missingLetter);
    harness->step(2);
    EXPECT_EQ(engine()->getScore(), 1000) << "a falling letter that shows the missing letter wins";
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 25);
    EXPECT_EQ(shownWord().find('_'), std::string::npos) << shownWord();
    EXPECT_FALSE(ship->getComponent<StarWordPlayer>()->enabled());
    EXPECT_EQ(countUpsWithin(3), 1);
    EXPECT_EQ(engine()->getScore(), 1000);
}

TEST_F(StarWordGameTest, ThreeHitsCostALifeEachAndTheFourthLosesTheGame) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    engine::GameObject* housing = engine::GameObject::find("StarWordHousing");
    ASSERT_NE(housing, nullptr);
    const char* hits[] = {"Asteroid", "Space_ship_bad", "InCorrectLetter"};
    for (int i = 0; i < 3; ++i) {
        // "#" is no letter of a word, so the third block cannot be taken for the missing one.
        dropOnShip(hits[i], i == 2 ? "#" : "");
        harness->step(2);
        EXPECT_TRUE(shields->enemyHit) << hits[i];
        // This asteroid strikes while enemyHit is still true from the first piece, and must not
        // use up another life. The 1.2 s that follow let the pulse finish, so the next piece can
        // hurt the ship again.
        dropOnShip("Asteroid");
        harness->stepSeconds(1.2);
        EXPECT_EQ(shields->nextLife, i + 1) << "one life per pulse, whatever hits during it";
        // Child i of the housing holds life i, and its first child is the icon. Lives go in child
        // order, so nextLife counts the lives lost and also indexes the next icon.
        engine::GameObject* icon = housing->transform()->children()[static_cast<size_t>(i)]->children().front()->gameObject();
        EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0) << "life " << i << " shrank away";
        EXPECT_FALSE(shields->gameEnd);
    }
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 30) << "lives cost no time";
    dropOnShip("Asteroid");
    harness->step(2);
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 33) << "the fourth hit costs incorrect seconds";
    EXPECT_EQ(countUpsWithin(3.5), 1);
    EXPECT_EQ(engine()->getScore(), 0);
}

TEST_F(StarWordGameTest, ADivingEnemyShotByALaserIsGoneWithinAFifthOfASecond) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    // An x of 3 keeps the dive clear of the ship at x 0, so the laser is what removes the enemy.
    engine::GameObject* enemy = enemyDivingIn({3, 8, 0}, 0.5f);
    harness->stepSeconds(0.6);
    auto* piece = enemy->getComponent<StarWord_Projectile>();
    ASSERT_GT(piece->speed, 20) << "diving";
    ASSERT_GT(enemy->transform()->position().y, 0) << "still well above the ship and the shredder";
    harness->step(3);
    EXPECT_EQ(StarWord_Projectile::birdWeight, 300);
    engine::GameObject* laser = GameSceneTools::instantiate("Games/StarWord/laser-01", root->transform());
    // Fired from below, as from the ship: they close at 70 units a second.
    laser->transform()->setPosition(enemy->transform()->position() - engine::Vector3{0, 3, 0});
    laser->setActive(true);
    // A gap of 3 units closing at 70 a second takes about 0.043 s, which the five steps cover.
    // Asserting shrinking before the wait keeps a missed shot from looking like a slow
    // disappearance.
    harness->step(5);
    ASSERT_TRUE(piece->shrinking);
    harness->stepSeconds(0.22);
    EXPECT_EQ(enemiesLeft(), 0) << "shrunk away under its turbo";
    EXPECT_EQ(StarWord_Projectile::birdWeight, 300) << "new objects fall again";
    EXPECT_EQ(shields->nextLife, 0);
}

TEST_F(StarWordGameTest, ADivingEnemyThatRamsTheShipCostsOneLifeAndLeaves) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    // The clock would otherwise run on through the 7.1 s stepped below.
    engine()->timer()->disable();
    engine::GameObject* enemy = enemyDivingIn({0, 1, 0}, 0.4f);
    harness->stepSeconds(0.6);
    ASSERT_GT(enemy->getComponent<StarWord_Projectile>()->speed, 20) << "diving";
    // From y 1 down to the ship at y -5 is 6 units; at more than 20 a second that takes under 0.3
    // s, so half a second is enough.
    harness->stepSeconds(0.5);
    EXPECT_EQ(enemiesLeft(), 0) << "gone after ramming, not parked on the ship";
    // A parked enemy would keep firing at the ship every 2 s.
    harness->stepSeconds(6);
    // Six seconds give room for about three shots at one every 2 s, so a count of 1 means that the
    // ram was the only hit.
    EXPECT_EQ(shields->nextLife, 1);
    EXPECT_FALSE(shields->gameEnd);
    for (engine::Transform* child : root->transform()->children()) EXPECT_NE(child->gameObject()->name, "laser-02(Clone)");
}

// An enemy ship falling from the launcher hovers where the learner sees it: below the description,
// above the bottom of the screen, drawn in its red.
TEST_F(StarWordGameTest, AHoveringEnemyIsInTheView) {
    startStarWord();
    quietSky();
    harness->stepSeconds(0.5);
    engine::GameObject* enemy = GameSceneTools::instantiate("Games/StarWord/Space_ship_bad", root->transform());
    // birdTimer is left alone here, unlike in enemyDivingIn, so the enemy falls from y 15 and
    // comes to its hover by itself.
    enemy->transform()->setPosition({0, 15, 0});
    enemy->setActive(true);
    harness->stepSeconds(3);
    auto* piece = enemy->getComponent<StarWord_Projectile>();
    ASSERT_GT(piece->birdTimer, 2);
    ASSERT_LT(piece->birdTimer, 4);
    ASSERT_FLOAT_EQ(piece->speed, 0) << "hovering";
    engine::GameObject* description = engine::GameObject::find("DescriptionPanel");
    ASSERT_NE(description, nullptr);
    const engine::Rect panel = engine::UiSystem::screenBounds(description->rectTransform());
    const engine::Vector3 at = enemy->transform()->position();
    // Screen y grows upwards, so the panel's y is its lower edge and 0 is the bottom of the
    // screen. The ship is taken to reach 0.6 units each way from its centre.
    const engine::Vector2 top = arcadetest::surfacePointOf(at + engine::Vector3{0, 0.6f, 0});
    const engine::Vector2 bottom = arcadetest::surfacePointOf(at - engine::Vector3{0, 0.6f, 0});
    EXPECT_LT(top.y, panel.y) << "under the description";
    EXPECT_GT(bottom.y, 0);
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color shown = arcadetest::pixelAt(frame, arcadetest::surfacePointOf(at));
    EXPECT_NEAR(shown.r, 240 / 255.0f, 0.05f);
    EXPECT_NEAR(shown.g, 70 / 255.0f, 0.05f);
    EXPECT_NEAR(shown.b, 90 / 255.0f, 0.05f);
}

// A planet drifts behind the play in its see-through purple (120, 90, 200 at alpha 170): it shows as
// that colour laid at its alpha over the sky beside it, neither darker nor fainter.
TEST_F(StarWordGameTest, APlanetShowsItsColourAtItsAlphaOverTheSky) {
    startStarWord();
    quietSky();
    engine::GameObject* planet = GameSceneTools::instantiate("Games/StarWord/planet0", root->transform());
    ASSERT_NE(planet, nullptr);
    planet->transform()->setPosition({0, 0, 8});
    planet->setActive(true);
    harness->step();
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Vector3 at = planet->transform()->position();
    const engine::Color sky = arcadetest::pixelAt(frame, arcadetest::surfacePointOf(at + engine::Vector3{3, 0, 0}));
    const engine::Color shown = arcadetest::pixelAt(frame, arcadetest::surfacePointOf(at));
    const float alpha = 170 / 255.0f;
    // Alpha is 170 / 255, about 0.667, so red should be 0.471 x 0.667 = 0.314 plus a third of the
    // sky's red. Multiplying the colour by alpha twice would lower it by about 0.1, well beyond
    // the tolerance.
    EXPECT_NEAR(shown.r, 120 / 255.0f * alpha + sky.r * (1 - alpha), 0.03f);
    EXPECT_NEAR(shown.g, 90 / 255.0f * alpha + sky.g * (1 - alpha), 0.03f);
    EXPECT_NEAR(shown.b, 200 / 255.0f * alpha + sky.b * (1 - alpha), 0.03f);
}

TEST_F(StarWordGameTest, PausingHoldsTheShipAndTheFallingObjects) {
    startStarWord();
    quietSky();
    engine::GameObject* rock = dropOnShip("Asteroid");
    // Moved from the ship to y 4 before any frame is stepped, so the rock does not hit it.
    rock->transform()->setPosition({0, 4, 0});
    harness->stepSeconds(0.5);
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    // The height is read once the pause is in force and compared half a second later, so any fall
    // during the pause would show.
    const float y = rock->transform()->position().y;
    harness->stepSeconds(0.5);
    EXPECT_FLOAT_EQ(rock->transform()->position().y, y);
    EXPECT_FALSE(ship->getComponent<engine::Collider>()->enabled());
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    harness->stepSeconds(0.5);
    EXPECT_LT(rock->transform()->position().y, y);
}

// With no playable word there is nothing to spell: the turn ends at once, without a count-up.
// (Fewer than three words make the pool from those there are: StarWordPoolTest.)
TEST_F(StarWordGameTest, NoPlayableWordEndsTheTurnWithoutAScore) {
    // startStarWord is not called here, so the tutorial is marked by hand; left unseen it would
    // hold the flow in Intro.
    UserDataManager::instance().onTutorialComplete("StarWordIntroTutorial", [] {}, false, false);
    expectEveryTurnEndsAtOnce(18);
}

// The first frame of play: the blue ship at the bottom of the view and the spelled word above.
TEST_F(StarWordGameTest, TheFirstFrameShowsTheShipAndTheSpelledWord) {
    startStarWord();
    harness->stepSeconds(0.2);
    const std::string path = "/tmp/quorvia-games-starword.png";
    ASSERT_TRUE(harness->screenshot(path));
    ASSERT_TRUE(testsupport::showsAScreen(path));
    const auto picture = engine::Texture::loadFile(path);
    const engine::Color body = arcadetest::pixelAt(picture, arcadetest::surfacePointOf(ship->transform()->position() +
                                                                                        engine::Vector3{0, 0.25f, 0}));
    EXPECT_GT(body.b, body.r + 0.3f) << "the ship is light blue";
    const engine::Vector2 shipOnScreen = arcadetest::surfacePointOf(ship->transform()->position());
    // A quarter of the 1334-high screen is 333.5, measured from the bottom.
    EXPECT_LT(shipOnScreen.y, 1334 * 0.25f) << "at the bottom";
    const std::string word = shownWord();
    // Exactly one underscore: the word is shown whole but for a single missing letter.
    EXPECT_EQ(std::count(word.begin(), word.end(), '_'), 1) << word;
}

}  // namespace
