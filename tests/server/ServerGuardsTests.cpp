// The server against clients that misbehave: oversize and slow requests, foreign pages, and the
// switches and files a test server has that a real one must not.
#include <chrono>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

// A raw connection to the server, for requests no well-behaved client would send.
class RawConnection {
 public:
  // The constructor cannot report a failure, so it only records whether connect worked; tests
  // assert connected() before they send.
  explicit RawConnection(uint16_t port) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // The timeout applies to each recv, so the 10 s start again whenever bytes arrive. A timed-out
    // recv returns -1, which ends readAll().
    timeval wait{10, 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  ~RawConnection() { ::close(socket_); }
  // The destructor closes the descriptor, so a copy would close it a second time.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return connected_; }
  // MSG_NOSIGNAL turns a write to a closed connection into a false result. Without it the SIGPIPE
  // signal would end the whole test process.
  bool send(const std::string& bytes) { return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }
  // Everything until the server closes the connection (or 10 s pass).
  std::string readAll() {
    std::string received;
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
      // Zero means the server closed the connection, a negative value means an error or the
      // timeout. Either way the caller gets what arrived before.
      if (got <= 0) break;
      received.append(buffer, static_cast<size_t>(got));
    }
    return received;
  }

 private:
  int socket_ = -1;
  bool connected_ = false;
};

class ServerGuardsTest : public ServerFixture {
 protected:
  // Raw requests must spell out their Host header, port included, because a host that is not the
  // server's own is answered with 403.
  std::string host() const { return "127.0.0.1:" + std::to_string(server_->port()); }
};

// A chunked request announces no total size in its head, so the server can only find it too large
// by counting the body as it arrives.
TEST_F(ServerGuardsTest, AChunkedBodyOverTheLimitIsRefused) {
  RawConnection connection(server_->port());
  ASSERT_TRUE(connection.connected());
  ASSERT_TRUE(connection.send("POST /index.php/app/ping HTTP/1.1\r\nHost: " + host() +
                              "\r\nContent-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n"));
  // The reply may come while the body is still being sent.
  auto reply = std::async(std::launch::async, [&] { return connection.readAll(); });
  // 65 chunks of 1 MiB: one more than the 64 MiB any request may carry.
  const std::string chunk(1024 * 1024, 'x');
  char size[32];
  // A chunk starts with its size in hexadecimal: 1048576 bytes become "100000" and a line break.
  std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
  for (int i = 0; i < 65; ++i) {
    if (!connection.send(size + chunk + "\r\n")) break;  // the server may close as soon as it has seen enough
  }
  // The empty chunk ends the body. Its result is ignored, since the server may have closed the
  // connection by now.
  connection.send("0\r\n\r\n");
  const std::string received = reply.get();
  // Searching backwards from position 0 can only match at the very start, so this checks how the
  // reply begins.
  EXPECT_EQ(received.rfind("HTTP/1.1 413", 0), 0u) << received.substr(0, 80);
  // The refused request must not reach the recorder either.
  EXPECT_TRUE(server_->recorder().requestsTo("/index.php/app/ping").empty());
}

TEST_F(ServerGuardsTest, SlowClientsDoNotKeepOthersWaiting) {
  // More slow clients than a fixed pool of workers would have had, each sending a byte at a time.
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 24; ++i) {
    // RawConnection can be neither copied nor moved, so the vector holds pointers. They keep all
    // 24 connections open until the test ends.
    slow.push_back(std::make_unique<RawConnection>(server_->port()));
    ASSERT_TRUE(slow.back()->connected());
    slow.back()->send("G");
  }
  // Gives the server time to accept the slow connections and start reading them, so that the ping
  // really competes with them.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  auto http = client();
  http.set_read_timeout(5, 0);
  const auto ping = http.Get(std::string(pingPath));
  ASSERT_TRUE(ping) << "the ping was not answered while slow clients held their connections";
  EXPECT_EQ(ping->status, 200);
}

TEST_F(ServerGuardsTest, ARequestThatArrivesTooSlowlyIsCutOff) {
  // The fixture's server has to be gone before another one opens the same data folder.
  server_.reset();
  auto options = testServerOptions(root_ / "data", contentDir());
  // The deadline covers the whole request, not the gap between bytes. At one byte every 100 ms
  // only about six bytes go out within 600 ms.
  options.receiveDeadline = std::chrono::milliseconds(600);
  server_ = std::make_unique<Server>(options);
  ASSERT_TRUE(server_->start());

  RawConnection connection(server_->port());
  ASSERT_TRUE(connection.connected());
  // A byte every 100 ms never pauses long, but the whole head would take 4 s.
  const std::string head = "GET /index.php/app/ping HTTP/1.1\r\nHost: " + host() + "\r\nX-Pad: ....\r\n\r\n";
  bool closedEarly = false;
  for (const char c : head) {
    if (!connection.send(std::string(1, c))) {
      // A send fails only after this side has noticed the close, so an early end may show here or
      // only when the reply is read.
      closedEarly = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string reply = connection.readAll();
  // Either sign of a cut-off is enough: a failed send, or a reply that is empty or anything other
  // than 200.
  EXPECT_TRUE(closedEarly || reply.find("HTTP/1.1 200") == std::string::npos) << reply;
}

TEST_F(ServerGuardsTest, ARequestIsReadWholeHoweverItsBytesArrive) {
  // Longer than the server's read buffer, so that a body is read partly from what came with the head.
  const std::string note(10000, 'n');
  const std::string form = "first=" + note + "&second=last";
  const std::string request = "POST /index.php/app/ping HTTP/1.1\r\nHost: " + host() +
                              "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              std::to_string(form.size()) + "\r\n\r\n" + form;
  const struct {
    const char* arrival;
    size_t piece;  // bytes per write
  } arrivals[] = {{"in one write", request.size()}, {"in pieces of 7 bytes", 7}, {"a byte at a time", 1}};
  for (const auto& arrival : arrivals) {
    // Cleared for each way of arrival, so that the count of exactly one below belongs to this
    // request alone.
    server_->recorder().clear();
    RawConnection connection(server_->port());
    ASSERT_TRUE(connection.connected());
    // substr shortens the last piece by itself: 10 bytes in pieces of 7 would go out as 7 and 3.
    for (size_t at = 0; at < request.size(); at += arrival.piece) {
      ASSERT_TRUE(connection.send(request.substr(at, arrival.piece))) << arrival.arrival;
    }
    const std::string reply = connection.readAll();
    // Ping does not take POST, hence 405. The request is recorded all the same, and that record
    // shows whether the body was read completely.
    EXPECT_EQ(reply.rfind("HTTP/1.1 405", 0), 0u) << arrival.arrival << ": " << reply.substr(0, 80);
    const auto recorded = server_->recorder().requestsTo("/index.php/app/ping");
    ASSERT_EQ(recorded.size(), 1u) << arrival.arrival;
    // value() gives a pointer that is null for a missing field, so it is checked before it is
    // dereferenced.
    const std::string* first = recorded.front().form.value("first");
    ASSERT_NE(first, nullptr) << arrival.arrival;
    EXPECT_EQ(*first, note) << arrival.arrival;
    EXPECT_EQ(recorded.front().form.valueOr("second"), "last") << arrival.arrival;
  }
}

TEST_F(ServerGuardsTest, OnlyTheServersOwnHostAndOriginAreServed) {
  const auto statusWith = [&](const httplib::Headers& headers) {
    auto http = client();
    const auto reply = http.Get(std::string(pingPath), headers);
    // With -1 for no reply at all, a broken connection cannot be mistaken for a refusal.
    return reply ? reply->status : -1;
  };
  const std::string port = std::to_string(server_->port());
  EXPECT_EQ(statusWith({}), 200);
  EXPECT_EQ(statusWith({{"Origin", "http://127.0.0.1:" + port}}), 200);
  EXPECT_EQ(statusWith({{"Origin", "http://localhost:" + port}}), 200);
  // Each entry changes one header. The right address with another port or with https is refused
  // too, so scheme, host and port all count, and so is the origin "null".
  for (const httplib::Headers& foreign : std::vector<httplib::Headers>{
           {{"Host", "attacker.example:" + port}},
           {{"Host", "127.0.0.1:1"}},
           {{"Origin", "http://attacker.example"}},
           {{"Origin", "null"}},
           {{"Origin", "https://127.0.0.1:" + port}},
       }) {
    EXPECT_EQ(statusWith(foreign), 403) << foreign.begin()->first << ": " << foreign.begin()->second;
  }

  // A login sent by a page of another site gets no session.
  server_->learners().create("ana@example.com", "pass-ana");
  auto http = client();
  // Address and password are right (%40 is the @), so only the foreign Origin can cause the
  // refusal.
  const auto login = http.Post(endpointPath(Service::App, "loginv2"), {{"Origin", "http://attacker.example"}},
                               "username=ana%40example.com&password=pass-ana", "application/x-www-form-urlencoded");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 403);
  EXPECT_EQ(login->body.find("sessionKey"), std::string::npos);
}

TEST_F(ServerGuardsTest, FaultSwitchesAndTheRecorderAreOffUnlessATestAsks) {
  server_.reset();
  // Default options instead of testServerOptions(), with a data folder of their own.
  ServerOptions plain;
  plain.dataDir = root_ / "plain";
  plain.contentDir = contentDir();
  server_ = std::make_unique<Server>(plain);
  ASSERT_TRUE(server_->start());
  auto http = client();
  const auto set = http.Post(std::string(faultControlPath), "path=/index.php/app/ping&fault=error&status=500",
                             "application/x-www-form-urlencoded");
  ASSERT_TRUE(set);
  // Without the switches the control path answers like any unknown path.
  EXPECT_EQ(set->status, 404);
  const auto ping = http.Get(std::string(pingPath));
  ASSERT_TRUE(ping);
  // The fault asked for above would have turned this into a 500.
  EXPECT_EQ(ping->status, 200);
  // The ping was served, yet nothing was recorded.
  EXPECT_TRUE(server_->recorder().requests().empty());
}

TEST_F(ServerGuardsTest, DataFilesAreTheServersOwn) {
  // The mask keeps the permission bits and drops the file type: 0100600 becomes 0600.
  const auto modeOf = [](const std::filesystem::path& path) {
    struct stat info {};
    // The ASSERT macros return without a value, which a lambda returning the mode does not allow,
    // so this is an EXPECT.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
  };
  const auto learner = server_->learners().create("ana@example.com", "pass-ana");
  ASSERT_TRUE(learner);
  const auto upload = server_->uploads().store("photos", FormPart{"userPhoto", "\xff\xd8 jpeg", "a.jpg", "image/jpeg"});
  ASSERT_TRUE(upload);

  // Folders are open to their owner alone (0700), and files can be read and written by the owner
  // alone (0600).
  EXPECT_EQ(modeOf(root_ / "data"), 0700u);
  EXPECT_EQ(modeOf(root_ / "data" / "quorvia-server.sqlite3"), 0600u);
  EXPECT_EQ(modeOf(upload->file.parent_path()), 0700u);
  EXPECT_EQ(modeOf(upload->file), 0600u);
}

}  // namespace
}  // namespace quorvia::server::testing
