#pragma once
// The back end's one SQLite file ("backend.sqlite" in its data folder).
//
// The file runs in WAL mode with synchronous=FULL: a write is on disk when its
// transaction commits, so a request the back end has answered survives the
// process being killed, and the machine losing power, right after. One
// connection serves every request, one request at a time (Transaction holds
// the connection's lock from BEGIN to COMMIT), which is plenty for one
// player's game on this machine.
//
// Schema changes are numbered migrations per module, applied in order at
// open, each in its own transaction together with its row in the table
// "schema_migrations" (module, number), so a file always says which of them
// it carries. A file that carries a migration the program does not know was
// written by a newer back end, and is not opened.
//
// Values are always bound as parameters, never spliced into SQL.
//
//   Database db;
//   if (!db.Open(folder, migrations, &error)) ...
//   db.Run([&](Database::Statements& sql) {
//     sql.Execute("INSERT INTO gists (player, files) VALUES (?1, ?2)", {player, files});
//     return true;  // commit
//   });

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform::backend {

struct Migration {
  int number = 0;  // 1, 2, ... in the order they apply
  std::string sql;
};

// A bound value or a column read back: NULL, a 64-bit integer or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

class Database {
 public:
  static constexpr const char* kFileName = "backend.sqlite";

  // What a transaction runs statements with; valid only inside Run.
  class Statements {
   public:
    // Runs one statement; its result rows (none for a write). Throws
    // std::runtime_error with SQLite's message when the statement fails,
    // which rolls the transaction back.
    std::vector<SqlRow> Execute(const std::string& sql, const std::vector<SqlValue>& values = {});
    std::int64_t lastInsertId() const;

   private:
    friend class Database;
    explicit Statements(sqlite3* db) : db_(db) {}
    sqlite3* db_;
  };

  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens (or creates) the file in folder (created when missing) and applies
  // the migrations each module (by name, in the order given) does not carry
  // yet. False, with the
  // reason in *error, when the file cannot be opened, fails its integrity
  // check, was written by a newer program, or a migration fails.
  bool Open(const std::string& folder, const std::vector<std::pair<std::string, std::vector<Migration>>>& migrations,
            std::string* error);
  void Close();
  bool open() const { return db_ != nullptr; }
  const std::string& filePath() const { return filePath_; }

  // One transaction: commits when work returns true, rolls back when it
  // returns false or throws (the exception goes on to the caller). Waits
  // for the transaction before it.
  void Run(const std::function<bool(Statements&)>& work);

  // The migrations the file carries, as "module number" lines in order.
  std::vector<std::string> AppliedMigrations();

 private:
  sqlite3* db_ = nullptr;
  std::string filePath_;
  std::mutex mutex_;
};

}  // namespace platform::backend
