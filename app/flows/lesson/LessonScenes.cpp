/*
 * Builds the lesson scene in code and registers it with the scene manager. The builder first lays
 * out the canvas: header and progress bar, a masked row of screens, then the overlays and dialogs.
 * After that it creates the controller object with its services and the lesson flow, and hands the
 * flow references to the pieces built before. Button handlers are bound last, when their targets
 * exist. Canvas children made later lie over earlier ones, so the order of creation is also the
 * order of the layers.
 */
#include "app/flows/lesson/LessonScenes.h"

#include <vector>

#include "app/challenges/ChallengeAreaComponent.h"
#include "app/data/AudioDownloadComponent.h"
#include "app/data/ColourDataDefs.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/lesson/ContinueTipControler.h"
#include "app/flows/lesson/FSMLessonComponent.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/flows/lesson/LessonTemplates.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/ReportIssueComponent.h"
#include "app/flows/lesson/ResultsAreaComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/AnswerChimes.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/MediaTemplates.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/Style.h"
#include "app/ui/VideoPanelComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vector2;

// The two heights also set where the screens begin, 140 + 56 = 196 units below the top of the
// canvas, so the header, the progress strip and the screens move together when either changes.
constexpr float headerHeight = 140;
constexpr float progressHeight = 56;

// Takes a pointer to a ColourDataDefs member, so callers name a palette field and leave the lookup
// to Style.
engine::Color named(Colour32 ColourDataDefs::*colour, float alpha = -1) { return Style::colour(colour, alpha); }

engine::Button* iconButton(const std::string& name, engine::Transform* parent, char32_t icon, Vector2 anchor,
                           Vector2 position) {
    // The button is made with an empty caption, and its label is then turned into an icon by
    // switching to the icon font. This relies on makeButton creating a Text child even for an
    // empty caption, since the label is used without a check.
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

// A display-only bar that hangs under the header although it is the header's child, so it moves
// with the header.
ProgressSliderComponent* makeProgressBar(engine::Transform* parent) {
    auto* holder = engine::GameObject::createRect("ProgressBar", parent);
    auto* rect = holder->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    // The anchor and the pivot are both at the bottom, so this is -56 + 12 = -44: the bar, 20
    // high, covers 24 to 44 units below the header's edge, within the 56 of the progress strip.
    rect->anchoredPosition = {0, -progressHeight + 12};
    // With the anchors spread over the parent's width, a negative width is an inset: one margin on
    // each side.
    rect->sizeDelta = {-2 * Style::margin, 20};
    auto* track = Style::makePanel("Track", holder->transform(), named(&ColourDataDefs::footerBarLightGrey));
    auto* fillArea = engine::GameObject::createRect("FillArea", holder->transform());
    Style::stretch(fillArea->rectTransform());
    // Made after the track so that it is drawn over it.
    auto* fill = Style::makePanel("Fill", fillArea->transform(), named(&ColourDataDefs::appGreen));
    (void)track;
    auto* slider = holder->addComponent<engine::Slider>();
    slider->fillRect = fill->rectTransform();
    // Learners cannot drag the bar; it only shows the progress.
    slider->interactable = false;
    auto* progress = holder->addComponent<ProgressSliderComponent>();
    progress->slider = slider;
    return progress;
}

// The issue-report panel: a note about the current challenge for the app server.
ReportIssueComponent* buildReportPanel(engine::Transform* parent) {
    // The root fills the parent, and its backdrop dims the lesson behind the panel.
    auto* root = engine::GameObject::createRect("ReportIssuePanel", parent);
    Style::stretch(root->rectTransform());
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.55f});
    auto* panel = Style::makePanel("Panel", root->transform(), named(&ColourDataDefs::fullWhite));
    auto* panelRect = panel->rectTransform();
    panelRect->anchorMin = {0, 0.5f};
    panelRect->anchorMax = {1, 0.5f};
    // The anchors span the full width at mid height, so x is an inset of one margin per side while
    // y is the real height, 480.
    panelRect->sizeDelta = {-2 * Style::margin, 480};
    auto* report = root->addComponent<ReportIssueComponent>();

    auto* titleHolder = engine::GameObject::createRect("TitleHolder", panel->transform());
    // The title gets a box of fixed size, which gives the best-fit sizing below its bounds.
    Style::place(titleHolder->rectTransform(), {0.5f, 1}, {0, -Style::margin - 40}, {600, 80});
    report->title = Style::makeLabel("Title", titleHolder->transform(), "", Style::titleSize,
                                     named(&ColourDataDefs::appHeaderGrey), true);
    // The title also carries the two-line notice of a report that was not sent.
    report->title->resizeTextForBestFit = true;
    report->title->resizeTextMinSize = Style::captionSize;
    report->title->resizeTextMaxSize = Style::titleSize;

    auto* fieldObject = engine::GameObject::createRect("Input", panel->transform());
    Style::place(fieldObject->rectTransform(), {0.5f, 0.55f}, {0, 0}, {620, 140});
    auto* background = Style::makePanel("Background", fieldObject->transform(), named(&ColourDataDefs::footerBarLightGrey, 0.4f));
    auto* field = fieldObject->addComponent<engine::InputField>();
    // The panel behind the text doubles as the graphic that the field uses to show its state.
    field->targetGraphic = background;
    auto* hint = Style::makeLabel("Placeholder", fieldObject->transform(), "", Style::bodySize,
                                  named(&ColourDataDefs::appGrey), false, engine::TextAnchor::UpperLeft);
    Style::stretch(hint->rectTransform(), Style::gap);
    auto* typed = Style::makeLabel("Text", fieldObject->transform(), "", Style::bodySize,
                                   named(&ColourDataDefs::appHeaderGrey), false, engine::TextAnchor::UpperLeft);
    Style::stretch(typed->rectTransform(), Style::gap);
    // The field needs both labels: one for the typed text and one for the hint shown while it is
    // empty. They share the same inset and alignment, so typing starts where the hint stood.
    field->textComponent = typed;
    field->placeholder = hint;
    report->input = field;
    // The report component gets the same hint label, since the text is left empty here, as it is
    // for the title and the send button.
    report->placeholder = hint;

    engine::Button* send = Style::makeButton("SendButton", panel->transform(), "", named(&ColourDataDefs::appBlue));
    // Send and close sit 150 units to either side of the centre line and are 280 wide, which
    // leaves 300 - 280 = 20 units between them.
    Style::place(send->rectTransform(), {0.5f, 0}, {150, Style::margin + Style::touchTarget / 2}, {280, Style::touchTarget});
    engine::Button* close = Style::makeButton("CloseButton", panel->transform(), "", named(&ColourDataDefs::anotherBloodyGrey),
                                              named(&ColourDataDefs::appHeaderGrey));
    Style::place(close->rectTransform(), {0.5f, 0}, {-150, Style::margin + Style::touchTarget / 2}, {280, Style::touchTarget});
    // The same change from caption to icon as in iconButton, done by hand because this button is
    // wider and has its own colours.
    close->gameObject()->getComponentInChildren<engine::Text>(true)->setText(Style::glyph(Style::Icon::close));
    close->gameObject()->getComponentInChildren<engine::Text>(true)->font = Style::iconFont();
    close->gameObject()->getComponentInChildren<engine::Text>(true)->fontSize = static_cast<int32_t>(Style::iconSize);
    report->button = send;

    // The handlers hold a Ref and test it before calling, so a click with no component behind it
    // does nothing.
    engine::Ref<ReportIssueComponent> ref(report);
    send->onClick.bind([ref] {
        if (ref) ref->onSend();
    });
    close->onClick.bind([ref] {
        if (ref) ref->onHide();
    });
    // Hidden only after everything is built and bound; the header's report button is later wired
    // to onShow.
    root->setActive(false);
    return report;
}

// Runs once for each building of the scene and makes a new tree. Local pointers connect the pieces
// while it runs, and what must outlast it goes into component fields or into Refs captured by the
// handlers.
void buildLessonScene() {
    auto* canvas = social::makeSceneCanvas();
    Style::makeBackdrop("Background", canvas->transform(), named(&ColourDataDefs::fullWhite));

    // Header: exit, tips and the source-language toggle, with the lesson's progress under it.
    auto* header = engine::GameObject::createRect("Header", canvas->transform());
    auto* headerRect = header->rectTransform();
    // Spans the top edge at full width and grows downwards from it, as the pivot is at the top.
    headerRect->anchorMin = {0, 1};
    headerRect->anchorMax = {1, 1};
    headerRect->pivot = {0.5f, 1};
    headerRect->sizeDelta = {0, headerHeight};
    Style::makeBackdrop("Band", header->transform(), named(&ColourDataDefs::appBlue));
    // Positions count from the nearer edge: the first button's centre is half a touch target past
    // the margin, and each further one adds a touch target and a gap. On the right this puts tips
    // outermost, then translate, then report. The -8 lowers the whole row a little.
    engine::Button* exit = iconButton("ExitButton", header->transform(), Style::Icon::close, {0, 0.5f},
                                      {Style::margin + Style::touchTarget / 2, -8});
    engine::Button* tips = iconButton("TipsButton", header->transform(), Style::Icon::info, {1, 0.5f},
                                      {-(Style::margin + Style::touchTarget / 2), -8});
    engine::Button* translate = iconButton("TranslateButton", header->transform(), Style::Icon::translate, {1, 0.5f},
                                           {-(Style::margin + Style::touchTarget * 1.5f + Style::gap), -8});
    engine::Button* instruction = iconButton("InstructionButton", header->transform(), Style::Icon::volume, {0, 0.5f},
                                             {Style::margin + Style::touchTarget * 1.5f + Style::gap, -8});
    engine::Button* reportIssue = iconButton("ReportButton", header->transform(), Style::Icon::warning, {1, 0.5f},
                                             {-(Style::margin + Style::touchTarget * 2.5f + 2 * Style::gap), -8});
    // The tips and instruction buttons start hidden, and both objects are handed to the flow
    // below. The other header buttons are visible from the start.
    tips->gameObject()->setActive(false);
    instruction->gameObject()->setActive(false);
    ProgressSliderComponent* progress = makeProgressBar(header->transform());

    // The lesson's screens, side by side, brought in by the screen controller.
    auto* screens = engine::GameObject::createRect("Screens", canvas->transform());
    Style::stretch(screens->rectTransform());
    // Pulls the top edge down by 196 units, below the header and the progress strip; the other
    // three edges stay on the canvas.
    screens->rectTransform()->setOffsetMax({0, -(headerHeight + progressHeight)});
    // Clips the screens to this area, so those parked to the right or sliding in do not paint
    // outside it.
    screens->addComponent<engine::RectMask2D>();
    auto* screenController = screens->addComponent<LinearScreenControllerComponent>();
    // The order matters: it is the order of the controller's Screens list, and the code below
    // picks screens by index, with 0 for the challenge, 1 for the word card, 2 for the tip and 3
    // for the results. Add new names at the end, or adjust the indexes too.
    const char* names[] = {"ChallengeScreen", "PreChallengeScreen", "TipScreen", "ResultsScreen", "ChallengeEndScreen",
                           "TipsScreen"};
    std::vector<engine::RectTransform*> screen;
    for (const char* name : names) {
        screen.push_back(makeScreen(name, screens->transform()));
        screenController->Screens.emplace_back(screen.back());
    }

    // The component sits on the screen itself, while challenges go into a separate child that
    // fills it.
    auto* challengeArea = screen[0]->gameObject()->addComponent<ChallengeAreaComponent>();
    auto* challengeHolder = engine::GameObject::createRect("ChallengeArea", screen[0]);
    Style::stretch(challengeHolder->rectTransform());
    challengeArea->challengeArea = challengeHolder;
    // The bar belongs to the header, outside this screen, so it stays in place when the screens
    // slide.
    challengeArea->progressBar = progress;

    // Has to leave a LessonFlashCardAreaComponent on this screen's own object, because the flow's
    // reference is looked up there below. The same holds for the results screen and its
    // ResultsAreaComponent.
    buildFlashCardScreen(screen[1]);
    auto* tipCard = buildLessonTipCard("LessonTip", screen[2]);
    // The path is the tip card's own child structure. A card without that button is accepted and
    // simply gets no continue controller.
    if (auto* tipContinue = tipCard->transform()->find("Reverse/ContinueButton")) {
        tipContinue->gameObject()->addComponent<ContinueTipControler>();
    }
    buildResultsScreen(screen[3]);
    // Placed on the canvas rather than in a screen, so it is neither clipped by the mask nor moved
    // by the screen controller.
    engine::GameObject* graduation = buildGraduationReport(canvas->transform());

    // An empty full-size container that starts inactive and is passed to the flow as
    // motivationContainer.
    auto* motivation = engine::GameObject::createRect("MotivationContainer", canvas->transform());
    Style::stretch(motivation->rectTransform());
    motivation->setActive(false);
    // The layer above the lesson's panels that full-screen pieces (the motivation's overlay, the
    // microphone permission panel) join.
    Style::stretch(engine::GameObject::createRect("Fixed Panel Layout", canvas->transform())->rectTransform());

    // Made after the motivation and fixed layers, so it lies above them.
    ReportIssueComponent* reportPanel = buildReportPanel(canvas->transform());

    // The dialogs are built on their own and then moved under the canvas. Passing false keeps
    // their local values instead of their world placement, and stretching then fits them to the
    // canvas.
    engine::GameObject* quit = buildOptionPopUpDialog("QuitPopUp");
    quit->transform()->setParent(canvas->transform(), false);
    Style::stretch(quit->rectTransform());
    quit->setActive(false);
    engine::GameObject* offline = buildStandardPopUpDialog("OfflinePopUp");
    offline->transform()->setParent(canvas->transform(), false);
    Style::stretch(offline->rectTransform());
    offline->setActive(false);
    // The offline notice is closed by its button; the lesson stays where it was.
    if (auto* ok = offline->transform()->find("PopUpDialog/OKButton")) {
        // The handler needs only the dialog's object, so closing this notice does not involve the
        // flow.
        engine::Ref<engine::GameObject> dialog(offline);
        ok->gameObject()->getComponent<engine::Button>()->onClick.bind([dialog] {
            if (dialog) dialog->setActive(false);
        });
    }

    // The flow and the scene's services.
    auto* controller = engine::GameObject::create("FSMController");
    // The services live on one object together with the flow, and those it needs are also passed
    // to it by reference below.
    auto* audio = controller->addComponent<AudioDownloadComponent>();
    auto* languages = controller->addComponent<LanguagesDownloadComponent>();
    controller->addComponent<UserDownloadComponent>();
    auto* analytics = controller->addComponent<MixpanelAnalyticsComponent>();
    // Gives each player a child object of its own, so its volume or clip can change without
    // touching another. playOnAwake is off because nothing should sound before the flow asks for
    // it.
    auto source = [&](const std::string& name) {
        auto* player = engine::GameObject::create(name, controller->transform())->addComponent<engine::AudioSource>();
        player->playOnAwake = false;
        return player;
    };
    // Restores the portrait orientation after a full-screen video.
    controller->addComponent<VideoPlayerComponent>();
    auto* flow = controller->addComponent<FSMLessonComponent>();
    // The references are filled after addComponent has returned, so code of the flow that runs
    // while it is being added cannot count on them.
    auto& refs = flow->references;
    refs.analyticsComponent = analytics;
    refs.screenController = screenController;
    // One component serves both language references, so the two fields must be changed together.
    refs.languagesDownloadComponent = languages;
    refs.languageDownloadComponent = languages;
    refs.audioDownloadComponent = audio;
    refs.challengeAreaComponent = challengeArea;
    // Looked up from the screen, since buildFlashCardScreen returns nothing that is used here.
    refs.flashcardAreaComponent = screen[1]->gameObject()->getComponent<LessonFlashCardAreaComponent>();
    refs.tipAreaComponent = tipCard->getComponent<LessonTipAreaComponent>();
    refs.resultsAreaComponent = screen[3]->gameObject()->getComponent<ResultsAreaComponent>();
    refs.quitPopUp = quit->getComponent<PopUpDialogControllerOption>();
    refs.preChallengeOfflinePopUp = offline->getComponent<PopUpDialogControllerStandard>();
    refs.showTipsButton = tips->gameObject();
    refs.categoryInstructionButton = instruction->gameObject();
    // These three are template names, not objects; registerLessonScenes registers the lesson's
    // templates before the scene.
    refs.tipTemplate = lessonTipTemplate;
    refs.tipVideoContainer = lessonTipVideoContainerTemplate;
    refs.tipVideoPlayer = lessonTipVideoPlayerTemplate;
    refs.sfxAudioSource = source("SfxAudio");
    // On the controller itself: the listening passage plays from the controller's own source.
    auto* content = controller->addComponent<engine::AudioSource>();
    // As with the other players, silent until started.
    content->playOnAwake = false;
    refs.contentAudioSource = content;
    refs.instructionAudioSource = source("InstructionAudio");
    refs.correctAudioClip = AnswerChimes::correct();
    refs.incorrectAudioClip = AnswerChimes::incorrect();
    refs.resultsAudioClip = AnswerChimes::results();
    refs.challengeCanvas = canvas;
    // The last child put on the canvas, so the video covers the header, the panels and the
    // dialogs.
    refs.standaloneVideoPlayer = MediaTemplates::makeVideoPanel(canvas->transform());
    refs.motivationContainer = motivation;
    refs.graduationReport = graduation;
    refs.reportButton = reportIssue->gameObject();
    // The results screen gets the progress bar and the report button, which both live in the
    // header outside it. The report button is therefore shared with the flow, and a change of its
    // visibility by one is seen by the other.
    if (auto* results = refs.resultsAreaComponent.get()) {
        results->progressPanel = progress->gameObject();
        results->reportButton = reportIssue->gameObject();
    }

    // One Ref is copied into the handlers that lead to the flow, and each tests it before the
    // call, so a click with no flow behind it does nothing.
    engine::Ref<FSMLessonComponent> ref(flow);
    exit->onClick.bind([ref] {
        if (ref) ref->onExit();
    });
    tips->onClick.bind([ref] {
        if (ref) ref->onShowTips();
    });
    translate->onClick.bind([ref] {
        if (ref) ref->onSourceTranslate();
    });
    engine::Ref<ReportIssueComponent> report(reportPanel);
    // Goes straight to the report panel and bypasses the flow.
    reportIssue->onClick.bind([report] {
        if (report) report->onShow();
    });
    instruction->onClick.bind([ref] {
        if (ref) ref->playInstructionAudio();
    });
}

}  // namespace

// To be called before the lesson scene is loaded by name. The builder is only handed over here; no
// scene object is made until the manager runs it.
void registerLessonScenes() {
    registerLessonTemplates();
    engine::SceneManager::registerScene("Scene_Lesson", buildLessonScene);
}
