/*
 * Looks through the popups a level can raise at its end in a fixed order and answers with the
 * first one that is up. Each branch pairs a popup with its two buttons, found by path below it,
 * and some also compare the wallet with a price. Nothing is kept between calls, so every look
 * reads the scene and the wallet afresh.
 */
#include "autoplay/LevelEndOffer.h"

#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Transform.h"
#include "gameplay/level/boosters/BoostUIHandler.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/boosters/LeagueExtraTimeOffer.h"
#include "state/wallet/GameManagerWallet.h"

namespace autoplay {

namespace {

using engine::GameObject;

// The liveness test comes first, so activeInHierarchy is not called on an object that fails it.
bool Up(GameObject* popup) { return engine::IsAlive(popup) && popup->activeInHierarchy(); }

// Root is used unchecked, so pass only a popup that Up accepted. A path with no match gives null,
// which leaves that button null in the offer.
GameObject* Under(GameObject* root, std::string_view path) {
  engine::Transform* found = root->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

}  // namespace

std::optional<ShownOffer> ShownLevelEndOffer() {
  if (GameObject* popup = contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp(); Up(popup)) {
    ShownOffer offer{"extra time", Under(popup, "Panel/BuyButton"), Under(popup, "Panel/CloseButton")};
    const ExtraTimeBooster* booster = ExtraTimeBooster::Instance.get();
    const ExtraTimeBoosterUI* ui = booster ? booster->extraTimeBoosterUI.get() : nullptr;
    // Without the booster or its UI there is no price to read, and the offer is still returned, as
    // not affordable. Equality is enough: 10 against a gemCost of 10 passes, 9 does not.
    offer.affordable = ui != nullptr && GameManagerWallet::TG() >= ui->gemCost;
    return offer;
  }
  if (GameObject* popup = contracts::Get<contracts::Boosters>().BoostPopUp(); Up(popup)) {
    ShownOffer offer{"time booster", Under(popup, "Panel/BoostO/BuyButton"), Under(popup, "Panel/CloseButton")};
    // Either side suffices: TB() at 1 passes even with TG() at 0.
    offer.affordable = GameManagerWallet::TB() >= 1 || GameManagerWallet::TG() >= BoostUIHandler::oneTimeBoostPrice;
    return offer;
  }
  // A league level's offer, and the quit confirmation its close brings (the
  // bot leaves there for the result).
  if (LeagueExtraTimeOffer* league = LeagueExtraTimeOffer::InScene()) {
    if (GameObject* popup = league->ExtraTimeboosterPopup.get(); Up(popup)) {
      ShownOffer offer{"league extra time", Under(popup, "Panel/BuyButton"), Under(popup, "Panel/CloseButton")};
      offer.affordable = GameManagerWallet::TG() >= league->LBgemCost;
      return offer;
    }
    // Affordable keeps its default of false here, though take is set.
    if (GameObject* popup = league->QuitPopup.get(); Up(popup))
      return ShownOffer{"league quit", Under(popup, "Panel/ContinueButton"), Under(popup, "Panel/QuitButton")};
  }
  // A chef event level's last life lost: its extra life costs event tickets,
  // which the bot keeps; closing it ends the level on its failed result.
  for (contracts::ChefEvent* chef : {static_cast<contracts::ChefEvent*>(&contracts::Get<contracts::SuperChef>()),
                                     static_cast<contracts::ChefEvent*>(&contracts::Get<contracts::PelbinEvent>())})
    if (GameObject* popup = chef->ExtraLifePurchasePopUp(); Up(popup))
      return ShownOffer{"chef extra life", nullptr, Under(popup, "Panel/" + popup->name() + "CloseButton")};
  // Also reached when a league offer is in the scene with neither of its popups up.
  return std::nullopt;
}

}  // namespace autoplay
