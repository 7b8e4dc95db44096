#pragma once
// The street purchase with real money: a locked street's unlock popup on the
// city map may show a price button beside the coin and gem offer, when the
// remote record (IAPStreetData.h) allows it; a validated purchase of the
// street's product unlocks the street.
//
// The road of one street purchase:
//   the price button (IAPStreetPurchaser::OnIAPButtonPressed) -> the shared
//   loading cover and the store's no-answer guard -> Purchaser.BuyConsumable
//   (sku, "others"), or the facade's pending purchase while the store starts
//   -> receipt check -> IapSuccessfulSignal of that product -> the street the
//   button was pressed for is unlocked and saved, the cover goes.
// Every outcome ends the cover: success, failure, a refused start, no product
// to buy (told at once), and the guard's time-out. The purchase under way is
// the run's (not the popup's), so an answer that comes after the popup closed
// still unlocks the street it was bought for.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/store/street/IAPStreetData.h"

namespace contracts {
struct IapSuccessfulSignal;
}
namespace store {
struct IapFailSignal;
struct PurchaserInitializedSignal;
}  // namespace store

namespace engine {
class Engine;
}
class CitySelectionState;

namespace store::street {

// The run's street purchase (one at a time).
class IAPStreetPurchaser {
 public:
  static IAPStreetPurchaser& Instance();

  // The product of the purchase under way; empty when none.
  std::string skuId;
  // The street the button was pressed for.
  int cityID = -1;
  // Unlocks and saves a bought street; the city map's by default.
  std::function<void(int street)> unlockStreet;

  // The price button, pressed on the popup of `street`.
  void OnIAPButtonPressed(int street);
  // The purchase under way is of this product: the street purchase pays it.
  bool PaysFor(const std::string& sku) const;

  // Listens for the purchase answers for the run.
  void RegisterListeners();
  void UnregisterListeners();
  static void ResetForTests();

 private:
  void OnSuccess(const contracts::IapSuccessfulSignal& signal);
  void OnFail(const IapFailSignal& signal);
  bool listening_ = false;
};

// The price button's visibility and price on the street-unlock popup. It
// follows the city map's locked-street popup: each time that opens, the
// record is taken afresh and the button shown or hidden; it hides with it.
class IAPStreetUIManager : public engine::Behaviour {
  TRV_COMPONENT(IAPStreetUIManager, "IAPStreetUIManager")
 public:
  // The popup's objects; made by buildView the first time it is needed.
  engine::Ref<engine::GameObject> popupRoot;
  engine::Ref<engine::ui::Text> totalBalance;
  engine::Ref<engine::ui::Text> orText;
  engine::Ref<engine::GameObject> streetIAPParent;
  engine::Ref<engine::ui::Button> iapButton;
  std::string localizedPrice;
  IAPStreetData iapStreetData;
  std::function<void(IAPStreetUIManager&)> buildView;

  void SetPriceInUI();
  void EnableDisableButtonUI(bool isActive);
  std::string GetUsdOrLocalizedPrice();
  // The popup for the street now chosen on the map (Global.cityID).
  void OnUnlockPopupShown();
  void OnUnlockPopupHidden();
  void OnIAPButtonPressed();
  void OnClose();

  // Follows the city map's locked-street popup: told when it shows and when
  // it hides, nothing is asked each frame.
  void Follow(engine::GameObject* unlockPopup);
  // Hides the price button once the street it offers is unlocked.
  void HideIfUnlocked();
  static IAPStreetUIManager* instance();

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnPurchaserInitialized(const PurchaserInitializedSignal& signal);
  bool subscribed_ = false;
};

// Tells its owner when its object shows in the scene and when it hides.
class ShownRelay : public engine::Behaviour {
  TRV_COMPONENT(ShownRelay, "Store.ShownRelay")
 public:
  std::function<void(bool shown)> onShown;
  void OnEnable() override;
  void OnDisable() override;
};

// Every product the record names (the street purchase's, the promotional one
// and each street's own), for the store's product list.
std::vector<std::string> ProductIds();
// Whether the street purchase pays the product once validated.
bool PaysFor(const std::string& sku);

void InstallForRun(engine::Engine& engine);

}  // namespace store::street
