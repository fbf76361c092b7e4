#pragma once
// A font by resource name ("Fonts/ProximaNova-Bold"): a file in assets/Fonts/ when there is one, else
// the installed Noto font that the font table names for it. Glyphs that the main file lacks come from
// the fallback files (Latin for the script fonts). Sizes are in pixels.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

class Texture;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
const char* fontStyleName(FontStyle style);
std::optional<FontStyle> parseFontStyle(const std::string& name);

// Where a glyph's picture sits in one of the font's glyph atlases, so that a text draws from one texture.
struct GlyphPicture {
    Texture* texture = nullptr;  // none for glyphs with nothing to draw
    Vector2 uvMin, uvMax;
    int32_t width = 0, height = 0;  // in pixels
    // The part that shows, in pixels from the picture's top-left corner: every pixel with any alpha
    // and one around them, which filtering blends in. Drawing that part alone draws the same.
    int32_t inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
};

struct GlyphMetrics {
    float advance = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    int32_t face = 0;  // which file: 0 the main one, then the fallbacks
};

class Font {
public:
    Font(std::string name, std::vector<std::string> files);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The installed files for a name of the font table; empty when the name is not in it.
    static std::vector<std::string> tableFiles(const std::string& name);

    const std::string& name() const { return _name; }
    const std::vector<std::string>& files() const { return _files; }
    bool valid();

    float ascent(int32_t size, FontStyle style = FontStyle::Normal);
    float descent(int32_t size, FontStyle style = FontStyle::Normal);  // negative
    float lineHeight(int32_t size, FontStyle style = FontStyle::Normal);
    GlyphMetrics glyph(char32_t codePoint, int32_t size, FontStyle style = FontStyle::Normal);
    bool hasGlyph(char32_t codePoint);
    float kerning(char32_t previous, char32_t next, int32_t size, FontStyle style = FontStyle::Normal);
    // The glyph drawn white on transparent, its top at the ascent line and its left at the pen
    // position plus min(0, minX); none for glyphs with nothing to draw.
    Texture* glyphTexture(char32_t codePoint, int32_t size, FontStyle style = FontStyle::Normal);
    // The same picture, placed in a glyph atlas.
    GlyphPicture glyphPicture(char32_t codePoint, int32_t size, FontStyle style = FontStyle::Normal);

private:
    TTF_Font* handle(int32_t face, int32_t size, FontStyle style);
    // The glyph drawn as glyphTexture describes, as a new surface; none for glyphs with nothing to draw.
    SDL_Surface* renderGlyph(char32_t codePoint, int32_t size, FontStyle style);
    GlyphPicture placeInAtlas(SDL_Surface* picture);

    // Atlas pages fill shelf by shelf from the top.
    struct AtlasShelves {
        int32_t x = 0, y = 0, height = 0;
    };

    std::string _name;
    std::vector<std::string> _files;
    std::map<std::tuple<int32_t, int32_t, FontStyle>, TTF_Font*> _handles;
    std::map<std::tuple<char32_t, int32_t, FontStyle>, std::shared_ptr<Texture>> _glyphs;
    std::map<std::tuple<char32_t, int32_t, FontStyle>, GlyphPicture> _placed;
    std::vector<std::shared_ptr<Texture>> _atlases;
    AtlasShelves _shelves;
};

template <> struct ResourceLoader<Font> {
    static std::shared_ptr<Font> load(const std::string& path);
    static std::shared_ptr<Font> loadUncached(const std::string& path);
};

}  // namespace engine
