/*
 * Fills a language entry and slides the language panel in and out. show and hide share the
 * _isAnimating flag: a call made during a slide is ignored, not queued, and the completion
 * callbacks clear the flag.
 */
#include "app/flows/scan/ScanObjectLanguageSelection.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void ScanObjectLanguageEntry::Init(const std::string& name, const std::shared_ptr<engine::Sprite>& flag) {
    if (nameText) nameText->setText(name);
    showFlagPicture(flagImage.get(), flag);
}

void ScanObjectLanguageAnimationComponent::show() {
    if (_isAnimating) return;
    _isAnimating = true;
    // The closing callback switches the whole panel off, so it has to be switched on again before
    // the slide.
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->setActive(true);
    if (greyScreen) {
        // Jumps to transparent first, so the timed fade has a known start.
        greyScreen->crossFadeAlpha(0, 0, true);
        greyScreen->crossFadeAlpha(1, slideSeconds, false);
    }
    // Open is one panel width to the left and closed is 0: a width of 600 slides to x = -600.
    const float width = rectTransform() ? rectTransform()->rect().width : 0;
    engine::Ref<ScanObjectLanguageAnimationComponent> self(this);
    engine::Tweens::moveLocalX(transform(), -width, slideSeconds)
        .setEase("easeInOutQuad")
        .setOnComplete([self] {
            if (self) self->onOpenAnimationComplete();
        });
}

void ScanObjectLanguageAnimationComponent::hide() {
    if (_isAnimating) return;
    _isAnimating = true;
    if (greyScreen) {
        greyScreen->crossFadeAlpha(1, 0, true);
        greyScreen->crossFadeAlpha(0, slideSeconds, false);
    }
    engine::Ref<ScanObjectLanguageAnimationComponent> self(this);
    engine::Tweens::moveLocalX(transform(), 0, slideSeconds)
        .setEase("easeInOutQuad")
        .setOnComplete([self] {
            if (self) self->onCloseAnimationComplete();
        });
}

void ScanObjectLanguageAnimationComponent::onOpenAnimationComplete() { _isAnimating = false; }

void ScanObjectLanguageAnimationComponent::onCloseAnimationComplete() {
    _isAnimating = false;
    // Waits for the end of the slide, since switching the panel off earlier would hide the
    // movement.
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->setActive(false);
}
