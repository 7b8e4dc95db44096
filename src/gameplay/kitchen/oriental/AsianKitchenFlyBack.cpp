// The oriental kitchen's fly-back: a held item the release could not place
// flies in a straight line back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its arrival finishes the hold: a copy is
// destroyed and its source shows again, a protein goes back onto its pan
// (which keeps frying it) or to its place, and the put-down sound of its
// kind plays. An item the player caught and dragged during its flight is
// decided once more on arrival, under where it landed.
//
// Main thread only.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/ArrivalSoundRows.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace asiantouch;
using streetkitchen::ArrivalKind;

namespace {

using Is = ArrivalKind::Is;
using streetkitchen::SoundDue;

// What lands home makes a sound by these rows (PlayArrivalRows); a protein
// or a side lands without one.
constexpr streetkitchen::ArrivalSoundRow kArrivalSounds[] = {
    {Is::Dish, -1, -1, SoundDue::PlateSound, SoundState::SFX_ASIAN_PLATE_DROP},
    {Is::Product, kGreenTeaId, kGreenTeaId, SoundDue::Always, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     SoundState::SFX_GLASS_RETURN},
    {Is::Product, kPuddingId, kPuddingId, SoundDue::Always, SoundState::SFX_SELECT_APPETIZER},
    {Is::Product, kDumplingId, kDumplingId, SoundDue::Always, SoundState::SFX_ASIAN_DUMPLING_VESSEL_DROP},
};

}  // namespace

void AsianKitchenManager::OnMouseUpCustom1() {
  if (!streetkitchen::OpenArrival(*this)) return;
  streetkitchen::RestPlates(*this);
  const ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Over a protein it stays where it landed.
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(*this, "Tofu", [this] {
            streetkitchen::ShowSourceAgain(*this);
            DestroyCopy(*this);
          }))
        return;
    } else {
      streetkitchen::SettleAtHome(*this, Global::AsianPuddingCount());
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); },
      [&] { streetkitchen::PlayArrivalRows(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds); });
}

void AsianKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kProteins, SoundState::SFX_MEX_COSTER);
}

void AsianKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlateOnArrival(*this, plate, kProteins, &PlateComposition::SetPlateItemsForAsianStreet);
}
