/*
 * Turns a request path into a file reply in two stages: a check of the text alone, then a check of
 * where the file really lies on disk. serveFile runs both and picks the status, resolveFile gives
 * just the path, and fileReply reads whatever path it is handed without checking it. Content types
 * come from the file extension alone, and isPublicMedia builds on the same table.
 */
#include "server/StaticFiles.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <strings.h>

namespace quorvia::server {

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || byte < 0x20 || byte == 0x7f) return false;
  }
  size_t start = 0;
  // The bound is <= so that a trailing slash yields one last empty segment: for "a/" start becomes
  // 2, equal to the size, and the path is refused. For "a" start also becomes 2, past the size of
  // 1, and the loop ends.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string_view contentTypeForFile(const std::filesystem::path& file) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> table{{
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".ogg", "audio/ogg"},
      {".wav", "audio/wav"},
      {".mp4", "video/mp4"},
      {".mkv", "video/x-matroska"},
      {".json", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".dat", "application/octet-stream"},
      {".ttf", "font/ttf"},
  }};
  const std::string extension = file.extension().string();
  for (const auto& [candidate, type] : table) {
    // Equal sizes come first, since strncasecmp over a shorter length would accept a mere prefix.
    // Case is ignored, so "photo.JPG" is image/jpeg.
    if (candidate.size() == extension.size() &&
        strncasecmp(candidate.data(), extension.data(), extension.size()) == 0) {
      return type;
    }
  }
  return "application/octet-stream";
}

bool isPublicMedia(std::string_view relativePath) {
  const std::string_view type = contentTypeForFile(std::filesystem::path(std::string(relativePath)));
  return type.starts_with("image/") || type.starts_with("audio/") || type.starts_with("video/");
}

namespace {

// The file as it lies after every link is followed, when that is inside the root.
std::optional<std::filesystem::path> resolvedInside(const std::filesystem::path& root,
                                                    const std::filesystem::path& file) {
  std::error_code error;
  const auto realRoot = std::filesystem::canonical(root, error);
  if (error) return std::nullopt;
  // canonical fails for a path that doesn't exist, so a missing file ends here as well.
  const auto realFile = std::filesystem::canonical(file, error);
  if (error) return std::nullopt;
  // Compares whole path components, not characters: with root /srv/data, the file /srv/data2/x
  // differs at "data2" and is refused, though its text begins with the root's.
  const auto [rootEnd, fileAt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
  // The root must be used up and something must remain of the file, so the root itself doesn't
  // count as inside.
  if (rootEnd != realRoot.end() || fileAt == realFile.end()) return std::nullopt;
  return realFile;
}

}  // namespace

std::optional<std::filesystem::path> resolveFile(const std::filesystem::path& root, std::string_view relativePath) {
  if (!isSafeRelativePath(relativePath)) return std::nullopt;
  const auto file = resolvedInside(root, root / std::filesystem::path(std::string(relativePath)));
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
  return file;
}

Reply fileReply(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Reply::error(404, "not found");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file sets eof, not bad; only a real read error gives 500.
  if (in.bad()) return Reply::error(500, "cannot read file");
  return Reply{200, std::move(bytes), std::string(contentTypeForFile(file))};
}

Reply serveFile(const std::filesystem::path& root, std::string_view relativePath) {
  // resolveFile repeats this check, but its empty result can't tell a malformed path from a
  // missing file; testing here first is what separates 400 from 404.
  if (!isSafeRelativePath(relativePath)) return Reply::error(400, "bad path");
  const auto file = resolveFile(root, relativePath);
  if (!file) return Reply::error(404, "not found");
  return fileReply(*file);
}

}  // namespace quorvia::server
