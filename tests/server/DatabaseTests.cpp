/*
 * Runs the database wrapper against real SQLite files, each test in a folder of its own. Most
 * tests open a file, migrate it to the small notes schema and then write and read through execute,
 * query and transaction. Two of them close the database and open it again, so that they check what
 * reached the file and not just what the open connection sees.
 */
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "server/Database.h"
#include "server/ServerSchema.h"

namespace quorvia::server {
namespace {

class DatabaseTest : public ::testing::Test {
 protected:
  // Clears leftovers but creates nothing: opening the database has to make the missing folders,
  // "nested" included. The process id and test name keep tests that run at the same time apart.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("quorvia-db-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path file() const { return folder_ / "nested" / "test.sqlite3"; }

  std::filesystem::path folder_;
};

// The second migration alters the table the first one creates, so they work only in version order.
const std::vector<Migration> notes{
    {1, "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT NOT NULL);"},
    {2, "ALTER TABLE notes ADD COLUMN score REAL; CREATE INDEX notes_by_text ON notes(text);"},
};

TEST_F(DatabaseTest, MigrationsRunOnceAndInOrder) {
  {
    Database database(file());
    EXPECT_EQ(database.schemaVersion(), 0);
    // Handed over in reverse on purpose: run as listed, the ALTER would fail for want of a table.
    database.migrate({notes[1], notes[0]});
    EXPECT_EQ(database.schemaVersion(), 2);
    database.execute("INSERT INTO notes (text, score) VALUES (?, ?)", {std::string("kept"), 1.5});
  }
  Database reopened(file());
  reopened.migrate(notes);  // already applied: nothing runs again
  EXPECT_EQ(reopened.schemaVersion(), 2);
  const auto row = reopened.queryOne("SELECT text, score FROM notes");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->text(0), "kept");
  // std::get throws unless the value is held as a double, so the column's type is checked along
  // with the number.
  EXPECT_EQ(std::get<double>(row->value(1)), 1.5);
}

TEST_F(DatabaseTest, ValuesAreBoundNeverSpliced) {
  Database database(file());
  database.migrate(notes);
  const std::string hostile = "x'); DROP TABLE notes; --";
  database.execute("INSERT INTO notes (text) VALUES (?)", {hostile});
  database.execute("INSERT INTO notes (text, score) VALUES (?, ?)", {std::string("null score"), nullptr});
  // The first row matches by its text and the second by its null score, so both come back, ordered
  // by id.
  const auto rows = database.query("SELECT text, score FROM notes WHERE text = ? OR score IS NULL ORDER BY id",
                                   {hostile});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text(0), hostile);
  EXPECT_TRUE(rows[1].isNull(1));

  EXPECT_THROW(database.execute("INSERT INTO notes (text) VALUES (?)"), DatabaseError);  // unbound value
  EXPECT_THROW(database.execute("INSERT INTO notes (text) VALUES (?)", {std::string("a"), int64_t{1}}),
               DatabaseError);
  // Text with a second statement is refused before the first one runs: the count below still finds
  // both rows.
  EXPECT_THROW(database.execute("DELETE FROM notes; DROP TABLE notes"), DatabaseError);
  EXPECT_THROW(database.query("SELECT nothing FROM nowhere"), DatabaseError);
  EXPECT_EQ(database.query("SELECT id FROM notes").size(), 2u);
}

TEST_F(DatabaseTest, TransactionCommitsOrRollsBackWhole) {
  Database database(file());
  database.migrate(notes);
  const int64_t inserted = database.transaction([&] {
    database.execute("INSERT INTO notes (text) VALUES (?)", {std::string("a")});
    // A transaction inside another must join it instead of failing, and the outer one hands back
    // its callback's value.
    database.transaction([&] { database.execute("INSERT INTO notes (text) VALUES (?)", {std::string("b")}); });
    return int64_t{2};
  });
  EXPECT_EQ(inserted, 2);
  // The callback's own exception must reach the caller after the rollback; "c" is missing from the
  // count that follows.
  EXPECT_THROW(database.transaction([&] {
    database.execute("INSERT INTO notes (text) VALUES (?)", {std::string("c")});
    throw std::runtime_error("abandon");
  }),
               std::runtime_error);
  EXPECT_EQ(database.query("SELECT id FROM notes").size(), 2u);
  // Shows that the rollback left the connection usable for ordinary writes.
  database.execute("INSERT INTO notes (text) VALUES (?)", {std::string("after")});
  EXPECT_EQ(database.query("SELECT id FROM notes").size(), 3u);
}

// Statements are prepared once and used again: each use starts clean, whatever the last one did.
TEST_F(DatabaseTest, AStatementUsedAgainStartsClean) {
  Database database(file());
  database.migrate({notes[0]});
  database.execute("INSERT INTO notes (id, text) VALUES (?, ?)", {int64_t{1}, std::string("first")});
  // Repeats id 1 to break the primary key. The SQL text is the same before and after, so the next
  // insert reuses a statement whose last run failed.
  EXPECT_THROW(database.execute("INSERT INTO notes (id, text) VALUES (?, ?)", {int64_t{1}, std::string("twice")}),
               DatabaseError);
  database.execute("INSERT INTO notes (id, text) VALUES (?, ?)", {int64_t{2}, std::string("second")});
  EXPECT_EQ(database.query("SELECT text FROM notes WHERE id = ?", {int64_t{2}}).front().text(0), "second");
  EXPECT_TRUE(database.query("SELECT text FROM notes WHERE id = ?", {int64_t{3}}).empty());

  // A statement prepared before a migration reads the table as the migration left it.
  EXPECT_EQ(database.queryOne("SELECT * FROM notes WHERE id = 1")->size(), 2u);
  database.migrate(notes);
  // The same SQL text now yields three columns, id, text and score, where it gave two before the
  // migration.
  EXPECT_EQ(database.queryOne("SELECT * FROM notes WHERE id = 1")->size(), 3u);
  // Statements left unfinished by their last use would keep a transaction after them from committing.
  database.transaction([&] { database.execute("DELETE FROM notes WHERE id = 2"); });
  EXPECT_EQ(database.query("SELECT id FROM notes").size(), 1u);
}

// Writers on many threads share the syncs of the log: each call returns once its own write is
// durable, none is lost or made twice, and the file holds them all when it is opened again.
TEST_F(DatabaseTest, WritesFromManyThreadsAreAllKept) {
  constexpr int threads = 16;
  constexpr int writesEach = 40;
  {
    Database database(file());
    database.migrate(notes);
    std::vector<std::thread> writers;
    for (int writer = 0; writer < threads; ++writer) {
      // The writer number is captured by value because the loop changes it; the database is
      // captured by reference and outlives the threads, which are joined inside this block.
      writers.emplace_back([&, writer] {
        for (int i = 0; i < writesEach; ++i) {
          const std::string text = std::to_string(writer) + "-" + std::to_string(i);
          if (i % 2 == 0) {
            database.execute("INSERT INTO notes (text) VALUES (?)", {text});
          } else {
            database.transaction([&] {
              database.execute("INSERT INTO notes (text) VALUES (?)", {text});
              database.execute("UPDATE notes SET score = 1 WHERE text = ?", {text});
            });
          }
        }
      });
    }
    for (auto& writer : writers) writer.join();
  }
  Database reopened(file());
  // 16 x 40 = 640. The distinct count shows a lost write and the plain count below shows a doubled
  // one.
  EXPECT_EQ(reopened.queryOne("SELECT COUNT(DISTINCT text) FROM notes")->integer(0), threads * writesEach);
  EXPECT_EQ(reopened.queryOne("SELECT COUNT(*) FROM notes")->integer(0), threads * writesEach);
  // Only the odd turns set a score, 20 of each thread's 40, which makes 320.
  EXPECT_EQ(reopened.queryOne("SELECT COUNT(*) FROM notes WHERE score = 1")->integer(0), threads * writesEach / 2);
}

TEST_F(DatabaseTest, ServerSchemaHasTheLearnerTables) {
  Database database(file());
  database.migrate(serverMigrations());
  for (const char* table : {"users", "sessions"}) {
    EXPECT_TRUE(database.queryOne("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                                  {std::string(table)}))
        << table;
  }
}

TEST_F(DatabaseTest, UnopenableFileIsAClearError) {
  std::filesystem::create_directories(file());  // a folder where the file should be
  EXPECT_THROW(Database{file()}, DatabaseError);
}

}  // namespace
}  // namespace quorvia::server
