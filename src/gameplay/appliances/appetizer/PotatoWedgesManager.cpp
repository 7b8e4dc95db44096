/*
 * Drives the side station of each street, from scene start through cooking to delivery, out of one
 * table with a row per street. Start draws the slots and lamps; StartNow picks the street's start
 * method, which resets the free slots, blocks taps and starts a batch coroutine;
 * ResetAfterRightDelivery later wipes the slots a delivery has emptied. The state they share is
 * the active flag of the objects in potatoWedges: an active portion is waiting to be served and
 * must not be overwritten, an inactive one is free. The appetizer helpers at the top settle
 * levels, times and records for the batches, and a service link lets other code reach the stations
 * while at least one lives.
 */
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/AppetizerDetail.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/TacoKitchenManagerSprites.h"
#include "state/global/Global.h"

// ------------------------------------------------------------------ helpers

namespace appetizer {

// With the bakery rule on the bakery street, the event flag replaces the super-chef flag rather
// than adding to it. If super-chef mode is on and the event is off, the bakery gets false and so
// falls back to its saved levels.
bool TopLevelMode(bool bakeryRule) {
  return bakeryRule && Street() == PotatoWedgesManager::kBakeryStreet ? Global::isPelbinEventGameMode
                                                                      : Global::isSuperChefGameMode;
}

using appliances::Tutorial;

// Level 3 stands in for the saved level in a top-level mode, whatever the player has bought. Code
// that blocks an appliance and code that later frees it must use the same rule, or they address
// different scene objects.
int ApplianceLevel(int entry, bool bakeryRule) { return TopLevelMode(bakeryRule) ? 3 : ApplianceSavedLevel(entry); }
int ProductLevel(int entry, bool bakeryRule) {
  return TopLevelMode(bakeryRule) ? 3 : appliances::ProductSavedLevel(entry);
}
// Ingredients have no bakery rule: super-chef mode alone lifts them to 3.
int IngredientLevel(int entry) { return SuperChef() ? 3 : IngredientSavedLevel(entry); }
bool OrderedGarlicBreadFirstTime() {
  contracts::Tutorial& t = contracts::Get<contracts::Tutorial>();
  return t.orderedGarlicBreadFirstTime();
}
// Does nothing unless the lesson stands exactly at the from step, so a batch may call it at the
// end of each run: once the lesson has moved on, later calls have no effect.
void AdvanceStep(InGameBoardingIDs from, InGameBoardingIDs to) {
  if (SuperChef() || !TutorialPlaying() || CurrentStep() != from) return;
  HideStep(from);
  ShowStep(to);
}
void SetTutorialTimer(bool disableTimer, float lessonStart) {
  contracts::Tutorial& t = contracts::Get<contracts::Tutorial>();
  t.set_disableTimer(disableTimer);
  t.set_timeBeforeOnBoarding(lessonStart);
}

// Keeps a sound from playing when the run ends or starts away from the level screen. Code that
// must be heard regardless calls PlaySound directly.
void PlayInGame(SoundState state, bool useCustomFtueTime) {
  if (InGameScreen()) PlaySound(state, useCustomFtueTime);
}

// Collects what a batch needs before it waits: L the level, C the slots it may fill, T the seconds
// to wait, and ftue when T is the tutorial's. The level is settled first because capacity and time
// are both looked up by it. In super-chef mode this gives L 3, the capacity of level 3 and the
// mode's own cooking time.
RunTimes ReadRun(int applianceEntry, bool tutorialTime, const std::vector<InGameBoardingIDs>& ftueSteps,
                 bool bakeryRule) {
  RunTimes run;
  const bool top = TopLevelMode(bakeryRule);
  run.L = top ? 3 : ApplianceSavedLevel(applianceEntry);
  run.C = CapacityAt(applianceEntry, run.L);
  run.T = top ? static_cast<float>(Global::superChefModeCookingTime)
              : static_cast<float>(PreparationTimeAt(applianceEntry, run.L));
  // The tutorial test is super-chef mode's on every street, the bakery's too.
  if (tutorialTime && !SuperChef() && TutorialPlaying() && appliances::StepIn(ftueSteps)) {
    // The lesson changes just the time. Level and capacity stay those of the appliance, so a
    // tutorial batch still fills its normal number of slots.
    run.T = Global::ftueCookingTime;
    run.ftue = true;
  }
  return run;
}

// These accessors ask the contract registry anew on each call and keep no reference here, so
// nothing in this code holds on to a kitchen between scenes.
contracts::BBQKitchen& BBQ() { return contracts::Get<contracts::BBQKitchen>(); }
contracts::TapasKitchen& Tapas() { return contracts::Get<contracts::TapasKitchen>(); }
contracts::RamenKitchen& Ramen() { return contracts::Get<contracts::RamenKitchen>(); }
contracts::TacoKitchen& Taco() { return contracts::Get<contracts::TacoKitchen>(); }
contracts::TandoorKitchen& Tandoor() { return contracts::Get<contracts::TandoorKitchen>(); }
contracts::FestivalKitchen& Festival() { return contracts::Get<contracts::FestivalKitchen>(); }
// Turns an item that has been destroyed into null, so callers need a plain null test.
engine::GameObject* TacoItemSelected() {
  engine::GameObject* item = Taco().itemSelected();
  return engine::IsAlive(item) ? item : nullptr;
}

// Touches the renderer of this one object. Children keep their own setting, which is why callers
// loop over them when a whole plate must show.
void SetRendererOn(engine::GameObject* go, bool on) {
  if (engine::SpriteRenderer* r = RendererOf(go)) r->set_enabled(on);
}
// False means either a disabled renderer or no renderer at all. Where the difference matters, as
// in ResetAfterRightDelivery, RendererOf is tested as well.
bool RendererOn(engine::GameObject* go) {
  engine::SpriteRenderer* r = RendererOf(go);
  return r && r->enabled();
}
// A disabled collider is how a station refuses taps while it cooks. Whoever switches it off relies
// on the batch to switch it on again.
void SetCollidersOn(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  for (engine::Collider* c : go->GetComponents<engine::Collider>()) c->set_enabled(on);
}
engine::GameObject* ObjectOf(const engine::Component* c) { return engine::IsAlive(c) ? c->gameObject() : nullptr; }
ProductDetails* DetailsOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<ProductDetails>() : nullptr;
}
ProductManager* PlateOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<ProductManager>() : nullptr;
}
// An index outside the table gives null instead of reading past the end, so a level without a
// picture is the caller's case to handle.
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return table[static_cast<size_t>(index)];
}

// The raw list is indexed by level for the single stations, while the plate-side stations keep
// their one tap target at index 0.
engine::GameObject* TapTarget(const PotatoWedgesManager& station, int level) {
  return ObjectOf(At(station.raw, level));
}

// Each level's upgrade record carries one sprite per slot. A missing record or a slot beyond its
// list leaves the portion's picture unchanged, so callers may pass any slot number.
void PortionPicture(PotatoWedgesManager& station, int level, int i) {
  const AppetizerUpgrade* record = At(station.appetizerUpgrade, level);
  if (!record || i < 0 || i >= static_cast<int>(record->sprite.size())) return;
  SetSprite(At(station.potatoWedges, i), record->sprite[static_cast<size_t>(i)]);
}

// Puts a finished batch into the free slots. Capacity is clamped to the portions that exist:
// capacity 4 with 3 portions fills at most 3, and a negative capacity fills none.
void FillServedSlots(PotatoWedgesManager& station, int capacity, int dishID, int price, int xp) {
  const int slots = std::clamp(capacity, 0, static_cast<int>(station.potatoWedges.size()));
  for (int i = 0; i < slots; ++i) {
    engine::GameObject* portion = At(station.potatoWedges, i);
    // An earlier portion still waiting keeps its slot and its record.
    if (!engine::IsAlive(portion) || portion->activeSelf()) continue;
    portion->SetActive(true);
    // StartSingleStation switched the parent's renderer on for the cooking; it goes off here as
    // the finished portion takes its place.
    SetRendererOn(ParentOf(portion), false);
    SetRendererOn(portion, true);
    if (ProductDetails* record = DetailsOf(portion)) {
      record->ID = dishID;
      record->price = price;
      record->XP = xp;
    }
  }
}

// An ID of -1 stands for no dish, with price and XP at 0 to match. The prepared flag is set to
// true even though the slot is being emptied.
void ClearServedRecord(ProductDetails* record) {
  if (!record) return;
  record->ID = -1;
  record->price = 0;
  record->XP = 0;
  record->isPreparedItem = true;
}
// The same reset for a slot that carries a plate record. The ingredient list and the sprite name
// are not touched here; ResetAfterRightDelivery empties those.
void ClearPlateRecord(ProductManager* record) {
  if (!record) return;
  record->productID = -1;
  record->productPrice = 0;
  record->XP = 0;
  record->isItemPrepared = true;
}

}  // namespace appetizer

using namespace appetizer;
using engine::GameObject;

// ------------------------------------------------------------------ the links the stations answer

namespace {

// contracts::AppetizerMachines: stateless, so one object serves every station
// of every scene.
class StationLinks : public contracts::AppetizerMachines {
 public:
  // The caller names no machine, so the start goes to the registered station, whichever one that
  // is. Its StartNow then looks at the street and the kitchen's requests to find the stations
  // concerned.
  void StartNow() override {
    if (PotatoWedgesManager* station = PotatoWedgesManager::instance()) station->StartNow();
  }
  // No value means the object is not a station, while an empty list means a station without
  // portions. Portions are passed on unfiltered, so a position in the list equals the slot number,
  // and an entry may be null.
  std::optional<std::vector<GameObject*>> potatoWedges(GameObject* machine) override {
    PotatoWedgesManager* station = StationOn(machine);
    if (!station) return std::nullopt;
    std::vector<GameObject*> portions;
    for (const auto& portion : station->potatoWedges) portions.push_back(portion.get());
    return portions;
  }
  void ResetAfterRightDelivery(GameObject* machine) override {
    if (PotatoWedgesManager* station = StationOn(machine)) station->ResetAfterRightDelivery();
  }

 private:
  static PotatoWedgesManager* StationOn(GameObject* machine) {
    return engine::IsAlive(machine) ? machine->GetComponent<PotatoWedgesManager>() : nullptr;
  }
};

// Built on first use inside the function, so it does not depend on the order in which globals are
// initialised.
std::shared_ptr<StationLinks>& Links() {
  static std::shared_ptr<StationLinks> links = std::make_shared<StationLinks>();
  return links;
}

// The stations' entries, while any station lives; only our own are taken out
// (a test or a later feature may have replaced them).
engine::ServiceSet& Installed() {
  static engine::ServiceSet installed;
  return installed;
}

// Runs in the Awake of every station, each time with the same shared object.
void InstallLinks() { Installed().Install<contracts::AppetizerMachines>(Links()); }

void RemoveLinks() { Installed().RemoveAll(); }

// How each street's side station works, one row per street that has one.
enum class Station {
  GarlicBread,  // the pasta street's oven
  Single,       // one station cooking one served dish
  Barbecue,
  Tapas,
  Ramen,
  Taco,
  Tandoor,  // the naan slicer
  Festival,
};
using PWM = PotatoWedgesManager;
// Start, StartNow, the lamps and the delivery all read their differences from this row. The batch
// pointer is used by StartSingleStation alone, so the stations with a start method of their own
// leave it null.
struct StreetStation {
  int street;
  Station station;
  // The single station's appliance; -1 for the others.
  int appliance;
  // The single station's batch.
  engine::Routine (PWM::*batch)();
  // The appliance whose capacity a delivery clears the slots of; -1 for none
  // (the taco street's is the maker of the delivered plate).
  int delivered;
  // The scene start sets the lamps (the pasta oven, the barbecue and taco
  // stations and the festival truck set their own).
  bool lampsAtStart;
  // The lamps copy their placement's scale too.
  bool scaledLamps;
};
// The values are matched to the fields by position, so a new field must be added to each row in
// the same place. A street without a row gets plain lamps at scene start, and StartNow and
// ResetAfterRightDelivery return at once for it.
const StreetStation kStreetStations[] = {
    {PWM::kPastaStreet, Station::GarlicBread, entry::BreadOven, &PWM::FryPotaoWedges, 3, false, false},
    {PWM::kPizzaStreet, Station::Single, entry::chickenFryer, &PWM::FryChickenWings, 1, true, true},
    {PWM::kTexMexStreet, Station::Single, entry::cornGrill, &PWM::FryCorn, 7, true, false},
    {PWM::kBakeryStreet, Station::Single, entry::waffleMaker, &PWM::PrepareWaffle, 3, true, false},
    {PWM::kSandwichStreet, Station::Single, entry::sandwichSoupPot, &PWM::PrepareSoup, 3, true, false},
    {PWM::kOrientalStreet, Station::Single, entry::asianDumplingOven, &PWM::PrepareDumpling, 5, true, false},
    {PWM::kBarbecueStreet, Station::Barbecue, -1, nullptr, -1, false, true},
    {PWM::kBreakfastStreet, Station::Single, entry::breakfastPancakeMaker, &PWM::FryPancake, 6, true, false},
    {PWM::kTapasStreet, Station::Tapas, -1, nullptr, 11, true, false},
    {PWM::kSpaceStreet, Station::Single, entry::spaceKababGrill, &PWM::FrySpaceKabab, 7, true, false},
    {PWM::kRamenStreet, Station::Ramen, -1, nullptr, -1, true, false},
    {PWM::kTacoStreet, Station::Taco, -1, nullptr, -1, false, false},
    {PWM::kTandoorStreet, Station::Tandoor, -1, nullptr, 1, false, false},
    {contracts::kFestivalStreet, Station::Festival, -1, nullptr, -1, false, false},
};

// Null is an ordinary answer, meaning that the street has no side station, so callers test it
// before use.
const StreetStation* StationOf(int street) {
  for (const StreetStation& row : kStreetStations)
    if (row.street == street) return &row;
  return nullptr;
}

// The appliance entry of a single-station street's station; -1 for none.
int SingleStationEntry(int street) {
  // The pasta street also gets an answer here, as its row names the bread oven, and
  // StartSingleStation depends on that.
  const StreetStation* row = StationOf(street);
  return row ? row->appliance : -1;
}

void SetColliderOn(GameObject* go, bool on) { SetCollidersOn(go, on); }

// The two stations may differ: the pictures belong to the object whose Start is running, while the
// fryer to be drawn belongs to the station the kitchen names.
void IdlePicture(PotatoWedgesManager& target, const PotatoWedgesManager& source, int level) {
  if (!target.fryer) return;
  if (const FryerImages* images = At(source.fryerSprite, level)) target.fryer->set_sprite(images->fryerIdle);
}

void EnableFryer(PotatoWedgesManager& station) {
  if (station.fryer) station.fryer->set_enabled(true);
}

// A plate-side station at the scene start: its first `slots` portions drawn
// at `portionLevel`, the idle fryer of `idleLevel` from `source`'s pictures
// when given, the fryer on and its lamp set.
void PrepareSideStation(PotatoWedgesManager& station, const PotatoWedgesManager& source, int slots, int portionLevel,
                        std::optional<int> idleLevel, bool greenLight) {
  // The slot count comes from the calling object, not from the station being drawn. That is
  // harmless when the counts differ, because PortionPicture ignores a slot it has no picture for.
  for (int i = 0; i < slots; ++i) PortionPicture(station, portionLevel, i);
  if (idleLevel) IdlePicture(station, source, *idleLevel);
  EnableFryer(station);
  station.SetLight(greenLight);
}

// Copies local values, so the lamp lands on its marker only if both sit in matching parent frames.
// Without the scale flag the lamp keeps its own size.
void CopyPlacement(engine::Transform* from, GameObject* to, bool withScale) {
  if (!engine::IsAlive(from) || !engine::IsAlive(to)) return;
  engine::Transform* t = to->transform();
  t->set_localPosition(from->localPosition());
  t->set_localRotation(from->localRotation());
  if (withScale) t->set_localScale(from->localScale());
}

}  // namespace

// ------------------------------------------------------------------ life cycle

PotatoWedgesManager* PotatoWedgesManager::instance(const engine::SourceLocation& caller) {
  // Covers a call made before any station has run Awake, or after the registered one went while
  // another still lives: the scene is searched and the find is kept. If there is none, the miss is
  // noted with the caller's place.
  if (!_instance) {
    if (auto* found = engine::FindObjectOfType<PotatoWedgesManager>()) _instance = found;
  }
  return engine::NoteIfMissing<PotatoWedgesManager>(_instance.get(), "PotatoWedgesManager::instance", caller);
}

void PotatoWedgesManager::Awake() {
  // The first station to wake keeps the registration. Later ones merely raise the count, which
  // decides when the service links go.
  if (!_instance) _instance = this;
  ++liveStations_;
  InstallLinks();
}

void PotatoWedgesManager::OnDestroy() {
  // Only the registered station's own registration goes: a second station
  // that goes first must not leave the first one unregistered.
  if (_instance.get() == this) _instance = nullptr;
  // Of two stations the first to go takes the count from 2 to 1 and leaves the links; the second
  // takes it to 0 and removes them. The test for more than 0 matters after ResetForTests, which
  // zeroes the count while stations may still be alive.
  if (liveStations_ > 0 && --liveStations_ == 0) RemoveLinks();
}

void PotatoWedgesManager::OnApplicationQuit() { _instance = nullptr; }

void PotatoWedgesManager::ResetForTests() {
  _instance = nullptr;
  liveStations_ = 0;
  autoFryerCroquetteTimeTapas = 3;
}

// Bounds a capacity by the slots that exist, so loops can index potatoWedges directly: with 3
// portions, capacity 5 gives 3 and capacity -1 gives 0.
int PotatoWedgesManager::SlotsFor(int capacity) const {
  return std::clamp(capacity, 0, static_cast<int>(potatoWedges.size()));
}

// ------------------------------------------------------------------ scene start

void PotatoWedgesManager::Start() {
  const int street = Street();
  SetUpSlots(street);
  const StreetStation* row = StationOf(street);
  // A street without a row still gets lamps: SetFryerOnOffLight turns red off and green on before
  // it looks for the row, then stops there. The tandoor street takes its own branch since the
  // slicer has lamps on two sides.
  if (row && row->station == Station::Tandoor)
    SetUpNaanSlicer();
  else if (!row || row->lampsAtStart)
    SetFryerOnOffLight();
}

// Draws the slots as they stand before the first batch. It changes pictures, lamps and doors but
// activates no portion, so no dish is on offer because of it.
void PotatoWedgesManager::SetUpSlots(int street) {
  const int slots = static_cast<int>(potatoWedges.size());
  const StreetStation* row = StationOf(street);
  if (!row) return;
  switch (row->station) {
    case Station::GarlicBread: {
      const int level = ProductLevel(entry::sideDishProduct);
      const AppetizerUpgrade* record = At(appetizerUpgrade, level);
      for (int i = 0; i < slots; ++i) {
        PortionPicture(*this, level, i);
        // The raw pictures have a list and a length of their own, so they are checked apart from
        // the finished ones that PortionPicture has just handled.
        if (record && i < static_cast<int>(record->spriteRaw.size()))
          SetSprite(At(rawAppetizer, i), record->spriteRaw[static_cast<size_t>(i)]);
      }
      break;
    }
    case Station::Single: {
      const bool bakery = street == kBakeryStreet;
      // Two levels are at work: the portions follow the side dish product, while the idle fryer
      // follows the appliance. The bakery flag goes to both, so that they agree on which mode
      // counts as top level.
      const int level = ProductLevel(entry::sideDishProduct, bakery);
      for (int i = 0; i < slots; ++i) PortionPicture(*this, level, i);
      if (street == kBakeryStreet || street == kSandwichStreet || street == kOrientalStreet) EnableFryer(*this);
      IdlePicture(*this, *this, ApplianceLevel(SingleStationEntry(street), bakery));
      // The lid rests open between batches; StartSingleStation closes it.
      if (street == kSandwichStreet || street == kOrientalStreet) SoupPotTopOpen();
      break;
    }
    case Station::Barbecue: {
      contracts::BBQKitchen& k = BBQ();
      // Two plate objects run this same code, and the object's name decides which station it
      // prepares. Renaming the object in the scene would send it to the macaroni branch.
      if (gameObject()->name() == "CornDogPlate") {
        PotatoWedgesManager* s = k.cornDogManager();
        if (!engine::IsAlive(s)) break;
        PrepareSideStation(*s, *this, slots, IngredientLevel(entry::bbqCornDog), ApplianceLevel(entry::cornDogFryer),
                           true);
      } else if (!Global::isAutoOvenEnabledForBBQ()) {
        PotatoWedgesManager* s = k.MacNCheeseManager();
        if (!engine::IsAlive(s)) break;
        // No idle level is passed, so this station's fryer picture is left as the scene has it.
        PrepareSideStation(*s, *this, slots, IngredientLevel(entry::bbqMacCheese), std::nullopt, true);
      }
      break;
    }
    case Station::Tapas: {
      // With the automatic cooker on, the manual station is not drawn at all, matching StartTapas,
      // which then starts no batch.
      if (Global::isAutoCookerEnabledForTapas()) break;
      PotatoWedgesManager* s = Tapas().croquetteFyerManager();
      if (!engine::IsAlive(s)) break;
      PrepareSideStation(*s, *this, slots, IngredientLevel(entry::tapasCroquette),
                         ApplianceLevel(entry::tapasCroquetteFryer), true);
      break;
    }
    case Station::Ramen: {
      contracts::RamenKitchen& k = Ramen();
      // Chosen by object name as on the barbecue street: this name prepares the takoyaki fryer,
      // any other the gyoza station.
      if (gameObject()->name() == "Takayoki_Plate") {
        PotatoWedgesManager* s = k.takoyakiManager();
        if (!engine::IsAlive(s)) break;
        // The takoyaki fryer stands with its red lamp on, unlike the others.
        PrepareSideStation(*s, *this, slots, IngredientLevel(entry::ramenTakoyaki),
                           ApplianceLevel(entry::ramenTakoyakiFryer), false);
      } else if (!Global::isAutoOvenEnabledForRamen()) {
        PotatoWedgesManager* s = k.gyozaManager();
        if (!engine::IsAlive(s)) break;
        PrepareSideStation(*s, *this, slots, IngredientLevel(entry::ramenGyoza), std::nullopt, true);
      }
      break;
    }
    case Station::Tandoor: {
      const int level = IngredientLevel(entry::tandoorNaan);
      for (int i = 0; i < slots; ++i) PortionPicture(*this, level, i);
      break;
    }
    case Station::Festival: {
      contracts::Festival& festival = contracts::Get<contracts::Festival>();
      // The festival phase, not an upgrade level, picks the fryer's picture, and the frying
      // picture is used from the start. The object named Appliance_1 then hides its fryer and
      // particles, while the others open a door instead.
      const int phase = festival.CurrentSeletedPhase();
      if (fryer) {
        if (const FryerImages* images = At(fryerSprite, phase)) fryer->set_sprite(images->fryerFrying);
      }
      if (gameObject()->name() == "Appliance_1") {
        SetShown(ObjectOf(fryer.get()), false);
        SetShown(ObjectOf(fryerParticle.get()), false);
      } else {
        SetDoorState(true);
      }
      SetLight(false);
      break;
    }
    // Nothing is drawn for taco at scene start; StartTaco and the batch coroutines set its
    // pictures by level.
    case Station::Taco:
      break;
  }
}

// ------------------------------------------------------------------ lamps, doors, lid

void PotatoWedgesManager::SetLight(bool isGreen) {
  // Exactly one of the pair is lit, given that both exist. The start methods pass false for the
  // length of a batch, so red reads as busy.
  SetShown(greenLight.get(), isGreen);
  SetShown(redLight.get(), !isGreen);
}

void PotatoWedgesManager::SetDoorState(bool isDoorOpen) {
  SetShown(openedDoor.get(), isDoorOpen);
  SetShown(closedDoor.get(), !isDoorOpen);
}

void PotatoWedgesManager::SoupPotTopOpen() {
  SetShown(soupPotTopOpenObj.get(), true);
  SetShown(soupPotTopCloseObj.get(), false);
}

void PotatoWedgesManager::SoupPotTopClose() {
  SetShown(soupPotTopOpenObj.get(), false);
  SetShown(soupPotTopCloseObj.get(), true);
}

// Sets this station's two lamps to ready and then moves lamps to the spot that fits the
// appliance's level. The first part applies on any street; the second needs a placement and
// returns early for stations that have none, such as tapas and ramen.
void PotatoWedgesManager::SetFryerOnOffLight() {
  SetShown(fryerRedLight.get(), false);
  SetShown(fryerGreenLight.get(), true);
  const int street = Street();
  int applianceEntry = -1;
  bool withScale = false;
  PotatoWedgesManager* target = this;
  const StreetStation* row = StationOf(street);
  if (!row) return;
  switch (row->station) {
    case Station::Single:
      applianceEntry = row->appliance;
      withScale = row->scaledLamps;
      break;
    case Station::Barbecue:
      // The barbecue lamps that move are the corn dog station's, whichever object is running this.
      // The ready state above was still given to this object's own lamps.
      target = BBQ().cornDogManager();
      applianceEntry = entry::cornDogFryer;
      withScale = row->scaledLamps;
      break;
    default:
      return;
  }
  if (!engine::IsAlive(target)) return;
  // The bakery flag is worked out from the street, so the lamps match the level at which
  // SetUpSlots drew the fryer.
  const int level = ApplianceLevel(applianceEntry, street == kBakeryStreet);
  const AppetizerApplianceLightPos* place = At(target->appetizerApplianceLightPos, level);
  if (!place) return;
  CopyPlacement(place->redLight.get(), target->fryerRedLight.get(), withScale);
  CopyPlacement(place->greenLight.get(), target->fryerGreenLight.get(), withScale);
}

// ------------------------------------------------------------------ batch start

void PotatoWedgesManager::StartNow() {
  engine::Log::Info("START NOWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  const int street = Street();
  const StreetStation* row = StationOf(street);
  if (!row) return;
  switch (row->station) {
    case Station::GarlicBread:
    case Station::Single:
      StartSingleStation(street);
      break;
    case Station::Barbecue:
      StartBarbecue();
      break;
    case Station::Tapas:
      StartTapas();
      break;
    case Station::Ramen:
      StartRamen();
      break;
    case Station::Taco:
      StartTaco();
      break;
    case Station::Tandoor: {
      const int level = ApplianceLevel(entry::tandoorNaanSlicer);
      engine::Log::Error("Capacity : " + std::to_string(CapacityAt(entry::tandoorNaanSlicer, level)));
      // The slicer to run is read from the kitchen inside the coroutine, so the kitchen must have
      // made its choice before this call.
      StartCoroutine(TandoorNanSlicerFunction());
      break;
    }
    case Station::Festival:
      break;
  }
}

void PotatoWedgesManager::StartSingleStation(int street) {
  // Leaves before anything is touched: with the appetizer locked, the door, lamps and colliders
  // stay as they were.
  if (street == kPastaStreet && !Global::isAppetizerUnlocked()) return;
  const bool bakery = street == kBakeryStreet;
  const int applianceEntry = SingleStationEntry(street);
  const int level = ApplianceLevel(applianceEntry, bakery);
  const int capacity = CapacityAt(applianceEntry, level);

  // The pasta oven shows its work by its door and lamp further down, so it is kept out of the
  // frying picture.
  if (street != kPastaStreet && fryer) {
    if (const FryerImages* images = At(fryerSprite, level)) fryer->set_sprite(images->fryerFrying);
  }
  if (street == kSandwichStreet || street == kOrientalStreet) SoupPotTopClose();
  if (street == kBakeryStreet || street == kSandwichStreet || street == kOrientalStreet)
    PlaySound(SoundState::SFX_WAFFLE_CLOSE);

  for (int i = 0; i < SlotsFor(capacity); ++i) {
    GameObject* portion = At(potatoWedges, i);
    // A portion left from an earlier batch is passed over. With capacity 3 and slot 0 still
    // waiting, slots 1 and 2 get their parent's picture and an empty record, and slot 0 keeps its
    // dish and price.
    if (!engine::IsAlive(portion) || portion->activeSelf()) continue;
    SetRendererOn(ParentOf(portion), true);
    ClearServedRecord(DetailsOf(portion));
  }

  // The tap target follows the side dish product's level, not the appliance level used for the
  // capacity above. Its collider goes off so that taps on it do not start a second batch during
  // this one.
  GameObject* target = TapTarget(*this, ProductLevel(entry::sideDishProduct, bakery));
  SetColliderOn(target, false);
  if (street == kPastaStreet) {
    // The pasta oven can also be tapped through the target's parent, and colliders are switched
    // per object, so the parent is blocked separately.
    SetColliderOn(ParentOf(target), false);
    SetDoorState(false);
    SetLight(false);
    PlayInGame(SoundState::SFX_OVEN_LID_CLOSE);
  }

  // Started last, so the batch finds free slots already reset and the station already closed to
  // taps. The row holds a member function pointer, hence the call through this.
  if (const StreetStation* row = StationOf(street); row && row->batch) StartCoroutine((this->*row->batch)());
}

namespace {

// The plate-side preparation of a station's free slots and its tap target.
void PreparePlateSide(PotatoWedgesManager& s, int capacity) {
  // Shared by the barbecue, tapas and ramen starts. It works on the station passed in, which need
  // not be the object whose start method is running, and skips active portions so that waiting
  // plates keep their records.
  const int slots = std::clamp(capacity, 0, static_cast<int>(s.potatoWedges.size()));
  for (int i = 0; i < slots; ++i) {
    GameObject* portion = At(s.potatoWedges, i);
    if (!engine::IsAlive(portion) || portion->activeSelf()) continue;
    ClearPlateRecord(PlateOf(portion));
  }
  SetColliderOn(TapTarget(s, 0), false);
}

}  // namespace

// The two requests are independent, so one call can start both stations. Each request is lowered
// before its batch starts; left raised, it would start the same batch again at the next StartNow.
void PotatoWedgesManager::StartBarbecue() {
  contracts::BBQKitchen& k = BBQ();
  // With the automatic oven on, the request is neither served nor lowered here.
  if (k.startMacNCheeseOven() && !Global::isAutoOvenEnabledForBBQ()) {
    k.set_startMacNCheeseOven(false);
    if (PotatoWedgesManager* s = k.MacNCheeseManager(); engine::IsAlive(s)) {
      const int level = ApplianceLevel(entry::macNCheeseOven);
      PreparePlateSide(*s, CapacityAt(entry::macNCheeseOven, level));
      s->SetDoorState(false);
      s->SetLight(false);
      PlayInGame(SoundState::SFX_OVEN_LID_CLOSE);
      // The coroutine runs on this object although the slots, door and lamps belong to the station
      // the kitchen named.
      StartCoroutine(PrepareMacNCheese());
    }
  }
  if (k.startCornDogFryer()) {
    k.set_startCornDogFryer(false);
    if (PotatoWedgesManager* s = k.cornDogManager(); engine::IsAlive(s)) {
      const int level = ApplianceLevel(entry::cornDogFryer);
      PreparePlateSide(*s, CapacityAt(entry::cornDogFryer, level));
      s->SetLight(false);
      PlayInGame(SoundState::SFX_OVEN_LID_CLOSE);
      StartCoroutine(PrepareCornDog());
    }
  }
}

void PotatoWedgesManager::StartTapas() {
  contracts::TapasKitchen& k = Tapas();
  if (Global::isAutoCookerEnabledForTapas() || !k.startcroquetteFyer()) return;
  // Lowered before the station is looked up, so a request made while the station is missing is
  // dropped, not kept for later.
  k.set_startcroquetteFyer(false);
  PotatoWedgesManager* s = k.croquetteFyerManager();
  if (!engine::IsAlive(s)) return;
  const int level = ApplianceLevel(entry::tapasCroquetteFryer);
  PreparePlateSide(*s, CapacityAt(entry::tapasCroquetteFryer, level));
  s->SetLight(false);
  PlayInGame(SoundState::SFX_OVEN_LID_CLOSE);
  StartCoroutine(PrepareCroquette());
}

void PotatoWedgesManager::StartRamen() {
  contracts::RamenKitchen& k = Ramen();
  // Super-chef mode cooks gyoza by hand even when the automatic oven is enabled. Outside that mode
  // the automatic oven blocks this branch and leaves the request raised.
  if (k.startGyozaOven() && (Global::isSuperChefGameMode || !Global::isAutoOvenEnabledForRamen())) {
    PotatoWedgesManager* s = k.gyozaManager();
    if (engine::IsAlive(s)) ShowAndPlay(s->fryerParticle.get());
    k.set_startGyozaOven(false);
    if (engine::IsAlive(s)) {
      const int level = ApplianceLevel(entry::ramenGyozaOven);
      PreparePlateSide(*s, CapacityAt(entry::ramenGyozaOven, level));
      // The pan object is chosen by the oven's level and its first child is shown for the cooking,
      // so the order of the pan's children matters.
      SetShown(ChildAt(k.gyozaPan(level), 0), true);
      s->SetLight(false);
      PlayInGame(SoundState::SFX_OVEN_LID_CLOSE);
      StartCoroutine(PrepareGyoza());
    }
  }
  if (k.startTakoyakiFryer()) {
    k.set_startTakoyakiFryer(false);
    if (PotatoWedgesManager* s = k.takoyakiManager(); engine::IsAlive(s)) {
      if (s->fryerParticle) s->fryerParticle->Play(true);
      const int level = ApplianceLevel(entry::ramenTakoyakiFryer);
      PreparePlateSide(*s, CapacityAt(entry::ramenTakoyakiFryer, level));
      GameObject* pan = k.takoyakiPan(level);
      // The pan's children are addressed by position: number 0 gives way to number 2 while the
      // batch cooks.
      SetShown(ChildAt(pan, 0), false);
      SetShown(ChildAt(pan, 2), true);
      s->SetLight(false);
      PlayInGame(SoundState::SFX_OVEN_LID_CLOSE);
      StartCoroutine(PrepareTakoyaki());
    }
  }
}

// Serves up to three independent requests in one call. Unlike the barbecue, tapas and ramen
// starts, it starts the coroutine even without a station, because the coroutine's last step is
// what frees the maker blocked here.
void PotatoWedgesManager::StartTaco() {
  contracts::TacoKitchen& k = Taco();
  auto* art = engine::FindObjectOfType<TacoKitchenManagerSprites>();

  if (k.startEmpanadaOven()) {
    k.set_startEmpanadaOven(false);
    const int level = ApplianceLevel(entry::tacoEmpanadaOven);
    const int capacity = CapacityAt(entry::tacoEmpanadaOven, level);
    GameObject* oven = k.appliance_EmpanadaOven(level);
    SetShown(ChildNamed(oven, "EmpanadaOven_Open"), false);
    SetShown(ChildNamed(oven, "EmpanadaOven_Close"), true);
    if (PotatoWedgesManager* s = k.empanadaManager(); engine::IsAlive(s)) {
      SetShown(At(s->redLightForMexicanRiceOpen, level), true);
      SetShown(At(s->greenLightForMexicanRiceOpen, level), false);
      for (int i = 0; i < s->SlotsFor(capacity); ++i) {
        GameObject* portion = At(s->potatoWedges, i);
        if (!engine::IsAlive(portion) || portion->activeSelf()) continue;
        ClearServedRecord(DetailsOf(portion));
        SetRendererOn(portion, true);
      }
    }
    // PrepareEmpanada switches these colliders on again and reopens the door, finding the oven by
    // the same level rule.
    SetColliderOn(oven, false);
    PlaySound(SoundState::SFX_OVEN_LID_CLOSE);
    StartCoroutine(PrepareEmpanada());
  }

  if (k.startChipsMaker()) {
    k.set_startChipsMaker(false);
    const int level = ApplianceLevel(entry::tacoTortillaChipMaker);
    const int capacity = CapacityAt(entry::tacoTortillaChipMaker, level);
    if (PotatoWedgesManager* s = k.chipsManager(); engine::IsAlive(s)) {
      SetShown(At(s->glowForTacoChipsMaker, level), true);
      SetShown(At(s->redLightForMexicanRiceOpen, level), true);
      SetShown(At(s->greenLightForMexicanRiceOpen, level), false);
      const SpriteDetails* plateArt = art ? At(art->chips_Plate_SpriteDetails, level) : nullptr;
      for (int i = 0; i < s->SlotsFor(capacity); ++i) {
        GameObject* plate = ChildAt(At(s->potatoWedges, i), 0);
        if (!plate) continue;
        // The plate picture is refreshed on waiting plates too, so they follow the maker's present
        // level. The record is wiped for an inactive plate alone, as a waiting one still has to be
        // sold.
        if (plateArt) SetSprite(plate, plateArt->sprite);
        if (!plate->activeSelf()) ClearPlateRecord(PlateOf(plate));
      }
    }
    SetColliderOn(k.appliance_ChipsMaker(level), false);
    PlaySound(SoundState::SFX_OVEN_LID_CLOSE);
    StartCoroutine(PrepareChips());
  }

  // Returns when no rice is asked for, so a step meant for all three makers must stand above this
  // line.
  if (!k.startMexicanRiceCooker()) return;
  k.set_startMexicanRiceCooker(false);
  const int level = ApplianceLevel(entry::tacoMexicanRiceMaker);
  const int capacity = CapacityAt(entry::tacoMexicanRiceMaker, level);
  GameObject* maker = k.appliance_MexicanaRiceMaker(level);
  if (PotatoWedgesManager* s = k.mexicanRiceManager(); engine::IsAlive(s)) {
    // The rice maker has separate lamps for its open and closed looks. It is drawn closed from
    // here on, so the open pair goes dark and the closed pair shows red.
    SetShown(At(s->redLightForMexicanRiceOpen, level), false);
    SetShown(At(s->greenLightForMexicanRiceOpen, level), false);
    SetShown(At(s->redLightForMexicanRiceClose, level), true);
    SetShown(At(s->greenLightForMexicanRiceClose, level), false);
    // Hidden for as long as the maker is closed; PrepareMexicanRice shows it again.
    SetShown(At(s->rawAppetizer, level), false);
    if (art) {
      if (const SpriteDetails* closed = At(art->appliance_MexicanRiceMaker_Close_SpriteDetails, level))
        SetSprite(maker, closed->sprite);
    }
    for (int i = 0; i < s->SlotsFor(capacity); ++i) {
      GameObject* bowl = At(s->potatoWedges, i);
      if (!engine::IsAlive(bowl) || bowl->activeSelf()) continue;
      SetShown(ChildAt(bowl, 0), true);
      // The renderers of a delivered bowl may still be off, so the direct children are switched on
      // ahead of the next serving. The bowl itself stays inactive until the rice is done.
      for (int c = 0; c < bowl->transform()->childCount(); ++c) SetRendererOn(ChildAt(bowl, c), true);
    }
    // Both plain lamps light up while the rice cooks.
    SetShown(s->redLight.get(), true);
    SetShown(s->greenLight.get(), true);
  }
  SetColliderOn(maker, false);
  PlaySound(SoundState::SFX_OVEN_LID_CLOSE);
  StartCoroutine(PrepareMexicanRice());
}

// ------------------------------------------------------------------ slot clearing

void PotatoWedgesManager::ResetAfterRightDelivery() {
  const int street = Street();
  int applianceEntry = -1;
  GameObject* selected = street == kTacoStreet ? TacoItemSelected() : nullptr;
  const std::string selectedName = selected ? selected->name() : std::string();
  auto named = [&selectedName](const char* part) { return selectedName.find(part) != std::string::npos; };
  // The empanada plate goes by two spellings in the kitchen's names.
  const bool empanada = named("EmpanadaPlate") || named("Empanada_Plate");
  const StreetStation* row = StationOf(street);
  if (!row) return;
  // One taco street has three makers, so the selected item's name tells which one was delivered
  // from. An unknown name, or nothing selected, ends the call with no slot changed.
  if (row->station == Station::Taco) {
    if (named("NachoItem"))
      applianceEntry = entry::tacoTortillaChipMaker;
    else if (named("MexicanRice"))
      applianceEntry = entry::tacoMexicanRiceMaker;
    else if (empanada)
      applianceEntry = entry::tacoEmpanadaOven;
    else
      return;
  } else if (row->delivered >= 0) {
    applianceEntry = row->delivered;
  } else {
    return;
  }
  const ApplianceUpgrade* record = Appliance(applianceEntry);
  if (!record) return;
  // Either mode gives level 3 here on any street, with no separate rule for the bakery.
  const int level = Global::isPelbinEventGameMode || Global::isSuperChefGameMode ? 3 : record->upgradeLevel;
  int capacity = ValueAtLevel(record->capacity, level);
  // An automatic cooker fills slots by its own capacity, so that figure replaces the fryer's when
  // clearing.
  if (street == kTapasStreet && Global::isAutoCookerEnabledForTapas()) capacity = autoFryerCroquetteCapacityTapasTapas;

  for (int i = 0; i < SlotsFor(capacity); ++i) {
    GameObject* portion = At(potatoWedges, i);
    // The delivered portion must already be inactive when this runs, or its record is left in
    // place. With capacity 3 and just slot 1 inactive, slot 1 is emptied and the dishes in 0 and 2
    // are kept.
    if (!engine::IsAlive(portion) || portion->activeSelf()) continue;
    SetShown(ChildAt(portion, 0), false);
    // A slot carries either a served-dish record or a plate record, and the dish record is tried
    // first. A plate also loses its ingredients and sprite name, so the next dish on it does not
    // begin with the old contents.
    if (ProductDetails* served = DetailsOf(portion)) {
      served->ID = -1;
      served->price = 0;
      served->XP = 0;
    } else if (ProductManager* plate = PlateOf(portion)) {
      plate->productID = -1;
      plate->productPrice = 0;
      plate->XP = 0;
      plate->ingredientIDs = {};
      plate->spriteName.clear();
    }
  }

  if (street != kTacoStreet || !selected) return;
  // Used right after an object is hidden: its renderers and those of its direct children go back
  // on, so that activating it for the next batch is enough to make it visible.
  auto showAllRenderers = [](GameObject* go) {
    SetRendererOn(go, true);
    for (int c = 0; engine::IsAlive(go) && c < go->transform()->childCount(); ++c) SetRendererOn(ChildAt(go, c), true);
  };
  if (named("NachoItem")) {
    auto* plateRecord = ParentOf(selected) ? ParentOf(selected)->GetComponent<PlateDetails>() : nullptr;
    const int plateID = plateRecord ? plateRecord->ID : -1;
    // The plate's ID picks the chips slot: 8 gives slot 2, 7 gives slot 1, and any other ID gives
    // slot 0, as does a parent without a plate record.
    const int slot = plateID == 8 ? 2 : plateID == 7 ? 1 : 0;
    PotatoWedgesManager* chips = Taco().chipsManager();
    GameObject* chipsPlate = engine::IsAlive(chips) ? ChildAt(At(chips->potatoWedges, slot), 0) : nullptr;
    // A switched-off renderer is the sign that this plate has been taken. The children are hidden
    // with their renderers back on, then the plate is hidden, which marks the slot as free for
    // PrepareChips.
    if (chipsPlate && !RendererOn(chipsPlate) && chipsPlate->transform()->childCount() > 0) {
      for (int c = 0; c < chipsPlate->transform()->childCount(); ++c) {
        GameObject* child = ChildAt(chipsPlate, c);
        SetShown(child, false);
        SetRendererOn(child, true);
      }
      SetShown(chipsPlate, false);
    }
  }
  if (named("MexicanRice")) {
    GameObject* bowl = ParentOf(selected);
    // The second renderer test is needed because RendererOn is also false for a bowl without any
    // renderer, and such a bowl must not be hidden.
    if (bowl && !RendererOn(bowl) && RendererOf(bowl)) {
      SetShown(bowl, false);
      showAllRenderers(bowl);
    }
  }
  // For the empanada the selected object is itself the plate, so it is hidden directly where the
  // rice goes through its parent.
  if (empanada && RendererOf(selected) && !RendererOn(selected)) {
    SetShown(selected, false);
    showAllRenderers(selected);
  }
}
