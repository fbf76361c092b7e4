#pragma once
// The record that every state of the lesson flow shares: the scene's widgets, the lesson being
// played, its plan and counters. The content records are the content store's; the lesson changes
// only its own working copies (the challenge lists, the plan and the tips still to show).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/data/models/LessonExerciseDataModels.h"
#include "app/flows/lesson/LessonAccuracy.h"
#include "app/flows/lesson/LessonPlan.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

class AudioDownloadComponent;
class ChallengeAreaComponent;
class LanguagesDownloadComponent;
class LessonFlashCardAreaComponent;
class LessonTipAreaComponent;
class LinearScreenControllerComponent;
class VideoPanelComponent;
class MixpanelAnalyticsComponent;
class NavigationBarComponent;
class PopUpDialogControllerOption;
class PopUpDialogControllerStandard;
class ResultsAreaComponent;
class SignOutButton;
class TopPanelComponent;

class FSMLessonModel : public TovikLibs::Generic::BaseFSMModel {
public:
    enum class lessonExits : int32_t { LanguageSelect = 0, LearningJourney = 1, GameEngine = 2, Profile = 3, Tasks = 4 };
    TOVIK_NESTED_ENUM_NAMES(lessonExits, LanguageSelect, LearningJourney, GameEngine, Profile, Tasks)

    // The screens of the lesson's screen controller.
    static constexpr int32_t challengeScreen = 0;
    static constexpr int32_t preChallengeScreen = 1;
    static constexpr int32_t tipScreen = 2;
    static constexpr int32_t resultsScreen = 3;
    static constexpr int32_t challengeEndScreen = 4;
    static constexpr int32_t tipsListScreen = 5;

    engine::Ref<engine::GameObject> uiCanvasCamera;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<LinearScreenControllerComponent> screenController;
    engine::Ref<LanguagesDownloadComponent> languagesDownloadComponent;
    engine::Ref<ChallengeAreaComponent> challengeAreaComponent;
    engine::Ref<LessonFlashCardAreaComponent> flashcardAreaComponent;
    engine::Ref<PopUpDialogControllerStandard> preChallengeOfflinePopUp;
    engine::Ref<LessonTipAreaComponent> tipAreaComponent;
    engine::Ref<ResultsAreaComponent> resultsAreaComponent;
    engine::Ref<AudioDownloadComponent> audioDownloadComponent;
    engine::Ref<PopUpDialogControllerOption> quitPopUp;
    engine::Ref<engine::GameObject> showHelpButton;
    engine::Ref<engine::GameObject> reportButton;
    engine::Ref<engine::GameObject> categoryInstructionButton;
    engine::Ref<engine::GameObject> showTipsButton;
    // Resource path of one tip card of the tips screen.
    std::string tipTemplate;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    engine::Ref<engine::AudioSource> contentAudioSource;
    engine::Ref<engine::AudioSource> instructionAudioSource;
    std::shared_ptr<engine::AudioClip> correctAudioClip;
    std::shared_ptr<engine::AudioClip> incorrectAudioClip;
    std::shared_ptr<engine::AudioClip> resultsAudioClip;

    std::shared_ptr<LessonDataModel> selectedLessonData;
    std::shared_ptr<WordDataMap> words = std::make_shared<WordDataMap>();
    std::vector<std::string> wordChallengeList;
    std::shared_ptr<LessonSuperChallengeDataModel> superChallengeList = std::make_shared<LessonSuperChallengeDataModel>();
    std::vector<std::shared_ptr<LessonGrammarChallengeProgress>> grammarChallengeList;
    LessonProgressMap lessonProgress;
    // Where removed plan entries were, so that replacements take their places.
    LessonPlanPositions planPositions;
    ChallengeTrackingMap challengeTracking;
    std::shared_ptr<WordDataModel> currentWordData = std::make_shared<WordDataModel>();
    std::shared_ptr<LessonProgressDataModel> validChallenges;
    std::vector<std::shared_ptr<LessonTipDataModel>> tipsToShow;
    bool lessonVideoPlayed = false;
    std::string selectedChallengeID;
    bool isSuperChallenge = false;
    int32_t totalChallengeCount = 0;
    int32_t completedChallengeCount = 0;
    int32_t consecutiveChallengeCount = 0;
    int32_t motivationType = -1;
    bool isMotivationShown = false;
    bool goToGames = false;
    engine::Ref<LanguagesDownloadComponent> languageDownloadComponent;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;
    engine::Ref<engine::GameObject> challengeCanvas;
    std::string tipVideoContainer;
    std::string tipVideoPlayer;
    // The in-scene video panel of desktop builds.
    engine::Ref<VideoPanelComponent> standaloneVideoPlayer;
    engine::Ref<NavigationBarComponent> navigationBarComponent;
    engine::Ref<engine::Image> sidePanelImage;
    engine::Ref<engine::RawImage> sidePanelRawImage;
    engine::Ref<engine::Text> sidePanelText;
    engine::Ref<engine::Image> sidePanelBG;
    engine::Ref<engine::GameObject> motivationContainer;
    // Shown after the results of the lesson that completes the course.
    engine::Ref<engine::GameObject> graduationReport;
    engine::Ref<TopPanelComponent> topPanelComponent;
    lessonExits selectedExit = lessonExits::LearningJourney;
    engine::Ref<SignOutButton> signOutButton;
};
