#pragma once
// What the server clients share: the learner's values that forms carry, value formatting, safe ids
// for uploaded file names, the ping address, the step that sends one request and reports it, and the
// hand-over of requests that must outlive their screen.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Step.h"
#include "engine/net/Outcome.h"
#include "engine/net/Request.h"

namespace server_requests {

// The values of the signed-in learner that the forms carry, read from the user store when a form is
// built; "" where the store holds none.
struct LearnerValues {
    std::string userID;
    std::string sessionID;
    std::string sessionKey;
    std::string appUI;
    int32_t lastActive = 0;
    std::string learningLanguageID;
    std::string institutionID;
};
LearnerValues currentLearner();

// "android": the platform this build reports.
std::string platformString();
std::string bundleVersion();
// "True" or "False".
std::string flagText(bool value);
// Decimal, no grouping, a leading "-" for negatives.
std::string decimalText(int64_t value);

// An id as it may stand in an uploaded file's name: letters, digits, "_" and "-"; every other byte
// becomes "_", so the name can never name a folder or another kind of file.
std::string fileNameSafeId(std::string_view id);

// The scheme, host and port of an app-server base address followed by the ping path; "" when the
// address does not parse.
std::string pingAddressFor(const std::string& appServerBase);

// How a finished request ended, with its own reply body as text ("" when there was none).
using Completion = std::function<void(engine::net::Outcome outcome, const std::string& replyText)>;

// Stores the request in `slot` (when given), sends it, waits for it and hands its own outcome and
// reply to `completion`. Afterwards the slot is emptied unless a later request of the family has
// taken it; with no completion (fire and forget) the request stays in the slot. Stopping the step
// cancels the request and nothing is reported.
engine::Step sendAndReport(const engine::Component& owner, engine::net::RequestPtr* slot,
                           engine::net::RequestPtr request, Completion completion);

// For requests whose answer no screen waits for (reports and saves): hands the request to the process's
// deliveries, so it finishes even when `owner` and its scene go first. The slot (when given) holds the
// request while the owner lives, as with sendAndReport; `completion` (when given) runs once it has
// finished, whether or not the owner still lives.
void deliver(const engine::Component& owner, engine::net::RequestPtr* slot, engine::net::RequestPtr request,
             Completion completion);

}  // namespace server_requests
