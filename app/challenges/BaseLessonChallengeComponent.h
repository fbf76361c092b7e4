#pragma once
// The base of every challenge screen: the component at the root of a challenge template. A lesson
// sets it up with words (`initChallenge` and its grammar and super twins) and judges each answer
// at once, handing the verdict back through `onResult`; an assessment sets it up with plain option
// strings (`initAssessmentChallenge`), keeps the latest answer and judges it on continue. The
// challenge talks to its creator only through its own dispatcher, created by the set-up.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/challenges/LessonChallengeEvents.h"
#include "app/data/OptionTypes.h"
#include "app/data/models/AssessmentChallengeInitModel.h"
#include "app/data/models/ContentDataModels.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class BaseLessonChallengeComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using EventsDispatcher = TovikLibs::Generic::EventsDispatcher;
    template <class T>
    using Listener = EventsDispatcher::Callback<T>;

    using OptionTypes = ::OptionTypes;
    // Which panel of a tile challenge a tile belongs to.
    enum class ParentOptions : int32_t { OptionPanel = 0, AnswerPanel = 1 };
    TOVIK_NESTED_ENUM_NAMES(ParentOptions, OptionPanel, AnswerPanel)

    // One option handed in: a word in lesson mode (`initChallenge`), a string otherwise.
    using Option = std::variant<std::shared_ptr<WordDataModel>, std::string>;

    engine::Ref<engine::GameObject> optionTemplate;
    engine::Ref<engine::Text> promptText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> translationText;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::Text> skipButtonText;
    // Its label is the button's child text.
    engine::Ref<engine::Button> continueButton;
    // Wrong options the lesson supplies besides the right word.
    int32_t incorrectOptionCount = 3;
    bool useHelp = false;

    // Set-up; exactly one of the four is called, right after the template is instantiated.
    virtual void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                               const std::string& iconURL, bool help, bool showInstructionAudio, bool localise);
    virtual void initGrammarChallenge(const std::string& targetSentence, const std::string& answerSentence,
                                      const std::vector<std::string>& options, int32_t incorrectCount,
                                      bool showInstructionAudio);
    virtual void initSuperChallenge(const std::vector<std::string>& options,
                                    const std::vector<std::string>& audioClips, const std::vector<std::string>& icons,
                                    const std::vector<std::string>& extractID, int32_t incorrectCount,
                                    bool showInstructionAudio);
    virtual void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel);

    // The text operations may run before any set-up.
    virtual void setPromptText(const std::string& prompt);
    virtual void setTranslationText(const std::string& translation, const std::vector<std::string>& focusWords,
                                    const std::string& hint);

    virtual void onResult(const std::string& correctWord, const std::string& displayText, bool correct);
    virtual void onAnswer(const LessonChallengeAnswerEvent& eventData);
    // Clamps the score of the record handed in to 0..100, then sends it.
    virtual void onReportScore(LessonChallengeReportScoreEvent& eventData);
    virtual void onSelect(const LessonChallengeAnswerEvent& eventData);
    virtual void onPlayAudio();
    virtual void onPlayVideo();
    virtual void onSkipChallenge();
    virtual void onAudioUpload(const std::vector<uint8_t>& file);
    virtual void onAudioUploadComplete(const std::string& response);
    virtual void onAudioUploadFailed(const std::string& response);
    virtual void onEnableContinue(const std::string& correctWord);
    virtual void onChallengeEnd();
    virtual void onChallengeEvent(const LessonChallengeEvent& eventData);
    virtual void setQuestionText(const std::string& question);

    // Valid only after a set-up has created the dispatcher.
    void addListenerOnAnswer(const Listener<LessonChallengeAnswerEvent>& listener);
    void removeListenerOnAnswer(const Listener<LessonChallengeAnswerEvent>& listener);
    void addListenerOnReportScore(const Listener<LessonChallengeReportScoreEvent>& listener);
    void removeListenerOnReportScore(const Listener<LessonChallengeReportScoreEvent>& listener);
    void addListenerOnPlayAudio(const Listener<LessonPlayAudioEvent>& listener);
    void removeListenerOnPlayAudio(const Listener<LessonPlayAudioEvent>& listener);
    void addListenerOnPlayVideo(const Listener<LessonPlayVideoEvent>& listener);
    void removeListenerOnPlayVideo(const Listener<LessonPlayVideoEvent>& listener);
    void addListenerOnSkipChallenge(const Listener<LessonChallengeSkipEvent>& listener);
    void removeListenerOnSkipChallenge(const Listener<LessonChallengeSkipEvent>& listener);
    void addListenerOnAudioUpload(const Listener<LessonAudioUploadEvent>& listener);
    void removeListenerOnAudioUpload(const Listener<LessonAudioUploadEvent>& listener);
    void addListenerOnChallengeEnd(const Listener<LessonStartEvent>& listener);
    void removeListenerOnChallengeEnd(const Listener<LessonStartEvent>& listener);
    void addListenerOnChallengeEvent(const Listener<LessonChallengeEvent>& listener);
    void removeListenerOnChallengeEvent(const Listener<LessonChallengeEvent>& listener);

    void hideSkipButton();
    void disableSkipButton();

    OptionTypes optionType() const { return _optionType; }
    bool isCorrect() const { return _isCorrect; }
    bool answered() const { return _answered; }
    bool localise() const { return _localise; }
    bool useWordDataModel() const { return _useWordDataModel; }
    bool continueEnabled() const { return _continueEnabled; }
    bool isAssessment() const { return !_useWordDataModel; }
    const std::vector<Option>& options() const { return _options; }
    const AssessmentChallengeInitModel& assessmentInitModel() const { return _assessmentInitModel; }
    // None before the set-up and after destruction.
    const std::shared_ptr<EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

protected:
    void _submStart() override;
    void _submOnDestroy() override;

    void _initChallenge();
    void _initContinueButton();
    static std::vector<std::string> _createAnswerList(const std::string& answer);
    std::string _getIconCachePath() const;

    EventsDispatcher& _requireDispatcher() const;
    // Greys the continue button and makes it non-interactable.
    void _disableContinueButton();
    // The option's text (for a word: the side given by `_optionType`) and its answer id.
    std::string _optionText(const Option& option) const;
    static std::string _optionID(const Option& option);
    // A text id, or its untranslated twin when the screen is not localised.
    std::string _localisedText(const std::string& textID, const std::string& unlocalisedID) const;

    OptionTypes _optionType = OptionTypes::TARGET;
    bool _isCorrect = false;
    std::vector<Option> _options;
    bool _answered = false;
    bool _localise = false;
    bool _useWordDataModel = false;
    AssessmentChallengeInitModel _assessmentInitModel;
    std::shared_ptr<EventsDispatcher> _eventsDispatcher;
    bool _continueEnabled = false;
};
