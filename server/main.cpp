// quorvia-server --port N --data DIR --content DIR [--session-idle-days N] [--fault-control]
// Serves on 127.0.0.1 until SIGINT or SIGTERM; the first line on stdout names the bound port.
// --fault-control opens the fault switches over HTTP, for test scripts only.
// The demo learner (demo@quorvia.local) is created when missing, with the password from
// QUORVIA_DEMO_PASSWORD or from DIR/demo-password of the data folder.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include <pthread.h>

#include "server/DemoLearner.h"
#include "server/Server.h"

namespace {

int usage(const char* problem) {
  std::fprintf(stderr, "quorvia-server: %s\nusage: quorvia-server --port N --data DIR --content DIR [--session-idle-days N] "
               "[--fault-control]\n",
               problem);
  return 2;
}

bool parseNumber(std::string_view text, uint32_t max, uint32_t& number) {
  if (text.empty() || text.size() > 5) return false;
  uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > max) return false;
  number = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  quorvia::server::ServerOptions options;
  bool havePort = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--fault-control") {
      options.faultControl = true;
      continue;
    }
    if (i + 1 >= argc) return usage("missing value after an option");
    const char* value = argv[++i];
    uint32_t number = 0;
    if (argument == "--port") {
      if (!parseNumber(value, 65535, number)) return usage("bad port");
      options.port = static_cast<uint16_t>(number);
      havePort = true;
    } else if (argument == "--session-idle-days") {
      if (!parseNumber(value, 3650, number) || number == 0) return usage("bad --session-idle-days");
      options.sessionIdleLimit = std::chrono::hours(24 * number);
    } else if (argument == "--data") {
      options.dataDir = value;
    } else if (argument == "--content") {
      options.contentDir = value;
    } else {
      return usage("unknown option");
    }
  }
  if (!havePort || options.dataDir.empty() || options.contentDir.empty()) {
    return usage("--port, --data and --content are required");
  }

  // Signals are taken by sigwait below, so every server thread must start with them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  try {
    const auto password = quorvia::server::demoPassword(options.dataDir);
    // The stand-in social network's sample people sign in with the demo learner's password.
    options.networkPassword = password;
    quorvia::server::Server server(options);
    if (!password) {
      std::fprintf(stderr, "quorvia-server: no demo learner: set %s or write %s in the data folder\n",
                   quorvia::server::demoPasswordVariable.data(), quorvia::server::demoPasswordFile.data());
    } else if (!quorvia::server::ensureDemoLearner(server, *password)) {
      std::fprintf(stderr, "quorvia-server: the demo learner could not be created\n");
    }
    if (!server.start()) {
      std::fprintf(stderr, "quorvia-server: cannot listen on 127.0.0.1:%u\n", options.port);
      return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorvia-server: %s\n", error.what());
    return 1;
  }
  return 0;
}
