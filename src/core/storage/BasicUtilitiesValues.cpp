// The values half of BasicUtilities: the cache, plain and delayed enciphered
// writes.

#include <mutex>

#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Engine.h"
#include "engine/system/ThreadPool.h"

namespace Utilities {
namespace {

std::shared_ptr<Tarvello::Storage::MainThreadRoutines> MakeDefaultWriteScheduler() {
  return std::make_shared<Tarvello::Storage::SceneObjectRoutines>("BasicUtilitiesWriter",
                                                                  [] { BasicUtilities::FlushPendingWrites(); });
}

// Built on first use and returned by reference, so that ResetForTests can put a new scheduler in
// its place.
std::shared_ptr<Tarvello::Storage::MainThreadRoutines>& DefaultWriteScheduler() {
  static std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler = MakeDefaultWriteScheduler();
  return scheduler;
}

void FlushPendingWritesOnShutdown() { BasicUtilities::FlushPendingWrites(); }

void LogPreferenceNotWritten(std::string_view key) {
  engine::Log::Error("Preference not written: enciphering failed, so the value of \"" + std::string(key) +
                     "\" stays in memory only for this run");
}

}  // namespace

// Routine and worker each hold the job through a shared_ptr, so a worker whose routine was stopped
// still has somewhere to put its result. Both fields are set under one lock: once `finished` is
// true, an empty `result` means that enciphering failed.
struct BasicUtilities::EncryptionJob {
  std::mutex mutex;
  bool finished = false;
  std::optional<std::string> result;
};

Tarvello::Storage::MainThreadRoutines& BasicUtilities::Scheduler() {
  return scheduler_ ? *scheduler_ : *DefaultWriteScheduler();
}

void BasicUtilities::SetScheduler(std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler) {
  scheduler_ = std::move(scheduler);
}

void BasicUtilities::CacheValue(std::string_view key, Tarvello::Storage::StoreValue value, bool canEncrypt) {
  const std::string k(key);
  // This test must come before Set, which would make the key look known and keep it out of the key
  // list.
  if (!DataModule.ContainsKey(k)) DataLoader::CacheKey(key, canEncrypt);
  DataModule.Set(k, std::move(value));
}

void BasicUtilities::WritePlain(std::string_view key, const std::string& text) {
  // An older enciphered write still pending would land after this one.
  CancelPending(key);
  engine::PlayerPrefs::SetString(key, text);
}

void BasicUtilities::CancelPending(std::string_view key) {
  auto it = routines.find(key);
  if (it == routines.end()) return;
  Scheduler().Stop(it->second.handle);
  // Erasing the entry matters as much as Stop: a routine that runs on regardless finds no entry
  // with its id and gives up before writing.
  routines.erase(it);
}

void BasicUtilities::CancelAllPending() {
  for (auto& [key, pending] : routines) Scheduler().Stop(pending.handle);
  routines.clear();
}

void BasicUtilities::SetEncryptedValue(std::string_view key, std::string text) {
  CancelPending(key);
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) {
    // No frame loop to run a routine on (tools): write at once.
    std::optional<std::string> stored = EncryptDecryptData::TryEncryptData(text);
    if (stored) {
      engine::PlayerPrefs::SetString(key, *stored);
    } else {
      LogPreferenceNotWritten(key);
    }
    return;
  }
  // Removing first leaves one registration however many values are written, so shutdown flushes
  // once.
  engine->shuttingDown().Remove(&FlushPendingWritesOnShutdown);
  engine->shuttingDown().Add(&FlushPendingWritesOnShutdown);
  const uint64_t id = ++nextWriteId_;
  // The entry goes in before Schedule so that the routine can find itself whenever its steps run.
  // It keeps its own copy of the text, from which FlushPendingWrites can encipher without the
  // routine.
  routines.insert_or_assign(std::string(key), PendingWrite{{}, id, text});
  engine::Coroutine handle = Scheduler().Schedule(DelayedSaveEncryptedValue(std::string(key), std::move(text), id));
  // Looked up again because the entry may have changed during Schedule; the handle is stored only
  // in the entry that still carries this id.
  auto it = routines.find(key);
  if (it != routines.end() && it->second.id == id) it->second.handle = handle;
}

// The parameters are taken by value because the routine is suspended across frames, when a view of
// the caller's key would dangle.
engine::Routine BasicUtilities::DelayedSaveEncryptedValue(std::string key, std::string text, uint64_t id) {
  auto job = std::make_shared<EncryptionJob>();
  // Waiting before the worker starts lets a quick second write of the same key stop this routine
  // before any enciphering is done.
  co_yield nullptr;

  {
    std::lock_guard lock(job->mutex);
    job->finished = false;
    job->result.reset();
  }
  engine::RunTask([job, key, text] {
    auto lock = keyLocks_.Acquire(key);
    std::optional<std::string> stored = EncryptDecryptData::TryEncryptData(text);
    // Taken only after enciphering, so the routine's check each frame never waits for the cipher.
    std::lock_guard guard(job->mutex);
    job->result = std::move(stored);
    job->finished = true;
  });
  co_yield nullptr;

  while (true) {
    {
      // The lock ends with this block, before the yield; held across a suspension, it would keep
      // the worker from delivering its result.
      std::lock_guard lock(job->mutex);
      if (job->finished) break;
    }
    co_yield nullptr;
  }
  // Taken over by a later write, a plain write or a flush.
  auto it = routines.find(key);
  // If "coins" is written with id 7 and again with id 8, the entry holds 8, so routine 7 leaves
  // here without writing its older value.
  if (it == routines.end() || it->second.id != id) co_return;
  routines.erase(it);
  std::optional<std::string> stored;
  {
    std::lock_guard lock(job->mutex);
    stored = job->result;
  }
  if (!stored) {
    LogPreferenceNotWritten(key);
    co_return;
  }
  engine::PlayerPrefs::SetString(key, *stored);
}

void BasicUtilities::FlushPendingWrites() {
  // The map is emptied first, so a routine that outlives Stop no longer finds its entry. The
  // clear() that follows is needed because a moved-from map has no guaranteed content.
  auto pending = std::move(routines);
  routines.clear();
  for (auto& [key, write] : pending) {
    Scheduler().Stop(write.handle);
    // Waits for a worker still enciphering this key; its result is not used, as the text is
    // enciphered afresh here.
    auto lock = keyLocks_.Acquire(key);
    std::optional<std::string> stored = EncryptDecryptData::TryEncryptData(write.text);
    if (stored) {
      engine::PlayerPrefs::SetString(key, *stored);
    } else {
      LogPreferenceNotWritten(key);
    }
  }
  DataLoader::FlushKeyList();
}

bool BasicUtilities::HasDataKey(std::string_view key) {
  // The cache counts as well as the store, so a value still waiting to be written is present, and
  // so is a default that GetObject has cached.
  return DataModule.ContainsKey(std::string(key)) || engine::PlayerPrefs::HasKey(key);
}

void BasicUtilities::DeleteAllKeys() {
  // Workers already running are not interrupted, but they only fill their jobs; with the entries
  // gone, no routine writes the results.
  CancelAllPending();
  EncryptDecryptData::CancelPendingWrites();
  engine::PlayerPrefs::DeleteAll();
  DataModule.Clear();
  engine::PlayerPrefs::Save();
}

void BasicUtilities::AddKey(std::string_view key, std::string cypherText) {
  // TryAdd lets a value the game has set meanwhile win over the older preloaded one. The text is
  // cached as a string and converted on the first typed read: "12" asked for as an int is then
  // cached as 12.
  DataModule.TryAdd(std::string(key), Tarvello::Storage::StoreValue::Of(std::move(cypherText)));
}

void BasicUtilities::ResetForTests() {
  routines.clear();
  nextWriteId_ = 0;
  scheduler_.reset();
  DataModule.Clear();
  DefaultWriteScheduler() = MakeDefaultWriteScheduler();
}

}  // namespace Utilities
