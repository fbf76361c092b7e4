/*
 * Creates, finds, checks, updates and deletes accounts in the users table, turning rows into
 * Learner values. The lookups select id, email and document in that order, because one shared
 * function reads the columns by position. An account that is missing or cannot be made comes back
 * as an empty optional, and the two writes by id report whether a row was hit.
 */
#include "server/Learners.h"

#include "server/Credentials.h"

namespace quorvia::server {
namespace {

// Invalid UTF-8 in a name or other field becomes U+FFFD; the default handler would throw instead.
std::string documentText(const nlohmann::json& document) {
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Expects id, email and document as columns 0 to 2; further columns may follow, as the password
// hash does in authenticate. Text that does not parse yields an empty object, so callers never see
// a discarded value.
Learner learnerOf(const SqlRow& row) {
  Learner learner;
  learner.id = row.text(0);
  learner.email = row.text(1);
  learner.document = nlohmann::json::parse(row.text(2), nullptr, false);
  if (learner.document.is_discarded()) learner.document = nlohmann::json::object();
  return learner;
}

}  // namespace

std::optional<Learner> Learners::create(std::string_view email, std::string_view password,
                                        const nlohmann::json& document, std::optional<std::string> facebookID) {
  const auto hashed = hashPassword(password);
  if (!hashed) return std::nullopt;
  // A learner's id is their e-mail address, as the app takes it (its settings show the id as the
  // address); accounts made before that keep their random ids.
  Learner learner{email.empty() ? randomHex(8) : std::string(email), std::string(email), document};
  // The insert itself settles whether the account is new. Two sign-ups at once can both pass an
  // earlier findByEmail; the one that conflicts adds 0 rows and gets none back, rather than an SQL
  // error.
  const int64_t added = database_.execute(
      "INSERT INTO users (id, email, password_hash, document, facebook_id) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT DO NOTHING",
      {learner.id, learner.email, *hashed, documentText(document),
       facebookID ? SqlValue(*facebookID) : SqlValue(nullptr)});
  if (added == 0) return std::nullopt;
  return learner;
}

std::optional<Learner> Learners::find(std::string_view id) {
  const auto row =
      database_.queryOne("SELECT id, email, document FROM users WHERE id = ?", {std::string(id)});
  if (!row) return std::nullopt;
  return learnerOf(*row);
}

std::optional<Learner> Learners::findByEmail(std::string_view email) {
  const auto row = database_.queryOne("SELECT id, email, document FROM users WHERE email = ?",
                                      {std::string(email)});
  if (!row) return std::nullopt;
  return learnerOf(*row);
}

std::optional<Learner> Learners::findByFacebookID(std::string_view facebookID) {
  if (facebookID.empty()) return std::nullopt;
  const auto row = database_.queryOne("SELECT id, email, document FROM users WHERE facebook_id = ?",
                                      {std::string(facebookID)});
  if (!row) return std::nullopt;
  return learnerOf(*row);
}

std::optional<Learner> Learners::authenticate(std::string_view email, std::string_view password) {
  const auto row = database_.queryOne(
      "SELECT id, email, document, password_hash FROM users WHERE email = ?", {std::string(email)});
  if (!row) {
    // Without this call an unknown address would be answered sooner than a wrong password, and the
    // time taken would tell them apart.
    verifyAgainstNoAccount(password);
    return std::nullopt;
  }
  if (!verifyPassword(row->text(3), password)) return std::nullopt;
  return learnerOf(*row);
}

bool Learners::saveDocument(std::string_view id, const nlohmann::json& document) {
  // False means that no account has this id; saving an unchanged document still counts its row.
  return database_.execute("UPDATE users SET document = ? WHERE id = ?",
                           {documentText(document), std::string(id)}) > 0;
}

bool Learners::remove(std::string_view id) {
  return database_.execute("DELETE FROM users WHERE id = ?", {std::string(id)}) > 0;
}

}  // namespace quorvia::server
