/*
 * Runs a speaking exercise in two modes. In a lesson the speech goes to the recogniser, its
 * transcripts are handed on as the answer, and onResult turns the verdict into a rating and a
 * reported score. In an assessment the speech is captured as a clip, played back, then encoded and
 * uploaded on save, and the URL in the reply becomes the answer. _useWordDataModel picks the mode
 * wherever the two part, and _answered holds an attempt to one answer until a retry clears it.
 * Recording, stopping and resetting switch the same set of buttons, so each step must hide what
 * the next may not offer.
 */
#include "app/challenges/SpeakingChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/models/ServerReplyDataModels.h"
#include "app/flows/lesson/FSMLessonComponent.h"
#include "app/framework/Shuffle.h"
#include "app/services/AndroidPermissionGranter.h"
#include "app/services/CacheManager.h"
#include "app/ui/AudioPlayerComponent.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Rounding.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kRecordPermission = "android.permission.RECORD_AUDIO";
constexpr const char* kPermissionHost = "Fixed Panel Layout";
constexpr double kOpeningAudioDelay = 0.2;
constexpr float kLessonSkipDelay = 0.1f;
constexpr float kRetryDrop = 80;
constexpr int32_t kWavBitRate = 128;

// normaliseConfidence takes the first band whose upper bound lies above the confidence, so the
// table must stay in ascending order. low and high limit the figure shown to the learner and need
// not contain the confidence itself.
struct Band {
    float below;  // upper bound, exclusive
    float low, high;
    const char* line;
};
// Bands of the recogniser's confidence, from the lowest; above 0.98 is perfect.
constexpr Band kBands[] = {{0.60f, 0.40f, 0.69f, "LSpeakingCorrectWord1"},
                           {0.70f, 0.70f, 0.79f, "LSpeakingCorrectWord2"},
                           {0.80f, 0.80f, 0.89f, "LSpeakingCorrectWord3"},
                           {0.90f, 0.90f, 0.94f, "LSpeakingCorrectWord4"}};
}  // namespace

void SpeakingChallengeComponent::_show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->setActive(show);
}

// The converters are components on the text objects and are destroyed one by one here; a missing
// text, or one without a converter, is passed over.
void SpeakingChallengeComponent::_submOnDestroy() {
    BaseLessonChallengeComponent::_submOnDestroy();
    for (const auto& text : {promptBubbleText, retryButtonText}) {
        if (!text) continue;
        if (auto* converter = text->getComponent<SourceTextConverter>()) converter->destroy();
    }
}

// ---- set-up ----

void SpeakingChallengeComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                               OptionTypes optionType, const std::string& iconURL, bool help,
                                               bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    _initText();
    _initListeners();
    _initSaveButton();
    if (auto* adapter = speechRecognitionComponent.get()) {
        engine::Ref<SpeakingChallengeComponent> self(this);
        const auto& user = UserDataManager::instance();
        std::optional<std::string> languageID;
        if (user.userData() && user.userData()->userProfile && user.userData()->userProfile->selectedLanguage &&
            user.userData()->userProfile->selectedLanguage->learningJourneyLanguage) {
            // The ID stays empty when any link of the profile chain is missing, and the
            // translation code is then looked up with an empty optional.
            languageID = user.userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID;
        }
        // The recogniser may answer after this screen is gone. Both callbacks therefore hold a Ref
        // and test it, where a plain this would be left dangling.
        adapter->initSpeech(
            [self](const std::shared_ptr<SpeechRecognitionComponent::Response>& response) {
                if (self) self->_onSpeechSuccess(response);
            },
            [self](const std::string& error) {
                if (self) self->_onSpeechFail(error);
            },
            LanguageDataManager::instance().getLanguageTranslationCode(languageID));
    }
    const bool hasVideo = !options.empty() && options.front() && !options.front()->videoURL.empty();
    _show(videoButton, hasVideo);
    _show(promptBubble, true);
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    // The delay has to be set before the step reads it. _showSkipButton uses it after its first
    // three frames, so a lesson's skip button becomes pressable 0.1 seconds after it appears.
    skipBtnActiveDelay = kLessonSkipDelay;
    startStep(_showSkipButton());
}

void SpeakingChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    // The encoder is created on this route alone. _uploadAudio checks for it and finishes without
    // a recording when there is none.
    _mp3Encoder.emplace();
    // Practice runs without the clock, so _isPractice must have its value before this line;
    // initTest sets it ahead of the call for that reason.
    _useTimer = !_isPractice;
    _initText();
    _initListeners();
    _initSaveButton();
    hideSkipButton();
    if (auto* capture = nonSpeechRecognitionComponent.get()) {
        engine::Ref<SpeakingChallengeComponent> self(this);
        capture->initSpeech(
            [self](std::shared_ptr<engine::AudioClip> clip) {
                if (self) self->_onNonSpeechSuccess(std::move(clip));
            },
            [self](const std::string&) {
                if (self) self->_showError();
            });
    }
    _show(videoButton, false);
    _show(promptBubble, true);
    if (!initModel.questionAudio.empty()) {
        if (mediaPanel) {
            _show(mediaPanel, true);
            auto* rect = mediaPanel->rectTransform();
            // Only the vertical anchors change: the panel becomes a strip from 88 to 95 per cent
            // of its parent's height and keeps its horizontal extent.
            rect->anchorMin = {rect->anchorMin.x, 0.88f};
            rect->anchorMax = {rect->anchorMax.x, 0.95f};
        }
        if (initModel.longAudio && !_isPractice) {
            _show(audioButton, false);
            ChallengeSupport::bindLongAudio(longAudioPlayerContainer.get(), initModel.contentAudioSource.get(),
                                            initModel.questionAudio);
        }
        startStep(_playAudioAfter(kOpeningAudioDelay));
    }
    // Practice ends its set-up here, without question icon, timer, skip button or the theme step
    // below.
    if (_isPractice) return;
    if (!initModel.questionIcon.empty()) _showQuestionIcon(true, initModel.questionIcon);
    _showOf(timer, true);
    if (initModel.canSkip) startStep(_showSkipButton());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void SpeakingChallengeComponent::initTest(AssessmentChallengeInitModel initModel) {
    _isPractice = true;
    initAssessmentChallenge(initModel);
    // The sample word is set after the common set-up, so that nothing done there can replace it.
    setQuestionText("Bread");
    _showOf(timer, false);
}

void SpeakingChallengeComponent::_initText() {
    if (promptBubbleText) {
        promptBubbleText->setText(_localisedText("LSpeakingChallengePrompt", "LSpeakingChallengePromptUnlocalised"));
    }
    if (retryButtonText) {
        retryButtonText->setText(_localisedText("LSpeakingChallengeRetryNew", "unlocalisedLSpeakingChallengeRetry"));
    }
    _setSkipLabel();
    _setBubbleColour(&ColourDataDefs::newAppOrange);
    if (promptBubbleIcon) promptBubbleIcon->sprite = promptBubbleRecordIcon;
}

void SpeakingChallengeComponent::_setSkipLabel() {
    if (!skipButtonText) return;
    skipButtonText->setText(ChallengeSupport::text(UserDataManager::instance().userIsStudent() ? "unlocalisedSkip"
                                                                                                : "LSpeakingChallengeSkip2"));
}

// The colour comes in as a pointer to a member of ColourDataDefs, so callers name a palette entry
// and the lookup happens here. Text and icon change together: orange when ready to record, red
// while recording.
void SpeakingChallengeComponent::_setBubbleColour(Colour32 ColourDataDefs::*colour) {
    if (promptBubbleText) promptBubbleText->color = Style::colour(colour);
    if (promptBubbleIcon) promptBubbleIcon->color = Style::colour(colour);
}

void SpeakingChallengeComponent::_initListeners() {
    const void* owner = this;
    if (recordButton) recordButton->onClick.addListener(owner, "record", [this] { _onRecord(); });
    if (stopButton) stopButton->onClick.addListener(owner, "stop", [this] { _onStop(); });
    if (retryButton) retryButton->onClick.addListener(owner, "retry", [this] { _onRetry(); });
    _setBubbleClick(false);
}

// The bubble doubles as the record or the stop button, depending on the state. Both branches
// register under the same owner and the key "bubble" and rely on the later handler taking the
// place of the earlier one; with both active, one tap would start and stop at once.
void SpeakingChallengeComponent::_setBubbleClick(bool toStop) {
    if (!promptBubble) return;
    auto* button = promptBubble->getComponent<engine::Button>();
    if (!button) return;
    if (toStop) {
        button->onClick.addListener(this, "bubble", [this] { _onStop(); });
    } else {
        button->onClick.addListener(this, "bubble", [this] { _onRecord(); });
    }
}

// The save button begins hidden. It is shown once a clip has been captured, when there is no
// microphone, or when an upload failed and the clip is still held.
void SpeakingChallengeComponent::_initSaveButton() {
    if (!saveButton) return;
    saveButton->gameObject()->setActive(false);
    saveButton->onClick.addListener(this, "save", [this] { _onSave(); });
}

void SpeakingChallengeComponent::setPromptText(const std::string& prompt) {
    BaseLessonChallengeComponent::setPromptText(prompt);
    // In a lesson without a prompt, the question's upper anchor rises to 98 per cent of its
    // parent's height, so that the question can use the room the prompt leaves empty.
    if (_useWordDataModel && prompt.empty() && questionText) {
        auto* rect = questionText->rectTransform();
        rect->anchorMax = {rect->anchorMax.x, 0.98f};
    }
}

// ---- recording ----

void SpeakingChallengeComponent::_onRecord() {
    // The granter is placed on the named layout object when the scene has one and on this object
    // otherwise. The reply arrives through a callback, so recording starts there and not at the
    // end of this method; a refusal opens the dialog instead.
    engine::GameObject* host = engine::GameObject::find(kPermissionHost);
    if (!host) host = gameObject();
    auto* granter = host->addComponent<AndroidPermissionGranter>();
    engine::Ref<SpeakingChallengeComponent> self(this);
    granter->Request(kRecordPermission, [self](bool granted) {
        if (!self) return;
        if (granted) {
            self->_startRecord();
            return;
        }
        self->_showMicrophoneDialog("androidPermissionMicrophoneBody");
    });
}

void SpeakingChallengeComponent::_showMicrophoneDialog(const std::string& bodyID) {
    auto* dialog = androidPermissionDialog.get();
    if (!dialog) return;
    dialog->gameObject()->setActive(true);
    dialog->transform()->setAsLastSibling();
    dialog->setText(ChallengeSupport::text("androidPermissionMicrophoneHeader"), ChallengeSupport::text(bodyID));
    // One dialog serves both the refused permission and the missing microphone and may open many
    // times, but its listener is added once. The flag is set only after a dispatcher was found, so
    // a dialog without one gets another chance the next time it is shown.
    if (_androidPermissionPopUpListenerAdded || !dialog->eventsDispatcher()) return;
    _androidPermissionPopUpListenerAdded = true;
    engine::Ref<SpeakingChallengeComponent> self(this);
    dialog->eventsDispatcher()->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
        [self](const PopUpDialogControllerStandard::PressEvent&) {
            if (self) self->_onPermissionOK();
        }));
}

// A device without a microphone cannot record: the learner is told so and may save without a
// recording, which goes on as a skip does.
void SpeakingChallengeComponent::_onNoMicrophone() {
    _showMicrophoneDialog("unlocalisedLSpeakingNoMicrophone");
    // With no clip held, pressing save makes _uploadAudio fall through to the empty response,
    // which ends the challenge without an answer.
    _recordedClip.reset();
    _showOf(saveButton, true);
}

void SpeakingChallengeComponent::_onPermissionOK() {
    if (androidPermissionDialog) androidPermissionDialog->gameObject()->setActive(false);
}

void SpeakingChallengeComponent::_startRecord() {
    // Only the assessment route checks for a device here, because it records a clip of its own; a
    // lesson goes straight to the recogniser. The check comes before any button changes, so the
    // screen stays as it was apart from the dialog and the save button.
    if (!_useWordDataModel && engine::Microphone::devices().empty()) {
        _onNoMicrophone();
        return;
    }
    _playSFX(SFXTYPE::START);
    _show(promptBubble, true);
    _setBubbleClick(true);
    _showOf(recordButton, false);
    _showOf(stopButton, true);
    _showOf(playbackButton, false);
    _showOf(saveButton, false);
    _showOf(retryButton, false);
    if (animationComponent) animationComponent->start();
    if (_useWordDataModel) {
        if (speechRecognitionComponent) speechRecognitionComponent->startRecord();
    } else if (nonSpeechRecognitionComponent) {
        nonSpeechRecognitionComponent->startRecord();
    }
    if (promptBubbleText) {
        promptBubbleText->setText(
            _localisedText("LSpeakingChallengePromptStop", "unlocalisedLSpeakingChallengePromptStop"));
    }
    _setBubbleColour(&ColourDataDefs::newAppRed);
    if (promptBubbleIcon) promptBubbleIcon->sprite = promptBubbleStopIcon;
    if (resultText && resultText->transform()->parent()) resultText->transform()->parent()->gameObject()->setActive(false);
    if (_useTimer) {
        // _updateClock tests this flag before its first pass, so it must be set before the step
        // starts or the clock would end at once.
        _isTimerUpdating = true;
        startStep(_updateClock());
    } else {
        _showOf(timer, false);
    }
}

void SpeakingChallengeComponent::_onStop() {
    if (_useTimer) {
        _isTimerUpdating = false;
        // The clock moves from the stop button to the recording's player and then shows the length
        // reached. Size, anchors and alignment are all set anew for the new parent: right edge,
        // vertically centred, 10 units inwards. _onRetry undoes this move.
        if (timer && recordedAudioPlayer) {
            timer->transform()->setParent(recordedAudioPlayer->transform(), false);
            timer->fontSize = 12;
            timer->resizeTextForBestFit = false;
            timer->alignment = engine::TextAnchor::MiddleRight;
            auto* rect = timer->rectTransform();
            rect->anchorMin = rect->anchorMax = {1, 0.5f};
            rect->pivot = {1, 0.5f};
            rect->anchoredPosition = {-10, 0};
        }
    }
    _playSFX(SFXTYPE::STOP);
    _show(promptBubble, false);
    _setBubbleClick(false);
    if (promptBubbleText) {
        promptBubbleText->setText(_localisedText("LSpeakingChallengePrompt", "LSpeakingChallengePromptUnlocalised"));
    }
    _setBubbleColour(&ColourDataDefs::newAppOrange);
    if (animationComponent) animationComponent->reset();
    // Stopping gives no result yet in either mode. In a lesson the analysing icon fills the wait
    // and the skip button offers a way on; the verdict follows through _onSpeechSuccess and
    // onResult. In an assessment the clip arrives in _onNonSpeechSuccess.
    if (_useWordDataModel) {
        if (speechRecognitionComponent) speechRecognitionComponent->stopRecord();
        _show(analyzingIcon, true);
        if (skipButton) skipButton->setActive(true);
    } else if (nonSpeechRecognitionComponent) {
        nonSpeechRecognitionComponent->stopRecord();
    }
    _showOf(stopButton, false);
    if (resultText) {
        resultText->setText("");
        if (auto* bubble = resultText->transform()->parent()) bubble->gameObject()->setActive(true);
    }
    _setSkipLabel();
}

void SpeakingChallengeComponent::_onSpeechSuccess(
    const std::shared_ptr<engine::platform::SpeechRecognitionResponse>& response) {
    // The response is stored before the answer goes out, because _showResults later reads the
    // confidence from it. All alternatives of the first result are offered as transcripts, so the
    // answer need not match the first alternative; further results are not used.
    _recognitionResponse = response;
    if (!response || response->results.empty()) return;
    std::vector<std::string> transcripts;
    for (const auto& alternative : response->results.front().alternatives) transcripts.push_back(alternative.transcript);
    onAnswer(LessonChallengeAnswerEvent(transcripts, 0, 1));
}

void SpeakingChallengeComponent::_onSpeechFail(const std::string& /*error*/) { _showError(); }

// Shared by a failed recognition, a failed capture and a verdict that has no recognition results.
// The reset runs with isRetry false, so the retry button is shown and _answered keeps its value.
void SpeakingChallengeComponent::_showError() {
    _resetChallenge(false);
    _playSFX(SFXTYPE::ERROR);
    if (resultText) resultText->setText("");
}

void SpeakingChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    // A second transcript for the same attempt is dropped. The flag is cleared by
    // _resetChallenge(true), which only the retry button reaches.
    if (_answered) return;
    BaseLessonChallengeComponent::onAnswer(eventData);
    _answered = true;
}

// ---- verdict ----

float SpeakingChallengeComponent::roundDecimalTo2DP(float value) {
    // Ties go to the even digit: 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 becomes
    // 37.5, then 38, and gives 0.38.
    return static_cast<float>(engine::text::roundHalfEven(static_cast<double>(value) * 100.0) / 100.0);
}

float SpeakingChallengeComponent::normaliseConfidence(float confidence, std::string& lineID) {
    lineID.clear();
    if (confidence <= 0) return confidence;
    if (confidence > 0.98f) {
        lineID = "LSpeakingPerfectWord";
        return 1.0f;
    }
    // These are the values for a confidence from 0.90 up to 0.98, where no band of the table
    // matches and the loop leaves them untouched.
    float low = 0.95f, high = 0.99f;
    lineID = "LSpeakingCorrectWord5";
    for (const Band& band : kBands) {
        if (confidence < band.below) {
            low = band.low;
            high = band.high;
            lineID = band.line;
            break;
        }
    }
    // The draw is an integer from 0 to 1000000, scaled to 0 to 1, so both ends of the band can
    // occur. In the band 0.70 to 0.79 a draw of 250000 gives 0.70 + 0.25 x 0.09 = 0.7225, shown as
    // 0.72.
    const float drawn = low + static_cast<float>(Shuffle::random(0, 1000001)) / 1000000.0f * (high - low);
    return roundDecimalTo2DP(drawn);
}

// Splits the text at each slash and returns one piece at random, so "Good/Great" gives "Good" or
// "Great". The part after the last slash is always added, which means that even an empty text
// yields one piece and the index is valid.
std::string SpeakingChallengeComponent::pickLine(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        pieces.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return pieces[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(pieces.size())))];
}

// With splitString the text is taken as a list of alternatives separated by slashes; without it
// the text is shown whole, slashes included. The parent bubble is switched on as well, since
// recording hides it.
void SpeakingChallengeComponent::_setResultText(const std::string& textID, bool splitString) {
    if (!resultText) return;
    const std::string text = ChallengeSupport::text(textID);
    resultText->setText(splitString ? pickLine(text) : text);
    if (auto* bubble = resultText->transform()->parent()) bubble->gameObject()->setActive(true);
}

void SpeakingChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                          bool correct) {
    // The assessment's closing verdict comes after the recording is saved: the saved screen stays.
    if (!_useWordDataModel && _answered) return;
    _show(mediaPanel, true);
    // A correct result hides the retry button and opens the way on. _answeredCorrectly then stays
    // set, so a later wrong result leaves _isCorrect true and the skip button hidden.
    if (correct) {
        _answeredCorrectly = true;
        _showOf(retryButton, false);
        _isCorrect = correct;
        onEnableContinue(correctWord);
        hideSkipButton();
    } else if (_answeredCorrectly) {
        hideSkipButton();
    } else {
        _showOf(retryButton, true);
    }
    _isCorrect = _answeredCorrectly || correct;
    (void)displayText;
    _showResults(correct, correctWord);
}

void SpeakingChallengeComponent::_showResults(bool correct, const std::string& correctWord) {
    _showOf(recordButton, false);
    _showOf(stopButton, false);
    _show(analyzingIcon, false);
    if (correct) setQuestionText(correctWord);
    BaseLessonChallengeComponent::setPromptText(ChallengeSupport::text("LSpeakingChallengeAccuracyFor"));
    if (_useWordDataModel && promptText) {
        if (auto* lesson = engine::GameObject::findObjectOfType<FSMLessonComponent>()) {
            lesson->controller().setSourceTextComponent(promptText.get(), "LSpeakingChallengeAccuracyFor");
        }
    }
    // The rating needs the stored response. Without one the screen falls back to the error state,
    // whatever the verdict was.
    if (!_recognitionResponse || _recognitionResponse->results.empty()) {
        _showError();
        return;
    }
    if (correct) {
        const auto& alternatives = _recognitionResponse->results.front().alternatives;
        const float confidence = alternatives.empty() ? 0.0f : static_cast<float>(alternatives.front().confidence);
        std::string lineID;
        const float shown = normaliseConfidence(confidence, lineID);
        if (!lineID.empty()) {
            _setResultText(_localise ? lineID : "unlocalised" + lineID, true);
        }
        // The reported score is the figure shown, not the recogniser's confidence. For a
        // confidence of 0.85 the band is 0.90 to 0.94; if 0.92 is drawn, 92 is reported and the
        // results icon gets 0.92.
        LessonChallengeReportScoreEvent score(engine::text::roundHalfEvenToInt32(static_cast<double>(shown) * 100.0));
        onReportScore(score);
        if (resultsIcon) resultsIcon->showResults(shown);
    } else {
        _setResultText(_localise ? "LSpeakingWrongWord" : "unlocalisedLSpeakingWrongWord", false);
        if (resultsIcon) resultsIcon->showResults(0);
    }
}

// ---- assessment capture, save and upload ----

void SpeakingChallengeComponent::_onNonSpeechSuccess(std::shared_ptr<engine::AudioClip> recordedClip) {
    // Runs when the recorder delivers the assessment clip. The clip is kept in the member because
    // playback, saving and a second upload attempt after a failure all use it.
    _recordedClip = std::move(recordedClip);
    _showOf(playbackButton, true);
    startStep(_playbackAnimation());
    if (playbackSource) {
        // The player is prepared once per screen; later recordings only exchange the clip on the
        // same source.
        if (!_playBackInitComplete) {
            if (auto* player = playbackSource->getComponent<AudioPlayerComponent>()) {
                player->Init(playbackSource.get(), engine::GameObject::findObjectOfType<engine::Canvas>(), "", true);
            }
            _playBackInitComplete = true;
        }
        playbackSource->loop = false;
        playbackSource->setClip(_recordedClip);
        if (_recordedClip) playbackSource->play();
    }
    if (continueButton) continueButton->gameObject()->setActive(false);
    _showOf(saveButton, true);
    _showOf(retryButton, true);
    // The button makes room by moving down 80 units from where it stands. The flag limits this to
    // the first recording; without it a third recording would leave the button 240 units lower.
    if (!_retryMoved && retryButton) {
        _retryMoved = true;
        auto* t = retryButton->transform();
        const auto p = t->localPosition();
        t->setLocalPosition({p.x, p.y - kRetryDrop, p.z});
    }
}

void SpeakingChallengeComponent::playRecordedAudio() {
    if (playbackSource) playbackSource->play();
}

void SpeakingChallengeComponent::_onSave() {
    if (_isPractice) {
        onAudioUploadComplete("");
        return;
    }
    _uploadAudio();
}

// A null or zero-length clip, a missing encoder and an empty encoding all end in the same place:
// the challenge completes with an empty response, as on a skip. Only real bytes are sent, and then
// completion waits for the server's reply.
void SpeakingChallengeComponent::_uploadAudio() {
    if (_recordedClip && _recordedClip->length() > 0 && _mp3Encoder) {
        auto bytes = _mp3Encoder->convert(*_recordedClip, kWavBitRate);
        if (!bytes.empty()) {
            onAudioUpload(bytes);
            return;
        }
    }
    onAudioUploadComplete("");
}

// Ends the assessment challenge in two ways. An empty response means there is no recording
// (practice, skip or nothing to send) and closes the screen without submitting an answer. Any
// other response must parse, report success and carry a URL before it counts. On failure _answered
// stays false, so the learner can save again; once it is true, a repeated reply is ignored.
void SpeakingChallengeComponent::onAudioUploadComplete(const std::string& response) {
    if (_answered) return;
    if (!response.empty()) {
        // Only a stored recording is an answer; anything else is a failed upload, and the recording stays.
        auto reply = engine::json::fromJson<LessonAudioUploadModel>(response);
        if (!reply || !reply.value().success || reply.value().URL.empty()) {
            onAudioUploadFailed(response);
            return;
        }
        BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(_createAnswerList(reply.value().URL), 0, 1));
    }
    _answered = true;
    // Continue is enabled only if it is not already pressable, so onEnableContinue is not run a
    // second time for the same challenge.
    if (continueButton && !continueButton->interactable) onEnableContinue("");
    _show(analyzingIcon, false);
    if (resultsIcon) resultsIcon->showSaved();
    _recordedClip.reset();
    onChallengeEnd();
}

void SpeakingChallengeComponent::onAudioUploadFailed(const std::string& /*response*/) {
    // The reset hides the save button but leaves _recordedClip alone, so the button has to be
    // shown after this call, not before it.
    _resetChallenge(false);
    // The recording is kept, so the learner can send it again instead of speaking again.
    if (_recordedClip && _recordedClip->length() > 0) _showOf(saveButton, true);
}

// A lesson leaves the skip to the base class. An assessment ends as if there were nothing to
// upload, so even a clip already recorded is not sent.
void SpeakingChallengeComponent::onSkipChallenge() {
    if (_useWordDataModel) {
        BaseLessonChallengeComponent::onSkipChallenge();
    } else {
        onAudioUploadComplete("");
    }
}

// ---- retry and reset ----

void SpeakingChallengeComponent::_onRetry() {
    // Puts the clock back on the stop button with its recording layout and clears the time,
    // reversing what _onStop did to it.
    if (_useTimer) {
        _seconds = 0;
        _minutes = 0;
        if (timer) {
            timer->setText("00:00");
            if (stopButton) timer->transform()->setParent(stopButton->transform(), false);
            timer->fontSize = 14;
            timer->resizeTextForBestFit = true;
            timer->alignment = engine::TextAnchor::UpperRight;
            auto* rect = timer->rectTransform();
            rect->anchorMin = rect->anchorMax = {1, 0};
            rect->pivot = {0.5f, 0.05f};
            rect->anchoredPosition = {9, 0};
        }
    }
    _show(promptBubble, true);
    _resetChallenge(true);
    onChallengeEvent(LessonChallengeEvent(DataDefsManager::instance().analyticsDefs.mixpanel.lessonSpeakingChallengeRetryEvent, {}));
}

// Returns the screen to the state before recording, for a retry and after an error alike. The
// difference is isRetry: a retry clears _answered so that the new attempt can be answered, while
// an error keeps it and shows the retry button. The recorded clip is not touched.
void SpeakingChallengeComponent::_resetChallenge(bool isRetry) {
    _showOf(recordButton, true);
    _showOf(stopButton, false);
    _showOf(playbackButton, false);
    _showOf(saveButton, false);
    _show(analyzingIcon, false);
    if (continueButton) continueButton->gameObject()->setActive(true);
    if (resultsIcon) resultsIcon->hideResults();
    _show(mediaPanel, false);
    if (!isRetry) _showOf(retryButton, true);
    if (resultText) {
        resultText->setText("");
        if (auto* bubble = resultText->transform()->parent()) bubble->gameObject()->setActive(true);
    }
    if (playbackSource) playbackSource->stop();
    _resetPlayback();
    if (isRetry) _answered = false;
}

namespace {
// A part of the playback bar by its name, anywhere under the player.
engine::RectTransform* playbackPart(engine::Transform* player, const std::string& name) {
    // Depth-first search: a child is compared by name before its own children are searched, and
    // the first match wins. The starting transform itself is not compared, and null means the name
    // is nowhere below it.
    for (engine::Transform* child : player->children()) {
        if (child->gameObject()->name == name) return child->gameObject()->rectTransform();
        if (auto* found = playbackPart(child, name)) return found;
    }
    return nullptr;
}

// The parts that slide; the mask slides from the handle's place, the others from the play button.
constexpr const char* kSlidingParts[] = {"Background", "Bar", "Handle", "Mask"};
// Must be spelled as in kSlidingParts, because the animation recognises the mask by comparing
// names.
constexpr const char* kMaskPart = "Mask";
constexpr double kPlaybackSlide = 1;
constexpr double kMaskSlide = 2;

// Sets the world x and keeps y and z, so parts under different parents can be lined up at one
// place on the screen.
void placeAtX(engine::RectTransform* part, float x) {
    const engine::Vector3 p = part->position();
    part->setPosition({x, p.y, p.z});
}
}  // namespace

// The playback button shrinks away; the bar then slides out of the player's play button while the
// button flies onto it, and the mask uncovers the track from the handle's place.
engine::Step SpeakingChallengeComponent::_playbackAnimation() {
    // Runs as a step over several frames. The shrink tween is owned by the playback button, so
    // that _resetPlayback can cancel it through that object.
    co_await engine::endOfFrame();
    if (playbackButton) engine::Tweens::scale(playbackButton->transform(), {0.2f, 0.2f, 1}, 1).setOwner(playbackButton.get());
    co_await engine::seconds(1);
    engine::Transform* player = playbackSource ? playbackSource->transform() : nullptr;
    engine::Transform* bar = player ? player->parent() : nullptr;
    if (!bar) co_return;
    bar->gameObject()->setActive(true);
    // The shown bar is laid out (the player may have re-fitted it) before its parts are placed.
    co_await engine::endOfFrame();
    engine::RectTransform* playButton = playbackPart(player, "PlayButton");
    if (!playButton) co_return;
    // The resting places are recorded once, before any part has been moved by this animation.
    // Reading them again on a later run could catch a part in the middle of its slide and make
    // that its home.
    if (_playbackHomes.empty()) {
        for (const char* name : kSlidingParts) {
            if (auto* part = playbackPart(player, name)) _playbackHomes.push_back({part, part->anchoredPosition});
        }
    }
    // Parts must be back home before the handle is measured below; otherwise the mask's starting
    // point would be taken from a handle still sliding.
    _restorePlaybackHomes();
    const float startX = playButton->position().x;
    engine::RectTransform* handle = playbackPart(player, "Handle");
    const float handleX = handle ? handle->position().x : startX;
    for (const auto& home : _playbackHomes) {
        if (!home.part) continue;
        // Start points are world positions, end points are the stored anchored ones. With the play
        // button at x 100 and the handle's home at 140, the handle slides from 100 to 140 in one
        // second, while the mask starts at 140 and takes two seconds to its own home.
        const bool mask = home.part->gameObject()->name == kMaskPart;
        placeAtX(home.part.get(), mask ? handleX : startX);
        engine::Tweens::moveAnchoredX(home.part.get(), home.anchored.x, mask ? kMaskSlide : kPlaybackSlide);
    }
    engine::RectTransform* target = playbackPart(playButton, "Position");
    if (playbackButton && target) {
        engine::Ref<engine::Transform> button(playbackButton->transform());
        engine::Ref<engine::RectTransform> goal(target);
        const engine::Vector3 from = button->position();
        // The goal's position is read again on each update, so the button still lands on it if the
        // bar moves. At t = 0.5 a button that started at x 0 with the goal at 40 stands at 20.
        engine::Tweens::value(playbackButton.get(), 0, 1, kPlaybackSlide, [button, goal, from](float t) {
            if (button && goal) button->setPosition(from + (goal->position() - from) * t);
        });
    }
}

void SpeakingChallengeComponent::_restorePlaybackHomes() {
    for (const auto& home : _playbackHomes) {
        if (!home.part) continue;
        // The tween is cancelled before the position is written, or its next update would move the
        // part away from home again.
        engine::Tweens::cancel(home.part->gameObject());
        home.part->anchoredPosition = home.anchored;
    }
}

// Undoes the playback animation at whatever point it has reached: tweens stop, the button gets
// back its full scale from as little as 0.2 and its place at the stop button, and the bar is
// hidden with its parts at home.
void SpeakingChallengeComponent::_resetPlayback() {
    if (playbackButton) {
        engine::Tweens::cancel(playbackButton->gameObject());
        playbackButton->transform()->setLocalScale({1, 1, 1});
        if (stopButton) playbackButton->transform()->setPosition(stopButton->transform()->position());
        playbackButton->gameObject()->setActive(false);
    }
    if (auto* bar = playbackSource ? playbackSource->transform()->parent() : nullptr) {
        bar->gameObject()->setActive(false);
    }
    _restorePlaybackHomes();
}

// ---- small pieces ----

void SpeakingChallengeComponent::_playSFX(SFXTYPE type) {
    // Recording sounds follow the user's sound setting, and a missing source or clip simply means
    // silence. Any type other than START and STOP selects the error sound.
    if (!UserDataManager::instance().canPlaySFX() || !recordingSFXSource) return;
    const auto& clip = type == SFXTYPE::START ? recordingStart : type == SFXTYPE::STOP ? recordingStop : recordingError;
    if (clip) recordingSFXSource->playOneShot(clip);
}

// The button appears after three frames but cannot be pressed until the delay has passed. The
// reference is tested again after that wait, because the button may have been destroyed in the
// meantime.
engine::Step SpeakingChallengeComponent::_showSkipButton() {
    for (int i = 0; i < 3; ++i) co_await engine::endOfFrame();
    if (!skipBtn) co_return;
    skipBtn->gameObject()->setActive(true);
    skipBtn->interactable = false;
    co_await engine::seconds(skipBtnActiveDelay);
    if (skipBtn) skipBtn->interactable = true;
}

engine::Step SpeakingChallengeComponent::_playAudioAfter(double seconds) {
    co_await engine::seconds(seconds);
    onPlayAudio();
}

// Pads each part to two digits, so 1 and 5 give "01:05". Minutes above 99 are written in full.
std::string SpeakingChallengeComponent::clockText(int32_t minutes, int32_t seconds) {
    auto two = [](int32_t v) { return (v <= 9 ? "0" : "") + std::to_string(v); };
    return two(minutes) + ":" + two(seconds);
}

engine::Step SpeakingChallengeComponent::_updateClock() {
    // The loop adds one before it writes, so starting at -1 makes the first text show second 0.
    // The pass after 59 raises the minutes and shows 01:00. Clearing _isTimerUpdating ends the
    // loop at its next check, up to a second later.
    _seconds = -1;
    while (_isTimerUpdating) {
        ++_seconds;
        if (_seconds == 60) {
            ++_minutes;
            _seconds = 0;
        }
        if (timer) timer->setText(clockText(_minutes, _seconds));
        co_await engine::realSeconds(1);
    }
}

void SpeakingChallengeComponent::_showQuestionIcon(bool show, const std::string& iconURL) {
    if (!questionIcon) return;
    questionIcon->gameObject()->setActive(show);
    if (!show) return;
    std::shared_ptr<engine::Texture> picture;
    // The callback writes to a local variable that is read directly below, so it has to run before
    // this call returns. With no picture the icon is hidden again instead of showing an empty
    // frame.
    CacheManager::instance().getImageFromCache(iconURL, _getIconCachePath(), CacheManager::getFileNamefromURL(iconURL),
                                               [&picture](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    if (!picture) {
        questionIcon->gameObject()->setActive(false);
        return;
    }
    questionIcon->texture = picture;
    if (enlargedIcon) {
        // The enlarged view uses the whole texture: the sprite's rectangle runs from 0, 0 to the
        // picture's full width and height.
        enlargedIcon->sprite = engine::Sprite::create(
            picture, {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())}, {0, 0});
    }
}

void SpeakingChallengeComponent::ToggleEnlargedPanel(bool toVisible) {
    if (!enlargedIconPanel) return;
    enlargedIconPanel->transform()->setAsFirstSibling();
    enlargedIconPanel->setActive(toVisible);
}
