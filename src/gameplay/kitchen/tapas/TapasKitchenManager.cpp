// The tapas kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures by level, the Frescas' start and fill time, the reset after a
// level, and the links through which the level screen, the result screen,
// the sound, the customers, the croquette fryer and the Fresca dispensers
// reach the live kitchen.

#include "gameplay/kitchen/tapas/TapasKitchenManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/tapas/TapasStreetRecord.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = TapasKitchenManager;

// The per-level tables of the kitchen have an entry for levels 0 to 3; the
// cake's art has three.
constexpr int kLevels = 4;
constexpr int kCakeLevels = 3;
// A croquette plate not in use is drawn faded.
constexpr float kUnusedPlateAlpha = 100.0f / 255.0f;

// The appliance row of each Fresca's dispenser, by Fresca index.
constexpr int kDispenserEntry[K::kFrescas] = {K::kCucumberDispenserEntry, K::kPineappleDispenserEntry,
                                              K::kTamarindDispenserEntry, K::kWatermelonDispenserEntry};

// The Fresca dispenser's body at its dispenser's level.
const std::vector<engine::SpritePtr>& DispenserBodies(const K& k, int frescaID) {
  // Cases follow the Fresca index of frescaManager, and the default serves index 3. It would also
  // take in any other number, so callers pass only 0 to kFrescas - 1. The result refers to the
  // kitchen's own vector and is valid only as long as the kitchen is.
  switch (frescaID) {
    case 0:
      return k.cucumberFreskaDispenserSprite;
    case 1:
      return k.pineappleFreskaDispenserSprite;
    case 2:
      return k.tamarindFreskaDispenserSprite;
    default:
      return k.WatermelonFreskaDispenserSprite;
  }
}

// The dispenser's machine: the parent object of its first dispenser.
GameObject* DispenserMachine(const BeverageManager* drinks) {
  // A null manager is accepted, so the result of frescaManager can be passed in unchecked. Null
  // comes back when the manager, its first dispenser or that dispenser's parent is missing; a
  // non-null result therefore also proves that the manager exists.
  if (!drinks) return nullptr;
  BeverageDispenser* first = At(drinks->colaDispencer, 0);
  engine::Transform* parent = first ? first->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

// Both tables are flat. Bodies run kLevels to a group and pans kPansPerGroup to a group, so
// chorizo (group 2) at level 1 takes body 4 * 2 + 1 = 9 and pans 6 to 8. The capacity is capped at
// three because a fourth pan would be the first one of the next group. Pans beyond the capacity
// are left as they are, not hidden.
void ShowPansOfGroup(const K& k, int group, int entry) {
  const int pans = std::min(K::ApplianceCapacity(entry), K::kPansPerGroup);
  const engine::SpritePtr body = SpriteAt(k.fryingPanSprites, kLevels * group + K::ApplianceLevel(entry));
  for (int i = 0; i < pans; ++i) {
    engine::Transform* pan = At(k.fryingPan, K::kPansPerGroup * group + i);
    if (!pan) continue;
    pan->gameObject()->SetActive(true);
    SetSprite(pan->gameObject(), body);
  }
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the croquette fryer's and the Fresca
// dispensers' questions and the result screen's unlock, answered by the live
// tapas kitchen. Held weakly: once the kitchen is gone every call is skipped.
class TapasKitchenServices : public streetkitchen::DessertStreetAnswers<TapasKitchenManager, &K::tresLechesCakeTray>,
                             public contracts::TapasKitchen {
 public:
  explicit TapasKitchenServices(TapasKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::TapasKitchenManager) {}

  // --- contracts::StreetKitchen
  engine::Routine PrepareAppetizerAuto() override {
    PotatoWedgesManager* fryer = Ask([](K& k) { return k.croquetteFyerManager.get(); }, nullptr);
    // With no live kitchen or no fryer the caller gets an empty routine, so it needs no check of
    // its own.
    return fryer ? fryer->PrepareCroquetteAuto() : engine::Routine{};
  }

  // --- contracts::TapasKitchen
  PotatoWedgesManager* croquetteFyerManager() override {
    return Ask([](K& k) { return k.croquetteFyerManager.get(); }, nullptr);
  }
  engine::GameObject* croquetteFryer() override {
    return Ask([](K& k) { return k.croquetteFryer.get(); }, nullptr);
  }
  // The flag is static and outlives the kitchen. Testing kitchen() first makes it read false, and
  // makes writes do nothing, once no tapas kitchen is live.
  bool startcroquetteFyer() override { return kitchen() && K::startcroquetteFyer; }
  void set_startcroquetteFyer(bool value) override {
    if (kitchen()) K::startcroquetteFyer = value;
  }
  BeverageManager* frescaManager(int frescaID) override {
    return Ask([frescaID](K& k) { return k.frescaManager(frescaID); }, nullptr);
  }
  void CalculateClipLengthForFresca(int frescaID) override {
    if (auto* k = kitchen()) k->CalculateClipLengthForFresca(frescaID);
  }
  int clipLength() override {
    return Ask([](K& k) { return k.clipLength; }, 0);
  }
  int autoFryerCroquetteTimeTapas() override {
    // The time is a static of the fryer class and could be read at any moment; 3 is the answer
    // when no tapas kitchen is live.
    return kitchen() ? PotatoWedgesManager::autoFryerCroquetteTimeTapas : 3;
  }
};

// --- Construction -----------------------------------------------------------------------------

TapasKitchenManager::TapasKitchenManager() {
  deliveryItemOrignalScale.assign(4, 1.0f);

  // The names the street's sprite binding fills the pictures from, one per
  // upgrade level.
  using S = TapasKitchenManagerSprites;
  // The name tables are static, shared by every instance of the holder. Each is assigned whole, so
  // building a second kitchen writes the same names again instead of adding to them.
  S::plateSpritesLeftNames = LevelNames("Plate_LeftSide_");
  S::plateSpritesNames = LevelNames("Plate_");
  S::calamariSpritesNames = LevelNames("CalamariCooked_");
  S::padronPepperSpritesNames = LevelNames("PadronPepperCooked_");
  S::patatasBravasSpritesNames = LevelNames("PatatasBravasCooked_");
  S::chorizoSpritesNames = LevelNames("ChorizoCooked_");
  S::lemonSliceSpritesNames = LevelNames("LemonSlices_", "_OnPlate");
  S::croquetteSpritesNames = LevelNames("CroquetteCooked_");
  S::bechamelSauceSpritesNames = LevelNames("BenchamelSauce_", "_OnPlate");
  S::marinatedOliveSpritesNames = LevelNames("MarinatedOlives_", "_OnPlate");
  S::chilliAioliSpritesNames = LevelNames("ChiliAioli_", "_OnPlate");
  S::foodWarmerSpritesNames = LevelNames("FoodWarmer_");
  S::cucumberFreskaDispenserSpriteName = LevelNames("CucumberFrescaDispenser_");
  S::pineappleFreskaDispenserSpriteName = LevelNames("PineappleFrescaDispenser_");
  S::tamarindFreskaDispenserSpriteName = LevelNames("TamarindFrescaDispenser_");
  S::WatermelonDispenserSpriteName = LevelNames("WatermelonFrescaDispenser_");
  // This table is built by appending, unlike the others, so it has to be emptied first: a second
  // kitchen would otherwise double the names, and with them the size given to fryingPanSprites
  // below.
  S::fryingPanSpritesNames.clear();
  // The order of the groups is a rule: calamari, patatas bravas, chorizo, padron peppers must
  // match groups 0 to 3 of ShowPansOfGroup, which finds a body by position alone. Swapping two
  // names here would draw one group's pans with another's art.
  for (const char* group : {"CalamariPan_", "PatatasBravasPan_", "chorizoPan_", "PadronPeppersPan_"})
    for (std::string& name : LevelNames(group)) S::fryingPanSpritesNames.push_back(std::move(name));

  // The binding fills these entry by entry.
  for (auto* table :
       {&plateSprites, &plateSpritesLeft, &foodWarmerSprites, &calamariSprites, &padronPepperSprites,
        &patatasBravasSprites, &chorizoSprites, &lemonSliceSprites, &chilliAioliSprites, &croquetteSprites,
        &bechamelSauceSprites, &marinatedOliveSprites, &cucumberFreskaDispenserSprite, &pineappleFreskaDispenserSprite,
        &tamarindFreskaDispenserSprite, &WatermelonFreskaDispenserSprite})
    table->resize(kLevels);
  // Sized from the name table, so this has to come after the names are filled in.
  fryingPanSprites.resize(S::fryingPanSpritesNames.size());
  tresLechesCakeDeliverySprite.resize(kCakeLevels);
}

std::string TapasKitchenManager::itemIDTexMex() { return Global::itemIDTexMex(); }

void TapasKitchenManager::set_itemIDTexMex(const std::string& value) { Global::set_itemIDTexMex(value); }

BeverageManager* TapasKitchenManager::frescaManager(int frescaID) const {
  // The position in this array is the Fresca index used throughout the kitchen, the same order as
  // kDispenserEntry and the product ids from kFirstFrescaId. Pointers are kept so that the
  // references themselves are not copied.
  const engine::Ref<BeverageManagerSprites>* managers[] = {&cucumberFrescaManager, &pineappleFrescaManager,
                                                           &tamarindFrescaManager, &watermelonFrescaManager};
  if (frescaID < 0 || frescaID >= kFrescas) return nullptr;
  // The holder declares these references by a base type. The cast gives null both for an empty
  // reference and for an object that is not a BeverageManager, so callers have one null case to
  // handle.
  return dynamic_cast<BeverageManager*>(managers[frescaID]->get());
}

bool TapasKitchenManager::FrescaInPlay(int frescaID) const {
  // Cucumber has no unlock flag and counts as unlocked from the start, hence the fixed 1 at index
  // 0.
  const int unlocked[] = {1, isTapasPineappleFrescaUnlock, isTapasTamarindFrescaUnlock, isTapasWatermelonFrescaUnlock};
  // The range tests must stay ahead of the array read, since the short circuit is what keeps a bad
  // id from indexing outside the array.
  if (frescaID < 0 || frescaID >= kFrescas || unlocked[frescaID] != 1) return false;
  GameObject* machine = DispenserMachine(frescaManager(frescaID));
  return machine && machine->activeSelf();
}

// --- Life cycle -------------------------------------------------------------------------------

void TapasKitchenManager::OnClaimed() {
  // One answering object is registered under both contracts, so the two views share the same weak
  // link to this kitchen. OnReleased takes the entries out again.
  services_.Install<contracts::StreetKitchen, contracts::TapasKitchen>(std::make_shared<TapasKitchenServices>(this));
  if (fryingPanParentObj) fryingPanParentObj->gameObject()->SetActive(true);
  Global::isTapped = false;
}

// Only our own entries: a later kitchen may have replaced them already.
void TapasKitchenManager::OnReleased() { services_.RemoveAll(); }

void TapasKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void TapasKitchenManager::ResetForTests() {
  // What is cleared here is class-wide state, which would otherwise carry over from one test's
  // kitchen to the next.
  ForgetLiveKitchen();
  TapasKitchenManagerSprites::ResetForTests();
  streetkitchen::StreetLevels::ResetForTests();
  selectedSlab = -1;
  startcroquetteFyer = false;
}

// --- Unlocking --------------------------------------------------------------------------------

void TapasKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool superChef = Global::isSuperChefGameMode;
  // The level passed in is ignored in super-chef mode; the reference level decides which items are
  // offered.
  if (superChef) levelNo = Global::referenceLevelForSuperChef;
  // This has to run before the checks below, which read the unlock flags for the cake and the
  // croquettes.
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), tapasstreet::kUnlocks, levelNo, superChef);
  // The food warmer's copy is a flag of its own; a challenge level never offers it.
  if (!superChef) isTapasFoodWormerUnlocked = Global::isTapasFoodWormerUnlocked();

  if (tresLechesCakeTray)
    tresLechesCakeTray->set_enabled(isTapasTresLechesCakeUnlock == 1 && Global::TapasTresLechesCakeCount() >= 1);

  if (isTapasFoodWormerUnlocked) LayOutFoodWarmer();

  if (isTapasCroquetteUnlock == 1) {
    // The number of plates in use is the fryer's capacity when it is worked by touch, but a fixed
    // three with the auto-fryer, whatever the capacity says.
    int plates = ApplianceCapacity(kCroquetteFryerEntry);
    if (Global::isAutoCookerEnabledForTapas()) {
      Show(croquetteAutoFryer.get(), true);
      plates = 3;
    } else {
      Show(croquetteFryer.get(), true);
      Show(At(appetizerRaw, 0), true);
    }
    // Two passes: this one draws every plate as unused, faded and with its overlay (child 1)
    // shown, and the next one undoes that for the first `plates` of them. With three plates and a
    // capacity of 2, plates 0 and 1 end up in full colour and plate 2 stays faded.
    for (const auto& plate : appetizerPlates) {
      if (!plate) continue;
      Show(plate.get(), true);
      streetkitchen::SetSpriteOn(plate.get(), true);
      streetkitchen::Tint(plate.get(), engine::Color(1, 1, 1, kUnusedPlateAlpha));
      Show(ChildAt(plate.get(), 1), true);
    }
    for (int i = 0; i < plates; ++i) {
      GameObject* plate = At(appetizerPlates, i);
      if (!plate) continue;
      streetkitchen::Tint(plate, engine::Color::white());
      Show(ChildAt(plate, 1), false);
    }
  }
}

void TapasKitchenManager::LayOutFoodWarmer() {
  const int slots = ApplianceCapacity(kFoodWarmerEntry);
  for (int i = 0; i < slots; ++i)
    if (engine::Transform* slot = At(storage, i)) slot->gameObject()->SetActive(true);
  // Leaving here with no slots or no bodies keeps the index below from becoming -1.
  if (slots < 1 || foodWarmerSprites.empty()) return;
  // The body is chosen by the number of slots, not by the upgrade level: two slots use body 1.
  // With six slots and four bodies the index stops at 3, which differs from 6 - 1 and so triggers
  // the warning.
  const int body = std::min(slots, static_cast<int>(foodWarmerSprites.size())) - 1;
  if (body != slots - 1)
    engine::Log::Warning("TapasKitchenManager: the food warmer has " + std::to_string(slots) + " slots but only " +
                         std::to_string(foodWarmerSprites.size()) + " bodies; the largest is used");
  if (foodWarmerSpriteRendrer) foodWarmerSpriteRendrer->set_sprite(SpriteAt(foodWarmerSprites, body));
}

// --- Start of play ----------------------------------------------------------------------------

void TapasKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kTableTopEntry));

  // Calamari and patatas bravas are shown without an unlock test; the other two groups need their
  // flag. A locked group is merely not shown, as nothing here switches its pans off.
  ShowPansOfGroup(*this, 0, kCalamariPanEntry);
  ShowPansOfGroup(*this, 1, kPatatasBravasPanEntry);
  if (isTapasChorizoUnlock == 1) ShowPansOfGroup(*this, 2, kChorizoPanEntry);
  if (isTapasPadronPepperUnlock == 1) ShowPansOfGroup(*this, 3, kPadronPepperPanEntry);

  // FrescaInPlay cannot stand in for this list: it also asks whether the machine is active, and
  // making it active is the job of this loop.
  const int unlocked[] = {1, isTapasPineappleFrescaUnlock, isTapasTamarindFrescaUnlock, isTapasWatermelonFrescaUnlock};
  for (int fresca = 0; fresca < kFrescas; ++fresca) {
    if (unlocked[fresca] != 1) continue;
    BeverageManager* drinks = frescaManager(fresca);
    if (!drinks) continue;
    Show(DispenserMachine(drinks), true);
    drinks->SetMainBeverageDispenser(fresca);
  }

  ShowChunk(plateChunk, ApplianceLevel(kPlatesEntry));
  streetkitchen::ShowCounterStock(*this, tapasstreet::kCounterStock, [](int entry) { return IngredientLevel(entry); });

  if (isTapasFoodWormerUnlocked) LayOutFoodWarmer();

  // No cake is sold in super-chef levels.
  if (Global::isSuperChefGameMode && tresLechesCakeTray) {
    // The collider sits on a child, so its parent is switched off to take away the whole tray and
    // not just its touch area.
    engine::Transform* tray = tresLechesCakeTray->transform()->parent();
    if (tray) tray->gameObject()->SetActive(false);
  }

  offsetY = streetkitchen::CarriedItemLift();

  // This comes after the dispensers are shown, because the pictures step skips a machine that is
  // not active.
  ChangeItemSpriteAccordingToUpgradeLevel();
}

// --- Pictures by level ------------------------------------------------------------------------

void TapasKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  streetkitchen::DrawPlateLayers(*this, slab, tapasstreet::kPlateLayers,
                                 [](int entry) { return IngredientLevel(entry); });

  const engine::SpritePtr croquette = SpriteAt(croquetteSprites, IngredientLevel(kCroquetteEntry));
  const engine::SpritePtr bechamel = SpriteAt(bechamelSauceSprites, IngredientLevel(kBechamelSauceEntry));
  for (const auto& plate : appetizerPlates) {
    // Child 0 of a plate is the croquettes, and the bechamel is in turn child 0 of those. All
    // plates get the art, including those not in use.
    GameObject* croquettes = ChildAt(plate.get(), 0);
    SetSprite(croquettes, croquette);
    SetSprite(ChildAt(croquettes, 0), bechamel);
  }

  for (int fresca = 0; fresca < kFrescas; ++fresca) {
    BeverageManager* drinks = frescaManager(fresca);
    if (!drinks) continue;
    GameObject* machine = DispenserMachine(drinks);
    if (!machine || !machine->activeSelf()) continue;
    // An active machine is enough for cucumber. The other three are also checked against their
    // unlock flag, since a machine may be active in the scene while its Fresca is still locked.
    if (fresca > 0 && !FrescaInPlay(fresca)) continue;
    SetSprite(ChildAt(drinks->gameObject(), 0),
              SpriteAt(DispenserBodies(*this, fresca), ApplianceLevel(kDispenserEntry[fresca])));
  }
}

// --- Frescas ----------------------------------------------------------------------------------

void TapasKitchenManager::StartPreparingMainBeverage() {
  for (int fresca = 0; fresca < kFrescas; ++fresca) {
    BeverageManager* drinks = frescaManager(fresca);
    GameObject* machine = DispenserMachine(drinks);
    // This test covers a missing manager as well, because DispenserMachine returns null for one.
    // That is why `drinks` is used below without a check.
    if (!machine || !machine->activeSelf()) continue;
    if (fresca > 0 && !FrescaInPlay(fresca)) continue;
    // ResetKitchen switches the drop effect off at the end of a level, so it has to be switched on
    // again before each start.
    if (engine::ParticleSystem* drop = At(drinks->colaDrop, 0)) drop->gameObject()->SetActive(true);
    drinks->StartNow(fresca);
    if (fresca > 0)
      SetSprite(ChildAt(drinks->gameObject(), 0),
                SpriteAt(DispenserBodies(*this, fresca), ApplianceLevel(kDispenserEntry[fresca])));
  }
}

// One clipLength serves all four Frescas, so a caller should read it right after this call, before
// another Fresca's call overwrites it.
void TapasKitchenManager::CalculateClipLengthForFresca(int frescaID) {
  if (frescaID < 0 || frescaID >= kFrescas) return;
  if (Global::isSuperChefGameMode) {
    // Super-chef levels use one cooking time for every Fresca and return before the upgrade row is
    // looked at.
    clipLength = Global::superChefModeCookingTime;
    return;
  }
  const ApplianceUpgrade* row = UpgradeLevels().ApplianceRow(kDispenserEntry[frescaID]);
  if (!row) return;
  const int level = Kept(row->upgradeLevel);
  // With four times in the row, levels 0 to 3 are valid; level 4 is logged and clipLength keeps
  // its previous value, as it also does when the row is missing.
  if (level >= static_cast<int>(row->preprationTime.size())) {
    engine::Log::Warning("TapasKitchenManager: Fresca " + std::to_string(frescaID) + " has no fill time at level " +
                         std::to_string(level));
    return;
  }
  clipLength = row->preprationTime[static_cast<size_t>(level)];
}

// --- The end of a level -----------------------------------------------------------------------

void TapasKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearHandAndCounter(*this, slab, /*letGo=*/false);
  streetkitchen::HidePanItems(fryingPan);

  if (isTapasCroquetteUnlock == 1)
    streetkitchen::ResetAppetizerStation(appetizerRaw, 0, appetizerPlates, ApplianceCapacity(kCroquetteFryerEntry));

  // All four Frescas are cleared without asking whether they are unlocked; only a missing manager
  // is skipped.
  for (int fresca = 0; fresca < kFrescas; ++fresca) {
    BeverageManager* drinks = frescaManager(fresca);
    if (!drinks) continue;
    // Only the cup goes dark, not the machine, which is its parent. FrescaInPlay looks at the
    // machine, so its answer is not changed by this.
    if (BeverageDispenser* cup = At(drinks->colaDispencer, 0)) cup->gameObject()->SetActive(false);
    if (engine::ParticleSystem* drop = At(drinks->colaDrop, 0)) drop->gameObject()->SetActive(false);
  }

  streetkitchen::ForgetOrders();
}
