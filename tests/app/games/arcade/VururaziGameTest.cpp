/*
 * Plays the spelling game, where tapping a crate moves its letter into a gap of the word, and
 * checks its rules from the pure puzzle arithmetic up to pixels and sound. A test may first fix
 * the target words, then starts a turn, which runs until the crates move. After that it finds
 * crates by the letter they show, taps them and reads the gaps, the clock, the score and the
 * counts of ended turns. The missing letters, the gap positions and the flags that hold taps or
 * mark the end are static members of the set-up state, which the fixture reads directly. Tests
 * that need a certain round speed or fewer crates throw the first turn away and begin a second
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/vururazi/FSMVururazi.h"
#include "app/games/arcade/vururazi/VururaziCrates.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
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
using Init = FSMVururaziStateInit;

// This id counts from zero while the game list's names count from one, so the same game is begun
// as GAME_15 below.
constexpr int32_t kVururazi = 14;

// Needs no scene, as both functions work on plain numbers.
TEST(VururaziPuzzleTest, GapsAreCappedByTheLettersAndTheCrates) {
    struct Case {
        int32_t roundSpeed, letters, crates, gaps;
    };
    // The speed asks for one gap below 2 and two gaps from 2 on, and the letters and the crates
    // each cap that. At speed 2 with five letters and one crate, two are wanted but one is given;
    // with no letters or no crates the count is 0.
    for (const Case& c : {Case{0, 5, 6, 1}, Case{1, 5, 6, 1}, Case{2, 5, 6, 2}, Case{9, 5, 6, 2}, Case{2, 1, 6, 1},
                          Case{2, 5, 2, 2}, Case{2, 5, 1, 1}, Case{0, 5, 0, 0}, Case{2, 0, 6, 0}}) {
        EXPECT_EQ(Init::gapCount(c.roundSpeed, c.letters, c.crates), c.gaps)
            << c.roundSpeed << " " << c.letters << " " << c.crates;
    }
    for (int32_t crates : {0, 1, 2, 3, 6}) {
        // Indices of the crates that get a missing letter: three at most, or as many as there are.
        // Six crates give three indices, two give two, none gives an empty list.
        const std::vector<size_t> carriers = Init::letterCrates(crates);
        EXPECT_EQ(carriers.size(), static_cast<size_t>(std::min(crates, 3)));
        // A set drops duplicates, so equal sizes mean that no crate was chosen twice.
        EXPECT_EQ(std::set<size_t>(carriers.begin(), carriers.end()).size(), carriers.size()) << "pairwise different";
        for (size_t index : carriers) EXPECT_LT(index, static_cast<size_t>(crates));
    }
}

class VururaziGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Gives every word the same target, so the puzzle word is known whichever one the turn draws.
    // Call it before the game starts.
    void setTargets(const std::string& target) {
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            for (auto& [wordID, word] : *lesson->words) word->targetWord = target;
        }
    }

    // A session of Vururazi whose turn plays at `roundSpeed` (a first turn at the session's own
    // speed is put away for it); `arrange` runs on the new screens before the round is set up.
    void startVururazi(int32_t roundSpeed = 0, const std::function<void()>& arrange = {}) {
        startGame(kVururazi);
        // Setting only a speed or only an arrangement is enough to restart; a plain start keeps
        // the first turn.
        if (roundSpeed != 0 || arrange) {
            engine()->round_speed = roundSpeed;
            engine()->clear();
            harness->step(1);
            // Clears what the discarded turn may have counted, so tests see the second turn's
            // endings only.
            scores = skips = 0;
            engine()->current_game = GameList::Game::GAME_15;
            engine()->begin();
            // Runs after the screens are made but before a frame is stepped, so the set-up state
            // already meets the changed scene.
            if (arrange) arrange();
            harness->step(3);
        }
        // The puzzle word is laid out 1 s in; the countdown needs time to give back.
        harness->stepSeconds(2.5);
    }

    // Found by tag, so a crate whose tag was changed drops out here too, and tagged objects
    // without a model are passed over.
    std::vector<CrateModel*> crates() const {
        std::vector<CrateModel*> found;
        for (engine::GameObject* crate : engine::GameObject::findGameObjectsWithTag("Crate")) {
            if (auto* model = crate->getComponent<CrateModel>()) found.push_back(model);
        }
        return found;
    }

    // The first crate with this letter, or null. A crate loses its letter once it is used, so
    // asking again for the same letter finds another carrier.
    CrateModel* crateShowing(const std::string& letter) const {
        for (CrateModel* crate : crates()) {
            if (crate->letter() == letter) return crate;
        }
        return nullptr;
    }

    // A crate that carries no missing letter, showing one the word does not miss.
    CrateModel* wrongCrate() const {
        for (CrateModel* crate : crates()) {
            if (crate->letter() == Init::tmpStore1 || crate->letter() == Init::tmpStore2) continue;
            // There are at most two missing letters and three candidates, so one is left over:
            // with Q and W missing, the crate shows Z.
            for (const std::string letter : {"Q", "W", "Z"}) {
                if (letter == Init::tmpStore1 || letter == Init::tmpStore2) continue;
                crate->text()->text = letter;
                break;
            }
            return crate;
        }
        return nullptr;
    }

    void tapCrate(CrateModel* crate, Pointer pointer) {
        ASSERT_NE(crate, nullptr);
        // Aims at the child that is the crate's body, whose place on the screen can differ from
        // that of the object holding the model.
        press(ArcadeTap::screenPointOf(GameSceneTools::child(crate->gameObject(), "Crate")->transform()->position()), pointer);
    }

    std::vector<VururaziLetterModel*> slots() const { return engine::GameObject::findObjectsOfType<VururaziLetterModel>(); }

    // Reads the word with its gaps filled in, because an open gap keeps its letter as text and
    // merely draws it with zero alpha.
    std::string shownWord() const {
        std::string word;
        for (VururaziLetterModel* slot : slots()) word += slot->getComponent<engine::Text>()->text();
        return word;
    }

    int32_t openGaps() const {
        const auto all = slots();
        return static_cast<int32_t>(std::count_if(all.begin(), all.end(), [](VururaziLetterModel* s) { return s->isOpenGap(); }));
    }

    // Tells whether the crates have been set moving; false as well while no crate manager is in
    // the scene.
    static bool rides() {
        engine::GameObject* manager = engine::GameObject::find("crateManager");
        return manager && manager->getComponent<engine::Animator>()->getBool("gameStarts");
    }
};

TEST_F(VururaziGameTest, TheWordMissesALetterThatTwoCratesCarry) {
    startVururazi();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Spell the word");
    // The model holds only the word's id, so the source text to expect in the panel is looked up
    // from the category.
    const auto word = LanguageDataManager::instance().getWordByID("C1", FSMVururaziComponent::find()->controller().model().wordID);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(GameSceneTools::descriptionText("Text (1)")->text(), word->sourceWord);
    EXPECT_EQ(engine()->games->previousGame(), kVururazi);
    EXPECT_EQ(openGaps(), 1) << "round speed 0: one gap";
    int carriers = 0;
    for (CrateModel* crate : crates()) {
        EXPECT_FALSE(crate->letter().empty());
        carriers += crate->letter() == Init::tmpStore1 ? 1 : 0;
    }
    // At least two and not exactly two, as a crate with a random letter may happen to show the
    // missing one.
    EXPECT_GE(carriers, 2) << "two crates carry the missing letter";
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, engine::Physics::defaultGravity().y);
    EXPECT_TRUE(rides()) << "the crates move after 2 s";
}

struct Round {
    Pointer pointer;
    bool right;
    // From 2 on the word has two gaps, which also brings the wait between two right taps into
    // play.
    int32_t roundSpeed;
};

class VururaziRoundsTest : public VururaziGameTest, public ::testing::WithParamInterface<Round> {};

TEST_P(VururaziRoundsTest, ATapIsJudgedOnceAndTheFilledWordEndsTheTurnOnce) {
    const Round round = GetParam();
    startVururazi(round.roundSpeed);
    // The cap by letters and crates does not bite here, so the speed alone decides.
    const int32_t gaps = round.roundSpeed >= 2 ? 2 : 1;
    ASSERT_EQ(openGaps(), gaps);
    const int32_t score = engine()->getScore();
    if (!round.right) {
        CrateModel* crate = wrongCrate();
        float before = elapsed();
        tapCrate(crate, round.pointer);
        EXPECT_NEAR(elapsed() - before, 3.0f, 0.1f) << "the tuning's incorrect seconds, once";
        EXPECT_TRUE(Init::killSwitch);
        before = elapsed();
        tapCrate(crate, round.pointer);
        // The clock hardly moves between the two readings; a judged tap would show as another 3 s.
        EXPECT_NEAR(elapsed() - before, 0, 0.1f) << "taps do nothing while the crate flashes";
        // Long enough for the flash to end and taps to be taken again.
        harness->stepSeconds(0.8);
        EXPECT_FALSE(Init::killSwitch);
        before = elapsed();
        tapCrate(crate, round.pointer);
        EXPECT_NEAR(elapsed() - before, 3.0f, 0.1f) << "after the flash a wrong tap costs again";
        EXPECT_EQ(openGaps(), gaps);
        EXPECT_EQ(engine()->getScore(), score);
        // Three more seconds show that wrong taps, however often, neither end the turn nor skip
        // it.
        harness->stepSeconds(3);
        EXPECT_EQ(scores, 0);
        EXPECT_EQ(skips, 0);
        return;
    }
    CrateModel* first = crateShowing(Init::tmpStore1);
    tapCrate(first, round.pointer);
    EXPECT_EQ(openGaps(), gaps - 1) << "one gap a tap";
    EXPECT_EQ(first->letter(), "") << "the right crate's letter moved into the word";
    // This object is the right crate's copy; while it exists further taps are not judged.
    ASSERT_NE(engine::GameObject::find("buggerOff"), nullptr);
    if (gaps == 2) {
        CrateModel* second = crateShowing(Init::tmpStore2);
        // Tapped too early on purpose: the tap must be lost, leaving the crate with its letter for
        // the later try.
        tapCrate(second, round.pointer);
        EXPECT_EQ(openGaps(), 1) << "taps are held while the right crate's copy shows";
        harness->stepSeconds(1.5);
        EXPECT_EQ(engine::GameObject::find("buggerOff"), nullptr);
        EXPECT_EQ(engine()->getScore(), score) << "the points come with the whole word";
        // Looked up afresh, since the crates have moved on and the letter must still be there to
        // tap.
        tapCrate(crateShowing(Init::tmpStore2), round.pointer);
        EXPECT_EQ(openGaps(), 0);
    }
    // Read after the last right tap, so the 2 s given back must arrive during the following
    // second. That second itself counts as well, which makes the difference -2 + 1 = -1.
    const float before = elapsed();
    harness->stepSeconds(1);
    EXPECT_TRUE(Init::gameOver);
    EXPECT_NEAR(elapsed() - before, -2.0f + 1, 0.1f) << "the tuning's correct seconds, once";
    // A word with two gaps earns the same 1000 as a word with one.
    EXPECT_EQ(engine()->getScore(), score + 1000) << "the points once";
    harness->stepSeconds(1.4);
    for (CrateModel* crate : crates()) {
        const engine::Vector3 at = crate->transform()->position();
        // By now 2.4 s have passed since the last gap closed. A crate is either below the lower
        // edge at -5.77 or parked at x = 100.
        EXPECT_TRUE(at.y < -5.77f || at.x == 100) << "the crates fell out of sight: " << at.x << " " << at.y;
    }
    harness->stepSeconds(1);
    EXPECT_EQ(scores, 1) << "about 2 s after the last gap the turn ends, once";
    // Waits on to catch a second ending, which would raise the count to 2.
    harness->stepSeconds(3);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, VururaziRoundsTest,
                         ::testing::Values(Round{Pointer::Touch, true, 0}, Round{Pointer::Touch, false, 0},
                                           Round{Pointer::Mouse, true, 0}, Round{Pointer::Mouse, false, 0},
                                           Round{Pointer::Touch, true, 2}, Round{Pointer::Mouse, true, 2},
                                           Round{Pointer::Touch, false, 2}));

TEST_F(VururaziGameTest, ARandomCrateShowingAMissingLetterCountsAsRight) {
    startVururazi();
    CrateModel* crate = wrongCrate();
    // The tap is judged by the letter shown and not by whether the set-up chose this crate as a
    // carrier.
    crate->text()->text = Init::tmpStore1;
    tapCrate(crate, Pointer::Touch);
    EXPECT_EQ(openGaps(), 0);
    EXPECT_FALSE(Init::killSwitch);
}

TEST_F(VururaziGameTest, AWordOfTwoPartsShowsBothWithNoDashUnderTheSpace) {
    setTargets("el gato");
    startVururazi(2);
    EXPECT_EQ(shownWord(), "EL GATO");
    EXPECT_EQ(openGaps(), 2);
    // Positions count from 0 over the whole text with its space: E is 0, L is 1, the space is 2
    // and G is 3.
    for (size_t position : Init::gapPositions) EXPECT_NE(position, 2u) << "never a gap on the space";
    engine::GameObject* housing = engine::GameObject::find("HousingLetters(Clone)");
    ASSERT_NE(housing, nullptr);
    // The space takes up a slot of its own, which makes seven and not six; only its dash is
    // switched off.
    ASSERT_EQ(housing->transform()->childCount(), 7);
    EXPECT_FALSE(GameSceneTools::child(housing->transform()->getChild(2)->gameObject(), "Dash")->activeSelf());
    EXPECT_TRUE(GameSceneTools::child(housing->transform()->getChild(1)->gameObject(), "Dash")->activeSelf());
}

TEST_F(VururaziGameTest, DigitsOfTheWordShowAsThemselves) {
    setTargets("a1b2c");
    startVururazi();
    ASSERT_EQ(slots().size(), 5u);
    EXPECT_EQ(openGaps(), 1) << "one gap at round speed 0";
    // Letters are shown in capitals, while digits must come through unchanged.
    const std::string word = "A1B2C";
    for (size_t i = 0; i < slots().size(); ++i) {
        auto* text = slots()[i]->getComponent<engine::Text>();
        EXPECT_EQ(text->text(), word.substr(i, 1));
        // Compares two conditions slot by slot: with the gap at 2, the B alone may have zero alpha
        // and the other four must be visible.
        EXPECT_EQ(text->color.a == 0, i == Init::gapPositions[0]) << "only the gap is hidden, at " << i;
    }
}

struct FewCrates {
    int32_t crates;
    int32_t roundSpeed;
    // For example, one crate at speed 2 leaves one gap where the speed asks for two.
    int32_t gaps;  // 0: the round cannot be played
};

class VururaziFewCratesTest : public VururaziGameTest, public ::testing::WithParamInterface<FewCrates> {};

TEST_P(VururaziFewCratesTest, TheGapsFitTheCratesAndTheRoundStillEnds) {
    const FewCrates c = GetParam();
    startVururazi(c.roundSpeed, [&] {
        auto all = engine::GameObject::findGameObjectsWithTag("Crate");
        // The round finds its crates by tag, so taking the tag off the surplus ones is enough to
        // hide them from it. With two crates wanted, the first two keep theirs.
        for (size_t i = static_cast<size_t>(c.crates); i < all.size(); ++i) all[i]->tag = "Untagged";
    });
    if (c.gaps == 0) {
        EXPECT_EQ(skips, 1) << "no crate: skipped once";
        EXPECT_EQ(scores, 0);
        // The state machine logs this text when a state change is asked for at the wrong moment,
        // so the skip has to happen within start or update.
        EXPECT_FALSE(harness->logContains("states can only change on start and update"));
        return;
    }
    ASSERT_EQ(openGaps(), c.gaps);
    tapCrate(crateShowing(Init::tmpStore1), Pointer::Touch);
    if (c.gaps == 2) {
        // Lets the first crate's copy go, as the second tap would be ignored until then.
        harness->stepSeconds(1.5);
        tapCrate(crateShowing(Init::tmpStore2), Pointer::Touch);
    }
    EXPECT_EQ(openGaps(), 0);
    // Longer than the 2 s or so between the last gap and the end of the turn.
    harness->stepSeconds(3.5);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Crates, VururaziFewCratesTest,
                         ::testing::Values(FewCrates{2, 2, 2}, FewCrates{1, 2, 1}, FewCrates{2, 0, 1}, FewCrates{0, 2, 0}));

TEST_F(VururaziGameTest, WithoutWordsEveryTurnIsSkippedOnce) {
    expectEveryTurnEndsAtOnce(kVururazi);
    EXPECT_FALSE(harness->logContains("states can only change on start and update"));
}

TEST_F(VururaziGameTest, EveryRoundWaitsItsTwoSecondsBeforeTheCratesMove) {
    startVururazi();
    ASSERT_TRUE(rides());
    // The next round of the same game.
    engine()->clear();
    // A frame between clearing and beginning lets the old round go before the new screens are
    // made.
    harness->step(1);
    engine()->current_game = GameList::Game::GAME_15;
    engine()->begin();
    harness->stepSeconds(1.2);
    // A flag left set by the first round would show here at once, since the new crates may not
    // move yet.
    EXPECT_FALSE(rides()) << "1 s in, the crates wait";
    // Brings the new round to 2.4 s, past its wait of 2 s.
    harness->stepSeconds(1.2);
    EXPECT_TRUE(rides());
}

TEST_F(VururaziGameTest, TheGameSetsTheDefaultGravityWhateverTheGameBefore) {
    // A value far from the default, as an earlier game might leave behind; the round has to
    // replace it.
    engine::Physics::setGravity({0, -50, 0});
    startVururazi();
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, engine::Physics::defaultGravity().y);
}

TEST_F(VururaziGameTest, PauseHidesTheCratesAndTheHandlerGoesWithTheGame) {
    startVururazi();
    auto* pause = engine::GameObject::findObjectOfType<FSMVururaziPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->attached(), 1);
    CrateModel* crate = crateShowing(Init::tmpStore1);
    // Holds the object itself, so the checks during and after the pause look at the same crate
    // while it is switched off.
    engine::Ref<engine::GameObject> object(crate->gameObject());
    // Worked out before the pause, so the press below lands where the crate was last seen.
    const engine::Vector2 at = ArcadeTap::screenPointOf(GameSceneTools::child(crate->gameObject(), "Crate")->transform()->position());
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(engine::GameObject::find("SpaceShipLOW")->getComponent<engine::AudioSource>()->enabled());
    press(at, Pointer::Touch);
    // The tap is on a crate with the right letter, so a gap would close if hidden crates still
    // took taps.
    EXPECT_EQ(openGaps(), 1) << "hidden crates take no taps";
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(engine::GameObject::find("SpaceShipLOW")->getComponent<engine::AudioSource>()->enabled());
    tapCrate(crate, Pointer::Touch);
    EXPECT_EQ(openGaps(), 0);
    harness->stepSeconds(3.5);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(pause->attached(), 0) << "Exit takes the handler off";
    // The handler's own count is not enough: the engine's dispatcher outlives the game and must
    // hold no pause listener either.
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), 0);
}

// The first frame: the crates in their wood colour with their letters under the saucer, the help
// text and the source word in the panel.
TEST_F(VururaziGameTest, TheScreenShowsTheLetteredCrates) {
    startGame(kVururazi);
    // Two frames in, the crates still wait at their starting places, well before they move at 2 s.
    harness->step(2);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-vururazi.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    CrateModel* crate = crates().at(2);
    // Inside the crate's frame, clear of its letter and the plank.
    const engine::Vector3 corner = GameSceneTools::child(crate->gameObject(), "Crate")->transform()->transformPoint({-0.36f, -0.2f, 0});
    const engine::Color wood = arcadetest::pixelAt(frame, ArcadeTap::screenPointOf(corner));
    EXPECT_NEAR(wood.r, 0.925f, 0.06f);
    EXPECT_NEAR(wood.g, 0.769f, 0.06f);
    EXPECT_NEAR(wood.b, 0.51f, 0.06f);
    for (CrateModel* each : crates()) EXPECT_EQ(each->letter().size(), 1u);
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Spell the word");
    EXPECT_FALSE(GameSceneTools::descriptionText("Text (1)")->text().empty());
    EXPECT_NE(engine::GameObject::find("ufo"), nullptr);
}

// The saucer hums while the round runs, falls silent under the pause menu and hums again on resume;
// a wrong crate sounds wrong. With sound effects off none of it is heard.
class VururaziSoundsTest : public VururaziGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VururaziSoundsTest, TheSaucerHumsButNotUnderThePauseAndAWrongCrateSoundsWrong) {
    const bool effects = GetParam();
    listenToEffects(effects);
    const auto hum = soundcheck::resourceClip("Audio/Games/Vururazi/SpaceShipLOW");
    const auto wrong = soundcheck::resourceClip("Audio/Games/InCorrect");
    // Begins before the game does, so the marks taken below are seconds on one timeline that
    // covers the whole run.
    soundcheck::SoundRecording recording;
    startVururazi();
    const double wrongAt = recording.seconds();
    tapCrate(wrongCrate(), Pointer::Touch);
    // Gives the wrong sound time to be heard before the pause, which would otherwise cut into its
    // window.
    harness->stepSeconds(0.8);
    const double pausing = recording.seconds();
    openPause("VururaziGame2D_Mobile(Clone)");
    // Read once the menu is open, so the silence is not expected while it is still opening.
    const double paused = recording.seconds();
    harness->stepSeconds(1);
    const double resuming = recording.seconds();
    resume();
    harness->stepSeconds(1.5);
    // Tested only after the same tap, pause and resume, so the silence covers all the moments that
    // would make a sound.
    if (!effects) {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
        return;
    }
    EXPECT_GT(engine::testing::matchAnywhere(recording, *hum, 0.5, wrongAt), 0.9f) << "the saucer hums";
    EXPECT_TRUE(soundcheck::heardOnce(recording, *wrong, wrongAt, pausing));
    EXPECT_TRUE(soundcheck::silent(recording, paused, resuming)) << "nothing under the pause menu";
    // Starts 0.3 s after the resume mark to leave the hum time to come back.
    EXPECT_GT(engine::testing::matchAnywhere(recording, *hum, resuming + 0.3, recording.seconds()), 0.9f)
        << "the hum is back after resume";
    // The hum must not outlive the scene that started it.
    EXPECT_TRUE(soundcheck::silentOnceTheSceneHasGone(*harness, recording));
}

INSTANTIATE_TEST_SUITE_P(Effects, VururaziSoundsTest, ::testing::Bool());

}  // namespace
