/*
 * Maps method and path to a handler behind a reader-writer lock: registrations take it alone,
 * lookups share it.
 */
#include "server/Routes.h"

#include <mutex>

namespace quorvia::server {

void Routes::add(Method method, std::string path, Handler handler) {
  std::unique_lock lock(mutex_);
  // Registering the same method and path again replaces the handler.
  exact_[{method, std::move(path)}] = std::move(handler);
}

void Routes::addPrefix(Method method, std::string prefix, Handler handler) {
  std::unique_lock lock(mutex_);
  prefixes_[{method, std::move(prefix)}] = std::move(handler);
}

Routes::Match Routes::find(Method method, std::string_view path, Handler& handler) const {
  std::shared_lock lock(mutex_);
  bool otherMethod = false;
  for (const auto& [key, registered] : exact_) {
    if (key.second != path) continue;
    if (key.first == method) {
      handler = registered;
      return Match::Found;
    }
    // An exact path under another method does not end the search, as a prefix may still serve this
    // method.
    otherMethod = true;
  }
  size_t longest = 0;
  const Handler* best = nullptr;
  for (const auto& [key, registered] : prefixes_) {
    if (!path.starts_with(key.second)) continue;
    if (key.first != method) {
      otherMethod = true;
      continue;
    }
    // With "/a/" and "/a/b/" registered, "/a/b/c" goes to "/a/b/".
    if (best == nullptr || key.second.size() > longest) {
      longest = key.second.size();
      best = &registered;
    }
  }
  if (best != nullptr) {
    handler = *best;
    return Match::Found;
  }
  return otherMethod ? Match::WrongMethod : Match::Missing;
}

}  // namespace quorvia::server
