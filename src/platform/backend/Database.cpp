#include "platform/backend/Database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>

namespace platform::backend {
namespace {

// Waits this long for a lock another process holds before a statement fails.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kMigrationsTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations ("
    " module TEXT NOT NULL,"
    " number INTEGER NOT NULL,"
    " applied_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER)),"
    " PRIMARY KEY (module, number)"
    ") WITHOUT ROWID";

std::string DatabaseMessage(sqlite3* db) {
  return std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

void ExecOrThrow(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(DatabaseMessage(db));
}

// The file's size and last change as one line; empty when it has none.
std::string FileStamp(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec) + " " + std::to_string(info.st_ino);
}

// SQLite counts every allocation it makes for its memory statistics under one
// lock of the whole process, and this build has no per-connection lookaside
// to spare it the small ones: every statement's parse and step took that lock
// dozens of times, so the workers serving kept connections queued on it (the
// reads at 64 clients cost several times their CPU at 8). The back end reads
// no statistics. It can be turned off only before SQLite's first use in the
// process; when something opened a file earlier, it stays on.
void CountNoAllocations() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

// A connection and the statements it keeps prepared. Parsing a statement
// and planning it cost a request more than running it: the back end's
// statements are texts of its own code, so each connection keeps what it
// prepared under its text, and a request binds and steps it again.
struct Database::Statements::Connection {
  // Enough for every statement the modules run; one past them is prepared
  // for its request alone.
  static constexpr std::size_t kMostKept = 128;
  struct Kept {
    sqlite3_stmt* stmt = nullptr;
    bool busy = false;
  };
  explicit Connection(sqlite3* db) : db(db) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // The kept statements are finalized before the connection is closed: an
  // open statement would keep SQLite from closing it.
  ~Connection() {
    for (auto& [text, kept] : statements) sqlite3_finalize(kept.stmt);
  }
  sqlite3* db;
  std::unordered_map<std::string, Kept> statements;
};

Database::Statements::Statements(Connection& connection, bool reads)
    : connection_(&connection), db_(connection.db), reads_(reads) {}

Database::Statements::Taken Database::Statements::Prepare(const std::string& sql, const std::vector<SqlValue>& values) {
  Taken taken;
  auto kept = connection_->statements.find(sql);
  // A statement already stepping (the same text run again from inside a
  // visit of its rows) is not taken twice.
  if (kept != connection_->statements.end() && !kept->second.busy) {
    taken = {kept->second.stmt, &kept->second.busy};
  } else {
    sqlite3_stmt* stmt = nullptr;
    const bool keep = kept == connection_->statements.end() && connection_->statements.size() < Connection::kMostKept;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0, &stmt,
                           nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      throw std::runtime_error(DatabaseMessage(db_));
    }
    // A text that holds no statement (blank, or a comment) prepares none.
    if (keep && stmt) {
      auto& made = connection_->statements[sql];
      made.stmt = stmt;
      taken = {stmt, &made.busy};
    } else {
      taken = {stmt, nullptr};
    }
  }
  if (!taken.stmt) return taken;
  if (taken.busy) *taken.busy = true;
  std::unique_ptr<Taken, void (*)(Taken*)> owner(&taken, [](Taken* t) { GiveBack(*t); });
  if (reads_ && !sqlite3_stmt_readonly(taken.stmt)) throw WriteNeeded{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int index = static_cast<int>(i + 1);
    if (const auto* number = std::get_if<std::int64_t>(&values[i]))
      sqlite3_bind_int64(taken.stmt, index, *number);
    else if (const auto* text = std::get_if<std::string>(&values[i]))
      // The values outlive the statement's run: SQLite need not copy them.
      sqlite3_bind_text64(taken.stmt, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else
      sqlite3_bind_null(taken.stmt, index);
  }
  owner.release();
  return taken;
}

void Database::Statements::GiveBack(const Taken& taken) {
  if (!taken.busy) {
    sqlite3_finalize(taken.stmt);
    return;
  }
  // Reset ends the statement's hold on the transaction; the bindings point
  // into the values of the request that ran it.
  sqlite3_reset(taken.stmt);
  sqlite3_clear_bindings(taken.stmt);
  *taken.busy = false;
}

std::vector<SqlRow> Database::Statements::Execute(const std::string& sql, const std::vector<SqlValue>& values) {
  std::vector<SqlRow> rows;
  Visit(sql, values, [&rows](const Row& view) {
    sqlite3_stmt* stmt = view.stmt_;
    SqlRow row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_NULL:
          row.emplace_back(std::monostate{});
          break;
        case SQLITE_INTEGER:
          row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt, c)));
          break;
        default:
          row.emplace_back(std::string(view.Text(c)));
      }
    }
    rows.push_back(std::move(row));
  });
  return rows;
}

std::size_t Database::Statements::Visit(const std::string& sql, const std::vector<SqlValue>& values,
                                        const std::function<void(const Row&)>& visit) {
  Taken taken = Prepare(sql, values);
  std::unique_ptr<Taken, void (*)(Taken*)> owner(&taken, [](Taken* t) { GiveBack(*t); });
  if (!taken.stmt) return 0;
  const Row row(taken.stmt);
  std::size_t count = 0;
  int rc;
  while ((rc = sqlite3_step(taken.stmt)) == SQLITE_ROW) {
    visit(row);
    ++count;
  }
  if (rc != SQLITE_DONE) throw std::runtime_error(DatabaseMessage(db_));
  return count;
}

bool Database::Statements::Row::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::int64_t Database::Statements::Row::Int(int column) const {
  return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column));
}

std::string_view Database::Statements::Row::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
              : std::string_view();
}

std::int64_t Database::Statements::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

Database::Database() = default;

Database::~Database() { Close(); }

void Database::Close() {
  std::lock_guard lock(mutex_);
  {
    std::lock_guard readers(readersMutex_);
    for (std::unique_ptr<Connection>& reader : idleReaders_) {
      sqlite3* db = reader->db;
      reader.reset();
      sqlite3_close_v2(db);
    }
    idleReaders_.clear();
  }
  writer_.reset();
  if (!db_) return;
  // The last connection's close checkpoints the log into the file and takes
  // the log away: only then is the file whole on its own.
  const bool closed = sqlite3_close(db_) == SQLITE_OK;
  if (!closed) sqlite3_close_v2(db_);
  db_ = nullptr;
  if (closed && opened_) KeepClosedRecord();
  opened_ = false;
}

void Database::KeepClosedRecord() {
  std::error_code ec;
  if (std::filesystem::exists(filePath_ + "-wal", ec) && std::filesystem::file_size(filePath_ + "-wal", ec) != 0)
    return;
  const std::string stamp = FileStamp(filePath_);
  if (stamp.empty()) return;
  const std::string record = filePath_ + kClosedRecordSuffix;
  {
    std::ofstream out(record + ".new", std::ios::trunc);
    out << stamp << "\n";
    out.flush();
    if (!out) return;
  }
  std::filesystem::rename(record + ".new", record, ec);
}

bool Database::ClosedCleanly() {
  const std::string record = filePath_ + kClosedRecordSuffix;
  std::string kept;
  if (std::ifstream in(record); in) std::getline(in, kept);
  std::error_code ec;
  // Taken away before the file is used: a run that ends in a kill leaves none.
  std::filesystem::remove(record, ec);
  if (ec) return false;
  // Before the file is opened: opening it makes its log anew.
  const std::uintmax_t log = std::filesystem::file_size(filePath_ + "-wal", ec);
  return !kept.empty() && kept == FileStamp(filePath_) && (ec || log == 0);
}

std::unique_ptr<Database::Connection> Database::TakeReader() {
  {
    std::lock_guard lock(readersMutex_);
    if (!idleReaders_.empty()) {
      std::unique_ptr<Connection> reader = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return reader;
    }
  }
  sqlite3* reader = nullptr;
  if (sqlite3_open_v2(filePath_.c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    const std::string message = reader ? DatabaseMessage(reader) : std::string("cannot be opened");
    sqlite3_close_v2(reader);
    throw std::runtime_error(filePath_ + ": a reading connection " + message);
  }
  sqlite3_busy_timeout(reader, kBusyTimeoutMs);
  // A read takes the file's pages from memory the system maps rather than
  // through a read call per page: a cloud save is some seventy pages, and the
  // connection's own cache holds only a few players' saves.
  sqlite3_exec(reader, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
  return std::make_unique<Connection>(reader);
}

void Database::GiveBackReader(std::unique_ptr<Connection> reader) {
  std::lock_guard lock(readersMutex_);
  idleReaders_.push_back(std::move(reader));
}

void Database::Read(const std::function<void(Statements&)>& work) {
  if (!db_) throw std::runtime_error("the database is not open");
  std::unique_ptr<Connection> reader = TakeReader();
  Statements sql(*reader, true);
  auto end = [&] {
    try {
      sql.Execute("ROLLBACK");
    } catch (const std::exception&) {
      // Nothing was written; a transaction SQLite ended itself is over.
    }
    GiveBackReader(std::move(reader));
  };
  try {
    sql.Execute("BEGIN");
    work(sql);
  } catch (...) {
    end();
    throw;
  }
  end();
}

bool Database::Open(const std::string& folder,
                    const std::vector<std::pair<std::string, std::vector<Migration>>>& migrations, std::string* error) {
  Close();
  auto fail = [&](const std::string& reason) {
    if (error) *error = filePath_ + ": " + reason;
    Close();
    return false;
  };
  CountNoAllocations();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  filePath_ = (std::filesystem::path(folder) / kFileName).string();
  // A file the last program closed cleanly, unchanged since, was whole
  // then; any other (a kill, a crash, a lost power, a change from outside)
  // is checked page by page, which takes a while on a big file.
  const bool whole = ClosedCleanly();
  if (sqlite3_open_v2(filePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    return fail(db_ ? DatabaseMessage(db_) : "cannot be opened");
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  writer_ = std::make_unique<Connection>(db_);
  try {
    ExecOrThrow(db_, "PRAGMA journal_mode=WAL");
    ExecOrThrow(db_, "PRAGMA synchronous=FULL");
    ExecOrThrow(db_, "PRAGMA foreign_keys=ON");
    Statements sql(*writer_, false);
    std::vector<SqlRow> check;
    try {
      check = sql.Execute(whole ? "PRAGMA schema_version" : "PRAGMA quick_check");
    } catch (const std::runtime_error& e) {
      return fail(std::string("fails its integrity check: ") + e.what());
    }
    if (!whole && (check.empty() || check[0].empty() || check[0][0] != SqlValue(std::string("ok"))))
      return fail("fails its integrity check");
    ExecOrThrow(db_, kMigrationsTable);

    std::map<std::string, std::int64_t> carried;
    for (const SqlRow& row : sql.Execute("SELECT module, max(number) FROM schema_migrations GROUP BY module"))
      carried[std::get<std::string>(row[0])] = std::get<std::int64_t>(row[1]);
    for (const auto& [module, known] : carried) {
      std::size_t newest = 0;
      for (const auto& [name, steps] : migrations)
        if (name == module) newest = steps.size();
      if (known > static_cast<std::int64_t>(newest))
        return fail("carries migration " + std::to_string(known) + " of \"" + module +
                    "\", which this program does not know: it was written by a newer back end");
    }
    for (const auto& [module, steps] : migrations) {
      for (std::size_t i = 0; i < steps.size(); ++i) {
        const Migration& m = steps[i];
        if (m.number != static_cast<int>(i + 1))
          return fail("the migrations of \"" + module + "\" are not numbered 1, 2, ...");
        if (m.number <= carried[module]) continue;
        ExecOrThrow(db_, "BEGIN IMMEDIATE");
        try {
          ExecOrThrow(db_, m.sql.c_str());
          sql.Execute("INSERT INTO schema_migrations (module, number) VALUES (?1, ?2)",
                      {module, std::int64_t{m.number}});
          ExecOrThrow(db_, "COMMIT");
        } catch (...) {
          sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
          throw;
        }
      }
    }
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  opened_ = true;
  return true;
}

void Database::Run(const std::function<bool(Statements&)>& work) {
  PendingWrite mine{&work};
  std::unique_lock lock(queueMutex_);
  queue_.push_back(&mine);
  // The first writer to find no batch running runs every write waiting then,
  // its own among them, under one commit; the others wait for theirs.
  while (!mine.done) {
    if (leading_) {
      queueDone_.wait(lock);
      continue;
    }
    leading_ = true;
    std::vector<PendingWrite*> batch(queue_.begin(), queue_.end());
    queue_.clear();
    lock.unlock();
    RunBatch(batch);
    lock.lock();
    leading_ = false;
    queueDone_.notify_all();
  }
  if (mine.error) std::rethrow_exception(mine.error);
}

void Database::RunBatch(const std::vector<PendingWrite*>& batch) {
  std::lock_guard lock(mutex_);
  auto failAll = [&](const std::exception_ptr& error) {
    for (PendingWrite* write : batch) {
      if (!write->error) write->error = error;
      write->done = true;
    }
  };
  if (!db_) return failAll(std::make_exception_ptr(std::runtime_error("the database is not open")));
  // Each write in a savepoint of its own: one that fails or declines leaves
  // the others' rows in the commit.
  std::vector<PendingWrite*> kept;
  bool open = false;
  for (PendingWrite* write : batch) {
    try {
      if (!open) ExecOrThrow(db_, "BEGIN IMMEDIATE");
      open = true;
      ExecOrThrow(db_, "SAVEPOINT request");
    } catch (...) {
      write->error = std::current_exception();
      continue;
    }
    Statements sql(*writer_, false);
    try {
      if ((*write->work)(sql)) {
        ExecOrThrow(db_, "RELEASE request");
        kept.push_back(write);
        continue;
      }
    } catch (...) {
      write->error = std::current_exception();
    }
    sqlite3_exec(db_, "ROLLBACK TO request", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "RELEASE request", nullptr, nullptr, nullptr);
    if (sqlite3_get_autocommit(db_)) {
      // SQLite gave the whole transaction up (a full disk, an I/O error):
      // the writes before this one went with it and must not be answered.
      for (PendingWrite* earlier : kept)
        earlier->error = std::make_exception_ptr(std::runtime_error("the write was rolled back with another"));
      kept.clear();
      open = false;
    }
  }
  if (open && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    const auto error = std::make_exception_ptr(std::runtime_error(DatabaseMessage(db_)));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (PendingWrite* write : kept) write->error = error;
  }
  for (PendingWrite* write : batch) write->done = true;
}

std::vector<std::string> Database::AppliedMigrations() {
  std::vector<std::string> lines;
  Run([&](Statements& sql) {
    for (const SqlRow& row : sql.Execute("SELECT module, number FROM schema_migrations ORDER BY module, number"))
      lines.push_back(std::get<std::string>(row[0]) + " " + std::to_string(std::get<std::int64_t>(row[1])));
    return false;
  });
  return lines;
}

}  // namespace platform::backend
