/*
 * Turns raw request attributes into the forms handlers compare: method names to and from the enum,
 * and the Content-Type header to a bare lower-case type.
 */
#include "server/ReceivedRequest.h"

#include <cctype>
#include <strings.h>

namespace quorvia::server {

std::string_view methodName(Method method) { return method == Method::Post ? "POST" : "GET"; }

std::optional<Method> parseMethod(std::string_view name) {
  const auto is = [&](std::string_view candidate) {
    return name.size() == candidate.size() &&
           strncasecmp(name.data(), candidate.data(), name.size()) == 0;
  };
  // A HEAD request therefore reads as "GET" from `methodName`.
  if (is("GET") || is("HEAD")) return Method::Get;
  if (is("POST")) return Method::Post;
  return std::nullopt;
}

std::string ReceivedRequest::mediaType() const {
  // With no ';' find gives npos and substr keeps the whole header; " Text/HTML ; charset=x" ends
  // as "text/html".
  std::string type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && std::isspace(static_cast<unsigned char>(type.back()))) type.pop_back();
  size_t first = 0;
  while (first < type.size() && std::isspace(static_cast<unsigned char>(type[first]))) ++first;
  type.erase(0, first);
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type;
}

}  // namespace quorvia::server
