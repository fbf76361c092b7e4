/*
 * Runs a challenge in which the learner types an answer on the app's own keyboard. Each set-up
 * method creates the input and keyboard, links them, and, except in practice, starts a delayed
 * step that arranges the screen for its content. The typed text is sent by onContinue or replaced
 * by a skip marker in Skip. _useWordDataModel marks a lesson, where the answer is judged on screen
 * and a second press leaves; in an assessment sending the answer ends the challenge.
 */
#include "app/challenges/WritingChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "app/ui/KeyboardComponent.h"
#include "app/ui/Style.h"
#include "app/ui/TextLines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kOpeningAudioDelay = 0.2;
constexpr const char* kExtractPrompt = "Read the text and answer the question";
constexpr const char* kPracticePrompt = "Write hello";

// Moves the upper and lower anchors and leaves the horizontal ones alone. Values are fractions of
// the parent's height from the bottom. With zeroOffsets the edges lie exactly on the anchors, so
// 0.51 to 0.65 in a parent 1000 high covers 510 to 650; without it the existing offsets still
// apply.
void setVertical(engine::RectTransform* rect, float min, float max, bool zeroOffsets = false) {
    if (!rect) return;
    rect->anchorMin = {rect->anchorMin.x, min};
    rect->anchorMax = {rect->anchorMax.x, max};
    if (zeroOffsets) {
        rect->setOffsetMin({rect->offsetMin().x, 0});
        rect->setOffsetMax({rect->offsetMax().x, 0});
    }
}

void setMin(engine::RectTransform* rect, float min) {
    if (rect) rect->anchorMin = {rect->anchorMin.x, min};
}

void setMax(engine::RectTransform* rect, float max) {
    if (rect) rect->anchorMax = {rect->anchorMax.x, max};
}

// A missing panel, child or label is passed over, so an extract panel may leave out any of its
// parts.
void setChildText(engine::GameObject* panel, const std::string& child, const std::string& text) {
    if (!panel) return;
    if (auto* t = panel->transform()->find(child)) {
        if (auto* label = t->gameObject()->getComponent<engine::Text>()) label->setText(text);
    }
}
}  // namespace

// Without an input field the answer is an empty string, so continuing still sends something.
std::string WritingChallengeComponent::_typedText() const { return _textInput ? _textInput->GetAnswer() : std::string{}; }

// Creates the input and the keyboard once; a later set-up finds them in place and keeps them.
// Either may stay null if its template or container is not set, which is why later code tests
// both.
void WritingChallengeComponent::_initInputAndKeyboard() {
    if (textInputTemplate && textInputContainer && !_textInput) {
        auto* lines = engine::instantiate(textInputTemplate.get(), textInputContainer->transform(), false);
        _textInput = lines->getComponentInChildren<TextLines>();
        // The outer rectangle is kept for the layout step, because TextLines may sit on a child
        // and the whole input has to move.
        _linesRect = lines->rectTransform();
    }
    if (keyboardTemplate && keyboardContainer && !_keyboard) {
        auto* keys = engine::instantiate(keyboardTemplate.get(), keyboardContainer->transform(), false);
        _keyboard = keys->getComponent<KeyboardComponent>();
    }
    // The correct answer stays hidden until onResult has a wrong answer to explain.
    if (correctAnswerDisplay) correctAnswerDisplay->setActive(false);
}

// Links the input and the keyboard to each other, so _initInputAndKeyboard must have run first;
// without an input nothing is linked.
void WritingChallengeComponent::_initTextInput(TextFieldType fieldType) {
    if (!_textInput) return;
    _textInput->keyboard = _keyboard;
    switch (fieldType) {
        case TextFieldType::SingleCharacter: _textInput->type = TextLines::Type::SingleChar; break;
        case TextFieldType::SingleLine: _textInput->type = TextLines::Type::SingleLine; break;
        case TextFieldType::MultiLine: _textInput->type = TextLines::Type::MultiLine; break;
        // Other field types keep the type the input already has.
        default: break;
    }
    if (_keyboard) _keyboard->lines = _textInput;
}

void WritingChallengeComponent::_setSingleLine() {
    if (_keyboard) _keyboard->canAdjustInputHeight = false;
    if (counter) counter->rectTransform()->anchoredPosition = {-30, 10};
}

void WritingChallengeComponent::_initSkipButton(bool show) {
    if (!skipBtn) return;
    skipBtn->gameObject()->setActive(show);
    if (!show) return;
    // The button shows at once but cannot be pressed until _activateSkipBtn has waited out the
    // delay.
    skipBtn->interactable = false;
    startStep(_activateSkipBtn());
}

engine::Step WritingChallengeComponent::_activateSkipBtn() {
    co_await engine::endOfFrame();
    co_await engine::seconds(skipBtnActiveDelay);
    // The button is tested again because it may have gone during the wait.
    if (skipBtn) skipBtn->interactable = true;
}

engine::Step WritingChallengeComponent::_playAudioAfter(double seconds) {
    co_await engine::seconds(seconds);
    onPlayAudio();
}

// Common set-up for both kinds of lesson: a single line, no skip button, and the audio played
// after a short pause. The layout step gets no extract and no picture, so questionAudio alone
// picks the layout: any text, even a space, gives the one with an audio button, and an empty
// string the one without.
void WritingChallengeComponent::_lessonSetUp(const std::string& questionAudio) {
    _initInputAndKeyboard();
    startStep(_adjustRectTransforms(nullptr, "", questionAudio, TextFieldType::SingleLine, false, {}));
    _setSingleLine();
    _initTextInput(TextFieldType::SingleLine);
    _initSkipButton(false);
    startStep(_playAudioAfter(kOpeningAudioDelay));
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void WritingChallengeComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                              OptionTypes optionType, const std::string& iconURL, bool help,
                                              bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    // A single space: the word challenge always has the word's audio.
    _lessonSetUp(" ");
}

void WritingChallengeComponent::initSuperChallenge(const std::vector<std::string>& options,
                                                   const std::vector<std::string>& audioClips,
                                                   const std::vector<std::string>& icons,
                                                   const std::vector<std::string>& extractID, int32_t incorrectCount,
                                                   bool showInstructionAudio) {
    BaseLessonChallengeComponent::initSuperChallenge(options, audioClips, icons, extractID, incorrectCount,
                                                     showInstructionAudio);
    // Only the first clip matters for the layout, and an empty list counts as having no audio.
    _lessonSetUp(audioClips.empty() ? std::string{} : audioClips.front());
}

void WritingChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _initInputAndKeyboard();
    // The step waits for the end of the frame before it moves anything, so the field type, counter
    // and skip button set below are in place by then.
    startStep(_adjustRectTransforms(initModel.textExtract, initModel.questionIcon, initModel.questionAudio,
                                    initModel.textFieldType, initModel.longAudio, initModel.contentAudioSource));
    _initTextInput(initModel.textFieldType);
    if (counter) {
        counter->gameObject()->setActive(true);
        // As the last sibling, the counter is drawn over the input.
        counter->transform()->setAsLastSibling();
    }
    _initSkipButton(initModel.canSkip);
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

// Practice does not run the layout step, so the positions stay as the template has them, apart
// from the zoom button's.
void WritingChallengeComponent::initTest(AssessmentChallengeInitModel initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _initInputAndKeyboard();
    _initTextInput(TextFieldType::SingleLine);
    if (_keyboard) _keyboard->canAdjustInputHeight = false;
    setPromptText(kPracticePrompt);
    if (zoomInCloseBtn) {
        const float height = static_cast<float>(engine::Screen::height());
        // The sizes are converted before dividing, since whole numbers would give 0 on a portrait
        // screen. A height of 0 gives a ratio of 0.
        const float ratio = height > 0 ? static_cast<float>(engine::Screen::width()) / height : 0;
        const auto p = zoomInCloseBtn->transform()->localPosition();
        // The button sits lower the narrower the screen is: at 1080 x 1920 the ratio is 0.5625 and
        // y is -87.5, while a square screen gives 0.
        zoomInCloseBtn->transform()->setLocalPosition({p.x, -(200 - 200 * ratio), p.z});
    }
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

// Places the parts of the screen according to what the question has. An extract comes first, then
// audio, then a picture, and last a question with neither. The parameters are values, not
// references, because the step goes on after its caller has returned and the caller's temporaries
// are gone.
engine::Step WritingChallengeComponent::_adjustRectTransforms(std::shared_ptr<LessonExtractDataModel> extract,
                                                              std::string questionIcon, std::string questionAudio,
                                                              TextFieldType fieldType, bool longAudio,
                                                              engine::Ref<engine::AudioSource> contentAudioSource) {
    co_await engine::endOfFrame();
    const bool multiline = fieldType == TextFieldType::MultiLine;
    auto* question = questionText ? questionText->rectTransform() : nullptr;
    auto* prompt = promptText ? promptText->rectTransform() : nullptr;
    auto* lines = _linesRect.get();
    auto* container = textInputContainer ? textInputContainer->rectTransform() : nullptr;
    auto* picture = challengeIcon ? challengeIcon->rectTransform() : nullptr;
    // Read after the wait, so text set during the same frame counts.
    const bool questionEmpty = !questionText || questionText->text().empty();
    const bool hasAudio = !questionAudio.empty();
    const bool hasPicture = !questionIcon.empty();
    if (extract) {
        if (textExtract) {
            textExtract->setActive(true);
            setChildText(textExtract.get(), "Header", extract->header);
            setChildText(textExtract.get(), "Body", extract->body);
            setChildText(textExtract.get(), "Footer", extract->footer);
            setVertical(textExtract->rectTransform(), 0.71f, 0.95f);
        }
        if (promptText) {
            promptText->gameObject()->setActive(true);
            // The standard prompt only fills a gap; a prompt that is already set stays.
            if (promptText->text().empty()) promptText->setText(kExtractPrompt);
        }
        setVertical(question, 0.51f, 0.65f, true);
        setVertical(container, 0.335f, 0.435f);
        if (!multiline) {
            // Here the input's band is measured inside its container, which has just been given
            // its own place.
            setVertical(lines, 0, 0.6f);
            if (counter) counter->gameObject()->setActive(false);
        }
    } else if (hasAudio) {
        if (longAudio) {
            // Long audio gets its own player in place of the simple button.
            if (audioButton) audioButton->setActive(false);
            ChallengeSupport::bindLongAudio(longAudioPlayerContainer.get(), contentAudioSource.get(), questionAudio);
        } else if (audioButton) {
            audioButton->setActive(true);
        }
        // With audio but no question text, the input moves up into the free space, and a picture
        // is not shown even if there is one.
        if (questionEmpty) {
            setVertical(lines, 0.64f, 0.73f);
        } else if (hasPicture) {
            _setIcon(questionIcon);
            setVertical(picture, 0.55f, 0.70f);
            setVertical(question, 0.425f, 0.5175f, true);
            setVertical(lines, 0.30f, 0.39f);
        } else if (multiline) {
            setVertical(question, 0.82f, 0.88f, true);
            if (longAudioPlayerContainer) {
                const auto p = longAudioPlayerContainer->transform()->localPosition();
                // The shift is taken from the current position, so running this step twice would
                // lower the player by 142.
                longAudioPlayerContainer->transform()->setLocalPosition({0, p.y - 71, 0});
            }
            setMin(container, 0.15f);
            setVertical(lines, 0.25f, 0.59f);
            setVertical(prompt, 0.90f, 0.95f, true);
        } else {
            setVertical(question, 0.65f, 0.75f, true);
            setVertical(lines, 0.50f, 0.59f);
        }
    } else if (hasPicture) {
        _setIcon(questionIcon);
        if (questionEmpty) {
            setVertical(picture, 0.72f, 0.85f);
            // Only the lower edge depends on the field type: a multi-line input reaches down to
            // 0.25, a single line stops at 0.54.
            setMin(lines, multiline ? 0.25f : 0.54f);
            setMax(lines, 0.63f);
        } else {
            setVertical(picture, 0.65f, 0.85f);
            setVertical(question, 0.55f, 0.65f, true);
            setMin(lines, multiline ? 0.25f : 0.44f);
            setMax(lines, 0.53f);
        }
    } else if (multiline) {
        setVertical(lines, 0.40f, 0.74f);
    } else {
        // Only the lower edge moves; the upper one stays where the template put it.
        setMin(lines, 0.64f);
    }
    // This covers the branches without audio. An extract that comes with audio leaves the button
    // as it was.
    if (!hasAudio && audioButton) audioButton->setActive(false);

    // The counter is placed half a second later, because its position is worked out from the
    // input's offset after the changes above.
    co_await engine::seconds(0.5);
    if (!counter) co_return;
    auto* counterRect = counter->rectTransform();
    setVertical(counterRect, 0.45f, 0.475f);
    if (multiline && lines) {
        engine::Debug::log("Writing layout: audio " + std::string(hasAudio ? "yes" : "no") + ", picture " +
                           (hasPicture ? "yes" : "no"));
        // A picture takes precedence over audio. With a lower offset of -20 the counter moves by
        // -125 with a picture, -120 with audio only and -60 with neither.
        const float factor = hasPicture ? 6.25f : hasAudio ? 6.0f : 3.0f;
        const float offset = factor * lines->offsetMin().y;
        // Both edges get the same offset, so the counter moves as a block and its height still
        // comes from the anchors.
        counterRect->setOffsetMin({counterRect->offsetMin().x, offset});
        counterRect->setOffsetMax({counterRect->offsetMax().x, offset});
    } else {
        counterRect->setOffsetMin({counterRect->offsetMin().x, 0});
        counterRect->setOffsetMax({counterRect->offsetMax().x, 0});
    }
}

// Shows the picture and gives the same sprite to the enlarged view. The icon is switched on before
// the image is fetched, so if none arrives it stays visible with the sprite it had.
void WritingChallengeComponent::_setIcon(const std::string& url) {
    if (!challengeIcon) return;
    challengeIcon->gameObject()->setActive(true);
    std::shared_ptr<engine::Texture> picture;
    CacheManager::instance().getImageFromCache(url, DataDefsManager::instance().cacheDefs.assessmentImageCache,
                                               CacheManager::getFileNamefromURL(url),
                                               [&picture](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    if (!picture) return;
    auto sprite = engine::Sprite::create(
        picture, {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())}, {0, 0});
    challengeIcon->sprite = sprite;
    if (enlargedIcon) enlargedIcon->sprite = sprite;
}

// In an assessment one press sends the answer and ends the challenge through onAnswer. In a lesson
// the first press sends it and the second, with _answered set, moves on.
void WritingChallengeComponent::onContinue() {
    if (!_useWordDataModel) {
        onAnswer(LessonChallengeAnswerEvent(_createAnswerList(_typedText()), 0, 1));
        return;
    }
    if (_answered) {
        onChallengeEnd();
        return;
    }
    BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(_createAnswerList(_typedText()), 0, 1));
    _answered = true;
}

// Passes on only the answer ids, with the other two values fixed at 0 and 1. An assessment then
// ends at once, while a lesson stays open so the result can be seen.
void WritingChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(eventData.answerWordIDs, 0, 1));
    if (!_useWordDataModel) {
        onChallengeEnd();
    } else {
        _answered = true;
    }
}

// The marker takes the same path as a typed answer, so skipping ends an assessment too.
void WritingChallengeComponent::Skip() { onAnswer(LessonChallengeAnswerEvent(_createAnswerList(kSkippedAnswer), 0, 1)); }

void WritingChallengeComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
}

void WritingChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                         bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
    // An assessment shows no marking; the border and the correct answer appear only in a lesson.
    if (!_useWordDataModel) return;
    if (_textInput) _textInput->SetBorder(correct);
    if (correct || !correctAnswerDisplay) return;
    correctAnswerDisplay->setActive(true);
    // The search includes inactive children, so a label that is switched off is still filled in.
    if (auto* text = correctAnswerDisplay->getComponentInChildren<engine::Text>(true)) text->setText(correctWord);
    if (auto* indicator = correctAnswerDisplay->transform()->find("CorrectIndicator")) {
        indicator->gameObject()->setActive(true);
        if (auto* image = indicator->gameObject()->getComponent<engine::Image>()) {
            image->color = Style::colour(&ColourDataDefs::appGreenV2);
        }
    }
}

void WritingChallengeComponent::EnlargeIcon() {
    if (!enlargedIconPanel) return;
    // The panel is moved to the end of its siblings so that it covers parts added or reordered
    // since, such as the counter.
    enlargedIconPanel->transform()->setAsLastSibling();
    enlargedIconPanel->setActive(true);
}

void WritingChallengeComponent::CloseEnlargedIcon() {
    if (enlargedIconPanel) enlargedIconPanel->setActive(false);
}
