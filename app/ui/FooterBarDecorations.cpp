#include "app/ui/FooterBarDecorations.h"

#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void FooterBarPulseComponent::Start() { time = 5; }

void FooterBarPulseComponent::Update() {
    elasped_time += static_cast<float>(engine::Time::deltaTime());
    if (elasped_time <= time) return;
    elasped_time = 0;
    auto* image = getComponent<engine::Image>();
    if (!image || colours.empty()) return;
    const Colour32 next = colours[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(colours.size())))];
    image->crossFadeColor(next.toColor(), 5, false, true);
}

void FooterBarRotationComponent::setTime() {
    time = UserDataManager::instance().isTutorialComplete("lightningBoltButtonPrompt") ? 30.0f : 5.0f;
}

void FooterBarRotationComponent::Start() { setTime(); }

void FooterBarRotationComponent::Update() {
    elasped_time += static_cast<float>(engine::Time::deltaTime());
    if (elasped_time <= time || !isActive) return;
    isActive = false;
    engine::Ref<FooterBarRotationComponent> self(this);
    // Half a turn about the screen axis.
    engine::Tweens::rotateZ(transform(), 180, 1).setEase("easeInCubic").setOnComplete([self] {
        if (!self) return;
        self->setTime();
        self->elasped_time = 0;
        self->isActive = true;
    });
}
