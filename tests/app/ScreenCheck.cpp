/*
 * Looks over the screen that is up now and reports what a learner would see as wrong: text cut
 * short, mirrored or faint, controls that miss their taps, blank pictures. The screen is laid out
 * once, then drawn three times with its labels clear, black and white, and the checks read those
 * shared frames beside the live objects. Differences between the black and white frames tell where
 * letters really lie, and the clear frame tells what is behind them. Checks first drop what is
 * hidden, scrolled away or under a layer, then append faults to one list. The test entry point
 * turns each fault that no waiver matches into a test failure.
 */
#include "tests/app/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/flows/journey/JourneyLayout.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/TextFitCheck.h"

namespace testsupport {

// The switch has no default, so a compiler that warns of unhandled enumerators points out a rule
// added without a name.
const char* ruleName(ScreenRule rule) {
    switch (rule) {
        case ScreenRule::Fits: return "fits its box";
        case ScreenRule::NotMirrored: return "not mirrored";
        case ScreenRule::NotEmpty: return "not empty";
        case ScreenRule::Contrast: return "contrast";
        case ScreenRule::TakesTaps: return "takes taps";
        case ScreenRule::LabelWithin: return "label within";
        case ScreenRule::PictureDrawn: return "picture drawn";
    }
    return "";
}

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Large text is 24 CSS pixels, or 18.67 bold; the reference screen is 750 units across a phone 375
// points (CSS pixels) wide, so a CSS pixel is two units.
constexpr float kLargeUnits = 48.0f, kLargeBoldUnits = 37.33f;
// A pixel that a label covers this much or more is the label's ink.
constexpr float kInkCoverage = 0.08f;

// Rows lie one after another: in a frame 100 wide, pixel (3, 2) is entry 203. There is no bounds
// check in at(), so coordinates must already be clamped to the frame, as onScreen does.
struct Pixels {
    int32_t width = 0, height = 0;
    std::vector<Color> colours;
    Color at(int32_t x, int32_t y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// A capture that gives no texture leaves the frame empty, 0 by 0, which screenFaults looks for
// before anything reads a pixel.
Pixels drawNow() {
    Pixels frame;
    if (auto texture = engine::Graphics::captureFrame()) {
        frame.width = texture->width();
        frame.height = texture->height();
        frame.colours = texture->getPixels();
    }
    return frame;
}

struct PixelBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the end
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Rounds outward, so a pixel that is partly covered counts: x 10.3 with width 5.2 gives pixels 10
// up to, not including, 16. A rectangle wholly off the frame gives an end at or before its start,
// and loops over it do nothing.
PixelBox onScreen(const Rect& r, const Pixels& frame) {
    return {std::max(0, static_cast<int32_t>(std::floor(r.x))), std::max(0, static_cast<int32_t>(std::floor(r.y))),
            std::min(frame.width, static_cast<int32_t>(std::ceil(r.x + r.width))),
            std::min(frame.height, static_cast<int32_t>(std::ceil(r.y + r.height)))};
}

// Rectangles that do not meet give a width or height of 0, never a negative one, so callers can
// test the size or multiply out the area without a special case.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What of the object's rectangle its masks and the screen leave to be seen.
Rect visiblePart(const GameObject* go, const Pixels& frame) {
    Rect shown = intersect(engine::UiSystem::screenBounds(go->rectTransform()),
                           {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)});
    // The walk begins at the parent, so a mask on the object itself does not cut it, and it ends
    // at the first ancestor without a rect transform, where the UI tree stops. Nested masks each
    // narrow the result further.
    for (engine::Transform* up = go->transform()->parent(); up; up = up->parent()) {
        const GameObject* above = up->gameObject();
        if (!above->rectTransform()) break;
        const auto* mask = above->getComponent<engine::Mask>();
        const auto* rectMask = above->getComponent<engine::RectMask2D>();
        if ((mask && mask->enabled()) || (rectMask && rectMask->enabled())) {
            shown = intersect(shown, engine::UiSystem::screenBounds(above->rectTransform()));
        }
    }
    return shown;
}

// The largest difference of the three colour channels; alpha is left out.
float channelDifference(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// Relative luminance: each sRGB channel is made linear before weighting, as the stored values do
// not grow evenly with light. A mid grey of 0.5 comes to about 0.21, not 0.5.
float luminance(Color c) {
    const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Runs from 1 for equal colours to 21 for black on white, whichever order they are given in. White
// on a 0.5 grey is 1.05 / 0.264, about 3.98: enough for large text, too little for small.
float contrast(Color a, Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The screen drawn with every label clear, which shows what is behind the labels, and drawn with
// every label in opaque black and in opaque white: where those two differ, and by how much, is
// where the labels lay their ink, whatever their own colour and whatever is behind them.
struct Frames {
    Pixels clear, black, white;
};

// The pixels of a box that the labels cover.
struct Ink {
    std::vector<std::pair<int32_t, int32_t>> pixels;
    // The bounds start inside out, so the first pixel found sets all four edges. They mean nothing
    // while there are no pixels, so callers test for that first.
    PixelBox bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

// Over a background b, ink of coverage k leaves b(1 - k) in the black frame and b(1 - k) + k in
// the white one, so their difference is k whatever b is: with b 0.3 and k 0.5 they are 0.15 and
// 0.65. All labels are recoloured together, so a box that two labels share yields the ink of both.
Ink inkIn(const PixelBox& box, const Frames& frames) {
    Ink ink;
    for (int32_t y = box.y0; y < box.y1; ++y) {
        for (int32_t x = box.x0; x < box.x1; ++x) {
            if (channelDifference(frames.white.at(x, y), frames.black.at(x, y)) < kInkCoverage) continue;
            ink.pixels.emplace_back(x, y);
            // The end edges are one past the pixel: a single pixel at x 7 gives 7 to 8.
            ink.bounds = {std::min(ink.bounds.x0, x), std::min(ink.bounds.y0, y), std::max(ink.bounds.x1, x + 1),
                          std::max(ink.bounds.y1, y + 1)};
        }
    }
    return ink;
}

// The middle contrast of the text's colour, laid over what is behind each of its pixels.
float drawnContrast(Color text, const Ink& ink, const Pixels& clear) {
    // Needs at least one ink pixel, which both label checks make sure of before they come here.
    // Taking the middle value keeps a small bright or dark patch behind a few letters from
    // deciding the result: of ratios 2, 3, 5 and 7 it takes index 2, which is 5.
    std::vector<float> ratios;
    ratios.reserve(ink.pixels.size());
    for (auto [x, y] : ink.pixels) {
        const Color behind = clear.at(x, y);
        // The text colour is blended by its own alpha first, so half-transparent text is judged as
        // the eye meets it and not as its full colour.
        ratios.push_back(contrast(Color::lerp(behind, text, text.a), behind));
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    return ratios[ratios.size() / 2];
}

bool isBold(engine::FontStyle style, const std::shared_ptr<engine::Font>& font) {
    if (style == engine::FontStyle::Bold || style == engine::FontStyle::BoldAndItalic) return true;
    // The search minds upper and lower case, so a name ending in "Semibold" does not count as bold
    // while one with "ExtraBold" does. A label without a font therefore counts as regular unless
    // its style says otherwise.
    const std::string name = font ? font->name() : "Fonts/ProximaNova-Semibold";
    return name.find("Bold") != std::string::npos || name.find("Black") != std::string::npos;
}

// At 40 units bold text is large (37.33 or more) and regular text is not (under 48).
bool isLarge(float units, bool bold) { return units >= (bold ? kLargeBoldUnits : kLargeUnits); }

std::string ratioText(float ratio) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << ratio << ":1";
    return out.str();
}

// A graphic over nearly the whole screen is a layer (another screen, a pop-up's shade): what lies
// under it is hidden from the learner, not covered by mistake.
bool coversTheScreen(const GameObject* go, const Pixels& frame) {
    // Measured by area on the frame: of 400 by 800 pixels, 320000 in all, a graphic needs 288000,
    // so one of 400 by 720 is a layer and a half-height panel is not.
    const Rect r = intersect(engine::UiSystem::screenBounds(go->rectTransform()),
                             {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)});
    return r.width * r.height >= 0.9f * static_cast<float>(frame.width) * static_cast<float>(frame.height);
}

// An object counts as under itself, which hiddenByALayer relies on when the hit is the very object
// asked about.
bool isUnder(const GameObject* go, const GameObject* ancestor) {
    for (const engine::Transform* t = go->transform(); t; t = t->parent()) {
        if (t->gameObject() == ancestor) return true;
    }
    return false;
}

// A layer over the whole screen lies above `go` at this point: hits are topmost first, down to the
// object itself (made a ray-cast target for the look).
bool hiddenByALayer(GameObject* go, engine::Graphic* own, Vector2 point, const Pixels& frame) {
    const bool wasTarget = own ? own->raycastTarget : false;
    // Most labels need not take rays, and an object missing from the hits would let the loop below
    // run on to a full-screen background behind it and call the object hidden. The flag goes back
    // straight after the ray cast, since the tap check in checkControl must meet the screen as it
    // really is.
    if (own) own->raycastTarget = true;
    const auto hits = engine::UiSystem::raycastAll(point);
    if (own) own->raycastTarget = wasTarget;
    // Smaller things on top are passed over: they do not hide the object for this purpose, and
    // checkControl reports them when they take a tap. No hits at all means not hidden.
    for (const auto& hit : hits) {
        if (isUnder(hit.gameObject, go)) return false;
        if (coversTheScreen(hit.gameObject, frame)) return true;
    }
    return false;
}

float groupAlpha(const GameObject* go) { return engine::groupStateOf(go).alpha; }

bool showsAtAll(const engine::Graphic* graphic) {
    return graphic && graphic->enabled() && graphic->gameObject()->activeInHierarchy() &&
           graphic->color.a * graphic->fadeTint().a * groupAlpha(graphic->gameObject()) > 0.01f;
}

Rect boundsOf(std::initializer_list<Vector3> points) {
    float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const Vector3& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

// Within, give or take a pixel and a half of the rounding of glyph quads.
bool contains(const Rect& outer, const Rect& inner) {
    constexpr float slack = 1.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Drawn mirrored: on the frame, the turn from the text's rightward edge to its upward edge goes
// clockwise. A text turned in its plane (a wheel's, a tilted card's) is not mirrored, however far.
bool mirrored(Vector3 origin, Vector3 right, Vector3 up) {
    // The sign of a cross product. With the origin at (0, 0), right at (10, 0) and up at (0, 5) it
    // is 50, upright; with right at (-10, 0) it is -50, mirrored. Turned half round, right (-10,
    // 0) and up (0, -5), it is 50 again.
    return (right.x - origin.x) * (up.y - origin.y) - (right.y - origin.y) * (up.x - origin.x) < 0;
}

std::string describe(const Rect& r) {
    std::ostringstream out;
    out.precision(0);
    out << std::fixed << "x " << r.x << " to " << r.x + r.width << ", y " << r.y << " to " << r.y + r.height;
    return out.str();
}

// What a camera draws as it shows on the frame: as it is for a camera that draws the screen;
// through the raw image that shows its texture for one that draws into a texture (the 3D games).
struct SceneView {
    engine::Camera* camera = nullptr;
    engine::RawImage* image = nullptr;  // none: the camera draws the screen
    Rect shown;                         // the part of the frame the view is seen in

    // For a camera with an image, the point goes from target pixels to a share of the texture,
    // then through the image's uvRect to its box on the frame. At x 256 of a 512 wide target, with
    // the whole texture shown in a box from 100 and 200 wide, it lands at 200. A uvRect of
    // negative width flips the result, so mirrored() sees the flip too. Depth is passed on
    // unchanged, as callers use it to drop points behind the camera.
    Vector3 toFrame(Vector3 world) const {
        const Vector3 point = camera->worldToScreenPoint(world);
        if (!image) return point;
        const Vector2 size = camera->targetSize();
        const Rect bounds = engine::UiSystem::screenBounds(image->rectTransform());
        const Rect uv = image->uvRect;
        const float u = (point.x / size.x - uv.x) / uv.width, v = (point.y / size.y - uv.y) / uv.height;
        return {bounds.x + u * bounds.width, bounds.y + v * bounds.height, point.z};
    }

    // Something over the whole screen (a pop-up, the pause menu) lies over the view at this point.
    bool coveredAt(Vector2 point, const Pixels& frame) const {
        // False for a camera that draws the screen itself, as there is no image to look for among
        // the hits.
        return image && hiddenByALayer(image->gameObject(), image, point, frame);
    }
};

std::optional<SceneView> sceneViewOf(const GameObject* go, const Pixels& frame) {
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // Cameras are tried in the order the engine lists them and the first that fits wins. One
        // that draws into a texture no visible raw image shows is passed over; if none is left
        // there is no view, and the scene text goes unchecked.
        if (!camera->enabled() || !camera->gameObject()->activeInHierarchy() || !camera->drawsLayer(go->layer)) continue;
        if (!camera->targetTexture) {
            return SceneView{camera, nullptr, {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)}};
        }
        for (engine::RawImage* image : GameObject::findObjectsOfType<engine::RawImage>()) {
            if (image->texture.get() == camera->targetTexture.get() && showsAtAll(image)) {
                return SceneView{camera, image, visiblePart(image->gameObject(), frame)};
            }
        }
    }
    return std::nullopt;
}

// The frame rectangle of what the renderers under `holder` draw, those under `left` aside.
std::optional<Rect> drawnUnder(const GameObject* holder, const GameObject* left, const SceneView& view) {
    std::optional<Rect> drawn;
    const auto add = [&](const engine::Component* renderer, const std::vector<Vector3>& corners) {
        if (!renderer->enabled() || (left && isUnder(renderer->gameObject(), left)) || corners.empty()) return;
        float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (const Vector3& corner : corners) {
            const Vector3 p = view.toFrame(renderer->transform()->transformPoint(corner));
            // One corner at or behind the camera drops this whole renderer, since a projected
            // point there has no meaningful place on the frame and would stretch the rectangle.
            if (p.z <= 0) return;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        const Rect r{x0, y0, x1 - x0, y1 - y0};
        drawn = drawn ? unite(*drawn, r) : r;
    };
    for (engine::SpriteRenderer* sprite : holder->getComponentsInChildren<engine::SpriteRenderer>()) {
        if (!sprite->sprite || sprite->color.a <= 0.01f) continue;
        const Rect r = sprite->localRect();
        add(sprite, {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}});
    }
    for (engine::MeshRenderer* mesh : holder->getComponentsInChildren<engine::MeshRenderer>()) {
        const auto* filter = mesh->getComponent<engine::MeshFilter>();
        // Every vertex is projected, not just the corners of a bounding box, so a turned or
        // slanted mesh gets a close rectangle.
        if (filter && filter->mesh) add(mesh, filter->mesh->vertices);
    }
    return drawn;
}

// The frame rectangle of the piece a scene text stands on, while some of it is in view: what its
// own object and children draw (a tooth's picture under its letter, a blip's dot), or, with none,
// what its parent and the parent's other children draw.
std::optional<Rect> pieceUnder(engine::TextMesh* text, const SceneView& view) {
    engine::Transform* parent = text->transform()->parent();
    std::optional<Rect> piece = drawnUnder(text->gameObject(), nullptr, view);
    // The text's own object is left out here, so the text is not measured against itself or what
    // hangs under it.
    if (!piece && parent) piece = drawnUnder(parent->gameObject(), text->gameObject(), view);
    if (!piece) return std::nullopt;
    const Rect seen = intersect(*piece, view.shown);
    // Less than 16 square pixels in view, a 4 by 4 patch, is treated as no piece: an empty text is
    // then no fault, and a text with letters is held to the view instead.
    if (seen.width * seen.height < 16) return std::nullopt;
    // The whole piece is returned, not the part in view, so that a text on a piece half scrolled
    // out is still compared with all of it.
    return piece;
}

// The labels' checks, on the frames of the screen.
class LabelChecks {
public:
    // Holds references, not copies: the fault list and the frames must outlive this object.
    LabelChecks(std::vector<ScreenFault>& faults, const Frames& frames) : _faults(faults), _frames(frames), _clear(frames.clear) {}

    void check(engine::Text* label) {
        GameObject* go = label->gameObject();
        const std::string path = pathOf(go);
        const Rect shown = visiblePart(go, _clear);
        if (shown.width < 1 || shown.height < 1) return;
        const Ink ink = inkIn(onScreen(shown, _clear), _frames);
        if (ink.pixels.empty()) return;  // covered
        const Vector2 inkCentre{(ink.bounds.x0 + ink.bounds.x1) * 0.5f, (ink.bounds.y0 + ink.bounds.y1) * 0.5f};
        if (hiddenByALayer(go, label, inkCentre, _clear)) return;  // under a pop-up's shade

        const auto corners = label->rectTransform()->worldCorners();
        // Corner 0 is the origin, 3 the end of the text's rightward edge and 1 the end of its
        // upward edge, in the order mirrored() takes them.
        if (mirrored(screenPoint(label, corners[0]), screenPoint(label, corners[3]), screenPoint(label, corners[1]))) {
            _faults.push_back({ScreenRule::NotMirrored, path, "drawn mirrored: its right edge is left of its left"});
        }

        const Vector2 size = label->rectTransform()->rect().size();
        engine::TextSettings settings = label->generationSettings(size);
        // The same text is laid out twice with just the vertical overflow changed: Overflow keeps
        // all lines, Truncate drops those past the box, so fewer lines in the second means some
        // are cut off.
        settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
        const engine::TextLayout all = engine::TextLayout::generate(label->text(), settings);
        settings.verticalOverflow = engine::VerticalWrapMode::Truncate;
        const engine::TextLayout kept = engine::TextLayout::generate(label->text(), settings);
        // Layout widths are in scaled pixels and the box is in units. A box of 200 units at scale
        // 2 allows 400.5; a line of 410 fails and is reported as 205 units wide.
        if (kept.lineCount() < all.lineCount() || kept.width > size.x * settings.scale + 0.5f) {
            std::ostringstream what;
            what << "\"" << label->text() << "\" does not fit: " << kept.lineCount() << " of " << all.lineCount()
                 << " lines, " << kept.width / settings.scale << " units wide in " << size.x << " x " << size.y;
            _faults.push_back({ScreenRule::Fits, path, what.str()});
        }

        // The text of a control that cannot be used now needs no contrast; an icon is a graphic and
        // needs that of large text.
        if (insideAnInactiveControl(go)) return;
        // The frames were drawn before this and the label has its own colour back, so the colour
        // it shows with is worked out here: alpha 1 under a fade of 0.5 in a group of 0.8 is 0.4.
        Color colour = label->color * label->fadeTint();
        colour.a *= groupAlpha(go);
        const bool bold = isBold(label->fontStyle, label->font);
        // Uses the size the layout settled on, and the label's set size when the layout gives
        // none.
        const float units = static_cast<float>(kept.fontSizeUsed > 0 ? kept.fontSizeUsed : label->fontSize);
        const bool icon = label->font && label->font->name() == Style::iconFont()->name();
        expectContrast(path, label->text(), colour, icon || isLarge(units, bold), ink);
    }

    void check(engine::TextMesh* text) {
        GameObject* go = text->gameObject();
        const std::optional<SceneView> view = sceneViewOf(go, _clear);
        if (!view) return;
        const std::string path = pathOf(go);
        const std::optional<Rect> piece = pieceUnder(text, *view);
        // Scene texts with no letters reach this point on purpose, unlike empty labels, which
        // screenFaults leaves out of its list.
        if (text->text.empty()) {
            // A piece drawn in view with nothing on it: the word it was given did not arrive.
            if (piece && !view->coveredAt(intersect(*piece, view->shown).center(), _clear)) {
                _faults.push_back({ScreenRule::NotEmpty, path, "the piece it stands on is drawn, but it shows no text"});
            }
            return;
        }
        const engine::TextLayout& layout = text->layout();
        if (layout.quads.empty()) return;
        float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (const auto& quad : layout.quads) {
            x0 = std::min(x0, quad.rect.x);
            x1 = std::max(x1, quad.rect.x + quad.rect.width);
            y0 = std::min(y0, quad.rect.y);
            y1 = std::max(y1, quad.rect.y + quad.rect.height);
        }
        // The glyph rectangles are in font pixels; this factor turns them into the object's local
        // units before they go through its transform and the camera.
        const float unit = text->unitsPerPixel();
        const auto project = [&](float x, float y) { return view->toFrame(go->transform()->transformPoint({x * unit, y * unit, 0})); };
        const Vector3 bottomLeft = project(x0, y0), bottomRight = project(x1, y0), topLeft = project(x0, y1),
                      topRight = project(x1, y1);
        if (bottomLeft.z <= 0 || bottomRight.z <= 0) return;  // behind the camera
        const Rect drawnText = boundsOf({bottomLeft, bottomRight, topLeft, topRight});
        // Ink is looked for in the visible part, while the fit below uses the full drawn
        // rectangle; clipping that one too would hide the very overrun it is meant to find.
        const Ink ink = inkIn(onScreen(intersect(drawnText, view->shown), _clear), _frames);
        if (ink.pixels.empty()) return;
        const Vector2 inkCentre{(ink.bounds.x0 + ink.bounds.x1) * 0.5f, (ink.bounds.y0 + ink.bounds.y1) * 0.5f};
        if (view->coveredAt(inkCentre, _clear)) return;  // under a pop-up's shade, as the pause menu's
        if (mirrored(bottomLeft, bottomRight, topLeft)) {
            _faults.push_back({ScreenRule::NotMirrored, path, "\"" + text->text + "\" drawn mirrored"});
        }
        // Scene text has no box of its own: it keeps to the piece it stands on, or, standing on
        // none, to the view it is drawn in.
        const Rect within = piece ? *piece : view->shown;
        if (!contains(within, drawnText)) {
            std::ostringstream what;
            what << "\"" << text->text << "\" runs " << (piece ? "over the piece it stands on" : "out of its view") << ": drawn "
                 << describe(drawnText) << ", " << (piece ? "the piece " : "the view ") << describe(within);
            _faults.push_back({ScreenRule::Fits, path, what.str()});
        }
        // Frame pixels per font pixel, from the width of the bottom edge; the floor of 1 guards
        // the division. The next line scales to the 750-unit reference screen: 40 font pixels
        // drawn at 0.6 on a frame 375 wide are 40 x 0.6 x 2 = 48 units, just large for regular
        // text.
        const float pixelsPerFontPixel = std::fabs(bottomRight.x - bottomLeft.x) / std::max(1.0f, x1 - x0);
        const float units = static_cast<float>(text->pixelSize()) * pixelsPerFontPixel * 750.0f / _clear.width;
        expectContrast(path, text->text, text->color, isLarge(units, isBold(text->fontStyle, text->font)), ink);
    }

private:
    // Climbs from the object itself to the root, so a usable control inside an unusable one still
    // counts as inactive. A disabled Selectable component is passed over.
    static bool insideAnInactiveControl(const GameObject* go) {
        for (const engine::Transform* up = go->transform(); up; up = up->parent()) {
            const auto* control = up->gameObject()->getComponent<engine::Selectable>();
            if (control && control->enabled() && !control->isInteractable()) return true;
        }
        return false;
    }

    static Vector3 screenPoint(engine::Text* label, Vector3 world) {
        const engine::Canvas* canvas = label->canvas();
        // With no event camera on the root canvas the world position is taken as frame pixels
        // already.
        if (engine::Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr) {
            return camera->worldToScreenPoint(world);
        }
        return world;
    }

    void expectContrast(const std::string& path, const std::string& text, Color colour, bool large, const Ink& ink) {
        const float least = large ? 3.0f : 4.5f;
        const float ratio = drawnContrast(colour, ink, _clear);
        // The small allowance absorbs rounding: 4.4995 passes a limit of 4.5.
        if (ratio + 1e-3f >= least) return;
        _faults.push_back({ScreenRule::Contrast, path,
                           "\"" + text + "\" stands out " + ratioText(ratio) + " from what is behind it, under " +
                               ratioText(least)});
    }

    std::vector<ScreenFault>& _faults;
    const Frames& _frames;
    const Pixels& _clear;
};

// The control's label: its first shown text, else its first label.
engine::Text* labelOf(const engine::Selectable* control) {
    // Kept as a fallback so that the caller can tell a control whose label is blank, which is a
    // fault, from one with no label at all, which gives null and is left alone.
    engine::Text* first = nullptr;
    for (engine::Text* label : control->gameObject()->getComponentsInChildren<engine::Text>()) {
        if (!label->enabled() || !label->gameObject()->activeInHierarchy()) continue;
        if (!label->text().empty()) return label;
        if (!first) first = label;
    }
    return first;
}

void checkControl(engine::Selectable* control, std::vector<ScreenFault>& faults, const Frames& frames) {
    const Pixels& frame = frames.clear;
    GameObject* go = control->gameObject();
    // Other selectables, input fields among them, are not held to the tap and label rules here.
    const bool pressable = dynamic_cast<engine::Button*>(control) || dynamic_cast<engine::Toggle*>(control);
    if (!pressable || !control->enabled() || !go->activeInHierarchy() || !control->isInteractable()) return;
    // A group that lets rays through, or one faded out, is not offering its controls for use, so a
    // missed tap there is no fault.
    if (!engine::groupStateOf(go).blocksRaycasts || groupAlpha(go) <= 0.01f) return;
    const Rect shown = visiblePart(go, frame);
    const Rect whole = engine::UiSystem::screenBounds(go->rectTransform());
    const Vector2 centre = whole.center();
    if (shown.width < 1 || shown.height < 1 || !shown.contains(centre)) return;  // scrolled or moved away
    if (hiddenByALayer(go, control->targetGraphic.get(), centre, frame)) return;
    const std::string path = pathOf(go);

    const auto hits = engine::UiSystem::raycastAll(centre);
    // Compares the object that handles the click, not the one hit, since the topmost hit is often
    // a label or picture inside the control. Just the first hit counts, so anything lying over the
    // centre that leads to another handler, or to none, is reported.
    GameObject* reached = hits.empty() ? nullptr : engine::EventSystem::handlerOf<engine::PointerClickHandler>(hits[0].gameObject);
    if (reached != go) {
        faults.push_back({ScreenRule::TakesTaps, path,
                          "a tap at its centre reaches " + (hits.empty() ? std::string("nothing") : pathOf(hits[0].gameObject))});
    }

    engine::Text* label = labelOf(control);
    if (!label) return;
    if (label->text().empty()) {
        faults.push_back({ScreenRule::NotEmpty, pathOf(label->gameObject()), "the control's label is empty"});
        return;
    }
    // Its letters within its own box (what runs past the box is the fit's to find).
    const Ink ink = inkIn(onScreen(visiblePart(label->gameObject(), frame), frame), frames);
    if (ink.pixels.empty()) return;
    const PixelBox inside = onScreen(whole, frame);
    // One pixel of slack on each side for edge rounding: in a control that starts at pixel 100,
    // ink from 99 passes and ink from 98 is a fault.
    if (ink.bounds.x0 < inside.x0 - 1 || ink.bounds.y0 < inside.y0 - 1 || ink.bounds.x1 > inside.x1 + 1 ||
        ink.bounds.y1 > inside.y1 + 1) {
        faults.push_back({ScreenRule::LabelWithin, pathOf(label->gameObject()),
                          "\"" + label->text() + "\" is drawn outside its control"});
    }
}

void checkPlaceholder(engine::InputField* field, std::vector<ScreenFault>& faults, const Pixels& frame) {
    GameObject* go = field->gameObject();
    if (!field->enabled() || !go->activeInHierarchy() || !field->text().empty()) return;
    // The cast gives null both for a field without a placeholder and for one whose placeholder is
    // not text, and either ends the check.
    auto* hint = dynamic_cast<engine::Text*>(field->placeholder.get());
    if (!hint || !showsAtAll(hint)) return;
    const Rect shown = visiblePart(go, frame);
    if (shown.width < 1 || shown.height < 1) return;
    // No graphic is passed, so nothing is made a ray-cast target: the field must be found through
    // the targets it already has.
    if (hiddenByALayer(go, nullptr, shown.center(), frame)) return;
    if (hint->text().empty()) faults.push_back({ScreenRule::NotEmpty, pathOf(hint->gameObject()), "the empty field shows no hint"});
}

// A texture that holds a picture rather than a shape of one colour.
bool isPicture(const std::shared_ptr<engine::Texture>& texture) {
    static std::map<const engine::Texture*, bool> known;
    if (!texture) return false;
    if (auto found = known.find(texture.get()); found != known.end()) return found->second;
    std::set<uint32_t> colours;
    // Looks at a grid of roughly 64 points along the longer side: a 1024 pixel texture is read at
    // every 16th pixel, a small one at each pixel.
    const int32_t step = std::max(1, std::max(texture->width(), texture->height()) / 64);
    for (int32_t y = 0; y < texture->height() && colours.size() < 16; y += step) {
        for (int32_t x = 0; x < texture->width() && colours.size() < 16; x += step) {
            const Color c = texture->getPixel(x, y);
            if (c.a < 0.5f) continue;
            // Drops the low three bits of each channel, leaving 32 levels, so slight shading or
            // smooth edges in a plain icon do not add up to 16 colours. Mostly transparent pixels
            // are skipped above for the same reason.
            const auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f) & 0xF8; };
            colours.insert(byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b));
        }
    }
    return known[texture.get()] = colours.size() >= 16;
}

void checkPicture(engine::Graphic* picture, std::vector<ScreenFault>& faults, const Pixels& frame) {
    GameObject* go = picture->gameObject();
    if (!showsAtAll(picture)) return;
    const Rect shown = visiblePart(go, frame);
    if (shown.width < 4 || shown.height < 4) return;
    if (hiddenByALayer(go, picture, shown.center(), frame)) return;
    const PixelBox box = onScreen(shown, frame);
    // The centre pixel stands for the ground colour. The smallest size allowed above makes sure
    // the box has such a pixel.
    const Color ground = frame.at(box.x0 + (box.x1 - box.x0) / 2, box.y0 + (box.y1 - box.y0) / 2);
    int32_t varied = 0, all = 0;
    for (int32_t y = box.y0; y < box.y1; y += 2) {
        for (int32_t x = box.x0; x < box.x1; x += 2, ++all) {
            if (channelDifference(frame.at(x, y), ground) > 0.1f) ++varied;
        }
    }
    // Blank means that under one sample in fifty differs from the centre: of 1000 samples, 19 is a
    // fault and 20 passes. Samples are every second pixel each way.
    if (varied * 50 < all) faults.push_back({ScreenRule::PictureDrawn, pathOf(go), "its picture is not frame: the place is blank"});
}

void checkPictureSlot(ShowOnlyWithSprite* slot, std::vector<ScreenFault>& faults, const Pixels& frame) {
    GameObject* placeholder = slot->placeholder.get();
    // A placeholder that is switched off means the picture has taken its place, so there is
    // nothing to report.
    if (!slot->enabled() || !slot->gameObject()->activeInHierarchy() || !placeholder || !placeholder->activeInHierarchy()) return;
    const Rect shown = visiblePart(placeholder, frame);
    if (shown.width < 1 || shown.height < 1) return;
    if (hiddenByALayer(placeholder, placeholder->getComponent<engine::Image>(), shown.center(), frame)) return;
    faults.push_back({ScreenRule::PictureDrawn, pathOf(slot->gameObject()), "shows its placeholder, not its picture"});
}

// The frame drawn with every label and scene text in `colour` (opaque), or clear with none; their
// own colours are back after.
Pixels drawnWithLabels(const std::vector<engine::Text*>& labels, const std::vector<engine::TextMesh*>& sceneTexts,
                       std::optional<Color> colour) {
    std::vector<Color> own;
    const auto recolour = [&](Color& c) {
        own.push_back(c);
        // Just the alpha goes to 0 for the clear frame. The caller chose its labels by what was
        // visible beforehand, so the clear pass cannot drop any from the later ones.
        c = colour ? *colour : Color{c.r, c.g, c.b, 0};
    };
    for (engine::Text* label : labels) recolour(label->color);
    for (engine::TextMesh* text : sceneTexts) recolour(text->color);
    Pixels frame = drawNow();
    // Colours go back in the order they were saved, labels first and then scene texts; changing
    // one pair of loops without the other would hand them to the wrong objects.
    size_t next = 0;
    for (engine::Text* label : labels) label->color = own[next++];
    for (engine::TextMesh* text : sceneTexts) text->color = own[next++];
    return frame;
}

}  // namespace

std::vector<ScreenFault> screenFaults() {
    std::vector<ScreenFault> faults;
    // Must come first: the frames and all the rectangles read later have to describe the same,
    // settled layout.
    engine::UiSystem::layoutNow();
    std::vector<engine::Text*> labels;
    for (engine::Text* label : GameObject::findObjectsOfType<engine::Text>()) {
        // Labels without text have no ink to judge. Those that matter, on controls and in input
        // fields, are found again by checkControl and checkPlaceholder.
        if (showsAtAll(label) && !label->text().empty()) labels.push_back(label);
    }
    std::vector<engine::TextMesh*> sceneTexts;
    for (engine::TextMesh* text : GameObject::findObjectsOfType<engine::TextMesh>()) {
        if (text->enabled() && text->gameObject()->activeInHierarchy() && text->color.a > 0.01f) sceneTexts.push_back(text);
    }
    Frames frames;
    frames.clear = drawnWithLabels(labels, sceneTexts, std::nullopt);
    // Stops here with a single fault, since every later check would read pixels that do not exist.
    if (frames.clear.colours.empty()) {
        faults.push_back({ScreenRule::PictureDrawn, "screen", "no frame could be drawn"});
        return faults;
    }
    // Nothing may move or change between the three draws: a shifted object would differ between
    // black and white and be taken for ink.
    frames.black = drawnWithLabels(labels, sceneTexts, Color::black());
    frames.white = drawnWithLabels(labels, sceneTexts, Color::white());

    LabelChecks labelChecks(faults, frames);
    for (engine::Text* label : labels) labelChecks.check(label);
    for (engine::TextMesh* text : sceneTexts) labelChecks.check(text);
    for (engine::Selectable* control : GameObject::findObjectsOfType<engine::Selectable>()) {
        checkControl(control, faults, frames);
        if (auto* field = dynamic_cast<engine::InputField*>(control)) checkPlaceholder(field, faults, frames.clear);
    }
    for (engine::Image* image : GameObject::findObjectsOfType<engine::Image>()) {
        // Sprites of few colours, such as panels and icons, are skipped, because a flat area is
        // how they are meant to look.
        if (image->sprite && isPicture(image->sprite->texture())) checkPicture(image, faults, frames.clear);
    }
    for (engine::RawImage* image : GameObject::findObjectsOfType<engine::RawImage>()) {
        if (isPicture(image->texture)) checkPicture(image, faults, frames.clear);
    }
    for (ShowOnlyWithSprite* slot : GameObject::findObjectsOfType<ShowOnlyWithSprite>()) checkPictureSlot(slot, faults, frames.clear);
    return faults;
}

// Faults are added as non-fatal failures, so one run lists all of them and not just the first.
void expectScreenPasses(const std::string& screen, const std::vector<ScreenWaiver>& waivers) {
    for (const ScreenFault& fault : screenFaults()) {
        const bool waived = std::any_of(waivers.begin(), waivers.end(), [&](const ScreenWaiver& waiver) {
            // A waiver matches by rule and by the end of the path: "Card/Title" covers
            // "Canvas/Card/Title", and "Canvas/BigCard/Title" as well, since the match need not
            // start at a slash. An empty control waives its rule for the whole screen. The size
            // test must come before the subtraction, which is unsigned and would wrap for a waiver
            // longer than the path.
            return waiver.rule == fault.rule && fault.control.size() >= waiver.control.size() &&
                   fault.control.compare(fault.control.size() - waiver.control.size(), waiver.control.size(),
                                         waiver.control) == 0;
        });
        if (!waived) ADD_FAILURE() << screen << ": " << fault.control << " (" << ruleName(fault.rule) << "): " << fault.what;
    }
}

}  // namespace testsupport
