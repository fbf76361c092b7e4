/*
 * Keeps friendships, request messages and the leaderboard setting in the database. A request
 * writes one unaccepted row from asker to addressee plus a message; accepting it, or asking back,
 * goes through befriend, which leaves an accepted row in each direction. Because of that pair,
 * friendsOf needs to look only at rows that start from the user. request and accept run their
 * checks and writes in one transaction, so a decision and its rows belong together.
 */
#include "server/Friends.h"

#include "server/Credentials.h"

namespace quorvia::server {

bool Friends::befriend(std::string_view a, std::string_view b, int64_t now) {
  const std::string first(a), second(b);
  // The asker's pending row already exists when a request is accepted, so a conflict only flips it
  // to accepted and keeps its original creation time. The row for the other direction is normally
  // new and gets the time of acceptance. Both callers run this inside their transaction, so the
  // two directions are stored together.
  database_.execute(
      "INSERT INTO friendships (user_id, friend_id, accepted, created) VALUES (?, ?, 1, ?) "
      "ON CONFLICT (user_id, friend_id) DO UPDATE SET accepted = 1",
      {first, second, now});
  database_.execute(
      "INSERT INTO friendships (user_id, friend_id, accepted, created) VALUES (?, ?, 1, ?) "
      "ON CONFLICT (user_id, friend_id) DO UPDATE SET accepted = 1",
      {second, first, now});
  return true;
}

Friends::Change Friends::request(std::string_view from, std::string_view to, std::string_view message,
                                 int64_t now) {
  if (from == to) return Change::None;
  return database_.transaction([&] {
    const auto mine = database_.queryOne(
        "SELECT accepted FROM friendships WHERE user_id = ? AND friend_id = ?",
        {std::string(from), std::string(to)});
    if (mine) return Change::None;  // already asked, or already friends
    const auto theirs = database_.queryOne(
        "SELECT accepted FROM friendships WHERE user_id = ? AND friend_id = ?",
        {std::string(to), std::string(from)});
    // The other side has already asked, so the two requests meet and become a friendship; no
    // message is written in this case.
    if (theirs) {
      befriend(from, to, now);
      return Change::Accepted;
    }
    database_.execute(
        "INSERT INTO friendships (user_id, friend_id, accepted, created) VALUES (?, ?, 0, ?)",
        {std::string(from), std::string(to), now});
    database_.execute(
        "INSERT INTO messages (message_id, user_id, sender_id, message, created) VALUES (?, ?, ?, ?, ?)",
        {randomHex(8), std::string(to), std::string(from), std::string(message), now});
    return Change::Requested;
  });
}

Friends::Change Friends::accept(std::string_view userId, std::string_view requester, int64_t now) {
  return database_.transaction([&] {
    // The row is looked up from requester to user, the direction in which request wrote it.
    // Looking the other way round would let an asker accept their own request.
    const auto pending = database_.queryOne(
        "SELECT accepted FROM friendships WHERE user_id = ? AND friend_id = ?",
        {std::string(requester), std::string(userId)});
    // A row that is already accepted gives None too, so accepting twice reports a change only
    // once.
    if (!pending || pending->integer(0) != 0) return Change::None;
    befriend(userId, requester, now);
    return Change::Accepted;
  });
}

std::vector<std::string> Friends::friendsOf(std::string_view userId) {
  std::vector<std::string> result;
  // Pending requests are left out. The order follows the creation time of the user's own row, with
  // the friend's id settling ties so that the list is stable.
  for (const auto& row : database_.query(
           "SELECT friend_id FROM friendships WHERE user_id = ? AND accepted = 1 ORDER BY created, friend_id",
           {std::string(userId)})) {
    result.push_back(row.text(0));
  }
  return result;
}

nlohmann::json Friends::unreadMessages(std::string_view userId) {
  nlohmann::json result = nlohmann::json::array();
  for (const auto& row : database_.query(
           "SELECT user_id, sender_id, message_id, message FROM messages "
           "WHERE user_id = ? AND read = 0 ORDER BY created, message_id",
           {std::string(userId)})) {
    result.push_back({{"userID", row.text(0)},
                      {"senderID", row.text(1)},
                      {"messageID", row.text(2)},
                      {"message", row.text(3)}});
  }
  return result;
}

bool Friends::markRead(std::string_view userId, std::string_view senderId, std::string_view messageId) {
  // The user id is part of the match, so a learner can mark only messages addressed to them. The
  // read flag is not, so marking a message again still matches it.
  return database_.execute(
             "UPDATE messages SET read = 1 WHERE user_id = ? AND sender_id = ? AND message_id = ?",
             {std::string(userId), std::string(senderId), std::string(messageId)}) > 0;
}

bool Friends::leaderboardsEnabled(std::string_view userId) {
  const auto row = database_.queryOne("SELECT leaderboards_enabled FROM users WHERE id = ?",
                                      {std::string(userId)});
  // A user without a row counts as opted in.
  return !row || row->integer(0) != 0;
}

void Friends::setLeaderboardsEnabled(std::string_view userId, bool enabled) {
  database_.execute("UPDATE users SET leaderboards_enabled = ? WHERE id = ?",
                    {int64_t{enabled ? 1 : 0}, std::string(userId)});
}

}  // namespace quorvia::server
