#include "core/savedkeys/SavedKeys.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/savedkeys/SavedKeyStore.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

template <class Self>
int32_t SavedKeyAccess<Self>::GetInt(int32_t defaultValue) const {
  return PlayerPrefs::GetInt(Key(), defaultValue);
}
template <class Self>
std::optional<int32_t> SavedKeyAccess<Self>::FindInt(std::optional<int32_t> handedOut) const {
  return PlayerPrefs::FindInt(Key(), handedOut);
}
template <class Self>
void SavedKeyAccess<Self>::SetInt(int32_t value) const {
  PlayerPrefs::SetInt(Key(), value);
}
template <class Self>
void SavedKeyAccess<Self>::SaveInt(int32_t value, int32_t missingReadsAs) const {
  if (value == missingReadsAs && !Has()) return;
  SetInt(value);
}
template <class Self>
float SavedKeyAccess<Self>::GetFloat(float defaultValue) const {
  return PlayerPrefs::GetFloat(Key(), defaultValue);
}
template <class Self>
void SavedKeyAccess<Self>::SetFloat(float value) const {
  PlayerPrefs::SetFloat(Key(), value);
}
template <class Self>
std::string SavedKeyAccess<Self>::GetString(std::string_view defaultValue) const {
  return PlayerPrefs::GetString(Key(), defaultValue);
}
template <class Self>
void SavedKeyAccess<Self>::SetString(std::string_view value) const {
  PlayerPrefs::SetString(Key(), value);
}
template <class Self>
bool SavedKeyAccess<Self>::Has() const {
  return PlayerPrefs::HasKey(Key());
}
template <class Self>
void SavedKeyAccess<Self>::Delete() const {
  PlayerPrefs::DeleteKey(Key());
}

template class SavedKeyAccess<SavedKey>;
template class SavedKeyAccess<SavedKeyName>;

bool SavedKeyFamily::Matches(std::string_view key) const {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
  const std::string_view rest = key.substr(prefix.size());
  if (rest[0] < '0' || rest[0] > '9') return false;
  return std::all_of(rest.begin(), rest.end(), [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
}

SavedKeyName SavedKeyTable::family(std::string_view prefix, int index) const {
  for (const SavedKeyFamily& f : families)
    if (f.prefix == prefix) return f(index);
  throw std::out_of_range("no family \"" + std::string(prefix) + "\" in the saved-key table of " +
                          std::string(feature));
}

std::optional<SavedKeyScope> SavedKeyTable::ScopeOf(std::string_view key) const {
  for (const SavedKey& k : keys)
    if (k.name == key) return k.scope;
  for (const SavedKeyFamily& f : families)
    if (f.Matches(key)) return f.scope;
  return std::nullopt;
}

namespace {

std::vector<const SavedKeyTable*>& InstalledTables() {
  static std::vector<const SavedKeyTable*> tables;
  return tables;
}

// The store's progress keys in key order, under the store's key-set version:
// while no key comes or goes a snapshot reads their values only, and when
// some do, only those are looked up in the tables (the store is listed
// again only when it cannot say which came and went).
struct ProgressKeys {
  uint64_t version = 0;
  std::vector<std::string> keys;
};
ProgressKeys& ProgressKeysFound() {
  static ProgressKeys found;
  return found;
}

// Every installed table's keys and family prefixes, each with the first
// claim on it in the order a walk over the tables meets them (table, then its
// keys before its families, then the families in their order): a key never
// asked about is found with a few look-ups, where the walk compared it with
// every key and family of every table (some ten thousand instructions a key,
// and a new player's second save meets about two thousand new keys). A
// look-up costs about what remembering its answer would, so none is kept.
struct Claim {
  size_t order = 0;
  SavedKeyScope scope = SavedKeyScope::Progress;
};
using ClaimIndex = std::unordered_map<std::string_view, Claim>;
// A name's first two characters as one number.
size_t StartOf(std::string_view name) {
  return static_cast<size_t>(static_cast<unsigned char>(name[0])) << 8 | static_cast<unsigned char>(name[1]);
}
struct TableIndex {
  bool built = false;
  ClaimIndex keys;
  ClaimIndex prefixes;
  // The first two characters of every key and prefix: a key that starts with
  // none of them is no table's, found without a look-up (most keys a save
  // meets are Global's own, which no table lists). Of no use once a name is
  // shorter than two characters.
  std::bitset<65536> starts;
  bool anyStart = false;
};
TableIndex& IndexOfTables() {
  static TableIndex index;
  return index;
}

const TableIndex& BuiltIndex(std::span<const SavedKeyTable* const> tables) {
  TableIndex& index = IndexOfTables();
  if (index.built) return index;
  size_t order = 0;
  auto start = [&index](std::string_view name) {
    if (name.size() < 2)
      index.anyStart = true;
    else
      index.starts.set(StartOf(name));
  };
  for (const SavedKeyTable* table : tables) {
    for (const SavedKey& k : table->keys) {
      index.keys.emplace(k.name, Claim{order++, k.scope});
      start(k.name);
    }
    for (const SavedKeyFamily& f : table->families) {
      index.prefixes.emplace(f.prefix, Claim{order++, f.scope});
      start(f.prefix);
    }
  }
  index.built = true;
  return index;
}

bool IsIndexCharacter(char c) { return (c >= '0' && c <= '9') || c == '_'; }

// What the walk over the tables would answer: the earliest claim among the
// key's own name and each prefix it could be a family's member of (a prefix
// followed by a digit and then only digits and underscores).
std::optional<SavedKeyScope> FirstClaim(const TableIndex& index, std::string_view key) {
  if (!index.anyStart && key.size() >= 2 && !index.starts.test(StartOf(key))) return std::nullopt;
  std::optional<Claim> first;
  auto consider = [&first](const ClaimIndex& claims, std::string_view name) {
    if (const auto at = claims.find(name); at != claims.end() && (!first || at->second.order < first->order))
      first = at->second;
  };
  consider(index.keys, key);
  size_t tail = key.size();
  while (tail > 0 && IsIndexCharacter(key[tail - 1])) --tail;
  for (size_t p = tail; p < key.size(); ++p)
    if (key[p] >= '0' && key[p] <= '9') consider(index.prefixes, key.substr(0, p));
  if (!first) return std::nullopt;
  return first->scope;
}

void ForgetWhatWasFound() {
  ProgressKeysFound() = ProgressKeys{};
  IndexOfTables() = TableIndex{};
}

}  // namespace

void SavedKeyTables::Install(std::span<const SavedKeyTable* const> tables) {
  ForgetWhatWasFound();
  std::vector<const SavedKeyTable*>& installed = InstalledTables();
  for (const SavedKeyTable* table : tables) {
    if (table && std::find(installed.begin(), installed.end(), table) == installed.end()) installed.push_back(table);
  }
}

std::span<const SavedKeyTable* const> SavedKeyTables::All() { return InstalledTables(); }

std::optional<SavedKeyScope> SavedKeyTables::ScopeOf(std::string_view key) {
  return FirstClaim(BuiltIndex(All()), key);
}

bool SavedKeyTables::IsProgress(std::string_view key) { return ScopeOf(key) == SavedKeyScope::Progress; }

std::vector<std::pair<std::string, engine::PreferenceValue>> SavedKeyTables::StoredProgress() {
  std::vector<std::pair<std::string, engine::PreferenceValue>> values;
  engine::PreferenceStore& store = PlayerPrefs::store();
  ProgressKeys& found = ProgressKeysFound();
  const uint64_t version = store.KeySetVersion();
  std::vector<engine::PreferenceStore::KeyChange> changes;
  if (version != 0 && found.version != 0 && version != found.version && store.KeyChangesSince(found.version, changes)) {
    for (const engine::PreferenceStore::KeyChange& change : changes) {
      // A key come that is no progress key is not searched for in the list.
      if (change.added && !IsProgress(change.key)) continue;
      const auto at = std::lower_bound(found.keys.begin(), found.keys.end(), change.key);
      const bool listed = at != found.keys.end() && *at == change.key;
      if (change.added && !listed) found.keys.insert(at, change.key);
      if (!change.added && listed) found.keys.erase(at);
    }
    found.version = version;
  } else if (version == 0 || version != found.version) {
    found.keys.clear();
    for (std::string& key : store.Keys())
      if (IsProgress(key)) found.keys.push_back(std::move(key));
    found.version = version;
  }
  for (const std::string& key : found.keys) {
    if (std::optional<engine::PreferenceValue> value = store.Get(key)) values.emplace_back(key, std::move(*value));
  }
  return values;
}

void SavedKeyTables::RestoreProgress(const std::vector<std::pair<std::string, engine::PreferenceValue>>& values,
                                     std::span<const std::string> untouched) {
  std::set<std::string, std::less<>> restored(untouched.begin(), untouched.end());
  for (const auto& [key, value] : values) {
    if (!IsProgress(key) || !restored.insert(key).second) continue;
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      PlayerPrefs::SetInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      PlayerPrefs::SetFloat(key, *f);
    } else {
      PlayerPrefs::SetString(key, std::get<std::string>(value));
    }
  }
  for (const std::string& key : PlayerPrefs::store().Keys()) {
    if (IsProgress(key) && !restored.contains(key)) PlayerPrefs::DeleteKey(key);
  }
}

void SavedKeyTables::DeleteProgress() {
  for (const std::string& key : PlayerPrefs::store().Keys()) {
    if (IsProgress(key)) PlayerPrefs::DeleteKey(key);
  }
}

std::vector<std::pair<std::string, engine::PreferenceValue>> SavedKeyTables::StoredValues() {
  std::vector<std::pair<std::string, engine::PreferenceValue>> values;
  engine::PreferenceStore& store = PlayerPrefs::store();
  for (const std::string& key : store.Keys()) {
    if (std::optional<engine::PreferenceValue> value = store.Get(key)) values.emplace_back(key, std::move(*value));
  }
  return values;
}

void SavedKeyTables::ResetForTests() {
  InstalledTables().clear();
  ForgetWhatWasFound();
}

std::optional<std::string> SavedKeyStore::FindString(std::string_view key) { return PlayerPrefs::FindString(key); }

std::optional<engine::PreferenceValue> SavedKeyStore::FindValue(std::string_view key) {
  return PlayerPrefs::store().Get(key);
}

void SavedKeyStore::NoteDamaged(std::string_view key, const engine::PreferenceValue& found,
                                const engine::PreferenceValue& handedOut, std::string_view problem) {
  PlayerPrefs::store().NoteDamaged(key, found, handedOut, problem);
}

void SavedKeyStore::DeleteEverything() { PlayerPrefs::DeleteAll(); }

uint64_t SavedKeyStore::KeySetVersion() { return PlayerPrefs::store().KeySetVersion(); }

bool SavedKeyStore::KeyChangesSince(uint64_t version, std::vector<engine::PreferenceStore::KeyChange>& changes) {
  return PlayerPrefs::store().KeyChangesSince(version, changes);
}
