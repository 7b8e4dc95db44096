// The space-street kitchen's life cycle: the single instance, the grill or
// the auto-cooker, item unlocking by level, the stations for the bought
// levels (or the super-chef levels'), the pictures by level, the per-frame
// pick-up sizing and ten-second star-steak window, and the links through
// which the level screen, the customers and the result screen reach the
// live kitchen.

#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetRecord.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = SpaceStreetKitchenManager;

// The pans of one grill start at this index of the shared pan row.
constexpr int kSpaceCrabFirstPan = 4;
constexpr int kAstroBurritoFirstPan = 8;

// Pans `first` to `end - 1` of the row shown, unlocked and drawn with `sprite`.
void SetOutPans(const std::vector<engine::Ref<engine::Transform>>& pans, int first, int end,
                const engine::SpritePtr& sprite) {
  for (int i = first; i < end && i < static_cast<int>(pans.size()); ++i) {
    engine::Transform* pan = pans[static_cast<size_t>(i)].get();
    if (!pan) continue;
    Show(pan->gameObject(), true);
    if (auto* details = pan->GetComponent<FryingPanDetails>()) details->isUnlocked = true;
    SetSprite(pan->gameObject(), sprite);
  }
}

// The raw look (sprite 0) of the level's cooking pictures; null past the table.
engine::SpritePtr RawLook(const std::vector<FryingPanIngredientsCombinations>& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.size())) return nullptr;
  const auto& sprites = table[static_cast<size_t>(level)].sprite;
  return sprites.empty() ? nullptr : sprites.front();
}

// The pick-up sizing of the carried item, by its name.
streetkitchen::PickUpScale SpaceStreetPickUpScale(const std::string& name) {
  using streetkitchen::PickUpScale;
  const std::string steak = "StarSteak" + std::to_string(K::BoughtIngredientLevel(K::kStarSteakEntry));
  if (Contains(name, steak) || name == "Item" || name == "Item(Clone)") return PickUpScale::Keep();
  if (Contains(name, "Appetizer") || Contains(name, "SpecialItem2")) {
    const bool topping =
        Contains(name, "RanceSauce") || Contains(name, "SpaceSalad") || Contains(name, "WhiteRiceWithChopStick");
    return PickUpScale::Grow(topping ? 2.5f : 1.15f);
  }
  if (Contains(name, "Main Beverage")) return PickUpScale::Set({1, 1, 1});
  return PickUpScale::Grow(1.75f);
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the leftover check and the result screen's
// unlock, answered by the live space-street kitchen. Held weakly: once the
// kitchen is gone every call is skipped.
class SpaceStreetKitchenServices
    : public streetkitchen::DessertStreetAnswers<SpaceStreetKitchenManager, &K::tessaractChurrosTray> {
 public:
  explicit SpaceStreetKitchenServices(SpaceStreetKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::SpaceStreetKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  std::optional<bool> CheckForDishRemainAtLevelEnd() override {
    return Ask([](K& k) { return std::optional<bool>(k.CheckForDishRemainAtLevelEnd()); }, std::nullopt);
  }
};

// --- Construction and the saved dishes ----------------------------------------------------

SpaceStreetKitchenManager::SpaceStreetKitchenManager() {
  platesOrignalScale = 0.9f;
  deliveryItemOrignalScale.assign(4, 1.0f);
}

std::string SpaceStreetKitchenManager::itemIDSpaceStreet() { return Global::itemIDSpaceStreet(); }

void SpaceStreetKitchenManager::set_itemIDSpaceStreet(const std::string& value) {
  Global::set_itemIDSpaceStreet(value);
}

// --- Life cycle -------------------------------------------------------------------------------

void SpaceStreetKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen>(std::make_shared<SpaceStreetKitchenServices>(this));
  streetkitchen::PlaceCookingStation(*this, Global::isAutoCookerEnabledForSpaceStreet());
  Global::isTapped = false;
}

// Only our own entries: a later kitchen may have replaced them already.
void SpaceStreetKitchenManager::OnReleased() { services_.RemoveAll(); }

// The kitchen is disabled as its scene closes (destroyed too): the
// ten-second window's clock stops with its frame.
void SpaceStreetKitchenManager::OnDisabled() { CloseFrameWindow(); }

void SpaceStreetKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void SpaceStreetKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  selectedSlab = -1;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void SpaceStreetKitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(UpgradeLevels(), spacestreet::kUnlocks, levelNo);

  if (tessaractChurrosTray)
    tessaractChurrosTray->set_enabled(Global::TessaractChurrosUnlocked() != 0 && Global::TessaractChurrosCount() >= 1);

  ShowFoodWarmer();

  if (Global::SpaceKababUnlocked() != 0) {
    Show(stewPot.get(), true);
    Show(At(appetizerRaw, BoughtProductLevel(kSpaceKababProductEntry)), true);
    streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(kKababPlatesEntry));
  }
}

void SpaceStreetKitchenManager::ShowFoodWarmer() {
  const int places = ApplianceCapacity(kFoodWarmerEntry);
  for (int i = 0; i < places; ++i)
    if (engine::Transform* place = At(storage, i)) Show(place->gameObject(), true);
  if (foodWarmerSpriteRendrer) foodWarmerSpriteRendrer->set_sprite(SpriteAt(foodWarmerSprites, places - 1));
}

// --- Start of play ----------------------------------------------------------------------------

void SpaceStreetKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kPlateSlotsEntry));

  const bool crab = Global::GrilledSpaceCrabUnlocked() != 0;
  const bool burrito = Global::AstroBurritoUnlocked() != 0;
  if (Global::isAutoCookerEnabledForSpaceStreet()) {
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) {
      const AutoCookerPanSpaceStreet& pans = cooker->autoCookerPanSpaceStreet;
      SetSprite(ChildAt(pans.starSteakPan.get(), 0),
                RawLook(fryingPanStarSteakCombination, IngredientLevel(kStarSteakEntry)));
      SetSprite(ChildAt(pans.grilledSpaceCrabPan.get(), 0),
                RawLook(fryingPanGrilledSpaceCrabCombination, IngredientLevel(kGrilledSpaceCrabEntry)));
      SetSprite(ChildAt(pans.astroBurritoPan.get(), 0),
                RawLook(fryingPanAstroBurritoCombination, IngredientLevel(kAstroBurritoEntry)));
    }
  } else {
    SetOutPans(fryingPan, 0, ApplianceCapacity(kStarSteakPanEntry),
               SpriteAt(fryingPanSprites, ApplianceLevel(kStarSteakPanEntry)));
    const int crabPans = ApplianceCapacity(kSpaceCrabPanEntry);
    if (crab && crabPans > kSpaceCrabFirstPan)
      SetOutPans(fryingPan, kSpaceCrabFirstPan, crabPans,
                 SpriteAt(fryingPanSprites, kSpaceCrabFirstPan + ApplianceLevel(kSpaceCrabPanEntry)));
    const int burritoPans = ApplianceCapacity(kAstroBurritoPanEntry);
    if (burrito && burritoPans > kAstroBurritoFirstPan)
      SetOutPans(fryingPan, kAstroBurritoFirstPan, burritoPans,
                 SpriteAt(fryingPanSprites, kAstroBurritoFirstPan + ApplianceLevel(kAstroBurritoPanEntry)));
  }

  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kNeutronZingEntry));

  const bool superChef = Global::isSuperChefGameMode;
  ShowChunk(spacePlateChunk, ApplianceLevel(kSpacePlateEntry));
  streetkitchen::ShowCounterStock(*this, spacestreet::kCounterStock, [](int entry) { return IngredientLevel(entry); });
  if (crab || superChef) ShowChunk(GrilledSpaceCrabChunk, IngredientLevel(kGrilledSpaceCrabEntry));
  if (burrito || superChef) ShowChunk(astroBurritoChunk, IngredientLevel(kAstroBurritoEntry));
  if (Global::WhiteRiceWithChopStickUnlocked() != 0 || superChef)
    ShowChunk(whiteRiceChunk, IngredientLevel(kWhiteRiceEntry));

  // No dessert is sold in super-chef levels.
  if (superChef) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();
  if (foodWarmerSpriteRendrer)
    foodWarmerSpriteRendrer->set_sprite(SpriteAt(foodWarmerSprites, ApplianceCapacity(kFoodWarmerEntry) - 1));
}

// --- Pictures by level ------------------------------------------------------------------------

void SpaceStreetKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  streetkitchen::DrawPlateLayers(*this, slab, spacestreet::kPlateLayers,
                                 [](int entry) { return IngredientLevel(entry); });
}

// --- Per frame --------------------------------------------------------------------------------

void SpaceStreetKitchenManager::SpaceStreetKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(&SpaceStreetPickUpScale);
}

// The ten-second window runs from the second star steak on; a paused game
// (time scale 0) does not advance it.
void SpaceStreetKitchenManager::Update() {
  if (Global::noOfStartSteakServedIn10Seconds < 2) return;
  _NoOfStarStreakTime += engine::Time::deltaTime();
  if (_NoOfStarStreakTime > kStarSteakWindowSeconds) {
    _NoOfStarStreakTime = 0;
    Global::noOfStartSteakServedIn10Seconds = 0;
  }
}
