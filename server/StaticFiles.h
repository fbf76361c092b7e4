#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "server/Reply.h"

namespace quorvia::server {

// A path relative to a served folder: no "..", no leading "/", no backslash, no control
// character, no empty segment.
bool isSafeRelativePath(std::string_view path);

std::string_view contentTypeForFile(const std::filesystem::path& file);

// Pictures, audio and video: what the app fetches by address, without a session.
bool isPublicMedia(std::string_view relativePath);

// The file a safe relative path names once every link is followed, when it is a regular file
// inside the root.
std::optional<std::filesystem::path> resolveFile(const std::filesystem::path& root, std::string_view relativePath);

// The bytes of a resolved file.
Reply fileReply(const std::filesystem::path& file);

// 400 for an unsafe path, 404 for a missing file, a folder or a file that a link places outside
// the root, else the file's bytes.
Reply serveFile(const std::filesystem::path& root, std::string_view relativePath);

}  // namespace quorvia::server
