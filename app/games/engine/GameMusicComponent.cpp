/*
 * Polls for silence: while active is set, Update starts another random track as soon as the source
 * has stopped playing. Calling play alone gives one track, and setActive keeps the music going.
 */
#include "app/games/engine/GameMusicComponent.h"

#include <algorithm>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "engine/core/GameObject.h"

void GameMusicComponent::Start() {
    music_count = static_cast<int32_t>(music.size());
    _source();
    const bool ownLanguage =
        LanguageDataManager::instance().sourceIsTarget(UserDataManager::instance().journeyLanguageID());
    source->setVolume(ownLanguage ? 0.5f : 1.0f);
}

engine::AudioSource* GameMusicComponent::_source() {
    if (!source) {
        auto* added = gameObject()->addComponent<engine::AudioSource>();
        added->playOnAwake = false;
        source = added;
    }
    return source.get();
}

void GameMusicComponent::Update() {
    engine::AudioSource* player = source.get();
    if (active && player && !player->isPlaying()) play();
}

void GameMusicComponent::play() {
    if (music.empty()) return;
    engine::AudioSource* player = _source();
    const int32_t index = Shuffle::random(0, music_count);
    // music_count dates from Start, while the public list may change later; the clamp keeps the
    // index inside it. With a count of 5 and three tracks left, index 4 becomes 2.
    player->setClip(music[static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(music.size()) - 1))]);
    player->play();
}

void GameMusicComponent::stop() {
    // Cleared along with the stop, or the next Update would find silence and start a new track.
    active = false;
    if (engine::AudioSource* player = source.get()) player->stop();
}

void GameMusicComponent::toggle(bool mute) { _source()->mute = mute; }

void GameMusicComponent::addTempo() {
    engine::AudioSource* player = _source();
    // With the default values, a pitch of 1.0 reaches the limit of 1.2 after four calls and stays
    // there.
    player->setPitch(std::min(tempo_limit, player->pitch() + tempo_increase));
}
