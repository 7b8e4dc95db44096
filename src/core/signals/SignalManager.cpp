/*
 * Keeps one shared handler list per message type and publishes a value by walking that list in
 * place. The walk holds tableMutex_ only to read an entry and releases it before the call, so a
 * handler may itself subscribe, unsubscribe or publish. Delayed publications wait on a pool worker
 * and then take the same walk. A pending count and a cancel generation, both under delayMutex_,
 * let cancellation and the destructor end those waits early.
 */
#include "core/signals/SignalManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/system/ThreadPool.h"
#include "engine/text/Format.h"

namespace Vessik::Core::SignalSystem {

using Vessik::Core::Abstraction::IMasterLogger;

SignalManager::SignalManager() {
  // Stored before the resolve, so that a read of Me during it returns this object instead of
  // locking Me's non-recursive mutex again.
  set_Me(this);
  _log = Vessik::Core::Dependency::DependencyResolver::Resolve<IMasterLogger>();
}

SignalManager::~SignalManager() {
  std::unique_lock lock(delayMutex_);
  closing_ = true;
  ++cancelGeneration_;
  delayWake_.notify_all();
  // The wait releases delayMutex_, which workers need to lower the count. The hub must not be
  // destroyed from a delayed handler, whose own publication stays pending until it returns.
  delayWake_.wait(lock, [&] { return pendingDelayed_ == 0; });
}

void SignalManager::LogDebug(const std::string& message) {
  if (_log) _log->LogDebug(kFeature, kMask, message);
}

void SignalManager::LogWarning(const std::string& message) {
  if (_log) _log->LogWarning(kFeature, kMask, message);
}

void SignalManager::SubscribeListener(const SignalType& type, std::shared_ptr<SignalListener> listener) {
  if (!listener) {
    LogDebug("Subscribe => empty name specified for method in AddListener.");
    return;
  }
  std::lock_guard lock(tableMutex_);
  auto& list = _listenersData[type.id];
  if (!list) list = std::make_shared<ListenerList>();
  // Compared with Same, not by pointer, because each subscription wraps its handler in a new
  // listener. A repeat is ignored and the first keeps its position.
  const bool present =
      std::any_of(list->begin(), list->end(), [&](const auto& entry) { return entry->Same(*listener); });
  if (!present) list->push_back(std::move(listener));
}

void SignalManager::UnsubscribeListener(const SignalType& type, const SignalListener* listener) {
  if (!listener) return;
  std::lock_guard lock(tableMutex_);
  auto it = _listenersData.find(type.id);
  if (it == _listenersData.end()) return;
  ListenerList& list = *it->second;
  auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->Same(*listener); });
  if (entry != list.end()) list.erase(entry);
  if (list.empty()) _listenersData.erase(it);
}

void SignalManager::FireSignal(const SignalType& type, const void* data) {
  std::shared_ptr<ListenerList> list;
  {
    std::lock_guard lock(tableMutex_);
    if (auto it = _listenersData.find(type.id); it != _listenersData.end()) list = it->second;
  }
  if (!list) {
    // A debug line, not the game's warning: with features not built yet,
    // signals nobody listens to are fired in every run.
    LogDebug("Fire => Did not found any Subscribers for " + type.fullName);
    return;
  }

  std::vector<const SignalListener*> dead;
  // With handlers A, B, C, if A unsubscribes itself at index 0 the list becomes B, C and index 1
  // reads C, so B misses this message.
  for (size_t index = 0;; ++index) {
    std::shared_ptr<SignalListener> entry;
    {
      std::lock_guard lock(tableMutex_);
      if (index >= list->size()) break;
      entry = (*list)[index];
    }
    if (!entry->Live()) {
      // Only noted here; erasing during the walk would shift later entries past the index.
      dead.push_back(entry.get());
      continue;
    }
    if (!entry->Accepts(type.id)) {
      dead.push_back(entry.get());
      LogWarning(engine::Format("Fire => not valid action to execute for {0} at index {1}", type.fullName, index));
      continue;
    }
    // One failing handler must not keep the message from the others.
    try {
      entry->Call(data);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("ERROR: ") + e.what());
    } catch (...) {
      engine::Log::Error("ERROR: unknown error");
    }
  }

  if (dead.empty()) return;
  std::lock_guard lock(tableMutex_);
  for (const SignalListener* gone : dead) {
    auto at = std::find_if(list->begin(), list->end(), [&](const auto& e) { return e.get() == gone; });
    if (at != list->end()) list->erase(at);
  }
  if (list->empty()) {
    auto it = _listenersData.find(type.id);
    // If the list was emptied and dropped during the walk, the table may now hold a newer one for
    // this type, which must stay.
    if (it != _listenersData.end() && it->second == list) _listenersData.erase(it);
  }
}

void SignalManager::DelayedFireSignal(const SignalType& type, std::shared_ptr<const void> data, float wait) {
  // The wait is counted in whole milliseconds, truncated. A count below zero
  // or beyond the largest 32-bit count never publishes; such a publication is
  // not scheduled at all rather than holding a worker for ever.
  const double ms = std::trunc(static_cast<double>(wait) * 1000.0);
  // Negated so that NaN is rejected too. A wait of 0.0015 gives 1 ms; -0.0005 truncates to zero
  // and still publishes.
  if (!(ms >= 0.0 && ms <= 2147483647.0)) return;

  int generation;
  {
    std::lock_guard lock(delayMutex_);
    if (closing_) return;
    // Counted before the task is queued, so the destructor also waits for publications no worker
    // has picked up.
    ++pendingDelayed_;
    generation = cancelGeneration_;
  }
  engine::ThreadPool::Shared().Run([this, type, data = std::move(data), ms, generation] {
    bool publish;
    {
      std::unique_lock lock(delayMutex_);
      delayWake_.wait_for(lock, std::chrono::milliseconds(static_cast<int64_t>(ms)),
                          [&] { return cancelGeneration_ != generation; });
      publish = cancelGeneration_ == generation;
    }
    if (publish) {
      try {
        FireSignal(type, data.get());
      } catch (...) {
        // Nobody observes a delayed publication's failure.
      }
    }
    std::lock_guard lock(delayMutex_);
    --pendingDelayed_;
    // Notified under the lock, so the destructor cannot finish and destroy delayWake_ first.
    delayWake_.notify_all();
  });
}

void SignalManager::CancelDelayedFires() {
  std::lock_guard lock(delayMutex_);
  ++cancelGeneration_;
  delayWake_.notify_all();
}

int SignalManager::pendingDelayedFires() const {
  std::lock_guard lock(delayMutex_);
  return pendingDelayed_;
}

// Includes handlers whose object is gone until a publication removes them.
size_t SignalManager::ListenerCount(std::type_index type) const {
  std::lock_guard lock(tableMutex_);
  auto it = _listenersData.find(type);
  return it == _listenersData.end() ? 0 : it->second->size();
}

}  // namespace Vessik::Core::SignalSystem
