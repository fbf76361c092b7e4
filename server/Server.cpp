/*
 * Runs the HTTP server: two catch-all handlers pass every GET and POST through receive, which
 * builds a ReceivedRequest, and dispatch, which checks host and origin, applies test faults and
 * hands over to the route table. Impl owns the database, the stores built on it, the routes and
 * the listening thread. Routes are registered in the constructor, before start() binds the port
 * and launches the thread that accepts connections. stop() ends that thread, and a stopped server
 * cannot be started again.
 */
#include "server/Server.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "server/EndpointSupport.h"
#include "server/Endpoints.h"
#include "server/GuardedHttpServer.h"
#include "server/RequestOrigin.h"
#include "server/ServerSchema.h"
#include "server/StaticFiles.h"

namespace quorvia::server {
namespace {

// The server binds to this address and also builds its base address from it.
constexpr std::string_view loopbackHost = "127.0.0.1";
constexpr size_t maxPayloadBytes = 64 * 1024 * 1024;
// Each connection has a worker of its own, up to this many at once.
constexpr size_t maxWorkers = 512;

// Accepts the whole 127.x.x.x range, but of the IPv6 forms only ::1 and the mapped 127.0.0.1.
bool isLoopback(const std::string& address) {
  return address.starts_with("127.") || address == "::1" || address == "::ffff:127.0.0.1";
}

// Reads a plain decimal status from 100 to 599. The length limit of three digits also keeps the
// sum from overflowing: "404" goes 4, 40, 404, while "099" gives 99 and is refused, as are signs
// and blanks.
std::optional<int32_t> parseStatus(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 100 || value > 599) return std::nullopt;
  return value;
}

}  // namespace

// Members are built in the order they are declared, so options must stay first and database ahead
// of learners, sessions and network, which take it in their constructors. They are destroyed in
// the reverse order.
struct Server::Impl {
  explicit Impl(ServerOptions serverOptions)
      : options(std::move(serverOptions)),
        database(options.dataDir / "quorvia-server.sqlite3"),
        learners(database),
        sessions(database, learners, options.sessionIdleLimit),
        uploads(options.dataDir / "uploads"),
        network(database, options.networkPassword),
        recorder(options.recordedRequests),
        http(options.receiveDeadline, maxWorkers) {
    // Runs after all members are constructed, so on a new data folder their constructors cannot
    // count on any table being there.
    database.migrate(serverMigrations());
  }

  ServerOptions options;
  Database database;
  Learners learners;
  Sessions sessions;
  UploadStore uploads;
  StandInNetwork network;
  FaultSwitches faults;
  RequestRecorder recorder;
  Routes routes;
  GuardedHttpServer http;

  // Held for the whole of start() and stop(), so the two never overlap; it guards started and
  // stopped.
  std::mutex lifecycle;
  std::thread thread;
  // Set by the listening thread and polled by start(), hence atomic.
  std::atomic<bool> listenReturned{false};
  bool started = false;
  bool stopped = false;
  int boundPort = 0;
  // Filled in by the socket option callback while binding, and used by start() to listen again
  // with a longer queue.
  socket_t listeningSocket = INVALID_SOCKET;

  void installHandlers();
  // None when the body could not be read or parsed, or was too large (`tooLarge` set).
  std::optional<ReceivedRequest> receive(const httplib::Request& request,
                                         const httplib::ContentReader* reader, bool& tooLarge);
  Reply dispatch(const ReceivedRequest& request);
  Reply route(const ReceivedRequest& request);
  Reply controlFaults(const ReceivedRequest& request);
};

// Fills the form from the query string when there is no reader, and otherwise from the body alone.
// A multipart body ends up only in the form's parts, and received.body stays empty; any other body
// is kept as it came, and a URL-encoded one is parsed into the form as well.
std::optional<ReceivedRequest> Server::Impl::receive(const httplib::Request& request,
                                                     const httplib::ContentReader* reader, bool& tooLarge) {
  ReceivedRequest received;
  // A method that parseMethod does not know is handled as GET.
  received.method = parseMethod(request.method).value_or(Method::Get);
  received.path = request.path;
  received.contentType = request.get_header_value("Content-Type");
  received.remoteAddress = request.remote_addr;
  for (const auto& [name, value] : request.headers) received.headers.add(name, value);

  // The library's own limit does not apply to chunked bodies: count every byte here.
  size_t bodyBytes = 0;
  // Adds up the pieces as they arrive. Exactly 67108864 bytes still pass; one more sets tooLarge,
  // and the false returned makes the reader give up.
  const auto within = [&](size_t length) {
    bodyBytes += length;
    tooLarge = bodyBytes > maxPayloadBytes;
    return !tooLarge;
  };
  if (reader == nullptr) {
    // The raw target still holds the query: "/a?x=1" yields the form text "x=1". Without a
    // question mark the form stays empty.
    const size_t query = request.target.find('?');
    if (query != std::string::npos) {
      received.form = parseUrlEncoded(std::string_view(request.target).substr(query + 1));
    }
    return received;
  }
  if (request.is_multipart_form_data()) {
    const bool complete = (*reader)(
        [&](const httplib::MultipartFormData& header) {
          FormPart part{header.name, {}, std::nullopt, header.content_type};
          // Only a part that names a file gets a fileName; for a plain field it stays unset.
          if (!header.filename.empty()) part.fileName = header.filename;
          received.form.parts.push_back(std::move(part));
          return true;
        },
        [&](const char* data, size_t length) {
          if (!within(length)) return false;
          // Content can come in several pieces, each belonging to the part whose header was
          // announced last, so it is appended to the back.
          if (!received.form.parts.empty()) received.form.parts.back().value.append(data, length);
          return true;
        });
    if (!complete) return std::nullopt;
    return received;
  }
  const bool complete = (*reader)([&](const char* data, size_t length) {
    if (!within(length)) return false;
    received.body.append(data, length);
    return true;
  });
  if (!complete) return std::nullopt;
  if (received.mediaType() == "application/x-www-form-urlencoded") {
    received.form = parseUrlEncoded(received.body);
  }
  return received;
}

// The order matters: foreign requests are turned away before they can be recorded or use up a
// fault, and fault control requests are neither recorded nor hit by faults themselves.
Reply Server::Impl::dispatch(const ReceivedRequest& request) {
  // Only the server's own address may be named: a page elsewhere (or one that rebinds a name of
  // its own to this address) can neither post here nor read a reply.
  if (!isOwnHost(request.headers.valueOr("Host"), boundPort) ||
      !isAllowedOrigin(request.headers.value("Origin"), boundPort)) {
    return Reply::error(403, "foreign host or origin");
  }
  // With faultControl off, this path is treated like any other and goes on to the route table.
  if (request.path == faultControlPath && options.faultControl) return controlFaults(request);

  recorder.record(request);
  // Taking the fault removes the need for a handler: empty and error faults answer here, and the
  // route is not run.
  if (auto fault = faults.takeNext(request.path)) {
    switch (fault->kind) {
      case FaultKind::Empty:
        return Reply::empty(200);
      case FaultKind::Error:
        return Reply{fault->status, fault->body, "text/plain; charset=utf-8"};
      case FaultKind::Stall:
        // Blocks this connection's worker. When hold returns true the request goes on to its
        // normal route; when it returns false the answer is 503.
        if (!faults.hold(request.path)) return Reply::empty(503);
        break;
    }
  }
  try {
    // An exception from a handler becomes a plain 500, and its message is not passed to the
    // client.
    return route(request);
  } catch (const std::exception&) {
    return Reply::error(500, "internal error");
  }
}

Reply Server::Impl::route(const ReceivedRequest& request) {
  // Filled by find when a route matches; the other two outcomes return without calling it.
  Handler handler;
  switch (routes.find(request.method, request.path, handler)) {
    case Routes::Match::Found:
      return handler(request);
    case Routes::Match::WrongMethod:
      return Reply::error(405, "method not allowed");
    case Routes::Match::Missing:
      break;
  }
  return Reply::error(404, "not found");
}

// Form fields: "path", "fault" (empty, error, stall, release, clear), "status" and "body" for errors.
Reply Server::Impl::controlFaults(const ReceivedRequest& request) {
  if (!isLoopback(request.remoteAddress)) return Reply::error(403, "loopback only");
  if (request.method != Method::Post) return Reply::error(405, "method not allowed");
  const std::string path = request.form.valueOr("path");
  const std::string action = request.form.valueOr("fault");
  if (action == "release") {
    // An empty path means all paths, here and for "clear"; setting a fault needs an explicit one.
    path.empty() ? faults.releaseAll() : faults.release(path);
    return Reply::json({{"success", true}});
  }
  if (action == "clear") {
    path.empty() ? faults.clearAll() : faults.clear(path);
    return Reply::json({{"success", true}});
  }
  const auto kind = parseFaultKind(action);
  // Faults are looked up by request path, so a path without the leading slash is refused.
  if (!kind || path.empty() || path.front() != '/') return Reply::error(400, "bad fault");
  // The 500 is only a starting value. An error fault replaces it with the "status" field, which
  // itself defaults to "500"; other kinds ignore that field.
  Fault fault{*kind, 500, request.form.valueOr("body")};
  if (*kind == FaultKind::Error) {
    const auto status = parseStatus(request.form.valueOr("status", "500"));
    if (!status) return Reply::error(400, "bad status");
    fault.status = *status;
  }
  faults.setNext(path, std::move(fault));
  return Reply::json({{"success", true}});
}

void Server::Impl::installHandlers() {
  const auto send = [](const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  };
  // Every path reaches dispatch; "." would not match a decoded line break.
  const std::string anyPath = R"([\s\S]*)";
  // Both handlers keep a copy of this function and with it a pointer to Impl, which holds since
  // http is a member of Impl.
  const auto answer = [this, send](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader* reader) {
    bool tooLarge = false;
    const auto received = receive(request, reader, tooLarge);
    // Called once reading has ended, whether it worked or not, and before dispatch: the deadline
    // is for the arrival of the request, while a reply may be stalled much longer.
    GuardedHttpServer::requestReceived();
    if (!received) {
      send(tooLarge ? Reply::error(413, "body too large") : Reply::error(400, "unreadable body"), response);
      return;
    }
    send(dispatch(*received), response);
  };
  http.Get(anyPath, [answer](const httplib::Request& request, httplib::Response& response) {
    // A null reader makes receive take the form from the query.
    answer(request, response, nullptr);
  });
  http.Post(anyPath, [answer](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) { answer(request, response, &reader); });
  // The library's default also sets SO_REUSEPORT, which would let a second server share a busy port.
  http.set_socket_options([this](socket_t socket) {
    const int yes = 1;
    // Allows binding the port again soon after a stop, while old connections are still winding
    // down.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listeningSocket = socket;
  });
  http.set_payload_max_length(maxPayloadBytes);
  // One request per connection: an idle kept-alive connection would hold up stop().
  http.set_keep_alive_max_count(1);
  http.set_keep_alive_timeout(1);
}

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
  // Handlers and routes must be in place before start(), when requests begin to arrive.
  impl_->installHandlers();
  const std::filesystem::path contentDir = impl_->options.contentDir;
  // The pack's pictures, audio and video go to anyone (the app fetches them by address); any other
  // file of the folder only with a session, as the endpoints that serve documents ask. What counts
  // is the file served: a link with a picture's name may lead to a document.
  addPrefixRoute(Method::Get, std::string(mediaPath), [this, contentDir](const ReceivedRequest& request) {
    // "/content/a/b.png" leaves "a/b.png", which is checked before it is joined to the folder.
    const std::string_view relative = std::string_view(request.path).substr(mediaPath.size());
    if (!isSafeRelativePath(relative)) return Reply::error(400, "bad path");
    const auto file = resolveFile(contentDir, relative);
    // Both the requested name and the resolved file must be public media. A missing file is judged
    // by its name alone.
    const bool isPublic = isPublicMedia(relative) && (!file || isPublicMedia(file->string()));
    // Comes before the 404, so without a session the answer does not tell whether a document
    // exists. The empty user field skips the comparison of user ids.
    if (!isPublic && !sessions().check(sessionOf(request), {})) return Reply::error(401, "invalid session");
    if (!file) return Reply::error(404, "not found");
    return fileReply(*file);
  });
  registerEndpoints(*this);
}

// The listening thread uses Impl through a raw pointer, so it must be joined before impl_ goes
// away.
Server::~Server() { stop(); }

// Works once per object: a second call returns false, also after stop(). After a failed bind
// nothing is marked, so another attempt is possible.
bool Server::start() {
  std::lock_guard lock(impl_->lifecycle);
  if (impl_->started || impl_->stopped) return false;
  const std::string host(loopbackHost);
  int port = impl_->options.port;
  if (port == 0) {
    port = impl_->http.bind_to_any_port(host);
  } else if (!impl_->http.bind_to_port(host, port)) {
    port = -1;
  }
  if (port <= 0) return false;
  // The library listens with a backlog of 5: the rest of a burst of clients would wait a second
  // for their connection to be tried again.
  ::listen(impl_->listeningSocket, SOMAXCONN);
  // Set before the thread exists, because dispatch compares the Host and Origin headers with it.
  impl_->boundPort = port;
  impl_->thread = std::thread([impl = impl_.get()] {
    impl->http.listen_after_bind();
    // Ends the wait below if listening fails at once; otherwise the loop would never finish.
    impl->listenReturned = true;
  });
  // stop() only takes effect once the accept loop runs.
  while (!impl_->http.is_running() && !impl_->listenReturned) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Set even if listening has already failed, so that stop() still joins the thread.
  impl_->started = true;
  return impl_->http.is_running();
}

// Calling it before start() is allowed and makes a later start() return false. A second caller
// waits for the lock and then finds the work done.
void Server::stop() {
  std::lock_guard lock(impl_->lifecycle);
  if (impl_->stopped) return;
  impl_->stopped = true;
  // Comes first: requests held by a stall fault occupy workers, and the join below could otherwise
  // wait for them without end.
  impl_->faults.shutDown();
  if (impl_->started) {
    impl_->http.stop();
    impl_->thread.join();
  }
}

bool Server::running() const { return impl_->http.is_running(); }

// Zero until start() has bound a port, so the addresses built from it are only usable afterwards.
uint16_t Server::port() const { return static_cast<uint16_t>(impl_->boundPort); }

std::string Server::baseAddress() const {
  return "http://" + std::string(loopbackHost) + ":" + std::to_string(port());
}

std::string Server::serviceAddress(Service service) const {
  return baseAddress() + std::string(servicePath(service));
}

void Server::addEndpoint(Service service, std::string_view name, Handler handler, Method method) {
  impl_->routes.add(method, endpointPath(service, name), std::move(handler));
}

void Server::addRoute(Method method, std::string path, Handler handler) {
  impl_->routes.add(method, std::move(path), std::move(handler));
}

void Server::addPrefixRoute(Method method, std::string prefix, Handler handler) {
  impl_->routes.addPrefix(method, std::move(prefix), std::move(handler));
}

// This and the accessors below return references into Impl, valid only as long as the Server
// lives.
const ServerOptions& Server::options() const { return impl_->options; }
FaultSwitches& Server::faults() { return impl_->faults; }
RequestRecorder& Server::recorder() { return impl_->recorder; }
Database& Server::database() { return impl_->database; }
Learners& Server::learners() { return impl_->learners; }
Sessions& Server::sessions() { return impl_->sessions; }
UploadStore& Server::uploads() { return impl_->uploads; }
StandInNetwork& Server::network() { return impl_->network; }

}  // namespace quorvia::server
