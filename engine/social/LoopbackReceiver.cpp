#include "engine/social/LoopbackReceiver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine::social {

namespace {

// A request line and headers larger than this are no redirect of ours.
constexpr size_t kLargestRequest = 16 * 1024;
// Connections served at once; a browser opens one or two.
constexpr size_t kMostConnections = 16;

// The flags are read first so that setting O_NONBLOCK keeps the others.
bool setNonBlocking(int socket) {
    const int flags = fcntl(socket, F_GETFL, 0);
    return flags >= 0 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

// One send may take only part of the text, so the rest is offered again until a call fails.
// MSG_NOSIGNAL makes a browser that has gone away an error here instead of a SIGPIPE that would
// end the process.
void sendAll(int socket, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t written = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) return;
        sent += static_cast<size_t>(written);
    }
}

// The length is in bytes, and "Connection: close" agrees with poll(), which closes the socket
// after one answer.
void answer(int socket, const std::string& status, const std::string& page) {
    sendAll(socket, "HTTP/1.1 " + status +
                        "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: "
                        "close\r\nContent-Length: " +
                        std::to_string(page.size()) + "\r\n\r\n" + page);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// In "x%20y" the two digits give 2 * 16 + 0 = 32, a space, and are skipped. A '%' without two hex
// digits after it, as in "50%", stays as it is.
std::string decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::map<std::string, std::string> parseQuery(const std::string& query) {
    std::map<std::string, std::string> values;
    size_t start = 0;
    // "a=1&&b" gives the pieces "a=1", "" and "b": the empty one is skipped, and "b" is kept with
    // an empty value. The last piece ends at the text's size, so `start` passes it and the loop
    // stops.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        if (!pair.empty()) {
            const size_t equals = pair.find('=');
            // Split first and decoded after, so an escaped "%26" or "%3D" inside a value is not
            // taken for a separator.
            const std::string name = decode(pair.substr(0, equals));
            const std::string value = equals == std::string::npos ? "" : decode(pair.substr(equals + 1));
            values.emplace(name, value);
        }
        start = end + 1;
    }
    return values;
}

std::unique_ptr<LoopbackReceiver> LoopbackReceiver::open(std::string path, std::chrono::milliseconds readLimit) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) return nullptr;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free one; getsockname below writes the chosen port back into
    // `address`, which works only after bind.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, static_cast<int>(kMostConnections)) != 0 || !setNonBlocking(listener) ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here the receiver owns
    // the listener.
    return std::unique_ptr<LoopbackReceiver>(
        new LoopbackReceiver(listener, ntohs(address.sin_port), std::move(path), readLimit));
}

LoopbackReceiver::LoopbackReceiver(int listener, uint16_t port, std::string path, std::chrono::milliseconds readLimit)
    : _listener(listener), _port(port), _path(std::move(path)), _readLimit(readLimit) {}

LoopbackReceiver::~LoopbackReceiver() {
    for (const Connection& connection : _connections) ::close(connection.socket);
    if (_listener >= 0) ::close(_listener);
}

std::string LoopbackReceiver::redirectAddress() const {
    return "http://127.0.0.1:" + std::to_string(_port) + _path;
}

void LoopbackReceiver::_acceptWaiting() {
    for (;;) {
        const int socket = ::accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // With no connection left waiting, the non-blocking accept fails and ends the loop.
        if (socket < 0) return;
        if (_connections.size() >= kMostConnections) {
            // The oldest has waited longest for its request: it makes room.
            ::close(_connections.front().socket);
            _connections.erase(_connections.begin());
        }
        // The deadline counts from the accept and is not moved by arriving bytes, so sending
        // slowly gains no time.
        _connections.push_back(Connection{socket, {}, Clock::now() + _readLimit});
    }
}

// Three results: the text when the request is whole, none with `closed` false to try again at the
// next poll, and none with `closed` true to drop the connection. The bytes gathered so far stay in
// `received` between calls.
std::optional<std::string> LoopbackReceiver::_read(Connection& connection, bool& closed) {
    closed = false;
    char buffer[2048];
    for (;;) {
        const ssize_t got = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (got > 0) {
            connection.received.append(buffer, static_cast<size_t>(got));
            if (connection.received.size() > kLargestRequest) break;
            continue;
        }
        // The socket is drained for now, so this is the time to look for the blank line that ends
        // the headers. The deadline applies only to a request that is still incomplete.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (connection.received.find("\r\n\r\n") != std::string::npos) return connection.received;
            if (Clock::now() < connection.deadline) return std::nullopt;
        }
        // Closed, failed, too large or too slow before the request was whole.
        break;
    }
    closed = true;
    return std::nullopt;
}

std::optional<std::map<std::string, std::string>> LoopbackReceiver::poll(const std::string& state,
                                                                        const std::string& page,
                                                                        const std::string& refusedPage) {
    _acceptWaiting();
    std::optional<std::map<std::string, std::string>> result;
    // Stops at the first accepted redirect; connections after it wait for another poll or for the
    // destructor. The index advances only past a connection that is kept, since erasing moves the
    // next one into its place.
    for (size_t i = 0; i < _connections.size() && !result;) {
        Connection& connection = _connections[i];
        bool closed = false;
        const auto request = _read(connection, closed);
        if (!request && !closed) {
            ++i;
            continue;
        }
        if (request) {
            // "GET /path?query HTTP/1.1"
            const std::string line = request->substr(0, request->find("\r\n"));
            // In "GET /signed-in?code=7 HTTP/1.1" the target lies between the first and the last
            // space. With a single space both positions are the same, and the request gets the
            // 404.
            const size_t targetStart = line.find(' ');
            const size_t targetEnd = line.rfind(' ');
            std::optional<std::map<std::string, std::string>> query;
            if (line.rfind("GET ", 0) == 0 && targetStart != std::string::npos && targetEnd > targetStart) {
                const std::string target = line.substr(targetStart + 1, targetEnd - targetStart - 1);
                const size_t question = target.find('?');
                // The path must match exactly. Without a '?' the whole target is compared and the
                // query is empty, so it has no state and is refused below.
                if (target.substr(0, question) == _path) {
                    query = parseQuery(question == std::string::npos ? "" : target.substr(question + 1));
                }
            }
            if (!query) {
                answer(connection.socket, "404 Not Found", "<!doctype html><title>Not found</title>");
            } else if (const auto given = query->find("state"); given == query->end() || given->second != state) {
                // Not the redirect of this sign-in: refused, and the sign-in waits on.
                answer(connection.socket, "400 Bad Request", refusedPage);
            } else {
                answer(connection.socket, "200 OK", page);
                result = std::move(query);
            }
        }
        ::close(connection.socket);
        // The socket is closed before this because `connection` refers to the element being
        // erased.
        _connections.erase(_connections.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return result;
}

}  // namespace engine::social
