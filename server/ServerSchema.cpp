/*
 * Holds the database schema as a list of numbered SQL steps, which the server passes to
 * Database::migrate while it is being constructed. Each step builds on the tables and columns of
 * the ones before it, so their order is part of the schema. Most tables hang off users, and their
 * rows are declared to go when the user row does. Profiles, journeys, homework and assessments are
 * kept as text documents beside the few columns that queries need.
 */
#include "server/ServerSchema.h"

namespace quorvia::server {

// The list is built on the first call and shared by later ones; C++ makes that first
// initialisation safe across threads. Version numbers run from 1 to 5 in the order of the entries.
// Version 5, for example, indexes sessions.last_used, a column that exists only from version 3 on.
const std::vector<Migration>& serverMigrations() {
  // Version 3 copies created into last_used because the column starts at 0, which the idle check
  // would take for a long expired session. SQLite demands a non-null default when a NOT NULL
  // column is added. The unique index on facebook_id still admits many users without one, since
  // SQLite treats NULLs as distinct. NOCASE makes emails and class ids equal regardless of ASCII
  // case, so "AB1" and "ab1" are one class. The key (class_id, user_id) allows one membership per
  // class but cannot serve a search by user alone, hence class_members_by_user. Deleting rows does
  // not touch files named in stored_name.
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
      {2, R"sql(
        ALTER TABLE users ADD COLUMN leaderboards_enabled INTEGER NOT NULL DEFAULT 1;
        CREATE TABLE journeys (
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          language_id TEXT NOT NULL,
          document TEXT NOT NULL,
          updated INTEGER NOT NULL,
          PRIMARY KEY (user_id, language_id)
        );
        CREATE TABLE activity_days (
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          day INTEGER NOT NULL,
          PRIMARY KEY (user_id, day)
        );
        CREATE TABLE classes (
          class_id TEXT PRIMARY KEY COLLATE NOCASE,
          class_name TEXT NOT NULL,
          institution TEXT NOT NULL DEFAULT '{}',
          content_sets TEXT NOT NULL DEFAULT '[]'
        );
        CREATE TABLE class_members (
          class_id TEXT NOT NULL REFERENCES classes(class_id) ON DELETE CASCADE,
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          first_name TEXT NOT NULL,
          last_name TEXT NOT NULL,
          joined INTEGER NOT NULL,
          PRIMARY KEY (class_id, user_id)
        );
        CREATE TABLE homework (
          assignment_id TEXT PRIMARY KEY,
          class_id TEXT NOT NULL REFERENCES classes(class_id) ON DELETE CASCADE,
          document TEXT NOT NULL
        );
        CREATE TABLE friendships (
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          friend_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          accepted INTEGER NOT NULL DEFAULT 0,
          created INTEGER NOT NULL,
          PRIMARY KEY (user_id, friend_id)
        );
        CREATE TABLE messages (
          message_id TEXT PRIMARY KEY,
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          sender_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          message TEXT NOT NULL,
          created INTEGER NOT NULL,
          read INTEGER NOT NULL DEFAULT 0
        );
        CREATE INDEX messages_by_user ON messages(user_id);
        CREATE TABLE user_photos (
          user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
          stored_name TEXT NOT NULL,
          updated INTEGER NOT NULL
        );
        CREATE TABLE events (
          id INTEGER PRIMARY KEY,
          user_id TEXT REFERENCES users(id) ON DELETE CASCADE,
          kind TEXT NOT NULL,
          fields TEXT NOT NULL,
          created INTEGER NOT NULL
        );
        CREATE INDEX events_by_user ON events(user_id, kind);
        CREATE TABLE assessments (
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          unique_assessment_id TEXT NOT NULL,
          document TEXT NOT NULL DEFAULT '{}',
          started INTEGER NOT NULL DEFAULT 0,
          invalidated INTEGER NOT NULL DEFAULT 0,
          updated INTEGER NOT NULL,
          PRIMARY KEY (user_id, unique_assessment_id)
        );
        CREATE TABLE assessment_audio (
          stored_name TEXT PRIMARY KEY,
          user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
          unique_assessment_id TEXT NOT NULL,
          uploaded INTEGER NOT NULL
        );
      )sql"},
      {3, R"sql(
        ALTER TABLE sessions ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0;
        UPDATE sessions SET last_used = created;
      )sql"},
      {4, R"sql(
        ALTER TABLE users ADD COLUMN facebook_id TEXT;
        CREATE UNIQUE INDEX users_by_facebook_id ON users(facebook_id);
        CREATE TABLE network_grants (
          digest TEXT PRIMARY KEY,
          kind TEXT NOT NULL,
          person_id TEXT NOT NULL,
          client_id TEXT NOT NULL,
          challenge TEXT NOT NULL DEFAULT '',
          redirect TEXT NOT NULL DEFAULT '',
          expires INTEGER NOT NULL
        );
      )sql"},
      // Every lookup a request makes goes through an index: the expired sessions each login ends,
      // a learner's classes and their homework.
      {5, R"sql(
        CREATE INDEX sessions_by_last_use ON sessions(last_used);
        CREATE INDEX class_members_by_user ON class_members(user_id);
        CREATE INDEX homework_by_class ON homework(class_id);
      )sql"},
  };
  // The list has static storage, so callers may keep the reference.
  return migrations;
}

}  // namespace quorvia::server
