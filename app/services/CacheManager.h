#pragma once
// The media cache: every picture, video and audio clip of the content is fetched once and then read
// from the device. Files live under `cacheLocation`, in the folder of their kind (CacheDataDefs),
// named after the last segment of their address.
//
// Fetches are steps that the caller's component runs; each reports exactly once through its callback,
// with nothing on any failure.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/BaseSingleton.h"
#include "engine/core/Step.h"

namespace engine {
class Texture;
class AudioClip;
}  // namespace engine

class CacheManager : public TovikLibs::Generic::BaseSingleton<CacheManager> {
public:
    using ImageCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
    using BytesCallback = std::function<void(std::shared_ptr<std::vector<uint8_t>>)>;
    using AudioCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    // The app's persistent data folder, taken when the manager is created.
    std::string cacheLocation;

    engine::Step downloadImage(std::string url, std::string subfolder, std::string filename, ImageCallback callback);
    engine::Step downloadVideo(std::string url, std::string subfolder, std::string filename, BytesCallback callback);
    engine::Step downloadAudio(std::string url, std::string subfolder, std::string filename, AudioCallback callback);

    // The cached picture, or nothing when the file is missing; calls back at once. `url` is not used.
    void getImageFromCache(const std::string& url, const std::string& subFolder, const std::string& filename,
                           const ImageCallback& callback);
    void getPhotoOrImageFromCache(const std::string& imageURL, const std::string& cachePath,
                                  const ImageCallback& callback);
    // The learner's own photo; no call at all when there is none.
    void getUserImage(const std::string& userID, const ImageCallback& callback);
    void getFBImage(const std::string& fbID, const ImageCallback& callback);
    // Another learner's photo from the photo server; not cached.
    engine::Step getDifferentUserImage(std::string userID, ImageCallback callback);
    // Writes the texture as PNG; false when the path is not a photo path of the cache or the write failed.
    bool saveUserImageToCache(const std::string& localPath, const engine::Texture& texture);

    bool doesFileExist(const std::string& filepath) const;
    // The address's last segment when it is a safe file name, else a hash of the address with its extension.
    static std::string getFileNamefromURL(const std::string& url);
    // Not empty, not "." or "..", and free of separators, drive colons, "%", "?", "#" and control characters.
    static bool isSafeFileName(const std::string& name);

    // cacheLocation + subfolder + filename when that lies inside the cache root; nothing otherwise.
    std::optional<std::string> contentFilePath(const std::string& subfolder, const std::string& filename) const;
    // "/" + id + ".png" under cacheLocation, when the id makes a safe file name.
    std::optional<std::string> userPhotoPath(const std::string& userID) const;

    bool canCache() const { return true; }
    // Full-screen playback that a touch ends.
    int32_t getHandheldVideoType(bool sillyIOSFix) const;
    void _getPicture(const std::string& fbID, const std::string& localPath, const ImageCallback& callback);

private:
    friend class TovikLibs::Generic::BaseSingleton<CacheManager>;
    CacheManager();

    bool _liesInside(const std::string& path, const std::string& folder) const;
    void _readPicture(const std::optional<std::string>& path, const ImageCallback& callback) const;
};
