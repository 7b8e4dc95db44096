// The breakfast kitchen's dust bin: the held thing thrown away, its station
// put back as after a serve (an egg's, bacon's or sausage's pan, hot-plate
// place or auto-cooker pan freed, a plate emptied, a juice cup, pancake or
// pastry station reset), its price shown as a deduction and a discard
// counted. The press on the bin, the release over it and the end of a flight
// home over it share it.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) and the juice, pancake, pastry and plate rows
// are every street's: kitchen/shared/DustBinCharge.h and
// DustBinStations.h.
//
// Main thread only.

#include <string>

#include "gameplay/kitchen/breakfast/BreakfastItems.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "state/global/Global.h"

namespace {

using K = BreakfastKitchenManager;
using streetkitchen::Contains;

using breakfastitems::kMainItems;

const streetkitchen::PanItem* MainItemNamed(const std::string& name) {
  if (const streetkitchen::PanItem* cooked = streetkitchen::CookedItem(kMainItems, name)) return cooked;
  return streetkitchen::BurntItem(kMainItems, name);
}

// A side copy: its name holds "Tomatoes_", "Toast_" or "Beans_" followed by
// that side's current level; its entry, or -1.
int SideEntryIn(const std::string& name) {
  const std::pair<const char*, int> sides[] = {
      {"Tomatoes_", K::kFriedTomatoes}, {"Toast_", K::kToast}, {"Beans_", K::kBakedBeans}};
  for (const auto& [stem, entry] : sides)
    if (Contains(name, stem + std::to_string(K::IngredientLevel(entry)))) return entry;
  return -1;
}

void Throw(K& k, engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  const std::string name = held->name();
  if (const streetkitchen::PanItem* main = MainItemNamed(name)) {
    charge(streetkitchen::IngredientPrice(K::kStreet, main->entry));
    streetkitchen::ReturnThrownItem(held, k.itemPos, *main, Global::isAutoCookerEnabledForBreakfast());
    streetkitchen::Hand::Of(k).LetGo();
  } else if (const int side = SideEntryIn(name); side >= 0) {
    if (auto* look = streetkitchen::SpriteOf(held)) look->set_sprite(nullptr);
    charge(streetkitchen::IngredientPrice(K::kStreet, side));
    streetkitchen::Hand::Of(k).Drop();
  } else {
    // Anything else is not thrown away and stays in the hand.
    streetkitchen::ThrowFinishedCopy(k, held);
  }
}

}  // namespace

void BreakfastKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
