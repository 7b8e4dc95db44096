#include "services/liveops/themes/ThemesDependencies.h"

#include "core/registry/DependencyResolver.h"

namespace Corvane::ThemesAB {

void ThemesDependencies::Initialize() {
  ::DependencyResolver::Register<::ThemesABLiveOpsManager, LiveOps::Modal::ThemesABLiveOpsManager>();
  ::DependencyResolver::Register<::ThemesABBundleHandler, ResourceHandler::ThemesABBundleHandler>();
}

// The dynamic cast gives null when the registry resolves to an object of another class, so callers
// must check the result before using it.
std::shared_ptr<LiveOps::Modal::ThemesABLiveOpsManager> ThemesDependencies::LiveOpsManager() {
  return std::dynamic_pointer_cast<LiveOps::Modal::ThemesABLiveOpsManager>(
      ::DependencyResolver::Resolve<::ThemesABLiveOpsManager>());
}

std::shared_ptr<ResourceHandler::ThemesABBundleHandler> ThemesDependencies::BundleHandler() {
  return std::dynamic_pointer_cast<ResourceHandler::ThemesABBundleHandler>(
      ::DependencyResolver::Resolve<::ThemesABBundleHandler>());
}

}  // namespace Corvane::ThemesAB
