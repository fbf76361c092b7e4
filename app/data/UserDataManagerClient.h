#pragma once
// What the user store needs of the scene's app-server client. The client (a scene component) derives
// from this, stores itself in `UserDataManager::downloadComponent` when it is created and clears the
// reference when it is destroyed; while none is registered every save stays local.

#include <functional>
#include <string>

#include "engine/net/Outcome.h"

class UserDataManagerClient {
public:
    // How the save request ended, with its reply body as text ("" when there was none). Called once,
    // after the transfer has finished, also when the client was destroyed meanwhile (a save outlives
    // its scene, so that its outcome is never lost).
    using SaveCompletion = std::function<void(engine::net::Outcome outcome, const std::string& replyText)>;

    virtual ~UserDataManagerClient() = default;

    // "saveuserprofile" with the profile, already written as JSON.
    virtual void syncProfileToServer(const std::string& profileJson, SaveCompletion completion) = 0;
    // "updatev20" with all journeys, already written as JSON; its update time is the profile's `lastActive`.
    virtual void syncJourneyToServer(const std::string& journeysJson, SaveCompletion completion) = 0;
    // Shows the client's error panel, whose button restarts the app from its first scene.
    virtual void showErrorPanel() = 0;
};
