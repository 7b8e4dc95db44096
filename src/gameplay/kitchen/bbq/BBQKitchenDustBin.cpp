// The barbecue kitchen's dust bin: the held thing thrown away, its station
// put back as after a serve (a pork chop's grill freed, a plate slot
// emptied, a tray's food cleared with the tray left standing, a root-beer
// dispenser, finished plate or pie piece reset), its price shown as a
// deduction and a discard counted. The press on the bin, the release over it
// and the end of a flight home over it share it.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) and the drink and pie rows are every street's:
// kitchen/shared/DustBinCharge.h and DustBinStations.h.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/bbq/BBQTouch.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "state/global/Global.h"

using namespace bbqtouch;

namespace {

int ProductPriceOf(const engine::GameObject* item) {
  auto* record = engine::IsAlive(item) ? item->GetComponent<ProductManager>() : nullptr;
  return record != nullptr ? record->productPrice : 0;
}
int ItemPriceOf(const engine::GameObject* item) {
  auto* record = engine::IsAlive(item) ? item->GetComponent<ProductDetails>() : nullptr;
  return record != nullptr ? record->price : 0;
}

// The side dish whose supply name at its current level the held copy's name
// holds; null for any other.
const Side* SideIn(const std::string& name) {
  for (const Side& side : kSides)
    if (Contains(name, SupplyName(side))) return &side;
  return nullptr;
}

// A finished mac-and-cheese or corn-dog plate: emptied and hidden, its
// station told, and with the auto oven on the oven makes the next one.
void ThrowFinishedPlate(K& k, engine::GameObject* plate, bool macNCheese) {
  if (!engine::IsAlive(plate)) return;
  plate->SetActive(false);
  if (auto* record = plate->GetComponent<ProductManager>()) record->Reset();
  if (auto* station = ParentComponent<PotatoWedgesManager>(engine::ParentOf(plate))) station->ResetAfterRightDelivery();
  if (macNCheese && Global::isAutoOvenEnabledForBBQ()) {
    if (PotatoWedgesManager* oven = k.MacNCheeseManager.get()) k.StartCoroutine(oven->PrepareMacNCheeseAuto());
  }
  SetSpriteOn(engine::ParentOf(plate), false);
}

// A plate slot's or tray's food: the slot is left without a plate, the tray
// stands empty again at its bare price.
void ThrowFood(K& k, engine::GameObject* food) {
  if (!engine::IsAlive(food)) return;
  food->SetActive(false);
  for (int i = 0; i < food->transform()->childCount(); ++i)
    food->transform()->GetChild(i)->gameObject()->SetActive(false);
  SetSpriteOn(food, true);
  engine::GameObject* holder = engine::ParentOf(food);
  SetSpriteOn(holder, true);
  streetkitchen::ChargeDiscard(k.scoreDeduction.get(), k.scoreDeductionAnimator.get(), ProductPriceOf(food));
  if (auto* plate = ParentComponent<PlateDetails>(food)) plate->ResetPlate();
  auto* record = food->GetComponent<ProductManager>();
  if (record != nullptr) record->Reset();
  if (holder != nullptr && Contains(holder->name(), "Tray")) {
    food->SetActive(true);
    if (record != nullptr) record->productPrice = ProductManager::AppliancePreparationTime(kTraysEntry);
  }
}

void Throw(K& k, engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  const std::string name = held->name();
  engine::GameObject* source = k.itemSelected.get();
  if (IsChopName(name)) {
    // The chop costs its price at the level bought, also in super-chef mode.
    charge(streetkitchen::IngredientPrice(K::kStreet, kPorkChopEntry));
    streetkitchen::ReturnThrownFromPanOrWarmer(held, k.itemPos);
    streetkitchen::Hand::Of(k).LetGo();
  } else if (const Side* side = SideIn(name)) {
    if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
    charge(streetkitchen::IngredientPrice(K::kStreet, side->entry));
    streetkitchen::Hand::Of(k).Drop();
  } else if (Contains(name, "CornDogPlate") || Contains(name, "MacNCheesePlate")) {
    charge(ProductPriceOf(held));
    ThrowFinishedPlate(k, source, Contains(name, "MacNCheesePlate"));
    streetkitchen::ForgetThrownCopy(k);
  } else if (streetkitchen::ThrowProductCopy(held, source, k.scoreDeduction.get(), k.scoreDeductionAnimator.get())) {
    // The root beer or a pie piece.
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "CottonCandy") || Contains(name, "Lollipop") || Contains(name, "Mug") ||
             Contains(name, "Cap")) {
    // The shelf kept showing its piece: nothing to put back.
    charge(ItemPriceOf(held));
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "Item") && source != nullptr) {
    ThrowFood(k, source);
    streetkitchen::ForgetThrownCopy(k);
  }
  // Anything else is not thrown away and stays in the hand.
}

}  // namespace

void BBQKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
