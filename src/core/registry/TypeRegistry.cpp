/*
 * Turns a type into its shared object: a stored one is returned at once, otherwise the mapped
 * factory runs and its result is stored for later requests. Factories receive the registry itself,
 * so building one object can resolve others recursively, and a list of the types under
 * construction catches loops. Changes to the maps take a new stamp from one process-wide counter.
 */
#include "core/registry/TypeRegistry.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/MissingLookup.h"

namespace registrydetail {
namespace {
std::atomic<uint64_t> g_stamps{0};
}  // namespace

TypeRegistry::TypeRegistry() : stamp_(++g_stamps) {}

void TypeRegistry::Changed() { stamp_ = ++g_stamps; }

void TypeRegistry::Map(std::type_index type, std::type_index implementation, Factory build) {
  types_.insert_or_assign(type, Mapping{implementation, std::move(build)});
  Changed();
}

void TypeRegistry::Store(std::type_index type, std::shared_ptr<void> object) {
  instances_.insert_or_assign(type, std::move(object));
  Changed();
}

std::shared_ptr<void> TypeRegistry::Resolve(std::type_index type) {
  // A stored null counts as found here, so a mapping for the same type is not tried.
  if (auto it = instances_.find(type); it != instances_.end()) return it->second;
  auto mapping = types_.find(type);
  if (mapping == types_.end()) return nullptr;
  // If A needs B and B needs A, resolving A lists A, then B, and the second request for A throws.
  if (std::find(building_.begin(), building_.end(), type) != building_.end())
    throw std::logic_error("Dependency cycle: " + TypeName(type) + " is needed while it is being built.");

  // A constructor may store itself as the object of its type before it fails;
  // such an entry would point at a dead object, so it goes again.
  Factory build = mapping->second.build;  // a constructor may remap the type
  building_.push_back(type);
  std::shared_ptr<void> built;
  try {
    built = build(*this);
  } catch (...) {
    building_.erase(std::find(building_.begin(), building_.end(), type));
    instances_.erase(type);
    Changed();
    throw;
  }
  building_.erase(std::find(building_.begin(), building_.end(), type));
  // Assigns rather than inserts, because a constructor that stored itself has left an entry that
  // the owning pointer must replace.
  instances_.insert_or_assign(type, built);
  Changed();
  return built;
}

void TypeRegistry::Unregister(std::type_index type) {
  std::shared_ptr<void> keep;  // released after the map is consistent
  if (auto it = instances_.find(type); it != instances_.end()) {
    keep = std::move(it->second);
    instances_.erase(it);
  }
  types_.erase(type);
  Changed();
}

void TypeRegistry::Release(std::type_index type, const void* object) {
  auto it = instances_.find(type);
  // The identity test keeps a newer object in place when an older one of the same type is
  // released.
  if (it == instances_.end() || it->second.get() != object) return;
  std::shared_ptr<void> keep = std::move(it->second);
  instances_.erase(it);
  Changed();
}

void TypeRegistry::Clear() {
  auto oldInstances = std::move(instances_);
  auto oldTypes = std::move(types_);
  // A moved-from map is valid but not guaranteed empty, hence the explicit clear.
  instances_.clear();
  types_.clear();
  building_.clear();
  Changed();
  oldInstances.clear();
}

std::string TypeName(std::type_index type) { return engine::TypeNameOf(type); }

}  // namespace registrydetail
