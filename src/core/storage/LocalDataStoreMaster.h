#pragma once
// The logic of the local data store: an in-memory cache in front of one text
// per key, the persisted list of keys in use ("__list": key -> shouldEncrypt)
// and the persisted list of keys waiting for synchronisation ("__pendList").
// Where the texts live is left to three storage operations (LocalFileDataStore
// keeps one file per key).
//
// The shouldEncrypt flag is recorded and nowhere applied: values are kept as
// plain text whatever it says, as the game's store does.
//
// Single-threaded: one store is used from one thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/LoggerInterfaces.h"
#include "core/storage/ILocalDataStore.h"

namespace Vessik::Core::LocalDataStore::Abstraction {

class LocalDataStoreMaster : public Vessik::Core::Abstraction::ILocalDataStore {
 public:
  static constexpr const char* GAMEDATA_KEYLIST_INFO_KEY = "__list";
  static constexpr const char* PENDING_KEYS = "__pendList";
  // The feature name of this store's log lines.
  static constexpr const char* kLogFeature = "DataStore";

  explicit LocalDataStoreMaster(std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> log);

  std::vector<std::string>& PendingKeys() override { return _pendingKeys; }
  void ClearLocalData() override;
  void UnMarkKey(std::string_view key) override;
  void UnMarkKeys(const std::vector<std::string>& keys) override;

  // Every key written, with its shouldEncrypt flag (for tools and tests).
  const std::map<std::string, bool, std::less<>>& dataKeysUsedInGame() const { return _dataKeysUsedInGame; }

 protected:
  void set_PendingKeys(std::vector<std::string> keys) { _pendingKeys = std::move(keys); }

  // The stored text, or defaultValue when there is none or it is blank.
  virtual std::string GetKeysRawData(std::string_view key, std::string_view defaultValue) = 0;
  // True once written; failures throw engine::IOException.
  virtual bool WriteData(std::string_view key, std::string_view value) = 0;
  // Deletes the key's text when there is one.
  virtual void ClearData(std::string_view key) = 0;

  // Construction of a concrete store calls these two, once its storage works.
  void ReadAllKeyInfo();
  void ReadPendingKeyInfo();
  void WriteAllKeyList();
  void WritePendingKeyList();
  void UpdatePendingKeyList(std::string_view key);

  Tarvello::Storage::StoreValue GetKeyValue(std::string_view key, Tarvello::Storage::StoreValue defaultValue,
                                            const ValueReader& reader) override;
  void SetKeyValue(std::string_view key, Tarvello::Storage::StoreValue value, bool shouldEncrypt,
                   bool willAddInPendingList, bool markPending) override;

  std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> Log;
  std::map<std::string, Tarvello::Storage::StoreValue, std::less<>> _localDecryptedCache;
  std::map<std::string, bool, std::less<>> _dataKeysUsedInGame;
  std::vector<std::string> _pendingKeys;

 private:
  Tarvello::Storage::StoreValue SetAndReturnDefaultValue(std::string_view key, Tarvello::Storage::StoreValue value,
                                                         bool shouldEncrypt, bool willAddInPendingList);
  // Values are kept plain: the text comes back unchanged.
  std::string CheckAndDecrypt(std::string_view key, std::string raw) { return raw; }
  static std::string TextOf(const Tarvello::Storage::StoreValue& value);
  void LogWarning(const std::string& message);
};

}  // namespace Vessik::Core::LocalDataStore::Abstraction
