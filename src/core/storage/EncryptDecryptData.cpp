#include "core/storage/EncryptDecryptData.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "core/crypto/CipherSettings.h"
#include "core/crypto/CryptoUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/ThreadPool.h"

namespace {

using Corvane::Framework::Cryptography::CipherSettings;
using Corvane::Framework::Cryptography::CryptoUtils;
namespace crypto = engine::crypto;

std::shared_ptr<Tarvello::Storage::MainThreadRoutines>& DefaultEncryptedWriteScheduler() {
  static std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler =
      std::make_shared<Tarvello::Storage::SceneObjectRoutines>("EncryptDecryptDataWriter",
                                                               [] { EncryptDecryptData::FlushPendingWrites(); });
  return scheduler;
}

void FlushEncryptedWritesOnShutdown() { EncryptDecryptData::FlushPendingWrites(); }

// The DES key of a password over the salt. Every text of a run is
// enciphered with the same password and salt, and the derivation's 555
// rounds cost more than the cipher itself, so the last key is kept; the
// workers share it.
crypto::Bytes DesKey(std::string_view password, const std::vector<uint8_t>& salt) {
  static std::mutex mutex;
  static std::string lastPassword;
  static std::vector<uint8_t> lastSalt;
  static crypto::Bytes lastKey;
  std::lock_guard lock(mutex);
  if (lastKey.empty() || lastPassword != password || lastSalt != salt) {
    lastKey = crypto::Pbkdf2HmacSha1(crypto::AsBytes(password), salt, EncryptDecryptData::kIterations, 8);
    lastPassword = std::string(password);
    lastSalt = salt;
  }
  return lastKey;
}

// One DES round trip under a fixed key of its own: whether the provider
// that loaded can encipher at all. Not the saved data's key, whose
// derivation costs the start-up more than the probe and waits for the first
// value enciphered or read; the derivation is the default provider's, which
// OpenSSL always has.
bool DesRoundTrips() {
  static constexpr uint8_t kProbeKey[8] = {0x3b, 0x5d, 0x71, 0x0e, 0xa4, 0x96, 0xc2, 0x1f};
  constexpr std::string_view kProbe = "probe";
  try {
    crypto::SymmetricAlgorithm des = crypto::SymmetricAlgorithm::CreateDes();
    des.set_Key(crypto::ByteView(kProbeKey));
    des.set_IV(crypto::ByteView(kProbeKey));
    return crypto::ToString(des.Decrypt(des.Encrypt(crypto::AsBytes(kProbe)))) == kProbe;
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Encrypt Exception: ") + e.what());
    return false;
  }
}

void LogEncryptedPreferenceNotWritten(std::string_view key) {
  engine::Log::Error("Encrypted preference not written: enciphering failed, so the value of \"" + std::string(key) +
                     "\" stays in memory only for this run");
}

}  // namespace

// What a worker hands back to its routine. The routine polls it once a frame;
// both results become visible together, under the lock.
struct EncryptDecryptData::EncryptionJob {
  EncryptionJob(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  const std::string key;
  const std::string value;

  void Clear() {
    std::lock_guard lock(mutex);
    finished = false;
    encryptedKey.reset();
    encryptedValue.reset();
  }
  void Finish(std::optional<std::string> k, std::optional<std::string> v) {
    std::lock_guard lock(mutex);
    encryptedKey = std::move(k);
    encryptedValue = std::move(v);
    finished = true;
  }

  std::mutex mutex;
  bool finished = false;
  std::optional<std::string> encryptedKey;
  std::optional<std::string> encryptedValue;
};

std::string EncryptDecryptData::strPassword() { return CipherSettings::savedDataPassword(); }
std::string EncryptDecryptData::strSalt() { return CipherSettings::savedDataSalt(); }

std::vector<uint8_t> EncryptDecryptData::GetByteData() {
  const std::string salt = strSalt();
  return {salt.begin(), salt.end()};
}

std::optional<std::string> EncryptDecryptData::TryEncryptData(std::string_view strPlain, std::string_view password) {
  try {
    crypto::EnsureProviders();
    const std::vector<uint8_t> salt = GetByteData();
    crypto::SymmetricAlgorithm des = crypto::SymmetricAlgorithm::CreateDes();
    des.set_Key(DesKey(password, salt));
    des.set_IV(crypto::ByteView(salt).first(8));
    crypto::Bytes stored = salt;
    const crypto::Bytes cipher = des.Encrypt(crypto::AsBytes(strPlain));
    stored.insert(stored.end(), cipher.begin(), cipher.end());
    return crypto::Base64Encode(stored);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Encrypt Exception: ") + e.what());
    return std::nullopt;
  }
}

std::optional<std::string> EncryptDecryptData::TryEncryptData(std::string_view strPlain) {
  std::string password;
  try {
    password = strPassword();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Encrypt Exception: ") + e.what());
    return std::nullopt;
  }
  return TryEncryptData(strPlain, password);
}

std::string EncryptDecryptData::EncryptData(std::string_view strPlain, std::string_view password) {
  std::optional<std::string> stored = TryEncryptData(strPlain, password);
  return stored ? *std::move(stored) : std::string(strPlain);
}

std::string EncryptDecryptData::DecryptData(std::string_view strEncrypt, std::string_view password) {
  std::string problem;
  std::optional<std::string> plain = TryDecryptData(strEncrypt, password, &problem);
  if (plain) return *std::move(plain);
  engine::Log::Warning("decrypt Exception: " + problem);
  return std::string(strEncrypt);
}

std::optional<std::string> EncryptDecryptData::TryDecryptData(std::string_view strEncrypt, std::string_view password,
                                                              std::string* problem) {
  try {
    crypto::EnsureProviders();
    const crypto::Bytes bytes = crypto::Base64Decode(strEncrypt);
    const std::vector<uint8_t> salt = GetByteData();
    // The leading salt copy is skipped unread: the key always comes from the
    // configured salt.
    const size_t skip = std::min(bytes.size(), salt.size());
    crypto::SymmetricAlgorithm des = crypto::SymmetricAlgorithm::CreateDes();
    des.set_Key(DesKey(password, salt));
    des.set_IV(crypto::ByteView(salt).first(8));
    return engine::File::DecodeText(des.Decrypt(crypto::ByteView(bytes).subspan(skip)));
  } catch (const std::exception& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
}

void EncryptDecryptData::EnsureReady() {
  try {
    CipherSettings::Current();
    crypto::EnsureProviders();
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("The saved-data cipher cannot start: ") + e.what());
  }
  // Only a real round trip tells that DES enciphers.
  if (!DesRoundTrips()) {
    throw std::runtime_error("The saved-data cipher cannot start: DES does not encipher (see the log)");
  }
}

// ---------------------------------------------------------------- the store

Tarvello::Storage::MainThreadRoutines& EncryptDecryptData::Scheduler() {
  return scheduler_ ? *scheduler_ : *DefaultEncryptedWriteScheduler();
}

void EncryptDecryptData::SetScheduler(std::shared_ptr<Tarvello::Storage::MainThreadRoutines> scheduler) {
  scheduler_ = std::move(scheduler);
}

void EncryptDecryptData::WatchShutdown() {
  if (engine::Engine* e = engine::Engine::TryCurrent()) {
    // Once per engine, however often it is called.
    e->shuttingDown().Remove(&FlushEncryptedWritesOnShutdown);
    e->shuttingDown().Add(&FlushEncryptedWritesOnShutdown);
  }
}

void EncryptDecryptData::StopPending(std::string_view key) {
  auto it = routines.find(key);
  if (it == routines.end()) return;
  Scheduler().Stop(it->second.handle);
  routines.erase(it);
}

void EncryptDecryptData::SetString(std::string_view key, std::optional<std::string_view> value) {
  const std::string text(value.value_or(std::string_view{}));
  StopPending(key);
  if (!engine::Engine::TryCurrent()) {
    // No frame loop to run a routine on (tools): write at once.
    cachedValues.erase(std::string(key));
    std::optional<std::string> name = TryEncryptData(key);
    std::optional<std::string> stored = TryEncryptData(text);
    if (name && stored) {
      engine::PlayerPrefs::SetString(*name, *stored);
    } else {
      LogEncryptedPreferenceNotWritten(key);
    }
    return;
  }
  cachedValues.insert_or_assign(std::string(key), text);
  WatchShutdown();
  const uint64_t id = ++nextWriteId_;
  // Registered before the first step runs, so the routine finds itself.
  routines.insert_or_assign(std::string(key), PendingRoutine{{}, id});
  engine::Coroutine handle = Scheduler().Schedule(SetViaThreadedEncryption(std::string(key), text, id));
  auto it = routines.find(key);
  if (it != routines.end() && it->second.id == id) it->second.handle = handle;
}

engine::Routine EncryptDecryptData::SetViaThreadedEncryption(std::string key, std::string value, uint64_t id) {
  auto job = std::make_shared<EncryptionJob>(std::move(key), std::move(value));
  co_yield nullptr;

  job->Clear();
  engine::RunTask([job] {
    auto lock = keyLocks_.Acquire(job->key);
    std::optional<std::string> k = TryEncryptData(job->key);
    std::optional<std::string> v = TryEncryptData(job->value);
    job->Finish(std::move(k), std::move(v));
  });
  co_yield nullptr;

  while (true) {
    {
      std::lock_guard lock(job->mutex);
      if (job->finished) break;
    }
    co_yield nullptr;
  }
  // A later SetString, RemoveString or flush has taken this key over; a
  // scheduler that cannot stop routines at once still never writes stale data.
  auto it = routines.find(job->key);
  if (it == routines.end() || it->second.id != id) co_return;
  routines.erase(it);

  std::optional<std::string> name, stored;
  {
    std::lock_guard lock(job->mutex);
    name = job->encryptedKey;
    stored = job->encryptedValue;
  }
  if (!name || !stored) {
    LogEncryptedPreferenceNotWritten(job->key);
    co_return;  // the value stays in cachedValues for this run
  }
  engine::PlayerPrefs::SetString(*name, *stored);
  cachedValues.erase(job->key);
}

void EncryptDecryptData::FlushPendingWrites() {
  if (cachedValues.empty()) return;
  auto pending = std::move(cachedValues);
  cachedValues.clear();
  for (auto& [key, routine] : routines) Scheduler().Stop(routine.handle);
  routines.clear();
  for (const auto& [key, value] : pending) {
    auto lock = keyLocks_.Acquire(key);
    std::optional<std::string> name = TryEncryptData(key);
    std::optional<std::string> stored = TryEncryptData(value);
    if (name && stored) {
      engine::PlayerPrefs::SetString(*name, *stored);
    } else {
      LogEncryptedPreferenceNotWritten(key);
    }
  }
}

void EncryptDecryptData::CancelPendingWrites() {
  for (auto& [key, routine] : routines) Scheduler().Stop(routine.handle);
  routines.clear();
  cachedValues.clear();
}

std::string EncryptDecryptData::GetRowString(std::string_view key) {
  return engine::PlayerPrefs::GetString(EncryptData(key, strPassword()), "");
}

std::string EncryptDecryptData::GetString(std::string_view key) {
  if (auto it = cachedValues.find(key); it != cachedValues.end()) return it->second;
  const std::string raw = GetRowString(key);
  // Nothing stored: skip the decipher and its warning about an empty text.
  if (raw.empty()) return {};
  return DecryptData(raw, strPassword());
}

bool EncryptDecryptData::HasKey(std::string_view key) {
  if (cachedValues.find(key) != cachedValues.end()) return true;
  return engine::PlayerPrefs::HasKey(EncryptData(key, strPassword()));
}

void EncryptDecryptData::RemoveString(std::string_view key) {
  StopPending(key);
  if (auto it = cachedValues.find(key); it != cachedValues.end()) cachedValues.erase(it);
  const std::string name = EncryptData(key, strPassword());
  if (engine::PlayerPrefs::HasKey(name)) engine::PlayerPrefs::DeleteKey(name);
}

// ---------------------------------------------------------------- marker

std::string EncryptDecryptData::AddStartText(std::string_view text) {
  return std::string(startText) + std::string(text);
}

std::string EncryptDecryptData::RemoveStartText(std::string_view text) {
  // Counted in characters (UTF-16 units, as the game counts), not bytes, so a
  // short text of accented letters is left whole.
  const int markerLength = static_cast<int>(startText.size());
  if (CryptoUtils::TextLength(text) <= markerLength) return std::string(text);
  size_t offset = 0;
  for (int units = 0; units < markerLength && offset < text.size();) {
    const auto lead = static_cast<uint8_t>(text[offset]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    units += length == 4 ? 2 : 1;
    offset = std::min(text.size(), offset + length);
  }
  return std::string(text.substr(offset));
}

bool EncryptDecryptData::IsStartTextPresent(std::string_view text) {
  return !text.empty() && text.substr(0, startText.size()) == startText;
}

void EncryptDecryptData::ResetForTests() {
  routines.clear();
  cachedValues.clear();
  nextWriteId_ = 0;
  scheduler_.reset();
  DefaultEncryptedWriteScheduler() = std::make_shared<Tarvello::Storage::SceneObjectRoutines>(
      "EncryptDecryptDataWriter", [] { EncryptDecryptData::FlushPendingWrites(); });
}
