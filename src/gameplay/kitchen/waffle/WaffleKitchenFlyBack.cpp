// The waffle kitchen's flight home and the landing at its end. An item the
// release did not use flies straight back to where it was taken; on arrival
// its station is tidied (the slab's layers, a ladle or scoop, a plate's dish
// back on its place), the copy is let go of and its source shows again, with
// the sound of putting the item down. An item the player caught and dragged
// on its way lands where it is instead, by the waffle street's own rules.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/ArrivalSoundRows.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "gameplay/kitchen/waffle/WaffleTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using K = WaffleKitchenManager;
using streetkitchen::ArrivalKind;
using namespace streetkitchen::stationnames;
using streetkitchen::PlaySfx;

// No object of this street keeps an item that lands on it where it landed.
constexpr const char* kNothingHoldsALanding = "\n";

// The station the arriving item was taken from, tidied before it lands: the
// slab's layers, a syrup's ladle or the ice-cream scoop, a plate's dish back
// on its place.
void TidyHome(K& k) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return;
  const int id = wafflekitchen::HeldIngredient(held);
  if (held->GetComponent<ProductManager>() != nullptr && Contains(held->name(), "Slab"))
    k.RearrangeWaffleStack();
  else if (id != -1 && id != K::kWaffleId)
    k.RestIngridientChunkAfterUsed(id);
  else if (id == -1 && Contains(held->name(), "Item"))
    k.ResetPlate();
}

// Dome plates that take no touches show the waffle picture of the level bought.
void DressUntouchableDomes(const K& k) {
  const WaffleMaker* maker = WaffleMaker::instance();
  if (maker == nullptr) return;
  const engine::SpritePtr waffle =
      streetkitchen::SpriteAt(maker->wafflesOverM_PlateSprite, K::UpgradeLevels().BoughtIngredient(K::kWaffle));
  for (const auto& each : k.StorageItems) {
    engine::GameObject* dome = each.get();
    const auto* box = engine::IsAlive(dome) ? dome->GetComponent<engine::BoxCollider>() : nullptr;
    if (box == nullptr || box->enabled()) continue;
    engine::GameObject* picture = ChildAt(dome, 2);
    engine::SetShown(picture, true);
    streetkitchen::SetSprite(picture, waffle);
  }
}

// The source shown again where it was and forgotten, and the copy let go of.
void SendCopyHome(K& k) {
  streetkitchen::ShowSourceAgain(k);
  streetkitchen::Hand::Of(k).Drop();
}

// A dressed dish caught on its way home and let go over dome plate `dome`:
// under an empty dome it is stored when it has syrup; anywhere else the lids
// shut and the dish goes home, since left over the dome it would belong to
// no station.
void LandOnDome(K& k, engine::GameObject* dome) {
  const auto* details = dome->GetComponent<StorageDetails>();
  engine::GameObject* lid = wafflekitchen::Lid(k, details != nullptr ? details->ID : -1);
  wafflekitchen::SetLidOrder(lid, wafflekitchen::kLidShutOrder);
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr || Contains(held->name(), "Item") || !Contains(held->name(), "Slab")) {
    SendCopyHome(k);
    return;
  }
  engine::GameObject* stored = ChildAt(dome, 0);
  const auto* storedDish = engine::IsAlive(stored) ? stored->GetComponent<ProductManager>() : nullptr;
  if (!wafflekitchen::ListsSyrup(held->GetComponent<ProductManager>()) || storedDish == nullptr ||
      !storedDish->ingredientIDs.empty()) {
    wafflekitchen::ShutRaisedLids(k, 0.2f, -1, /*heldBack=*/true);
    SendCopyHome(k);
    return;
  }
  wafflekitchen::StoreUnderDome(k, dome);
}

using Is = ArrivalKind::Is;
using streetkitchen::SoundDue;

// What lands home makes a sound by these rows (PlayArrivalRows); a dish's
// sound is the slab's or the plate's (PlayArrivalSound).
constexpr streetkitchen::ArrivalSoundRow kArrivalSounds[] = {
    {Is::Product, K::kVanillaShakeId, K::kChocolateShakeId, SoundDue::Always, SoundState::SFX_MILKSHAKE_RELEASE},
    {Is::Product, K::kRedVelvetHotChocolateId, K::kRedVelvetHotChocolateId, SoundDue::Always,
     SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN},
    {Is::Product, K::kCupCakeId, K::kCupCakeId, SoundDue::Always, SoundState::SFX_SELECT_APPETIZER},
    // The syrups, the banana and the strawberries pour; the rest is picked.
    {Is::Topping, K::kChocolateSyrupId, K::kChocolateSyrupId, SoundDue::Dragged, SoundState::SFX_SYRUP_PICK},
    {Is::Topping, K::kStrawberrySyrupId, K::kStrawberrySyrupId, SoundDue::Dragged, SoundState::SFX_SYRUP_PICK},
    {Is::Topping, K::kMapleSyrupId, K::kMapleSyrupId, SoundDue::Dragged, SoundState::SFX_SYRUP_PICK},
    {Is::Topping, K::kBlueberrySyrupId, K::kBlueberrySyrupId, SoundDue::Dragged, SoundState::SFX_SYRUP_PICK},
    {Is::Topping, K::kBananaId, K::kBananaId, SoundDue::Dragged, SoundState::SFX_SYRUP_PICK},
    {Is::Topping, K::kStrawberryId, K::kStrawberryId, SoundDue::Dragged, SoundState::SFX_SYRUP_PICK},
    {Is::Topping, K::kWaffleId, K::kWaffleId, SoundDue::Dragged, SoundState::SFX_PICK1},
    {Is::Topping, K::kBlackberryId, K::kBlackberryId, SoundDue::Dragged, SoundState::SFX_PICK1},
    {Is::Topping, K::kIceCreamId, K::kIceCreamId, SoundDue::Dragged, SoundState::SFX_PICK1},
};

void PlayArrivalSound(const ArrivalKind& kind, bool slabDish, bool plateSound, bool ingredientSound) {
  if (kind.is != Is::Dish) {
    streetkitchen::PlayArrivalRows(kind, plateSound, ingredientSound, kArrivalSounds);
    return;
  }
  if (plateSound) PlaySfx(slabDish ? SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE : SoundState::SFX_PLATE_PUT_DOWN);
}

}  // namespace

engine::Routine WaffleKitchenManager::TraverseBack() {
  return streetkitchen::FlyHome(*this, selectedObject, destinationPos, [this] {
    TidyHome(*this);
    OnMouseUpCustom1();
  });
}

void WaffleKitchenManager::OnMouseUpCustom1() {
  streetkitchen::SoundGlassHome(*this);
  DressUntouchableDomes(*this);
  if (!selectedObject) {
    streetkitchen::BeginArrival(*this);
    return;
  }
  streetkitchen::RestPlates(*this);
  const bool slabDish = Contains(selectedObject->name(), "Slab");
  const ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(
              *this, kNothingHoldsALanding, [this] { SendCopyHome(*this); },
              [this](engine::GameObject* dome) { LandOnDome(*this, dome); }, "Slab"))
        return;
    } else {
      streetkitchen::SettleAtHome(*this, Global::CupCakeCount());
      // The maker's waffle is drawn again on its stack.
      if (engine::GameObject* source = itemSelected.get()) {
        source->SetActive(true);
        streetkitchen::SetSpriteOn(source, true);
        itemSelected = nullptr;
        isItemSelected = false;
      }
      canMatchWithCustomers = false;
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { wafflekitchen::ShowRefillWhenOut(*this); },
      [&] { PlayArrivalSound(kind, slabDish, playPlatePutDownSound, shouldPlaySFX); });
}

// Caught on its way home and let go over a plate or the waffle slab: offered
// there by the waffle street's own rules, and used up when taken.
void WaffleKitchenManager::PutSelectedToTarget1(engine::Transform* target) {
  ProductManager* dish = nullptr;
  if (wafflekitchen::HeldIngredient(selectedObject.get()) != -1) dish = wafflekitchen::OfferHeldTo(*this, target);
  if (engine::GameObject* source = itemSelected.get()) {
    streetkitchen::ShowDishSourceAgain(source);
    streetkitchen::SetSpriteOn(source, true);
    itemSelected = nullptr;
    canMatchWithCustomers = false;
    isItemSelected = false;
    moved = false;
  }
  if (dish != nullptr && dish->matched) {
    wafflekitchen::UseUpHeld(*this);
    dish->matched = false;
  } else if (selectedObject) {
    resetSelected1();
  }
}

void WaffleKitchenManager::resetSelected1() {
  if (!selectedObject) return;
  streetkitchen::DestroyHeldCopy(*this);
  wafflekitchen::TakeLessonBack();
}

void WaffleKitchenManager::ResetPlate() {
  for (const auto& place : slab)
    if (engine::GameObject* dish = ChildAt(place ? place->gameObject() : nullptr, 0))
      dish->transform()->set_localPosition({0, 0, 0});
}
