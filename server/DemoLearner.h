#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvia::server {

class Server;

inline constexpr std::string_view demoEmail = "demo@quorvia.local";
inline constexpr std::string_view demoPasswordVariable = "QUORVIA_DEMO_PASSWORD";
inline constexpr std::string_view demoPasswordFile = "demo-password";

// The demo password comes from the environment variable, else from the first line of the file in
// the data folder; there is none built in.
std::optional<std::string> demoPassword(const std::filesystem::path& dataDir);

// Creates the demo learner when it is missing; false when it could not be made.
bool ensureDemoLearner(Server& server, std::string_view password);

}  // namespace quorvia::server
