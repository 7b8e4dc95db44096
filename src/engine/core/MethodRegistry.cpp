#include "engine/core/MethodRegistry.h"

#include <map>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {
namespace {
struct Entry {
  std::type_index type;
  std::function<bool(const Behaviour*)> matches;
  std::function<void(Behaviour*)> call;
};
using Table = std::map<std::string, std::vector<Entry>, std::less<>>;
Table& table() {
  static Table t;
  return t;
}
const Entry* find(const Behaviour* b, std::string_view name) {
  if (!b) return nullptr;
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

void MethodRegistry::Add(std::string name, const std::type_info& type, std::function<bool(const Behaviour*)> matches,
                         std::function<void(Behaviour*)> call) {
  auto& list = table()[std::move(name)];
  for (auto& e : list)
    if (e.type == std::type_index(type)) return;  // registering twice is harmless
  list.push_back(Entry{std::type_index(type), std::move(matches), std::move(call)});
}

bool MethodRegistry::Call(Behaviour* b, std::string_view name) {
  const Entry* e = find(b, name);
  if (!e) return false;
  auto call = e->call;  // the call may register more methods and move the table
  call(b);
  return true;
}

bool MethodRegistry::Has(const Behaviour* b, std::string_view name) { return find(b, name) != nullptr; }

void MethodRegistry::ResetForTests() { table().clear(); }

}  // namespace engine
