#pragma once
// The sample pack's sounds as the app receives them: its documents with their media addresses at
// the local server, so that screens download each sound, and a sound of its media decoded from the
// pack's own file, for the sound check to look for.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/data/LanguageDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "server/ContentPack.h"
#include "server/ServicePaths.h"

namespace packsounds {

inline std::filesystem::path packFolder() { return std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content"; }

// The pack's media folder as the server at `baseAddress` serves it.
inline std::string mediaAddress(const std::string& baseAddress) {
    return baseAddress + std::string(quorvia::server::mediaPath) + "media";
}

// The pack's categories document with its media at the server at `baseAddress`.
inline std::shared_ptr<CategoriesDataModel> categoriesServedBy(const std::string& baseAddress,
                                                                const std::string& document = "categories-ENG_FRE.json") {
    auto text = engine::platform::Files::readText((packFolder() / "documents" / document).string());
    EXPECT_TRUE(text.has_value()) << document;
    if (!text) return nullptr;
    auto read = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(
        quorvia::server::withMediaAddress(*text, mediaAddress(baseAddress)));
    EXPECT_TRUE(read.ok()) << document;
    return read.ok() ? *read : nullptr;
}

// A sound of the pack by its address, as the pack's file holds it (the address's last segment
// names the file).
inline std::shared_ptr<engine::AudioClip> audioAt(const std::string& address) {
    const auto file = packFolder() / "media" / "audio" / address.substr(address.find_last_of('/') + 1);
    auto bytes = engine::platform::Files::readBytes(file.string());
    EXPECT_TRUE(bytes.has_value()) << file;
    std::string error;
    return bytes ? engine::AudioClip::decode(*bytes, error, file.filename().string()) : nullptr;
}

}  // namespace packsounds
