/*
 * Paints the learner's strokes for the word challenge and can take them back one at a time. Init
 * sizes the texture to the object's shape and starts the wait for a first stroke, Update paints
 * while the pointer is held, and Undo restores snapshots from the history they share.
 */
#include "app/challenges/DrawComponent.h"

#include "app/challenges/HandwritingWordsChallengeComponent.h"
#include "engine/render/Graphics.h"

void DrawComponent::Init(HandwritingWordsChallengeComponent* challengeComponent) {
    _challengeComponent = challengeComponent;
    _history.clear();
    // A 160th of the screen's height, at least 1: a height of 1080 gives 6.75, cut to 6.
    const int32_t radius = std::max(1, static_cast<int32_t>(static_cast<float>(engine::Screen::height()) * 0.00625f));
    const auto* rect = rectTransform();
    const float aspect = rect && rect->rect().width > 0 ? rect->rect().height / rect->rect().width : 0.4f;
    _createTexture(kTextureWidth, std::max(1, static_cast<int32_t>(kTextureWidth * aspect)), radius);
    startStep(_watchForFirstStroke());
}

engine::Step DrawComponent::_watchForFirstStroke() {
    while (_history.empty()) co_await engine::endOfFrame();
    if (_challengeComponent) _challengeComponent->EnableContinueButton();
}

void DrawComponent::Update() {
    if (!_challengeComponent) return;
    const Pointer p = pointer();
    if (p.held && !hasStageFinished) {
        PixelPoint target;
        if (!_pixelAt(p.position, target)) {
            _prevPixelPos = {};
            return;
        }
        // The snapshot must be taken before painting, or Undo would bring back the stroke's first
        // disc.
        if (p.pressedThisFrame) _history.push_back(_colors);
        paintTo(target);
        writeBack();
        return;
    }
    if (p.releasedThisFrame) _prevPixelPos = {};
}

void DrawComponent::Undo() {
    if (_history.empty()) return;
    _colors = _history.back();
    writeBack();
    // The blank before the first stroke stays, so further undos keep restoring it.
    if (_history.size() > 1) _history.pop_back();
}
