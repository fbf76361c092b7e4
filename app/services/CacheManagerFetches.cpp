#include "app/services/CacheManager.h"
#include "app/data/SessionHeaders.h"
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

// Fetches one media file: `fetched` holds the finished request, or none when there was no address or
// the fetch failed. Without an address it still waits for the end of the frame, so nothing reports inline.
template <class Media>
engine::Step fetchMedia(std::string address, engine::net::RequestPtr& fetched) {
    fetched = nullptr;
    if (address.empty()) {
        co_await engine::endOfFrame();
        co_return;
    }
    auto request = Request::getMedia(address);
    if constexpr (!std::is_void_v<Media>) request->decodeAs<Media>();
    co_await request->send();
    if (request->outcome() == Outcome::Success) fetched = request;
}

}  // namespace

engine::Step CacheManager::downloadImage(std::string url, std::string subfolder, std::string filename,
                                         ImageCallback callback) {
    const auto localPath = contentFilePath(subfolder, filename);
    engine::net::RequestPtr request;
    co_await fetchMedia<engine::Texture>(cachedOrRemote(localPath, url), request);
    auto picture = request ? request->media<engine::Texture>() : nullptr;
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
    engine::net::RequestPtr request;
    co_await fetchMedia<void>(cachedOrRemote(localPath, url), request);
    if (!request || request->bytes().empty()) {
        callback(nullptr);
        co_return;
    }
    writeToCache(localPath, request->bytes());
    callback(std::make_shared<std::vector<uint8_t>>(request->bytes()));
}

engine::Step CacheManager::downloadAudio(std::string url, std::string subfolder, std::string filename,
                                         AudioCallback callback) {
    const auto localPath = contentFilePath(subfolder, filename);
    engine::net::RequestPtr request;
    co_await fetchMedia<engine::AudioClip>(cachedOrRemote(localPath, url), request);
    if (!request) {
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
    // Learners' photos are shown only to signed-in learners: the session goes in headers.
    server_requests::addSessionHeaders(*request);
    request->decodeAs<engine::Texture>();
    co_await request->send();
    callback(request->outcome() == Outcome::Success ? request->media<engine::Texture>() : nullptr);
}
