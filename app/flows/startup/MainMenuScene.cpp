/*
 * Builds the start-up scene in code: one object carries the flow component and its helpers, and a
 * canvas carries the panels the flow works with. The builder creates these objects and stores them
 * in the flow's fields, but does no switching between them itself. The loading panel is left
 * active while both dialogs start hidden, so it is what shows first.
 */
#include "app/flows/startup/MainMenuScene.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/startup/FSMHomeScreenComponent.h"
#include "app/flows/startup/StartupLayout.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace {

// Looked up while the scene is being built, so the texts must be available by then; this code does
// not refresh the labels afterwards.
std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }
engine::Color colour(Colour32 ColourDataDefs::*name) { return Style::colour(name); }

engine::GameObject* buildLoadingPanel(engine::Transform* parent) {
    engine::GameObject* panel = StartupLayout::makeScreen("LoadingPanel", parent, colour(&ColourDataDefs::appBlue));
    engine::GameObject* badge = engine::GameObject::createRect("Badge", panel->transform());
    // With centred pivots the three rows stack without overlap: badge from 250 down to 70, title
    // from 40 to -80, loading text from -80 to -140.
    Style::place(badge->rectTransform(), {0.5f, 0.5f}, {0, 160}, {180, 180});
    auto* circle = badge->addComponent<engine::Image>();
    circle->sprite = Style::circleSprite();
    circle->color = colour(&ColourDataDefs::fullWhite);
    Style::makeIcon("Glyph", badge->transform(), Style::Icon::refresh, 100, colour(&ColourDataDefs::appBlue));
    engine::Text* title = Style::makeLabel("Title", panel->transform(), "Quorvia", 2 * Style::titleSize,
                                           colour(&ColourDataDefs::fullWhite), true);
    Style::place(title->rectTransform(), {0.5f, 0.5f}, {0, -20}, {StartupLayout::screenWidth, 120});
    engine::Text* loading = Style::makeLabel("Loading", panel->transform(), text("HSLoadingHeader"), Style::bodySize,
                                             colour(&ColourDataDefs::fullWhite));
    Style::place(loading->rectTransform(), {0.5f, 0.5f}, {0, -110}, {StartupLayout::screenWidth, 60});
    return panel;
}

void buildScene() {
    engine::GameObject* flowObject = engine::GameObject::create("MainMenu");
    auto* flow = flowObject->addComponent<FSMHomeScreenComponent>();
    flow->languageDownloadComponent = flowObject->addComponent<LanguagesDownloadComponent>();
    flow->uiThemeComponent = flowObject->addComponent<UIThemeComponent>();
    flowObject->addComponent<UserDownloadComponent>();

    engine::GameObject* canvas = StartupLayout::makeCanvas("Canvas");
    // Made first so that it is the canvas's first child, ahead of the loading panel and dialogs
    // that have to show over it.
    StartupLayout::makeScreen("Background", canvas->transform(), colour(&ColourDataDefs::appBGWhite));
    flow->loadingPanel = buildLoadingPanel(canvas->transform());

    engine::GameObject* error = buildStandardPopUpDialog("ErrorPanel");
    error->transform()->setParent(canvas->transform(), false);
    popup::setLabel(error->getComponent<PopUpDialogControllerStandard>()->uiOKButton, text("scanningTryAgain"));
    error->setActive(false);
    flow->errorPanel = error;

    engine::GameObject* prompt = buildStandardPopUpDialog("UpdatePrompt");
    prompt->transform()->setParent(canvas->transform(), false);
    auto* promptDialog = prompt->getComponent<PopUpDialogControllerStandard>();
    popup::setLabel(promptDialog->uiOKButton, text("ok"));
    prompt->setActive(false);
    // The flow receives the dialog's controller here, whereas for the error panel it receives the
    // whole object.
    flow->updatePrompt = promptDialog;
}

}  // namespace

// The builder is passed as a function, not called here, so registering creates no objects by
// itself.
void registerMainMenuScene() { engine::SceneManager::registerScene("Scene_MainMenu", buildScene); }
