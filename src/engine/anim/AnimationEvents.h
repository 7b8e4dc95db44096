#pragma once
// Delivery of animation events: an event names a method, and every behaviour
// on the animated object that has a method of that name gets the call, like
// SendMessage. Methods without a parameter come from engine::MethodRegistry
// (where the game registers them anyway, for Invoke and SendMessage); methods
// that take the event's int, float, text or an enumeration (from the int) are
// registered here. An event nobody takes is a warning:
//   AnimationEvent 'Name' has no receiver! Are you missing a component?
//
// Register from each module's init function, like MethodRegistry.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/anim/AnimatorController.h"

namespace engine {

class Behaviour;
class GameObject;

class AnimationEventReceivers {
 public:
  // void T::method(A) with A one of: int, float, std::string, const
  // std::string&, std::string_view, an enumeration, const AnimationEvent&.
  template <class T, class A>
  static void Register(std::string name, void (T::*method)(A)) {
    Add(
        std::move(name), typeid(T), [](const Behaviour* b) { return dynamic_cast<const T*>(b) != nullptr; },
        [method](Behaviour* b, const AnimationEvent& e) { (static_cast<T*>(b)->*method)(Argument<A>(e)); });
  }

  // Calls the event's method on one behaviour; false when it has none.
  static bool Call(Behaviour* b, const AnimationEvent& e);
  // Calls it on every behaviour of the object, in component order; false when
  // none took it (the caller warns). An exception from a receiver is logged
  // and the others still get the call.
  static bool Send(GameObject& go, const AnimationEvent& e);
  static void ResetForTests();

 private:
  template <class A>
  static decltype(auto) Argument(const AnimationEvent& e) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, AnimationEvent>) {
      return (e);
    } else if constexpr (std::is_same_v<D, int>) {
      return e.intParameter;
    } else if constexpr (std::is_same_v<D, float>) {
      return e.floatParameter;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
      return D(e.stringParameter);
    } else if constexpr (std::is_enum_v<D>) {
      return static_cast<D>(e.intParameter);
    } else {
      static_assert(std::is_same_v<D, int>, "unsupported animation event parameter type");
    }
  }
  static void Add(std::string name, const std::type_info& type, std::function<bool(const Behaviour*)> matches,
                  std::function<void(Behaviour*, const AnimationEvent&)> call);
};

}  // namespace engine
