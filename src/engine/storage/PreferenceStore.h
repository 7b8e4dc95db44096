#pragma once
// The key-value store behind PlayerPrefs. One store is installed as an engine
// service: the SQLite file on the desktop, the memory store in tests.
//
// A key holds exactly one typed value (int32, float32 or UTF-8 text); setting a
// key with another type replaces the old value and its type. Keys are compared
// byte for byte (case-sensitive) and may hold any bytes. Stores are safe to
// call from any thread, although the game only uses them from the main thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Alternatives in this order: int32, float32, text. The index doubles as the
// type number stored on disk, so do not reorder.
using PreferenceValue = std::variant<int32_t, float, std::string>;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // The value of key, or nothing when the key is absent.
  virtual std::optional<PreferenceValue> Get(std::string_view key) = 0;
  // Readable at once; a durable store has it on disk when this returns.
  virtual void Set(std::string_view key, PreferenceValue value) = 0;
  virtual bool Has(std::string_view key) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Every write is already durable; Save only tidies up (e.g. folds the
  // journal into the main file). Kept because the game calls it.
  virtual void Save() = 0;
  // All keys, sorted byte-wise (for the developer panel and tests).
  virtual std::vector<std::string> Keys() = 0;
};

// Keeps everything in memory; what PlayerPrefs installs when nothing else is.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::optional<PreferenceValue> Get(std::string_view key) override;
  void Set(std::string_view key, PreferenceValue value) override;
  bool Has(std::string_view key) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}
  std::vector<std::string> Keys() override;

 private:
  std::mutex mutex_;
  std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
