/*
 * Builds the assessment scene in code and registers it under its name. The scene is one canvas
 * with a header, nine screens under one screen controller and two hidden pop-ups, plus a
 * controller object that carries the flow component and the services it uses. The screen builders
 * return their components, and these are wired into the flow's fields near the end, when
 * everything they point to exists. From then on presses on the header buttons go to the flow, and
 * the home screen reaches back to it through its own reference.
 */
#include "app/flows/assessment/AssessmentScenes.h"

#include <string>
#include <vector>

#include "app/data/AudioDownloadComponent.h"
#include "app/data/ColourDataDefs.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/assessment/AssessmentLoadingComponent.h"
#include "app/flows/assessment/AssessmentResultsComponent.h"
#include "app/flows/assessment/AssessmentScreenBuilders.h"
#include "app/flows/assessment/DownloadZoneComponent.h"
#include "app/flows/assessment/InChallengeComponent.h"
#include "app/flows/assessment/PostDisciplineComponent.h"
#include "app/flows/assessment/TestZoneComponent.h"
#include "app/flows/assessment/FSMAssessmentComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/AnswerChimes.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// Used twice, as the header's height and as the top inset of the screens below it, so the two meet
// without a gap or an overlap.
constexpr float headerHeight = 140;
// Sizes the name array in buildAssessmentScene. Raise it only together with a new name, as a
// missing one would leave a null pointer that cannot become a std::string.
constexpr int32_t screenCount = 9;

engine::Color named(Colour32 ColourDataDefs::*colour, float alpha = -1) { return Style::colour(colour, alpha); }

// Makes a square button and turns its caption into an icon by giving the label the icon font and
// the glyph as its text. It relies on Style::makeButton adding a Text child, as the label is used
// without a null test.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, char32_t icon, engine::Vector2 anchor,
                           engine::Vector2 position) {
    engine::Button* button = Style::makeButton(name, parent, "", named(&ColourDataDefs::fullWhite, 0.2f));
    Style::place(button->rectTransform(), anchor, position, {Style::touchTarget, Style::touchTarget});
    auto* label = button->gameObject()->getComponentInChildren<engine::Text>(true);
    label->font = Style::iconFont();
    label->fontSize = static_cast<int32_t>(Style::iconSize);
    label->setText(Style::glyph(icon));
    return button;
}

engine::RectTransform* makeScreen(const std::string& name, engine::Transform* parent) {
    auto* screen = engine::GameObject::createRect(name, parent);
    Style::stretch(screen->rectTransform());
    // Off to the right until the screen controller brings it in.
    screen->rectTransform()->anchoredPosition = {4000, 0};
    return screen->rectTransform();
}

engine::GameObject* popUp(engine::GameObject* dialog, engine::Transform* parent) {
    dialog->transform()->setParent(parent, false);
    Style::stretch(dialog->rectTransform());
    dialog->setActive(false);
    return dialog;
}

void buildAssessmentScene() {
    auto* canvasObject = social::makeSceneCanvas();
    auto* canvas = canvasObject->getComponent<engine::Canvas>();
    Style::makeBackdrop("Background", canvasObject->transform(), named(&ColourDataDefs::fullWhite));

    // Header: pause (or back), the assessment's or the discipline's name, help.
    auto* header = engine::GameObject::createRect("Header", canvasObject->transform());
    auto* headerRect = header->rectTransform();
    headerRect->anchorMin = {0, 1};
    headerRect->anchorMax = {1, 1};
    headerRect->pivot = {0.5f, 1};
    headerRect->sizeDelta = {0, headerHeight};
    auto* band = Style::makeBackdrop("Band", header->transform(), named(&ColourDataDefs::appBlue));
    engine::Button* pause = iconButton("PauseButton", header->transform(), Style::Icon::close, {0, 0.5f},
                                       {Style::margin + Style::touchTarget / 2, -8});
    engine::Button* help = iconButton("HelpButton", header->transform(), Style::Icon::info, {1, 0.5f},
                                      {-(Style::margin + Style::touchTarget / 2), -8});
    auto* titleHolder = engine::GameObject::createRect("Title", header->transform());
    Style::stretch(titleHolder->rectTransform());
    // The left inset is one touch target wider than the right one, which leaves room for the
    // discipline icon between the pause button and the title.
    titleHolder->rectTransform()->setOffsetMin({Style::margin * 2 + Style::touchTarget * 2, 0});
    titleHolder->rectTransform()->setOffsetMax({-(Style::margin * 2 + Style::touchTarget), -16});
    auto* title = Style::makeLabel("Text", titleHolder->transform(), "", Style::titleSize - 6,
                                   named(&ColourDataDefs::fullWhite), true);
    auto* iconHolder = engine::GameObject::createRect("DisciplineIcon", header->transform());
    Style::place(iconHolder->rectTransform(), {0, 0.5f}, {Style::margin + Style::touchTarget * 1.5f + Style::gap, -8},
                 {72, 72});
    auto* icon = engine::GameObject::createRect("Picture", iconHolder->transform());
    Style::stretch(icon->rectTransform());
    auto* iconImage = icon->addComponent<engine::RawImage>();
    iconHolder->setActive(false);

    // The numbered screens, brought in by the screen controller.
    auto* screens = engine::GameObject::createRect("Screens", canvasObject->transform());
    Style::stretch(screens->rectTransform());
    screens->rectTransform()->setOffsetMax({0, -headerHeight});
    // Clips to this rectangle, so screens parked 4000 units to the right are not drawn.
    screens->addComponent<engine::RectMask2D>();
    auto* screenController = screens->addComponent<LinearScreenControllerComponent>();
    // The order is a contract: a name's position here is the screen's index both in the screen
    // vector and in the controller's Screens. Indices 0, 1, 3, 5, 7 and 8 are handed to builders
    // below, while 2, 4 and 6 stay plain rectangles, so a name put in the middle would shift the
    // builders onto the wrong screens.
    const char* names[screenCount] = {"QuestionScreen",    "LoadingScreen",  "PostChallengeScreen",
                                      "ResultsScreen",     "ChallengeEndScreen", "PracticeScreen",
                                      "SpareScreen",       "HomeScreen",     "DisciplineEndScreen"};
    std::vector<engine::RectTransform*> screen;
    for (const char* name : names) {
        screen.push_back(makeScreen(name, screens->transform()));
        screenController->Screens.emplace_back(screen.back());
    }
    auto* question = assessment_screens::buildQuestionScreen(screen[0]);
    auto* loading = assessment_screens::buildLoadingScreen(screen[1]);
    auto* results = assessment_screens::buildResultsScreen(screen[3]);
    auto* practice = assessment_screens::buildPracticeScreen(screen[5]);
    auto* home = assessment_screens::buildHomeScreen(screen[7]);
    auto* disciplineEnd = assessment_screens::buildDisciplineEndScreen(screen[8]);

    engine::GameObject* pauseDialog = popUp(buildOptionPopUpDialog("PausePopUp"), canvasObject->transform());
    engine::GameObject* errorDialog = popUp(buildStandardPopUpDialog("ValidationErrorPopUp"), canvasObject->transform());

    auto* cameraObject = engine::GameObject::create("UICamera");
    auto* camera = cameraObject->addComponent<engine::Camera>();
    cameraObject->setActive(false);

    // The flow and the scene's services.
    auto* controller = engine::GameObject::create("FSMController");
    // The services sit on the same object as the flow and are added before it, so they exist when
    // the flow is created and can be assigned to it.
    auto* audio = controller->addComponent<AudioDownloadComponent>();
    auto* languages = controller->addComponent<LanguagesDownloadComponent>();
    controller->addComponent<UserDownloadComponent>();
    auto* analytics = controller->addComponent<MixpanelAnalyticsComponent>();
    auto source = [&](const std::string& name) {
        auto* player = engine::GameObject::create(name, controller->transform())->addComponent<engine::AudioSource>();
        player->playOnAwake = false;
        return player;
    };
    auto* flow = controller->addComponent<FSMAssessmentComponent>();
    flow->uiCanvas = canvas;
    flow->uiCanvasCamera = camera;
    flow->analyticsComponent = analytics;
    flow->screenController = screenController;
    flow->langaugesDownloadComponent = languages;
    flow->audioDownloadComponent = audio;
    flow->downloadZoneComponent = home;
    flow->testZoneComponent = practice;
    flow->inChallengeComponent = question;
    flow->resultsComponent = results;
    flow->contentAudioSource = source("ContentAudio");
    flow->sfxAudioSource = source("SfxAudio");
    flow->correctAudioClip = AnswerChimes::correct();
    flow->incorrectAudioClip = AnswerChimes::incorrect();
    flow->pausePanels = {engine::Ref<engine::GameObject>(pauseDialog)};
    flow->helpButton = help->gameObject();
    flow->preChallengeLoadingComponent = loading;
    flow->postDisciplineComponent = disciplineEnd;
    // These paths must match the names given in buildHomeScreen. The result of find is
    // dereferenced at once, so a renamed panel fails here.
    flow->middlePanel = screen[7]->find("MiddlePanel")->gameObject();
    flow->containerPanel = screen[7]->find("MiddlePanel/ContainerPanel")->gameObject();
    flow->bottomPanel = screen[7]->find("MiddlePanel/ContainerPanel/BottomPanel")->gameObject();
    flow->rightPanelText = title;
    flow->rightPanelBG = band;
    // This is the picture inside DisciplineIcon, whose holder was left inactive, so it shows only
    // after the holder is activated.
    flow->rightPanelIcon = iconImage;
    flow->validationErrorPopUp = errorDialog->getComponent<PopUpDialogControllerStandard>();
    // Closes the loop: the home screen takes the flow's controller from this reference when it
    // makes its discipline tiles.
    home->component = flow;

    engine::Ref<FSMAssessmentComponent> ref(flow);
    // The lambda keeps a Ref instead of the raw pointer and tests it on every press, so an empty
    // reference turns the press into no action.
    pause->onClick.bind([ref] {
        if (ref) ref->onPause();
    });
    help->onClick.bind([ref] {
        if (ref) ref->onHelp();
    });
}

}  // namespace

void registerAssessmentScenes() {
    // Templates come first so that the tile's key is known before a home screen can ask for it.
    // The scene function below is only handed over, not run.
    assessment_screens::registerAssessmentTemplates();
    engine::SceneManager::registerScene("Scene_Assessment", buildAssessmentScene);
}
