// The kitchens' small helpers under the driven clock, with real colliders.

#include <gtest/gtest.h>

#include "contracts/Missions.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "core/timing/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "state/global/Global.h"

namespace {

constexpr float kDt = 0.125f;  // exact in binary, so the deadlines are too

// Counts CheckMissions calls, so a test can tell whether a touch reported to the missions at all.
// The grill check is ignored and leaves the count alone.
class RecordingMissions : public contracts::Missions {
 public:
  void CheckMissions() override { ++checks; }
  void CheckMissionForEmptyGrill() override {}
  int checks = 0;
};

// Knows a single upgrade, street 0 entry 1, and answers null for any other pair. The pointer it
// hands out is to its own member, so it is valid only while this object lives.
class FixedUpgrades : public contracts::UpgradeCatalogue {
 public:
  explicit FixedUpgrades(int level) { redSauce.upgradeLevel = level; }
  const IngredientUpgrade* ingredientUpgrade(int street, int entry) override {
    return street == 0 && entry == 1 ? &redSauce : nullptr;
  }
  const ApplianceUpgrade* applianceUpgrade(int, int) override { return nullptr; }
  IngredientUpgrade redSauce;
};

// Offsets for eight layers, where y[p] is 0.1 * (p + 1) and x[p] is 0.01 * p. The values differ
// per layer, so a summed height shows which layers went into it.
class SandwichOffsets : public contracts::SandwichKitchen {
 public:
  bool Present() override { return true; }
  const std::vector<float>& sandwich_Item_OffsetForX() override { return x; }
  const std::vector<float>& sandwich_Item_OffsetForY() override { return y; }
  engine::Transform* itemPositionLayer1(int) override { return nullptr; }
  std::vector<float> x{0.0f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f};
  std::vector<float> y{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
};

class KitchenHelpersTest : public kitchenkit::KitchenTest {
 protected:
  // The base set-up runs first because the service is registered on its engine. The static keep
  // time is zeroed so that a value left by an earlier test cannot pass for this test's result.
  void SetUp() override {
    KitchenTest::SetUp();
    Global::sausageKeepOnTableTimeInSec = 0;
    missions = std::make_shared<RecordingMissions>();
    engine().SetService<contracts::Missions>(missions);
  }
  kitchenkit::TouchDriver slowTouch{kDt};
  std::shared_ptr<RecordingMissions> missions;
};

// --- Keep-time trigger --------------------------------------------------------------------

struct SausageCase {
  const char* name;
  int ingredientId;
  int framesLying;  // frames of kDt between being shown and the touch frame
  bool counts;
};

class SausageTimerTest : public KitchenHelpersTest, public ::testing::WithParamInterface<SausageCase> {};

TEST_P(SausageTimerTest, OnlyTheFirstTouchOfASausageLeftLyingAboutFiveSecondsCounts) {
  const SausageCase& c = GetParam();
  engine::GameObject* piece = scene.Object("Sausage");
  piece->AddComponent<engine::BoxCollider>();
  piece->AddComponent<IngredientDetails>()->ID = c.ingredientId;
  auto* timer = piece->AddComponent<StorageTimer>();
  // Lets time move on before the piece is hidden and shown, so a clock that kept its first start
  // time would fail the check on startTime below.
  Step(2, kDt);
  piece->SetActive(false);
  piece->SetActive(true);  // shown again: the clock restarts now
  const float shownAt = timer->startTime;
  ASSERT_EQ(shownAt, engine::Time::time());

  // One frame short, because the touch-down takes the last one: for 40 frames, 39 steps plus the
  // touch make 40 * 0.125 = 5 s. The ASSERT on endTime below holds the driver to this count.
  Step(c.framesLying - 1, kDt);
  slowTouch.Down("Sausage");
  slowTouch.Up();
  if (c.ingredientId == StorageTimer::kSausageId) {
    ASSERT_EQ(timer->endTime - shownAt, kDt * static_cast<float>(c.framesLying));
  }
  // The recorded value is 5 for the 4.625 s case too, so it is not the elapsed time cut to whole
  // seconds.
  EXPECT_EQ(Global::sausageKeepOnTableTimeInSec, c.counts ? 5 : 0);
  EXPECT_EQ(missions->checks, c.counts ? 1 : 0);
  EXPECT_EQ(timer->isMoved, c.ingredientId == StorageTimer::kSausageId);

  // A second touch never counts, however long it waited.
  Global::sausageKeepOnTableTimeInSec = 0;
  // The time was reset above so that a second write would show, while the check count is kept and
  // must not rise. In the 36-frame case this touch comes after 4.5 s and inside the counting
  // window, so only the memory of the first touch can keep it out.
  slowTouch.Down("Sausage");
  slowTouch.Up();
  EXPECT_EQ(Global::sausageKeepOnTableTimeInSec, 0);
  EXPECT_EQ(missions->checks, c.counts ? 1 : 0);
}

// In seconds the rows are 40 * 0.125 = 5, 37 * 0.125 = 4.625, 36 * 0.125 = 4.5 and 48 * 0.125 = 6.
// Both ends of the window are therefore exclusive: 4.5 and 6 do not count.
INSTANTIATE_TEST_SUITE_P(Cases, SausageTimerTest,
                         ::testing::Values(SausageCase{"FiveSeconds", 55, 40, true},
                                           SausageCase{"JustOverFourAndAHalf", 55, 37, true},
                                           SausageCase{"ExactlyFourAndAHalf", 55, 36, false},
                                           SausageCase{"ExactlySix", 55, 48, false},
                                           SausageCase{"AnotherIngredient", 54, 40, false}),
                         [](const ::testing::TestParamInfo<SausageCase>& row) { return std::string(row.param.name); });

// --- Drop-target enlarger ------------------------------------------------------------------

class ScaleItemTest : public KitchenHelpersTest {
 protected:
  // The upgrade service is in place before ScaleItem is added. Its level 2 at entry 1 is what the
  // name Ingredient1_Cooked2 has to match. The component sits on the child DropArea, but the tests
  // read the scale of the parent plate.
  void SetUp() override {
    KitchenHelpersTest::SetUp();
    engine().SetService<contracts::UpgradeCatalogue>(std::make_shared<FixedUpgrades>(2));
    plate = scene.Object("Plate", {0, 0, 0});
    engine::GameObject* area = scene.Object("DropArea", {0, 0, 0}, plate);
    area->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
    area->AddComponent<ScaleItem>();
    Step(1, kDt);
  }
  // An item that enters the area and leaves it again, by real overlaps.
  engine::GameObject* Item(const std::string& name) {
    // Starts ten units away and is stepped there first, so that the later move to the origin is a
    // fresh entry into the trigger.
    engine::GameObject* item = scene.Object(name, {10, 0, 0});
    item->AddComponent<engine::BoxCollider>()->set_size({0.2f, 0.2f, 0.2f});
    Step(2, kDt);
    return item;
  }
  void Enter(engine::GameObject* item) { item->transform()->set_position({0, 0, 0}), Step(2, kDt); }
  void Leave(engine::GameObject* item) { item->transform()->set_position({10, 0, 0}), Step(2, kDt); }
  engine::Vector3 scale() const { return plate->transform()->localScale(); }
  engine::GameObject* plate = nullptr;
};

TEST_F(ScaleItemTest, CookedPastaOfTheCurrentLevelGrowsTheTargetUpToTheCapAndLeavingRestoresIt) {
  engine::GameObject* pasta = Item("Ingredient1_Cooked2");
  // Each entry multiplies by 1.2 and is capped at 1.5: 1 gives 1.2, 1.2 gives 1.44, 1.44 would
  // give 1.728 and stops at 1.5, and 1.5 stays.
  const float expected[] = {1.2f, 1.44f, 1.5f, 1.5f};
  for (float s : expected) {
    Enter(pasta);
    EXPECT_FLOAT_EQ(scale().x, s);
    EXPECT_FLOAT_EQ(scale().y, s);
    EXPECT_FLOAT_EQ(scale().z, 1.0f);
    // Leaving restores at once; re-entering grows from there again, so to
    // test the growth per entry the plate is put back where it was.
    Leave(pasta);
    EXPECT_FLOAT_EQ(scale().x, 1.0f);
    plate->transform()->set_localScale({s, s, 1});
  }
}

TEST_F(ScaleItemTest, OtherItemsAndOtherStreetsLeaveTheTargetAlone) {
  engine::GameObject* otherLevel = Item("Ingredient1_Cooked1");
  Enter(otherLevel);
  EXPECT_FLOAT_EQ(scale().x, 1.0f);
  Leave(otherLevel);

  Global::cityID = 3;
  engine::GameObject* pasta = Item("Ingredient1_Cooked2");
  Enter(pasta);
  EXPECT_FLOAT_EQ(scale().x, 1.0f);
  // A scale other than 1 is planted before the item leaves, because a wrongly triggered restore to
  // 1 could not be seen on an unscaled plate.
  plate->transform()->set_localScale({1.3f, 1.3f, 1});
  Leave(pasta);
  EXPECT_FLOAT_EQ(scale().x, 1.3f);
}

// --- Time-left notice ---------------------------------------------------------------------

TEST_F(KitchenHelpersTest, TimeLeftNoticeShowsForThreeSecondsOfRealFrames) {
  auto* notice = scene.Object("LevelScreen")->AddComponent<TimeRemainingNotification>();
  notice->timeAlert = scene.Object("TimeAlert");
  notice->timeAlert->SetActive(false);
  Step(1, kDt);
  // With the scale at 0 scaled time stands still, so a countdown based on it would never hide the
  // alert.
  engine::Time::set_timeScale(0);  // the game paused: the notice still goes away

  notice->ShowNotification();
  EXPECT_TRUE(notice->timeAlert->activeSelf());
  // 23 frames are 2.875 s, just under the three seconds. The 3 further frames bring it to 3.25 s,
  // just over.
  Step(23, kDt);
  EXPECT_TRUE(notice->timeAlert->activeSelf());
  Step(3, kDt);
  EXPECT_FALSE(notice->timeAlert->activeSelf());
  // The time scale is static engine state, so it is not left at 0. The checks above are EXPECTs,
  // which do not end the test, so this line runs even after one fails.
  engine::Time::set_timeScale(1);
}

TEST_F(KitchenHelpersTest, TimeLeftNoticeWithoutAlertOrWithItDestroyedMeanwhileDoesNothing) {
  auto* notice = scene.Object("LevelScreen")->AddComponent<TimeRemainingNotification>();
  // No alert is assigned yet. The 30 frames that follow are 3.75 s, so the end of the notice is
  // also passed without one.
  notice->ShowNotification();
  Step(30, kDt);

  notice->timeAlert = scene.Object("TimeAlert");
  notice->ShowNotification();
  engine::Destroy(notice->timeAlert.get());
  Step(30, kDt);  // the timer's end finds no alert and must not touch it
  EXPECT_FALSE(notice->timeAlert);
}

// --- Sandwich layers ----------------------------------------------------------------------

TEST_F(KitchenHelpersTest, SandwichLayersStackFromTheTopShownLayerDown) {
  engine().SetService<contracts::SandwichKitchen>(std::make_shared<SandwichOffsets>());
  engine::GameObject* sandwich = scene.Object("Sandwich");
  sandwich->SetActive(false);
  auto layers = scene.Children(sandwich, {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7"});
  // Leaves layers 0, 1, 2 and 4 shown. The gap at 3 proves that a hidden layer adds no height to
  // those above it.
  for (int p : {3, 5, 6, 7}) layers[p]->SetActive(false);
  // Added while the sandwich is inactive and after the layers are hidden, so that the activation
  // below arranges the final set.
  sandwich->AddComponent<ArrangeSandwichItems>();

  sandwich->SetActive(true);
  // Four shown layers: the stack starts at -0.12 and rises by each offset,
  // from position 4 (0.06 further right) down to 0.
  auto at = [&](int p) { return layers[p]->transform()->localPosition(); };
  // The heights add up to 0.38 for layer 4, 0.68 for 2, 0.88 for 1 and 0.98 for 0; the 0.4 of
  // hidden layer 3 is left out.
  EXPECT_FLOAT_EQ(at(4).y, -0.12f + 0.5f);
  EXPECT_FLOAT_EQ(at(4).x, 0.04f + 0.06f);
  EXPECT_FLOAT_EQ(at(2).y, -0.12f + 0.5f + 0.3f);
  EXPECT_FLOAT_EQ(at(1).y, -0.12f + 0.5f + 0.3f + 0.2f);
  EXPECT_FLOAT_EQ(at(0).y, -0.12f + 0.5f + 0.3f + 0.2f + 0.1f);
  EXPECT_FLOAT_EQ(at(0).x, 0.0f);
  EXPECT_FLOAT_EQ(at(3).y, 0.0f);  // hidden layers keep their place
}

TEST_F(KitchenHelpersTest, StorageSlotTakesItsFirstChildsPictureOnTheFirstFrame) {
  engine::GameObject* slot = scene.Object("Storage_0");
  auto* details = slot->AddComponent<StorageDetails>();
  auto children = scene.Children(slot, {"Picture", "Lid"});
  auto* picture = children[0]->AddComponent<engine::SpriteRenderer>();
  // The second child has a renderer as well, so the test fails if the slot takes any but the
  // first.
  children[1]->AddComponent<engine::SpriteRenderer>();
  Step(1, kDt);
  EXPECT_EQ(details->spriteRenderer, picture);
  details->set_IsEmpty(true);
  EXPECT_TRUE(details->IsEmpty());
}

}  // namespace
