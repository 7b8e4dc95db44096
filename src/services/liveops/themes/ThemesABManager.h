#pragma once
// The theme's start-up check and its signal.
//
// CheckThemeStatus runs once when a scene's sprite manager is created: with
// the theme on and no bundle open it asks for the bundle (from the device, or
// fetched in the background), and in every case it fires
// OnThemeBundleLoadCalledSignal, which the splash waits for. It reads the
// record as it stands then, so a theme switched on remotely takes effect at
// the next start.

#include <memory>

#include "core/singletons/SceneSingleton.h"
#include "services/liveops/themes/ThemesABLiveOps.h"

namespace Corvane::ThemesAB::Signals {

struct OnThemeBundleLoadCalledSignal {};

}  // namespace Corvane::ThemesAB::Signals

namespace Corvane::ThemesAB::Manager {

class ThemesABManager : public Vessik::Engine::Singleton::SingletonAuto<ThemesABManager> {
  TRV_COMPONENT(ThemesABManager, "Corvane.ThemesAB.Manager.ThemesABManager")
 public:
  std::shared_ptr<LiveOps::Modal::ThemesABLiveOpsManager> liveOpsManager;

  // The record says the theme is on (the bundle is not consulted).
  bool IsThemeActive();
  void CheckThemeStatus();
};

}  // namespace Corvane::ThemesAB::Manager
