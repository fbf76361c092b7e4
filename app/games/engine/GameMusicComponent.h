#pragma once
// The game scene's background music: random tracks while a session runs, a little faster every
// sixth game.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class GameMusicComponent : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> music;
    engine::Ref<engine::AudioSource> source;
    int32_t music_count = 0;
    bool active = false;
    float tempo_limit = 1.2f;
    float tempo_increase = 0.05f;

    void Start() override;
    void Update() override;

    void play();
    void setActive() { active = true; }
    void stop();
    void toggle(bool mute);
    void addTempo();

private:
    engine::AudioSource* _source();
};
