// The space-street kitchen's flight home: a held item the release could not
// place flies in a straight line back to where it was taken (the shared
// flight, kitchen/shared/FlyHome.h), and its landing finishes the hold: a
// copy is destroyed and its source shows again, a grilled dish goes back
// onto its pan (which keeps cooking it) or its warmer place, and the
// put-down sound of its kind plays. An item the player caught and dragged
// during its flight is decided once more on landing, under where it landed.
//
// The landing never makes a second dish: a grilled dish a plate took is used
// up at its source, and one the plate refused goes back there.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace spacestreettouch;

namespace {

// The street's items whose arrival home has a sound of its own.
const streetkitchen::ArrivalSounds kArrivalSounds{
    .drink = K::kNeutronZingId,
    .dessert = K::kTessaractChurrosId,
    .plated = K::kSpaceKababId,
    .toppings = {K::kRanceSauceId, K::kSpaceSaladId, K::kWhiteRiceId},
};

// A landing over a food-warmer place: a cooked dish is kept there, a burnt
// crab or burrito goes back to its pan, a copy home to its source.
void OverWarmer(K& k, engine::GameObject* place) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  if (const streetkitchen::PanItem* item = streetkitchen::CookedItem(kGrilled, name)) {
    // A place without a piece for it: back to where it was taken.
    if (!streetkitchen::KeepOnWarmer(k, place, *item, /*arrival=*/true,
                                     {.street = K::kStreet,
                                      .sound = SoundState::SFX_MEX_COSTER,
                                      .autoCookerOn = Global::isAutoCookerEnabledForSpaceStreet(),
                                      .placePiece = {}}))
      k.resetSelected1();
  } else if (Contains(name, "Item")) {
    CopyHome(k);
  } else if (Contains(name, "StarSteak")) {
    // A burnt star steak stays where it landed, in the hand, until the next release.
  } else if (name == "GrilledSpaceCrab_Burnt" || name == "AstroBurrito_Burnt") {
    streetkitchen::PutBack(k, held);
  } else {
    CopyHome(k);
  }
}

}  // namespace

void SpaceStreetKitchenManager::OnMouseUpCustom1() {
  engine::GameObject* held = streetkitchen::OpenPanArrival<StorageDetails>(*this, kGrilled, SoundState::SFX_MEX_COSTER);
  if (held == nullptr) return;
  const streetkitchen::ArrivalKind kind = streetkitchen::ClassifyArrival(held, itemSelected.get());

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Over a cooked star steak it stays where it landed.
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(
              *this, "StarSteak", [this] { CopyHome(*this); },
              [this](engine::GameObject* place) { OverWarmer(*this, place); }))
        return;
    } else {
      // A churros piece's shadow is found by its tray's own pieces.
      streetkitchen::SettleAtHome(*this, Global::TessaractChurrosCount());
    }
  }

  streetkitchen::EndArrival(*this, kind, kArrivalSounds, [this] { ShowRefillWhenOut(*this); });
}

void SpaceStreetKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kGrilled, SoundState::SFX_MEX_COSTER);
}

// A grilled dish the plate takes is used up at its pan, the auto-cooker or
// its warmer place; one the plate refuses (it holds another grilled dish)
// goes back where it was taken. Left both on the plate and on its pan, the
// dish would be served twice.
void SpaceStreetKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlateOnArrival(*this, plate, kGrilled, &PlateComposition::SetPlateItemsForSpaceStreet);
}
