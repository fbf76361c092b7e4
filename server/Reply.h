#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorvia::server {

struct Reply {
  int32_t status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  // Set for a redirect (a 302 of the social network's sign-in).
  std::string location = {};

  static Reply json(const nlohmann::json& document, int32_t status = 200);
  static Reply text(std::string body, int32_t status = 200);
  // A JSON object {"error": message}; never carries request values.
  static Reply error(int32_t status, std::string_view message);
  static Reply empty(int32_t status = 200);
};

}  // namespace quorvia::server
