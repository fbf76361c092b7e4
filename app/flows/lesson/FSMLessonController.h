#pragma once
// The lesson's state machine: the factory of its states, the ways out of the lesson (quit pop-up,
// results, navigation), the progress bookkeeping after each answer or skip, and the services that
// states and challenges share (tips screen, instruction audio, switchable texts, localisation).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/flows/lesson/FSMLessonModel.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/EnumNames.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/PopUpDialogControllers.h"

namespace engine {
class Component;
class RectTransform;
class Text;
}  // namespace engine

class SourceTextConverter;

enum class FSMLessonStates : int32_t {
    Initialize = 0,
    LoadWords = 1,
    Intro = 2,
    PreChallenge = 3,
    InChallenge = 4,
    PostChallenge = 5,
    Results = 6,
    Outro = 7,
    Exiting = 8
};
TOVIK_ENUM_NAMES(FSMLessonStates, Initialize, LoadWords, Intro, PreChallenge, InChallenge, PostChallenge, Results,
                 Outro, Exiting)

class FSMLessonController
    : public TovikLibs::Generic::BaseFSMController<FSMLessonModel, FSMLessonController, FSMLessonStates> {
public:
    using EnumStates = FSMLessonStates;
    using QuitPressEvent = PopUpDialogEventButtonPressBase<PopUpOptionButtons>;

    // The component that runs the flow's steps (the scene component); steps outlive the states.
    engine::Ref<engine::Component> stepHost;

    // --- Flow ---
    void onExitFromHeader();
    void onExit();
    void goToGames();
    void goToChallenge(std::shared_ptr<WordDataModel> nextWord, std::shared_ptr<LessonProgressDataModel> wordProgress,
                       const std::string& nextChallenge);
    void toggleCanvasType(bool useCamera);
    bool isLandscapeLesson() const;
    bool isLandscapeChallenge() const;
    // The navigation bar's choice: where to go, then an exit request.
    void onNavigation(int32_t navItem);

    // --- Progress ---
    void updateLessonProgress(bool correct);
    void setTotalChallengeCount();
    void onChallengeSkip(const std::string& challengeID, bool removeOnceOnly);
    void onGrammarChallengeIncorrect();

    // --- Services ---
    void onGoToTips();
    void _onAllTipsContinue(const LessonStartEvent& eventData);
    void _onAllTipAudio(const LessonTipAudioEvent& eventData);
    void _onAllTipsEnd();
    void _playTipVideo(const std::string& videoPath);
    bool showingTips() const { return _showingTips; }
    void downloadAudioInstructions();
    bool showInstructionAudio() const;
    bool audioInstructionExists() const;
    void playInstructionAudio();
    void downloadConversationAudio();
    void onSourceTranslate();
    SourceTextConverter* setSourceTextComponent(engine::Text* obj, const std::string& id,
                                                std::optional<std::vector<SourceReplaceModel>> replace = std::nullopt);
    bool localiseLesson() const;
    std::string getLessonSuperChallengeQuestion() const;

    // --- Shared look-ups ---
    static std::string journeyLanguageID();
    static std::string selectedCategoryID();
    std::string lessonID() const;
    bool isPhonicsCategory() const;
    // The lesson word that a tip's audio names; none when it names no word of the lesson.
    std::shared_ptr<WordDataModel> lessonWord(const std::optional<std::string>& wordID) const;
    // The full path of a file of a media-cache folder.
    static std::string cachePath(const std::string& folder, const std::string& fileName);
    // The platform's full-screen player on the learner's video background; a touch ends it.
    static void playFullScreenVideo(const std::string& address, bool videoFlashCard);
    // Plays a cached or fetched clip once on the content audio source.
    void fetchAndPlayWordAudio(const std::string& audioURL);

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;

private:
    void _onQuitPopUp(const QuitPressEvent& eventData);
    void _showTipVideo(engine::RectTransform& screen, const std::string& videoPath);
    void _listenToQuitPopUp(bool listen);

    bool _showingTips = false;
    bool _quitListening = false;
};
