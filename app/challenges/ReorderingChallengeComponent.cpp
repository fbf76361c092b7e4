/*
 * Lists the options in random order and sends the order the learner leaves them in. The answer is
 * not tracked while dragging: on submission onAnswer walks the panel's children, collects their
 * IDs and joins them into one text. Submitting also ends the challenge, so there is no separate
 * continue step.
 */
#include "app/challenges/ReorderingChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/challenges/ReorderingChallengeAnswerOption.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

std::string ReorderingChallengeComponent::joinOrder(const std::vector<std::string>& options) {
    std::string text;
    for (size_t i = 0; i < options.size(); ++i) {
        if (i) text += ",";
        // Escaping keeps a comma inside an option apart from a separator: {"a,b", "c"} becomes
        // a\,b,c and not a,b,c, which would read as three options. An empty list gives an empty
        // text.
        for (char c : options[i]) {
            if (c == ',') text += '\\';
            text += c;
        }
    }
    return text;
}

void ReorderingChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    auto* panel = optionPanel ? optionPanel->transform() : nullptr;
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& entry) {
        auto* option = ChoiceChallengeOptions::instantiateOption<ReorderingChallengeAnswerOption>(*this, panel);
        if (option) option->setWordData(_optionID(entry), _optionID(entry), transform());
    });
    hideSkipButton();
    if (!initModel.questionAudio.empty()) {
        if (initModel.longAudio) {
            // Long audio gets its own player, so the plain audio button is hidden; otherwise the
            // button is shown. Both kinds start by themselves after 0.2 seconds.
            ChallengeSupport::bindLongAudio(longAudioPlayerContainer.get(), initModel.contentAudioSource.get(),
                                            initModel.questionAudio);
            if (audioButtonObj) audioButtonObj->setActive(false);
        } else if (audioButtonObj) {
            audioButtonObj->setActive(true);
        }
        startStep(_playAudioAfter(0.2));
    }
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    // Any order is a valid submission, including the one first drawn, so continuing is enabled
    // from the start.
    onEnableContinue("");
}

engine::Step ReorderingChallengeComponent::_playAudioAfter(double seconds) {
    co_await engine::seconds(seconds);
    onPlayAudio();
}

void ReorderingChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& /*eventData*/) {
    // A second submission is dropped here, before it could send another answer or end the
    // challenge again.
    if (_answered) return;
    std::vector<std::string> order;
    if (optionPanel) {
        // Child order is the order on screen, so dragging must move the options among the panel's
        // children. Children without the option component are skipped.
        for (auto* child : optionPanel->transform()->children()) {
            if (auto* option = child->gameObject()->getComponent<ReorderingChallengeAnswerOption>()) {
                order.push_back(option->wordID());
            }
        }
    }
    BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(_createAnswerList(joinOrder(order)), 0, 1));
    onChallengeEnd();
}

void ReorderingChallengeComponent::onChallengeReordered() { onAnswer(LessonChallengeAnswerEvent()); }
