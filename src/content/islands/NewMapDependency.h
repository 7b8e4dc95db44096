#pragma once
// Registers the new map's shared objects with the game's DependencyResolver.
// The start-up dependency set-up calls Initialize once; the data handler is
// also registered as NewMapDownloadStatus, which the street downloads ask.

#include <memory>

#include "content/islands/NewMapExpansionAssetBundle.h"
#include "content/islands/NewMapManager.h"

namespace Corvane::Tarvello::NewMapExpansion {

class NewMapDependency {
 public:
  static void Initialize();
  // Null before Initialize.
  static std::shared_ptr<::Corvane::Tarvello::NewMapExpansion::Manager::NewMapManager> NewMapManager();
  static std::shared_ptr<::Corvane::Tarvello::NewMapExpansion::AssetBundles::NewMapAssetBundleDataHandler>
  NewMapAssetBundleDataHandler();
};

}  // namespace Corvane::Tarvello::NewMapExpansion
