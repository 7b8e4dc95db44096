#pragma once
// The merge event scene's level coordinator: a Play from the hub
// (MergeEventLevelPlaySignal) closes the level screen there is and opens a
// new one in the next frame (none for level 0 or below); a restart plays the
// same level again (another attempt); a quit from the level's screens goes
// back to the hub. A loss that asks for a revive opens the revive offer once
// per play (again after each paid revive).
//
// The scene adds it and says how to make a play and where the hub is:
//   auto* manager = sceneObject->AddComponent<mergeviews::MergeEventManager>();
//   manager->SetHost({makeSetup, showHub, showRevive});
//   Hub().Fire(Kitchen::Signals::MergeEventLevelPlaySignal{levelNo});

#include <functional>

#include "engine/core/Component.h"
#include "scenes/mergeviews/MergeLevelScreen.h"

namespace mergeviews {

class MergeEventManager : public engine::Behaviour {
  TRV_COMPONENT(MergeEventManager, "Corvane.Modules.MergeEvent.MergeEventManager")
 public:
  struct Host {
    // A fresh play of the current level (its onLeave is the manager's).
    std::function<MergeLevelSetup()> makeSetup;
    // Back to the hub after a quit.
    std::function<void()> showHub;
    // The revive offer over the frozen level; none: the level's settings
    // offer no revive.
    std::function<void()> showRevive;
  };

  void SetHost(Host host);
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  MergeLevelScreen* Screen() const { return screen_.get(); }
  bool CanShowReviveBooster() const { return canShowReviveBooster_; }

 private:
  void OnPlay(const Corvane::Modules::MergeEvent::Kitchen::Signals::MergeEventLevelPlaySignal& s);
  void OnRestart(const Corvane::Modules::MergeEvent::Kitchen::Signals::RestartSignal&);
  void OnRevive(const Corvane::Modules::MergeEvent::Kitchen::Signals::DontDestroyGamePlaySignal& s);
  void OnContinue(const Corvane::Modules::MergeEvent::Kitchen::Signals::ContinueLevelGamePlaySignal&);
  void DestroyGamePlay();

  std::shared_ptr<Host> host_ = std::make_shared<Host>();
  engine::Ref<MergeLevelScreen> screen_;
  int pendingLevel_ = 0;
  bool canShowReviveBooster_ = true;
};

}  // namespace mergeviews
