/*
 * Holds the data that the journey's states share: scene references, the learner's current
 * selections, and the flags and exit value that decide where control goes next. It has no logic
 * beyond plain accessors, so rules about which fields change together are kept by the states that
 * use them. Fields made with the macro are reached through name(), while the others are public
 * members used directly. Scene references can be null, so test them before use.
 */
#pragma once
// The record that every state of the learning journey reads and writes. The journey component
// fills its scene references on its first frame; the model only points at scene objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/data/models/UserDataModels.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
// Forward declarations are enough because the model holds these types only through Ref or
// shared_ptr. Code that calls into one of them includes its full header itself.
class GameObject;
class Transform;
class Canvas;
class Button;
class Image;
class RawImage;
class Text;
class ScrollRect;
class Sprite;
class AudioSource;
class AudioClip;
class ContentSizeFitter;
}  // namespace engine

class MixpanelAnalyticsComponent;
class LanguagesDownloadComponent;
class HeaderBarComponent;
class FooterBarComponent;
class UserAssignmentComponent;
class AddPhotoPanelComponent;
class LessonFeaturesComponent;
class CarouselItemsController;
class CarouselDataPanelComponent;
class ScreenControllerComponent;
class VideoPlayerComponent;
class VideoPanelComponent;
class LessonDownloadBlockerComponent;
class LessonSelectCategoryIcon;
class MultiColumnVerticalLayout;
class NavigationBarComponent;
class LeaderboardStats;
class UserReportProfileComponent;
class SignOutButton;
class FilterDifficultyOverlayManager;

// A field reached through an accessor of the same name without the underscore.
#define JOURNEY_MODEL_FIELD(Type, name)                      \
    Type _##name{};                                          \
    Type& name() { return _##name; }                         \
    const Type& name() const { return _##name; }

class FSMLearningJourneyModel : public TovikLibs::Generic::BaseFSMModel {
public:
    // The numbers are written out and skip 3, so a value is not the same as a position in the
    // list: settings is fourth but has the value 4, and homework is ninth with the value 9.
    // Exiting switches on these to choose the scene, and a value without a case there goes to
    // language select.
    enum class LearningJourneyExits : int32_t {
        toLesson = 0,
        languageSelect = 1,
        leaderboards = 2,
        settings = 4,
        scanObject = 5,
        scanPindlets = 6,
        gamezone = 7,
        reload = 8,
        homework = 9,
    };
    // The names repeat the enumerators in the same order, so a new exit has to be added in both
    // places.
    TOVIK_NESTED_ENUM_NAMES(LearningJourneyExits, toLesson, languageSelect, leaderboards, settings, scanObject,
                            scanPindlets, gamezone, reload, homework)

    template <class T>
    using Ref = engine::Ref<T>;
    using SceneObject = engine::Ref<engine::GameObject>;
    using SceneObjects = std::vector<engine::Ref<engine::GameObject>>;
    using TextLabels = std::vector<engine::Ref<engine::Text>>;

    Ref<engine::Canvas> uiCanvas;
    // The camera object the canvas renders through in camera mode.
    SceneObject uiCanvasCamera;
    // Macro fields start value-initialised: references and shared pointers are null, strings
    // empty, learningJourneyExists false and carouselLimiter 0. The non-const accessor returns a
    // reference, so writing model.name() = value changes the field itself.
    JOURNEY_MODEL_FIELD(Ref<MixpanelAnalyticsComponent>, analyticsComponent)
    JOURNEY_MODEL_FIELD(SceneObject, parentObject)
    JOURNEY_MODEL_FIELD(SceneObject, uiCanvasObject)
    JOURNEY_MODEL_FIELD(SceneObject, loadingPanel)
    JOURNEY_MODEL_FIELD(SceneObject, headerBar)
    JOURNEY_MODEL_FIELD(Ref<LanguagesDownloadComponent>, languagesDownloadComponent)
    JOURNEY_MODEL_FIELD(Ref<HeaderBarComponent>, headerBarComponent)
    JOURNEY_MODEL_FIELD(Ref<FooterBarComponent>, footerBarComponent)
    JOURNEY_MODEL_FIELD(Ref<UserAssignmentComponent>, userAssignmentComponent)
    JOURNEY_MODEL_FIELD(SceneObject, headerBarBackButton)
    JOURNEY_MODEL_FIELD(SceneObject, categoryOptionPopUp)
    JOURNEY_MODEL_FIELD(SceneObject, categoryPullDown)
    Ref<AddPhotoPanelComponent> addPhotoPanelComponent;
    SceneObject graduationInfo;
    JOURNEY_MODEL_FIELD(SceneObject, webPopUp)
    SceneObject lockedLessonPopUp;
    SceneObject lockedChallengePopUp;
    JOURNEY_MODEL_FIELD(SceneObject, savedWordsPopUp)
    JOURNEY_MODEL_FIELD(SceneObject, bonusWordsPopUp)
    JOURNEY_MODEL_FIELD(SceneObject, categoryOptionPanel)
    SceneObject categoryOfflinePopUp;
    JOURNEY_MODEL_FIELD(SceneObject, categoryDifficultiesPanel)
    Ref<engine::ScrollRect> categoryScrollRect;
    // CategorySelect detaches this bar from categoryScrollRect before hiding it.
    SceneObject categoryVerticalScrollBar;
    // An asset held by shared_ptr, so the model shares its ownership, unlike the scene references
    // around it.
    std::shared_ptr<engine::Sprite> categoryMobileBarSprite;
    JOURNEY_MODEL_FIELD(SceneObject, challengeSelectLessonPanel)
    Ref<engine::Transform> lessonContentEducation;
    // Parent of the category tiles in the professional layout; lessonContentEducation takes them
    // otherwise. The group headers are placed under lessonContentEducation in both cases.
    Ref<engine::Transform> lessonContentProfessional;
    JOURNEY_MODEL_FIELD(Ref<LessonFeaturesComponent>, lessonFeatureSelectPanel)
    Ref<engine::ScrollRect> lessonScrollRect;
    SceneObject lessonVerticalScrollBar;
    Ref<engine::Button> lessonInfoPanelButton;
    JOURNEY_MODEL_FIELD(SceneObject, lessonPullDown)
    JOURNEY_MODEL_FIELD(Ref<engine::Text>, carouselItemCounter)
    JOURNEY_MODEL_FIELD(SceneObject, carouselItemsPanel)
    JOURNEY_MODEL_FIELD(SceneObject, savedWordConfirmation)
    JOURNEY_MODEL_FIELD(Ref<CarouselItemsController>, carouselItemsController)
    JOURNEY_MODEL_FIELD(Ref<CarouselDataPanelComponent>, carouselDataPanel)
    JOURNEY_MODEL_FIELD(SceneObject, selectedCarouselItem)
    JOURNEY_MODEL_FIELD(std::shared_ptr<WordDataModel>, selectedCarouselItemWordData)
    JOURNEY_MODEL_FIELD(std::shared_ptr<UserJourneyDataModel>, selectedJourney)
    JOURNEY_MODEL_FIELD(std::string, selectedDifficulty)
    JOURNEY_MODEL_FIELD(std::shared_ptr<CategoryDataModel>, selectedCategory)
    JOURNEY_MODEL_FIELD(Ref<ScreenControllerComponent>, screenController)
    JOURNEY_MODEL_FIELD(bool, learningJourneyExists)
    JOURNEY_MODEL_FIELD(std::shared_ptr<CategoriesDataModel>, categoriesData)
    JOURNEY_MODEL_FIELD(Ref<engine::AudioSource>, audioSource)
    JOURNEY_MODEL_FIELD(std::shared_ptr<engine::AudioClip>, buttonClickAudio)
    JOURNEY_MODEL_FIELD(Ref<VideoPlayerComponent>, videoPlayer)
    JOURNEY_MODEL_FIELD(int32_t, carouselLimiter)
    LearningJourneyExits selectedExit = LearningJourneyExits::languageSelect;
    SceneObject homeWorkComingSoonPopUp;
    SceneObject gameLeaderboardPopUp;
    std::string footerBarSourceID = "LearningJourney";
    bool isGameLeaderboardShowing = false;
    // While this is true, a back press in CategorySelect closes the streak panel and stays on the
    // list instead of leaving the journey. The press also resets it to false.
    bool isStreakshowing = false;
    JOURNEY_MODEL_FIELD(SceneObject, streakPanel)
    JOURNEY_MODEL_FIELD(SceneObject, translateButton)
    // "LearningJourneyEvents": created by the component, never destroyed.
    JOURNEY_MODEL_FIELD(std::shared_ptr<TovikLibs::Generic::EventsDispatcher>, eventsDispatcher)
    Ref<VideoPanelComponent> standaloneVideoPlayer;
    Ref<LessonDownloadBlockerComponent> lessonDownloadBlocker;
    std::string lastCustomLessonIcon;
    std::string lastCustomLessonPhoto;
    // Its parent object is treated as the whole filter bar: for users who are not students
    // CategorySelect switches that parent off, not just the button. The button object is also
    // expected to carry a ColorToggle, and without one the filter works but its look does not
    // change.
    Ref<engine::Button> generalFilterButton;
    Ref<engine::Button> curriculumFilterButton;
    // Shown while the category list is up; lessonSelectCanvas holds the counterpart objects, which
    // the list hides at the same time.
    SceneObjects categorySelectCanvas;
    SceneObjects lessonSelectCanvas;
    Ref<engine::Transform> lessonSelectContents;
    // This button and selectLanguageSideButton do the same job. CategorySelect clears the click
    // listeners of both before adding its own, so a listener added elsewhere does not survive a
    // build of the list.
    Ref<engine::Button> selectLanguageButton;
    Ref<engine::Button> selectLanguageSideButton;
    Ref<engine::Button> lessonSelectBackButton;
    Ref<engine::Button> lessonSelectSideBackButton;
    Ref<engine::Button> learnWordBackButton;
    Ref<engine::Button> featureSelectBackButton;
    Ref<engine::Button> gameButton;
    Ref<LessonSelectCategoryIcon> lessonCategoryIcon;
    // Serves as a pattern: CategorySelect fills copies of this object and destroys them later, so
    // the original has to stay in the scene for the next visit.
    Ref<MultiColumnVerticalLayout> professionalMultiLayout;
    TextLabels lessonTitles;
    SceneObject lessonSelectSidePanel;
    Ref<engine::Image> lessonSelectSidePanelIcon;
    Ref<engine::RawImage> lessonSelectSidePanelPhoto;
    Ref<engine::Image> lessonSelectSidePanelBG;
    Ref<NavigationBarComponent> navigationBarComponent;
    // Shown when the institution is not adult education; adultHeader is shown in the opposite
    // case, so just one of the two is visible at a time.
    SceneObject studentB2CHeader;
    SceneObject adultHeader;
    // This and adultGreeting are both filled whichever header is visible.
    Ref<engine::Text> studentGreeting;
    Ref<engine::Text> adultGreeting;
    Ref<engine::Transform> carouselProgressPanel;
    SceneObject carouselProgressPanelItem;
    Ref<engine::Text> banner1Header;
    Ref<engine::Text> banner1Desc;
    SceneObject banner1PrimaryIcon;
    SceneObject banner1SecondaryIcon;
    // Set to the flag of the journey's target language, and left as it is when the profile names
    // no such language.
    Ref<engine::Image> flag;
    Ref<engine::Text> flashcardheader;
    SceneObject gameZoneButton;
    Ref<engine::Text> gameZoneHeader;
    Ref<engine::Text> gameZoneBody;
    SceneObjects categoryBanners;
    SceneObjects preSetBannerButton;
    Ref<LeaderboardStats> sidePanelStats;
    Ref<UserReportProfileComponent> reportCard;
    std::vector<Ref<engine::ContentSizeFitter>> learnWordsFitters;
    bool viewedLessonSelect = false;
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
    // Has three entries once the category list is built, indexed by difficulty value: 0 beginner,
    // 1 intermediate, 2 advanced. An entry is null when that level has no header, so test it
    // before use.
    SceneObjects headers;
    Ref<FilterDifficultyOverlayManager> filterDifficultyOverlayManager;
    TextLabels categoryTopToDoTasksHeader;
    TextLabels categoryTopToDoTasksBody;
    SceneObjects taskBanners;
};

#undef JOURNEY_MODEL_FIELD
