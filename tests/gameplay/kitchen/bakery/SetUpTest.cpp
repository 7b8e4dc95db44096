// The bakery kitchen's set-up: item unlocking by level, the stations for the
// bought levels and for the chef-event mode, the ovens and their lights, the
// held copy's first-frame sizing and the knives, the waffle timing, the coin
// lesson, the timed mission windows, the leftover test and the reset.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/BakeryKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/bakery/BakeryKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/level/session/CoinPieces.h"

namespace bakerytest {
namespace {

// Starts a bakery kitchen in a test scene and checks what it leaves behind in the station objects,
// the saved globals and the contract links. Most tests first write the table rows and the Global
// values, because set-up reads them, and then call Start and look at the kitchen's members. Later
// tests drive the started kitchen further, by stepping frames, by timed calls made by name or
// through the contracts, and read the fixture's call record for what reached the missions,
// achievements and lessons. The parameterised fixtures below share the same base and add one case
// each, so a rule can be tried on both sides of its limit.
class BakerySetUpTest : public BakeryKitchenTest {};

// --- Unlocking ------------------------------------------------------------------------------

struct UnlockCase {
  // Names the row in failure traces; no lookup depends on it.
  const char* item;
  bool product;  // a product entry, else an ingredient entry
  // Index into the product or the ingredient table, whichever the flag above picks.
  int entry;
  // Reads the saved unlock state as 0 or 1. A plain function pointer is enough because the lambdas
  // in the table capture nothing.
  int (*saved)();
  int BakeryKitchenManager::*flag;  // null: the waffle's bool flag
  // How far this unlock raises the total of unlocked items: 2 for the waffle, 1 for the other
  // rows.
  int items;
};

// Turns the waffle's saved bool into the 0 or 1 that the other getters return, so one comparison
// fits the whole table.
int SavedWaffle() { return Global::isBakeryWaffleUnlocked() ? 1 : 0; }

// The row order matters: the first test derives each unlock level from the position, so the waffle
// gets 5 and the donut 12. The item names are those of the bakery while the members keep other
// names, as with raspberry and bakeryStrawberry or gems and bakeryKiwi. Ingredient entries 0 and 2
// are absent because the square base and the butter cream show without an unlock.
const UnlockCase kUnlocks[] = {
    {"waffle", true, 1, &SavedWaffle, nullptr, 2},
    {"round base", false, 1, [] { return Global::BakeryRoundCakeBaseUnlocked(); },
     &BakeryKitchenManager::bakeryRoundCakeBase, 1},
    {"glaze", false, 3, [] { return Global::BakeryGlazeUnlocked(); }, &BakeryKitchenManager::bakeryGlaze, 1},
    {"raspberry", false, 4, [] { return Global::BakeryStrawberryUnlocked(); }, &BakeryKitchenManager::bakeryStrawberry,
     1},
    {"orange", false, 5, [] { return Global::BakeryPineappleUnlocked(); }, &BakeryKitchenManager::bakeryPineapple, 1},
    {"cherry", false, 6, [] { return Global::BakeryCherryUnlocked(); }, &BakeryKitchenManager::bakeryCherry, 1},
    {"gems", false, 7, [] { return Global::BakeryKiwiUnlocked(); }, &BakeryKitchenManager::bakeryKiwi, 1},
    {"donut", true, 2, [] { return Global::DonutUnlocked(); }, &BakeryKitchenManager::bakeryDonut, 1},
};

// A pointer to an int member cannot point at the waffle's bool, so a null pointer selects that
// flag here and yields it as 0 or 1.
int KitchenFlag(const BakeryKitchenManager& k, const UnlockCase& c) {
  return c.flag ? k.*c.flag : (k.bakeryWaffleUnlocked ? 1 : 0);
}

// Walks the levels up one at a time after a start below all of them, so each call can add just its
// own item. Rows already saved must not be counted again when a higher level passes them.
TEST_F(BakerySetUpTest, EachItemUnlocksOnceAtItsLevelSavedAndCounted) {
  // Item k unlocks at level 5 + k.
  for (const UnlockCase& c : kUnlocks)
    (c.product ? ProductRow(c.entry).unlockLevel : IngredientRow(c.entry).unlockLevel) =
        5 + static_cast<int>(&c - kUnlocks);
  // One below the lowest unlock level, 5, so Start itself must leave each row locked and the count
  // at 0.
  Global::levelNumber = 4;
  Start();
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(c.saved(), 0) << "below its level";
    EXPECT_EQ(KitchenFlag(*kitchen, c), 0);
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);

  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    // Taken anew for each row, so the difference below belongs to one call alone: 2 for the
    // waffle's call at level 5, then 1 for each of the seven calls at levels 6 to 12.
    const int before = Global::totalNumberOfItemsUnlocked();
    kitchen->CheckForItemUnlocking(5 + static_cast<int>(&c - kUnlocks));
    EXPECT_EQ(c.saved(), 1);
    EXPECT_EQ(KitchenFlag(*kitchen, c), 1);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked() - before, c.items);
  }
  const int total = Global::totalNumberOfItemsUnlocked();
  // The waffle's 2 plus seven items at 1 each.
  EXPECT_EQ(total, 9);
  // Level 50 lies above all eight thresholds, so the saved state is what keeps the items from
  // being counted twice.
  kitchen->CheckForItemUnlocking(50);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), total) << "a second call adds nothing";
}

// All rows share threshold 3 and the level is 9, so the check made during Start has to go through
// the whole table and not stop at the first match. The total must equal the one reached step by
// step.
TEST_F(BakerySetUpTest, CrossingEveryUnlockLevelAtOnceSetsEveryFlagInOneCall) {
  for (const UnlockCase& c : kUnlocks)
    (c.product ? ProductRow(c.entry).unlockLevel : IngredientRow(c.entry).unlockLevel) = 3;
  Global::levelNumber = 9;
  Start();
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(c.saved(), 1);
    EXPECT_EQ(KitchenFlag(*kitchen, c), 1);
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 9);
}

TEST_F(BakerySetUpTest, ALevelBelowEveryUnlockShowsOnlyTheSquareBaseAndTheButterCream) {
  // The rows get upgrade levels that differ from one another, so a station that read another row's
  // level would show the wrong picture. The glaze has level 2 but is still locked, and must stay
  // hidden in spite of it.
  Global::levelNumber = 1;
  IngredientRow(0).upgradeLevel = 2;
  IngredientRow(2).upgradeLevel = 1;
  IngredientRow(3).upgradeLevel = 2;
  Start();
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Shown(kitchen->squareCakeBase[level]), level == 0 || level == 2) << "the fixture shows level 0";
    // Level 0 is on from the fixture and level 1 is the bought one, so both show and levels 2 and
    // 3 do not.
    EXPECT_EQ(Shown(kitchen->butterCream[level]), level <= 1);
    EXPECT_FALSE(Shown(kitchen->appetizerRaw[level]));
    if (level > 0) {
      EXPECT_FALSE(Shown(kitchen->glaze[level])) << "a locked dressing takes no touch";
    }
  }
  for (const auto& plate : kitchen->appetizerPlates) EXPECT_FALSE(Shown(plate)) << "no waffle plates";
  EXPECT_FALSE(kitchen->donutTray->enabled());
  // The three square worktops open, the round ones stay locked.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(kitchen->slabLock[i]), i >= 3) << "worktop " << i;
  // The butter cream's pieces at its level; the fruit bowls stay off.
  for (const auto& piece : kitchen->butterCreamChunk[1].obj) EXPECT_TRUE(Shown(piece));
  for (const auto& piece : kitchen->glazeChunk[0].obj) EXPECT_FALSE(Shown(piece));
  // The bowl is the parent of the fruit pieces, so it is reached through one of them and judged by
  // its own sprite.
  EXPECT_FALSE(SpriteOn(kitchen->strawberryChunk[0].obj[0]->transform()->parent()->gameObject()));
}

TEST_F(BakerySetUpTest, UnlockedItemsShowTheirStationsBowlsPlatesAndTray) {
  for (const UnlockCase& c : kUnlocks)
    (c.product ? ProductRow(c.entry).unlockLevel : IngredientRow(c.entry).unlockLevel) = 1;
  ProductRow(1).upgradeLevel = 2;     // the waffle station at level 2
  ApplianceRow(3).upgradeLevel = 1;   // two of three waffle plates in use
  IngredientRow(6).upgradeLevel = 3;  // cherry pieces of level 3
  IngredientRow(3).upgradeLevel = 2;  // the glaze station at level 2
  Global::set_DonutCount(2);
  Global::levelNumber = 1;
  Start();
  // The round base's upgrade level is not raised in this test, so its level 0 station is the one
  // expected.
  EXPECT_TRUE(Shown(kitchen->roundCakeBase[0]));
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[2]));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* plate = kitchen->appetizerPlates[i].get();
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_TRUE(SpriteOn(plate));
    const float alpha = plate->GetComponent<engine::SpriteRenderer>()->color().a;
    // Plates in use number the appliance level plus one: level 1 gives plates 0 and 1 full
    // opacity. Plate 2 stays visible but is dimmed to 100/255, about 0.39, and carries its lock.
    EXPECT_FLOAT_EQ(alpha, i < 2 ? 1.0f : 100.0f / 255.0f);
    EXPECT_EQ(Child(plate, "Lock")->activeSelf(), i >= 2);
  }
  for (const auto& piece : kitchen->cherryChunk[3].obj) EXPECT_TRUE(Shown(piece));
  // The pieces shown are those of level 3, but the bowl is looked up from a level 0 piece.
  EXPECT_TRUE(SpriteOn(kitchen->cherryChunk[0].obj[0]->transform()->parent()->gameObject())) << "the bowl";
  for (const auto& piece : kitchen->glazeChunk[2].obj) EXPECT_TRUE(Shown(piece));
  // The dressings' stations at their levels, which the street builds hidden:
  // a glaze station that never showed kept the glazed cake's lesson waiting.
  EXPECT_TRUE(Shown(kitchen->glaze[2]));
  EXPECT_TRUE(Shown(kitchen->cherry[3]));
  EXPECT_TRUE(kitchen->donutTray->enabled());
}

// Unlocking and stock are separate: the donut's flag is 1 here, yet with no donuts left the tray
// must not take touches until a refill comes.
TEST_F(BakerySetUpTest, AnEmptyDonutTrayStaysShutAndShowsItsRefillButton) {
  ProductRow(2).unlockLevel = 1;
  Global::set_DonutCount(0);
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(kitchen->bakeryDonut, 1);
  EXPECT_FALSE(kitchen->donutTray->enabled());
  EXPECT_TRUE(kitchen->refillSpecialItem2->activeSelf());
  // A refill during the level opens the tray through the street kitchen's link.
  contracts::Get<contracts::StreetKitchen>().EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->donutTray->enabled());
}

struct RoundWorktopCase {
  // Counts worktops from number 0, the three square ones included. A capacity of 3 therefore opens
  // no round worktop, and 4 opens worktop 3.
  int capacity;
  std::vector<int> unlocked;  // worktops whose lock is hidden
};

// Joins the bakery fixture with a case, which the test body reads through GetParam.
class RoundWorktopTest : public BakeryKitchenTest, public kitchenkit::WithCase<RoundWorktopCase> {};

KITCHEN_TEST_P(RoundWorktopTest, TheRoundWorktopsOpenFromWorktop3UpToTheirCapacity) {
  IngredientRow(1).unlockLevel = 0;
  // The other levels hold 0, so a capacity read at the wrong level could not open the four or six
  // worktops that two of the cases expect.
  ApplianceRow(1).capacity = {GetParam().capacity, 0, 0, 0};
  Start();
  // Filled in rising order, which lets the comparison with the case's list check both the count
  // and which worktops they are.
  std::vector<int> open;
  for (int i = 0; i < 6; ++i)
    if (!Shown(kitchen->slabLock[i])) open.push_back(i);
  EXPECT_EQ(open, GetParam().unlocked);
}

KITCHEN_CASES(Capacity, RoundWorktopTest,
              kitchenkit::Cases(RoundWorktopCase{3, {0, 1, 2}}, RoundWorktopCase{4, {0, 1, 2, 3}},
                                RoundWorktopCase{6, {0, 1, 2, 3, 4, 5}}));

struct OvenCase {
  // Upgrade level of the oven appliance, counted from 0.
  int level;
  // Number of slots open from slot 0 up, always the level plus one in these cases.
  int open;
};

class OvenCountTest : public BakeryKitchenTest, public kitchenkit::WithCase<OvenCase> {};

// Each slot is checked four ways, because an open oven has to be active, take touches, hide its
// lock and show its open door together. At level 2, slots 0 to 2 are open and slot 3 is locked.
KITCHEN_TEST_P(OvenCountTest, OvenLevelLOpensLPlusOneSlots) {
  ApplianceRow(2).upgradeLevel = GetParam().level;
  // The slots are switched off through this hook, so an open slot found later was opened by the
  // set-up and not by the fixture.
  Start([](BakeryKitchenManager& k) {
    for (const auto& slot : k.pizzaOven) {
      slot->gameObject()->SetActive(false);
      slot->GetComponent<engine::BoxCollider>()->set_enabled(false);
    }
  });
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* slot = OvenSlot(i);
    const bool open = i < GetParam().open;
    EXPECT_EQ(slot->activeSelf(), open);
    EXPECT_EQ(slot->GetComponent<engine::BoxCollider>()->enabled(), open);
    EXPECT_EQ(Child(slot, "Locked")->activeSelf(), !open);
    EXPECT_EQ(Child(slot, "OpenDoor")->activeSelf(), open);
  }
}

KITCHEN_CASES(Level, OvenCountTest, kitchenkit::Cases(OvenCase{0, 1}, OvenCase{2, 3}, OvenCase{3, 4}));

// --- The chef-event mode ----------------------------------------------------------------------

TEST_F(BakerySetUpTest, TheChefEventModeUnlocksForItsReferenceLevelWithoutSavingOrCounting) {
  // Threshold 10 lies between the real level 1 and the event's level 12, so a set flag proves that
  // the event's level was the one compared.
  for (const UnlockCase& c : kUnlocks)
    (c.product ? ProductRow(c.entry).unlockLevel : IngredientRow(c.entry).unlockLevel) = 10;
  // Must exist before Start so that the set-up sees the event mode, and stays in scope until the
  // test ends.
  kitchenkit::ChefEventLevel event(12);
  Global::levelNumber = 1;
  // Taken after the test's own writes and right before Start, so the differences found below come
  // from the set-up.
  const kitchenkit::PrefsSnapshot before;
  Start();
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(KitchenFlag(*kitchen, c), 1);
    EXPECT_EQ(c.saved(), 0) << "nothing saved";
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0) << "nothing counted";
  // Only keys containing "Bakery" count as a failure; the set-up may change other preferences.
  for (const std::string& key : kitchenkit::PrefsSnapshot().ChangedSince(before))
    EXPECT_EQ(key.find("Bakery"), std::string::npos) << key;
}

// Each capacity list has its larger value in the last entry alone, so reading any lower level
// gives too few stations. Worktops come to 5, which leaves just worktop 5 locked, and the waffle
// plates to 3, which leaves none locked.
TEST_F(BakerySetUpTest, TheChefEventModeReadsLevel3TopCapacitiesAndHidesTheDonutTray) {
  for (const UnlockCase& c : kUnlocks)
    (c.product ? ProductRow(c.entry).unlockLevel : IngredientRow(c.entry).unlockLevel) = 0;
  ApplianceRow(0).capacity = {1, 1, 1, 3};  // worktops at the top level
  ApplianceRow(1).capacity = {3, 3, 3, 5};
  ApplianceRow(3).capacity = {1, 1, 1, 3};  // waffle plates at level 3
  // The event takes the oven's highest level in place of the bought one: 2 plus one gives slots 0
  // to 2, while slot 3 stays off.
  ApplianceRow(2).maxUpgradeLevel = 2;      // three ovens
  // Donuts are in stock, so a shut tray below is due to the event and not to an empty tray.
  Global::set_DonutCount(3);
  kitchenkit::ChefEventLevel event(12);
  Start([](BakeryKitchenManager& k) {
    for (const auto& slot : k.pizzaOven) slot->gameObject()->SetActive(false);
  });
  // Every upgrade-indexed station reads level 3.
  EXPECT_TRUE(Shown(kitchen->squareCakeBase[3]));
  EXPECT_TRUE(Shown(kitchen->butterCream[3]));
  EXPECT_TRUE(Shown(kitchen->roundCakeBase[3]));
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[3]));
  for (const auto& piece : kitchen->glazeChunk[3].obj) EXPECT_TRUE(Shown(piece));
  for (const auto& piece : kitchen->kiwiChunk[3].obj) EXPECT_TRUE(Shown(piece));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(kitchen->slabLock[i]), i == 5) << "worktop " << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Child(kitchen->appetizerPlates[i].get(), "Lock")->activeSelf(), false);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(OvenSlot(i)->activeSelf(), i < 3) << "oven " << i;
  EXPECT_FALSE(kitchen->donutTray->enabled()) << "no donuts in the event";
  // The tray's parent is switched off, which hides the whole station and not just its touch area.
  EXPECT_FALSE(donutTray->transform()->parent()->gameObject()->activeSelf()) << "the tray hidden";
}

// The counterpart of the event test, with the same three donuts in stock: the square base follows
// its bought level 1 instead of 3, and the tray stays active and open.
TEST_F(BakerySetUpTest, ANormalLevelReadsTheBoughtLevelsAndKeepsTheTray) {
  ProductRow(2).unlockLevel = 0;
  Global::set_DonutCount(3);
  IngredientRow(0).upgradeLevel = 1;
  Start();
  EXPECT_TRUE(Shown(kitchen->squareCakeBase[1]));
  EXPECT_FALSE(Shown(kitchen->squareCakeBase[3]));
  EXPECT_TRUE(kitchen->donutTray->enabled());
  EXPECT_TRUE(donutTray->transform()->parent()->gameObject()->activeSelf());
}

// --- Start of play ----------------------------------------------------------------------------

TEST_F(BakerySetUpTest, TheHeldCopyRidesThreePercentOfTheScreenHeightAboveTheFinger) {
  // Three percent of 1920 is 57.6, and the expected offset is 57, so the fraction is dropped. The
  // size is set first because the offset depends on it.
  engine::Screen::SetSize(1080, 1920);
  Start();
  kitchen->StartGameplay();
  EXPECT_FLOAT_EQ(kitchen->offsetY, 57.0f);
}

// The screen state has to change before Start, which is where it is looked at. Worktop 0's lock is
// a good witness, since a normal set-up hides it.
TEST_F(BakerySetUpTest, OffTheLevelScreenTheKitchenSetsUpNothing) {
  screenHost->currentStateID = StateID::MainMenuState;
  IngredientRow(0).upgradeLevel = 1;
  Start();
  EXPECT_FALSE(Shown(kitchen->squareCakeBase[1]));
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
}

// Two ovens are marked as baking but one of them is not unlocked, so that one must count as idle
// and show green. The flags are written directly, so the lights follow only once the contract call
// refreshes them.
TEST_F(BakerySetUpTest, EachOvenShowsRedWhileItBakesAndGreenOtherwise) {
  Start();
  Oven(1)->isBaking = true;
  Oven(2)->isBaking = true;
  Oven(2)->isUnlocked = false;
  contracts::Get<contracts::BakeryKitchen>().SetBakeryOvenOnOffLight();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kitchen->isCakeBaking[i], i == 1);
    EXPECT_EQ(Shown(kitchen->ovenRedLight[i]), i == 1);
    EXPECT_EQ(Shown(kitchen->ovenGreenLight[i]), i != 1);
  }
}

// Here the oven itself reports the change, at the start and at the end of baking, and the test
// never asks for a refresh.
TEST_F(BakerySetUpTest, AnOvenThatStartsOrFinishesBakingSwitchesItsLightThroughTheKitchen) {
  Start();
  Oven(2)->isEmpty = false;
  Oven(2)->set_enabled(true);  // as the release wakes the slot it puts a cake in
  Oven(2)->startNowBakery("20,22,");
  EXPECT_TRUE(Shown(kitchen->ovenRedLight[2]));
  EXPECT_FALSE(Shown(kitchen->ovenGreenLight[2]));
  // A neighbouring oven must keep its light when another one starts.
  EXPECT_FALSE(Shown(kitchen->ovenRedLight[1]));
  // The wait is bounded, so a cake that never finishes fails the test instead of hanging it.
  ASSERT_TRUE(RunUntil([&] { return !Oven(2)->isBaking; }, 6000)) << "the cake bakes";
  EXPECT_FALSE(Shown(kitchen->ovenRedLight[2]));
  EXPECT_TRUE(Shown(kitchen->ovenGreenLight[2]));
}

TEST_F(BakerySetUpTest, TheOvensReadTheKitchensCakeTints) {
  Start();
  // Changed after Start on purpose: the ovens receive a pointer to the kitchen's own colours, not
  // a copy, so a later change must be visible through the link.
  kitchen->burntColorGlaze = engine::Color(0.2f, 0.1f, 0.0f, 1.0f);
  const BakeryCakeColors* colors = contracts::Get<contracts::BakeryKitchen>().cakeColors();
  // The cast turns the kitchen into its colours base before comparing, since a base part may lie
  // at another address than the whole object.
  ASSERT_EQ(colors, static_cast<const BakeryCakeColors*>(kitchen));
  EXPECT_FLOAT_EQ(colors->burntColorGlaze.r, 0.2f);
}

TEST_F(BakerySetUpTest, LeavingAFinishedLevelUnlocksTheNextLevelsItemsThroughTheResultScreensLink) {
  // The glaze opens at level 2 and play starts at 1, so it is still locked after Start and opens
  // when the link is asked about 1 + 1.
  IngredientRow(3).unlockLevel = 2;
  Global::levelNumber = 1;
  Start();
  ASSERT_EQ(kitchen->bakeryGlaze, 0);
  // This lookup can return null when no kitchen is registered, so it is asserted before the call
  // through it.
  auto* link = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(link, nullptr);
  link->CheckForItemUnlocking(Global::levelNumber + 1);
  EXPECT_EQ(kitchen->bakeryGlaze, 1);
  EXPECT_EQ(Global::BakeryGlazeUnlocked(), 1);
}

TEST_F(BakerySetUpTest, AGoneKitchenTakesItsLinksAndTouchesWithIt) {
  Start();
  engine::Destroy(kitchen->gameObject());
  // Cleared before the frame runs, because the destroyed kitchen must not be reached through this
  // pointer any more.
  kitchen = nullptr;
  Step();
  EXPECT_EQ(BakeryKitchenManager::instance(), nullptr);
  EXPECT_EQ(TouchKitchens::Find(BakeryKitchenManager::kStreet), nullptr);
  EXPECT_EQ(contracts::Get<contracts::BakeryKitchen>().cakeColors(), nullptr);
  EXPECT_EQ(engine::FindCurrentService<contracts::StreetKitchen>(), nullptr);
  // Get still accepts calls without a kitchen, while FindCurrentService returns null. The empty
  // optional tells the caller that nobody answered, which differs from false, meaning that no food
  // is left.
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().CheckForDishRemainAtLevelEnd(), std::nullopt);
}

// --- The held copy's first frame --------------------------------------------------------------

struct SizeCase {
  // The object's name alone decides the size, so each case creates an object with exactly this
  // name.
  const char* name;
  // Scale before the frame. It differs from the expected size except in the cake base case, which
  // must stay as it was.
  engine::Vector3 start;
  engine::Vector3 size;
};

class HeldSizeTest : public BakeryKitchenTest, public kitchenkit::WithCase<SizeCase> {};

// doScale acts as a one-time request: the first frame with a held object carries it out and clears
// it, and the second frame must leave the scale alone.
KITCHEN_TEST_P(HeldSizeTest, TheFirstFrameSizesTheCopyByItsName) {
  Start();
  auto* copy = scene.Object(GetParam().name);
  copy->transform()->set_localScale(GetParam().start);
  kitchen->selectedObject = copy;
  kitchen->doScale = true;
  Step();
  EXPECT_FALSE(kitchen->doScale);
  const engine::Vector3 s = copy->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, GetParam().size.x);
  EXPECT_FLOAT_EQ(s.y, GetParam().size.y);
  EXPECT_FLOAT_EQ(s.z, GetParam().size.z);
  // The raspberry shows best why this step is needed: its x grows from 1 to 1.5, and a second pass
  // would make it 2.25.
  Step();
  EXPECT_FLOAT_EQ(copy->transform()->localScale().x, GetParam().size.x) << "once per pick";
}

// The raspberry is multiplied by 1.5 in x and y and keeps its z. The next five names get a fixed
// size whatever they had before, for instance 2 to 1.1 for "Item(Clone)". The cake base has no
// rule of its own and keeps its 2.
KITCHEN_CASES(Name, HeldSizeTest,
              kitchenkit::Cases(SizeCase{"Raspberry_0(Clone)", {1, 2, 3}, {1.5f, 3, 3}},
                                SizeCase{"Item(Clone)", {2, 2, 2}, {1.1f, 1.1f, 1}},
                                SizeCase{"ButterCream_0(Clone)", {2, 2, 2}, {1, 1, 1}},
                                SizeCase{"Appetizer", {2, 2, 2}, {1.25f, 1.25f, 1}},
                                SizeCase{"Main Beverage", {2, 2, 2}, {1.25f, 1.25f, 1}},
                                SizeCase{"SpecialItem2", {2, 2, 2}, {1.5f, 1.5f, 1}},
                                SizeCase{"Ingredient_CakeBaseSquare_0(Clone)", {2, 2, 2}, {2, 2, 2}}));

TEST_F(BakerySetUpTest, AHeldDressingHidesItsKnifeUntilTheFirstFrameAfterTheHold) {
  IngredientRow(2).upgradeLevel = 1;
  IngredientRow(3).unlockLevel = 0;
  Start();
  // The knife is the third piece of a dressing's chunk. The butter cream's is taken from level 1,
  // its bought level, and the glaze's from level 0.
  engine::GameObject* butterKnife = kitchen->butterCreamChunk[1].obj[2].get();
  engine::GameObject* glazeKnife = kitchen->glazeChunk[0].obj[2].get();
  ASSERT_TRUE(butterKnife->activeSelf());
  auto* copy = scene.Object("ButterCream_1(Clone)");
  kitchen->selectedObject = copy;
  kitchen->doScale = true;
  Step();
  // Only the knife of the dressing in hand goes. shouldEnableKnife remembers that one has to come
  // back, so the kitchen can restore it however the hold ended.
  EXPECT_FALSE(butterKnife->activeSelf());
  EXPECT_TRUE(glazeKnife->activeSelf());
  EXPECT_TRUE(kitchen->shouldEnableKnife);

  engine::Destroy(copy);  // whatever ended the hold
  // An empty hand together with the remembered flag is what brings the knife back in the next
  // frame, which then clears the flag.
  kitchen->selectedObject = nullptr;
  Step();
  EXPECT_TRUE(butterKnife->activeSelf());
  EXPECT_FALSE(kitchen->shouldEnableKnife);
}

TEST_F(BakerySetUpTest, AHeldWaffleShowsTheDeliveryPictureOfItsLevel) {
  ProductRow(1).upgradeLevel = 2;
  Start();
  auto* copy = scene.Object("Appetizer");
  // Gives the copy a different picture first, so the name found after the frame must have been set
  // by the kitchen.
  Drawn(copy, "raw");
  kitchen->selectedObject = copy;
  Step();
  EXPECT_EQ(SpriteNameOf(copy), "waffleDelivery_2");
}

// --- The waffle timing ------------------------------------------------------------------------

TEST_F(BakerySetUpTest, OnlyFifteenSecondsInARowOfAWaitingWaffleRunTheMissionCheck) {
  Start();
  // An ID of -1 stands for no product, so the counter must stay at 0 however long the game runs.
  waffle->GetComponent<ProductDetails>()->ID = -1;
  RunGameSeconds(3.0f);
  EXPECT_EQ(Global::waffleKeepOnTableTimeInSec, 0) << "no waffle waiting";

  waffle->GetComponent<ProductDetails>()->ID = 131;
  calls.Clear();
  // Stops one second short of the fifteen, the longest wait that must not yet run the check.
  ASSERT_TRUE(RunUntil([] { return Global::waffleKeepOnTableTimeInSec == 14; }, 2000));
  waffle->GetComponent<ProductDetails>()->ID = -1;  // served after 14 seconds
  RunGameSeconds(1.0f);
  // Taking the waffle away drops the count to 0 instead of pausing it, so the 14 seconds do not
  // carry over to the next waffle.
  EXPECT_EQ(Global::waffleKeepOnTableTimeInSec, 0);
  EXPECT_FALSE(calls.Has("Missions.CheckMissions"));

  waffle->GetComponent<ProductDetails>()->ID = 131;
  // Half a second more than the limit leaves room for the frame on which the counter ticks.
  RunGameSeconds(15.5f);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1);
  // The waffle is still there for another 20 seconds, long enough for a second run of fifteen, yet
  // the count of checks must stay at 1.
  RunGameSeconds(20.0f);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1) << "once per level";
}

TEST_F(BakerySetUpTest, AWaffleWhosePictureIsOffDoesNotCountAsWaiting) {
  Start();
  // The fixture's waffle keeps its ID here, so the hidden picture alone has to stop the counting.
  waffle->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  RunGameSeconds(4.0f);
  EXPECT_EQ(Global::waffleKeepOnTableTimeInSec, 0);
}

// --- The coin lesson --------------------------------------------------------------------------

class BakeryCoinLessonTest : public BakeryKitchenTest, public kitchenkit::WithCase<int> {};

// Tries one coin fewer and one more than three. When the lesson starts, it stops the level timer,
// asks for its display and freezes the game by setting the time scale to 0; otherwise none of this
// may happen.
KITCHEN_TEST_P(BakeryCoinLessonTest, OnlyExactlyThreePlacedCoinsStartTheLesson) {
  const int coins = GetParam();
  Start();
  // The kitchen takes the coins from this handler's list, so the handler and its coins must exist
  // before the check is called.
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 5; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    coin->AddComponent<CoinValue>()->placeID = i == 4 ? -1 : i;  // the fifth lies on no place
    // The fifth coin is active in each case but has place -1. With two placed coins, three are
    // therefore active and the lesson must still not start, which shows that places count and not
    // active coins.
    coin->SetActive(i < coins || i == 4);
    spawner->coinObj.push_back(coin);
  }
  kitchen->CheckAllCoinsCollected();
  Step(30);
  const bool starts = coins == 3;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(onBoarding->timerDisabled, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

KITCHEN_CASES(Counter, BakeryCoinLessonTest, kitchenkit::Cases(2, 3, 4));

TEST_F(BakerySetUpTest, TheCoinLessonStaysDoneOnceDone) {
  // Set before Start, with the same three placed coins that start the lesson above, so this flag
  // is the only thing holding it back.
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  Start();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 3; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    coin->AddComponent<CoinValue>()->placeID = i;
    spawner->coinObj.push_back(coin);
  }
  kitchen->CheckAllCoinsCollected();
  Step(30);
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// --- Timed mission windows, checked by name --------------------------------------------------

struct WindowCase {
  // Passed to Invoke as text, so the kitchen must keep a method callable under exactly this name.
  const char* method;
  float seconds;
  // Hands back the global counter itself rather than its value, so the test can both set and read
  // it.
  int& (*counter)();
  // Name under which the fixture records the call that the check makes to the missions.
  const char* judge;
};

class BakeryWindowTest : public BakeryKitchenTest, public kitchenkit::WithCase<WindowCase> {};

// Runs the check twice. When the missions judge the window, the counter is theirs to deal with and
// stays at 2; when they do not, the kitchen itself must set it to 0, or old serves would count in
// the next window.
KITCHEN_TEST_P(BakeryWindowTest, ACheckRunsByNameAndAnUnjudgedWindowClosesItsCounter) {
  const WindowCase& c = GetParam();
  Start();
  c.counter() = 2;
  kitchen->Invoke(c.method, c.seconds);
  // Stops a tenth of a second early, at 4.9 for a five-second window, to show that the check does
  // not run ahead of its delay.
  RunGameSeconds(c.seconds - 0.1f);
  EXPECT_FALSE(calls.Has(c.judge)) << "not before its time";
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_TRUE(calls.Has(c.judge));
  EXPECT_EQ(c.counter(), 2) << "the judge keeps what it judged";

  // Makes the missions answer that they judged nothing, which leads to the kitchen's other branch.
  missions->judged = false;
  c.counter() = 1;
  // The delay was tested above, so a short one is enough for the second run.
  kitchen->Invoke(c.method, 0.1f);
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_EQ(c.counter(), 0) << "a new window opens with the next serve";
}

// The method name also serves as the test's name, which GoogleTest requires to be unique and made
// of letters, digits and underscores.
KITCHEN_CASES(Method, BakeryWindowTest,
              kitchenkit::Cases(WindowCase{"ChecknoOfCakeServedIn5Seconds", 5,
                                           []() -> int& { return Global::noOfCakeServedIn5Seconds; },
                                           "Missions.Serve2CakesIn5Seconds"},
                                WindowCase{"ChecknoOfCakeServedIn8Seconds", 8,
                                           []() -> int& { return Global::TotalNoOfCakesServedIn8Sec; },
                                           "Missions.Serve4cakesin8seconds"},
                                WindowCase{"ChecknoOfHotChocolateIn5seconds", 5,
                                           []() -> int& { return Global::noOfHotCholteServedIn5sec; },
                                           "Missions.Serve2GlassesOfHotChocolateIn5seconds"},
                                WindowCase{"CheckNoOfPizzaServedIn10Seconds", 10,
                                           []() -> int& { return Global::noOfPizzaServedIn10Seconds; },
                                           "Missions.CheckNoOfPizzaServedIn10Seconds"},
                                WindowCase{"ChecknoOfLemonIcedTeaServedIn7Seconds", 7,
                                           []() -> int& { return Global::noOfLemonIcedTeaServedIn7Seconds; },
                                           "Missions.ChecknoOfLemonIcedTeaServedIn7Seconds"}),
              [](const testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.method); });

// Unlike the windows above, this one is passed to the achievements, so it has a test of its own
// and checks only that the call arrives.
TEST_F(BakerySetUpTest, TheCustomersServedIn3SecondsWindowGoesToTheAchievements) {
  Start();
  Global::noOfCustomerServedIn3Seconds = 1;
  kitchen->Invoke("CheckNoOfCustomerServedIn3Secs", 3);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  EXPECT_TRUE(calls.Has("Achievements.CheckCustomerServedIn3Sec"));
}

// --- The leftover test ------------------------------------------------------------------------

class LeftoverTest;

// Holds a function that takes the fixture, while the fixture's base needs this type complete. The
// forward declaration above breaks that circle.
struct LeftoverCase {
  // Also becomes the test's name, so it must be unique and contain no spaces.
  const char* what;
  // Puts one kind of leftover into the started kitchen.
  void (*leave)(LeftoverTest&);
  bool left;
};

// The helpers are republished as public because the leave functions are free functions and could
// not reach them as inherited protected members.
class LeftoverTest : public BakeryKitchenTest, public kitchenkit::WithCase<LeftoverCase> {
 public:
  using BakeryKitchenTest::BakedCakeInOven;
  using BakeryKitchenTest::BakedCakeOnWorktop;
  using BakeryKitchenTest::OvenSlot;
  using BakeryKitchenTest::WorktopRecord;
  engine::GameObject* Cup() { return cup; }
  engine::GameObject* Waffle() { return waffle; }
};

// The kitchen is asked directly and then through the contract, which wraps the same answer in an
// optional. A false there still means that a kitchen answered.
KITCHEN_TEST_P(LeftoverTest, FoodLeftInTheKitchenIsReportedToTheResultScreen) {
  Start();
  // The cup and the waffle are emptied first, since a ready one would count as leftover food and
  // hide what the case itself leaves.
  cup->GetComponent<ProductDetails>()->ID = -1;
  waffle->GetComponent<ProductDetails>()->ID = -1;
  GetParam().leave(*this);
  EXPECT_EQ(kitchen->CheckForDishRemainAtLevelEnd(), GetParam().left);
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().CheckForDishRemainAtLevelEnd(),
            std::optional<bool>(GetParam().left));
}

void LeaveNothing(LeftoverTest&) {}
void LeaveBakedCakeOnWorktop(LeftoverTest& t) { t.BakedCakeOnWorktop(4, 70); }
// Sets a product without marking it as prepared, so a cake still to be baked must not be reported.
void LeaveUnbakedCakeOnWorktop(LeftoverTest& t) { t.WorktopRecord(1)->productID = 70; }
void LeaveCup(LeftoverTest& t) { t.Cup()->GetComponent<ProductDetails>()->ID = 130; }
void LeaveWaffle(LeftoverTest& t) { t.Waffle()->GetComponent<ProductDetails>()->ID = 131; }
void LeaveBakedCakeInOven(LeftoverTest& t) { t.BakedCakeInOven(2, 70, kSquareBaseId); }
// The same baked cake as in the case before, but its slot is switched off, so the search must skip
// ovens that are not active.
void LeaveBakedCakeInUnusedOven(LeftoverTest& t) {
  t.BakedCakeInOven(2, 70, kSquareBaseId);
  t.OvenSlot(2)->SetActive(false);
}

KITCHEN_CASES(Station, LeftoverTest,
              kitchenkit::Cases(LeftoverCase{"Nothing", &LeaveNothing, false},
                                LeftoverCase{"BakedCakeOnWorktop", &LeaveBakedCakeOnWorktop, true},
                                LeftoverCase{"UnbakedCakeOnWorktop", &LeaveUnbakedCakeOnWorktop, false},
                                LeftoverCase{"ReadyCup", &LeaveCup, true},
                                LeftoverCase{"ReadyWaffle", &LeaveWaffle, true},
                                LeftoverCase{"BakedCakeInOven", &LeaveBakedCakeInOven, true},
                                LeftoverCase{"BakedCakeInOvenNotInUse", &LeaveBakedCakeInUnusedOven, false}),
              [](const testing::TestParamInfo<LeftoverCase>& param) { return std::string(param.param.what); });

// --- The reset --------------------------------------------------------------------------------

TEST_F(BakerySetUpTest, ResetProgressEmptiesEveryStationTheHandAndTheOrders) {
  // Opens the waffle and puts all three plates in use, as level 2 plus one is 3, so that the reset
  // has something to clear on each plate.
  ProductRow(1).unlockLevel = 0;
  ApplianceRow(3).upgradeLevel = 2;
  Start();
  OrderingGuest g = Order(0, {70});
  BakedCakeOnWorktop(2, 70);
  BakedCakeInOven(1, 98, kRoundBaseId);
  WorktopItem(2)->SetActive(true);
  // Checks that the plates do carry a waffle picture beforehand; without it the empty names at the
  // end would prove nothing.
  for (const auto& plate : kitchen->appetizerPlates) ASSERT_NE(SpriteNameOf(Child(plate.get(), "Waffle")), "");
  kitchen->appetizerRaw[0]->SetActive(false);
  auto* copy = scene.Object("Item(Clone)");
  copy->transform()->set_localScale({1.1f, 1.1f, 4});
  kitchen->selectedObject = copy;
  // The scale to give back to the held object. It differs from the copy's present 1.1, so the
  // restoring can be seen.
  kitchen->scaleX = 0.5f;
  kitchen->scaleY = 0.6f;
  // Left as it is after a pick has been sized. The reset must set it again, or the next held copy
  // would not get its size.
  kitchen->doScale = false;
  kitchen->itemSelected = WorktopItem(2);
  kitchen->isItemSelected = true;
  kitchen->plateParticleObject[0]->SetActive(true);

  kitchen->ResetProgress();

  for (int i : {2}) {
    ProductManager* record = WorktopRecord(i);
    EXPECT_EQ(record->productID, -1);
    EXPECT_FALSE(record->isItemPrepared);
    EXPECT_TRUE(record->ingredientIDs.empty());
    EXPECT_EQ(record->productPrice, 0);
    EXPECT_FALSE(SpriteOn(WorktopItem(i)));
    EXPECT_FALSE(WorktopItem(i)->activeSelf());
    // The worktop's own picture ends fully transparent, apart from the cake on it, which is
    // switched off.
    EXPECT_FLOAT_EQ(Worktop(i)->GetComponent<engine::SpriteRenderer>()->color().a, 0.0f);
  }
  auto* ovenRecord = OvenItem(1)->GetComponent<ProductManager>();
  EXPECT_EQ(ovenRecord->productID, -1);
  EXPECT_FALSE(ovenRecord->isItemPrepared);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->selectedObject);
  // Destruction is deferred to a later point in the frame, so the copy's scale can still be read
  // here. A Step before these lines would end that.
  EXPECT_TRUE(copy->pendingDestroy());
  EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 0.5f) << "the scale put back before the copy goes";
  EXPECT_FLOAT_EQ(copy->transform()->localScale().y, 0.6f);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FALSE(g.figure->activeSelf());
  // Both lists of orders have to be emptied, or a guest who is already hidden would still be
  // waiting for a cake.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  EXPECT_FALSE(kitchen->plateParticleObject[0]->activeSelf());
  EXPECT_TRUE(kitchen->appetizerRaw[0]->activeSelf()) << "the waffle station back";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(SpriteNameOf(Child(kitchen->appetizerPlates[i].get(), "Waffle")), "") << "plates in use cleared";
}

// Shows that the contract call reaches this kitchen's own reset; one worktop record is enough,
// since the test above covers the details.
TEST_F(BakerySetUpTest, TheResultScreenResetsTheKitchenThroughTheStreetKitchensLink) {
  Start();
  BakedCakeOnWorktop(0, 70);
  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  EXPECT_EQ(WorktopRecord(0)->productID, -1);
}

// The names are compared letter by letter, so the spelling in the tables must stay exactly as it
// is.
TEST_F(BakerySetUpTest, TheSpriteBindingFindsTheKitchensNameTables) {
  Start();
  EXPECT_EQ(BakeryKitchenManagerSprites::hotChocolateDeliverySpriteName,
            (std::vector<std::string>{"hotchocolateDelivery_0", "hotchocolateDelivery_1", "hotchocolateDelivery_2",
                                      "hotchocolateDelivery_3"}));
  EXPECT_EQ(BakeryKitchenManagerSprites::waffleDeliverySpriteName[3], "Waffle_3_Delivery");
  EXPECT_EQ(BakeryKitchenManagerSprites::donutDeliverySpriteName.size(), 3u);
  EXPECT_EQ(BakeryKitchenManagerSprites::glazeSquareSpriteName[1], "SqaureGlaze_1");
  EXPECT_EQ(BakeryKitchenManagerSprites::mButterCreamRoundSpriteName[2], "RoundBase_M_ButterCream");
  EXPECT_EQ(BakeryKitchenManagerSprites::cupShadowSpriteName, "HotChocalate shadow");
  // A search by the type that holds the tables must return the kitchen itself, which ties the two
  // together as one component.
  EXPECT_EQ(engine::FindObjectOfType<BakeryKitchenManagerSprites>(), kitchen);
}

TEST_F(BakerySetUpTest, ASecondKitchenInTheSceneLeavesTheFirstLive) {
  Start();
  // A counted handle and not a raw pointer, because the object may already be gone when it is
  // looked at below.
  engine::Ref<engine::GameObject> second;
  {
    // The inner block ends this scope before the frame runs, so the second kitchen is complete by
    // then.
    engine::ConstructionScope scope;
    second = engine::GameObject::Create("Second");
    second->AddComponent<BakeryKitchenManager>();
  }
  Step();
  EXPECT_EQ(BakeryKitchenManager::instance(), kitchen);
  // Accepts both outcomes, an object already gone or one still marked for destruction, as the
  // exact moment does not matter.
  EXPECT_TRUE(!second || second->pendingDestroy()) << "the second kitchen goes";
  // The second kitchen's removal must not take away the first one's touch registration, which is
  // looked up under the same key.
  EXPECT_EQ(TouchKitchens::Find(BakeryKitchenManager::kStreet), kitchen);
}

}  // namespace
}  // namespace bakerytest
