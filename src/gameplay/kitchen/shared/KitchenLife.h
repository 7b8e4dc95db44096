#pragma once
// The life of a street kitchen, the same on every street: the first kitchen
// of a scene is the live one (a second is destroyed), it takes its street's
// touches from the router, ticks its per-frame handler in the level's steps
// while enabled (gameplay/level/session/LevelTicks.h), and lets go of all of it when destroyed. The
// street's own steps (pictures, links, lessons) go around these. The street
// kitchens take it through StreetKitchenBehaviour; the pasta kitchen, which
// keeps callbacks of its own, uses it directly:
//
//   streetkitchen::KitchenLife<KitchenManager> KitchenManager::Life() {
//     return {*this, _instance, kStreet, &KitchenManager::KitchenManagerUpdate};
//   }
//   void KitchenManager::Awake() {
//     if (!Life().Claim()) return;
//     ...the street's own steps...
//     Life().TakeTouches();
//   }
//
// Main thread only.

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "engine/core/Object.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/global/Global.h"

namespace streetkitchen {

template <class Kitchen>
class KitchenLife {
 public:
  using Update = void (Kitchen::*)();
  KitchenLife(Kitchen& kitchen, engine::Ref<Kitchen>& live, int street, Update update)
      : kitchen_(kitchen), live_(live), street_(street), update_(update) {}

  bool IsLive() const { return live_.get() == &kitchen_; }

  // On creation: true when this kitchen is the live one now (the tap flag
  // cleared); false, and the object destroyed, when another one is.
  bool Claim() {
    if (live_ && !IsLive()) {
      engine::Destroy(kitchen_.gameObject());
      return false;
    }
    live_ = &kitchen_;
    Global::isTapped = false;
    return true;
  }
  // The router hands this street's touches to the kitchen.
  void TakeTouches() { TouchKitchens::Register(street_, &kitchen_); }
  // On destruction: true when it was the live kitchen, which is forgotten,
  // gives back its street's touches and closes its timed windows still open
  // (CloseKitchenTimedWindows: no check of theirs can run any more).
  bool Release() {
    if (!IsLive()) return false;
    live_ = nullptr;
    TouchKitchens::Unregister(street_, &kitchen_);
    CloseKitchenTimedWindows(kitchen_);
    return true;
  }
  // The live kitchen's frame handler ticks first of the level's steps (LevelTicks.h).
  void HookFrames() {
    if (IsLive()) LevelTicks::Start(LevelTick::Kitchen, &kitchen_, update_);
  }
  // On disabling (also on the way to destruction): the frames stop and the
  // timed windows still open are closed, as on release.
  void UnhookFrames() {
    LevelTicks::Stop(&kitchen_);
    CloseKitchenTimedWindows(kitchen_);
  }

  // A level is being played (the screen host shows the level screen), not
  // the street shown behind a menu.
  static bool OnLevelScreen() {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == StateID::InGameState;
  }

 private:
  Kitchen& kitchen_;
  engine::Ref<Kitchen>& live_;
  int street_;
  Update update_;
};

}  // namespace streetkitchen
