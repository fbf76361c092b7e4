/*
 * Drives the WordFlip game through a test harness with simulated taps and stepped time, then reads
 * the outcome from pole flags, colours, the timer and the score. startWordFlip opens a turn and
 * stores its six poles and scene component, and the other fixture helpers work on those, so it has
 * to run first. WordFlipPointerTest repeats the pair tests once by touch and once by mouse. One
 * further test hands the card form its own items and panel and follows its cards through the same
 * engine timer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "app/games/arcade/wordflip/FSMWordFlip.h"
#include "app/games/arcade/wordflip/WordFlipCards.h"
#include "app/games/arcade/wordflip/WordFlipPoles.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/InteractionModel.h"
#include "app/ui/Style.h"
#include "engine/anim/Animator.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;

// The game's own colours, out of 255: a selected pole's gold, and the pole blue it shows after a
// wrong pair (and at the start).
struct Rgb {
    int r, g, b;
};
constexpr Rgb kSelectedGold{248, 186, 0};
constexpr Rgb kPoleBlue{25, 101, 153};

::testing::AssertionResult shows(engine::Color colour, Rgb expected) {
    // Half of one 8-bit step, so a channel passes when it rounds to the expected integer: 248
    // accepts about 247.5 to 248.5. Alpha has to be 1, which makes a half-faded colour fail too.
    const float tolerance = 0.5f / 255;
    if (std::fabs(colour.r - expected.r / 255.0f) <= tolerance && std::fabs(colour.g - expected.g / 255.0f) <= tolerance &&
        std::fabs(colour.b - expected.b / 255.0f) <= tolerance && std::fabs(colour.a - 1) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << colour.r * 255 << ", " << colour.g * 255 << ", " << colour.b * 255 << ", "
                                         << colour.a * 255 << ") is not (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", 255)";
}

class WordFlipGameTest : public arcadetest::ArcadeGameTest {
protected:
    // Pass false to leave the poles turning. The ASSERT lines return from this helper alone, so a
    // failed start is recorded but the calling test still goes on to its next line.
    void startWordFlip(bool holdPoles = true) {
        openScene();
        onlyRotate({5});
        play();
        harness->step(2);
        poles = FSMWordFlipGameStateInit::signsInOrder();
        ASSERT_EQ(poles.size(), 6u);
        scene = engine::GameObject::findObjectOfType<WordFlipComp>();
        ASSERT_NE(scene, nullptr);
        // Poles held still face the camera, so a tap on one lands on its board.
        if (!holdPoles) return;
        for (WordFlipPoleProperties* pole : poles) {
            // A pole can be turned by its scheduled calls and by its animator. Both are stopped
            // before the angle is zeroed, otherwise the pole could turn away again while a test
            // steps time.
            pole->cancelInvoke();
            pole->getComponent<engine::Animator>()->setEnabled(false);
            pole->transform()->setLocalEulerAngles({0, 0, 0});
        }
    }

    // Two poles of one word (or of two different words).
    std::pair<WordFlipPoleProperties*, WordFlipPoleProperties*> pair(bool right) {
        for (WordFlipPoleProperties* a : poles) {
            for (WordFlipPoleProperties* b : poles) {
                // Poles already matched carry ignore and are passed over, so repeated calls with
                // true move on to a pair that is still open.
                if (a == b || a->ignore || b->ignore) continue;
                if ((a->target == b->target) == right) return {a, b};
            }
        }
        // Nothing fits, for instance when a right pair is wanted after the third match. Callers
        // check the first pointer before they tap.
        return {nullptr, nullptr};
    }

    void tapPole(Pointer pointer, WordFlipPoleProperties* pole) {
        // Left of the word, on the board.
        arcadetest::tap(*harness, pointer, arcadetest::surfacePointOf(pole->transform()->position() + engine::Vector3{-1.1f, 0.3f, 0}));
    }

    bool isGreen(WordFlipPoleProperties* pole) {
        return WordFlipComp::poleColour(pole) == Style::colour(&ColourDataDefs::gameBaseGreen);
    }

    std::vector<WordFlipPoleProperties*> poles;
    WordFlipComp* scene = nullptr;
};

TEST(WordFlipSelectionTest, ThreeDifferentPolesBelowTheLast) {
    // A fixed seed makes the 200 draws the same on each run, so the coverage check at the end
    // cannot fail by chance.
    Shuffle::seedForTests(4);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const auto picked = FSMWordFlipGameStateInit::drawSelection();
        // A set drops repeats, so a draw such as 0, 0, 3 would leave two entries and fail.
        EXPECT_EQ(std::set<int32_t>(picked.begin(), picked.end()).size(), 3u);
        for (int32_t index : picked) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 5);
            seen.insert(index);
        }
    }
    // Together with the range check this means 0 to 4 have each come up at least once, while 5,
    // the last of the six poles, has not.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(WordFlipGameTest, EveryTargetPoleHasOneSourcePoleOfTheSameWord) {
    startWordFlip();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Find the matching words");
    std::map<std::string, std::vector<WordFlipPoleProperties*>> byWord;
    for (WordFlipPoleProperties* pole : poles) {
        EXPECT_FALSE(pole->getComponentInChildren<engine::TextMesh>(true)->text.empty()) << pole->gameObject()->name;
        byWord[pole->wordID].push_back(pole);
    }
    ASSERT_EQ(byWord.size(), 3u);
    // The name pair here is the group of poles that share a word ID, and it hides the fixture's
    // helper of the same name inside the loop.
    for (const auto& [id, pair] : byWord) {
        ASSERT_EQ(pair.size(), 2u) << id;
        EXPECT_EQ(pair[0]->target, pair[1]->target);
        const std::string shown0 = pair[0]->getComponentInChildren<engine::TextMesh>(true)->text;
        const std::string shown1 = pair[1]->getComponentInChildren<engine::TextMesh>(true)->text;
        // Passes when exactly one pole shows the target: with target "perro", the texts "perro"
        // and "dog" give true != false. A word spelt alike in both languages gives true != true,
        // which fails the first half, so equal texts are accepted as well.
        EXPECT_TRUE((shown0 == pair[0]->target) != (shown1 == pair[1]->target) || shown0 == shown1)
            << "one pole shows the target word, the other the source word: " << shown0 << " / " << shown1;
    }
}

class WordFlipPointerTest : public WordFlipGameTest, public ::testing::WithParamInterface<Pointer> {};

TEST_P(WordFlipPointerTest, ARightPairTurnsGreenAndScoresOnce) {
    startWordFlip();
    // With the timer disabled and its total set by hand, the exact float comparison below sees
    // just the change made by judging the pair.
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    auto [a, b] = pair(true);
    ASSERT_NE(a, nullptr);
    tapPole(GetParam(), a);
    EXPECT_TRUE(a->selected);
    EXPECT_TRUE(shows(WordFlipComp::highlightOf(a), kSelectedGold));
    tapPole(GetParam(), b);
    harness->stepSeconds(0.7);
    EXPECT_TRUE(isGreen(a) && isGreen(b)) << "both poles green after 0.625 s";
    // ignore takes the poles out of later pair() searches, and the disabled collider keeps them
    // from being hit by another tap.
    EXPECT_TRUE(a->ignore && b->ignore);
    EXPECT_FALSE(a->getComponent<engine::Collider>()->enabled());
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 30 - 3) << "correct seconds back, once";
    EXPECT_EQ(engine()->getScore(), 500);
    EXPECT_EQ(scene->totalScore, 500);
    EXPECT_TRUE(WordFlipComp::input_active) << "two pairs are still open";
}

// The total counts time used up, so a penalty raises it: 30 becomes 33 here, whereas a right pair
// lowers 30 to 27. Both flags and the collider have to be back to their open state after the
// flash, or the pole could not be picked again.
TEST_P(WordFlipPointerTest, AWrongPairFlashesRedCostsTimeOnceAndCanBeTappedAgain) {
    startWordFlip();
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    auto [a, b] = pair(false);
    ASSERT_NE(a, nullptr);
    tapPole(GetParam(), a);
    tapPole(GetParam(), b);
    EXPECT_EQ(WordFlipComp::poleColour(a), Style::colour(&ColourDataDefs::gameBaseRed)) << "the flash begins red";
    // The wait has to outlast the red flash, since the colours are next expected to be the resting
    // blue.
    harness->stepSeconds(0.8);
    EXPECT_TRUE(shows(WordFlipComp::poleColour(a), kPoleBlue));
    EXPECT_TRUE(shows(WordFlipComp::poleColour(b), kPoleBlue));
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 33);
    EXPECT_EQ(engine()->getScore(), 0);
    EXPECT_FALSE(a->selected || a->ignore || b->selected || b->ignore);
    EXPECT_TRUE(a->getComponent<engine::Collider>()->enabled());
    tapPole(GetParam(), a);
    EXPECT_TRUE(a->selected) << "selectable again";
}

TEST_P(WordFlipPointerTest, TheThirdRightPairStopsTapsAndEndsTheTurnOnce) {
    startWordFlip();
    for (int round = 0; round < 3; ++round) {
        // Each round finds a fresh pair because the earlier ones are ignored by now. Input stays
        // open after rounds 0 and 1 and closes after round 2, and three pairs at 500 points make
        // the 1500 below.
        auto [a, b] = pair(true);
        ASSERT_NE(a, nullptr) << round;
        tapPole(GetParam(), a);
        tapPole(GetParam(), b);
        harness->stepSeconds(0.7);
        EXPECT_EQ(WordFlipComp::input_active, round < 2) << round;
    }
    EXPECT_EQ(engine()->getScore(), 1500);
    EXPECT_EQ(countUpsWithin(3), 1);
}

// The lambda names each run after its pointer. Test names built this way must consist of letters,
// digits and underscores, and must differ from one another.
INSTANTIATE_TEST_SUITE_P(WithATouchAndTheMouse, WordFlipPointerTest, ::testing::Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& info) { return std::string(arcadetest::name(info.param)); });

TEST_F(WordFlipGameTest, TappingASelectedPoleReleasesItAndPausedTapsAreIgnored) {
    startWordFlip();
    WordFlipPoleProperties* a = poles[0];
    tapPole(Pointer::Touch, a);
    // The second tap on the same pole undoes the first instead of being judged as a pair, so the
    // highlight returns to white and the count of selected poles to zero.
    tapPole(Pointer::Touch, a);
    EXPECT_FALSE(a->selected);
    EXPECT_EQ(WordFlipComp::highlightOf(a), engine::Color::white());
    EXPECT_EQ(scene->signCount, 0);
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    tapPole(Pointer::Mouse, a);
    EXPECT_FALSE(a->selected);
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    // The same tap that was ignored during the pause now selects the pole, which shows that the
    // pause blocked it and not a missed board.
    tapPole(Pointer::Mouse, a);
    EXPECT_TRUE(a->selected);
}

TEST_F(WordFlipGameTest, PolesTurnOnTheirOwnBoolAndASelectedPoleStaysFront) {
    startWordFlip(false);
    harness->stepSeconds(0.55);
    WordFlipPoleProperties* pole = poles[1];
    auto* animator = pole->getComponent<engine::Animator>();
    // Each pole drives an animator parameter named after its own object, so turning one does not
    // set another's.
    EXPECT_EQ(pole->boolName, pole->gameObject()->name);
    EXPECT_EQ(animator->getBool(pole->boolName), pole->turn0);
    const bool before = pole->turn0;
    // Despite its name, one call is expected to flip turn0 and copy the new value to the animator.
    pole->RandomNumber();
    EXPECT_NE(pole->turn0, before);
    EXPECT_EQ(animator->getBool(pole->boolName), pole->turn0);
    // Selection is set directly, without a tap. From then on the animator value has to be false
    // whatever turn0 holds, which keeps the word in view while the player looks for its partner.
    pole->selected = true;
    pole->RandomNumber();
    EXPECT_FALSE(animator->getBool(pole->boolName));
}

// Too few words, or a word too long for a pole: the turn ends at once without a score.
TEST_F(WordFlipGameTest, AGameThatCannotBeShownEndsWithoutAScore) {
    for (const char* longWord : {"", "elefantes"}) {
        int kept = 0;
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            for (auto& [wordID, word] : *lesson->words) {
                // One pass gives each word the same overlong text. The other counts kept across
                // all lessons, so just the first two words met stay usable and the turn lacks
                // enough of them.
                if (*longWord) {
                    word->targetWord = longWord;
                } else if (++kept > 2) {
                    word->targetWord = "muchtoolongforapole";
                }
            }
        }
        openScene();
        onlyRotate({5});
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        bool countUp = false;
        for (int frame = 0; frame < 30; ++frame) {
            harness->step();
            // The state is sampled after each frame and remembered, because a count-up could come
            // and go before the loop ends.
            countUp = countUp || flowState() == FSMGameEngineStates::Score;
        }
        EXPECT_FALSE(countUp) << longWord;
        EXPECT_GT(engine()->getRounds(), 3) << longWord << ": each turn ended at once and the next began";
        EXPECT_EQ(engine()->getScore(), 0);
        // The words were overwritten in place, so the next pass gets a new harness, scenes and
        // content instead of the altered ones.
        harness = std::make_unique<engine::testing::Harness>();
        registerGameScenes();
        makeContent();
    }
}

// The card form: cards go only into free slots, and an item whose cards would not fit is refused.
TEST_F(WordFlipGameTest, TheCardFormFillsFreeSlotsOnlyAndRefusesWhatDoesNotFit) {
    startWordFlip();
    engine::GameObject* panel = GameSceneTools::child(engine::GameObject::find("FlipGame2D_Mobile(Clone)"), "CardPanel");
    ASSERT_NE(panel, nullptr);
    panel->setActive(true);
    std::vector<GameDataItem> items;
    // Five items need ten cards, two each, but the panel has eight slots: C1 to C4 fill them and
    // C5 is refused whole.
    for (int i = 1; i <= 5; ++i) items.emplace_back("C" + std::to_string(i), "s" + std::to_string(i), "t" + std::to_string(i));
    auto view = std::make_shared<CardFlipGameView>();
    view->panel = panel;
    auto* cards = WordFlipGameComponent::Instance();
    ASSERT_NE(cards, nullptr);
    cards->onInit(GameSceneData(items, 4, 3, 2, 0.5f, view));
    ASSERT_EQ(view->cards.size(), 8u) << "four words fill the eight slots; the fifth is refused";
    for (engine::Transform* slot : panel->transform()->children()) EXPECT_EQ(slot->childCount(), 1) << slot->gameObject()->name;
    EXPECT_TRUE(harness->logContains("no free slots left"));

    // A pair through the card buttons: the same card again releases it, another card is judged.
    cards->subscribe();
    cards->onPlay();
    harness->stepSeconds(1.5);
    engine()->timer()->disable();
    engine()->timer()->total_time = 30;
    auto cardOf = [&](const std::string& id, int nth) {
        int seen = 0;
        for (const auto& ref : view->cards) {
            // Cards that have left the board give a null reference and are skipped. seen goes up
            // just for cards with the wanted name, so nth 1 is the second card of that word.
            if (ref.get() && ref->name == id && seen++ == nth) return ref.get();
        }
        // The cast gives both returns the same pointer type, which a lambda without a declared
        // return type needs.
        return static_cast<engine::GameObject*>(nullptr);
    };
    auto touch = [&](engine::GameObject* card) {
        engine()->event_dispatcher->dispatch(ITouchEvent(card));
        harness->step();
    };
    // Three touches on one card select it, release it and select it again, so the touch on C2 is
    // the one that gets judged: 30 + 3 = 33.
    touch(cardOf("C1", 0));
    touch(cardOf("C1", 0));
    touch(cardOf("C1", 0));
    touch(cardOf("C2", 0));
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 33) << "a wrong pair";
    harness->stepSeconds(1);
    EXPECT_NE(cardOf("C2", 0), nullptr) << "a wrong pair stays";
    // C1 was released by the wrong pair, so this touch starts a new selection and its twin
    // completes it: 33 - 2 = 31.
    touch(cardOf("C1", 0));
    touch(cardOf("C1", 1));
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, 31) << "a right pair";
    harness->stepSeconds(1.2);
    // Counts the cards still in slots: eight less the matched two leaves six.
    int left = 0;
    for (engine::Transform* slot : panel->transform()->children()) left += slot->childCount();
    EXPECT_EQ(left, 6) << "the right pair left the board";
}

// The first frame: six boards in the pole colour stand in two columns below the description.
TEST_F(WordFlipGameTest, TheFirstFrameShowsSixLabelledPoles) {
    startWordFlip();
    const std::string path = "/tmp/quorvia-games-wordflip.png";
    ASSERT_TRUE(harness->screenshot(path));
    ASSERT_TRUE(testsupport::showsAScreen(path));
    const auto picture = engine::Texture::loadFile(path);
    for (WordFlipPoleProperties* pole : poles) {
        const engine::Color board =
            arcadetest::pixelAt(picture, arcadetest::surfacePointOf(pole->transform()->position() + engine::Vector3{-1.2f, 0.35f, 0}));
        // The limits are wide because a rendered pixel is compared: blue may lie between 0.4 and
        // 0.8 around 153/255 = 0.6. The selected gold, with no blue and red near 0.97, would fail
        // both checks.
        EXPECT_NEAR(board.b, kPoleBlue.b / 255.0f, 0.2f) << pole->gameObject()->name;
        EXPECT_LT(board.r, 0.3f) << pole->gameObject()->name;
    }
}

}  // namespace
