/*
 * Maps content addresses and learner ids to files on the device, and reads or writes pictures
 * there. contentFilePath and userPhotoPath check a name before giving a path, and return nothing
 * when they refuse it. The content readers pass that result to _readPicture, which treats a
 * refused path like a missing file. All of this runs inline, so callbacks fire before the call
 * returns.
 */
#include "app/services/CacheManager.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "app/data/DataDefsManager.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

using engine::platform::Files;

namespace {

std::string hashName(const std::string& text) {
    // FNV-1a: stable across runs and builds, so a hashed name finds its file again after a restart.
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminating zero; the padding gives every hashed name the same
    // length.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

// ".png" of "a.png"; "" when the segment has no short alphanumeric extension.
std::string safeExtension(const std::string& segment) {
    const size_t dot = segment.rfind('.');
    // The dot and at most eight characters are accepted: "photo.jpeg" gives ".jpeg", while
    // "photo." and "photo" give nothing.
    if (dot == std::string::npos || dot + 1 == segment.size() || segment.size() - dot > 9) return "";
    for (size_t i = dot + 1; i < segment.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(segment[i]);
        if (!std::isalnum(c)) return "";
    }
    return segment.substr(dot);
}

}  // namespace

CacheManager::CacheManager() : cacheLocation(engine::platform::DataFolder::path()) {}

bool CacheManager::isSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '%' || c == '?' || c == '#') {
            return false;
        }
    }
    return true;
}

std::string CacheManager::getFileNamefromURL(const std::string& url) {
    // The segment is taken after cutting the query and fragment, so a slash inside either cannot
    // be mistaken for a path separator.
    std::string address = url.substr(0, url.find_first_of("?#"));
    const size_t slash = address.rfind('/');
    std::string segment = slash == std::string::npos ? address : address.substr(slash + 1);
    // Addresses that differ only in their query ("?v=2") are different files; one without a query
    // keeps its plain name, so files cached under it stay found.
    const size_t query = url.find('?');
    // A "?" after "#" belongs to the fragment. When there is no "#", find returns npos, which is
    // larger than any position. So "pics/a.png#x?y" keeps the name "a.png", but "pics/a.png?v=2"
    // becomes a hash plus ".png".
    const bool hasQuery = query != std::string::npos && query < url.find('#');
    if (!hasQuery && isSafeFileName(segment)) return segment;
    return hashName(url) + safeExtension(segment);
}

bool CacheManager::_liesInside(const std::string& path, const std::string& folder) const {
    namespace fs = std::filesystem;
    // The comparison is on normalised text and does not touch the disk: "data/cache/../x" becomes
    // "data/x" and falls outside "data/cache".
    const std::string inner = fs::path(path).lexically_normal().generic_string();
    std::string outer = fs::path(folder).lexically_normal().generic_string();
    if (outer.empty()) return false;
    // Without the closing slash, "data/cache2/a" would count as inside "data/cache". The size test
    // below also rules out the folder itself.
    if (outer.back() != '/') outer += '/';
    return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0;
}

std::optional<std::string> CacheManager::contentFilePath(const std::string& subfolder,
                                                         const std::string& filename) const {
    // The parts are joined without separators, so the subfolder must bring its own. isSafeFileName
    // covers only the filename; a ".." in the subfolder is caught by _liesInside.
    const std::string path = cacheLocation + subfolder + filename;
    if (!isSafeFileName(filename) ||
        !_liesInside(path, cacheLocation + DataDefsManager::instance().cacheDefs.rootCache)) {
        engine::Debug::logError("CacheManager: refused a cache path outside the cache folder");
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> CacheManager::userPhotoPath(const std::string& userID) const {
    const std::string name = userID + ".png";
    // An empty id needs its own test, because ".png" alone would pass as a file name.
    if (userID.empty() || !isSafeFileName(name)) {
        engine::Debug::logError("CacheManager: refused a photo name that is not a plain file name");
        return std::nullopt;
    }
    return cacheLocation + "/" + name;
}

void CacheManager::_readPicture(const std::optional<std::string>& path, const ImageCallback& callback) const {
    std::shared_ptr<engine::Texture> picture;
    if (path && Files::fileExists(*path)) picture = engine::Texture::loadFile(*path);
    if (picture) picture->wrapMode = engine::TextureWrapMode::Clamp;
    // Called in every case, with null for a refused, missing or unreadable picture. An empty
    // callback would throw here.
    callback(picture);
}

void CacheManager::getImageFromCache(const std::string& /*url*/, const std::string& subFolder,
                                     const std::string& filename, const ImageCallback& callback) {
    _readPicture(contentFilePath(subFolder, filename), callback);
}

void CacheManager::getPhotoOrImageFromCache(const std::string& imageURL, const std::string& cachePath,
                                            const ImageCallback& callback) {
    // The name is derived from the address again, so a picture is found only if it was stored
    // under what getFileNamefromURL gives.
    _readPicture(contentFilePath(cachePath, getFileNamefromURL(imageURL)), callback);
}

void CacheManager::getUserImage(const std::string& userID, const ImageCallback& callback) {
    const auto path = userPhotoPath(userID);
    // Unlike _readPicture, this stays silent on failure, so a caller must not wait for the
    // callback.
    if (!path || !Files::fileExists(*path)) return;
    if (auto picture = engine::Texture::loadFile(*path)) callback(picture);
}

void CacheManager::getFBImage(const std::string& fbID, const ImageCallback& callback) { getUserImage(fbID, callback); }

bool CacheManager::saveUserImageToCache(const std::string& localPath, const engine::Texture& texture) {
    const std::string name = std::filesystem::path(localPath).filename().string();
    // Checked against cacheLocation and not the content cache root, since userPhotoPath puts
    // photos directly in the data folder.
    if (!isSafeFileName(name) || !_liesInside(localPath, cacheLocation)) {
        engine::Debug::logError("CacheManager: refused a photo path outside the data folder");
        return false;
    }
    const std::string png = texture.encodeToPNG();
    // An empty encoding counts as failure and is not written, so it cannot replace an existing
    // photo with an empty file.
    return !png.empty() && Files::writeText(localPath, png);
}

bool CacheManager::doesFileExist(const std::string& filepath) const { return Files::fileExists(filepath); }

int32_t CacheManager::getHandheldVideoType(bool /*sillyIOSFix*/) const { return 2; }

void CacheManager::_getPicture(const std::string&, const std::string&, const ImageCallback&) {}
