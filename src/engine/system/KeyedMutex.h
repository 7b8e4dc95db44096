#pragma once
// One lock per key ("the lock that belongs to the key"): two workers of the
// same key never run their guarded part at the same time, workers of different
// keys do not wait for each other. The lock
// is re-entrant on one thread. An entry exists only while someone holds or
// waits for its key.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class KeyedMutex {
  struct Entry {
    std::recursive_mutex mutex;
    int users = 0;
  };

 public:
  class Lock {
   public:
    Lock(Lock&& o) noexcept : owner_(o.owner_), key_(std::move(o.key_)), entry_(o.entry_) { o.owner_ = nullptr; }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    Lock& operator=(Lock&&) = delete;
    ~Lock() {
      if (owner_) owner_->Release(key_, entry_);
    }

   private:
    friend class KeyedMutex;
    Lock(KeyedMutex* owner, std::string key, Entry* entry) : owner_(owner), key_(std::move(key)), entry_(entry) {}
    KeyedMutex* owner_;
    std::string key_;
    Entry* entry_;
  };

  KeyedMutex() = default;
  KeyedMutex(const KeyedMutex&) = delete;
  KeyedMutex& operator=(const KeyedMutex&) = delete;

  // Blocks until this thread holds the key's lock; released with the Lock.
  [[nodiscard]] Lock Acquire(std::string_view key);
  // Keys held or waited for right now.
  size_t activeKeyCount() const;

 private:
  void Release(const std::string& key, Entry* entry);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
