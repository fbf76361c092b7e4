/*
 * Gives the small widgets their behaviour. The difficulty tab and the grammar container each own a
 * dispatcher that is created on awake under the object's name and destroyed with the object, so
 * adding a listener outside that span silently does nothing. A tap ends in a dispatch on that
 * private dispatcher. The timed message counts frame time in Update, while the graduation panel
 * and the language marker read the user's data once in Start and do not follow later changes.
 */
#include "app/flows/journey/JourneyInfoWidgets.h"

#include <stdexcept>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/LessonEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {
// Removing a listener that was never added makes listenerRemove throw invalid_argument, which is
// ignored here so that teardown code need not track what it added. Other exceptions still pass
// through.
template <class T>
void removeQuietly(const std::shared_ptr<EventsDispatcher>& dispatcher, const EventsDispatcher::Callback<T>& listener) {
    if (!dispatcher) return;
    try {
        dispatcher->listenerRemove(listener);
    } catch (const std::invalid_argument&) {
    }
}
}  // namespace

void DifficultyOptionComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _button = gameObject()->getComponentInChildren<engine::Button>(true);
    _buttonImage = gameObject()->getComponentInChildren<engine::Image>(true);
    _buttonText = gameObject()->getComponentInChildren<engine::Text>(true);
}

// The label is written here once from _level, so setLevel has to be called earlier. A later call
// changes the stored level but not the text on screen.
void DifficultyOptionComponent::_submStart() {
    BaseBehaviour::_submStart();
    _showSprite(unselectedSprite);
    if (_buttonText) _buttonText->setText(engine::text::CaseMapping::toUpperInvariant(_level));
}

void DifficultyOptionComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
}

void DifficultyOptionComponent::_showSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (_buttonImage) _buttonImage->sprite = sprite;
}

void DifficultyOptionComponent::selectDifficulty() {
    if (_selected) return;
    // The flag is raised before the dispatch, so a listener that calls back into this method
    // returns at once instead of dispatching again.
    _selected = true;
    transform()->setAsLastSibling();
    _showSprite(selectedSprite);
    if (_eventsDispatcher) _eventsDispatcher->dispatch(DifficultyOptionSelectEvent(_level));
}

// The counterpart of selectDifficulty, but it sends no event. Calling it on a tab that is not
// selected changes nothing, so it can be called on a whole row.
void DifficultyOptionComponent::onDifficultyChange() {
    if (!_selected) return;
    _selected = false;
    transform()->setAsFirstSibling();
    _showSprite(unselectedSprite);
}

void DifficultyOptionComponent::addListenerOnDifficultySelect(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void DifficultyOptionComponent::removeListenerOnDifficultySelect(const Listener& listener) {
    removeQuietly(_eventsDispatcher, listener);
}

void GraduationInfoComponent::Start() {
    if (!UserDataManager::instance().institutionIsAdultEducation()) return;
    if (avatarImage) avatarImage->setEnabled(false);
    // For adult education the avatar is hidden and the anchors run from 0.25 to 0.75, which
    // centres the header on the middle half of its parent. Only the x of anchorMax is changed; its
    // y keeps the value from the layout.
    if (auto* rect = topHeader ? topHeader->rectTransform() : nullptr) rect->anchorMin = {0.25f, 0.25f};
    if (auto* rect = topHeader ? topHeader->rectTransform() : nullptr) rect->anchorMax.x = 0.75f;
    if (auto* rect = headerImage ? headerImage->rectTransform() : nullptr) {
        rect->anchorMin = {0.25f, 0.35f};
        rect->anchorMax.x = 0.75f;
    }
}

void GraduationInfoComponent::setGraduationText() {
    auto& texts = DataDefsManager::instance();
    if (topHeader) topHeader->setText(texts.text("LJGraduationInfoTopHeader"));
    if (messageHeader) messageHeader->setText(texts.text("LJGraduationInfoHeader"));
    if (messageBody) messageBody->setText(texts.text("LJGraduationInfoBody"));
    if (goButtonText) goButtonText->setText(texts.text("LGraduationContinue"));
}

void GrammarPanelContainerComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void GrammarPanelContainerComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
}

void GrammarPanelContainerComponent::showButton() {
    if (continueButton) continueButton->setActive(true);
}

void GrammarPanelContainerComponent::onContinue() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonStartEvent());
}

void GrammarPanelContainerComponent::addListenerOnContinue(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void GrammarPanelContainerComponent::removeListenerOnContinue(const Listener& listener) {
    removeQuietly(_eventsDispatcher, listener);
}

// Restarts the countdown from zero with a new text and duration. On an object that is inactive in
// the hierarchy no step is started, so the message must be made active before this call or it will
// not hide itself.
void InfoDialogComponent::hideAfterSeconds(float seconds, const std::string& description) {
    _show = false;
    _timeElapsed = 0;
    secondsToShow = seconds;
    if (auto* label = gameObject()->getComponentInChildren<engine::Text>(true)) label->setText(description);
    if (gameObject()->activeInHierarchy()) startStep(_showAtEndOfFrame());
}

engine::Step InfoDialogComponent::_showAtEndOfFrame() {
    // Waiting for the end of the frame keeps the current frame's time out of the count. It also
    // lets a Start that runs in the same frame do its reset first, which would otherwise clear
    // _show again.
    co_await engine::endOfFrame();
    _show = true;
}

void InfoDialogComponent::Update() {
    if (!_show) return;
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    // With secondsToShow at 1.5 and frames of 0.5 seconds the total goes 0.5, 1.0, 1.5, and the
    // third frame hides the object because 1.5 is no longer below the limit.
    if (_timeElapsed < secondsToShow) return;
    _show = false;
    _timeElapsed = 0;
    gameObject()->setActive(false);
}

void InfoDialogComponent::reset() {
    _show = false;
    _timeElapsed = 0;
}

void LanguageSelectExclusive::Start() {
    const auto& data = UserDataManager::instance().userData();
    // Any missing link in this chain, from the user data down to the language id, counts as having
    // no language.
    const bool hasLanguage = data && data->userProfile && data->userProfile->selectedLanguage &&
                             data->userProfile->selectedLanguage->learningJourneyLanguage &&
                             data->userProfile->selectedLanguage->learningJourneyLanguage->languageID.has_value();
    // With activeWhenTarget true the object shows while no language is chosen; with false it shows
    // once there is one. Two objects with opposite settings therefore exclude each other.
    gameObject()->setActive(activeWhenTarget ? !hasLanguage : hasLanguage);
}
