// The back end's SQLite file on its own: reads beside a write, and the check
// of the file at open.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend/Database.h"

namespace {

namespace fs = std::filesystem;
using platform::backend::Database;
using platform::backend::Migration;
using platform::backend::SqlRow;
using platform::backend::SqlValue;

using Migrations = std::vector<std::pair<std::string, std::vector<Migration>>>;

const Migrations kNotes{{"notes", {{1, "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT NOT NULL)"}}}};

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tarvello_database_" + std::to_string(rd()) + std::to_string(rd()));
  }
  void TearDown() override {
    db_.Close();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  bool Open(std::string* error = nullptr) { return db_.Open(folder_.string(), kNotes, error); }
  void AddNotes(int count, const std::string& text) {
    db_.Run([&](Database::Statements& sql) {
      for (int i = 0; i < count; ++i) sql.Execute("INSERT INTO notes (text) VALUES (?1)", {text});
      return true;
    });
  }
  std::int64_t CountNotes() {
    std::int64_t n = -1;
    db_.Read([&](Database::Statements& sql) {
      n = std::get<std::int64_t>(sql.Execute("SELECT count(*) FROM notes")[0][0]);
    });
    return n;
  }
  fs::path File() const { return folder_ / Database::kFileName; }

  fs::path folder_;
  Database db_;
};

TEST_F(DatabaseTest, AReadRunsWhileAWriteIsOpenAndSeesOnlyWhatWasCommitted) {
  ASSERT_TRUE(Open());
  AddNotes(1, "committed");
  std::promise<void> writing, readDone;
  std::future<void> readFinished = readDone.get_future();
  std::thread writer([&] {
    db_.Run([&](Database::Statements& sql) {
      sql.Execute("INSERT INTO notes (text) VALUES ('not yet')");
      writing.set_value();
      // Holds the write open until the read has answered (or given up).
      readFinished.wait_for(std::chrono::seconds(10));
      return true;
    });
  });
  writing.get_future().wait();
  std::future<std::int64_t> read = std::async(std::launch::async, [&] { return CountNotes(); });
  const bool answered = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  readDone.set_value();
  writer.join();
  ASSERT_TRUE(answered) << "the read waited behind the open write";
  EXPECT_EQ(read.get(), 1) << "the read saw a row its write had not committed";
  EXPECT_EQ(CountNotes(), 2) << "the write's row, once committed";
}

TEST_F(DatabaseTest, AReadThatWouldWriteStopsBeforeItChangesAnything) {
  ASSERT_TRUE(Open());
  AddNotes(1, "kept");
  bool stopped = false;
  try {
    db_.Read([&](Database::Statements& sql) { sql.Execute("INSERT INTO notes (text) VALUES ('stray')"); });
  } catch (const Database::WriteNeeded&) {
    stopped = true;
  }
  EXPECT_TRUE(stopped);
  EXPECT_EQ(CountNotes(), 1);
  // The connection that refused the write still reads (it went back to the pool).
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CountNotes(), 1);
}

// A connection keeps the statements it prepared and runs them again: a
// statement run again answers what was committed since, with the table as it
// is now, binds only the values it is given, and may run again while its
// rows are still being visited; the file still closes cleanly after.
TEST_F(DatabaseTest, AStatementRunAgainAnswersTheFileAsItIsNowWithOnlyItsOwnValues) {
  ASSERT_TRUE(Open());
  AddNotes(3, "first");
  const std::string byId = "SELECT * FROM notes WHERE id = ?1";
  auto read = [&](const std::vector<SqlValue>& values) {
    std::vector<SqlRow> rows;
    db_.Read([&](Database::Statements& sql) { rows = sql.Execute(byId, values); });
    return rows;
  };
  ASSERT_EQ(read({std::int64_t{2}}), (std::vector<SqlRow>{{std::int64_t{2}, std::string("first")}}));

  db_.Run([&](Database::Statements& sql) {
    sql.Execute("UPDATE notes SET text = 'second' WHERE id = 2");
    EXPECT_EQ(sql.Execute(byId, {std::int64_t{2}}).size(), 1u);
    EXPECT_TRUE(sql.Execute(byId).empty()) << "the writer's statement kept the last request's value";
    return true;
  });
  EXPECT_EQ(read({std::int64_t{2}}), (std::vector<SqlRow>{{std::int64_t{2}, std::string("second")}}))
      << "the read answered from before the commit";
  EXPECT_TRUE(read({}).empty()) << "a parameter left unbound matched the last request's value";

  db_.Run([&](Database::Statements& sql) {
    sql.Execute("ALTER TABLE notes ADD COLUMN mood TEXT NOT NULL DEFAULT 'calm'");
    return true;
  });
  EXPECT_EQ(read({std::int64_t{2}}),
            (std::vector<SqlRow>{{std::int64_t{2}, std::string("second"), std::string("calm")}}))
      << "the statement kept the table's columns of before";

  std::vector<std::size_t> inner;
  db_.Read([&](Database::Statements& sql) {
    const std::string all = "SELECT id FROM notes ORDER BY id";
    sql.Visit(all, {}, [&](const Database::Statements::Row&) { inner.push_back(sql.Execute(all).size()); });
  });
  EXPECT_EQ(inner, (std::vector<std::size_t>{3, 3, 3}));

  db_.Close();
  EXPECT_TRUE(fs::exists(File().string() + Database::kClosedRecordSuffix))
      << "a statement the connections kept stopped the file from closing cleanly";
}

// Writes that wait together share a commit; each must still keep or lose
// only its own rows, and see only its own failure.
TEST_F(DatabaseTest, WritesThatShareACommitEachKeepOrLoseOnlyTheirOwnRows) {
  ASSERT_TRUE(Open());
  enum class Outcome { Commits, Declines, Throws, FailsInSql };
  constexpr int kWriters = 24;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> started{0};
  std::vector<std::string> failures(kWriters);
  std::vector<std::thread> writers;
  // The first write holds its batch until the others are under way, so they
  // queue behind it and go in later batches together. The others start only
  // once it holds row 1000: one that ran first would take the row itself.
  std::promise<void> holding;
  writers.emplace_back([&] {
    db_.Run([&](Database::Statements& sql) {
      sql.Execute("INSERT INTO notes (id, text) VALUES (1000, 'first')");
      holding.set_value();
      released.wait();
      return true;
    });
  });
  holding.get_future().wait();
  for (int i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      ++started;
      const auto outcome = static_cast<Outcome>(i % 4);
      try {
        db_.Run([&](Database::Statements& sql) {
          sql.Execute("INSERT INTO notes (id, text) VALUES (?1, 'row')", {std::int64_t{i}});
          if (outcome == Outcome::Throws) throw std::runtime_error("handler " + std::to_string(i));
          if (outcome == Outcome::FailsInSql) sql.Execute("INSERT INTO notes (id, text) VALUES (1000, 'taken')");
          return outcome != Outcome::Declines;
        });
      } catch (const std::exception& e) {
        failures[static_cast<std::size_t>(i)] = e.what();
      }
    });
  }
  while (started < kWriters) std::this_thread::yield();
  release.set_value();
  for (std::thread& writer : writers) writer.join();

  std::vector<std::int64_t> kept;
  db_.Read([&](Database::Statements& sql) {
    for (const SqlRow& row : sql.Execute("SELECT id FROM notes WHERE id < 1000 ORDER BY id"))
      kept.push_back(std::get<std::int64_t>(row[0]));
  });
  std::vector<std::int64_t> expected;
  for (int i = 0; i < kWriters; ++i) {
    SCOPED_TRACE(i);
    const auto outcome = static_cast<Outcome>(i % 4);
    if (outcome == Outcome::Commits) expected.push_back(i);
    const std::string& failure = failures[static_cast<std::size_t>(i)];
    switch (outcome) {
      case Outcome::Commits:
      case Outcome::Declines:
        EXPECT_EQ(failure, "");
        break;
      case Outcome::Throws:
        EXPECT_EQ(failure, "handler " + std::to_string(i)) << "another write's failure reached this one";
        break;
      case Outcome::FailsInSql:
        EXPECT_NE(failure.find("UNIQUE"), std::string::npos) << failure;
        break;
    }
  }
  EXPECT_EQ(kept, expected);
}

// A page of the notes' table, not one the open reads on its way, damaged
// after the file was closed in each way a player's machine may leave it.
TEST_F(DatabaseTest, ADamagedFileIsRefusedUnlessItsLastCloseWasCleanAndNothingChangedItSince) {
  struct Case {
    const char* name;
    bool cleanClose;  // else the program was killed
    bool damaged;
    bool timeKept;  // the damage put the file's time back as it was
    bool opens;
  };
  for (const Case& c : {Case{"a kill, then damage", false, true, false, false},
                        Case{"a clean close, then damage from outside", true, true, false, false},
                        Case{"a kill, file whole", false, false, false, true},
                        Case{"a clean close, file whole", true, false, false, true},
                        // The clean close's record vouches for the file: the
                        // open does not read it page by page (only a change
                        // that hides its time, which no player's machine
                        // makes, gets past it).
                        Case{"a clean close, then a change that hides its time", true, true, true, true}}) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(folder_, ec);
    ASSERT_TRUE(Open());
    AddNotes(400, std::string(300, 'n'));
    db_.Close();
    if (!c.cleanClose) {
      // What a kill leaves: no record of a clean close.
      fs::remove(File().string() + Database::kClosedRecordSuffix, ec);
    } else {
      ASSERT_TRUE(fs::exists(File().string() + Database::kClosedRecordSuffix)) << "a clean close leaves its record";
    }
    if (c.damaged) {
      const auto size = fs::file_size(File());
      std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(size - 4096));
      const std::string garbage(4096, '\xA5');
      const auto closedAt = fs::last_write_time(File());
      file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
      file.close();
      // The file system's coarse clock may stamp a write this close to the
      // close with the close's own time; a change from outside comes later.
      fs::last_write_time(File(), c.timeKept ? closedAt : closedAt + std::chrono::seconds(2));
    }
    std::string error;
    EXPECT_EQ(Open(&error), c.opens) << error;
    if (!c.opens) {
      EXPECT_NE(error.find("fails its integrity check"), std::string::npos) << error;
    }
    db_.Close();
  }
}

}  // namespace
