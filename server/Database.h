#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "server/GroupCommit.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvia::server {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// SQL text can only come from a literal, so values can never be spliced into a statement:
// they are always bound as parameters.
class SqlText {
 public:
  template <size_t N>
  consteval SqlText(const char (&literal)[N]) : text_(literal, N - 1) {}  // NOLINT: implicit on purpose
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

class SqlRow {
 public:
  explicit SqlRow(std::vector<SqlValue> values) : values_(std::move(values)) {}
  size_t size() const { return values_.size(); }
  bool isNull(size_t column) const;
  int64_t integer(size_t column) const;  // 0 for null
  std::string text(size_t column) const;  // "" for null
  const SqlValue& value(size_t column) const { return values_.at(column); }

 private:
  std::vector<SqlValue> values_;
};

struct Migration {
  int32_t version;
  SqlText script;  // may hold several statements; has no parameters
};

// One connection shared by the request threads; every call holds the connection's lock, and a
// transaction holds it until it ends. A write returns once it is durable; the syncs that make it so
// are shared by the writers of the moment and made outside the lock.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);  // creates the file; throws DatabaseError
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one statement; returns the number of rows it changed.
  int64_t execute(SqlText sql, const std::vector<SqlValue>& parameters = {});
  std::vector<SqlRow> query(SqlText sql, const std::vector<SqlValue>& parameters = {});
  std::optional<SqlRow> queryOne(SqlText sql, const std::vector<SqlValue>& parameters = {});

  // Commits when `work` returns, rolls back when it throws. Nested calls join the outer one. Returns
  // once the commit is durable, having let go of the connection while it waits for that.
  template <class Work>
  auto transaction(Work&& work) {
    std::unique_lock lock(mutex_);
    if (transactionDepth_ > 0) return work();
    uint64_t number = 0;
    const auto committed = [&] {
      begin();
      try {
        if constexpr (std::is_void_v<decltype(work())>) {
          work();
          number = commit();
        } else {
          auto result = work();
          number = commit();
          return result;
        }
      } catch (...) {
        rollback();
        throw;
      }
    };
    if constexpr (std::is_void_v<decltype(work())>) {
      committed();
      lock.unlock();
      waitUntilDurable(number);
    } else {
      auto result = committed();
      lock.unlock();
      waitUntilDurable(number);
      return result;
    }
  }

  // Rows stepped through by full table scans so far, for tests: a request should make none.
  int64_t fullScanSteps() const { return fullScanSteps_; }

  int32_t schemaVersion();
  // Applies, each in its own transaction, the migrations above the stored version, in version order.
  void migrate(const std::vector<Migration>& migrations);

 private:
  // Each statement is prepared once, on its first use, and kept until the connection closes.
  sqlite3_stmt* prepared(SqlText sql);
  void runScript(std::string_view script);
  void begin();
  uint64_t commit();  // the commit's number, for waitUntilDurable
  void rollback();
  void waitUntilDurable(uint64_t commit);
  [[noreturn]] void fail(std::string_view what) const;

  sqlite3* connection_ = nullptr;
  std::unique_ptr<GroupCommit> groupCommit_;
  std::unordered_map<std::string_view, sqlite3_stmt*> prepared_;  // keys are literals: they live on
  std::recursive_mutex mutex_;
  int32_t transactionDepth_ = 0;
  std::atomic<int64_t> fullScanSteps_ = 0;
};

}  // namespace quorvia::server
