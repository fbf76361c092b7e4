#pragma once
// Masks clip their subtree to their rectangle. `RectMask2D` clips without a graphic; `Mask` clips to
// its graphic's rectangle and may hide that graphic. Clipping is by the rectangle's screen bounds
// (rotated masks clip to their bounding box).

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
