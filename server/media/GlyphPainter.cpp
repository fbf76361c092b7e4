/*
 * Turns a glyph name into a picture along one path: codepoint() looks the name up, render() fills
 * a canvas with a colour picked by the name and stamps the glyph on it in white, and save() or
 * takePixels() uses up that canvas as a PNG file or as raw RGBA bytes. Both of those free the
 * canvas and take a null one as failure, so a failed render needs no handling in between. Written
 * cards skip the lookup and stamp text on white. The constructor reports a failed load only
 * through ready(), which must hold before a glyph is drawn.
 */
#include "server/media/GlyphPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

namespace quorvia::server::media {
namespace {

constexpr int iconSize = 256;
constexpr int photoWidth = GlyphPainter::photoWidth;
constexpr int photoHeight = GlyphPainter::photoHeight;
// A written letter or digit fills most of the card's height.
constexpr int writtenSize = 300;
constexpr SDL_Color ink{33, 33, 33, 255};

struct Colour {
  uint8_t r, g, b;
};

constexpr std::array<Colour, 8> palette{{
    {0x1E, 0x88, 0xE5}, {0x43, 0xA0, 0x47}, {0xF4, 0x51, 0x1E}, {0x8E, 0x24, 0xAA},
    {0x00, 0x89, 0x7B}, {0xFB, 0x8C, 0x00}, {0x39, 0x49, 0xAB}, {0xD8, 0x1B, 0x60},
}};

Colour colourOf(const std::string& name) {
  uint32_t hash = 2166136261u;
  // The product wraps at 32 bits, so a name hashes alike on every run. Reordering or resizing the
  // palette gives existing names other colours.
  for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return palette[hash % palette.size()];
}

// Coverage of a pixel by a disc, smoothed over one pixel at the edge.
float discCoverage(float x, float y, float centreX, float centreY, float radius) {
  const float distance = std::hypot(x - centreX, y - centreY);
  // With radius 124 a distance of 123.5 or less gives 1, exactly 124 gives 0.5, and 124.5 or more
  // gives 0.
  return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

void fill(SDL_Surface* surface, Colour colour, bool badge) {
  SDL_LockSurface(surface);
  const float half = static_cast<float>(surface->w) / 2.0f;
  for (int y = 0; y < surface->h; ++y) {
    // Rows are found through the pitch, which may be larger than four bytes per pixel.
    auto* row = reinterpret_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      // Photos darken towards the bottom so the picture has some depth.
      const float shade = badge ? 1.0f : 1.0f - 0.35f * static_cast<float>(y) / static_cast<float>(surface->h);
      // Samples the pixel's centre, with the disc 4 pixels short of the border. On a 512 pixel
      // badge the radius is 252 and pixel (100, 100) lies about 220 from the centre, so it is
      // fully opaque.
      const float alpha = badge ? discCoverage(x + 0.5f, y + 0.5f, half, half, half - 4.0f) : 1.0f;
      row[x * 4 + 0] = static_cast<uint8_t>(colour.r * shade);
      row[x * 4 + 1] = static_cast<uint8_t>(colour.g * shade);
      row[x * 4 + 2] = static_cast<uint8_t>(colour.b * shade);
      row[x * 4 + 3] = static_cast<uint8_t>(255.0f * alpha);
    }
  }
  SDL_UnlockSurface(surface);
}

// Blends `mark` (freed here) into the middle of `canvas`; false when there is no mark.
bool stampCentred(SDL_Surface* canvas, SDL_Surface* mark) {
  if (mark == nullptr) return false;
  SDL_SetSurfaceBlendMode(mark, SDL_BLENDMODE_BLEND);
  // A mark larger than the canvas gets a negative offset; the blit then clips it evenly on both
  // sides.
  SDL_Rect place{(canvas->w - mark->w) / 2, (canvas->h - mark->h) / 2, mark->w, mark->h};
  SDL_BlitSurface(mark, nullptr, canvas, &place);
  SDL_FreeSurface(mark);
  return true;
}

}  // namespace

GlyphPainter::GlyphPainter(const std::filesystem::path& font, const std::filesystem::path& codepoints,
                           const std::filesystem::path& textFont) {
  // Leaving here keeps every font null and the code points empty, so ready() stays false.
  if (TTF_Init() != 0) return;
  if (!textFont.empty()) textFont_ = TTF_OpenFont(textFont.c_str(), writtenSize);
  iconFont_ = TTF_OpenFont(font.c_str(), 160);
  photoFont_ = TTF_OpenFont(font.c_str(), 260);
  // Its glyph box (about 280 pixels, centred on 512) leaves (100, 100) on the badge.
  categoryFont_ = TTF_OpenFont(font.c_str(), 280);
  std::ifstream in(codepoints);
  std::stringstream text;
  text << in.rdbuf();
  const std::string sheet = text.str();
  // Matches entries such as "cake": e7e9, and needs the comma after the digits. The custom raw
  // string delimiter is there because the pattern itself contains a bracket followed by a quote.
  const std::regex entry(R"re("([a-z0-9_]+)": ([0-9a-f]{4,5}),)re");
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), entry); it != std::sregex_iterator(); ++it) {
    codepoints_.emplace((*it)[1].str(), static_cast<uint32_t>(std::stoul((*it)[2].str(), nullptr, 16)));
  }
}

GlyphPainter::~GlyphPainter() {
  // Fonts have to be closed while the library is still running, hence before TTF_Quit.
  if (iconFont_) TTF_CloseFont(iconFont_);
  if (photoFont_) TTF_CloseFont(photoFont_);
  if (categoryFont_) TTF_CloseFont(categoryFont_);
  if (textFont_) TTF_CloseFont(textFont_);
  TTF_Quit();
}

std::optional<uint32_t> GlyphPainter::codepoint(const std::string& glyph) const {
  const auto found = codepoints_.find(glyph);
  // A name can be in the stylesheet without the font having its glyph. Testing iconFont_ answers
  // for the photo and category fonts too, as they are opened from the same file.
  if (found == codepoints_.end() || !TTF_GlyphIsProvided32(iconFont_, found->second)) return std::nullopt;
  return found->second;
}

SDL_Surface* GlyphPainter::render(const std::string& glyph, bool photo, int badgeSize, _TTF_Font* font) const {
  const auto point = codepoint(glyph);
  if (!point) return nullptr;
  // A photo ignores `badgeSize`.
  const int width = photo ? photoWidth : badgeSize;
  const int height = photo ? photoHeight : badgeSize;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas == nullptr) return nullptr;
  fill(canvas, colourOf(glyph), !photo);
  if (!stampCentred(canvas, TTF_RenderGlyph32_Blended(font, *point, SDL_Color{255, 255, 255, 255}))) {
    // The stamp frees only the mark, so the canvas is still owned here.
    SDL_FreeSurface(canvas);
    return nullptr;
  }
  return canvas;
}

namespace {
bool save(SDL_Surface* canvas, const std::filesystem::path& file) {
  if (canvas == nullptr) return false;
  const bool written = IMG_SavePNG(canvas, file.c_str()) == 0;
  SDL_FreeSurface(canvas);
  return written;
}

// The RGBA bytes of a photo-sized canvas, top row first; the canvas is freed.
std::vector<uint8_t> takePixels(SDL_Surface* canvas) {
  if (canvas == nullptr) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(photoWidth * photoHeight * 4));
  SDL_LockSurface(canvas);
  for (int y = 0; y < photoHeight; ++y) {
    const auto* row = static_cast<const uint8_t*>(canvas->pixels) + y * canvas->pitch;
    // Copying row by row drops any padding, so the result is tightly packed: 640 * 400 * 4 =
    // 1,024,000 bytes, with a pitch of 2560.
    std::copy(row, row + photoWidth * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * photoWidth * 4);
  }
  SDL_UnlockSurface(canvas);
  SDL_FreeSurface(canvas);
  return pixels;
}
}  // namespace

bool GlyphPainter::paint(const std::string& glyph, bool photo, const std::filesystem::path& file) const {
  return save(render(glyph, photo, iconSize, photo ? photoFont_ : iconFont_), file);
}

bool GlyphPainter::paintCategoryIcon(const std::string& glyph, const std::filesystem::path& file) const {
  return save(render(glyph, false, 2 * iconSize, categoryFont_), file);
}

std::vector<uint8_t> GlyphPainter::photoPixels(const std::string& glyph) const {
  return takePixels(render(glyph, true, iconSize, photoFont_));
}

std::vector<uint8_t> GlyphPainter::writtenPixels(const std::string& text) const {
  // This needs the text font alone; ready() does not cover it.
  if (textFont_ == nullptr || text.empty()) return {};
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, photoWidth, photoHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas == nullptr) return {};
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 255));
  if (!stampCentred(canvas, TTF_RenderUTF8_Blended(textFont_, text.c_str(), ink))) {
    SDL_FreeSurface(canvas);
    return {};
  }
  return takePixels(canvas);
}

}  // namespace quorvia::server::media
