// The tex-mex kitchen's dust bin: the held thing thrown away, its station
// put back as after a serve (a main item's pan, warmer slot or auto-cooker
// slot freed, a plate emptied, a drink, corn or churros station reset), its
// price shown as a deduction and a discard counted. The press on the bin,
// the release over it and the end of a flight home over it share it.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) and the drink, corn and tray rows are every
// street's: kitchen/shared/DustBinCharge.h and DustBinStations.h.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/maxicon/MaxiconTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "state/global/Global.h"

using namespace maxicontouch;

namespace {

class Throw : public streetkitchen::KitchenStep<MaxiconKitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN(engine::GameObject* held)

  void Charge(int price) {
    streetkitchen::ChargeDiscard(k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get(), price);
  }
  // The source forgotten, the copy destroyed.
  void Forget() { streetkitchen::ForgetThrownCopy(k_); }
  void MainItem(engine::GameObject* held, const maxicontouch::MainItem& main);
  void Dish();
};

void Throw::Run(engine::GameObject* held) {
  streetkitchen::BeginThrow();
  k_.wrongDelivery = false;
  const std::string name = held->name();
  if (IsMainName(name)) {
    if (const maxicontouch::MainItem* main = MainWordIn(name)) MainItem(held, *main);
  } else if (const int topping = ToppingEntryIn(name); topping >= 0) {
    ClearSprite(held);
    Charge(streetkitchen::IngredientPrice(MaxiconKitchenManager::kStreet, topping));
    DestroyCopy(k_);
  } else if (streetkitchen::ThrowProductCopy(held, k_.itemSelected.get(), k_.scoreDeduction.get(),
                                             k_.scoreDeductionAnimator.get())) {
    Forget();
  } else if (Contains(name, "Item") && k_.itemSelected) {
    Dish();
  }
  // Anything else is not thrown away and stays in the hand.
}

// A cooked or burnt main item, held itself: it goes back to its station,
// which is freed for the next one.
void Throw::MainItem(engine::GameObject* held, const maxicontouch::MainItem& main) {
  Charge(streetkitchen::IngredientPrice(MaxiconKitchenManager::kStreet, main.entry));
  streetkitchen::ReturnThrownItem(held, k_.itemPos, main, Global::isAutoCookerEnabledForMaxicon());
  LetGo(k_);
}

// A copy of a plate's dish: the plate is emptied.
void Throw::Dish() {
  streetkitchen::ThrowPlateDish(k_.itemSelected.get(), k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get());
  Forget();
}

}  // namespace

void MaxiconKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}
