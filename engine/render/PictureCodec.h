#pragma once
// PNG and JPEG, the two picture formats the app stores, downloads and sends, read and written with
// libpng and libjpeg. Pictures are SDL surfaces of 8-bit RGBA, top row first.

#include <string>

struct SDL_Surface;

namespace engine::picture {

// A new RGBA surface; none, with the reason in `error`, when the bytes are not a PNG or JPEG picture
// that decodes.
SDL_Surface* decode(const std::string& bytes, std::string& error);
// The file's bytes; empty when the surface cannot be encoded.
std::string encodePng(const SDL_Surface& rgba);
// Without the alpha channel; `quality` 1..100.
std::string encodeJpeg(const SDL_Surface& rgba, int quality);

}  // namespace engine::picture
