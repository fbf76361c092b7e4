#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvia::server {

// The content documents of a pack folder (<content>/documents/*.json), read once when the server
// starts. Documents are found by the ids they hold, never by building a path from a request.
class ContentPack {
 public:
  explicit ContentPack(const std::filesystem::path& contentDir);

  const nlohmann::json* sourceLanguages() const;
  const nlohmann::json* appText(std::string_view sourceLanguage) const;
  const nlohmann::json* languages(std::string_view sourceLanguage) const;
  // The pack's categories document, every category with its lessons and words.
  const nlohmann::json* categories(std::string_view languageID) const;
  // The categories document as the categories request returns it: without the lessons, which the
  // words request brings one category at a time (with their media fetched beside them).
  const nlohmann::json* categoryList(std::string_view languageID) const;
  // The sample classes with their homework; an empty object when the pack has none.
  const nlohmann::json& school() const { return school_; }

  // The pair id that the source language's languages document gives the target language.
  std::optional<std::string> languageID(std::string_view source, std::string_view target) const;
  // A category's lessons (lesson id -> lesson with its words), as the words request returns them.
  std::optional<nlohmann::json> lessons(std::string_view languageID, std::string_view categoryID) const;

  // Files that could not be read or were not documents of a known kind.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void load(const std::filesystem::path& file);

  std::optional<nlohmann::json> sourceLanguages_;
  std::map<std::string, nlohmann::json, std::less<>> appTexts_;
  std::map<std::string, nlohmann::json, std::less<>> languages_;
  std::map<std::string, nlohmann::json, std::less<>> categories_;
  std::map<std::string, nlohmann::json, std::less<>> categoryLists_;
  nlohmann::json school_ = nlohmann::json::object();
  std::vector<std::string> problems_;
};

// Media addresses in the documents start with this token; replies carry the serving address instead.
inline constexpr std::string_view mediaToken = "{MEDIA}";
std::string withMediaAddress(std::string text, std::string_view mediaAddress);

}  // namespace quorvia::server
