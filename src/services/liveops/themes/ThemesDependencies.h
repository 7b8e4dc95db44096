#pragma once
// The theme's two shared objects in the game's registry, under the registry's
// stand-in types (::ThemesABLiveOpsManager, ::ThemesABBundleHandler) so that
// the remote-configuration dispatcher and the theme's own code reach the same
// objects.
//
// Initialize maps the stand-in types to the theme's classes; the live-ops
// module calls it before the first scene, and the data registry, which the
// session sets up later, keeps a mapping it finds. Each object is built on its
// first Resolve (after the preferences are up) and kept for the run.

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
