/*
 * Runs a word-writing exercise in stages: trace the word, write it freely, then see a scored
 * result. Each stage object slides in from below as the last one leaves at the top, and
 * `_stageType` says what a press on continue does next. The free stage ends with an upload; its
 * reply fills the results stage and reports score and answer, while a failure opens a pop-up that
 * leads to a retry. `_draw` follows the surface most recently prepared, whereas `stage` changes
 * only when a slide has finished. Retry starts again at tracing and keeps the results stage for
 * reuse.
 */
#include "app/challenges/HandwritingWordsChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/HandwritingPredictionDataModel.h"
#include "app/challenges/SpeakingChallengeComponent.h"
#include "app/data/UserDownloadComponent.h"
#include "app/ui/Style.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kOpeningAudioDelay = 0.5;
// Slides are measured in stage heights. At 2 per second, a slide to 1.1 takes about 0.55 seconds,
// and the extra tenth keeps a gap between the two stages.
constexpr float kSlideRate = 2;
constexpr float kSlideEnd = 1.1f;
constexpr const char* kUploadName = "temp_words";
constexpr const char* kUploadType = "words";

// Gives null when the object, the path or the text is missing, so callers need one test only.
engine::Text* textOf(engine::GameObject* object, const std::string& path) {
    if (!object) return nullptr;
    auto* found = object->transform()->find(path);
    return found ? found->gameObject()->getComponent<engine::Text>() : nullptr;
}

// Sets state and colour together. Despite the name, the colour is the caller's choice: orange and
// red are passed as well as grey.
void greyButton(engine::Button* button, Colour32 ColourDataDefs::*colour, bool interactable) {
    if (!button) return;
    button->interactable = interactable;
    if (auto* image = button->getComponent<engine::Image>()) image->color = Style::colour(colour);
}
}  // namespace

using TovikLibs::Generic::EventsDispatcher;

// Each limit belongs to the band above it: 69.9 gives Text60 and 70 gives Text70. The lowest band
// takes everything under 70, and 100 or more takes the last one. A score of exactly 0 doesn't come
// here, as the reply handler treats it apart.
const char* HandwritingWordsChallengeComponent::bandTextID(float percentage) {
    if (percentage < 70) return "LChallenge46UpperText60";
    if (percentage < 80) return "LChallenge46UpperText70";
    if (percentage < 90) return "LChallenge46UpperText80";
    if (percentage < 100) return "LChallenge46UpperText90";
    return "LChallenge46UpperText100";
}

engine::Button* HandwritingWordsChallengeComponent::_stageButton(engine::GameObject* stage) {
    if (!stage) return nullptr;
    auto* found = stage->transform()->find("ContinueButton");
    return found ? found->gameObject()->getComponent<engine::Button>() : nullptr;
}

// Moves a stage by its anchors, so distances scale with the parent's height: 0 fills the parent,
// -1.1 is below it and 1.1 above it. Zero offsets keep the stage exactly the parent's size.
void HandwritingWordsChallengeComponent::_setStageAnchors(engine::GameObject* stage, float bottom) {
    if (!stage) return;
    auto* rect = stage->rectTransform();
    rect->anchorMin = {0, bottom};
    rect->anchorMax = {1, bottom + 1};
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
}

// Copies the template under this object and sets its two texts. The copy is not wired yet:
// _prepareStage has to follow, and `stage` is left for the caller or the slide to set.
engine::GameObject* HandwritingWordsChallengeComponent::_initTraceStage() {
    if (!traceStageTemplate) return nullptr;
    auto* next = engine::instantiate(traceStageTemplate.get(), transform(), false);
    if (auto* instruction = textOf(next, "Instruction")) instruction->setText(ChallengeSupport::text("LChallenge46PromptTracing"));
    if (auto* button = _stageButton(next)) {
        if (auto* label = textOf(button->gameObject(), "Text")) label->setText(ChallengeSupport::text("LResultsContinueUnlocalised"));
    }
    return next;
}

// Wires a stage's surface and continue button and sets the surface up.
void HandwritingWordsChallengeComponent::_prepareStage(engine::GameObject* next) {
    // From here on `_draw` is the new surface, so anything still to be done to the old one must
    // come before this call. Inactive children are searched too.
    _draw = next ? next->getComponentInChildren<DrawComponent>(true) : nullptr;
    engine::Ref<HandwritingWordsChallengeComponent> self(this);
    if (_draw && _draw->audioBtn) {
        _draw->audioBtn->onClick.addListener(this, "onPlayAudio", [self] {
            if (self) self->onPlayAudio();
        });
    }
    if (auto* button = _stageButton(next)) {
        button->onClick.addListener(this, "NextStage", [self] {
            if (self) self->NextStage();
        });
        // Off until EnableContinueButton is called, so a stage can't be left before then.
        button->interactable = false;
    }
    // The surface keeps the size its writing area gives it: widened by a share of the canvas height it
    // would run past the screen's edges on a portrait phone.
    if (_draw) _draw->Init(this);
}

void HandwritingWordsChallengeComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                                       OptionTypes optionType, const std::string& iconURL, bool help,
                                                       bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    // The final button stands in as the base class's continue button. It is set after the base
    // set-up and stays off until a result above zero arrives.
    continueButton = finalContinueBtn;
    if (finalContinueBtn) {
        engine::Ref<HandwritingWordsChallengeComponent> self(this);
        finalContinueBtn->onClick.addListener(this, "onChallengeEnd", [self] {
            if (self) self->onChallengeEnd();
        });
        finalContinueBtn->interactable = false;
    }
    // With no options, or a null first one, word and id are empty and the screen is still built.
    const auto word = options.empty() ? nullptr : options.front();
    _targetWord = word ? word->targetWord : std::string{};
    _wordID = word ? word->wordID : std::string{};
    stage = _initTraceStage();
    // Has to come before the word is set, because this call is what finds the surface holding the
    // tracing text.
    _prepareStage(stage.get());
    if (_draw && _draw->tracingText) _draw->tracingText->setText(_targetWord);
    if (resultTargetText) resultTargetText->setText(_targetWord);
    if (loadingHeaderText) loadingHeaderText->setText(ChallengeSupport::text("LChallenge46LoadingHeader"));
    if (loadingBodyText) loadingBodyText->setText(ChallengeSupport::text("LChallenge46LoadingBody"));
    if (greatWorkText) greatWorkText->setText(ChallengeSupport::text("LChallenge46GreatWork"));
    if (retryText) retryText->setText(ChallengeSupport::text("LChallenge46Retry"));
    startStep(_playOpeningAudio());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

engine::Step HandwritingWordsChallengeComponent::_playOpeningAudio() {
    co_await engine::seconds(kOpeningAudioDelay);
    onPlayAudio();
}

// Left empty on purpose of the flow here: continuing is decided by the recognition reply, which
// calls the base version by its qualified name.
void HandwritingWordsChallengeComponent::onEnableContinue(const std::string& /*correctWord*/) {}

void HandwritingWordsChallengeComponent::EnableContinueButton() {
    // Acts on the stage held in `stage`, which during a slide is still the one leaving.
    if (auto* button = _stageButton(stage.get())) button->interactable = true;
}

void HandwritingWordsChallengeComponent::NextStage() {
    // A press during a slide is ignored; otherwise a second stage would be started before the
    // first has settled.
    if (isTransitioning) return;
    if (_draw) _draw->hasStageFinished = true;
    if (_stageType == StageType::Trace) {
        auto* next = engine::instantiate(stage.get(), transform(), false);
        // The free stage is a copy of the traced one without the word to follow. The text is
        // destroyed at once, since a delayed destroy would leave it there while the copy is
        // prepared below.
        if (auto* tracing = next->transform()->find("WritingArea/TracingText")) engine::destroyImmediate(tracing->gameObject());
        // Placed below the view before the slide starts, so it doesn't cover the old stage for a
        // frame.
        _setStageAnchors(next, -kSlideEnd);
        if (_draw) _draw->tracingText = nullptr;
        _prepareStage(next);
        startStep(_stageTransition(next, true));
        _stageType = StageType::Free;
        onPlayAudio();
        return;
    }
    if (_stageType == StageType::Free) {
        // Stops a second press from uploading the same writing again. Retry clears the flag.
        if (_resultsReached) return;
        _resultsReached = true;
        if (resultWrittenImage && _draw) resultWrittenImage->texture = _draw->texture2D;
        startStep(_uploadChallengeImage());
    }
}

// Slides `next` in from below while the current stage leaves at the top. With f at 0.55, halfway,
// the new stage stands at -0.55 and the old one at 0.55. A 16 ms frame adds 0.032.
engine::Step HandwritingWordsChallengeComponent::_stageTransition(engine::Ref<engine::GameObject> next,
                                                                  bool destroyOldStage) {
    isTransitioning = true;
    // The leaving stage is kept in a local, as `stage` itself is replaced at the end.
    engine::Ref<engine::GameObject> old = stage;
    if (next) next->setActive(true);
    float f = 0;
    while (f < kSlideEnd) {
        co_await engine::endOfFrame();
        // Capped at the end value, so a long frame can't carry the stages past their places.
        f = std::min(kSlideEnd, f + kSlideRate * static_cast<float>(engine::Time::deltaTime()));
        _setStageAnchors(next.get(), f - kSlideEnd);
        _setStageAnchors(old.get(), f);
    }
    if (old && old != next) {
        if (destroyOldStage) {
            // Trace and free stages are destroyed once out of view. The results stage, left
            // through Retry, is instead parked below, ready for the next result.
            engine::destroy(old.get());
        } else {
            _setStageAnchors(old.get(), -kSlideEnd);
        }
    }
    _setStageAnchors(next.get(), 0);
    stage = next;
    isTransitioning = false;
}

engine::Step HandwritingWordsChallengeComponent::_uploadChallengeImage() {
    // The slide runs alongside the upload. It destroys the free stage when it ends, so the picture
    // is encoded right below, before this step first waits.
    startStep(_stageTransition(resultsStage, true));
    greyButton(finalContinueBtn.get(), &ColourDataDefs::appGrey, false);
    greyButton(retryButton.get(), &ColourDataDefs::appGrey, false);
    std::vector<uint8_t> bytes;
    if (_draw && _draw->texture2D) {
        const std::string png = _draw->texture2D->encodeToPNG();
        bytes.assign(png.begin(), png.end());
    }
    co_await engine::endOfFrame();
    // The results stage may still show an earlier attempt, so its contents are hidden behind the
    // loading display until the reply comes.
    if (loadingObject) loadingObject->setActive(true);
    for (const auto& hidden : {resultsObject, referenceImage}) {
        if (hidden) hidden->setActive(false);
    }
    if (resultWrittenImage) resultWrittenImage->gameObject()->setActive(false);
    auto* uploads = engine::GameObject::findObjectOfType<UserDownloadComponent>();
    // With nothing to upload through, the learner gets the same error and retry as after a failed
    // upload.
    if (!uploads) {
        if (finalContinueBtn) finalContinueBtn->interactable = false;
        ShowResultsError();
        co_return;
    }
    // The reply can arrive long after this step has ended, so both callbacks hold a Ref and test
    // it first.
    engine::Ref<HandwritingWordsChallengeComponent> self(this);
    uploads->uploadChallengeImage(
        bytes, kUploadName, _targetWord, kUploadType,
        [self](const std::string& reply) {
            if (self) self->onUploadReply(reply);
        },
        [self] {
            if (!self) return;
            if (self->finalContinueBtn) self->finalContinueBtn->interactable = false;
            self->ShowResultsError();
        });
}

void HandwritingWordsChallengeComponent::onUploadReply(const std::string& reply) {
    std::string shown;
    const auto percentage = HandwritingReply::readWordsAccuracy(reply, shown);
    // A reply that can't be read is treated like a failed upload: no score and no answer are
    // reported.
    if (!percentage) {
        if (finalContinueBtn) finalContinueBtn->interactable = false;
        ShowResultsError();
        return;
    }
    greyButton(retryButton.get(), &ColourDataDefs::appPremiumOrange, true);
    if (resultWrittenImage) resultWrittenImage->gameObject()->setActive(true);
    if (referenceImage) referenceImage->setActive(true);
    if (loadingObject) loadingObject->setActive(false);
    if (resultsObject) resultsObject->setActive(true);
    int32_t score = 0;
    std::string answer;
    // Only an accuracy of exactly 0 counts as a miss; even 1 takes the good result and allows the
    // learner to continue.
    if (*percentage != 0) {
        if (finalContinueBtn) finalContinueBtn->interactable = true;
        // The qualified name is needed, because this class's own override does nothing.
        BaseLessonChallengeComponent::onEnableContinue("");
        if (resultBad) resultBad->setActive(false);
        if (resultGood) resultGood->setActive(true);
        if (resultAccuracyText) {
            std::string line = ChallengeSupport::text("LChallenge46Accuracy");
            const std::string marker = "{ACCURACY}";
            // Puts in the accuracy as received, so "69.5%" keeps its sign. A text without the
            // marker is shown unchanged.
            if (auto at = line.find(marker); at != std::string::npos) line.replace(at, marker.size(), shown);
            resultAccuracyText->setText(line);
        }
        _setResultText(bandTextID(*percentage), true);
        // Halves go to the even number: 72.5 gives 72 and 69.5 gives 70. The text band above uses
        // the unrounded value, so 69.5 still gets the Text60 line.
        score = engine::text::roundHalfEvenToInt32(static_cast<double>(*percentage));
        answer = _wordID;
    } else {
        if (resultBad) resultBad->setActive(true);
        if (resultGood) resultGood->setActive(false);
        // Replaces the orange set above for both outcomes; retrying is the only way on after a
        // miss.
        greyButton(retryButton.get(), &ColourDataDefs::appRedV2, true);
        if (finalContinueBtn) finalContinueBtn->interactable = false;
        if (badResultUpperText) badResultUpperText->setText(ChallengeSupport::text("LChallenge46UpperTextBad"));
        if (badResultLowerText) badResultLowerText->setText(ChallengeSupport::text("LChallenge46AccuracyBad"));
    }
    LessonChallengeReportScoreEvent scoreEvent(score);
    onReportScore(scoreEvent);
    // On a miss the answer is still empty at this point, so the word's id is sent only for a score
    // above 0.
    BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(_createAnswerList(answer), 0, 1));
    // In this state NextStage does nothing more; the way back is Retry.
    _stageType = StageType::Final;
}

void HandwritingWordsChallengeComponent::_setResultText(const std::string& textID, bool isAccuracyLargerThanZero) {
    // One text entry can hold several lines, and pickLine chooses the one to show. The flag
    // decides which panel's upper text receives it.
    const std::string line = SpeakingChallengeComponent::pickLine(ChallengeSupport::text(textID));
    if (auto* text = isAccuracyLargerThanZero ? goodResultUpperText.get() : badResultUpperText.get()) text->setText(line);
}

// Reached from the results as well as from the error pop-up. A fresh tracing stage is prepared,
// moved below the view and slid in, and the results stage is kept.
void HandwritingWordsChallengeComponent::Retry() {
    if (_stageType == StageType::Final && resultBad) resultBad->setActive(false);
    auto* next = _initTraceStage();
    _prepareStage(next);
    if (_draw && _draw->tracingText) _draw->tracingText->setText(_targetWord);
    _setStageAnchors(next, -kSlideEnd);
    startStep(_stageTransition(next, false));
    _stageType = StageType::Trace;
    // Without this, the next free stage would take the press on continue but never upload.
    _resultsReached = false;
    if (finalContinueBtn) finalContinueBtn->interactable = false;
    if (resultWrittenImage) resultWrittenImage->gameObject()->setActive(false);
}

void HandwritingWordsChallengeComponent::ShowResultsError() {
    if (!popUp) return;
    popUp->gameObject()->setActive(true);
    // As the last sibling, the pop-up lies over the stages, including any created since it was
    // last shown.
    popUp->transform()->setAsLastSibling();
    if (popUp->uiOKButton) popUp->uiOKButton->onClick.removeAllListeners();
    popUp->setText(ChallengeSupport::text("LChallenge46Retry"), ChallengeSupport::text("LChallenge37PromptResultsError"));
    if (popUp->eventsDispatcher()) {
        // Listens for one press. The handler removes this listener again, so each error adds it
        // once and takes it away once.
        popUp->eventsDispatcher()->listenerAdd(EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
            this, &HandwritingWordsChallengeComponent::_onResultsPopUpButtonPress));
    }
}

void HandwritingWordsChallengeComponent::_onResultsPopUpButtonPress(const PopUpDialogControllerStandard::PressEvent&) {
    // Removed before Retry, or a later pop-up would call this handler twice for a single press and
    // start two stages.
    popUp->eventsDispatcher()->listenerRemove(EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
        this, &HandwritingWordsChallengeComponent::_onResultsPopUpButtonPress));
    popUp->gameObject()->setActive(false);
    Retry();
}
