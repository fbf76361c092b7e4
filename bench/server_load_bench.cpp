// The local server under load from clients on loopback, each sending its requests one after another:
// journeys saves and session logins with 1, 16 and 64 clients beside the floor (the same HTTP library
// answering each request with one SQLite upsert), the login's cost at 1 and 100,000 learners, and a
// ping while 64 slow clients hold connections. Every round is bounded in requests and in time.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/Credentials.h"
#include "server/EndpointSupport.h"
#include "server/Server.h"
#include "server/ServicePaths.h"
#include "server/UserDocument.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One total shared by the clients, not a number for each: with 64 clients each sends about 47, so
// a round costs a similar number of requests at every client count.
constexpr int kRequestsPerRound = 3000;
// Checked before each request, so a request already on its way is still finished and a slow round
// can end a little past this limit.
constexpr std::chrono::seconds kRoundLimit{20};

fs::path packDir() { return fs::path(QUORVIA_SOURCE_DIR) / "server" / "content"; }

// The process id keeps two runs at once apart, and the name keeps the folders of one run apart.
// Clearing first matters because a name comes back within a run ("floor" for every round): each
// round must start with no database from the one before.
fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("quorvia-load-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A learner's journeys as the app uploads them: one journey of twelve categories. Each record has a
// score of its own, as a learner's saves do, so that every save changes the stored row: an upsert
// of the very row already stored writes nothing and would measure no save at all.
class JourneysRecords {
public:
    // Builds the JSON once and cuts it around the marker, so that a save during a round costs a
    // string join and not a serialisation. The marker must be a number found nowhere else in the
    // record, because the cut is made at its first occurrence. The keys are dumped in sorted
    // order, so the prefix ends in "xpScore": and the suffix is }}}.
    JourneysRecords() {
        constexpr int64_t marker = 987654321;
        const std::string record = recordWithScore(marker);
        const size_t at = record.find(std::to_string(marker));
        _prefix = record.substr(0, at);
        _suffix = record.substr(at + std::to_string(marker).size());
    }
    // Called by many client threads at once without a lock: the two strings are only read, and the
    // atomic increment gives each call a different score. The first record carries 1, the next 2,
    // and the count runs on from the floor's round into the server's.
    std::string next() { return _prefix + std::to_string(_score++) + _suffix; }

private:
    static std::string recordWithScore(int64_t xpScore) {
        nlohmann::json categories = nlohmann::json::object();
        // Twelve categories of four lessons make 48 completed lessons, which sets the size of the
        // body that each save posts.
        for (int i = 0; i < 12; ++i) {
            const std::string id = "CAT_" + std::to_string(i);
            nlohmann::json lessons = nlohmann::json::array();
            for (int j = 0; j < 4; ++j) lessons.push_back({{"lessonID", id + "_" + std::to_string(j)}, {"isComplete", true}});
            categories[id] = {{"categoryID", id}, {"categoryWordCount", 12}, {"completedLessons", lessons}};
        }
        return nlohmann::json{{"journeys",
                               {{"ENG_FRE",
                                 {{"journeyID", "j1"}, {"languageID", "ENG_FRE"}, {"targetLanguage", "FRE"},
                                  {"xpScore", xpScore}, {"wordCount", 48}, {"categories", categories}}}}}}
            .dump();
    }

    std::string _prefix, _suffix;
    std::atomic<int64_t> _score = 1;
};

struct Round {
    double perSecond = 0;
    double p99Ms = 0;
    int64_t answered = 0;
    int64_t bad = 0;
};

// `clients` threads share `kRequestsPerRound` requests; `send(client, http)` makes one and says
// whether its reply was good.
Round load(uint16_t port, int clients, const std::function<bool(int, httplib::Client&)>& send) {
    std::atomic<int> next = 0;
    std::atomic<int64_t> bad = 0;
    std::mutex mutex;
    std::vector<double> latencies;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        // The client number is captured by value because the loop goes on changing it while the
        // threads start; the other locals outlive the threads through the join below.
        threads.emplace_back([&, client] {
            // The client is left at the library's default of no keep-alive, so each request opens
            // a connection of its own and the latency includes connecting.
            httplib::Client http("127.0.0.1", port);
            // A reply that stalls for ten seconds fails and is counted as bad, so one stuck
            // request cannot hold the round open.
            http.set_read_timeout(10, 0);
            std::vector<double> mine;
            // The counter may pass the total by one for each client as the threads find no work
            // left; the surplus draws send nothing.
            while (next++ < kRequestsPerRound && Clock::now() - start < kRoundLimit) {
                const auto sent = Clock::now();
                if (!send(client, http)) ++bad;
                // A failed request is timed and counted like a good one, so the rate, the p99 and
                // `answered` cover both; read them together with `bad`.
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
            // Each thread collects its own latencies and merges them once at its end, so that no
            // client waits for this lock between requests.
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    for (auto& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Round round;
    round.answered = static_cast<int64_t>(latencies.size());
    round.bad = bad;
    round.perSecond = static_cast<double>(latencies.size()) / seconds;
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        // With 3000 latencies the index is 2970, leaving 30 values at or above the one reported.
        // With 50 it is 49, the slowest of all.
        round.p99Ms = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    }
    return round;
}

// The floor: the same library, whose handler makes one SQLite upsert of the posted record.
class FloorServer {
public:
    explicit FloorServer(const fs::path& folder) {
        sqlite3_open((folder / "floor.sqlite3").c_str(), &_database);
        // The plain CREATE TABLE counts on an empty folder. It has to run before the statement
        // below is prepared, since SQLite resolves the table's name at that point.
        sqlite3_exec(_database,
                     "PRAGMA journal_mode = WAL; CREATE TABLE saves (user_id TEXT PRIMARY KEY, document TEXT NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(_database,
                           "INSERT INTO saves (user_id, document) VALUES (?, ?) "
                           "ON CONFLICT (user_id) DO UPDATE SET document = excluded.document",
                           -1, &_upsert, nullptr);
        _http.Post("/save", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string user = request.get_param_value("userID");
            const std::string document = request.get_param_value("journeys");
            // The library calls the handler from several worker threads, and all share one
            // prepared statement: bind, step and reset must run as one unit, or one request would
            // store another's record. The parameters are read before the lock to keep it short.
            std::lock_guard lock(_mutex);
            sqlite3_bind_text(_upsert, 1, user.data(), static_cast<int>(user.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(_upsert, 2, document.data(), static_cast<int>(document.size()), SQLITE_TRANSIENT);
            const bool stored = sqlite3_step(_upsert) == SQLITE_DONE;
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // without this the next save would fail.
            sqlite3_reset(_upsert);
            response.status = stored ? 200 : 500;
            response.set_content(R"({"updateTime":1})", "application/json");
        });
        // This callback takes the place of the library's own socket options, so it sets
        // SO_REUSEADDR itself. It also keeps the descriptor, which the second listen call below
        // needs.
        _http.set_socket_options([this](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            _listening = socket;
        });
        _port = static_cast<uint16_t>(_http.bind_to_any_port("127.0.0.1"));
        // The library listens with a backlog of 5, as the server under test does not: a burst of
        // clients would wait a second for a retried connection and measure that instead.
        ::listen(_listening, SOMAXCONN);
        // Accepting blocks, so it has a thread of its own. The constructor then waits until the
        // library reports that it runs: a stop before that would have no effect, and the
        // destructor's join would wait for ever.
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FloorServer() {
        // The order matters: stop ends the accept loop, and the join waits until no handler can
        // use the statement. The statement is finalized before the close, because SQLite will not
        // close a connection that still has one.
        _http.stop();
        _thread.join();
        sqlite3_finalize(_upsert);
        sqlite3_close(_database);
    }
    uint16_t port() const { return _port; }

private:
    sqlite3* _database = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    std::mutex _mutex;
    httplib::Server _http;
    socket_t _listening = INVALID_SOCKET;
    uint16_t _port = 0;
    std::thread _thread;
};

struct Learner {
    std::string id, sessionID, sessionKey;
};

// The local server with `count` learners; each of the first `signedIn` has a session. Learners are
// written straight into the database with one password hash, so that a large number is quick to make.
class LoadedServer {
public:
    // The server object is made first because the learners go in through its database, and it
    // starts listening last, so no request meets a half-filled table.
    LoadedServer(const std::string& name, int count, int signedIn) : _folder(freshFolder(name)) {
        quorvia::server::ServerOptions options;
        options.dataDir = _folder / "data";
        options.contentDir = packDir();
        _server = std::make_unique<quorvia::server::Server>(options);
        auto& database = _server->database();
        const std::string hash = quorvia::server::hashPassword("load-pass").value_or("");
        const std::string profile = quorvia::server::newProfile("Load", "ENG", quorvia::server::nowSeconds()).dump();
        const int64_t now = quorvia::server::nowSeconds();
        // One transaction commits all the rows together; at 100,000 learners that is 200,000
        // inserts, far too slow with a commit for each.
        database.transaction([&] {
            for (int i = 0; i < count; ++i) {
                const std::string id = "learner" + std::to_string(i);
                database.execute("INSERT INTO users (id, email, password_hash, document) VALUES (?, ?, ?, ?)",
                                 {id, id + "@load.local", hash, profile});
                const Learner learner{id, quorvia::server::randomHex(16), quorvia::server::randomHex(32)};
                // Every learner gets a session row, so the sessions table grows with `count` as
                // well. The row holds a digest of the key, so the key itself has to be kept in
                // `learners` for a client to sign in with.
                database.execute(
                    "INSERT INTO sessions (session_id, key_digest, user_id, created, last_used) VALUES (?, ?, ?, ?, ?)",
                    {learner.sessionID, quorvia::server::tokenDigest(learner.sessionKey), id, now, now});
                if (i < signedIn) learners.push_back(learner);
            }
        });
        _server->start();
    }
    ~LoadedServer() {
        // The server is destroyed before its folder is removed, so that it does not lose its
        // database files while still running.
        _server.reset();
        fs::remove_all(_folder);
    }
    uint16_t port() const { return _server->port(); }

    std::vector<Learner> learners;

private:
    fs::path _folder;
    std::unique_ptr<quorvia::server::Server> _server;
};

// A request that got no reply converts to false, which must be tested before the reply is read.
// The status counts too: the floor sends the same body with a 500 when its upsert fails.
bool savedJourneys(const httplib::Result& reply) {
    return reply && reply->status == 200 && reply->body.find("\"updateTime\"") != std::string::npos;
}

void report(benchmark::State& state, const Round& server, const Round& floor) {
    state.counters["per_s"] = server.perSecond;
    state.counters["floor_per_s"] = floor.perSecond;
    // The server's rate as a share of the floor's: 500 a second against 2000 gives 0.25. A floor
    // that completed nothing gives 0 in place of a division by zero.
    state.counters["x_floor"] = floor.perSecond > 0 ? server.perSecond / floor.perSecond : 0;
    state.counters["p99_ms"] = server.p99Ms;
    state.counters["floor_p99_ms"] = floor.p99Ms;
    state.counters["bad"] = static_cast<double>(server.bad);
    state.counters["floor_bad"] = static_cast<double>(floor.bad);
    state.counters["answered"] = static_cast<double>(server.answered);
}

// The floor: the same library answering each save with one upsert, in a folder of its own.
Round floorRound(int clients, JourneysRecords& journeys) {
    const fs::path folder = freshFolder("floor");
    Round floor;
    {
        // The inner block ends the floor server, and closes its database, before the folder is
        // deleted.
        FloorServer floorServer(folder);
        floor = load(floorServer.port(), clients, [&](int client, httplib::Client& http) {
            return savedJourneys(http.Post("/save", httplib::Params{{"userID", "learner" + std::to_string(client)},
                                                                    {"journeys", journeys.next()}}));
        });
    }
    fs::remove_all(folder);
    return floor;
}

void BM_ServerSaveAgainstFloor(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    JourneysRecords journeys;
    for (auto _ : state) {
        // The floor's round is over and its server gone before the measured server exists, so the
        // two do not compete for the processor or the disk.
        const Round floor = floorRound(clients, journeys);
        LoadedServer server("save", clients, clients);
        const std::string path = quorvia::server::endpointPath(quorvia::server::Service::Journey, "updatev20");
        const Round saves = load(server.port(), clients, [&](int client, httplib::Client& http) {
            // There are as many signed-in learners as clients, so the index is in range and each
            // client saves to a row of its own, as in the floor's round.
            const Learner& learner = server.learners[static_cast<size_t>(client)];
            return savedJourneys(http.Post(path, httplib::Params{{"userID", learner.id},
                                                                 {"sessionID", learner.sessionID},
                                                                 {"sessionKey", learner.sessionKey},
                                                                 {"platform", "android"},
                                                                 {"journeys", journeys.next()}}));
        });
        report(state, saves, floor);
    }
}
// One iteration is a whole round of up to 3000 requests and includes the set-up, so the results to
// read are the counters and not the benchmark's own time.
BENCHMARK(BM_ServerSaveAgainstFloor)->Arg(1)->Arg(16)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The returning learner's login ("loginupdatev2"): the session renewed and the whole record sent
// back, without the password hash a first login adds.
void BM_ServerLoginAgainstFloor(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    JourneysRecords journeys;
    for (auto _ : state) {
        const Round floor = floorRound(clients, journeys);
        LoadedServer server("login", clients, clients);
        const std::string path = quorvia::server::endpointPath(quorvia::server::Service::App, "loginupdatev2");
        const Round logins = load(server.port(), clients, [&](int client, httplib::Client& http) {
            // A reference and not a copy, because the session from each reply must be presented at
            // the next login. No lock is needed: each thread changes its own element, and the
            // vector does not grow during the round.
            Learner& learner = server.learners[static_cast<size_t>(client)];
            const auto reply = http.Post(path, httplib::Params{{"username", learner.id},
                                                               {"sessionID", learner.sessionID},
                                                               {"sessionKey", learner.sessionKey},
                                                               {"platform", "android"}});
            if (!reply || reply->status != 200) return false;
            // Parsing with exceptions off turns a malformed body into a value that is not an
            // object, so it counts as a bad reply and does not throw out of a client thread.
            const auto body = nlohmann::json::parse(reply->body, nullptr, false);
            if (!body.is_object() || !body.contains("userSession")) return false;
            learner.sessionID = body["userSession"]["sessionID"];
            learner.sessionKey = body["userSession"]["sessionKey"];
            return true;
        });
        report(state, logins, floor);
    }
}
BENCHMARK(BM_ServerLoginAgainstFloor)->Arg(1)->Arg(16)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One client's returning logins at 1 and at 100,000 learners, each with a session.
void BM_ServerLoginAt1And100000Learners(benchmark::State& state) {
    for (auto _ : state) {
        double microseconds[2] = {};
        const int counts[2] = {1, 100000};
        for (int which = 0; which < 2; ++which) {
            // Built inside the loop and before the clock starts: filling the tables is not timed,
            // and the first server and its folder are gone before the second is made.
            LoadedServer server("learners", counts[which], 1);
            const std::string path = quorvia::server::endpointPath(quorvia::server::Service::App, "loginupdatev2");
            constexpr int logins = 300;
            httplib::Client http("127.0.0.1", server.port());
            Learner& learner = server.learners.front();
            const auto start = Clock::now();
            for (int i = 0; i < logins; ++i) {
                const auto reply = http.Post(path, httplib::Params{{"username", learner.id},
                                                                   {"sessionID", learner.sessionID},
                                                                   {"sessionKey", learner.sessionKey}});
                // A request without a reply becomes a JSON null, so the one check below catches a
                // lost connection, a malformed body and a refused login alike.
                const auto body = reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
                if (!body.is_object() || !body.contains("userSession")) {
                    state.SkipWithError("a login failed");
                    return;
                }
                learner.sessionID = body["userSession"]["sessionID"];
                learner.sessionKey = body["userSession"]["sessionKey"];
            }
            // The mean of the 300 logins, connecting included: 0.6 seconds in all gives 2000
            // microseconds each.
            microseconds[which] = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / logins;
        }
        state.counters["us_at_1"] = microseconds[0];
        state.counters["us_at_100000"] = microseconds[1];
        // Near 1 when the login's cost does not depend on the number of learners; a lookup that
        // scanned a table would push it far up.
        state.counters["x_at_1"] = microseconds[1] / microseconds[0];
    }
}
BENCHMARK(BM_ServerLoginAt1And100000Learners)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A client that opens a connection, sends a request's head and a little of its body, and waits.
class SlowClient {
public:
    explicit SlowClient(uint16_t port) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            // The head promises 100,000 bytes and 7 of them follow ("userID="), so a server that
            // reads the whole body is left waiting for the rest.
            const std::string head = "POST /index.php/app/saveuserprofile HTTP/1.1\r\nHost: 127.0.0.1:" +
                                     std::to_string(port) +
                                     "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 100000\r\n\r\nuserID=";
            ::send(_socket, head.data(), head.size(), MSG_NOSIGNAL);
        }
    }
    // Closing here is what lets the connection go, so the object must be kept alive for as long as
    // the server is to be held. Copying is deleted because two copies would close the same
    // descriptor.
    ~SlowClient() { ::close(_socket); }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;

private:
    int _socket = -1;
};

// The slowest of 20 pings, alone and while 64 slow clients hold connections.
void BM_ServerPingBehind64SlowClients(benchmark::State& state) {
    for (auto _ : state) {
        LoadedServer server("ping", 1, 0);
        const auto slowestPing = [&] {
            httplib::Client http("127.0.0.1", server.port());
            // Longer than the ten seconds of the load rounds, so that a ping held up behind the
            // slow clients is measured as slow before it is given up as failed.
            http.set_read_timeout(30, 0);
            double slowest = 0;
            for (int i = 0; i < 20; ++i) {
                const auto sent = Clock::now();
                const auto reply = http.Get(std::string(quorvia::server::pingPath));
                // A time cannot be negative, so -1 in a counter marks a failed ping.
                if (!reply || reply->status != 200) return -1.0;
                slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
            return slowest;
        };
        const double alone = slowestPing();
        // Declared after the server and so destroyed before it: the connections stay open through
        // the second set of pings and are closed by the time the server shuts down.
        std::vector<std::unique_ptr<SlowClient>> slow;
        for (int i = 0; i < 64; ++i) slow.push_back(std::make_unique<SlowClient>(server.port()));
        const double behind = slowestPing();
        state.counters["slowest_ping_alone_ms"] = alone;
        state.counters["slowest_ping_behind_64_ms"] = behind;
    }
}
BENCHMARK(BM_ServerPingBehind64SlowClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
