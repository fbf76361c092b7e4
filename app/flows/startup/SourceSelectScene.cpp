/*
 * Builds the source-language scene in code, when the scene manager runs the builder registered at
 * the end. One flow component is the hub: it is created first, and the later steps store in its
 * fields the screens, dialogs and helper components it has to drive. The intro hangs directly on
 * the canvas, while the three-screen slider sits under a separate UI root that starts inactive.
 * The two error pop-ups are also children of the canvas and start hidden.
 */
#include "app/flows/startup/SourceSelectScene.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/flows/startup/FSMSourceSelectComponent.h"
#include "app/flows/startup/StartupLayout.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Scene.h"

namespace {

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

// Taking a pointer to a member of ColourDataDefs means a misspelt colour name fails to compile
// instead of failing at run time.
engine::Color colour(Colour32 ColourDataDefs::*name) { return Style::colour(name); }

// Parents the intro to the canvas, not to the UI root, so it can show while that root is still
// inactive. The flow receives both the whole screen and the badge, so it can address them
// separately.
void buildIntro(engine::GameObject* canvas, FSMSourceSelectComponent* flow) {
    engine::GameObject* intro = StartupLayout::makeScreen("IntroAnimation", canvas->transform(), colour(&ColourDataDefs::appBlue));
    engine::GameObject* badge = engine::GameObject::createRect("AltProf", intro->transform());
    Style::place(badge->rectTransform(), {0.5f, 0.5f}, {0, 140}, {200, 200});
    auto* circle = badge->addComponent<engine::Image>();
    circle->sprite = Style::circleSprite();
    circle->color = colour(&ColourDataDefs::fullWhite);
    Style::makeIcon("Glyph", badge->transform(), Style::Icon::translate, 120, colour(&ColourDataDefs::appBlue));
    engine::Text* title = Style::makeLabel("Title", intro->transform(), "Quorvia", 2 * Style::titleSize,
                                           colour(&ColourDataDefs::fullWhite), true);
    Style::place(title->rectTransform(), {0.5f, 0.5f}, {0, -40}, {StartupLayout::screenWidth, 120});
    flow->introAnimation = intro;
    flow->altProf = badge;
}

// Purely static content: nothing here is handed back to the flow, so the label keeps the text it
// is built with unless something finds it through the hierarchy.
void buildCheckScreen(engine::GameObject* screen) {
    engine::GameObject* badge = engine::GameObject::createRect("Badge", screen->transform());
    Style::place(badge->rectTransform(), {0.5f, 0.5f}, {0, 120}, {160, 160});
    auto* circle = badge->addComponent<engine::Image>();
    circle->sprite = Style::circleSprite();
    circle->color = colour(&ColourDataDefs::appBlue);
    Style::makeIcon("Glyph", badge->transform(), Style::Icon::refresh, 96, colour(&ColourDataDefs::fullWhite));
    engine::Text* label = Style::makeLabel("LoadingText", screen->transform(), text("SLLoadingHeader"), Style::bodySize,
                                           colour(&ColourDataDefs::appHeaderGrey));
    Style::place(label->rectTransform(), {0.5f, 0.5f}, {0, -20}, {StartupLayout::screenWidth - 2 * Style::margin, 60});
}

LanguageSelectComponent* buildSelectScreen(engine::GameObject* screen) {
    // The vertical positions are chosen together: the title covers 96 to 160 units below the top,
    // the subtitle 168 to 212, and the list starts at 232. A taller title or subtitle means moving
    // what follows.
    StartupLayout::makeTopLabel("Title", screen->transform(), text("languageSelectDescriptionNativeUnlocalised"), 96, 64,
                                Style::titleSize, colour(&ColourDataDefs::appHeaderGrey), true);
    StartupLayout::makeTopLabel("SubTitle", screen->transform(), text("languageSelectSidePanelTextUnlocalised"), 168, 44,
                                Style::captionSize, colour(&ColourDataDefs::appGrey), false);
    // The vector holds one entry, so the list gets a single section. An empty vector would leave
    // it with no panel to put options in.
    LanguageSelectComponent* list = StartupLayout::makeLanguageList(screen->transform(), 232, {""}, true);
    engine::GameObject* loading = engine::GameObject::createRect("LoadingScreen", list->transform());
    Style::stretch(loading->rectTransform());
    Style::makeLabel("Text", loading->transform(), text("SLLoadingHeader"), Style::bodySize,
                     colour(&ColourDataDefs::appGrey));
    list->loadingScreen = loading;
    return list;
}

// The white text relies on buildScene recolouring this screen blue, because the slider gives its
// screens one shared light background.
void buildWelcomeScreen(engine::GameObject* screen) {
    engine::Text* label = Style::makeLabel("Welcome", screen->transform(), text("loginScreen1HeaderUnlocalised"),
                                           2 * Style::titleSize, colour(&ColourDataDefs::fullWhite), true);
    Style::place(label->rectTransform(), {0.5f, 0.5f}, {0, 0}, {StartupLayout::screenWidth, 140});
}

void buildScene() {
    engine::GameObject* flowObject = engine::GameObject::create("SourceSelect");
    auto* flow = flowObject->addComponent<FSMSourceSelectComponent>();
    // These fields are set only after addComponent has returned, so code of the flow that runs
    // during that call cannot count on them.
    flow->languageDownloadComponent = flowObject->addComponent<LanguagesDownloadComponent>();
    flow->analyticsComponent = flowObject->addComponent<MixpanelAnalyticsComponent>();
    flow->uiThemeComponent = flowObject->addComponent<UIThemeComponent>();

    engine::GameObject* canvas = StartupLayout::makeCanvas("Canvas");
    buildIntro(canvas, flow);

    engine::GameObject* ui = engine::GameObject::createRect("UI", canvas->transform());
    Style::stretch(ui->rectTransform());
    // Hides the slider as a whole; the flow can reveal it through uiCanvas.
    ui->setActive(false);
    flow->uiCanvas = ui;
    // The order of the names fixes the indices used below: 0 is the check, 1 the selection and 2
    // the welcome screen. Reordering them means changing each of those uses.
    auto slider = StartupLayout::makeSlider("Screens", ui->transform(), {"CheckScreen", "SelectScreen", "WelcomeScreen"},
                                            colour(&ColourDataDefs::appBGWhite));
    flow->swipeComponent = slider.swipe;
    flow->contentsPanel = slider.screens[1];
    buildCheckScreen(slider.screens[0]);
    flow->sourceSelectComponent = buildSelectScreen(slider.screens[1]);
    if (auto* welcome = slider.screens[2]->getComponent<engine::Image>()) welcome->color = colour(&ColourDataDefs::appBlue);
    buildWelcomeScreen(slider.screens[2]);

    // Parented to the canvas, so the dialog can appear whether or not the UI root is active. Its
    // button is relabelled here, but its click is not bound in this function, unlike that of the
    // second dialog.
    engine::GameObject* popUp = buildStandardPopUpDialog("ConnectionErrorPopUp");
    popUp->transform()->setParent(canvas->transform(), false);
    auto* dialog = popUp->getComponent<PopUpDialogControllerStandard>();
    dialog->setText(text("errorGenericHeader"), text("offlineErrorContentGeneric"));
    popup::setLabel(dialog->uiOKButton, text("scanningTryAgainUnlocalised"));
    popUp->setActive(false);
    flow->connectionErrorPopUp = dialog;

    engine::GameObject* userDataPopUp = buildStandardPopUpDialog("UserDataErrorPopUp");
    userDataPopUp->transform()->setParent(canvas->transform(), false);
    auto* userDataDialog = userDataPopUp->getComponent<PopUpDialogControllerStandard>();
    userDataDialog->setText(text("errorGenericHeader"), text("userDataUnreadableBody"));
    popup::setLabel(userDataDialog->uiOKButton, text("ok"));
    // The handler captures the reference by value and tests it on each click, so it does not
    // depend on this function's locals or on the pop-up still existing.
    engine::Ref<engine::GameObject> shown(userDataPopUp);
    userDataDialog->uiOKButton->onClick.bind([shown] {
        if (shown) shown->setActive(false);
    });
    userDataPopUp->setActive(false);
    flow->userDataErrorPopUp = userDataDialog;
}

}  // namespace

// Passes the builder itself without calling it, so registering creates no objects here.
void registerSourceSelectScene() { engine::SceneManager::registerScene("Scene_SourceSelect", buildScene); }
