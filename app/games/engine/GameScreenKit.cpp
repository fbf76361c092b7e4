/*
 * Builds the shared parts of a game screen in code and returns the objects for the game to fill. A
 * game makes the inactive root first, then hangs the top bar, description panel and play area on
 * it. The bar's and panel's heights have to agree with the `top` a game passes to its play area,
 * as the parts are placed by offsets and not by a layout. Parts that only display something have
 * their raycast target turned off so that they don't take touches.
 */
#include "app/games/engine/GameScreenKit.h"

#include "app/games/engine/GameIntroComponent.h"
#include "app/games/engine/GameProgressView.h"
#include "app/games/engine/PauseComponent.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace GameScreenKit {

// Offsets are measured from the anchors, so the anchors are set first. A negative x in offsetMax
// or a negative y there pulls the edge inwards from the right or top anchor.
void anchor(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offsetMin,
            engine::Vector2 offsetMax) {
    auto* rect = object->rectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->setOffsetMin(offsetMin);
    rect->setOffsetMax(offsetMax);
}

engine::GameObject* makeScreen(const std::string& name) {
    engine::GameObject* screen = engine::GameObject::createRect(name);
    // Inactive from the start, so that the components added while building don't start on a
    // half-built screen.
    screen->setActive(false);
    Style::stretch(screen->rectTransform());
    return screen;
}

engine::GameObject* addTopBar(engine::GameObject* screen, bool bindPause) {
    engine::GameObject* bar = engine::GameObject::createRect("TopBar", screen->transform());
    // Pinned to the parent's top edge at full width, reaching topBarHeight (120) downwards.
    anchor(bar, {0, 1}, {1, 1}, {0, -topBarHeight}, {0, 0});

    engine::Button* pause = Style::makeButton("PauseButton", bar->transform(), "", Style::colour(&ColourDataDefs::fullWhite, 0.9f));
    auto* pauseRect = pause->rectTransform();
    // The x is the button's centre: half a touch target past the margin puts its left edge exactly
    // on the margin.
    Style::place(pauseRect, {0, 0.5f}, {Style::margin + Style::touchTarget / 2, 0}, {Style::touchTarget, Style::touchTarget});
    Style::makeIcon("Glyph", pause->transform(), 0xE034, Style::iconSize, Style::colour(&ColourDataDefs::appDarkGrey));
    // The binder is added even when `bindPause` is false; then the game connects the click itself.
    auto* binder = pause->gameObject()->addComponent<PauseActionBinder>();
    if (bindPause) {
        // The handler holds a Ref and not the raw pointer, so a click after the binder is gone
        // does nothing.
        engine::Ref<PauseActionBinder> binderRef(binder);
        pause->onClick.bind([binderRef] {
            if (PauseActionBinder* b = binderRef.get()) b->onPause();
        });
    }

    engine::Image* track = Style::makePanel("TimerTrack", bar->transform(), Style::colour(&ColourDataDefs::appDarkGrey, 0.3f));
    // Starts after margin, button and another margin, and is 36 units high, 18 to each side of the
    // bar's middle.
    anchor(track->gameObject(), {0, 0.5f}, {1, 0.5f}, {2 * Style::margin + Style::touchTarget, -18},
           {-Style::margin, 18});
    track->raycastTarget = false;
    engine::GameObject* timer = engine::GameObject::createRect("GE-Timer", track->transform());
    Style::stretch(timer->rectTransform(), 4);
    auto* fill = timer->addComponent<engine::Image>();
    fill->sprite = Style::roundedSprite();
    // A horizontal fill from the left lets the bar show the remaining fraction without a change to
    // its rect.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    fill->raycastTarget = false;
    timer->addComponent<GameProgressViewAnimation>();
    return bar;
}

engine::GameObject* addDescriptionPanel(engine::GameObject* screen, float height) {
    engine::Image* panel = Style::makePanel("DescriptionPanel", screen->transform(), Style::colour(&ColourDataDefs::fullWhite));
    engine::GameObject* object = panel->gameObject();
    // With the default height the panel runs from 120 to 340 units below the screen's top,
    // directly under the top bar.
    anchor(object, {0, 1}, {1, 1}, {Style::margin, -(topBarHeight + height)}, {-Style::margin, -topBarHeight});
    panel->raycastTarget = false;

    engine::Text* prompt = Style::makeLabel("Text", object->transform(), "", Style::captionSize,
                                            Style::colour(&ColourDataDefs::appGrey));
    // The prompt takes a strip at the panel's top, down to margin + 36; the word's rect below
    // begins at that same depth, so the two don't overlap.
    anchor(prompt->gameObject(), {0, 1}, {1, 1}, {Style::margin, -Style::margin - 36}, {-Style::margin, -Style::gap});
    engine::Text* wordText = Style::makeLabel("Text (1)", object->transform(), "", Style::titleSize + 8,
                                              Style::colour(&ColourDataDefs::appDarkGrey), true);
    anchor(wordText->gameObject(), {0, 0}, {1, 1}, {Style::margin, Style::gap}, {-Style::margin, -Style::margin - 36});
    // Long words shrink to fit the rect, and the maximum keeps short ones at the label's normal
    // size.
    wordText->resizeTextForBestFit = true;
    wordText->resizeTextMaxSize = Style::titleSize + 8;

    engine::GameObject* icon = engine::GameObject::createRect("Icon", object->transform());
    // A column 140 units wide at the right edge, lying over the right end of the word's rect.
    anchor(icon, {1, 0}, {1, 1}, {-Style::margin - 140, Style::gap}, {-Style::margin, -Style::gap});
    icon->addComponent<engine::RawImage>()->raycastTarget = false;

    // The component gets its three objects here, so games can reach prompt, word and picture
    // through it and need not search by name.
    auto* description = object->addComponent<DescriptionPanelIconComponent>();
    description->descriptionText = prompt->gameObject();
    description->targetText = wordText->gameObject();
    description->icon = icon;
    return object;
}

// `top` is the distance kept free above the area. Under the bar and a default panel that is 120 +
// 220 = 340.
engine::GameObject* addPlayArea(engine::GameObject* screen, const std::string& name, float top) {
    engine::GameObject* area = engine::GameObject::createRect(name, screen->transform());
    anchor(area, {0, 0}, {1, 1}, {0, 0}, {0, -top});
    return area;
}

engine::RawImage* addSceneView(engine::GameObject* parent, const std::string& name) {
    // One transparent pixel, made on the first call and shared by all the views, so a view must
    // replace its texture and not draw into this one.
    static const std::shared_ptr<engine::Texture> nothing = [] {
        auto picture = std::make_shared<engine::Texture>(1, 1);
        picture->setPixel(0, 0, engine::Color::clear());
        picture->apply();
        return picture;
    }();
    engine::GameObject* view = engine::GameObject::createRect(name, parent->transform());
    Style::stretch(view->rectTransform());
    auto* raw = view->addComponent<engine::RawImage>();
    raw->raycastTarget = false;
    // Until its game hands it the camera's picture, the view shows nothing rather than a white sheet.
    raw->texture = nothing;
    return raw;
}

}  // namespace GameScreenKit
