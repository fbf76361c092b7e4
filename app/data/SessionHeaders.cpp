/*
 * Adds the learner's session headers to a request bound for the app server and leaves it unchanged
 * otherwise, also when either address does not parse.
 */
#include "app/data/SessionHeaders.h"

#include "app/data/ServerRequestSupport.h"
#include "app/services/GameSettingsManager.h"
#include "engine/net/Address.h"

namespace server_requests {

void addSessionHeaders(engine::net::Request& request) {
    const auto appServer = engine::net::Address::parse(GameSettingsManager::instance().gameDataSettings().userDataURL);
    const auto target = engine::net::Address::parse(request.url());
    // Parsed parts are compared, not text prefixes: a longer host that merely begins with the app
    // server's does not match.
    if (!appServer || !target || appServer->scheme() != target->scheme() || appServer->host() != target->host() ||
        appServer->port() != target->port()) {
        return;
    }
    const LearnerValues learner = currentLearner();
    request.setHeader("X-Session-ID", learner.sessionID).setHeader("X-Session-Key", learner.sessionKey);
}

}  // namespace server_requests
