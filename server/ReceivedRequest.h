#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Form.h"

namespace quorvia::server {

enum class Method : int32_t { Get, Post };

std::string_view methodName(Method method);
std::optional<Method> parseMethod(std::string_view name);  // case-insensitive; HEAD counts as Get

// What a handler and the recorder see of one request: the form is the URL-encoded body or the
// multipart parts of a POST, or the query of a GET, in the order received.
struct ReceivedRequest {
  Method method = Method::Get;
  std::string path;
  std::string contentType;  // the header as sent, parameters included
  Form form;
  std::string body;  // raw body of a POST that is not multipart
  std::string remoteAddress;
  // The request's headers, names as sent (the scan audio download carries its session this way).
  Form headers;

  // The content type without parameters, lower case ("multipart/form-data").
  std::string mediaType() const;
};

}  // namespace quorvia::server
