#pragma once
// The merge event's levels inside "MergeGame": the hub (the next level's
// Play, or word that every level is done; its back key leaves the event),
// the level coordinator's host (a fresh play of the saved next level on the
// running event's records, energy wallet and revive prices, saved through the
// port) and the end flow's pending rewards screen (paid as it opens, then the
// next end screen, or back to the map when the game has none for it).

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/merge/data/EventCoreData.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "scenes/mergeviews/MergeEventManager.h"

namespace events::merge {
class MergeEventPort;
}

namespace mergegame {

// The hub's view: Play starts the saved next level.
class MergeEventHubView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(MergeEventHubView, "Corvane.Modules.MergeEvent.View.EventHubDashboardView")
 public:
  // The level Play starts; 0 when every level is done.
  int levelNo = 0;
  engine::Ref<engine::GameObject> playButton;
  void OnPlayTapped();
  // The hub's close leaves the event.
  void OnCloseButtonClick() override;
  // On top: the tutorial's step for the hub when the chain has reached it,
  // its hand on Play; Play (or a tap, for a tap-to-continue step) completes it
  // and the hub's next step follows. Not on top: the step hides (kept for the
  // hub's next opening until completed).
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroy() override;

 private:
  void ShowStep(const Corvane::Modules::MergeEvent::RootFtueStep* step);
  void OnTryToCheckNextFtue();
  bool stepShown_ = false;
  bool showsTapToContinue_ = false;
  bool listening_ = false;
};

// The builders of the hub and the pending rewards screen (once per run).
void RegisterMergeScreens();
// The coordinator's host for the running port: its plays, the hub after a quit.
void HostMergeLevels(mergeviews::MergeEventManager& manager, events::merge::MergeEventPort& port);

}  // namespace mergegame
