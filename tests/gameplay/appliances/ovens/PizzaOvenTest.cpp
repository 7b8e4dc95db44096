// The pizza street's oven slot: ticks, ready and burn, the gates on burning,
// pictures by shape and level, the product record, door, lamps and glow, the
// lessons at ready, holding, taking back and emptying.

#include <gtest/gtest.h>

#include <algorithm>

#include "OvenTestFixture.h"

namespace oventest {
namespace {

// The same id goes into Global::cityID, the upgrade tables and the template lookup, so the oven
// and the data it reads agree on the street.
constexpr int kPizza = PizzaOven::kPizzaStreet;

// Tests share a five-second bake and shorten or lengthen it with Bakes before dropping a pizza.
// Most count in whole ticks by running frames of exactly one second.
class PizzaOvenTest : public OvenTest {
 protected:
  // The street and the bake are set after the base SetUp, so they are the last word on both before
  // a test body runs.
  void SetUp() override {
    OvenTest::SetUp();
    Global::cityID = kPizza;
    Bakes(5);
  }
  // Writes the same time into all four entries of the appliance's row, so the result does not
  // depend on which entry the oven reads.
  void Bakes(int seconds, int level = 0) {
    upgrades->SetAppliance(kPizza, PizzaOven::kPizzaOvenEntry, level, {seconds, seconds, seconds, seconds});
  }
  // A round cheese pizza baked until ready.
  OvenSlot ReadyPizza(const std::string& key = "7,10,") {
    OvenSlot s = PizzaSlot();
    DropPizza(s, key);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // helper returns the slot. A pizza that never readies is recorded as a failure, and the
    // calling test still runs on.
    EXPECT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
    return s;
  }
  bool Burnt(const OvenSlot& s) const { return !s.oven->updateNow && !s.oven->init; }
};

// Each row pairs a configured time with the ticks it really takes. The lesson and super-chef rows
// configure 5 and 9 seconds but expect 2, so a rule that read the upgrade table there would show
// up at once.
TEST_F(PizzaOvenTest, APizzaIsReadyOnTheTickThatReachesItsBakingTime) {
  const struct {
    const char* what;
    int prep;
    bool superChef;
    InGameBoardingIDs lesson;
    int ticks;
  } rows[] = {
      {"five seconds at level 0", 5, false, InGameBoardingIDs::defaultID, 5},
      {"no time still waits for the first tick", 0, false, InGameBoardingIDs::defaultID, 1},
      {"the baking lesson's two seconds", 5, false, InGameBoardingIDs::roundPizzaIsBakingMsg, 2},
      {"super-chef mode's two seconds", 9, true, InGameBoardingIDs::defaultID, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The time and the mode must be in place before the drop, since each row's bake is counted
    // from there.
    Bakes(row.prep);
    Global::isSuperChefGameMode = row.superChef;
    if (row.lesson != InGameBoardingIDs::defaultID) tutorial->Play(row.lesson);
    OvenSlot s = PizzaSlot();
    DropPizza(s, "7,10,");
    EXPECT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), row.ticks);
    EXPECT_FALSE(s.oven->init);
    EXPECT_TRUE(s.oven->updateNow);
    // One counter serves both the bake and the burn. If it kept the bake's 5, a burn time of 8
    // would come after three ticks instead of eight.
    EXPECT_EQ(s.oven->counter, 0) << "the wait towards burning starts from 0";
    // Destroyed at once rather than at the end of the frame, so this row's ready pizza does not go
    // on counting towards burning during the next row.
    engine::DestroyImmediate(s.slot);
    tutorial->playing = false;
  }
}

// Ticks are spaced from the previous tick, not laid on a fixed grid. With a two-second bake the
// first comes in the 2.5 s frame and the second a full second later, at 3.5 s.
TEST_F(PizzaOvenTest, ALongFrameIsOneTickAndAStoppedClockCountsNothing) {
  Bakes(2);
  OvenSlot s = PizzaSlot();
  DropPizza(s, "7,10,");
  Frame(2.5f);
  EXPECT_EQ(s.oven->counter, 1) << "2.5 s in one frame is one tick";
  // The clock now stands at 3.25 s. A grid of whole seconds would have ticked at 3 s and finished
  // the pizza here.
  Frame(0.75f);
  EXPECT_EQ(s.oven->counter, 1) << "the next tick comes a second after the last one, not at 3 s";
  // 0.75 and 0.25 make up the second since the last tick, so the counter reaches 2, which is the
  // baking time.
  Frame(0.25f);
  EXPECT_TRUE(s.record->isItemPrepared);

  OvenSlot paused = PizzaSlot(1);
  DropPizza(paused, "7,10,");
  // Ten frames of a second each would be five times the bake if the game clock ran. With the scale
  // at 0 no game time passes, so not even the first tick comes.
  SetTimeScale(0);
  for (int i = 0; i < 10; ++i) Frame(1.0f);
  EXPECT_EQ(paused.oven->counter, 0);
  EXPECT_FALSE(paused.record->isItemPrepared);
}

TEST_F(PizzaOvenTest, AReadyPizzaBurnsAtTheBurnTimesTickAndCountsTheBurn) {
  Global::dishBurnTime = 8;
  // Starts the streak above zero so that the reset to 0 by the burn can be seen.
  Global::set_noOfLevelClearedWithoutBurningDishInARow(3);
  OvenSlot s = ReadyPizza();
  // Drops what the bake recorded, so the counts below belong to the burn alone.
  calls.Clear();
  sound.Clear();
  // The counter restarted at 0 when the pizza became ready. These frames bring it to 7, one short
  // of the burn time, and the next one burns it.
  for (int i = 1; i < 8; ++i) Frame(1.0f);
  EXPECT_TRUE(s.record->isItemPrepared) << "seven ticks of waiting";
  Frame(1.0f);
  EXPECT_FALSE(s.record->isItemPrepared);
  EXPECT_FALSE(s.oven->updateNow);
  EXPECT_TRUE(Playing(s.burnt));
  EXPECT_FALSE(Shown(s.fried->gameObject()));
  EXPECT_FALSE(s.oven->resumeFriedParticle);
  EXPECT_TRUE(s.itemCollider->enabled()) << "a burnt pizza can still be taken to the bin";
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 1);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 1);
  EXPECT_TRUE(Global::isDishBurned);
  EXPECT_EQ(Global::noOfLevelClearedWithoutBurningDishInARow(), 0);
  EXPECT_TRUE(calls.Has("gp:9"));
  EXPECT_TRUE(calls.Has("analytics:56")) << "the first burn ever";

  // Only the standstill matters here, so the value is taken as found instead of being compared
  // with a fixed number.
  const int counted = s.oven->counter;
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  EXPECT_EQ(s.oven->counter, counted) << "a burnt pizza stops counting";

  // The log is emptied so that a second analytics entry would be noticed. The total must still
  // rise to 2, which shows that only the event is limited to the first burn.
  calls.Clear();
  OvenSlot second = ReadyPizza();
  for (int i = 0; i < 8; ++i) Frame(1.0f);
  EXPECT_FALSE(second.record->isItemPrepared);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 2);
  EXPECT_FALSE(calls.Has("analytics:56")) << "later burns send nothing";
}

TEST_F(PizzaOvenTest, ABurnAfterTheLevelEndedOnlyChecksTheAchievement) {
  Global::dishBurnTime = 2;
  OvenSlot s = ReadyPizza();
  // Turned off only once the pizza is ready, so the bake itself runs as in a live level. The burn
  // still stops the oven and still makes the achievement call, but the dish total and the burned
  // flag stay as they were.
  GameManager::canGoInside = false;
  calls.Clear();
  // Two ticks, equal to the burn time set above.
  Frame(1.0f);
  Frame(1.0f);
  ASSERT_FALSE(s.oven->updateNow);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 0);
  EXPECT_FALSE(Global::isDishBurned);
  EXPECT_TRUE(calls.Has("gp:9"));
}

TEST_F(PizzaOvenTest, AReadyPizzaDoesNotBurnWhileSomethingHoldsTheCount) {
  Global::dishBurnTime = 3;
  // Each row switches on one reason for not burning. The hold is a function because some reasons
  // live on the oven, some on the tutorial and some in globals.
  const struct {
    const char* what;
    std::function<void(OvenSlot&)> hold;
  } gates[] = {
      {"held by the player", [](OvenSlot& s) { s.oven->isInHand = true; }},
      {"the tutorial's timer off", [this](OvenSlot&) { tutorial->timerDisabled = true; }},
      {"white sauce ready", [this](OvenSlot&) { tutorial->step = InGameBoardingIDs::whiteSauceIsReady; }},
      {"pour white sauce", [this](OvenSlot&) { tutorial->step = InGameBoardingIDs::pourWhiteSauceHere; }},
      {"extra white sauce", [this](OvenSlot&) { tutorial->step = InGameBoardingIDs::extraWhiteSauce; }},
      {"saved by the food warmer", [this](OvenSlot&) { tutorial->step = InGameBoardingIDs::savedByFoodWarmer; }},
      {"the first pasta order", [this](OvenSlot&) { tutorial->pastaFirstTime = true; }},
      {"off the level screen", [this](OvenSlot&) { SetScreen(StateID::LevelSelectionState); }},
      {"super-chef mode", [](OvenSlot&) { Global::isSuperChefGameMode = true; }},
      {"the no-burn power-up", [](OvenSlot&) { Global::isNoBurnBoosterOn = true; }},
  };
  for (const auto& gate : gates) {
    SCOPED_TRACE(gate.what);
    OvenSlot s = ReadyPizza();
    // Applied after the pizza is ready, because super-chef mode also changes the baking time and
    // the test is about the wait that follows.
    gate.hold(s);
    // Twelve ticks are four times the burn time. A counter still at 0 afterwards shows that the
    // gate stops the counting itself and does not merely put off the burn.
    for (int i = 0; i < 12; ++i) Frame(1.0f);
    EXPECT_TRUE(s.oven->updateNow);
    EXPECT_EQ(s.oven->counter, 0);
    engine::DestroyImmediate(s.slot);
    // The in-hand flag goes away with the slot, but the tutorial, the screen and the globals
    // outlive it. One left on would hold the next row's pizza as well, and that row would pass
    // without testing its own gate.
    tutorial->timerDisabled = false;
    tutorial->step = InGameBoardingIDs::defaultID;
    tutorial->pastaFirstTime = false;
    SetScreen(StateID::InGameState);
    Global::isSuperChefGameMode = false;
    Global::isNoBurnBoosterOn = false;
  }
}

// With a burn time of 8 the count goes to 2, stands still for the hold, goes to 3 on the first
// frame back and reaches 8 five ticks later.
TEST_F(PizzaOvenTest, HoldingAReadyPizzaPausesItsEffectsAndCountAndTakingItBackResumesBoth) {
  Global::dishBurnTime = 8;
  OvenSlot s = ReadyPizza();
  Frame(1.0f);
  Frame(1.0f);
  ASSERT_EQ(s.oven->counter, 2);
  ASSERT_TRUE(Playing(s.fried));

  s.oven->isInHand = true;
  // The oven sees the hand flag only in its update, so a frame must run before the effect is
  // hidden and marked for resuming.
  Frame();
  EXPECT_FALSE(Shown(s.fried->gameObject()));
  EXPECT_TRUE(s.oven->resumeFriedParticle);
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  EXPECT_EQ(s.oven->counter, 2);

  sound.Clear();
  s.oven->ResetAfterPuttingInWrongPlace();
  EXPECT_FALSE(s.oven->isInHand);
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_BACK_TO_OVEN), 1);
  // A short frame is enough for a tick. The time of the last tick was not moved during the hold,
  // so more than a second has already gone by.
  Frame();
  EXPECT_TRUE(Playing(s.fried)) << "the effect comes back on the next frame";
  EXPECT_EQ(s.oven->counter, 3) << "more than a second since the last tick: it comes at once";
  // 3 plus 5 makes 8. A count that restarted after the hold would leave the pizza unburnt here.
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  EXPECT_FALSE(s.oven->updateNow) << "the count went on where it stopped";
}

TEST_F(PizzaOvenTest, PicturesFollowTheShapeAndEachPartsOwnLevel) {
  // Bases at levels 1, 2, 3; cheese 0, olive 2, pepperoni 1, jalapeno 3.
  const int levels[] = {1, 2, 3, 0, 2, 1, 3};
  // The upgrade entry is the ingredient id minus 7, so bases 7 to 9 use entries 0 to 2 and
  // toppings 10 to 13 use entries 3 to 6. Olive, id 11, reads levels[4], which is 2, and its raw
  // picture on a round base is RoundOlive_Raw_2.
  for (int entry = 0; entry < 7; ++entry) upgrades->SetIngredient(kPizza, entry, levels[entry]);
  // One tick after ready is enough to reach the burnt pictures.
  Global::dishBurnTime = 1;
  const struct {
    const char* key;
    int base;
    const char* shape;
    const char* cookedBase;  // the square pizza's cooked base is its "Left" picture
    float place;
    std::vector<int> toppings;
  } rows[] = {
      {"7,10,11,", 7, "Round", "RoundBase_Cooked_1", 1, {10, 11}},
      {"8,10,13,", 8, "Square", "SquareBase_CookedLeft_2", 2, {10, 13}},
      {"9,10,12,13,", 9, "Triangle", "TriangleBase_Cooked_3", 3, {10, 12, 13}},
      {"7,8,10,", 7, "Round", "RoundBase_Cooked_1", 1, {10}},  // a key with 7 is round, whatever else it holds
  };
  auto level = [&](int id) { return std::to_string(levels[id - 7]); };
  // Valid for topping ids 10 to 13 only; anything else would come out as Jalapeno.
  auto part = [](int id) {
    return std::string(id == 10 ? "Cheese" : id == 11 ? "Olive" : id == 12 ? "Pepperoni" : "Jalapeno");
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    OvenSlot s = PizzaSlot();
    DropPizza(s, row.key);
    const std::string shape = row.shape;
    EXPECT_EQ(s.item->transform()->localPosition().x, row.place) << "placed like its shape's reference";
    EXPECT_EQ(s.item->transform()->localScale().x, 0.5f);
    // Checks the bases that must stay hidden too, which matters for the key holding both 7 and 8.
    for (int b : {7, 8, 9}) EXPECT_EQ(Shown(s.Base(b)), b == row.base) << "base " << b;
    EXPECT_EQ(PictureOf(s.Base(row.base)), shape + "Base_Raw_" + level(row.base));
    for (int t : {10, 11, 12, 13}) {
      // The expected state is worked out for all four toppings, so one shown without being in the
      // key fails as well.
      const bool named = std::count(row.toppings.begin(), row.toppings.end(), t) > 0;
      EXPECT_EQ(Shown(s.Part(row.base, t)), named) << "topping " << t;
      if (named) {
        EXPECT_EQ(PictureOf(s.Part(row.base, t)), shape + part(t) + "_Raw_" + level(t));
      }
    }

    ASSERT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
    EXPECT_EQ(PictureOf(s.Base(row.base)), row.cookedBase);
    for (int t : row.toppings) {
      // Of the toppings, only cheese on a square base has a "Left" cooked picture. In the square
      // row cheese becomes SquareCheese_CookedLeft_0 while jalapeno becomes
      // SquareJalapeno_Cooked_3.
      const std::string cooked = (shape == "Square" && t == 10) ? "_CookedLeft_" : "_Cooked_";
      EXPECT_EQ(PictureOf(s.Part(row.base, t)), shape + part(t) + cooked + level(t))
          << "topping " << t << ", the base's last one included";
    }

    Frame(1.0f);
    ASSERT_FALSE(s.oven->updateNow);
    // The base drops its level when burnt, so the square base at level 2 shows SquareBase_Burnt_0.
    // Its toppings keep theirs, as in SquareJalapeno_Burnt_3.
    EXPECT_EQ(PictureOf(s.Base(row.base)), shape + "Base_Burnt_0") << "one burnt base for every level";
    for (int t : row.toppings) EXPECT_EQ(PictureOf(s.Part(row.base, t)), shape + part(t) + "_Burnt_" + level(t));
    engine::DestroyImmediate(s.slot);
  }
}

TEST_F(PizzaOvenTest, SuperChefModeTakesEveryPictureAtLevelThree) {
  // Set before the drop, since the raw pictures are chosen there. The test sets no ingredient
  // levels, so the 3 has to come from the mode.
  Global::isSuperChefGameMode = true;
  OvenSlot s = PizzaSlot();
  DropPizza(s, "8,10,12,");
  EXPECT_EQ(PictureOf(s.Base(8)), "SquareBase_Raw_3");
  EXPECT_EQ(PictureOf(s.Part(8, 12)), "SquarePepperoni_Raw_3");
  ASSERT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
  EXPECT_EQ(PictureOf(s.Part(8, 10)), "SquareCheese_CookedLeft_3");
}

TEST_F(PizzaOvenTest, APictureTableShorterThanTheLevelGivesItsLastEntry) {
  // The base is at level 3 but the shortened table ends at index 2. The lookup must stop at the
  // last entry, because index 3 would read past the end.
  upgrades->SetIngredient(kPizza, 0, 3);
  pizzaKitchen->plate.roundPizzaBaseSprites.resize(3);  // art for levels 0 to 2 only
  OvenSlot s = PizzaSlot();
  DropPizza(s, "7,10,");
  EXPECT_EQ(PictureOf(s.Base(7)), "RoundBase_Raw_2");
}

TEST_F(PizzaOvenTest, TheReadyPizzaCarriesItsKeyAndItsResolvedProduct) {
  // The templates must be loaded before both the search below and the oven's own lookup, which
  // have to find the same product.
  UseTemplates(kPizza);
  int expected = -1;
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(kPizza))
    if (std::vector<int>(t.ingredients.begin(), t.ingredients.end()) == std::vector<int>{7, 10, 11})
      expected = t.productId;
  // The -1 survives if no template has exactly these ids in this order, and the test stops here
  // instead of comparing against a product that does not exist.
  ASSERT_GE(expected, 0) << "the street has a round cheese-and-olive pizza";

  OvenSlot s = PizzaSlot();
  // Cheese is already on the record. The ids from the key are appended in key order with 10
  // skipped, giving 10, 7, 11 and not 7, 10, 11.
  s.record->ingredientIDs = {10};
  DropPizza(s, "7,10,11,");
  EXPECT_TRUE(s.record->spriteName.empty()) << "written only when the pizza is ready";
  ASSERT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
  EXPECT_EQ(s.record->spriteName, "7,10,11,");
  EXPECT_EQ(s.record->productID, expected) << "an unresolved product is looked up";
  EXPECT_EQ(s.record->ingredientIDs, (std::vector<int>{10, 7, 11})) << "ids already there are not added twice";
  EXPECT_EQ(s.record->productPrice, 40);
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);

  OvenSlot resolved = PizzaSlot(1);
  // The last argument is a product id given at the drop; it must still be on the record when the
  // pizza is ready, although the same key was looked up above.
  DropPizza(resolved, "7,10,11,", 2);
  ASSERT_GT(SecondsUntil([&] { return resolved.record->isItemPrepared; }), 0);
  EXPECT_EQ(resolved.record->productID, 2) << "a resolved product is not looked up again";
}

TEST_F(PizzaOvenTest, DoorLampsColliderAndSoundsFollowTheBake) {
  OvenSlot s = PizzaSlot();
  DropPizza(s, "7,10,");
  EXPECT_TRUE(Shown(s.closedDoor));
  EXPECT_FALSE(Shown(s.openedDoor));
  EXPECT_TRUE(calls.Has("red:OvenLight_0"));
  EXPECT_TRUE(s.oven->isBaking);
  EXPECT_TRUE(Shown(s.glow));
  EXPECT_TRUE(Playing(s.fried));
  EXPECT_FALSE(s.slotCollider->enabled());
  EXPECT_FALSE(s.itemCollider->enabled());
  EXPECT_TRUE(s.item->activeSelf());
  EXPECT_EQ(NameOf(s.ItemRenderer()->sprite()), "DraggedPlate");
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN_LID_CLOSE), 1);

  ASSERT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), 5);
  // Taken right after the ready tick, as the zero point for both the glow and the door effect.
  const float readyAt = Now();
  EXPECT_FALSE(Shown(s.closedDoor));
  EXPECT_TRUE(Shown(s.openedDoor));
  EXPECT_TRUE(Playing(s.door));
  EXPECT_TRUE(calls.Has("green:OvenLight_0"));
  EXPECT_FALSE(s.oven->isBaking);
  EXPECT_TRUE(s.itemCollider->enabled());
  EXPECT_TRUE(Playing(s.fried)) << "the pizza's effect keeps playing while it waits";
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_PREPARED), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN_LID_OPEN), 1);

  RunUntil([&] { return !Shown(s.glow); }, 20);
  EXPECT_LE(Now() - readyAt, 0.2f) << "the glow goes out at its next tick";
  // The glow took at most 0.2 s, so this ends no later than 0.7 s after ready, still inside the
  // door effect's one second.
  RunGameSeconds(0.5f);
  EXPECT_TRUE(Shown(s.door->gameObject()));
  RunUntil([&] { return !Shown(s.door->gameObject()); }, 100);
  EXPECT_NEAR(Now() - readyAt, 1.0f, 0.05f) << "the door effect stops a second after the door opened";
}

TEST_F(PizzaOvenTest, OffTheLevelScreenTheOvenBakesSilently) {
  SetScreen(StateID::LevelSelectionState);
  OvenSlot s = PizzaSlot();
  DropPizza(s, "7,10,");
  ASSERT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), 5);
  // These are the sounds that the same bake plays once each on the level screen.
  for (SoundState state : {SoundState::SFX_OVEN, SoundState::SFX_OVEN_LID_CLOSE, SoundState::SFX_ITEM_PREPARED,
                           SoundState::SFX_OVEN_LID_OPEN})
    EXPECT_EQ(sound.Count(state), 0);
}

TEST_F(PizzaOvenTest, TheGlowSwingsBetweenItsBoundsWhileThePizzaBakes) {
  // A longer bake leaves about five seconds of swinging to sample after the first rise is skipped.
  Bakes(6);
  OvenSlot s = PizzaSlot();
  DropPizza(s, "7,10,");
  auto* glow = s.glow->GetComponent<engine::SpriteRenderer>();
  // Starting values beyond both bounds, so the first sample replaces each of them.
  float low = 1, high = 0;
  RunGameSeconds(1.0f);  // the first rise from its start
  while (s.oven->isBaking) {
    Frame();
    low = std::min(low, glow->color().a);
    high = std::max(high, glow->color().a);
  }
  EXPECT_NEAR(high, 0.8f, 0.01f);
  EXPECT_NEAR(low, 0.3f, 0.01f);
}

TEST_F(PizzaOvenTest, TheBakingLessonsMoveOnWhenThePizzaIsReady) {
  const struct {
    const char* what;
    bool pizzaOrdered;
    bool oliveLesson;
    InGameBoardingIDs at;
    std::vector<std::string> expected;
  } rows[] = {
      {"the first pizza",
       true,
       false,
       InGameBoardingIDs::roundPizzaIsBakingMsg,
       {"hide:roundPizzaIsBakingMsg", "show:roundPizzaIsDoneBakingMsg", "analytics:29"}},
      {"the pizza made in advance",
       true,
       false,
       InGameBoardingIDs::pizzaInAdvancewaitMsg,
       {"hide:pizzaInAdvancewaitMsg", "show:pizzaInAdvanceReadyMsg", "analytics:38"}},
      {"the tomato sauce pizza",
       false,
       true,
       InGameBoardingIDs::tomatoSaucePizzaWaitMsg,
       {"hide:tomatoSaucePizzaWaitMsg", "previous:tomatoSaucePizzaPizzaReadyMsg", "show:tomatoSaucePizzaPizzaReadyMsg",
        "analytics:48"}},
      {"another step", true, true, InGameBoardingIDs::whiteSauceIsReady, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The second round replays the same lesson to show that the boards appear again while the
    // analytics event does not.
    for (int round = 0; round < 2; ++round) {
      pizzaLessons->pizzaOrdered = row.pizzaOrdered;
      pizzaLessons->oliveLesson = row.oliveLesson;
      tutorial->Play(row.at);
      OvenSlot s = PizzaSlot();
      // Cleared after the lesson is started and the slot built, so the list holds only what the
      // bake itself causes.
      calls.Clear();
      DropPizza(s, "7,10,");
      ASSERT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
      // Lamp calls are left out because they come with every bake. The rest is compared as a whole
      // list, so order and extra entries count.
      std::vector<std::string> seen;
      for (const std::string& e : calls.entries())
        if (e.rfind("red:", 0) != 0 && e.rfind("green:", 0) != 0) seen.push_back(e);
      std::vector<std::string> expected = row.expected;
      // The analytics entry stands last in each list, so dropping the last element is enough. The
      // row with nothing expected is skipped, since pop_back on an empty vector is undefined.
      if (round == 1 && !expected.empty()) expected.pop_back();  // each analytics event goes out once
      EXPECT_EQ(seen, expected) << "round " << round;
      engine::DestroyImmediate(s.slot);
    }
  }
}

TEST_F(PizzaOvenTest, EmptyingHidesEveryPartAndANewStartShowsOnlyTheNewKey) {
  OvenSlot s = ReadyPizza("9,10,11,12,13,");
  // A changed name and a disabled renderer stand for what a pickup leaves behind. Emptying has to
  // undo both, or the next pizza in this slot would inherit them.
  s.item->set_name("Pizza_Taken");
  s.Part(9, 11)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);  // the kitchen hides what it picks up
  s.oven->ResetAfterPuttingInRightPlace();
  EXPECT_TRUE(s.oven->isEmpty);
  EXPECT_FALSE(s.oven->enabled());
  EXPECT_FALSE(s.oven->updateNow);
  EXPECT_FALSE(s.item->activeSelf());
  EXPECT_EQ(s.item->name(), "Item");
  EXPECT_TRUE(s.slotCollider->enabled());
  EXPECT_FALSE(s.itemCollider->enabled());
  EXPECT_FALSE(s.ItemRenderer()->enabled());
  EXPECT_TRUE(s.oven->spriteKeyForBackedPizza.empty());
  EXPECT_FALSE(Shown(s.fried->gameObject()));
  for (int b : {7, 8, 9}) {
    EXPECT_FALSE(Shown(s.Base(b)));
    // Each part ends up hidden with its renderer switched on again. Were the olive's renderer left
    // off, the next triangle pizza with olives would lack its picture.
    for (int t : {10, 11, 12, 13}) {
      EXPECT_FALSE(Shown(s.Part(b, t)));
      EXPECT_TRUE(s.Part(b, t)->GetComponent<engine::SpriteRenderer>()->enabled());
    }
  }
  const int counted = s.oven->counter;
  Frame(1.0f);
  EXPECT_EQ(s.oven->counter, counted) << "an empty slot runs no more";

  // The same slot is used again with another base and a single topping, so anything left over from
  // the full triangle pizza would show.
  Drop(s);
  s.oven->startNow(stations.Art("DraggedPlate"), "7,12,");
  EXPECT_TRUE(Shown(s.Base(7)));
  EXPECT_FALSE(Shown(s.Base(9)));
  for (int t : {10, 11, 12, 13}) EXPECT_EQ(Shown(s.Part(7, t)), t == 12);
}

// A pizza whose key names no base used to bake forever: never ready, never
// burnt, never takeable.
TEST_F(PizzaOvenTest, APizzaWithoutABaseInItsKeyStillReadiesAndBurns) {
  Global::dishBurnTime = 2;
  // Must exist before the drop, because the warning is logged when the pizza starts.
  engine::LogCapture log;
  OvenSlot s = PizzaSlot();
  DropPizza(s, "10,11,");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "names no base"));
  for (int b : {7, 8, 9}) EXPECT_FALSE(Shown(s.Base(b)));
  // With no base to show, the item's own renderer keeps the dragged picture; otherwise the slot
  // would look empty.
  EXPECT_EQ(NameOf(s.ItemRenderer()->sprite()), "DraggedPlate") << "the dish shows its own picture";
  EXPECT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), 5);
  EXPECT_TRUE(s.itemCollider->enabled());
  EXPECT_EQ(s.record->spriteName, "10,11,");
  // Two ticks reach the burn time, and the burn is counted like that of any other pizza.
  Frame(1.0f);
  Frame(1.0f);
  EXPECT_FALSE(s.record->isItemPrepared);
  EXPECT_FALSE(s.oven->updateNow);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 1);
}

TEST_F(PizzaOvenTest, OnAStreetWithoutOvenSlotsTheSlotDoesNothing) {
  OvenSlot s = PizzaSlot();
  DropPizza(s, "7,10,");
  // Changed after the drop, so the slot is fully started and only its ticking is put to the test.
  // Ten seconds would be twice the bake.
  Global::cityID = 5;
  for (int i = 0; i < 10; ++i) Frame(1.0f);
  EXPECT_EQ(s.oven->counter, 0);
  EXPECT_FALSE(s.record->isItemPrepared);
}

}  // namespace
}  // namespace oventest
