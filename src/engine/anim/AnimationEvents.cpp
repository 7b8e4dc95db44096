/*
 * Finds the method an animation event names and calls it on the behaviours of an object. Send
 * walks the components and leaves each behaviour to Call, which tries the table of registered
 * methods first and MethodRegistry second.
 */
#include "engine/anim/AnimationEvents.h"

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MethodTable.h"

namespace engine {
namespace {

using Table = MethodTable<std::function<void(Behaviour*, const AnimationEvent&)>>;
Table& table() {
  static Table t;
  return t;
}

}  // namespace

void AnimationEventReceivers::Add(std::string name, const std::type_info& type,
                                  std::function<bool(const Behaviour*)> matches,
                                  std::function<void(Behaviour*, const AnimationEvent&)> call) {
  table().Add(std::move(name), type, std::move(matches), std::move(call));
}

bool AnimationEventReceivers::Call(Behaviour* b, const AnimationEvent& e) {
  if (!b || !b->alive()) return false;
  if (const auto* found = table().Find(*b, e.functionName)) {
    auto call = *found;  // the call may register more and move the table
    call(b, e);
    return true;
  }
  // No method with a parameter fits, so the plain registry has the last word.
  return MethodRegistry::Call(b, e.functionName);
}

bool AnimationEventReceivers::Send(GameObject& go, const AnimationEvent& e) {
  // A snapshot: a receiver may add or remove components.
  std::vector<std::shared_ptr<Component>> components = go.components();
  bool received = false;
  for (auto& c : components) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    // An earlier receiver may have destroyed this one; the snapshot still holds it.
    if (!b || !b->alive()) continue;
    try {
      if (Call(b, e)) received = true;
    } catch (...) {
      // A receiver that throws did take the event, so the caller does not also warn that there was
      // none.
      received = true;
      Log::Exception(std::current_exception(), go.name());
    }
  }
  return received;
}

void AnimationEventReceivers::ResetForTests() { table().Clear(); }

}  // namespace engine
