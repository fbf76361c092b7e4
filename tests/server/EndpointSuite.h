/*
 * Starts a real server on a local port and gives the endpoint tests what they need to call it over
 * HTTP. Accounts and sessions are made directly through the server's own objects, and requests
 * then go out through post() with fields built by params() or signedParams(). The server, its
 * folder and the two accounts are static, so changes one test makes to them are seen by later
 * tests of the suite.
 */
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/Server.h"
#include "tests/server/TestServerOptions.h"

namespace quorvia::server::testing {

// One server per test suite, serving the sample pack of server/content, with two learners whose
// sessions are open (passwords are hashed slowly, so the suite shares them).
class EndpointSuite : public ::testing::Test {
 public:
  static std::filesystem::path packDir() {
    return std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content";
  }

 protected:
  struct Account {
    std::string id, email, password, sessionID, sessionKey;
  };
  using Fields = std::initializer_list<std::pair<std::string, std::string>>;

  static void SetUpTestSuite() {
    root_ = std::filesystem::temp_directory_path() /
            ("quorvia-endpoints-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_suite()->name());
    // Must come before the server starts, so that no data from an earlier run is loaded.
    std::filesystem::remove_all(root_);
    server_ = std::make_unique<Server>(testServerOptions(root_ / "data", packDir()));
    ASSERT_TRUE(server_->start());
    ana_ = makeAccount("ana@example.com", "Ana");
    ben_ = makeAccount("ben@example.com", "Ben");
  }

  static void TearDownTestSuite() {
    // The server goes first, because its data lies in the folder removed next.
    server_.reset();
    std::filesystem::remove_all(root_);
  }

  static Account makeAccount(const std::string& email, const std::string& firstName) {
    Account account{{}, email, "pass-" + firstName, {}, {}};
    const auto learner = server_->learners().create(email, account.password, {{"firstName", firstName}});
    EXPECT_TRUE(learner.has_value());
    // The failure is already recorded, so the account goes back with its id and session left
    // empty.
    if (!learner) return account;
    account.id = learner->id;
    const auto tokens = server_->sessions().open(learner->id);
    account.sessionID = tokens.sessionID;
    account.sessionKey = tokens.sessionKey;
    return account;
  }

  // Makes a new client for each call, so no connection is carried between requests; a reply that
  // stalls for ten seconds fails.
  static httplib::Client client() {
    httplib::Client client("127.0.0.1", server_->port());
    client.set_read_timeout(10, 0);
    return client;
  }

  static std::string path(Service service, std::string_view name) { return endpointPath(service, name); }

  static httplib::Params params(Fields fields) {
    httplib::Params result;
    for (const auto& [name, value] : fields) result.emplace(name, value);
    return result;
  }

  // The account's id and session, then the given fields.
  static httplib::Params signedParams(const Account& account, Fields fields, const std::string& userField = "userID") {
    // Params is a multimap: a given field that is also named sessionID is sent beside the
    // account's own, not replaced by it.
    httplib::Params result = params(fields);
    // An empty userField leaves the account's id out of the request.
    if (!userField.empty()) result.emplace(userField, account.id);
    result.emplace("sessionID", account.sessionID);
    result.emplace("sessionKey", account.sessionKey);
    return result;
  }

  // The session as a GET of a private file carries it.
  static httplib::Headers sessionHeaders(const Account& account) {
    return {{"X-Session-ID", account.sessionID}, {"X-Session-Key", account.sessionKey}};
  }

  static httplib::Result post(const std::string& to, const httplib::Params& fields) {
    return client().Post(to, fields);
  }

  // The reply's JSON; a discarded value when the body does not parse.
  static nlohmann::json body(const httplib::Result& reply) {
    if (!reply) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(reply->body, nullptr, false);
  }

  inline static std::filesystem::path root_;
  inline static std::unique_ptr<Server> server_;
  inline static Account ana_, ben_;
};

}  // namespace quorvia::server::testing
