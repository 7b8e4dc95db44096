#pragma once
// The behaviour every street kitchen is: its life-cycle callbacks written
// once onto KitchenLife, with the street's own steps as hooks. The kitchen
// names its street, its per-frame handler and its two set-up steps:
//
//   class MaxiconKitchenManager
//       : public streetkitchen::StreetKitchenBehaviour<MaxiconKitchenManager, MaxiconKitchenManagerSprites> {
//    public:
//     static constexpr int kStreet = 2;
//     static constexpr auto kFrameHandler = &MaxiconKitchenManager::MaxiconKitchenManagerUpdate;
//     void CheckForItemUnlocking(int levelNo);
//     void StartGameplay();
//     ...
//    protected:
//     void OnClaimed() override;  // the street's own steps, as needed
//   };
//
// Awake claims the street (a second kitchen of the scene is destroyed),
// takes the router's touches and then runs OnClaimed. Start, on the live
// kitchen only: OnStarting; on the level screen OnLevelSetUpStarting,
// CheckForItemUnlocking(Global::levelNumber), StartGameplay() and
// OnLevelSetUpDone; then OnStarted. OnDestroy lets go of the street and its
// touches, then runs OnReleased. Enabling hooks the per-frame handler into
// the screen host's frame event, disabling unhooks it; quitting forgets the
// live kitchen.
//
// `Holder` is the behaviour the kitchen is besides: its street's sprite
// holder, which the level's sprite binding finds in the scene, or a plain
// behaviour.
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenLife.h"
#include "state/global/Global.h"

namespace streetkitchen {

template <class Kitchen, class Holder = engine::Behaviour>
class StreetKitchenBehaviour : public Holder, public TouchKitchen {
 public:
  // The live kitchen of the street; null until one has been created.
  static Kitchen* instance() { return _instance.get(); }

  void Awake() final {
    if (!Life().Claim()) return;  // a second kitchen in the scene: the first one stays
    Life().TakeTouches();
    OnClaimed();
  }
  void OnDestroy() final {
    if (Life().Release()) OnReleased();
  }
  void OnApplicationQuit() final { _instance = nullptr; }
  void OnEnable() final { Life().HookFrames(); }
  void OnDisable() final { Life().UnhookFrames(); }
  void Start() final {
    if (!Life().IsLive()) return;
    OnStarting();
    if (Life().OnLevelScreen()) {
      OnLevelSetUpStarting();
      Self().CheckForItemUnlocking(Global::levelNumber);
      Self().StartGameplay();
      OnLevelSetUpDone();
    }
    OnStarted();
  }

 protected:
  // The street's own steps; each does nothing unless the kitchen adds some.
  virtual void OnClaimed() {}
  virtual void OnStarting() {}
  virtual void OnLevelSetUpStarting() {}
  virtual void OnLevelSetUpDone() {}
  virtual void OnStarted() {}
  virtual void OnReleased() {}

  KitchenLife<Kitchen> Life() { return {Self(), _instance, Kitchen::kStreet, Kitchen::kFrameHandler}; }
  // Tests start every scene without a live kitchen.
  static void ForgetLiveKitchen() { _instance = nullptr; }

  static inline engine::Ref<Kitchen> _instance;

 private:
  Kitchen& Self() { return static_cast<Kitchen&>(*this); }
};

}  // namespace streetkitchen
