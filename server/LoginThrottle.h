#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace quorvia::server {

// Slows down guessing: after a few failed logins for one address or from one client, each
// further attempt waits longer before it is checked (doubling, up to a cap); a success clears
// the address's count. Attempts count as failures from their start, and the attempts at one
// address are checked one delay after another however many arrive at once, so parallel guesses
// go no faster than a sequence; an attempt whose turn lies beyond the cap is turned away unchecked.
// The address's count is the one that holds: a client is only its peer address, which a local
// process can change at will. Sign-ups are counted per client and refused past a limit.
// Addresses and clients are kept as digests, at most `maxKeys` of each, and forgotten after the window.
class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int32_t freeFailuresPerAddress = 3;
  // Every local client shares one address, so a client may miss more often than an address.
  static constexpr int32_t freeFailuresPerClient = 10;
  static constexpr std::chrono::milliseconds firstDelay{250};
  static constexpr std::chrono::milliseconds maxDelay{8000};
  static constexpr std::chrono::minutes window{15};
  static constexpr int32_t signUpsPerWindow = 20;
  static constexpr size_t maxKeys = 10000;

  // Counts a login attempt and says how long it must wait before it is checked; none when too
  // many attempts at the address are waiting already.
  std::optional<std::chrono::milliseconds> attempt(std::string_view address, std::string_view client,
                                                   Clock::time_point now = Clock::now());
  // The attempt's password was right: the address's failures are forgotten and the attempt is
  // taken back from the client's count.
  void succeeded(std::string_view address, std::string_view client);

  // Counts the sign-up; false when the client has made too many lately.
  bool allowSignUp(std::string_view client, Clock::time_point now = Clock::now());

  // How many addresses and clients are remembered, for tests.
  size_t remembered();

 private:
  struct Count {
    int32_t count = 0;
    Clock::time_point since;
    // When the latest attempt counted here is checked.
    Clock::time_point turn;
  };
  using Counts = std::map<std::string, Count>;

  static std::chrono::milliseconds delayBeyond(int32_t failuresBeyondFree);
  // The key's count within the window; none when it has none.
  static Count* current(Counts& counts, const std::string& key, Clock::time_point now);
  Count& touch(Counts& counts, const std::string& key, Clock::time_point now);
  void sweep(Clock::time_point now);

  std::mutex mutex_;
  Counts failuresByAddress_;
  Counts failuresByClient_;
  Counts signUpsByClient_;
  Clock::time_point lastSweep_;
};

}  // namespace quorvia::server
