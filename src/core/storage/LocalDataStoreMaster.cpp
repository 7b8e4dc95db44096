/*
 * Reads look in the cache first, then in the stored text, and fall back to the default, which is
 * saved when the key has no text. Writes update the key list, the cache and the stored text in
 * that order, and mark the key pending last. Both lists live in memory and are rewritten whole as
 * JSON when these methods change them. Read failures end in the log and the default, while storage
 * failures during a write through SetKeyValue reach the caller.
 */
#include "core/storage/LocalDataStoreMaster.h"

#include <algorithm>
#include <exception>

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/JsonExtensions.h"
#include "core/extensions/StringExtension.h"

namespace Vessik::Core::Abstraction {

engine::DateTime ILocalDataStore::ParseDate(std::string_view text) {
  return Vessik::Core::Extensions::DateTimeExtensions::ConvertDateTime(text);
}

std::string ILocalDataStore::DateText(const engine::DateTime& date) {
  return Vessik::Core::Extensions::DateTimeExtensions::ConvertDateTime(date);
}

}  // namespace Vessik::Core::Abstraction

namespace Vessik::Core::LocalDataStore::Abstraction {
namespace {

using Tarvello::Storage::StoreValue;
using Vessik::Core::Extensions::JsonExtensions;

// A read failure handed to the exception log: the message, with the failure
// it wraps kept as the nested exception.
class DataReadException : public std::runtime_error, public std::nested_exception {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

// Neither list is loaded here, because GetKeysRawData is still pure virtual while this base is
// being constructed.
LocalDataStoreMaster::LocalDataStoreMaster(std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> log)
    : Log(std::move(log)) {}

void LocalDataStoreMaster::LogWarning(const std::string& message) {
  if (Log) Log->LogWarning(kLogFeature, 0, message);
}

void LocalDataStoreMaster::ReadAllKeyInfo() {
  // The "{}" default lets a first start parse as an empty map instead of ending in the warning.
  const std::string raw = GetKeysRawData(GAMEDATA_KEYLIST_INFO_KEY, "{}");
  try {
    _dataKeysUsedInGame = JsonExtensions::FromJson<std::map<std::string, bool, std::less<>>>(raw);
  } catch (const std::exception& e) {
    // Only the flags are lost; the list is written again on the next SetKey.
    LogWarning(std::string("The key list \"") + GAMEDATA_KEYLIST_INFO_KEY +
               "\" cannot be read and starts empty: " + e.what());
    _dataKeysUsedInGame.clear();
  }
}

void LocalDataStoreMaster::ReadPendingKeyInfo() {
  const std::string raw = GetKeysRawData(PENDING_KEYS, "[]");
  try {
    _pendingKeys = JsonExtensions::FromJson<std::vector<std::string>>(raw);
  } catch (const std::exception& e) {
    LogWarning(std::string("The pending list \"") + PENDING_KEYS + "\" cannot be read and starts empty: " + e.what());
    // Keys that were waiting lose their mark and become pending again only when they are next
    // saved for synchronisation.
    _pendingKeys.clear();
  }
}

void LocalDataStoreMaster::WriteAllKeyList() {
  WriteData(GAMEDATA_KEYLIST_INFO_KEY, JsonExtensions::ToJson(_dataKeysUsedInGame));
}

void LocalDataStoreMaster::WritePendingKeyList() { WriteData(PENDING_KEYS, JsonExtensions::ToJson(_pendingKeys)); }

void LocalDataStoreMaster::UpdatePendingKeyList(std::string_view key) {
  if (std::find(_pendingKeys.begin(), _pendingKeys.end(), key) != _pendingKeys.end()) return;
  _pendingKeys.emplace_back(key);
  WritePendingKeyList();
}

std::string LocalDataStoreMaster::TextOf(const StoreValue& value) {
  // Dates must be written in the pattern ParseDate reads, since ParseText uses it to load them
  // again.
  if (value.Is<engine::DateTime>()) return DateText(value.Get<engine::DateTime>());
  return value.Text();  // primitives as text, records as compact JSON
}

void LocalDataStoreMaster::SetKeyValue(std::string_view key, StoreValue value, bool shouldEncrypt,
                                       bool willAddInPendingList, bool markPending) {
  // The list goes first because ClearLocalData finds the texts to delete through it.
  auto listed = _dataKeysUsedInGame.find(key);
  if (listed == _dataKeysUsedInGame.end() || listed->second != shouldEncrypt) {
    _dataKeysUsedInGame.insert_or_assign(std::string(key), shouldEncrypt);
    WriteAllKeyList();
  }
  // The text is taken before the value is moved into the cache.
  const std::string text = TextOf(value);
  _localDecryptedCache.insert_or_assign(std::string(key), std::move(value));
  // Only synchronised records become pending; other values are just written.
  const bool written = WriteData(key, text);
  // Marking comes after the write, so a write that throws leaves the key unmarked.
  if (markPending && willAddInPendingList && written) UpdatePendingKeyList(key);
}

StoreValue LocalDataStoreMaster::SetAndReturnDefaultValue(std::string_view key, StoreValue value, bool shouldEncrypt,
                                                          bool willAddInPendingList) {
  SetKeyValue(key, value, shouldEncrypt, willAddInPendingList, false);
  return value;
}

StoreValue LocalDataStoreMaster::GetKeyValue(std::string_view key, StoreValue defaultValue, const ValueReader& reader) {
  try {
    if (auto it = _localDecryptedCache.find(key); it != _localDecryptedCache.end()) {
      if (it->second.type() == reader.type) return it->second;
      // Only the cached type changes, not the stored text; if the conversion throws, the old entry
      // stays.
      StoreValue converted = reader.convert(it->second);
      it->second = converted;
      return converted;
    }
    const std::string raw = GetKeysRawData(key, "");
    // Defaults are listed with the flag true. GetKey("a", 5) on an empty store lists a as true and
    // writes "5"; a later SetKey("a", 7) passes false, so the list is rewritten too.
    if (raw.empty()) return SetAndReturnDefaultValue(key, defaultValue, true, false);
    const std::string text = CheckAndDecrypt(key, raw);
    if (Vessik::Core::Extensions::StringExtension::IsNullOrEmpty(text)) {
      return SetAndReturnDefaultValue(key, defaultValue, true, false);
    }
    StoreValue value = reader.parse(text);
    _localDecryptedCache.insert_or_assign(std::string(key), value);
    return value;
  } catch (const std::exception& e) {
    const std::string message = "Data read failed for " + std::string(key) + "\nERROR: " + e.what();
    if (Log) {
      Log->LogError(kLogFeature, 0, message);
      // The exception must be built inside this handler, where its nested_exception base captures
      // the failure being handled.
      Log->LogException(kLogFeature, 0, DataReadException(message));
    }
    return defaultValue;
  }
}

void LocalDataStoreMaster::ClearLocalData() {
  // The map is cleared only after this loop has used its keys. The two lists are written without
  // being listed themselves, so they are deleted by name below.
  for (const auto& [key, flag] : _dataKeysUsedInGame) ClearData(key);
  _dataKeysUsedInGame.clear();
  _localDecryptedCache.clear();
  _pendingKeys.clear();
  ClearData(GAMEDATA_KEYLIST_INFO_KEY);
  ClearData(PENDING_KEYS);
}

void LocalDataStoreMaster::UnMarkKey(std::string_view key) {
  auto it = std::find(_pendingKeys.begin(), _pendingKeys.end(), key);
  if (it == _pendingKeys.end()) return;
  _pendingKeys.erase(it);
  WritePendingKeyList();
}

void LocalDataStoreMaster::UnMarkKeys(const std::vector<std::string>& keys) {
  const size_t before = _pendingKeys.size();
  std::erase_if(_pendingKeys,
                [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); });
  // One write covers the whole batch, and none happens when no key matched.
  if (_pendingKeys.size() != before) WritePendingKeyList();
}

}  // namespace Vessik::Core::LocalDataStore::Abstraction
