#pragma once
// The theme's two shared objects in the game's registry, under the registry's
// stand-in types (::ThemesABLiveOpsManager, ::ThemesABBundleHandler) so that
// the remote-configuration dispatcher and the theme's own code reach the same
// objects.
//
// Initialize stores ready-made objects: the live-ops module calls it before
// the first scene, and the data registry's own registration of the stand-ins,
// which runs later while the session wakes, only maps types, which never
// displaces an object already stored.

#include <memory>

#include "services/liveops/themes/ThemesABBundle.h"
#include "services/liveops/themes/ThemesABLiveOps.h"

namespace Corvane::ThemesAB {

class ThemesDependencies {
 public:
  static void Initialize();
  // The shared objects; null while the registry holds none of the theme's.
  static std::shared_ptr<LiveOps::Modal::ThemesABLiveOpsManager> LiveOpsManager();
  static std::shared_ptr<ResourceHandler::ThemesABBundleHandler> BundleHandler();
};

}  // namespace Corvane::ThemesAB
