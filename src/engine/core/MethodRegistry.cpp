/*
 * Keeps the process-wide method table behind MethodRegistry: Add files a call and its class test
 * under a name, and Call finds the entry for a behaviour and runs it.
 */
#include "engine/core/MethodRegistry.h"

#include "engine/core/MethodTable.h"

namespace engine {
namespace {
using Table = MethodTable<std::function<void(Behaviour*)>>;
Table& table() {
  static Table t;
  return t;
}
}  // namespace

void MethodRegistry::Add(std::string name, const std::type_info& type, std::function<bool(const Behaviour*)> matches,
                         std::function<void(Behaviour*)> call) {
  table().Add(std::move(name), type, std::move(matches), std::move(call));
}

bool MethodRegistry::Call(Behaviour* b, std::string_view name) {
  // A null behaviour gives false, as in Has; the lookup below dereferences it.
  if (!b) return false;
  const auto* found = table().Find(*b, name);
  if (!found) return false;
  auto call = *found;  // the call may register more methods and move the table
  call(b);
  return true;
}

bool MethodRegistry::Has(const Behaviour* b, std::string_view name) { return b && table().Find(*b, name) != nullptr; }

void MethodRegistry::ResetForTests() { table().Clear(); }

}  // namespace engine
