// The word-card screen: cards laid out along the carousel, swipes that move the card in front and
// its marker, flips, removal, and leaving the screen.

#include <algorithm>

#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "engine/ui/Image.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

class LearnWordsCarouselTest : public JourneyFlowTest {
protected:
    void openCards() {
        loadJourney();
        openCategory("Nourriture et boissons");
        openLesson(0);
        press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
        ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
        harness->step(4);
    }

    // In word order: the card in front is drawn last, so child order moves.
    std::vector<engine::GameObject*> cards() {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : model().carouselItemsPanel()->transform()->children()) {
            if (!child->gameObject()->isDestroyed() && child->gameObject()->getComponent<WordCarouselItemComponent>()) {
                out.push_back(child->gameObject());
            }
        }
        std::sort(out.begin(), out.end(), [](engine::GameObject* a, engine::GameObject* b) {
            return a->getComponent<WordCarouselItemComponent>()->wordIndex() <
                   b->getComponent<WordCarouselItemComponent>()->wordIndex();
        });
        return out;
    }
    std::string frontWord() {
        auto& word = model().selectedCarouselItemWordData();
        return word ? word->wordID : "";
    }
    // Index of the one blue marker; -1 when none or several are blue.
    int32_t blueMarker() {
        const engine::Color blue = DataDefsManager::instance().colourDefs.appBlue.toColor();
        int32_t found = -1;
        auto* panel = model().carouselProgressPanel.get();
        for (int32_t i = 0; i < panel->childCount(); ++i) {
            auto* image = panel->getChild(i)->gameObject()->getComponent<engine::Image>();
            if (image && image->color == blue) {
                if (found >= 0) return -1;
                found = i;
            }
        }
        return found;
    }
    CarouselItemsController* carousel() { return model().carouselItemsController().get(); }
};

TEST_F(LearnWordsCarouselTest, CardsAreLaidOutAlongTheCarouselWithOneMarkerEach) {
    openCards();
    const auto laid = cards();
    ASSERT_EQ(laid.size(), 6u);
    EXPECT_EQ(model().carouselProgressPanel->childCount(), 6);
    const float w = laid[0]->rectTransform()->sizeDelta.x;
    const float p = 0.3f * dynamic_cast<engine::RectTransform*>(model().carouselItemsPanel()->transform()->parent())->rect().width;
    for (size_t k = 0; k < laid.size(); ++k) {
        const float kf = static_cast<float>(k);
        EXPECT_FLOAT_EQ(laid[k]->rectTransform()->anchoredPosition.x, w * (kf + 1) + w / 2 + p * (kf + 2)) << k;
    }
    EXPECT_FLOAT_EQ(model().carouselItemsPanel()->rectTransform()->sizeDelta.x, (w + p) * 9);
    EXPECT_EQ(model().screenController()->activeScreen(), 2);
    EXPECT_EQ(frontWord(), laid[0]->getComponent<WordCarouselItemComponent>()->wordData->wordID);
    EXPECT_EQ(blueMarker(), 0);
}

TEST_F(LearnWordsCarouselTest, SwipesMoveTheCardInFrontWithinTheEnds) {
    openCards();
    const auto laid = cards();
    auto wordOf = [&](size_t i) { return laid[i]->getComponent<WordCarouselItemComponent>()->wordData->wordID; };
    carousel()->onDrag(false);
    EXPECT_EQ(frontWord(), wordOf(0)) << "a swipe right on the first card keeps it";
    EXPECT_EQ(blueMarker(), 0);
    carousel()->onDrag(true);
    carousel()->onDrag(true);
    EXPECT_EQ(frontWord(), wordOf(2));
    EXPECT_EQ(blueMarker(), 2);
    carousel()->onDrag(false);
    EXPECT_EQ(frontWord(), wordOf(1));
    for (int i = 0; i < 8; ++i) carousel()->onDrag(true);
    EXPECT_EQ(frontWord(), wordOf(5));
    EXPECT_EQ(blueMarker(), 5);
    // The carousel settles onto the card in front.
    harness->stepSeconds(1.2);
    EXPECT_NEAR(model().carouselItemsPanel()->transform()->localPosition().x, -laid[5]->transform()->localPosition().x, 0.5);
}

TEST_F(LearnWordsCarouselTest, RemovingCardsBringsTheNextOneForward) {
    openCards();
    const auto laid = cards();
    auto wordOf = [&](size_t i) { return laid[i]->getComponent<WordCarouselItemComponent>()->wordData->wordID; };
    carousel()->onRemoveWord();
    EXPECT_EQ(frontWord(), wordOf(1));
    for (int i = 0; i < 8; ++i) carousel()->onDrag(true);
    carousel()->onRemoveWord();
    EXPECT_EQ(frontWord(), wordOf(4)) << "after the last card, the new last one";
    for (int i = 0; i < 4; ++i) carousel()->onRemoveWord();
    EXPECT_EQ(frontWord(), "");
    carousel()->onDrag(true);
    EXPECT_EQ(frontWord(), "");
}

TEST_F(LearnWordsCarouselTest, BackReturnsToTheFeatureChoiceAndLeavesNothingBehind) {
    openCards();
    press(model().learnWordBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect; }));
    harness->step(2);
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(model().carouselProgressPanel->childCount(), 0);
    EXPECT_FALSE(carousel()->canSwipe());
    EXPECT_FLOAT_EQ(model().carouselItemsPanel()->rectTransform()->sizeDelta.x, 0);
    // Entering again builds the cards from scratch.
    press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    harness->step(3);
    EXPECT_EQ(cards().size(), 6u);
    EXPECT_EQ(model().carouselProgressPanel->childCount(), 6);
}

TEST_F(LearnWordsCarouselTest, APressedAudioButtonReportsTheSideInFront) {
    openCards();
    auto* card = cards()[0]->getComponent<WordCarouselItemComponent>();
    std::vector<WordCarouselItemComponent::LanguageOptions> reported;
    card->addListenerOnWordButtonPress(WordCarouselItemComponent::Listener(
        [&](const WordCarouselItemButtonPressEvent& e) { reported.push_back(e.languageOption); }));
    card->onPlayAudio();
    card->onFlip();
    card->onPlayAudio();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], WordCarouselItemComponent::LanguageOptions::TARGET);
    EXPECT_EQ(reported[1], WordCarouselItemComponent::LanguageOptions::SOURCE);
}

}  // namespace
}  // namespace journeytest
