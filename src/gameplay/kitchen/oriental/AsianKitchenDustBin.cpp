// The oriental kitchen's dust bin: the held thing thrown away, its station
// put back as after a serve (a protein's pan, food-warmer place or
// auto-cooker pan freed, a plate emptied, a glass, dumpling or pudding
// station reset), its price shown as a deduction and a discard counted. The
// press on the bin, the release over it and the end of a flight home over
// it share it.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) and the glass, dumpling, pudding and plate
// rows are every street's: kitchen/shared/DustBinCharge.h and
// DustBinStations.h.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianTouch.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "state/global/Global.h"

using namespace asiantouch;

namespace {

void Throw(AsianKitchenManager& k, engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  const std::string name = held->name();
  if (IsProteinName(name)) {
    if (const streetkitchen::PanItem* protein = streetkitchen::ItemWordIn(kProteins, name)) {
      charge(streetkitchen::IngredientPrice(AsianKitchenManager::kStreet, protein->entry));
      // A protein from the food warmer leaves its place free too: left
      // marked as taken, the place would hold a piece that is gone.
      streetkitchen::ReturnThrownItem(held, k.itemPos, *protein, Global::isAutoCookerEnabledForAsian());
      LetGo(k);
    }
  } else if (const int side = SideEntryIn(name); side >= 0) {
    ClearSprite(held);
    charge(streetkitchen::IngredientPrice(AsianKitchenManager::kStreet, side));
    DestroyCopy(k);
  } else {
    // Anything else is not thrown away and stays in the hand.
    streetkitchen::ThrowFinishedCopy(k, held);
  }
}

}  // namespace

void AsianKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
