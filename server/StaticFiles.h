#pragma once

#include <filesystem>
#include <string_view>

#include "server/Reply.h"

namespace quorvia::server {

// A path relative to a served folder: no "..", no leading "/", no backslash, no control
// character, no empty segment.
bool isSafeRelativePath(std::string_view path);

std::string_view contentTypeForFile(const std::filesystem::path& file);

// 400 for an unsafe path, 404 for a missing file or a folder, else the file's bytes.
Reply serveFile(const std::filesystem::path& root, std::string_view relativePath);

}  // namespace quorvia::server
