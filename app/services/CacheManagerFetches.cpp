#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/net/Form.h"
#include "engine/net/Request.h"
#include "engine/platform/Files.h"
#include "engine/audio/AudioReplyDecoder.h"
#include "engine/render/TextureReplyDecoder.h"

using engine::net::Outcome;
using engine::net::Request;
using engine::platform::Files;

namespace {

bool cachedFileExists(const std::optional<std::string>& path) { return path && Files::fileExists(*path); }

// The cached copy when there is one, else the address to fetch.
std::string cachedOrRemote(const std::optional<std::string>& localPath, const std::string& url) {
    return cachedFileExists(localPath) ? "file://" + *localPath : url;
}

// A failed write is only logged: the fetched media is still reported, once.
void writeToCache(const std::optional<std::string>& path, const std::vector<uint8_t>& bytes) {
    if (!path || Files::fileExists(*path)) return;
    if (!Files::writeBytes(*path, bytes)) engine::Debug::logWarning("CacheManager: could not write a cache file");
}

}  // namespace

engine::Step CacheManager::downloadImage(std::string url, std::string subfolder, std::string filename,
                                         ImageCallback callback) {
    const auto localPath = contentFilePath(subfolder, filename);
    const std::string address = cachedOrRemote(localPath, url);
    if (address.empty()) {
        co_await engine::endOfFrame();
        callback(nullptr);
        co_return;
    }
    auto request = Request::getMedia(address);
    request->decodeAs<engine::Texture>();
    co_await request->send();
    if (request->outcome() != Outcome::Success) {
        callback(nullptr);
        co_return;
    }
    auto picture = request->media<engine::Texture>();
    callback(picture);
    if (picture && localPath && !Files::fileExists(*localPath)) {
        // The encoding follows the address, the name its last segment.
        const std::string encoded =
            url.find(".jpg") != std::string::npos ? picture->encodeToJPG() : picture->encodeToPNG();
        if (encoded.empty() || !Files::writeText(*localPath, encoded)) {
            engine::Debug::logWarning("CacheManager: could not write a cache file");
        }
    }
}

engine::Step CacheManager::downloadVideo(std::string url, std::string subfolder, std::string filename,
                                         BytesCallback callback) {
    const auto localPath = contentFilePath(subfolder, filename);
    const std::string address = cachedOrRemote(localPath, url);
    if (address.empty()) {
        co_await engine::endOfFrame();
        callback(nullptr);
        co_return;
    }
    auto request = Request::getMedia(address);
    co_await request->send();
    if (request->outcome() != Outcome::Success || request->bytes().empty()) {
        callback(nullptr);
        co_return;
    }
    writeToCache(localPath, request->bytes());
    callback(std::make_shared<std::vector<uint8_t>>(request->bytes()));
}

engine::Step CacheManager::downloadAudio(std::string url, std::string subfolder, std::string filename,
                                         AudioCallback callback) {
    const auto localPath = contentFilePath(subfolder, filename);
    const std::string address = cachedOrRemote(localPath, url);
    if (address.empty()) {
        co_await engine::endOfFrame();
        callback(nullptr);
        co_return;
    }
    auto request = Request::getMedia(address);
    request->decodeAs<engine::AudioClip>();
    co_await request->send();
    if (request->outcome() != Outcome::Success) {
        callback(nullptr);
        co_return;
    }
    auto clip = request->media<engine::AudioClip>();
    writeToCache(localPath, request->bytes());
    callback(clip);
}

engine::Step CacheManager::getDifferentUserImage(std::string userID, ImageCallback callback) {
    // The id is one path segment of the photo address, whatever characters it holds.
    const std::string address =
        GameSettingsManager::instance().gameDataSettings().userPhotosURL + "/" + engine::net::urlEncode(userID) + ".jpg";
    auto request = Request::getMedia(address);
    request->decodeAs<engine::Texture>();
    co_await request->send();
    callback(request->outcome() == Outcome::Success ? request->media<engine::Texture>() : nullptr);
}
