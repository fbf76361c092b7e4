/*
 * Carries one web request from its settings to its reply, and brings the result to a callback and
 * to awaiting steps. The state goes from Unsent to Running in send(), then to Done in finish() or
 * to Cancelled in cancel(), so a request runs at most once. Transfers keeps plain pointers to
 * running requests, and cancel(), which the destructor also calls, is what takes them out again.
 */
#include "engine/net/Request.h"

#include "engine/core/Log.h"
#include "engine/net/Address.h"
#include "engine/net/Transfers.h"

namespace engine::net {

// ---- awaiter ----

RequestAwaiter::~RequestAwaiter() {
    // Still waiting here means the step was stopped: nobody will read this request's reply.
    if (_waiting && _request && !_request->isDone()) _request->cancel();
}

bool RequestAwaiter::await_ready() const noexcept { return _request->isDone(); }

// The condition holds the request weakly; the awaiter's own pointer is what keeps it alive. For a
// cancelled request the condition stays false, since only Done ends the wait.
void RequestAwaiter::await_suspend(Step::Handle handle) {
    _waiting = true;
    std::weak_ptr<Request> watched = _request;
    until([watched] {
        auto request = watched.lock();
        return request && request->isDone();
    }).await_suspend(handle);
}

// Clearing _waiting tells the destructor that the step did resume. The result is a reference, so a
// step that uses it beyond the co_await expression must hold the request itself.
Request& RequestAwaiter::await_resume() noexcept {
    _waiting = false;
    return *_request;
}

// ---- request ----

Request::Request(Method method, std::string url) : _method(method), _url(std::move(url)) {}

Request::~Request() { cancel(); }

RequestPtr Request::get(std::string url) { return RequestPtr(new Request(Method::Get, std::move(url))); }

RequestPtr Request::getMedia(std::string url) {
    auto request = get(std::move(url));
    request->_media = true;
    return request;
}

RequestPtr Request::post(std::string url, Form form) {
    RequestPtr request(new Request(Method::Post, std::move(url)));
    request->_form = std::move(form);
    return request;
}

// Only the time-out grows: the reply is still held to the document limit of 16 MiB.
RequestPtr Request::upload(std::string url, Form form) {
    auto request = post(std::move(url), std::move(form));
    request->_upload = true;
    return request;
}

Request& Request::setHeader(std::string name, std::string value) {
    _headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

Request& Request::setTimeouts(Timeouts timeouts) {
    _timeouts = timeouts;
    return *this;
}

Request& Request::setBodyLimit(size_t bytes) {
    _bodyLimit = bytes;
    return *this;
}

// Counting as media also raises the body limit from 16 to 256 MiB, unless setBodyLimit gave one.
Request& Request::setDecoder(Decoder decoder) {
    _decoder = std::move(decoder);
    _media = true;
    return *this;
}

Request& Request::onFinished(Callback callback) {
    _onFinished = std::move(callback);
    return *this;
}

Timeouts Request::timeouts() const {
    if (_timeouts) return *_timeouts;
    return _media || _upload ? Timeouts::media() : Timeouts::standard();
}

size_t Request::bodyLimit() const {
    if (_bodyLimit) return *_bodyLimit;
    return _media ? BodyLimits::media : BodyLimits::document;
}

RequestAwaiter Request::send() {
    if (_state == State::Unsent) {
        _state = State::Running;
        Transfers::instance().start(*this);
    }
    return RequestAwaiter(shared_from_this());
}

void Request::cancel() {
    if (_state != State::Running) return;
    _state = State::Cancelled;
    Transfers::instance().cancel(*this);
}

void Request::finish(Outcome outcome, int32_t statusCode, std::string error, std::vector<uint8_t> body) {
    _statusCode = statusCode;
    _error = std::move(error);
    _body = std::move(body);
    if (outcome == Outcome::Success && _decoder) {
        std::string decodeError;
        _decoded = _decoder(_body, decodeError);
        if (!_decoded.has_value()) {
            outcome = Outcome::DataProcessingError;
            _error = decodeError.empty() ? "the reply did not decode" : decodeError;
        }
    }
    // The state is Done before the callback runs, so a callback that drops or cancels the request
    // finds nothing left to stop.
    _outcome = outcome;
    _state = State::Done;

    if (outcome != Outcome::Success) {
        std::string line = std::string(_method == Method::Get ? "GET " : "POST ") + addressForLog(_url) + ": " +
                           std::string(outcomeName(outcome));
        if (!_error.empty()) line += " (" + _error + ")";
        Debug::logWarning(line);
    }
    if (_onFinished) {
        auto callback = _onFinished;  // the callback may replace itself or drop the request
        callback(*this);
    }
}

}  // namespace engine::net
