// make-wordsearch-pictures FONT OUT
// Paints the pictures of WordSearch's how-to-play into OUT (PNG, 520 x 520): a 4 x 4 grid of letter
// tiles, Wordsearch1 with no tile chosen, then Wordsearch2, 3 and 4 with one, two and three tiles of
// the word "CAT" chosen, along the path the overlay's hand drags over (top row third column, second row
// second column, third row third column). Letters are drawn with the TrueType font FONT.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kSize = 520;
constexpr int kTiles = 4;
constexpr int kPitch = kSize / kTiles;
constexpr int kGap = 10;
constexpr const char* kLetters = "RUCOMAEPLSTNIDGB";  // row by row; C, A and T lie on the path
constexpr int kPath[] = {2, 5, 10};

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb kTile{255, 255, 255};
constexpr Rgb kChosen{255, 153, 0};
constexpr Rgb kInk{60, 60, 60};

void fill(SDL_Surface* canvas, const SDL_Rect& area, Rgb colour, int radius) {
    auto* pixels = static_cast<uint8_t*>(canvas->pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const float cx = std::clamp(x + 0.5f, float(area.x + radius), float(area.x + area.w - radius));
            const float cy = std::clamp(y + 0.5f, float(area.y + radius), float(area.y + area.h - radius));
            const float cover = std::clamp(radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f, 0.0f, 1.0f);
            if (cover <= 0) continue;
            uint8_t* p = pixels + y * canvas->pitch + x * 4;
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = static_cast<uint8_t>(std::max<int>(p[3], std::lround(255 * cover)));
        }
    }
}

bool paint(TTF_Font* font, int chosen, const std::filesystem::path& file) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (canvas == nullptr) return false;
    SDL_FillRect(canvas, nullptr, 0);
    for (int i = 0; i < kTiles * kTiles; ++i) {
        const SDL_Rect tile{(i % kTiles) * kPitch + kGap / 2, (i / kTiles) * kPitch + kGap / 2, kPitch - kGap, kPitch - kGap};
        const bool isChosen = std::find(kPath, kPath + chosen, i) != kPath + chosen;
        SDL_LockSurface(canvas);
        fill(canvas, tile, isChosen ? kChosen : kTile, 14);
        SDL_UnlockSurface(canvas);
        const char letter[2] = {kLetters[i], 0};
        const Rgb ink = isChosen ? kTile : kInk;
        SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, letter, SDL_Color{ink.r, ink.g, ink.b, 255});
        if (glyph == nullptr) continue;
        SDL_Rect at{tile.x + (tile.w - glyph->w) / 2, tile.y + (tile.h - glyph->h) / 2, glyph->w, glyph->h};
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyph, nullptr, canvas, &at);
        SDL_FreeSurface(glyph);
    }
    const std::filesystem::path part = file.string() + ".part";
    const bool written = IMG_SavePNG(canvas, part.c_str()) == 0;
    SDL_FreeSurface(canvas);
    std::error_code error;
    if (written) std::filesystem::rename(part, file, error);
    return written && !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-wordsearch-pictures FONT OUT\n");
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(argv[1], 64);
    if (font == nullptr) {
        std::fprintf(stderr, "could not open the font %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path out = argv[2];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (int chosen = 0; chosen <= 3; ++chosen) {
        const std::filesystem::path file = out / ("Wordsearch" + std::to_string(chosen + 1) + ".png");
        if (!paint(font, chosen, file)) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return 1;
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
    return 0;
}
