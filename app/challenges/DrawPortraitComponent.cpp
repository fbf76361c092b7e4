/*
 * Paints the learner's letter strokes while the pointer is held, and reports each release to the
 * owning challenge, even one outside the image.
 */
#include "app/challenges/DrawPortraitComponent.h"

#include "app/challenges/HandwritingChallengeComponent.h"
#include "engine/render/Graphics.h"

void DrawPortraitComponent::Init(HandwritingChallengeComponent* challengeComponent) {
    _challengeComponent = challengeComponent;
    // The brush keeps its share of the screen: a fortieth of its width, halved.
    _circleR = static_cast<int32_t>(static_cast<float>(engine::Screen::width()) * 0.025f) / 2;
    // Converts screen units to texture pixels. At a width of 1080 the radius is 27 / 2 = 13, the
    // scale about 0.237, and the brush 13 * 0.237 * 2, cut to 6.
    const float scale = engine::Screen::width() > 0 ? static_cast<float>(kTextureSide) / engine::Screen::width() : 1;
    _createTexture(kTextureSide, kTextureSide, std::max(1, static_cast<int32_t>(static_cast<float>(_circleR) * scale * 2)));
    Clear();
}

void DrawPortraitComponent::Update() {
    if (!_challengeComponent) return;
    const Pointer p = pointer();
    if (p.held && !hasStageFinished) {
        PixelPoint target;
        if (!_pixelAt(p.position, target)) {
            _prevPixelPos = {};
            return;
        }
        paintTo(target);
        writeBack();
        return;
    }
    if (p.releasedThisFrame) {
        _prevPixelPos = {};
        _challengeComponent->EnableContinueBtn();
    }
}
