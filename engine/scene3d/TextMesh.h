#pragma once
// Text standing in the scene: laid out by the interface's text layout, each font pixel
// `characterSize` / 10 units, placed by `anchor` around the object's origin, its lines aligned
// within the block by `alignment`, seen from both sides. A font size of 0 uses 13.

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int32_t fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::white();
    bool richText = true;
    float offsetZ = 0;

    // The layout drawn (pixels, relative to the anchor point, y up).
    const TextLayout& layout();
    float unitsPerPixel() const { return characterSize / 10.0f; }
    // The rectangle the glyphs are drawn in, in the object's local units; empty without text.
    Rect drawnBounds();
    int32_t pixelSize() const { return fontSize > 0 ? fontSize : 13; }

    bool worldBounds(Vector3& centre, float& radius) const override;
    void draw(DrawList& list) override;

private:
    TextSettings settings(Vector2 extents) const;
    TextLayout _layout;
    std::shared_ptr<Font> _layoutFont;  // holds the glyphs the camera's list points at
    std::string _layoutKey;
    bool _hasLayout = false;
};

}  // namespace engine
