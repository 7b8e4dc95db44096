/*
 * Registers the new map's manager and bundle data handler as shared objects and hands them out by
 * type.
 */
#include "content/islands/NewMapDependency.h"

#include "core/registry/DependencyResolver.h"

namespace Corvane::Tarvello::NewMapExpansion {

// The data handler must be registered before the last call resolves it; that call files the same
// object under NewMapDownloadStatus, so both types share one flag.
void NewMapDependency::Initialize() {
  ::DependencyResolver::Register<Manager::NewMapManager>();
  ::DependencyResolver::Register<AssetBundles::NewMapAssetBundleDataHandler>();
  ::DependencyResolver::Register<::NewMapDownloadStatus>(
      ::DependencyResolver::Resolve<AssetBundles::NewMapAssetBundleDataHandler>());
}

std::shared_ptr<Manager::NewMapManager> NewMapDependency::NewMapManager() {
  return ::DependencyResolver::Resolve<Manager::NewMapManager>();
}

std::shared_ptr<AssetBundles::NewMapAssetBundleDataHandler> NewMapDependency::NewMapAssetBundleDataHandler() {
  return ::DependencyResolver::Resolve<AssetBundles::NewMapAssetBundleDataHandler>();
}

}  // namespace Corvane::Tarvello::NewMapExpansion
