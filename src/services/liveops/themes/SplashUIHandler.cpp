/*
 * Decides once whether the splash art shows now or waits for the theme bundle. The start-up
 * signal, or Awake when the sprite manager already exists, leads to CheckSplashUI. The wait then
 * ends in Show, reached from the bundle's loaded event or from the timed coroutine, whichever
 * comes first.
 */
#include "services/liveops/themes/SplashUIHandler.h"

#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "services/liveops/themes/ThemesABManager.h"
#include "services/liveops/themes/ThemesDependencies.h"

namespace Corvane::ThemesAB::Manager {

using Vessik::Core::SignalSystem::SignalManager;

void SplashUIHandler::Awake() {
  SignalManager::Me().SubscribeSignal<Signals::OnThemeBundleLoadCalledSignal>(this, &SplashUIHandler::CheckSplashUI);
  // A scene's objects may wake in another order than they were made: when
  // its sprite manager woke first, its check has already run.
  if (SpriteHandlers::ThemeSpriteManager::Existing()) CheckSplashUI();
}

void SplashUIHandler::Start() {
  if (!bundleHandler) bundleHandler = ThemesDependencies::BundleHandler();
  if (!bundleHandler) return;
  bundleHandler->OnBundleLoadedEvent += engine::Event<>::Handler::Bind(this, &SplashUIHandler::OnBundleLoaded);
  subscribed_ = true;
}

void SplashUIHandler::OnDestroy() {
  SignalManager::Me().UnsubscribeSignal<Signals::OnThemeBundleLoadCalledSignal>(this, &SplashUIHandler::CheckSplashUI);
  // subscribed_ is tested as well because CheckSplashUI can fill bundleHandler before Start has
  // bound the event.
  if (bundleHandler && subscribed_) {
    bundleHandler->OnBundleLoadedEvent -= engine::Event<>::Handler::Bind(this, &SplashUIHandler::OnBundleLoaded);
  }
}

void SplashUIHandler::CheckSplashUI() {
  // Awake's direct call and the signal can both arrive, and only the first counts.
  if (checked_) return;
  checked_ = true;
  engine::Log::Info("[Splash] OnThemeBundleLoadCalledSignal signal invoked");
  ThemesABManager* themes = ThemesABManager::Me();
  if (!themes || !themes->IsThemeActive()) {
    Show();
    return;
  }
  if (!bundleHandler) bundleHandler = ThemesDependencies::BundleHandler();
  if (!bundleHandler || !bundleHandler->IsFileExistsState()) {
    // A background fetch has just been asked for: the game's own art now.
    Show();
    return;
  }
  if (bundleHandler->IsBundleLoaded() && !bundleHandler->IsLoadingAssets() &&
      !bundleHandler->loadedBundleData().empty()) {
    // Entered again in a run whose bundle is already in: no load follows.
    OnBundleLoaded();
    return;
  }
  holding_ = true;
  if (splashObejct) splashObejct->SetActive(false);
  bound_ = StartCoroutine(HoldBackBound(engine::Ref<SplashUIHandler>(this)));
}

// The splash object may still be hidden and its replacer never woken, so the set-up is run by
// hand. The sprite is swapped before Show, so the plain art does not flash up first.
void SplashUIHandler::OnBundleLoaded() {
  if (splashReplacer) {
    splashReplacer->SetUp();
    splashReplacer->DetectSpriteName();
    splashReplacer->InitializeManagers();
    splashReplacer->ApplyThemeSprite();
  }
  engine::Log::Info("[Splash] OnBundleLoaded Invoked");
  Show();
}

void SplashUIHandler::Show() {
  holding_ = false;
  if (bound_.IsRunning()) StopCoroutine(bound_);
  bound_ = {};
  if (splashObejct && !splashObejct->activeSelf()) splashObejct->SetActive(true);
}

// The handler can be destroyed during the wait, so it is reached through a Ref and tested
// afterwards.
engine::Routine SplashUIHandler::HoldBackBound(engine::Ref<SplashUIHandler> self) {
  co_yield engine::WaitForSeconds(kHoldBackSeconds);
  SplashUIHandler* handler = self.get();
  if (!handler || !handler->holding_) co_return;
  engine::Log::Warning("[Splash] The theme bundle did not load within " + std::to_string(kHoldBackSeconds) +
                       " s; showing the plain splash");
  // Cleared first so that Show does not stop the coroutine it is being called from.
  handler->bound_ = {};
  handler->Show();
}

}  // namespace Corvane::ThemesAB::Manager
