/*
 * Decides at start-up whether the theme's bundle is requested, from the record's switch and
 * whether a bundle is already open. The live-ops object is looked up on first use and then kept.
 */
#include "services/liveops/themes/ThemesABManager.h"

#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "services/liveops/themes/ThemesDependencies.h"

namespace Corvane::ThemesAB::Manager {

bool ThemesABManager::IsThemeActive() {
  if (!liveOpsManager) liveOpsManager = ThemesDependencies::LiveOpsManager();
  if (!liveOpsManager) {
    engine::Log::Warning("[Themes AB] LiveopsManager is null");
    return false;
  }
  // Read from the shared object on each call, so a record parsed since the last call counts.
  return liveOpsManager->LiveOpsData.isThemeEnabled;
}

void ThemesABManager::CheckThemeStatus() {
  if (!liveOpsManager) liveOpsManager = ThemesDependencies::LiveOpsManager();
  const bool active = IsThemeActive();
  engine::Log::Info(std::string("[Themes AB] IsThemeActive - ") + (active ? "True" : "False"));
  if (active) {
    if (auto bundles = ThemesDependencies::BundleHandler()) {
      const bool loaded = bundles->IsBundleLoaded();
      engine::Log::Info(std::string("[Themes AB] Is Bundle downloaded - ") + (loaded ? "True" : "False"));
      if (!loaded) bundles->LoadEventBundle(true);
    }
  }
  // Fired outside the condition, so a listener is released even with the theme off; it does not
  // mean the bundle has finished loading.
  Vessik::Core::SignalSystem::SignalManager::Me().Fire(Signals::OnThemeBundleLoadCalledSignal{});
}

}  // namespace Corvane::ThemesAB::Manager
