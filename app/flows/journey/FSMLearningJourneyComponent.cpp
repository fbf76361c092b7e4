/*
 * Connects the journey scene to its state machine. On start the scene's references are copied into
 * the model, the flow's events dispatcher is created and the controller enters Intro, in that
 * order, because the states built by the controller work from the filled model. After that the
 * handlers pass presses in the scene on to the controller, to the model's task list or to helper
 * widgets. The dispatcher is shared by the navigation bar, the translated labels and
 * `onSourceTranslate`. Teardown runs either on entering Exiting or when the component is
 * destroyed, whichever comes first.
 */
#include "app/flows/journey/FSMLearningJourneyComponent.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/FilterDifficultyOverlayManager.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/ScreenOrientation.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/ExclusiveObject.h"
#include "app/flows/social/HomeworkOptionItemComponent.h"
#include "app/flows/social/SignOutButton.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "app/ui/SmallWidgets.h"
#include "app/ui/HeaderBarComponent.h"
#include "app/ui/NavigationBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

using TovikLibs::Generic::EventsDispatcher;
using States = FSMLearningJourneyEnumStates;

// Fills the model, resets the flow's starting values, creates the dispatcher and only then starts
// the state machine. A new scene field that the controller or a state needs must be copied here,
// above the change to Intro; the copy happens once, so assigning the component's field later does
// not update the model.
void FSMLearningJourneyComponent::_submStart() {
    Base::_submStart();
    FSMLearningJourneyModel& m = model();
    m.uiCanvas = uiCanvas;
    m.uiCanvasCamera = uiCanvasCamera;
    m.analyticsComponent() = analyticsComponent;
    m.parentObject() = gameObject();
    m.uiCanvasObject() = UICanvasObject;
    m.loadingPanel() = loadingPanel;
    m.headerBar() = headerBar;
    m.languagesDownloadComponent() = languagesDownloadComponent;
    // The header bar's object and the component on it are stored separately; without a header
    // object the component is null, which is why `onStreak` tests it before use.
    // `carouselItemsController` is filled the same way from its panel.
    m.headerBarComponent() = headerBar ? headerBar->getComponent<HeaderBarComponent>() : nullptr;
    m.footerBarComponent() = footerBarComponent;
    m.userAssignmentComponent() = userAssignmentComponent;
    m.categoryOptionPopUp() = categoryOptionPopUp;
    m.categoryPullDown() = categoryPullDown;
    m.addPhotoPanelComponent = addPhotoPanelComponent;
    m.graduationInfo = graduationInfo;
    m.webPopUp() = webPopUp;
    m.lockedLessonPopUp = lockedLessonPopUp;
    m.lockedChallengePopUp = lockedChallengePopUp;
    m.savedWordsPopUp() = savedWordsPopUp;
    m.bonusWordsPopUp() = bonusWordsPopUp;
    m.categoryOptionPanel() = categoryOptionPanel;
    m.categoryOfflinePopUp = categoryOfflinePopUp;
    m.categoryScrollRect = categoryScrollRect;
    m.categoryVerticalScrollBar = categoryVerticalScrollBar;
    m.categoryMobileBarSprite = categoryMobileBarSprite;
    m.challengeSelectLessonPanel() = challengeSelectLessonPanel;
    m.lessonContentEducation = lessonContentEducation;
    m.lessonContentProfessional = lessonContentProfessional;
    m.lessonFeatureSelectPanel() = lessonFeatureSelectPanel;
    m.lessonScrollRect = lessonScrollRect;
    m.lessonVerticalScrollBar = lessonVerticalScrollBar;
    m.lessonInfoPanelButton = lessonInfoPanelButton;
    m.lessonPullDown() = lessonPullDown;
    m.carouselItemCounter() = carouselItemCounter;
    m.carouselItemsPanel() = carouselItemsPanel;
    m.savedWordConfirmation() = savedWordConfirmation;
    m.carouselItemsController() = carouselItemsPanel ? carouselItemsPanel->getComponent<CarouselItemsController>() : nullptr;
    m.carouselDataPanel() = carouselDataPanel;
    m.screenController() = screenController;
    // Not a scene reference: the category data comes from the language data manager, so whatever
    // that manager holds at this moment is what the model receives.
    m.categoriesData() = LanguageDataManager::instance().categoriesData();
    m.audioSource() = audioSource;
    m.buttonClickAudio() = buttonClickAudio;
    m.videoPlayer() = videoPlayer;
    m.homeWorkComingSoonPopUp = homeWorkComingSoonPopUp;
    m.gameLeaderboardPopUp = gameLeaderboardPopUp;
    m.translateButton() = translateButton;
    m.standaloneVideoPlayer = standaloneVideoPlayer;
    m.lessonDownloadBlocker = lessonDownloadBlocker;
    m.generalFilterButton = generalFilterButton;
    m.curriculumFilterButton = curriculumFilterButton;
    m.categorySelectCanvas = categorySelectCanvas;
    m.lessonSelectCanvas = lessonSelectCanvas;
    m.lessonSelectContents = lessonSelectContents;
    m.selectLanguageButton = selectLanguageButton;
    m.selectLanguageSideButton = selectLanguageSideButton;
    m.lessonSelectBackButton = lessonSelectBackButton;
    m.lessonSelectSideBackButton = lessonSelectSideBackButton;
    m.learnWordBackButton = learnWordBackButton;
    m.featureSelectBackButton = featureSelectBackButton;
    m.gameButton = gameButton;
    m.lessonCategoryIcon = lessonCategoryIcon;
    m.professionalMultiLayout = professionalMultiLayout;
    m.lessonTitles = lessonTitles;
    m.lessonSelectSidePanel = lessonSelectSidePanel;
    m.lessonSelectSidePanelIcon = lessonSelectSidePanelIcon;
    m.lessonSelectSidePanelPhoto = lessonSelectSidePanelPhoto;
    m.lessonSelectSidePanelBG = lessonSelectSidePanelBG;
    m.navigationBarComponent = navigationBarComponent;
    m.studentB2CHeader = studentB2CHeader;
    m.adultHeader = adultHeader;
    m.studentGreeting = studentGreeting;
    m.adultGreeting = adultGreeting;
    m.carouselProgressPanel = carouselProgressPanel;
    m.carouselProgressPanelItem = carouselProgressPanelItem;
    m.banner1Header = banner1Header;
    m.banner1Desc = banner1Desc;
    m.banner1PrimaryIcon = banner1PrimaryIcon;
    m.banner1SecondaryIcon = banner1SecondaryIcon;
    m.flag = flag;
    m.flashcardheader = flashcardheader;
    m.gameZoneButton = gameZoneButton;
    m.gameZoneHeader = gameZoneHeader;
    m.gameZoneBody = gameZoneBody;
    m.categoryBanners = categoryBanners;
    m.preSetBannerButton = preSetBannerButton;
    m.sidePanelStats = sidePanelStats;
    m.reportCard = reportCard;
    m.learnWordsFitters = learnWordsFitters;
    m.signOutButton = signOutButton;
    m.categoryTopNoTasksHeader = categoryTopNoTasksHeader;
    m.categoryTopNoTasksBody = categoryTopNoTasksBody;
    m.categoryTopTasksCompleteHeader = categoryTopTasksCompleteHeader;
    m.categoryTopTasksCompleteBody = categoryTopTasksCompleteBody;
    m.firstVisitWelcomeHeader = firstVisitWelcomeHeader;
    m.firstVisitWelcomeBody = firstVisitWelcomeBody;
    m.noAvaiableWebPopupHeader = noAvaiableWebPopupHeader;
    m.noAvaiableWebPopupBody = noAvaiableWebPopupBody;
    m.topBubbleTaskCount = topBubbleTaskCount;
    m.headers = headers;
    m.filterDifficultyOverlayManager = filterDifficultyOverlayManager;
    // The names differ between the two sides here: the component's `categoryTopTasksToDoHeader`
    // and `categoryTopTasksToDoBody` become the model's `categoryTopToDoTasksHeader` and
    // `categoryTopToDoTasksBody`.
    m.categoryTopToDoTasksHeader = categoryTopTasksToDoHeader;
    m.categoryTopToDoTasksBody = categoryTopTasksToDoBody;
    m.taskBanners = taskBanners;
    // This one reference goes to the controller itself, not to the model.
    controller().checkRect = checkRectScript;

    // Starting values for a new run of the flow. `selectedExit` begins as `languageSelect` and
    // stays so until a handler such as `toLesson` or `onNavigationSelect` sets another exit before
    // moving to Outro.
    m.learningJourneyExists() = false;
    m.carouselLimiter() = 0;
    m.selectedExit = FSMLearningJourneyModel::LearningJourneyExits::languageSelect;
    m.footerBarSourceID = "LearningJourney";
    m.viewedLessonSelect = false;

    if (UserDataManager::instance().institutionIsAdultEducation() && uiThemeComponent) {
        // The flag is raised before the call so that `updateTheme` already finds it set.
        uiThemeComponent->updateBaseTheme = true;
        uiThemeComponent->updateTheme();
    }
    Screen::setOrientation(ScreenOrientation::Portrait);
    // Must precede `initNav` below, which receives this dispatcher, and the Intro state, since
    // labels set up by `_setSourceTextComponent` are initialised with it too.
    m.eventsDispatcher() = EventsDispatcher::eventsDispatcherCreate("LearningJourneyEvents");
    // The navigation bar is wired on WebGL or in desktop mode only; elsewhere `initNav` is not
    // called from here.
    if (GameSettingsManager::instance().isWebGL() || ExclusiveObject::GetCurrentMode() == ExclusiveObject::Mode::Desktop) {
        if (navigationBarComponent) {
            // The callback captures a plain pointer, which does not keep the controller alive, so
            // the controller has to outlast the bar's use of it.
            FSMLearningJourneyController* journeyController = &controller();
            navigationBarComponent->initNav([journeyController](NavItems item) { journeyController->onNavigationSelect(item); },
                                            m.eventsDispatcher());
        }
    }
    // Has to stay last: it builds the Intro state, and everything assigned above must be in place
    // by then.
    controller().stateChange(States::Intro);
}

// Ends the flow when the component goes away. The controller is destroyed only while it still has
// its events dispatcher, so a flow that has already let go of it is not destroyed again. The
// model's dispatcher is handled on its own afterwards, as it may still exist.
void FSMLearningJourneyComponent::_submOnDestroy() {
    Base::_submOnDestroy();
    // A component destroyed before its controller was made has nothing to take down, and
    // `controller()` and `model()` could not be used below.
    if (!_controller) return;
    if (controller().eventsDispatcher()) controller().destroy();
    // Bound by reference, so the `reset` below empties the model's own pointer and not a copy of
    // it.
    if (auto& dispatcher = model().eventsDispatcher()) {
        EventsDispatcher::eventsDispatcherDestroy(dispatcher);
        dispatcher.reset();
    }
}

// The base class handles the change first; the controller is destroyed after that, and only on
// arrival in Exiting.
void FSMLearningJourneyComponent::_onStateChanged(const EventStateChanged& eventData) {
    Base::_onStateChanged(eventData);
    if (eventData.stateCurrent == States::Exiting) controller().destroy();
}

// Opens the level help pop-up under the UI canvas and listens for its buttons. `_popUp` is cleared
// first, so after a missing template, a missing canvas or a failed instantiation it reads as
// closed.
void FSMLearningJourneyComponent::onHelp() {
    auto popUpTemplate = engine::Resources::load<engine::GameObject>("Templates/PopUpDialog");
    _popUp = nullptr;
    if (!popUpTemplate || !UICanvasObject) return;
    engine::GameObject* popUp = engine::instantiate(popUpTemplate.get(), UICanvasObject->transform(), false);
    if (!popUp) return;
    // Remembered before the dialog component is looked up, so the object stays known even if it
    // carries no standard dialog; in that case it gets no text and no listener.
    _popUp = popUp;
    auto* dialog = popUp->getComponent<PopUpDialogControllerStandard>();
    if (!dialog) return;
    dialog->setText(std::string("Which Level Am I?"), "Info to help you decide...\n");
    journey::listen(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
        this, &FSMLearningJourneyComponent::_onPopUpButtonPress, "_onPopUpButtonPress"));
}

// Only OK closes the pop-up; a press with another ID leaves it open and still referenced.
void FSMLearningJourneyComponent::_onPopUpButtonPress(const PopUpDialogControllerStandard::PressEvent& eventData) {
    if (eventData.buttonID != PopUpStandardButtons::OK) return;
    if (_popUp) engine::destroy(_popUp.get());
    _popUp = nullptr;
}

void FSMLearningJourneyComponent::onHideGraduationInfo() { controller().onHideGraduationInfo(); }

void FSMLearningJourneyComponent::hideSavedWordsPopUp() { controller().toggleSavedWordsPopUp(false); }

void FSMLearningJourneyComponent::hideBonusWordsPopUp() { controller().toggleBonusWordsPopUp(false); }

// Announces a switch of the source text on the flow's dispatcher, the one the label converters
// were initialised with. The sign-out button is told by a direct call as well. Without a
// dispatcher the event is skipped but the button is still told.
void FSMLearningJourneyComponent::onSourceTranslate() {
    if (auto& dispatcher = model().eventsDispatcher()) dispatcher->dispatch(SourceTextEvent());
    if (signOutButton) signOutButton->onSourceTextChanged();
}

// Finds which banner was pressed by comparing the event system's selected object with the model's
// banners, then clicks the pending task at the same index. Banner order and task order must
// therefore match. With two pending tasks, a press on the third banner gives `i` = 2, fails `2 <
// 2` and does nothing.
void FSMLearningJourneyComponent::onBannerTaskPress() {
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    const auto& banners = model().taskBanners;
    for (size_t i = 0; i < banners.size(); ++i) {
        if (banners[i].get() != selected) continue;
        auto* assignments = model().userAssignmentComponent().get();
        if (!assignments) return;
        const auto& tasks = assignments->pendingTasks();
        if (i < tasks.size() && tasks[i].row) tasks[i].row->onClick();
        return;
    }
}

// Turns the arrows of the groups that were not chosen and passes the chosen group's index to the
// overlay manager. The text is matched by substring: one containing "Advanced" gives `chosen` = 2,
// flips the arrows under headers 0 and 1 and calls `ShortCutCategoryUpdate(2)`. If no name is
// found, `chosen` stays 0.
void FSMLearningJourneyComponent::onNewFilterButtonPress(const std::string& difficultylevel) {
    // The order is significant: a name's position is both its index into the model's `headers` and
    // the number given to the overlay manager.
    static const char* const groupNames[] = {"Beginner", "Intermediate", "Advanced"};
    int32_t chosen = 0;
    const auto& groupHeaders = model().headers;
    for (int32_t i = 0; i < 3; ++i) {
        if (difficultylevel.find(groupNames[i]) != std::string::npos) {
            chosen = i;
            continue;
        }
        // A scene with fewer than three headers, or with an empty slot, is tolerated; the group is
        // skipped and the loop goes on looking for the chosen name.
        if (static_cast<size_t>(i) >= groupHeaders.size() || !groupHeaders[i]) continue;
        // Arrows are searched for at two depths, among the header's children and their children. A
        // child that is itself an arrow is flipped and not searched further.
        for (engine::Transform* child : groupHeaders[i]->transform()->children()) {
            if (child->gameObject()->name.find("Arrow") != std::string::npos) {
                if (auto* flip = child->gameObject()->getComponent<FlipComponent>()) flip->onRotate();
                continue;
            }
            for (engine::Transform* grandChild : child->children()) {
                if (grandChild->gameObject()->name.find("Arrow") == std::string::npos) continue;
                if (auto* flip = grandChild->gameObject()->getComponent<FlipComponent>()) flip->onRotate();
            }
        }
    }
    if (filterDifficultyOverlayManager) filterDifficultyOverlayManager->ShortCutCategoryUpdate(chosen);
}

namespace {
// The list is taken by value so that the coroutine keeps its own copy across its waits; a
// reference could dangle by the time it resumes.
engine::Step rebuildFittersLater(std::vector<engine::Ref<engine::ContentSizeFitter>> fitters) {
    // Waits for six ends of frame before the rebuild, so layout changes made in the meantime are
    // included in it.
    for (int i = 0; i < 6; ++i) co_await engine::endOfFrame();
    for (auto& fitter : fitters) {
        // Tested after the waits, not before, because a fitter may have gone while the coroutine
        // was suspended.
        if (fitter) engine::LayoutRebuilder::forceRebuildLayoutImmediate(fitter->rectTransform());
    }
}
}  // namespace

// Schedules the rebuild of the `learnWordsFitters` rectangles and returns at once; the layout is
// still the old one when the caller continues. Nothing is scheduled while this object is inactive
// in the hierarchy.
void FSMLearningJourneyComponent::delayFilterSentence() {
    if (gameObject()->activeInHierarchy()) startStep(rebuildFittersLater(learnWordsFitters));
}

// Uses the same fitters and the same delay as `delayFilterSentence`, so calling both starts two
// independent rebuilds.
void FSMLearningJourneyComponent::delayFilterGrammarTips() {
    if (gameObject()->activeInHierarchy()) startStep(rebuildFittersLater(learnWordsFitters));
}
