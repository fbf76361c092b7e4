/*
 * Gathers what request forms carry and sends requests in two ways. sendAndReport is a step that
 * waits for its request, while deliver passes the request to the process-wide deliveries and
 * reports from a callback. Both put the request in the caller's slot before sending. With a
 * completion, they empty the slot afterwards, provided the owner lives and the slot still holds
 * that request.
 */
#include "app/data/ServerRequestSupport.h"

#include <memory>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "engine/net/Address.h"
#include "engine/net/Deliveries.h"

namespace server_requests {

namespace {

// Empties the slot when the step is over, also when a callback threw or the step was stopped, but
// only while the component lives and only when no later request has taken the slot.
class SlotRelease {
public:
    SlotRelease(const engine::Component& owner, engine::net::RequestPtr* slot, engine::net::RequestPtr request)
        : _owner(owner.weak_from_this()), _slot(slot), _request(std::move(request)) {}
    // A copy would empty the slot at its own end, possibly while the step still waits.
    SlotRelease(const SlotRelease&) = delete;
    SlotRelease& operator=(const SlotRelease&) = delete;
    ~SlotRelease() {
        // The slot is a bare pointer that must stay valid as long as the owner, so it is read only
        // once the owner is seen alive.
        if (!_slot || !_owner.lock()) return;
        if (*_slot == _request) _slot->reset();
    }

private:
    std::weak_ptr<const engine::Object> _owner;
    engine::net::RequestPtr* _slot;
    engine::net::RequestPtr _request;
};

}  // namespace

// Each part of the record is checked by itself: with a session but no profile, sessionID is filled
// and userID stays "".
LearnerValues currentLearner() {
    LearnerValues values;
    const auto& userData = UserDataManager::instance().userData();
    if (!userData) return values;
    if (const auto& profile = userData->userProfile) {
        values.userID = profile->userID.value_or("");
        values.appUI = profile->appUI;
        values.lastActive = profile->lastActive;
        if (profile->selectedLanguage && profile->selectedLanguage->learningJourneyLanguage) {
            values.learningLanguageID = profile->selectedLanguage->learningJourneyLanguage->languageID.value_or("");
        }
    }
    if (const auto& session = userData->userSession) {
        values.sessionID = session->sessionID;
        values.sessionKey = session->sessionKey;
    }
    if (const auto& institution = userData->userInstitution) values.institutionID = institution->institutionID;
    return values;
}

std::string platformString() { return "android"; }

std::string bundleVersion() { return DataDefsManager::instance().bundleVersion.bundleVersion; }

std::string flagText(bool value) { return value ? "True" : "False"; }

std::string decimalText(int64_t value) { return std::to_string(value); }

std::string fileNameSafeId(std::string_view id) {
    std::string safe;
    safe.reserve(id.size());
    for (const char c : id) {
        // Explicit ranges keep the result independent of the locale; "a/b.c" becomes "a_b_c".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        safe += plain ? c : '_';
    }
    return safe;
}

std::string pingAddressFor(const std::string& appServerBase) {
    const auto address = engine::net::Address::parse(appServerBase);
    if (!address) return "";
    const std::string& host = address->host();
    std::string out = address->scheme() + "://" + (host.find(':') != std::string::npos ? "[" + host + "]" : host);
    // The port is written only when the scheme does not imply it: https on 443 adds nothing, https
    // on 8443 adds ":8443".
    const bool defaultPort = (address->scheme() == "https" && address->port() == 443) ||
                             (address->scheme() == "http" && address->port() == 80);
    if (!defaultPort) out += ":" + std::to_string(address->port());
    return out + "/index.php/app/ping";
}

engine::Step sendAndReport(const engine::Component& owner, engine::net::RequestPtr* slot,
                           engine::net::RequestPtr request, Completion completion) {
    if (slot) *slot = request;
    // A fire-and-forget request stays in its slot until the next one of its family replaces it.
    SlotRelease release(owner, completion ? slot : nullptr, request);
    co_await request->send();
    // The slot still holds this request here; if the completion puts a new one there, the release
    // leaves that one alone.
    if (completion) completion(request->outcome(), request->text());
}

void deliver(const engine::Component& owner, engine::net::RequestPtr* slot, engine::net::RequestPtr request,
             Completion completion) {
    if (slot) *slot = request;
    // A weak reference, so that a delivery still under way does not keep a closed screen's
    // component alive.
    std::weak_ptr<const engine::Object> weakOwner = owner.weak_from_this();
    engine::net::Deliveries::instance().send(
        request, [weakOwner, slot, completion = std::move(completion)](engine::net::Request& done) {
            // Runs without a check of the owner, so a completion that touches its screen must make
            // that check itself.
            if (completion) completion(done.outcome(), done.text());
            // Like sendAndReport: only a reported request leaves its slot, and only while the owner lives.
            if (completion && slot && weakOwner.lock() && slot->get() == &done) slot->reset();
        });
}

}  // namespace server_requests
