#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvia::server {

// Argon2id through libsodium's string format (salt and cost inside the stored text).
std::optional<std::string> hashPassword(std::string_view password);
bool verifyPassword(std::string_view storedHash, std::string_view password);

// `bytes` random bytes as lower-case hex (twice as many characters).
std::string randomHex(size_t bytes);

// An unkeyed digest of a high-entropy token, so stored tokens are useless if the file leaks.
std::string tokenDigest(std::string_view token);

bool equalInConstantTime(std::string_view a, std::string_view b);

}  // namespace quorvia::server
