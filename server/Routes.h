#pragma once

#include <functional>
#include <map>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "server/ReceivedRequest.h"
#include "server/Reply.h"

namespace quorvia::server {

using Handler = std::function<Reply(const ReceivedRequest&)>;

// Exact paths first, then the longest registered prefix. Routes may be added while serving.
class Routes {
 public:
  void add(Method method, std::string path, Handler handler);
  void addPrefix(Method method, std::string prefix, Handler handler);

  enum class Match { Found, WrongMethod, Missing };
  // On Found, `handler` is a copy of the registered handler (safe to run unlocked).
  Match find(Method method, std::string_view path, Handler& handler) const;

 private:
  using Key = std::pair<Method, std::string>;
  mutable std::shared_mutex mutex_;
  std::map<Key, Handler> exact_;
  std::map<Key, Handler> prefixes_;
};

}  // namespace quorvia::server
