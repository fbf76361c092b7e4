/*
 * Copies the audio preferences of the loaded profile into the sliders and sends flipped values
 * back through UserDataManager; while no profile is loaded, neither direction does anything.
 */
#include "app/flows/social/AudioSettings.h"

#include "app/data/UserDataManager.h"
#include "app/ui/SmallToggles.h"

void AudioSettings::Start() {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userProfile) return;
    if (musicSlider) musicSlider->Toggle(data->userProfile->audioMusic);
    if (sfxSlider) sfxSlider->Toggle(data->userProfile->audioSFX);
}

void AudioSettings::ToggleMusic() {
    UserDataManager& store = UserDataManager::instance();
    if (!store.userData() || !store.userData()->userProfile) return;
    // The new value is the inverse of the stored preference, not of the slider's position.
    store.onToggleMusic(!store.userData()->userProfile->audioMusic, [] {});
}

void AudioSettings::ToggleSFX() {
    UserDataManager& store = UserDataManager::instance();
    if (!store.userData() || !store.userData()->userProfile) return;
    store.onToggleSFX(!store.userData()->userProfile->audioSFX, [] {});
}
