// The tex-mex kitchen's release: when a touch ends, the name of what lies
// under the dropped item decides. A main item or a topping goes onto a
// plate (which takes it when it makes a dish), a cooked main item into a
// free food-warmer slot, a ready item to a customer (the serve), anything
// into the dust bin; whatever finds no place (also where nothing lies under
// it, and always once the level's time is over) flies back home
// (MaxiconKitchenFlyBack.cpp). Also here: the table-top check the missions
// read and the steam over the ready hot drinks.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/maxicon/MaxiconTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/PlateRelease.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

using namespace maxicontouch;

namespace maxicontouch {

bool StoreHeld(MaxiconKitchenManager& k, engine::GameObject* slot, bool arrival) {
  engine::GameObject* held = k.selectedObject.get();
  const MainItem* main = held != nullptr ? CookedMain(held->name()) : nullptr;
  if (main == nullptr) return false;
  return streetkitchen::KeepOnWarmer(k, slot, *main, arrival,
                                     {.street = MaxiconKitchenManager::kStreet,
                                      .sound = SoundState::SFX_MEX_COSTER,
                                      .autoCookerOn = Global::isAutoCookerEnabledForMaxicon(),
                                      .placePiece = {}});
}

}  // namespace maxicontouch

namespace {

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<MaxiconKitchenManager> {
 public:
  explicit Release(MaxiconKitchenManager& kitchen) : ReleaseSteps(kitchen, "ChurrosRefillButton") {}
  void Dragged(engine::GameObject* hit) {
    TapHit(hit);
    streetkitchen::WarmerDropRows(k_, *this, hit);
  }

  // The drop's rows (WarmerDropRows).
  void OnPlate(engine::GameObject* plate);
  void OnCustomer(engine::GameObject* customer);
  void OnWarmer(engine::GameObject* slot) {
    if (!StoreHeld(k_, slot, /*arrival=*/false)) k_.shouldMove = true;
  }
};

// A dish, drink, corn or churros copy stays with its own station.
void Release::OnPlate(engine::GameObject* plate) {
  streetkitchen::OfferMainDishToPlate(k_, plate, &MaxiconKitchenManager::CheckForMainDishTexMex,
                                      Global::isFillTheTabletopWithDifferentDishes,
                                      &MaxiconKitchenManager::CheckTableTopForDifferentDishesl);
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  engine::GameObject* held = k_.selectedObject.get();
  // A main item is never served on its own: it goes on a plate first.
  const bool mainItem = held != nullptr && IsMainName(held->name());
  streetkitchen::DropOnCustomer(k_, customerObject->GetComponent<MoveCustomer>(), !mainItem,
                                [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform()); });
}

}  // namespace

void MaxiconKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::RunRelease(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
      [this] {
        ShowRefillWhenOut(*this);
        ResetPlates(*this);
      },
      [this] { EnablePlateParticle(); });
}

bool MaxiconKitchenManager::CheckTableTopForDifferentDishesl() {
  return streetkitchen::DifferentDishOnEveryPlate(slab);
}

void MaxiconKitchenManager::DisablePlateParticle() {}
