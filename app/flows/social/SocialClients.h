#pragma once
// The scene's app-server client as the social screens reach it: through the user store; and how
// the self-loading panels retry a failed download.

#include <cstdint>

class UserDownloadComponent;

namespace social {

// A failed download is sent again a few times, each after a pause, before its panel shows that the
// learner is offline.
constexpr int32_t downloadRetries = 3;
constexpr double downloadRetrySeconds = 2;

// None in a scene without a client.
UserDownloadComponent* userDownloadClient();

}  // namespace social
