// The Brazil kitchen's landing after the flight home: a held item the
// release could not place flies in a straight line back to where it was
// taken (the street-kitchen behaviour's TraverseBack, arriving within
// 0.05), and its landing finishes the hold: a pot goes back onto its stove
// slot (which goes on cooking it) or its warmer slot, a copy is destroyed
// and its source shows again, and the put-down sound of its kind plays. An item the player caught and
// dragged during its flight is decided once more where it landed. A flight
// whose item is gone on the way (thrown away, served, its station taken
// down) ends without landing.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/brazil/BrazilTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace braziltouch;

// The landing sounds, while nothing was served or thrown since the release:
// a shrimp bowl as a dessert is set down, the lemonade as a drink, the
// papaya cream as a plate; ingredients land without one.
constexpr streetkitchen::ArrivalSounds kLandingSounds{
    .drink = K::kLemonadeId, .dessert = K::kShrimpId, .plated = K::kPapayaCreamId, .toppings = {-1, -1, -1}};

// A landing over a food-warmer slot: a cooked pot is kept there (on the
// slot's first child, without a sound); a burnt pot goes back to its slot,
// which would be left without its pot otherwise; a copy goes home to its
// source.
void OverWarmer(K& k, engine::GameObject* slot) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr || Contains(held->name(), "Item")) {
    streetkitchen::ReturnCopyToSource(k);
    return;
  }
  if (held->name() == kCookedPot) {
    if (!streetkitchen::KeepOnWarmer(
            k, slot, kPots[0], /*arrival=*/true,
            {.street = K::kStreet, .sound = SoundState::SFX_MEX_COSTER, .autoCookerOn = false, .placePiece = {}}))
      k.resetSelected1();
    return;
  }
  if (held->name() == kBurntPot) {
    k.resetSelected1();
    return;
  }
  streetkitchen::ReturnCopyToSource(k);
}

}  // namespace

void BrazilKitchenManager::OnMouseUpCustom1() {
  streetkitchen::LandPanItemHome<StorageDetails, MoveCustomer>(
      *this, {.items = kPots,
              .warmerSound = SoundState::SFX_MEX_COSTER,
              // Over a cooked pot the item stays where it landed.
              .staysOver = kCookedPot,
              .overWarmer = [this](engine::GameObject* slot) { OverWarmer(*this, slot); },
              .opened =
                  [](engine::GameObject* held) {
                    if (Contains(held->name(), "Acaraje_")) SetSpriteOn(FryerAcaraje(PlateDigit(held->name())), true);
                  },
              .sounds = kLandingSounds,
              // A papaya-cream piece takes back its tray's slot by the rule of its
              // taking: the tray's own pieces, however many it has.
              .trayStock = Global::BrazilPapayaCreamCount(),
              .refill = [this] { ShowRefillWhenOut(*this); }});
}

// Caught on its way home and let go over a plate: an ingredient the plate
// takes is used up there (a cooked pot freeing its station, an acaraje its
// fryer plate); one the plate does not take, and a burnt pot, go back where
// they were taken.
void BrazilKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  const std::string name = held->name();
  ProductManager* dish = DishOf(plate);
  const int id = IngredientOf(held);
  bool taken = false;
  // A burnt pot is never offered: on a plate it would be served as a good one.
  if (dish != nullptr && id != -1 && name != kBurntPot && dish->canPutIngredients && !dish->Contains(id)) {
    ComposeOnPlate(*dish, id);
    taken = dish->Contains(id);
  }
  streetkitchen::EndCaughtHoldOverPlate(*this);
  if (!taken) {
    resetSelected1();
  } else if (name == kCookedPot) {
    FreeStationOfPlacedPot(*this, held);
  } else {
    if (Contains(name, "Acaraje_")) UseUpAcaraje(*this, name);
    streetkitchen::Hand::Of(*this).Drop();
  }
  if (dish != nullptr) dish->matched = false;
  ProductManager::added = false;
}

// A pot back on its slot (a stove slot goes on cooking it, drawn under its
// stew again), out of the hand; anything else destroyed and the plates at
// rest.
void BrazilKitchenManager::resetSelected1() {
  engine::GameObject* held = selectedObject.get();
  if (held != nullptr && IsPotName(held->name()) && StoveSlotOf(held) != nullptr) DrawPotOnSlot(held);
  streetkitchen::SettleOnArrival(*this, kPots, SoundState::SFX_MEX_COSTER);
}
