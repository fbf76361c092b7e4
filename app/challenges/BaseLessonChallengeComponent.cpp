/*
 * Holds the shared state of a challenge screen and turns what happens on it into events on its own
 * dispatcher. A set-up method must run first, since it creates the dispatcher: adding a listener
 * earlier throws, while sending an event earlier does nothing. After that, answers go out through
 * onAnswer, the verdict comes back through onResult, which unlocks the continue button, and
 * onChallengeEnd blocks further answers. A new set-up empties the options and makes a fresh
 * dispatcher, so listeners have to be added again.
 */
#include "app/challenges/BaseLessonChallengeComponent.h"

#include <algorithm>
#include <stdexcept>

#include "app/challenges/ChallengeSupport.h"
#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/Style.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

void BaseLessonChallengeComponent::_submStart() { BaseBehaviour::_submStart(); }

// Destroys the text converters found on the screen's labels, then lets go of the dispatcher. Each
// reference is tested first, so a template without one of these parts is accepted.
void BaseLessonChallengeComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    for (const auto* text : {promptText.get(), questionText.get(), translationText.get(), skipButtonText.get()}) {
        if (!text) continue;
        if (auto* converter = text->getComponent<SourceTextConverter>()) converter->destroy();
    }
    if (auto* button = continueButton.get()) {
        // The label sits below the button, so its converter is searched for among the button's
        // children; the first one found is destroyed.
        auto converters = button->getComponentsInChildren<SourceTextConverter>(true);
        if (!converters.empty()) converters.front()->destroy();
    }
    if (_eventsDispatcher) {
        EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
        _eventsDispatcher.reset();
    }
}

// First step of all four set-ups. It resets _localise and empties _options, so a set-up has to
// call it before storing its own values, or they would be lost.
void BaseLessonChallengeComponent::_initChallenge() {
    _answered = false;
    _localise = false;
    _options.clear();
    // A second set-up replaces the dispatcher rather than leaving the first one registered.
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

// Picks the label by the current _localise, then locks the button until onEnableContinue runs.
void BaseLessonChallengeComponent::_initContinueButton() {
    auto* button = continueButton.get();
    if (!button) return;
    if (auto* label = button->getComponentInChildren<engine::Text>(true)) {
        label->setText(ChallengeSupport::text(_localise ? "LResultsContinue" : "unlocalisedContinue"));
    }
    _disableContinueButton();
}

void BaseLessonChallengeComponent::_disableContinueButton() {
    auto* button = continueButton.get();
    if (!button) return;
    if (auto* image = button->getComponent<engine::Image>()) image->color = Style::colour(&ColourDataDefs::appGrey);
    button->interactable = false;
}

void BaseLessonChallengeComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                                 OptionTypes optionType, const std::string& /*iconURL*/, bool help,
                                                 bool /*showInstructionAudio*/, bool localise) {
    _initChallenge();
    // Stored after _initChallenge, which resets it to false, and before _initContinueButton, which
    // reads it. With localise true the label becomes LResultsContinue; moving this line past
    // either call would give unlocalisedContinue.
    _localise = localise;
    _optionType = optionType;
    _continueEnabled = false;
    _useWordDataModel = true;
    useHelp = help;
    _initContinueButton();
    for (const auto& word : options) _options.emplace_back(word);
    // Both the button and its text must exist for either to be touched. The wording depends on
    // whether the user is a student, not on _localise.
    if (skipButton && skipButtonText) {
        skipButton->setActive(true);
        skipButtonText->setText(
            ChallengeSupport::text(UserDataManager::instance().userIsStudent() ? "unlocalisedSkip" : "LChallengeSkip"));
    }
}

// The options are strings, yet _useWordDataModel is set: the flag separates lessons from
// assessments (isAssessment is its negation) and does not tell which type an Option holds. The
// continue button is locked, but its label stays as it was.
void BaseLessonChallengeComponent::initGrammarChallenge(const std::string& /*targetSentence*/,
                                                        const std::string& /*answerSentence*/,
                                                        const std::vector<std::string>& options,
                                                        int32_t /*incorrectCount*/, bool /*showInstructionAudio*/) {
    _initChallenge();
    _useWordDataModel = true;
    _continueEnabled = false;
    for (const auto& option : options) _options.emplace_back(option);
    _disableContinueButton();
}

// Takes the same steps as the grammar set-up; this base version ignores the clips, icons and
// extract ids.
void BaseLessonChallengeComponent::initSuperChallenge(const std::vector<std::string>& options,
                                                      const std::vector<std::string>& /*audioClips*/,
                                                      const std::vector<std::string>& /*icons*/,
                                                      const std::vector<std::string>& /*extractID*/,
                                                      int32_t /*incorrectCount*/, bool /*showInstructionAudio*/) {
    _initChallenge();
    _useWordDataModel = true;
    _continueEnabled = false;
    for (const auto& option : options) _options.emplace_back(option);
    _disableContinueButton();
}

// Keeps the whole model for assessmentInitModel as well as copying its options. _localise stays
// false from _initChallenge, so the continue label uses the unlocalised text.
void BaseLessonChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    _initChallenge();
    _useWordDataModel = false;
    _continueEnabled = false;
    _optionType = initModel.optionType;
    _assessmentInitModel = initModel;
    _initContinueButton();
    _disableContinueButton();
    for (const auto& option : initModel.options) _options.emplace_back(option);
}

void BaseLessonChallengeComponent::setPromptText(const std::string& prompt) {
    auto* text = promptText.get();
    if (!text) return;
    text->setText(prompt);
    // An empty prompt hides the label's object as well as clearing its text.
    if (prompt.empty()) text->gameObject()->setActive(false);
}

void BaseLessonChallengeComponent::setQuestionText(const std::string& question) {
    if (auto* text = questionText.get()) text->setText(question);
}

void BaseLessonChallengeComponent::setTranslationText(const std::string& translation,
                                                      const std::vector<std::string>& /*focusWords*/,
                                                      const std::string& /*hint*/) {
    if (auto* text = translationText.get()) text->setText(translation);
}

// Passes answers on until onChallengeEnd sets _answered. This method does not set the flag itself,
// so several answers can go out before the end.
void BaseLessonChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    if (_answered || !_eventsDispatcher) return;
    _eventsDispatcher->dispatch(
        LessonChallengeAnswerEvent(eventData.answerWordIDs, eventData.incorrectCount, eventData.attemptCount));
}

void BaseLessonChallengeComponent::onSelect(const LessonChallengeAnswerEvent& /*eventData*/) {}

void BaseLessonChallengeComponent::onResult(const std::string& correctWord, const std::string& /*displayText*/,
                                            bool correct) {
    // The verdict is stored first, so an override of onEnableContinue can already read isCorrect.
    _isCorrect = correct;
    onEnableContinue(correctWord);
}

void BaseLessonChallengeComponent::onEnableContinue(const std::string& /*correctWord*/) {
    // Works once per set-up: later results leave the button alone. The flag is set even when there
    // is no button, so continueEnabled is still correct for such a screen.
    if (_continueEnabled) return;
    _continueEnabled = true;
    auto* button = continueButton.get();
    if (!button) return;
    if (!button->gameObject()->activeSelf()) button->gameObject()->setActive(true);
    button->interactable = true;
    if (auto* image = button->getComponent<engine::Image>()) image->color = ChallengeSupport::themeBlue();
}

// Changes the caller's record as well as the event sent: a score of 120 becomes 100 in both, and
// -5 becomes 0.
void BaseLessonChallengeComponent::onReportScore(LessonChallengeReportScoreEvent& eventData) {
    eventData.score = std::clamp<int32_t>(eventData.score, 0, 100);
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonChallengeReportScoreEvent(eventData.score));
}

void BaseLessonChallengeComponent::onChallengeEnd() {
    // Set before the event goes out, so an answer given by a listener during the dispatch is
    // already refused.
    _answered = true;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonStartEvent());
}

void BaseLessonChallengeComponent::onSkipChallenge() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonChallengeSkipEvent(false));
}

void BaseLessonChallengeComponent::onPlayAudio() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonPlayAudioEvent());
}

void BaseLessonChallengeComponent::onPlayVideo() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonPlayVideoEvent());
}

void BaseLessonChallengeComponent::onAudioUpload(const std::vector<uint8_t>& file) {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonAudioUploadEvent(file));
}

void BaseLessonChallengeComponent::onAudioUploadComplete(const std::string& /*response*/) {}
void BaseLessonChallengeComponent::onAudioUploadFailed(const std::string& /*response*/) {}

void BaseLessonChallengeComponent::onChallengeEvent(const LessonChallengeEvent& eventData) {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonChallengeEvent(eventData.analyticsID, eventData.data));
}

void BaseLessonChallengeComponent::hideSkipButton() {
    if (skipButton) skipButton->setActive(false);
}

// Leaves the button on the screen but unusable, where hideSkipButton takes it out of view.
void BaseLessonChallengeComponent::disableSkipButton() {
    if (!skipButton) return;
    if (auto* button = skipButton->getComponent<engine::Button>()) button->interactable = false;
}

std::vector<std::string> BaseLessonChallengeComponent::_createAnswerList(const std::string& answer) {
    return {answer};
}

// Chosen by mode, not by option type: grammar and super challenges hold strings but still use the
// word cache.
std::string BaseLessonChallengeComponent::_getIconCachePath() const {
    const auto& cache = DataDefsManager::instance().cacheDefs;
    return _useWordDataModel ? cache.wordPindletsCache : cache.assessmentImageCache;
}

// Asks the variant what it holds instead of trusting the mode flag, because lesson set-ups can
// carry strings too. A string comes back unchanged, a null word gives empty text, and an option
// type other than SOURCE gives the target word.
std::string BaseLessonChallengeComponent::_optionText(const Option& option) const {
    if (const auto* text = std::get_if<std::string>(&option)) return *text;
    const auto& word = std::get<std::shared_ptr<WordDataModel>>(option);
    if (!word) return {};
    return _optionType == OptionTypes::SOURCE ? word->sourceWord : word->targetWord;
}

// A string option is its own id, so two options with equal text share one id. A null word gives an
// empty id.
std::string BaseLessonChallengeComponent::_optionID(const Option& option) {
    if (const auto* text = std::get_if<std::string>(&option)) return *text;
    const auto& word = std::get<std::shared_ptr<WordDataModel>>(option);
    return word ? word->wordID : std::string{};
}

std::string BaseLessonChallengeComponent::_localisedText(const std::string& textID,
                                                         const std::string& unlocalisedID) const {
    return ChallengeSupport::text(_localise ? textID : unlocalisedID);
}

// Throws before a set-up and after destruction, so that a listener added at the wrong time is
// reported instead of silently lost.
EventsDispatcher& BaseLessonChallengeComponent::_requireDispatcher() const {
    if (!_eventsDispatcher) throw std::logic_error("Challenge listeners can only be added after the challenge is set up.");
    return *_eventsDispatcher;
}

// Defines the add and remove methods for one event record: Answer yields addListenerOnAnswer and
// removeListenerOnAnswer. Adding without a dispatcher throws, but removing is then a no-op, so a
// listener may detach after the challenge has released its dispatcher.
#define CHALLENGE_LISTENER_PAIR(Name, Record)                                                         \
    void BaseLessonChallengeComponent::addListenerOn##Name(const Listener<Record>& listener) {        \
        _requireDispatcher().listenerAdd(listener);                                                   \
    }                                                                                                 \
    void BaseLessonChallengeComponent::removeListenerOn##Name(const Listener<Record>& listener) {     \
        if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);                           \
    }

CHALLENGE_LISTENER_PAIR(Answer, LessonChallengeAnswerEvent)
CHALLENGE_LISTENER_PAIR(ReportScore, LessonChallengeReportScoreEvent)
CHALLENGE_LISTENER_PAIR(PlayAudio, LessonPlayAudioEvent)
CHALLENGE_LISTENER_PAIR(PlayVideo, LessonPlayVideoEvent)
CHALLENGE_LISTENER_PAIR(SkipChallenge, LessonChallengeSkipEvent)
CHALLENGE_LISTENER_PAIR(AudioUpload, LessonAudioUploadEvent)
CHALLENGE_LISTENER_PAIR(ChallengeEnd, LessonStartEvent)
CHALLENGE_LISTENER_PAIR(ChallengeEvent, LessonChallengeEvent)

#undef CHALLENGE_LISTENER_PAIR
