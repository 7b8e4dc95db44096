#include "engine/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Type numbers on disk; equal to the alternative's index in PreferenceValue.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kTypeInt, PreferenceValue>, int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kTypeFloat, PreferenceValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kTypeString, PreferenceValue>, std::string>);

// Keys and texts are stored as blobs so that nothing (encoding, collation,
// embedded NULs) can change a byte. Floats are stored as their bit pattern:
// SQLite turns NaN into NULL and we want -0.0 and every payload back exactly.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value NOT NULL"
    ") WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS set_aside ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value NOT NULL"
    ") WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS notes (name TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID";

constexpr const char* kLostProgressNote = "lost progress";

std::string Message(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return text + " (code " + std::to_string(rc) + ")";
}

// SQLite binds a null pointer as NULL; an empty key or text must stay a blob.
int BindBytes(sqlite3_stmt* stmt, int index, std::string_view bytes) {
  static const char kEmpty = 0;
  return sqlite3_bind_blob64(stmt, index, bytes.empty() ? &kEmpty : bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int index) {
  const void* p = sqlite3_column_blob(stmt, index);
  int n = sqlite3_column_bytes(stmt, index);
  if (!p || n <= 0) return {};
  return std::string(static_cast<const char*>(p), static_cast<size_t>(n));
}

std::optional<PreferenceValue> ColumnValue(sqlite3_stmt* stmt, int typeColumn, int valueColumn) {
  sqlite3_int64 number = sqlite3_column_int64(stmt, valueColumn);
  switch (sqlite3_column_int(stmt, typeColumn)) {
    case kTypeInt:
      return PreferenceValue(static_cast<int32_t>(number));
    case kTypeFloat:
      return PreferenceValue(std::bit_cast<float>(static_cast<uint32_t>(number)));
    case kTypeString:
      return PreferenceValue(ColumnBytes(stmt, valueColumn));
    default:
      return std::nullopt;
  }
}

void BindValue(sqlite3_stmt* stmt, std::string_view key, const PreferenceValue& value) {
  BindBytes(stmt, 1, key);
  sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
  if (auto* i = std::get_if<int32_t>(&value))
    sqlite3_bind_int64(stmt, 3, *i);
  else if (auto* f = std::get_if<float>(&value))
    sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
  else
    BindBytes(stmt, 3, std::get<std::string>(value));
}

// Reads every row of a prefs table that the damaged file still gives up. A
// broken page ends a scan early, so after a forward scan stops on an error a
// backward scan picks up the rows beyond the damage. True when nothing stood
// in the way.
bool ReadRowsSkippingDamage(sqlite3* db, const std::string& table,
                            std::map<std::string, PreferenceValue, std::less<>>& rows) {
  bool whole = true;
  std::optional<std::string> lastForward;
  auto scan = [&](const std::string& sql, std::optional<std::string>* last) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      return false;
    }
    if (!last && lastForward) BindBytes(stmt, 1, *lastForward);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::string key = ColumnBytes(stmt, 0);
      if (std::optional<PreferenceValue> value = ColumnValue(stmt, 1, 2)) rows.insert_or_assign(key, std::move(*value));
      if (last) *last = std::move(key);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
  };
  if (scan("SELECT key, type, value FROM " + table + " ORDER BY key", &lastForward)) return true;
  whole = false;
  scan("SELECT key, type, value FROM " + table + (lastForward ? " WHERE key > ?1" : "") + " ORDER BY key DESC",
       nullptr);
  return whole;
}

bool IsLockError(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string filePath) : filePath_(std::move(filePath)) {
  std::error_code ec;
  fs::path parent = fs::path(filePath_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string error;
  if (OpenAndLoad(error)) return;
  int failedCode = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
  Close();

  // Another copy of the game holding the file is no reason to throw it away.
  if (IsLockError(failedCode)) {
    Log::Error("Preference store " + filePath_ + " is locked by another process (" + error +
               "); keeping preferences in memory for this run");
    return;
  }
  if (!fs::exists(fs::symlink_status(filePath_, ec))) {
    Log::Error("Preference store " + filePath_ + " cannot be created (" + error +
               "); keeping preferences in memory for this run");
    return;
  }
  MoveAside(error);
  std::string retryError;
  if (!OpenAndLoad(retryError)) {
    Close();
    Log::Error("Preference store " + filePath_ + " cannot be created (" + retryError +
               "); keeping preferences in memory for this run");
  }
  Recover();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  Commit();
  Close();
}

void SqlitePreferenceStore::Recover() {
  namespace fs = std::filesystem;
  recoveredKeys_ = 0;
  std::map<std::string, PreferenceValue, std::less<>> rows, aside;
  bool whole = false;
  if (!movedAsidePath_.empty()) {
    // SQLite writes to a file it opens (the journal, the shared memory), and
    // the moved file is kept as it was found: the rows are read from a copy.
    std::error_code ec;
    const std::string copy = movedAsidePath_ + ".reading";
    fs::copy_file(movedAsidePath_, copy, fs::copy_options::overwrite_existing, ec);
    if (!ec && fs::exists(movedAsidePath_ + "-wal"))
      fs::copy_file(movedAsidePath_ + "-wal", copy + "-wal", fs::copy_options::overwrite_existing, ec);
    sqlite3* old = nullptr;
    if (!ec && sqlite3_open_v2(copy.c_str(), &old, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      whole = ReadRowsSkippingDamage(old, "prefs", rows);
      ReadRowsSkippingDamage(old, "set_aside", aside);
    }
    sqlite3_close(old);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(copy + suffix, ec);
  }
  {
    std::lock_guard lock(mutex_);
    for (auto& [key, value] : rows) {
      pending_.insert_or_assign(key, value);
      cache_.insert_or_assign(key, std::move(value));
    }
    recoveredKeys_ = static_cast<int>(cache_.size());
    if (!whole) {
      lostProgress_ = true;
      pendingNotice_ = true;
    }
  }
  for (const auto& [key, value] : aside) KeepAside(key, value);
  if (whole) {
    Log::Warning("Preference store " + filePath_ + ": recovered all " + std::to_string(recoveredKeys_) +
                 " keys from the moved file");
  } else {
    Log::Error("Preference store " + filePath_ + ": recovered " + std::to_string(recoveredKeys_) +
               " keys from the moved file; the rest of the saved progress could not be read");
  }
  Commit();
}

std::shared_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenDefault() {
  return std::make_shared<SqlitePreferenceStore>(Path::Combine(Paths::persistentDataPath(), kDefaultFileName));
}

bool SqlitePreferenceStore::Exec(const char* sql, std::string& error) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
  if (rc == SQLITE_OK) return true;
  error = std::string(msg ? msg : sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")";
  sqlite3_free(msg);
  return false;
}

bool SqlitePreferenceStore::OpenAndLoad(std::string& error) {
  cache_.clear();
  int rc = sqlite3_open_v2(filePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    error = Message(db_, rc);
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  // A second copy of the game may hold a write lock for a moment.
  sqlite3_busy_timeout(db_, 2000);

  // The first statements read the header; a file that is no database fails here.
  if (!Exec("PRAGMA journal_mode=WAL", error)) return false;
  if (!Exec("PRAGMA synchronous=NORMAL", error)) return false;

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) {
    error = Message(db_, rc);
    return false;
  }
  std::string verdict;
  while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    if (!verdict.empty()) verdict += "; ";
    verdict += text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_DONE) {
    error = Message(db_, rc);
    return false;
  }
  if (verdict != "ok") {
    error = "integrity check failed: " + verdict.substr(0, 300);
    return false;
  }

  if (!Exec(kCreateTable, error)) return false;

  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    error = Message(db_, rc);
    return false;
  }
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key = ColumnBytes(select, 0);
    if (std::optional<PreferenceValue> value = ColumnValue(select, 1, 2))
      cache_.insert_or_assign(std::move(key), std::move(*value));
    else
      Log::Warning("Preference store " + filePath_ + ": skipping a key of unknown type " +
                   std::to_string(sqlite3_column_int(select, 1)));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    error = Message(db_, rc);
    return false;
  }

  rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM set_aside", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    error = Message(db_, rc);
    return false;
  }
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    if (std::optional<PreferenceValue> value = ColumnValue(select, 1, 2))
      PreferenceStore::KeepAside(ColumnBytes(select, 0), *value);
  }
  sqlite3_finalize(select);

  rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM notes WHERE name = ?1", -1, &select, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(select, 1, kLostProgressNote, -1, SQLITE_STATIC);
    lostProgress_ = sqlite3_step(select) == SQLITE_ROW;
  }
  sqlite3_finalize(select);

  rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &upsert_,
                          nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO set_aside (key, type, value) VALUES (?1, ?2, ?3)", -1, &aside_,
                            nullptr);
  if (rc != SQLITE_OK) {
    error = Message(db_, rc);
    return false;
  }
  return true;
}

void SqlitePreferenceStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(aside_);
  upsert_ = delete_ = aside_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePreferenceStore::MoveAside(const std::string& reason) {
  std::error_code ec;
  std::string target = filePath_ + ".corrupt";
  for (int i = 1; fs::exists(fs::symlink_status(target, ec)); ++i) target = filePath_ + ".corrupt." + std::to_string(i);

  fs::rename(filePath_, target, ec);
  if (ec) {
    Log::Error("Preference store " + filePath_ + " is unreadable (" + reason + ") and cannot be moved aside (" +
               ec.message() + "); deleting it");
    fs::remove(filePath_, ec);
    target.clear();
  } else {
    Log::Error("Preference store " + filePath_ + " is unreadable (" + reason + "); moved it to " + target +
               " and started a fresh one");
  }
  // The journal belongs to the old file: keep it next to the moved copy, and
  // never let a fresh database pick it up.
  std::string wal = filePath_ + "-wal";
  if (fs::exists(fs::symlink_status(wal, ec))) {
    if (!target.empty()) fs::rename(wal, target + "-wal", ec);
    if (target.empty() || ec) fs::remove(wal, ec);
  }
  fs::remove(filePath_ + "-shm", ec);
  movedAsidePath_ = target;
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

std::optional<PreferenceValue> SqlitePreferenceStore::Get(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

void SqlitePreferenceStore::Set(std::string_view key, PreferenceValue value) {
  std::lock_guard lock(mutex_);
  auto it = cache_.find(key);
  if (it != cache_.end() && SamePreferenceValue(it->second, value)) return;
  auto p = pending_.find(key);
  if (p == pending_.end())
    pending_.emplace(std::string(key), value);
  else
    p->second = value;
  if (it == cache_.end())
    cache_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

bool SqlitePreferenceStore::Has(std::string_view key) {
  std::lock_guard lock(mutex_);
  return cache_.find(key) != cache_.end();
}

void SqlitePreferenceStore::Delete(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = cache_.find(key);
  if (it == cache_.end()) return;
  cache_.erase(it);
  auto p = pending_.find(key);
  if (p == pending_.end())
    pending_.emplace(std::string(key), std::nullopt);
  else
    p->second.reset();
}

void SqlitePreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  cache_.clear();
  pending_.clear();
  pendingClear_ = true;
}

void SqlitePreferenceStore::KeepAside(std::string_view key, const PreferenceValue& raw) {
  if (KeptAside(key)) return;
  PreferenceStore::KeepAside(key, raw);
  std::lock_guard lock(mutex_);
  pendingAside_.emplace(std::string(key), raw);
}

bool SqlitePreferenceStore::TakeLostProgressNotice() {
  std::lock_guard lock(mutex_);
  if (!lostProgress_) return false;
  lostProgress_ = false;
  pendingNotice_ = false;
  return true;
}

void SqlitePreferenceStore::Commit() {
  std::lock_guard lock(mutex_);
  CommitLocked();
}

bool SqlitePreferenceStore::CommitLocked() {
  if (!pendingClear_ && pending_.empty() && pendingAside_.empty() && !pendingNotice_) return true;
  if (!db_) {
    // Memory only: there is nowhere to keep them.
    pending_.clear();
    pendingAside_.clear();
    pendingClear_ = false;
    pendingNotice_.reset();
    return false;
  }
  std::string error;
  bool ok = Exec("BEGIN IMMEDIATE", error);
  long long rows = 0;
  if (ok && pendingClear_) ok = Exec("DELETE FROM prefs", error);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it, ++rows) {
    if (it->second) {
      BindValue(upsert_, it->first, *it->second);
      ok = Step(upsert_);
    } else {
      BindBytes(delete_, 1, it->first);
      ok = Step(delete_);
    }
  }
  for (auto it = pendingAside_.begin(); ok && it != pendingAside_.end(); ++it) {
    BindValue(aside_, it->first, it->second);
    ok = Step(aside_);
  }
  if (ok && pendingNotice_) {
    const std::string sql = *pendingNotice_
                                ? "INSERT OR IGNORE INTO notes (name) VALUES ('" + std::string(kLostProgressNote) + "')"
                                : "DELETE FROM notes WHERE name = '" + std::string(kLostProgressNote) + "'";
    ok = Exec(sql.c_str(), error);
  }
  if (ok) ok = Exec("COMMIT", error);
  if (!ok) {
    if (error.empty()) error = Message(db_, sqlite3_extended_errcode(db_));
    std::string ignored;
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK", ignored);
    // Kept pending: the next commit tries them again. Said once per run of
    // failures, not at every frame.
    if (!commitFailing_)
      Log::Error("Preference store " + filePath_ + ": saving failed: " + error +
                 "; the values are kept in memory and saved again at the next commit");
    commitFailing_ = true;
    return false;
  }
  if (commitFailing_) Log::Warning("Preference store " + filePath_ + ": saving works again");
  commitFailing_ = false;
  ++commits_;
  rowsWritten_ += rows;
  pending_.clear();
  pendingAside_.clear();
  pendingClear_ = false;
  pendingNotice_.reset();
  return true;
}

void SqlitePreferenceStore::Save() {
  std::lock_guard lock(mutex_);
  if (!db_) return;
  CommitLocked();
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy only means a reader is in the way; the data is safe in the journal.
  if (rc != SQLITE_OK && !IsLockError(rc))
    Log::Warning("Preference store " + filePath_ + ": checkpoint failed: " + Message(db_, rc));
}

std::vector<std::string> SqlitePreferenceStore::Keys() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  keys.reserve(cache_.size());
  for (const auto& [k, v] : cache_) keys.push_back(k);
  return keys;
}

}  // namespace engine
