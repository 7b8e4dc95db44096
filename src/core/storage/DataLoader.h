#pragma once
// The key list of the cached preference values: every key that passes through
// BasicUtilities is recorded once per run with whether its value is
// enciphered, and the list is saved as the preference "_TotalListOfKeys" a
// few seconds after the first new key (one save per cool-down). At start,
// LoadAllKeys reads the list and preloads every listed value into
// BasicUtilities::DataModule on a worker, deciphering the enciphered ones,
// before the game asks for them.
//
// Deliberate choices: a save started before LoadAllKeys first reads the
// saved list, so it adds to it instead of replacing it; a save routine that
// died with its host never blocks every later save; and keys still waiting
// when the engine quits or shuts down are saved then.

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"
#include "engine/system/ThreadPool.h"

namespace Utilities {

class DataLoader final : public engine::Behaviour {
  TRV_COMPONENT(DataLoader, "Utilities.DataLoader")

 public:
  struct KeyList {
    struct Element {
      TRV_JSON_FIELDS(Element, Key, Encrypted)
      std::string Key;
      // The value of this key is enciphered in the store.
      bool Encrypted = false;
    };
    TRV_JSON_FIELDS(KeyList, Keys)
    // In the order keys were first recorded.
    std::vector<Element> Keys;
  };

  struct LoadedData {
    bool isEncrypted = false;
    std::string Key;
    // As read from the store.
    std::string Value;
  };

  static constexpr const char* kKeyListPreference = "_TotalListOfKeys";
  static constexpr const char* kHostName = "MultithreadedDataHandler";
  // Seconds (scaled game time) between the first new key and the save.
  static inline int32_t coolDownTime = 5;
  // When false, LoadAllKeys and CacheKey do nothing.
  static inline bool UseCaching = true;

  // The preload: once at start, before any value is read.
  static void LoadAllKeys();
  // Records key (first use decides its Encrypted flag) and starts the save.
  static void CacheKey(std::string_view key, bool canEncrypt);

  // --- our additions ---

  // Saves what is waiting now (main thread). Runs by itself when the engine
  // quits or shuts down.
  static void FlushKeyList();
  // The preload's worker task (empty before LoadAllKeys).
  static const engine::Task<void>& preloadTask() { return preloadTask_; }
  // A copy of the list as known now (saved keys plus the merged new ones).
  static KeyList KeyDataSnapshot();
  static void ResetForTests();

  void OnApplicationQuit() override { FlushKeyList(); }

 private:
  static void SetAllkeys(std::vector<LoadedData> list);
  static engine::Routine DelayedExecute();
  static void SetUp();
  static void ReadSavedListOnce();
  // Merges tempList into KeyData, empties tempList and returns KeyData's JSON.
  static std::string MergeAndSerialize();

  // KeyData and tempList are shared with the save worker: listMutex_ guards
  // both, so an append of CacheKey never overlaps the merge-and-empty.
  static inline std::mutex listMutex_;
  static inline KeyList KeyData;
  static inline KeyList tempList;
  static inline bool keyListRead_ = false;  // KeyData holds the saved list

  // Main thread only.
  static inline std::set<std::string, std::less<>> keyHolder;
  static inline engine::Coroutine threadedCall;
  static inline engine::Ref<DataLoader> loaderHost;
  static inline bool isInstantiated = false;

  static inline std::mutex finalDataMutex_;
  static inline std::string finalData;
  static inline engine::Task<void> preloadTask_;
};

}  // namespace Utilities
