#pragma once
// The in-house plain singleton: one T per process, made on the first read of
// Me with T's parameterless constructor. Me may be read from any thread; only
// the making takes the lock.
//
//   class SignalManager : public Vessik::Core::Singleton::Singleton<SignalManager> { ... };
//   Vessik::Core::Singleton::Singleton<SignalManager>::Me().Fire(ReadyToStartGame{});
//
// A class may store itself from its constructor (set_Me(this)); the object
// made by Me is then the same one.

#include <atomic>
#include <mutex>

namespace Vessik::Core::Singleton {

template <class T>
class Singleton {
 public:
  static T& Me() {
    if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
    std::lock_guard lock(_locked);
    if (!_instance.load(std::memory_order_relaxed)) {
      // Lives for the rest of the process; only ResetForTests releases it.
      T* made = new T();
      _owned = made;
      _instance.store(made, std::memory_order_release);
    }
    return *_instance.load(std::memory_order_acquire);
  }

  // Releases the instance Me made; the next read of Me makes a new one.
  static void ResetForTests() {
    T* owned = _owned;
    _owned = nullptr;
    _instance.store(nullptr, std::memory_order_release);
    delete owned;
  }

 protected:
  Singleton() = default;
  // An object that was made elsewhere and dies stops being the instance.
  ~Singleton() {
    T* current = _instance.load(std::memory_order_acquire);
    if (current && static_cast<Singleton*>(current) == this) _instance.store(nullptr, std::memory_order_release);
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Replaces the stored instance. No lock: the constructor run by Me calls it
  // while Me holds the lock.
  static void set_Me(T* value) { _instance.store(value, std::memory_order_release); }

 private:
  static inline std::mutex _locked;
  static inline std::atomic<T*> _instance{nullptr};
  static inline T* _owned = nullptr;
};

}  // namespace Vessik::Core::Singleton
