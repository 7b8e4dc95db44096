// The tandoor kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures by level, the per-frame step, the reset after a level, and the
// links through which the level screen, the naan slicers and the result
// screen reach the live kitchen.
//
// An unlock flag goes from false to true once and counts once toward
// Global::totalNumberOfItemsUnlocked, however many items share it and however
// often a level start or the result screen checks it again.

#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TandoorKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/tandoor/TandoorStreetRecord.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = TandoorKitchenManager;
using State = contracts::NanSlicerState;

GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }

// A new selection's size, by its name: a halwa, a cut naan and a lassi at
// their own sizes, everything else half as large again.
using Test = streetkitchen::PickUpByName::Test;
using streetkitchen::PickUpScale;
const streetkitchen::PickUpByName kPickUps[] = {{Test::Contains, "SpecialItem2", PickUpScale::Set({0.8f, 0.8f, 0.8f})},
                                                {Test::Contains, "Appetizer", PickUpScale::Set({1.5f, 1.5f, 1.0f})},
                                                {Test::Contains, "Main Beverage", PickUpScale::Set({1.5f, 1.5f, 1.0f})},
                                                {Test::Any, "", PickUpScale::Grow(1.5f)}};

GameObject* FirstShownChild(GameObject* go) {
  engine::Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (GameObject* child = t->GetChild(i)->gameObject(); child->activeSelf()) return child;
  return nullptr;
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the naan slicers' questions and the result
// screen's unlock, answered by the live tandoor kitchen. Held weakly: once
// the kitchen is gone every call is skipped.
class TandoorKitchenServices : public streetkitchen::StreetKitchenAnswers<TandoorKitchenManager>,
                               public contracts::TandoorKitchen {
 public:
  explicit TandoorKitchenServices(TandoorKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::TandoorKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  // The halwa tray's refill button, and its touch area open again after a refill.
  GameObject* refillSpecialItem() override {
    return Ask([](K& k) { return k.refillSpecialItem2.get(); }, nullptr);
  }
  void EnableDessertTrayCollider() override {
    if (auto* k = kitchen(); k && k->halwaTray) k->halwaTray->set_enabled(true);
  }

  // --- contracts::TandoorKitchen
  int nanSlicertoStart() override {
    return Ask([](K& k) { return k.nanSlicertoStart; }, 0);
  }
  void set_nanSlicer1State(State state) override {
    if (kitchen()) K::nanSlicer1State = state;
  }
  void set_nanSlicer2State(State state) override {
    if (kitchen()) K::nanSlicer2State = state;
  }
  GameObject* nanSlicerPrepObject(int level) override {
    return Ask([level](K& k) { return At(k.nanSlicerPrepObject, level); }, nullptr);
  }
  GameObject* nanSlicerPrepObject2(int level) override {
    return Ask([level](K& k) { return At(k.nanSlicerPrepObject2, level); }, nullptr);
  }
};

// --- Construction -----------------------------------------------------------------------------

TandoorKitchenManager::TandoorKitchenManager() {
  platesOrignalScale = 1.5f;
  maxScaledSizeOfDeliveryItem = 1.0f;
}

// --- Life cycle -------------------------------------------------------------------------------

void TandoorKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::TandoorKitchen>(
      std::make_shared<TandoorKitchenServices>(this));
  Global::isTapped = false;
  ChangeItemSpriteAccordingToUpgradeLevel();
}

void TandoorKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

// The customers back at their rest size once the level is laid out.
void TandoorKitchenManager::OnLevelSetUpDone() { ScaleCustomer(); }

// Only our own entries: a later kitchen may have replaced them already.
void TandoorKitchenManager::OnReleased() { services_.RemoveAll(); }

void TandoorKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  nanSlicer1State = NanSlicer1State::Locked;
  nanSlicer2State = NanSlicer2State::Locked;
  selectedSlab = -1;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Pictures by level ------------------------------------------------------------------------

// The food on each plate place ("PlateItem"): its pieces and the pictures
// they hold drawn at their foods' levels.
void TandoorKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  auto levelOf = [](int entry) { return IngredientLevel(entry); };
  for (const auto& place : slab) {
    GameObject* contents = ChildNamed(ObjectOf(place.get()), "PlateItem");
    if (!engine::IsAlive(contents)) continue;
    streetkitchen::DrawLayerPictures(*this, contents, tandoorstreet::kPlateLayers, levelOf);
    engine::Transform* t = contents->transform();
    for (int i = 0; i < t->childCount(); ++i)
      streetkitchen::DrawLayerPictures(*this, t->GetChild(i)->gameObject(), tandoorstreet::kPlateLayers, levelOf);
  }
}

// --- Unlocking --------------------------------------------------------------------------------

void TandoorKitchenManager::CheckForItemUnlocking(int levelNo) {
  const streetkitchen::StreetLevels& levels = UpgradeLevels();
  streetkitchen::UnlockFirstReached(levels, tandoorstreet::kUnlocks, levelNo);

  // The naan slicer: slicer 1 ready for naan at every level start that
  // reaches it; slicer 2 from the slicer level bought 2 on, else locked
  // when the slicer itself opens the naan now, else as it was.
  const streetkitchen::UnlockItem<>& slicer = tandoorstreet::kNaanSlicer;
  const bool slicerReached = streetkitchen::IsReached(levels, slicer, levelNo);
  const bool slicerOpenedNaan = slicerReached && slicer.saved() == 0;
  streetkitchen::UnlockFirstReached(levels, std::span(&slicer, 1), levelNo);
  if (slicerReached) {
    nanSlicer1State = NanSlicer1State::Empty;
    if (BoughtApplianceLevel(kNaanSlicerEntry) >= 2)
      nanSlicer2State = NanSlicer2State::Empty;
    else if (slicerOpenedNaan)
      nanSlicer2State = NanSlicer2State::Locked;
  }

  // The stations unlocked are shown; the others keep what the scene gives them.
  if (Global::tandoorChickenUnlocked()) Show(At(chickenBase, IngredientLevel(kChickenEntry)), true);
  if (Global::tandoorNanUnlocked()) {
    Show(At(nanBase, IngredientLevel(kNaanEntry)), true);
    Show(At(NanSlicerObject, ApplianceLevel(kNaanSlicerEntry)), true);
  }
  if (Global::tandoorLassiMakerUnlocked()) Show(At(MangoLassiObject, ApplianceLevel(kLassiMakerEntry)), true);

  // The oven slots up to the clay oven's level are open.
  const int lastSlot = ApplianceLevel(kClayOvenEntry);
  for (int i = 0; i <= lastSlot; ++i) {
    GameObject* slot = ObjectOf(At(tandoorOven, i));
    streetkitchen::SetBoxCollider(slot, true);
    Show(At(tandoorOvenLock, i), false);
    if (auto* oven = slot ? slot->GetComponent<PizzaOven>() : nullptr) oven->isUnlocked = true;
  }

  if (halwaTray)
    halwaTray->set_enabled(Global::tandoorHalwaUnlocked() && Global::TandoorHalwaCount() >= 1 &&
                           !Global::isPelbinEventGameMode);
}

// --- Start of play ----------------------------------------------------------------------------

void TandoorKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  // The plate places in use, empty and open.
  const int places = ApplianceCapacity(kTabletopEntry);
  for (int i = 0; i < places; ++i) {
    Show(At(slabLock, i), false);
    GameObject* place = ObjectOf(At(slab, i));
    if (auto* details = place ? place->GetComponent<PlateDetails>() : nullptr) {
      details->isEmpty = true;
      details->isUnlocked = true;
    }
  }

  // The lassi dispensers in use; they start filling when the level's goals close.
  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kLassiMakerEntry));

  Show(At(tandoorPlateChunk, ApplianceLevel(kPlateEntry)), true);
  if (Global::tandoorBiriyaniUnlocked()) Show(At(tandoorBiriyaniChunk, IngredientLevel(kBiriyaniEntry)), true);
  if (Global::tandoorRaitaUnlocked()) Show(At(tandoorRaitaChunk, IngredientLevel(kRaitaEntry)), true);
  if (Global::tandoorButterChickenUnlocked())
    Show(At(tandoorButterChickenChunk, IngredientLevel(kButterChickenEntry)), true);

  // No halwa is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();
}

// --- Per frame --------------------------------------------------------------------------------

void TandoorKitchenManager::TandoorKitchenManagerUpdate() {
  // A slicer whose two cut naan were both taken is free for the next naan.
  PotatoWedgesManager* cutter = AppatizerObject.get();
  auto bothTaken = [cutter](int first) {
    if (!cutter) return false;
    return !engine::ShownSelf(At(cutter->potatoWedges, first)) &&
           !engine::ShownSelf(At(cutter->potatoWedges, first + 1));
  };
  if (nanSlicer1State == NanSlicer1State::NotStartable && bothTaken(0)) nanSlicer1State = NanSlicer1State::Empty;
  if (nanSlicer2State == NanSlicer2State::NotStartable && bothTaken(2)) nanSlicer2State = NanSlicer2State::Empty;

  // A new selection's pick-up scale: a plate's or an oven slot's item also
  // shows its first shown part smaller.
  GameObject* held = selectedObject.get();
  if (held && doScale) {
    const std::string& name = held->name();
    if (!Contains(name, "Main Beverage") && Contains(name, "Item") && !Contains(name, "Special"))
      if (GameObject* part = FirstShownChild(held)) part->transform()->set_localScale({0.75f, 0.75f, 1});
  }
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(streetkitchen::PickUpByNames(kPickUps));
}

// --- The end of a level -----------------------------------------------------------------------

void TandoorKitchenManager::ResetKitchen() {
  for (const auto& place : slab) {
    GameObject* p = ObjectOf(place.get());
    if (!engine::IsAlive(p)) continue;
    GameObject* contents = ChildAt(p, 0);
    streetkitchen::ClearPlateItem(contents);
    if (auto* dish = contents ? contents->GetComponent<ProductManager>() : nullptr) dish->isItemPrepared = false;
    streetkitchen::Tint(p, engine::Color(1, 1, 1, 0));
  }
  streetkitchen::ClearHandAndCounter(*this, slab);
  if (Global::tandoorNanUnlocked())
    streetkitchen::ClearPortionPictures(appetizerPlates, ApplianceCapacity(kNaanSlicerEntry));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
