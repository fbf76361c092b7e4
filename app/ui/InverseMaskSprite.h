#pragma once
// An image that shows only outside the mask it sits in: a cut-out over a masked picture.

#include "engine/ui/Image.h"

class InverseMaskSprite : public engine::Image {
public:
    InverseMaskSprite() { showOutsideMask = true; }
};
