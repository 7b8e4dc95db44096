// The cooking routines of the streets other than the pasta and sandwich
// streets, and the alpine street's cheese. Each street kitchen's frying-pan
// pictures are read from its sprite holder in the scene (the binding fills
// them at level start); the barbecue street's from its kitchen art table.

#include <optional>
#include <type_traits>

#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/pans/FryingPanDetail.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "gameplay/level/sprites/AsianKitchenManagerSprites.h"
#include "gameplay/level/sprites/BrazilKitchenManagerSprites.h"
#include "gameplay/level/sprites/BreakfastKitchenManagerSprites.h"
#include "gameplay/level/sprites/DonutStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"
#include "gameplay/level/sprites/MaxiconKitchenManagerSprites.h"
#include "gameplay/level/sprites/RVFCaribbeanKitchenManagerSprites.h"
#include "gameplay/level/sprites/RamenStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpaceStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace pans;
using Combinations = std::vector<FryingPanIngredientsCombinations>;
using Step = InGameBoardingIDs;

// Turns the item in a frying pan from raw to cooked and from cooked to burnt, with one routine for
// each street's kitchen. Most streets build a small table of SequenceItem rows and hand it to
// RunSequence, which finds the item by its current picture and swaps in the record's next one. The
// barbecue and ramen streets go through CookByName, which knows the item by its object name, and
// the Brazilian pot and the oxtail change whatever the pan holds. In each of them init chooses
// between the cooking and the waiting phase. The alpine cheese runs on a delayed call of its own
// and renames the rosti, which the burning code reads later.
struct FryingPanDetails::SequenceItem {
  // May be null when the street's sprite holder is not in the scene; RecordAt then yields no
  // record and the row is skipped.
  const Combinations* combos;  // the kitchen's records, by level
  // Indexes the kitchen's ingredient entries, not this table: the breakfast bacon is row 0 of its
  // table but entry 3.
  int entry;                   // ingredient entry giving the level and the price
  int id;                      // Ingredients id of the cooked item
  const char* cookedName;
  const char* burntName;
  // A row can borrow another entry's price once burnt: the rosti is entry 6 and cooks at that
  // price, but is written with the price of entry 0 when it burns.
  int burntPriceEntry = -1;  // -1: the item's own entry
  bool rosti = false;        // the alpine rosti's burnt look
};

namespace {

// The street's sprite tables. A scene holds one; it is searched for once and
// kept while it stays in play, not searched for every frame by every pan.
template <class Holder>
Holder* Kitchen() {
  // One reference for each Holder type, shared by all pans. It is checked again on each call
  // because a level change can destroy or switch off the holder it points to.
  static engine::Ref<Holder> kept;
  if (Holder* h = kept.get()) {
    bool inPlay = h->gameObject()->activeInHierarchy();
    // Only holders that are behaviours have an enabled flag, so the test is compiled in for those
    // alone; a plain component counts as in play when its object is active.
    if constexpr (std::is_base_of_v<engine::Behaviour, Holder>) inPlay = inPlay && h->enabled();
    if (inPlay) return h;
  }
  Holder* found = engine::FindObjectOfType<Holder>();
  // A failed search stores null, so the next call searches again and picks up a holder that
  // appears later. Callers must be ready for a null result.
  kept = engine::Ref<Holder>(found);
  return found;
}

// Levels count from 0: with three records, level 2 gives the last one, while level 3 or -1 gives
// null instead of reading outside the vector.
const FryingPanIngredientsCombinations* RecordAt(const Combinations* combos, int level) {
  if (!combos || level < 0 || level >= static_cast<int>(combos->size())) return nullptr;
  return &(*combos)[static_cast<size_t>(level)];
}

// Does not check that the lesson is at `from`; callers compare CurrentStep() first, otherwise a
// step would be shown out of turn.
void MoveOn(Step from, Step to) {
  HideStep(from);
  ShowStep(to);
}

}  // namespace

// ------------------------------------------------------------------ sprite sequences

int FryingPanDetails::CookBySequence(const SequenceItem* items, int count) {
  // Returns the row that matched, counted within `items`, or -1 when no picture matched and the
  // item was left unchanged. The first match wins, so if two rows shared a picture the earlier one
  // would decide the item's id and name.
  engine::GameObject* content = ItemObject();
  // Read once, before anything changes: the new picture is never compared again, and the item
  // moves one picture on per call.
  const engine::SpritePtr current = SpriteOf(content);
  for (int n = 0; n < count; ++n) {
    const SequenceItem& it = items[n];
    const FryingPanIngredientsCombinations* record = RecordAt(it.combos, IngredientLevel(it.entry));
    if (!record) continue;
    // Stops at 2 because the last change is from picture 2 to picture 3. The size test covers
    // short records: with two pictures only 0 to 1 is tried, and an empty record matches nothing.
    for (size_t i = 0; i < 3 && i + 1 < record->sprite.size(); ++i) {
      if (!SameSprite(current, record->sprite[i])) continue;
      SetSprite(content, record->sprite[i + 1]);
      Write(content, it.id, IngredientPrice(it.entry));
      content->set_name(it.cookedName);
      CommonCookedEffects();
      return n;
    }
  }
  return -1;
}

int FryingPanDetails::BurnBySequence(const SequenceItem* items, int count) {
  // Walks the pictures as CookBySequence does, one step on from the current one, but writes id -1
  // in place of an Ingredients id, so a burnt item no longer carries the id of a dish.
  engine::GameObject* content = ItemObject();
  const engine::SpritePtr current = SpriteOf(content);
  // An item without a picture cannot be identified, so it is left as it is.
  if (!current) return -1;
  for (int n = 0; n < count; ++n) {
    const SequenceItem& it = items[n];
    const FryingPanIngredientsCombinations* record = RecordAt(it.combos, IngredientLevel(it.entry));
    if (!record) continue;
    for (size_t i = 0; i < 3 && i + 1 < record->sprite.size(); ++i) {
      if (!SameSprite(current, record->sprite[i])) continue;
      // For the rosti this picture is provisional: it remains only if the record chosen below is
      // absent or has fewer than four pictures.
      SetSprite(content, record->sprite[i + 1]);
      Write(content, -1, IngredientPrice(it.burntPriceEntry >= 0 ? it.burntPriceEntry : it.entry));
      if (it.rosti) {
        // A melted-cheese rosti and a plain one have burnt looks of their own;
        // the game takes them from the first two records whatever the level.
        const bool melted = content->name() == "RostiReady";
        // Cancels a melt still under way; otherwise its delayed call would rename the burnt rosti
        // to "RostiReady" and put the ready picture back. The name had to be read before set_name
        // below overwrites it.
        StopMeltingCheese();
        // Record 1 holds the melted look and record 0 the plain one, so here the index is a
        // variant and not an upgrade level.
        const FryingPanIngredientsCombinations* look = RecordAt(it.combos, melted ? 1 : 0);
        if (look && look->sprite.size() > 3) SetSprite(content, look->sprite[3]);
      }
      content->set_name(it.burntName);
      CommonBurntEffects();
      return n;
    }
  }
  return -1;
}

// Runs every frame for the streets that use tables. The two flags only matter in the waiting
// phase, where they go straight to WaitingTickReached.
void FryingPanDetails::RunSequence(const SequenceItem* items, int count, bool gateOpen, bool heldBackByBoosterAlone,
                                   CookedHook afterCooked) {
  if (!Updating()) return;
  if (init) {
    if (!CookingTickReached()) return;
    const int matched = CookBySequence(items, count);
    // Called at the cooking tick even when nothing matched, with -1; a hook that depends on a
    // particular dish must test the number.
    if (afterCooked) afterCooked(*this, matched);
  } else if (WaitingTickReached(gateOpen, heldBackByBoosterAlone)) {
    BurnBySequence(items, count);
  }
}

// ------------------------------------------------------------------ streets

void FryingPanDetails::CookingIngMaxiconCity() {
  auto* k = Kitchen<MaxiconKitchenManagerSprites>();
  // Built afresh on each call, since the pointers lead into a holder that can be replaced between
  // frames. RunSequence uses the rows only during the call.
  const SequenceItem items[] = {
      {k ? &k->fryingPanQuesadillaCombination : nullptr, 0, Ingredients::Ingredient_Quesadilla, "Quesadilla",
       "Quesadilla_Burnt"},
      {k ? &k->fryingPanChickenSteakCombination : nullptr, 1, Ingredients::Ingredient_ChickenSteak, "ChickenSteak",
       "ChickenSteak_Burnt"},
      {k ? &k->fryingPanChickenChimichangaCombination : nullptr, 2, Ingredients::Ingredient_Chimichanga, "Chimichanga",
       "Chimichanga_Burnt"},
  };
  RunSequence(items, 3, true, true);
}

void FryingPanDetails::CookingInAsianCity() {
  auto* k = Kitchen<AsianKitchenManagerSprites>();
  const SequenceItem items[] = {
      {k ? &k->fryingPanTofuCombination : nullptr, 0, Ingredients::Ingredient_AsianTofu, "Tofu", "Tofu_Burnt"},
      {k ? &k->fryingPanFishCombination : nullptr, 1, Ingredients::Ingredient_AsianFish, "Fish", "Fish_Burnt"},
      {k ? &k->fryingPanSteakCombination : nullptr, 2, Ingredients::Ingredient_AsianSteak, "Steak", "Steak_Burnt"},
  };
  RunSequence(items, 3, true, true);
}

void FryingPanDetails::CookingIngBreakfastStreet() {
  auto* k = Kitchen<BreakfastKitchenManagerSprites>();
  // The cooked egg is "Eggs", the burnt one "Egg_Burnt": the kitchen matches both names.
  const SequenceItem items[] = {
      {k ? &k->fryingPanBaconCombination : nullptr, 3, Ingredients::Ingredient_Breakfast_Bacon, "Bacon", "Bacon_Burnt"},
      {k ? &k->fryingPanEggCombination : nullptr, 0, Ingredients::Ingredient_Breakfast_Egg, "Eggs", "Egg_Burnt"},
      {k ? &k->fryingPanSausageCombination : nullptr, 4, Ingredients::Ingredient_Breakfast_Sausage, "Sausage",
       "Sausage_Burnt"},
  };
  RunSequence(items, 3, true, true);
}

void FryingPanDetails::CookingIngCodFishAndChips() {
  auto* k = Kitchen<FishAndChipsKitchenManagerSprites>();
  const SequenceItem items[] = {
      {k ? &k->fryingPanCodCombination : nullptr, 1, Ingredients::Ingredient_Cod, "CodCooked", "Cod_Burnt"},
  };
  // The tutorial closes the gate on the waiting phase. The hook captures nothing and ignores the
  // matched row: with a single dish, the lesson's step alone decides whether to move on.
  RunSequence(items, 1, !TutorialPlaying(), false, [](FryingPanDetails&, int) {
    if (CurrentStep() == Step::WaitForFryCod) MoveOn(Step::WaitForFryCod, Step::TapOnPlateFishAndChips);
  });
}

void FryingPanDetails::CookingIngSausage() {
  auto* k = Kitchen<AlpineKitchenManagerSprites>();
  const SequenceItem items[] = {
      {k ? &k->fryingPanSausageCombination : nullptr, 0, Ingredients::Ingredient_Sausage, "SausageCooked",
       "Sausage_Burnt", 0},
      {k ? &k->fryingPanRostiCombination : nullptr, 6, Ingredients::Ingredient_Rosti, "RostiCooked", "Rosti_Burnt", 0,
       true},
  };
  // Both lessons share this hook, so each tests its own step and its own "done" flag; a lesson
  // already taught does not move on again.
  RunSequence(items, 2, !TutorialPlaying(), true, [](FryingPanDetails&, int) {
    if (SuperChef() || !TutorialPlaying()) return;
    if (CurrentStep() == Step::WaitUntilItIsRoasted && !Global::TeachBratwurstDone())
      MoveOn(Step::WaitUntilItIsRoasted, Step::TapHereOnPlate);
    if (CurrentStep() == Step::ItWillBeCookedInFewSeconds && !Global::TeachRostiDone())
      MoveOn(Step::ItWillBeCookedInFewSeconds, Step::GratedPotatoIsReadyNowWeCanPutCheese);
  });
}

void FryingPanDetails::CookingIngTapasCity() {
  auto* k = Kitchen<TapasKitchenManagerSprites>();
  // Rows 2 and 3 use entries 4 and 5, so a row's position must not be taken for its ingredient
  // entry.
  const SequenceItem items[] = {
      {k ? &k->fryingPanCalamariCombination : nullptr, 0, Ingredients::Ingredient_Tapas_Calamari, "Calamari",
       "Calamari_Burnt"},
      {k ? &k->fryingPanPatatasBravasCombination : nullptr, 1, Ingredients::Ingredient_Tapas_PatatasBravas,
       "PatatasBravas", "PatatasBravas_Burnt"},
      {k ? &k->fryingPanChickenChorizoCombination : nullptr, 4, Ingredients::Ingredient_Tapas_Chorizo, "Chorizo",
       "Chorizo_Burnt"},
      {k ? &k->fryingPanPadronPepperCombination : nullptr, 5, Ingredients::Ingredient_Tapas_PadronPeppers,
       "PadronPepper", "PadronPepper_Burnt"},
  };
  RunSequence(items, 4, true, false);
}

void FryingPanDetails::CookingIngSpaceStreet() {
  auto* k = Kitchen<SpaceStreetKitchenManagerSprites>();
  const SequenceItem items[] = {
      {k ? &k->fryingPanStarSteakCombination : nullptr, 0, Ingredients::Ingredient_StarSteak, "StarSteak",
       "StarSteak_Burnt"},
      {k ? &k->fryingPanGrilledSpaceCrabCombination : nullptr, 1, Ingredients::Ingredient_GrilledSpaceCrab,
       "GrilledSpaceCrab", "GrilledSpaceCrab_Burnt"},
      {k ? &k->fryingPanAstroBurritoCombination : nullptr, 2, Ingredients::Ingredient_AstroBurrito, "AstroBurrito",
       "AstroBurrito_Burnt"},
  };
  // Row 0 is the star steak. Putting another dish first in the table would make that dish advance
  // the lesson instead.
  RunSequence(items, 3, true, true, [](FryingPanDetails&, int matched) {
    if (matched == 0 && !SuperChef() && TutorialPlaying() && CurrentStep() == Step::waitForStarSteakToCook)
      MoveOn(Step::waitForStarSteakToCook, Step::tapOnSpacePlate);
  });
}

// Has its own copy of RunSequence's two phases because the lid must also change at ticks that do
// not yet finish the cooking.
void FryingPanDetails::CookingIngDonutBatterDonutSt() {
  if (!Updating()) return;
  auto* k = Kitchen<DonutStreetKitchenManagerSprites>();
  const SequenceItem items[] = {
      {k ? &k->fryingPanDonutBatterCombination : nullptr, 1, Ingredients::Ingredient_DonutBatter, "DonutBatter",
       "DonutBatter_Burnt"},
  };
  if (init) {
    bool ticked = false;
    // Reports two things: `ticked` for a tick that has passed, and the result for the tick that
    // completes the cooking. If both come in one frame, the lid is set to false and then to true,
    // so it ends at true.
    const bool reached = CookingTickReached(&ticked);
    if (ticked) SetDonutLidState(false);
    if (!reached) return;
    SetDonutLidState(true);
    CookBySequence(items, 1);
    if (!SuperChef() && TutorialPlaying() && CurrentStep() == Step::donutWaitTillDonutCooks)
      MoveOn(Step::donutWaitTillDonutCooks, Step::donutTapOnPlate);
    // Ends the frame here, so the donut that has just cooked cannot also be burnt by the waiting
    // code below.
    return;
  }
  if (!TutorialPlaying()) SetDonutLidState(true);
  if (WaitingTickReached(!TutorialPlaying(), false)) BurnBySequence(items, 1);
}

// ------------------------------------------------------------------ recognised by name

struct FryingPanDetails::NamedCook {
  // Compared with the object's name, so it must match exactly the name the item was given when it
  // was put in the pan; otherwise the cooking tick changes nothing.
  const char* cooking;  // the raw item's name while it cooks
  const char* cooked;
  const char* burnt;
  int id;  // Ingredients id of the cooked item
  bool heldBackByBoosterAlone;
  // The lesson waits at cookingStep for the item and then moves on to
  // servingStep; the item does not burn during servingStep or carryingStep.
  Step cookingStep;
  Step servingStep;
  Step carryingStep;
  // The cooked or burnt picture at `level`; none leaves the picture as it is.
  std::optional<engine::SpritePtr> (*look)(int level, bool burnt);
};

// Serves pans whose pictures do not identify the item. The price and the level come from entry 0,
// so it suits only a dish that is its kitchen's first ingredient entry.
void FryingPanDetails::CookByName(const NamedCook& dish) {
  if (!Updating()) return;
  engine::GameObject* content = ItemObject();
  if (!content) return;
  if (init) {
    // The tick is asked for first, so the timing advances even when the name does not match.
    if (!CookingTickReached() || content->name() != dish.cooking) return;
    const int level = IngredientLevel(0);
    // An empty optional keeps the old picture, but the id, price and name below still change: the
    // dish counts as cooked even when its art cannot be found.
    if (const auto look = dish.look(level, false)) SetSprite(content, *look);
    Write(content, dish.id, IngredientPrice(0));
    content->set_name(dish.cooked);
    CommonCookedEffects();
    if (!SuperChef() && TutorialPlaying() && CurrentStep() == dish.cookingStep)
      MoveOn(dish.cookingStep, dish.servingStep);
    return;
  }
  // The gate is passed open even during the tutorial; the lesson is held back by the step test
  // below instead.
  if (!WaitingTickReached(true, dish.heldBackByBoosterAlone)) return;
  // The item waits for the lesson's serving steps and burns at the first tick after.
  const Step step = CurrentStep();
  if (step == dish.servingStep || step == dish.carryingStep) return;
  // Only an item that was cooked under this dish's name can burn, so one that is already burnt is
  // not burnt a second time.
  if (!SpriteOf(content) || content->name() != dish.cooked) return;
  if (const auto look = dish.look(IngredientLevel(0), true)) SetSprite(content, *look);
  Write(content, -1, IngredientPrice(0));
  content->set_name(dish.burnt);
  CommonBurntEffects();
}

void FryingPanDetails::CookingBBQ() {
  CookByName({"PorkChops_Cooking", "PorkChops_Cooked", "PorkChops_Burnt", Ingredients::Ingredient_BBQ_PorkChops, true,
              Step::porkChopCooking, Step::tapOnPlate, Step::dragPorkChopOnPlate,
              [](int level, bool burnt) -> std::optional<engine::SpritePtr> {
                // The table is chosen by the cooked or burnt state and the picture in it by the
                // level.
                return callouts::Art(kBarbecueStreet, burnt ? "porkChopsSpritesBurnt" : "porkChopsSpritesCooked",
                                     level);
              }});
}

void FryingPanDetails::CookingRamenNoodles() {
  CookByName({"Noodles_Cooking", "Noodles_Cooked", "Noodles_Burnt", Ingredients::Ingredient_Ramen_Noodles, false,
              Step::waitForNoodlesToBoil, Step::tapOnBrothPot, Step::dragNoodles,
              [](int level, bool burnt) -> std::optional<engine::SpritePtr> {
                auto* k = Kitchen<RamenStreetKitchenManagerSprites>();
                // Without the ramen holder there is no table to read, so CookByName leaves the
                // picture alone and still renames the noodles.
                if (!k) return std::nullopt;
                return At(burnt ? k->noodlesSpritesBurnt : k->noodlesSpritesCooked, level);
              }});
}

// ------------------------------------------------------------------ cooked whatever it holds

void FryingPanDetails::CookingFejioada() {
  if (!Updating()) return;
  engine::GameObject* content = ItemObject();
  if (!content) return;
  auto* k = Kitchen<BrazilKitchenManagerSprites>();
  // The picture sits on the pot's fourth child (index 3), while the id, price and name are kept on
  // the pot itself.
  engine::GameObject* dish = ChildAt(content, 3);
  // The picture follows the Brazilian kitchen's own level, while the price comes from entry 8.
  // Being a lambda, it asks the kitchen only at the tick that changes the picture.
  auto level = [] { return contracts::Get<contracts::BrazilKitchen>().fejioadaLevel(); };
  if (init) {
    if (!CookingTickReached()) return;
    // A missing sprite holder costs only the picture; the pot is still renamed and priced, so play
    // goes on.
    if (k) SetSprite(dish, At(k->porkDishSprite.cookedFejioada, level()));
    Write(content, Ingredients::Ingredient_Brazil_Fejioda, IngredientPrice(8));
    content->set_name("CookedFejioada");
    CommonCookedEffects(false);
    if (CurrentStep() == Step::brazilStreetWaitForFry)
      MoveOn(Step::brazilStreetWaitForFry, Step::brazilStreetDragPotToPlate);
    return;
  }
  if (!WaitingTickReached(!TutorialPlaying(), false)) return;
  // The burnt pot keeps its id and price; the kitchen tells it apart by its name.
  if (k) SetSprite(dish, At(k->porkDishSprite.burntFejioada, level()));
  content->set_name("BurntFejioada");
  CommonBurntEffects(BurnKind::Brazil);
}

void FryingPanDetails::CookingOxtail() {
  if (!Updating()) return;
  engine::GameObject* content = ItemObject();
  if (!content) return;
  // The festival's phase picks the looks; read at the tick that changes the pot.
  auto oxtailLooks = []() -> const OxtailSprite* {
    auto* k = Kitchen<RVFCaribbeanKitchenManagerSprites>();
    contracts::Festival& festival = contracts::Get<contracts::Festival>();
    // The super chef event uses index 3 whatever phase is selected. The range test below then
    // gives null when the list has no such entry, and the pot keeps its picture.
    const int phase = SuperChef() ? 3 : festival.CurrentSeletedPhase();
    return k && phase >= 0 && phase < static_cast<int>(k->oxtailSprite.size()) ? &k->oxtailSprite[phase] : nullptr;
  };
  if (init) {
    if (!CookingTickReached()) return;
    const OxtailSprite* looks = oxtailLooks();
    if (looks) SetSprite(content, looks->cookedOxtail);
    contracts::Festival& tables = contracts::Get<contracts::Festival>();
    // The price comes from the festival truck's table, read at the record's own upgrade level, and
    // not from IngredientPrice as in the other streets. With no record the price is 0.
    const IngredientUpgrade* oxtail = tables.festivalIngredientUpgrade(contracts::kFestivalStreet, 0);
    Write(content, 0, oxtail ? ValueAtLevel(oxtail->price, oxtail->upgradeLevel) : 0);
    content->set_name("CookedOxtail");
    CommonCookedEffects();
    if (CurrentStep() == Step::caribbeanOxtailCooking) MoveOn(Step::caribbeanOxtailCooking, Step::caribbeanTapOnPlate);
    return;
  }
  const bool truckNoBurn = contracts::Get<contracts::FestivalKitchen>().noBurnBooster();
  // Either the tutorial or the truck's booster closes the gate; both must be off for it to be
  // open.
  if (!WaitingTickReached(!TutorialPlaying() && !truckNoBurn, false)) return;
  if (const OxtailSprite* looks = oxtailLooks()) SetSprite(content, looks->burntOxtail);
  // Only the id is set. The price written at the cooking tick stays, unlike in the table streets,
  // which write a price again when the item burns.
  if (IngredientDetails* details = DetailsOf(content)) details->ID = 0;
  content->set_name("BurntOxtail");
  CommonBurntEffects(BurnKind::Festival);
}

// ------------------------------------------------------------------ alpine cheese

void FryingPanDetails::MeltCheese() {
  // Clears any earlier melt first, so a second call restarts the wait instead of leaving two
  // delayed calls pending. It also hides the cheese, which is why SetActive(true) comes
  // afterwards.
  StopMeltingCheese();
  if (cheese) {
    if (engine::SpriteRenderer* r = RendererOf(cheese.get())) {
      engine::GameObject* parent = cheese->parentObject();
      engine::SpriteRenderer* under = RendererOf(parent);
      // Draws the cheese just above the object it lies on: over a rosti at order 5 it takes order
      // 6.
      if (under) r->set_sortingOrder(under->sortingOrder() + 1);
      if (auto* k = Kitchen<AlpineKitchenManagerSprites>())
        r->set_sprite(At(k->cheeseDeliverySprite, IngredientLevel(7)));
    }
    cheese->SetActive(true);
  }
  // Stands outside the test for `cheese`, so the rosti becomes ready after the delay even when
  // there is no cheese object to show.
  Invoke("WaitForCheeseMelting", kCheeseMeltSeconds);
}

// Runs when the delay set by MeltCheese ends, unless StopMeltingCheese cancels it first.
void FryingPanDetails::WaitForCheeseMelting() {
  SetShown(cheese.get(), false);
  engine::GameObject* content = ItemObject();
  // BurnBySequence looks for this exact name to tell a melted rosti from a plain one.
  if (content) content->set_name("RostiReady");
  if (auto* k = Kitchen<AlpineKitchenManagerSprites>()) {
    const FryingPanIngredientsCombinations* record = RecordAt(&k->fryingPanRostiCombination, IngredientLevel(6));
    // Picture 2 is the last one from which BurnBySequence can still step on, to picture 3, so a
    // rosti with melted cheese can burn like any other.
    if (record && record->sprite.size() > 2) SetSprite(content, record->sprite[2]);
  }
  if (!SuperChef() && CurrentStep() == Step::PlaceCheeseHere) MoveOn(Step::PlaceCheeseHere, Step::PlacePlateHere);
}

void FryingPanDetails::StopMeltingCheese() {
  SetShown(cheese.get(), false);
  // The text must equal the one given to Invoke in MeltCheese, as the pending call is found by
  // name.
  CancelInvoke("WaitForCheeseMelting");
}
