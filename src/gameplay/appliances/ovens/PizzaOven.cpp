// The oven slot: life cycle, the per-frame dispatch, ticks, effects, glow,
// resets, and the pizza street's baking. The bakery and the tandoor are in
// PizzaOvenBakery.cpp and PizzaOvenTandoor.cpp.

#include "gameplay/appliances/ovens/PizzaOven.h"

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/ovens/OvensDetail.h"
#include "gameplay/appliances/ovens/OvensLinks.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/global/Global.h"

using namespace ovens;

namespace {

// Ingredient ids of the pizza street.
constexpr int kRoundBase = 7;
// The topping ids run without a gap, 10 to 13, because PartOf turns them into table rows 1 to 4 by
// subtraction. A further topping needs a new row in kRaw, kCooked and kBurnt as well as a higher
// last id.
constexpr int kFirstTopping = 10;  // cheese
constexpr int kLastTopping = 13;   // jalapeno
// Ingredient id n is entry n - kPizzaIdBase of the street's ingredient table.
constexpr int kPizzaIdBase = 7;

// The glow's swing (alpha).
constexpr float kPizzaGlowPeak = 0.8f;
constexpr float kPizzaGlowTrough = 0.3f;
// The door effect plays this long after the door opens, in game seconds.
constexpr float kDoorEffectSeconds = 1.0f;

// Parts of a pizza: 0 its base, 1 to 4 the toppings 10 to 13.
int PartOf(int id) { return id - kFirstTopping + 1; }
// Both ends count. IdOf's -1 for a child without details falls outside the range, so callers can
// pass it straight in.
bool IsTopping(int id) { return id >= kFirstTopping && id <= kLastTopping; }

// The column of a shape in the picture tables: Round 0, Square 1, Triangle 2. This depends on the
// numeric order of PizzaShape, and None has no column, so callers rule it out first.
int ShapeIndex(PizzaOven::PizzaShape shape) { return static_cast<int>(shape) - 1; }
// Gives 7 for Round, 8 for Square and 9 for Triangle, the same digits PizzaShapeOf looks for in a
// key.
int BaseIdOf(PizzaOven::PizzaShape shape) { return kRoundBase + ShapeIndex(shape); }

// The level a pizza picture is taken at: 3 in super-chef mode.
int PizzaLevelOf(int id) { return Global::isSuperChefGameMode ? 3 : IngredientSavedLevel(id - kPizzaIdBase); }

using RawTable = std::vector<engine::SpritePtr> PizzaPlateSprites::*;
using OvenTable = std::vector<engine::SpritePtr> PizzaOvenSprites::*;

// [part][shape]
constexpr RawTable kRaw[5][3] = {
    {&PizzaPlateSprites::roundPizzaBaseSprites, &PizzaPlateSprites::squarePizzaBaseSprites,
     &PizzaPlateSprites::trianglePizzaBaseSprites},
    {&PizzaPlateSprites::roundPizzaCheeseSprites, &PizzaPlateSprites::squarePizzaCheeseSprites,
     &PizzaPlateSprites::trianglePizzaCheeseSprites},
    {&PizzaPlateSprites::roundPizzaOliveSprites, &PizzaPlateSprites::squarePizzaOliveSprites,
     &PizzaPlateSprites::trianglePizzaOliveSprites},
    {&PizzaPlateSprites::roundPizzaPepperoniSprites, &PizzaPlateSprites::squarePizzaPepperoniSprites,
     &PizzaPlateSprites::trianglePizzaPepperoniSprites},
    {&PizzaPlateSprites::roundPizzaJalapenoSprites, &PizzaPlateSprites::squarePizzaJalapenoSprites,
     &PizzaPlateSprites::trianglePizzaJalapenoSprites},
};
// Rows and columns must keep the order of kRaw, since PaintPizzaPart indexes all three tables the
// same way: pepperoni (id 12) on a triangle pizza is entry [3][2] in each.
constexpr OvenTable kCooked[5][3] = {
    {&PizzaOvenSprites::roundPizzaBaseCookedSprites, &PizzaOvenSprites::squarePizzaBaseCookedLeftSprites,
     &PizzaOvenSprites::trianglePizzaBaseCookedSprites},
    {&PizzaOvenSprites::roundPizzaCheeseCookedSprites, &PizzaOvenSprites::squarePizzaCheeseCookedLeftSprites,
     &PizzaOvenSprites::trianglePizzaCheeseCookedSprites},
    {&PizzaOvenSprites::roundPizzaOliveCookedSprites, &PizzaOvenSprites::squarePizzaOliveCookedSprites,
     &PizzaOvenSprites::trianglePizzaOliveCookedSprites},
    {&PizzaOvenSprites::roundPizzaPepperoniCookedSprites, &PizzaOvenSprites::squarePizzaPepperoniCookedSprites,
     &PizzaOvenSprites::trianglePizzaPepperoniCookedSprites},
    {&PizzaOvenSprites::roundPizzaJalapenoCookedSprites, &PizzaOvenSprites::squarePizzaJalapenoCookedSprites,
     &PizzaOvenSprites::trianglePizzaJalapenoCookedSprites},
};
// The base row is read at level 0 and the topping rows at the topping's own level, see PizzaBurn.
constexpr OvenTable kBurnt[5][3] = {
    {&PizzaOvenSprites::roundPizzaBaseBurntSprites, &PizzaOvenSprites::squarePizzaBaseBurntSprites,
     &PizzaOvenSprites::trianglePizzaBaseBurntSprites},
    {&PizzaOvenSprites::roundPizzaCheeseBurntSprites, &PizzaOvenSprites::squarePizzaCheeseBurntSprites,
     &PizzaOvenSprites::trianglePizzaCheeseBurntSprites},
    {&PizzaOvenSprites::roundPizzaOliveBurntSprites, &PizzaOvenSprites::squarePizzaOliveBurntSprites,
     &PizzaOvenSprites::trianglePizzaOliveBurntSprites},
    {&PizzaOvenSprites::roundPizzaPepperoniBurntSprites, &PizzaOvenSprites::squarePizzaPepperoniBurntSprites,
     &PizzaOvenSprites::trianglePizzaPepperoniBurntSprites},
    {&PizzaOvenSprites::roundPizzaJalapenoBurntSprites, &PizzaOvenSprites::squarePizzaJalapenoBurntSprites,
     &PizzaOvenSprites::trianglePizzaJalapenoBurntSprites},
};

contracts::PizzaKitchen& PizzaKitchen() { return contracts::Get<contracts::PizzaKitchen>(); }
contracts::Tutorial& PizzaLessons() { return contracts::Get<contracts::Tutorial>(); }

// Copies local values, so the target lands exactly on the reference only when their parents are
// placed alike. With either one missing the target keeps its placement.
void PlaceLike(engine::Transform* target, const engine::Ref<engine::Transform>& reference) {
  if (!target || !reference) return;
  target->set_localPosition(reference->localPosition());
  target->set_localRotation(reference->localRotation());
  target->set_localScale(reference->localScale());
}

// The picture `table` gives part `id` (its base for a base id) of a pizza of `shape`.
template <class Sprites, class Table>
void PaintPizzaPart(engine::GameObject* part, const Sprites& sprites, const Table (&table)[5][3],
                    PizzaOven::PizzaShape shape, int id, int level) {
  // An id outside 10 to 13 falls to row 0, the base, so callers test IsTopping before painting a
  // child. Id 12 gives 12 - 10 + 1 = row 3.
  const int partIndex = IsTopping(id) ? PartOf(id) : 0;
  // The table entry is a pointer to member that picks one sprite array out of the holder;
  // SetPicture then clamps the level to that array.
  SetPicture(part, sprites.*table[partIndex][ShapeIndex(shape)], level);
}

}  // namespace

// ------------------------------------------------------------------ keys

PizzaOven::PizzaShape PizzaOven::PizzaShapeOf(std::string_view key) {
  // Substring tests in this order; topping ids are 10 to 13 and contain none of these digits.
  if (key.find('7') != std::string_view::npos) return PizzaShape::Round;
  // The first match wins, so a key holding both 7 and 8 counts as Round.
  if (key.find('8') != std::string_view::npos) return PizzaShape::Square;
  if (key.find('9') != std::string_view::npos) return PizzaShape::Triangle;
  return PizzaShape::None;
}

PizzaOven::CakeShape PizzaOven::CakeShapeOf(std::string_view key) {
  // A plain substring test in which 21 comes first, so a key naming both bases is a round cake.
  if (key.find("21") != std::string_view::npos) return CakeShape::Round;
  if (key.find("20") != std::string_view::npos) return CakeShape::Square;
  return CakeShape::None;
}

PizzaOven::TandoorItem PizzaOven::TandoorItemOf(std::string_view name) {
  if (name.find("RawNaan") != std::string_view::npos) return TandoorItem::Naan;
  if (name.find("RawTandoorSkewer") != std::string_view::npos) return TandoorItem::Skewer;
  return TandoorItem::None;
}

// ------------------------------------------------------------------ life cycle

void PizzaOven::Awake() { RegisterPizzaOvenMethods(); }

// Cooking and burning advance only through this tick. ResetAfterPuttingInRightPlace disables the
// component, and StartCommon does not enable it again, so whoever starts a bake on an emptied slot
// has to.
void PizzaOven::OnEnable() { LevelTicks::Start(LevelTick::Ovens, this, &PizzaOven::PizzaOvenUpdate); }

void PizzaOven::OnDisable() { LevelTicks::Stop(this); }

// The street is read again on each tick, and on any street other than these three the slot does
// nothing.
void PizzaOven::PizzaOvenUpdate() {
  switch (Street()) {
    case kPizzaStreet:
      CookingIng();
      break;
    case kBakeryStreet:
      CookingIngBakery();
      break;
    case kTandoorStreet:
      CookingInTandoor();
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------ shared steps

bool PizzaOven::TickDue(float interval) const { return engine::Time::time() >= startTime + interval; }

// The result is compared with a count of ticks. It is worked out afresh on each call, so a change
// of mode or lesson step during a bake takes effect at the next tick. Precedence runs from the
// special modes, through a lesson's fixed time, to the saved upgrade level's preparation time.
float PizzaOven::CookingTime() const {
  const bool superChef = Global::isSuperChefGameMode;
  float seconds = 0;
  switch (Street()) {
    case kPizzaStreet:
      seconds = superChef
                    ? static_cast<float>(Global::superChefModeCookingTime)
                    : static_cast<float>(PreparationTimeAt(kPizzaOvenEntry, ApplianceSavedLevel(kPizzaOvenEntry)));
      break;
    case kBakeryStreet:
      // The chef event takes super-chef mode's place on this street, and its fixed time wins over a lesson's.
      if (Global::isPelbinEventGameMode) return static_cast<float>(Global::superChefModeCookingTime);
      seconds = static_cast<float>(PreparationTimeAt(kBakeryOvenEntry, ApplianceSavedLevel(kBakeryOvenEntry)));
      break;
    case kTandoorStreet:
      seconds = superChef ? static_cast<float>(Global::superChefModeCookingTime)
                          : static_cast<float>(PreparationTimeAt(kTandoorEntry, ApplianceSavedLevel(kTandoorEntry)));
      break;
    default:
      // No oven entry belongs to any other street, so the time is zero.
      return 0;
  }
  // The lesson's time replaces the upgrade's, but only in the steps listed in ftueIdForCustomTime
  // and never in super-chef mode.
  if (!superChef && TutorialPlaying() && TutorialStepIn(ftueIdForCustomTime)) seconds = Global::ftueCookingTime;
  return seconds;
}

bool PizzaOven::TutorialStepIn(const std::vector<InGameBoardingIDs>& steps) const { return StepIn(steps); }

engine::GameObject* PizzaOven::ItemObject() const { return item ? item->gameObject() : nullptr; }

// Looked up on each call and null when the slot has no item or the item has no record, so callers
// test it before use.
ProductManager* PizzaOven::ItemRecord() const {
  engine::GameObject* go = ItemObject();
  return go ? go->GetComponent<ProductManager>() : nullptr;
}

void PizzaOven::SetItemCollider(bool on) { SetColliderEnabled(ItemObject(), on); }

// Puts the slot into its first phase. While init holds, counter measures cooking; once it is
// cleared, the same counter measures the time until burning. updateNow is the master switch for
// both phases, and taking startTime from now puts the first tick a full interval away.
void PizzaOven::StartCommon() {
  init = true;
  updateNow = true;
  startTime = engine::Time::time();
  counter = 0;
  SetShown(ItemObject(), true);
  if (itemRenderer) itemRenderer->set_enabled(true);
}

void PizzaOven::StartGlow() {
  // One glow per slot: a glow still running from an earlier start gives way.
  StopCoroutine("PizzaBakingGlowEffect");
  StartCoroutine("PizzaBakingGlowEffect", PizzaBakingGlowEffect());
}

void PizzaOven::PlayOvenSounds() {
  if (!InGameScreen()) return;
  PlaySound(SoundState::SFX_OVEN, TutorialPlaying() && TutorialStepIn(ftueIdForSfx));
  PlaySound(SoundState::SFX_OVEN_LID_CLOSE);
}

// Called when a dish is done. The delayed stop is found by name, so it depends on the entry
// RegisterPizzaOvenMethods makes for StopDoorOpenParticle.
void PizzaOven::OpenDoor() {
  SetShown(closedDoor.get(), false);
  SetShown(openedDoor.get(), true);
  ShowAndPlay(doorOpenParticle.get());
  Invoke("StopDoorOpenParticle", kDoorEffectSeconds);
}

// The burn total rises and the run of levels without a burn drops to zero only while
// GameManager::canGoInside holds. The achievement check runs either way, after the total is
// updated.
void PizzaOven::CountBurn() {
  if (GameManager::canGoInside) {
    Global::set_totalNoOfDishesBurned(Global::totalNoOfDishesBurned() + 1);
    Global::isDishBurned = true;
    Global::set_noOfLevelClearedWithoutBurningDishInARow(0);
  }
  CheckGPAchievement(contracts::GPAchievementID::burn100Dishes);
}

// ------------------------------------------------------------------ pizza street

void PizzaOven::startNow(engine::SpritePtr sprite, std::string spriteName) {
  // A key without a base still bakes, and it becomes ready and burns on the same clock; the
  // picture steps here and in PizzaReady and PizzaBurn are what is skipped.
  const PizzaShape shape = PizzaShapeOf(spriteName);
  if (shape == PizzaShape::None)
    engine::Log::Warning("[PizzaOven] slot " + std::to_string(ID) + ": the pizza key \"" + spriteName +
                         "\" names no base (7, 8 or 9); it bakes without its base and topping pictures");
  StartCommon();
  if (itemRenderer) itemRenderer->set_sprite(std::move(sprite));
  // PizzaReady and PizzaBurn work out the shape again from this copy, and PizzaReady also takes
  // the ingredients from it, so it has to survive until the slot is emptied.
  spriteKeyForBackedPizza = spriteName;

  ShowAndPlay(friedParticle.get());
  SetShown(burntParticle ? burntParticle->gameObject() : nullptr, false);
  // A set flag lets RestartParticlePlaying start the effect again, once, when it finds it not
  // playing. The burnt flag is cleared so that smoke from an earlier pizza cannot come back during
  // this bake.
  resumeFriedParticle = true;
  resumeBurntParticle = false;

  SetShown(openedDoor.get(), false);
  SetShown(closedDoor.get(), true);
  // Neither the slot nor the item takes touches during the bake. PizzaReady turns the item's
  // collider on again, while the slot's own stays off until ResetAfterPuttingInRightPlace.
  if (slotCollider) slotCollider->set_enabled(false);
  SetItemCollider(false);

  // Must be set before StartGlow, because the glow routine ends and hides the glow at the first
  // tick that finds it false.
  isBaking = true;
  PizzaKitchen().SetPizzaOvenOnOffLight_2(ovenLight.get());
  StartGlow();

  if (shape != PizzaShape::None) {
    // The three shapes share one item object, so it is moved, turned and scaled to the reference
    // placement of this shape before its parts are shown.
    PlaceLike(item.get(), shape == PizzaShape::Round    ? rTransform
                          : shape == PizzaShape::Square ? sTransform
                                                        : tTransform);
    engine::GameObject* base = FirstChildWithId(ItemObject(), BaseIdOf(shape));
    if (base) {
      const PizzaPlateSprites* plates = PizzaKitchen().plateSprites();
      SetShown(base, true);
      if (auto* r = RendererOf(base)) r->set_enabled(true);
      if (plates) PaintPizzaPart(base, *plates, kRaw, shape, BaseIdOf(shape), PizzaLevelOf(BaseIdOf(shape)));
      std::vector<std::string_view> pieces = KeyPieces(spriteName);
      // Keys end with a comma, so the last piece is empty and is dropped: "7,10," leaves "7" and
      // "10". Without the final comma, "7,10" would lose its cheese here.
      pieces.pop_back();
      for (std::string_view piece : pieces) {
        const std::optional<int> number = PieceNumber(piece);
        if (!number) continue;
        // Every child with the piece's id is shown, not just the first. The base's own number goes
        // through this loop too and has an effect only if a child carries that id. A match outside
        // 10 to 13 is shown with the picture it already has.
        for (engine::GameObject* topping : Children(base)) {
          if (!DetailsOf(topping) || IdOf(topping) != *number) continue;
          SetShown(topping, true);
          if (IsTopping(*number) && plates)
            PaintPizzaPart(topping, *plates, kRaw, shape, *number, PizzaLevelOf(*number));
        }
      }
    }
  }
  PlayOvenSounds();
}

// The two effect steps run before the updateNow test, because a burnt pizza has updateNow off and
// its smoke must still stop when it is picked up and return when it is put back.
void PizzaOven::CookingIng() {
  StopFromPlaying();
  RestartParticlePlaying();
  if (!updateNow) return;
  if (init) {
    if (!TickDue()) return;
    // Restarting from the present time, not from the moment the tick was due, means a long frame
    // counts as one tick and the missed ones are not made up.
    startTime = engine::Time::time();
    ++counter;
    // With a cooking time of 5 the pizza is ready on the fifth tick, with 4.5 also on the fifth,
    // and with 0 on the first.
    if (CookingTime() <= static_cast<float>(counter)) PizzaReady();
    return;
  }
  const InGameBoardingIDs step = CurrentStep();
  // In these lesson steps a ready pizza waits for the player without getting closer to burning.
  const bool heldByLesson = step == InGameBoardingIDs::whiteSauceIsReady ||
                            step == InGameBoardingIDs::pourWhiteSauceHere ||
                            step == InGameBoardingIDs::extraWhiteSauce || step == InGameBoardingIDs::savedByFoodWarmer;
  // While any of these holds, startTime and counter both stay as they are. The count towards
  // burning therefore pauses and does not restart, and if an interval has passed meanwhile, the
  // next tick is due as soon as the block ends.
  if (!TickDue() || isInHand || DisableTimer() || heldByLesson || OrderedPastaFirstTime() || !InGameScreen()) return;
  startTime = engine::Time::time();
  // Super-chef mode and its no-burn power-up keep a ready pizza from burning.
  if (Global::isSuperChefGameMode || Global::isNoBurnBoosterOn) return;
  ++counter;
  // The count began at zero in PizzaReady, so dishBurnTime is measured from the moment the pizza
  // was done, without the paused time.
  if (counter >= Global::dishBurnTime) PizzaBurn();
}

// Moves the slot from cooking to waiting. updateNow stays on, so CookingIng goes on ticking, and
// clearing counter and init makes it count towards PizzaBurn from zero.
void PizzaOven::PizzaReady() {
  const PizzaShape shape = PizzaShapeOf(spriteKeyForBackedPizza);
  counter = 0;
  init = false;
  OpenDoor();
  // This also ends the glow: PulseGlow watches the flag and hides the glow at its next tick.
  isBaking = false;
  PizzaKitchen().SetPizzaOvenOnLight(ovenLight.get());

  SetItemCollider(true);
  // The ingredients and the key are written to the record before CheckProduct is called. A record
  // that already has a product, with an id of 0 or more, is not checked again.
  if (ProductManager* record = ItemRecord()) {
    record->isItemPrepared = true;
    AddKeyIngredients(*record, spriteKeyForBackedPizza, ID, "pizza");
    if (!spriteKeyForBackedPizza.empty()) {
      record->spriteName = spriteKeyForBackedPizza;
      if (record->productID < 0) record->CheckProduct();
    }
  }
  Global::isMainDishMadeInKitchen = true;
  if (InGameScreen()) {
    PlaySound(SoundState::SFX_ITEM_PREPARED);
    PlaySound(SoundState::SFX_OVEN_LID_OPEN);
  }

  if (shape != PizzaShape::None) {
    // Replaces the raw pictures set in startNow. Toppings are picked by id alone, so hidden ones
    // are repainted too, but they stay hidden.
    if (const PizzaOvenSprites* art = PizzaKitchen().ovenSprites()) {
      const PizzaOvenSprites& sprites = *art;
      const int baseId = BaseIdOf(shape);
      if (engine::GameObject* base = FirstChildWithId(ItemObject(), baseId)) {
        PaintPizzaPart(base, sprites, kCooked, shape, baseId, PizzaLevelOf(baseId));
        // Every topping of the base, its last one included.
        for (engine::GameObject* topping : Children(base))
          if (IsTopping(IdOf(topping)))
            PaintPizzaPart(topping, sprites, kCooked, shape, IdOf(topping), PizzaLevelOf(IdOf(topping)));
      }
    }
  }
  PizzaTutorialAtReady();
}

// Moves a running lesson from its waiting message to its ready message. The step is read once,
// before any step is hidden or shown, so one call moves the lesson by one message at most. Each
// analytics event is guarded by a saved flag, set before sending, so repeating the lesson does not
// report it twice.
void PizzaOven::PizzaTutorialAtReady() {
  if (!TutorialPlaying()) return;
  contracts::Tutorial& lessons = PizzaLessons();
  const InGameBoardingIDs step = CurrentStep();
  if (lessons.pizzaOrderedFirstTime()) {
    if (step == InGameBoardingIDs::roundPizzaIsBakingMsg) {
      HideStep(InGameBoardingIDs::roundPizzaIsBakingMsg);
      ShowStep(InGameBoardingIDs::roundPizzaIsDoneBakingMsg);
      if (!Global::IsFTUE033_L2_FTUEPizzaBaking_Done()) {
        Global::set_IsFTUE033_L2_FTUEPizzaBaking_Done(true);
        SendAnalytics(contracts::AnalyticsEventName::ftue_l2_pizza_baking_done);
      }
    } else if (step == InGameBoardingIDs::pizzaInAdvancewaitMsg) {
      HideStep(InGameBoardingIDs::pizzaInAdvancewaitMsg);
      ShowStep(InGameBoardingIDs::pizzaInAdvanceReadyMsg);
      if (!Global::IsFTUE042_L2_FTUEPizzaBaking2_Done()) {
        Global::set_IsFTUE042_L2_FTUEPizzaBaking2_Done(true);
        SendAnalytics(contracts::AnalyticsEventName::ftue_l2_pizza_baking2_done);
      }
    }
  } else if (lessons.pizzaBakeWithOliveTutorial() && step == InGameBoardingIDs::tomatoSaucePizzaWaitMsg) {
    HideStep(InGameBoardingIDs::tomatoSaucePizzaWaitMsg);
    // The previous step is recorded before the new one is shown.
    lessons.set_previousBoardingID(InGameBoardingIDs::tomatoSaucePizzaPizzaReadyMsg);
    ShowStep(InGameBoardingIDs::tomatoSaucePizzaPizzaReadyMsg);
    if (!Global::IsFTUE054_L2_FTUEPizzaBaking3_Done()) {
      Global::set_IsFTUE054_L2_FTUEPizzaBaking3_Done(true);
      SendAnalytics(contracts::AnalyticsEventName::ftue_l2_pizza_baking3_done);
    }
  }
}

// The end of the slot's clock: with updateNow off, CookingIng neither cooks nor counts any more.
// The item's collider is left on from PizzaReady, the record no longer counts as prepared, and the
// slot stays occupied until it is reset.
void PizzaOven::PizzaBurn() {
  const PizzaShape shape = PizzaShapeOf(spriteKeyForBackedPizza);
  updateNow = false;
  if (ProductManager* record = ItemRecord()) record->isItemPrepared = false;
  SetShown(friedParticle ? friedParticle->gameObject() : nullptr, false);
  // Without this, RestartParticlePlaying could bring the cooking effect back beside the smoke on
  // the next tick.
  resumeFriedParticle = false;
  if (friedParticle) friedParticle->Stop(true);
  ShowAndPlay(burntParticle.get());

  if (shape != PizzaShape::None) {
    if (const PizzaOvenSprites* art = PizzaKitchen().ovenSprites()) {
      const PizzaOvenSprites& sprites = *art;
      if (engine::GameObject* base = FirstChildWithId(ItemObject(), BaseIdOf(shape))) {
        // Burnt bases have one picture for every level.
        PaintPizzaPart(base, sprites, kBurnt, shape, BaseIdOf(shape), 0);
        for (engine::GameObject* topping : Children(base))
          if (IsTopping(IdOf(topping)))
            PaintPizzaPart(topping, sprites, kBurnt, shape, IdOf(topping), PizzaLevelOf(IdOf(topping)));
      }
    }
  }
  // Sent for the first burnt pizza only, whether or not a lesson is running.
  if (!Global::IsFTUE056_L2_FTUENonLinearPizzaBurned()) {
    Global::set_IsFTUE056_L2_FTUENonLinearPizzaBurned(true);
    SendAnalytics(contracts::AnalyticsEventName::ftue_l2_nonLinear_pizzaBurned);
  }
  CountBurn();
  PlaySound(SoundState::SFX_BURNT);
}

// ------------------------------------------------------------------ effects while held

void PizzaOven::StopFromPlaying() {
  // Works only while the item is held. An effect is marked for resuming only if it was really
  // shown and playing, so one that was already over is not started by putting the item back.
  if (!isInHand) return;
  engine::ParticleSystem* cooking =
      Street() == kTandoorStreet ? fryingDoneParticleForTandoor.get() : friedParticle.get();
  if (engine::IsAlive(cooking) && cooking->gameObject()->activeSelf() && cooking->isPlaying()) {
    StopAndHide(cooking);
    resumeFriedParticle = true;
  }
  engine::ParticleSystem* burnt = burntParticle.get();
  if (engine::IsAlive(burnt) && burnt->gameObject()->activeSelf() && burnt->isPlaying()) {
    StopAndHide(burnt);
    resumeBurntParticle = true;
  }
}

void PizzaOven::RestartParticlePlaying() {
  // The counterpart of StopFromPlaying. Each flag is cleared before its effect starts, so the
  // effect is started once for each time it was marked and not on every tick.
  if (isInHand) return;
  if (resumeFriedParticle && friedParticle && !friedParticle->isPlaying()) {
    resumeFriedParticle = false;
    ShowAndPlay(Street() == kTandoorStreet ? fryingDoneParticleForTandoor.get() : friedParticle.get());
  }
  if (resumeBurntParticle && burntParticle && !burntParticle->isPlaying()) {
    resumeBurntParticle = false;
    ShowAndPlay(burntParticle.get());
  }
}

void PizzaOven::StopDoorOpenParticle() { StopAndHide(doorOpenParticle.get()); }

// The resume flags are left alone, which is what lets an effect stopped here come back on a later
// tick if the slot is still running.
void PizzaOven::ResetParticles() {
  StopAndHide(friedParticle.get());
  StopAndHide(burntParticle.get());
  if (Street() == kTandoorStreet && fryingDoneParticleForTandoor) fryingDoneParticleForTandoor->Stop(true);
}

// ------------------------------------------------------------------ glow

engine::Routine PizzaOven::PizzaBakingGlowEffect() {
  engine::Ref<engine::GameObject> glow(glowRender ? glowRender->gameObject() : nullptr);
  return PulseGlow(glow, &isBaking, &fadeIn, &fadeOut, kPizzaGlowPeak, kPizzaGlowTrough);
}

// ------------------------------------------------------------------ resets

void PizzaOven::ResetAfterPuttingInRightPlace() {
  // The item has left for good, so the slot returns to empty: disabled, no longer ticking, its
  // keys cleared and its own collider taking touches again. The item object is hidden and kept for
  // the next bake, not destroyed.
  const int street = Street();
  engine::GameObject* itemObject = ItemObject();
  isEmpty = true;
  isInHand = false;
  set_enabled(false);
  updateNow = false;
  SetShown(itemObject, false);

  if (street == kPizzaStreet || street == kBakeryStreet) {
    // The item's own renderer goes off while those of its children go on. The children are hidden
    // through their active state, so startNow only has to show the parts the next key names.
    if (auto* r = RendererOf(itemObject)) r->set_enabled(false);
    // Every base and part hidden, with its renderer on, ready for the next start.
    for (engine::GameObject* child : Children(itemObject)) {
      SetShown(child, false);
      if (auto* r = RendererOf(child)) r->set_enabled(true);
      for (engine::GameObject* grandChild : Children(child)) {
        SetShown(grandChild, false);
        if (auto* r = RendererOf(grandChild)) r->set_enabled(true);
      }
    }
  } else {
    // Here the picture sits on the item itself, so it is removed and no children are walked.
    if (auto* r = RendererOf(itemObject)) r->set_sprite(nullptr);
    // The next raw item must not carry the last one's cooked mark.
    if (street == kTandoorStreet)
      if (IngredientDetails* details = DetailsOf(itemObject)) details->ID = -1;
  }

  if (street != kTandoorStreet && itemObject) itemObject->set_name("Item");
  if (slotCollider) slotCollider->set_enabled(true);
  SetItemCollider(false);

  // An empty key reads as no shape, so nothing of the last dish can reach the next one.
  spriteKeyForBackedPizza.clear();
  spriteKeyForCake.clear();
  spriteKeyForTandoor.clear();
  if (itemRenderer) itemRenderer->set_enabled(false);
  ResetParticles();
}

// The dish goes back into the slot and carries on: isEmpty, updateNow, counter and the keys are
// untouched, so a ready pizza continues its count towards burning from where it stood.
void PizzaOven::ResetAfterPuttingInWrongPlace() {
  isInHand = false;
  PlaySound(SoundState::SFX_ITEM_BACK_TO_OVEN);
  const int street = Street();
  if (street == kPizzaStreet || street == kBakeryStreet) {
    for (engine::GameObject* child : Children(ItemObject())) {
      // Hidden children are parts this dish does not have. They are passed over together with
      // their own children, so only the visible parts get their renderers back.
      if (!ShownSelf(child)) continue;
      if (auto* r = RendererOf(child)) r->set_enabled(true);
      for (engine::GameObject* grandChild : Children(child))
        if (ShownSelf(grandChild))
          if (auto* r = RendererOf(grandChild)) r->set_enabled(true);
    }
  }
  // Stops whatever is playing. With isInHand now false, RestartParticlePlaying starts the effects
  // marked by StopFromPlaying again on the next tick.
  ResetParticles();
}

// ------------------------------------------------------------------ registration

void RegisterPizzaOvenMethods() {
  // The text must match the name given to Invoke letter for letter, since the compiler does not
  // check it; renaming a method means changing both places.
  engine::MethodRegistry::Register<PizzaOven>("StopDoorOpenParticle", &PizzaOven::StopDoorOpenParticle);
  engine::MethodRegistry::Register<PizzaOven>("TriggerCooking", &PizzaOven::TriggerCooking);
}
