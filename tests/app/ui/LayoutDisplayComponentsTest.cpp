/*
 * Exercises small display behaviours: pips under a banner, colours and visibility that follow
 * other objects, aspect ratios, an inverse mask and a sprite sheet. Most of them act on a frame,
 * so a test changes a field, steps the harness and reads the result; the toggles and switchers are
 * called directly and checked at once. The last two tests read pixels from a captured frame,
 * because what matters there is what reaches the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/BannerScrollPipController.h"
#include "app/ui/ButtonTextColour.h"
#include "app/ui/CanvasSpriteSheet.h"
#include "app/ui/DisableWith.h"
#include "app/ui/InverseMaskSprite.h"
#include "app/ui/LayoutAspectRatio.h"
#include "app/ui/ScrollViewSnapping.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// Sets up a page strip, a pip row with one template pip, and a scrolling banner whose snapping
// component the tests steer by hand.
class BannerPips : public WidgetTest {
protected:
    // Hidden pages come after the shown ones and stay in the strip as inactive children, so child
    // count and page count differ.
    BannerScrollPipController* makePips(int activePages, int hiddenPages) {
        auto* content = engine::GameObject::createRect("Content", canvas->transform());
        for (int i = 0; i < activePages + hiddenPages; ++i) {
            engine::GameObject::createRect("Page" + std::to_string(i), content->transform())->setActive(i < activePages);
        }
        auto* dots = engine::GameObject::createRect("Pips", canvas->transform());
        engine::GameObject::createRect("Pip", dots->transform())->addComponent<engine::Image>();
        auto* pips = dots->addComponent<BannerScrollPipController>();
        pips->bannerContent = content->transform();
        pips->activePip = engine::Color::white();
        pips->inactivePip = engine::Color::black();
        auto* banner = engine::GameObject::createRect("Banner", canvas->transform());
        banner->addComponent<engine::ScrollRect>()->content = content->rectTransform();
        snapping = banner->addComponent<ScrollViewSnapping>();
        // With update off, a test sets normalizedTarget itself and passes the component to
        // UpdateActivePip.
        snapping->update = false;
        return pips;
    }
    ScrollViewSnapping* snapping = nullptr;
};

// Four children sit at 0, 1/3, 2/3 and 1 of the scroll range, so a target of 1/3 is element 1/3 *
// 3 = 1. The hidden fourth page counts for that position but gets no pip.
TEST_F(BannerPips, OnePipPerShownPageAndOnlyTheCurrentOneActive) {
    auto* pips = makePips(3, 1);
    harness.step(2);
    ASSERT_EQ(pips->pips.size(), 3u);
    EXPECT_EQ(pips->transform()->childCount(), 3);  // the template is gone
    snapping->normalizedTarget = 1.0f / 3;  // element 1 of four children
    pips->UpdateActivePip(snapping);
    std::vector<bool> active;
    for (auto& pip : pips->pips) active.push_back(pip->color == engine::Color::white());
    EXPECT_EQ(active, (std::vector<bool>{false, true, false}));
}

// The learner's stage is set before the pips exist. It overrides the white given by makePips, and
// both pips turn blue, not just the current one.
TEST_F(BannerPips, SecondaryLearnersGetBluePips) {
    setSecondaryStudent();
    auto* pips = makePips(2, 0);
    harness.step();
    EXPECT_EQ(pips->activePip, colour(&ColourDataDefs::appBlue));
    for (auto& pip : pips->pips) EXPECT_EQ(pip->color, colour(&ColourDataDefs::appBlue));
}

// ButtonTextColour sits on the label and is given no button, so it has to find the one on its
// parent. A change of interactable shows on the next frame.
TEST_F(WidgetTest, LabelFollowsWhetherItsButtonCanBePressed) {
    auto* button = engine::GameObject::createRect("Button", canvas->transform())->addComponent<engine::Button>();
    auto* label = engine::GameObject::createRect("Text", button->transform())->addComponent<engine::Text>();
    auto* follow = label->gameObject()->addComponent<ButtonTextColour>();
    follow->activeColor = engine::Color::white();
    follow->inactiveColor = engine::Color::black();
    harness.step();
    EXPECT_EQ(label->color, engine::Color::white());
    button->interactable = false;
    harness.step();
    EXPECT_EQ(label->color, engine::Color::black());
}

// Both objects start active, so the first Toggle shows that it applies its own state to each list
// and does not flip every object: a plain flip would have switched off the one to reveal.
TEST_F(WidgetTest, RevealToggleAndDisableWithSwitchTheirObjects) {
    auto* shown = engine::GameObject::createRect("Shown", canvas->transform());
    auto* hidden = engine::GameObject::createRect("Hidden", canvas->transform());
    auto* toggle = canvas->addComponent<ButtonRevealToggle>();
    toggle->onRevealObjects = {shown};
    toggle->onHideObjects = {hidden};
    toggle->Toggle();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    toggle->Toggle();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());

    auto* owner = engine::GameObject::createRect("Owner", canvas->transform());
    auto* with = owner->addComponent<DisableWith>();
    with->objects = {shown};
    // The owner is already active, so it must go off first for the switch back on to count as a
    // change. The other object is inactive at this point, left so by the second Toggle.
    owner->setActive(false);
    owner->setActive(true);
    EXPECT_TRUE(shown->activeSelf());
    owner->setActive(false);
    EXPECT_FALSE(shown->activeSelf());
    // With enableWith off the link works one way: the owner's return no longer brings its objects
    // back.
    with->enableWith = false;
    owner->setActive(true);
    EXPECT_FALSE(shown->activeSelf());
}

// All three objects start active. The recorded indices 1, 2, 0 therefore also prove that each call
// leaves exactly one of them on, as an extra active object would add an entry.
TEST_F(WidgetTest, TempStepsThroughItsObjectsAndWraps) {
    auto* temp = canvas->addComponent<TEMP>();
    for (int i = 0; i < 3; ++i) temp->gameObjects.emplace_back(engine::GameObject::createRect("S" + std::to_string(i), canvas->transform()));
    std::vector<int32_t> shown;
    for (int i = 0; i < 3; ++i) {
        temp->SwitchScreen();
        for (int32_t j = 0; j < 3; ++j) {
            if (temp->gameObjects[j]->activeSelf()) shown.push_back(j);
        }
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 0}));
    // An empty list must not break the wrap-around; the index still ends at 1.
    temp->gameObjects.clear();
    temp->SwitchScreen();
    EXPECT_EQ(temp->ci, 1);
}

// The width is the parent's height times the ratio: 300 * 4 / 3 = 400. The parent's own width of
// 100 plays no part.
TEST_F(WidgetTest, LayoutAspectRatioSizesTheWidthFromTheParentsHeight) {
    auto* parent = engine::GameObject::createRect("Parent", canvas->transform());
    parent->rectTransform()->sizeDelta = {100, 300};
    auto* child = engine::GameObject::createRect("Child", parent->transform());
    auto* element = child->addComponent<engine::LayoutElement>();
    auto* aspect = child->addComponent<LayoutAspectRatio>();
    aspect->dimensions = {4, 3};
    harness.step();
    EXPECT_FLOAT_EQ(element->preferredWidthValue, 400);
    // A zero on either side gives no usable ratio, so the preset -1 must stay as it was.
    for (engine::Vector2 flat : {engine::Vector2{0, 3}, engine::Vector2{4, 0}}) {
        element->preferredWidthValue = -1;
        aspect->dimensions = flat;
        harness.step();
        EXPECT_EQ(element->preferredWidthValue, -1);
    }
}

// The panel starts away from the origin so that recentring is visible. Each switch swaps which
// axis drives the other, and two switches return to the first mode.
TEST_F(WidgetTest, AspectSwitcherSwapsTheDrivingAxisAndRecentres) {
    auto* panel = engine::GameObject::createRect("Panel", canvas->transform());
    auto* fitter = panel->addComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
    panel->rectTransform()->setLocalPosition({40, 12, 3});
    auto* switcher = canvas->addComponent<AspectRatioSwitcherComponent>();
    switcher->resizeableElements = {panel->rectTransform()};
    switcher->switchRatio();
    EXPECT_EQ(fitter->aspectMode, engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    EXPECT_FLOAT_EQ(panel->rectTransform()->localPosition().x, 0);
    EXPECT_EQ(panel->rectTransform()->offsetMin(), (engine::Vector2{0, 0}));
    switcher->switchRatio();
    EXPECT_EQ(fitter->aspectMode, engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
}

// The fitter starts and ends disabled, so the refresh leaves no lasting change on it, and three
// frames are enough for the helper component to be gone.
TEST_F(WidgetTest, ContentSizeRefreshLaysOutThenRemovesItself) {
    auto* panel = engine::GameObject::createRect("Panel", canvas->transform());
    auto* fitter = panel->addComponent<engine::ContentSizeFitter>();
    fitter->setEnabled(false);
    panel->addComponent<ContentSizeRefresh>();
    harness.step();
    EXPECT_FALSE(fitter->enabled());  // on, then off at the end of the frame
    harness.step(2);
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(panel->getComponent<ContentSizeRefresh>());
}

// A hidden mask with a picture opaque only on its left half, 200 pixels wide at the screen's centre,
// holding an inverse-mask image over the whole mask.
TEST_F(WidgetTest, AnInverseMaskSpriteShowsOnlyOutsideItsMask) {
    // Columns 0 and 1 are opaque and columns 2 and 3 are clear, so the edge between them falls on
    // the middle of the mask.
    auto half = std::make_shared<engine::Texture>(4, 4);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) half->setPixel(x, y, {1, 1, 1, x < 2 ? 1.0f : 0.0f});
    half->apply();
    auto* maskObject = engine::GameObject::createRect("Mask", canvas->transform());
    kittest::placeAt(maskObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    maskObject->addComponent<engine::Image>()->sprite = engine::Sprite::create(half);
    // Hiding the graphic matters for the check: the white picture itself would put red = 1 in the
    // left half.
    maskObject->addComponent<engine::Mask>()->showMaskGraphic = false;
    auto* cutOut = engine::GameObject::createRect("CutOut", maskObject->transform());
    // Anchors from corner to corner with the default zero size stretch the child over the whole
    // mask.
    kittest::placeAt(cutOut, {0, 0}, {1, 1});
    cutOut->addComponent<InverseMaskSprite>()->color = {1, 0, 0, 1};
    harness.step();
    auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame);
    // The mask reaches 100 pixels to each side of the centre, so an offset of 50 samples the
    // middle of each half, well away from the edge.
    const int32_t cx = frame->width() / 2, cy = frame->height() / 2;
    EXPECT_NEAR(frame->getPixel(cx - 50, cy).r, 0, 0.03f);  // under the mask's opaque half
    EXPECT_NEAR(frame->getPixel(cx + 50, cy).r, 1, 0.03f);  // under its transparent half
}

// The sprite renderer is only a source of pictures: it is disabled, and CanvasSpriteSheet copies
// its sprite to the Image on the same object.
TEST_F(WidgetTest, ASpriteSheetPlaysItsRenderersPicturesInTheInterface) {
    auto frame = [](engine::Color colour) {
        auto texture = std::make_shared<engine::Texture>(8, 8);
        texture->fill(colour);
        texture->apply();
        return engine::Sprite::create(texture);
    };
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    auto* sheet = engine::GameObject::createRect("Sheet", canvas->transform());
    kittest::placeAt(sheet, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    auto* renderer = sheet->addComponent<engine::SpriteRenderer>();
    renderer->setEnabled(false);
    auto* image = sheet->addComponent<engine::Image>();
    sheet->addComponent<CanvasSpriteSheet>();
    const engine::Rect r = engine::UiSystem::screenBounds(sheet->rectTransform());
    // Captures a new frame on each call and reads the pixel at the centre of the sheet. Pure red
    // and green have channels of only 0 and 1, which lets the test compare colours exactly.
    const auto shown = [&] {
        return engine::Graphics::captureFrame()->getPixel(static_cast<int32_t>(r.x + r.width / 2),
                                                          static_cast<int32_t>(r.y + r.height / 2));
    };
    // Each round makes a new sprite, and going back to red shows that the copy goes on after the
    // first change.
    for (const auto& colour : {red, green, red}) {
        renderer->sprite = frame(colour);
        harness.step();
        EXPECT_EQ(image->sprite, renderer->sprite);
        EXPECT_EQ(shown(), colour);
    }
}

}  // namespace
