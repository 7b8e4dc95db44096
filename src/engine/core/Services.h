#pragma once
// A set of engine services installed by one owner (a component while it is
// the live instance, an adapter for the whole run, a test fixture) and taken
// out again together. The rule is the engine's: the last one installed
// serves, and the set removes only the entries that are still its own, so a
// newer instance that replaced one of them keeps its place, and the program's
// stand-in answers again once nobody serves the type.
//
//   own_.services.Install<FirstService, SecondService>(impl);
//   ...
//   own_.services.RemoveAll();   // or let the set go out of scope

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ServiceSet {
 public:
  ServiceSet() = default;
  ~ServiceSet() { RemoveAll(); }
  ServiceSet(const ServiceSet&) = delete;
  ServiceSet& operator=(const ServiceSet&) = delete;
  ServiceSet(ServiceSet&& other) noexcept : serial_(other.serial_), entries_(std::move(other.entries_)) {
    other.entries_.clear();
  }
  ServiceSet& operator=(ServiceSet&& other) noexcept {
    if (this != &other) {
      RemoveAll();
      serial_ = other.serial_;
      entries_ = std::move(other.entries_);
      other.entries_.clear();
    }
    return *this;
  }

  // Installs `impl` as the service of each of Ts in the current engine
  // (nothing without an engine). Ts are interfaces `impl` derives from.
  template <class... Ts, class Impl>
  ServiceSet& Install(const std::shared_ptr<Impl>& impl) {
    Engine* e = Engine::TryCurrent();
    if (!e || !impl) return *this;
    if (!entries_.empty() && serial_ != e->serial()) RemoveAll();
    serial_ = e->serial();
    (InstallOne<Ts>(*e, impl), ...);
    return *this;
  }

  // Takes out every entry that is still this set's own.
  void RemoveAll() {
    Engine* e = Engine::TryCurrent();
    if (e && e->serial() == serial_)
      for (const Entry& entry : entries_) e->RemoveServiceIfOwn(entry.slot, entry.instance);
    entries_.clear();
    serial_ = 0;
  }

  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    int slot;  // the type's ServiceSlotOf
    const void* instance;
  };

  template <class T, class Impl>
  void InstallOne(Engine& e, const std::shared_ptr<Impl>& impl) {
    std::shared_ptr<T> as(impl, static_cast<T*>(impl.get()));
    const void* instance = as.get();
    e.SetService<T>(std::move(as));
    entries_.push_back(Entry{ServiceSlotOf<T>(), instance});
  }

  unsigned long long serial_ = 0;  // the engine the entries were installed in
  std::vector<Entry> entries_;
};

}  // namespace engine

namespace engine {

// A ServiceSet kept as a component's field. The engine copies components when
// it clones an object; only the original installed the services, so a copy
// starts with an empty set of its own.
class ComponentServices : public ServiceSet {
 public:
  ComponentServices() = default;
  ComponentServices(const ComponentServices&) : ServiceSet() {}
  ComponentServices& operator=(const ComponentServices&) { return *this; }
};

}  // namespace engine
