#pragma once
// The music and sound-effect switches: set from the profile on the first frame; a press stores the
// flipped preference in the profile, the user file and the app server.

#include "engine/core/Component.h"

class SliderButton;

class AudioSettings : public engine::Component {
public:
    engine::Ref<SliderButton> musicSlider;
    engine::Ref<SliderButton> sfxSlider;

    void Start() override;
    void ToggleMusic();
    void ToggleSFX();
};
