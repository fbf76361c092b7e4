#pragma once
// What the choice challenges share: building their options in a uniformly random order, marking the
// current choice in assessment mode, and the reveal of right and wrong after a lesson verdict.

#include <functional>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "engine/core/Runtime.h"

class BaseLessonChallengeAnswerOptionComponent;
class MatchIconAnswerOption;
class MatchSourceTargetAnswerOptionComponent;

namespace ChoiceChallengeOptions {

// Empties `options`, handing each entry to `make` in a uniformly drawn order.
void drawInRandomOrder(std::vector<BaseLessonChallengeComponent::Option>& options,
                       const std::function<void(const BaseLessonChallengeComponent::Option&)>& make);

// A copy of the challenge's option template under `panel`, with the challenge's `onAnswer` as its
// select listener; none when the template has no option of type T.
template <class T>
T* instantiateOption(BaseLessonChallengeComponent& challenge, engine::Transform* panel) {
    if (!challenge.optionTemplate || !panel) return nullptr;
    engine::GameObject* copy = engine::instantiate(challenge.optionTemplate.get(), panel, false);
    auto* option = copy->getComponent<T>();
    if (!option) return nullptr;
    option->addListenerOnSelect({&challenge, &BaseLessonChallengeComponent::onAnswer});
    return option;
}

MatchSourceTargetAnswerOptionComponent* createTextOption(BaseLessonChallengeComponent& challenge,
                                                         engine::Transform* panel, const std::string& id,
                                                         const std::string& text);

// A picture option: a word shows its photo (photo view) or else its icon; a string is the address.
MatchIconAnswerOption* createIconOption(BaseLessonChallengeComponent& challenge, engine::Transform* panel,
                                        const BaseLessonChallengeComponent::Option& entry,
                                        const std::string& cachePath);

// The answer path of the choice screens. Lesson mode: only the first tap counts; it is recorded in
// `selectedWord`, sent, and `answered` is set. Assessment mode: every tap is sent and marked; true
// is returned so that the screen enables its continue button.
bool answerChoice(BaseLessonChallengeComponent& challenge, engine::Transform* panel,
                  const LessonChallengeAnswerEvent& eventData, std::string& selectedWord, bool& answered);

// Exactly the option whose id is `answerID` carries the selected background.
void markChoice(engine::Transform* panel, const std::string& answerID);

// The right option turns `appGreenV2` (at once after a right answer, 1.5 s later after a wrong one),
// a wrongly chosen one `appRedV2` at once; every option stops taking taps.
void reveal(BaseLessonChallengeComponent& challenge, engine::Transform* panel, const std::string& correctWord,
            const std::string& selectedWord, bool answerWasRight);

// Every button under `root` loses its run-time click listeners and stops taking taps.
void disableButtons(engine::Transform* root);

}  // namespace ChoiceChallengeOptions
