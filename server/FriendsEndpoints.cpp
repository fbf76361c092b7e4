// The friends service: leaderboards, friend requests, messages and the leaderboard opt-in. Its
// forms name the learner in "username", which must be the session's learner.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/Friends.h"
#include "server/Journeys.h"
#include "server/Server.h"

namespace quorvia::server {
namespace {

// Each handler below passes this field to the session check.
constexpr std::string_view userField = "username";

// Stored journeys hold 32-bit counts; sums are taken in 64 bits and sent clamped to that range.
int64_t intMember(const nlohmann::json& object, const char* name) {
  // A missing member, or one that is not an integer (a string or a fraction, say), counts as 0, so
  // one odd journey does not fail the board.
  const auto found = object.find(name);
  return found != object.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

int32_t clampedToWire(int64_t value) {
  // A sum of 3,000,000,000 is sent as 2,147,483,647; a bare cast would wrap it to a negative
  // score.
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// "a,b,c" to its non-empty entries.
std::vector<std::string> listEntries(const std::string& text) {
  // Entries are taken as they stand, without trimming: "a,,b," gives "a" and "b", and "a, b" gives
  // "a" and " b".
  std::vector<std::string> entries;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) entries.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

std::string difficultyOf(const nlohmann::json& journey) {
  const std::string level = textMember(journey, "difficultyLevel");
  return level.empty() ? "Beginner" : level;
}

nlohmann::json row(const Learner& learner, const std::string& languageID, const std::string& difficulty,
                   int64_t words, int64_t xp) {
  return {{"userID", learner.id},
          {"userName", textMember(learner.document, "firstName")},
          {"languageID", languageID},
          {"difficulty", difficulty},
          {"wordScore", clampedToWire(words)},
          {"xpScore", clampedToWire(xp)}};
}

// The learner's line on a board: all journeys together for the XP board, else the one journey
// (and, for a category board, that category's words). None when the learner has no such journey.
std::optional<nlohmann::json> boardRow(const Learner& learner, const nlohmann::json& journeys, bool allLanguages,
                                       const std::string& languageID, const std::string& categoryID) {
  // Journeys with 100 and 50 words give one line with 150. The difficulty is that of the last
  // journey visited, and a learner without journeys still gets a line, with zero scores and
  // "Beginner".
  if (allLanguages) {
    int64_t words = 0, xp = 0;
    std::string difficulty = "Beginner";
    for (const auto& [id, journey] : journeys.items()) {
      words += intMember(journey, "wordCount");
      xp += intMember(journey, "xpScore");
      difficulty = difficultyOf(journey);
    }
    return row(learner, "", difficulty, words, xp);
  }
  const auto journey = journeys.find(languageID);
  if (journey == journeys.end() || !journey->is_object()) return std::nullopt;
  int64_t words = intMember(*journey, "wordCount");
  // A category narrows only the word score; the XP stays that of the whole journey. A learner who
  // has the journey but not the category keeps their line with 0 words.
  if (!categoryID.empty()) {
    const auto categories = journey->find("categories");
    // The key must be known to exist before the lookup below, because operator[] on a const JSON
    // object does not insert a missing key and has undefined behaviour.
    const bool found = categories != journey->end() && categories->is_object() && categories->contains(categoryID);
    words = found ? intMember((*categories)[categoryID], "categoryWordCount") : 0;
  }
  return row(learner, languageID, difficultyOf(*journey), words, intMember(*journey, "xpScore"));
}

}  // namespace

// The handlers hold the server by reference, so it must outlive them. Each one checks the session
// first and returns the refusal if that fails; after that it takes the learner's id from the
// check, not from the form.
void registerFriendsEndpoints(Server& server) {
  server.addEndpoint(Service::Friends, "getfriendsv2", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, userField);
    if (!check) return check.refusal;
    const Learner& learner = *check.learner;
    const bool allLanguages = flagField(request.form, "getXP");
    const std::string languageID = request.form.valueOr("languageID");
    const std::string categoryID = request.form.valueOr("categoryID");
    Friends friends(server.database());
    Journeys journeys(server.database());

    const nlohmann::json ownJourneys = journeys.all(learner.id);
    nlohmann::json rows = nlohmann::json::array();
    // The learner's own line goes in first and does not depend on their opt-in, which is only
    // reported as "enabled" in the reply.
    if (auto own = boardRow(learner, ownJourneys, allLanguages, languageID, categoryID)) rows.push_back(*own);
    for (const auto& friendId : friends.friendsOf(learner.id)) {
      // Friends who opted out are left off the board, as are ids that no longer lead to a learner
      // and friends without the requested journey.
      if (!friends.leaderboardsEnabled(friendId)) continue;
      const auto other = server.learners().find(friendId);
      if (!other) continue;
      if (auto line = boardRow(*other, journeys.all(friendId), allLanguages, languageID, categoryID)) {
        rows.push_back(*line);
      }
    }
    // Highest XP first, on word boards too. The sort is stable, so ties keep the order of
    // insertion: with 50 for the learner and 70 and 50 for two friends, the result is 70, the
    // learner's 50, then the friend's 50.
    std::stable_sort(rows.begin(), rows.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
      return a["xpScore"].get<int32_t>() > b["xpScore"].get<int32_t>();
    });
    // Separate from the requested board: the learner's own line for each of their journeys, keyed
    // by language id and without a category.
    nlohmann::json languageFriends = nlohmann::json::object();
    for (const auto& [id, journey] : ownJourneys.items()) {
      if (auto line = boardRow(learner, ownJourneys, false, id, "")) languageFriends[id] = *line;
    }
    return Reply::json({{"userID", learner.id},
                        {"firstName", textMember(learner.document, "firstName")},
                        {"friends", std::move(rows)},
                        {"languageFriends", std::move(languageFriends)},
                        {"enabled", friends.leaderboardsEnabled(learner.id)}});
  });

  // "friends" is an e-mail address (or a learner id) to ask, or, when accepting, the asker's id.
  server.addEndpoint(Service::Friends, "updatefriends", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, userField);
    if (!check) return check.refusal;
    const Learner& learner = *check.learner;
    Friends friends(server.database());
    // Read once, before any change. An entry repeated in the list is still harmless, because
    // request and accept return None the second time.
    const std::vector<std::string> current = friends.friendsOf(learner.id);
    Friends::Change change = Friends::Change::None;
    // The app sends the whole new list: its current friends with the new one added.
    for (const std::string& other : listEntries(request.form.valueOr("friends"))) {
      // The list repeats the friends the learner already has; skipping them leaves only the new
      // entries to look up.
      if (std::find(current.begin(), current.end(), other) != current.end()) continue;
      Friends::Change made = Friends::Change::None;
      if (flagField(request.form, "accepting")) {
        made = friends.accept(learner.id, other, nowSeconds());
      } else {
        // The entry is tried as an e-mail address, then as a learner id, then as a network id, and
        // the first match wins. The id lookups run only for text that passes isPlainId.
        auto addressee = server.learners().findByEmail(other);
        if (!addressee && isPlainId(other)) addressee = server.learners().find(other);
        // A friend from the social network is named by their network id.
        if (!addressee && isPlainId(other)) addressee = server.learners().findByFacebookID(other);
        // The check above compared the text as sent; an e-mail address or network id can still
        // turn out to be a current friend, so the resolved id is compared as well. Learners who
        // name themselves are turned away by request.
        if (addressee && std::find(current.begin(), current.end(), addressee->id) == current.end()) {
          const std::string name = textMember(learner.document, "firstName");
          made = friends.request(learner.id, addressee->id,
                                 (name.empty() ? std::string("A learner") : name) + " would like to be your friend.",
                                 nowSeconds());
        }
      }
      // An entry that changed nothing must not wipe out an earlier change, so one success anywhere
      // in the list is enough for "True".
      if (made != Friends::Change::None) change = made;
    }
    // A request sent and a friendship accepted look the same to the app; no change is an empty
    // string, not "False".
    return Reply::json({{"hasChanged", change == Friends::Change::None ? "" : "True"}});
  });

  server.addEndpoint(Service::Friends, "getmessages", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, userField);
    if (!check) return check.refusal;
    // The reply is the bare array, empty when nothing is unread.
    return Reply::json(Friends(server.database()).unreadMessages(check.learner->id));
  });

  server.addEndpoint(Service::Friends, "markmessageeead", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, userField);
    if (!check) return check.refusal;
    // Absent fields become empty strings, which then have to match a stored message like any other
    // value, so an incomplete form normally ends in the 404.
    if (!Friends(server.database())
             .markRead(check.learner->id, request.form.valueOr("senderID"), request.form.valueOr("messageID"))) {
      return Reply::error(404, "no such message");
    }
    return success();
  });

  server.addEndpoint(Service::Friends, "enableleaderboards", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, userField);
    if (!check) return check.refusal;
    const bool enabled = flagField(request.form, "enabled");
    Friends(server.database()).setLeaderboardsEnabled(check.learner->id, enabled);
    // The reply repeats the value as it was read from the form, so the app can see which setting
    // was stored.
    return Reply::json({{"success", true}, {"enabled", enabled}});
  });
}

}  // namespace quorvia::server
