/*
 * Fills a lesson tile from its data model, loads its picture a frame later and reports a press
 * through the tile's own dispatcher. Setting the lesson comes first: it decides between photo and
 * icon view, and the completion mark, the border and the clean-up on destroy all read that
 * decision. The completion and lock calls then change the button that the lesson data coloured.
 * Pictures come from bundled resources, the image cache or the language data, and a photo may
 * arrive after the tile is gone.
 */
#include "app/flows/journey/LessonOptionComponent.h"

#include <cctype>
#include <stdexcept>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/models/ContentDataModels.h"
#include "app/flows/journey/LessonResultsIconComponent.h"
#include "app/services/CacheManager.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {
const ColourDataDefs& colours() { return DataDefsManager::instance().colourDefs; }

// Goes through unsigned char because toupper is undefined for negative values, which a plain char
// can hold for non-ASCII bytes.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void showTexture(LessonResultsIconComponent* panel, const std::shared_ptr<engine::Texture>& texture) {
    if (!panel || !texture || !panel->lessonTexture) return;
    // Swaps the icon for the photo container first; a missing texture has already returned above,
    // so the icon then stays visible.
    panel->setToTexture();
    panel->lessonTexture->texture = texture;
    // The photo's width follows its parent and its height follows from the ratio: a 1200 by 800
    // picture gives 1.5, so it is two thirds as high as it is wide. A zero height would divide by
    // zero and is skipped.
    if (auto* fitter = panel->lessonTextureRatioFitter.get(); fitter && texture->height() > 0) {
        fitter->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
        fitter->aspectRatio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    }
    if (auto* rect = panel->lessonTexture->rectTransform()) {
        // The anchors span 1.04 of the parent's width, a little over each side, and meet at one
        // height, so the anchors add no height of their own.
        rect->anchorMin = {-0.02f, 0.55f};
        rect->anchorMax = {1.02f, 0.55f};
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        rect->anchoredPosition = {0.5f, 0.5f};
    }
}
}  // namespace

void LessonImagePanelComponent::setToIconView() {
    // Keeps selectedImagePanel in step with the visible panel, since showComplete plays its
    // animation on the selected one.
    selectedImagePanel = iconImagePanel;
    if (iconImagePanel) iconImagePanel->gameObject()->setActive(true);
    if (photoImagePanel) photoImagePanel->gameObject()->setActive(false);
}

void LessonImagePanelComponent::setToPhotoView() {
    selectedImagePanel = photoImagePanel;
    if (photoImagePanel) photoImagePanel->gameObject()->setActive(true);
    if (iconImagePanel) iconImagePanel->gameObject()->setActive(false);
}

void LessonOptionComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void LessonOptionComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
    // Lets go of the picture this tile was showing; _isPhotoView tells which of the two panels
    // holds it.
    if (!imageComponent) return;
    if (_isPhotoView) {
        if (auto* photo = imageComponent->photoImagePanel.get(); photo && photo->lessonTexture) photo->lessonTexture->texture = nullptr;
    } else if (auto* icon = imageComponent->iconImagePanel.get(); icon && icon->lessonSprite) {
        icon->lessonSprite->sprite = nullptr;
    }
}

// Keeps the model and fills the tile from it. A null model is stored too, but the texts and
// picture already shown stay as they were.
void LessonOptionComponent::setLessonData(std::shared_ptr<LessonDataModel> lessonData) {
    _lessonData = std::move(lessonData);
    if (!_lessonData) return;
    if (headerText) headerText->setText(_lessonData->title);
    if (previewText) previewText->setText(_lessonData->description);
    const bool adult = UserDataManager::instance().institutionIsAdultEducation();
    if (adult && actionButton) actionButton->color = colours().appAdultBlue.toColor();
    // The photo view needs both a photo address and an adult institution; any other combination
    // uses the icon.
    if (!_lessonData->lessonPhoto.empty() && adult) {
        _isPhotoView = true;
        if (auto* rect = headerText ? headerText->rectTransform() : nullptr) {
            rect->anchorMin.x = 0.05f;
            rect->anchorMax.x = 0.75f;
        }
        if (auto* rect = previewText ? previewText->rectTransform() : nullptr) {
            rect->anchorMin = {0.05f, 0.39f};
            rect->anchorMax = {0.95f, 0.56f};
        }
        if (auto* rect = actionButton ? actionButton->rectTransform() : nullptr) {
            rect->anchorMax.y = 0.35f;
            // The lock takes the button's right and top edges because it appears in the button's
            // place when the lesson is locked.
            if (auto* lock = progressLock ? progressLock->rectTransform() : nullptr) lock->anchorMax = {rect->anchorMax.x, 0.35f};
        }
        // An inactive tile starts no load, so the tile has to be active at this moment for its
        // picture to appear.
        if (gameObject()->activeInHierarchy()) startStep(_loadPhoto());
    } else {
        if (gameObject()->activeInHierarchy()) startStep(_loadIcon());
    }
    // Runs after the adult colour is set, so a grammar lesson is purple in an adult institution as
    // well.
    if (_lessonData->isGrammarLesson && actionButton) actionButton->color = colours().grammarLessonPurple.toColor();
}

engine::Step LessonOptionComponent::_loadIcon() {
    co_await engine::nextFrame();
    // Checked after the wait, because the panels or the lesson may have gone during that frame.
    if (!imageComponent || !imageComponent->iconImagePanel || !_lessonData) co_return;
    if (auto* sprite = imageComponent->iconImagePanel->lessonSprite.get()) {
        sprite->sprite = LanguageDataManager::instance().getLessonSpriteLocation(_lessonData->lessonIcon);
    }
}

engine::Step LessonOptionComponent::_loadPhoto() {
    co_await engine::nextFrame();
    if (!imageComponent || !_lessonData) co_return;
    imageComponent->setToPhotoView();
    LessonResultsIconComponent* panel = imageComponent->photoImagePanel.get();
    const std::string& address = _lessonData->lessonPhoto;
    // An address containing this marker names a bundled picture, stored in upper case:
    // "CUSTOM_food" loads "ContentPhotos/CUSTOM_FOOD". Other addresses go through the image cache.
    if (address.find("CUSTOM_") != std::string::npos) {
        showTexture(panel, engine::Resources::load<engine::Texture>("ContentPhotos/" + upper(address)));
        co_return;
    }
    // The callback holds a checked reference to the panel rather than a raw pointer, because the
    // picture may arrive after the panel is destroyed.
    engine::Ref<LessonResultsIconComponent> panelRef(panel);
    CacheManager::instance().getImageFromCache(address, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(address),
                                               [panelRef](std::shared_ptr<engine::Texture> texture) {
                                                   if (panelRef) showTexture(panelRef.get(), texture);
                                               });
}

void LessonOptionComponent::setButtonText(const std::string& prompt) {
    if (buttonText) buttonText->setText(prompt);
}

engine::Color LessonOptionComponent::accuracyColour(int32_t accuracy) {
    if (accuracy >= 80) return colours().appGreen.toColor();
    if (accuracy >= 50) return colours().appOrange.toColor();
    return colours().appRed.toColor();
}

// Call this after setLessonData: it replaces the button colour chosen there, and it moves the
// completion mark only if the photo view is already decided.
void LessonOptionComponent::showComplete(int32_t accuracy) {
    setButtonText(DataDefsManager::instance().text("LJLessonRetake"));
    if (actionButton) actionButton->color = colours().appOrange.toColor();
    if (completeObject) {
        completeObject->setActive(true);
        if (_isPhotoView) {
            if (auto* rect = completeObject->rectTransform()) {
                rect->anchorMin = {0.76f, 0.63f};
                rect->anchorMax = {0.97f, 0.76f};
            }
        }
    }
    // One colour serves both the mark and the percentage: 80 is green, 79 is orange and 49 is red.
    const engine::Color colour = accuracyColour(accuracy);
    if (completeIcon) completeIcon->color = colour;
    if (accuracyText) {
        accuracyText->color = colour;
        accuracyText->setText(std::to_string(accuracy) + "%");
    }
    // A result of 0 still shows "0%" in red, but plays no fill.
    if (accuracy > 0 && imageComponent && imageComponent->selectedImagePanel) imageComponent->selectedImagePanel->startAnimation();
}

// Exchanges the action button for the lock, which carries the begin text itself. Nothing here
// brings the button back.
void LessonOptionComponent::showProgressLocked() {
    if (actionButton) actionButton->gameObject()->setActive(false);
    if (!progressLock) return;
    progressLock->gameObject()->setActive(true);
    if (auto* label = progressLock->gameObject()->getComponentInChildren<engine::Text>(true)) {
        label->setText(DataDefsManager::instance().text("LJLessonBegin"));
    }
}

void LessonOptionComponent::showBorder(bool locked) {
    // A photo tile never gets a border from here. For an icon tile the locked grey wins over the
    // grammar purple, so a locked grammar lesson is grey.
    if (_isPhotoView || !borderObject) return;
    borderObject->gameObject()->setActive(true);
    if (locked) {
        borderObject->color = colours().appOpaqueGrey.toColor();
    } else if (_lessonData && _lessonData->isGrammarLesson) {
        borderObject->color = colours().grammarLessonPurple.toColor();
    } else {
        borderObject->color = colours().appBlue.toColor();
    }
}

void LessonOptionComponent::onSelect() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonOptionSelectEvent(_lessonData));
}

void LessonOptionComponent::addListenerOnSelect(const EventsDispatcher::Callback<LessonOptionSelectEvent>& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LessonOptionComponent::removeListenerOnSelect(const EventsDispatcher::Callback<LessonOptionSelectEvent>& listener) {
    if (!_eventsDispatcher) return;
    // Removing a listener that was never added is allowed; the dispatcher's exception ends here.
    try {
        _eventsDispatcher->listenerRemove(listener);
    } catch (const std::invalid_argument&) {
    }
}
