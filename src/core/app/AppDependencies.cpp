/*
 * Registers ApplicationHandler with the shared resolver, from which AppDependencies::Get later
 * resolves it.
 */
#include "core/app/AppDependencies.h"

namespace Corvane::Tarvello::Utilities {

void AppDependencies::Initialize() {
  ::DependencyResolver::Register<::Corvane::Tarvello::Utilities::ApplicationHandler>();
}

}  // namespace Corvane::Tarvello::Utilities
