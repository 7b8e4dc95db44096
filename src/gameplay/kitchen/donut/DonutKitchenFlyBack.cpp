// The donut kitchen's landing after the flight home: a held item the
// release could not place flies in a straight line back to where it was
// taken (the street-kitchen behaviour's TraverseBack, arriving within
// 0.05), and its landing finishes the hold: a donut goes back into its pan
// (which goes on cooking it) or its fridge place, a mug's slot shows its
// mug again, a copy is destroyed and its source shows again, and the
// put-down sound of its kind plays. An item the player caught and dragged
// during its flight is decided once more where it landed. A flight whose
// item is gone on the way (thrown away, served, its station taken down)
// ends without landing.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/donut/DonutTouch.h"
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

using namespace donuttouch;

// The landing sounds, while nothing was served or thrown since the release:
// the smoothie as a drink, a cheesecake bar as a dessert, the donut holes as
// a plate; a dragged scoop is set down with a pick sound.
constexpr streetkitchen::ArrivalSounds kLandingSounds{.drink = K::kSmoothieId,
                                                      .dessert = K::kCheesecakeBarsId,
                                                      .plated = K::kDonutHolesId,
                                                      .toppings = {K::kSprinklesId, K::kMarshmallowId, K::kMacaronId}};

// A landing over a fridge place: a cooked donut is kept there (without a
// sound), freeing its pan or the fridge place it came from; a burnt donut
// goes back to its pan, which would be left without its donut otherwise; a
// copy goes home to its source.
void OverFridge(K& k, engine::GameObject* place) {
  engine::GameObject* held = k.selectedObject.get();
  if (held != nullptr && IsCookedDonut(held->name())) {
    if (!streetkitchen::KeepOnWarmer(
            k, place, kDonuts[0], /*arrival=*/true,
            {.street = K::kStreet, .sound = SoundState::SFX_MEX_COSTER, .autoCookerOn = false, .placePiece = {}}))
      k.resetSelected1();
    return;
  }
  if (held != nullptr && held->name() == K::DONUT_BATTER_BURNT) {
    k.resetSelected1();
    return;
  }
  streetkitchen::ReturnCopyToSource(k);
}

}  // namespace

void DonutStreetKitchenManager::OnMouseUpCustom1() {
  streetkitchen::LandPanItemHome<StorageDetails, MoveCustomer>(
      *this, {.items = kDonuts,
              .warmerSound = SoundState::SFX_OVEN_LID_CLOSE,
              .shadowName = "Main Beverage Shadow",
              // Over a cooked donut the item stays where it landed.
              .staysOver = DONUT_BATTER,
              .overWarmer = [this](engine::GameObject* place) { OverFridge(*this, place); },
              // A mug's counter mug and its dispenser slot show it again.
              .opened =
                  [this](engine::GameObject* held) {
                    if (!IsMugName(held->name())) return;
                    const int mug = MugDigit(held->name());
                    engine::SetShown(At(hotChocolate, mug), true);
                    SetSpriteOn(DispenserMug(mug), true);
                  },
              .sounds = kLandingSounds,
              // A cheesecake bar takes back its tray's slot by the rule of
              // its taking: the tray's own pieces, however many it has.
              .trayStock = Global::DonutStCheesecakeBarsCount(),
              .refill = [this] { ShowRefillWhenOut(*this); }});
}

// Caught on its way home and let go over a plate: an ingredient the plate
// takes (PlateTakes) is used up there, a cooked donut freeing its pan or
// fridge place; one the plate does not take goes back where it was taken.
// The plate's contents decide, not whether they make a known dish: a donut
// the plate took is never left in its pan too.
void DonutStreetKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  const std::string name = held->name();
  ProductManager* dish = DishOf(plate);
  const bool taken = PlateTakes(dish, held);
  if (taken) ComposeOnPlate(*dish, IngredientOf(held));
  streetkitchen::EndCaughtHoldOverPlate(*this);
  if (!taken) {
    resetSelected1();
  } else if (name == DONUT_BATTER) {
    streetkitchen::FreeStationOfPlaced(*this, held, kDonuts[0]);
    streetkitchen::Hand::Of(*this).LetGo();
  } else if (!UseUpToppingCopy(*this, name)) {
    streetkitchen::Hand::Of(*this).Drop();
  }
  if (dish != nullptr) dish->matched = false;
  ProductManager::added = false;
}

// A donut back in its pan (which goes on cooking it) or on its fridge
// place, drawn as it was and out of the hand; anything else destroyed and
// the plates at rest.
void DonutStreetKitchenManager::resetSelected1() {
  engine::GameObject* held = selectedObject.get();
  if (held != nullptr && IsDonutName(held->name())) DrawAt(held, prevSortingorder);
  streetkitchen::SettleOnArrival(*this, kDonuts, SoundState::SFX_MEX_COSTER);
}
