#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/ContentPack.h"
#include "server/Database.h"
#include "server/Learners.h"
#include "server/Sessions.h"

namespace quorvia::server {

// The profile a new account starts with (stored without its id, which is always the server's).
nlohmann::json newProfile(std::string_view firstName, std::string_view sourceLanguage, int64_t now);

// The stored profile as replies carry it: the learner's own id, never a password.
nlohmann::json profileOf(const Learner& learner);

// A profile the app saved, with what only the server decides (id, school, deletion) kept as stored.
nlohmann::json mergedProfile(const nlohmann::json& stored, const nlohmann::json& sent);

// The homework reply: the learner's homework and the assessments set for their classes (for one
// language pair, or all when `languageID` is empty), with completion read from the journeys; no
// custom lessons.
nlohmann::json userTasks(Database& database, const ContentPack& content, std::string_view userId,
                         std::string_view languageID);

// The whole user document of the login replies, carrying the given session.
nlohmann::json userDocument(Database& database, const ContentPack& content, const Learner& learner,
                            const SessionTokens& session);

}  // namespace quorvia::server
