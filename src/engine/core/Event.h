#pragma once
// Multicast events with these delegate rules:
//  - handlers run in the order they were added, over a snapshot taken when the
//    call begins (a handler added during a call first runs on the next call);
//  - a handler added twice runs twice; Remove drops the last added copy;
//    removing one that is not there does nothing;
//  - identity is (object, method) for member handlers and the function for
//    free ones; a plain lambda is its own identity (keep the Delegate to remove it);
//  - a member handler whose scene object or component has been destroyed is
//    skipped and dropped, never called on a dead object;
//  - an exception from a handler stops the call (later handlers do not run)
//    and reaches the caller.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
inline std::uintptr_t NextDelegateId() {
  static std::uintptr_t counter = 0;  // main thread only, like the events themselves
  return ++counter;
}
}  // namespace detail

template <class... A>
class Delegate {
 public:
  Delegate() = default;
  // A free function: its address is its identity.
  Delegate(void (*f)(A...)) : fn_(f) {
    std::memcpy(key_, &f, sizeof f);
    kind_ = 1;
  }
  // Any callable; identity is this Delegate value (copies compare equal).
  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F&, A...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
                                     !std::is_convertible_v<F, void (*)(A...)>>>
  Delegate(F f) : fn_(std::move(f)) {
    std::uintptr_t id = detail::NextDelegateId();
    std::memcpy(key_, &id, sizeof id);
    kind_ = 2;
  }
  // A member function of an object.
  template <class T>
  static Delegate Bind(T* obj, void (T::*m)(A...)) {
    Delegate d;
    d.fn_ = [obj, m](A... a) { (obj->*m)(std::forward<A>(a)...); };
    d.target_ = obj;
    static_assert(sizeof m <= sizeof d.key_);
    std::memcpy(d.key_, &m, sizeof m);
    d.kind_ = 3;
    if constexpr (std::is_base_of_v<Object, T>) {
      d.life_ = static_cast<Object*>(obj)->weak_from_this();
      d.tracked_ = true;
    }
    return d;
  }

  bool operator==(const Delegate& o) const {
    return kind_ == o.kind_ && target_ == o.target_ && std::memcmp(key_, o.key_, sizeof key_) == 0;
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  // False when the handler's object is gone.
  bool Live() const {
    if (!tracked_) return true;
    auto s = life_.lock();
    return s && s->alive();
  }
  void operator()(A... a) const { fn_(std::forward<A>(a)...); }

 private:
  std::function<void(A...)> fn_;
  const void* target_ = nullptr;
  unsigned char key_[16] = {};
  int kind_ = 0;
  bool tracked_ = false;
  std::weak_ptr<Object> life_;
};

template <class... A>
class Event {
 public:
  using Handler = Delegate<A...>;

  void Add(Handler h) {
    if (h) Writable().push_back(std::move(h));
  }
  void Remove(const Handler& h) {
    if (!handlers_) return;
    for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
      if (*it == h) {
        const auto at = std::next(it).base() - handlers_->begin();
        std::vector<Handler>& list = Writable();
        list.erase(list.begin() + at);
        return;
      }
    }
  }
  Event& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  Event& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }

  void Invoke(A... a) {
    if (empty()) return;
    // The snapshot shares the list; a handler that adds or removes during
    // the call makes the event a list of its own (copy on write).
    const std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
    bool dropDead = false;
    for (auto& h : *snapshot) {
      if (!h.Live()) {
        dropDead = true;
        continue;
      }
      h(a...);
    }
    if (dropDead) {
      std::vector<Handler>& list = Writable();
      list.erase(std::remove_if(list.begin(), list.end(), [](const Handler& h) { return !h.Live(); }), list.end());
    }
  }
  void operator()(A... a) { Invoke(a...); }

  bool empty() const { return !handlers_ || handlers_->empty(); }
  size_t size() const { return handlers_ ? handlers_->size() : 0; }
  void Clear() { handlers_.reset(); }

 private:
  // The list to change: this event's own, copied first while a call in
  // progress (or a copy of the event) still shares it.
  std::vector<Handler>& Writable() {
    if (!handlers_)
      handlers_ = std::make_shared<std::vector<Handler>>();
    else if (handlers_.use_count() > 1)
      handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    return *handlers_;
  }
  std::shared_ptr<std::vector<Handler>> handlers_;
};

// Removes a handler from an event when it goes out of scope.
class Connection {
 public:
  Connection() = default;
  template <class... A>
  Connection(Event<A...>& e, Delegate<A...> h) {
    e.Add(h);
    undo_ = [&e, h] { e.Remove(h); };
  }
  Connection(Connection&& o) noexcept : undo_(std::move(o.undo_)) { o.undo_ = nullptr; }
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      undo_ = std::move(o.undo_);
      o.undo_ = nullptr;
    }
    return *this;
  }
  ~Connection() { Disconnect(); }
  void Disconnect() {
    if (undo_) undo_();
    undo_ = nullptr;
  }

 private:
  std::function<void()> undo_;
};

}  // namespace engine
