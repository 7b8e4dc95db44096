#pragma once
// The game's everyday storage helpers, in two halves.
//
// Files: data files live in the persistent data folder under relative names
// such as "IAP/NewIAPConfig" (no extension). ReadTextFile falls back to the
// packaged resource of the same name and deciphers when asked; WriteFile
// creates the folders and enciphers when asked. A name must be a plain
// relative path (no "..", ".", empty segment, leading "/", backslash or NUL):
// names can come from remote configuration, and a data file must never land
// outside the folder. A refused name reads as missing and fails to write.
//
// Values: typed preferences with an in-memory cache (DataModule) in front of
// the preference store, the value optionally enciphered in the store (under
// its plain key). Enciphered writes are write-behind: cached at once,
// enciphered on a worker under the key's lock, written from a routine on the
// main thread; what is still pending at quit or shutdown is written then.
// Every key that passes through here is recorded in DataLoader's key list so
// the next start can preload it.
//
// Deliberate choices in the values half:
//  - a plain write (SetValue or SaveObject without enciphering) cancels a
//    pending enciphered write of the same key, which would otherwise land
//    later and put the older value back;
//  - DeleteAllKeys cancels every pending write, of this class and of
//    EncryptDecryptData, so none re-creates a key after the store was emptied;
//  - an enciphered value is never written in the clear when enciphering fails
//    (an error is logged; the cached value serves this run).
//
// Main thread only; DataModule itself is safe to share with the preload.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/storage/DataLoader.h"
#include "core/storage/MainThreadRoutines.h"
#include "core/storage/StoreValue.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/ConcurrentMap.h"
#include "engine/system/KeyedMutex.h"

namespace Utilities {

class BasicUtilities {
 public:
  // ---------------------------------------------------------------- files

  // The file's text (UTF-8), else the packaged resource's, else ""; when
  // canDecrypt, deciphered as DecipherDataText does (a text that does not
  // decipher comes through unchanged, after a warning naming the file).
  static std::string ReadTextFile(std::string_view name, bool canDecrypt);
  // A data file's text as read: plain JSON (a packaged file, a copy saved in
  // the clear) as it is, an enciphered one deciphered. Enciphered text is
  // Base64, which never begins with "{" or "[", so plain text is known before
  // the cipher is tried and only a real decipher failure is one. Nothing when
  // it does not decipher; `problem` then says why.
  static std::optional<std::string> DecipherDataText(std::string_view text, std::string* problem = nullptr);
  // Replaces the whole file (atomically), creating its folders; enciphered
  // (the bytes read as UTF-8 text) when canEncrypt. Throws engine::IOException
  // when the name is refused, the file cannot be written, or enciphering
  // fails (nothing is then written, never the plain text).
  static void WriteFile(std::string_view name, std::span<const uint8_t> data, bool canEncrypt);
  static void WriteFile(std::string_view name, std::string_view text, bool canEncrypt);
  static bool CheckIfFileExist(std::string_view name);
  // EncryptDecryptData::DecryptData with the saved-data password; the input
  // comes back unchanged (after a warning) when that fails.
  static std::string DecryptData(std::string_view encryptedData);

  // The persistent path of a data file name, or "" when the name is refused.
  static std::string PersistentPath(std::string_view name);

  // ---------------------------------------------------------------- values

  // The cached value, else the stored one (deciphered when canDecrypt), else
  // defaultValue. Never fails: a failure logs a warning and gives the default.
  template <Tarvello::Storage::StoredPrimitive T>
  static T GetValue(std::string_view key, T defaultValue, bool canDecrypt);
  template <Tarvello::Storage::StoredPrimitive T>
  static void SetValue(std::string_view key, T value, bool canEncrypt);
  // Text literals as std::string.
  static std::string GetValue(std::string_view key, const char* defaultValue, bool canDecrypt) {
    return GetValue<std::string>(key, defaultValue, canDecrypt);
  }
  static void SetValue(std::string_view key, const char* value, bool canEncrypt) {
    SetValue<std::string>(key, value, canEncrypt);
  }
  // The cached record, else the stored one parsed from JSON, else a copy of
  // defaultObject (cached, not stored). Parse failures reach the caller as
  // engine::JsonParseError.
  template <Tarvello::Storage::StoredRecord T>
  static T GetObject(std::string_view key, const T& defaultObject, bool canDecrypt);
  template <Tarvello::Storage::StoredRecord T>
  static void SaveObject(std::string_view key, const T& obj, bool canEncrypt);

  static bool HasDataKey(std::string_view key);
  static void DeleteAllKeys();
  // Adds the pair to DataModule unless the key is there already (the preload).
  static void AddKey(std::string_view key, std::string cypherText);

  // Every cached value, shared with the preload worker.
  static inline engine::ConcurrentMap<std::string, Tarvello::Storage::StoreValue> DataModule;

  // --- our additions ---

  // Enciphers and writes every pending value now (main thread). Runs by
  // itself when the engine quits or shuts down.
  static void FlushPendingWrites();
  static size_t pendingWriteCount() { return routines.size(); }
  // Null restores the hidden scene object.
  static void SetScheduler(std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler);
  static void ResetForTests();

 private:
  struct PendingWrite {
    engine::Coroutine handle;
    uint64_t id = 0;
    std::string text;
  };
  // The enciphering worker's one result, visible whole to its routine.
  struct EncryptionJob;

  // The game's SetEncryptedValue<T>: only the value's text form is used.
  static void SetEncryptedValue(std::string_view key, std::string text);
  static engine::Routine DelayedSaveEncryptedValue(std::string key, std::string text, uint64_t id);
  static void WritePlain(std::string_view key, const std::string& text);
  static void CancelPending(std::string_view key);
  static void CancelAllPending();
  static void CacheValue(std::string_view key, Tarvello::Storage::StoreValue value, bool canEncrypt);
  static Tarvello::Storage::MainThreadRoutines& Scheduler();

  // Main thread only.
  static inline std::map<std::string, PendingWrite, std::less<>> routines;
  static inline uint64_t nextWriteId_ = 0;
  static inline std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler_;
  static inline engine::KeyedMutex keyLocks_;
};

// ---------------------------------------------------------------- templates

template <Tarvello::Storage::StoredPrimitive T>
T BasicUtilities::GetValue(std::string_view key, T defaultValue, bool canDecrypt) {
  using Tarvello::Storage::StoreValue;
  try {
    const std::string k(key);
    StoreValue cached;
    if (DataModule.TryGetValue(k, cached)) {
      if (cached.Is<T>()) return cached.Get<T>();
      T converted = cached.ConvertTo<T>();
      DataModule.Set(k, StoreValue::Of(converted));
      return converted;
    }
    DataLoader::CacheKey(key, canDecrypt);
    if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
    std::string text = engine::PlayerPrefs::GetString(key);
    if (canDecrypt) text = DecryptData(text);
    T value = Tarvello::Storage::ParseStoredText<T>(text);
    DataModule.Set(k, StoreValue::Of(value));
    return value;
  } catch (const std::exception& e) {
    engine::Log::Warning(e.what());
    return defaultValue;
  }
}

template <Tarvello::Storage::StoredPrimitive T>
void BasicUtilities::SetValue(std::string_view key, T value, bool canEncrypt) {
  std::string text = Tarvello::Storage::PrimitiveText(Tarvello::Storage::ToPrimitive(value));
  if (canEncrypt) {
    SetEncryptedValue(key, std::move(text));
  } else {
    WritePlain(key, text);
  }
  CacheValue(key, Tarvello::Storage::StoreValue::Of(std::move(value)), canEncrypt);
}

template <Tarvello::Storage::StoredRecord T>
T BasicUtilities::GetObject(std::string_view key, const T& defaultObject, bool canDecrypt) {
  using Tarvello::Storage::StoreValue;
  const std::string k(key);
  StoreValue cached;
  if (DataModule.TryGetValue(k, cached)) {
    if (cached.Is<T>()) return cached.Get<T>();
    T parsed = engine::FromJsonOrThrow<T>(cached.Text());
    DataModule.Set(k, StoreValue::Of(parsed));
    return parsed;
  }
  DataLoader::CacheKey(key, canDecrypt);
  const bool stored = engine::PlayerPrefs::HasKey(key);
  std::string text = engine::PlayerPrefs::GetString(key, engine::ToJson(defaultObject));
  if (stored && canDecrypt) text = DecryptData(text);
  T parsed = engine::FromJsonOrThrow<T>(text);
  DataModule.TryAdd(k, StoreValue::Of(parsed));
  return parsed;
}

template <Tarvello::Storage::StoredRecord T>
void BasicUtilities::SaveObject(std::string_view key, const T& obj, bool canEncrypt) {
  std::string json = engine::ToJson(obj);
  CacheValue(key, Tarvello::Storage::StoreValue::Of(obj), canEncrypt);
  if (canEncrypt) {
    SetEncryptedValue(key, std::move(json));
  } else {
    WritePlain(key, json);
  }
}

}  // namespace Utilities
