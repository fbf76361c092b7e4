#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvia::server {

// One part of a received form, in the order the client sent it. A file part has a file name
// (possibly empty) and its own content type; a URL-encoded field has neither.
struct FormPart {
  std::string name;
  std::string value;
  std::optional<std::string> fileName;
  std::string contentType;

  bool isFile() const { return fileName.has_value(); }
};

class Form {
 public:
  std::vector<FormPart> parts;

  // The first text field of that name.
  const std::string* value(std::string_view name) const;
  std::string valueOr(std::string_view name, std::string_view fallback = {}) const;
  bool has(std::string_view name) const { return value(name) != nullptr; }

  // The first file part of that name.
  const FormPart* file(std::string_view name) const;

  std::vector<std::string> names() const;
  void add(std::string name, std::string value);
};

// "a=1&b=x+y%21" -> ordered fields; a malformed escape is kept as it stands.
Form parseUrlEncoded(std::string_view text);
std::string urlDecode(std::string_view text, bool plusIsSpace);

}  // namespace quorvia::server
