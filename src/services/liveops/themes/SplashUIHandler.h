#pragma once
// Holds the splash art back while a theme bundle already on the device is
// opening, so the splash is first shown themed.
//
// At the theme's start-up signal: without the theme, or without a bundle file
// on the device (a background fetch has just been asked for), the art shows at
// once with the game's own sprites; with the bundle already open it shows
// themed at once; otherwise it stays hidden until the bundle's assets are in.
// The wait is bounded: after kHoldBackSeconds it is logged and the plain art
// shows (a bundle let go of, or a load that stalls, never holds the splash);
// assets that come later still theme it.
//
// Subscribe it (create it) before the scene's sprite manager, whose creation
// fires the signal.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "services/liveops/themes/ThemeSprites.h"

namespace Corvane::ThemesAB::Manager {

class SplashUIHandler : public engine::Behaviour {
  TRV_COMPONENT(SplashUIHandler, "Corvane.ThemesAB.Manager.SplashUIHandler")
 public:
  static constexpr float kHoldBackSeconds = 3.0f;

  engine::GameObject* splashObejct = nullptr;
  SpriteHandlers::ThemeSpriteReplacer* splashReplacer = nullptr;
  std::shared_ptr<ResourceHandler::ThemesABBundleHandler> bundleHandler;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckSplashUI();
  void OnBundleLoaded();
  // The art still waits for the theme bundle.
  bool IsHoldingBack() const { return holding_; }

 private:
  void Show();
  static engine::Routine HoldBackBound(engine::Ref<SplashUIHandler> self);

  bool checked_ = false;  // the check is answered once per splash
  bool holding_ = false;
  bool subscribed_ = false;
  engine::Coroutine bound_;
};

}  // namespace Corvane::ThemesAB::Manager
