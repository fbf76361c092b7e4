/*
 * Password hashing and checking, random hex and token digests, built on libsodium. Hashing and
 * checking both pass through one process-wide HashGate, which a GatePass holds for as long as the
 * hash runs, so the memory they take together stays bounded. Random values and token digests are
 * cheap and skip the gate.
 */
#include "server/Credentials.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace quorvia::server {
namespace {

void ensureSodium() {
  // sodium_init() gives 0 the first time, 1 when it has already run and -1 on failure, hence the
  // test for >= 0. The static runs it once even when several threads arrive together.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

std::string toHex(const unsigned char* bytes, size_t length) {
  // sodium_bin2hex also writes a closing zero byte: 16 bytes need room for 33 characters, and
  // dropping the last leaves 32.
  std::string hex(length * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, length);
  hex.pop_back();
  return hex;
}

// Lets at most maxConcurrentHashes hashes run; counts them for the tests.
class HashGate {
 public:
  static HashGate& instance() {
    static HashGate gate;
    return gate;
  }
  void enter() {
    std::unique_lock lock(mutex_);
    // With four hashes running, a fifth caller sleeps here until leave() lowers the count.
    free_.wait(lock, [&] { return running_ < maxConcurrentHashes; });
    ++running_;
    counts_.peakConcurrent = std::max(counts_.peakConcurrent, running_);
  }
  void leave(bool verification) {
    std::lock_guard lock(mutex_);
    --running_;
    if (verification) ++counts_.verified;
    free_.notify_one();
  }
  HashCounts counts() {
    std::lock_guard lock(mutex_);
    return counts_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable free_;
  int running_ = 0;
  HashCounts counts_;
};

// Ties a slot to a scope, so the early return on a failed hash gives it back too. A copy would
// give the same slot back twice.
struct GatePass {
  explicit GatePass(bool verification) : verification_(verification) { HashGate::instance().enter(); }
  ~GatePass() { HashGate::instance().leave(verification_); }
  GatePass(const GatePass&) = delete;
  GatePass& operator=(const GatePass&) = delete;
  bool verification_;
};

}  // namespace

HashCounts hashCounts() { return HashGate::instance().counts(); }

std::optional<std::string> hashPassword(std::string_view password) {
  ensureSodium();
  GatePass pass(false);
  char hashed[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hashed, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return std::nullopt;  // out of memory
  }
  return std::string(hashed);
}

bool verifyPassword(std::string_view storedHash, std::string_view password) {
  ensureSodium();
  // crypto_pwhash_STRBYTES includes the closing zero, so a text that long cannot be a hash; it is
  // refused before it takes a slot.
  if (storedHash.empty() || storedHash.size() >= crypto_pwhash_STRBYTES) return false;
  const std::string terminated(storedHash);
  GatePass pass(true);
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

void verifyAgainstNoAccount(std::string_view password) {
  // A hash of a random password nobody knows, made once, with the cost of every stored hash.
  static const std::string noAccount = hashPassword(randomHex(16)).value_or(std::string());
  verifyPassword(noAccount, password);
}

std::string randomHex(size_t bytes) {
  ensureSodium();
  std::vector<unsigned char> buffer(bytes);
  randombytes_buf(buffer.data(), buffer.size());
  return toHex(buffer.data(), buffer.size());
}

// There is no salt, unlike in a password hash: the same token gives the same digest, so digests
// can be compared directly.
std::string tokenDigest(std::string_view token) {
  ensureSodium();
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return toHex(digest, sizeof digest);
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
  // sodium_memcmp reads the same number of bytes from both sides, so the lengths must match first.
  if (a.size() != b.size()) return false;
  return a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace quorvia::server
