// The carousel's swipe detector with a real pointer: the distance threshold, the direction, and
// swipes that do not start on a card.

#include <cmath>
#include <memory>
#include <vector>

#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/ui/Style.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/data/StoreTestFixture.h"

namespace {

// Card and Plain fill the same canvas with the same Image and Button, so one screen point serves
// for both. Plain is the later sibling: once active it lies over the card, and a swipe then starts
// on something without the "Card" tag.
class CarouselSwipeTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        engine::GameObject* canvas = engine::GameObject::createRect("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>();
        canvas->getComponent<engine::Canvas>()->fitToScreen();
        engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
        card = engine::GameObject::createRect("Card", canvas->transform());
        card->tag = "Card";
        Style::stretch(card->rectTransform());
        card->addComponent<engine::Image>();
        card->addComponent<engine::Button>();
        plain = engine::GameObject::createRect("Plain", canvas->transform());
        Style::stretch(plain->rectTransform());
        plain->addComponent<engine::Image>();
        plain->addComponent<engine::Button>();
        // Kept off until a test wants it, otherwise it would cover the card and the threshold test
        // would record nothing.
        plain->setActive(false);
        carousel = engine::GameObject::createRect("Carousel", canvas->transform())->addComponent<CarouselItemsController>();
        carousel->setCanSwipe(true);
        // One entry is pushed for each drag event, so the size of drags counts the recognised
        // swipes and its values give their directions, true for forwards.
        carousel->addListenerOnDrag(CarouselItemsController::Listener<WordCarouselItemComponentDragEvent>(
            [this](const WordCarouselItemComponentDragEvent& e) { drags.push_back(e.forwards); }));
        harness->step(2);
        // Read after the two frames above, once the canvas has had time to lay the card out, and
        // then reused as the start of every swipe.
        centre = harness->screenPointOf("Canvas/Card");
    }
    void TearDown() override {
        // The harness goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        harness.reset();
        StoreTest::TearDown();
    }

    // Moves along x alone; a negative dx is a swipe to the left. The two frames afterwards let the
    // drag event reach the listener before a test reads drags.
    void swipe(float dx) { harness->drag(centre, {centre.x + dx, centre.y}); harness->step(2); }

    std::unique_ptr<engine::testing::Harness> harness;
    engine::GameObject* card = nullptr;
    engine::GameObject* plain = nullptr;
    CarouselItemsController* carousel = nullptr;
    engine::Vector2 centre;
    std::vector<bool> drags;
};

// The threshold itself counts: -120 records true, -119 records nothing and 150 records false,
// which leaves {true, false}. Had -119 counted, the size would be 3 and the assertion would stop
// the test before it reads the entries.
TEST_F(CarouselSwipeTest, ALeftSwipeOfTheThresholdMovesForwardsAndShorterDoesNothing) {
    swipe(-120);
    swipe(-119);
    swipe(150);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_TRUE(drags[0]);
    EXPECT_FALSE(drags[1]);
}

// A distance of 200 is well past the threshold, so distance cannot explain the silence. The two
// causes are tried one at a time: first Plain covers the card with swiping on, then the card is
// free with swiping off.
TEST_F(CarouselSwipeTest, SwipesThatDoNotStartOnACardOrWhileSwipingIsOffAreIgnored) {
    plain->setActive(true);
    harness->step();
    swipe(-200);
    EXPECT_TRUE(drags.empty());
    plain->setActive(false);
    carousel->setCanSwipe(false);
    harness->step();
    swipe(-200);
    EXPECT_TRUE(drags.empty());
}

class FlipNoteTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        engine::GameObject* object = engine::GameObject::createRect("Note");
        note = object->addComponent<NoteGeneratorComponent>();
        note->frontSide = engine::GameObject::createRect("Front", object->transform());
        note->reverseSide = engine::GameObject::createRect("Reverse", object->transform());
        note->sourceText = engine::GameObject::createRect("Source", object->transform())->addComponent<engine::Text>();
        note->targetText = engine::GameObject::createRect("Target", object->transform())->addComponent<engine::Text>();
        flipButton = engine::GameObject::createRect("Flip", object->transform())->addComponent<engine::Button>();
        // setText and setIconImage switch the buttons in this list on and off; the test without a
        // source word checks that on this one.
        note->flipButtons.emplace_back(flipButton);
        harness->step();
    }
    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }
    float angle() const { return note->transform()->localEulerAngles().y; }

    std::unique_ptr<engine::testing::Harness> harness;
    NoteGeneratorComponent* note = nullptr;
    engine::Button* flipButton = nullptr;
};

TEST_F(FlipNoteTest, TwoFlipsTurnTheNoteRoundAndBringTheFrontBack) {
    note->setText("water", "eau", false);
    note->flipNote();
    EXPECT_EQ(note->currentSide(), NoteGeneratorComponent::NoteFlipSides::Reverse);
    // The side changes at once, as the check before this line shows, while the rotation runs over
    // the following frames and needs this time to finish.
    harness->stepSeconds(0.5);
    EXPECT_NEAR(angle(), 180, 0.5);
    // The last sibling is drawn over the others, so the side facing the learner has to be at the
    // end of the children.
    EXPECT_EQ(note->reverseSide->transform()->siblingIndex(), note->transform()->childCount() - 1);
    note->flipNote();
    harness->stepSeconds(0.5);
    EXPECT_EQ(note->currentSide(), NoteGeneratorComponent::NoteFlipSides::Front);
    // A full turn may be reported as 0 or as 360; adding 360 and taking the remainder gives 0 for
    // both, as 360 + 360 = 720 leaves 0.
    EXPECT_NEAR(std::fmod(angle() + 360.0f, 360.0f), 0, 0.5);
}

TEST_F(FlipNoteTest, ANoteWithoutASourceWordCannotFlipUntilAPictureArrives) {
    note->setText("", "eau", false);
    EXPECT_FALSE(note->canFlip);
    EXPECT_FALSE(flipButton->gameObject()->activeSelf());
    // Called directly, past the hidden button, so the refusal has to come from flipNote itself.
    note->flipNote();
    EXPECT_EQ(note->currentSide(), NoteGeneratorComponent::NoteFlipSides::Front);
    note->iconImage = engine::GameObject::createRect("Picture", note->transform())->addComponent<engine::RawImage>();
    note->setIconImage(std::make_shared<engine::Texture>(4, 4), false, false);
    EXPECT_TRUE(note->canFlip);
    EXPECT_TRUE(flipButton->gameObject()->activeSelf());
}

TEST_F(FlipNoteTest, OwnLanguageWordsShowOnceAndTheSameSideIsNoChange) {
    note->setText("eau", "eau", true);
    EXPECT_EQ(note->targetText->text(), "eau");
    EXPECT_EQ(note->sourceText->text(), "");
    // The note already shows its front, so this must not start a turn. The 0.4 seconds would let
    // one show in the angle.
    note->setFlip(NoteGeneratorComponent::NoteFlipSides::Front, 0.1f);
    harness->stepSeconds(0.4);
    EXPECT_NEAR(angle(), 0, 0.01);
}

}  // namespace
