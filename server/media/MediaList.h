#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvia::server::media {

enum class MediaKind : int { Icon, Photo, Speech, Video, WritingVideo };

// One file the content documents refer to, with what it shows or says.
struct MediaItem {
  std::string path;  // relative to the media folder: "pictures/pets.png", "audio/FRE_dog.ogg"
  MediaKind kind = MediaKind::Icon;
  std::string glyph;  // icon name, for pictures and videos
  std::string text;   // for speech and videos; a writing video also writes it
  std::string voice;  // speech synthesiser voice, for speech and videos

  // What the file is made from; a file whose description changed is made again.
  std::string description() const;
};

// Every media file of the pack's documents: pictures named after their icon ("photo_" + icon for
// photos), the words' spoken audio, the spoken listening passages and grammar sentences, and
// videos (a word's picture while its word is said; a grammar lesson's picture while its rule is
// said; in a lesson of the handwriting challenge, the word written while it is said), each once, in a
// stable order. Problems are added to `problems`.
std::vector<MediaItem> listMedia(const std::filesystem::path& contentDir, std::vector<std::string>& problems);

// The app's category pictures that the pack's categories call for, relative to the app's
// "ContentIcons" resources: each category's icon under its id ("Categories2/FOOD.png"), and the
// pictures of a category without one (the generic icon and the default photo).
std::vector<MediaItem> listContentIcons(const std::filesystem::path& contentDir, std::vector<std::string>& problems);

}  // namespace quorvia::server::media
