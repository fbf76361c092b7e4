#pragma once
// Editing aid: marks its position in the scene editor with a wire sphere; nothing in the running app.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Pivot : public engine::Component {
public:
    float size = 0.5f;
    engine::Color colour{0, 1, 0, 1};
};
