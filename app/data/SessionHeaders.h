#pragma once
// The learner's session values on requests that fetch protected files by address.

#include "engine/net/Request.h"

namespace server_requests {

// Puts the session values in the request's headers, only when its address has the scheme, host and
// port of the app server (`userDataURL`): an address from a record may point anywhere.
void addSessionHeaders(engine::net::Request& request);

}  // namespace server_requests
