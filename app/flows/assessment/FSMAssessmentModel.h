/*
 * Holds the data that outlives a single state: states come and go, while each reaches this one
 * record through the controller's model(). There is no logic here beyond the dispatcher's
 * accessors, so the rules for a field live in the code that writes and reads it. The home screen,
 * for example, writes nextChallengeDiscipline before it moves on, and the question screen reads
 * nextChallengeQuestion in its awake(). A value left behind by one state is therefore seen by the
 * next, and a flag that must not carry over has to be cleared by the state that used it.
 */
#pragma once
// The record that every state of the assessment flow shares: the scene's widgets, the selected
// assessment (whose item bank the flow uses up), the visit's progress and the ability estimate.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/models/AssessmentDataModels.h"
#include "app/data/models/AssessmentRequestDataModels.h"
#include "app/flows/assessment/AssessmentProgressModel.h"
#include "app/flows/assessment/IRTModule.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
// Declarations are enough here because the record only holds handles and pointers; a source file
// that calls into one of these classes includes its header itself.
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class GameObject;
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

class AssessmentDisciplineOptionComponent;
class AssessmentLoadingComponent;
class AssessmentResultsComponent;
class AudioDownloadComponent;
class DownloadZoneComponent;
class InChallengeComponent;
class IntroOutroComponent;
class LanguagesDownloadComponent;
class LinearScreenControllerComponent;
class MixpanelAnalyticsComponent;
class NavigationBarComponent;
class PopUpDialogControllerStandard;
class PostDisciplineComponent;
class TestZoneComponent;

class FSMAssessmentModel : public TovikLibs::Generic::BaseFSMModel {
public:
    enum class AssessmentExits : int32_t { MainMenu = 0, LanguageSelect = 1, LearningJourney = 2, Profile = 3, Tasks = 4 };
    // Repeats the exits above name for name, so the two lists have to be kept in step.
    TOVIK_NESTED_ENUM_NAMES(AssessmentExits, MainMenu, LanguageSelect, LearningJourney, Profile, Tasks)

    // The screens of the screen controller.
    static constexpr int32_t challengeScreen = 0;
    static constexpr int32_t loadingScreen = 1;
    static constexpr int32_t postChallengeScreen = 2;
    static constexpr int32_t resultsScreen = 3;
    static constexpr int32_t challengeEndScreen = 4;
    static constexpr int32_t practiceScreen = 5;
    // The numbers skip 6, so a value cannot be found by counting names: counted from 0 this one
    // would be 6, yet it is 7.
    static constexpr int32_t homeScreen = 7;
    static constexpr int32_t disciplineEndScreen = 8;

    // Widgets may be absent from a scene, which is why the states test these handles before using
    // them.
    engine::Ref<engine::Canvas> uiCanvas;
    engine::Ref<engine::Camera> uiCanvasCamera;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<IntroOutroComponent> introOutroComponent;
    engine::Ref<LinearScreenControllerComponent> screenController;
    engine::Ref<LanguagesDownloadComponent> languagesDownloadComponent;
    engine::Ref<AudioDownloadComponent> audioDownloadComponent;
    engine::Ref<DownloadZoneComponent> downloadZoneComponent;
    engine::Ref<TestZoneComponent> testZoneComponent;
    engine::Ref<InChallengeComponent> inChallengeComponent;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    // Plays the question's own audio: the question screen puts the downloaded clip in it and stops
    // it on leaving.
    engine::Ref<engine::AudioSource> contentAudioSource;
    std::shared_ptr<engine::AudioClip> correctAudioClip;
    std::shared_ptr<engine::AudioClip> incorrectAudioClip;
    engine::Ref<AssessmentResultsComponent> resultsComponent;

    AssessmentProgressModel progressModel;
    // Empty until a discipline is chosen; currentDiscipline() then gives "", while analytics
    // receives the optional itself.
    std::optional<std::string> nextChallengeDiscipline;
    std::optional<std::string> nextChallengeGrade;
    // May be null or carry no questions; the question screen then works with a blank question and
    // an empty item ID.
    std::shared_ptr<AssessmentItemModel> nextChallengeQuestion;
    // The initial -1 is no valid index, so selectedUserAssessment() finds nothing until a choice
    // is stored.
    int32_t selectedAssessment = -1;
    // Must be set before the home screen starts, as that state reads the name and the disciplines
    // without a null test.
    std::shared_ptr<AssessmentModel> assessment;
    double selectedTraitDifficulty = 0;
    std::shared_ptr<IRTModule> irtController;
    std::string assessmentQuestionType;
    // Epoch time of the assessment's start, stamped by the home screen while no discipline is
    // completed yet.
    int32_t startTime = 0;

    std::vector<engine::Ref<engine::GameObject>> pausePanels;
    bool paused = false;
    // The pause stopped a passage that was playing; only then does the resume play it on.
    bool pauseStoppedPassage = false;
    engine::Ref<engine::GameObject> helpButton;
    std::string helpVideoPath;
    engine::Ref<engine::GameObject> standaloneVideoPanel;
    engine::Ref<AssessmentLoadingComponent> preChallengeLoadingComponent;
    std::vector<std::string> completedLinearDisciplines;
    engine::Ref<PostDisciplineComponent> postDisciplineComponent;
    // True makes the home screen wait for the learner's choice; false makes it select the first
    // discipline still due. It starts true so that the first visit waits, and the home screen
    // clears it on leaving, so it has to be set again for a later visit to wait.
    bool postDisciplineGoToHome = true;
    engine::Ref<engine::GameObject> middlePanel;
    engine::Ref<engine::GameObject> containerPanel;
    engine::Ref<engine::GameObject> bottomPanel;
    bool pauseListenerAdded = false;
    engine::Ref<NavigationBarComponent> navigationBarComponent;
    engine::Ref<engine::Text> rightPanelText;
    engine::Ref<engine::Image> rightPanelBG;
    engine::Ref<engine::Image> rightPanelDisciplineImage;
    engine::Ref<engine::RawImage> rightPanelIcon;
    std::shared_ptr<engine::Sprite> rightPanelDefaultIcon;
    std::shared_ptr<engine::Sprite> rightPanelDefaultPhoto;
    engine::Ref<engine::Button> selectLanguageSideButton;
    AssessmentExits selectedExit = AssessmentExits::MainMenu;
    engine::Ref<AssessmentDisciplineOptionComponent> disciplineOptionComponent;
    engine::Ref<PopUpDialogControllerStandard> validationErrorPopUp;

    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }
    void setEventsDispatcher(std::shared_ptr<TovikLibs::Generic::EventsDispatcher> dispatcher) {
        _eventsDispatcher = std::move(dispatcher);
    }

private:
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
