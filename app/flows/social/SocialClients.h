#pragma once
// The scene's app-server client as the social screens reach it: through the user store.

class UserDownloadComponent;

namespace social {

// None in a scene without a client.
UserDownloadComponent* userDownloadClient();

}  // namespace social
