#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvia::server {

// Argon2id through libsodium's string format (salt and cost inside the stored text). Each hash
// takes tens of megabytes, so at most `maxConcurrentHashes` run at once; others wait their turn.
std::optional<std::string> hashPassword(std::string_view password);
bool verifyPassword(std::string_view storedHash, std::string_view password);
// Runs the same hash as a real check, so an unknown address costs what a known one does.
void verifyAgainstNoAccount(std::string_view password);

inline constexpr int maxConcurrentHashes = 4;
// For tests: how many password hashes have run, and the most that ran at once.
struct HashCounts {
  int64_t verified = 0;
  int peakConcurrent = 0;
};
HashCounts hashCounts();

// `bytes` random bytes as lower-case hex (twice as many characters).
std::string randomHex(size_t bytes);

// An unkeyed digest of a high-entropy token, so stored tokens are useless if the file leaks.
std::string tokenDigest(std::string_view token);

bool equalInConstantTime(std::string_view a, std::string_view b);

}  // namespace quorvia::server
