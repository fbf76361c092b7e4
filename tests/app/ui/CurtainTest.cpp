/*
 * Checks a full-screen curtain that slides away and back, and shows a picture and a fact. Waking
 * the curtain makes the first choice, and setFlagSprite makes it again on request. The choice is
 * kept in UserDataManager, shared by all curtains, so a later one can repeat what an earlier one
 * showed. Tests therefore write that stored state directly when they need a given picture.
 */
#include <gtest/gtest.h>

#include "app/ui/IntroOutroComponent.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Transform.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

class Curtain : public WidgetTest {
protected:
    // A full-screen curtain made inactive, wired, then woken as a builder would.
    IntroOutroComponent* makeCurtain(bool showAtStart = true, int32_t altCount = 2) {
        auto* object = engine::GameObject::createRect("IntroOutro", canvas->transform());
        Style::stretch(object->rectTransform());
        object->setActive(false);
        auto* curtain = object->addComponent<IntroOutroComponent>();
        curtain->iconImage = engine::GameObject::createRect("Icon", object->transform())->addComponent<engine::Image>();
        curtain->logoImage = engine::GameObject::createRect("Logo", object->transform())->addComponent<engine::Image>();
        curtain->factText = Style::makeLabel("Fact", object->transform(), "");
        curtain->defaultSprite = Style::roundedSprite();
        // The sprites have no texture, since the tests only compare which sprite is in use. An
        // altCount of 0 leaves the list empty.
        for (int32_t i = 0; i < altCount; ++i) curtain->altImages.push_back(engine::Sprite::create(nullptr));
        curtain->showAtStart = showAtStart;
        // The fields must be set by now, because waking reads showAtStart and chooses the fact and
        // picture.
        object->setActive(true);
        return curtain;
    }
};

TEST_F(Curtain, ItStartsShowingWithAFactThatTheNextCurtainShowsToo) {
    auto* first = makeCurtain();
    EXPECT_TRUE(first->isShowing());
    const std::string fact = first->factText->text();
    EXPECT_FALSE(fact.empty());
    UserDataManager::instance().lastIntroOutroType = IntroOutroImageType::useAlt;
    // What is stored is an index, not a sprite, so the second curtain shows its own altImages[1]
    // and not the first one's.
    UserDataManager::instance().lastIntroOutroIndex = 1;
    auto* second = makeCurtain();
    EXPECT_EQ(second->factText->text(), fact);
    EXPECT_EQ(second->iconImage->sprite, second->altImages[1]);
}

TEST_F(Curtain, SlidesMoveByTheHeightAndAnnounceTheirEnd) {
    auto* curtain = makeCurtain();
    int32_t ends = 0;
    IntroOutroComponent::AnimationListener listener([&](const IntroOutroEventData&) { ++ends; });
    curtain->addListenerOnAnimationComplete(listener);
    harness.step();
    // Read after a frame, when layout has given the curtain its size.
    const float height = curtain->rectTransform()->rect().height;
    const float rest = curtain->transform()->localPosition().y;

    curtain->showIntroOutro();  // already showing
    harness.stepSeconds(2);
    // Showing a curtain that already shows starts no slide, so no end is announced.
    EXPECT_EQ(ends, 0);

    curtain->hideIntroOutro();
    // Hiding keeps isShowing true at first; it is false by 0.6 s, and the slide has ended by 1.7
    // s. Showing, by contrast, sets it at once.
    EXPECT_TRUE(curtain->isShowing());
    harness.stepSeconds(0.6);
    EXPECT_FALSE(curtain->isShowing());
    harness.stepSeconds(1.1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(curtain->transform()->localPosition().y, rest + height, 1e-2);

    curtain->showIntroOutro();
    EXPECT_TRUE(curtain->isShowing());
    harness.stepSeconds(1.1);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(curtain->transform()->localPosition().y, rest, 1e-2);
}

TEST_F(Curtain, AboutOneDrawInTwentyPicksAnAlternativePicture) {
    auto* curtain = makeCurtain();
    int32_t alternatives = 0;
    constexpr int32_t draws = 4000;
    for (int32_t i = 0; i < draws; ++i) {
        // False asks for a fresh draw. One in twenty of 4000 is 200, and the wide limits of 100
        // and 400 keep chance from failing the test.
        curtain->setFlagSprite(false);
        if (UserDataManager::instance().lastIntroOutroType == IntroOutroImageType::useAlt) ++alternatives;
    }
    EXPECT_GT(alternatives, draws / 20 / 2);
    EXPECT_LT(alternatives, draws / 20 * 2);
}

TEST_F(Curtain, WithoutAlternativePicturesTheDefaultStays) {
    auto* curtain = makeCurtain(true, 0);
    for (int32_t i = 0; i < 400; ++i) curtain->setFlagSprite(false);
    EXPECT_EQ(curtain->iconImage->sprite, curtain->defaultSprite);
    UserDataManager::instance().lastIntroOutroType = IntroOutroImageType::useAlt;
    // Index 3 points past the empty list, so repeating the stored choice must fall back to the
    // default picture.
    UserDataManager::instance().lastIntroOutroIndex = 3;
    curtain->setFlagSprite(true);
    EXPECT_EQ(curtain->iconImage->sprite, curtain->defaultSprite);
}

TEST_F(Curtain, AdultEducationMovesTheLogoAndFactAndHidesTheIcon) {
    // Set before the curtain is made, so that it is already in force when the curtain wakes.
    setAdultEducation(true);
    auto* curtain = makeCurtain();
    harness.step();
    EXPECT_FALSE(curtain->iconImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(curtain->logoImage->rectTransform()->anchorMin.y, 0.525f);
    // The fact ends at 0.51, just under the logo's lower edge at 0.525, so the two do not overlap.
    EXPECT_FLOAT_EQ(curtain->factText->rectTransform()->anchorMax.y, 0.51f);
}

TEST_F(Curtain, ACurtainNotShownAtStartCanSlideIn) {
    auto* curtain = makeCurtain(false);
    EXPECT_FALSE(curtain->isShowing());
    curtain->showIntroOutro();
    EXPECT_TRUE(curtain->isShowing());
}

}  // namespace
