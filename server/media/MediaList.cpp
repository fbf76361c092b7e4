/*
 * Reads the pack's JSON documents and works out which media files they call for and what each is
 * made from. readDocuments() loads them into a map by file name, and the two list functions walk
 * that map and gather items in a second map keyed by path, which gives both the single entry per
 * file and the stable order. On a repeated path the first item stays. Missing voices, texts or
 * pictures become lines in `problems` and the walk goes on. listMedia() must know the voices of
 * all languages before it visits a word, so it gathers them in passes of their own.
 */
#include "server/media/MediaList.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

namespace quorvia::server::media {
namespace {

constexpr std::string_view mediaPrefix = "{MEDIA}/";
constexpr std::string_view picturesFolder = "pictures/";
constexpr std::string_view photoPrefix = "photo_";
constexpr std::string_view videosFolder = "videos/";

using Json = nlohmann::json;

std::string text(const Json& object, const char* name) {
  if (!object.is_object()) return {};
  const auto found = object.find(name);
  // A missing member and one of another type both give "", so callers test only for emptiness.
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

std::optional<Json> read(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::ifstream in(file, std::ios::binary);
  const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions turned off a syntax error yields a discarded value, so one bad document
  // becomes a problem line and the others are still read.
  auto document = Json::parse(body, nullptr, false);
  // The stream buffer iterators leave the stream's state alone, so `!in` here tells that the file
  // could not be opened.
  if (!in || document.is_discarded()) {
    problems.push_back(file.filename().string() + ": not JSON");
    return std::nullopt;
  }
  return document;
}

// "{MEDIA}/x" -> "x"; "" for any other address.
std::string mediaPath(const std::string& address) {
  return address.starts_with(mediaPrefix) ? address.substr(mediaPrefix.size()) : std::string{};
}

// Walks the whole document whatever its layout, so a picture address is found under any member
// name, at any depth.
void collectPictures(const Json& value, std::map<std::string, MediaItem>& items) {
  if (value.is_object() || value.is_array()) {
    for (const auto& child : value) collectPictures(child, items);
    return;
  }
  if (!value.is_string()) return;
  const std::string path = mediaPath(value.get<std::string>());
  if (!path.starts_with(picturesFolder) || !path.ends_with(".png")) return;
  // For "pictures/cake.png" this takes 17 - 9 - 4 = 4 characters from position 9, "cake". The
  // prefix and suffix tests above keep the length from going below zero.
  std::string stem = path.substr(picturesFolder.size(), path.size() - picturesFolder.size() - 4);
  MediaItem item{path, MediaKind::Icon, stem, {}, {}};
  if (stem.starts_with(photoPrefix)) {
    item.kind = MediaKind::Photo;
    // "pictures/photo_pets.png" is drawn from the glyph "pets", while the item's path keeps the
    // prefix.
    item.glyph = stem.substr(photoPrefix.size());
  }
  // Kind and glyph both follow from the path, so a picture met again would give the same item and
  // can be dropped.
  items.emplace(path, std::move(item));
}

// The speech voice of a language: the first part of its translation code ("fr" of "fr").
std::string voiceOf(const Json& language) {
  const std::string code = text(language, "googleTranslateLanguageCode");
  // "pt-BR" gives "pt"; a code without a separator is kept whole, and a missing one gives an empty
  // voice, which is reported once a word needs it.
  return code.substr(0, code.find_first_of("_-"));
}

void addSpeech(const std::string& address, const std::string& words, const std::string& voice,
               std::map<std::string, MediaItem>& items, std::vector<std::string>& problems) {
  const std::string path = mediaPath(address);
  // No address, or one outside the media folder, means there is nothing to make and is no problem.
  if (path.empty()) return;
  if (voice.empty() || words.empty()) {
    problems.push_back(path + ": no voice or no text to speak");
    return;
  }
  // The first words seen for a path are the ones spoken; a later entry with the same address does
  // not replace them.
  items.emplace(path, MediaItem{path, MediaKind::Speech, {}, words, voice});
}

// A member of an object when it is an object or an array of the kind asked for, else an empty one.
Json objectAt(const Json& object, const char* name) {
  if (!object.is_object()) return Json::object();
  const auto found = object.find(name);
  // Returns a copy, so calls can be nested on temporaries, as listMedia() does to reach the
  // grammar tip.
  return found != object.end() && found->is_object() ? *found : Json::object();
}
Json arrayAt(const Json& object, const char* name) {
  if (!object.is_object()) return Json::array();
  const auto found = object.find(name);
  return found != object.end() && found->is_array() ? *found : Json::array();
}

// The icon name of a picture address ("{MEDIA}/pictures/cake.png" -> "cake").
std::string glyphOf(const std::string& pictureAddress) {
  const std::string path = mediaPath(pictureAddress);
  if (!path.starts_with(picturesFolder) || !path.ends_with(".png")) return {};
  std::string stem = path.substr(picturesFolder.size(), path.size() - picturesFolder.size() - 4);
  return stem.starts_with(photoPrefix) ? stem.substr(photoPrefix.size()) : stem;
}

void addVideo(const std::string& address, const std::string& glyph, const std::string& words, const std::string& voice,
              std::map<std::string, MediaItem>& items, std::vector<std::string>& problems,
              MediaKind kind = MediaKind::Video) {
  const std::string path = mediaPath(address);
  if (path.empty()) return;
  // The glyph is required for a writing video as well, although its picture is drawn from the
  // text.
  if (!path.starts_with(videosFolder) || glyph.empty() || words.empty() || voice.empty()) {
    problems.push_back(path + ": a video needs a picture, a voice and a text");
    return;
  }
  items.emplace(path, MediaItem{path, kind, glyph, words, voice});
}

// The handwriting challenge traces the last picture of its word's video.
bool dealsHandwriting(const Json& lesson) {
  const Json challenges = arrayAt(lesson, "challengeData");
  return std::find(challenges.begin(), challenges.end(), Json("CHALLENGE_37")) != challenges.end();
}

}  // namespace

// main compares this string with the manifest, so changing its wording makes every file of that
// kind again. The leading word keeps the kinds apart: a word whose lesson starts to deal
// handwriting goes from "video dog fr chien" to "writing fr chien" and is remade.
std::string MediaItem::description() const {
  switch (kind) {
    case MediaKind::Icon:
      return "icon " + glyph;
    case MediaKind::Photo:
      return "photo " + glyph;
    case MediaKind::Speech:
      return "speech " + voice + " " + text;
    case MediaKind::Video:
      return "video " + glyph + " " + voice + " " + text;
    case MediaKind::WritingVideo:
      return "writing " + voice + " " + text;
  }
  return {};
}

namespace {

std::map<std::string, Json> readDocuments(const std::filesystem::path& contentDir, std::vector<std::string>& problems) {
  std::map<std::string, Json> documents;
  std::error_code error;
  // With the error code a missing folder gives an empty loop rather than an exception. The map
  // sorts by name, so the folder's own order does not matter.
  for (const auto& entry : std::filesystem::directory_iterator(contentDir / "documents", error)) {
    if (entry.path().extension() != ".json") continue;
    if (auto document = read(entry.path(), problems)) documents[entry.path().filename().string()] = std::move(*document);
  }
  if (error) problems.push_back("no documents folder under " + contentDir.string());
  return documents;
}

constexpr std::string_view genericGlyph = "category";

}  // namespace

std::vector<MediaItem> listContentIcons(const std::filesystem::path& contentDir, std::vector<std::string>& problems) {
  std::map<std::string, MediaItem> items;
  for (const auto& [name, document] : readDocuments(contentDir, problems)) {
    if (!name.starts_with("categories-")) continue;
    for (const auto& level : document.value("levelCategories", Json::array())) {
      for (const auto& category : level.value("categories", Json::array())) {
        std::string id = text(category, "categoryID");
        const std::string glyph = glyphOf(text(category, "categoryIconURL"));
        // A category without an id or a usable icon address is passed over silently; the generic
        // pictures below serve it.
        if (id.empty() || glyph.empty()) continue;
        // The cast to unsigned char is needed because toupper is undefined for negative values.
        // Upper-casing comes before the check, which therefore lists capitals only: "food" passes
        // as "FOOD".
        for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // An id is a file name here: nothing that could leave the folder.
        if (id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") != std::string::npos) {
          problems.push_back(name + ": category id " + id + " is not a file name");
          continue;
        }
        const std::string path = "Categories2/" + id + ".png";
        items.emplace(path, MediaItem{path, MediaKind::Icon, glyph, {}, {}});
      }
    }
  }
  const std::string generic(genericGlyph);
  // These two are listed even when no category was found.
  items.emplace("Lessons2/GENERIC_0.png", MediaItem{"Lessons2/GENERIC_0.png", MediaKind::Icon, generic, {}, {}});
  items.emplace("Categories2/DEFAULT_PHOTO.png",
                MediaItem{"Categories2/DEFAULT_PHOTO.png", MediaKind::Photo, generic, {}, {}});
  std::vector<MediaItem> result;
  for (auto& [path, item] : items) result.push_back(std::move(item));
  return result;
}

std::vector<MediaItem> listMedia(const std::filesystem::path& contentDir, std::vector<std::string>& problems) {
  std::map<std::string, Json> documents = readDocuments(contentDir, problems);

  std::map<std::string, std::string> sourceVoices;  // source language -> voice
  std::map<std::string, std::pair<std::string, std::string>> pairVoices;  // pair id -> source, target voice
  if (const auto found = documents.find("sourcelanguages.json"); found != documents.end()) {
    for (const auto& language : found->second.value("languages", Json::array())) {
      // This pass comes first because the pairs below look up their source voice here.
      sourceVoices[text(language, "sourceLanguage")] = voiceOf(language);
    }
  }
  // A separate pass is needed: "categories-" sorts before "languages-", so a single loop would
  // reach the words before their voices.
  for (const auto& [name, document] : documents) {
    if (!name.starts_with("languages-")) continue;
    for (const auto& language : document.value("languages", Json::array())) {
      pairVoices[text(language, "languageID")] = {sourceVoices[text(language, "sourceLanguage")], voiceOf(language)};
    }
  }

  std::map<std::string, MediaItem> items;
  for (const auto& [name, document] : documents) {
    // Pictures are collected from every document, speech and videos only from the category ones.
    collectPictures(document, items);
    if (!name.starts_with("categories-")) continue;
    // An unknown pair gives two empty voices, and its words are then reported as problems.
    const auto voices = pairVoices[text(document, "languageID")];
    for (const auto& level : document.value("levelCategories", Json::array())) {
      for (const auto& category : level.value("categories", Json::array())) {
        // items() refers to the object it is called on, so the lessons and words are held in named
        // variables for the length of their loops.
        const Json lessons = category.value("lessons", Json::object());
        for (const auto& [lessonID, lesson] : lessons.items()) {
          const Json words = lesson.value("words", Json::object());
          const MediaKind wordVideo = dealsHandwriting(lesson) ? MediaKind::WritingVideo : MediaKind::Video;
          for (const auto& [wordID, word] : words.items()) {
            addSpeech(text(word, "audioURL"), text(word, "targetWord"), voices.second, items, problems);
            addSpeech(text(word, "sourceAudioURL"), text(word, "sourceWord"), voices.first, items, problems);
            // glyphOf() drops a photo prefix, so the icon and photo addresses of one glyph lead to
            // the same video picture.
            addVideo(text(word, "videoURL"), glyphOf(text(word, "iconURL")), text(word, "targetWord"), voices.second,
                     items, problems, wordVideo);
          }
          // A passage's words are kept beside its address for this tool; the app does not read them.
          for (const auto& passage : arrayAt(objectAt(lesson, "superChallengeData"), "listeningComprehensionChallenges")) {
            addSpeech(text(passage, "audioURL"), text(passage, "passage"), voices.second, items, problems);
          }
          const Json grammar = objectAt(lesson, "grammarLessonData");
          const Json rule = objectAt(objectAt(grammar, "nonExceptionData"), "grammarTip");
          // Sentences come from both parts, but the spoken rule only from the first.
          for (const char* part : {"nonExceptionData", "exceptionData"}) {
            for (const auto& sentence : arrayAt(objectAt(grammar, part), "regularSentenceChallenges")) {
              addSpeech(text(sentence, "audioURL"), text(sentence, "target"), voices.second, items, problems);
            }
          }
          // Leaves the kind at its default, so a grammar video shows its picture even in a
          // handwriting lesson.
          addVideo(text(grammar, "videoURL"), glyphOf(text(lesson, "lessonPhoto")), text(rule, "body"), voices.second,
                   items, problems);
        }
      }
    }
  }
  std::vector<MediaItem> result;
  result.reserve(items.size());
  for (auto& [path, item] : items) result.push_back(std::move(item));
  return result;
}

}  // namespace quorvia::server::media
