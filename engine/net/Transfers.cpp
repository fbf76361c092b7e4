/*
 * Runs requests over libcurl and hands their results to Request::finish. start() puts a request
 * into _pending, for local files and refusals, or into _transfers, with a curl handle on the multi
 * handle. update() empties the pending list, lets curl move bytes, and gives completed handles to
 * finishCurl(), which restarts them for a redirect or ends the request. Both containers hold plain
 * Request pointers, so a request must leave them before it is destroyed. Callbacks run inside
 * update() and may start or cancel other requests.
 */
#include "engine/net/Transfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/net/Address.h"
#include "engine/net/Policy.h"
#include "engine/net/Request.h"
#include "engine/platform/Files.h"

namespace engine::net {
namespace {

constexpr int32_t maxRedirects = 5;

// Empty when the policy lets the address through.
std::string refusalFor(const Address& address) {
    if (address.scheme() == "https") return {};
    if (address.scheme() == "http") {
        if (Policy::current().allowPlainHttpForLoopback && address.isLoopback()) return {};
        return "plain http is allowed only for loopback addresses";
    }
    return "the scheme is not supported";
}

bool isRedirectStatus(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The length of 3 is needed: without it the set would end at its own NUL and hold only the line
// breaks. A line break would start another header line, and a NUL would cut the text short at
// c_str().
bool hasLineBreakOrNul(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

// Never less than 1, because libcurl takes 0 as a request for its default instead of a very short
// limit. 0.0004 seconds gives 1 ms, and so does a negative remainder after a redirect.
long milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

}  // namespace

// Curl holds the address of this object and of its error buffer, so it stays in one place behind a
// unique_ptr while the map changes.
struct Transfers::Transfer {
    Request* request = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::vector<uint8_t> body;
    size_t bodyLimit = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string currentUrl;
    int32_t redirects = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    // The easy handle goes first, as it still refers to the form and the header list. It must
    // already be out of the multi handle, which release() sees to.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
};

Transfers& Transfers::instance() {
    static Transfers* transfers = new Transfers();
    return *transfers;
}

Transfers::Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

void Transfers::start(Request& request) {
    Runtime::instance().addHook(Phase::Requests, "net", [] { Transfers::instance().update(); },
                                [] { return Transfers::instance().activeCount() > 0; });

    if (localFilePath(request.url())) {
        _pending.push_back({&request, _nextSerial++, {}});
        return;
    }
    auto address = Address::parse(request.url());
    if (!address) return refuse(request, "the address is not valid");
    if (auto refusal = refusalFor(*address); !refusal.empty()) return refuse(request, refusal);
    for (const auto& [name, value] : request.headers()) {
        if (name.empty() || name.find(':') != std::string::npos || hasLineBreakOrNul(name) || hasLineBreakOrNul(value)) {
            return refuse(request, "a header name or value is not valid");
        }
    }
    startCurl(request, address->url(), address->isLoopback());
}

// The reason must not be empty, as an empty refusal marks a local read.
void Transfers::refuse(Request& request, std::string reason) { _pending.push_back({&request, _nextSerial++, std::move(reason)}); }

void Transfers::startCurl(Request& request, const std::string& url, bool loopback) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.request = &request;
    t.currentUrl = url;
    t.bodyLimit = request.bodyLimit();
    t.easy = curl_easy_init();
    if (!t.easy) return refuse(request, "the transfer could not be set up");
    CURL* easy = t.easy;
    const Timeouts timeouts = request.timeouts();

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    using WriteFunction = size_t (*)(char*, size_t, size_t, void*);
    WriteFunction appendBody = [](char* data, size_t size, size_t count, void* target) -> size_t {
        auto& transfer = *static_cast<Transfer*>(target);
        const size_t bytes = size * count;
        // A body of exactly the limit still passes. The check also covers replies that declare no
        // length, and the flag lets finishCurl tell this stop from other write errors.
        if (transfer.body.size() + bytes > transfer.bodyLimit) {
            transfer.tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        transfer.body.insert(transfer.body.end(), data, data + bytes);
        return bytes;
    };
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are judged in followRedirect
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(timeouts.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(timeouts.overallSeconds));
    // A declared length beyond the limit fails before any of the body comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.bodyLimit));
    // Loopback traffic must stay on this machine, whatever proxy the environment names.
    if (loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");

    for (const auto& [name, value] : request.headers()) t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    t.headers = curl_slist_append(t.headers, "Expect:");  // no wait for "100 Continue" before a body
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);

    if (request.method() == Method::Get) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.form().isMultipart()) {
        t.mime = curl_mime_init(easy);
        for (const auto& part : request.form().parts()) {
            curl_mimepart* mimePart = curl_mime_addpart(t.mime);
            curl_mime_name(mimePart, part.name.c_str());
            curl_mime_data(mimePart, part.value.data(), part.value.size());
            if (part.isFile()) {
                curl_mime_filename(mimePart, part.fileName->c_str());
                curl_mime_type(mimePart, part.contentType.c_str());
            } else {
                curl_mime_type(mimePart, "text/plain; charset=utf-8");
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime);
    } else {
        const std::string body = request.form().urlEncoded();
        // The size is set before the body because COPYPOSTFIELDS copies that many bytes at once. A
        // copy is needed, as the local string ends with this block.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) return refuse(request, "the transfer could not be started");
    _transfers.emplace(&request, std::move(transfer));
}

void Transfers::cancel(Request& request) {
    release(request);
    std::erase_if(_pending, [&](const Pending& p) { return p.request == &request; });
}

void Transfers::release(Request& request) {
    auto found = _transfers.find(&request);
    if (found == _transfers.end()) return;
    // Curl must let go of the handle before the entry is erased, since the entry's destructor
    // cleans the handle up.
    curl_multi_remove_handle(_multi, found->second->easy);
    _transfers.erase(found);
}

void Transfers::update() {
    // Only what was pending before this pass: a request started by a callback finishes next frame.
    const uint64_t pass = _nextSerial;
    for (;;) {
        // The search starts over each time because a callback may add or remove entries. If 1 and
        // 2 were the last serials given, pass is 3, so an entry queued by a callback gets 3 or
        // more and is left alone.
        auto next = std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.serial < pass; });
        if (next == _pending.end()) break;
        Pending pending = std::move(*next);
        _pending.erase(next);
        finishPending(pending);
    }

    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    // One message at a time: a callback may drop other requests, which takes their messages away.
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Read out now, since the message is no longer valid once finishCurl removes the handle.
        const CURLcode result = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) finishCurl(*transfer, result);
    }
}

void Transfers::finishPending(const Pending& pending) {
    Request& request = *pending.request;
    // Holds the request through finish(), whose callback may drop the last other pointer to it.
    auto keep = request.shared_from_this();
    if (!pending.refusal.empty()) return request.finish(Outcome::ConnectionError, 0, pending.refusal, {});
    if (request.method() != Method::Get) {
        return request.finish(Outcome::ConnectionError, 0, "a form cannot be posted to a local file", {});
    }
    auto bytes = platform::Files::readBytes(*localFilePath(request.url()));
    if (!bytes) return request.finish(Outcome::ConnectionError, 0, "the local file cannot be read", {});
    if (bytes->size() > request.bodyLimit()) {
        return request.finish(Outcome::ConnectionError, 0, "the local file is larger than the request's limit", {});
    }
    request.finish(Outcome::Success, 0, {}, std::move(*bytes));
}

void Transfers::finishCurl(Transfer& transfer, int resultCode) {
    const auto result = static_cast<CURLcode>(resultCode);
    Request& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);

    Outcome outcome = Outcome::Success;
    std::string error;
    // Asked first, because stopping in appendBody also makes curl report a write error, which
    // would hide the real reason. With the default document limit the message names 16777216
    // bytes.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        outcome = Outcome::ConnectionError;
        error = "the reply is larger than " + std::to_string(transfer.bodyLimit) + " bytes";
        transfer.body.clear();
    } else if (result != CURLE_OK) {
        outcome = Outcome::ConnectionError;
        error = result == CURLE_OPERATION_TIMEDOUT ? std::string("timed out") : curl_easy_strerror(result);
        if (transfer.errorBuffer[0]) error += std::string(": ") + transfer.errorBuffer;
    } else if (isRedirectStatus(status)) {
        // On true the handle is running again and the request stays in _transfers, so nothing is
        // reported yet.
        if (request.method() == Method::Get && followRedirect(transfer)) return;
        outcome = Outcome::ConnectionError;
        error = request.method() == Method::Get ? "redirect not followed: another scheme, host or port, or too many"
                                                : "redirect not followed: a form is never sent again";
    } else if (status >= 400) {
        outcome = Outcome::ProtocolError;
        error = "HTTP status " + std::to_string(status);
    }

    auto keep = request.shared_from_this();
    // The body is taken out before release() destroys the transfer. finish() comes last, so its
    // callback finds this request already gone from _transfers.
    std::vector<uint8_t> body = std::move(transfer.body);
    release(request);  // `transfer` is gone from here on
    request.finish(outcome, static_cast<int32_t>(status), std::move(error), std::move(body));
}

bool Transfers::followRedirect(Transfer& transfer) {
    char* target = nullptr;
    // Curl gives a full address here even when the Location header was relative. The text belongs
    // to the handle, so it is parsed before the handle is changed.
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &target);
    if (!target || transfer.redirects >= maxRedirects) return false;
    auto next = Address::parse(target);
    auto current = Address::parse(transfer.currentUrl);
    if (!next || !current || !refusalFor(*next).empty()) return false;
    // Only the origin that was asked: another port may be another service on the same host.
    if (next->scheme() != current->scheme() || next->host() != current->host() || next->port() != current->port()) {
        return false;
    }

    // Curl starts its clock anew with each run, so the next run gets only what is left of the
    // whole: with 60 seconds, a redirect after 12.5 leaves 47500 ms. When nothing is left,
    // milliseconds() gives 1 and the run times out almost at once.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - transfer.started).count();
    const double remaining = transfer.request->timeouts().overallSeconds - elapsed;

    // The handle must leave the multi handle to be run again; its headers and other options stay
    // set.
    curl_multi_remove_handle(_multi, transfer.easy);
    transfer.body.clear();
    transfer.errorBuffer[0] = '\0';
    transfer.currentUrl = next->url();
    ++transfer.redirects;
    curl_easy_setopt(transfer.easy, CURLOPT_URL, transfer.currentUrl.c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_TIMEOUT_MS, milliseconds(remaining));
    curl_multi_add_handle(_multi, transfer.easy);
    return true;
}

}  // namespace engine::net
