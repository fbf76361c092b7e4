/*
 * Small helpers shared by the endpoint handlers: they read fields, headers and ids out of a
 * request and build the common replies. They keep no state, and bad or absent input gives an empty
 * or false result, not an exception.
 */
#include "server/EndpointSupport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

namespace quorvia::server {

int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::optional<nlohmann::json> jsonField(const Form& form, std::string_view name) {
  const std::string* text = form.value(name);
  if (text == nullptr) return std::nullopt;
  // The false turns parse exceptions off; a bad text comes back as a discarded value instead.
  auto document = nlohmann::json::parse(*text, nullptr, false);
  if (document.is_discarded()) return std::nullopt;
  return document;
}

std::string headerValue(const Form& headers, std::string_view name) {
  for (const auto& part : headers.parts) {
    if (part.name.size() == name.size() &&
        std::equal(name.begin(), name.end(), part.name.begin(), [](char a, char b) {
          // std::tolower is undefined for negative values, which a plain char above 127 can be.
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return part.value;
    }
  }
  return {};
}

// Both fields are there even when a header is absent; its value is then empty.
Form sessionOf(const ReceivedRequest& request) {
  Form session;
  session.add("sessionID", headerValue(request.headers, "X-Session-ID"));
  session.add("sessionKey", headerValue(request.headers, "X-Session-Key"));
  return session;
}

// The match is exact, so "true" and "1" are false.
bool flagField(const Form& form, std::string_view name) { return form.valueOr(name) == "True"; }

nlohmann::json fieldsWithoutSecrets(const Form& form) {
  static constexpr std::array<std::string_view, 3> secrets{"sessionID", "sessionKey", "password"};
  nlohmann::json fields = nlohmann::json::object();
  for (const auto& part : form.parts) {
    if (part.isFile()) continue;
    bool secret = false;
    for (const auto name : secrets) secret = secret || part.name == name;
    // When a name comes twice, the later value replaces the earlier one.
    if (!secret) fields[part.name] = part.value;
  }
  return fields;
}

bool isPlainId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (const char c : id) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  }
  return true;
}

// The length stays the same, but different ids can meet: "a.b" and "a_b" both give "a_b".
std::string fileNameSafeId(std::string_view id) {
  std::string safe(id);
  for (char& c : safe) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) c = '_';
  }
  return safe;
}

Reply success() { return Reply::json({{"success", true}}); }

Reply loginError(std::string_view message) { return Reply::error(200, message); }

std::string textMember(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) return {};
  const auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

}  // namespace quorvia::server
