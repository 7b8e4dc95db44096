// The streets whose kitchens hand the pans their frying-pan records: items
// recognised by their pictures, the no-burn rules, and the streets with a
// rule of their own (alpine cheese, Brazil's pot, the festival truck, ramen,
// donut lid, the fish-and-chips lesson).

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "PanTestFixture.h"
#include "contracts/StreetIds.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "gameplay/level/sprites/BrazilKitchenManagerSprites.h"
#include "gameplay/level/sprites/BreakfastKitchenManagerSprites.h"
#include "gameplay/level/sprites/DonutStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"
#include "gameplay/level/sprites/MaxiconKitchenManagerSprites.h"
#include "gameplay/level/sprites/RVFCaribbeanKitchenManagerSprites.h"
#include "gameplay/level/sprites/RamenStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"

namespace pantest {
namespace {

using Lesson = InGameBoardingIDs;
using Combinations = std::vector<FryingPanIngredientsCombinations>;

// A street kitchen as far as the pans see it: its sprite holder.
template <class Holder>
class TestKitchen : public Holder {
  // Adds nothing to the holder but a component name, so that AddComponent can create it; a test
  // fills the holder's sprite lists itself.
  TRV_COMPONENT(TestKitchen, "pantest.TestKitchen")
};
// The breakfast holder has a virtual method that the general template leaves alone. This
// specialisation overrides it with an empty body, so the kitchen keeps exactly the sprites a test
// assigns.
template <>
class TestKitchen<BreakfastKitchenManagerSprites> : public BreakfastKitchenManagerSprites {
  TRV_COMPONENT(TestKitchen, "pantest.TestBreakfastKitchen")
  void ChangeItemSpriteAccordingToUpgradeLevel() override {}
};

// Builds the parts of a street that a pan reads: the sprite holder, the current city and the
// upgrade entries. A test makes the kitchen first, then sets levels and times, and only then puts
// an item on a pan, because recognition and timing depend on them.
class StreetPanTest : public PanTest {
 protected:
  // Four records (one per level) with the looks "<item>_Raw_<level>",
  // "<item>_Cooked_<level>", "<item>_Burnt_<level>" and any extra looks.
  Combinations Looks(const std::string& item, std::vector<std::string> extra = {}) {
    // The index in this list is the upgrade level, 0 to 3, so a test that sets an ingredient to
    // level 2 expects the pictures of records[2].
    Combinations records(4);
    for (int level = 0; level < 4; ++level) {
      const std::string n = "_" + std::to_string(level);
      // The order matters, as the pans pick a look by position: raw is 0, cooked 1, burnt 2.
      for (const std::string& look : {std::string("_Raw"), std::string("_Cooked"), std::string("_Burnt")})
        records[level].sprite.push_back(stations.Art(item + look + n));
      // Extra looks follow from position 3. The alpine tests depend on this: "_Gone" in fourth
      // place is what a burnt rosti shows.
      for (const std::string& look : extra) records[level].sprite.push_back(stations.Art(item + look + n));
    }
    return records;
  }
  // Builds the same name as Looks does, so Look("Egg", "_Raw", 0) asks for "Egg_Raw_0". The
  // comparisons count on Art giving equal sprites for equal names. An empty look is allowed:
  // Look("Cheese", "", 2) is "Cheese_2".
  engine::SpritePtr Look(const std::string& item, const char* look, int level) {
    return stations.Art(item + look + "_" + std::to_string(level));
  }
  // Sets the street before the component is created, so code that runs on creation already sees
  // the right city. The engine owns the returned component; a test with several kitchens has to
  // destroy the old ones itself.
  template <class Holder>
  Holder* Kitchen(int street) {
    Global::cityID = street;
    return engine::GameObject::Create("Kitchen")->AddComponent<TestKitchen<Holder>>();
  }
  // Sets the entry to level 0 with a single time. The entry must be the one that times the slot in
  // use: slots 0 to 3 of street 2 go by entry 1, so Prepares(2, 1, 2) makes them cook for 2 s.
  void Prepares(int street, int entry, int seconds) { upgrades->SetAppliance(street, entry, 0, {seconds}); }
};

// Entry 0 is the quesadilla at level 2 and entry 1 the chicken steak at level 1. Level picks both
// picture and price: {3, 4, 5, 6} at level 2 is 5, and {7, 8, 9, 10} at level 1 is 8.
TEST_F(StreetPanTest, TexMexItemsAreKnownByTheRawPictureOfTheirOwnLevel) {
  auto* k = Kitchen<MaxiconKitchenManagerSprites>(FryingPanDetails::kTexMexStreet);
  k->fryingPanQuesadillaCombination = Looks("Quesadilla");
  k->fryingPanChickenSteakCombination = Looks("ChickenSteak");
  k->fryingPanChickenChimichangaCombination = Looks("Chimichanga");
  upgrades->SetIngredient(2, 0, 2, {3, 4, 5, 6});
  upgrades->SetIngredient(2, 1, 1, {7, 8, 9, 10});
  Prepares(2, 1, 2);

  // The picture is of level 1 while the quesadilla stands at level 2. Six frames of 1 s are well
  // past the 2 s cooking time, so an unchanged name means that the item was not recognised, not
  // that it is still cooking.
  FryingPanDetails* pan = MakePan(0);
  PutOn(pan, "Cooking", Look("Quesadilla", "_Raw", 1));
  for (int i = 0; i < 6; ++i) Frame(1.0f);
  EXPECT_EQ(ItemName(), "Cooking") << "a raw quesadilla of another level is no quesadilla of this street";

  PutOn(MakePan(1), "Cooking", Look("Quesadilla", "_Raw", 2));
  EXPECT_EQ(TicksUntilRenamed(), 2);
  EXPECT_EQ(ItemName(), "Quesadilla");
  EXPECT_EQ(ItemSprite(), Look("Quesadilla", "_Cooked", 2));
  EXPECT_EQ(Details()->ID, Ingredients::Ingredient_Quesadilla);
  EXPECT_EQ(Details()->price, 5);
  EXPECT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(ItemName(), "Quesadilla_Burnt");
  EXPECT_EQ(ItemSprite(), Look("Quesadilla", "_Burnt", 2));
  // Burning takes the product id away here. Brazil's pot, tested further down, keeps its id.
  EXPECT_EQ(Details()->ID, -1);

  PutOn(MakePan(2), "Cooking", Look("ChickenSteak", "_Raw", 1));
  EXPECT_EQ(TicksUntilRenamed(), 2);
  EXPECT_EQ(ItemName(), "ChickenSteak");
  EXPECT_EQ(Details()->price, 8);
}

// The pans keep the sprite tables they found; a table that leaves play
// (destroyed, hidden or switched off) is searched for again.
TEST_F(StreetPanTest, ThePansPaintFromTheSpriteTablesInPlayNow) {
  // One second of cooking keeps the rounds short: the rename to the cooked item comes on the first
  // tick.
  Prepares(7, 1, 1);
  // Three ways for a table to leave play: its object destroyed, its object inactive, or only the
  // component disabled. The last two leave a live pointer behind, so a plain null check in the pan
  // would not notice them.
  const std::function<void(BreakfastKitchenManagerSprites*)> outOfPlay[] = {
      [](BreakfastKitchenManagerSprites* k) { engine::DestroyImmediate(k->gameObject()); },
      [](BreakfastKitchenManagerSprites* k) { k->gameObject()->SetActive(false); },
      [](BreakfastKitchenManagerSprites* k) { k->set_enabled(false); },
  };
  // Counts on across the rounds, so the six pans get the ids 0 to 5 and no round reuses a slot.
  int pan = 0;
  for (size_t i = 0; i < std::size(outOfPlay); ++i) {
    SCOPED_TRACE(i);
    // Held through a Ref because the first round destroys the object; a Ref can be tested
    // afterwards, where a raw pointer would dangle.
    const engine::Ref<BreakfastKitchenManagerSprites> first(
        Kitchen<BreakfastKitchenManagerSprites>(FryingPanDetails::kBreakfastStreet));
    first->fryingPanEggCombination = Looks("Egg");
    PutOn(MakePan(pan++), "Cooking", Look("Egg", "_Raw", 0));
    ASSERT_EQ(TicksUntilRenamed(), 1);
    EXPECT_EQ(ItemSprite(), Look("Egg", "_Cooked", 0));
    // The second table is made while the first is still in play and is then left as the only one.
    // The pan made next has to find it: "NextEgg_Raw_0" is in no other table.
    auto* next = Kitchen<BreakfastKitchenManagerSprites>(FryingPanDetails::kBreakfastStreet);
    next->fryingPanEggCombination = Looks("NextEgg");
    outOfPlay[i](first.get());
    PutOn(MakePan(pan++), "Cooking", Look("NextEgg", "_Raw", 0));
    ASSERT_EQ(TicksUntilRenamed(), 1);
    EXPECT_EQ(ItemSprite(), Look("NextEgg", "_Cooked", 0));
    // Clears both tables before the next round, or that round's first pan could pick up a
    // leftover. In the round that destroyed the first table the Ref is already empty, hence the
    // test below.
    engine::DestroyImmediate(next->gameObject());
    if (first) engine::DestroyImmediate(first->gameObject());
  }
}

TEST_F(StreetPanTest, BreakfastEggsCookAsEggsAndBurnAsEgg) {
  auto* k = Kitchen<BreakfastKitchenManagerSprites>(FryingPanDetails::kBreakfastStreet);
  k->fryingPanEggCombination = Looks("Egg");
  Prepares(7, 1, 1);
  PutOn(MakePan(0), "Cooking", Look("Egg", "_Raw", 0));
  ASSERT_EQ(TicksUntilRenamed(), 1);
  EXPECT_EQ(ItemName(), "Eggs");
  EXPECT_EQ(Details()->ID, Ingredients::Ingredient_Breakfast_Egg);
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(ItemName(), "Egg_Burnt");
}

// Streets differ in what keeps an item from burning: some hold the count
// back under super-chef mode or the no-burn power-up, others only under both.
TEST_F(StreetPanTest, TheNoBurnRulesOfEachKindOfStreet) {
  // In these rows tex-mex burns only with both flags off, while tapas stops burning only with both
  // flags on. A new kind of street needs its own branch in the loop, since the else below takes
  // any street but 2 for tapas.
  const struct {
    const char* name;
    int street;
    bool superChef;
    bool booster;
    bool burns;
  } rows[] = {
      {"tex-mex, normal play", 2, false, false, true}, {"tex-mex, the power-up alone", 2, false, true, false},
      {"tex-mex, super-chef", 2, true, false, false},  {"tapas, the power-up alone", 13, false, true, true},
      {"tapas, super-chef", 13, true, false, true},    {"tapas, super-chef and the power-up", 13, true, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Global::isSuperChefGameMode = row.superChef;
    Global::isNoBurnBoosterOn = row.booster;
    // The burn time is a global of its own that does not follow the mode flag set above, so the
    // test sets the matching value by hand.
    Global::dishBurnTime = row.superChef ? Global::superChefModeBurnTime : Global::normalModeBurnTime;
    engine::GameObject* kitchenObject = nullptr;
    if (row.street == 2) {
      auto* k = Kitchen<MaxiconKitchenManagerSprites>(2);
      k->fryingPanQuesadillaCombination = Looks("Quesadilla");
      kitchenObject = k->gameObject();
      Prepares(2, 1, 1);
      // No ingredient level is set here, so normal play goes by the level 0 picture. Super-chef
      // mode goes by level 3 whatever has been bought, and a level 0 picture would not be
      // recognised there.
      PutOn(MakePan(0), "Cooking", Look("Quesadilla", "_Raw", row.superChef ? 3 : 0));
    } else {
      auto* k = Kitchen<TapasKitchenManagerSprites>(13);
      k->fryingPanCalamariCombination = Looks("Calamari");
      kitchenObject = k->gameObject();
      Prepares(13, 0, 1);
      PutOn(MakePan(0), "Cooking", Look("Calamari", "_Raw", row.superChef ? 3 : 0));
    }
    // The first rename is raw to cooked. It has to happen before the next count, which then
    // measures burning alone.
    ASSERT_GT(TicksUntilRenamed(), 0);
    // Waits at most 20 ticks; -1 means that the name did not change. The limit has to stay above
    // both burn times, or a row that burns would give -1 as well.
    const int ticks = TicksUntilRenamed(20);
    if (row.burns)
      EXPECT_EQ(ticks, Global::dishBurnTime);
    else
      EXPECT_EQ(ticks, -1);
    // The next row makes pan 0 and a kitchen again, so the old slot and sprite table must go
    // first.
    engine::DestroyImmediate(station.slot);
    engine::DestroyImmediate(kitchenObject);
  }
}

TEST_F(StreetPanTest, AlpineCheeseMeltsIntoARostiReadyAndCanBeCancelled) {
  auto* k = Kitchen<AlpineKitchenManagerSprites>(FryingPanDetails::kAlpineStreet);
  k->fryingPanRostiCombination = Looks("Rosti", {"_Melted"});
  for (int level = 0; level < 4; ++level) k->cheeseDeliverySprite.push_back(Look("Cheese", "", level));
  // Entry 6 gives the rosti's level and entry 7 the cheese's. They differ on purpose: the rosti is
  // known by its level 1 picture, and the cheese must show "Cheese_2".
  upgrades->SetIngredient(12, 6, 1);
  upgrades->SetIngredient(12, 7, 2);
  Prepares(12, 0, 1);

  FryingPanDetails* pan = MakePan(0);
  // The cheese has to be drawn just above the item: an item at order 6 puts it at 7.
  station.renderer->set_sortingOrder(6);
  engine::GameObject* cheese = appliancekit::StationBuilder::Sprite("Cheese", station.slot);
  cheese->SetActive(false);
  pan->cheese = cheese;
  PutOn(pan, "Cooking", Look("Rosti", "_Raw", 1));
  ASSERT_EQ(TicksUntilRenamed(), 1);
  EXPECT_EQ(ItemName(), "RostiCooked");

  tutorial->step = Lesson::PlaceCheeseHere;
  pan->MeltCheese();
  EXPECT_TRUE(Shown(cheese));
  EXPECT_EQ(cheese->GetComponent<engine::SpriteRenderer>()->sprite(), Look("Cheese", "", 2));
  EXPECT_EQ(cheese->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 7);
  // The melt ends between 1.4 s and 1.6 s. The first check proves that the name does not change
  // early, the second that it does change.
  RunGameSeconds(1.4f);
  EXPECT_EQ(ItemName(), "RostiCooked");
  RunGameSeconds(0.2f);
  EXPECT_EQ(ItemName(), "RostiReady");
  EXPECT_FALSE(Shown(cheese));
  EXPECT_EQ(ItemSprite(), Look("Rosti", "_Burnt", 1)) << "the third look of the rosti's list: melted cheese";
  EXPECT_TRUE(calls.Has("hide:PlaceCheeseHere"));
  EXPECT_TRUE(calls.Has("show:PlacePlateHere"));

  // A rosti thrown away while its cheese melts keeps its next owner clear.
  PutOn(pan, "Cooking", Look("Rosti", "_Raw", 1));
  ASSERT_EQ(TicksUntilRenamed(), 1);
  pan->MeltCheese();
  // Resets the pan in the middle of a melt. The 2 s that follow are longer than a whole melt, so a
  // melt still running would have renamed the item to "RostiReady" by then.
  pan->ResetAfterPuttingInRightPlace();
  RunGameSeconds(2.0f);
  EXPECT_EQ(ItemName(), "Cooking Ingredient");
  EXPECT_FALSE(Shown(cheese));
}

// The burnt look of a rosti is the fourth in a record, because the third is already taken by the
// melted cheese. The record depends on whether cheese was melted, not on the rosti's level: here
// the level is 2, yet records 1 and 0 are used.
TEST_F(StreetPanTest, AMeltedRostiBurnsIntoTheBurntLookOfTheSecondRecord) {
  auto* k = Kitchen<AlpineKitchenManagerSprites>(FryingPanDetails::kAlpineStreet);
  k->fryingPanRostiCombination = Looks("Rosti", {"_Gone"});
  // Two prices that cannot be confused: entry 0 costs 4 and the rosti's own entry 6 costs 9 at any
  // level. A burnt rosti priced 4 therefore shows which entry was read.
  upgrades->SetIngredient(12, 0, 0, {4});
  upgrades->SetIngredient(12, 6, 2, {9, 9, 9, 9});
  Prepares(12, 0, 1);
  const struct {
    bool melted;
    int record;
  } rows[] = {{true, 1}, {false, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.melted);
    FryingPanDetails* pan = MakePan(0);
    PutOn(pan, "Cooking", Look("Rosti", "_Raw", 2));
    ASSERT_EQ(TicksUntilRenamed(), 1);
    if (row.melted) {
      pan->MeltCheese();
      RunGameSeconds(1.6f);
      ASSERT_EQ(ItemName(), "RostiReady");
    }
    // Only asks that the item burns at some point. How long it takes is left open, since the
    // melted row has already spent 1.6 s on the pan.
    ASSERT_GT(TicksUntilRenamed(), 0);
    EXPECT_EQ(ItemName(), "Rosti_Burnt");
    EXPECT_EQ(ItemSprite(), Look("Rosti", "_Gone", row.record));
    EXPECT_EQ(Details()->price, 4) << "a burnt alpine item is priced from entry 0";
    engine::DestroyImmediate(station.slot);
  }
}

TEST_F(StreetPanTest, BrazilsPotKeepsItsIdWhenBurntAndCountsItsOwnCounter) {
  auto* k = Kitchen<BrazilKitchenManagerSprites>(FryingPanDetails::kBrazilStreet);
  for (int level = 0; level < 4; ++level) {
    k->porkDishSprite.cookedFejioada.push_back(Look("Fejioada", "_Cooked", level));
    k->porkDishSprite.burntFejioada.push_back(Look("Fejioada", "_Burnt", level));
  }
  // The pot's pictures follow the level reported by this service, 2, while its price follows entry
  // 8 of the upgrades, at level 0. The two sources differ so that mixing them up would show in the
  // sprite or the price.
  struct FejioadaLevel : contracts::BrazilKitchen {
    int fejioadaLevel() override { return 2; }
  };
  engine().SetService<contracts::BrazilKitchen>(std::make_shared<FejioadaLevel>());
  upgrades->SetIngredient(18, 8, 0, {30});
  Prepares(18, 3, 1);
  MakePan(0);
  engine::GameObject* dish = nullptr;
  // The pot is built of child sprites and the food is the fourth child. The loop leaves dish
  // pointing at "Part3", the one whose picture must change. MakePan has to run first, because it
  // provides station.item.
  for (int i = 0; i < 4; ++i) dish = appliancekit::StationBuilder::Sprite("Part" + std::to_string(i), station.item);
  // No picture is passed: the pot goes by its name, not by a raw look.
  PutOn(station.slot->GetComponent<FryingPanDetails>(), "Pot");
  ASSERT_EQ(TicksUntilRenamed(), 1);
  EXPECT_EQ(ItemName(), "CookedFejioada");
  EXPECT_EQ(dish->GetComponent<engine::SpriteRenderer>()->sprite(), Look("Fejioada", "_Cooked", 2));
  EXPECT_EQ(Details()->ID, Ingredients::Ingredient_Brazil_Fejioda);
  EXPECT_EQ(Details()->price, 30);
  EXPECT_FALSE(Shown(station.fried->gameObject())) << "the pot shows no fried effect";

  // Forgets the calls made while cooking, so that the check for "gp:9" below concerns the burning
  // alone.
  calls.Clear();
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(ItemName(), "BurntFejioada");
  EXPECT_EQ(Details()->ID, Ingredients::Ingredient_Brazil_Fejioda);
  EXPECT_EQ(Details()->price, 30);
  EXPECT_EQ(dish->GetComponent<engine::SpriteRenderer>()->sprite(), Look("Fejioada", "_Burnt", 2));
  EXPECT_EQ(Global::NoBurnedItem(), 1);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 1);
  EXPECT_FALSE(calls.Has("gp:9"));
}

TEST_F(StreetPanTest, TheFestivalTrucksBurntOxtailChangesNoSavedCounter) {
  auto* k = Kitchen<RVFCaribbeanKitchenManagerSprites>(contracts::kFestivalStreet);
  // Only record 1 gets pictures, matching the upgrade level 1 set below; any other index would
  // give an empty sprite.
  k->oxtailSprite.resize(4);
  k->oxtailSprite[1].cookedOxtail = stations.Art("Oxtail_Cooked_1");
  k->oxtailSprite[1].burntOxtail = stations.Art("Oxtail_Burnt_1");
  // One object answers both contracts. The ordinary lookups return null and only the festival ones
  // give data, so a correct time and price can only have come from the festival's tables.
  struct Tables : contracts::UpgradeCatalogue, contracts::Festival {
    int CurrentSeletedPhase() override { return 1; }
    ApplianceUpgrade grill;
    IngredientUpgrade oxtail;
    const IngredientUpgrade* ingredientUpgrade(int, int) override { return nullptr; }
    const ApplianceUpgrade* applianceUpgrade(int, int) override { return nullptr; }
    const ApplianceUpgrade* festivalApplianceUpgrade(int entry) override { return entry == 0 ? &grill : nullptr; }
    const IngredientUpgrade* festivalIngredientUpgrade(int street, int entry) override {
      return street == 24 && entry == 0 ? &oxtail : nullptr;
    }
    std::optional<int> RVFIngredientXP(int) override { return std::nullopt; }
  };
  auto tables = std::make_shared<Tables>();
  // Level 1 picks the second value of both lists: 2 s out of {5, 2} and a price of 8 out of {6,
  // 8}.
  tables->grill.upgradeLevel = 1;
  tables->grill.preprationTime = {5, 2};
  tables->oxtail.upgradeLevel = 1;
  tables->oxtail.price = {6, 8};
  engine().SetService<contracts::UpgradeCatalogue>(tables);
  engine().SetService<contracts::Festival>(tables);
  // Starts from 3 because a streak already at 0 could not show whether burning had reset it.
  Global::set_noOfLevelClearedWithoutBurningDishInARow(3);

  PutOn(MakePan(0), "Oxtail");
  ASSERT_EQ(TicksUntilRenamed(), 2);
  EXPECT_EQ(ItemName(), "CookedOxtail");
  EXPECT_EQ(ItemSprite(), k->oxtailSprite[1].cookedOxtail);
  EXPECT_EQ(Details()->ID, 0);
  EXPECT_EQ(Details()->price, 8);
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(ItemName(), "BurntOxtail");
  EXPECT_EQ(ItemSprite(), k->oxtailSprite[1].burntOxtail);
  // The flag for the current level is still set, although the saved total stays 0 and the streak
  // stays 3.
  EXPECT_TRUE(Global::isDishBurned);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 0);
  EXPECT_EQ(Global::noOfLevelClearedWithoutBurningDishInARow(), 3);
  EXPECT_FALSE(calls.Has("gp:9"));
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 1);
}

TEST_F(StreetPanTest, RamenNoodlesAnnounceThemselvesReadyAndWaitForTheBrothLesson) {
  auto* k = Kitchen<RamenStreetKitchenManagerSprites>(FryingPanDetails::kRamenStreet);
  for (int level = 0; level < 4; ++level) {
    k->noodlesSpritesCooked.push_back(Look("Noodles", "_Cooked", level));
    k->noodlesSpritesBurnt.push_back(Look("Noodles", "_Burnt", level));
  }
  Prepares(15, 0, 1);
  PutOn(MakePan(0), "Noodles_Cooking", stations.Art("RawNoodles"));
  EXPECT_EQ(sound.Count(SoundState::SFX_NOODLES_COOKING), 1);
  ASSERT_EQ(TicksUntilRenamed(), 1);
  EXPECT_EQ(ItemName(), "Noodles_Cooked");
  EXPECT_EQ(ItemSprite(), Look("Noodles", "_Cooked", 0));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_PREPARED), 0);
  // The lesson holds the burn back. Twelve frames of 1 s pass without a rename, then the first
  // tick after the lesson burns the noodles, with no new wait.
  tutorial->Play(Lesson::tapOnBrothPot);
  for (int i = 0; i < 12; ++i) Frame(1.0f);
  EXPECT_EQ(ItemName(), "Noodles_Cooked");
  tutorial->Play(Lesson::defaultID);
  EXPECT_EQ(TicksUntilRenamed(), 1);
  EXPECT_EQ(ItemName(), "Noodles_Burnt");
}

TEST_F(StreetPanTest, TheDonutFryerClosesWhileItCooksAndOpensWhenDone) {
  auto* k = Kitchen<DonutStreetKitchenManagerSprites>(FryingPanDetails::kDonutStreet);
  k->fryingPanDonutBatterCombination = Looks("Batter");
  Prepares(20, 3, 2);
  FryingPanDetails* pan = MakePan(0);
  // The two lids are separate sprites of which one shows at a time, so the test checks both after
  // each frame. With 2 s of cooking, the first frame is halfway and the second ends it.
  auto* open = appliancekit::StationBuilder::Sprite("Open", station.slot)->GetComponent<engine::SpriteRenderer>();
  auto* closed = appliancekit::StationBuilder::Sprite("Closed", station.slot)->GetComponent<engine::SpriteRenderer>();
  pan->fryingPanOpenedLid = open;
  pan->fryingPanClosedLid = closed;
  pan->SetDonutLidState(true);
  PutOn(pan, "Cooking", Look("Batter", "_Raw", 0));
  Frame(1.0f);
  EXPECT_TRUE(Shown(closed->gameObject()));
  EXPECT_FALSE(Shown(open->gameObject()));
  Frame(1.0f);
  EXPECT_EQ(ItemName(), "DonutBatter");
  EXPECT_TRUE(Shown(open->gameObject()));
  EXPECT_FALSE(Shown(closed->gameObject()));
}

TEST_F(StreetPanTest, TheCodLessonMovesOnEvenWhenNothingWasRecognised) {
  // The kitchen's lists stay empty and the picture is unknown, so no item can be recognised. The
  // lesson still has to move on, or the player would be stuck at this step.
  Kitchen<FishAndChipsKitchenManagerSprites>(FryingPanDetails::kFishAndChipsStreet);
  Prepares(11, 3, 1);
  // The lesson is played before the item goes on the pan, so its tutorial time of 2 s replaces the
  // 1 s set by Prepares. That is why nothing has moved on after the first frame.
  tutorial->Play(Lesson::TapOnbeerBatter);
  PutOn(MakePan(0), "Cooking", stations.Art("SomethingElse"));
  EXPECT_EQ(sound.Count(SoundState::SFX_FRY_BREAKFAST), 1);
  tutorial->step = Lesson::WaitForFryCod;
  Frame(1.0f);
  EXPECT_FALSE(calls.Has("hide:WaitForFryCod")) << "the lesson cooks for the tutorial time, 2 s";
  Frame(1.0f);
  EXPECT_TRUE(calls.Has("hide:WaitForFryCod"));
  EXPECT_TRUE(calls.Has("show:TapOnPlateFishAndChips"));
  EXPECT_EQ(ItemName(), "Cooking");
}

}  // namespace
}  // namespace pantest
