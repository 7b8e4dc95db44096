#pragma once
// The event of a widget (a button's click, a toggle's change), with the two
// kinds of listeners:
//  - runtime listeners (AddListener): added by code while the game runs. A
//    copy of the widget made by Instantiate starts without them.
//  - persistent listeners (AddPersistentListener): the wiring a scene or
//    prefab builder sets up. Copies keep them; a target inside the copied tree
//    is re-pointed at its copy, so a copied popup's close button closes the
//    copy, not the template.
// Invoke runs the persistent listeners first, then the runtime ones in the
// order they were added (the rules of engine::Event: snapshot, duplicates run
// twice, dead member targets are skipped).

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine::ui {

template <class... A>
class UiEvent {
 public:
  using Listener = Delegate<A...>;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : persistent_(o.persistent_) {}
  UiEvent& operator=(const UiEvent& o) {
    persistent_ = o.persistent_;
    runtime_.Clear();
    return *this;
  }

  void AddListener(Listener l) { runtime_.Add(std::move(l)); }
  // Any callable, captureless lambdas included (keep the Delegate to remove it).
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Listener> && std::is_invocable_v<F&, A...>>>
  void AddListener(F&& f) {
    runtime_.Add(Listener(std::forward<F>(f)));
  }
  // Removes every copy of the listener, not just the last one added.
  void RemoveListener(const Listener& l) {
    for (size_t before = runtime_.size() + 1; runtime_.size() < before;) {
      before = runtime_.size();
      runtime_.Remove(l);
    }
  }
  // Runtime listeners only; persistent ones stay, since they belong to the widget's setup.
  void RemoveAllListeners() { runtime_.Clear(); }

  template <class T>
  void AddPersistentListener(T* target, void (T::*method)(A...)) {
    static_assert(std::is_base_of_v<Object, T>, "persistent listeners target scene objects or components");
    Ref<T> ref(target);
    persistent_.push_back([ref, method](A... a) {
      if (T* t = ref.get()) (t->*method)(a...);
    });
  }
  // A persistent call with a fixed argument (a button wired to Turn(true)).
  template <class T, class P, class V>
  void AddPersistentListener(T* target, void (T::*method)(P), V argument) {
    static_assert(std::is_base_of_v<Object, T>, "persistent listeners target scene objects or components");
    Ref<T> ref(target);
    std::decay_t<P> value = argument;
    persistent_.push_back([ref, method, value](A...) {
      if (T* t = ref.get()) (t->*method)(value);
    });
  }
  void RemoveAllPersistentListeners() { persistent_.clear(); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

  void Invoke(A... a) {
    if (!persistent_.empty()) {
      auto snapshot = persistent_;
      for (auto& call : snapshot) call(a...);
    }
    runtime_.Invoke(a...);
  }

 private:
  std::vector<std::function<void(A...)>> persistent_;
  Event<A...> runtime_;
};

}  // namespace engine::ui
