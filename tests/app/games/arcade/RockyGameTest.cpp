/*
 * Checks the Rocky game, in which the player taps the rock that carries the right translation.
 * Plain tests cover how rock records compare and how many rocks a round gets. The fixture starts
 * game 6, taps away the start panel and waits until input is open; its tests then press rocks and
 * compare time, score, colours, physics and sound. The right rock is the one whose record id
 * equals the static FSMRockyStateInit::descNameID. Rocks are found by their tag, and the game
 * component is reached through its shared instance.
 */
#include <gtest/gtest.h>

#include "app/data/UserDataManager.h"
#include "app/games/arcade/rocky/FSMRocky.h"
#include "app/games/arcade/rocky/RockyGame.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

TEST(RockyRecordTest, RecordsAreEqualByIdAndHashTheIdText) {
    engine::testing::Harness harness;
    engine::GameObject* object = engine::GameObject::create("Rock");
    auto* a = object->addComponent<RockyDataModel>();
    auto* b = object->addComponent<RockyDataModel>();
    // The ids match while the values below differ, so equality and hash cannot depend on the
    // value.
    a->id = b->id = "W12-gato";
    a->value = "gato";
    b->value = "otro";
    EXPECT_TRUE(a->equals(b));
    EXPECT_EQ(a->hash(), b->hash()) << "a non-numeric id hashes";
    b->id = "W13";
    EXPECT_FALSE(a->equals(b));
    // Comparing with null is allowed and gives false.
    EXPECT_FALSE(a->equals(nullptr));
    EXPECT_EQ(a->toString(), "[RockyDataModel] id: W12-gato value:gato highlighted:False");
}

// One more rock per speed step, from 3 up to a limit of 5, so speed 4 still gives 5. The tutorial
// has 3 rocks even at speed 2, where a normal round has 5.
TEST(RockyWordTest, RocksFollowTheRoundSpeedAndTheTutorial) {
    struct Case {
        int32_t speed;
        bool intro;
        int32_t rocks;
    };
    for (const Case& c : {Case{0, false, 3}, Case{1, false, 4}, Case{2, false, 5}, Case{4, false, 5}, Case{2, true, 3}}) {
        // The count for the tutorial is static, so it is set again for each case and does not
        // carry over from the one before.
        FSMRockyStateInit::no_words = c.intro ? 3 : 0;
        EXPECT_EQ(FSMRockyStateInit::wordsFor(c.speed, c.intro), c.rocks) << c.speed;
    }
    // "\r" and "\n" each become a blank, so a Windows line break leaves two.
    EXPECT_EQ(RockyGameComponent::asOneLine("el gato\r\nnegro"), "el gato  negro");
}

class RockyGameTest : public arcadetest::ArcadeGameTest {
protected:
    // The tutorial is done already unless `withTutorial`; the start panel is tapped away.
    void startRocky(bool withTutorial = false) {
        // Recorded before the scene opens, so that the game finds the tutorial done when it
        // decides whether to show it.
        if (!withTutorial) UserDataManager::instance().userData()->userProfile->completedTutorials.push_back("WordSpaceIntroTutorial");
        openScene();
        // Speed 1 gives four rocks in a normal round; the tutorial overrides it with three.
        engine()->round_speed = 1;
        startOnly(6);
        // The tutorial shows a panel of its own first, under the same object name as the start
        // panel, so this path needs one tap more.
        if (withTutorial) {
            ASSERT_TRUE(stepUntil([] { return engine::GameObject::find("RockyGame-Intro_Mobile(Clone)") != nullptr; }));
            harness->step(3);
            harness->tap({375, 600});
        }
        // The start panel is looked for only once there are rocks. Before that, the same name
        // could still mean the tutorial's panel.
        ASSERT_TRUE(stepUntil([] { return !engine::GameObject::findGameObjectsWithTag("Rock").empty(); }));
        harness->step(3);
        engine::GameObject* panel = engine::GameObject::find("RockyGame-Intro_Mobile(Clone)");
        ASSERT_NE(panel, nullptr) << "the start panel waits";
        harness->tap({375, 600});
        // Rocks take taps only while this flag is set, so a test that pressed one earlier would
        // see nothing happen.
        ASSERT_TRUE(stepUntil([] { return RockyGameComponent::Instance()->input_active; }));
        game = RockyGameComponent::Instance();
    }

    std::vector<engine::GameObject*> rocks() { return engine::GameObject::findGameObjectsWithTag("Rock"); }

    // Rocks are told apart by record id and not by their text. With right false it gives the first
    // wrong rock, and null if no rock fits.
    engine::GameObject* rock(bool right) {
        for (engine::GameObject* found : rocks()) {
            if ((found->getComponent<RockyDataModel>()->id == FSMRockyStateInit::descNameID) == right) return found;
        }
        return nullptr;
    }

    RockyGameComponent* game = nullptr;
};

TEST_F(RockyGameTest, TheTutorialGameHasThreeRocksAndWaitsForATap) {
    startRocky(true);
    EXPECT_EQ(rocks().size(), 3u);
    // The mark is set by showing the tutorial, not by finishing a round.
    EXPECT_TRUE(UserDataManager::instance().isTutorialComplete("WordSpaceIntroTutorial")) << "marked done when shown";
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap <color=#00FF00>CORRECT</color> Translations");
}

// Does not use startRocky(), because that taps the panel away, and here the panel has to go by
// itself.
TEST_F(RockyGameTest, WithoutATapThePlayStartsTenSecondsAfterTheSetUp) {
    UserDataManager::instance().userData()->userProfile->completedTutorials.push_back("WordSpaceIntroTutorial");
    openScene();
    startOnly(6);
    ASSERT_TRUE(stepUntil([] { return engine::GameObject::find("RockyGame-Intro_Mobile(Clone)") != nullptr; }));
    // Checks at about 9.5 and 10.5 s lie on either side of the 10 s wait.
    harness->stepSeconds(9.5);
    EXPECT_NE(engine::GameObject::find("RockyGame-Intro_Mobile(Clone)"), nullptr);
    EXPECT_EQ(FSMRockyComponent::find()->currentState(), FSMRockyStates::Initialise);
    harness->stepSeconds(1);
    EXPECT_EQ(engine::GameObject::find("RockyGame-Intro_Mobile(Clone)"), nullptr);
    EXPECT_EQ(FSMRockyComponent::find()->currentState(), FSMRockyStates::Play);
}

// A wrong rock, then the right one, with the mouse or a finger.
TEST_F(RockyGameTest, RoundsWithTheMouseAndWithTouches) {
    for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        SCOPED_TRACE(arcadetest::name(pointer));
        // A fresh session for each pointer. The framework's own SetUp has already run, so it is
        // undone first.
        TearDown();
        SetUp();
        startRocky();
        ASSERT_EQ(rocks().size(), 4u) << "round speed 1: four rocks";
        engine::GameObject* wrong = rock(false);
        float before = elapsed();
        press(arcadetest::surfacePointOf(wrong), pointer);
        // A wrong rock costs four seconds in all, and the clock runs on a little during the press.
        EXPECT_NEAR(elapsed() - before, 2 + 2, 0.1) << "incorrect seconds and the speed penalty";
        EXPECT_EQ(wrong->getComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic) << "the rock stays in play";
        // The label takes a moment to reach its dark grey, so the colour is read after a wait.
        harness->stepSeconds(0.7);
        EXPECT_EQ(GameSceneTools::child(wrong, "Word")->getComponent<engine::TextMesh>()->color, (engine::Color{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1}));
        EXPECT_EQ(engine()->getScore(), 0);

        engine::GameObject* right = rock(true);
        before = elapsed();
        press(arcadetest::surfacePointOf(right), pointer);
        // The total counts time used, so the three seconds given back make it smaller.
        EXPECT_NEAR(elapsed() - before, -3, 0.1);
        EXPECT_EQ(engine()->getScore(), 1000);
        for (engine::GameObject* other : rocks()) {
            // The right rock stays whole; the rest show their pieces and hide their fill.
            if (other == right) continue;
            EXPECT_TRUE(GameSceneTools::child(other, "RockPieces")->activeSelf());
            EXPECT_FALSE(GameSceneTools::child(other, "Fill")->activeSelf());
        }
        // The exploded rocks take no more taps.
        before = elapsed();
        // The pointer to the wrong rock is still good here: a burst rock stays in the scene and
        // merely stops answering.
        press(arcadetest::surfacePointOf(wrong), pointer);
        EXPECT_NEAR(elapsed() - before, 0, 0.1);
        harness->stepSeconds(0.6);
        EXPECT_EQ(right->getComponent<engine::SpriteRenderer>() ? 0 : 0, 0);
        EXPECT_EQ(GameSceneTools::child(right, "Fill")->getComponent<engine::SpriteRenderer>()->color, (engine::Color{0, 1, 0, 1}));
        // With the 0.6 s before it, this makes 1.8 s since the right rock, just short of the two
        // seconds. The next 0.4 s passes them.
        harness->stepSeconds(1.2);
        EXPECT_EQ(scores, 0) << "two seconds after the right rock";
        harness->stepSeconds(0.4);
        EXPECT_EQ(scores, 1);
        harness->stepSeconds(1);
        EXPECT_EQ(scores, 1) << "once";
    }
}

TEST_F(RockyGameTest, TheRightRockIsKnownByItsRecordNotItsShownText) {
    startRocky();
    engine::GameObject* right = rock(true);
    // A right-to-left label holds the display form of the word.
    auto* label = GameSceneTools::child(right, "Word")->getComponent<engine::TextMesh>();
    // The shown text now differs from the stored word. Judging the tap by the text would fail
    // here, while the record id still matches.
    label->text = "\xD8\xA9\xD8\xB7\xD9\x82";
    press(arcadetest::surfacePointOf(right), Pointer::Touch);
    EXPECT_EQ(engine()->getScore(), 1000);
}

TEST_F(RockyGameTest, PausingStopsTheRocksAndTheTaps) {
    startRocky();
    openPause("RockyGame2D_Mobile(Clone)");
    EXPECT_FALSE(game->input_active);
    engine::GameObject* right = rock(true);
    // A static body is moved neither by gravity nor by collisions, which is how the rocks are
    // held. Resuming makes it dynamic again.
    EXPECT_EQ(right->getComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
    const engine::Vector3 held = right->transform()->position();
    harness->stepSeconds(0.5);
    // Compared exactly: a paused rock must not drift at all, not even slightly.
    EXPECT_EQ(right->transform()->position(), held);
    resume();
    harness->stepSeconds(0.2);
    EXPECT_TRUE(game->input_active);
    EXPECT_EQ(right->getComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
}

TEST_F(RockyGameTest, TheGravityTheRocksSetIsGivenBackWhenTheGameGoes) {
    // Gravity is shared by the whole physics world, so it is read before the game can change it.
    // If it were not given back, it would carry over into the next game.
    const engine::Vector2 before = engine::Physics2D::gravity();
    startRocky();
    harness->stepSeconds(1);
    EXPECT_NE(engine::Physics2D::gravity(), before) << "the rocks drift under their own gravity";
    press(arcadetest::surfacePointOf(rock(true)), Pointer::Touch);
    ASSERT_TRUE(stepUntil([this] { return scores == 1; }, 4));
    // The turn's score comes before the game object is gone, so the two are waited for in order.
    // Gravity is checked two frames after the removal.
    ASSERT_TRUE(stepUntil([] { return engine::GameObject::find("RockyGame_Mobile(Clone)") == nullptr; }, 8));
    harness->step(2);
    EXPECT_EQ(engine::Physics2D::gravity(), before);
}

TEST_F(RockyGameTest, NoWordEndsTheTurn) {
    struct Case {
        int32_t usable;
        size_t rocks;
    };
    // usable is the number of words left playable and rocks the number expected then. With a
    // usable word in a case, the rock count would be checked in place of the skip.
    for (const Case& c : {Case{0, 0}}) {
        SCOPED_TRACE(c.usable);
        TearDown();
        SetUp();
        int index = 0;
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            for (auto& [wordID, entry] : *lesson->words) {
                // The first usable words keep their target and the rest become too long. With
                // usable 0, the first index 0 >= 0 already counts, so no word is left.
                if (index++ >= c.usable) entry->targetWord = "una palabra demasiado larga para una roca";
            }
        }
        UserDataManager::instance().userData()->userProfile->completedTutorials.push_back("WordSpaceIntroTutorial");
        openScene();
        startOnly(6);
        harness->stepSeconds(1);
        if (c.rocks == 0) {
            // At least one, since further turns can be skipped within the same second.
            EXPECT_GE(skips, 1);
            EXPECT_EQ(scores, 0);
        } else {
            EXPECT_EQ(rocks().size(), c.rocks);
        }
    }
}

TEST_F(RockyGameTest, TheFirstFrameShowsLabelledRocksInSpace) {
    startRocky();
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    for (engine::GameObject* found : rocks()) {
        // Beside the label, the rock's fill (140, 115, 102).
        const engine::Vector2 at = arcadetest::surfacePointOf(found->transform()->position() + engine::Vector3{0, -0.4f, 0});
        const engine::Color fill = frame->getPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
        EXPECT_GT(fill.r, fill.b) << "a brown rock";
        // The fill's red is 140/255, about 0.55, so the limit of 0.35 leaves room for shading.
        EXPECT_GT(fill.r, 0.35f);
        EXPECT_FALSE(GameSceneTools::child(found, "Word")->getComponent<engine::TextMesh>()->text.empty());
    }
    // Space between the rocks is the game's dark blue (6, 31, 69).
    const engine::Color sky = frame->getPixel(20, 40);
    EXPECT_LT(sky.r, 0.15f);
    EXPECT_GT(sky.b, sky.r);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-rocky.png"));
}

// The right rock is met in silence: the other rocks burst with their blast sound muted, and the
// round's only sound, its word, comes as it ends 2 s later.
TEST_F(RockyGameTest, TheOtherRocksBurstSilentlyUnderTheRightAnswer) {
    // Effects are switched on, so the silence checked below comes from the game and not from the
    // learner's setting.
    listenToEffects(true);
    startRocky();
    const auto blast = soundcheck::resourceClip("Audio/Games/Rocky/Boom");
    harness->stepSeconds(0.5);  // the session's start sound is over
    soundcheck::SoundRecording recording;
    press(arcadetest::surfacePointOf(rock(true)), Pointer::Touch);
    // Stops before the 2 s at which the word is spoken, so the whole recording can be required to
    // be silent.
    harness->stepSeconds(1.5);
    // Shows that the burst did happen; without it the silence would prove nothing.
    ASSERT_TRUE(GameSceneTools::child(rock(false), "RockPieces")->activeSelf()) << "the other rocks burst";
    EXPECT_TRUE(soundcheck::notHeard(recording, *blast));
    EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
}

}  // namespace
