/*
 * Stores uploaded form parts under names made by the server and finds them again by kind and name.
 * store writes to a ".part" file and renames it once complete, and find accepts only names of the
 * shape store produces. Both check the kind first, since it becomes a folder below the root.
 */
#include "server/UploadStore.h"

#include <array>
#include <cctype>
#include <fstream>
#include <strings.h>

#include "server/Credentials.h"
#include "server/PrivateFiles.h"

namespace quorvia::server {
namespace {

// With neither dots nor slashes allowed, a kind can't name a parent folder or reach below its own
// level.
bool isFolderName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
          c == '-' || c == '_')) {
      return false;
    }
  }
  return true;
}

// Requires exactly one dot, not at the front, and letters or digits elsewhere. A half-written
// "ab12.jpg.part" has two dots, so find never returns it.
bool isStoredName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i == dot) continue;
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

}  // namespace

std::string_view extensionForContentType(std::string_view contentType) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> table{{
      {"image/jpeg", ".jpg"},
      {"image/jpg", ".jpg"},
      {"image/png", ".png"},
      {"audio/wav", ".wav"},
      {"audio/x-wav", ".wav"},
      {"audio/wave", ".wav"},
      {"audio/ogg", ".ogg"},
      {"video/mp4", ".mp4"},
      {"application/json", ".json"},
  }};
  // Drops parameters, then the spaces before them: "audio/wav ; rate=8000" becomes "audio/wav".
  // Without a semicolon find gives npos and the whole text is kept.
  std::string_view type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && type.back() == ' ') type.remove_suffix(1);
  for (const auto& [candidate, extension] : table) {
    if (candidate.size() == type.size() &&
        strncasecmp(candidate.data(), type.data(), type.size()) == 0) {
      return extension;
    }
  }
  return ".bin";
}

std::optional<StoredUpload> UploadStore::store(std::string_view kind, const FormPart& part) {
  if (!isFolderName(kind)) return std::nullopt;
  const std::filesystem::path folder = root_ / std::string(kind);
  std::error_code error;
  createPrivateFolders(folder, error);
  if (error) return std::nullopt;

  StoredUpload upload;
  upload.name = randomHex(16) + std::string(extensionForContentType(part.contentType));
  upload.file = folder / upload.name;
  const std::filesystem::path partial = folder / (upload.name + ".part");
  // Created before the stream opens it, so the stream merely truncates an existing file and leaves
  // its permissions as they were set.
  createPrivateFile(partial, error);
  if (error) return std::nullopt;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(part.value.data(), static_cast<std::streamsize>(part.value.size()));
    // Pushes buffered bytes out now, so that a full disk shows in the test below and not unseen in
    // the destructor. The enclosing block closes the stream before the rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(partial, error);
      return std::nullopt;
    }
  }
  // Both names are in the same folder, so the rename puts the complete file in place in one step;
  // a reader never meets part of an upload under its final name.
  std::filesystem::rename(partial, upload.file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    return std::nullopt;
  }
  return upload;
}

std::optional<std::filesystem::path> UploadStore::find(std::string_view kind,
                                                       std::string_view name) const {
  if (!isFolderName(kind) || !isStoredName(name)) return std::nullopt;
  std::filesystem::path file = root_ / std::string(kind) / std::string(name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

}  // namespace quorvia::server
