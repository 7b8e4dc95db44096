#pragma once
// A feature's saved keys: one small table beside the feature that lists every
// preference key it reads or writes (a key, or a family of keys made of a
// prefix and a decimal index), and whether the key is the player's progress
// or describes this device only. The feature reaches the store only through
// its table:
//
//   inline constexpr SavedKey kCarnivalKeyList[] = {
//       {"IsChallengeForCurrentWeekCompleted"},
//       {"IscarnivalParticipationPopupSurfaced"}};
//   inline constexpr SavedKeyTable kCarnivalKeys{"CarnivalChallenge", kCarnivalKeyList};
//   ...
//   kCarnivalKeys["IsChallengeForCurrentWeekCompleted"].SetFlag(true);
//
// Looking up a key the table does not list fails to compile (table[key]),
// or throws std::out_of_range for a key chosen at run time (table.at(key)),
// so a key cannot be written past its table.
//
// The program registers every table at start (SavedKeyTables::Install); the
// cloud snapshot carries the progress keys of all of them, a restore writes
// them back, and the wipe deletes them, so a key added to a table is saved,
// carried and wiped with no other edit. Global's own saved properties are
// listed in state/global's catalogue, not here. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/PreferenceStore.h"

enum class SavedKeyScope {
  // The player's progress: the cloud snapshot carries it, a restore writes it
  // back, the wipe deletes it.
  Progress,
  // Describes this installation (a cache of downloaded data, a developer
  // setting, a report sent once): it never leaves the device and the wipe
  // leaves it alone.
  DeviceOnly,
};

// Reads and writes of one key, through the preference store. Self gives key().
template <class Self>
class SavedKeyAccess {
 public:
  int32_t GetInt(int32_t defaultValue = 0) const;
  // The stored integer, if the key holds one: a value of another type gives
  // nothing and is noted as damage, with handedOut as what its reader got.
  std::optional<int32_t> FindInt(std::optional<int32_t> handedOut) const;
  void SetInt(int32_t value) const;
  float GetFloat(float defaultValue = 0.0f) const;
  void SetFloat(float value) const;
  std::string GetString(std::string_view defaultValue = {}) const;
  void SetString(std::string_view value) const;
  // A flag is the integer 1 when set; any other value or none reads false.
  bool GetFlag() const { return GetInt(0) == 1; }
  void SetFlag(bool value) const { SetInt(value ? 1 : 0); }
  // A whole table's save of one slot: the value is written unless the key is
  // missing and the value is what the table's load reads for a missing key
  // (`missingReadsAs`). A fresh profile's save of a table still at its
  // defaults then writes nothing, and a load reads back the same either way.
  void SaveInt(int32_t value, int32_t missingReadsAs) const;
  void SaveFlag(bool value) const { SaveInt(value ? 1 : 0, 0); }
  bool Has() const;
  void Delete() const;

 private:
  std::string_view Key() const { return static_cast<const Self&>(*this).key(); }
};

// One key exactly as stored.
struct SavedKey : SavedKeyAccess<SavedKey> {
  constexpr SavedKey(std::string_view k, SavedKeyScope s = SavedKeyScope::Progress) : name(k), scope(s) {}
  std::string_view name;
  SavedKeyScope scope;
  constexpr std::string_view key() const { return name; }
};

// A key built at run time: one element of a family.
class SavedKeyName : public SavedKeyAccess<SavedKeyName> {
 public:
  explicit SavedKeyName(std::string k) : key_(std::move(k)) {}
  std::string_view key() const { return key_; }

 private:
  std::string key_;
};

// The keys made of prefix and a decimal index ("isUnlocked" and 7 give
// "isUnlocked7"). Keys with more after the index (two indexes, "_") belong
// to the family as well: after the prefix come a digit and then only digits
// and underscores.
struct SavedKeyFamily {
  constexpr SavedKeyFamily(std::string_view p, SavedKeyScope s = SavedKeyScope::Progress) : prefix(p), scope(s) {}
  std::string_view prefix;
  SavedKeyScope scope;
  SavedKeyName operator()(int index) const { return SavedKeyName(std::string(prefix) + std::to_string(index)); }
  bool Matches(std::string_view key) const;
};

// One feature's keys. Plain data: a feature keeps one constexpr instance
// beside its code, and the program lists a pointer to each.
struct SavedKeyTable {
  std::string_view feature;
  std::span<const SavedKey> keys;
  std::span<const SavedKeyFamily> families = {};

  // The listed key; a key the table does not list does not compile.
  consteval const SavedKey& operator[](std::string_view key) const { return at(key); }
  // The same for a key chosen at run time: throws std::out_of_range when the
  // table does not list it.
  constexpr const SavedKey& at(std::string_view key) const {
    for (const SavedKey& k : keys)
      if (k.name == key) return k;
    throw std::out_of_range("saved key not in its feature's table");
  }
  // Element index of the family with that prefix; throws like operator[].
  SavedKeyName family(std::string_view prefix, int index) const;
  // The listed key or family the key belongs to, as its scope; nothing when
  // the table does not list it.
  std::optional<SavedKeyScope> ScopeOf(std::string_view key) const;
};

// The tables the program registered, and the walks over them.
class SavedKeyTables {
 public:
  SavedKeyTables() = delete;

  // Registers each table (once; a table given again is ignored).
  static void Install(std::span<const SavedKeyTable* const> tables);
  static std::span<const SavedKeyTable* const> All();
  // The scope of the first registered table that lists key; nothing when none does.
  static std::optional<SavedKeyScope> ScopeOf(std::string_view key);

  // The progress keys of every table that the store holds, with their
  // values, in key order: what the cloud snapshot carries.
  static std::vector<std::pair<std::string, engine::PreferenceValue>> StoredProgress();
  // Makes the progress keys of every table what values gives: each value is
  // written, and a progress key the store holds that values lacks is
  // deleted. A key in values that no table lists as progress is skipped
  // (a copy from another version of the game may carry keys this one does
  // not know, and a device-only key never comes from another device). Keys
  // in untouched keep what the store holds.
  static void RestoreProgress(const std::vector<std::pair<std::string, engine::PreferenceValue>>& values,
                              std::span<const std::string> untouched = {});
  // Deletes every stored progress key of every table.
  static void DeleteProgress();
  // Every key the store holds, listed in a table or not, with its value, in
  // key order: what a run leaves saved, for the bot's record of a run's end.
  static std::vector<std::pair<std::string, engine::PreferenceValue>> StoredValues();

  static void ResetForTests();

 private:
  static bool IsProgress(std::string_view key);
};
