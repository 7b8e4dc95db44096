#pragma once
// The hub's interface. Each message is a type of its own; a handler is
// subscribed for exactly one message type and receives every value published
// as that type. A typed handler takes the value (const T&); a plain handler
// takes nothing; both kinds share one list per type, in subscription order.
// A handler is identified as its engine::Delegate is: a member handler by its
// object and method (Delegate<...>::Bind), a free function by its address, a
// lambda by its Delegate value.
//
// A message type may give its full dotted name for the hub's messages:
//   struct ReadyToStartGame {
//     static constexpr std::string_view StaticTypeName = "Corvane.Games.CvLogin.ReadyToStartGame";
//   };
// Without one, the C++ name is used with "." between the parts.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/registry/TypeRegistry.h"
#include "engine/core/Event.h"

namespace Vessik::Core::Abstraction {

// A message type as the hub sees it.
struct SignalType {
  std::type_index id;
  std::string fullName;

  template <class T>
  static SignalType Of() {
    return {std::type_index(typeid(T)), NameOf<T>()};
  }

  template <class T>
  static std::string NameOf() {
    if constexpr (requires { T::StaticTypeName; }) {
      return std::string(T::StaticTypeName);
    } else {
      std::string name = registrydetail::TypeName(std::type_index(typeid(T)));
      for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
      return name;
    }
  }
};

// One subscribed handler, without its message type.
class SignalListener {
 public:
  virtual ~SignalListener() = default;
  // Same function on the same receiver (the kinds never match each other).
  virtual bool Same(const SignalListener& other) const = 0;
  // False once a member handler's scene object or component is destroyed.
  virtual bool Live() const = 0;
  // Whether it can take a value of that type (a plain handler takes any).
  virtual bool Accepts(std::type_index type) const = 0;
  // data points at a value of an accepted type.
  virtual void Call(const void* data) const = 0;
};

template <class T>
class TypedSignalListener final : public SignalListener {
 public:
  explicit TypedSignalListener(engine::Delegate<const T&> handler) : handler_(std::move(handler)) {}
  bool Same(const SignalListener& other) const override {
    auto* o = dynamic_cast<const TypedSignalListener*>(&other);
    return o && o->handler_ == handler_;
  }
  bool Live() const override { return handler_.Live(); }
  bool Accepts(std::type_index type) const override { return type == std::type_index(typeid(T)); }
  void Call(const void* data) const override { handler_(*static_cast<const T*>(data)); }

 private:
  engine::Delegate<const T&> handler_;
};

class PlainSignalListener final : public SignalListener {
 public:
  explicit PlainSignalListener(engine::Delegate<> handler) : handler_(std::move(handler)) {}
  bool Same(const SignalListener& other) const override {
    auto* o = dynamic_cast<const PlainSignalListener*>(&other);
    return o && o->handler_ == handler_;
  }
  bool Live() const override { return handler_.Live(); }
  bool Accepts(std::type_index) const override { return true; }
  void Call(const void*) const override { handler_(); }

 private:
  engine::Delegate<> handler_;
};

class ISignalManager {
 public:
  virtual ~ISignalManager() = default;

  // Returns at once; publishes data after `wait` seconds on a worker thread.
  template <class T>
  void DelayedFire(T data, float wait) {
    DelayedFireSignal(SignalType::Of<T>(), std::make_shared<const T>(std::move(data)), wait);
  }
  // Publishes data now, on the calling thread.
  template <class T>
  void Fire(const T& data) {
    FireSignal(SignalType::Of<T>(), &data);
  }
  template <class T>
  void SubscribeSignal(engine::Delegate<const T&> handler) {
    SubscribeListener(SignalType::Of<T>(), MakeListener<T>(std::move(handler)));
  }
  template <class T>
  void UnsubscribeSignal(engine::Delegate<const T&> handler) {
    UnsubscribeListener(SignalType::Of<T>(), MakeListener<T>(std::move(handler)).get());
  }

 protected:
  // Null when the handler is absent (an empty Delegate).
  template <class T>
  static std::shared_ptr<SignalListener> MakeListener(engine::Delegate<const T&> handler) {
    if (!handler) return nullptr;
    return std::make_shared<TypedSignalListener<T>>(std::move(handler));
  }
  static std::shared_ptr<SignalListener> MakePlainListener(engine::Delegate<> handler) {
    if (!handler) return nullptr;
    return std::make_shared<PlainSignalListener>(std::move(handler));
  }

  virtual void DelayedFireSignal(const SignalType& type, std::shared_ptr<const void> data, float wait) = 0;
  virtual void FireSignal(const SignalType& type, const void* data) = 0;
  virtual void SubscribeListener(const SignalType& type, std::shared_ptr<SignalListener> listener) = 0;
  virtual void UnsubscribeListener(const SignalType& type, const SignalListener* listener) = 0;
};

}  // namespace Vessik::Core::Abstraction
