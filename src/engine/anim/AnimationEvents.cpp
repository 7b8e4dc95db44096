#include "engine/anim/AnimationEvents.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"

namespace engine {
namespace {

struct Entry {
  std::type_index type;
  std::function<bool(const Behaviour*)> matches;
  std::function<void(Behaviour*, const AnimationEvent&)> call;
};
using Table = std::map<std::string, std::vector<Entry>, std::less<>>;
Table& table() {
  static Table t;
  return t;
}

const Entry* Find(const Behaviour* b, std::string_view name) {
  auto it = table().find(name);
  if (it == table().end()) return nullptr;
  std::type_index exact(typeid(*b));
  for (auto& e : it->second)
    if (e.type == exact) return &e;
  for (auto& e : it->second)
    if (e.matches(b)) return &e;
  return nullptr;
}

}  // namespace

void AnimationEventReceivers::Add(std::string name, const std::type_info& type,
                                  std::function<bool(const Behaviour*)> matches,
                                  std::function<void(Behaviour*, const AnimationEvent&)> call) {
  auto& list = table()[std::move(name)];
  for (auto& e : list)
    if (e.type == std::type_index(type)) return;
  list.push_back(Entry{std::type_index(type), std::move(matches), std::move(call)});
}

bool AnimationEventReceivers::Call(Behaviour* b, const AnimationEvent& e) {
  if (!b || !b->alive()) return false;
  if (const Entry* entry = Find(b, e.functionName)) {
    auto call = entry->call;  // the call may register more and move the table
    call(b, e);
    return true;
  }
  return MethodRegistry::Call(b, e.functionName);
}

bool AnimationEventReceivers::Send(GameObject& go, const AnimationEvent& e) {
  // A snapshot: a receiver may add or remove components.
  std::vector<std::shared_ptr<Component>> components = go.components();
  bool received = false;
  for (auto& c : components) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || !b->alive()) continue;
    try {
      if (Call(b, e)) received = true;
    } catch (...) {
      received = true;
      Log::Exception(std::current_exception(), go.name());
    }
  }
  return received;
}

void AnimationEventReceivers::ResetForTests() { table().clear(); }

}  // namespace engine
