// The sandwich kitchen's life and set-up: one live kitchen per scene, the
// start of play only on the level screen, unlocking by level with the
// unlocked-items weights, the cookie tray and its refill button, the stations
// shown for the bought (or super-chef) levels, the pictures by level, the
// pick-up sizes, the empty-grill watch, the table-top check, the layout the
// grill and the plate composer read, the timed windows by name and the reset
// between levels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenFixture.h"

namespace sandwichtest {
namespace {

// Each test seeds catalogue rows, appliances, saved globals or the screen state first, then calls
// Open() to bring a kitchen to life, because set-up reads those values as it runs. Control then
// goes in through direct calls, the contracts or simulated time, and the results are read back
// from scene objects, Global and the kitchen's own fields. The parameterised suites below derive
// from this fixture and add a case struct, so one body runs over a table. Frames move on only when
// a test asks for them with Step() or RunGameSeconds().
class SandwichSetUpTest : public SandwichKitchenTest {};

// --- Life -------------------------------------------------------------------------------------

TEST_F(SandwichSetUpTest, TheFirstKitchenIsLiveTakesTheStreetsTouchesAndShowsTheGrill) {
  Open();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  EXPECT_TRUE(Shown(grillBody)) << "the grill body is shown when the kitchen is created";
  EXPECT_TRUE(contracts::Get<contracts::SandwichKitchen>().Present());

  // A second kitchen in the same scene leaves the first one live.
  engine::Ref<K> second(engine::GameObject::Create("Second")->AddComponent<K>());
  // The newcomer gets a frame to run before it is checked. It is held in a Ref, which reads false
  // once its object is destroyed, where a raw pointer would dangle.
  Step();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_FALSE(second);

  // The Step after this gives the destruction a frame to finish. From here on the kitchen pointer
  // must not be dereferenced, so the checks go through the static instance, the touch registry and
  // the contract.
  engine::Destroy(kitchen->gameObject());
  Step();
  EXPECT_EQ(K::instance(), nullptr);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), nullptr);
  EXPECT_FALSE(contracts::Get<contracts::SandwichKitchen>().Present()) << "its answers go with it";
}

TEST_F(SandwichSetUpTest, OnAnotherScreenOnlyTheCoinWindowStartsAndNothingIsSetUp) {
  // The screen has to be switched before Open(), since the kitchen decides at its start whether
  // play begins.
  screenHost->currentStateID = StateID::LevelSelectionState;
  Global::set_CookiesCount(0);
  // Two seconds of play move the clock well away from zero, so a coinPickStartTime left at zero
  // could not pass for the start time. The 0.05 tolerance below leaves room for the time Open()
  // itself may take.
  RunGameSeconds(2.0f);
  const float now = engine::Time::time();
  Open();
  EXPECT_NEAR(kitchen->coinPickStartTime, now, 0.05f) << "the clock when the kitchen started";
  EXPECT_EQ(Global::SandwichAvocadoUnlocked(), 0) << "nothing is unlocked off the level screen";
  EXPECT_FALSE(Shown(PlateObject(0)));
  EXPECT_FALSE(Shown(kitchen->refillSpecialItem));
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  const char* what;
  int entry;      // the row unlocked at level 5
  bool product;   // a product row, else an ingredient row
  // A pointer to the getter lets one test body read a different saved flag in each case.
  int (*flag)();  // the saved flag it sets
  int weight;     // what it adds to the unlocked items
};

class UnlockTest : public SandwichSetUpTest, public kitchenkit::WithCase<UnlockCase> {};

// The item's level is set to 5 and checked from below (Open() at level 1), exactly at it (5),
// again at it, and beyond it (9). For soup the unlocked-items total goes 0, 2, 2, 2: reaching the
// level is enough, and later checks must not add the weight again.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksOnceAtItsLevelAddingItsWeight) {
  const UnlockCase& c = GetParam();
  // Products and ingredients live in separate tables, so entry means nothing without this flag. A
  // wrong flag would change the level of some other row and leave the tested item alone.
  if (c.product)
    ProductRow(c.entry).unlockLevel = 5;
  else
    IngredientRow(c.entry).unlockLevel = 5;
  // The level must be in the row before this call, because set-up already runs an unlock pass for
  // level 1.
  Open();
  EXPECT_EQ(c.flag(), 0) << "level 1 is below the unlock level";
  EXPECT_EQ(Global::SandwichAvocadoUnlocked(), 1) << "avocado is on the street from the start";
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0) << "avocado weighs nothing";

  kitchen->CheckForItemUnlocking(5);
  EXPECT_EQ(c.flag(), 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), c.weight);

  kitchen->CheckForItemUnlocking(5);
  kitchen->CheckForItemUnlocking(9);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), c.weight) << "an unlocked item counts once";
}

// Each case starts from a total of zero, so the weights are tested one by one and never as a sum.
// The first string becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
KITCHEN_CASES(Item, UnlockTest,
              kitchenkit::Cases(UnlockCase{"Soup", K::kSoupEntry, true, &Global::SoupUnlocked, 2},
                                UnlockCase{"Tomato", K::kTomato, false, &Global::SandwichTomatoUnlocked, 2},
                                UnlockCase{"Lettuce", K::kLettuce, false, &Global::SandwichLettuceUnlocked, 1},
                                UnlockCase{"Ham", K::kHam, false, &Global::SandwichHamUnlocked, 1},
                                UnlockCase{"Onion", K::kOnion, false, &Global::SandwichOnionUnlocked, 1},
                                UnlockCase{"Cookies", K::kCookiesEntry, true, &Global::CookiesUnlocked, 1}),
              [](const testing::TestParamInfo<UnlockCase>& p) { return std::string(p.param.what); });

TEST_F(SandwichSetUpTest, AMissingCatalogueRowKeepsItsItemLocked) {
  // Rows are keyed by street and item together, so this removes the tomato of this street alone.
  // Ham is the control: it unlocks in the same pass, which shows that the level was high enough
  // and that the missing row did not stop the others.
  upgrades->ingredients.erase({kStreet, K::kTomato});
  Open();
  kitchen->CheckForItemUnlocking(kLater);
  EXPECT_EQ(Global::SandwichTomatoUnlocked(), 0);
  EXPECT_EQ(Global::SandwichHamUnlocked(), 1);
}

// --- The cookie tray --------------------------------------------------------------------------

struct CookieTrayCase {
  const char* what;
  bool unlocked;
  int count;
  // True when the cookies are unlocked and at least one is left. The refill button needs the
  // cookies unlocked and none left, so a locked tray shows neither.
  bool trayTakesTouches;
  bool refillShown;
};

class CookieTrayTest : public SandwichSetUpTest, public kitchenkit::WithCase<CookieTrayCase> {};

KITCHEN_TEST_P(CookieTrayTest, TheTrayTakesTouchesOnlyWithCookiesAndAnEmptyTrayShowsItsRefill) {
  const CookieTrayCase& c = GetParam();
  // Level 0 lies below the starting level 1, so the cookies unlock during Open(). The locked case
  // leaves the row as the fixture made it.
  if (c.unlocked) ProductRow(K::kCookiesEntry).unlockLevel = 0;
  Global::set_CookiesCount(c.count);
  Open();
  EXPECT_EQ(kitchen->cookiesTray->enabled(), c.trayTakesTouches);
  EXPECT_EQ(Shown(kitchen->refillSpecialItem), c.refillShown);
}

// One cookie and none are the two sides of the limit. The locked case has three in stock, so stock
// alone must not open the tray.
KITCHEN_CASES(Stock, CookieTrayTest,
              kitchenkit::Cases(CookieTrayCase{"UnlockedAndStocked", true, 3, true, false},
                                CookieTrayCase{"UnlockedOneLeft", true, 1, true, false},
                                CookieTrayCase{"UnlockedEmpty", true, 0, false, true},
                                CookieTrayCase{"LockedStocked", false, 3, false, false}),
              [](const testing::TestParamInfo<CookieTrayCase>& p) { return std::string(p.param.what); });

TEST_F(SandwichSetUpTest, ARefillBoughtDuringTheLevelOpensTheTrayAgain) {
  ProductRow(K::kCookiesEntry).unlockLevel = 0;
  Global::set_CookiesCount(0);
  Open();
  // The test stops here if the tray is already open, as the check after the refill would then
  // prove nothing.
  ASSERT_FALSE(kitchen->cookiesTray->enabled());
  // The saved count stays at 0 in this test, so it is this call, and not a new look at the stock,
  // that opens the tray.
  contracts::Get<contracts::StreetKitchen>().EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->cookiesTray->enabled());
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().refillSpecialItem(), kitchen->refillSpecialItem.get());
}

// --- Stations ---------------------------------------------------------------------------------

TEST_F(SandwichSetUpTest, TheStationsOfTheBoughtLevelsAreShownAndTheRestKeepTheirLocks) {
  // The list gives the number of stations at each level, and the bought level picks the entry: the
  // grill at level 1 of {2, 3, 4, 4} has 3 slots. The plates at level 0 of {3, 4, 5, 5} have 3 as
  // well, which is why both loops below compare with 3.
  upgrades->Appliance(kStreet, K::kGrill, 1, {2, 3, 4, 4});
  upgrades->Appliance(kStreet, K::kPlates, 0, {3, 4, 5, 5});
  IngredientRow(K::kCheese).upgradeLevel = 2;
  Open();
  for (int i = 0; i < kPlates; ++i) {
    EXPECT_EQ(Shown(PlateObject(i)), i < 3) << "plate " << i;
    // Station and lock are opposites: plates 0 to 2 are shown without a lock, while plates 3 and 4
    // are hidden behind theirs.
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), i >= 3) << "plate lock " << i;
  }
  for (int i = 0; i < kGrillSlots; ++i) {
    EXPECT_EQ(Shown(GrillSlot(i)), i < 3) << "grill slot " << i;
    EXPECT_EQ(Shown(kitchen->fryingPanLock[static_cast<size_t>(i)]), i >= 3) << "grill lock " << i;
  }
  EXPECT_EQ(SpriteNameOf(grillBody), "grill_1");
  // The chunks are indexed by upgrade level and then by piece. Bread was not upgraded, so its
  // level 0 set is the one on show.
  EXPECT_TRUE(Shown(kitchen->breadChunk[0].obj[0]));
  EXPECT_TRUE(Shown(kitchen->cheeseChunk[2].obj[1])) << "cheese at its level 2";
  EXPECT_FALSE(Shown(kitchen->cheeseChunk[0].obj[0]));
  EXPECT_TRUE(Shown(kitchen->avocadoChunk[0].obj[0]));
  EXPECT_FALSE(Shown(kitchen->tomatoChunk[0].obj[0])) << "tomato is not unlocked yet";
}

TEST_F(SandwichSetUpTest, InSuperChefModeEveryStationIsAtLevelThreeAndTheCookieTrayIsHidden) {
  // This is declared ahead of Open() so that set-up already sees the mode. No appliance or
  // ingredient level is raised here, so the level 3 stations below come from the mode alone.
  kitchenkit::SuperChefLevel superChef;
  auto* stand = scene.Object("CookieStand");
  // The tray hangs under a stand of its own, and the check at the end is on the stand: the parent
  // goes with the tray, so no empty stand is left in view.
  auto* trayObject = scene.Object("SpecialItem Parent", {}, stand);
  trayObject->AddComponent<SpecialItem2>();
  Open();
  for (int i = 0; i < kPlates; ++i) EXPECT_TRUE(Shown(PlateObject(i))) << "five plates at level 3";
  for (int i = 0; i < kGrillSlots; ++i) EXPECT_TRUE(Shown(GrillSlot(i))) << "four grill slots at level 3";
  EXPECT_EQ(SpriteNameOf(grillBody), "grill_3");
  EXPECT_TRUE(Shown(kitchen->cheeseChunk[3].obj[0]));
  EXPECT_FALSE(Shown(stand));
}

TEST_F(SandwichSetUpTest, SoupShowsItsPotOfItsLevelAndTheBowlsTheSoupLevelOpens) {
  ProductRow(K::kSoupEntry).unlockLevel = 0;
  ProductRow(K::kSoupEntry).upgradeLevel = 1;
  // Two different levels are at work. The soup's own upgrade level 1 picks the pot
  // appetizerRaw[1], while the bowls' level 1 picks 2 from {1, 2, 3, 3}, so bowls 0 and 1 are open
  // and bowl 2 is locked.
  upgrades->Appliance(kStreet, K::kSoupBowls, 1, {1, 2, 3, 3});
  Open();
  EXPECT_TRUE(Shown(kitchen->soupPot));
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[1]));
  EXPECT_FALSE(Shown(kitchen->appetizerRaw[0]));
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* bowl = kitchen->appetizerPlates[static_cast<size_t>(i)].get();
    EXPECT_TRUE(Shown(bowl));
    // A closed bowl is still shown, so the lock tells them apart. It must stay the bowl's first
    // child, as it is found by index; the second child carries the soup picture.
    EXPECT_EQ(Shown(bowl->transform()->GetChild(0)->gameObject()), i >= 2) << "bowl " << i << "'s lock";
  }
}

TEST_F(SandwichSetUpTest, SoupNotUnlockedLeavesTheSoupStationAsTheSceneHasIt) {
  Open();
  EXPECT_FALSE(Shown(kitchen->soupPot));
  for (const auto& pot : kitchen->appetizerRaw) EXPECT_FALSE(Shown(pot));
  for (const auto& bowl : kitchen->appetizerPlates) EXPECT_FALSE(Shown(bowl));
}

struct OffsetCase {
  bool tablet;
  float offset;
};

class HeldOffsetTest : public SandwichSetUpTest, public kitchenkit::WithCase<OffsetCase> {};

KITCHEN_TEST_P(HeldOffsetTest, TheHeldCopyFloatsAWholeShareOfTheScreenAboveTheFinger) {
  Global::isTablet = GetParam().tablet;
  // The offset is worked out from the device flag and the screen size during set-up, so both have
  // to be in place before Open().
  engine::Screen::SetSize(1920, 1080);
  Open();
  EXPECT_FLOAT_EQ(kitchen->offsetY, GetParam().offset);
}

// The comparison allows for rounding error and no more, so 37.5, exactly half of the phone's 75,
// would fail the tablet case.
KITCHEN_CASES(Device, HeldOffsetTest, kitchenkit::Cases(OffsetCase{false, 75.0f}, OffsetCase{true, 37.0f}));

// --- Pictures ---------------------------------------------------------------------------------

TEST_F(SandwichSetUpTest, PlateLayersShowThePictureOfTheirIngredientsLevelAndTheDownBreadTheBreads) {
  // Bread and ham get different levels and the rest stay at 0, so a layer that reads another
  // ingredient's level shows the wrong number. The bread row drives two layers, Bread and
  // DownBread.
  IngredientRow(K::kBread).upgradeLevel = 2;
  IngredientRow(K::kHam).upgradeLevel = 1;
  Open();
  engine::GameObject* item = PlateItem(0);
  EXPECT_EQ(SpriteNameOf(LayerOf(item, "Bread")), "rawBread_2");
  EXPECT_EQ(SpriteNameOf(LayerOf(item, "DownBread")), "rawDownBread_2");
  EXPECT_EQ(SpriteNameOf(LayerOf(item, "Ham")), "ham_1");
  EXPECT_EQ(SpriteNameOf(LayerOf(item, "Cheese")), "cheese_0");
  EXPECT_EQ(SpriteNameOf(LayerOf(item, "Onion")), "onion_0");
}

TEST_F(SandwichSetUpTest, TheSpriteBindingNamesAreTheStreetsOwn) {
  Open();
  using S = SandwichKitchenManagerSprites;
  EXPECT_EQ(S::grillSpritesName, (std::vector<std::string>{"Grill_0", "Grill_1", "Grill_2", "Grill_3"}));
  EXPECT_EQ(S::downBreadSpritesCookedName.at(3), "GrilledBread_Down_3");
  // The expected list is four copies of one name: burnt bread looks the same at each of its
  // levels, yet the list still needs an entry per level.
  EXPECT_EQ(S::breadSpritesBurntName, (std::vector<std::string>(4, "BurnedBread")));
  EXPECT_EQ(S::cheeseSpritesBurntName.at(0), "CheeseSlice_burnt");
  EXPECT_EQ(S::cookiesDeliverySpriteName.size(), 3u);
  EXPECT_EQ(S::colaDeliverySpriteName.at(2), "ColaGlasses_2");
  EXPECT_EQ(S::soupDeliverySpriteName.at(1), "Soup_1");
}

// --- The held copy's first frame --------------------------------------------------------------

struct PickUpCase {
  const char* name;
  engine::Vector3 before;
  engine::Vector3 after;
};

class PickUpSizeTest : public SandwichSetUpTest, public kitchenkit::WithCase<PickUpCase> {};

KITCHEN_TEST_P(PickUpSizeTest, TheHeldCopyIsSizedOnceByItsName) {
  const PickUpCase& c = GetParam();
  Open();
  auto* copy = scene.Object(c.name);
  copy->transform()->set_localScale(c.before);
  // Setting the held object and raising doScale stands in for a touch. The next frame does the
  // sizing by the object's name and lowers the flag again.
  kitchen->selectedObject = copy;
  kitchen->doScale = true;
  Step();
  const engine::Vector3 s = copy->transform()->localScale();
  EXPECT_NEAR(s.x, c.after.x, 1e-5f);
  EXPECT_NEAR(s.y, c.after.y, 1e-5f);
  EXPECT_NEAR(s.z, c.after.z, 1e-5f);
  EXPECT_FALSE(kitchen->doScale);
  // A second frame would expose a repeated sizing: the appetizer, already at 0.46, would grow
  // again by 1.15 to about 0.53.
  Step();
  EXPECT_NEAR(copy->transform()->localScale().x, c.after.x, 1e-5f) << "once only";
}

// The Appetizer case shows a relative change: 0.4 and 0.6 times 1.15 give 0.46 and 0.69, with z
// kept. The cheese grows by 1.75, from 0.4 and 0.2 to 0.7 and 0.35. Main Beverage goes from 0.5 to
// 1.2 and keeps its z of 2, while Item(Clone) ends with z at 1.
KITCHEN_CASES(Copy, PickUpSizeTest,
              kitchenkit::Cases(PickUpCase{"Item(Clone)", {0.5f, 0.5f, 2}, {1.3f, 1.3f, 1}},
                                PickUpCase{"Main Beverage", {0.5f, 0.5f, 2}, {1.2f, 1.2f, 2}},
                                PickUpCase{"Appetizer", {0.4f, 0.6f, 2}, {0.46f, 0.69f, 2}},
                                PickUpCase{"SpecialItem2", {1.0f, 1.0f, 1}, {1.15f, 1.15f, 1}},
                                PickUpCase{"Ingredient_Cheese_0(Clone)", {0.4f, 0.2f, 1}, {0.7f, 0.35f, 1}}),
              [](const testing::TestParamInfo<PickUpCase>& p) {
                // Test names may not hold brackets or spaces, so these are dropped: "Item(Clone)"
                // becomes ItemClone. The cast to unsigned char is needed because isalnum is
                // undefined for negative values.
                std::string n;
                for (char ch : std::string(p.param.name))
                  if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                return n;
              });

// --- The empty-grill watch --------------------------------------------------------------------

TEST_F(SandwichSetUpTest, TheGrillWatchFlagsFiveEmptySecondsInARowAndABusySlotStartsTheCountAgain) {
  Open();
  // The level screen starts the drinks when its goals close; the watch starts with them.
  contracts::Get<contracts::StreetKitchen>().StartPreparingMainBeverage();
  // The watch counts once a second. The extra 0.2 keeps the later checks clear of the moment of a
  // count, so small differences in frame time cannot change the result.
  RunGameSeconds(3.2f);
  EXPECT_EQ(kitchen->counterForEmptyGrill, 3);
  Grilled(GrillItem(1), 133)->GetComponent<ProductManager>()->isItemPrepared = false;  // raw counts as busy
  RunGameSeconds(1.0f);
  EXPECT_EQ(kitchen->counterForEmptyGrill, 0);
  // Product -1 marks the slot as empty again. Four more seconds bring the count from 0 to 4, so
  // the flag is still down, and the fifth raises it. Had the busy slot merely paused the count at
  // 3, the flag would already be up at the first check.
  GrillSandwich(1)->productID = -1;
  RunGameSeconds(4.0f);
  EXPECT_FALSE(Global::isGrillEmptyFor5Sec);
  RunGameSeconds(1.0f);
  EXPECT_TRUE(Global::isGrillEmptyFor5Sec);
  RunGameSeconds(3.0f);
  EXPECT_EQ(kitchen->counterForEmptyGrill, 5) << "the watch ends once its flag is set";
}

// --- The table top ----------------------------------------------------------------------------

struct TableTopCase {
  const char* what;
  std::vector<int> products;  // per plate, -1 empty
  bool different;
};

class TableTopTest : public SandwichSetUpTest, public kitchenkit::WithCase<TableTopCase> {};

KITCHEN_TEST_P(TableTopTest, EveryPlateMustHoldADifferentSandwich) {
  Open();
  // The product numbers are written straight into the plates' records, as the check compares those
  // and needs no cooked sandwich.
  for (int i = 0; i < kPlates; ++i) PlateSandwich(i)->productID = GetParam().products[static_cast<size_t>(i)];
  EXPECT_EQ(kitchen->CheckTableTopForDifferentDishes(), GetParam().different);
}

// OneEmpty has four different sandwiches and still fails, so a single empty plate is enough to
// refuse. In AllEmpty the -1 entries must not count as a match for a full table.
KITCHEN_CASES(Plates, TableTopTest,
              kitchenkit::Cases(TableTopCase{"AllDifferent", {133, 134, 135, 136, 137}, true},
                                TableTopCase{"OneEmpty", {133, 134, -1, 136, 137}, false},
                                TableTopCase{"TwoAlike", {133, 134, 134, 136, 137}, false},
                                TableTopCase{"AllEmpty", {-1, -1, -1, -1, -1}, false}),
              [](const testing::TestParamInfo<TableTopCase>& p) { return std::string(p.param.what); });

// --- The layout the grill and the plate composer read -----------------------------------------

TEST_F(SandwichSetUpTest, TheLiveKitchenAnswersItsLayoutAndTheResultScreensUnlock) {
  // The lambda fills in the layout that a scene would otherwise supply. One X offset differs from
  // zero, so reading entry 1 back as 0.1 also proves that the order is kept.
  Open([&](K& k) {
    k.sandwich_Item_OffsetForX = {0, 0.1f, 0, 0, 0, 0, 0, 0};
    k.sandwich_Item_OffsetForY = {0.2f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.05f};
    k.normalColor = engine::Color(0.9f, 0.8f, 0.7f, 1);
    k.itemPosition.layer1.push_back(scene.Object("BreadAnchor")->transform());
  });
  contracts::SandwichKitchen& layout = contracts::Get<contracts::SandwichKitchen>();
  EXPECT_EQ(layout.sandwich_Item_OffsetForY().size(), 8u);
  EXPECT_FLOAT_EQ(layout.sandwich_Item_OffsetForX()[1], 0.1f);
  EXPECT_FLOAT_EQ(layout.normalColor().g, 0.8f);
  EXPECT_EQ(layout.itemPositionLayer1(0), kitchen->itemPosition.layer1[0].get());
  // One anchor was added, so index 1 is past the end, and the answer is null instead of a read
  // outside the list.
  EXPECT_EQ(layout.itemPositionLayer1(1), nullptr);

  IngredientRow(K::kHam).unlockLevel = 4;
  // This has to be an ASSERT, since the next line dereferences the pointer and a null would crash
  // the whole test run.
  ASSERT_NE(engine::FindCurrentService<contracts::StreetKitchen>(), nullptr);
  // The level passed equals the row's unlock level of 4, so reaching it must be enough when the
  // call comes through the contract too.
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(4);
  EXPECT_EQ(Global::SandwichHamUnlocked(), 1);
}

// --- Timed windows ----------------------------------------------------------------------------

struct WindowCase {
  const char* method;
  int& (*counter)();
  const char* judge;
};

// These wrappers return references, so a case can hold a plain function pointer and the test can
// both set and read the global through it.
int& SandwichWindow() { return Global::TotalNoOfSandWichServedIn3Sec; }
int& ClientWindow() { return Global::totalNoOfClientsServedIn3SecondsInSandwich; }

class TimedWindowTest : public SandwichSetUpTest, public kitchenkit::WithCase<WindowCase> {};

KITCHEN_TEST_P(TimedWindowTest, TheCheckRunsByNameAndAnUnjudgedWindowCloses) {
  const WindowCase& c = GetParam();
  Open();
  c.counter() = 3;
  // The method is started by its name as text, so a rename that misses the name binding shows up
  // here at run time and not when compiling.
  kitchen->Invoke(c.method, 3.0f);
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_TRUE(calls.Has(std::string("Missions.") + c.judge));
  EXPECT_EQ(c.counter(), 3) << "a judged window is the mission's to close";

  // With the mission no longer judging, the kitchen must close the window itself, and the counter
  // falls from 3 to 0. The check has to be invoked again, as the first call has already run.
  missions->judged = false;
  kitchen->Invoke(c.method, 3.0f);
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_EQ(c.counter(), 0);
}

KITCHEN_CASES(Window, TimedWindowTest,
              kitchenkit::Cases(WindowCase{"ChecknoOfSandwichIn3Seconds", &SandwichWindow, "Serve4SandwichIn3Seconds"},
                                WindowCase{"CheckNoOfCustomerServedIn3Secs", &ClientWindow,
                                           "Serve4ClientsIn3SecondsInSandwich"}),
              [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.method); });

// --- The reset between levels -----------------------------------------------------------------

TEST_F(SandwichSetUpTest, TheResetEmptiesThePlatesDropsTheHandHidesTheCustomersAndForgetsTheOrders) {
  // Soup is unlocked so that its pot and bowls are in use and the reset has something to put back
  // there.
  ProductRow(K::kSoupEntry).unlockLevel = 0;
  Open();
  Grilled(PlateItem(0), 138);
  PlateItem(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("sandwich"));
  Grilled(GrillItem(1), 140);
  Guest g = Order(0, {138});
  // The Ref lets the test see the copy's destruction, because it reads false afterwards where a
  // raw pointer would dangle.
  engine::Ref<engine::GameObject> copy(scene.Object("Item(Clone)"));
  kitchen->selectedObject = copy;
  kitchen->itemSelected = PlateItem(0);
  kitchen->isItemSelected = true;
  kitchen->scaleX = kitchen->scaleY = 0.5f;
  // Each field is first given a value that differs from the one expected after the reset, so a
  // field the reset skips would show.
  kitchen->doScale = false;
  // The selected slab is static and belongs to no single kitchen, so a new kitchen object alone
  // would not clear it.
  K::selectedSlab = 2;
  kitchen->appetizerRaw[0]->SetActive(false);
  kitchen->appetizerPlates[0]->transform()->GetChild(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(
      Sprite("soup"));

  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  // A frame passes before the checks so that the destruction of the held copy can take effect.
  Step();

  for (int i = 0; i < kPlates; ++i) {
    const ProductManager* record = PlateSandwich(i);
    EXPECT_EQ(record->productID, -1);
    EXPECT_TRUE(record->ingredientIDs.empty());
    EXPECT_TRUE(record->spriteName.empty());
    EXPECT_EQ(SpriteNameOf(PlateItem(i)), "");
    EXPECT_FALSE(Shown(PlateItem(i)));
  }
  EXPECT_FALSE(Shown(GrillItem(1)));
  EXPECT_FALSE(copy) << "the held copy is destroyed";
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_FALSE(Shown(g.figure));
  // Orders are kept in two lists, and both must be emptied, or the next level would start with
  // guests from the last one.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0]));
  // Child 1 carries the soup picture. The reset clears the picture and leaves the bowl object
  // itself in place.
  EXPECT_EQ(SpriteNameOf(kitchen->appetizerPlates[0]->transform()->GetChild(1)->gameObject()), "");
}

}  // namespace
}  // namespace sandwichtest
