#pragma once
// The desktop preference store: one SQLite file, usually "prefs.sqlite" in the
// persistent data folder.
//
// Durability: Set, Delete and DeleteAll change memory at once and are kept as
// pending writes (the last one per key); Commit writes them all in one
// transaction, in WAL mode with synchronous=NORMAL. The program commits at the
// end of every frame, on a scene change and at quit, so a killed or crashed
// process loses at most the frame it died in, never anything committed before;
// a power cut may lose the last few commits but never leaves a broken file.
// The tallies (PreferenceHolds.h) wait for a whole commit: a Save, a hold's,
// the first after a hold, the closing.
// Save commits and checkpoints the journal; closing the store commits.
// A commit that fails is rolled back and its writes are tried again at the
// next one.
//
// All values are read into memory when the file is opened and reads are served
// from there. Keys and values are always bound as parameters, never spliced
// into SQL. Open one store per file per process: a second instance would not
// see the first one's writes.
//
// A file SQLite reports as damaged or as no database is renamed aside
// ("prefs.sqlite.corrupt", then ".corrupt.1", ...) with its journal, the error
// is logged, and a fresh file is started with every row that can still be read
// from the old one (read in place, read-only, so the moved file stays as it
// was found). When rows were lost, the store raises its lost-progress notice
// once. A moved file is read back once more at the next start that finds it
// unread, and its rows come back when they are more than the store holds.
//
// A file that cannot be reached (a full disk, an I/O error, a read-only
// folder, a lock) is never moved or changed: its rows are read in place, play
// goes on in memory with an error logged, and writing is tried again (at a
// Save, at closing, and every few seconds of commits) until the file takes
// the writes. If the file cannot be read whole either, nothing is written to
// it this run. If a damaged file cannot be moved, it stays where it is and
// what can be read of it is played on in memory. The store deletes no file.
//
// A row not stored the way the game writes it (a text in a number's row)
// reads as missing, with an error naming its key, and is kept aside. Damaged
// values kept aside live in the table "set_aside", the notice and the moved
// files read back in "notes"; neither is a player value.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Engine;

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr const char* kDefaultFileName = "prefs.sqlite";

  explicit SqlitePreferenceStore(std::string filePath);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // The store at kDefaultFileName in the persistent data folder.
  static std::shared_ptr<SqlitePreferenceStore> OpenDefault();
  // OpenDefault's store as the engine's preference store, unless the engine
  // has a SQLite store already (one store per file: a second would not see
  // the first one's writes). Any other store in place (the memory store the
  // first call without one installs) gives way to it.
  static void InstallDefault(Engine& engine);

  std::optional<PreferenceValue> Get(std::string_view key) override;
  void Set(std::string_view key, PreferenceValue value) override;
  bool Has(std::string_view key) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  std::vector<std::string> Keys() override;
  uint64_t KeySetVersion() override;
  bool KeyChangesSince(uint64_t version, std::vector<KeyChange>& changes) override;
  void Commit() override;
  void KeepAside(std::string_view key, const PreferenceValue& raw) override;
  bool TakeLostProgressNotice() override;

  const std::string& filePath() const { return filePath_; }
  // False when the file could not be opened at all and only memory is used.
  bool persistent() const { return db_ != nullptr; }
  // Where an unreadable file was moved at open; empty when none was.
  const std::string& movedAsidePath() const { return movedAsidePath_; }
  // Rows brought back from the moved file at open; -1 when none was moved.
  int recoveredKeys() const { return recoveredKeys_; }
  // Transactions committed and key rows written (or deleted) by them, since open.
  int commits() const { return commits_; }
  long long rowsWritten() const { return rowsWritten_; }

 private:
  using Rows = std::map<std::string, PreferenceValue, std::less<>>;
  // How often commits try again to open a file that could not be written.
  static constexpr std::chrono::seconds kReopenEvery{3};

  bool OpenAndLoad(std::string& error, int& code);
  // Opens the file for writing and checks it; reads no row.
  bool Open(std::string& error, int& code);
  // Reads the rows, the kept-aside values and the notice of an open file.
  bool Load(std::string& error, int& code);
  void Close();
  // False when the file could not be moved (it is then read in place).
  bool MoveAside(const std::string& reason);
  void PlayFromTheFileInMemory(const std::string& error, int code);
  bool Exec(const char* sql, std::string& error);
  bool Step(sqlite3_stmt* stmt);
  // whole: the tallies too (a Save, the closing), not only what a frame's
  // commit writes (engine/storage/PreferenceHolds.h).
  bool CommitLocked(bool reopenNow = false, bool whole = false);
  bool Reopen(bool now);
  void Recover();
  void OfferMovedFiles();
  // Rows of a file the store will not write, taken as this run's values.
  void PlayOn(const Rows& rows, const Rows& aside, const Rows& odd);
  // Rows read from a moved file, over what the store holds.
  void Bring(const Rows& rows, const Rows& aside, const Rows& odd);
  // True the first time a moved file is noted as read back.
  bool NoteOffered(const std::string& path);

  std::string filePath_;
  std::string movedAsidePath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* aside_ = nullptr;
  std::mutex mutex_;
  // Every key's value, by a hash of the key: the game reads keys many times
  // a frame, and a look-up here is a hash and one compare of the text where
  // a sorted map compared it at each of a dozen levels (Keys() sorts).
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>> cache_;
  // Moved on at every change of cache_'s keys (see KeySetVersion).
  KeyChangeLog keyLog_;
  // cache_'s keys in byte order, kept in step with a key set or deleted
  // alone and sorted again at the next Keys() after the keys were replaced
  // wholesale (the cloud snapshot lists them at every save).
  std::vector<std::string> sortedKeys_;
  bool keysToSort_ = true;
  void KeysChanged();
  // Writes since the last commit: a value, or nothing for a deletion.
  using Pending = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;
  Pending pending_;
  // Every row in pending_ is one the last commit left waiting, under the
  // keep-back serial noted with it, and none has been added since: a frame's
  // commit then has no row to write.
  bool keptBackOnly_ = false;
  unsigned long long keptBackSerial_ = 0;
  std::map<std::string, PreferenceValue, std::less<>> pendingAside_;
  bool pendingClear_ = false;
  // The notice row to write (true) or delete (false) at the next commit.
  std::optional<bool> pendingNotice_;
  bool lostProgress_ = false;
  bool commitFailing_ = false;
  // The file could not be written at open but was read whole (or is not
  // there): commits keep their writes and try the file again.
  bool reopenable_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastReopen_;
  int recoveredKeys_ = -1;
  int commits_ = 0;
  long long rowsWritten_ = 0;
};

}  // namespace engine
