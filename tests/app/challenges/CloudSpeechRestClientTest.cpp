/*
 * Checks the speech client first without a network, for reply parsing and the unconfigured case,
 * then over HTTP against a local server that runs on its own thread. The server's handler copies
 * what arrived into the fixture's fields and answers with `reply` and `status`, so a test changes
 * those two before it sends. Listeners go onto the client before `recognise`, and `pump` then
 * steps frames until one of them has fired. What the server received is compared after that wait.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/challenges/CloudSpeechRestClient.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/Harness.h"

namespace {

TEST(CloudSpeechRestClient, RepliesAreReadIntoResponses) {
    auto response = CloudSpeechRestClient::parseReply(
        R"({"results":[{"alternatives":[{"transcript":"Hund","confidence":0.93},{"transcript":"und"}]}],"extra":1})");
    ASSERT_NE(response, nullptr);
    ASSERT_EQ(response->results.size(), 1u);
    ASSERT_EQ(response->results[0].alternatives.size(), 2u);
    EXPECT_EQ(response->results[0].alternatives[0].transcript, "Hund");
    EXPECT_DOUBLE_EQ(response->results[0].alternatives[0].confidence, 0.93);
    // The second alternative carries no confidence and reads as 0, and the unknown "extra" key
    // does not spoil the reply.
    EXPECT_DOUBLE_EQ(response->results[0].alternatives[1].confidence, 0);
    auto empty = CloudSpeechRestClient::parseReply("{}");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->results.empty());
    // Null is kept for replies that can't be read: text that is not JSON, or "results" of the
    // wrong type. A valid reply without results, as above, gives an object with an empty list
    // instead.
    EXPECT_EQ(CloudSpeechRestClient::parseReply("<html>"), nullptr);
    EXPECT_EQ(CloudSpeechRestClient::parseReply(R"({"results":"x"})"), nullptr);
}

TEST(CloudSpeechRestClient, WithoutAnAddressEveryRecordingFails) {
    CloudSpeechRestClient client("", "");
    std::string failure;
    client.addRequestFailedListener([&](const std::string& message, int64_t) { failure = message; });
    client.recognise(std::make_shared<engine::AudioClip>("r", 1, 16000, std::vector<float>{0.1f, 0.2f}));
    // No frame is stepped here, so the failure has to be reported inside the `recognise` call
    // itself.
    EXPECT_EQ(failure, CloudSpeechRestClient::kNotConfigured);
}

class SpeechService : public ::testing::Test {
protected:
    void SetUp() override {
        server.Post("/recognize", [this](const httplib::Request& request, httplib::Response& response) {
            receivedKey = request.get_header_value("X-Api-Key");
            // A missing form part is recorded as empty text or size 0, which makes the comparisons
            // in the test fail.
            receivedLanguage = request.has_file("languageCode") ? request.get_file_value("languageCode").content : "";
            receivedAudio = request.has_file("audio") ? request.get_file_value("audio").content.size() : 0;
            response.set_content(reply, "application/json");
            response.status = status;
        });
        // One request per connection, so that stopping does not wait for an idle keep-alive.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, and `url()` needs the number, so it is stored before the
        // thread starts. The loop below then holds the test back until the server is running.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // Stopping makes `listen_after_bind` return, without which the join would wait forever.
        // The join can't be dropped either: destroying a thread that is still joinable ends the
        // program.
        server.stop();
        thread.join();
    }
    // Steps frames until the reply has been handled, for at most ten seconds of real time.
    void pump(const std::function<bool()>& done) {
        // Running out of time is not reported here, so a test that depends on the reply asserts it
        // after the call. The short sleep between frames gives the server's thread real time to
        // answer.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            harness.step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/recognize"; }

    engine::testing::Harness harness;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string reply = R"({"results":[{"alternatives":[{"transcript":"Hallo","confidence":0.8}]}]})";
    int status = 200;
    std::string receivedKey, receivedLanguage;
    size_t receivedAudio = 0;
};

TEST_F(SpeechService, ARecordingIsPostedWithItsLanguageAndTheKeyAsAHeader) {
    CloudSpeechRestClient client(url(), "secret-key");
    client.setLanguage("de_DE");
    std::shared_ptr<engine::platform::SpeechRecognitionResponse> got;
    std::string failure;
    client.addRecognitionSuccessListener([&](const auto& response, int64_t) { got = response; });
    client.addRequestFailedListener([&](const std::string& message, int64_t) { failure = message; });
    client.recognise(std::make_shared<engine::AudioClip>("r", 1, 16000, std::vector<float>(1600, 0.25f)));
    // Either outcome ends the wait, so a failed request shows its message at once instead of using
    // up the ten seconds.
    pump([&] { return got || !failure.empty(); });
    ASSERT_NE(got, nullptr) << failure;
    EXPECT_EQ(got->results.at(0).alternatives.at(0).transcript, "Hallo");
    EXPECT_EQ(receivedKey, "secret-key");
    EXPECT_EQ(receivedLanguage, "de_DE");
    // At two bytes a sample, 1600 mono samples make 3200 bytes, so the part must hold more than
    // the bare samples.
    EXPECT_GT(receivedAudio, 3200u);
}

TEST_F(SpeechService, TheRecordingGoesWithTheTimeOutOfMediaUploads) {
    CloudSpeechRestClient client(url(), "");
    bool finished = false;
    client.addRecognitionSuccessListener([&](const auto&, int64_t) { finished = true; });
    client.addRequestFailedListener([&](const std::string&, int64_t) { finished = true; });
    client.recognise(std::make_shared<engine::AudioClip>("r", 1, 16000, std::vector<float>(1600, 0.25f)));
    // Looked at before any frame is stepped, while the request is still pending.
    ASSERT_TRUE(client.pendingRequest());
    EXPECT_EQ(client.pendingRequest()->timeouts().overallSeconds, engine::net::Timeouts::media().overallSeconds);
    // The listeners write to the local `finished`, so the test waits for the request to end before
    // that variable and the client go away.
    pump([&] { return finished; });
}

TEST_F(SpeechService, AServiceErrorIsAFailedRequest) {
    // Both are set before sending, because the handler reads them when the request arrives.
    status = 500;
    reply = "oops";
    CloudSpeechRestClient client(url(), "");
    std::string failure;
    client.addRequestFailedListener([&](const std::string& message, int64_t) { failure = message; });
    client.recognise(std::make_shared<engine::AudioClip>("r", 1, 16000, std::vector<float>(160, 0.25f)));
    pump([&] { return !failure.empty(); });
    EXPECT_FALSE(failure.empty());
}

}  // namespace
