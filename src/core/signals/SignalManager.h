#pragma once
// The program's one signal hub, reached as
// Vessik::Core::Singleton::Singleton<SignalManager>::Me().
//
//   auto& hub = Singleton<SignalManager>::Me();
//   hub.SubscribeSignal(this, &LoginView::OnReady);          // void OnReady(const ReadyToStartGame&)
//   hub.Fire(ReadyToStartGame{});
//   hub.UnsubscribeSignal(this, &LoginView::OnReady);
//
// Publication walks the type's list by position, reading its length before
// each step: a handler that unsubscribes itself shifts the next one past this
// publication; one subscribed during the walk runs in it. A handler that throws
// is logged ("ERROR: " and its message) and the rest still run. A member
// handler whose scene object is gone is dropped instead of being called.
//
// Subscription, unsubscription and Fire belong to the main thread. DelayedFire
// runs the publication on a worker of the shared pool after its wait, so its
// handlers must not touch main-thread services; the table is locked per step
// so that the worker's walk and the main thread's changes never tear it.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/logging/LoggerInterfaces.h"
#include "core/signals/ISignalManager.h"
#include "core/singletons/PlainSingleton.h"

namespace Vessik::Core::SignalSystem {

class SignalManager : public Vessik::Core::Singleton::Singleton<SignalManager>,
                      public Vessik::Core::Abstraction::ISignalManager {
 public:
  using SignalType = Vessik::Core::Abstraction::SignalType;
  using SignalListener = Vessik::Core::Abstraction::SignalListener;

  static constexpr const char* kFeature = "SignalSystem";
  static constexpr int kMask = 11;

  // Becomes the singleton's instance and takes the logging front from the
  // in-house registry; without one, the hub writes no messages for good.
  SignalManager();
  // Cancels delayed publications still waiting and waits for running ones.
  ~SignalManager() override;

  using ISignalManager::DelayedFire;
  using ISignalManager::Fire;
  using ISignalManager::SubscribeSignal;
  using ISignalManager::UnsubscribeSignal;

  // Publishes the empty value of T (a default-made T).
  template <class T>
  void Fire() {
    Fire(T{});
  }

  // Plain handlers, which take no value, for message type T.
  template <class T>
  void SubscribeSignal(engine::Delegate<> handler) {
    SubscribeListener(SignalType::Of<T>(), MakePlainListener(std::move(handler)));
  }
  template <class T>
  void UnsubscribeSignal(engine::Delegate<> handler) {
    UnsubscribeListener(SignalType::Of<T>(), MakePlainListener(std::move(handler)).get());
  }

  // Member handlers: the message type comes from the method.
  template <class T, class R>
  void SubscribeSignal(R* receiver, void (R::*method)(const T&)) {
    SubscribeSignal<T>(engine::Delegate<const T&>::Bind(receiver, method));
  }
  template <class T, class R>
  void UnsubscribeSignal(R* receiver, void (R::*method)(const T&)) {
    UnsubscribeSignal<T>(engine::Delegate<const T&>::Bind(receiver, method));
  }
  template <class T, class R>
  void SubscribeSignal(R* receiver, void (R::*method)()) {
    SubscribeSignal<T>(engine::Delegate<>::Bind(receiver, method));
  }
  template <class T, class R>
  void UnsubscribeSignal(R* receiver, void (R::*method)()) {
    UnsubscribeSignal<T>(engine::Delegate<>::Bind(receiver, method));
  }

  // Drops every delayed publication still waiting (the program calls this
  // before it joins the worker pool, so a long wait cannot hold up shutdown).
  void CancelDelayedFires();
  // Delayed publications scheduled and not yet finished.
  int pendingDelayedFires() const;

  // Handlers subscribed for T.
  template <class T>
  size_t SubscriberCount() const {
    return ListenerCount(std::type_index(typeid(T)));
  }

 protected:
  void DelayedFireSignal(const SignalType& type, std::shared_ptr<const void> data, float wait) override;
  void FireSignal(const SignalType& type, const void* data) override;
  void SubscribeListener(const SignalType& type, std::shared_ptr<SignalListener> listener) override;
  void UnsubscribeListener(const SignalType& type, const SignalListener* listener) override;

 private:
  using ListenerList = std::vector<std::shared_ptr<SignalListener>>;

  size_t ListenerCount(std::type_index type) const;
  void LogDebug(const std::string& message);
  void LogWarning(const std::string& message);

  std::unordered_map<std::type_index, std::shared_ptr<ListenerList>> _listenersData;
  std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> _log;

  mutable std::mutex tableMutex_;
  mutable std::mutex delayMutex_;
  std::condition_variable delayWake_;
  int pendingDelayed_ = 0;
  // Raised by CancelDelayedFires; waiting publications compare it with the
  // value they started with.
  int cancelGeneration_ = 0;
  bool closing_ = false;
};

}  // namespace Vessik::Core::SignalSystem
