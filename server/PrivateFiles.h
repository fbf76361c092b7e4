#pragma once

#include <filesystem>
#include <system_error>

namespace quorvia::server {

// The server's data (the database, uploads) is the learners' own: folders it makes are 0700 and
// files it creates 0600, whatever the process's umask.
void createPrivateFolders(const std::filesystem::path& folder, std::error_code& error);
// Creates the file empty with mode 0600 when it does not exist yet; an existing file is left as it is.
void createPrivateFile(const std::filesystem::path& file, std::error_code& error);

}  // namespace quorvia::server
