/*
 * Decodes PNG and JPEG bytes into 32-bit RGBA SDL surfaces and encodes such surfaces back.
 * Decoding picks the library by the first bytes of the data, never by a file name, and reports a
 * failure as a null surface with a reason; encoding reports it as an empty string. PNG goes
 * through libpng's simplified API, which returns errors as values. JPEG goes through libjpeg,
 * whose errors leave by a longjmp, so both JPEG functions set their jump target before they touch
 * the coder and release everything there.
 */
#include "engine/render/PictureCodec.h"

#include <SDL.h>
// libjpeg's header needs FILE and size_t declared before it.
#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <cstring>

namespace engine::picture {
namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJpegSignature[] = {0xFF, 0xD8, 0xFF};

// The length check comes first, so bytes shorter than the signature are refused without memcmp
// reading past their end.
bool startsWith(const std::string& bytes, const unsigned char* signature, size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
}

// SDL takes int sizes, so anything above INT32_MAX is refused before the casts could turn it
// negative. The result is also null when SDL cannot allocate the pixels.
SDL_Surface* newSurface(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return nullptr;
    return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_RGBA32);
}

SDL_Surface* decodePng(const std::string& bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng refuses an image whose version is not set, and the zeroed rest is the state it
    // expects to start from.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("The PNG picture does not decode: ") + image.message;
        return nullptr;
    }
    // Set between the two read calls: whatever the file holds, palette, grey or 16-bit, libpng
    // converts it to four 8-bit channels.
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* surface = newSurface(image.width, image.height);
    if (!surface) {
        // Needed only on this path, where reading has begun but is not finished;
        // png_image_finish_read frees the image's state itself, whether it succeeds or not.
        png_image_free(&image);
        error = "The PNG picture is too large to hold.";
        return nullptr;
    }
    // The stride counts components, which are single bytes in this format, so SDL's pitch in bytes
    // serves as it is.
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        SDL_FreeSurface(surface);
        error = std::string("The PNG picture does not decode: ") + image.message;
        return nullptr;
    }
    return surface;
}

// libjpeg ends the program on an error unless its handler jumps back out.
struct JpegErrors {
    // Must stay the first member: error_exit gets a pointer to the manager and casts it to the
    // whole struct.
    jpeg_error_mgr manager;
    jmp_buf back;
    char message[JMSG_LENGTH_MAX];

    // The error manager for a coder's `err`.
    jpeg_error_mgr* manage() {
        jpeg_std_error(&manager);
        message[0] = '\0';
        // libjpeg requires that this handler never returns. The text is formatted before the jump,
        // while the coder is still intact.
        manager.error_exit = [](j_common_ptr info) {
            auto* self = reinterpret_cast<JpegErrors*>(info->err);
            (*info->err->format_message)(info, self->message);
            std::longjmp(self->back, 1);
        };
        // Warnings about damaged data are not printed; what decodes is kept.
        manager.output_message = [](j_common_ptr) {};
        return &manager;
    }
};

SDL_Surface* decodeJpeg(const std::string& bytes, std::string& error) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = errors.manage();
    // Volatile because it is assigned after setjmp and read after the jump back; an ordinary local
    // would have an indeterminate value there. It is null until the header has been read, and
    // SDL_FreeSurface accepts null.
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        error = std::string("The JPEG picture does not decode: ") + errors.message;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // Must stand between jpeg_read_header, which sets a default, and jpeg_start_decompress, which
    // fixes the conversion. The extended RGBA space fills alpha with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    surface = newSurface(info.output_width, info.output_height);
    if (!surface) {
        jpeg_destroy_decompress(&info);
        error = "The JPEG picture is too large to hold.";
        return nullptr;
    }
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    // libjpeg advances output_scanline itself. Each row's address is computed from the pitch,
    // which may be larger than width times 4.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(surface->pitch);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

}  // namespace

SDL_Surface* decode(const std::string& bytes, std::string& error) {
    if (startsWith(bytes, kPngSignature, sizeof kPngSignature)) return decodePng(bytes, error);
    if (startsWith(bytes, kJpegSignature, sizeof kJpegSignature)) return decodeJpeg(bytes, error);
    error = bytes.empty() ? "The picture is empty." : "The picture is neither PNG nor JPEG.";
    return nullptr;
}

std::string encodePng(const SDL_Surface& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba.w);
    image.height = static_cast<png_uint_32>(rgba.h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A first pass with no buffer only works out the size; the second writes into the string.
    if (!png_image_write_get_memory_size(image, size, 0, rgba.pixels, rgba.pitch, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.pixels, rgba.pitch, nullptr)) return {};
    // The write stores the true byte count in size, so the string is cut to that.
    out.resize(size);
    return out;
}

std::string encodeJpeg(const SDL_Surface& rgba, int quality) {
    jpeg_compress_struct info;
    JpegErrors errors;
    info.err = errors.manage();
    // Kept where the jump back cannot lose them: libjpeg grows the buffer as it writes.
    struct Output {
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
    } output;
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&info);
        std::free(output.bytes);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output.bytes, &output.size);
    info.image_width = static_cast<JDIMENSION>(rgba.w);
    info.image_height = static_cast<JDIMENSION>(rgba.h);
    info.input_components = 4;
    // Jpeg_set_defaults derives its settings from the input colour space, so this must precede it;
    // the quality must follow it, or the defaults would replace it. The fourth byte of each pixel
    // is skipped.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const auto* pixels = static_cast<const unsigned char*>(rgba.pixels);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(pixels + static_cast<size_t>(info.next_scanline) * static_cast<size_t>(rgba.pitch));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Output holds the final buffer and length only once jpeg_finish_compress has run. The bytes
    // are copied, then the C buffer is freed with free, as libjpeg allocated it with malloc.
    std::string out(reinterpret_cast<const char*>(output.bytes), output.size);
    std::free(output.bytes);
    return out;
}

}  // namespace engine::picture
