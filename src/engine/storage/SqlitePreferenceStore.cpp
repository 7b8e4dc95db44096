#include "engine/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/storage/PreferenceWrites.h"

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

// Numbers are written as integers, texts as blobs. A row whose value is
// stored otherwise was changed outside the game: SQLite would read a text
// as 0 and a number as its digits.
bool StoredAsWritten(sqlite3_stmt* stmt, int typeColumn, int valueColumn) {
  const int stored = sqlite3_column_type(stmt, valueColumn);
  switch (sqlite3_column_int(stmt, typeColumn)) {
    case kTypeInt:
      return stored == SQLITE_INTEGER && sqlite3_column_int64(stmt, valueColumn) >= INT32_MIN &&
             sqlite3_column_int64(stmt, valueColumn) <= INT32_MAX;
    case kTypeFloat:
      return stored == SQLITE_INTEGER && sqlite3_column_int64(stmt, valueColumn) >= 0 &&
             sqlite3_column_int64(stmt, valueColumn) <= UINT32_MAX;
    case kTypeString:
      return stored == SQLITE_BLOB;
    default:
      return true;
  }
}

// The value as it is stored, for keeping a row that is not stored as written.
PreferenceValue RawColumnValue(sqlite3_stmt* stmt, int valueColumn) {
  switch (sqlite3_column_type(stmt, valueColumn)) {
    case SQLITE_INTEGER:
      return PreferenceValue(std::to_string(sqlite3_column_int64(stmt, valueColumn)));
    case SQLITE_FLOAT:
      return PreferenceValue(std::to_string(sqlite3_column_double(stmt, valueColumn)));
    default:
      return PreferenceValue(ColumnBytes(stmt, valueColumn));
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

using Rows = std::map<std::string, PreferenceValue, std::less<>>;

// Reads every row of a prefs table that the damaged file still gives up. A
// broken page ends a scan early, so after a forward scan stops on an error a
// backward scan picks up the rows beyond the damage. A row not stored as it
// was written goes to `odd`. True when nothing stood in the way.
bool ReadRowsSkippingDamage(sqlite3* db, const std::string& table, Rows& rows, Rows& odd) {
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
      if (!StoredAsWritten(stmt, 1, 2))
        odd.insert_or_assign(key, RawColumnValue(stmt, 2));
      else if (std::optional<PreferenceValue> value = ColumnValue(stmt, 1, 2))
        rows.insert_or_assign(key, std::move(*value));
      if (last) *last = std::move(key);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
  };
  if (scan("SELECT key, type, value FROM " + table + " ORDER BY key", &lastForward)) return true;
  scan("SELECT key, type, value FROM " + table + (lastForward ? " WHERE key > ?1" : "") + " ORDER BY key DESC",
       nullptr);
  return false;
}

bool IsLockError(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only what SQLite reports as a damaged file, or as no database at all, is
// damage. A full disk, an I/O error, a read-only folder or a lock says
// nothing about the file.
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A path as an SQLite file name URI.
std::string FileUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    }
  }
  return uri;
}

bool HasWalFrames(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path + "-wal", ec);
  return !ec && size > 0;
}

// What the file at `path` gives up, read without writing a byte of it. A file
// whose journal index cannot be made (a full disk, a read-only folder) is read
// as it stands, which is the whole of it when no journal is left beside it.
struct ReadInPlace {
  bool read = false;   // the file was opened and its rows looked at
  bool whole = false;  // every row came back
  Rows rows, aside, odd;

  explicit ReadInPlace(const std::string& path) {
    for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
      if (std::strstr(mode, "immutable") && HasWalFrames(path)) break;
      sqlite3* db = nullptr;
      const std::string uri = FileUri(path) + mode;
      if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
          SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        rows.clear();
        odd.clear();
        whole = ReadRowsSkippingDamage(db, "prefs", rows, odd);
        if (whole || !rows.empty()) {
          Rows asideOdd;
          ReadRowsSkippingDamage(db, "set_aside", aside, asideOdd);
          read = true;
        }
      }
      sqlite3_close(db);
      if (read) return;
    }
    whole = false;
  }
};

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string filePath) : filePath_(std::move(filePath)) {
  std::error_code ec;
  fs::path parent = fs::path(filePath_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string error;
  int failedCode = SQLITE_OK;
  if (OpenAndLoad(error, failedCode)) {
    OfferMovedFiles();
    return;
  }
  Close();

  if (!IsDamage(failedCode)) {
    PlayFromTheFileInMemory(error, failedCode);
    return;
  }
  if (!MoveAside(error)) return;
  std::string retryError;
  int retryCode = SQLITE_OK;
  if (!OpenAndLoad(retryError, retryCode)) {
    Close();
    Log::Error("Preference store " + filePath_ + " cannot be created (" + retryError +
               "); keeping preferences in memory for this run");
  }
  Recover();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  {
    std::lock_guard lock(mutex_);
    if (PreferenceCommitsHeld() && !pending_.empty())
      Log::Warning("Preference store " + filePath_ + ": closed while " + std::to_string(pending_.size()) +
                   " writes wait for the progress they belong with; they are not saved");
    CommitLocked(/*reopenNow=*/true, /*whole=*/true);
  }
  Close();
}

void SqlitePreferenceStore::PlayFromTheFileInMemory(const std::string& error, int code) {
  std::error_code ec;
  const bool exists = fs::exists(fs::symlink_status(filePath_, ec));
  if (!exists) {
    // Nothing is there to lose: what this run saves goes to the file once
    // it can be made.
    reopenable_ = true;
    Log::Error("Preference store " + filePath_ + " cannot be created (" + error +
               "); keeping preferences in memory for this run and trying again to save them");
    return;
  }
  const ReadInPlace file(filePath_);
  if (file.read) PlayOn(file.rows, file.aside, file.odd);
  // Writing is tried again only over a file read whole: the values in
  // memory then are the file's own, changed by this run.
  reopenable_ = file.read && file.whole;
  const std::string why = IsLockError(code) ? " is locked by another process (" : " cannot be opened for writing (";
  if (reopenable_) {
    Log::Error("Preference store " + filePath_ + why + error + "); the file is kept as it is, its " +
               std::to_string(file.rows.size()) +
               " keys are played on in memory, and saving is tried again until the file can be written");
  } else {
    Log::Error("Preference store " + filePath_ + why + error +
               "); the file is kept as it is and cannot be read whole either (" + std::to_string(file.rows.size()) +
               " keys read); keeping preferences in memory for this run, writing nothing to the file");
  }
}

// The rows of a file the store will not write, as this run's values, with
// its kept-aside values and its rows not stored as written kept aside here.
void SqlitePreferenceStore::PlayOn(const Rows& rows, const Rows& aside, const Rows& odd) {
  {
    std::lock_guard lock(mutex_);
    cache_.clear();
    cache_.insert(rows.begin(), rows.end());
    KeysChanged();
  }
  for (const auto& [key, value] : aside) PreferenceStore::KeepAside(key, value);
  for (const auto& [key, value] : odd) PreferenceStore::KeepAside(key, value);
}

void SqlitePreferenceStore::Recover() {
  recoveredKeys_ = 0;
  bool whole = false;
  if (!movedAsidePath_.empty()) {
    const ReadInPlace moved(movedAsidePath_);
    whole = moved.whole;
    Bring(moved.rows, moved.aside, moved.odd);
    NoteOffered(movedAsidePath_);
  }
  {
    std::lock_guard lock(mutex_);
    recoveredKeys_ = static_cast<int>(cache_.size());
    if (!whole) {
      lostProgress_ = true;
      pendingNotice_ = true;
    }
  }
  if (whole) {
    Log::Warning("Preference store " + filePath_ + ": recovered all " + std::to_string(recoveredKeys_) +
                 " keys from the moved file");
  } else {
    Log::Error("Preference store " + filePath_ + ": recovered " + std::to_string(recoveredKeys_) +
               " keys from the moved file; the rest of the saved progress could not be read");
  }
  Commit();
}

void SqlitePreferenceStore::Bring(const Rows& rows, const Rows& aside, const Rows& odd) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : rows) {
      pending_.insert_or_assign(key, value);
      cache_.insert_or_assign(key, value);
    }
    KeysChanged();
    keptBackOnly_ = false;
  }
  for (const auto& [key, value] : aside) KeepAside(key, value);
  for (const auto& [key, value] : odd) KeepAside(key, value);
}

// A file moved aside at an earlier start is read again once. Its rows come
// back when they are more than the store holds: the earlier start then could
// not read it (a full disk refused the copy it read from, say), and the
// player played on as a new one. Otherwise the store already has them.
void SqlitePreferenceStore::OfferMovedFiles() {
  std::error_code ec;
  const fs::path own(filePath_);
  const fs::path folder = own.has_parent_path() ? own.parent_path() : fs::path(".");
  const std::string stem = own.filename().string() + ".corrupt";
  std::vector<std::string> moved;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(stem, 0) != 0) continue;
    const std::string rest = name.substr(stem.size());
    if (!rest.empty() && (rest[0] != '.' || rest.find_first_not_of("0123456789", 1) != std::string::npos)) continue;
    moved.push_back(entry.path().string());
  }
  std::sort(moved.begin(), moved.end());
  bool brought = false;
  for (const std::string& path : moved) {
    if (!NoteOffered(path)) continue;
    const ReadInPlace file(path);
    size_t held;
    {
      std::lock_guard lock(mutex_);
      held = cache_.size();
    }
    if (file.rows.size() > held) {
      Bring(file.rows, file.aside, file.odd);
      brought = true;
      Log::Warning("Preference store " + filePath_ + ": brought back " + std::to_string(file.rows.size()) +
                   " keys from " + path + ", moved aside at an earlier start and not read back then");
    } else {
      Log::Info("Preference store " + filePath_ + ": " + path + ", moved aside at an earlier start, holds " +
                std::to_string(file.rows.size()) + " keys and the store " + std::to_string(held) +
                "; its keys were brought back then");
    }
  }
  if (brought) Commit();
}

bool SqlitePreferenceStore::NoteOffered(const std::string& path) {
  if (!db_) return false;
  sqlite3_stmt* insert = nullptr;
  bool added = false;
  if (sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO notes (name) VALUES (?1)", -1, &insert, nullptr) == SQLITE_OK) {
    const std::string note = "read back " + fs::path(path).filename().string();
    sqlite3_bind_text(insert, 1, note.c_str(), static_cast<int>(note.size()), SQLITE_TRANSIENT);
    added = sqlite3_step(insert) == SQLITE_DONE && sqlite3_changes(db_) > 0;
  }
  sqlite3_finalize(insert);
  return added;
}

std::shared_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenDefault() {
  return std::make_shared<SqlitePreferenceStore>(Path::Combine(Paths::persistentDataPath(), kDefaultFileName));
}

void SqlitePreferenceStore::InstallDefault(Engine& engine) {
  if (dynamic_cast<SqlitePreferenceStore*>(engine.FindService<PreferenceStore>())) return;
  engine.SetService<PreferenceStore>(OpenDefault());
}

bool SqlitePreferenceStore::Exec(const char* sql, std::string& error) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
  if (rc == SQLITE_OK) return true;
  error = std::string(msg ? msg : sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")";
  sqlite3_free(msg);
  return false;
}

bool SqlitePreferenceStore::OpenAndLoad(std::string& error, int& code) {
  cache_.clear();
  // (Load's rows follow: the version is moved on before any is read.)
  KeysChanged();
  return Open(error, code) && Load(error, code);
}

bool SqlitePreferenceStore::Open(std::string& error, int& code) {
  auto failed = [&](int rc) {
    code = db_ ? sqlite3_extended_errcode(db_) : rc;
    if (code == SQLITE_OK) code = rc;
    error = Message(db_, rc);
    return false;
  };
  int rc = sqlite3_open_v2(filePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(db_, 1);
  // A second copy of the game may hold a write lock for a moment.
  sqlite3_busy_timeout(db_, 2000);

  // The first statements read the header; a file that is no database fails here.
  if (!Exec("PRAGMA journal_mode=WAL", error)) return failed(sqlite3_extended_errcode(db_));
  if (!Exec("PRAGMA synchronous=NORMAL", error)) return failed(sqlite3_extended_errcode(db_));

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  std::string verdict;
  while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    if (!verdict.empty()) verdict += "; ";
    verdict += text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_DONE) return failed(rc);
  if (verdict != "ok") {
    code = SQLITE_CORRUPT;
    error = "integrity check failed: " + verdict.substr(0, 300);
    return false;
  }

  if (!Exec(kCreateTable, error)) return failed(sqlite3_extended_errcode(db_));

  rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &upsert_,
                          nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO set_aside (key, type, value) VALUES (?1, ?2, ?3)", -1, &aside_,
                            nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  return true;
}

bool SqlitePreferenceStore::Load(std::string& error, int& code) {
  auto failed = [&](int rc) {
    code = sqlite3_extended_errcode(db_);
    if (code == SQLITE_OK) code = rc;
    error = Message(db_, rc);
    return false;
  };
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  std::vector<std::pair<std::string, PreferenceValue>> odd;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key = ColumnBytes(select, 0);
    if (!StoredAsWritten(select, 1, 2)) {
      odd.emplace_back(std::move(key), RawColumnValue(select, 2));
    } else if (std::optional<PreferenceValue> value = ColumnValue(select, 1, 2)) {
      cache_.insert_or_assign(std::move(key), std::move(*value));
    } else {
      Log::Warning("Preference store " + filePath_ + ": skipping a key of unknown type " +
                   std::to_string(sqlite3_column_int(select, 1)));
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return failed(rc);

  rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM set_aside", -1, &select, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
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

  // A row changed outside the game reads as missing, so its reader takes its
  // default; the stored value is kept aside, as a value of the wrong type is.
  for (const auto& [key, raw] : odd) {
    Log::Error("Preference store " + filePath_ + ": the value of \"" + LogQuote(key, 48) +
               "\" is not stored as the game writes it; it reads as missing and is kept aside");
    KeepAside(key, raw);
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

bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
  std::error_code ec;
  std::string target = filePath_ + ".corrupt";
  for (int i = 1; fs::exists(fs::symlink_status(target, ec)); ++i) target = filePath_ + ".corrupt." + std::to_string(i);

  // The journal belongs to the old file and goes with it: a fresh database
  // must never pick it up.
  const std::string wal = filePath_ + "-wal";
  const bool hasWal = fs::exists(fs::symlink_status(wal, ec));
  std::error_code moveError;
  fs::rename(filePath_, target, moveError);
  if (!moveError && hasWal) {
    fs::rename(wal, target + "-wal", moveError);
    if (moveError) {
      std::error_code back;
      fs::rename(target, filePath_, back);
    }
  }
  if (moveError) {
    // Nothing is deleted: the damaged file stays where it is, what can be
    // read of it is played on in memory, and nothing is written to it.
    const ReadInPlace file(filePath_);
    PlayOn(file.rows, file.aside, file.odd);
    Log::Error("Preference store " + filePath_ + " is unreadable (" + reason + ") and cannot be moved aside (" +
               moveError.message() + "); it is kept where it is, and its " + std::to_string(file.rows.size()) +
               " readable keys are kept in memory for this run");
    return false;
  }
  Log::Error("Preference store " + filePath_ + " is unreadable (" + reason + "); moved it to " + target +
             " and started a fresh one");
  // The shared-memory index holds no values; it goes with the file too.
  if (fs::exists(fs::symlink_status(filePath_ + "-shm", ec))) fs::rename(filePath_ + "-shm", target + "-shm", ec);
  movedAsidePath_ = target;
  return true;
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
  if (p == pending_.end()) {
    pending_.emplace(std::string(key), value);
    keptBackOnly_ = false;
  } else
    p->second = value;
  if (it == cache_.end()) {
    cache_.emplace(std::string(key), std::move(value));
    keyLog_.Changed(key, true);
    if (!keysToSort_) sortedKeys_.emplace(std::lower_bound(sortedKeys_.begin(), sortedKeys_.end(), key), key);
  } else {
    it->second = std::move(value);
  }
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
  keyLog_.Changed(key, false);
  if (!keysToSort_) {
    const auto at = std::lower_bound(sortedKeys_.begin(), sortedKeys_.end(), key);
    if (at != sortedKeys_.end() && *at == key) sortedKeys_.erase(at);
  }
  auto p = pending_.find(key);
  if (p == pending_.end()) {
    pending_.emplace(std::string(key), std::nullopt);
    keptBackOnly_ = false;
  } else
    p->second.reset();
}

void SqlitePreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  cache_.clear();
  KeysChanged();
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

bool SqlitePreferenceStore::Reopen(bool now) {
  const auto at = std::chrono::steady_clock::now();
  if (!now && lastReopen_ && at - *lastReopen_ < kReopenEvery) return false;
  lastReopen_ = at;
  std::string error;
  int code = SQLITE_OK;
  if (Open(error, code)) {
    reopenable_ = false;
    Log::Warning("Preference store " + filePath_ + ": the file can be written again; saving what was kept in memory");
    return true;
  }
  Close();
  if (IsDamage(code)) {
    reopenable_ = false;
    Log::Error("Preference store " + filePath_ + " is reported damaged (" + error +
               "); nothing more is written to it this run");
  }
  return false;
}

bool SqlitePreferenceStore::CommitLocked(bool reopenNow, bool whole) {
  if (PreferenceCommitsHeld()) return true;  // written with what the hold waits for
  const bool othersDue = pendingClear_ || !pendingAside_.empty() || pendingNotice_;
  const unsigned long long serial = PreferenceKeepBackSerial();
  // Most frames set nothing but tallies already waiting: nothing to write,
  // found without asking again of each row.
  if (!whole && !othersDue && keptBackOnly_ && keptBackSerial_ == serial) return true;
  // The rows this commit writes: all of them, or all but the tallies a
  // frame's commit leaves waiting (a clear of the table takes everything).
  std::vector<Pending::iterator> rowsDue;
  for (auto it = pending_.begin(); it != pending_.end(); ++it)
    if (whole || pendingClear_ || !PreferenceKeptBackFromCommit(it->first)) rowsDue.push_back(it);
  if (!othersDue && rowsDue.empty()) {
    keptBackOnly_ = true;
    keptBackSerial_ = serial;
    return true;
  }
  if (!db_ && !(reopenable_ && Reopen(reopenNow))) {
    if (reopenable_) return false;  // kept for when the file can be written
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
  for (auto row = rowsDue.begin(); ok && row != rowsDue.end(); ++row, ++rows) {
    const Pending::iterator it = *row;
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
  if (const PreferenceCommitObserver& observer = CurrentPreferenceCommitObserver(); observer && rows > 0) {
    std::vector<std::string> keys;
    keys.reserve(rowsDue.size());
    for (const Pending::iterator& row : rowsDue) keys.push_back(row->first);
    observer(keys);
  }
  for (const Pending::iterator& row : rowsDue) pending_.erase(row);
  pendingAside_.clear();
  pendingClear_ = false;
  pendingNotice_.reset();
  keptBackOnly_ = true;
  keptBackSerial_ = serial;
  return true;
}

void SqlitePreferenceStore::Save() {
  std::lock_guard lock(mutex_);
  CommitLocked(/*reopenNow=*/true, /*whole=*/true);
  if (!db_) return;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy only means a reader is in the way; the data is safe in the journal.
  if (rc != SQLITE_OK && !IsLockError(rc))
    Log::Warning("Preference store " + filePath_ + ": checkpoint failed: " + Message(db_, rc));
}

uint64_t SqlitePreferenceStore::KeySetVersion() {
  std::lock_guard lock(mutex_);
  return keyLog_.version();
}

bool SqlitePreferenceStore::KeyChangesSince(uint64_t version, std::vector<KeyChange>& changes) {
  std::lock_guard lock(mutex_);
  return keyLog_.Since(version, changes);
}

void SqlitePreferenceStore::KeysChanged() {
  keyLog_.Replaced();
  keysToSort_ = true;
  sortedKeys_.clear();
}

std::vector<std::string> SqlitePreferenceStore::Keys() {
  std::lock_guard lock(mutex_);
  if (keysToSort_) {
    sortedKeys_.clear();
    sortedKeys_.reserve(cache_.size());
    for (const auto& [k, v] : cache_) sortedKeys_.push_back(k);
    std::sort(sortedKeys_.begin(), sortedKeys_.end());
    keysToSort_ = false;
  }
  return sortedKeys_;
}

}  // namespace engine
