/*
 * Flattens the content pack's nested languages, categories and lessons into one sorted list of
 * word pairs, then answers lookups by scanning it. Callers' language names first pass through
 * `languageCode`, and an unknown one yields an empty result. Nothing changes after construction,
 * so the const lookups can share one object. `toneWav` stands apart and synthesises audio from the
 * text alone.
 */
#include "server/ScanDictionary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace quorvia::server {
namespace {

// A missing or non-string member reads as empty, which callers treat as no value.
std::string textOf(const nlohmann::json& object, std::string_view name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Depends only on the bytes, so a photo or text hashes alike on every run; std::hash makes no such
// promise. The multiplication wraps modulo 2^64.
uint64_t fnv1a(std::string_view bytes) {
  uint64_t hash = 1469598103934665603ull;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

ScanDictionary::ScanDictionary(const ContentPack& content) {
  const nlohmann::json* sources = content.sourceLanguages();
  if (sources == nullptr) return;
  const auto sourceList = sources->find("languages");
  if (sourceList == sources->end() || !sourceList->is_array()) return;
  for (const auto& source : *sourceList) {
    const std::string sourceCode = textOf(source, "sourceLanguage");
    // Filled even when the language turns out to have no words, so the name still resolves and the
    // pair is merely empty.
    translationCodes_.emplace_back(textOf(source, "googleTranslateLanguageCode"), sourceCode);
    const nlohmann::json* languages = content.languages(sourceCode);
    if (languages == nullptr) continue;
    const auto list = languages->find("languages");
    if (list == languages->end() || !list->is_array()) continue;
    for (const auto& language : *list) {
      const std::string targetCode = textOf(language, "targetLanguage");
      translationCodes_.emplace_back(textOf(language, "googleTranslateLanguageCode"), targetCode);
      const nlohmann::json* categories = content.categories(textOf(language, "languageID"));
      if (categories == nullptr) continue;
      const auto levels = categories->find("levelCategories");
      if (levels == categories->end() || !levels->is_array()) continue;
      for (const auto& level : *levels) {
        const auto categoryList = level.find("categories");
        if (categoryList == level.end() || !categoryList->is_array()) continue;
        for (const auto& category : *categoryList) {
          const auto lessons = category.find("lessons");
          if (lessons == category.end() || !lessons->is_object()) continue;
          for (const auto& lesson : *lessons) {
            const auto words = lesson.find("words");
            if (words == lesson.end() || !words->is_object()) continue;
            for (const auto& word : *words) {
              Entry entry{sourceCode, targetCode, textOf(word, "wordID"),
                          {textOf(word, "sourceWord"), textOf(word, "targetWord")}};
              if (entry.word.sourceText.empty() || entry.word.translatedText.empty()) continue;
              entries_.push_back(std::move(entry));
            }
          }
        }
      }
    }
  }
  // unique drops only neighbours, so the sort must come first; it also gives `words` its order by
  // word id.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.source, a.target, a.wordID) < std::tie(b.source, b.target, b.wordID);
  });
  entries_.erase(std::unique(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) {
                               return a.source == b.source && a.target == b.target && a.wordID == b.wordID;
                             }),
                 entries_.end());
}

std::string ScanDictionary::languageCode(std::string_view code) const {
  for (const auto& [translation, language] : translationCodes_) {
    // Without the emptiness test, an empty `code` would match the first language that has no
    // translation code.
    if (sameLetters(code, language) || (!translation.empty() && sameLetters(code, translation))) return language;
  }
  return {};
}

std::vector<ScanWord> ScanDictionary::words(std::string_view source, std::string_view target) const {
  const std::string from = languageCode(source);
  const std::string to = languageCode(target);
  std::vector<ScanWord> result;
  if (from.empty() || to.empty()) return result;
  for (const auto& entry : entries_) {
    if (entry.source == from && entry.target == to) result.push_back(entry.word);
  }
  return result;
}

std::optional<ScanWord> ScanDictionary::recognise(std::string_view photo, std::string_view source,
                                                  std::string_view target) const {
  const auto list = words(source, target);
  // An empty list would also make the modulo below divide by zero.
  if (list.empty() || photo.empty()) return std::nullopt;
  // A hash of 47 over 10 words picks index 7; adding or removing words of the pair can change a
  // photo's word.
  return list[fnv1a(photo) % list.size()];
}

std::optional<ScanWord> ScanDictionary::translate(std::string_view text, std::string_view source,
                                                  std::string_view target) const {
  for (const auto& word : words(source, target)) {
    // An exact match, case included; if two ids share a source text, the lower id wins.
    if (word.sourceText == text) return word;
  }
  return std::nullopt;
}

bool ScanDictionary::speaks(std::string_view text, std::string_view language) const {
  const std::string code = languageCode(language);
  if (code.empty() || text.empty()) return false;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return (entry.target == code && entry.word.translatedText == text) ||
           (entry.source == code && entry.word.sourceText == text);
  });
}

std::string toneWav(std::string_view text) {
  constexpr uint32_t rate = 16000;
  const uint64_t hash = fnv1a(text);
  // Whole hertz from 220 to 659.
  const double frequency = 220.0 + static_cast<double>(hash % 440);
  // A quarter second plus 25 ms per byte, capped at 40 bytes: 4 bytes give 4000 + 4 * 400 = 5600
  // samples (0.35 s), and the longest tone is 20000 (1.25 s).
  const uint32_t samples = rate / 4 + static_cast<uint32_t>(std::min<size_t>(text.size(), 40)) * (rate / 40);
  std::string wav = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, so 5600
  // samples give 11236.
  appendLittleEndian(wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);
  appendLittleEndian(wav, 1, 2);  // PCM
  appendLittleEndian(wav, 1, 2);  // mono
  appendLittleEndian(wav, rate, 4);
  appendLittleEndian(wav, rate * 2, 4);
  appendLittleEndian(wav, 2, 2);
  appendLittleEndian(wav, 16, 2);
  wav += "data";
  appendLittleEndian(wav, samples * 2, 4);
  for (uint32_t i = 0; i < samples; ++i) {
    // Ramps over 400 samples (25 ms) at both ends to avoid clicks; i = 200 gives 0.5. `samples -
    // i` cannot wrap, as i stays below samples.
    const double fade = std::min(1.0, std::min(i, samples - i) / 400.0);
    const double value = 0.3 * fade * std::sin(2 * std::numbers::pi * frequency * i / rate);
    // Passing through int16_t keeps the two's-complement bits of negative samples: -2 is written
    // as FE FF.
    appendLittleEndian(wav, static_cast<uint32_t>(static_cast<int16_t>(value * 32767)) & 0xFFFF, 2);
  }
  return wav;
}

}  // namespace quorvia::server
