#pragma once
// A text widget: font by resource, size, style, alignment, wrapping, best fit, line spacing and
// colour tags. Its layout (lines, characters and quads in pixels of its canvas, relative to the
// pivot) is the one it draws.

#include <memory>
#include <string>

#include "engine/core/Watched.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Text : public Graphic, public LayoutSource {
public:
    Text();

    Watched<std::shared_ptr<Font>> font;
    Watched<int32_t> fontSize{14};
    Watched<FontStyle> fontStyle{FontStyle::Normal};
    Watched<TextAnchor> alignment{TextAnchor::UpperLeft};
    Watched<HorizontalWrapMode> horizontalOverflow{HorizontalWrapMode::Wrap};
    Watched<VerticalWrapMode> verticalOverflow{VerticalWrapMode::Truncate};
    Watched<bool> resizeTextForBestFit{false};
    Watched<int32_t> resizeTextMinSize{10};
    Watched<int32_t> resizeTextMaxSize{40};
    Watched<float> lineSpacing{1.0f};
    Watched<bool> supportRichText{true};

    // The text as shown; a derived widget may show another form than it stores, and tells of a
    // change to that form through `shownTextChanged`.
    virtual std::string text() const { return _text; }
    virtual void setText(const std::string& value) { setStoredText(value); }

    // The layout at the current rectangle and canvas scale.
    const TextLayout& cachedTextGenerator();
    TextSettings generationSettings(Vector2 extents) const;
    float pixelsPerUnit() const;

    void populateMesh(UIMesh& mesh) override;
    bool snapsToPixels() const override { return true; }
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void setStoredText(const std::string& value) {
        if (value == _text) return;
        _text = value;
        shownTextChanged();
    }
    static void shownTextChanged() { Changes::note(); }
    std::string _text;

private:
    TextLayout _layout;
    std::string _layoutText;
    TextSettings _layoutSettings;
    bool _hasLayout = false;
};

}  // namespace engine
