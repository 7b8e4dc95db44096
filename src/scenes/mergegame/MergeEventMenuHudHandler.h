#pragma once
// The game's coin and gem counters over the merge event's scene. The one
// listener of the event's HUD signals: EnableHudSignal shows them with fresh
// figures, DisableHudSignal hides them, TreasuryUpdated and a store purchase
// refresh them. The refill and the revive offer ask for them while they are
// the top screen, the game's store a second after it opened.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/merge/port/ViewSignals.h"

namespace mergegame {

class MergeEventMenuHudHandler : public engine::Behaviour {
  TRV_COMPONENT(MergeEventMenuHudHandler, "Corvane.Modules.MergeEvent.GameSpecific.MergeEventMenuHudHandler")
 public:
  engine::Ref<engine::GameObject> hudHolder;
  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<engine::ui::Text> gemText;

  void Awake() override;
  void OnDestroy() override;
  // The wallet's coins and gems into the counters.
  void SetHudData();
  bool Shown() const;

 private:
  void OnEnableHud(const Corvane::Modules::MergeEvent::View::Signals::EnableHudSignal&);
  void OnDisableHud(const Corvane::Modules::MergeEvent::View::Signals::DisableHudSignal&);
  void OnTreasuryUpdated(const Corvane::Modules::MergeEvent::View::Signals::TreasuryUpdated&);
  void OnPurchase(std::string sku);
  bool listening_ = false;
};

}  // namespace mergegame
