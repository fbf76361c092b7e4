#pragma once
// One web request and its reply. Requests are shared objects (a step and a component's field may both
// hold one); the last holder dropping it cancels the transfer, and a cancelled request never calls back.
//
//   auto request = engine::net::Request::post(url, engine::net::Form().add("source", "en"));
//   co_await request->send();   // resumes in the first frame after it finished
//   if (request->outcome() == Outcome::Success) use(request->text());
//
// A step stopped while it awaits a request cancels that request. Addresses: https; plain http only for
// loopback hosts while Policy allows it; "file://" addresses and absolute paths are read from disk
// (a file that cannot be read is a ConnectionError). Redirects are followed for GET only, at most five,
// and only to the same scheme, host and port; a redirect not followed is a ConnectionError. A reply body
// beyond the request's limit ends the request as a ConnectionError with no body kept.

#include <any>
#include <cstddef>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Step.h"
#include "engine/net/Form.h"
#include "engine/net/Outcome.h"
#include "engine/net/ReplyDecoder.h"

namespace engine {
class Texture;    // engine/render
class AudioClip;  // engine/audio
}  // namespace engine

namespace engine::net {

enum class Method { Get, Post };

struct Timeouts {
    double connectSeconds = 15;
    double overallSeconds = 60;

    static Timeouts standard() { return {15, 60}; }
    static Timeouts media() { return {15, 120}; }
};

// The largest reply bodies taken: documents and answers are small, pictures, sounds and videos larger.
struct BodyLimits {
    static constexpr size_t document = size_t{16} << 20;
    static constexpr size_t media = size_t{256} << 20;
};

class Request;
using RequestPtr = std::shared_ptr<Request>;

// What `co_await request->send()` waits on; gives the request back.
class RequestAwaiter {
public:
    explicit RequestAwaiter(RequestPtr request) : _request(std::move(request)) {}
    RequestAwaiter(RequestAwaiter&& other) noexcept
        : _request(std::move(other._request)), _waiting(std::exchange(other._waiting, false)) {}
    RequestAwaiter(const RequestAwaiter&) = delete;
    RequestAwaiter& operator=(const RequestAwaiter&) = delete;
    ~RequestAwaiter();

    bool await_ready() const noexcept;
    void await_suspend(Step::Handle handle);
    Request& await_resume() noexcept;

private:
    RequestPtr _request;
    bool _waiting = false;
};

class Request : public std::enable_shared_from_this<Request> {
public:
    using Decoder = std::function<std::any(const std::vector<uint8_t>& bytes, std::string& error)>;
    using Callback = std::function<void(Request&)>;

    static RequestPtr get(std::string url);
    // A GET of a media file: the longer overall time-out.
    static RequestPtr getMedia(std::string url);
    static RequestPtr post(std::string url, Form form);
    // A POST that carries a file or a large record: the longer overall time-out of media.
    static RequestPtr upload(std::string url, Form form);

    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Settings; they take effect at send().
    Request& setHeader(std::string name, std::string value);
    Request& setTimeouts(Timeouts timeouts);
    Request& setBodyLimit(size_t bytes);
    // Decodes a successful body with the decoder of T (see ReplyDecoder.h); failing that, the outcome is
    // DataProcessingError and the body is kept. A decoded request counts as media for its time-out.
    template <class T> Request& decodeAs() {
        return setDecoder([](const std::vector<uint8_t>& bytes, std::string& error) -> std::any {
            std::shared_ptr<T> value = ReplyDecoder<T>::decode(bytes, error);
            if (!value) return {};
            return value;
        });
    }
    // The general form: an empty result means the body did not decode.
    Request& setDecoder(Decoder decoder);
    // Runs in the frame's request phase when the request finishes, before waiting steps resume.
    Request& onFinished(Callback callback);

    // Starts the transfer (once; later calls only give another awaiter).
    RequestAwaiter send();
    // Stops the transfer; no callback follows and the outcome stays InProgress.
    void cancel();

    Method method() const { return _method; }
    const std::string& url() const { return _url; }
    const Form& form() const { return _form; }
    const std::vector<std::pair<std::string, std::string>>& headers() const { return _headers; }
    Timeouts timeouts() const;
    size_t bodyLimit() const;

    bool isSent() const { return _state != State::Unsent; }
    bool isDone() const { return _state == State::Done; }
    bool isCancelled() const { return _state == State::Cancelled; }
    Outcome outcome() const { return _outcome; }
    // The HTTP status of the final reply; 0 when there was none (no answer, a local file).
    int32_t statusCode() const { return _statusCode; }
    const std::string& error() const { return _error; }

    // The body as received, also after an error status.
    const std::vector<uint8_t>& bytes() const { return _body; }
    std::string text() const { return std::string(_body.begin(), _body.end()); }
    // The decoded media, or none when the request asked for another type or did not decode.
    template <class T> std::shared_ptr<T> media() const {
        auto value = std::any_cast<std::shared_ptr<T>>(&_decoded);
        return value ? *value : nullptr;
    }
    // The decoded forms of the render and audio modules (after decodeAs<Texture>() / decodeAs<AudioClip>()).
    std::shared_ptr<Texture> texture() const { return media<Texture>(); }
    std::shared_ptr<AudioClip> audioClip() const { return media<AudioClip>(); }

private:
    friend class Transfers;
    enum class State { Unsent, Running, Done, Cancelled };

    Request(Method method, std::string url);
    // Called by Transfers once the transfer has ended.
    void finish(Outcome outcome, int32_t statusCode, std::string error, std::vector<uint8_t> body);

    Method _method;
    std::string _url;
    Form _form;
    std::vector<std::pair<std::string, std::string>> _headers;
    std::optional<Timeouts> _timeouts;
    std::optional<size_t> _bodyLimit;
    bool _media = false;
    bool _upload = false;
    Decoder _decoder;
    Callback _onFinished;

    State _state = State::Unsent;
    Outcome _outcome = Outcome::InProgress;
    int32_t _statusCode = 0;
    std::string _error;
    std::vector<uint8_t> _body;
    std::any _decoded;
};

}  // namespace engine::net
