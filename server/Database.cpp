/*
 * Runs SQL on one shared SQLite connection, with a cache of prepared statements keyed by their
 * text. A call takes the lock, borrows its cached statement through a Statement guard, binds,
 * steps and copies out what it needs before the guard resets it. Writes then get a number from
 * GroupCommit and wait for that number to become durable: execute() does so for a lone statement,
 * transaction() for a whole group. transactionDepth_ tells the two cases apart.
 */
#include "server/Database.h"

#include <algorithm>
#include <sqlite3.h>

#include "server/PrivateFiles.h"

namespace quorvia::server {
namespace {

// Prepares one statement; the text must hold exactly one.
sqlite3_stmt* prepare(sqlite3* connection, std::string_view sql) {
  // PERSISTENT tells SQLite that the statement will be kept for long, which fits the cache in
  // prepared().
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, &tail) != SQLITE_OK) {
    throw DatabaseError(std::string("cannot prepare statement: ") + sqlite3_errmsg(connection));
  }
  // SQLite reports success with a null statement when the text holds only blanks or comments.
  if (statement == nullptr) throw DatabaseError("empty statement");
  // A second statement in the text would never run: refuse it rather than ignore it.
  const char* end = sql.data() + sql.size();
  while (tail != nullptr && tail < end && (*tail == ' ' || *tail == '\n' || *tail == '\t' || *tail == ';')) ++tail;
  // For "SELECT 1; SELECT 2" the tail stops at the second SELECT and the text is refused; "SELECT
  // 1; " passes. The statement is finalized here because it has not reached the cache that would
  // own it.
  if (tail != nullptr && tail < end) {
    sqlite3_finalize(statement);
    throw DatabaseError("one statement per call");
  }
  return statement;
}

// One use of a prepared statement: it is reset and its parameters cleared on every way out, so
// the next use starts clean and no read stays open.
class Statement {
 public:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
  ~Statement() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Since the last call: the count is taken and restarted.
  int64_t fullScanSteps() const { return sqlite3_stmt_status(statement_, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1); }

  void bind(const std::vector<SqlValue>& parameters) {
    // SQLite would read a parameter left unbound as NULL without any error, so a wrong count is
    // refused up front.
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(statement_)) {
      throw DatabaseError("parameter count does not match the statement");
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
      // SQLite numbers parameters from 1, the vector from 0.
      const int index = static_cast<int>(i) + 1;
      const int rc = std::visit(
          [&](const auto& value) -> int {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
              return sqlite3_bind_null(statement_, index);
            } else if constexpr (std::is_same_v<T, int64_t>) {
              return sqlite3_bind_int64(statement_, index, value);
            } else if constexpr (std::is_same_v<T, double>) {
              return sqlite3_bind_double(statement_, index, value);
            } else {
              // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on the
              // caller's vector.
              return sqlite3_bind_text64(statement_, index, value.data(), value.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
          },
          parameters[i]);
      if (rc != SQLITE_OK) throw DatabaseError("cannot bind a parameter");
    }
  }

  // True while a row is available.
  bool step(sqlite3* connection) {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(std::string("statement failed: ") + sqlite3_errmsg(connection));
  }

  // Copies the current row, so the result outlives the next step and the reset. The type is asked
  // for each value, since SQLite columns may mix types from row to row.
  SqlRow row() const {
    const int columns = sqlite3_column_count(statement_);
    std::vector<SqlValue> values;
    values.reserve(static_cast<size_t>(columns));
    for (int column = 0; column < columns; ++column) {
      switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL:
          values.emplace_back(nullptr);
          break;
        case SQLITE_INTEGER:
          values.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement_, column)));
          break;
        case SQLITE_FLOAT:
          values.emplace_back(sqlite3_column_double(statement_, column));
          break;
        default: {
          // Text and blobs both end up as strings. The text is fetched before its size, because
          // the fetch may convert it and the size must be that of the converted form. A null
          // pointer comes with size 0 for an empty blob.
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
          const int bytes = sqlite3_column_bytes(statement_, column);
          values.emplace_back(std::string(text ? text : "", static_cast<size_t>(bytes)));
        }
      }
    }
    return SqlRow(std::move(values));
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

bool SqlRow::isNull(size_t column) const {
  return std::holds_alternative<std::nullptr_t>(values_.at(column));
}

// Reals lose their fraction (2.9 gives 2), and text is not parsed: "42" gives 0. A column out of
// range throws std::out_of_range.
int64_t SqlRow::integer(size_t column) const {
  const SqlValue& value = values_.at(column);
  if (const auto* number = std::get_if<int64_t>(&value)) return *number;
  if (const auto* real = std::get_if<double>(&value)) return static_cast<int64_t>(*real);
  return 0;
}

std::string SqlRow::text(size_t column) const {
  const SqlValue& value = values_.at(column);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  return {};
}

Database::Database(const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) createPrivateFolders(file.parent_path(), error);
  // SQLite gives its journal files the database file's mode.
  createPrivateFile(file, error);
  const int rc = sqlite3_open_v2(file.string().c_str(), &connection_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                 nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
    // A failed open can still leave a handle that has to be closed. The message is copied first,
    // since it belongs to that handle.
    sqlite3_close(connection_);
    connection_ = nullptr;
    throw DatabaseError("cannot open database " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(connection_, 5000);
  // SQLite's own sync at each commit is left out: GroupCommit makes the log durable instead.
  runScript("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  // SQLite names its log after the database: "app.db" has "app.db-wal". The script above has to
  // come first, as it switches the log on.
  groupCommit_ = std::make_unique<GroupCommit>(file.string() + "-wal");
}

Database::~Database() {
  // Statements go first: sqlite3_close refuses to close a connection that still has some.
  for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

// The caller must hold the lock until it has finished with the statement, because every use of the
// same text shares it.
sqlite3_stmt* Database::prepared(SqlText sql) {
  const auto found = prepared_.find(sql.text());
  if (found != prepared_.end()) return found->second;
  sqlite3_stmt* statement = prepare(connection_, sql.text());
  prepared_.emplace(sql.text(), statement);
  return statement;
}

void Database::fail(std::string_view what) const {
  throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(connection_));
}

void Database::runScript(std::string_view script) {
  // sqlite3_exec needs a closing zero, which a string_view does not promise. The lock is left to
  // the callers.
  const std::string text(script);
  if (sqlite3_exec(connection_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    fail("script failed");
  }
}

int64_t Database::execute(SqlText sql, const std::vector<SqlValue>& parameters) {
  std::unique_lock lock(mutex_);
  sqlite3_stmt* prepared = this->prepared(sql);
  {
    // This inner scope resets the statement while the lock is still held; otherwise another thread
    // could pick it up from the cache still in use.
    Statement statement(prepared);
    statement.bind(parameters);
    while (statement.step(connection_)) {
    }
    fullScanSteps_ += statement.fullScanSteps();
  }
  const int64_t changed = sqlite3_changes64(connection_);
  // Outside a transaction the statement was a commit of its own.
  if (transactionDepth_ == 0 && !sqlite3_stmt_readonly(prepared)) {
    const uint64_t number = groupCommit_->committed();
    // Other threads can use the connection during the sync, and their commits can share it.
    lock.unlock();
    waitUntilDurable(number);
  }
  return changed;
}

// No wait for durability follows, so a write outside a transaction belongs in execute().
std::vector<SqlRow> Database::query(SqlText sql, const std::vector<SqlValue>& parameters) {
  std::lock_guard lock(mutex_);
  Statement statement(prepared(sql));
  statement.bind(parameters);
  std::vector<SqlRow> rows;
  while (statement.step(connection_)) rows.push_back(statement.row());
  fullScanSteps_ += statement.fullScanSteps();
  return rows;
}

std::optional<SqlRow> Database::queryOne(SqlText sql, const std::vector<SqlValue>& parameters) {
  auto rows = query(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::begin() {
  // IMMEDIATE takes the write lock at once, so the work cannot fail later when moving from reading
  // to writing. The depth rises only if this succeeds, as transaction() does not roll back a
  // failed begin().
  runScript("BEGIN IMMEDIATE");
  ++transactionDepth_;
}

uint64_t Database::commit() {
  // Lowered before COMMIT, so if that throws, rollback() finds 0 and does not count down twice.
  --transactionDepth_;
  runScript("COMMIT");
  return groupCommit_->committed();
}

void Database::waitUntilDurable(uint64_t number) {
  // The commit already stands when this throws: the error does not mean that the change was
  // undone.
  if (!groupCommit_->waitUntilDurable(number)) throw DatabaseError("cannot sync the database's log");
}

void Database::rollback() {
  if (transactionDepth_ > 0) --transactionDepth_;
  // SQLite ends the transaction itself after some errors, and a ROLLBACK would then fail. The
  // result is ignored so that the first error reaches the caller.
  if (!sqlite3_get_autocommit(connection_)) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int32_t Database::schemaVersion() {
  std::lock_guard lock(mutex_);
  execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  const auto row = queryOne("SELECT MAX(version) FROM schema_version");
  // MAX over an empty table still gives one row, holding null, which integer() turns into 0 for a
  // new database.
  return row ? static_cast<int32_t>(row->integer(0)) : 0;
}

void Database::migrate(const std::vector<Migration>& migrations) {
  std::lock_guard lock(mutex_);
  std::vector<const Migration*> ordered;
  for (const auto& migration : migrations) ordered.push_back(&migration);
  std::sort(ordered.begin(), ordered.end(),
            [](const Migration* a, const Migration* b) { return a->version < b->version; });
  const int32_t current = schemaVersion();
  for (const Migration* migration : ordered) {
    // With version 3 stored and 5, 2 and 4 given, 4 runs and then 5. The stored version is read
    // once, so versions must be distinct.
    if (migration->version <= current) continue;
    transaction([&] {
      // The script and its version row commit together, so a failed migration leaves neither and
      // is tried again next time. A script must not hold its own BEGIN or COMMIT.
      runScript(migration->script.text());
      execute("INSERT INTO schema_version (version) VALUES (?)",
              {static_cast<int64_t>(migration->version)});
    });
  }
}

}  // namespace quorvia::server
