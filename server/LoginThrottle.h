#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace quorvia::server {

// Slows down guessing: after a few failed logins for one address or from one client, each
// further attempt waits longer before it is answered (doubling, up to a cap); a success clears
// the address's count. Sign-ups are counted per client and refused past a limit.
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

  // How long a login attempt must wait before it is checked.
  std::chrono::milliseconds delayFor(std::string_view address, std::string_view client,
                                     Clock::time_point now = Clock::now());
  void failed(std::string_view address, std::string_view client, Clock::time_point now = Clock::now());
  void succeeded(std::string_view address);

  // Counts the sign-up; false when the client has made too many lately.
  bool allowSignUp(std::string_view client, Clock::time_point now = Clock::now());

 private:
  struct Count {
    int32_t count = 0;
    Clock::time_point since;
  };
  static int32_t current(std::map<std::string, Count>& counts, std::string_view key, Clock::time_point now);
  static void add(std::map<std::string, Count>& counts, std::string_view key, Clock::time_point now);

  std::mutex mutex_;
  std::map<std::string, Count> failuresByAddress_;
  std::map<std::string, Count> failuresByClient_;
  std::map<std::string, Count> signUpsByClient_;
};

}  // namespace quorvia::server
