/*
 * Reads the JSON documents of a content folder into memory once and then answers lookups from
 * there. The constructor passes each file to load, which files it by its name and by an id inside
 * it, or notes a problem and goes on. Most lookups return pointers into the pack, so these are
 * valid only as long as the pack lives; null or an empty optional means not found.
 */
#include "server/ContentPack.h"

#include <fstream>
#include <iterator>

namespace quorvia::server {
namespace {

// An unreadable file, broken JSON and JSON that is not an object all give the same empty result,
// so load reports them alike.
std::optional<nlohmann::json> readDocument(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

// Gives empty text for a missing member and for one that is not a string, so callers need a single
// test.
std::string textOf(const nlohmann::json& document, const char* member) {
  const auto found = document.find(member);
  return found != document.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

// Takes its argument by value and cuts the copy, leaving the caller's document whole. Parts with
// an unexpected shape are passed over unchanged.
nlohmann::json withoutLessons(nlohmann::json document) {
  const auto levels = document.find("levelCategories");
  if (levels == document.end() || !levels->is_array()) return document;
  for (auto& level : *levels) {
    const auto list = level.find("categories");
    if (list == level.end() || !list->is_array()) continue;
    for (auto& category : *list) {
      if (category.is_object()) category.erase("lessons");
    }
  }
  return document;
}

template <class Map>
const nlohmann::json* lookUp(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

ContentPack::ContentPack(const std::filesystem::path& contentDir) {
  std::error_code error;
  const auto folder = contentDir / "documents";
  // Without a documents folder the pack stays empty and no problem is noted. The error_code
  // overloads keep these checks from throwing.
  if (!std::filesystem::is_directory(folder, error)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") load(entry.path());
  }
}

// The name prefix selects the kind, but the key comes from the document: "languages-x.json" with
// sourceLanguage "en" is found under "en". If two files share a key, the one read later replaces
// the earlier, and directory order is not specified.
void ContentPack::load(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  auto document = readDocument(file);
  if (!document) {
    problems_.push_back(name + ": not a JSON object");
    return;
  }
  if (name == "sourcelanguages.json") {
    sourceLanguages_ = std::move(*document);
  } else if (name == "school.json") {
    school_ = std::move(*document);
  } else if (name.starts_with("apptext-") && !textOf(*document, "sourceLanguage").empty()) {
    // The key is copied out before the document is moved away on the next line.
    const std::string key = textOf(*document, "sourceLanguage");
    appTexts_[key] = std::move(*document);
  } else if (name.starts_with("languages-") && !textOf(*document, "sourceLanguage").empty()) {
    const std::string key = textOf(*document, "sourceLanguage");
    languages_[key] = std::move(*document);
  } else if (name.starts_with("categories-") && !textOf(*document, "languageID").empty()) {
    const std::string key = textOf(*document, "languageID");
    // The short list has to be made first, since the next line moves the full document into the
    // other map.
    categoryLists_[key] = withoutLessons(*document);
    categories_[key] = std::move(*document);
  } else {
    // Also reached when the prefix fits but the id member is missing or empty.
    problems_.push_back(name + ": not a document of a known kind");
  }
}

const nlohmann::json* ContentPack::sourceLanguages() const {
  return sourceLanguages_ ? &*sourceLanguages_ : nullptr;
}

const nlohmann::json* ContentPack::appText(std::string_view sourceLanguage) const {
  return lookUp(appTexts_, sourceLanguage);
}

const nlohmann::json* ContentPack::languages(std::string_view sourceLanguage) const {
  return lookUp(languages_, sourceLanguage);
}

const nlohmann::json* ContentPack::categories(std::string_view languageID) const {
  return lookUp(categories_, languageID);
}

const nlohmann::json* ContentPack::categoryList(std::string_view languageID) const {
  return lookUp(categoryLists_, languageID);
}

// Searches the source language's own document and takes the first entry with this target. A
// matching entry without a languageID gives empty text, not an empty optional.
std::optional<std::string> ContentPack::languageID(std::string_view source,
                                                   std::string_view target) const {
  const nlohmann::json* document = languages(source);
  if (document == nullptr) return std::nullopt;
  const auto list = document->find("languages");
  if (list == document->end() || !list->is_array()) return std::nullopt;
  for (const auto& language : *list) {
    if (language.is_object() && textOf(language, "targetLanguage") == target) {
      return textOf(language, "languageID");
    }
  }
  return std::nullopt;
}

// Looks through every level, because the caller knows the category but not its level. The first
// match decides, and the result is a copy.
std::optional<nlohmann::json> ContentPack::lessons(std::string_view languageID,
                                                   std::string_view categoryID) const {
  const nlohmann::json* document = categories(languageID);
  if (document == nullptr) return std::nullopt;
  const auto levels = document->find("levelCategories");
  if (levels == document->end() || !levels->is_array()) return std::nullopt;
  for (const auto& level : *levels) {
    const auto list = level.find("categories");
    if (list == level.end() || !list->is_array()) continue;
    for (const auto& category : *list) {
      if (!category.is_object() || textOf(category, "categoryID") != categoryID) continue;
      const auto found = category.find("lessons");
      // The category exists but has no usable lessons. The empty object keeps this case apart from
      // an unknown category, which gives nullopt.
      if (found == category.end() || !found->is_object()) return nlohmann::json::object();
      return *found;
    }
  }
  return std::nullopt;
}

std::string withMediaAddress(std::string text, std::string_view mediaAddress) {
  size_t at = 0;
  while ((at = text.find(mediaToken, at)) != std::string::npos) {
    text.replace(at, mediaToken.size(), mediaAddress);
    // Continues behind the inserted address, so a token inside the address itself would not be
    // replaced again without end.
    at += mediaAddress.size();
  }
  return text;
}

}  // namespace quorvia::server
