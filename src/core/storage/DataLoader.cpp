/*
 * Keeps a saved list of the preference keys in use and fills the value cache from it at start.
 * LoadAllKeys reads the list and the stored values on the calling thread, then a worker deciphers
 * them and adds them to the cache. During the run, CacheKey puts new keys in a waiting list; after
 * a delay, a routine lets a worker merge them into the known list and serialize it, then writes
 * the JSON itself. Both paths that write the list call ReadSavedListOnce before merging, since
 * otherwise the keys of earlier runs would be lost.
 */
#include "core/storage/DataLoader.h"

#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Utilities {
namespace {

void FlushKeyListOnShutdown() { DataLoader::FlushKeyList(); }

DataLoader::KeyList ParseKeyList(const std::string& text) {
  std::optional<DataLoader::KeyList> list = engine::FromJson<DataLoader::KeyList>(text);
  if (!list) {
    // Only the preload suffers (values are still read on demand); the list
    // is rebuilt from the keys used from now on.
    engine::Log::Warning(std::string("The saved key list \"") + DataLoader::kKeyListPreference +
                         "\" cannot be read and starts empty");
    return {};
  }
  return *std::move(list);
}

}  // namespace

void DataLoader::ReadSavedListOnce() {
  if (keyListRead_) return;
  // The default is an empty list's JSON, so a first run parses normally and gives no warning.
  KeyList saved = ParseKeyList(engine::PlayerPrefs::GetString(kKeyListPreference, engine::ToJson(KeyList{})));
  std::lock_guard lock(listMutex_);
  // Keys merged before the list was read stay, after the saved ones.
  for (auto& element : KeyData.Keys) {
    bool known = false;
    // With A and B saved and B and C in memory, the result is A, B, C, and B keeps its saved flag.
    for (const auto& s : saved.Keys) known = known || s.Key == element.Key;
    if (!known) saved.Keys.push_back(std::move(element));
  }
  KeyData = std::move(saved);
  keyListRead_ = true;
}

void DataLoader::LoadAllKeys() {
  if (!UseCaching) return;
  ReadSavedListOnce();
  std::vector<LoadedData> list;
  // Iterating over a copy keeps listMutex_ free during the store reads.
  for (const auto& element : KeyDataSnapshot().Keys) {
    if (engine::PlayerPrefs::HasKey(element.Key)) {
      list.push_back({element.Encrypted, element.Key, engine::PlayerPrefs::GetString(element.Key)});
    }
    // Listed keys count as seen even without a stored value, so using them later does not start a
    // save of an unchanged list.
    keyHolder.insert(element.Key);
  }
  SetAllkeys(std::move(list));
}

void DataLoader::SetAllkeys(std::vector<LoadedData> list) {
  preloadTask_ = engine::RunTask([list = std::move(list)] {
    for (const auto& item : list) {
      // Caught per item, so one value that throws does not end the preload of the rest.
      try {
        std::string value = item.isEncrypted
                                ? EncryptDecryptData::DecryptData(item.Value, EncryptDecryptData::strPassword())
                                : item.Value;
        BasicUtilities::AddKey(item.Key, std::move(value));
      } catch (const std::exception& e) {
        engine::Log::Error("Preloading \"" + item.Key + "\" failed: " + e.what());
      }
    }
  });
}

void DataLoader::SetUp() {
  if (loaderHost) return;
  // Made again when the engine that held it is gone.
  engine::GameObject* go = engine::GameObject::Create(kHostName);
  // The host must outlive scene changes, as the save routine runs on it.
  engine::DontDestroyOnLoad(go);
  loaderHost = go->AddComponent<DataLoader>();
  isInstantiated = true;
}

void DataLoader::CacheKey(std::string_view key, bool canEncrypt) {
  if (!UseCaching) return;
  engine::Engine* engine = engine::Engine::TryCurrent();
  // This exit comes before the key enters keyHolder; marked as seen here, it would be skipped by
  // later calls and never reach the list.
  if (!engine) return;  // nothing to host the save on; the key is met again next run
  SetUp();
  if (keyHolder.find(key) != keyHolder.end()) return;
  keyHolder.emplace(key);
  {
    std::lock_guard lock(listMutex_);
    tempList.Keys.push_back({std::string(key), canEncrypt});
  }
  engine->shuttingDown().Remove(&FlushKeyListOnShutdown);
  engine->shuttingDown().Add(&FlushKeyListOnShutdown);
  // IsRunning, not merely set: a routine that died with its host never clears
  // its handle, and would otherwise stop every later save.
  if (!threadedCall.IsRunning()) threadedCall = loaderHost->StartCoroutine(DelayedExecute());
}

std::string DataLoader::MergeAndSerialize() {
  // One lock spans merge, emptying and serializing, so a key added by CacheKey meanwhile is either
  // in this JSON or still waiting in tempList.
  std::lock_guard lock(listMutex_);
  for (auto& element : tempList.Keys) {
    bool known = false;
    for (const auto& k : KeyData.Keys) known = known || k.Key == element.Key;
    // An element's flag never changes once it is in the list.
    if (!known) KeyData.Keys.push_back(std::move(element));
  }
  tempList.Keys.clear();
  return engine::ToJson(KeyData);
}

engine::Routine DataLoader::DelayedExecute() {
  co_yield engine::WaitForSeconds(static_cast<float>(coolDownTime));
  {
    std::lock_guard lock(finalDataMutex_);
    // An empty finalData means "not ready". Without this, the JSON of an earlier save would end
    // the wait below at once and be written again. Even an empty list serializes to some text, so
    // the wait does end.
    finalData.clear();
  }
  // Done before the worker starts, because the worker merges into KeyData and the preference is
  // read here, in the routine.
  ReadSavedListOnce();
  engine::RunTask([] {
    // Serialized before finalDataMutex_ is taken, so the routine's check is held up only for the
    // move.
    std::string json = MergeAndSerialize();
    std::lock_guard lock(finalDataMutex_);
    finalData = std::move(json);
  });
  const std::function<bool()> serialized = [] {
    std::lock_guard lock(finalDataMutex_);
    return !finalData.empty();
  };
  co_yield engine::WaitUntil(serialized);
  co_yield nullptr;
  std::string json;
  {
    std::lock_guard lock(finalDataMutex_);
    json = finalData;
  }
  engine::PlayerPrefs::SetString(kKeyListPreference, json);
  co_yield nullptr;
  threadedCall = {};
}

void DataLoader::FlushKeyList() {
  {
    // The lock is released before the calls below, which take listMutex_ themselves; std::mutex
    // cannot be locked twice by one thread.
    std::lock_guard lock(listMutex_);
    if (tempList.Keys.empty()) return;
  }
  ReadSavedListOnce();
  engine::PlayerPrefs::SetString(kKeyListPreference, MergeAndSerialize());
}

DataLoader::KeyList DataLoader::KeyDataSnapshot() {
  std::lock_guard lock(listMutex_);
  return KeyData;
}

void DataLoader::ResetForTests() {
  {
    std::lock_guard lock(listMutex_);
    KeyData = {};
    tempList = {};
    keyListRead_ = false;
  }
  keyHolder.clear();
  threadedCall = {};
  loaderHost = nullptr;
  isInstantiated = false;
  coolDownTime = 5;
  UseCaching = true;
  {
    std::lock_guard lock(finalDataMutex_);
    finalData.clear();
  }
  // After this wait no preload worker can add values to DataModule; valid() covers a run in which
  // LoadAllKeys started none.
  if (preloadTask_.valid()) preloadTask_.Wait();
  preloadTask_ = {};
}

}  // namespace Utilities
