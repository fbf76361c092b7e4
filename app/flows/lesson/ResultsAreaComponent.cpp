/*
 * Fills the report card from ready-made texts and numbers, then decides what a press on continue
 * means: open the games prompt, close it, or leave. The prompt flags carry that decision from one
 * press to the next and are cleared each time the card is filled. Leaving is sent through a
 * dispatcher that exists from _submAwake to _submOnDestroy, so listeners have to be added in
 * between.
 */
#include "app/flows/lesson/ResultsAreaComponent.h"

#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/SourceTextConverter.h"
#include "app/services/StringUtil.h"
#include "app/ui/Style.h"
#include "app/flows/lesson/LessonListeners.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace {

void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->setText(value);
}

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

}  // namespace

void ResultsAreaComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

// Drops the dispatcher pointer as well as destroying the dispatcher, so a late press or listener
// call finds null and does nothing. The converters attached to the labels are destroyed here too.
void ResultsAreaComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
    for (const auto* label : {&headerText, &descriptorText, &lessonText, &scorePointsPrompt, &accuracyPromptText,
                              &strengthPromptText, &wordsPromptText, &continueButton}) {
        if (!*label) continue;
        if (auto* converter = (*label)->gameObject()->getComponent<SourceTextConverter>()) converter->destroy();
    }
}

int32_t ResultsAreaComponent::starCount(int32_t accuracy) {
    // Rounds down, so a star is lit only when its full fifth is reached: 79 gives 3.95 and lights
    // 3, 80 lights 4, 100 lights 5 and 19 lights none.
    return static_cast<int32_t>(std::floor(static_cast<float>(accuracy) / 100.0f * 5.0f));
}

void ResultsAreaComponent::intResultsScreen(const std::string& header, const std::string& descriptor,
                                            const std::string& lessonTitle, const std::string& scorePrompt,
                                            const std::string& accuracyPrompt, const std::string& strengthPrompt,
                                            const std::string& strength, const std::string& wordsPrompt,
                                            const std::string& wordsText, int32_t score, int32_t accuracy,
                                            const std::string& continueText, bool excludeGames, bool localise) {
    (void)lessonTitle;
    // These four fields start afresh with each report card, so a prompt offered on an earlier card
    // does not block a new offer.
    _localise = localise;
    _canShowGamesPrompt = !excludeGames;
    _gamePromptShown = false;
    _showingGamesPrompt = false;

    setText(headerText, header);
    setText(descriptorText, descriptor);
    setText(continueButton, continueText);
    setText(scorePointsPrompt, scorePrompt);
    setText(scorePoints, StringUtil::toComma(score));
    setText(strengthPromptText, strengthPrompt);
    setText(strengthText, strength);
    setText(wordsPromptText, wordsPrompt);
    setText(wordsLearnedText, wordsText);
    setText(accuracyPromptText, accuracyPrompt);

    const int32_t stars = starCount(accuracy);
    // The loop stops at the shorter of the star count and the image list, so a scene with fewer
    // images is not read past its end; an accuracy below 20 colours nothing.
    for (int32_t i = 0; i < stars && i < static_cast<int32_t>(accuracyStars.size()); ++i) {
        if (accuracyStars[static_cast<size_t>(i)]) {
            accuracyStars[static_cast<size_t>(i)]->color = Style::colour(&ColourDataDefs::newAppOrange);
        }
    }

    if (auto* landscapeHeader = engine::GameObject::find("LandscapeHeaderBar")) landscapeHeader->setActive(false);
    auto& users = UserDataManager::instance();
    if (workplaceTheme) workplaceTheme->setActive(users.isAdultUI());
    if (topPanel) topPanel->preferredHeightValue = 324;
    // Anyone who is not a student gets the primary character whatever their interface; a student
    // gets it only with the primary interface.
    if (primaryCharacter) primaryCharacter->setActive(!users.userIsStudent() || users.isPrimaryUI());
    if (secondaryCharacter) secondaryCharacter->setActive(users.isSecondaryUI());
    if (manualMask) manualMask->setActive(false);
    // The hiding step is started only if the card is active in the hierarchy; otherwise the
    // progress panel and report button stay as they are.
    if (gameObject()->activeInHierarchy()) startStep(_hideProgress());
}

// Lets three frames end before hiding, so both objects remain visible for that short time after
// the card is filled.
engine::Step ResultsAreaComponent::_hideProgress() {
    for (int i = 0; i < 3; ++i) co_await engine::endOfFrame();
    if (progressPanel) progressPanel->setActive(false);
    if (reportButton) reportButton->setActive(false);
}

// Every condition must hold: no game played yet, not the adult interface, no offer made on this
// card, games not excluded by the caller, and at least two completed lessons in the selected
// category. With no category selected, the count is asked for an empty ID.
bool ResultsAreaComponent::_canOfferGames() const {
    auto& users = UserDataManager::instance();
    return !users.hasPlayedGame() && !users.isAdultUI() && !_gamePromptShown && _canShowGamesPrompt &&
           users.getLessonsCompleteCount(users.selectedCategoryID.value_or(""), true) > 1;
}

void ResultsAreaComponent::onContinue() {
    auto& users = UserDataManager::instance();
    // The lesson selection is cleared before the branches, so it is gone even when this press
    // merely opens or closes the games prompt.
    users.selectedLessonID.reset();
    users.selectedLessonIsCustom = false;
    if (_canOfferGames()) {
        // Raised before the prompt opens, which makes _canOfferGames false from here on. If the
        // offer applies, the first press opens the prompt, the second closes it through the branch
        // below, and the third leaves for the learning journey.
        _gamePromptShown = true;
        onShowGamesPrompt();
        return;
    }
    if (_showingGamesPrompt) {
        _showingGamesPrompt = false;
        if (gamePrompt) gamePrompt->setActive(false);
        return;
    }
    _sendContinueEvent(LessonExitEvent::ExitTypes::LearningJourney);
}

void ResultsAreaComponent::onShowGamesPrompt() {
    _showingGamesPrompt = true;
    if (gamePrompt) {
        gamePrompt->setActive(true);
        if (auto* rect = gamePrompt->rectTransform()) Style::stretch(rect);
    }
    // The suffix selects the text: with _localise set the header ID is "LGamePromptHeader",
    // without it "LGamePromptHeaderUnlocalised".
    const std::string twin = _localise ? "" : "Unlocalised";
    setText(gamePromptHeader, text("LGamePromptHeader" + twin));
    setText(gamePromptBody, text("LGamePromptBody" + twin));
    setText(gamePromptPlay, text("LGamePromptPlay" + twin));
    setText(gamePromptQuit, text("LGamePromptQuit" + twin));
}

// Leaves by the same exit as continue but skips the games offer.
void ResultsAreaComponent::onViewFlashCards() { _sendContinueEvent(LessonExitEvent::ExitTypes::LearningJourney); }

void ResultsAreaComponent::onGoToGames() { _sendContinueEvent(LessonExitEvent::ExitTypes::Games); }

// The event also tells listeners whether the games prompt was offered on this card, even if it has
// been closed since.
void ResultsAreaComponent::_sendContinueEvent(LessonExitEvent::ExitTypes exitTo) {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonExitEvent(exitTo, _gamePromptShown));
}

void ResultsAreaComponent::addListenerOnContinue(const ExitListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void ResultsAreaComponent::removeListenerOnContinue(const ExitListener& listener) {
    LessonListeners::remove(_eventsDispatcher, listener);
}
