/*
 * Switches a picture between its icon and its photo, and plays two radial fills one after the
 * other, the second started by the first one's completion callback.
 */
#include "app/flows/journey/LessonResultsIconComponent.h"

#include "app/ui/LoadingBarComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

void LessonResultsIconComponent::startAnimation() {
    if (!imageRadial) return;
    // The callback is in place before the fill starts, so the shine follows however short the fill
    // is.
    imageRadial->setCallback([this] { _onRadialComplete(); });
    imageRadial->startFill();
}

void LessonResultsIconComponent::_onRadialComplete() {
    if (shine) shine->startFill();
}

void LessonResultsIconComponent::resetAnimation() {
    // Both fills are cancelled because either may be the one running.
    if (imageRadial) imageRadial->cancelFill();
    if (shine) shine->cancelFill();
}

void LessonResultsIconComponent::setToTexture() {
    if (lessonSprite) lessonSprite->gameObject()->setActive(false);
    if (lessonTextureContainer) lessonTextureContainer->setActive(true);
}

void LessonResultsIconComponent::setBackToIcon() {
    if (lessonSprite) lessonSprite->gameObject()->setActive(true);
    if (lessonTextureContainer) lessonTextureContainer->setActive(false);
}

void LessonResultsIconComponent::setTextureRatio(float aspectRatio) {
    if (lessonTextureRatioFitter) lessonTextureRatioFitter->aspectRatio = aspectRatio;
}
