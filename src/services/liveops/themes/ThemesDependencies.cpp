#include "services/liveops/themes/ThemesDependencies.h"

#include "core/registry/DependencyResolver.h"

namespace Corvane::ThemesAB {

void ThemesDependencies::Initialize() {
  auto liveOps = std::make_shared<LiveOps::Modal::ThemesABLiveOpsManager>();
  ::DependencyResolver::Register<::ThemesABLiveOpsManager>(liveOps);
  ::DependencyResolver::Register<::ThemesABBundleHandler>(
      std::make_shared<ResourceHandler::ThemesABBundleHandler>(liveOps));
}

std::shared_ptr<LiveOps::Modal::ThemesABLiveOpsManager> ThemesDependencies::LiveOpsManager() {
  return std::dynamic_pointer_cast<LiveOps::Modal::ThemesABLiveOpsManager>(
      ::DependencyResolver::Resolve<::ThemesABLiveOpsManager>());
}

std::shared_ptr<ResourceHandler::ThemesABBundleHandler> ThemesDependencies::BundleHandler() {
  return std::dynamic_pointer_cast<ResourceHandler::ThemesABBundleHandler>(
      ::DependencyResolver::Resolve<::ThemesABBundleHandler>());
}

}  // namespace Corvane::ThemesAB
