// The tex-mex kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels, the main drink's start, the particle and dust-bin switches,
// the coin lesson, the timed mission checks, the saved list of dishes made,
// the end-of-level check, and the links through which the level screen, the
// result screen, the customers and the trays reach the live kitchen.
//
// Our own guards: a food warmer with no slot in use keeps its picture (there
// is no picture for none), a pan level past the four pictures of its group
// shows the group's top picture, and the list of dishes made is matched by whole
// entries, so one dish id is never taken for the tail of another.
//
// Main thread only.

#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/maxicon/MaxiconEntries.h"
#include "gameplay/kitchen/maxicon/MaxiconStreetRecord.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Kitchen = MaxiconKitchenManager;

constexpr char kDishSeparator = '|';

using namespace maxiconentries;

// Where each pan group starts in the pan list; a group's capacity counts
// from the start of the list, so a group shows pans first to capacity - 1.
constexpr int kChickenSteakPans = 4;
constexpr int kChimichangaPans = 8;
// The highest upgrade level.
constexpr int kTopLevel = 3;

using namespace streetkitchen::stationnames;

ProductManager* DishOn(const Ref<engine::Transform>& plate) {
  GameObject* item = plate ? ChildAt(plate->gameObject(), 0) : nullptr;
  return item ? item->GetComponent<ProductManager>() : nullptr;
}

// The entries of the saved list of dishes made.
std::vector<std::string> DishesMade(const std::string& saved) {
  std::vector<std::string> entries;
  size_t from = 0;
  for (size_t bar = saved.find(kDishSeparator); bar != std::string::npos; bar = saved.find(kDishSeparator, from)) {
    entries.push_back(saved.substr(from, bar - from));
    from = bar + 1;
  }
  return entries;
}

// Pans first to capacity - 1 of the group starting at `first`, shown with
// the group's pan picture.
void ShowPans(const std::vector<Ref<engine::Transform>>& pans, int first, int capacity,
              const engine::SpritePtr& picture) {
  for (int i = first; i < capacity && i < static_cast<int>(pans.size()); ++i) {
    engine::Transform* pan = pans[static_cast<size_t>(i)].get();
    if (!pan) continue;
    pan->gameObject()->SetActive(true);
    SetSprite(pan->gameObject(), picture);
  }
}

// An auto-cooker pan's item shows the first picture of its cooking sequence
// at the level bought.
void ShowFirstCookingPicture(GameObject* pan, const std::vector<FryingPanIngredientsCombinations>& sequences,
                             int level) {
  if (level < 0 || level >= static_cast<int>(sequences.size())) return;
  const std::vector<engine::SpritePtr>& pictures = sequences[static_cast<size_t>(level)].sprite;
  if (!pictures.empty()) SetSprite(ChildAt(pan, 0), pictures.front());
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen" and the result screen's unlock, answered by
// the live tex-mex kitchen. Held weakly: once the kitchen is gone every call
// is skipped.
class MaxiconKitchenServices
    : public streetkitchen::DessertStreetAnswers<MaxiconKitchenManager, &MaxiconKitchenManager::churrosTray> {
 public:
  explicit MaxiconKitchenServices(MaxiconKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::MaxiconKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  std::optional<bool> CheckForDishRemainAtLevelEnd() override {
    if (auto* k = kitchen()) return k->CheckForDishRemainAtLevelEnd();
    return std::nullopt;
  }
};

// --- The saved list of dishes made --------------------------------------------------------

std::string MaxiconKitchenManager::itemIDTexMex() { return Global::itemIDTexMex(); }

void MaxiconKitchenManager::set_itemIDTexMex(const std::string& value) { Global::set_itemIDTexMex(value); }

// --- Life cycle -------------------------------------------------------------------------------

MaxiconKitchenManager::MaxiconKitchenManager() {
  // The street-kitchen behaviour's value this street starts otherwise.
  platesOrignalScale = 0.9f;
}

void MaxiconKitchenManager::OnClaimed() {
  streetkitchen::PlaceCookingStation(*this, Global::isAutoCookerEnabledForMaxicon());
  streetkitchen::RegisterTimedChecks<MaxiconKitchenManager>(TimedChecks());
  services_.Install<contracts::StreetKitchen>(std::make_shared<MaxiconKitchenServices>(this));
}

void MaxiconKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

// Only our own entries: a later kitchen may have replaced them already.
void MaxiconKitchenManager::OnReleased() { services_.RemoveAll(); }

void MaxiconKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void MaxiconKitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(Kitchen::UpgradeLevels(), maxiconstreet::kUnlocks, levelNo);

  if (churrosTray) churrosTray->set_enabled(Global::ChurrosUnlocked() != 0 && Global::ChurrosCount() > 0);

  const int slots = ApplianceCapacity(kFoodWarmerEntry);
  for (int i = 0; i < slots && i < static_cast<int>(storage.size()); ++i)
    if (engine::Transform* slot = At(storage, i)) slot->gameObject()->SetActive(true);
  if (foodWarmerSpriteRendrer && slots > 0) foodWarmerSpriteRendrer->set_sprite(SpriteAt(foodWarmerSprites, slots - 1));

  if (Global::CornUnlocked() == 0) return;
  Show(stewPot.get(), true);
  // The raw corn follows the level bought, also in super-chef levels.
  Show(At(appetizerRaw, Kitchen::UpgradeLevels().BoughtProduct(kCornEntry)), true);
  streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(kCornPlatesEntry));
}

// --- Start of play ----------------------------------------------------------------------------

void MaxiconKitchenManager::StartGameplay() {
  const streetkitchen::StreetLevels& levels = Kitchen::UpgradeLevels();
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kPlatesEntry));

  if (Global::isAutoCookerEnabledForMaxicon()) {
    // The conveyor's pans show the raw items of the levels bought.
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) {
      const AutoCookerPanTexMex& pans = cooker->autoCookerPanTexMex;
      ShowFirstCookingPicture(pans.quesadillaPan.get(), fryingPanQuesadillaCombination,
                              levels.BoughtIngredient(kQuesadilla));
      ShowFirstCookingPicture(pans.chickenSteakPan.get(), fryingPanChickenSteakCombination,
                              levels.BoughtIngredient(kChickenSteak));
      ShowFirstCookingPicture(pans.chimichangaPan.get(), fryingPanChickenChimichangaCombination,
                              levels.BoughtIngredient(kChimichanga));
    }
  } else {
    // Each group has four pictures, one per level; a level past them keeps
    // to the group's own top picture rather than showing another group's.
    auto picture = [this](int first, int entry) {
      return SpriteAt(fryingPanSprites, first + std::clamp(ApplianceLevel(entry), 0, kTopLevel));
    };
    ShowPans(fryingPan, 0, ApplianceCapacity(kQuesadillaPansEntry), picture(0, kQuesadillaPansEntry));
    if (Global::ChickenSteakUnlocked() != 0)
      ShowPans(fryingPan, kChickenSteakPans, ApplianceCapacity(kChickenSteakPansEntry),
               picture(kChickenSteakPans, kChickenSteakPansEntry));
    if (Global::ChimichangaUnlocked() != 0)
      ShowPans(fryingPan, kChimichangaPans, ApplianceCapacity(kChimichangaPansEntry),
               picture(kChimichangaPans, kChimichangaPansEntry));
  }

  if (BeverageManager* drinks = BeverageManager::instance()) {
    const int dispensers = ApplianceCapacity(kDispensersEntry);
    for (int i = 0; i < dispensers && i < static_cast<int>(drinks->colaDispencer.size()); ++i) drinks->ShowDispenser(i);
  }

  ShowChunk(plateChunk, ApplianceLevel(kPlateLookEntry));
  streetkitchen::ShowCounterStock(*this, maxiconstreet::kCounterStock,
                                  [](int entry) { return IngredientLevel(entry); });

  // No churros are sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();
  const int slots = ApplianceCapacity(kFoodWarmerEntry);
  if (foodWarmerSpriteRendrer && slots > 0) foodWarmerSpriteRendrer->set_sprite(SpriteAt(foodWarmerSprites, slots - 1));
}

void MaxiconKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  streetkitchen::DrawPlateLayers(*this, slab, maxiconstreet::kPlateLayers,
                                 [](int entry) { return IngredientLevel(entry); });
}

// --- Per frame --------------------------------------------------------------------------------

namespace {

// The tex-mex pick-up rule: a quesadilla of the current level and a plate's
// dish keep their size, corn and churros (and a topping carried as one)
// grow a little, the smoothie glass takes its own size, anything else grows
// by three quarters.
streetkitchen::PickUpScale MaxiconPickUpScale(const std::string& name) {
  auto has = [&name](const std::string& part) { return name.find(part) != std::string::npos; };
  const std::string quesadilla = "Quesadilla" + std::to_string(Kitchen::IngredientLevel(kQuesadilla));
  if (has(quesadilla) || name == "Item" || name == "Item(Clone)") return streetkitchen::PickUpScale::Keep();
  if (has("Appetizer") || has("SpecialItem2"))
    return streetkitchen::PickUpScale::Grow(has("SourCream") || has("Salad") || has("Rice") ? 2.5f : 1.15f);
  if (has("Main Beverage")) return streetkitchen::PickUpScale::Set({1, 1, 1});
  return streetkitchen::PickUpScale::Grow(1.75f);
}

}  // namespace

void MaxiconKitchenManager::MaxiconKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(&MaxiconPickUpScale);
}

// --- The timed checks -------------------------------------------------------------------------

// --- Dishes made and food left ----------------------------------------------------------------

bool MaxiconKitchenManager::CheckForMainDishMade() {
  return std::any_of(slab.begin(), slab.end(), [](const Ref<engine::Transform>& plate) {
    const ProductManager* dish = DishOn(plate);
    return dish && dish->productID != -1;
  });
}

void MaxiconKitchenManager::CheckForMainDishTexMex() {
  std::string saved = itemIDTexMex();
  std::vector<std::string> made = DishesMade(saved);
  for (const auto& plate : slab) {
    const ProductManager* dish = DishOn(plate);
    if (!dish || dish->productID == -1) continue;
    const std::string id = std::to_string(dish->productID);
    if (std::find(made.begin(), made.end(), id) != made.end()) continue;
    made.push_back(id);
    saved += id + kDishSeparator;
    set_itemIDTexMex(saved);
  }
  Global::set_MakeEverySingleDish(static_cast<int>(std::count(saved.begin(), saved.end(), kDishSeparator)));
  contracts::Get<contracts::Missions>().CheckMissions();
}

bool MaxiconKitchenManager::CheckForDishRemainAtLevelEnd() {
  for (const auto& plate : slab) {
    GameObject* item = plate ? ChildNamed(plate->gameObject(), "Item") : nullptr;
    auto* dish = item ? item->GetComponent<ProductManager>() : nullptr;
    if (dish && dish->productID != -1) return true;
  }
  auto holdsProduct = [](const std::vector<Ref<GameObject>>& items) {
    return std::any_of(items.begin(), items.end(), [](const Ref<GameObject>& go) {
      auto* details = go ? go->GetComponent<ProductDetails>() : nullptr;
      return details && details->ID != -1;
    });
  };
  if (holdsProduct(smoothiesForCheckMission) || holdsProduct(cornForCheckMission)) return true;
  for (const auto& pan : fryingPan) {
    if (!pan || !pan->gameObject()->activeSelf()) continue;
    GameObject* food = ChildAt(pan->gameObject(), 0);
    if (food && food->activeSelf()) return true;
  }
  for (const auto& slot : storage) {
    GameObject* stored = slot ? ChildAt(slot->gameObject(), 0) : nullptr;
    auto* details = stored ? stored->GetComponent<IngredientDetails>() : nullptr;
    if (details && details->ID != -1) return true;
  }
  return false;
}
