// The donut kitchen's dust bin: the held item thrown away at its cost, its
// station put back as after a serve: a donut back at its pan (emptied for
// the next) or its fridge place (free again), a scoop's copy gone, a mug
// used up, a smoothie dispenser filling again, the donut holes used up, a
// cheesecake bar gone from the tray, a plate emptied. A press on the bin, a
// release over it and the end of a flight over it share it. Anything else
// is not thrown away and stays in the hand.
//
// What each costs is the street's own: a donut the batter's price, a scoop
// or a mug its ingredient's price (at the level bought), a product its own
// price, a plate its dish's price. The charge itself (the super-chef like,
// the bin's sound, the discard counters and the deduction) is every
// street's: kitchen/shared/DustBinCharge.h.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/donut/DonutTouch.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/PanItems.h"

namespace {

using namespace donuttouch;

// The ingredient entry of a scoop copy named for the scoop's level; -1 for
// any other name.
int ScoopEntry(const std::string& name) {
  const auto scoop = [&name](const char* stem, int entry) {
    return Contains(name, stem + std::to_string(K::IngredientLevel(entry)));
  };
  if (scoop("SprinklePicker_", K::kSprinklesEntry)) return K::kSprinklesEntry;
  if (scoop("MarshmallowPicker_", K::kMarshmallowEntry)) return K::kMarshmallowEntry;
  if (scoop("MacaronsPicker_", K::kMacaronEntry)) return K::kMacaronEntry;
  return -1;
}

void Throw(K& k, engine::GameObject* held) {
  // The bin sounds (and in super-chef mode the like is lost) whatever the
  // item is.
  auto charge = streetkitchen::BeginKitchenThrow(k);
  streetkitchen::Hand hand = streetkitchen::Hand::Of(k);
  const std::string name = held->name();
  engine::GameObject* source = k.itemSelected.get();
  const int scoopEntry = ScoopEntry(name);
  const auto ingredientPrice = [](int entry) { return streetkitchen::IngredientPrice(K::kStreet, entry); };

  if (IsDonutName(name)) {
    // The donut itself is never thrown away: it stays with its station.
    charge(ingredientPrice(K::kDonutBatterEntry));
    DrawAt(held, k.prevSortingorder);
    streetkitchen::ReturnThrownFromPanOrWarmer(held, k.itemPos);
    hand.LetGo();
  } else if (scoopEntry >= 0) {
    streetkitchen::SetSprite(held, nullptr);
    charge(ingredientPrice(scoopEntry));
    hand.Drop();
  } else if (streetkitchen::ThrowProductCopy(held, source, k.scoreDeduction.get(), k.scoreDeductionAnimator.get())) {
    // A smoothie (its dispenser fills again) or a cheesecake bar (gone from
    // the tray), at its own price.
    streetkitchen::ForgetThrownCopy(k);
  } else if (IsMugName(name)) {
    streetkitchen::SetSprite(held, nullptr);
    const int mug = MugDigit(name);
    engine::SetShown(At(k.hotChocolate, mug), false);
    engine::SetShown(DispenserMug(mug), false);
    charge(ingredientPrice(K::kHotChocolateEntry));
    hand.Drop();
  } else if (Contains(name, K::DONUT_HOLES_COOKED)) {
    // The holes are used up, at their own price.
    auto* record = held->GetComponent<ProductDetails>();
    charge(record != nullptr ? record->price : 0);
    engine::SetShown(source, false);
    streetkitchen::ForgetThrownCopy(k);
  } else {
    // The deduction shown is the one taken: the dish's price.
    streetkitchen::ThrowHeldPlateDish(k, name);
  }
  // Anything else is not thrown away and stays in the hand.
}

}  // namespace

void DonutStreetKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
