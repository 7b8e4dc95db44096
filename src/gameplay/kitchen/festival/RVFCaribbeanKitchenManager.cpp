// The festival truck's life cycle: the single instance and the No-Burn
// booster it takes for its level, the levels and records read from the
// festival's catalogue, item unlocking by festival level, the stations put
// out at level start, the phase's art on the plates and bowls, the once-per-
// pick sizing and the reset after a level, and the answers the appliances,
// plates and pause screen ask of the live truck.

#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"

#include <algorithm>
#include <memory>

#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/ApplianceSupport.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using streetkitchen::At;
using streetkitchen::ChildAt;
using streetkitchen::Contains;
using streetkitchen::SetSprite;
using streetkitchen::Show;
using K = RVFCaribbeanKitchenManager;

contracts::Festival& Festival() { return contracts::Get<contracts::Festival>(); }

int Kept(int value) { return std::clamp(value, 0, K::kPhases - 1); }

// The pick-up sizing of a new selection, by its name: an oxtail from its pan
// and a plate's or bowl's dish keep their size, the sorrel glass is carried
// at scale 1, anything else keeps the size it was copied at.
streetkitchen::PickUpScale TruckPickUpScale(const std::string& name) {
  using streetkitchen::PickUpScale;
  if (Contains(name, "Main Beverage")) return PickUpScale::Set({1, 1, 1});
  return PickUpScale::Keep();
}

// One tray of the set-up: its phase objects, its unlock flag, its record
// and whether the price sits on the tray itself (the oxtail) or its child 0.
struct Tray {
  std::vector<engine::Ref<GameObject>> K::*chunk;
  int K::*unlocked;
  bool product;
  int entry;
  bool onItself;
};
constexpr Tray kTrays[] = {
    {&K::oxtailChunk, &K::oxtailUnlocked, false, K::Caribbean_Oxtail, true},
    {&K::mannishWaterChunk, &K::mannishWaterUnlocked, false, K::Caribbean_MannishWater, false},
    {&K::callalooChunk, &K::callalooUnlocked, false, K::Caribbean_Calloloo, false},
    {&K::fishTeaChunk, &K::fishTeaUnlocked, false, K::Caribbean_FishTea, false},
    {&K::jerkSauceChunk, &K::jerkSauceUnlocked, false, K::Caribbean_JerkSauce, false},
    {&K::riceChunk, &K::riceUnlocked, false, K::Caribbean_Rice, false},
    {&K::butterBeanChunk, &K::butterBeansUnlocked, false, K::Caribbean_ButterBean, false},
    {&K::cherimoyaChunk, &K::cherrimoyaUnlocked, true, K::kCherimoyaEntry, false},
    {&K::AckeeChunk, &K::ackeeUnlocked, true, K::kAckeeEntry, false},
    {&K::candyStickChunk, &K::candySticksUnlocked, true, K::kCandySticksEntry, false},
    {&K::gummyFishChunk, &K::gummyFishUnlocked, true, K::kGummyFishEntry, false},
};

// The unlocks in the order they are told in: the record and its flag.
struct Unlock {
  bool product;
  int entry;
  int K::*flag;
};
constexpr Unlock kUnlocks[] = {
    {false, K::Caribbean_Oxtail, &K::oxtailUnlocked},
    {false, K::Caribbean_MannishWater, &K::mannishWaterUnlocked},
    {false, K::Caribbean_Calloloo, &K::callalooUnlocked},
    {false, K::Caribbean_ButterBean, &K::butterBeansUnlocked},
    {true, K::kSorrelEntry, &K::sorrelUnlocked},
    {false, K::Caribbean_JerkSauce, &K::jerkSauceUnlocked},
    {false, K::Caribbean_Rice, &K::riceUnlocked},
    {false, K::Caribbean_FishTea, &K::fishTeaUnlocked},
    {true, K::kJerkFishRoastEntry, &K::jerkFishRoastUnlocked},
    {true, K::kBarbieFryEntry, &K::barbieFryUnlocked},
    {true, K::kCandySticksEntry, &K::candySticksUnlocked},
    {true, K::kGummyFishEntry, &K::gummyFishUnlocked},
    {true, K::kAckeeEntry, &K::ackeeUnlocked},
    {true, K::kCherimoyaEntry, &K::cherrimoyaUnlocked},
};

// The experience of a tray's item: an ingredient's from the festival's
// table, a sweet's fixed.
int TrayXP(const Tray& tray) {
  if (tray.product) return K::kSweetXP;
  if (std::optional<int> xp = Festival().RVFIngredientXP(tray.entry)) return *xp;
  return 0;
}

// An appetizer station (fryer or roaster) and its first `plates` plates,
// drawn with the phase's portion and topping pictures, their locks off.
void SetOutAppetizer(GameObject* station, bool unlocked, const std::vector<engine::Ref<GameObject>>& plates,
                     const std::vector<engine::Ref<GameObject>>& locks, int count, const engine::SpritePtr& portion,
                     const engine::SpritePtr& topping) {
  Show(station, unlocked);
  if (!unlocked) return;
  for (int i = 0; i < count; ++i) {
    GameObject* plate = At(plates, i);
    if (plate == nullptr) continue;
    Show(plate, true);
    GameObject* piece = ChildAt(plate, 0);
    SetSprite(piece, portion);
    SetSprite(ChildAt(piece, 0), topping);
    Show(At(locks, i), false);
  }
}

}  // namespace

// --- The truck as other features ask it --------------------------------------------------

// "The current street's kitchen" and the truck's own contract, answered by
// the live truck. Held weakly: once the kitchen is gone every call is
// skipped, and the contract's defaults answer after the scene.
class RVFCaribbeanKitchenServices : public streetkitchen::StreetKitchenAnswers<RVFCaribbeanKitchenManager>,
                                    public contracts::FestivalKitchen {
 public:
  explicit RVFCaribbeanKitchenServices(RVFCaribbeanKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::RVFCaribbeanKitchenManager) {}

  // --- contracts::FestivalKitchen
  void set_canStartBarbieFry(bool value) override {
    if (K* k = kitchen()) k->canStartBarbieFry = value;
  }
  void set_canStartRoastFish(bool value) override {
    if (K* k = kitchen()) k->canStartRoastFish = value;
  }
  int BarbieFryXP() override {
    return Ask([](K&) { return K::BarbieFryXP; }, 0);
  }
  int JerkFishRoastXP() override {
    return Ask([](K&) { return K::JerkFishRoastXP; }, 0);
  }
  void set_dontCheckForAppetizer(bool value) override {
    if (K* k = kitchen()) k->dontCheckForAppetizer = value;
  }
  bool noBurnBooster() override {
    return Ask([](K& k) { return k.noBurnBooster; }, false);
  }
  // Both contracts name the reset; it is the same one.
  void ResetProgress() override { StreetKitchenAnswers::ResetProgress(); }
};

// --- Construction ---------------------------------------------------------------------------

RVFCaribbeanKitchenManager::RVFCaribbeanKitchenManager() {
  scaleOnDrag = 1.07f;
  maxScaledSizeOfDeliveryItem = 0.15f;
  platesOrignalScale = 1.0f;
  deliveryItemOrignalScale.assign(6, 1.0f);
}

void RVFCaribbeanKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  selectedSlab = -1;
}

// --- Levels and records ---------------------------------------------------------------------

int RVFCaribbeanKitchenManager::CalculateApplianceLevel(int levelNum) {
  if (levelNum >= 5 && levelNum <= 10) return 2;
  if (levelNum >= 11 && levelNum <= 15) return 3;
  return 0;
}

int RVFCaribbeanKitchenManager::ApplianceLevel() const {
  return Global::isSuperChefGameMode ? streetkitchen::kSuperChefLevel : Kept(applianceUpgradeLevel);
}

int RVFCaribbeanKitchenManager::Phase() {
  if (Global::isSuperChefGameMode) return streetkitchen::kSuperChefLevel;
  const int phase = Festival().CurrentSeletedPhase();
  if (phase < 0 || phase >= kPhases) {
    engine::Log::Warning("[RVFCaribbeanKitchenManager] festival phase " + std::to_string(phase) +
                         " is outside 0 to 3; the nearest is shown");
  }
  return Kept(phase);
}

int RVFCaribbeanKitchenManager::UnlockLevelNumber() {
  return Global::isSuperChefGameMode ? Global::referenceLevelForSuperChef : Festival().currentLevelNumber();
}

const IngredientUpgrade* RVFCaribbeanKitchenManager::IngredientRecord(int entry) {
  return Festival().festivalIngredientUpgrade(kStreet, entry);
}
const ProductUpgrade* RVFCaribbeanKitchenManager::ProductRecord(int entry) {
  return Festival().festivalProductUpgrade(entry);
}
const ApplianceUpgrade* RVFCaribbeanKitchenManager::ApplianceRecord(int entry) {
  return Festival().festivalApplianceUpgrade(entry);
}

int RVFCaribbeanKitchenManager::Capacity(int entry) const {
  const ApplianceUpgrade* record = ApplianceRecord(entry);
  if (record == nullptr) return 0;
  // The plate's base price is read at the price record's own level.
  const int level = entry == kPlatePriceEntry ? record->upgradeLevel : ApplianceLevel();
  return std::max(0, ValueAtLevel(record->capacity, level));
}

const OxtailSprite* RVFCaribbeanKitchenManager::OxtailLooks(int phase) const {
  if (oxtailSprite.empty()) return nullptr;
  return &oxtailSprite[static_cast<size_t>(std::clamp(phase, 0, static_cast<int>(oxtailSprite.size()) - 1))];
}

int RVFCaribbeanKitchenManager::IngredientPrice(int entry) {
  const IngredientUpgrade* record = IngredientRecord(entry);
  return record != nullptr ? ValueAtLevel(record->price, Phase()) : 0;
}

int RVFCaribbeanKitchenManager::ProductPrice(int entry) {
  const ProductUpgrade* record = ProductRecord(entry);
  return record != nullptr ? ValueAtLevel(record->price, Phase()) : 0;
}

int RVFCaribbeanKitchenManager::IngredientPriceAtItsLevel(int entry) {
  const IngredientUpgrade* record = IngredientRecord(entry);
  return record != nullptr ? ValueAtLevel(record->price, record->upgradeLevel) : 0;
}

// --- Life cycle -------------------------------------------------------------------------------

void RVFCaribbeanKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::FestivalKitchen>(
      std::make_shared<RVFCaribbeanKitchenServices>(this));
  // The booster is this level's: the next starts without it unless chosen again.
  contracts::Festival& festival = Festival();
  noBurnBooster = festival.noBurnBooster();
  if (noBurnBooster) festival.set_noBurnBooster(false);
  applianceUpgradeLevel = CalculateApplianceLevel(festival.currentLevelNumber());
  Global::isTapped = false;
}

void RVFCaribbeanKitchenManager::OnReleased() { services_.RemoveAll(); }

void RVFCaribbeanKitchenManager::OnStarting() {
  Festival().set_heartsCollected(0);
  PlayerExperience::SetHUDValue();
}

// --- Unlocking --------------------------------------------------------------------------------

void RVFCaribbeanKitchenManager::CheckForItemUnlocking(int levelNumber) {
  for (const Unlock& u : kUnlocks) {
    const int unlockLevel = [&]() -> int {
      if (u.product) {
        const ProductUpgrade* record = ProductRecord(u.entry);
        return record != nullptr ? record->unlockLevel : -1;
      }
      const IngredientUpgrade* record = IngredientRecord(u.entry);
      return record != nullptr ? record->unlockLevel : -1;
    }();
    // A missing record keeps its item locked rather than opening it at level 0.
    if (unlockLevel < 0) continue;
    if (levelNumber >= unlockLevel && this->*u.flag == 0) this->*u.flag = 1;
  }
}

// --- Start of play ----------------------------------------------------------------------------

void RVFCaribbeanKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();
  const int level = ApplianceLevel();
  const int phase = Phase();

  // Juicer taps.
  const int taps = Capacity(kJuicerTapsEntry);
  streetkitchen::SetUpMainBeverages(taps);
  for (int i = 0; i < taps; ++i)
    if (engine::SpriteRenderer* r = At(juicerTapSpriteRenderer, i))
      r->set_sprite(appliances::SpriteAt(juicerTapSprite, level));

  // Main-dish plates, priced at the plate record's capacity.
  const int plates = Capacity(kMainPlatesEntry);
  const int platePrice = Capacity(kPlatePriceEntry);
  streetkitchen::ShowUsableSlabs(slab, slabLock, plates);
  for (int i = 0; i < plates; ++i) {
    engine::Transform* place = At(slab, i);
    if (place == nullptr) continue;
    if (auto* dish =
            ChildAt(place->gameObject(), 0) ? ChildAt(place->gameObject(), 0)->GetComponent<ProductManager>() : nullptr)
      dish->productPrice = platePrice;
    if (auto* details = place->GetComponent<PlateDetails>()) details->isUnlocked = true;
  }

  // Bowls, once mannish water is on the menu.
  if (mannishWaterUnlocked == 1) {
    const int bowls = Capacity(kBowlsEntry);
    for (int i = 0; i < bowls; ++i) {
      engine::Transform* place = At(sideTray, i);
      if (place == nullptr) continue;
      Show(At(sideTrayLock, i), false);
      streetkitchen::Tint(place->gameObject(), engine::Color::white());
      GameObject* bowl = ChildAt(place->gameObject(), 0);
      if (auto* dish = bowl ? bowl->GetComponent<ProductManager>() : nullptr) {
        dish->canPutIngredients = true;
        dish->productPrice = 0;
      }
      streetkitchen::SetBoxCollider(bowl, true);
      streetkitchen::SetBoxCollider(place->gameObject(), true);
    }
  }

  // Frying pans: every pan past the first loses its lid.
  const int pans = Capacity(kPansEntry);
  for (int j = 0; j < pans; ++j) {
    engine::Transform* pan = At(fryingPan, j);
    if (pan == nullptr) continue;
    if (j >= 1) Show(At(topLid, j - 1), false);
    if (auto* details = pan->GetComponent<FryingPanDetails>()) details->isUnlocked = true;
    if (noBurnBooster) Show(ChildAt(pan->gameObject(), 1), true);
  }

  SetOutAppetizer(barbieFry.get(), barbieFryUnlocked == 1, barbiePlates, barbieLock, Capacity(kFryerEntry),
                  appliances::SpriteAt(barbieFrySprites, phase), appliances::SpriteAt(jerkSauceBarbieSprites, phase));
  SetOutAppetizer(roastFish.get(), jerkFishRoastUnlocked == 1, jerkFishPlates, jerkFishLock, Capacity(kRoasterEntry),
                  appliances::SpriteAt(jerkFishSprite, phase), appliances::SpriteAt(SorrelDeliverySprites, phase));

  // Trays of the phase, priced at the phase.
  for (const Tray& tray : kTrays) {
    if (this->*tray.unlocked != 1) continue;
    GameObject* shown = At(this->*tray.chunk, phase);
    if (shown == nullptr) continue;
    Show(shown, true);
    GameObject* holder = tray.onItself ? shown : ChildAt(shown, 0);
    if (holder == nullptr) continue;
    if (tray.product) {
      if (auto* details = holder->GetComponent<ProductDetails>()) {
        details->price = ProductPrice(tray.entry);
        details->XP = TrayXP(tray);
      }
    } else if (auto* details = holder->GetComponent<IngredientDetails>()) {
      details->price = IngredientPrice(tray.entry);
      details->XP = TrayXP(tray);
    }
  }

  offsetY = streetkitchen::CarriedItemLift();
  ChangeItemSpriteAccordingToPhase();
}

// --- Phase art --------------------------------------------------------------------------------

void RVFCaribbeanKitchenManager::ChangeItemSpriteAccordingToPhase() {
  const int phase = Phase();
  const OxtailSprite* oxtail = OxtailLooks(phase);
  auto paint = [](GameObject* holder, auto pictureOf) {
    streetkitchen::PaintParts(holder, [&](GameObject* part, int id) {
      if (engine::SpritePtr picture = pictureOf(id)) SetSprite(part, picture);
    });
  };
  for (const auto& place : slab) {
    if (!place) continue;
    paint(ChildAt(place->gameObject(), 0), [&](int id) -> engine::SpritePtr {
      switch (id) {
        case Caribbean_Oxtail:
          return oxtail ? oxtail->mainDishPlating : nullptr;
        case Caribbean_ButterBean:
          return appliances::SpriteAt(butterBeanSprites, phase);
        case Caribbean_JerkSauce:
          return appliances::SpriteAt(jerkSauceSprites, phase);
        case Caribbean_Rice:
          return appliances::SpriteAt(riceSprites, phase);
        default:
          return nullptr;
      }
    });
  }
  for (const auto& place : sideTray) {
    if (!place) continue;
    paint(ChildAt(place->gameObject(), 0), [&](int id) -> engine::SpritePtr {
      switch (id) {
        case Caribbean_MannishWater:
          return appliances::SpriteAt(mannishWaterSprites, phase);
        case Caribbean_Calloloo:
          return appliances::SpriteAt(callalooSprites, phase);
        case Caribbean_Rice:
          return appliances::SpriteAt(riceSprites, phase);
        case Caribbean_FishTea:
          return appliances::SpriteAt(fishTeaSprites, phase);
        default:
          return nullptr;
      }
    });
  }
}

// --- Per frame --------------------------------------------------------------------------------

void RVFCaribbeanKitchenManager::RVFCaribbeanKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(&TruckPickUpScale);
}

// --- The end of a level -----------------------------------------------------------------------

void RVFCaribbeanKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearHandAndCounter(*this, slab);
  for (const auto& pan : fryingPan) {
    if (!pan) continue;
    Show(ChildAt(pan->gameObject(), 0), false);
    if (auto* details = pan->GetComponent<FryingPanDetails>()) details->isUnlocked = false;
  }
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
  Festival().set_heartsCollected(0);
}
