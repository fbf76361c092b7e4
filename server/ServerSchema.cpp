#include "server/ServerSchema.h"

namespace quorvia::server {

const std::vector<Migration>& serverMigrations() {
  static const std::vector<Migration> migrations{
      {1, R"sql(
        CREATE TABLE users (
          id TEXT PRIMARY KEY,
          email TEXT NOT NULL UNIQUE COLLATE NOCASE,
          password_hash TEXT NOT NULL,
          document TEXT NOT NULL DEFAULT '{}'
        );
        CREATE TABLE sessions (
          session_id TEXT PRIMARY KEY,
          key_digest TEXT NOT NULL,
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          created INTEGER NOT NULL
        );
        CREATE INDEX sessions_by_user ON sessions(user_id);
      )sql"},
  };
  return migrations;
}

}  // namespace quorvia::server
