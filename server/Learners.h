#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Database.h"

namespace quorvia::server {

struct Learner {
  std::string id;
  std::string email;
  nlohmann::json document = nlohmann::json::object();  // the learner's stored record
};

// The users table. Passwords are kept only as hashes.
class Learners {
 public:
  explicit Learners(Database& database) : database_(database) {}

  // None when the e-mail address is taken (case-insensitively) or the hash could not be made.
  std::optional<Learner> create(std::string_view email, std::string_view password,
                                const nlohmann::json& document = nlohmann::json::object(),
                                std::optional<std::string> facebookID = std::nullopt);
  std::optional<Learner> find(std::string_view id);
  std::optional<Learner> findByEmail(std::string_view email);
  // The learner who signed up with this person of the social network.
  std::optional<Learner> findByFacebookID(std::string_view facebookID);
  // None for an unknown address and for a wrong password alike.
  std::optional<Learner> authenticate(std::string_view email, std::string_view password);
  bool saveDocument(std::string_view id, const nlohmann::json& document);
  bool remove(std::string_view id);  // the learner's sessions go with it

 private:
  Database& database_;
};

}  // namespace quorvia::server
