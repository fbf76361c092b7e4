#include "server/GuardedHttpServer.h"

#include "server/ElasticPool.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvia::server {
namespace {

// A connection's socket whose reads all end at one deadline, not only at a pause between bytes.
// Reads go through a buffer: the library reads a request's head one byte at a time, which would
// otherwise cost a wait and a receive for every byte.
class DeadlineStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  DeadlineStream(socket_t socket, Clock::time_point deadline, std::chrono::milliseconds pause)
      : socket_(socket), deadline_(deadline), pause_(pause) {}

  void lift() { deadline_ = Clock::time_point::max(); }

  bool is_readable() const override { return buffered_ < filled_ || wait(POLLIN); }
  bool is_writable() const override { return wait(POLLOUT); }

  ssize_t read(char* data, size_t size) override {
    if (buffered_ == filled_) {
      if (!wait(POLLIN)) return -1;
      // A large read goes straight into the caller's memory.
      if (size >= buffer_.size()) return ::recv(socket_, data, size, 0);
      const ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
      if (got <= 0) return got;
      buffered_ = 0;
      filled_ = static_cast<size_t>(got);
    }
    const size_t taken = std::min(size, filled_ - buffered_);
    std::memcpy(data, buffer_.data() + buffered_, taken);
    buffered_ += taken;
    return static_cast<ssize_t>(taken);
  }
  ssize_t write(const char* data, size_t size) override {
    if (!is_writable()) return -1;
    return ::send(socket_, data, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { describe(false, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  // Waits for the socket at most the allowed pause, and never past the deadline.
  bool wait(short events) const {
    auto limit = pause_;
    if (deadline_ != Clock::time_point::max()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
      if (left.count() <= 0) return false;
      limit = std::min(limit, left);
    }
    pollfd descriptor{socket_, events, 0};
    int ready = 0;
    do {
      ready = ::poll(&descriptor, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (descriptor.revents & (events | POLLHUP | POLLERR)) != 0;
  }

  void describe(bool remote, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    const int rc = remote ? ::getpeername(socket_, raw, &length) : ::getsockname(socket_, raw, &length);
    ip.clear();
    port = 0;
    if (rc != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
      ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
      port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
      ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
      port = ntohs(v6->sin6_port);
    }
    ip = text;
  }

  socket_t socket_;
  Clock::time_point deadline_;
  std::chrono::milliseconds pause_;
  std::array<char, 4096> buffer_{};
  size_t buffered_ = 0;  // the next unread byte of buffer_
  size_t filled_ = 0;
};

// The stream of the connection this worker is serving, for requestReceived().
thread_local DeadlineStream* currentStream = nullptr;

// The longest wait for the next byte of a request, or for the client to take the reply.
constexpr std::chrono::seconds socketPause{5};

// Closing with unread bytes from the client resets the connection, which can destroy the reply
// before the client reads it (a refused oversize body): end our side first, then read away a
// little of what is still coming before closing.
void closeGently(socket_t socket) {
  ::shutdown(socket, SHUT_WR);
  constexpr size_t drainLimit = 4 * 1024 * 1024;
  constexpr int drainWaitMs = 200;
  char buffer[16 * 1024];
  size_t drained = 0;
  while (drained < drainLimit) {
    pollfd descriptor{socket, POLLIN, 0};
    if (::poll(&descriptor, 1, drainWaitMs) <= 0) break;
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    drained += static_cast<size_t>(got);
  }
  ::close(socket);
}

}  // namespace

GuardedHttpServer::GuardedHttpServer(std::chrono::milliseconds receiveDeadline, size_t maxWorkers)
    : receiveDeadline_(receiveDeadline) {
  new_task_queue = [maxWorkers] { return new ElasticPool(maxWorkers); };
}

void GuardedHttpServer::requestReceived() {
  if (currentStream != nullptr) currentStream->lift();
}

bool GuardedHttpServer::process_and_close_socket(socket_t socket) {
  DeadlineStream stream(socket, DeadlineStream::Clock::now() + receiveDeadline_, socketPause);
  currentStream = &stream;
  bool closed = false;
  const bool served = process_request(stream, true, closed, nullptr);
  currentStream = nullptr;
  closeGently(socket);
  return served;
}

}  // namespace quorvia::server
