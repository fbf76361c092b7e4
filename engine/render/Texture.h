#pragma once
// A picture held in CPU memory (RGBA, 8 bits a channel) with pixel access, PNG and JPEG decoding and
// encoding, and a copy on the GPU made when it is first drawn after a change.
// Pixel coordinates have their origin at the bottom-left, as the interface's do.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

struct SDL_Surface;

namespace engine {

// What texture coordinates outside 0..1 show: the edge's texels, or the picture again.
enum class TextureWrapMode { Clamp, Repeat };
// How a texel between screen pixels is sampled: the nearest one, or a blend of the four around it.
enum class TextureFilterMode { Point, Bilinear };

class Texture {
public:
    Texture(int32_t width, int32_t height);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes PNG or JPEG bytes; none, with the reason in `error`, when they do not decode.
    static std::shared_ptr<Texture> decode(const std::string& bytes);
    static std::shared_ptr<Texture> decode(const std::string& bytes, std::string& error);
    static std::shared_ptr<Texture> loadFile(const std::string& path);
    static std::shared_ptr<Texture> loadFile(const std::string& path, std::string& error);

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    // Read when the GPU copy is made.
    TextureFilterMode filterMode = TextureFilterMode::Point;
    int32_t width() const { return _width; }
    int32_t height() const { return _height; }

    Color getPixel(int32_t x, int32_t y) const;
    void setPixel(int32_t x, int32_t y, Color color);
    // Row by row from the bottom.
    std::vector<Color> getPixels() const;
    void setPixels(const std::vector<Color>& pixels);
    void fill(Color color);
    // True when no pixel lets what is behind show through (worked out once for each change).
    virtual bool isOpaque() const;
    // What the pixels of a rectangle hold (x, y from the bottom-left; the parts outside the picture
    // left out), worked out at each call: whether all are opaque, and their colour when all are one.
    bool isOpaqueWithin(int32_t x, int32_t y, int32_t width, int32_t height) const;
    std::optional<Color> colourWithin(int32_t x, int32_t y, int32_t width, int32_t height) const;
    // Replaces the size and content with decoded bytes; false (texture unchanged) when they do not decode.
    bool loadImage(const std::string& bytes);
    // Makes the changes visible to drawing.
    void apply() { _version = nextVersion(); }
    // Differs for every content of every texture, so that a frame can tell it draws the same pictures.
    uint64_t version() const { return _version; }
    // Copies a rectangle of what was drawn (the active render texture, else the screen; pixels,
    // y up) into this texture at (destX, destY); call apply() to show the change. False when
    // there is nothing to read from; the parts outside either picture are left as they were.
    bool readPixels(Rect source, int32_t destX, int32_t destY);

    std::string encodeToPNG() const;
    std::string encodeToJPG(int32_t quality = 75) const;
    bool savePNG(const std::string& path) const;

    // Raw RGBA bytes, top row first (SDL's order).
    const uint8_t* rawPixels() const;
    SDL_Surface* surface() const { return _surface; }
    // The GPU's copy (rows from the bottom, as GL keeps them), made or refreshed on demand on the
    // current context; 0 when there is none.
    virtual uint32_t glTexture();

protected:
    // Sets the edge mode of the GL texture bound now.
    static void applyWrapMode(TextureWrapMode mode);

private:
    explicit Texture(SDL_Surface* surface);
    static uint64_t nextVersion();
    uint32_t* row(int32_t yUp) const;
    void dropGpuCopy();

    SDL_Surface* _surface = nullptr;
    int32_t _width = 0, _height = 0;
    uint64_t _version = nextVersion();
    mutable uint64_t _opaqueVersion = 0;
    mutable bool _opaque = false;
    uint32_t _gpuTexture = 0;
    uint64_t _gpuSerial = 0;
    uint64_t _gpuVersion = 0;
    TextureWrapMode _gpuWrapMode = TextureWrapMode::Clamp;
};

// "Pictures/Flag" loads assets/Pictures/Flag.png (or .jpg, .jpeg). Loads of one file share one texture
// while it is held, so a change to it shows wherever it is used; a change of the file is not seen until
// the last holder has let it go.
template <> struct ResourceLoader<Texture> {
    static std::shared_ptr<Texture> load(const std::string& path);
};

}  // namespace engine
