#pragma once
// The festival's booster purchase popup (BoosterPurchase): one booster on
// offer (the No-Burn booster or the jukebox) for the remote record's gem
// price. Buying takes the gems and adds the record's uses (FestivalBoosters);
// too few gems open the store's gem packs and leave the popup open; a record
// that gives no booster takes nothing. Opened inside a level it pauses the
// game clock until it closes (unless the pause menu is up by then).
// OnReturnBack tells the jukebox button and the objective popup that it
// closed, so their counts redraw.

#include <vector>

#include "contracts/events/Festival.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/festival/ui/FestivalView.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

class BoosterPurchase : public FestivalView {
  TRV_COMPONENT(BoosterPurchase, "Corvane.Tarvello.RuvaneFestival.Ui.BoosterPurchase")

 public:
  // One panel per booster, shown for its own booster only.
  struct Booster {
    contracts::BoosterType boosterType = contracts::BoosterType::NoBurn;
    engine::Ref<engine::GameObject> boosterParent;
    engine::Ref<engine::ui::Text> txtBoosterCount;
  };
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtBuyPrice;
  std::vector<Booster> boosters;
  // The booster on offer; -1 until one is set.
  int boosterIndex = -1;
  // The popup paused a running level.
  bool isGamePause = false;
  // The popup, outside a level, raised the festival's balance bar.
  bool raisedHud = false;

  // Raised whenever the popup closes.
  static engine::Event<>& OnReturnBack();

  void SetBoosterPurchaseType(contracts::BoosterType boosterType);
  void OnPurchaseButtonTap();
  void OnCloseButtonTap();
  void BackAction() override { OnCloseButtonTap(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
