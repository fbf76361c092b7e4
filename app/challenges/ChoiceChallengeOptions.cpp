/*
 * Takes a choice challenge from its options to its verdict: options are drawn at random and copied
 * from the challenge's template, `answerChoice` handles a tap, and `reveal` colours the outcome.
 * The panel's children are the shared state, since marking and revealing walk them and match each
 * option by `wordID`. `useWordDataModel` separates lesson mode, which accepts one answer, from
 * assessment mode, where a later tap replaces the choice.
 */
#include "app/challenges/ChoiceChallengeOptions.h"

#include "app/challenges/MatchIconAnswerOption.h"
#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace ChoiceChallengeOptions {

namespace {

constexpr double kRightRevealDelayAfterWrong = 1.5;

void disableOptionButtons(BaseLessonChallengeAnswerOptionComponent* option) {
    disableButtons(option->transform());
}

engine::Step revealLater(engine::Ref<BaseLessonChallengeAnswerOptionComponent> option, double delay,
                         Colour32 colour) {
    co_await engine::seconds(delay);
    // The option may have been destroyed during the wait, so it is tested again before use.
    if (!option) co_return;
    option->showSelector(colour);
    disableOptionButtons(option.get());
}

}  // namespace

void drawInRandomOrder(std::vector<BaseLessonChallengeComponent::Option>& options,
                       const std::function<void(const BaseLessonChallengeComponent::Option&)>& make) {
    while (!options.empty()) {
        // The result is used as an index straight away, so the upper bound has to be exclusive:
        // with three entries left it may be 0, 1 or 2.
        const int32_t index = Shuffle::random(0, static_cast<int32_t>(options.size()));
        // The entry is copied because `erase` destroys or overwrites the element, and it is
        // already out of the list when `make` runs.
        const auto entry = options[static_cast<size_t>(index)];
        options.erase(options.begin() + index);
        make(entry);
    }
}

MatchSourceTargetAnswerOptionComponent* createTextOption(BaseLessonChallengeComponent& challenge,
                                                         engine::Transform* panel, const std::string& id,
                                                         const std::string& text) {
    auto* option = instantiateOption<MatchSourceTargetAnswerOptionComponent>(challenge, panel);
    if (option) option->setWordData(id, text);
    return option;
}

MatchIconAnswerOption* createIconOption(BaseLessonChallengeComponent& challenge, engine::Transform* panel,
                                        const BaseLessonChallengeComponent::Option& entry,
                                        const std::string& cachePath) {
    auto* option = instantiateOption<MatchIconAnswerOption>(challenge, panel);
    if (!option) return nullptr;
    // An entry holding a null word fits neither branch, and the option comes back without word
    // data.
    if (const auto* word = std::get_if<std::shared_ptr<WordDataModel>>(&entry); word && *word) {
        const bool photo = !(*word)->photoURL.empty();
        option->setWordData((*word)->wordID, photo ? (*word)->photoURL : (*word)->iconURL, photo, cachePath);
    } else if (const auto* address = std::get_if<std::string>(&entry)) {
        option->setWordData(*address, *address, false, cachePath);
    }
    return option;
}

bool answerChoice(BaseLessonChallengeComponent& challenge, engine::Transform* panel,
                  const LessonChallengeAnswerEvent& eventData, std::string& selectedWord, bool& answered) {
    const std::string first = eventData.answerWordIDs.empty() ? std::string{} : eventData.answerWordIDs.front();
    const LessonChallengeAnswerEvent answer(eventData.answerWordIDs, 0, 1);
    if (challenge.useWordDataModel()) {
        if (answered) return false;
        selectedWord = first;
        // The qualified name runs the base version and not an override, so a screen whose own
        // `onAnswer` calls this function is not entered again.
        challenge.BaseLessonChallengeComponent::onAnswer(answer);
        answered = true;
        // False is returned for the accepted tap too, so in lesson mode the result never tells the
        // screen to enable its continue button.
        return false;
    }
    challenge.BaseLessonChallengeComponent::onAnswer(answer);
    markChoice(panel, first);
    return true;
}

void markChoice(engine::Transform* panel, const std::string& answerID) {
    if (!panel) return;
    for (int32_t i = 0; i < panel->childCount(); ++i) {
        auto* option = panel->getChild(i)->gameObject()->getComponent<BaseLessonChallengeAnswerOptionComponent>();
        if (!option) continue;
        if (option->wordID() == answerID) {
            option->setSelected();
        } else {
            option->setDeselected();
        }
    }
}

void reveal(BaseLessonChallengeComponent& challenge, engine::Transform* panel, const std::string& correctWord,
            const std::string& selectedWord, bool answerWasRight) {
    if (!panel) return;
    const auto& colours = DataDefsManager::instance().colourDefs;
    for (int32_t i = 0; i < panel->childCount(); ++i) {
        auto* option = panel->getChild(i)->gameObject()->getComponent<BaseLessonChallengeAnswerOptionComponent>();
        if (!option) continue;
        // The right option is tested first. After a right answer both ids are equal, and this
        // order makes the option green instead of red.
        if (option->wordID() == correctWord) {
            if (answerWasRight) {
                option->showSelector(colours.appGreenV2);
            } else {
                challenge.startStep(revealLater(option, kRightRevealDelayAfterWrong, colours.appGreenV2));
            }
        } else if (option->wordID() == selectedWord) {
            option->showSelector(colours.appRedV2);
        }
        // Taps end at once for all options, including the right one that is still waiting for its
        // colour.
        disableOptionButtons(option);
    }
}

void disableButtons(engine::Transform* root) {
    if (!root) return;
    for (auto* button : root->gameObject()->getComponentsInChildren<engine::Button>(true)) {
        // Removing the listeners as well means that a button made interactable again later still
        // does nothing until it is bound anew.
        button->onClick.removeAllListeners();
        button->interactable = false;
    }
}

}  // namespace ChoiceChallengeOptions
