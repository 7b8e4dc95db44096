// The ramen kitchen's dust bin: the carried item thrown away, the station or
// dish it came from freed, its price charged to the level's coins, and the
// discard counted for the achievements.
//
// Main thread only.

#include <string>

#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using streetkitchen::Contains;
using K = RamenStreetKitchenManager;

// The toppings and side dishes a copy is taken of, by the stem of their
// station names (followed by the level played).
struct Piece {
  const char* stem;
  // Upgrade entry that supplies both the level in the expected name and the price charged when the
  // piece is thrown.
  int entry;
};
constexpr Piece kPieces[] = {{"EggRolls_", K::kEggRollsEntry},   {"SoySauce_", K::kSoySauceEntry},
                             {"BoiledEgg_", K::kBoiledEggEntry}, {"Nori_", K::kNoriEntry},
                             {"Onigiri_", K::kOnigiriEntry},     {"Katsu_", K::kKatsuEntry}};

// The level is looked up at the moment of the throw, so with Nori at level 2 only a name holding
// "Nori_2" matches. Null means the item is no such piece, and the caller goes on to its other
// cases.
const Piece* PieceNamed(const std::string& name) {
  for (const Piece& p : kPieces)
    if (Contains(name, p.stem + std::to_string(K::IngredientLevel(p.entry)))) return &p;
  return nullptr;
}

bool IsMerchandiseName(const std::string& name) {
  return Contains(name, "KawaiiPlushies") || Contains(name, "ChocolateSticks") || Contains(name, "KitsuneMask") ||
         Contains(name, "JapaneseFan");
}

// A missing object or one without a record prices at 0, so the throw still goes through.
int PriceOf(const GameObject* go) {
  auto* record = go ? go->GetComponent<ProductDetails>() : nullptr;
  return record ? record->price : 0;
}

}  // namespace

// The name of the held item picks one branch at most, so a throw is charged once. An item that
// fits no branch stays as it is.
void RamenStreetKitchenManager::HandleDustBin() {
  if (GameObject* held = selectedObject.get()) {
    auto charge = streetkitchen::BeginKitchenThrow(*this);
    const std::string name = held->name();
    streetkitchen::Hand hand = streetkitchen::Hand::Of(*this);
    // Exact names, so noodles still called "Noodles" do not match here.
    if (name == "Noodles_Cooked" || name == "Noodles_Burnt") {
      // The noodles themselves: back into their pan, which empties.
      charge(streetkitchen::IngredientPrice(kStreet, kNoodlesEntry));
      streetkitchen::ReturnThrownFromPanOrWarmer(held, itemPos);
      hand.RestoreScale();
      // The noodles are the pan's own object rather than a copy, so the hand lets go of them
      // instead of dropping them as it does a topping.
      hand.LetGo();
    } else if (const Piece* piece = PieceNamed(name)) {
      charge(streetkitchen::IngredientPrice(kStreet, piece->entry));
      hand.Drop();
    } else if (name == "Main Beverage") {
      charge(PriceOf(held));
      streetkitchen::ThrowDrink(itemSelected.get());
      streetkitchen::ForgetThrownCopy(*this);
    } else if (Contains(name, "Takoyaki_Plate") || Contains(name, "Gyoza_Plate")) {
      auto* copyDish = held->GetComponent<ProductManager>();
      // The price comes from the held copy's record, while the reset below works on the source
      // plate.
      charge(copyDish ? copyDish->productPrice : 0);
      if (GameObject* plate = itemSelected.get(); engine::IsAlive(plate)) {
        plate->SetActive(false);
        if (auto* dish = plate->GetComponent<ProductManager>()) dish->Reset();
        // The machine sits two levels above its plate and has to be reset too, not just the plate.
        GameObject* station = engine::ParentOf(engine::ParentOf(plate));
        if (auto* machine = station ? station->GetComponent<PotatoWedgesManager>() : nullptr)
          machine->ResetAfterRightDelivery();
      }
      // The auto oven starts its next batch at once.
      if (Contains(name, "Gyoza_Plate") && Global::isAutoOvenEnabledForRamen() && !Global::isSuperChefGameMode)
        RestartAutoOven();
      streetkitchen::ForgetThrownCopy(*this);
    } else if (Contains(name, "SpecialItem2")) {
      // This name also contains "Item", so it has to be tested before the general "Item" case,
      // which would treat the piece as a dish's contents.
      charge(PriceOf(held));
      streetkitchen::ThrowTrayPiece(itemSelected.get(), /*dessertTray=*/true);
      streetkitchen::ForgetThrownCopy(*this);
    } else if (IsMerchandiseName(name)) {
      charge(PriceOf(held));
      streetkitchen::ForgetThrownCopy(*this);
    } else if (Contains(name, "Item") && itemSelected) {
      GameObject* contents = itemSelected.get();
      auto* dish = contents->GetComponent<ProductManager>();
      // Charged before Reset runs on this same record further down.
      charge(dish ? dish->productPrice : 0);
      contents->SetActive(false);
      // The layers are hidden one by one while the sprites of the contents and their place go back
      // on, so the dish shows empty when next activated.
      streetkitchen::HideChildren(contents);
      streetkitchen::SetSpriteOn(contents, true);
      GameObject* place = engine::ParentOf(contents);
      streetkitchen::SetSpriteOn(place, true);
      if (auto* details = place ? place->GetComponent<PlateDetails>() : nullptr) details->ResetPlate();
      if (dish) dish->Reset();
      // An emptied tray stays on show at its base price.
      if (place && Contains(place->name(), "Plate")) {
        // Only a place named with "Plate" gets its contents shown again; elsewhere they stay
        // inactive.
        contents->SetActive(true);
        if (dish) {
          const ApplianceUpgrade* row = UpgradeLevels().ApplianceRow(kTraysEntry);
          // Set after Reset so that the base price is what remains: the trays' value at their
          // bought level, or 0 without an upgrade row.
          dish->productPrice = row ? ValueAtLevel(row->preprationTime, BoughtApplianceLevel(kTraysEntry)) : 0;
        }
      }
      itemSelected = nullptr;
      isItemSelected = false;
      hand.Drop();
    }
  }
  // Runs on every call, even with an empty hand.
  streetkitchen::CheckDiscardAchievements();
}
