/*
 * Drives the panel that presents a word in the lesson and passes the learner's presses on as
 * events. Setting up the screen chooses between the landscape and portrait parts, fills the
 * captions and decides on the video hint; the word is then shown either as plain labels or on a
 * card built on demand. Continue and video presses go through a dispatcher that lives from awake
 * to destroy, so the lesson has to add its listeners within that time.
 */
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "app/services/CacheManager.h"
#include "app/flows/lesson/LessonListeners.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Accepts null, so parts that a layout lacks are skipped.
void show(engine::GameObject* object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

void LessonFlashCardAreaComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    // Until this has run, adding a listener does nothing and gives no sign of it.
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void LessonFlashCardAreaComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

// In landscape the header and word panel give way to the other media panel and its own continue
// button.
void LessonFlashCardAreaComponent::initScreen(const std::string& header, const std::string& goButton,
                                              bool isLandscape, const std::string& iconURL, bool wordHasVideo) {
    (void)_flashCardRotated;
    if (isLandscape) {
        show(newWordHeader.get(), false);
        show(flashCardPanel.get(), false);
        if (continueButton) show(continueButton->gameObject(), false);
        if (landscapeContinueButton) show(landscapeContinueButton->gameObject(), true);
        show(altMediaPanel.get(), true);
        if (!iconURL.empty() && landscapeFlashCardIcon) {
            show(landscapeFlashCardIcon->gameObject(), true);
            // The callback holds its own reference to the icon instead of the component, and tests
            // it again, because the picture may arrive after the screen has changed.
            engine::Ref<engine::RawImage> icon = landscapeFlashCardIcon;
            CacheManager::instance().getImageFromCache(
                iconURL, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                CacheManager::getFileNamefromURL(iconURL), [icon](std::shared_ptr<engine::Texture> picture) {
                    if (icon) icon->texture = std::move(picture);
                });
        }
    } else {
        show(newWordHeader.get(), true);
    }
    if (headerText) headerText->setText(header);
    // Both continue buttons get the same caption, so the text is right whichever one is visible.
    if (goButtonText) goButtonText->setText(goButton);
    if (goButtonText2) goButtonText2->setText(goButton);
    _showPrompt(wordHasVideo);
}

void LessonFlashCardAreaComponent::showWord(const std::string& targetWord, const std::string& sourceWord) {
    // Turns the panel on again, even after a landscape set-up has hidden it.
    show(flashCardPanel.get(), true);
    if (flashCardTargetText) flashCardTargetText->setText(targetWord);
    if (flashCardSourceText) flashCardSourceText->setText(sourceWord);
}

// Builds the card on first use and returns the same one afterwards. The result is null when the
// panel, the template or its card component is missing, so callers must be ready to use the plain
// labels.
WordCarouselItemComponent* LessonFlashCardAreaComponent::wordCard() {
    if (flashCard) return flashCard.get();
    if (!flashCardPanel || !engine::Templates::hasTemplate(flashCardTemplate)) return nullptr;
    auto source = engine::Resources::load<engine::GameObject>(flashCardTemplate);
    if (!source) return nullptr;
    engine::GameObject* made = engine::instantiate(source.get(), flashCardPanel->transform(), false);
    flashCard = made->getComponent<WordCarouselItemComponent>();
    // A template without the card component is destroyed again so that no stray object stays in
    // the panel. The plain labels are still visible at this point, as they are hidden only once a
    // card exists, and the next call tries again.
    if (!flashCard) {
        engine::destroy(made);
        return nullptr;
    }
    // The journey's card replaces the plain word.
    if (flashCardTargetText) flashCardTargetText->gameObject()->setActive(false);
    if (flashCardSourceText) flashCardSourceText->gameObject()->setActive(false);
    return flashCard.get();
}

// Shows the video hint once per user. Words without a video and phonics categories hide it without
// marking it as seen.
void LessonFlashCardAreaComponent::_showPrompt(bool wordHasVideo) {
    const std::string& tutorial = DataDefsManager::instance().tutorialDefs.lessonVideoPrompt;
    auto& users = UserDataManager::instance();
    const bool phonics =
        LanguageDataManager::instance().isPhonicsCategory(users.selectedCategoryID.value_or(""));
    // The hint is kept for the first card that has a video to point to.
    if (!wordHasVideo || phonics || users.isTutorialComplete(tutorial)) {
        hidePrompt();
        return;
    }
    // Marked as complete when shown, not when dismissed, so the next card no longer gets the hint.
    users.onTutorialComplete(tutorial, [] {}, true, false);
    show(flashCardVideoPrompt.get(), true);
    if (flashCardVideoPromptText) flashCardVideoPromptText->setText(DataDefsManager::instance().text("LVideoPrompt"));
}

void LessonFlashCardAreaComponent::onContinue() {
    // Listeners run before the header is hidden, since dispatch is synchronous. A header that a
    // listener turns on during this call is therefore hidden again by the next line.
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonStartEvent());
    show(newWordHeader.get(), false);
}

// Just announces the press; playing the video is left to whoever listens.
void LessonFlashCardAreaComponent::onPlayVideo() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonPlayVideoEvent());
}

// Hides the hint for now and leaves the record of it having been seen as it is.
void LessonFlashCardAreaComponent::hidePrompt() { show(flashCardVideoPrompt.get(), false); }

void LessonFlashCardAreaComponent::addListenerOnContinue(const ContinueListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LessonFlashCardAreaComponent::removeListenerOnContinue(const ContinueListener& listener) {
    LessonListeners::remove(_eventsDispatcher, listener);
}

void LessonFlashCardAreaComponent::addListenerOnPlayVideo(const VideoListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LessonFlashCardAreaComponent::removeListenerOnPlayVideo(const VideoListener& listener) {
    LessonListeners::remove(_eventsDispatcher, listener);
}
