#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace quorvia::server::media {

// Draws icon-font glyphs as the pack's pictures: an icon is the glyph on a round badge, a photo the
// glyph large on a wide coloured card. Colours follow from the glyph's name, so they stay stable.
class GlyphPainter {
 public:
  // `codepoints` is the icon font's stylesheet of "name": hex pairs; `textFont` writes letters and digits.
  GlyphPainter(const std::filesystem::path& font, const std::filesystem::path& codepoints,
               const std::filesystem::path& textFont = {});
  ~GlyphPainter();
  GlyphPainter(const GlyphPainter&) = delete;
  GlyphPainter& operator=(const GlyphPainter&) = delete;

  bool ready() const {
    return iconFont_ != nullptr && photoFont_ != nullptr && categoryFont_ != nullptr && !codepoints_.empty();
  }
  // False when the glyph is unknown or the file cannot be written.
  bool paint(const std::string& glyph, bool photo, const std::filesystem::path& file) const;
  // A badge twice the icon's size with its glyph in proportion: the app tints a category's header with
  // the picture's colour at (100, 100), which must be the badge, clear of the glyph.
  bool paintCategoryIcon(const std::string& glyph, const std::filesystem::path& file) const;
  // The photo card of a glyph as RGBA bytes, top row first (`photoSize` pixels); empty when unknown.
  std::vector<uint8_t> photoPixels(const std::string& glyph) const;
  // `text` in dark ink, large, on a white card of the photo's size; empty without the text font.
  std::vector<uint8_t> writtenPixels(const std::string& text) const;
  static constexpr int photoWidth = 640;
  static constexpr int photoHeight = 400;

 private:
  std::optional<uint32_t> codepoint(const std::string& glyph) const;
  // The picture of a glyph; the caller frees it. None when the glyph is unknown. A badge is
  // `badgeSize` pixels square around the glyph drawn in `font`.
  SDL_Surface* render(const std::string& glyph, bool photo, int badgeSize, _TTF_Font* font) const;

  _TTF_Font* iconFont_ = nullptr;
  _TTF_Font* photoFont_ = nullptr;
  _TTF_Font* categoryFont_ = nullptr;
  _TTF_Font* textFont_ = nullptr;
  std::map<std::string, uint32_t> codepoints_;
};

}  // namespace quorvia::server::media
