/*
 * Creates folders and files that only their owner can use, reporting failures through `error`.
 */
#include "server/PrivateFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quorvia::server {

void createPrivateFolders(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return;
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    // Parents are made first, so every missing level gets its own 0700.
    createPrivateFolders(folder.parent_path(), error);
    if (error) return;
  }
  // False without an error means the folder already exists, so its mode is left alone.
  if (!std::filesystem::create_directory(folder, error) || error) return;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
}

void createPrivateFile(const std::filesystem::path& file, std::error_code& error) {
  error.clear();
  // O_EXCL makes create-or-detect one atomic step; a umask can only take bits away from 0600.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor >= 0) {
    ::close(descriptor);
  } else if (errno != EEXIST) {
    error = std::error_code(errno, std::generic_category());
  }
}

}  // namespace quorvia::server
