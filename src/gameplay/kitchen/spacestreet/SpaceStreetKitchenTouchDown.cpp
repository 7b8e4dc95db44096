// The space-street kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (a raw
// star steak, grilled space crab or astro burrito onto the first free pan of
// its grill, a counter coin collected, a clean plate laid from the plate
// stack, the stew pot started) or takes something into the hand: a cooked
// or burnt dish itself (from a pan, a food-warmer place or the
// auto-cooker), or a copy of a topping, a plate's dish, a neutron-zing
// glass, a kabab portion or a churros piece, whose source is hidden
// meanwhile. A touch on a customer while a finished item is marked as held
// offers it to that customer.
//
// The grills and the counter coins answer in every input mode; the rest only
// when items are moved by touch (SelectAndPut). Station names carry the
// street's current levels, so a station of another level is a touch on
// nothing.
//
// Main thread only.

#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouch.h"
#include "state/global/Global.h"

using namespace spacestreettouch;

namespace {

// A kabab portion is carried at this scale.
constexpr float kKababCarryScale = 0.8f;
// The plate pictures by slot: right, middle, left, twice.
constexpr int kPicturedSlots = 6;

// One grill: its raw tray's name (followed by the dish's level), the
// dish's ingredient entry, the appliance whose capacity counts its pans from
// the start of the pan row, and its first pan.
struct Grill {
  const char* rawName;
  int ingredientEntry;
  int applianceEntry;
  int firstPan;
};
constexpr Grill kGrills[] = {
    {"Ingredient_StarSteak_Raw_", K::kStarSteakEntry, K::kStarSteakPanEntry, 0},
    {"Ingredient_GrilledSpaceCrab_Raw_", K::kGrilledSpaceCrabEntry, K::kSpaceCrabPanEntry, 4},
    {"Ingredient_AstroBurrito_Raw_", K::kAstroBurritoEntry, K::kAstroBurritoPanEntry, 8},
};

const std::vector<FryingPanIngredientsCombinations>& CookingLooks(const K& k, int entry) {
  if (entry == K::kGrilledSpaceCrabEntry) return k.fryingPanGrilledSpaceCrabCombination;
  if (entry == K::kAstroBurritoEntry) return k.fryingPanAstroBurritoCombination;
  return k.fryingPanStarSteakCombination;
}

std::string L(int ingredientEntry) { return std::to_string(K::IngredientLevel(ingredientEntry)); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void Cook(engine::GameObject* tray, const Grill& grill);
  void LayPlate(engine::GameObject* stack);
  void TakeTopping(const std::vector<engine::Ref<engine::GameObject>>& station, int entry);
  void TakeGlass(engine::GameObject* glass);
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "TessaractChurrosRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  bool grill = false;
  for (const Grill& g : kGrills) {
    if (name != g.rawName + L(g.ingredientEntry)) continue;
    grill = true;
    // Only the star steak's tray waits for its lesson step.
    const bool lessonTray = g.ingredientEntry == K::kStarSteakEntry;
    if (lessonTray && !lesson::StepOrNone({Step::tapOnStarSteak})) break;
    Cook(hit, g);
    if (lessonTray) lesson::SwapAt(Step::tapOnStarSteak, Step::waitForStarSteakToCook);
    break;
  }
  if (!grill && name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg}))
    streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get(),
                                    Global::isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet);
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  if (IsPlatePlace(name)) {
    streetkitchen::LiftDishOffPlace(k_, hit);
    return;
  }
  if (name == "PlateChunk_" + std::to_string(K::ApplianceLevel(K::kSpacePlateEntry))) {
    if (!lesson::StepOrNone({Step::tapOnSpacePlate})) return;
    LayPlate(hit);
    lesson::SwapAt(Step::tapOnSpacePlate, Step::dragStarSteakOnPlate);
    return;
  }
  if (name == "RanceSauce_" + L(K::kRanceSauceEntry)) {
    if (!lesson::Playing()) TakeTopping(k_.ranceSauce, K::kRanceSauceEntry);
    return;
  }
  if (name == "SpaceSalad_" + L(K::kSpaceSaladEntry)) {
    if (!lesson::Playing()) TakeTopping(k_.spaceSalad, K::kSpaceSaladEntry);
    return;
  }
  if (name == "WhiteRiceWithChopStick_" + L(K::kWhiteRiceEntry)) {
    TakeTopping(k_.whiteRiceWithChopstick, K::kWhiteRiceEntry);
    return;
  }
  if (streetkitchen::CookedItem(kGrilled, name) != nullptr) {
    streetkitchen::TakeFromPanOrWarmer(k_, hit, /*cooked=*/true);
    return;
  }
  // A food-warmer place takes a dish on release; touched, it gives nothing.
  if (Contains(name, "Storage")) return;
  for (const streetkitchen::PanItem& item : kGrilled) {
    if (!Contains(name, item.burnt)) continue;
    streetkitchen::TakeFromPanOrWarmer(k_, hit, /*cooked=*/false);
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (!lesson::Playing()) TakeGlass(hit);
    return;
  }
  if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (lesson::StepOrNone({Step::garlicBreadReadyMsg}))
      streetkitchen::TakePortion(k_, hit, kKababCarryScale, SoundState::SFX_PLATE_PICK_UP);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "Appetizer_Raw") {
    if (PotatoWedgesManager* pot = PotatoWedgesManager::instance()) pot->StartNow();
    return;
  }
  if (name == "SpecialItem Parent" && !lesson::Playing() && Global::TessaractChurrosCount() > 0)
    streetkitchen::TakeTrayPiece(k_, hit, Global::TessaractChurrosCount());
}

void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage")
      return SpriteAt(k_.neutronZingDeliverySprite, K::ProductLevel(K::kNeutronZingProductEntry));
    if (name == "SpecialItem2")
      return SpriteAt(k_.tessaractChurrosDeliverySprite, K::ProductLevel(K::kChurrosProductEntry));
    return nullptr;
  });
}

// The tray's sound plays whether or not a pan of its grill is free.
void TouchDown::Cook(engine::GameObject* tray, const Grill& grill) {
  // The sound manager times the street's frying sound by the grill's entry.
  SoundManager::sound_ID = grill.applianceEntry;
  PlaySfx(SoundState::SFX_MEX_COSTER);
  // A grill's capacity counts its pans from the start of the row.
  streetkitchen::DropOnFirstFreePan(k_.fryingPan, grill.firstPan, K::ApplianceCapacity(grill.applianceEntry), tray,
                                    CookingLooks(k_, grill.ingredientEntry), K::IngredientLevel(grill.ingredientEntry));
}

// A clean plate on the first free slot, worth the plate stack's capacity
// until its first item prices it; the first six slots show the plate of
// their place (right, middle, left) at the stack's level, any later slot
// keeps its own plate.
void TouchDown::LayPlate(engine::GameObject* stack) {
  std::vector<engine::SpritePtr> ownPlates;
  for (int slot = kPicturedSlots; slot < static_cast<int>(k_.slab.size()); ++slot) {
    engine::Transform* place = At(k_.slab, slot);
    auto* picture = place != nullptr ? SpriteOf(ChildAt(place->gameObject(), 0)) : nullptr;
    ownPlates.push_back(picture != nullptr ? picture->sprite() : nullptr);
  }
  engine::GameObject* plate = streetkitchen::SetOutPlate(k_.slab, K::ApplianceCapacity(K::kPlateSlotsEntry), stack,
                                                         K::ApplianceCapacity(K::kSpacePlateEntry));
  if (plate == nullptr) return;
  int slot = 0;
  while (slot < static_cast<int>(k_.slab.size()) && At(k_.slab, slot) != plate->transform()->parent()) ++slot;
  if (slot >= kPicturedSlots) {
    if (slot < static_cast<int>(k_.slab.size()))
      streetkitchen::SetSprite(plate, ownPlates[static_cast<size_t>(slot - kPicturedSlots)]);
    return;
  }
  const std::vector<engine::SpritePtr>* pictures[] = {&k_.plate_R, &k_.plate_M, &k_.plate_L};
  streetkitchen::SetSprite(plate, SpriteAt(*pictures[slot % 3], K::ApplianceLevel(K::kSpacePlateEntry)));
}

// A copy of the station at the topping's level, where the station stands;
// the drag brings it to the finger.
void TouchDown::TakeTopping(const std::vector<engine::Ref<engine::GameObject>>& station, int entry) {
  engine::GameObject* source = At(station, K::IngredientLevel(entry));
  if (source == nullptr) return;
  streetkitchen::TakeCopy(k_, source);
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakeGlass(engine::GameObject* glass) {
  streetkitchen::HoldDrink(k_, glass, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  if (engine::GameObject* copy = k_.selectedObject.get()) copy->transform()->set_localScale({1, 1, 1});
}

}  // namespace

void SpaceStreetKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void SpaceStreetKitchenManager::SelectItemFromSlab(engine::Transform* dish) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, dish, SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kHeldOrder);
  if (IsDishName(copy->name())) streetkitchen::DrawLayers(copy, kDishLayers, kFirstUnknownLayer);
}
