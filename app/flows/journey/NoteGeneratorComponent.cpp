/*
 * Lays out a two-sided word card with its texts and picture, turns it over, and loads pictures
 * from local files for the image components at the end. Texts are set before the picture, because
 * the picture's layout depends on whether the source text is empty. The canFlip flag ties the
 * steps together: it gates turning, decides whether the flip buttons show, and limits the resizing
 * helpers to cards that cannot turn. Resizing is delayed to the end of the frame, and turning runs
 * as two tweens.
 */
#include "app/flows/journey/NoteGeneratorComponent.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/data/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using Side = NoteGeneratorComponent::NoteFlipSides;

bool NoteGeneratorComponent::_inLessonScene() {
    engine::Scene* scene = engine::SceneManager::activeScene();
    return scene && scene->name() == "Scene_Lesson";
}

void NoteGeneratorComponent::Start() {
    _animationType = "linear";
    _initFlipButtons();
}

// The buttons mirror canFlip only when this runs, so each change of the flag in this class is
// followed by a call.
void NoteGeneratorComponent::_initFlipButtons() {
    for (auto& button : flipButtons) {
        if (button) button->gameObject()->setActive(canFlip);
    }
}

void NoteGeneratorComponent::setText(const std::string& source, const std::string& target, bool sourceIsTarget) {
    // When both languages give the same word it is shown once, as the target, and the source is
    // emptied. This path leaves canFlip alone, unlike an empty source below.
    if (sourceIsTarget && source == target) {
        if (targetText) targetText->setText(target);
        if (sourceText) sourceText->setText("");
        if (_photoView) {
            if (photoTargetText) photoTargetText->setText(target);
            if (photoSourceText) photoSourceText->setText("");
        }
        return;
    }
    if (sourceText) {
        sourceText->setText(source);
        if (_photoView && photoSourceText) photoSourceText->setText(source);
        if (source.empty()) {
            // With no source text there is nothing to turn to. A picture passed to setIconImage
            // later can allow turning again.
            canFlip = false;
            _initFlipButtons();
        }
    }
    if (targetText) {
        targetText->setText(target);
        if (_photoView && photoTargetText) photoTargetText->setText(target);
    }
}

void NoteGeneratorComponent::flipNote() { setFlip(_currentSide == Side::Front ? Side::Reverse : Side::Front, 0.1f); }

// Starts the first half of the turn; _stepOneAnimationComplete does the second. The animation time
// covers the first half only.
void NoteGeneratorComponent::setFlip(NoteFlipSides side, float animationTime) {
    if (!canFlip || side == _currentSide) return;
    // The side is recorded before the scene check, so in the lesson scene the card changes side in
    // its state without any rotation here.
    _currentSide = side;
    if (_inLessonScene()) return;
    // The angle at which the card is seen edge-on. Turning to the reverse runs 0 to 90 and then 90
    // to 180; turning back runs 180 to 270 and then 270 to 360.
    const float edge = side == Side::Reverse ? 90.0f : 270.0f;
    engine::Ref<NoteGeneratorComponent> self(this);
    // Each half turns a quarter: towards the edge, then from the edge to the new side.
    engine::Tweens::value(this, 0, 1, animationTime, [self, edge](float t) {
        if (self) self->transform()->setLocalEulerAngles({0, edge - 90.0f + 90.0f * t, 0});
    })
        .setEase("linear")
        .setOnComplete([self] {
            // The tween can outlast the card, so each callback checks the reference first.
            if (self) self->_stepOneAnimationComplete();
        });
}

// Swaps the sides while the card is edge-on and the change cannot be seen. It reads _currentSide
// now, not the side the tween was started for.
void NoteGeneratorComponent::_stepOneAnimationComplete() {
    engine::GameObject* shown = _currentSide == Side::Front ? frontSide.get() : reverseSide.get();
    engine::GameObject* other = _currentSide == Side::Front ? reverseSide.get() : frontSide.get();
    if (_currentSide == Side::Reverse && !shown) return;
    if (shown) {
        // The last sibling is drawn on top, which is what makes this side the visible one.
        shown->transform()->setAsLastSibling();
        if (auto* rect = shown->rectTransform()) {
            rect->setOffsetMin({0, 0});
            rect->setOffsetMax({0, 0});
        }
    }
    if (other) {
        if (auto* rect = other->rectTransform()) {
            // The covered side is pulled in by one unit on each edge, so it does not show around
            // the side in front.
            rect->setOffsetMin({1, 1});
            rect->setOffsetMax({-1, -1});
        }
    }
    const float end = _currentSide == Side::Front ? 360.0f : 180.0f;
    engine::Ref<NoteGeneratorComponent> self(this);
    engine::Tweens::value(this, 0, 1, 0.2, [self, end](float t) {
        if (self) self->transform()->setLocalEulerAngles({0, end - 90.0f + 90.0f * t, 0});
    }).setEase(_animationType);
}

// False without a background image, and false for a student in the primary interface; every other
// user gets the background.
bool NoteGeneratorComponent::_flashcardBGInUse() const {
    auto& user = UserDataManager::instance();
    return flashcardBG && (!user.isPrimaryUI() || !user.userIsStudent());
}

// Four cases, by source text and by picture. Without a picture the icon is hidden; with one, the
// photo view or the base layout places it.
void NoteGeneratorComponent::setIconImage(const std::shared_ptr<engine::Texture>& texture, bool /*biggerImage*/,
                                          bool /*hideTargetText*/) {
    if (targetText) targetText->gameObject()->setActive(true);
    const bool noSource = !sourceText || sourceText->text().empty();
    const bool noPicture = !iconImage || !texture;
    if (noSource) {
        if (noPicture) {
            if (iconImage) iconImage->gameObject()->setActive(false);
            // Turns the card before canFlip is cleared, because setFlip ignores requests once the
            // flag is false. The card then stays on that side.
            flipNote();
            canFlip = false;
            _initFlipButtons();
            if (auto* rect = targetText ? targetText->rectTransform() : nullptr) {
                // With neither source nor picture, the target text moves to the middle band, from
                // 40 to 60 percent of the height.
                rect->anchorMin.y = 0.4f;
                rect->anchorMax.y = 0.6f;
            }
            return;
        }
        iconImage->gameObject()->setActive(true);
        iconImage->texture = texture;
        if (_photoView) {
            _resetIconToPhoto();
            return;
        }
        if (auto* mask = photoMask ? photoMask->rectTransform() : nullptr) {
            mask->setOffsetMin({mask->offsetMin().x, -40});
            mask->setOffsetMax({mask->offsetMax().x, -40});
        }
        // _resetIconToBase resizes only while canFlip is false, so it has to run before the flag
        // is set below.
        if (!canFlip && _inLessonScene()) {
            _resetIconToBase();
        } else if (photoMask) {
            if (auto* mask = photoMask->rectTransform()) mask->sizeDelta.y = 100;
            if (auto* icon = iconImage->rectTransform()) icon->sizeDelta.y = 100;
        }
        canFlip = true;
        _initFlipButtons();
        return;
    }
    if (noPicture) {
        if (iconImage) iconImage->gameObject()->setActive(false);
        return;
    }
    iconImage->gameObject()->setActive(true);
    iconImage->texture = texture;
    if (_photoView) {
        _resetIconToPhoto();
        return;
    }
    if (auto* icon = iconImage->rectTransform()) icon->anchoredPosition = {0, -60};
    _resetIconToBase();
}

// Queues the resize for the end of the frame. An inactive card is left at its current size.
void NoteGeneratorComponent::_setIconSizeDefault(engine::RectTransform* rectangle, engine::Vector2 offsetMin,
                                                 engine::Vector2 offsetMax, std::optional<engine::Vector2> sizeDelta) {
    if (!rectangle || !gameObject()->activeInHierarchy()) return;
    startStep(_delayedSizing(rectangle, offsetMin, offsetMax, sizeDelta));
}

engine::Step NoteGeneratorComponent::_delayedSizing(engine::Ref<engine::RectTransform> rectangle, engine::Vector2 offsetMin,
                                                    engine::Vector2 offsetMax, std::optional<engine::Vector2> sizeDelta) {
    co_await engine::endOfFrame();
    // The rectangle may have been destroyed during the wait.
    if (!rectangle) co_return;
    auto* fitter = rectangle->gameObject()->getComponent<engine::AspectRatioFitter>();
    // The fitter is off while the values are written, so it cannot rework the size between two of
    // them.
    if (fitter) fitter->setEnabled(false);
    rectangle->setOffsetMin(offsetMin);
    rectangle->setOffsetMax(offsetMax);
    // Offsets and sizeDelta describe the same rectangle, so the size is written last; before the
    // offsets it would be overwritten.
    if (sizeDelta) rectangle->sizeDelta = *sizeDelta;
    if (fitter) fitter->setEnabled(true);
}

void NoteGeneratorComponent::_resetIconToPhoto() {
    auto* picture = iconImage ? iconImage->rectTransform() : nullptr;
    if (!picture) return;
    if (auto* fitter = iconImage->gameObject()->getComponent<engine::AspectRatioFitter>(); fitter && iconImage->texture) {
        fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
        if (iconImage->texture->height() > 0) {
            fitter->aspectRatio =
                static_cast<float>(iconImage->texture->width()) / static_cast<float>(iconImage->texture->height());
        }
    }
    // A card that cannot turn has all its content on one side, so the photo gets a fixed frame and
    // the texts move below it.
    if (!canFlip) {
        _setIconSizeDefault(parentFlashCardObject.get(), {0, -24}, {0, -24}, engine::Vector2{132, 132});
        // Full-height anchors with zero offsets make the picture fill the frame's height, and the
        // fitter derives the width: 300 by 200 gives 1.5 times the height.
        picture->anchorMin.y = 0;
        picture->anchorMax.y = 1;
        _setIconSizeDefault(picture, {0, 0}, {0, 0}, std::nullopt);
        if (auto* rect = sourceText ? sourceText->rectTransform() : nullptr) {
            // The source takes 2 to 12 percent of the height and the target 13 to 28, so the two
            // strips do not overlap.
            rect->anchorMin = {0.05f, 0.02f};
            rect->anchorMax = {0.95f, 0.12f};
        }
        if (auto* rect = targetText ? targetText->rectTransform() : nullptr) {
            rect->anchorMin.y = 0.13f;
            rect->anchorMax.y = 0.28f;
        }
        if (_flashcardBGInUse()) {
            flashcardBG->sprite = nullptr;
            if (flashcardBGNonsesneMask) {
                if (auto* image = flashcardBGNonsesneMask->gameObject()->getComponent<engine::Image>()) image->setEnabled(true);
                flashcardBGNonsesneMask->setEnabled(true);
            }
        }
    }
    if (photoBorder) photoBorder->setActive(true);
    if (photoMask) photoMask->setEnabled(true);
}

// Counterpart of _resetIconToPhoto: removes the border and the photo mask and, on a card that
// cannot turn, returns the frame and picture to the base sizes. Without the parent frame it
// changes nothing.
void NoteGeneratorComponent::_resetIconToBase() {
    if (!parentFlashCardObject) return;
    auto* picture = iconImage ? iconImage->rectTransform() : nullptr;
    if (!canFlip) {
        _setIconSizeDefault(parentFlashCardObject.get(), {0, 0}, {0, 0}, engine::Vector2{276, 230});
        if (picture) {
            picture->anchorMin.y = 1;
            picture->anchorMax.y = 1;
            // Pinned to the parent's top edge with a vertical position of -107. The present width
            // is read now and kept, while the height becomes 80.
            _setIconSizeDefault(picture, {0, -107}, {0, -107}, engine::Vector2{picture->rect().width, 80});
        }
        if (_flashcardBGInUse() && flashcardBGNonsesneMask) {
            flashcardBGNonsesneMask->setEnabled(false);
            if (auto* image = flashcardBGNonsesneMask->gameObject()->getComponent<engine::Image>()) image->setEnabled(false);
        }
    }
    if (photoBorder) photoBorder->setActive(false);
    if (photoMask) photoMask->setEnabled(false);
}

void NoteGeneratorComponent::Destroy() {
    if (iconImage) iconImage->texture = nullptr;
}

// ---- Pictures from files ----

engine::Step note_images::loadImageFile(std::string path, std::shared_ptr<engine::Texture>& into) {
    // Reads the whole file first and decodes it a frame later, which splits the work over two
    // frames. On failure the target pointer keeps its old value, so callers test it afterwards. It
    // is a reference used after the wait, so its owner has to live until the load ends.
    std::string bytes;
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) co_return;
        std::ostringstream buffer;
        buffer << file.rdbuf();
        bytes = buffer.str();
    }
    co_await engine::nextFrame();
    auto texture = std::make_shared<engine::Texture>(10, 2);
    // Assigned only after decoding succeeds, so a damaged file never replaces a good picture.
    if (texture->loadImage(bytes)) into = texture;
}

void NoteImageComponent::Start() {
    // Loads at most once through Start. An empty location also counts as done, so a location given
    // later needs a direct setVideoIcon call.
    if (_addedIcon) return;
    if (!imageLocation.empty()) setVideoIcon();
    _addedIcon = true;
}

void NoteImageComponent::setVideoIcon() {
    std::error_code error;
    // The error_code overload does not throw on a file-system error; such an error counts as a
    // missing file.
    if (imageLocation.empty() || !std::filesystem::exists(imageLocation, error)) {
        // With no picture to open, the button loses its listeners and a press does nothing.
        if (auto* button = gameObject()->getComponent<engine::Button>()) button->onClick.removeAllListeners();
        return;
    }
    startStep(_load());
}

engine::Step NoteImageComponent::_load() {
    co_await note_images::loadImageFile(imageLocation, imageSprite);
    if (auto* raw = gameObject()->getComponent<engine::RawImage>(); raw && imageSprite) raw->texture = imageSprite;
}

// The first picture loaded is kept and shown again on later calls, whatever path they pass. An
// inactive object starts no load.
void ExtendedNoteImageComponent::showImage(const std::string& imageLocation) {
    if (imageSprite) {
        if (auto* raw = gameObject()->getComponent<engine::RawImage>()) raw->texture = imageSprite;
        return;
    }
    if (gameObject()->activeInHierarchy()) startStep(_load(imageLocation));
}

// Takes the path by value, because the caller's string may be gone by the time the step resumes.
engine::Step ExtendedNoteImageComponent::_load(std::string imageLocation) {
    co_await note_images::loadImageFile(imageLocation, imageSprite);
    if (!imageSprite) co_return;
    if (auto* raw = gameObject()->getComponentInChildren<engine::RawImage>(true)) raw->texture = imageSprite;
}
