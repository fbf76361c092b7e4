#pragma once
// Lets a web request decode its reply into an audio clip: `request->decodeAs<AudioClip>()`.

#include "engine/audio/AudioClip.h"
#include "engine/net/ReplyDecoder.h"

template <> struct engine::net::ReplyDecoder<engine::AudioClip> {
    static std::shared_ptr<engine::AudioClip> decode(const std::vector<uint8_t>& bytes, std::string& error) {
        return engine::AudioClip::decode(bytes, error);
    }
};
