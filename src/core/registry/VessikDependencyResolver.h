#pragma once
// The in-house libraries' service registry (logging front, local data store,
// account module, ads and the other modules). Same rules as the game's
// DependencyResolver, plus the removal of one type; the two never share
// entries.

#include <typeindex>

#include "core/registry/TypeRegistry.h"

namespace Vessik::Core::Dependency {

namespace detail {
struct InHouseRegistryTag {};
}  // namespace detail

class DependencyResolver : public registrydetail::ResolverFront<detail::InHouseRegistryTag> {
 public:
  DependencyResolver() = delete;  // a static class

  // Drops the object of T, then the mapping of T, each only when present.
  template <class T>
  static void Unregister() {
    registry().Unregister(std::type_index(typeid(T)));
  }

  // Drops the object of T only when it is `object`; the mapping stays. An object
  // that registered itself (Register(this)) calls this when it dies, so the
  // registry never hands out a destroyed object.
  template <class T>
  static void Release(const T* object) {
    registry().Release(std::type_index(typeid(T)), object);
  }
};

}  // namespace Vessik::Core::Dependency
