#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Database.h"

namespace quorvia::server {

struct JoinedClass {
  std::string classID;
  std::string className;
  nlohmann::json institution = nlohmann::json::object();  // an institution record
  nlohmann::json contentSets = nlohmann::json::array();
};

// Classes with their homework, and the learners who joined them with a class code.
class Classes {
 public:
  explicit Classes(Database& database) : database_(database) {}

  // Adds or updates the classes of a school document ({"classes": [...]}) and their homework.
  void seed(const nlohmann::json& school);
  // None for an unknown code; joining a class twice is the same as joining it once.
  std::optional<JoinedClass> join(std::string_view classCode, std::string_view userId,
                                  std::string_view firstName, std::string_view lastName, int64_t now);
  // The institution of the class joined last; empty fields when the learner is in no class.
  nlohmann::json institutionOf(std::string_view userId);
  // The homework items of the learner's classes, with the learner's and the class's ids filled in.
  nlohmann::json homeworkOf(std::string_view userId);
  // The ids of the classes the learner has joined, in id order.
  std::vector<std::string> classesOf(std::string_view userId);

 private:
  Database& database_;
};

}  // namespace quorvia::server
