// The ice-cream kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels (or the super-chef levels'), the pictures by level, the
// source item shown again, the particle switches, the reset after a level,
// the audio stop when the result screen opens, the timed mission checks, and
// the links through which the level screen, the result screen, the
// customers, the trays and the street's makers reach the live kitchen.

#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/icecream/IcecreamStreetRecord.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using streetkitchen::SameNames;
using K = IcecreamKitchenManager;

// Fridge slots the end of a level empties, and candy-floss cones it hides.
constexpr int kFridgeSlotsEmptied = 3;
// The four-flavours mission asks for every flavour once.
constexpr int kAllFlavours = 4;

// The children of child 0 of `holder` (a fridge or maker slot's cone)
// handed to `paint` by their ingredient id.
template <class Paint>
void PaintConeItems(GameObject* holder, Paint&& paint) {
  GameObject* cone = ChildAt(holder, 0);
  if (!cone) return;
  engine::Transform* t = cone->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* item = t->GetChild(i)->gameObject();
    if (auto* details = item->GetComponent<IngredientDetails>()) paint(item, details->ID);
  }
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the street makers' questions and the
// result screen's unlock, answered by the live ice-cream kitchen. Held
// weakly: once the kitchen is gone every call is skipped.
class IcecreamKitchenServices : public streetkitchen::StreetKitchenAnswers<IcecreamKitchenManager>,
                                public contracts::IceCreamKitchen {
 public:
  explicit IcecreamKitchenServices(IcecreamKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::IcecreamKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  void StartCandyFlossMaker() override {
    if (auto* k = kitchen()) k->StartCandyFlossMaker();
  }
  void ResetIcecreamAudio() override {
    if (auto* k = kitchen()) k->ResetIcecreamAudio();
  }
  engine::GameObject* refillSpecialItem() override {
    return Ask([](K& k) { return k.refillSpecialItem.get(); }, nullptr);
  }
  engine::GameObject* itemSelected() override { return StreetKitchenAnswers::itemSelected(); }

  // --- contracts::IceCreamKitchen
  bool startCandyFlossMaker() override { return K::startCandyFlossMaker; }
  void set_startCandyFlossMaker(bool value) override { K::startCandyFlossMaker = value; }
  engine::GameObject* storageSlot(int index) override {
    return Ask(
        [index](K& k) -> engine::GameObject* {
          if (index < 0 || index >= static_cast<int>(k.storageSlot.size())) return nullptr;
          return k.storageSlot[static_cast<size_t>(index)].get();
        },
        nullptr);
  }
  void ReleaseSelection() override {
    if (auto* k = kitchen()) k->ReleaseSelection();
  }
};

// --- Construction -----------------------------------------------------------------------------

IcecreamKitchenManager::IcecreamKitchenManager() {
  // The names the street's sprite binding fills the pictures from, one per
  // upgrade level; the smoothie machine's by level for one, two and three
  // smoothies.
  using S = IcecreamKitchenManagerSprites;
  S::candyFlossMakerSpriteName = LevelNames("CandyFlossMaker_");
  S::candyFlossConeSpriteName = LevelNames("WaffleCones_");
  S::IcecreamMakerTwoUnlockUpgradeSpriteName = LevelNames("IcecreamMachine_0_");
  S::IcecreamMakerThreeUnlockUpgradeSpriteName = LevelNames("IcecreamMachine_1_");
  S::IcecreamMakerFourUnlockUpgradeSpriteName = LevelNames("IcecreamMachine_2_");
  S::lavenderIcecreamSpriteName = SameNames("LavenderIcecream");
  S::raspberryIcecreamSpriteName = SameNames("RaspberryIcecream");
  S::matchaIcecreamSpriteName = SameNames("MatchaIcecream");
  S::caramelIcecreamSpriteName = SameNames("CarmelIcecream");
  S::sourPatchSpriteName = LevelNames("SourPatchPicker_");
  S::toffeePopcornSpriteName = LevelNames("ToffePopcornPicker_");
  S::waferCigarSpriteName = LevelNames("WaferCigarPicker_");
  S::crystalizedFlowerSpriteName = LevelNames("CrystalizedFlowerPicker_");
  S::chocotaleCandySpriteName = LevelNames("ChocolateCandyPicker_");
  S::spearmintSmoothieSpriteName = LevelNames("SpearmintGlass_");
  S::forestBerrySmoothieSpriteName = LevelNames("ForestBerryGlass_");
  S::roseSmoothieSpriteName = LevelNames("RaspberryRoseGlass_");
  S::cakepopDeliverySpriteName = LevelNames("FantasyCakePops_");
  S::smoothiDispneserName.clear();
  for (int smoothies = 0; smoothies < 3; ++smoothies)
    for (const std::string& name : LevelNames("SmoothieDispenser_", "_" + std::to_string(smoothies)))
      S::smoothiDispneserName.push_back(name);

  // The binding fills these entry by entry: four levels of each, one melt
  // picture per flavour and twelve dispensers (four levels of one, two and
  // three smoothies).
  for (auto* table :
       {&candyFlossMakerSprite, &candyFlossConeSprite, &IcecreamMakerTwoUnlockUpgradeSprite,
        &IcecreamMakerThreeUnlockUpgradeSprite, &IcecreamMakerFourUnlockUpgradeSprite, &overflowIcecreamSprites,
        &lavenderIcecreamSprite, &raspberryIcecreamSprite, &matchaIcecreamSprite, &caramelIcecreamSprite,
        &sourPatchSprite, &toffeePopcornSprite, &waferCigarSprite, &crystalizedFlowerSprite, &chocotaleCandySprite,
        &spearmintSmoothieSprite, &forestBerrySmoothieSprite, &roseSmoothieSprite, &cakepopDeliverySprite})
    table->resize(4);
  smoothiDispneser.resize(12);
}

// --- Life cycle -------------------------------------------------------------------------------

void IcecreamKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::IceCreamKitchen>(
      std::make_shared<IcecreamKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void IcecreamKitchenManager::OnReleased() { services_.RemoveAll(); }

void IcecreamKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void IcecreamKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  startCandyFlossMaker = false;
  selectedSlab = -1;
  ingredientSetOnPlate = false;
  Index = 0;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void IcecreamKitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(UpgradeLevels(), icecreamstreet::kUnlocks, levelNo);
}

// --- Start of play ----------------------------------------------------------------------------

void IcecreamKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  offsetY = streetkitchen::CarriedItemLift();

  // The sour patch is always there; from level 1 on the first picker of
  // level 0 gives way to the level's own.
  const int sourPatchLevel = IngredientLevel(kSourPatchEntry);
  ShowChunk(sourPatchChunk, sourPatchLevel);
  if (sourPatchLevel >= 1 && !sourPatchChunk.empty() && !sourPatchChunk.front().obj.empty())
    Show(sourPatchChunk.front().obj.front().get(), false);

  struct Topping {
    int (*unlocked)();
    const std::vector<IngredientChunk>* chunks;
    int entry;
  };
  const Topping toppings[] = {{&Global::ToffeePopcornUnlock, &toffeePopcornChunk, kToffeePopcornEntry},
                              {&Global::ChocolateCandyUnlock, &chocotaleCandyChunk, kChocolateCandyEntry},
                              {&Global::WaferCigarUnlock, &waferCigarChunk, kWaferCigarEntry},
                              {&Global::CrystalizedFlowerUnlock, &crystalizedFlowerChunk, kCrystalizedFlowerEntry}};
  for (const Topping& t : toppings)
    if (t.unlocked() != 0) ShowChunk(*t.chunks, IngredientLevel(t.entry));

  // The fridge keeps the slots bought, super-chef level or not.
  if (Global::fridgeUnlockedForIceCream() != 0) {
    const int last = UpgradeLevels().BoughtAppliance(kFridgeEntry);
    for (int i = 0; i <= last; ++i) Show(At(storageSlot, i), true);
    Show(storageUnlock.get(), true);
    Show(StorageLock.get(), false);
  } else {
    Show(StorageLock.get(), true);
    Show(storageUnlock.get(), false);
  }

  ChangeItemSpriteAccordingToUpgradeLevel();

  // Cake pops: with none left the refill button waits and the tray takes no
  // touch; without cake pops the tray is closed.
  if (Global::CakePopCount() < 1 && Global::CakePopUnlock() != 0) {
    streetkitchen::ShowDessertRefill(refillSpecialItem.get());
    streetkitchen::CloseDessertTray();
  }
  if (Global::CakePopUnlock() != 1) {
    streetkitchen::SetDessertShadow(0, false);
    streetkitchen::CloseDessertTray();
  }

  if (IceCreamMaker* maker = IceCreamMaker::instance()) {
    for (int slot = 0; slot < IceCreamMaker::kSlots; ++slot) {
      if (slot < static_cast<int>(maker->isicecreamOnOff.size()))
        maker->isicecreamOnOff[static_cast<size_t>(slot)] = false;
      maker->IcecreamMakerOnOffLight(slot);
    }
  }
  IceCreamMaker::currentPreparationsTimeIcecreams.assign(IceCreamMaker::kSlots, 0.0f);
  IceCreamMaker::timerForIcecreaMmelt.assign(IceCreamMaker::kSlots, 0.0f);

  // No cake pops are sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();
}

// --- Pictures by level ------------------------------------------------------------------------

const std::vector<engine::SpritePtr>* IcecreamKitchenManager::ToppingSprites(int ingredientId, int* entry) {
  switch (ingredientId) {
    case kSourPatchId:
      *entry = kSourPatchEntry;
      return &sourPatchSprite;
    case kToffeePopcornId:
      *entry = kToffeePopcornEntry;
      return &toffeePopcornSprite;
    case kWaferCigarId:
      *entry = kWaferCigarEntry;
      return &waferCigarSprite;
    case kCrystalizedFlowerId:
      *entry = kCrystalizedFlowerEntry;
      return &crystalizedFlowerSprite;
    case kChocolateCandyId:
      *entry = kChocolateCandyEntry;
      return &chocotaleCandySprite;
    default:
      return nullptr;
  }
}

const std::vector<engine::SpritePtr>* IcecreamKitchenManager::FlavourSprites(int ingredientId, int* entry) {
  switch (ingredientId) {
    case kLavenderId:
      *entry = kLavenderEntry;
      return &lavenderIcecreamSprite;
    case kRaspberryId:
      *entry = kRaspberryEntry;
      return &raspberryIcecreamSprite;
    case kMatchaId:
      *entry = kMatchaEntry;
      return &matchaIcecreamSprite;
    case kCaramelId:
      *entry = kCaramelEntry;
      return &caramelIcecreamSprite;
    default:
      return nullptr;
  }
}

void IcecreamKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  const streetkitchen::StreetLevels& levels = UpgradeLevels();

  // The pour time.
  if (Global::isSuperChefGameMode) {
    IceCreamMaker::icecreemMakerPreparationtime = static_cast<float>(Global::superChefModeCookingTime);
  } else if (const ApplianceUpgrade* row = levels.ApplianceRow(kIceCreamMakerEntry)) {
    const int bought = levels.BoughtAppliance(kIceCreamMakerEntry);
    if (bought >= 0 && bought < static_cast<int>(row->preprationTime.size()))
      IceCreamMaker::icecreemMakerPreparationtime =
          static_cast<float>(row->preprationTime[static_cast<size_t>(bought)]);
  }

  // The maker's body for two, three or four flavours, and the slots of the
  // flavours beyond the first two.
  IceCreamMaker* maker = IceCreamMaker::instance();
  const int makerLevel = ApplianceLevel(kIceCreamMakerEntry);
  const bool caramel = Global::CaramalIcecreamUnlock() == 1;
  const bool matcha = Global::MatchaIcecreamUnlock() == 1;
  const int slots = maker ? static_cast<int>(maker->slab.size()) : 0;
  if (!caramel) {
    if (icecreaMaker) icecreaMaker->set_sprite(SpriteAt(IcecreamMakerTwoUnlockUpgradeSprite, makerLevel));
  } else {
    const int last = matcha ? slots - 1 : slots - 2;
    for (int i = 2; i <= last; ++i)
      if (engine::Transform* slot = At(maker->slab, i)) slot->gameObject()->SetActive(true);
    if (icecreaMaker)
      icecreaMaker->set_sprite(
          SpriteAt(matcha ? IcecreamMakerFourUnlockUpgradeSprite : IcecreamMakerThreeUnlockUpgradeSprite, makerLevel));
  }

  // What stands in the fridge and in the maker, at the levels played.
  auto paintShared = [this](GameObject* item, int id) {
    if (id == kCandyFlossConeId) {
      SetSprite(item, SpriteAt(candyFlossConeSprite, IngredientLevel(kCandyFlossConeEntry)));
      SetSprite(ChildAt(item, 0), flossOnConeSprite);
      return true;
    }
    int entry = 0;
    if (const auto* table = ToppingSprites(id, &entry)) {
      SetSprite(item, SpriteAt(*table, IngredientLevel(entry)));
      return true;
    }
    return false;
  };
  for (const auto& slot : storageSlot) PaintConeItems(slot.get(), paintShared);
  if (maker)
    for (const auto& slot : maker->slab)
      PaintConeItems(slot ? slot->gameObject() : nullptr, [&](GameObject* item, int id) {
        if (paintShared(item, id)) return;
        int entry = 0;
        if (const auto* table = FlavourSprites(id, &entry)) SetSprite(item, SpriteAt(*table, IngredientLevel(entry)));
      });

  // The candy-floss maker's body: the auto-cooker's at every level.
  if (CandyFlossMaker* floss = CandyFlossMaker::instance())
    SetSprite(floss->candyFlossMakerBase.get(),
              Global::isAutoCookerEnabledForIceCream()
                  ? candyFlossmakerAutocooker
                  : SpriteAt(candyFlossMakerSprite, ApplianceLevel(kCandyFlossMakerEntry)));

  // The smoothie machine, once spearmint is there: one dispenser per
  // smoothie, forest berry bringing the third whatever rose says.
  if (Global::SpearmintSmoothieUnlock() == 0) return;
  BeverageManager* drinks = BeverageManager::instance();
  if (!drinks) return;
  if (auto* body = drinks->GetComponent<engine::SpriteRenderer>()) body->set_enabled(true);
  const int extra = Global::ForestBerrySmoothieUnlock() != 0 ? 2 : (Global::RoseSmoothieUnlock() != 0 ? 1 : 0);
  SetSprite(drinks->gameObject(), SpriteAt(smoothiDispneser, ApplianceLevel(kSmoothieEntry) + 4 * extra));
  for (int i = 0; i <= extra; ++i) drinks->SetMainBeverageDispenser(i);
  const int children = drinks->transform()->childCount();
  for (int j = 0; j < children; ++j) {
    engine::Transform* dispenser = At(smothitransform, j);
    if (!dispenser) continue;
    auto* details = dispenser->GetComponent<DispenserDetails>();
    if (details) details->isready = j <= extra;
    dispenser->gameObject()->SetActive(j <= extra);
  }
}

// --- Per frame --------------------------------------------------------------------------------

void IcecreamKitchenManager::IcecreamKitchenManagerUpdate() {
  GameObject* held = selectedObject.get();
  if (!engine::IsAlive(held)) return;
  if (held->name() == "Item(Clone)")
    held->transform()->set_localScale({0.85f, 0.85f, 0.85f});
  else if (Contains(held->name(), "Main Beverage"))
    held->transform()->set_localScale({1, 1, 1});
}

// --- The source item back on show -------------------------------------------------------------

void IcecreamKitchenManager::EnableItem() { streetkitchen::EnableHeldSource(*this, Global::CakePopCount()); }

// --- The candy-floss maker --------------------------------------------------------------------

void IcecreamKitchenManager::StartCandyFlossMaker() {
  startCandyFlossMaker = true;
  if (CandyFlossMaker* floss = CandyFlossMaker::instance()) floss->StartNow();
}

const K::Topping* IcecreamKitchenManager::ToppingNamed(const std::string& name) {
  for (const Topping& t : kToppings)
    if (Contains(name, t.stem + std::to_string(IngredientLevel(t.entry)))) return &t;
  return nullptr;
}

GameObject* IcecreamKitchenManager::CandyFlossConeFor(const std::string& heldName) {
  CandyFlossMaker* floss = CandyFlossMaker::instance();
  if (!floss) return nullptr;
  for (int j = 0; j < 3; ++j)
    if (Contains(heldName, std::to_string(j))) return At(floss->candyFlossCone, j);
  return nullptr;
}

void IcecreamKitchenManager::ShowCandyFlossConePictures(GameObject* cone) {
  streetkitchen::SetSpriteOn(cone, true);
  streetkitchen::SetSpriteOn(ChildAt(cone, 0), true);
}

// --- The hand ---------------------------------------------------------------------------------

void IcecreamKitchenManager::DropSelection() { streetkitchen::Hand::Of(*this).Drop(); }

void IcecreamKitchenManager::ReleaseSelection() {
  itemSelected = nullptr;
  isItemSelected = false;
  streetkitchen::Hand::Of(*this).LetGo();
}

void IcecreamKitchenManager::ResetIceCremCone(engine::Transform* item) {
  if (IceCreamMaker* maker = IceCreamMaker::instance())
    maker->ResetIceCremCone(item);
  else
    ReleaseSelection();
}

// --- The timed checks -------------------------------------------------------------------------

void IcecreamKitchenManager::ServeAllYourFlavoursOfIceCreamIn10Seconds() {
  if (icecreamFlavoursListCounter >= kAllFlavours)
    contracts::Get<contracts::Missions>().ServeAllYourFlavoursOfIceCreamIn10Seconds(1);
  icecreamFlavoursListCounter = 0;
  icecreamFlavoursList.fill(false);
}

// Two coin stacks on this street's counter start the lesson.

// --- The end of a level -----------------------------------------------------------------------

void IcecreamKitchenManager::ResetIcecreamAudio() {
  StopAllCoroutines();
  if (IceCreamMaker* maker = IceCreamMaker::instance()) {
    // The melt timers and drips would go on sounding over the result screen.
    maker->StopAllCoroutines();
    maker->StopAllPouring();
  }
  StopPouringSounds();
}

void IcecreamKitchenManager::StopPouringSounds() {
  if (SoundManager* sound = SoundManager::instance())
    for (int slot = 0; slot < IceCreamMaker::kSlots; ++slot) sound->StopIcecreamPouring(slot);
}

void IcecreamKitchenManager::ResetKitchen() {
  if (IceCreamMaker* maker = IceCreamMaker::instance()) {
    for (int slot = 0; slot < IceCreamMaker::kSlots; ++slot) {
      maker->ResetIcecreamInIcecreamMaker(slot);
      if (auto* stream = At(maker->icecreamMakerparticle, slot)) stream->gameObject()->SetActive(false);
      if (auto* drips = At(maker->meltParticle, slot)) drips->gameObject()->SetActive(false);
      if (auto* on = At(maker->iccreammakerOn, slot)) on->set_enabled(false);
      if (auto* off = At(maker->iccreammakerOff, slot)) off->set_enabled(true);
    }
    for (int slot = 0; slot < kFridgeSlotsEmptied; ++slot) maker->ResetIcecreamInStorage(slot);
  }
  if (CandyFlossMaker* floss = CandyFlossMaker::instance())
    for (int slot = 0; slot < kFridgeSlotsEmptied; ++slot) Show(At(floss->candyFlossCone, slot), false);

  isItemSelected = false;
  itemSelected = nullptr;
  DropSelection();
  streetkitchen::Hand::Of(*this).LetGo();
  selectedSlab = -1;

  streetkitchen::HideCustomers();
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
  StopPouringSounds();
}

// --- Flavours ---------------------------------------------------------------------------------

int IcecreamKitchenManager::FlavourOf(int productId) {
  struct Run {
    int first;
    int last;
  };
  // The ice creams of each flavour, by runs of ids.
  static const std::array<std::vector<Run>, kFlavours> kRuns{{
      {{372, 373},
       {377, 377},
       {380, 380},
       {382, 382},
       {388, 388},
       {391, 391},
       {395, 395},
       {402, 402},
       {407, 408},
       {416, 416},
       {420, 421},
       {429, 429},
       {432, 433},
       {435, 435},
       {440, 446}},
      {{374, 375},
       {378, 379},
       {384, 384},
       {386, 387},
       {392, 392},
       {401, 401},
       {403, 403},
       {405, 405},
       {410, 410},
       {412, 414},
       {418, 418},
       {423, 423},
       {426, 426},
       {431, 431},
       {459, 464}},
      {{381, 381},
       {383, 383},
       {385, 385},
       {389, 390},
       {393, 394},
       {424, 424},
       {427, 427},
       {434, 434},
       {437, 437},
       {447, 458}},
      {{397, 400},
       {404, 404},
       {406, 406},
       {409, 409},
       {411, 411},
       {415, 415},
       {417, 417},
       {425, 425},
       {430, 430},
       {436, 436},
       {438, 439},
       {465, 474}},
  }};
  for (int flavour = 0; flavour < kFlavours; ++flavour)
    for (const Run& run : kRuns[static_cast<size_t>(flavour)])
      if (productId >= run.first && productId <= run.last) return flavour;
  return -1;
}
