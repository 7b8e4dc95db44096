#pragma once
// The saved-data cipher and the enciphered string preference store.
//
// Stored form of a text: Base64 of the salt's bytes (10, written as they are)
// followed by DES-CBC/PKCS7 of the text's UTF-8; the key is PBKDF2-HMAC-SHA1 of
// the password over the salt (555 rounds, 8 bytes), the vector the salt's first
// 8 bytes. Everything is fixed, so a text always gives the same stored form;
// the store relies on that to find a preference by its enciphered name. The
// password and salt come from CipherSettings.
//
// The store keeps preference key k under the name EncryptData(k) with the
// value EncryptData(v). Writes are write-behind: SetString's value is readable
// at once, both texts are enciphered on a worker under the key's lock, and the
// result is written from a routine on the main thread a few frames later. What
// is still pending when the engine quits or shuts down is enciphered and
// written there and then, so a value set just before closing survives.
//
// Deliberate choices in this store:
//  - HasKey also answers true for a key already written, not only while a
//    write is pending;
//  - RemoveString cancels a pending write of the key, so the write never
//    brings the value back after the removal;
//  - SetString with no value (std::nullopt, the game's null) stores the empty
//    text instead of staying pending for ever and never reaching the store;
//  - a text that cannot be enciphered is never written in the clear: the
//    write is dropped with an error in the log and the value stays readable
//    from memory for the run. EncryptData itself keeps its contract (warning,
//    input handed back) for callers that only read.
//
// Main thread only, except EncryptData, DecryptData and TryEncryptData, which
// any thread may call.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/MainThreadRoutines.h"
#include "engine/system/KeyedMutex.h"

class EncryptDecryptData {
 public:
  static constexpr std::string_view startText = "!=!enc!=!";
  // PBKDF2 rounds of the key derivation.
  static constexpr int kIterations = 555;

  // From CipherSettings (throw CipherSettingsError when they cannot be loaded).
  static std::string strPassword();
  static std::string strSalt();

  // The stored form of strPlain; strPlain itself (after the warning
  // "Encrypt Exception: ...") when enciphering fails.
  static std::string EncryptData(std::string_view strPlain, std::string_view password);
  // The text of a stored form; strEncrypt itself (after the warning
  // "decrypt Exception: ...") when it is not one, so plain text passes through.
  // The 10 leading bytes are skipped, not compared with the salt.
  static std::string DecryptData(std::string_view strEncrypt, std::string_view password);
  // As DecryptData, but nothing (and no warning) when strEncrypt is not a
  // stored form; `problem` then says why.
  static std::optional<std::string> TryDecryptData(std::string_view strEncrypt, std::string_view password,
                                                   std::string* problem = nullptr);
  // As EncryptData, but nothing on failure: for writers that must never store
  // the plain text instead.
  static std::optional<std::string> TryEncryptData(std::string_view strPlain, std::string_view password);
  // The same with strPassword; also nothing (after the warning) when the
  // settings cannot be loaded, so workers and shutdown flushes never throw.
  static std::optional<std::string> TryEncryptData(std::string_view strPlain);

  static void SetString(std::string_view key, std::optional<std::string_view> value);
  // The pending value, else the stored one deciphered; "" for a key never set.
  static std::string GetString(std::string_view key);
  // A write of key is pending, or the store holds it.
  static bool HasKey(std::string_view key);
  static void RemoveString(std::string_view key);

  // Marker operations; the cipher never adds or removes the marker itself.
  static std::string AddStartText(std::string_view text);
  // text without its first 9 characters when longer than the marker, else text
  // unchanged; does not check that the marker is there.
  static std::string RemoveStartText(std::string_view text);
  static bool IsStartTextPresent(std::string_view text);

  // --- our additions ---

  // The start-up check: loads the cipher settings and OpenSSL's default
  // provider and enciphers a probe. Throws std::runtime_error with the reason;
  // the program must not go on without a working cipher.
  static void EnsureReady();
  // Enciphers and writes every pending value now (main thread), the latest per
  // key. Runs by itself when the engine quits or shuts down.
  static void FlushPendingWrites();
  // Forgets every pending write without writing it (when the whole store is
  // being deleted).
  static void CancelPendingWrites();
  static size_t pendingWriteCount() { return cachedValues.size(); }
  // Null restores the hidden scene object.
  static void SetScheduler(std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler);

  static void ResetForTests();

 private:
  struct PendingRoutine {
    engine::Coroutine handle;
    uint64_t id = 0;
  };
  // What a worker hands back to its routine.
  struct EncryptionJob;

  static engine::Routine SetViaThreadedEncryption(std::string key, std::string value, uint64_t id);
  static std::string GetRowString(std::string_view key);
  static std::vector<uint8_t> GetByteData();
  static Tarvello::Storage::MainThreadRoutines& Scheduler();
  static void StopPending(std::string_view key);
  static void WatchShutdown();

  // Main thread only.
  static inline std::map<std::string, PendingRoutine, std::less<>> routines;
  static inline std::map<std::string, std::string, std::less<>> cachedValues;
  static inline uint64_t nextWriteId_ = 0;
  static inline std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler_;
  // Workers of one key never encipher at the same time.
  static inline engine::KeyedMutex keyLocks_;
};
