/*
 * Holds form fields as an ordered list of parts and fills it from URL-encoded text.
 * parseUrlEncoded splits the raw text at its separators and only then passes each name and value
 * through urlDecode, so an encoded "%26" or "%3D" stays part of the data. Lookups scan from the
 * front, so the first of several equal names wins.
 */
#include "server/Form.h"

namespace quorvia::server {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

const std::string* Form::value(std::string_view name) const {
  for (const auto& part : parts) {
    // The result points into parts, so adding a part can leave it dangling.
    if (!part.isFile() && part.name == name) return &part.value;
  }
  return nullptr;
}

std::string Form::valueOr(std::string_view name, std::string_view fallback) const {
  const std::string* found = value(name);
  // A field that was sent empty counts as found and gives an empty string, not the fallback.
  return found ? *found : std::string{fallback};
}

const FormPart* Form::file(std::string_view name) const {
  for (const auto& part : parts) {
    if (part.isFile() && part.name == name) return &part;
  }
  return nullptr;
}

std::vector<std::string> Form::names() const {
  std::vector<std::string> result;
  result.reserve(parts.size());
  for (const auto& part : parts) result.push_back(part.name);
  return result;
}

void Form::add(std::string name, std::string value) {
  parts.push_back(FormPart{std::move(name), std::move(value), std::nullopt, {}});
}

std::string urlDecode(std::string_view text, bool plusIsSpace) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Both digits must lie within the text. "%21" gives 2 * 16 + 1 = 33, which is "!", while "%4"
    // at the end or "%zz" falls through and is copied character by character.
    if (c == '%' && i + 2 < text.size()) {
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        result += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    result += (plusIsSpace && c == '+') ? ' ' : c;
  }
  return result;
}

Form parseUrlEncoded(std::string_view text) {
  Form form;
  size_t start = 0;
  // The last pair sets end to the text's size, so start becomes size + 1 and ends the loop. Empty
  // pairs are skipped: "a=1&&b=2" gives two fields.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view pair = text.substr(start, end - start);
    if (!pair.empty()) {
      const size_t equals = pair.find('=');
      // Only the first "=" splits, so "a=1=2" has the value "1=2"; without one, the whole pair is
      // the name and the value is empty.
      const std::string_view name = pair.substr(0, equals);
      const std::string_view value =
          equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
      form.add(urlDecode(name, true), urlDecode(value, true));
    }
    start = end + 1;
  }
  return form;
}

}  // namespace quorvia::server
