#pragma once
// A map shared between worker threads and the main thread (the platform's
// concurrent dictionary): every operation takes one lock, and values leave it
// by copy so no reference outlives the lock.

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class ConcurrentMap {
 public:
  bool TryGetValue(const K& key, V& out) const {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    out = it->second;
    return true;
  }
  std::optional<V> Get(const K& key) const {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    return it == map_.end() ? std::nullopt : std::optional<V>(it->second);
  }
  // Adds only when the key is absent; true when added.
  bool TryAdd(const K& key, V value) {
    std::lock_guard lock(mutex_);
    return map_.emplace(key, std::move(value)).second;
  }
  void Set(const K& key, V value) {
    std::lock_guard lock(mutex_);
    map_.insert_or_assign(key, std::move(value));
  }
  // The value for key, made by make() under the lock when absent.
  template <class Make>
  V GetOrAdd(const K& key, Make&& make) {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) it = map_.emplace(key, make()).first;
    return it->second;
  }
  // update(value) replaces a present value; add() makes an absent one.
  template <class Add, class Update>
  V AddOrUpdate(const K& key, Add&& add, Update&& update) {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) return map_.emplace(key, add()).first->second;
    it->second = update(it->second);
    return it->second;
  }
  bool TryRemove(const K& key, V* removed = nullptr) {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    if (removed) *removed = std::move(it->second);
    map_.erase(it);
    return true;
  }
  bool ContainsKey(const K& key) const {
    std::lock_guard lock(mutex_);
    return map_.count(key) != 0;
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return map_.size();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    map_.clear();
  }
  std::vector<std::pair<K, V>> Snapshot() const {
    std::lock_guard lock(mutex_);
    return {map_.begin(), map_.end()};
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<K, V, Hash> map_;
};

}  // namespace engine
