#pragma once
// The game's service registry: the application services, the remote-
// configuration data handlers and the features' registrations find each other
// here by type. Each service is built on its first Resolve and shared for the
// rest of the run. It never shares entries with the in-house registry
// (Vessik::Core::Dependency::DependencyResolver).
//
//   DependencyResolver::Register<IPopupService, PopupService>();
//   std::shared_ptr<IPopupService> popups = DependencyResolver::Resolve<IPopupService>();
//
// See TypeRegistry.h for how constructor dependencies are declared.

#include "core/registry/TypeRegistry.h"

namespace registrydetail {
struct GameRegistryTag {};
}  // namespace registrydetail

// All members are class-level; nothing needs an instance, though one may be made.
class DependencyResolver : public registrydetail::ResolverFront<registrydetail::GameRegistryTag> {
 public:
  DependencyResolver() = default;
};
