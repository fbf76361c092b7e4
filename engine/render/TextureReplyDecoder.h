#pragma once
// Lets a web request decode its reply into a texture: `request->decodeAs<Texture>()`.

#include "engine/net/ReplyDecoder.h"
#include "engine/render/Texture.h"

template <> struct engine::net::ReplyDecoder<engine::Texture> {
    static std::shared_ptr<engine::Texture> decode(const std::vector<uint8_t>& bytes, std::string& error) {
        auto texture = engine::Texture::decode(std::string(bytes.begin(), bytes.end()));
        if (!texture) error = "the picture did not decode";
        return texture;
    }
};
