#pragma once

#include "engine/core/Component.h"

// Resets the audio session of one phone platform; nothing to do on this one.
class AudioSetter : public engine::Component {
public:
    void resetIOSAudio() {}
};
