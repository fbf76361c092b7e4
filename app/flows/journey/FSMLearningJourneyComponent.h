/*
 * Declares the bridge between the scene's objects and the journey's state machine. The base class
 * template supplies the controller and the single instance, and calls the protected overrides for
 * start, state changes and destruction. Most fields serve only as the source of the copy made in
 * `_submStart`, while a few, such as the theme component, the fitters and the filter overlay, are
 * also used directly by the methods here. The public methods are handlers that act through
 * `controller()` and `model()`, so they need the controller to exist.
 */
#pragma once
// The journey scene's flow component. Its fields are the scene's references, copied into the
// journey model on the first frame; other code of the scene reaches the journey's controller
// through `FSMLearningJourneyComponent::instance().controller()`.

#include <memory>
#include <string>
#include <vector>

#include "app/flows/journey/FSMLearningJourneyController.h"
#include "app/flows/journey/FSMLearningJourneyModel.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"

class UIThemeComponent;
// Naming the enum as a template argument further down needs no more than this declaration. A
// scoped enum declared without a type has `int` underneath, so its definition must keep that type
// as well.
enum class PopUpStandardButtons;

// Ties the model, the controller and the state enum together through one base class. The alias
// `Base` lets the overrides call the inherited step first, which `_submStart`, `_submOnDestroy`
// and `_onStateChanged` all do.
class FSMLearningJourneyComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<
          FSMLearningJourneyModel, FSMLearningJourneyController, FSMLearningJourneyEnumStates> {
    using Base = TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<
        FSMLearningJourneyModel, FSMLearningJourneyController, FSMLearningJourneyEnumStates>;

public:
    // Short names for the field types below. The code tests many of these references before use,
    // since a scene may leave one empty.
    template <class T>
    using Ref = engine::Ref<T>;
    using SceneObject = engine::Ref<engine::GameObject>;
    using SceneObjects = std::vector<engine::Ref<engine::GameObject>>;
    using TextLabels = std::vector<engine::Ref<engine::Text>>;

    // The scene's one journey component; raises when the scene has none.
    static FSMLearningJourneyComponent& instance() { return static_cast<FSMLearningJourneyComponent&>(Base::instance()); }

    Ref<engine::Canvas> uiCanvas;
    SceneObject uiCanvasCamera;
    // Stays with the component and is not copied to the model; it is used once, at start, to
    // refresh the theme for adult-education institutions.
    Ref<UIThemeComponent> uiThemeComponent;
    Ref<MixpanelAnalyticsComponent> analyticsComponent;
    Ref<ScreenControllerComponent> screenController;
    Ref<LanguagesDownloadComponent> languagesDownloadComponent;
    Ref<FooterBarComponent> footerBarComponent;
    Ref<UserAssignmentComponent> userAssignmentComponent;
    // Parent of the pop-ups: `onHelp` here and the controller's `_showPopup` both instantiate
    // under its transform, and both show nothing when it is empty.
    SceneObject UICanvasObject;
    SceneObject loadingPanel;
    // Expected to carry a `HeaderBarComponent`, which is looked up on it at start.
    SceneObject headerBar;
    SceneObject categoryOptionPopUp;
    SceneObject graduationInfo;
    SceneObject webPopUp;
    SceneObject lockedLessonPopUp;
    SceneObject lockedChallengePopUp;
    SceneObject savedWordsPopUp;
    SceneObject bonusWordsPopUp;
    // Its place in the hierarchy matters: the controller looks for the scroll view on its parent
    // and puts the streak panel under its grandparent.
    SceneObject categoryOptionPanel;
    Ref<engine::ScrollRect> categoryScrollRect;
    SceneObject categoryVerticalScrollBar;
    SceneObject categoryOfflinePopUp;
    std::shared_ptr<engine::Sprite> categoryMobileBarSprite;
    SceneObject gameLeaderboardPopUp;
    Ref<AddPhotoPanelComponent> addPhotoPanelComponent;
    SceneObject challengeSelectLessonPanel;
    Ref<engine::ScrollRect> lessonScrollRect;
    SceneObject lessonVerticalScrollBar;
    // Expected to carry the `CarouselItemsController`, which is looked up on it at start.
    SceneObject carouselItemsPanel;
    Ref<engine::Text> carouselItemCounter;
    Ref<LessonFeaturesComponent> lessonFeatureSelectPanel;
    Ref<engine::Button> lessonInfoPanelButton;
    Ref<CarouselDataPanelComponent> carouselDataPanel;
    SceneObject savedWordConfirmation;
    Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> buttonClickAudio;
    SceneObject homeWorkComingSoonPopUp;
    Ref<LessonDownloadBlockerComponent> lessonDownloadBlocker;
    SceneObject studentB2CHeader;
    SceneObject adultHeader;
    Ref<engine::Text> studentGreeting;
    Ref<engine::Text> adultGreeting;
    Ref<engine::Transform> lessonContentEducation;
    Ref<engine::Transform> lessonContentProfessional;
    Ref<MultiColumnVerticalLayout> professionalMultiLayout;
    Ref<engine::Button> generalFilterButton;
    Ref<engine::Button> curriculumFilterButton;
    SceneObjects categorySelectCanvas;
    SceneObjects lessonSelectCanvas;
    Ref<engine::Button> selectLanguageButton;
    Ref<engine::Button> selectLanguageSideButton;
    Ref<engine::Button> lessonSelectBackButton;
    Ref<engine::Button> lessonSelectSideBackButton;
    Ref<engine::Button> learnWordBackButton;
    Ref<engine::Button> featureSelectBackButton;
    Ref<engine::Button> gameButton;
    Ref<engine::Transform> lessonSelectContents;
    SceneObject categoryPullDown;
    SceneObject lessonPullDown;
    Ref<VideoPlayerComponent> videoPlayer;
    SceneObject taskPopup;
    // The level help pop-up on screen; none when closed.
    SceneObject _popUp;
    SceneObject translateButton;
    TextLabels lessonTitles;
    Ref<LessonSelectCategoryIcon> lessonCategoryIcon;
    SceneObject lessonSelectSidePanel;
    Ref<engine::Image> lessonSelectSidePanelIcon;
    Ref<engine::RawImage> lessonSelectSidePanelPhoto;
    Ref<engine::Image> lessonSelectSidePanelBG;
    Ref<VideoPanelComponent> standaloneVideoPlayer;
    Ref<NavigationBarComponent> navigationBarComponent;
    Ref<engine::Transform> carouselProgressPanel;
    SceneObject carouselProgressPanelItem;
    Ref<engine::Text> banner1Header;
    Ref<engine::Text> banner1Desc;
    SceneObject banner1PrimaryIcon;
    SceneObject banner1SecondaryIcon;
    Ref<engine::Image> flag;
    Ref<engine::Text> flashcardheader;
    SceneObject gameZoneButton;
    Ref<engine::Text> gameZoneHeader;
    Ref<engine::Text> gameZoneBody;
    SceneObjects categoryBanners;
    SceneObjects preSetBannerButton;
    Ref<LeaderboardStats> sidePanelStats;
    Ref<UserReportProfileComponent> reportCard;
    // Rebuilt some frames after a filter pass by both `delayFilterSentence` and
    // `delayFilterGrammarTips`.
    std::vector<Ref<engine::ContentSizeFitter>> learnWordsFitters;
    // Handed to the controller as `checkRect`, not to the model.
    Ref<LessonTipScrollRectAutoAdjust> checkRectScript;
    Ref<SignOutButton> signOutButton;
    Ref<engine::Text> categoryTopNoTasksHeader;
    Ref<engine::Text> categoryTopNoTasksBody;
    Ref<engine::Text> categoryTopTasksCompleteHeader;
    Ref<engine::Text> categoryTopTasksCompleteBody;
    Ref<engine::Text> firstVisitWelcomeHeader;
    Ref<engine::Text> firstVisitWelcomeBody;
    Ref<engine::Text> noAvaiableWebPopupHeader;
    Ref<engine::Text> noAvaiableWebPopupBody;
    Ref<engine::Text> topBubbleTaskCount;
    // One header per difficulty group in the order Beginner, Intermediate, Advanced;
    // `onNewFilterButtonPress` addresses them by that index.
    SceneObjects headers;
    Ref<FilterDifficultyOverlayManager> filterDifficultyOverlayManager;
    // This list and the next are parallel in name only to the model's, where they are called
    // `categoryTopToDoTasksHeader` and `categoryTopToDoTasksBody`.
    TextLabels categoryTopTasksToDoHeader;
    TextLabels categoryTopTasksToDoBody;
    // The index ties a banner to a task: banner 0 opens pending task 0, and so on, so reordering
    // this list changes which task a press opens.
    SceneObjects taskBanners;

    // Reads through the controller, so it must not be called before the controller exists;
    // `_submOnDestroy` checks for that first.
    FSMLearningJourneyModel& model() const { return controller().model(); }

    // Controls of the scene.
    void onHelp();
    // Listener for the help pop-up's buttons, registered by `onHelp` on that dialog's own
    // dispatcher.
    void _onPopUpButtonPress(const PopUpDialogEventButtonPressBase<PopUpStandardButtons>& eventData);
    void onHideGraduationInfo();
    void hideSavedWordsPopUp();
    void hideBonusWordsPopUp();
    void onSourceTranslate();
    void onBannerTaskPress();
    void onNoTaskBannerPress() {}
    void onAllTasksTaskBannerPress() {}
    // `difficultylevel` may be a longer text; it only has to contain one of the three English
    // group names.
    void onNewFilterButtonPress(const std::string& difficultylevel);

    // The layout refresh after a study-panel filter pass.
    void delayFilterSentence();
    void delayFilterGrammarTips();

protected:
    // Runs the base class's start first and ends by entering Intro.
    void _submStart() override;
    // A scene change that skips the Exiting state still takes the flow's dispatchers along.
    void _submOnDestroy() override;
    // Destroys the controller once the flow reaches Exiting, the ordinary way out.
    void _onStateChanged(const EventStateChanged& eventData) override;
};
