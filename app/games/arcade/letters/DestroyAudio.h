#pragma once
// A placed one-shot sound: plays its source's clip when it starts and removes its object 1 s after
// the clip's length.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class DestroyAudio : public engine::Component {
public:
    void Start() override;
    // Places a copy of the sound template at `path` (nothing when the learner turned effects off).
    static void play(const std::string& path);
    // The same under `parent`, for a game whose screens hold no 3D scene.
    static void play(const std::string& path, engine::Transform* parent);
};
