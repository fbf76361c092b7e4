/*
 * Opens fonts through SDL_ttf and turns single characters into metrics, kerning and pictures. A
 * font holds an ordered list of files; face 0 is the main one, and a character comes from the
 * first face that has it. The loader picks the files, and handle() opens each file, size and style
 * once, which the measuring and drawing methods share. renderGlyph draws a white picture that
 * glyphTexture keeps as a texture of its own and glyphPicture packs into an atlas page. Both cache
 * their results, and the pointers they return belong to the font.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Indexed by the value of FontStyle, so the order must stay that of the enum: 3 is BoldAndItalic
// in both.
constexpr std::array<const char*, 4> kStyleNames = {"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr std::array<const char*, 2> kFontDirs = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
// The largest size a face is opened at; a request for 600 gets the 512 face.
constexpr int32_t kLargestSize = 512;
constexpr int32_t kAtlasSide = 512;
constexpr int32_t kAtlasGap = 1;

// The static makes this one attempt per process: a failed start of SDL_ttf is remembered and not
// tried again.
bool ttfReady() {
    static const bool ready = TTF_WasInit() || TTF_Init() == 0;
    return ready;
}

// Gives the full path of a font file, or an empty string when it is not there. An absolute path is
// only checked, while a bare name is looked up in kFontDirs in order and the first match wins. The
// name must not be empty, since its first character is read.
std::string installed(const std::string& file) {
    if (file.front() == '/') return std::filesystem::exists(file) ? file : std::string();
    for (const char* dir : kFontDirs) {
        auto candidate = std::filesystem::path(dir) / file;
        if (std::filesystem::exists(candidate)) return candidate.string();
    }
    return {};
}

// The scripts of the font table and the Noto family that covers each.
struct ScriptFamily {
    const char* suffix;
    const char* family;
    const char* extension;
};
// The suffix is what follows the weight in a font name and must match whole. The empty suffix in
// the first row serves plain names such as ProximaNova-Bold.
constexpr std::array<ScriptFamily, 13> kScripts = {{
    {"", "NotoSans", ".ttf"},
    {"-Arabic", "NotoSansArabic", ".ttf"},
    {"-CJK", "NotoSansCJK", ".ttc"},
    {"-Ethiopic", "NotoSansEthiopic", ".ttf"},
    {"-Gujarati", "NotoSansGujarati", ".ttf"},
    {"-Hindi", "NotoSansDevanagari", ".ttf"},
    {"-Khmer", "NotoSansKhmer", ".ttf"},
    {"-Punjabi", "NotoSansGurmukhi", ".ttf"},
    {"-Bengali", "NotoSansBengali", ".ttf"},
    {"-Tamil", "NotoSansTamil", ".ttf"},
    {"-Russian", "NotoSans", ".ttf"},
    {"-Armenian", "NotoSansArmenian", ".ttf"},
    {"-Georgian", "NotoSansGeorgian", ".ttf"},
}};

// Turns the style into SDL_ttf's bit flags, where bold and italic combine by OR.
int ttfStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return TTF_STYLE_BOLD;
        case FontStyle::Italic: return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        default: return TTF_STYLE_NORMAL;
    }
}

}  // namespace

const char* fontStyleName(FontStyle style) { return kStyleNames[static_cast<size_t>(style)]; }

// Ignores case, so "bold" gives Bold; an unknown name gives nullopt rather than Normal.
std::optional<FontStyle> parseFontStyle(const std::string& name) {
    for (size_t i = 0; i < kStyleNames.size(); ++i) {
        if (strcasecmp(kStyleNames[i], name.c_str()) == 0) return static_cast<FontStyle>(i);
    }
    return std::nullopt;
}

// Splits the name into a weight and a script suffix and looks the suffix up in kScripts.
// "ProximaNova-Bold-Hindi" leaves "-Hindi" and gives NotoSansDevanagari-Bold.ttf, then
// NotoSans-Bold.ttf for Latin. The names are returned whether or not the files exist; the loader
// filters them.
std::vector<std::string> Font::tableFiles(const std::string& name) {
    if (name == "MaterialIcons-Regular" || name == "MaterialIcons") {
        return {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"};
    }
    // The regular weight stands in for semibold, which the installed families lack.
    std::string weight, rest;
    if (name.rfind("ProximaNova-Bold", 0) == 0) {
        weight = "Bold";
        rest = name.substr(std::string("ProximaNova-Bold").size());
    } else if (name.rfind("ProximaNova-Semibold", 0) == 0) {
        weight = "Regular";
        rest = name.substr(std::string("ProximaNova-Semibold").size());
    } else {
        return {};
    }
    for (const auto& script : kScripts) {
        if (rest != script.suffix) continue;
        std::vector<std::string> files = {std::string(script.family) + "-" + weight + script.extension};
        // Rows whose family is already NotoSans, such as Russian, need no second entry for the
        // same file.
        if (std::string(script.family) != "NotoSans") files.push_back("NotoSans-" + weight + ".ttf");
        return files;
    }
    return {};
}

Font::Font(std::string name, std::vector<std::string> files) : _name(std::move(name)), _files(std::move(files)) {}

Font::~Font() {
    _glyphs.clear();
    // Faces are closed only while SDL_ttf is running, because they belong to it. Null entries are
    // failed opens that handle() remembered.
    if (TTF_WasInit()) {
        for (auto& [key, handle] : _handles) {
            if (handle) TTF_CloseFont(handle);
        }
    }
}

// Tests the main file alone, by opening it at 16 pixels; fallback files are not tried here.
bool Font::valid() { return handle(0, 16, FontStyle::Normal) != nullptr; }

// Returns the cached face for a file, size and style, opening it on first use. Null means a bad
// face index, no SDL_ttf or a file that would not open, so callers check for it. The handle stays
// owned by the font.
TTF_Font* Font::handle(int32_t face, int32_t size, FontStyle style) {
    if (face < 0 || face >= static_cast<int32_t>(_files.size()) || !ttfReady()) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one handle, as do 512 and anything
    // above it.
    size = std::clamp(size, 1, kLargestSize);
    const auto key = std::make_tuple(face, size, style);
    if (auto found = _handles.find(key); found != _handles.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(_files[static_cast<size_t>(face)].c_str(), size, 0);
    if (font) {
        TTF_SetFontStyle(font, ttfStyle(style));
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, which keeps a bad file from being opened again on each
    // call.
    _handles[key] = font;
    return font;
}

// Without a usable main face the line metrics are estimated from the size: at 20 pixels the ascent
// is 16, the descent -4 and the line height 24.
float Font::ascent(int32_t size, FontStyle style) {
    TTF_Font* f = handle(0, size, style);
    return f ? float(TTF_FontAscent(f)) : float(size) * 0.8f;
}

float Font::descent(int32_t size, FontStyle style) {
    TTF_Font* f = handle(0, size, style);
    return f ? float(TTF_FontDescent(f)) : -float(size) * 0.2f;
}

float Font::lineHeight(int32_t size, FontStyle style) {
    TTF_Font* f = handle(0, size, style);
    return f ? float(TTF_FontLineSkip(f)) : float(size) * 1.2f;
}

// Looks through the faces in the same order as glyph(), at a fixed size, since which characters a
// file covers does not depend on size.
bool Font::hasGlyph(char32_t cp) {
    for (int32_t face = 0; face < static_cast<int32_t>(_files.size()); ++face) {
        TTF_Font* f = handle(face, 16, FontStyle::Normal);
        if (f && TTF_GlyphIsProvided32(f, cp)) return true;
    }
    return false;
}

// Takes the metrics from the first face that provides the character and records that face's index,
// so that renderGlyph draws from the file that was measured.
GlyphMetrics Font::glyph(char32_t cp, int32_t size, FontStyle style) {
    for (int32_t face = 0; face < static_cast<int32_t>(_files.size()); ++face) {
        TTF_Font* f = handle(face, size, style);
        if (!f || !TTF_GlyphIsProvided32(f, cp)) continue;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        return {float(advance), float(minx), float(maxx), float(miny), float(maxy), face};
    }
    // A missing glyph takes the space of the main file's replacement box.
    TTF_Font* f = handle(0, size, style);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (f && TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        return {float(advance), float(minx), float(maxx), float(miny), float(maxy), 0};
    }
    // With no metrics at all, a made-up box keeps text moving forward: at 20 pixels it is 10 wide
    // and 14 high, with an advance of 10.
    return {float(size) * 0.5f, 0, float(size) * 0.5f, 0, float(size) * 0.7f, 0};
}

// Kerning pairs exist within one file, so just the main face is asked. If it lacks either
// character the answer is 0.
float Font::kerning(char32_t previous, char32_t next, int32_t size, FontStyle style) {
    TTF_Font* f = handle(0, size, style);
    if (!f || !TTF_GlyphIsProvided32(f, previous) || !TTF_GlyphIsProvided32(f, next)) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(f, previous, next));
}

SDL_Surface* Font::renderGlyph(char32_t cp, int32_t size, FontStyle style) {
    const GlyphMetrics metrics = glyph(cp, size, style);
    TTF_Font* f = handle(metrics.face, size, style);
    // A space has no width between minX and maxX, so it ends here and has no picture.
    if (!f || metrics.maxX <= metrics.minX) return nullptr;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    // The fallback face may have another ascent: align it to the main face's baseline.
    const int lift = std::max(static_cast<int>(ascent(size, style)) - TTF_FontAscent(f), 0);
    SDL_Surface* aligned = SDL_CreateRGBSurfaceWithFormat(0, rendered->w, rendered->h + lift, 32, SDL_PIXELFORMAT_RGBA32);
    if (aligned) {
        SDL_FillRect(aligned, nullptr, 0);
        // Copies the pixels with their alpha. Blending onto the clear surface would darken soft
        // edges, turning half-transparent white into half-transparent grey.
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        SDL_Rect at{0, lift, rendered->w, rendered->h};
        SDL_BlitSurface(rendered, nullptr, aligned, &at);
    }
    SDL_FreeSurface(rendered);
    return aligned;
}

// The texture is owned by the cache and lives as long as the font. Null is a normal result, for
// example for a space.
Texture* Font::glyphTexture(char32_t cp, int32_t size, FontStyle style) {
    const auto key = std::make_tuple(cp, size, style);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second.get();
    std::shared_ptr<Texture> texture;
    if (SDL_Surface* picture = renderGlyph(cp, size, style)) {
        texture = std::make_shared<Texture>(picture->w, picture->h);
        if (SDL_Surface* target = texture->surface()) {
            SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(picture, nullptr, target, nullptr);
            texture->apply();
        }
        SDL_FreeSurface(picture);
    }
    // Null is cached as well, so a character with nothing to draw is rendered once at most.
    _glyphs[key] = texture;
    return texture.get();
}

// Like glyphTexture, but the result points into a shared atlas page. A default GlyphPicture, with
// no texture, is cached for characters that have no picture.
GlyphPicture Font::glyphPicture(char32_t cp, int32_t size, FontStyle style) {
    const auto key = std::make_tuple(cp, size, style);
    if (auto found = _placed.find(key); found != _placed.end()) return found->second;
    GlyphPicture placed;
    if (SDL_Surface* picture = renderGlyph(cp, size, style)) {
        placed = placeInAtlas(picture);
        SDL_FreeSurface(picture);
    }
    _placed[key] = placed;
    return placed;
}

// Puts the picture at the next free place of the newest page and returns where it landed. The
// caller keeps ownership of the surface, which must be in RGBA32 format because the scan below
// reads every fourth byte as alpha.
GlyphPicture Font::placeInAtlas(SDL_Surface* picture) {
    // A clear pixel around each glyph keeps filtering from reaching its neighbours.
    const int32_t w = picture->w + 2 * kAtlasGap, h = picture->h + 2 * kAtlasGap;
    // A glyph too big for a normal page gets a square page of its own size, gap included.
    const int32_t side = std::max({kAtlasSide, w, h});
    // The shelf is full: with x at 490, a 28-pixel glyph needs 30 with its gaps and passes 512, so
    // a new shelf starts below the tallest glyph of this one.
    if (!_atlases.empty() && _shelves.x + w > _atlases.back()->width()) {
        _shelves = {0, _shelves.y + _shelves.height, 0};
    }
    // This follows the shelf step because moving down may run past the bottom of the page. Earlier
    // pages stay in _atlases, since cached GlyphPictures hold plain pointers to them.
    if (_atlases.empty() || _shelves.y + h > _atlases.back()->height() || w > _atlases.back()->width()) {
        auto page = std::make_shared<Texture>(side, side);
        page->fill(Color::clear());
        page->name = _name + " glyphs";
        // A glyph that lands between pixels is blended, not cut by a column: the gap keeps neighbours out.
        page->filterMode = TextureFilterMode::Bilinear;
        _atlases.push_back(std::move(page));
        _shelves = {};
    }
    Texture* page = _atlases.back().get();
    SDL_Rect at{_shelves.x + kAtlasGap, _shelves.y + kAtlasGap, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, page->surface(), &at);
    page->apply();
    _shelves.x += w;
    _shelves.height = std::max(_shelves.height, h);
    // The page's rows run from the top; texture coordinates from the bottom.
    const float pw = float(page->width()), ph = float(page->height());
    GlyphPicture placed;
    placed.texture = page;
    placed.width = picture->w;
    placed.height = picture->h;
    // On a 512-pixel page, a 40-pixel-high picture at row 1 spans v from 471/512 to 511/512. The
    // gap is left out of these coordinates.
    placed.uvMin = {float(at.x) / pw, (ph - float(at.y + at.h)) / ph};
    placed.uvMax = {float(at.x + at.w) / pw, (ph - float(at.y)) / ph};
    // A glyph's picture is a whole line high: most of it is clear.
    int32_t left = picture->w, top = picture->h, right = -1, bottom = -1;
    for (int32_t y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
        for (int32_t x = 0; x < picture->w; ++x) {
            if (row[4 * x + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Widens the box by one pixel each way within the picture: ink in columns 5 to 20 gives inkX 4
    // and inkWidth 18, columns 4 to 21. If every pixel was clear, right is still -1 and the ink
    // box stays empty.
    if (right >= 0) {
        placed.inkX = std::max(left - 1, 0);
        placed.inkY = std::max(top - 1, 0);
        placed.inkWidth = std::min(right + 2, picture->w) - placed.inkX;
        placed.inkHeight = std::min(bottom + 2, picture->h) - placed.inkY;
    }
    return placed;
}

// The map holds weak pointers, so it does not keep a font alive; once the last holder lets go, the
// next load builds it anew. A failed load is not remembered and searches again on each call.
std::shared_ptr<Font> ResourceLoader<Font>::load(const std::string& path) {
    // Fonts are shared while anything holds them, so their glyph caches are too.
    static auto* loaded = new std::map<std::string, std::weak_ptr<Font>>();
    if (auto held = (*loaded)[path].lock()) return held;
    auto font = loadUncached(path);
    if (font) (*loaded)[path] = font;
    return font;
}

// A file found in the resources comes first; if it is absent or will not open, the font table is
// tried with the last part of the path.
std::shared_ptr<Font> ResourceLoader<Font>::loadUncached(const std::string& path) {
    if (auto file = Resources::findFile(path, {".ttf", ".otf", ".ttc"})) {
        auto font = std::make_shared<Font>(file->stem().string(), std::vector<std::string>{file->string()});
        if (font->valid()) return font;
    }
    const std::string name = std::filesystem::path(path).filename().string();
    std::vector<std::string> files;
    for (const auto& file : Font::tableFiles(name)) {
        // Missing files are dropped without a gap, so when a script font is not installed its
        // Latin fallback moves up to face 0.
        if (auto found = installed(file); !found.empty()) files.push_back(found);
    }
    if (files.empty()) return nullptr;
    auto font = std::make_shared<Font>(name, files);
    return font->valid() ? font : nullptr;
}

}  // namespace engine
