// The waffle kitchen's dust bin: the held thing thrown away, its station put
// back (a syrup's ladle or the ice-cream scoop shown again, a dome plate
// opened for touches, the waffle maker's slot freed, the work table emptied,
// a drink dispenser refilled, a cupcake off the tray, a plate emptied), its
// price shown as a deduction and a discard counted. The press on the bin,
// the release over it and the end of a flight home over it share it.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) and the drink, cupcake and plate rows are every
// street's: kitchen/shared/DustBinCharge.h and
// DustBinStations.h. The super-chef like goes through the chef event, which
// skips what it does not have (no event, or no screen to play the lost-likes
// animation on); the throw goes on either way.
//
// Main thread only.

#include <string>

#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

namespace {

using engine::GameObject;
using K = WaffleKitchenManager;
using streetkitchen::Contains;

struct Stem {
  const char* name;
  int entry;
};
// The fruit toppings and the syrups, named with their stem and current level.
constexpr Stem kToppings[] = {
    {"StrawBerry_", K::kStrawberry}, {"Banana_", K::kBanana}, {"Blackberry_", K::kBlackberry}};
constexpr Stem kSyrupStems[] = {{"ChocolateSyrup_", K::kChocolateSyrup},
                                {"StrawberrySyrup_", K::kStrawberrySyrup},
                                {"MapleSyrup_", K::kMapleSyrup},
                                {"BlueberrySyrup_", K::kBlueberrySyrup}};

// The entry whose stem and current level the name holds, or -1.
template <size_t N>
int EntryIn(const std::string& name, const Stem (&stems)[N]) {
  for (const Stem& stem : stems)
    if (Contains(name, stem.name + std::to_string(K::IngredientLevel(stem.entry)))) return stem.entry;
  return -1;
}

int IngredientIdOf(const GameObject* held) {
  auto* details = held->GetComponent<IngredientDetails>();
  return details ? details->ID : -1;
}
int IngredientPriceOf(const GameObject* held) {
  auto* details = held->GetComponent<IngredientDetails>();
  return details ? details->price : 0;
}
int DishPriceOf(const GameObject* held) {
  auto* dish = held ? held->GetComponent<ProductManager>() : nullptr;
  return dish ? dish->productPrice : 0;
}
int ProductPriceOf(const GameObject* held) {
  auto* record = held->GetComponent<ProductDetails>();
  return record ? record->price : 0;
}

void ClearPicture(GameObject* held) {
  if (auto* look = streetkitchen::SpriteOf(held)) look->set_sprite(nullptr);
}

void Throw(K& k, GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  auto ingredientPrice = [](int entry) { return streetkitchen::IngredientPrice(K::kStreet, entry); };
  streetkitchen::Hand hand = streetkitchen::Hand::Of(k);
  const std::string name = held->name();

  if (const int topping = EntryIn(name, kToppings); topping >= 0) {
    ClearPicture(held);
    charge(ingredientPrice(topping));
    hand.Drop();
  } else if (const int syrup = EntryIn(name, kSyrupStems); syrup >= 0) {
    ClearPicture(held);
    charge(ingredientPrice(syrup));
    const int id = IngredientIdOf(held);
    hand.Drop();
    k.RestIngridientChunkAfterUsed(id);
  } else if (Contains(name, "IngredientWaffle")) {
    // A waffle taken from a dome plate: the dome plate takes touches again.
    charge(IngredientPriceOf(held));
    hand.Drop();
    if (GameObject* stored = k.storageIngridient.get()) streetkitchen::SetBoxCollider(engine::ParentOf(stored), true);
    k.shouldMove = false;
    k.storageIngridient = nullptr;
  } else if (Contains(name, "IceCream_" + std::to_string(K::IngredientLevel(K::kIceCream)))) {
    ClearPicture(held);
    charge(ingredientPrice(K::kIceCream));
    hand.Drop();
    k.RestIngridientChunkAfterUsed(K::kIceCreamId);
  } else if (streetkitchen::ThrowProductCopy(held, k.itemSelected.get(), k.scoreDeduction.get(),
                                             k.scoreDeductionAnimator.get())) {
    // The hot chocolate's dispenser fills again; a cupcake leaves its tray.
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "Slab")) {
    // The dish dressed on the work table (or kept under a dome plate).
    charge(DishPriceOf(held));
    if (auto* dish = k.itemSelected ? k.itemSelected->GetComponent<ProductManager>() : nullptr) dish->Reset();
    k.itemSelected = nullptr;
    k.isItemSelected = false;
    hand.Drop();
    streetkitchen::Show(k.WaffleSlab.get(), true);
  } else if (Contains(name, "Waffle")) {
    // A waffle from the maker's stack: its slot is free again.
    charge(IngredientPriceOf(held));
    k.itemSelected = nullptr;
    k.isItemSelected = false;
    hand.Drop();
    if (WaffleMaker* maker = WaffleMaker::instance()) maker->Reset(name);
    k.shouldMove = false;
    k.canMatchWithCustomers = false;
  } else if (Contains(name, "VanilaMilkShake") || Contains(name, "ChocolateMilkShake_")) {
    // The shake on the counter stays; only its copy goes.
    charge(ProductPriceOf(held));
    k.itemSelected = nullptr;
    k.isItemSelected = false;
    engine::Destroy(held);
    hand.LetGo();
    k.canMatchWithCustomers = false;
  } else {
    streetkitchen::ThrowHeldPlateDish(k, name);
  }
  // Anything else is not thrown away and stays in the hand.
}

}  // namespace

void WaffleKitchenManager::HandleDustBin() {
  if (GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
