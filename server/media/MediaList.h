#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvia::server::media {

enum class MediaKind : int { Icon, Photo, Speech };

// One file the content documents refer to, with what it shows or says.
struct MediaItem {
  std::string path;  // relative to the media folder: "pictures/pets.png", "audio/FRE_dog.ogg"
  MediaKind kind = MediaKind::Icon;
  std::string glyph;  // icon name, for pictures
  std::string text;   // for speech
  std::string voice;  // speech synthesiser voice, for speech

  // What the file is made from; a file whose description changed is made again.
  std::string description() const;
};

// Every media file of the pack's documents: pictures named after their icon ("photo_" + icon for
// photos) and the words' spoken audio, each once, in a stable order. Problems are added to `problems`.
std::vector<MediaItem> listMedia(const std::filesystem::path& contentDir, std::vector<std::string>& problems);

}  // namespace quorvia::server::media
