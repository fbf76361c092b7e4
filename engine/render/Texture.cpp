/*
 * Keeps a picture in an SDL surface whose rows run from the top, while the pixel methods count y
 * from the bottom; row() does the turning over. Pixel edits change just the CPU surface. apply()
 * then gives the texture a new version number, and glTexture() and isOpaque() compare it with the
 * version they last worked from to decide whether to upload or scan again. The GL copy is
 * remembered with the serial of its context, so a change of context leads to a new copy. Loading
 * through Resources shares one texture per file by way of a cache of weak pointers.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Limits the channel to 0..1 before scaling, so 1.2 becomes 255 rather than wrapping round.
// Rounding is to the nearest step: 0.5 gives 127.5, stored as 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// RGBA32 means the bytes lie in memory as R, G, B, A whatever the machine's byte order, which the
// byte-wise pixel code depends on. The result is null when SDL cannot allocate it.
SDL_Surface* newSurface(int32_t w, int32_t h) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

// The first number handed out is 1, so the 0 that _opaqueVersion and _gpuVersion start with
// matches no real version and means "nothing worked out yet".
uint64_t Texture::nextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

Texture::Texture(int32_t width, int32_t height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    _surface = newSurface(_width, _height);
    // Zero in all four channels is transparent black.
    if (_surface) SDL_FillRect(_surface, nullptr, 0);
}

// Takes over the surface, which the destructor frees. It must not be null, since its size is read
// at once.
Texture::Texture(SDL_Surface* surface) : _surface(surface), _width(surface->w), _height(surface->h) {}

Texture::~Texture() {
    dropGpuCopy();
    if (_surface) SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::decode(const std::string& bytes) {
    std::string ignored;
    return decode(bytes, ignored);
}

std::shared_ptr<Texture> Texture::decode(const std::string& bytes, std::string& error) {
    SDL_Surface* surface = picture::decode(bytes, error);
    if (!surface) return nullptr;
    // The constructor taking a surface is private, so std::make_shared could not call it.
    return std::shared_ptr<Texture>(new Texture(surface));
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& path) {
    std::string ignored;
    return loadFile(path, ignored);
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = "The picture file cannot be read: " + path;
        return nullptr;
    }
    return decode(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), error);
}

// Row 0 is the bottom one: in a picture 4 high it is the surface's row 3. The step is taken in
// bytes because the pitch may be larger than four times the width. There is no range or null check
// here, so callers must have limited yUp and checked _surface.
uint32_t* Texture::row(int32_t yUp) const {
    auto* base = static_cast<uint8_t*>(_surface->pixels);
    return reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(_height - 1 - yUp) * _surface->pitch);
}

// Coordinates outside the picture read the nearest edge pixel: in a picture 4 wide, x = 9 reads
// column 3. setPixel() differs, as it ignores such coordinates.
Color Texture::getPixel(int32_t x, int32_t y) const {
    if (!_surface) return Color::clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const auto* p = reinterpret_cast<const uint8_t*>(row(y) + x);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Leaves the version alone, so that many edits cost one upload; drawing sees them after apply().
void Texture::setPixel(int32_t x, int32_t y, Color c) {
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return;
    auto* p = reinterpret_cast<uint8_t*>(row(y) + x);
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

std::vector<Color> Texture::getPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    for (int32_t y = 0; y < _height; ++y)
        for (int32_t x = 0; x < _width; ++x) out.push_back(getPixel(x, y));
    return out;
}

// Uses the order getPixels() gives. A list that is too short leaves the remaining pixels as they
// were, and surplus entries are ignored.
void Texture::setPixels(const std::vector<Color>& pixels) {
    size_t i = 0;
    for (int32_t y = 0; y < _height; ++y)
        for (int32_t x = 0; x < _width && i < pixels.size(); ++x) setPixel(x, y, pixels[i++]);
}

void Texture::fill(Color color) {
    for (int32_t y = 0; y < _height; ++y)
        for (int32_t x = 0; x < _width; ++x) setPixel(x, y, color);
}

bool Texture::isOpaque() const {
    // The scan covers the whole picture, so its answer is kept until apply() or loadImage()
    // changes the version.
    if (_opaqueVersion == _version) return _opaque;
    _opaqueVersion = _version;
    _opaque = isOpaqueWithin(0, 0, _width, _height);
    return _opaque;
}

// Compares whole 32-bit pixels, so two pixels that differ just in alpha count as different
// colours. The rectangle is first cut to the picture: x = -2 with width 5 looks at columns 0 to 2.
// If nothing is left, there is no colour to give.
std::optional<Color> Texture::colourWithin(int32_t x, int32_t y, int32_t width, int32_t height) const {
    if (!_surface) return std::nullopt;
    const int32_t left = std::max(x, 0), bottom = std::max(y, 0);
    const int32_t right = std::min(x + width, _width), top = std::min(y + height, _height);
    if (right <= left || top <= bottom) return std::nullopt;
    const uint32_t first = row(bottom)[left];
    for (int32_t yUp = bottom; yUp < top; ++yUp) {
        const uint32_t* pixels = row(yUp);
        for (int32_t column = left; column < right; ++column) {
            if (pixels[column] != first) return std::nullopt;
        }
    }
    return getPixel(left, bottom);
}

// A rectangle that misses the picture gives true, since no pixel in it fails the test;
// colourWithin() gives none for the same rectangle.
bool Texture::isOpaqueWithin(int32_t x, int32_t y, int32_t width, int32_t height) const {
    if (!_surface) return false;
    const int32_t left = std::max(x, 0), bottom = std::max(y, 0);
    const int32_t right = std::min(x + width, _width), top = std::min(y + height, _height);
    for (int32_t row = bottom; row < top; ++row) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(this->row(row));
        for (int32_t column = left; column < right; ++column) {
            // Alpha is the fourth byte of each pixel.
            if (bytes[4 * column + 3] != 255) return false;
        }
    }
    return true;
}

bool Texture::loadImage(const std::string& bytes) {
    std::string ignored;
    // Decoding comes before anything is released, so bytes that do not decode leave the old
    // picture and its GPU copy in place.
    SDL_Surface* surface = picture::decode(bytes, ignored);
    if (!surface) return false;
    dropGpuCopy();
    if (_surface) SDL_FreeSurface(_surface);
    _surface = surface;
    _width = surface->w;
    _height = surface->h;
    apply();
    return true;
}

std::string Texture::encodeToPNG() const { return _surface ? picture::encodePng(*_surface) : std::string(); }

std::string Texture::encodeToJPG(int32_t quality) const {
    return _surface ? picture::encodeJpeg(*_surface, std::clamp(quality, 1, 100)) : std::string();
}

bool Texture::savePNG(const std::string& path) const {
    const std::string png = encodeToPNG();
    // Checked before the file is opened, because opening it for writing would empty a file already
    // there.
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return out.good();
}

bool Texture::readPixels(Rect source, int32_t destX, int32_t destY) {
    if (!_surface || !gl::makeCurrent()) return false;
    // Has to come before the read, so that the framebuffer holds this frame's drawing.
    Graphics::ensureFrameDrawn();
    const auto active = RenderTexture::active();
    uint32_t framebuffer = gl::screenFramebuffer();
    int sourceW = gl::screenWidth(), sourceH = gl::screenHeight();
    if (active) {
        if (!active->glTexture()) return false;
        framebuffer = active->framebuffer();
        sourceW = active->width();
        sourceH = active->height();
    }
    // Whole pixels, limited to the picture read from and to this texture.
    const int x0 = static_cast<int>(std::lround(source.x)), y0 = static_cast<int>(std::lround(source.y));
    const int x1 = x0 + static_cast<int>(std::lround(source.width)), y1 = y0 + static_cast<int>(std::lround(source.height));
    // The third term skips source columns that would land left of this texture. With x0 = 10 and
    // destX = -3, left is 13, and that column lands at -3 + 13 - 10 = 0. The right edge works
    // alike: 64 wide with destX = 60 stops at 14, so the last column lands at 63.
    const int left = std::max({x0, 0, x0 - destX}), bottom = std::max({y0, 0, y0 - destY});
    const int right = std::min({x1, sourceW, x0 + (_width - destX)}), top = std::min({y1, sourceH, y0 + (_height - destY)});
    // No overlap leaves nothing to copy, which counts as success.
    if (right <= left || top <= bottom) return true;
    const int w = right - left, h = top - bottom;
    // The read goes into a separate buffer so that a GL error leaves this texture's pixels
    // untouched. Rows of 4-byte pixels also meet GL's default row alignment without padding.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // An error left by an earlier call is that call's, not this read's.
    gl::takeErrors("drawing");
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(left, bottom, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (!gl::takeErrors("reading pixels back")) return false;
    // GL hands rows from the bottom, as this texture counts them.
    for (int r = 0; r < h; ++r) {
        const int yUp = destY + (bottom + r - y0);
        // Copies row by row, because the surface's rows run the other way and may be padded.
        std::memcpy(row(yUp) + (destX + left - x0), pixels.data() + static_cast<size_t>(r) * static_cast<size_t>(w),
                    static_cast<size_t>(w) * 4);
    }
    return true;
}

const uint8_t* Texture::rawPixels() const { return _surface ? static_cast<const uint8_t*>(_surface->pixels) : nullptr; }

void Texture::dropGpuCopy() {
    // A context that has gone took its textures with it.
    if (_gpuTexture && gl::contextAlive(_gpuSerial)) glDeleteTextures(1, &_gpuTexture);
    // With both cleared, the next glTexture() call makes a new texture object and uploads again.
    _gpuTexture = 0;
    _gpuSerial = 0;
}

uint32_t Texture::glTexture() {
    if (!_surface || !gl::makeCurrent()) return 0;
    // A GL name has meaning just in the context that made it, so a copy from another context is
    // given up and made anew below.
    if (_gpuSerial != gl::contextSerial()) dropGpuCopy();
    if (!_gpuTexture) {
        glGenTextures(1, &_gpuTexture);
        _gpuSerial = gl::contextSerial();
        // No version is 0, so this forces the upload further down.
        _gpuVersion = 0;
        glBindTexture(GL_TEXTURE_2D, _gpuTexture);
        // Point sampling keeps the parts of a sliced picture from blending into each other.
        const GLint filter = filterMode == TextureFilterMode::Bilinear ? GL_LINEAR : GL_NEAREST;
        // GL's default minifying filter expects mipmaps. Just level 0 is uploaded, so without this
        // setting the texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        applyWrapMode(wrapMode);
        _gpuWrapMode = wrapMode;
    }
    // The upload and wrap calls below act on the bound texture, and it is still bound when the
    // method returns.
    glBindTexture(GL_TEXTURE_2D, _gpuTexture);
    if (_gpuVersion != _version) {
        // A picture beyond the context's largest texture would draw nothing: it goes up scaled down to
        // fit, keeping its shape (texture coordinates do not change with the size).
        const int32_t largest = gl::largestTextureSize();
        int32_t w = _width, h = _height;
        if (w > largest || h > largest) {
            // The smaller ratio makes both sides fit: 8192 x 2000 with a largest size of 4096
            // gives 0.5, so 4096 x 1000. The clamp below keeps a very thin picture from shrinking
            // to 0 pixels, as 16384 x 2 would.
            const double scale = std::min(static_cast<double>(largest) / w, static_cast<double>(largest) / h);
            w = std::clamp(static_cast<int32_t>(w * scale), 1, largest);
            h = std::clamp(static_cast<int32_t>(h * scale), 1, largest);
            Debug::logWarning("Drawing: the picture \"" + name + "\" (" + std::to_string(_width) + " x " +
                              std::to_string(_height) + ") is larger than the largest texture (" + std::to_string(largest) +
                              "); it is drawn scaled down to " + std::to_string(w) + " x " + std::to_string(h));
        }
        std::vector<uint32_t> bottomUp(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int32_t y = 0; y < h; ++y) {
            // Picks the nearest lower source row: scaled from 2000 rows to 1000, target row 3
            // reads row 6. Unscaled, it is row y itself. The product is taken in 64 bits so that
            // it cannot overflow.
            const uint32_t* source = row(static_cast<int32_t>(static_cast<int64_t>(y) * _height / h));
            uint32_t* target = bottomUp.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            if (w == _width) {
                std::memcpy(target, source, static_cast<size_t>(w) * 4);
                continue;
            }
            for (int32_t x = 0; x < w; ++x) target[x] = source[static_cast<int64_t>(x) * _width / w];
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        gl::takeErrors("uploading a picture");
        _gpuVersion = _version;
    }
    // A wrap mode changed after the copy was made takes effect here without another upload.
    if (_gpuWrapMode != wrapMode) {
        applyWrapMode(wrapMode);
        _gpuWrapMode = wrapMode;
    }
    return _gpuTexture;
}

void Texture::applyWrapMode(TextureWrapMode mode) {
    const GLint wrap = mode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::shared_ptr<Texture> ResourceLoader<Texture>::load(const std::string& path) {
    auto file = Resources::findFile(path, {".png", ".jpg", ".jpeg"});
    if (!file) return nullptr;
    // Each file is decoded once and shared while anyone holds it; the entry goes with the last holder.
    static auto* cache = new std::unordered_map<std::string, std::weak_ptr<Texture>>();
    // Normalizing lets different spellings of one path, such as "a/../b.png" and "b.png", find the
    // same entry.
    const std::string key = file->lexically_normal().string();
    if (auto found = cache->find(key); found != cache->end()) {
        // An expired entry falls through, and the file is decoded again.
        if (auto shared = found->second.lock()) return shared;
    }
    std::string error;
    auto texture = Texture::loadFile(file->string(), error);
    if (!texture) {
        Debug::logWarning("Resources: the picture \"" + path + "\" does not decode (" + error + ")");
        return nullptr;
    }
    texture->name = file->stem().string();
    // Entries of textures nobody holds are swept out at each new load, which keeps the map from
    // growing with every file ever loaded.
    std::erase_if(*cache, [](const auto& entry) { return entry.second.expired(); });
    (*cache)[key] = texture;
    return texture;
}

}  // namespace engine
