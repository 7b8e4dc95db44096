#pragma once
// The back end's one SQLite file ("backend.sqlite" in its data folder).
//
// The file runs in WAL mode with synchronous=FULL: a write is on disk when its
// transaction commits, so a request the back end has answered survives the
// process being killed, and the machine losing power, right after. One
// connection writes, one transaction at a time (Run holds its lock from BEGIN
// to COMMIT). Reads (Read) run on connections of their own, one per thread
// reading at that moment, each in a read transaction that sees what was
// committed when it began: a read never waits behind a write, nor a write
// behind reads.
//
// Opening checks the whole file (quick_check) unless the last program to use
// it closed it cleanly and nothing changed it since: a clean Close leaves a
// record of the file's size and time ("backend.sqlite.closed"), which the
// next Open takes away again.
//
// Schema changes are numbered migrations per module, applied in order at
// open, each in its own transaction together with its row in the table
// "schema_migrations" (module, number), so a file always says which of them
// it carries. A file that carries a migration the program does not know was
// written by a newer back end, and is not opened.
//
// Values are always bound as parameters, never spliced into SQL. Each
// connection keeps the statements it prepared under their text and runs them
// again, reset and with their bindings cleared after every use.
//
//   Database db;
//   if (!db.Open(folder, migrations, &error)) ...
//   db.Run([&](Database::Statements& sql) {
//     sql.Execute("INSERT INTO gists (player, files) VALUES (?1, ?2)", {player, files});
//     return true;  // commit
//   });

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
  // Beside it, from a clean Close until the next Open.
  static constexpr const char* kClosedRecordSuffix = ".closed";

  // What a transaction runs statements with; valid only inside Run.
  class Statements {
   public:
    // Runs one statement; its result rows (none for a write). Throws
    // std::runtime_error with SQLite's message when the statement fails,
    // which rolls the transaction back.
    std::vector<SqlRow> Execute(const std::string& sql, const std::vector<SqlValue>& values = {});
    // A result row read where SQLite holds it: a text is a view of SQLite's
    // own bytes, valid only while the row is visited (a reply takes a stored
    // cloud save's few hundred kilobytes from there without a copy of its own).
    class Row {
     public:
      bool IsNull(int column) const;
      std::int64_t Int(int column) const;
      std::string_view Text(int column) const;

     private:
      friend class Statements;
      explicit Row(sqlite3_stmt* stmt) : stmt_(stmt) {}
      sqlite3_stmt* stmt_;
    };
    // Runs one statement as Execute does, handing each result row to visit
    // in place of keeping it; the number of rows.
    std::size_t Visit(const std::string& sql, const std::vector<SqlValue>& values,
                      const std::function<void(const Row&)>& visit);
    std::int64_t lastInsertId() const;
    // Inside Read: what it sees was committed, and it writes nothing.
    bool reads() const { return reads_; }

   private:
    friend class Database;
    struct Connection;
    Statements(Connection& connection, bool reads);
    // A statement in use: one the connection keeps (busy set until it is
    // given back) or one of its own (busy null), finalized when given back.
    struct Taken {
      sqlite3_stmt* stmt = nullptr;
      bool* busy = nullptr;
    };
    // The statement prepared, or the connection's own of that text, bound.
    Taken Prepare(const std::string& sql, const std::vector<SqlValue>& values);
    static void GiveBack(const Taken& taken);
    Connection* connection_;
    sqlite3* db_;
    bool reads_;
  };

  // Thrown inside Read by a statement that would write, before it runs:
  // nothing was changed, and the caller runs its work again with Run. Not a
  // std::exception, so a handler's own catch of those lets it through.
  struct WriteNeeded {};

  Database();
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
  // returns false or throws (the exception goes on to the caller). Returns
  // once what it wrote is committed. Writes that wait at the same moment share
  // one commit (each in a savepoint of its own, so one that fails or declines
  // takes only its own rows back): the file is synced once for all of them,
  // and none returns before that commit.
  void Run(const std::function<bool(Statements&)>& work);
  // One read transaction on a reading connection (see above); work runs
  // beside other reads and a write. Throws WriteNeeded when work would
  // write, anything else work throws goes on to the caller.
  void Read(const std::function<void(Statements&)>& work);

  // The migrations the file carries, as "module number" lines in order.
  std::vector<std::string> AppliedMigrations();

 private:
  struct PendingWrite {
    const std::function<bool(Statements&)>* work;
    std::exception_ptr error = nullptr;
    bool done = false;
  };
  using Connection = Statements::Connection;
  void RunBatch(const std::vector<PendingWrite*>& batch);
  std::unique_ptr<Connection> TakeReader();
  void GiveBackReader(std::unique_ptr<Connection> reader);
  bool ClosedCleanly();
  void KeepClosedRecord();

  sqlite3* db_ = nullptr;
  // db_ with the statements it keeps.
  std::unique_ptr<Connection> writer_;
  // Open passed: only then does a clean Close vouch for the file.
  bool opened_ = false;
  std::string filePath_;
  std::mutex mutex_;
  // Writes waiting for the next batch, and whether one is running.
  std::mutex queueMutex_;
  std::condition_variable queueDone_;
  std::deque<PendingWrite*> queue_;
  bool leading_ = false;
  // Reading connections not in use; one more is opened when every one is.
  std::mutex readersMutex_;
  std::vector<std::unique_ptr<Connection>> idleReaders_;
};

}  // namespace platform::backend
