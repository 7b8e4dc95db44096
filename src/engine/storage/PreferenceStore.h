#pragma once
// The key-value store behind PlayerPrefs. One store is installed as an engine
// service: the SQLite file on the desktop, the memory store in tests.
//
// A key holds exactly one typed value (int32, float32 or UTF-8 text); setting a
// key with another type replaces the old value and its type. Keys are compared
// byte for byte (case-sensitive) and may hold any bytes. Stores are safe to
// call from any thread, although the game only uses them from the main thread.
//
// Writes are read back at once and made durable in batches: everything set
// since the last Commit becomes durable together, as one transaction, when
// Commit runs (the program commits once at the end of every frame).
//
// Damage: a value found under its key with another type than its reader
// expects (text where coins are an int) is damage, not a missing key. The
// reader gets its fallback; the store logs the key once, keeps the raw value
// aside where no player-value walk (Keys, snapshots, resets, cloud saves) sees
// it, and refuses to overwrite the damaged key with the fallback it handed out:
// only a different value, which is the player's own new value, replaces it.

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Alternatives in this order: int32, float32, text. The index doubles as the
// type number stored on disk, so do not reorder.
using PreferenceValue = std::variant<int32_t, float, std::string>;

// Same type and same value; floats bit for bit (NaN payloads and -0.0 count).
bool SamePreferenceValue(const PreferenceValue& a, const PreferenceValue& b);

// The record of a store's keys coming and going that KeySetVersion and
// KeyChangesSince answer from: a version for each change, the changes one at
// a time since the last wholesale one (at most kKept, the oldest go first).
class KeyChangeLog {
 public:
  struct Change {
    std::string key;
    bool added = false;
  };
  static constexpr size_t kKept = 4096;

  KeyChangeLog();
  uint64_t version() const { return version_; }
  void Changed(std::string_view key, bool added);
  // Every key may have changed (a load, a clear): what came before is not said.
  void Replaced();
  bool Since(uint64_t version, std::vector<Change>& changes) const;

 private:
  uint64_t version_;
  uint64_t from_;
  std::deque<std::pair<uint64_t, Change>> changes_;
};

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // The value of key, or nothing when the key is absent.
  virtual std::optional<PreferenceValue> Get(std::string_view key) = 0;
  // Readable at once; durable at the next Commit.
  virtual void Set(std::string_view key, PreferenceValue value) = 0;
  virtual bool Has(std::string_view key) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Commits, then tidies up (e.g. folds the journal into the main file).
  virtual void Save() = 0;
  // All keys, sorted byte-wise (for the developer panel and tests).
  virtual std::vector<std::string> Keys() = 0;
  // Moves on whenever a key may have come or gone (not when a value
  // changes), to a number no store has given before, so a walk over the keys
  // may keep what it found while it stays; 0 for a store that does not say.
  virtual uint64_t KeySetVersion() { return 0; }
  // The keys that came (added) and went since the store was at `version`, in
  // the order they did; false when it cannot say (a version it was never at,
  // older than what it keeps, keys replaced wholesale since, or a store that
  // keeps no such record): the walk then lists the keys again.
  using KeyChange = KeyChangeLog::Change;
  virtual bool KeyChangesSince(uint64_t version, std::vector<KeyChange>& changes) { return false; }

  // Makes every write since the last commit durable, all of them or none.
  virtual void Commit() {}

  // The raw value of a damaged key, kept where player-value walks do not go.
  virtual void KeepAside(std::string_view key, const PreferenceValue& raw);
  virtual std::optional<PreferenceValue> KeptAside(std::string_view key);
  // True once after the store found its file broken and could not bring back
  // all of the player's progress; the menu tells the player when it is.
  virtual bool TakeLostProgressNotice() { return false; }

  // --- the damage guard, shared by every store (PlayerPrefs calls these) ---
  // A reader expected another type than `found` under key and was handed
  // `handedOut` in its stored form (nothing: the reader saw an absent key).
  // `problem` says what is wrong with `found` in the error line.
  void NoteDamaged(std::string_view key, const PreferenceValue& found, std::optional<PreferenceValue> handedOut,
                   std::string_view problem = "not the type it is read as");
  // Whether setting key to value changes nothing: the store holds that value,
  // or the key is damaged and value is what its reader was handed.
  bool Unchanged(std::string_view key, const PreferenceValue& value);
  // Whether deleting key would only throw away a damaged value whose reader
  // was handed "absent".
  bool DeleteWouldDropDamage(std::string_view key);

 private:
  std::mutex damageMutex_;
  // Damaged keys not yet replaced by a new value, with what their reader got.
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> damaged_;
  std::map<std::string, PreferenceValue, std::less<>> keptAside_;
};

// Keeps everything in memory; what PlayerPrefs installs when nothing else is.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::optional<PreferenceValue> Get(std::string_view key) override;
  void Set(std::string_view key, PreferenceValue value) override;
  bool Has(std::string_view key) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}
  std::vector<std::string> Keys() override;
  uint64_t KeySetVersion() override;
  bool KeyChangesSince(uint64_t version, std::vector<KeyChange>& changes) override;

 private:
  std::mutex mutex_;
  std::map<std::string, PreferenceValue, std::less<>> values_;
  KeyChangeLog keyLog_;
};

}  // namespace engine
