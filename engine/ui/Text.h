#pragma once
// A text widget: font by resource, size, style, alignment, wrapping, best fit, line spacing and
// colour tags. Its layout (lines, characters and quads in pixels of its canvas, relative to the
// pivot) is the one it draws.

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Text : public Graphic, public LayoutSource {
public:
    Text();

    std::shared_ptr<Font> font;
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;
    float lineSpacing = 1;
    bool supportRichText = true;

    // The text as shown; a derived widget may show another form than it stores.
    virtual std::string text() const { return _text; }
    virtual void setText(const std::string& value) { _text = value; }

    // The layout at the current rectangle and canvas scale.
    const TextLayout& cachedTextGenerator();
    TextSettings generationSettings(Vector2 extents) const;
    float pixelsPerUnit() const;

    void populateMesh(UIMesh& mesh) override;
    bool snapsToPixels() const override { return true; }
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    std::string _text;

private:
    TextLayout _layout;
    std::string _layoutText;
    TextSettings _layoutSettings;
    bool _hasLayout = false;
};

}  // namespace engine
