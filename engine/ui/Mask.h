#pragma once
// Masks clip their subtree. `RectMask2D` clips to its rectangle without a graphic. `Mask` cuts to its
// graphic: to the picture's shape where the graphic shows a picture (every pixel it covers with any
// alpha, as a stencil does), else to its rectangle, and may hide that graphic. Shapes cut on overlay
// canvases; canvases drawn by cameras, and ray casts, use the rectangle's screen bounds.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
