/*
 * Each key's entry counts its users under the map mutex, while the wait happens on the entry's own
 * mutex outside it, so waiting for one key never holds up another.
 */
#include "engine/system/KeyedMutex.h"

namespace engine {

KeyedMutex::Lock KeyedMutex::Acquire(std::string_view key) {
  Entry* entry;
  {
    std::lock_guard lock(mutex_);
    auto& slot = entries_[std::string(key)];
    if (!slot) slot = std::make_unique<Entry>();
    entry = slot.get();
    ++entry->users;  // keeps the entry alive while we wait below
  }
  entry->mutex.lock();
  return Lock(this, std::string(key), entry);
}

void KeyedMutex::Release(const std::string& key, Entry* entry) {
  // Unlocked before the count drops, because erasing the entry destroys this mutex.
  entry->mutex.unlock();
  std::lock_guard lock(mutex_);
  if (--entry->users == 0) entries_.erase(key);
}

size_t KeyedMutex::activeKeyCount() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace engine
