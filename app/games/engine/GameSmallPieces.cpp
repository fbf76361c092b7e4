/*
 * Drives small per-object effects: confetti that falls and turns in a loop, a row of letters
 * merged into one text, and an animator state that removes its object on exit. The components work
 * independently and keep their state on their own objects.
 */
#include "app/games/engine/GameSmallPieces.h"

#include "app/framework/Shuffle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Text.h"

void ConfettiPiece::Start() {
    rectTransformRef = rectTransform();
    // Fixed once per piece: 1 turns it by negative z steps, 0 by positive ones.
    rotation = Shuffle::random(0, 10) < 5 ? 1 : 0;
}

void ConfettiPiece::Update() {
    engine::RectTransform* rect = rectTransformRef.get();
    if (!rect) return;
    // At 150 units a second a fall from 0 to the default -690 takes 4.6 s; then the piece jumps
    // back to its anchor, x included.
    if (rect->anchoredPosition.y <= threshold) {
        rect->anchoredPosition = {0, 0};
        return;
    }
    rect->anchoredPosition.y -= 150 * static_cast<float>(engine::Time::deltaTime());
    const float step = Shuffle::random(0.75f, 1.5f, 8);
    engine::Vector3 euler = rect->localEulerAngles();
    euler.z += rotation == 1 ? -step : step;
    rect->setLocalEulerAngles(euler);
}

void LetterHousing::_collect() {
    letters.clear();
    for (engine::Transform* child : transform()->children()) {
        auto* label = child->gameObject()->getComponentInChildren<engine::Text>(true);
        if (!label) continue;
        // The single labels only supply their text; hiding them leaves the row's own Text as the
        // one that is seen.
        label->setEnabled(false);
        letters.emplace_back(label);
    }
}

void LetterHousing::Start() { _collect(); }

std::string LetterHousing::compose(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += " ";
        joined += parts[i];
    }
    // The parts "c", "1", "t" are joined to "c 1 t" and become "C _ T".
    for (char& c : joined) {
        if (c == '1' || c == '2' || c == '3') c = '_';
    }
    return engine::text::CaseMapping::toUpperInvariant(joined);
}

void LetterHousing::Update() {
    // Letters added after Start() are picked up here. Labels destroyed meanwhile give a null Ref
    // and are skipped below.
    if (transform()->childCount() > static_cast<int32_t>(letters.size())) _collect();
    std::vector<std::string> parts;
    for (auto& letter : letters) {
        if (engine::Text* label = letter.get()) parts.push_back(label->text());
    }
    if (auto* own = getComponent<engine::Text>()) own->setText(compose(parts));
}

void AnimatorStateComponent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
    animator.setEnabled(false);
    engine::destroy(animator.gameObject());
}
