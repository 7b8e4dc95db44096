#pragma once
// The desktop preference store: one SQLite file, usually "prefs.sqlite" in the
// persistent data folder.
//
// Durability: every Set, Delete and DeleteAll is its own committed transaction
// before the call returns, in WAL mode with synchronous=NORMAL. A killed or
// crashed process loses nothing that was set; a power cut may lose the last
// few writes but never leaves a broken file. Save only checkpoints the journal.
//
// All values are read into memory when the file is opened and reads are served
// from there; writes go to the file first, then to memory. Keys and values are
// always bound as parameters, never spliced into SQL. Open one store per file
// per process: a second instance would not see the first one's writes.
//
// A file that cannot be opened or fails its integrity check is renamed aside
// ("prefs.sqlite.corrupt", then ".corrupt.1", ...), the error is logged, and a
// fresh file is started. If even a fresh file cannot be made, the store keeps
// working from memory for this run and logs an error.

#include <memory>
#include <string>

#include "engine/storage/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr const char* kDefaultFileName = "prefs.sqlite";

  explicit SqlitePreferenceStore(std::string filePath);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // The store at kDefaultFileName in the persistent data folder.
  static std::shared_ptr<SqlitePreferenceStore> OpenDefault();

  std::optional<PreferenceValue> Get(std::string_view key) override;
  void Set(std::string_view key, PreferenceValue value) override;
  bool Has(std::string_view key) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  std::vector<std::string> Keys() override;

  const std::string& filePath() const { return filePath_; }
  // False when the file could not be opened at all and only memory is used.
  bool persistent() const { return db_ != nullptr; }
  // Where an unreadable file was moved at open; empty when none was.
  const std::string& movedAsidePath() const { return movedAsidePath_; }

 private:
  bool OpenAndLoad(std::string& error);
  void Close();
  void MoveAside(const std::string& reason);
  bool Exec(const char* sql, std::string& error);
  bool Step(sqlite3_stmt* stmt, const char* what);

  std::string filePath_;
  std::string movedAsidePath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::mutex mutex_;
  std::map<std::string, PreferenceValue, std::less<>> cache_;
};

}  // namespace engine
