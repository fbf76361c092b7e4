#pragma once
// A sprite drawn simple, nine-sliced, tiled (the picture repeated at its own size; with a border,
// corners kept and the middle and edges repeated), or filled (horizontal, vertical, radial
// 90/180/360 from an origin by an amount). Without a sprite it draws a plain rectangle of its colour.

#include <memory>

#include "engine/core/Watched.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 BottomLeft 0, TopLeft 1,
// TopRight 2, BottomRight 3; Radial180 and Radial360 Bottom 0, Left 1 (Right for 360), Top 2, Right 3 (Left for 360).
struct FillOrigin {
    static constexpr int32_t Left = 0, Right = 1;
    static constexpr int32_t Bottom = 0, Top = 1;
    static constexpr int32_t BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;
    static constexpr int32_t Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3;
};

class Image : public Graphic, public LayoutSource {
public:
    Watched<std::shared_ptr<Sprite>> sprite;
    Watched<ImageType> type{ImageType::Simple};
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int32_t fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    Watched<float> pixelsPerUnitMultiplier{1.0f};

    void populateMesh(UIMesh& mesh) override;
    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float spriteUnitsPerPixel() const;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    void populateMesh(UIMesh& mesh) override;
    void setNativeSize();
};

}  // namespace engine
