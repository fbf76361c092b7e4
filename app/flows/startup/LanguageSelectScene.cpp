/*
 * Builds the target-language screen in code and hands its parts to the flow component. buildScene
 * creates the flow object first, then the canvas, the buttons and the language list, and fills the
 * flow's fields with pointers to them as it goes. The loading panel and the two pop-ups come last
 * and start inactive. Registration passes on the builder function instead of calling it.
 */
#include "app/flows/startup/LanguageSelectScene.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/startup/FSMSelectLangageComponent.h"
#include "app/flows/startup/StartupLayout.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace {

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }
engine::Color colour(Colour32 ColourDataDefs::*name) { return Style::colour(name); }

// The position is measured from the anchor, so buttons anchored at the top right take negative x
// and y. The circle is both the picture and the button's target graphic, and the icon is its
// child.
engine::Button* makeRoundButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 position, char32_t icon, engine::Color fill, engine::Color ink) {
    engine::GameObject* object = engine::GameObject::createRect(name, parent);
    Style::place(object->rectTransform(), anchor, position, {Style::touchTarget, Style::touchTarget});
    auto* circle = object->addComponent<engine::Image>();
    circle->sprite = Style::circleSprite();
    circle->color = fill;
    auto* button = object->addComponent<engine::Button>();
    button->targetGraphic = circle;
    Style::makeIcon("Icon", object->transform(), icon, Style::iconSize, ink);
    return button;
}

// Stretches a root over the parent, with a see-through black backdrop and a card centred in
// height. LoadingPanelComponent sits on the root, holds the header and the bar, and receives the
// cancel press.
engine::GameObject* buildLoadingPanel(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::createRect("LoadingPanel", parent);
    Style::stretch(root->rectTransform());
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.55f});
    engine::Image* card = Style::makePanel("Card", root->transform(), colour(&ColourDataDefs::fullWhite));
    auto* cardRect = card->rectTransform();
    cardRect->anchorMin = {0, 0.5f};
    cardRect->anchorMax = {1, 0.5f};
    // The card's left and right anchors are apart, so its width is relative: the parent's width
    // less a margin on each side. The top and bottom anchors meet at 0.5, so 400 is a plain
    // height.
    cardRect->sizeDelta = {-2 * Style::margin, 400};
    engine::Text* header = StartupLayout::makeTopLabel("Header", card->transform(), text("HSLoadingHeader"), Style::margin, 64,
                                                       Style::titleSize, colour(&ColourDataDefs::appHeaderGrey), true);

    engine::GameObject* layout = engine::GameObject::createRect("Layout", card->transform());
    Style::place(layout->rectTransform(), {0.5f, 0.5f}, {0, 10}, {560, 32});
    auto* track = layout->addComponent<engine::Image>();
    track->sprite = Style::roundedSprite();
    track->type = engine::ImageType::Sliced;
    track->color = colour(&ColourDataDefs::footerBarLightGrey);
    engine::GameObject* barObject = engine::GameObject::createRect("Bar", layout->transform());
    Style::stretch(barObject->rectTransform());
    auto* fill = barObject->addComponent<engine::Image>();
    fill->color = colour(&ColourDataDefs::appBlue);
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto* bar = barObject->addComponent<LoadingBarComponent>();
    bar->fill = fill;

    engine::Button* cancel = StartupLayout::makeBottomButton("CancelButton", card->transform(), text("cancel"),
                                                             colour(&ColourDataDefs::anotherBloodyGrey), Style::margin, 300);
    if (auto* label = cancel->getComponentInChildren<engine::Text>(true)) label->color = colour(&ColourDataDefs::appHeaderGrey);
    auto* panel = root->addComponent<LoadingPanelComponent>();
    panel->headerTexts = {header};
    panel->loadingBarComponents = {bar};
    engine::Ref<LoadingPanelComponent> ref(panel);
    // The handler holds a Ref and tests it at the press, so it doesn't call into a panel that is
    // gone.
    cancel->onClick.bind([ref] {
        if (ref) ref->onCancel();
    });
    // Hidden last, once the parts are in place, so the scene opens without it.
    root->setActive(false);
    return root;
}

engine::GameObject* buildPopUp(const std::string& name, engine::Transform* parent) {
    engine::GameObject* popUp = buildStandardPopUpDialog(name);
    // Passing false keeps the dialog's own local placement under the new parent.
    popUp->transform()->setParent(parent, false);
    popup::setLabel(popUp->getComponent<PopUpDialogControllerStandard>()->uiOKButton, text("ok"));
    popUp->setActive(false);
    return popUp;
}

void buildScene() {
    // One object holds the flow and its helper components; the analytics and theme ones are also
    // handed over by field.
    engine::GameObject* flowObject = engine::GameObject::create("LanguageSelect");
    auto* flow = flowObject->addComponent<FSMSelectLangageComponent>();
    flowObject->addComponent<LanguagesDownloadComponent>();
    flow->analyticsComponent = flowObject->addComponent<MixpanelAnalyticsComponent>();
    flow->uiThemeComponent = flowObject->addComponent<UIThemeComponent>();
    flowObject->addComponent<UserDownloadComponent>();

    engine::GameObject* canvas = StartupLayout::makeCanvas("Canvas");
    engine::GameObject* screen = StartupLayout::makeScreen("Screen", canvas->transform(), colour(&ColourDataDefs::appBGWhite));
    const engine::Color blue = colour(&ColourDataDefs::appBlue);
    const engine::Color white = colour(&ColourDataDefs::fullWhite);
    flow->backButtons = {makeRoundButton("BackButton", screen->transform(), {0, 1},
                                         {Style::margin + 44, -(Style::margin + 44)}, Style::Icon::back, white, blue)};
    flow->settingsButton = makeRoundButton("SettingsButton", screen->transform(), {1, 1},
                                           {-(Style::margin + 44), -(Style::margin + 44)}, Style::Icon::settings, white, blue);
    // Its centre lies one margin plus 88 to the left of the settings button's. With a margin of
    // 30, for example, the two sit 192 and 74 from the right edge, 118 apart.
    engine::Button* flip = makeRoundButton("FlipButton", screen->transform(), {1, 1},
                                           {-(2 * Style::margin + 132), -(Style::margin + 44)}, Style::Icon::translate,
                                           blue, white);
    engine::Ref<FSMSelectLangageComponent> ref(flow);
    flip->onClick.bind([ref] {
        if (ref) ref->onSourceTranslate();
    });
    flow->targetLanguagesSubText = StartupLayout::makeTopLabel("Description", screen->transform(), "", 150, 48,
                                                               Style::bodySize, colour(&ColourDataDefs::appGrey), false);

    // Two titles are given for two sections, targets at index 0 and sources at 1. The lines below
    // index hideTexts at both, languagesPanels at 1 and collapseButtons at 0 without a size check,
    // so the list must come back with those entries in place.
    LanguageSelectComponent* list = StartupLayout::makeLanguageList(screen->transform(), 200, {" ", " "}, false);
    flow->languageSelectComponent = list;
    flow->languagesGoButtonText = list->goButtonText;
    flow->targetLanguagesText = list->hideTexts[0];
    flow->sourceLanguagesText = list->hideTexts[1];
    if (list->collapseButtons[0]) flow->targetCollapseArrow = list->collapseButtons[0]->gameObject();
    // The caption of the source section sits under its title.
    engine::Transform* sourceFrame = list->languagesPanels[1]->parent();
    engine::GameObject* caption = engine::GameObject::createRect("SubText", sourceFrame);
    auto* captionElement = caption->addComponent<engine::LayoutElement>();
    // Equal minimum and preferred heights keep the layout from squeezing the caption below 36.
    captionElement->preferredHeightValue = captionElement->minHeightValue = 36;
    engine::Text* captionText = Style::makeLabel("Text", caption->transform(), "", Style::captionSize,
                                                 colour(&ColourDataDefs::appGrey), false, engine::TextAnchor::MiddleLeft);
    // A new child goes last; index 1 moves it up to second place, directly after the frame's first
    // child, so this depends on the title being that child.
    caption->transform()->setSiblingIndex(1);
    flow->sourceLanguagesSubText = captionText;

    // These go on the canvas itself, after the screen, so as later siblings they lie over it and
    // its list.
    flow->loadingPanel = buildLoadingPanel(canvas->transform());
    flow->errorPanel = buildPopUp("ErrorPanel", canvas->transform());
    flow->offlinePopup = buildPopUp("OfflinePopup", canvas->transform());
}

}  // namespace

// Has to run before the scene can be opened by this name. buildScene has internal linkage, so
// other sources reach it through this registration.
void registerLanguageSelectScene() { engine::SceneManager::registerScene("Scene_LanguageSelect", buildScene); }
