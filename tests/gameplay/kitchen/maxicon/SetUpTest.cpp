// The tex-mex kitchen's set-up: unlocking by level, the plates, pan groups,
// auto-cooker, food warmer, corn station and decorations for the bought
// levels (and level 3 in super-chef levels), the pick-up sizing, the coin
// lesson, the timed mission checks by name, the dishes made, the food left at
// the end, the reset after a level and the links through which the result
// screen and the trays reach it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/maxicon/MaxiconSetUpFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace maxicontest {
namespace {

using engine::GameObject;

class SetUpTest : public MaxiconSetUpTest {};

bool Shown(GameObject* go) { return go && go->activeSelf(); }

bool ChunkShown(const std::vector<IngredientChunk>& chunks, size_t level) {
  for (const auto& piece : chunks.at(level).obj)
    if (!Shown(piece.get())) return false;
  return true;
}

// --- Unlocking ------------------------------------------------------------------------------

struct UnlockCase {
  int levelNo;
  bool corn, chickenSteak, chimichanga, rice, churros;
  int itemsAdded;
};

class UnlockTest : public MaxiconSetUpTest, public kitchenkit::WithCase<UnlockCase> {};

// Unlock levels: corn 3, chicken steak 5, chimichanga 7, rice 9, churros 11.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksAtItsLevelOnceAndCountsItsItems) {
  const UnlockCase& c = GetParam();
  ProductRow(kCornRow).unlockLevel = 3;
  IngredientRow(kChickenSteakRow).unlockLevel = 5;
  IngredientRow(kChimichangaRow).unlockLevel = 7;
  IngredientRow(kRiceRow).unlockLevel = 9;
  ProductRow(kChurrosRow).unlockLevel = 11;
  BuildWithStations();
  Global::set_totalNumberOfItemsUnlocked(10);

  kitchen->CheckForItemUnlocking(c.levelNo);
  EXPECT_EQ(Global::CornUnlocked(), c.corn ? 1 : 0);
  EXPECT_EQ(Global::ChickenSteakUnlocked(), c.chickenSteak ? 1 : 0);
  EXPECT_EQ(Global::ChimichangaUnlocked(), c.chimichanga ? 1 : 0);
  EXPECT_EQ(Global::RiceUnlocked(), c.rice ? 1 : 0);
  EXPECT_EQ(Global::ChurrosUnlocked(), c.churros ? 1 : 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 10 + c.itemsAdded);
  EXPECT_EQ(Shown(kitchen->stewPot.get()), c.corn) << "the corn pot comes with the corn";

  // Nothing is counted twice, at the same level or a later one.
  kitchen->CheckForItemUnlocking(c.levelNo);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 10 + c.itemsAdded);
  if (c.itemsAdded == 8) {
    kitchen->CheckForItemUnlocking(c.levelNo + 5);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 18);
  }
}

KITCHEN_CASES(Levels, UnlockTest,
              kitchenkit::Cases(UnlockCase{2, false, false, false, false, false, 0},
                                UnlockCase{3, true, false, false, false, false, 2},
                                UnlockCase{7, true, true, true, false, false, 6},
                                UnlockCase{9, true, true, true, true, false, 7},
                                // Far beyond every unlock: all in one call.
                                UnlockCase{40, true, true, true, true, true, 8}));

struct TrayCase {
  bool unlocked;
  int count;
  bool takesTouches;
};

class ChurrosTrayTest : public MaxiconSetUpTest, public kitchenkit::WithCase<TrayCase> {};

KITCHEN_TEST_P(ChurrosTrayTest, TheTrayTakesTouchesOnlyWhenUnlockedAndStocked) {
  const TrayCase& c = GetParam();
  Global::set_ChurrosUnlocked(c.unlocked ? 1 : 0);
  Global::set_ChurrosCount(c.count);
  StartKitchen();
  EXPECT_EQ(kitchen->churrosTray->enabled(), c.takesTouches);
}

KITCHEN_CASES(Stock, ChurrosTrayTest,
              kitchenkit::Cases(TrayCase{false, 3, false}, TrayCase{true, 0, false}, TrayCase{true, 1, true}));

TEST_F(SetUpTest, ALevelBelowEveryUnlockSetsUpOnlyTheFirstStations) {
  ApplianceRow(kPlatesRow).capacity = {2, 2, 2, 2};
  ApplianceRow(kFoodWarmerRow).capacity = {1, 1, 1, 1};
  Global::levelNumber = 1;
  StartKitchen();

  for (int plate = 0; plate < 4; ++plate)
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(plate)].get()), plate >= 2) << "plate " << plate;
  for (int pan = 0; pan < 12; ++pan) EXPECT_EQ(Shown(PanObject(pan)), pan < 4) << "pan " << pan;
  EXPECT_EQ(SpriteNameOf(PanObject(0)), "fryingPan_0");
  EXPECT_TRUE(ChunkShown(kitchen->plateChunk, 0));
  EXPECT_TRUE(ChunkShown(kitchen->quesadillaChunk, 0));
  EXPECT_TRUE(ChunkShown(kitchen->sourCreamChunk, 0));
  EXPECT_TRUE(ChunkShown(kitchen->saladChunk, 0));
  for (const auto* locked : {&kitchen->chickenSteakChunk, &kitchen->chimichangaChunk, &kitchen->riceChunk})
    EXPECT_FALSE(ChunkShown(*locked, 0));
  for (int slot = 0; slot < 2; ++slot) EXPECT_EQ(Shown(Slot(slot)), slot < 1) << "warmer slot " << slot;
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer->sprite()->name(), "foodWarmer_0") << "the picture of one slot";
  EXPECT_FALSE(Shown(kitchen->stewPot.get()));
  for (const auto& raw : kitchen->appetizerRaw) EXPECT_FALSE(Shown(raw.get()));
  for (const auto& plate : kitchen->appetizerPlates) EXPECT_FALSE(Shown(plate.get()));
  EXPECT_FALSE(kitchen->churrosTray->enabled());
}

struct PanGroupCase {
  const char* name;
  int chickenSteakCapacity;
  int chimichangaCapacity;
  std::vector<int> shown;
};

class PanGroupTest : public MaxiconSetUpTest, public kitchenkit::WithCase<PanGroupCase> {};

// A group's capacity counts from the start of the pan list: chicken steak
// shows pans 4 to capacity - 1, chimichanga pans 8 to capacity - 1.
KITCHEN_TEST_P(PanGroupTest, AnUnlockedGroupShowsItsPansUpToItsCapacity) {
  const PanGroupCase& c = GetParam();
  ApplianceRow(kQuesadillaPansRow).capacity = {2, 2, 2, 2};
  ApplianceRow(kChickenSteakPansRow).capacity = std::vector<int>(4, c.chickenSteakCapacity);
  ApplianceRow(kChimichangaPansRow).capacity = std::vector<int>(4, c.chimichangaCapacity);
  ApplianceRow(kChickenSteakPansRow).upgradeLevel = 1;
  ApplianceRow(kChimichangaPansRow).upgradeLevel = 2;
  Global::set_ChickenSteakUnlocked(1);
  Global::set_ChimichangaUnlocked(1);
  StartKitchen();
  std::vector<int> shown;
  for (int pan = 0; pan < 12; ++pan)
    if (Shown(PanObject(pan))) shown.push_back(pan);
  EXPECT_EQ(shown, c.shown);
  for (int pan : shown) {
    const std::string expected = pan < 4 ? "fryingPan_0" : pan < 8 ? "fryingPan_5" : "fryingPan_10";
    EXPECT_EQ(SpriteNameOf(PanObject(pan)), expected) << "pan " << pan << " shows its group's picture at its level";
  }
}

KITCHEN_CASES(Capacities, PanGroupTest,
              kitchenkit::Cases(PanGroupCase{"NoneBeyondTheirStart", 4, 8, {0, 1}},
                                PanGroupCase{"Some", 6, 10, {0, 1, 4, 5, 8, 9}},
                                PanGroupCase{"All", 8, 12, {0, 1, 4, 5, 6, 7, 8, 9, 10, 11}}),
              [](const auto& param) { return std::string(param.param.name); });

TEST_F(SetUpTest, LockedPanGroupsStayHiddenWhateverTheirCapacity) {
  StartKitchen();
  for (int pan = 4; pan < 12; ++pan) EXPECT_FALSE(Shown(PanObject(pan))) << "pan " << pan;
}

TEST_F(SetUpTest, TheCornStationShowsTheRawCornOfTheLevelBoughtAndOnlyItsUsablePlates) {
  Global::set_CornUnlocked(1);
  ProductRow(kCornRow).upgradeLevel = 2;
  ApplianceRow(kCornPlatesRow).capacity = {2, 2, 2, 2};
  StartKitchen();
  EXPECT_TRUE(Shown(kitchen->stewPot.get()));
  for (size_t level = 0; level < 4; ++level) EXPECT_EQ(Shown(kitchen->appetizerRaw[level].get()), level == 2);
  for (int i = 0; i < 3; ++i) {
    GameObject* plate = kitchen->appetizerPlates[static_cast<size_t>(i)].get();
    EXPECT_TRUE(plate->activeSelf());
    const bool usable = i < 2;
    EXPECT_EQ(Shown(Child(plate, "Lock")), !usable) << i;
    EXPECT_FLOAT_EQ(plate->GetComponent<engine::SpriteRenderer>()->color().a, usable ? 1.0f : 100.0f / 255.0f) << i;
  }
}

// --- The levels played ------------------------------------------------------------------------

struct LevelCase {
  const char* name;
  bool superChef;
  int bought;  // every row's level
  int played;  // the level the stations show
};

class LevelPlayedTest : public MaxiconSetUpTest, public kitchenkit::WithCase<LevelCase> {};

KITCHEN_TEST_P(LevelPlayedTest, StationsShowTheLevelPlayedButTheRawCornTheLevelBought) {
  const LevelCase& c = GetParam();
  for (int e = 0; e <= 5; ++e) IngredientRow(e).upgradeLevel = c.bought;
  for (int e = 0; e <= 2; ++e) ProductRow(e).upgradeLevel = c.bought;
  for (int e = 0; e <= 7; ++e) ApplianceRow(e).upgradeLevel = c.bought;
  Global::set_ChickenSteakUnlocked(1);
  Global::set_ChimichangaUnlocked(1);
  Global::set_RiceUnlocked(1);
  Global::set_CornUnlocked(1);
  std::optional<kitchenkit::SuperChefLevel> superChef;
  if (c.superChef) superChef.emplace();
  StartKitchen();
  GameObject* stand = ChurrosStand(4, 4);
  kitchen->StartGameplay();

  const size_t L = static_cast<size_t>(c.played);
  for (size_t level = 0; level < 4; ++level) {
    const bool expected = level == L;
    for (const auto* chunks :
         {&kitchen->plateChunk, &kitchen->quesadillaChunk, &kitchen->chickenSteakChunk, &kitchen->chimichangaChunk,
          &kitchen->sourCreamChunk, &kitchen->saladChunk, &kitchen->riceChunk})
      EXPECT_EQ(ChunkShown(*chunks, level), expected) << "decorations at " << level;
    EXPECT_EQ(Shown(kitchen->appetizerRaw[level].get()), static_cast<int>(level) == c.bought)
        << "raw corn at " << level;
  }
  EXPECT_EQ(SpriteNameOf(PanObject(0)), "fryingPan_" + std::to_string(c.played));
  EXPECT_EQ(SpriteNameOf(PanObject(4)), "fryingPan_" + std::to_string(4 + c.played));
  EXPECT_EQ(SpriteNameOf(PanObject(8)), "fryingPan_" + std::to_string(8 + c.played));
  // The plate pieces take their pictures at the same level.
  EXPECT_EQ(SpriteNameOf(Child(Holder(1), "Q")), "quesadilla_" + std::to_string(c.played));
  EXPECT_EQ(SpriteNameOf(Child(Holder(1), "R")), "rice_" + std::to_string(c.played));
  EXPECT_EQ(stand->activeSelf(), !c.superChef) << "no churros are sold in super-chef levels";
}

KITCHEN_CASES(Levels, LevelPlayedTest,
              kitchenkit::Cases(LevelCase{"Bought0", false, 0, 0}, LevelCase{"Bought2", false, 2, 2},
                                LevelCase{"SuperChef", true, 1, 3}),
              [](const auto& param) { return std::string(param.param.name); });

TEST_F(SetUpTest, LevelsOutsideTheTablesShowNothingOutOfRangeAndDoNotStopTheSetUp) {
  // Levels beyond the four a table holds, as damaged saved data could give.
  for (int e = 0; e <= 5; ++e) IngredientRow(e).upgradeLevel = 9;
  ProductRow(kCornRow).upgradeLevel = -1;
  ApplianceRow(kQuesadillaPansRow).upgradeLevel = 9;
  Global::set_CornUnlocked(1);
  StartKitchen();
  for (const auto* chunks : {&kitchen->quesadillaChunk, &kitchen->saladChunk, &kitchen->sourCreamChunk})
    for (size_t level = 0; level < 4; ++level) EXPECT_FALSE(ChunkShown(*chunks, level)) << level;
  for (const auto& raw : kitchen->appetizerRaw) EXPECT_FALSE(Shown(raw.get()));
  EXPECT_TRUE(Shown(PanObject(0))) << "the pans are in use";
  EXPECT_EQ(SpriteNameOf(PanObject(0)), "fryingPan_3") << "the group's own top picture, not another group's";
  EXPECT_EQ(SpriteNameOf(Child(Holder(0), "Q")), "");
}

TEST_F(SetUpTest, EveryPlatePieceTakesThePictureOfItsOwnIngredientsLevel) {
  const int levels[] = {0, 1, 2, 3, 1, 2};
  for (int e = 0; e <= 5; ++e) IngredientRow(e).upgradeLevel = levels[e];
  BuildWithStations();
  kitchen->ChangeItemSpriteAccordingToUpgradeLevel();
  const struct {
    const char* child;
    const char* table;
    int level;
  } pieces[] = {{"Q", "quesadilla", 0}, {"Cs", "chickenSteak", 1}, {"Cc", "chimichanga", 2},
                {"Sc", "sourCream", 3}, {"S", "salad", 1},         {"R", "rice", 2}};
  for (int plate = 0; plate < 4; ++plate)
    for (const auto& p : pieces)
      EXPECT_EQ(SpriteNameOf(Child(Holder(plate), p.child)), std::string(p.table) + "_" + std::to_string(p.level))
          << "plate " << plate << " piece " << p.child;
}

// --- The auto-cooker -------------------------------------------------------------------------

TEST_F(SetUpTest, TheAutoCookerTakesThePansPlaceAndShowsTheRawItemsOfTheLevelsBought) {
  Global::set_isAutoCookerEnabledForMaxicon(true);
  IngredientRow(kQuesadillaRow).upgradeLevel = 1;
  IngredientRow(kChickenSteakRow).upgradeLevel = 2;
  IngredientRow(kChimichangaRow).upgradeLevel = 0;
  kitchenkit::SuperChefLevel superChef;  // the conveyor still shows the levels bought
  const char* names[] = {"CookerQuesadilla", "CookerChickenSteak", "CookerChimichanga"};
  std::vector<GameObject*> pans;
  for (const char* name : names) {
    GameObject* pan = scene.Object(name);
    Drawn(scene.Object("Food", {}, pan), "rawFood");
    pans.push_back(pan);
  }
  {
    engine::ConstructionScope scope;
    auto* cooker = engine::GameObject::Create("AutoCookerManager")->AddComponent<AutoCookerManager>();
    cooker->autoCookerPanTexMex.quesadillaPan = pans[0];
    cooker->autoCookerPanTexMex.chickenSteakPan = pans[1];
    cooker->autoCookerPanTexMex.chimichangaPan = pans[2];
  }
  StartKitchen();

  EXPECT_FALSE(kitchen->fryingPanParentObj->gameObject()->activeSelf());
  for (const auto& raw : kitchen->ingredientCookable) EXPECT_FALSE(Shown(raw.get())) << raw->name();
  EXPECT_TRUE(Shown(kitchen->autoCooker.get()));
  EXPECT_EQ(SpriteNameOf(Child(pans[0], "Food")), "Quesadilla_1_0");
  EXPECT_EQ(SpriteNameOf(Child(pans[1], "Food")), "ChickenSteak_2_0");
  EXPECT_EQ(SpriteNameOf(Child(pans[2], "Food")), "Chimichanga_0_0");
  for (int pan = 0; pan < 12; ++pan)
    EXPECT_FALSE(Shown(PanObject(pan))) << "the pans are not set up beside the conveyor";
}

TEST_F(SetUpTest, WithoutTheAutoCookerThePansAreShownAndTheConveyorStaysAway) {
  StartKitchen();
  EXPECT_TRUE(kitchen->fryingPanParentObj->gameObject()->activeSelf());
  for (const auto& raw : kitchen->ingredientCookable) EXPECT_TRUE(Shown(raw.get())) << raw->name();
  EXPECT_FALSE(Shown(kitchen->autoCooker.get()));
}

// --- Start of play ---------------------------------------------------------------------------

TEST_F(SetUpTest, UnlockingAndLayoutWaitForTheLevelScreen) {
  ProductRow(kCornRow).unlockLevel = 1;
  Global::levelNumber = 4;
  screenHost->currentStateID = StateID::MainMenuState;
  StartKitchen();
  EXPECT_EQ(Global::CornUnlocked(), 0);
  EXPECT_FALSE(Shown(PanObject(0)));
}

struct OffsetCase {
  int height;
  bool tablet;
  float offsetY;
};

class DragOffsetTest : public MaxiconSetUpTest, public kitchenkit::WithCase<OffsetCase> {};

KITCHEN_TEST_P(DragOffsetTest, TheHeldItemRidesAWholeNumberOfPixelsAboveTheFinger) {
  const OffsetCase& c = GetParam();
  engine::Screen::SetSize(1080, c.height);
  Global::isTablet = c.tablet;
  StartKitchen();
  EXPECT_FLOAT_EQ(kitchen->offsetY, c.offsetY);
}

KITCHEN_CASES(Screens, DragOffsetTest,
              kitchenkit::Cases(OffsetCase{1920, false, 134.0f}, OffsetCase{1920, true, 67.0f}));

// --- The first frame in the hand -----------------------------------------------------------------

struct PickUpCase {
  const char* held;
  engine::Vector3 scale;  // from (1, 2, 5)
};

class PickUpScaleTest : public MaxiconSetUpTest, public kitchenkit::WithCase<PickUpCase> {};

KITCHEN_TEST_P(PickUpScaleTest, APickedItemGrowsOnceByItsName) {
  const PickUpCase& c = GetParam();
  IngredientRow(kQuesadillaRow).upgradeLevel = 2;
  StartKitchen();
  GameObject* held = scene.Object(c.held);
  held->transform()->set_localScale({1, 2, 5});
  kitchen->selectedObject = held;
  kitchen->doScale = true;
  Step(3);
  const engine::Vector3 s = held->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, c.scale.x);
  EXPECT_FLOAT_EQ(s.y, c.scale.y);
  EXPECT_FLOAT_EQ(s.z, c.scale.z);
  EXPECT_FALSE(kitchen->doScale);
}

KITCHEN_CASES(Names, PickUpScaleTest,
              kitchenkit::Cases(PickUpCase{"Item", {1, 2, 5}}, PickUpCase{"Item(Clone)", {1, 2, 5}},
                                PickUpCase{"Quesadilla2Cooked", {1, 2, 5}},
                                PickUpCase{"Quesadilla0Cooked", {1.75f, 3.5f, 5}},
                                PickUpCase{"Appetizer", {1.15f, 2.3f, 5}}, PickUpCase{"SpecialItem2", {1.15f, 2.3f, 5}},
                                PickUpCase{"AppetizerSalad", {2.5f, 5, 5}}, PickUpCase{"Main Beverage", {1, 1, 1}},
                                PickUpCase{"SourCream_0(Clone)", {1.75f, 3.5f, 5}}));

// --- The coin lesson --------------------------------------------------------------------------

struct CoinCase {
  int coins;
  bool lessonDone;
  bool starts;
};

class CoinLessonTest : public MaxiconSetUpTest, public kitchenkit::WithCase<CoinCase> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyThreeCoinsOnTheCounterStartTheLesson) {
  const CoinCase& c = GetParam();
  Global::set_isCollectAllCoinsOnBoardingDone(c.lessonDone);
  StartKitchen();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 5; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    // The fifth coin lies on no place: it never counts.
    coin->AddComponent<CoinValue>()->placeID = i < 4 ? i : -1;
    coin->SetActive(i < c.coins || i == 4);
    spawner->coinObj.push_back(coin);
  }
  kitchen->CheckAllCoinsCollected();
  Step(30);
  EXPECT_EQ(onBoarding->playing, c.starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), c.starts ? 1 : 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.starts ? 0.0f : 1.0f);
}

KITCHEN_CASES(Counter, CoinLessonTest,
              kitchenkit::Cases(CoinCase{2, false, false}, CoinCase{3, false, true}, CoinCase{4, false, false},
                                CoinCase{3, true, false}));

// --- Timed mission windows, checked by name ------------------------------------------------------

struct WindowCase {
  const char* method;
  float seconds;
  int& (*counter)();
  const char* judge;
};

int& Quesadilla4() { return Global::noOfQuesadillaServedIn4Seconds; }
int& Quesadilla10() { return Global::noOfQuesadillaServedIn10Seconds; }
int& Chimichanga6() { return Global::noOfChimichangaServedIn6Seconds; }
int& Smoothies7() { return Global::noOfSmoothiesServedIn7Seconds; }
int& Customers3() { return Global::noOfCustomerServedIn3Seconds; }

class WindowTest : public MaxiconSetUpTest, public kitchenkit::WithCase<WindowCase> {};

KITCHEN_TEST_P(WindowTest, ACheckRunsByNameAfterItsWindowAndWithoutItsJudgeClosesTheWindow) {
  const WindowCase& c = GetParam();
  StartKitchen();
  c.counter() = 2;
  kitchen->Invoke(c.method, c.seconds);
  RunGameSeconds(c.seconds - 0.1f);
  EXPECT_FALSE(calls.Has(c.judge)) << "not before its time";
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_TRUE(calls.Has(c.judge));
  EXPECT_EQ(c.counter(), 2) << "a judged window is the judge's to close";

  // Without the feature that judges it, the window closes unjudged.
  engine().RemoveService<contracts::Missions>();
  engine().RemoveService<contracts::Achievements>();
  ASSERT_TRUE(kitchen->CallMethod(c.method));
  EXPECT_EQ(c.counter(), 0);
}

KITCHEN_CASES(Windows, WindowTest,
              kitchenkit::Cases(WindowCase{"CheckNoOfQuesadillServedIn4Seconds", 4, &Quesadilla4,
                                           "Missions.ChecknoOfQuesadillaServedIn4Seconds"},
                                WindowCase{"CheckNoOfQuesadillServedIn10Seconds", 10, &Quesadilla10,
                                           "Missions.ChecknoOfQuesadillaServedIn10Seconds"},
                                WindowCase{"CheckNoOfChimichangaServedIn6Seconds", 6, &Chimichanga6,
                                           "Missions.CheckNoOfChimichangaServedIn6Seconds"},
                                WindowCase{"CheckNoOfSmoothiesServedIn7Seconds", 7, &Smoothies7,
                                           "Missions.CheckNoOfSmoothiesServedIn7Seconds"},
                                WindowCase{"CheckNoOfCustomerServedIn3Secs", 3, &Customers3,
                                           "Achievements.CheckCustomerServedIn3Sec"}),
              [](const auto& param) { return std::string(param.param.method); });

// --- Dishes made ------------------------------------------------------------------------------

struct DishesMadeCase {
  const char* name;
  const char* saved;
  std::vector<int> onPlates;
  const char* afterwards;
  int counted;
};

class DishesMadeTest : public MaxiconSetUpTest, public kitchenkit::WithCase<DishesMadeCase> {};

KITCHEN_TEST_P(DishesMadeTest, EveryNewDishOnAPlateIsRecordedOnceAndCounted) {
  const DishesMadeCase& c = GetParam();
  MaxiconKitchenManager::set_itemIDTexMex(c.saved);
  StartKitchen();
  for (size_t plate = 0; plate < c.onPlates.size(); ++plate)
    Finished(static_cast<int>(plate), c.onPlates[plate], 10, 1);
  kitchen->CheckForMainDishTexMex();
  EXPECT_EQ(MaxiconKitchenManager::itemIDTexMex(), c.afterwards);
  EXPECT_EQ(engine::PlayerPrefs::GetString("itemIDTexMex"), c.afterwards) << "kept in the preferences";
  EXPECT_EQ(Global::MakeEverySingleDish(), c.counted);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1);
}

KITCHEN_CASES(
    Plates, DishesMadeTest,
    kitchenkit::Cases(DishesMadeCase{"Known", "39|", {kQuesadillaPlate}, "39|", 1},
                      DishesMadeCase{"New", "39|", {kChimichangaPlate}, "39|55|", 2},
                      DishesMadeCase{
                          "TwoNewOnce", "", {kChimichangaPlate, kQuesadillaPlate, kChimichangaPlate}, "55|39|", 2},
                      // 39 is the tail of no entry of its own.
                      DishesMadeCase{"WholeEntries", "139|", {kQuesadillaPlate}, "139|39|", 2},
                      DishesMadeCase{"EmptyPlates", "41|", {-1, -1}, "41|", 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SetUpTest, AMainDishIsMadeWhileAnyPlateHoldsOne) {
  StartKitchen();
  EXPECT_FALSE(kitchen->CheckForMainDishMade());
  Finished(3, kChickenSteakPlate, 10, 1);
  EXPECT_TRUE(kitchen->CheckForMainDishMade());
}

// --- Food left at the end --------------------------------------------------------------------

struct LeftoverCase {
  const char* name;
  void (*leave)(MaxiconSetUpTest&);
};

class LeftoverTest : public MaxiconSetUpTest, public kitchenkit::WithCase<LeftoverCase> {};

KITCHEN_TEST_P(LeftoverTest, FoodLeftOnAnyStationCountsAndTheResultScreenHearsIt) {
  StartKitchen();
  EXPECT_FALSE(kitchen->CheckForDishRemainAtLevelEnd()) << "an empty kitchen";
  GetParam().leave(*this);
  EXPECT_TRUE(kitchen->CheckForDishRemainAtLevelEnd());
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().CheckForDishRemainAtLevelEnd(), std::optional<bool>(true));
}

KITCHEN_CASES(Stations, LeftoverTest,
              kitchenkit::Cases(
                  LeftoverCase{"Plate",
                               [](MaxiconSetUpTest& fixture) { fixture.Finished(2, kQuesadillaSaladPlate, 10, 1); }},
                  LeftoverCase{"Smoothie",
                               [](MaxiconSetUpTest& fixture) {
                                 fixture.kitchen->smoothiesForCheckMission[0]->GetComponent<ProductDetails>()->ID =
                                     kSmoothie;
                               }},
                  LeftoverCase{"Corn",
                               [](MaxiconSetUpTest& fixture) {
                                 fixture.kitchen->cornForCheckMission[0]->GetComponent<ProductDetails>()->ID = kCorn;
                               }},
                  LeftoverCase{"Pan",
                               [](MaxiconSetUpTest& fixture) {
                                 // A hidden pan's food does not count; a shown pan's does.
                                 fixture.Food(6)->SetActive(true);
                                 EXPECT_FALSE(fixture.kitchen->CheckForDishRemainAtLevelEnd());
                                 fixture.PanObject(6)->SetActive(true);
                               }},
                  LeftoverCase{"FoodWarmer",
                               [](MaxiconSetUpTest& fixture) {
                                 fixture.Slot(1)->transform()->GetChild(0)->GetComponent<IngredientDetails>()->ID =
                                     Ingredients::Ingredient_Chimichanga;
                               }}),
              [](const auto& param) { return std::string(param.param.name); });

// --- Life cycle and links --------------------------------------------------------------------

TEST_F(SetUpTest, TheLiveKitchenTakesTheStreetsTouchesFramesAndLinksAndGivesThemUpWhenGone) {
  StartKitchen();
  EXPECT_EQ(TouchKitchens::Find(MaxiconKitchenManager::kStreet), kitchen);
  EXPECT_EQ(MaxiconKitchenManager::instance(), kitchen);
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::MaxiconKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::PizzaKitchenManager), nullptr);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  kitchen->churrosTray->set_enabled(false);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->churrosTray->enabled()) << "a refill lets the tray take touches again";

  // A second kitchen in the scene gives way to the first.
  GameObject* second = engine::GameObject::Create("MaxiconKitchenManager2");
  second->AddComponent<MaxiconKitchenManager>();
  Step();
  EXPECT_EQ(MaxiconKitchenManager::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(MaxiconKitchenManager::kStreet), kitchen);

  // Disabled, it misses its frames: a picked item is not sized.
  GameObject* held = scene.Object("Appetizer");
  kitchen->selectedObject = held;
  kitchen->set_enabled(false);
  Step(2);
  EXPECT_TRUE(kitchen->doScale);
  kitchen->set_enabled(true);
  Step(2);
  EXPECT_FALSE(kitchen->doScale);

  engine::DestroyImmediate(kitchen->gameObject());
  kitchen = nullptr;
  EXPECT_EQ(TouchKitchens::Find(MaxiconKitchenManager::kStreet), nullptr);
  EXPECT_EQ(MaxiconKitchenManager::instance(), nullptr);
  EXPECT_EQ(engine::FindCurrentService<contracts::StreetKitchen>(), nullptr);
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().refillSpecialItem(), nullptr);
}

TEST_F(SetUpTest, TheResultScreenUnlocksTheNextLevelsItemsThroughTheKitchen) {
  ProductRow(kCornRow).unlockLevel = 6;
  StartKitchen();
  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(unlock, nullptr);
  unlock->CheckForItemUnlocking(6);
  EXPECT_EQ(Global::CornUnlocked(), 1);
}

// --- The reset after a level -----------------------------------------------------------------------

TEST_F(SetUpTest, ResetProgressEmptiesPlatesPansHandCustomersOrdersAndDrinks) {
  StartKitchen();
  Finished(0, kChimichangaRicePlate, 20, 3, {"Cc", "R"});
  ProductManager* record = Dish(0);
  record->spriteName = "16,19,";
  record->ingredientIDs = {16, 19, 17, 18, 14};
  Holder(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("dish"));
  PlateObject(0)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.3f));
  PanObject(1)->SetActive(true);
  Food(1)->SetActive(true);
  kitchenkit::Guest g = Seated(0, {kChimichangaRicePlate});
  GameObject* copy = scene.Object("Item(Clone)");
  copy->transform()->set_localScale({3, 3, 1});
  kitchen->selectedObject = copy;
  kitchen->scaleX = 1.5f;
  kitchen->scaleY = 1.25f;
  kitchen->doScale = false;
  kitchen->itemSelected = Holder(0);
  kitchen->isItemSelected = true;
  engine::Ref<GameObject> held(copy);

  kitchen->ResetProgress();
  EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1.5f) << "the copy's scale is put back before it goes";
  Step();
  EXPECT_FALSE(held) << "the held copy is destroyed";
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_EQ(record->productID, -1);
  EXPECT_TRUE(record->spriteName.empty());
  EXPECT_TRUE(record->ingredientIDs.empty()) << "however many it held";
  EXPECT_EQ(record->productPrice, 0);
  EXPECT_EQ(Holder(0)->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_FLOAT_EQ(PlateObject(0)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(Holder(0)->activeSelf());
  EXPECT_FALSE(Food(1)->activeSelf());
  EXPECT_FALSE(g.figure->activeSelf());
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

// A cooked item in the hand is its pan's own item, not a copy: the reset
// leaves it with its pan, so a retry finds every pan whole.
TEST_F(SetUpTest, ResetProgressGivesAPanItsOwnCookedItemBack) {
  StartKitchen();
  GameObject* food = CookedOn(1, kChickenSteak);
  const engine::Vector3 onPan = food->transform()->position();
  food->transform()->set_position({onPan.x + 2, onPan.y + 1, onPan.z});
  food->transform()->set_localScale({2, 2, 1});
  kitchen->itemPos = onPan;
  kitchen->selectedObject = food;
  kitchen->scaleX = 1.0f;
  kitchen->scaleY = 1.0f;
  Pan(1)->isIngredientInHand = true;
  engine::Ref<GameObject> held(food);

  kitchen->ResetProgress();
  Step();
  ASSERT_TRUE(held) << "the pan keeps its item";
  EXPECT_EQ(food->transform()->parent(), PanObject(1)->transform());
  EXPECT_EQ(Food(1), food);
  EXPECT_FLOAT_EQ(food->transform()->position().x, onPan.x) << "back on its pan";
  EXPECT_FLOAT_EQ(food->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(food->activeSelf()) << "hidden with the pans";
  EXPECT_FALSE(Pan(1)->isIngredientInHand);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
}

TEST_F(SetUpTest, ResetProgressEmptiesAnEmptyHandTooAndShowsTheCornStationOnlyOnceTheStreetHasIt) {
  StartKitchen();
  kitchen->doScale = false;
  kitchen->ResetProgress();
  EXPECT_TRUE(kitchen->doScale) << "the next pick is sized";
  EXPECT_FALSE(Shown(kitchen->appetizerRaw[0].get())) << "locked corn stays out of sight";

  Global::set_CornUnlocked(1);
  GameObject* portion = kitchen->appetizerPlates[0]->transform()->GetChild(1)->gameObject();
  kitchen->ResetProgress();
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0].get()));
  EXPECT_EQ(portion->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
}

TEST_F(SetUpTest, TheResultScreensResetReachesTheKitchen) {
  StartKitchen();
  Seated(0, {kQuesadillaPlate});
  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  EXPECT_TRUE(handler->customerDetails.empty());
}

}  // namespace
}  // namespace maxicontest
