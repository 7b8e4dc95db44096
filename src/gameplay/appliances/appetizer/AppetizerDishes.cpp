// The served-dish runs: the pasta street's garlic bread, the side dishes of
// streets 1 to 14 that cook with the appliance picture and its effect, the
// festival truck's fryer and oven, and the small effects they start.

#include <algorithm>
#include <iterator>

#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "gameplay/appliances/appetizer/AppetizerDetail.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "state/global/Global.h"

using namespace appetizer;
using engine::GameObject;
using engine::WaitForSeconds;
using Step = InGameBoardingIDs;

namespace appetizer {

// Not file-local: the side-dish run holds a SideDish across its waits, and
// g++ wants what a routine holds to have a name outside the file.
enum class Extra { None, ReadyBurst, SoupLid, Dumpling, PancakeGlow };

// What sets one street's side dish apart from another's, so that a single routine can cook them
// all. CookServedDish keeps its own copy across the waits, which is why the struct owns nothing
// and points only to a static.
struct SideDish {
  int applianceEntry;
  SoundState sound;
  // Passed to ReadRun: true lets the station's listed tutorial steps replace the preparation time,
  // false keeps the record's time throughout.
  bool tutorialTime;
  int dishID;
  const int* xp;  // the experience static, read when the portions are made
  Extra extra;
};

}  // namespace appetizer

namespace {

using S = SoundState;
struct StreetSideDish {
  int street;
  SideDish dish;
};
// One row per street that CookServedDish serves. The values follow SideDish's field order, so a
// new field needs a value in each row. Only the pizza and bakery rows take the tutorial time.
const StreetSideDish kStreetSideDishes[] = {
    {PotatoWedgesManager::kPizzaStreet,
     {entry::chickenFryer, S::SFX_CHICKEN_WINGS_FRYING, true, Products::ChickenWings, &Products::ChickenWingsXP,
      Extra::None}},
    {PotatoWedgesManager::kTexMexStreet,
     {entry::cornGrill, S::SFX_GRILL_CORN, false, Products::corn, &Products::cornXP, Extra::None}},
    {PotatoWedgesManager::kBakeryStreet,
     {entry::waffleMaker, S::SFX_WAFFLE_MAKER, true, Products::Waffle, &Products::waffleXP, Extra::ReadyBurst}},
    {PotatoWedgesManager::kSandwichStreet,
     {entry::sandwichSoupPot, S::SFX_BOILING, false, Products::Soup, &Products::sandwichSoupXP, Extra::SoupLid}},
    {PotatoWedgesManager::kOrientalStreet,
     {entry::asianDumplingOven, S::SFX_ASIAN_DUMPLING_BOILING, false, Products::Dumpling, &Products::asianDumplingXP,
      Extra::Dumpling}},
    {PotatoWedgesManager::kBreakfastStreet,
     {entry::breakfastPancakeMaker, S::SFX_BREAKFAST_PANCAKE, false, Products::PanCake, &Products::breakfastPancakeXP,
      Extra::PancakeGlow}},
    {PotatoWedgesManager::kSpaceStreet,
     {entry::spaceKababGrill, S::SFX_GRILL_CORN, false, Products::Space_spaceKabab, &Products::Space_spaceKababXP,
      Extra::None}},
};

// The served dish of a single-station street; the space street's for any other.
SideDish SideDishOf(int street) {
  for (const StreetSideDish& row : kStreetSideDishes)
    if (row.street == street) return row.dish;
  // The fallback goes by position, not by street: the space street's row has to stay last, since a
  // row added after it would become the answer for unknown streets.
  return kStreetSideDishes[std::size(kStreetSideDishes) - 1].dish;
}

// The appliance back to its idle look at level L.
void SwitchOff(PotatoWedgesManager& s, int level) {
  if (s.fryer) {
    // A level without an entry in fryerSprite leaves the current picture, while the effect and the
    // light are still dealt with below.
    if (const FryerImages* images = At(s.fryerSprite, level)) s.fryer->set_sprite(images->fryerIdle);
  }
  StopAndHide(s.fryerParticle.get());
  s.SetFryerOnOffLight();
}

}  // namespace

// ------------------------------------------------------------------ the garlic bread

engine::Routine PotatoWedgesManager::FryPotaoWedges() {
  // Level, capacity and time are read once here, so the capacity that shows the raw bread is also
  // the one that fills the slots after both waits.
  const RunTimes run = ReadRun(entry::BreadOven, true, ftueIdForCustomTime);
  // Capacity may exceed the raw pictures the scene holds: with C = 4 and three pictures, three are
  // shown, yet FillServedSlots below still gets 4. The same count hides them again later.
  const int rawShown = std::clamp(run.C, 0, static_cast<int>(rawAppetizer.size()));
  for (int i = 0; i < rawShown; ++i) SetShown(At(rawAppetizer, i), true);
  PlayInGame(SoundState::SFX_OVEN, run.ftue);
  co_yield WaitForSeconds(run.T);

  SetShown(redLight.get(), false);
  SetShown(greenLight.get(), true);
  PlayInGame(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);

  for (int i = 0; i < rawShown; ++i) SetShown(At(rawAppetizer, i), false);
  PlayInGame(SoundState::SFX_OVEN_LID_OPEN);
  // The oven stands open with both lamps off.
  SetShown(greenLight.get(), false);
  SetShown(closedDoor.get(), false);
  SetShown(openedDoor.get(), true);

  const int productLevel = ProductLevel(entry::sideDishProduct);
  FillServedSlots(*this, run.C, Products::Appetizer, ProductPriceAt(entry::sideDishProduct, productLevel),
                  Products::AppetizerXP);
  // The tap target is chosen by the product's level, not the oven's. Outside the list it is null,
  // which the collider helper and ParentOf both accept.
  GameObject* target = TapTarget(*this, productLevel);
  SetCollidersOn(target, true);
  SetCollidersOn(ParentOf(target), true);

  // The step changes only in the tutorial's garlic bread lesson; ordinary batches and super-chef
  // mode end without touching it.
  if (!SuperChef() && TutorialPlaying() && OrderedGarlicBreadFirstTime()) {
    HideStep(Step::waitTillGarlicBreaReadyMsg);
    ShowStep(Step::garlicBreadReadyMsg);
  }
}

// ------------------------------------------------------------------ the other served dishes

engine::Routine PotatoWedgesManager::FryChickenWings() { return CookServedDish(kPizzaStreet); }
engine::Routine PotatoWedgesManager::FryCorn() { return CookServedDish(kTexMexStreet); }
engine::Routine PotatoWedgesManager::PrepareWaffle() { return CookServedDish(kBakeryStreet); }
engine::Routine PotatoWedgesManager::PrepareSoup() { return CookServedDish(kSandwichStreet); }
engine::Routine PotatoWedgesManager::PrepareDumpling() { return CookServedDish(kOrientalStreet); }
engine::Routine PotatoWedgesManager::FryPancake() { return CookServedDish(kBreakfastStreet); }
engine::Routine PotatoWedgesManager::FrySpaceKabab() { return CookServedDish(kSpaceStreet); }

// The shared run: effect and sound on, wait the cooking time, ready sound and pause, back to idle,
// then fill the free slots. The street picks the table row, and the row's extra decides what
// happens around the ready pause.
engine::Routine PotatoWedgesManager::CookServedDish(int street) {
  const SideDish dish = SideDishOf(street);
  // The waffle maker follows the chef-event mode where the others follow super-chef mode.
  const bool bakery = street == kBakeryStreet;
  ShowAndPlay(fryerParticle.get());
  SetFryerOnOffLight();
  const RunTimes run = ReadRun(dish.applianceEntry, dish.tutorialTime, ftueIdForCustomTime, bakery);
  if (dish.extra == Extra::PancakeGlow) {
    // Set before the glow routine starts, because its loop runs only while this is true and would
    // otherwise end at once.
    isBaking = true;
    StartCoroutine(PancakeBakinGlowEffect());
  }
  PlayInGame(dish.sound, run.ftue);
  co_yield WaitForSeconds(run.T);

  PlayInGame(SoundState::SFX_ITEM_READY);
  if (dish.extra == Extra::Dumpling) {
    // The steamer opens with the ready sound and waits a shorter pause.
    SwitchOff(*this, run.L);
    SoupPotTopOpen();
    co_yield WaitForSeconds(kDumplingReadyPause);
    ShowAndPlay(readyParticle.get());
    StartCoroutine(StopReadyParticle());
  } else {
    co_yield WaitForSeconds(kReadyPause);
    SwitchOff(*this, run.L);
    switch (dish.extra) {
      case Extra::ReadyBurst:
        ShowAndPlay(readyParticle.get());
        // Runs beside this routine, so the dishes are served right away and not after the burst's
        // one second.
        StartCoroutine(StopReadyParticle());
        break;
      case Extra::SoupLid:
        SoupPotTopOpen();
        StartCoroutine(StopReadyParticle());
        break;
      case Extra::PancakeGlow:
        // The glow routine notices this at its next check and hides the glow itself, so nothing
        // here touches the glow's renderer.
        isBaking = false;
        break;
      default:
        break;
    }
  }

  // Read after the waits, unlike run.L and run.C, so the price follows the product level held at
  // serving time. The bakery flag applies the same level rule as ReadRun did above.
  const int productLevel = ProductLevel(entry::sideDishProduct, bakery);
  FillServedSlots(*this, run.C, dish.dishID, ProductPriceAt(entry::sideDishProduct, productLevel), *dish.xp);
  SetCollidersOn(TapTarget(*this, productLevel), true);
}

// ------------------------------------------------------------------ the festival truck

engine::Routine PotatoWedgesManager::FryBarbieFry() { return FestivalRun(false); }
engine::Routine PotatoWedgesManager::RoastJerkFish() { return FestivalRun(true); }

// Both festival appliances share this run; `oven` selects the jerk fish oven or the barbie fryer.
// The matching start flag is lowered before the first wait and raised only once the portions are
// out.
engine::Routine PotatoWedgesManager::FestivalRun(bool oven) {
  if (oven)
    Festival().set_canStartRoastFish(false);
  else
    Festival().set_canStartBarbieFry(false);
  if (oven) {
    SetDoorState(false);
    SetLight(true);
    SetShown(fryerRedLight.get(), true);
    SetShown(ObjectOf(fryerParticle.get()), true);
    PlaySound(SoundState::SFX_OVEN_LID_CLOSE);
  } else {
    SetShown(ObjectOf(fryer.get()), true);
    ShowAndPlay(fryerParticle.get());
    SetLight(true);
  }

  // One level for capacity, time and price: the truck's, 3 in super-chef mode.
  contracts::Festival& truck = contracts::Get<contracts::Festival>();
  // Held across both waits, so the price later uses the level the batch began with, even if the
  // truck's level changes while it cooks.
  const int level = SuperChef() ? 3 : truck.applianceUpgradeLevel();
  const ApplianceUpgrade* appliance = truck.festivalApplianceUpgrade(oven ? entry::JerkFishOven : entry::BarbieFryer);
  // Without a record the capacity is 0, as is the time outside super-chef mode.
  const int capacity = appliance ? ValueAtLevel(appliance->capacity, level) : 0;
  // Super-chef mode takes one global cooking time and ignores the record, though capacity and
  // price still come from level 3.
  const float seconds = SuperChef()
                            ? static_cast<float>(Global::superChefModeCookingTime)
                            : static_cast<float>(appliance ? ValueAtLevel(appliance->preprationTime, level) : 0);
  PlayInGame(oven ? SoundState::SFX_OVEN : SoundState::SFX_CHICKEN_WINGS_FRYING);
  co_yield WaitForSeconds(seconds);

  PlayInGame(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);

  if (oven) {
    SetDoorState(true);
    SetLight(false);
    SetShown(fryerRedLight.get(), false);
    SetShown(ObjectOf(fryerParticle.get()), false);
  } else {
    SetShown(ObjectOf(fryer.get()), false);
    StopAndHide(fryerParticle.get());
    SetLight(false);
  }

  // Asked again: the truck may have gone meanwhile.
  const ProductUpgrade* product =
      contracts::Get<contracts::Festival>().festivalProductUpgrade(oven ? entry::JerkFishRoast : entry::BarbieFry);
  // Without a product record the portions are still served, at price 0.
  const int price = product ? ValueAtLevel(product->price, level) : 0;
  contracts::FestivalKitchen& k = Festival();
  const int xp = oven ? k.JerkFishRoastXP() : k.BarbieFryXP();
  for (int i = 0; i < SlotsFor(capacity); ++i) {
    GameObject* portion = ChildAt(At(potatoWedges, i), 0);
    // A portion still showing has not been taken, so it keeps its record; only hidden ones are
    // refilled. With capacity 3 and one portion left, two are made.
    if (!portion || portion->activeSelf()) continue;
    portion->SetActive(true);
    if (ProductManager* record = PlateOf(portion)) {
      // A sauce can still go on.
      record->canPutIngredients = true;
      record->productID = oven ? kFestivalJerkFishRoast : kFestivalBarbieFry;
      record->productPrice = price;
      record->XP = xp;
    }
  }
  if (oven)
    k.set_canStartRoastFish(true);
  else
    k.set_canStartBarbieFry(true);
  const Step waiting = oven ? Step::caribbeanWaitForCooking : Step::caribbeanWaitForBarbieChickenCooking;
  // Only a tutorial still waiting for this very dish moves on; at another step the run leaves the
  // tutorial alone.
  if (CurrentStep() == waiting) {
    HideStep(waiting);
    ShowStep(oven ? Step::caribbeanCanPutSorrel : Step::caribbeanDragJerkSauceOnBarbieChickenPlate);
  }
}

// ------------------------------------------------------------------ effects

engine::Routine PotatoWedgesManager::StopReadyParticle() {
  co_yield WaitForSeconds(1.0f);
  StopAndHide(readyParticle.get());
}

// Pulses the glow while isBaking holds, changing alpha by 0.1 every 0.1 seconds. fadeOut marks the
// rising half and fadeIn the falling one.
engine::Routine PotatoWedgesManager::PancakeBakinGlowEffect() {
  constexpr float kStep = 0.1f;
  fadeOut = true;
  SetShown(ObjectOf(glowRender.get()), true);
  // The first rising step writes 0.3, the next 0.4, and so on up to about 1.0; the falling half
  // then steps back down to about 0.3.
  float alpha = 0.2f;
  while (isBaking) {
    co_yield WaitForSeconds(0.1f);
    // The renderer can be destroyed during the wait, so it is tested before each use; the cleanup
    // after the loop copes with null.
    if (!glowRender) break;
    // The turning points are judged by the colour read back from the renderer, while `alpha` holds
    // the next value to write. The tick that turns the direction changes no colour.
    const float current = glowRender->color().a;
    if (fadeOut) {
      if (current < 1.0f) {
        alpha += kStep;
        glowRender->set_color({1, 1, 1, alpha});
      } else {
        fadeOut = false;
        fadeIn = true;
      }
    } else if (fadeIn) {
      if (current > 0.3f) {
        alpha -= kStep;
        glowRender->set_color({1, 1, 1, alpha});
      } else {
        fadeIn = false;
        fadeOut = true;
      }
    }
  }
  fadeIn = false;
  fadeOut = false;
  SetShown(ObjectOf(glowRender.get()), false);
}
