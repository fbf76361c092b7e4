#pragma once
// CHALLENGE_46: write a whole word by hand: trace it, write it from memory on a fresh stage that
// slides up, then the free drawing is uploaded for recognition and its percentage shown in bands
// with a praise line; the score and the answer (the word's id, or "" for 0) follow the reply.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/DrawComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

class HandwritingWordsChallengeComponent : public BaseLessonChallengeComponent {
public:
    enum class StageType : int32_t { Trace = 0, Free = 1, Final = 2 };
    TOVIK_NESTED_ENUM_NAMES(StageType, Trace, Free, Final)

    engine::Ref<engine::GameObject> traceStageTemplate;
    engine::Ref<engine::GameObject> resultsStage;
    engine::Ref<engine::GameObject> loadingObject;
    engine::Ref<engine::GameObject> resultsObject;
    engine::Ref<engine::GameObject> referenceImage;
    engine::Ref<engine::GameObject> resultGood;
    engine::Ref<engine::GameObject> resultBad;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> finalContinueBtn;
    engine::Ref<engine::Text> goodResultUpperText;
    engine::Ref<engine::Text> badResultUpperText;
    engine::Ref<engine::Text> badResultLowerText;
    engine::Ref<engine::Text> resultTargetText;
    engine::Ref<engine::Text> resultAccuracyText;
    engine::Ref<engine::Text> loadingHeaderText;
    engine::Ref<engine::Text> loadingBodyText;
    engine::Ref<engine::Text> greatWorkText;
    engine::Ref<engine::Text> retryText;
    engine::Ref<engine::RawImage> resultWrittenImage;
    engine::Ref<PopUpDialogControllerStandard> popUp;
    engine::Ref<UIThemeComponent> uiThemeComponent;

    bool isTransitioning = false;
    engine::Ref<engine::GameObject> stage;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void onEnableContinue(const std::string& correctWord) override;

    // The stage's surface has its first stroke.
    void EnableContinueButton();
    void NextStage();
    void Retry();
    void ShowResultsError();
    // What the upload's reply does; the upload itself calls it.
    void onUploadReply(const std::string& reply);

    StageType stageType() const { return _stageType; }
    DrawComponent* currentSurface() const { return _draw.get(); }
    const std::string& targetWord() const { return _targetWord; }
    // The praise text id of a percentage.
    static const char* bandTextID(float percentage);

protected:
    engine::GameObject* _initTraceStage();
    void _prepareStage(engine::GameObject* next);
    engine::Step _stageTransition(engine::Ref<engine::GameObject> next, bool destroyOldStage);
    engine::Step _uploadChallengeImage();
    engine::Step _playOpeningAudio();
    void _setResultText(const std::string& textID, bool isAccuracyLargerThanZero);
    void _onResultsPopUpButtonPress(const PopUpDialogControllerStandard::PressEvent& e);
    static engine::Button* _stageButton(engine::GameObject* stage);
    static void _setStageAnchors(engine::GameObject* stage, float bottom);

    engine::Ref<DrawComponent> _draw;
    StageType _stageType = StageType::Trace;
    std::string _targetWord;
    std::string _wordID;
    bool _resultsReached = false;
};
