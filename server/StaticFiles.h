#pragma once

#include <filesystem>
#include <string_view>

#include "server/Reply.h"

namespace quorvia::server {

// A path relative to a served folder: no "..", no leading "/", no backslash, no control
// character, no empty segment.
bool isSafeRelativePath(std::string_view path);

std::string_view contentTypeForFile(const std::filesystem::path& file);

// Pictures, audio and video: what the app fetches by address, without a session.
bool isPublicMedia(std::string_view relativePath);

// 400 for an unsafe path, 404 for a missing file, a folder or a file that a link places outside
// the root, else the file's bytes.
Reply serveFile(const std::filesystem::path& root, std::string_view relativePath);

}  // namespace quorvia::server
