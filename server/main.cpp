// quorvia-server --port N --data DIR --content DIR
// Serves on 127.0.0.1 until SIGINT or SIGTERM; the first line on stdout names the bound port.
// The demo learner (demo@quorvia.local) is created when missing, with the password from
// QUORVIA_DEMO_PASSWORD or from DIR/demo-password of the data folder.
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
  std::fprintf(stderr, "quorvia-server: %s\nusage: quorvia-server --port N --data DIR --content DIR\n",
               problem);
  return 2;
}

bool parsePort(std::string_view text, uint16_t& port) {
  if (text.empty() || text.size() > 5) return false;
  uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > 65535) return false;
  port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  quorvia::server::ServerOptions options;
  bool havePort = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i + 1 >= argc) return usage("missing value after an option");
    const char* value = argv[++i];
    if (argument == "--port") {
      if (!parsePort(value, options.port)) return usage("bad port");
      havePort = true;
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
    quorvia::server::Server server(options);
    const auto password = quorvia::server::demoPassword(options.dataDir);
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
