/*
 * Shows one motivation entry, times it and removes the pop-up. show sets the heading, animation
 * and sound from one index and schedules hide, which reports to the caller and schedules
 * destroySelf.
 */
#include "app/flows/lesson/MotivationController.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/MotivationAnimationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

void MotivationController::_submAwake() {
    BaseBehaviour::_submAwake();
    init();
}

void MotivationController::show(int32_t index, std::function<void()> completedCallback) {
    _completeCallback = std::move(completedCallback);
    // An index outside the list leaves the heading unchanged, while the animation, the sound
    // (clip0) and the timed hide still run.
    if (index >= 0 && static_cast<size_t>(index) < items.size()) {
        const MotivationModel& entry = items[static_cast<size_t>(index)];
        if (txt_header) {
            txt_header->setText(DataDefsManager::instance().getMotivationText(entry.ID));
            txt_header->color = engine::Color{entry.text_colour.r / 255.0f, entry.text_colour.g / 255.0f,
                                              entry.text_colour.b / 255.0f, entry.text_colour.a / 255.0f};
        }
    }
    if (auto* animation = getComponent<MotivationAnimationManager>()) animation->SetUpAnimation(index);
    const auto& clip = index == 1 ? clip1 : index == 2 ? clip2 : index == 3 ? clip3 : clip0;
    if (motivationAudioSource && clip && UserDataManager::instance().canPlaySFX()) motivationAudioSource->playOneShot(clip);
    // An animation end of 1.6 plus its buffer of 1 hides the pop-up after 2.6 seconds.
    invoke("hide", getEndOfAnimationTime(), [this] { hide(); });
}

void MotivationController::hide() {
    // The callback is moved out and cleared before it runs, so a second hide does not report
    // again, even one made from inside the callback.
    if (auto callback = std::move(_completeCallback)) {
        _completeCallback = nullptr;
        callback();
    }
    invoke("destroySelf", 0.2, [this] { destroySelf(); });
}

float MotivationController::getEndOfAnimationTime() const {
    const auto* animation = getComponent<MotivationAnimationManager>();
    return animation ? animation->GetEndOfAnimationTime() : 1.0f;
}

void MotivationController::destroySelf() {
    // The overlay may hang outside this object, so it is taken down explicitly before the object
    // goes.
    if (auto* animation = getComponent<MotivationAnimationManager>()) animation->DestroyMotivationAnimation();
    engine::destroy(gameObject());
}
