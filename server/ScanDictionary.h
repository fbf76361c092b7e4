#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/ContentPack.h"

namespace quorvia::server {

struct ScanWord {
  std::string sourceText;
  std::string translatedText;
};

// The object-scan service of the local environment: it "recognises" a photo as one of the sample
// pack's words, chosen from the photo's bytes so that the same photo always gives the same word, and
// translates and speaks only the words of the pack. Languages are named by their three-letter codes
// ("ENG", "FRE") or by their translation codes ("en", "fr").
class ScanDictionary {
 public:
  explicit ScanDictionary(const ContentPack& content);

  std::optional<ScanWord> recognise(std::string_view photo, std::string_view source, std::string_view target) const;
  std::optional<ScanWord> translate(std::string_view text, std::string_view source, std::string_view target) const;
  // Whether `text` is a word of the pack in that language, in any pair.
  bool speaks(std::string_view text, std::string_view language) const;

  // The words of a pair, ordered by word id; empty for a pair the pack does not hold.
  std::vector<ScanWord> words(std::string_view source, std::string_view target) const;

 private:
  struct Entry {
    std::string source;  // three-letter codes
    std::string target;
    std::string wordID;
    ScanWord word;
  };
  std::string languageCode(std::string_view code) const;

  std::vector<Entry> entries_;
  std::vector<std::pair<std::string, std::string>> translationCodes_;  // translation code, language code
};

// A short spoken-word stand-in: 16-bit mono WAV, a tone whose pitch and length follow the text.
std::string toneWav(std::string_view text);

}  // namespace quorvia::server
