#pragma once
// Methods callable by name: Invoke, InvokeRepeating, SendMessage,
// BroadcastMessage and animation events reach a behaviour's method through
// this table. Each module registers its classes' methods from its init
// function (no static self-registration: the linker drops it).

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Behaviour;

class MethodRegistry {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(
        std::move(name), typeid(T), [](const Behaviour* b) { return dynamic_cast<const T*>(b) != nullptr; },
        [method](Behaviour* b) { (static_cast<T*>(b)->*method)(); });
  }
  // A method made of a call that needs no member of its own (a check read
  // from data): `call` runs with the behaviour it was invoked on.
  template <class T>
  static void RegisterCall(std::string name, std::function<void(T&)> call) {
    Add(
        std::move(name), typeid(T), [](const Behaviour* b) { return dynamic_cast<const T*>(b) != nullptr; },
        [call = std::move(call)](Behaviour* b) { call(*static_cast<T*>(b)); });
  }
  // Calls the method on b; false when b's class has no method of that name.
  // An entry for b's exact class wins over one for a base class.
  static bool Call(Behaviour* b, std::string_view name);
  static bool Has(const Behaviour* b, std::string_view name);
  static void ResetForTests();

 private:
  static void Add(std::string name, const std::type_info& type, std::function<bool(const Behaviour*)> matches,
                  std::function<void(Behaviour*)> call);
};

}  // namespace engine
