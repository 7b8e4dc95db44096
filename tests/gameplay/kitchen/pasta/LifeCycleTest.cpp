// The pasta kitchen's life cycle: one live kitchen, the links it serves while
// live, unlocking by level, the set-up of the stations for the bought levels
// (and level 3 in super-chef mode), the per-frame enlargement of a fresh
// selection, the drag offset by device, the particles and the dust bin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "PastaKitchenFixture.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/handover/HandOverLinks.h"

namespace pastatest {
namespace {

using engine::GameObject;

// The tests share one pattern. They shape the upgrade rows and the Global flags first, then call
// BuildKitchen, then run the part under test. A Step runs the whole first frame, while
// CheckForItemUnlocking and StartGameplay run the unlocking or the station set-up alone. Keep that
// order: a row or flag changed after the call that reads it has no effect until the next such
// call.
class LifeCycleTest : public PastaKitchenTest {
 protected:
  void SetUp() override {
    PastaKitchenTest::SetUp();
    failOnLoggedException = true;
  }
  // Reads the object's own switch, not its parents', so a piece under a switched-off parent still
  // counts as shown. A null object counts as not shown, which means EXPECT_FALSE(Shown(x)) also
  // passes when x is missing.
  static bool Shown(GameObject* go) { return go && go->activeSelf(); }
  static bool Shown(const engine::Ref<GameObject>& go) { return Shown(go.get()); }
  static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->activeSelf(); }

  // Every unlock level out of reach, so a test opens only what it means to.
  void LockEverything() {
    // Covers the same seven entries as the unlock table below: four ingredients, one appliance and
    // two products. 99 lies above every level that a test calling this helper goes on to check,
    // the highest being 40.
    for (int entry : {2, 3, 4, 6}) IngredientRow(entry).unlockLevel = 99;
    ApplianceRow(6).unlockLevel = 99;
    for (int entry : {1, 5}) ProductRow(entry).unlockLevel = 99;
  }
  // Sets the saved flag directly, so white pasta counts as open without a level check and without
  // adding to the count of unlocked items.
  void UnlockWhitePasta() { Global::set_WhiteSaucePastaUnlocked(1); }
  // Gives all four upgrade levels the same capacity, so the result doesn't depend on which level
  // the row is at.
  void SetAllCapacities(int entry, int n) { ApplianceRow(entry).capacity = {n, n, n, n}; }

  bool WhitePlateDressed(int plate) {
    // Needs both signs of a plate in use: the lock is gone and layer 4 carries the white pasta
    // picture. The name ends in the level, so this holds only while ingredient 4 is at level 0.
    return !Shown(kitchen->slabLock[static_cast<size_t>(plate)]) &&
           SpriteNameOf(Layer(plate, 4)) == "whiteSauceBoiledPasta_0";
  }
};

// --- One live kitchen -------------------------------------------------------------------

TEST_F(LifeCycleTest, TheFirstKitchenStaysLiveAndServesTheRouterAndTheLinksUntilItGoes) {
  // Set beforehand so that the expectation below shows the kitchen clearing it while it is being
  // built, before any frame has run.
  Global::isTapped = true;
  BuildKitchen();
  EXPECT_EQ(KitchenManager::instance(), kitchen);
  EXPECT_FALSE(Global::isTapped);
  EXPECT_EQ(TouchKitchens::Find(KitchenManager::kStreet), kitchen);
  ASSERT_NE(engine().FindService<contracts::StreetKitchen>(), nullptr);

  // A second kitchen in the scene goes at once; the first keeps everything.
  KitchenManager* second = engine::GameObject::Create("SecondKitchen")->AddComponent<KitchenManager>();
  // A Ref is taken while the second kitchen still exists, because the raw pointer can't be tested
  // once the object is destroyed. The Ref then reads as empty.
  engine::Ref<GameObject> secondObject(second->gameObject());
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(KitchenManager::instance(), kitchen);
  // The second kitchen's destruction must not take the first one's registrations with it. Clean-up
  // that cleared the router entry or the service without checking whose they were would fail here.
  EXPECT_EQ(TouchKitchens::Find(KitchenManager::kStreet), kitchen);
  EXPECT_NE(engine().FindService<contracts::StreetKitchen>(), nullptr);

  engine::Destroy(kitchen->gameObject());
  Step();
  // The fixture's pointer is cleared once the frame has carried out the destruction. The checks
  // that follow go through static look-ups and the service registry, never through the destroyed
  // kitchen.
  kitchen = nullptr;
  EXPECT_EQ(KitchenManager::instance(), nullptr);
  EXPECT_EQ(TouchKitchens::Find(KitchenManager::kStreet), nullptr);
  EXPECT_EQ(engine().FindService<contracts::StreetKitchen>(), nullptr);
}

TEST_F(LifeCycleTest, QuittingForgetsTheKitchen) {
  BuildKitchen();
  // Called directly and with no Step, so the instance has to be cleared by the quit handler
  // itself. The kitchen object has not been destroyed at this point.
  kitchen->OnApplicationQuit();
  EXPECT_EQ(KitchenManager::instance(), nullptr);
}

TEST_F(LifeCycleTest, TheAutoCookerReplacesThePansAndTheSauceSources) {
  // The flag has to be set before the build. No frame runs in this test, so the swap between pans
  // and auto-cooker happens while the kitchen is being built, not in the first frame's set-up.
  Global::set_isAutoCookerEnabledForPasta(true);
  BuildKitchen();
  EXPECT_FALSE(kitchen->fryingPanParentObj->gameObject()->activeSelf());
  for (auto& sauce : kitchen->ingredientSauce) EXPECT_FALSE(Shown(sauce));
  EXPECT_TRUE(Shown(kitchen->autoCooker));
}

TEST_F(LifeCycleTest, WithoutTheAutoCookerThePansAreShown) {
  // The callback switches the pans' parent off during the build, so finding it on afterwards
  // proves that the kitchen turned it on rather than that it was never touched.
  BuildKitchen({}, [](KitchenManager& k) { k.fryingPanParentObj->gameObject()->SetActive(false); });
  EXPECT_TRUE(kitchen->fryingPanParentObj->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(kitchen->autoCooker));
}

TEST_F(LifeCycleTest, TheLinksReachTheLiveKitchen) {
  BuildKitchen();
  Step();
  // The glow is switched on by hand after the first frame, so the call through the service has
  // something to turn off.
  kitchen->plateParticleObject[1]->SetActive(true);
  engine().FindService<contracts::StreetKitchen>()->DisableAllParticles();
  EXPECT_FALSE(Shown(kitchen->plateParticleObject[1]));

  auto* bin = kitchen->dustbin->GetComponent<engine::BoxCollider>();
  engine().FindService<contracts::StreetKitchen>()->DisableDustBinCollider();
  EXPECT_FALSE(bin->enabled());
  engine().FindService<contracts::StreetKitchen>()->EnableDustBinCollider();
  EXPECT_TRUE(bin->enabled());

  auto* customers = engine().FindService<contracts::StreetKitchen>();
  EXPECT_EQ(customers->dustbin(contracts::StreetKitchenId::KitchenManager), kitchen->dustbin.get());
  // Asking with another kitchen's id yields null rather than this kitchen's bin, so a caller can't
  // be handed the wrong street's object.
  EXPECT_EQ(customers->dustbin(contracts::StreetKitchenId::PizzaKitchenManager), nullptr);

  GameObject* source = scene.Object("Source");
  kitchen->itemSelected = source;
  EXPECT_EQ(engine().FindService<contracts::StreetKitchen>()->itemSelected(), source);
}

// --- The first frame ------------------------------------------------------------------------

TEST_F(LifeCycleTest, BehindAMenuTheFirstFrameUnlocksAndSetsUpNothing) {
  // The screen must be chosen before the Step, since that first frame decides by it whether to
  // unlock and set up. Slab lock 0 still on and pan 0 still hidden are the untouched starting
  // state; the next test sees both reversed on the level screen.
  UseScreen(StateID::MainMenuState);
  Global::levelNumber = 50;
  BuildKitchen();
  Step();
  EXPECT_FALSE(Global::isAppetizerUnlocked());
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  EXPECT_FALSE(Shown(kitchen->ingredients0[0]));
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
  EXPECT_FALSE(Shown(Pan(0)));
}

TEST_F(LifeCycleTest, OnTheLevelScreenTheFirstFrameUnlocksForTheLevelAndSetsUpTheStations) {
  LockEverything();
  // The unlock level equals the level being played, so this also pins down that reaching the level
  // is enough. Entry 3 stays at 99 and must remain locked in the same frame.
  IngredientRow(2).unlockLevel = 4;  // cheese at level 4
  Global::levelNumber = 4;
  BuildKitchen();
  Step();
  EXPECT_EQ(Global::Ingredient2Unlocked(), 1);
  EXPECT_EQ(Global::Ingredient3Unlocked(), 0);
  EXPECT_TRUE(Shown(kitchen->ingredients0[0]));
  EXPECT_TRUE(Shown(kitchen->ingredients1_Raw[0]));
  EXPECT_FALSE(Shown(kitchen->slabLock[0]));
  EXPECT_TRUE(Shown(Pan(0)));
  // The cheese unlocked in this frame is on the counter already: unlocking runs before the set-up.
  EXPECT_TRUE(Shown(kitchen->sandwichCheeseChunk[0].obj[0]));
  EXPECT_FALSE(Shown(kitchen->sandwichLettuceChunk[0].obj[0]));
}

// --- Unlocking by level -----------------------------------------------------------------------

struct UnlockCase {
  // One item that opens by level. The test sets its unlock level through one function and reads
  // its flag through another, so the same body serves items kept in different tables and stored as
  // either a bool or a number.
  const char* item;
  std::function<void(kitchenkit::UpgradeTables&, int)> setUnlockLevel;
  std::function<bool()> unlocked;
  // How much the running total grows when the item opens: 2 for the appetizer and the white pasta,
  // 1 for the other five. Together that is 2 + 2 + 5 = 9, the total the late-level scene test
  // expects.
  int counted;
};

class UnlockTableTest : public LifeCycleTest, public kitchenkit::WithCase<UnlockCase> {};

KITCHEN_TEST_P(UnlockTableTest, TheUnlockLevelOpensTheItemOnceAndOneBelowDoesNot) {
  const UnlockCase& c = GetParam();
  // Everything is locked first and then one item is brought down to 7. The others stay at 99, so
  // the total below can come from this item alone.
  LockEverything();
  c.setUnlockLevel(*upgrades, 7);
  BuildKitchen();

  // Level 6 against an unlock level of 7 is the last level that must leave the item closed; the
  // check at 7 then covers the other side of the boundary.
  kitchen->CheckForItemUnlocking(6);
  EXPECT_FALSE(c.unlocked());
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);

  kitchen->CheckForItemUnlocking(7);
  EXPECT_TRUE(c.unlocked());
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), c.counted);

  // Every later check, at this level or above, finds it open already.
  kitchen->CheckForItemUnlocking(7);
  // The total must grow when an item goes from locked to open, not whenever its level has been
  // reached. Otherwise the second check at 7 and the one at 12 would each add to it again.
  kitchen->CheckForItemUnlocking(12);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), c.counted);
}

// The table keys are pairs of street and catalogue entry. The entries have to match those in
// LockEverything: an item missing there would keep the fixture's own unlock level and could open
// in another item's case.
KITCHEN_CASES(Items, UnlockTableTest,
              kitchenkit::Cases(UnlockCase{"appetizer",
                                           [](kitchenkit::UpgradeTables& u, int l) {
                                             u.products[{0, 1}].unlockLevel = l;
                                           },
                                           [] { return Global::isAppetizerUnlocked(); }, 2},
                                UnlockCase{"whitePasta",
                                           [](kitchenkit::UpgradeTables& u, int l) {
                                             u.ingredients[{0, 4}].unlockLevel = l;
                                           },
                                           [] { return Global::WhiteSaucePastaUnlocked() == 1; }, 2},
                                UnlockCase{"basil",
                                           [](kitchenkit::UpgradeTables& u, int l) {
                                             u.ingredients[{0, 6}].unlockLevel = l;
                                           },
                                           [] { return Global::isBasilUnlocked(); }, 1},
                                UnlockCase{"foodWarmer",
                                           [](kitchenkit::UpgradeTables& u, int l) {
                                             u.appliances[{0, 6}].unlockLevel = l;
                                           },
                                           [] { return Global::isFoodWarmerUnlocked(); }, 1},
                                UnlockCase{"cheese",
                                           [](kitchenkit::UpgradeTables& u, int l) {
                                             u.ingredients[{0, 2}].unlockLevel = l;
                                           },
                                           [] { return Global::Ingredient2Unlocked() == 1; }, 1},
                                UnlockCase{"olive",
                                           [](kitchenkit::UpgradeTables& u, int l) {
                                             u.ingredients[{0, 3}].unlockLevel = l;
                                           },
                                           [] { return Global::Ingredient3Unlocked() == 1; }, 1},
                                UnlockCase{"cheesecake",
                                           [](kitchenkit::UpgradeTables& u, int l) {
                                             u.products[{0, 5}].unlockLevel = l;
                                           },
                                           [] { return Global::IsSpecialItem_2_Unlocked() == 1; }, 1}),
              [](const auto& p) { return std::string(p.param.item); });

TEST_F(LifeCycleTest, ItemsUnlockedEarlierAreNotCountedAgain) {
  LockEverything();
  IngredientRow(2).unlockLevel = 3;
  // With entry 2 due at level 3 and a check at level 10, a locked cheese would open and be
  // counted. The flag already being set is what keeps the total at 0.
  Global::set_Ingredient2Unlocked(1);  // a save from an earlier session
  BuildKitchen();
  kitchen->CheckForItemUnlocking(10);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
}

// A catalogue row that is not there used to read as unlock level 0, so the
// first level's check opened the item and saved it as unlocked for good; a
// catalogue that failed to load did that for every item at once.
struct DamagedCatalogue {
  // One way of damaging the tables, with the number of reports it must cause. The damage is a
  // function because it has to run on the fixture's tables after they have been locked.
  const char* name;
  std::function<void(kitchenkit::UpgradeTables&)> damage;
  size_t missingRows;  // each reported once
};

class DamagedCatalogueTest : public LifeCycleTest, public kitchenkit::WithCase<DamagedCatalogue> {};

KITCHEN_TEST_P(DamagedCatalogueTest, KeepsItsItemsLockedSavesNothingAndReportsEachMissingRowOnce) {
  const DamagedCatalogue& c = GetParam();
  // The locking comes before the damage, so the rows that survive sit at 99 and stay closed even
  // at level 40. An item that opens can then only be one whose row was removed.
  LockEverything();
  c.damage(*upgrades);
  BuildKitchen();
  // Taken after the build, so whatever the build itself stores isn't blamed on the checks. The log
  // capture starts here for the same reason and sees just the three checks below.
  const std::vector<std::string> keysBefore = engine::PlayerPrefs::store().Keys();
  engine::LogCapture log;

  // Level 1 is checked twice to show that a missing row is reported once per row, not once per
  // check. Level 40 then shows that a high level doesn't open the item either.
  for (int level : {1, 1, 40}) kitchen->CheckForItemUnlocking(level);

  EXPECT_FALSE(Global::isAppetizerUnlocked());
  EXPECT_EQ(Global::WhiteSaucePastaUnlocked(), 0);
  EXPECT_FALSE(Global::isBasilUnlocked());
  EXPECT_FALSE(Global::isFoodWarmerUnlocked());
  EXPECT_EQ(Global::Ingredient2Unlocked(), 0);
  EXPECT_EQ(Global::Ingredient3Unlocked(), 0);
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked(), 0);
  EXPECT_EQ(engine::PlayerPrefs::store().Keys(), keysBefore) << "something was saved";
  size_t reports = 0;
  // A message counts only if it contains both phrases, so other log output doesn't disturb the
  // number. Rewording the kitchen's message means changing these two strings as well.
  for (const auto& m : log.messages())
    reports += m.text.find("The upgrade catalogue has no") != std::string::npos &&
               m.text.find("the item stays locked") != std::string::npos;
  EXPECT_EQ(reports, c.missingRows);
}

// An empty catalogue gives 7 reports: ingredients 2, 3, 4 and 6, appliance 6, and products 1 and
// 5. An item added to the unlock check raises this number.
KITCHEN_CASES(Catalogues, DamagedCatalogueTest,
              kitchenkit::Cases(DamagedCatalogue{"withoutTheWhitePastaRow",
                                                 [](kitchenkit::UpgradeTables& u) {
                                                   u.ingredients.erase({0, 4});
                                                 },
                                                 1},
                                DamagedCatalogue{"withoutTheAppetizerAndFoodWarmerRows",
                                                 [](kitchenkit::UpgradeTables& u) {
                                                   u.products.erase({0, 1});
                                                   u.appliances.erase({0, 6});
                                                 },
                                                 2},
                                DamagedCatalogue{"thatFailedToLoad",
                                                 [](kitchenkit::UpgradeTables& u) {
                                                   u.ingredients.clear();
                                                   u.appliances.clear();
                                                   u.products.clear();
                                                 },
                                                 7}),
              [](const auto& p) { return std::string(p.param.name); });

TEST_F(LifeCycleTest, UnlockingShowsTheSourcesOfTheBoughtLevels) {
  LockEverything();
  // Most rows get different levels, so the index that lights up shows which row was read. Entry 0
  // at level 2 must show ingredients0[2], and entry 1 at level 1 must show ingredients1_Raw[1].
  IngredientRow(0).upgradeLevel = 2;
  IngredientRow(1).upgradeLevel = 1;
  IngredientRow(4).upgradeLevel = 3;
  IngredientRow(5).upgradeLevel = 0;
  BuildKitchen();

  // Nothing can open at level 1 here, yet the sources still appear. The check also refreshes what
  // is on the counter, independently of whether it unlocked something.
  kitchen->CheckForItemUnlocking(1);
  EXPECT_TRUE(Shown(kitchen->ingredients0[2]));
  EXPECT_FALSE(Shown(kitchen->ingredients0[0]));
  EXPECT_TRUE(Shown(kitchen->ingredients1_Raw[1]));
  EXPECT_FALSE(Shown(kitchen->ingredients4[3]));  // white pasta still locked

  // The flag changes but the level doesn't, and the second check still brings out the white pasta
  // at index 3 and its raw sauce at index 0. The display follows the flags on every call.
  UnlockWhitePasta();
  kitchen->CheckForItemUnlocking(1);
  EXPECT_TRUE(Shown(kitchen->ingredients4[3]));
  EXPECT_TRUE(Shown(kitchen->ingredients5_Raw[0]));
}

TEST_F(LifeCycleTest, AFoodWarmerOfTwoShowsSlotsZeroAndOneAndTheBodyForTwo) {
  LockEverything();
  Global::set_isFoodWarmerUnlocked(true);
  ApplianceRow(6).upgradeLevel = 1;
  // The row's level picks from this list: level 1 reads 2, so slots 0 and 1 open and slot 2 stays
  // hidden. Reading the first element instead would open a single slot.
  ApplianceRow(6).capacity = {1, 2, 3, 3};
  BuildKitchen();
  kitchen->CheckForItemUnlocking(1);
  EXPECT_TRUE(Shown(kitchen->storage[0]));
  EXPECT_TRUE(Shown(kitchen->storage[1]));
  EXPECT_FALSE(Shown(kitchen->storage[2]));
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer->sprite(), kitchen->foodWarmerSprites[1]);
}

TEST_F(LifeCycleTest, AppetizerPlatesBeyondTheCapacityStayFadedAndLocked) {
  LockEverything();
  Global::set_isAppetizerUnlocked(true);
  // Two rows work together here. Product 1's level selects which raw appetizer is shown, while
  // appliance 3's capacity decides how many plates are usable.
  ProductRow(1).upgradeLevel = 2;
  SetAllCapacities(3, 2);
  BuildKitchen();
  // Switched off beforehand so that the loop proves a plate beyond the capacity is turned on,
  // faded and locked, and not simply left as it was.
  kitchen->appetizerPlates[2]->SetActive(false);
  kitchen->CheckForItemUnlocking(1);

  EXPECT_TRUE(Shown(kitchen->appetizerRaw[2]));
  for (int i = 0; i < 3; ++i) {
    GameObject* plate = kitchen->appetizerPlates[static_cast<size_t>(i)].get();
    EXPECT_TRUE(Shown(plate)) << i;
    const engine::Color tint = plate->GetComponent<engine::SpriteRenderer>()->color();
    // The lock is looked up as the plate's first child, so the order of the children matters.
    // Plates 0 and 1 must be fully opaque with the lock off; plate 2 keeps its lock and is drawn
    // at about 39 percent opacity.
    GameObject* lock = plate->transform()->GetChild(0)->gameObject();
    if (i < 2) {
      EXPECT_FLOAT_EQ(tint.a, 1.0f) << i;
      EXPECT_FALSE(Shown(lock)) << i;
    } else {
      EXPECT_NEAR(tint.a, 0.39215687f, 1e-6f);
      EXPECT_TRUE(Shown(lock));
    }
  }
}

// --- Station set-up ---------------------------------------------------------------------------

TEST_F(LifeCycleTest, RedPlatesInUseGetTheirLayersAtTheBoughtLevels) {
  // A capacity of 2 puts plates 0 and 1 in use. Plate 2 is the control: it keeps its lock and the
  // placeholder picture "layer", which shows that the set-up stopped at the capacity.
  SetAllCapacities(0, 2);
  IngredientRow(0).upgradeLevel = 2;
  IngredientRow(1).upgradeLevel = 1;  // the sauce layer follows the base's level
  BuildKitchen();
  kitchen->StartGameplay();

  for (int plate : {0, 1}) {
    EXPECT_FALSE(Shown(kitchen->slabLock[static_cast<size_t>(plate)])) << plate;
    EXPECT_EQ(SpriteNameOf(Layer(plate, 0)), "redSauceBoiledPasta_2");
    // The base is at level 2 and the sauce at level 1, so the suffix 2 can only have come from the
    // base's row. Cheese and olive end in 0.
    EXPECT_EQ(SpriteNameOf(Layer(plate, 1)), "redSauce_2");
    EXPECT_EQ(SpriteNameOf(Layer(plate, 2)), "cheese_0");
    EXPECT_EQ(SpriteNameOf(Layer(plate, 3)), "olive_0");
  }
  EXPECT_TRUE(Shown(kitchen->slabLock[2]));
  EXPECT_EQ(SpriteNameOf(Layer(2, 0)), "layer");
}

struct WhitePlateCase {
  // The capacity is an end index over red and white plates together, not a count of white ones.
  // White plates run from 3 up to capacity - 1, so 4 opens plate 3 alone and 5 opens plates 3 and
  // 4.
  int capacity;
  std::vector<int> dressed;
};

class WhitePlateTest : public LifeCycleTest, public kitchenkit::WithCase<WhitePlateCase> {};

KITCHEN_TEST_P(WhitePlateTest, WhitePlatesStartAtIndexThreeAndEndBeforeTheCapacity) {
  SetAllCapacities(4, GetParam().capacity);
  // Needed for every case: while white pasta is locked the plates are left alone whatever the
  // capacity, and the cases of 4 and 5 would then fail.
  UnlockWhitePasta();
  BuildKitchen();
  kitchen->StartGameplay();
  for (int plate : {3, 4}) {
    const bool expected =
        std::find(GetParam().dressed.begin(), GetParam().dressed.end(), plate) != GetParam().dressed.end();
    EXPECT_EQ(WhitePlateDressed(plate), expected) << "plate " << plate;
  }
}

// 0 and 3 both have to give an empty range. A loop that took the capacity as a count of white
// plates would wrongly dress plates 3 and 4 for a capacity of 3.
KITCHEN_CASES(Capacities, WhitePlateTest,
              kitchenkit::Cases(WhitePlateCase{0, {}}, WhitePlateCase{3, {}}, WhitePlateCase{4, {3}},
                                WhitePlateCase{5, {3, 4}}));

TEST_F(LifeCycleTest, LockedWhitePastaLeavesTheWhitePlatesAndPansAlone) {
  // With these capacities plates 3 and 4 and pans 4 and 5 would all be in range, so the lock on
  // white pasta is what holds them back.
  SetAllCapacities(4, 5);
  SetAllCapacities(5, 6);
  BuildKitchen();
  kitchen->StartGameplay();
  EXPECT_FALSE(WhitePlateDressed(3));
  EXPECT_FALSE(Shown(Pan(4)));
}

TEST_F(LifeCycleTest, PansInUseAreShownWithTheBodyAndRawSauceOfTheirLevels) {
  // Red pans run from index 0 to the capacity of appliance 1, white pans from index 4 to the
  // capacity of appliance 5. The values 2 and 5 therefore show pans 0, 1 and 4 and leave 2, 3 and
  // 5 hidden.
  SetAllCapacities(1, 2);
  SetAllCapacities(5, 5);  // one white pan: index 4
  // Pan bodies take their level from the appliance rows and raw sauces from the ingredient rows.
  // The levels differ within each pair, 1 with 2 and 3 with 1, so swapping the two sources would
  // show up in the picture names.
  ApplianceRow(1).upgradeLevel = 1;
  IngredientRow(1).upgradeLevel = 2;
  ApplianceRow(5).upgradeLevel = 3;
  IngredientRow(5).upgradeLevel = 1;
  UnlockWhitePasta();
  BuildKitchen();
  kitchen->StartGameplay();

  for (int pan : {0, 1}) {
    EXPECT_TRUE(Shown(Pan(pan)));
    EXPECT_EQ(SpriteNameOf(Pan(pan)), "redSaucePan_1");
    // The pan's picture is set on the body and on its content object alike; the sauce is a further
    // child found by name below the content.
    EXPECT_EQ(SpriteNameOf(PanContent(pan)), "redSaucePan_1");
    EXPECT_EQ(SpriteNameOf(PanContent(pan)->transform()->Find("RedSauce")->gameObject()), "redSauceRaw_2");
  }
  EXPECT_FALSE(Shown(Pan(2)));
  EXPECT_FALSE(Shown(Pan(3)));
  EXPECT_TRUE(Shown(Pan(4)));
  EXPECT_EQ(SpriteNameOf(Pan(4)), "whiteSaucePan_3");
  EXPECT_EQ(SpriteNameOf(PanContent(4)->transform()->Find("WhiteSauce")->gameObject()), "whiteSauceRaw_1");
  EXPECT_FALSE(Shown(Pan(5)));
}

TEST_F(LifeCycleTest, ToppingsShowThePiecesOfTheirLevelOnceUnlocked) {
  // The flags are set directly and StartGameplay is called without a level check, so the set-up
  // alone has to bring the toppings out.
  Global::set_Ingredient2Unlocked(1);
  Global::set_isBasilUnlocked(true);
  IngredientRow(2).upgradeLevel = 2;
  IngredientRow(6).upgradeLevel = 1;
  BuildKitchen();
  kitchen->StartGameplay();
  // All pieces in the record of the bought level must appear, not just the first. The record at
  // index 0 stays hidden, because the level selects one record and doesn't add to the lower ones.
  for (auto& piece : kitchen->sandwichCheeseChunk[2].obj) EXPECT_TRUE(Shown(piece));
  EXPECT_FALSE(Shown(kitchen->sandwichCheeseChunk[0].obj[0]));
  for (auto& piece : kitchen->pastaBasilChunk[1].obj) EXPECT_TRUE(Shown(piece));
  for (auto& record : kitchen->sandwichLettuceChunk)
    for (auto& piece : record.obj) EXPECT_FALSE(Shown(piece));
}

TEST_F(LifeCycleTest, DispensersInUseAreShown) {
  // Appliance 2's capacity is the number of dispensers in use, so 2 shows the first two machines
  // and leaves the third hidden.
  SetAllCapacities(2, 2);
  BuildKitchen();
  BeverageManager* drinks = nullptr;
  {
    engine::ConstructionScope scope;
    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < 3; ++i) {
      // The dispenser component sits on the cup while the machine above it is what gets switched.
      // The machines start hidden, so the shown ones must have been turned on by StartGameplay.
      GameObject* machine = Hidden(scene.Object("CoffeeMachine" + std::to_string(i)));
      GameObject* cup = scene.Object("Cup", {}, machine);
      drinks->colaDispencer.push_back(cup->AddComponent<BeverageDispenser>());
    }
  }
  kitchen->StartGameplay();
  EXPECT_TRUE(drinks->colaDispencer[0]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(drinks->colaDispencer[1]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(drinks->colaDispencer[2]->transform()->parent()->gameObject()->activeSelf());
}

// --- Super-chef mode ----------------------------------------------------------------------------

class SuperChefTest : public LifeCycleTest {
 protected:
  // The auto-cooker's two pans: a body, child 0 and its sauce layer.
  AutoCookerManager* AddAutoCooker() {
    // Builds the nesting that the pans' set-up is checked against: body, then "Inner", then the
    // sauce layer. The placeholder pictures "autoPan" and "autoSauce" must be gone afterwards, and
    // the test finds the layers by the path "Inner/RedSauce" or "Inner/WhiteSauce".
    engine::ConstructionScope scope;
    auto* cooker = scene.Object("AutoCookerManager")->AddComponent<AutoCookerManager>();
    auto pan = [&](const std::string& name, const std::string& layer) {
      GameObject* body = scene.Object(name, {}, cooker->gameObject());
      Drawn(body, "autoPan");
      GameObject* inner = scene.Object("Inner", {}, body);
      Drawn(scene.Object(layer, {}, inner), "autoSauce");
      return body;
    };
    cooker->autoCookerPan.redSaucePan = pan("RedPan", "RedSauce");
    cooker->autoCookerPan.whiteSaucePan = pan("WhitePan", "WhiteSauce");
    return cooker;
  }
  SpecialItem2* AddCheesecakeTray() {
    engine::ConstructionScope scope;
    // The tray needs a parent because the kitchen hides the stand, not the tray object itself.
    GameObject* stand = scene.Object("CheeseCakeStand");
    return scene.Object("CheeseCakeTray", {}, stand)->AddComponent<SpecialItem2>();
  }
};

TEST_F(SuperChefTest, EveryLevelReadsThreeAndTheCheesecakeTrayIsHidden) {
  Global::isSuperChefGameMode = true;
  UnlockWhitePasta();
  SetAllCapacities(1, 1);
  // The bought level is 0, which would give one pan. Reading the last element gives 4, so all four
  // red pans carrying the level 3 picture shows that the mode governs capacities as well as
  // pictures.
  ApplianceRow(1).capacity = {1, 1, 1, 4};  // the capacity of level 3 counts
  ApplianceRow(1).upgradeLevel = 0;
  SpecialItem2* tray = AddCheesecakeTray();
  BuildKitchen();
  Step();

  EXPECT_EQ(KitchenManager::IngredientLevel(0), 3);
  EXPECT_EQ(KitchenManager::ApplianceLevel(1), 3);
  EXPECT_EQ(KitchenManager::ProductLevel(5), 3);
  EXPECT_TRUE(Shown(kitchen->ingredients0[3]));
  EXPECT_TRUE(Shown(kitchen->ingredients4[3]));
  EXPECT_EQ(SpriteNameOf(Layer(0, 0)), "redSauceBoiledPasta_3");
  for (int pan = 0; pan < 4; ++pan) EXPECT_EQ(SpriteNameOf(Pan(pan)), "redSaucePan_3") << pan;
  EXPECT_FALSE(tray->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(SuperChefTest, TheAutoCookersPansKeepTheBoughtLevels) {
  Global::isSuperChefGameMode = true;
  Global::set_isAutoCookerEnabledForPasta(true);
  // The bought levels all differ from 3, so a pan dressed by super-chef mode would be caught.
  // Bodies follow appliances 1 and 5 and sauces follow ingredients 1 and 5, using the cooked
  // pictures where the ordinary pans start with raw ones.
  ApplianceRow(1).upgradeLevel = 1;
  ApplianceRow(5).upgradeLevel = 2;
  IngredientRow(1).upgradeLevel = 0;
  IngredientRow(5).upgradeLevel = 1;
  AutoCookerManager* cooker = AddAutoCooker();
  BuildKitchen();
  kitchen->StartGameplay();

  GameObject* red = cooker->autoCookerPan.redSaucePan.get();
  GameObject* white = cooker->autoCookerPan.whiteSaucePan.get();
  EXPECT_EQ(SpriteNameOf(red), "redSaucePan_1");
  EXPECT_EQ(SpriteNameOf(white), "whiteSaucePan_2");
  EXPECT_EQ(SpriteNameOf(red->transform()->Find("Inner/RedSauce")->gameObject()), "redSauceCooked_0");
  EXPECT_EQ(SpriteNameOf(white->transform()->Find("Inner/WhiteSauce")->gameObject()), "whiteSauceCooked_1");
  // The street's own pans stay out of play.
  EXPECT_FALSE(Shown(Pan(0)));
}

// No kitchen is built here: the level look-ups are static and read the catalogue service directly.
// They also work when the service is gone, so entry 2 drops from 2 to 0 once it is removed. For
// unlocking, by contrast, a missing row keeps its item closed.
TEST_F(LifeCycleTest, WithoutSuperChefTheLevelsAreTheBoughtOnesAndMissingRowsReadZero) {
  IngredientRow(2).upgradeLevel = 2;
  ApplianceRow(5).upgradeLevel = 1;
  ProductRow(0).upgradeLevel = 3;
  upgrades->ingredients.erase({KitchenManager::kStreet, 6});
  EXPECT_EQ(KitchenManager::IngredientLevel(2), 2);
  EXPECT_EQ(KitchenManager::ApplianceLevel(5), 1);
  EXPECT_EQ(KitchenManager::ProductLevel(0), 3);
  EXPECT_EQ(KitchenManager::IngredientLevel(6), 0);
  engine().RemoveService<contracts::UpgradeCatalogue>();
  EXPECT_EQ(KitchenManager::IngredientLevel(2), 0);
}

// --- The per-frame enlargement of a fresh selection --------------------------------------------

struct EnlargeCase {
  // The usual growth is 1.5 times in x and y with z unchanged, so (0.5, 0.4, 0.7) becomes (0.75,
  // 0.6, 0.7). The exact name "Appetizer" is set to a fixed scale instead, whatever it had before,
  // and its "(Clone)" takes the usual growth.
  std::string name;
  engine::Vector3 expected;  // from a local scale of (0.5, 0.4, 0.7)
};

class EnlargeTest : public LifeCycleTest, public kitchenkit::WithCase<EnlargeCase> {};

KITCHEN_TEST_P(EnlargeTest, AFreshSelectionIsEnlargedOnceByItsName) {
  // Fixes the digit that the name rule compares with. At level 2 "Ingredient12" is left alone,
  // while "Ingredient10" carries another digit and "Ingredient1_Cooked2" has text in between, so
  // both grow.
  IngredientRow(1).upgradeLevel = 2;
  BuildKitchen();
  // Lets the first frame's set-up pass before something is put in the hand, so the frames counted
  // below contain nothing but the per-frame work.
  Step();
  GameObject* held = scene.Object(GetParam().name);
  held->transform()->set_localScale({0.5f, 0.4f, 0.7f});
  kitchen->selectedObject = held;
  ASSERT_TRUE(kitchen->doScale);

  // Growing on every frame would take x from 0.5 to about 1.69 instead of 0.75. The doScale flag
  // prevents that: it is consumed by the first enlargement and stays off until it is set again.
  Step(3);  // three frames of the per-frame event: enlarged once
  const engine::Vector3 s = held->transform()->localScale();
  EXPECT_NEAR(s.x, GetParam().expected.x, 1e-6f);
  EXPECT_NEAR(s.y, GetParam().expected.y, 1e-6f);
  EXPECT_NEAR(s.z, GetParam().expected.z, 1e-6f);
  EXPECT_FALSE(kitchen->doScale);
}

KITCHEN_CASES(Names, EnlargeTest,
              kitchenkit::Cases(EnlargeCase{"Appetizer", {1.2f, 1.2f, 1.0f}},
                                EnlargeCase{"Appetizer(Clone)", {0.75f, 0.6f, 0.7f}},
                                // "Ingredient1" directly followed by the red sauce's level (2) keeps its scale.
                                EnlargeCase{"Ingredient12", {0.5f, 0.4f, 0.7f}},
                                EnlargeCase{"Ingredient1_Cooked2", {0.75f, 0.6f, 0.7f}},
                                EnlargeCase{"Ingredient10", {0.75f, 0.6f, 0.7f}},
                                EnlargeCase{"Main Beverage", {0.75f, 0.6f, 0.7f}}),
              [](const auto& p) {
                // GoogleTest accepts only letters, digits and underscores in a case name, so
                // "Appetizer(Clone)" becomes "AppetizerClone" and "Main Beverage" becomes
                // "MainBeverage". What is left must still be unique among the cases. The cast
                // keeps isalnum defined where char is signed.
                std::string n;
                for (char ch : p.param.name)
                  if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                return n;
              });

TEST_F(LifeCycleTest, EmptyingTheHandLetsTheNextSelectionGrowAgainAndADisabledKitchenDoesNot) {
  BuildKitchen();
  Step();
  GameObject* held = scene.Object("Held");
  kitchen->selectedObject = held;
  Step();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 1.5f);

  // The same object stays in the hand, so the flag alone decides whether it grows again.
  kitchen->doScale = true;  // as every emptying of the hand does
  // While the kitchen is disabled its per-frame event doesn't run, so the request is neither
  // carried out nor lost. The first frame after enabling serves it: 1.5 x 1.5 = 2.25.
  kitchen->set_enabled(false);
  Step(2);
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 1.5f);

  kitchen->set_enabled(true);
  Step();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 2.25f);
}

// --- The drag offset ----------------------------------------------------------------------------

TEST_F(LifeCycleTest, TheDragOffsetIsSevenPercentOfTheHeightAndHalfThatOnATablet) {
  // The height must be set before StartGameplay, which works out the offset. 730 is useful because
  // neither result is whole: 51.1 becomes 51 and 25.55 becomes 25, so rounding to nearest would
  // fail the tablet case.
  engine::Screen::SetSize(1280, 730);
  BuildKitchen();
  kitchen->StartGameplay();
  EXPECT_FLOAT_EQ(kitchen->offsetY, 51.0f);  // 5110 / 100, whole pixels
  Global::isTablet = true;
  kitchen->StartGameplay();
  EXPECT_FLOAT_EQ(kitchen->offsetY, 25.0f);  // 5110 / 200
}

// --- Drinks, particles, dust bin, white-pasta lesson ----------------------------------------------

TEST_F(LifeCycleTest, TheMainDrinkStartsOnlyAtShownDispensers) {
  BuildKitchen();
  BeverageManager* drinks = nullptr;
  {
    engine::ConstructionScope scope;
    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < 2; ++i) {
      GameObject* machine = scene.Object("CoffeeMachine" + std::to_string(i));
      GameObject* cup = scene.Object("Cup", {}, machine);
      drinks->colaDispencer.push_back(cup->AddComponent<BeverageDispenser>());
      // Drops and dispensers are matched by index, so both lists must be filled in the same order.
      // The drops start hidden, which makes a started drink visible as a drop that is switched on.
      drinks->colaDrop.push_back(Hidden(scene.Object("Drop", {}, machine))->AddComponent<engine::ParticleSystem>());
    }
    // Switching off the machine, not the cup, is what must keep its drink from starting; the
    // second drop stays hidden although its dispenser is still in the list.
    drinks->colaDispencer[1]->transform()->parent()->gameObject()->SetActive(false);
  }
  kitchen->StartPreparingMainBeverage();
  EXPECT_TRUE(drinks->colaDrop[0]->gameObject()->activeSelf());
  EXPECT_FALSE(drinks->colaDrop[1]->gameObject()->activeSelf());
}

TEST_F(LifeCycleTest, APlatesReadyEffectStopsOneSecondAfterThePasta) {
  BuildKitchen();
  Step();
  engine::ParticleSystem* effect = kitchen->pastaReadyParticleObject[2].get();
  effect->Play();
  // The two checks bracket the delay: after 0.9 s the effect is still playing, after 1.1 s its
  // object is switched off. The coroutine runs on the kitchen, so the kitchen has to stay alive
  // until then.
  kitchen->StartCoroutine(kitchen->StopParticle(2));
  RunGameSeconds(0.9f);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_TRUE(effect->isPlaying());
  RunGameSeconds(0.2f);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(LifeCycleTest, DisablingAllParticlesHidesPlateWarmerAndSteamEffects) {
  BuildKitchen();
  BeverageManager* drinks = nullptr;
  {
    engine::ConstructionScope scope;
    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    // The steam belongs to the drinks manager and not to the kitchen, so this checks that one call
    // reaches both.
    drinks->steamParticle.push_back(scene.Object("Steam")->AddComponent<engine::ParticleSystem>());
  }
  for (auto& glow : kitchen->plateParticleObject) glow->SetActive(true);
  for (auto& glow : kitchen->storageParticle) glow->SetActive(true);
  kitchen->DisableAllParticles();
  for (auto& glow : kitchen->plateParticleObject) EXPECT_FALSE(Shown(glow));
  for (auto& glow : kitchen->storageParticle) EXPECT_FALSE(Shown(glow));
  EXPECT_FALSE(drinks->steamParticle[0]->gameObject()->activeSelf());
}

TEST_F(LifeCycleTest, ASwitchedOffDustBinTakesNoTouch) {
  BuildKitchen();
  Step();
  kitchen->DisableDustBinCollider();
  // Nothing else lies under this point, so the ray finds null while the collider is off. The
  // second look-up, after enabling, proves that the point really is over the bin.
  EXPECT_EQ(KitchenPointerRay::HitAt({7.5f, 3}), nullptr);
  kitchen->EnableDustBinCollider();
  EXPECT_EQ(KitchenPointerRay::HitAt({7.5f, 3}), kitchen->dustbin.get());
}

TEST_F(LifeCycleTest, TheEndOfTheWhitePastaLessonGivesBackTheHeldTime) {
  auto* customers = scene.Object("CustomerHandler")->AddComponent<CustomerHandler>();
  BuildKitchen();
  Step();
  // Moves the clock well past the 14 seconds that are subtracted below, so the expected start time
  // stays positive and can't be mistaken for an untouched zero.
  RunGameSeconds(30.0f, 0.25f);
  GameObject* stepParent = scene.Object("StepParent");
  onBoarding->objects.assign(80, nullptr);
  // The kitchen hides the parent of the step at index 73, so the list has to reach beyond that
  // index and the step needs a parent of its own.
  onBoarding->objects[73] = scene.Object("Step73", {}, stepParent);
  onBoarding->playing = true;
  onBoarding->timerDisabled = true;
  onBoarding->timeBefore = 12.0f;
  // Switched off first, so the last expectation shows that ending the lesson gives the bin its
  // touches back.
  kitchen->DisableDustBinCollider();

  kitchen->OnFinishWhitePastaOnBoarding();
  EXPECT_FALSE(stepParent->activeSelf());
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(Global::isWhitePastaOnBoardingDone());
  // The customers' start time is moved so that 14 seconds count as elapsed: the 12 noted before
  // the lesson plus 2 more. The time spent in the lesson is not charged to the level.
  EXPECT_NEAR(customers->startTime, engine::Time::time() - 12.0f - 2.0f, 1e-4f);
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

// The step object and the customer handler are optional when the lesson ends. Without them the
// lesson must still stop and be recorded as done.
TEST_F(LifeCycleTest, TheWhitePastaLessonEndsCleanlyWithoutItsStepObject) {
  BuildKitchen();
  onBoarding->playing = true;
  kitchen->OnFinishWhitePastaOnBoarding();  // no step objects, no customer handler
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_TRUE(Global::isWhitePastaOnBoardingDone());
}

// --- The street's own scene ---------------------------------------------------------------------

class SceneLifeCycleTest : public LifeCycleTest {
 protected:
  // Reads the capacity from the table at level 0, so the scene tests follow the catalogue's
  // numbers and need no change when a capacity does. They rely on the rows being at level 0.
  int Capacity(int appliance) { return ValueAtLevel(ApplianceRow(appliance).capacity, 0); }
};

TEST_F(SceneLifeCycleTest, TheScenesKitchenSetsUpItsStationsOnTheFirstFrameAndTakesTouches) {
  Global::levelNumber = 1;
  ASSERT_NE(UseFullScene(), nullptr);
  Step(1, 0.125f);
  ASSERT_EQ(KitchenManager::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(KitchenManager::kStreet), kitchen);
  ASSERT_NE(engine().FindService<contracts::StreetKitchen>(), nullptr);

  const int redPlates = Capacity(0);
  // Plate 0 has to be open for the tap at the end to have somewhere to put the pasta, so the test
  // stops here if the table says otherwise.
  ASSERT_GE(redPlates, 1);
  for (int plate = 0; plate < 3; ++plate)
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(plate)]), plate >= redPlates) << "plate " << plate;
  const int redPans = Capacity(1);
  for (int pan = 0; pan < 4; ++pan) EXPECT_EQ(Shown(Pan(pan)), pan < redPans) << "pan " << pan;
  EXPECT_EQ(PanContent(0)->GetComponent<engine::SpriteRenderer>()->sprite(), kitchen->redSaucePan[0]);
  EXPECT_TRUE(Shown(kitchen->ingredients0[0]));
  EXPECT_TRUE(Shown(kitchen->ingredients1_Raw[0]));
  // Computed with whole numbers in the same order as the kitchen does, multiplying before
  // dividing, so both sides drop the same fraction.
  EXPECT_FLOAT_EQ(kitchen->offsetY, static_cast<float>(engine::Screen::height() * 7 / 100));

  // A tap on the pasta tray reaches this kitchen through the router and fills the first plate.
  touch.Tap("Ingredient0_0");
  // The record lists a plate's contents as numbers, each followed by a comma, so a lone pasta base
  // reads "0,".
  EXPECT_EQ(PlateRecord(0)->spriteName, "0,");
}

TEST_F(SceneLifeCycleTest, ALateLevelOpensEveryItemAndItsStationsInTheScene) {
  // High enough to pass every unlock level in the catalogue, so a single first frame opens all
  // seven items. The total of 9 comes from the appetizer and the white pasta counting twice.
  Global::levelNumber = 200;
  UseFullScene();
  Step(1, 0.125f);
  EXPECT_TRUE(Global::isAppetizerUnlocked());
  EXPECT_EQ(Global::WhiteSaucePastaUnlocked(), 1);
  EXPECT_TRUE(Global::isBasilUnlocked());
  EXPECT_TRUE(Global::isFoodWarmerUnlocked());
  EXPECT_EQ(Global::Ingredient2Unlocked(), 1);
  EXPECT_EQ(Global::Ingredient3Unlocked(), 1);
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked(), 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 9);

  EXPECT_TRUE(Shown(kitchen->ingredients4[0]));
  const int slots = Capacity(6);
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(Shown(kitchen->storage[static_cast<size_t>(slot)]), slot < slots) << "slot " << slot;
  // The capacity is again an end index shared with the red plates: plate 3 is open when it is at
  // least 4, and plate 4 when it is at least 5.
  const int whiteEnd = Capacity(4);
  for (int plate = 3; plate < 5; ++plate)
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(plate)]), plate >= whiteEnd) << "plate " << plate;
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0]));
}

}  // namespace
}  // namespace pastatest
