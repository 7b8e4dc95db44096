// The space-street kitchen's dust bin: the held thing thrown away at its
// cost and its station put back as after a use. A grilled dish (cooked or
// burnt) costs its ingredient's price at the level bought and goes back to
// free its pan or warmer place (the auto-cooker, when on, starts another);
// a topping costs its ingredient's price at the level bought, also in
// super-chef levels where its name reads level 3; a drink, kabab or churros
// piece costs its own price and its station readies the next; a plate's dish
// costs what the dish is worth and the plate is emptied. Anything else is
// not thrown. The press on the bin, the release over it and the end of a
// flight home over it share it.
//
// The charge (the super-chef like, the bin's sound, the discard counters and
// the deduction) and the drink, kabab, churros and plate rows are every
// street's: kitchen/shared/DustBinCharge.h and
// DustBinStations.h.
//
// Main thread only.

#include <string>

#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouch.h"
#include "state/global/Global.h"

namespace {

using streetkitchen::Contains;
using K = SpaceStreetKitchenManager;

// The toppings by their stations' names, tested in this order.
struct Topping {
  const char* stem;
  int entry;
};
constexpr Topping kToppings[] = {{"RanceSauce_", K::kRanceSauceEntry},
                                 {"SpaceSalad_", K::kSpaceSaladEntry},
                                 {"WhiteRiceWithChopStick_", K::kWhiteRiceEntry}};

// The topping a held copy's name shows at the level played; null for none.
const Topping* ToppingIn(const std::string& name) {
  for (const Topping& t : kToppings)
    if (Contains(name, t.stem + std::to_string(K::IngredientLevel(t.entry)))) return &t;
  return nullptr;
}

}  // namespace

void SpaceStreetKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) {
    auto charge = streetkitchen::BeginKitchenThrow(*this);
    const std::string name = held->name();
    if (spacestreettouch::IsGrilledName(name)) {
      const streetkitchen::PanItem* item = streetkitchen::ItemWordIn(spacestreettouch::kGrilled, name);
      charge(streetkitchen::IngredientPrice(kStreet, item->entry));
      streetkitchen::ReturnThrownItem(held, itemPos, *item, Global::isAutoCookerEnabledForSpaceStreet());
      streetkitchen::Hand::Of(*this).LetGo();
    } else if (const Topping* topping = ToppingIn(name)) {
      charge(streetkitchen::IngredientPrice(kStreet, topping->entry));
      streetkitchen::SetSprite(held, nullptr);
      streetkitchen::Hand::Of(*this).Drop();
    } else {
      streetkitchen::ThrowFinishedCopy(*this, held);
    }
  }
  streetkitchen::CheckDiscardAchievements();
}
