// The waffle kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures of stations and dishes by level, the per-frame sizing of a picked
// item and the dome lids shut again, the source item shown again, the
// pickers, the steam and the main drink, the timed mission checks, the reset
// after a level, and the links through which the level screen, the result
// screen, the customers, the trays and the waffle maker reach the live
// kitchen.

#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/WaffleKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/kitchen/waffle/WaffleStreetRecord.h"
#include "gameplay/kitchen/waffle/WaffleTouch.h"
#include "gameplay/level/data/LevelData.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SpritePtr;
using namespace streetkitchen::stationnames;
using K = WaffleKitchenManager;

constexpr float kLidCloseSeconds = 0.2f;

// Where a dish layer lies: the work table, a dome plate's display or a plate.
enum class DishPlace { WaffleSlab, Storage, Plate };

// A syrup's pictures: on a waffle, and run over ice cream (a layer's child 0).
struct SyrupLooks {
  int entry;
  const std::vector<SpritePtr>* onWaffle;
  const std::vector<SpritePtr>* onIceCream;
};

std::optional<SyrupLooks> SyrupOf(const K& k, int id) {
  switch (id) {
    case K::kChocolateSyrupId:
      return SyrupLooks{K::kChocolateSyrup, &k.chocolateSyrupSpriteOnWaffle, &k.chocolateSyrupSpriteOniceceam};
    case K::kStrawberrySyrupId:
      return SyrupLooks{K::kStrawberrySyrup, &k.strawberrySyrupSpriteOnWaffle, &k.strawberrySyrupSpriteOnIcecream};
    case K::kMapleSyrupId:
      return SyrupLooks{K::kMapleSyrup, &k.mappleSyrupSpriteOnWaffle, &k.mappleSyrupSpriteOnIcecream};
    case K::kBlueberrySyrupId:
      return SyrupLooks{K::kBlueberrySyrup, &k.blueberrySyrupSpriteOnWaffle, &k.blueberrySyrupSpriteOnIcecream};
    default:
      return std::nullopt;
  }
}

// A layer's picture for its ingredient's level. The syrup on a waffle keeps
// the level bought in storage and on plates and plays at the level's level on
// the work table; fruit is drawn by level on plates only.
void DressLayer(const K& k, GameObject* layer, DishPlace place) {
  auto* details = layer->GetComponent<IngredientDetails>();
  if (!details) return;
  const int id = details->ID;
  const streetkitchen::StreetLevels& levels = K::UpgradeLevels();
  if (id == K::kWaffleId) {
    if (WaffleMaker* maker = WaffleMaker::instance())
      SetSprite(layer, SpriteAt(place == DishPlace::WaffleSlab ? maker->wafflesOverSlabSprite
                                                               : maker->wafflesOverM_PlateSprite,
                                K::IngredientLevel(K::kWaffle)));
    return;
  }
  if (const std::optional<SyrupLooks> syrup = SyrupOf(k, id)) {
    const int onWaffleLevel =
        place == DishPlace::WaffleSlab ? K::IngredientLevel(syrup->entry) : levels.BoughtIngredient(syrup->entry);
    SetSprite(layer, SpriteAt(*syrup->onWaffle, onWaffleLevel));
    SetSprite(ChildAt(layer, 0), SpriteAt(*syrup->onIceCream, K::IngredientLevel(syrup->entry)));
    return;
  }
  if (id == K::kIceCreamId) {
    SetSprite(layer, SpriteAt(k.icecreamSprite, K::IngredientLevel(K::kIceCream)));
    return;
  }
  if (place != DishPlace::Plate) return;
  if (id == K::kBananaId) SetSprite(layer, SpriteAt(k.bananaOverPlateSprite, K::IngredientLevel(K::kBanana)));
  if (id == K::kStrawberryId)
    SetSprite(layer, SpriteAt(k.strawberryOverPlateSprite, K::IngredientLevel(K::kStrawberry)));
  if (id == K::kBlackberryId)
    SetSprite(layer, SpriteAt(k.blackberryOverPlateSprite, K::IngredientLevel(K::kBlackberry)));
}

void DressLayersOf(const K& k, GameObject* dish, DishPlace place) {
  if (!engine::IsAlive(dish)) return;
  engine::Transform* t = dish->transform();
  for (int i = 0; i < t->childCount(); ++i) DressLayer(k, t->GetChild(i)->gameObject(), place);
}

// The open dome plates, as many as the storage's capacity: lid and base in
// the storage level's pictures, lid, base and holder shown, lock hidden.
void OpenDomePlates(K& k) {
  const int places = K::ApplianceCapacity(K::kDomePlates);
  const int level = K::ApplianceLevel(K::kDomePlates);
  for (int i = 0; i < places; ++i) {
    GameObject* lid = At(k.storageContainerTop, i);
    GameObject* base = At(k.storageContainerBase, i);
    SetSprite(lid, SpriteAt(k.storageTopSprite, level));
    SetSprite(base, SpriteAt(k.storageBaseSprite, level));
    Show(lid, true);
    Show(base, true);
    Show(At(k.StorageItems, i), true);
    Show(At(k.StorageLock, i), false);
  }
}

// A milkshake on the counter: its glasses of the level shown, and the glass
// of the level bought priced as that level and given the shake's experience.
void SetOutMilkshake(const std::vector<IngredientChunk>& chunks, const std::vector<Ref<GameObject>>& glasses, int entry,
                     int xp) {
  ShowChunk(chunks, K::ProductLevel(entry));
  const streetkitchen::StreetLevels& levels = K::UpgradeLevels();
  const int bought = levels.BoughtProduct(entry);
  GameObject* glass = At(glasses, bought);
  auto* record = glass ? glass->GetComponent<ProductDetails>() : nullptr;
  if (!record) return;
  const ProductUpgrade* row = levels.ProductRow(entry);
  record->price = row ? ValueAtLevel(row->price, bought) : 0;
  record->XP = xp;
}

// The plate's dish of a plate place (its child 0).
GameObject* DishOf(const Ref<engine::Transform>& place) { return place ? ChildAt(place->gameObject(), 0) : nullptr; }

}  // namespace

// --- Dishes -----------------------------------------------------------------------------------

namespace {
// The plated dishes: every base, syrup and fruit mix a plate builds.
constexpr int kFirstPlatedDish = 272;
constexpr int kLastPlatedDish = 367;
}  // namespace

bool WaffleKitchenManager::IsPlatedDish(int id) { return id >= kFirstPlatedDish && id <= kLastPlatedDish; }

bool WaffleKitchenManager::IsWaffleDish(int id) {
  if (!IsPlatedDish(id)) return false;
  const std::span<const int> ingredients = DishTemplates::IngredientsOf(id);
  return std::find(ingredients.begin(), ingredients.end(), kWaffleId) != ingredients.end();
}

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the waffle maker's start permission and the
// result screen's unlock, answered by the live waffle kitchen. Held weakly:
// once the kitchen is gone every call is skipped (the permission is the
// class's).
class WaffleKitchenServices : public streetkitchen::StreetKitchenAnswers<WaffleKitchenManager>,
                              public contracts::WaffleKitchen {
 public:
  explicit WaffleKitchenServices(WaffleKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::WaffleKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  engine::GameObject* refillSpecialItem() override {
    return Ask([](K& k) { return k.refillSpecialItem.get(); }, nullptr);
  }

  // --- contracts::WaffleKitchen
  bool startWafflemaker() override { return K::startWafflemaker; }
  void set_startWafflemaker(bool value) override { K::startWafflemaker = value; }
};

// --- Construction -----------------------------------------------------------------------------

WaffleKitchenManager::WaffleKitchenManager() {
  // The names the street's sprite binding fills the pictures from, level by
  // level; the fruit's and the syrups' pictures are the same at every level.
  using S = WaffleKitchenManagerSprites;
  using streetkitchen::LevelNames;
  using streetkitchen::SameNames;
  S::redVelvetChocolateDeliverySpriteName = LevelNames("RedVelvetGlass_");
  S::cupCakeDeliverySpriteName = {"Cupcake_0", "Cupcake_1", "Cupcake_2", "Cupcake_2"};
  S::vanilaDeliverySpriteName = LevelNames("VanillaThickShake_", "_Picker");
  S::chocolateDeliverySpriteName = LevelNames("ChocolateThickShake_", "_Picker");
  S::plateSpritesName = LevelNames("Plate_");
  S::strawberrySpriteName = SameNames("Strawberry_Picker");
  S::strawberryOverPlateSpriteName = SameNames("StrawberryToppings");
  S::bananaSpriteName = SameNames("Banana_Picker");
  S::bananaOverPlateSpriteName = SameNames("BananaTopping");
  S::blackberrySpriteName = SameNames("Blackberry_Picker");
  S::blackberryOverPlateSpriteName = SameNames("BlackberryToppings");
  S::icecreamSpriteName = LevelNames("IcreamScoop_");
  S::strawberrySyrupSpriteOnWaffleName = SameNames("StrawberrySyrup_Waffle");
  S::strawberrySyrupSpriteOnIcecreamName = SameNames("StrawberrySyrup_Icecream");
  S::strawberrySyrupPickerSpriteName = SameNames("SyrupPicker_Strawberry");
  S::blueberrySyrupSpriteOnWaffleName = SameNames("BlueberrySyrup_Waffle");
  S::blueberrySyrupSpriteOnIcecreamName = SameNames("BlueberrySyrup_Icecream");
  S::blueberrySyrupPickerSpriteName = SameNames("SyrupPicker_Blueberry");
  S::chocolateSyrupSpriteOnWaffleName = SameNames("ChocolateSyrup_Waffle");
  S::chocolateSyrupSpriteOniceceamName = SameNames("ChocolateSyrup_Icecream");
  S::chocolateSyrupPickerSpriteName = SameNames("SyrupPicker_Chocolate");
  S::mappleSyrupSpriteOnWaffleName = SameNames("MapleSyrup_Waffle");
  S::mappleSyrupSpriteOnIcecreamName = SameNames("MapleSyrup_Icecream");
  S::mappleSyrupPickerSpriteName = SameNames("SyrupPicker_Maple");
  S::storageBaseSpriteName = LevelNames("StorageContainerBase_");
  S::storageTopSpriteName = LevelNames("StorageContainerTop_");

  // The binding fills these level by level.
  for (auto* table : {&redVelvetChocolateDeliverySprite,
                      &cupCakeDeliverySprite,
                      &vanilaDeliverySprite,
                      &chocolateDeliverySprite,
                      &plateSprites,
                      &strawberrySprite,
                      &strawberryOverPlateSprite,
                      &bananaSprite,
                      &bananaOverPlateSprite,
                      &blackberrySprite,
                      &blackberryOverPlateSprite,
                      &icecreamSprite,
                      &strawberrySyrupSpriteOnWaffle,
                      &strawberrySyrupSpriteOnIcecream,
                      &strawberrySyrupPickerSprite,
                      &blueberrySyrupSpriteOnWaffle,
                      &blueberrySyrupSpriteOnIcecream,
                      &blueberrySyrupPickerSprite,
                      &chocolateSyrupSpriteOnWaffle,
                      &chocolateSyrupSpriteOniceceam,
                      &chocolateSyrupPickerSprite,
                      &mappleSyrupSpriteOnWaffle,
                      &mappleSyrupSpriteOnIcecream,
                      &mappleSyrupPickerSprite,
                      &storageTopSprite,
                      &storageBaseSprite,
                      &icecreamPickerSprite})
    table->resize(4);
}

// --- Life cycle -------------------------------------------------------------------------------

void WaffleKitchenManager::OnClaimed() {
  streetkitchen::RegisterTimedChecks<WaffleKitchenManager>(TimedChecks());
  services_.Install<contracts::StreetKitchen, contracts::WaffleKitchen>(std::make_shared<WaffleKitchenServices>(this));
  // Nothing is unlocked yet: only the work table, the dome displays and the
  // plates' dishes take their levels' pictures.
  ChangeItemSpriteAccordingToUpgradeLevel();
}

// Only our own entries: a later kitchen may have replaced them already.
void WaffleKitchenManager::OnReleased() { services_.RemoveAll(); }

void WaffleKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void WaffleKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  startWafflemaker = false;
  selectedSlab = -1;
  ingredientSetOnPlate = false;
  Index = 0;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void WaffleKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool superChef = Global::isSuperChefGameMode;
  if (superChef) levelNo = LevelData::SuperChefReferenceLevel();
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), wafflestreet::kUnlocks, levelNo, superChef);
}

// --- Start of play ----------------------------------------------------------------------------

void WaffleKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kPlatePlaces));
  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kHotChocolateDispensers));
  ShowChunk(plateChunk, ApplianceLevel(kPlateLook));

  if (strawberryUnlock) ShowChunk(strawberryChunk, IngredientLevel(kStrawberry));
  if (blackberryUnlock) ShowChunk(blackberryChunk, IngredientLevel(kBlackberry));
  ShowChunk(bananaChunk, IngredientLevel(kBanana));
  if (iceCreanUnlock) ShowChunk(icecreamChunk, IngredientLevel(kIceCream));
  // Each syrup's bottles, and its ladle standing on the bottle.
  const struct {
    bool open;
    const std::vector<IngredientChunk>* bottles;
    const std::vector<Ref<GameObject>>* ladles;
    int entry;
  } syrups[] = {
      {true, &chocolateSyrupChunk, &chocolateSyrupPickerOn_Syrup, kChocolateSyrup},
      {waffleMapleSyrupUnlock != 0, &mappleSyrupChunk, &mappleSyrupPickerOn_Syrup, kMapleSyrup},
      {waffleStrawberrySyrupUnlock != 0, &strawberrySyrupChunk, &strawberrySyrupPickerOn_Syrup, kStrawberrySyrup},
      {waffleBlueBerrySyrupUnlock != 0, &blueberrySyrupChunk, &blueberrySyrupPickerOn_Syrup, kBlueberrySyrup},
  };
  for (const auto& syrup : syrups) {
    if (!syrup.open) continue;
    ShowChunk(*syrup.bottles, IngredientLevel(syrup.entry));
    Show(At(*syrup.ladles, IngredientLevel(syrup.entry)), true);
  }
  if (iceCreanUnlock) {
    ShowChunk(icecreamChunk, IngredientLevel(kIceCream));
    Show(At(icecreamPickerOn_icecream, IngredientLevel(kIceCream)), true);
  }

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();

  // With no cupcake left the refill button shows and the tray takes no touch.
  if (Global::CupCakeCount() < 1) {
    streetkitchen::ShowDessertRefill(refillSpecialItem.get());
    if (SpecialItem2* tray = SpecialItem2::instance()) streetkitchen::SetBoxCollider(tray->gameObject(), false);
  }
  // No cupcake is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();
}

// --- Pictures by level ------------------------------------------------------------------------

void WaffleKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  if (vanilaMilkShakeUnlock)
    SetOutMilkshake(vanilaMilkShakeChunk, vanilaMilkShake, kVanillaShakeEntry, Products::waffletValinal_MilkShakeXP);
  if (waffleDomePlateUnlocked) OpenDomePlates(*this);
  if (chocolateMilkShakeUnlock)
    SetOutMilkshake(cholateMilkShakeChunk, chocolateMilkShake, kChocolateShakeEntry,
                    Products::waffletChocolate_MilkShakeXP);
  UpdateWaffleSlabAccordingtoUpgrade();
  UpdateStorageItemAccordingtoUpgrade();
  for (const auto& place : slab) DressLayersOf(*this, DishOf(place), DishPlace::Plate);
}

void WaffleKitchenManager::UpdateWaffleSlabAccordingtoUpgrade() {
  DressLayersOf(*this, WaffleSlab.get(), DishPlace::WaffleSlab);
}

void WaffleKitchenManager::UpdateStorageItemAccordingtoUpgrade() {
  for (const auto& display : StorageCookedingridients) DressLayersOf(*this, display.get(), DishPlace::Storage);
}

// --- Per frame --------------------------------------------------------------------------------

void WaffleKitchenManager::WaffleKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame([](const std::string& name) {
    using streetkitchen::PickUpScale;
    if (Contains(name, "Slab")) return PickUpScale::Set({0.9f, 0.9f, 0.9f});
    // Syrups, fruit, a plate's dish and a cupcake are carried as they lie.
    for (const char* part : {"Syrup_", "Banana_", "StrawBerry_", "Blackberry_", "SpecialItem2"})
      if (Contains(name, part)) return PickUpScale::Keep();
    if (name == "Item" || name == "Item(Clone)") return PickUpScale::Keep();
    if (Contains(name, "Main Beverage")) return PickUpScale::Set({0.9f, 0.9f, 1.0f});
    if (Contains(name, "Waffle")) return PickUpScale::Keep();
    return PickUpScale::Grow(1.75f);
  });
  // A lid lifted under a dish that was dropped elsewhere shuts again.
  if (!selectedObject) wafflekitchen::ShutRaisedLids(*this, kLidCloseSeconds);
}

// --- The source item back on show -------------------------------------------------------------

void WaffleKitchenManager::EnableItem() { streetkitchen::EnableHeldSource(*this, Global::CupCakeCount()); }

void WaffleKitchenManager::RestIngridientChunkAfterUsed(int id) {
  const struct {
    int id;
    const std::vector<Ref<GameObject>>* pickers;
    int entry;
  } pickers[] = {
      {kChocolateSyrupId, &chocolateSyrupPickerOn_Syrup, kChocolateSyrup},
      {kStrawberrySyrupId, &strawberrySyrupPickerOn_Syrup, kStrawberrySyrup},
      {kMapleSyrupId, &mappleSyrupPickerOn_Syrup, kMapleSyrup},
      {kIceCreamId, &icecreamPickerOn_icecream, kIceCream},
      {kBlueberrySyrupId, &blueberrySyrupPickerOn_Syrup, kBlueberrySyrup},
  };
  for (const auto& picker : pickers)
    if (picker.id == id) Show(At(*picker.pickers, IngredientLevel(picker.entry)), true);
}

// --- Steam ------------------------------------------------------------------------------------

// --- The timed checks -------------------------------------------------------------------------

// --- The reset after a level ------------------------------------------------------------------

void WaffleKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  if (auto* table = WaffleSlab ? WaffleSlab->GetComponent<ProductManager>() : nullptr) table->Reset();
  Show(WaffleSlab.get(), true);

  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();
  streetkitchen::Hand::Of(*this).LetGo();
  selectedSlab = -1;

  if (waffleDomePlateUnlocked) OpenDomePlates(*this);
  streetkitchen::HideCustomers();
  for (const auto& place : slab) Show(DishOf(place), false);
  DisableAllParticles();
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
