// The conveyor runs of the three-pan streets: timing, the serve spot, the
// cooked item, the sounds, restarts, and the streets' own additions.

#include <gtest/gtest.h>

#include "AutoCookerTestFixture.h"
#include "contracts/Appliances.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/level/sprites/AsianKitchenManagerSprites.h"
#include "gameplay/level/sprites/BreakfastKitchenManagerSprites.h"
#include "gameplay/level/sprites/MaxiconKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteHolders.h"

namespace cookertest {
namespace {

// Turns a street's sprite holder into a component that can be added to an object. The breakfast
// and Asian holders have their own specialisations, which replace
// ChangeItemSpriteAccordingToUpgradeLevel with an empty body and carry their own component names.
template <class Holder>
class TestKitchen : public Holder {
  TRV_COMPONENT(TestKitchen, "cookertest.TestKitchen")
};
template <>
class TestKitchen<BreakfastKitchenManagerSprites> : public BreakfastKitchenManagerSprites {
  TRV_COMPONENT(TestKitchen, "cookertest.TestBreakfastKitchen")
  void ChangeItemSpriteAccordingToUpgradeLevel() override {}
};
template <>
class TestKitchen<AsianKitchenManagerSprites> : public AsianKitchenManagerSprites {
  TRV_COMPONENT(TestKitchen, "cookertest.TestAsianKitchen")
  void ChangeItemSpriteAccordingToUpgradeLevel() override {}
};

// Fixture for the travelling pans. Tests build a street, run Frame so that the pans take their
// places, start an item and measure the game time until its collider is enabled.
class ConveyorTest : public AutoCookerTest {
 protected:
  // One record per level, with the raw sprite at index 0 and the cooked one at index 1. The inner
  // loop's order fixes these indices.
  std::vector<FryingPanIngredientsCombinations> Looks(const std::string& item) {
    std::vector<FryingPanIngredientsCombinations> records(4);
    for (int level = 0; level < 4; ++level)
      for (const char* look : {"_Raw_", "_Cooked_"})
        records[level].sprite.push_back(stations.Art(item + look + std::to_string(level)));
    return records;
  }
  // Builds the same name as Looks does, so an expected sprite can be compared with the one the
  // manager took from the records.
  engine::SpritePtr Look(const std::string& item, const char* look, int level) {
    return stations.Art(item + look + std::to_string(level));
  }

  // The tex-mex street: the quesadilla travels 7 units in and 3.5 out; the
  // chicken steak's points all lie where its pan starts; the chimichanga as
  // the quesadilla.
  void BuildTexMex(bool enabled = true) {
    // The street and its flag are set before the manager exists, and enabled = false gives the
    // same scene with the auto-cooker switched off.
    Global::cityID = AutoCookerManager::kTexMexStreet;
    Global::set_isAutoCookerEnabledForMaxicon(enabled);
    auto* k = engine::GameObject::Create("Kitchen")->AddComponent<TestKitchen<MaxiconKitchenManagerSprites>>();
    k->fryingPanQuesadillaCombination = Looks("Quesadilla");
    k->fryingPanChickenSteakCombination = Looks("ChickenSteak");
    k->fryingPanChickenChimichangaCombination = Looks("Chimichanga");
    // The third argument is the ingredient's level and the list holds its price per level, so the
    // quesadilla at level 1 costs 6.
    upgrades->SetIngredient(2, 0, 1, {5, 6, 7, 8});
    upgrades->SetIngredient(2, 1, 0, {9});
    upgrades->SetIngredient(2, 2, 2, {1, 2, 3, 4});
    // The scope closes when this function returns, after all pan fields are filled and before the
    // test's first frame.
    engine::ConstructionScope scope;
    root = engine::GameObject::Create("AutoCooker");
    manager = root->AddComponent<AutoCookerManager>();
    auto& r = manager->autoCookerPanTexMex;
    // The way in is 7 units and the way out 3.5, which at 3.5 units a second take 2 s and 1 s.
    quesadilla = MakePan(root, "Quesadilla", {0, 0, 0}, {7, 0, 0}, {7, 3.5f, 0});
    steak = MakePan(root, "ChickenSteak", {0, 1, 0}, {0, 1, 0}, {0, 1, 0});
    chimichanga = MakePan(root, "Chimichanga", {0, 2, 0}, {7, 2, 0}, {7, 5.5f, 0});
    r.quesadillaPan = quesadilla.pan;
    r.quesadillaPanTarget = quesadilla.points;
    r.quesadillaAutoCookerIdle = quesadilla.idle;
    r.quesadillaAutoCookerCooking = quesadilla.cooking;
    r.friedParticleQuesadilla = quesadilla.fried;
    r.fryingParticleQuesadilla = quesadilla.frying;
    r.quesadillaRaw = quesadilla.raw;
    // The steak gets no particle effects, and its tests still run the whole course without them.
    r.chickenSteakPan = steak.pan;
    r.chickenSteakPanTarget = steak.points;
    r.chickenSteakAutoCookerIdle = steak.idle;
    r.chickenSteakAutoCookerCooking = steak.cooking;
    r.chickenSteakRaw = steak.raw;
    r.chimichangaPan = chimichanga.pan;
    r.chimichangaPanTarget = chimichanga.points;
    r.chimichangaRaw = chimichanga.raw;
  }

  Pan quesadilla, steak, chimichanga;
};

TEST_F(ConveyorTest, AnItemIsReadyAtTheServeSpotAfterBothLegsAndTheCooking) {
  BuildTexMex();
  Frame();
  manager->StartQuesadilla();
  // The change from the 99 given by MakePan to -1 happens inside the start call, before another
  // frame runs.
  EXPECT_EQ(quesadilla.details()->ID, -1);
  EXPECT_EQ(quesadilla.item->name(), "Cooking Ingredient");
  EXPECT_EQ(quesadilla.sprite(), Look("Quesadilla", "_Raw_", 1));
  // The parts add up to 0.5 + 2 + 1.5 + 0.5 + 1 = 5.5 seconds.
  const float seconds = SecondsUntilTakeable(quesadilla);
  // 0.5 wait, 7 units at 3.5 a second, 1.5 cooking, 0.5 wait, 3.5 units.
  EXPECT_NEAR(seconds, 5.5f, 3 * appliancekit::kFrame);
  EXPECT_EQ(quesadilla.pan->transform()->localPosition(), (engine::Vector3{7, 3.5f, 0}))
      << "the last step lands exactly on the serve spot";
  EXPECT_EQ(quesadilla.item->name(), "Quesadilla");
  EXPECT_EQ(quesadilla.details()->ID, Ingredients::Ingredient_Quesadilla);
  EXPECT_EQ(quesadilla.details()->price, 6);
  EXPECT_EQ(quesadilla.details()->XP, Ingredients::XPFor(Ingredients::Ingredient_Quesadilla));
  EXPECT_EQ(quesadilla.sprite(), Look("Quesadilla", "_Cooked_", 1));
  EXPECT_TRUE(Shown(quesadilla.idle));
  EXPECT_FALSE(Shown(quesadilla.cooking));
  EXPECT_TRUE(appliancekit::Playing(quesadilla.fried));
  EXPECT_TRUE(appliancekit::Playing(quesadilla.frying));
  // Comparing the whole list of volumes also proves that each sound was played exactly once in the
  // run.
  EXPECT_EQ(sound.Volumes(SoundState::SFX_AUTOCOOKER_FOOD_ENTRY), (std::vector<float>{0.5f}));
  EXPECT_EQ(sound.Volumes(SoundState::SFX_AUTOCOOKER_FOOD_PRESS), (std::vector<float>{1.0f}));
  EXPECT_EQ(sound.Volumes(SoundState::SFX_AUTOCOOKER_FOOD_SERVE), (std::vector<float>{0.5f}));
}

TEST_F(ConveyorTest, TheItemStaysOutOfReachForTheWholeRun) {
  BuildTexMex();
  Frame();
  manager->StartQuesadilla();
  bool cookingSeen = false;
  // Stops at 5.4 s, just short of the 5.5 s run, because the item may be taken after that.
  for (float t = 0; t < 5.4f; t += appliancekit::kFrame) {
    Frame();
    ASSERT_FALSE(quesadilla.takeable()) << "at " << t;
    cookingSeen = cookingSeen || Shown(quesadilla.cooking);
    // Looks at the legs before the cooked step, while the item still bears its neutral name.
    if (!Shown(quesadilla.cooking) && quesadilla.item->name() == "Cooking Ingredient") {
      ASSERT_EQ(quesadilla.details()->ID, -1) << "the neutral id until the cooked step";
    }
  }
  EXPECT_TRUE(cookingSeen) << "the cooking spot shows its cooking look while the item cooks";
}

TEST_F(ConveyorTest, AnItemWhosePointsLieAtItsStartOnlyWaitsAndCooks) {
  BuildTexMex();
  Frame();
  manager->StartChickenSteak();
  // With no distance to cover only the waits and the cooking remain: 0.5 + 1.5 + 0.5 = 2.5
  // seconds.
  EXPECT_NEAR(SecondsUntilTakeable(steak), 2.5f, 2 * appliancekit::kFrame);
  EXPECT_EQ(steak.item->name(), "ChickenSteak");
}

// The manager reads the ingredient's level at two moments, so an upgrade bought in between gives
// the old look with the new price.
TEST_F(ConveyorTest, TheCookedLookIsReadOnArrivalAndThePriceAtTheCookedStep) {
  BuildTexMex();
  Frame();
  manager->StartChickenSteak();
  // Cooking lasts from 0.5 s to 2.0 s for the steak, so 1.0 s falls well inside it.
  RunGameSeconds(1.0f);  // arrived (no travel), cooking
  ASSERT_TRUE(Shown(steak.cooking));
  upgrades->SetIngredient(2, 1, 2, {9, 10, 11, 12});  // bought while it cooks
  SecondsUntilTakeable(steak);
  // The level was 0 on arrival, which fixes the sprite; the price is read later at level 2, the
  // third entry of the new list, 11.
  EXPECT_EQ(steak.sprite(), Look("ChickenSteak", "_Cooked_", 0));
  EXPECT_EQ(steak.details()->price, 11);
}

TEST_F(ConveyorTest, ARestartSendsThePanBackWithANeutralItem) {
  BuildTexMex();
  Frame();
  manager->StartBoth();
  SecondsUntilTakeable(quesadilla);
  // The three pans have the ids 0 to 2, so 3 and -1 lie just outside on either side.
  manager->ResetAfterPuttingOnRightPlace(3);
  manager->ResetAfterPuttingOnRightPlace(-1);
  EXPECT_TRUE(quesadilla.takeable()) << "an id outside the pans does nothing";

  manager->ResetAfterPuttingOnRightPlace(0);
  // No frame runs between the reset and these checks: the pan jumps back and the item turns
  // neutral within the call itself.
  EXPECT_EQ(quesadilla.pan->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(quesadilla.takeable());
  EXPECT_EQ(quesadilla.item->name(), "Cooking Ingredient");
  EXPECT_EQ(quesadilla.details()->ID, -1);
  EXPECT_EQ(quesadilla.details()->price, 0);
  EXPECT_EQ(quesadilla.details()->XP, 0);
  EXPECT_FALSE(appliancekit::Playing(quesadilla.fried));
  // The reset also starts the next run, which takes the full time again; no separate start call is
  // needed.
  EXPECT_NEAR(SecondsUntilTakeable(quesadilla), 5.5f, 3 * appliancekit::kFrame) << "and a new run";
}

TEST_F(ConveyorTest, WithTheFlagClearedNothingStartsButThePansStillTakeTheirPlaces) {
  BuildTexMex(false);
  Frame();
  // MakePan left the pan at (-5, -5, 0), so the origin shows that the manager moved it.
  EXPECT_EQ(quesadilla.pan->transform()->localPosition(), (engine::Vector3{0, 0, 0}))
      << "the tex-mex pans go to their entry points whatever the flag";
  // The raw display follows the ingredient's level, 1 for the quesadilla, and the displays of
  // other levels stay hidden.
  EXPECT_TRUE(Shown(quesadilla.raw[1].get()));
  EXPECT_FALSE(Shown(quesadilla.raw[0].get()));
  manager->StartBoth();
  manager->StartQuesadilla();
  manager->ResetAfterPuttingOnRightPlace(0);
  // Longer than a whole run of 5.5 s, so a run started by any of the three calls would have
  // finished and shown itself.
  RunGameSeconds(8.0f);
  // The id is still the one from MakePan; even the neutral -1 of a starting run was never written.
  EXPECT_EQ(quesadilla.details()->ID, 99);
  EXPECT_EQ(quesadilla.pan->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(sound.Count(SoundState::SFX_AUTOCOOKER_FOOD_ENTRY), 0);
}

// One manager is live at a time. It is reachable both through instance and as the AutoCookers
// service, and the two must appear and vanish together.
TEST_F(ConveyorTest, TheLiveManagerServesTheLevelScreenAndASecondOneGoes) {
  BuildTexMex();
  auto* link = engine().FindService<contracts::AutoCookers>();
  ASSERT_NE(link, nullptr);
  AutoCookerManager* first = manager;
  // Held as a Ref because the object is destroyed while the test still holds it; the Ref then
  // tests false, where a plain pointer would dangle.
  engine::Ref<AutoCookerManager> second = engine::GameObject::Create("AutoCooker2")->AddComponent<AutoCookerManager>();
  Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(AutoCookerManager::instance(), first);
  EXPECT_EQ(engine().FindService<contracts::AutoCookers>(), link);

  link->StartBoth();
  EXPECT_EQ(quesadilla.item->name(), "Cooking Ingredient");
  // Destroying the live manager has to clear the instance and withdraw the service, or the level
  // screen would be left with a dead object.
  engine::DestroyImmediate(root);
  EXPECT_EQ(AutoCookerManager::instance(), nullptr);
  EXPECT_EQ(engine().FindService<contracts::AutoCookers>(), nullptr);
}

TEST_F(ConveyorTest, OrientalLightsComeOnAtTheCookingSpotAndGoOffAtTheRestart) {
  Global::cityID = AutoCookerManager::kOrientalStreet;
  Global::set_isAutoCookerEnabledForAsian(true);
  auto* k = engine::GameObject::Create("Kitchen")->AddComponent<TestKitchen<AsianKitchenManagerSprites>>();
  k->fryingPanTofuCombination = Looks("Tofu");
  Pan tofu;
  engine::GameObject* light = nullptr;
  {
    // The inner block closes the scope before the first frame, while tofu and light are declared
    // outside it because the checks need them later.
    engine::ConstructionScope scope;
    root = engine::GameObject::Create("AutoCooker");
    manager = root->AddComponent<AutoCookerManager>();
    tofu = MakePan(root, "Tofu", {0, 0, 0}, {3.5f, 0, 0}, {3.5f, 1, 0});
    light = engine::GameObject::Create("GreenLight1", root->transform());
    auto& r = manager->autoCookerPanAsian;
    r.tofuPan = tofu.pan;
    r.tofuPanTarget = tofu.points;
    r.GreenLight1 = light;
  }
  Frame();
  manager->StartTofu();
  EXPECT_FALSE(Shown(light));
  RunUntil([&] { return Shown(light); });
  // The clock includes the one frame run before the start. The way in is 3.5 units, so it takes 1
  // s after the 0.5 s wait.
  EXPECT_NEAR(Now(), 1.5f + appliancekit::kFrame, 3 * appliancekit::kFrame) << "on arrival after 0.5 s + 1 s";
  SecondsUntilTakeable(tofu);
  EXPECT_EQ(tofu.item->name(), "Tofu");
  EXPECT_TRUE(Shown(light)) << "it stays on while the tofu waits";
  manager->ResetAfterPuttingOnRightPlace(0);
  EXPECT_FALSE(Shown(light));
}

TEST_F(ConveyorTest, EveryCookedBreakfastItemCountsAsServedIngredient) {
  Global::cityID = AutoCookerManager::kBreakfastStreet;
  Global::set_isAutoCookerEnabledForBreakfast(true);
  auto* k = engine::GameObject::Create("Kitchen")->AddComponent<TestKitchen<BreakfastKitchenManagerSprites>>();
  k->fryingPanBaconCombination = Looks("Bacon");
  // Level 2 for the bacon selects both the raw display raw[2] and the cooked sprite checked below.
  upgrades->SetIngredient(7, 3, 2, {4, 5, 6, 7});
  Pan bacon;
  {
    engine::ConstructionScope scope;
    root = engine::GameObject::Create("AutoCooker");
    manager = root->AddComponent<AutoCookerManager>();
    // All three points coincide, so the run is only waiting and cooking, and the test stays short.
    bacon = MakePan(root, "Bacon", {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    manager->autoCookerPanBreakfaast.baconPan = bacon.pan;
    manager->autoCookerPanBreakfaast.baconPanTarget = bacon.points;
    manager->autoCookerPanBreakfaast.baconRaw = bacon.raw;
  }
  Frame();
  EXPECT_TRUE(Shown(bacon.raw[2].get())) << "the raw display of the bacon's level";
  manager->StartBacon();
  SecondsUntilTakeable(bacon);
  EXPECT_EQ(bacon.item->name(), "Bacon");
  EXPECT_EQ(bacon.sprite(), Look("Bacon", "_Cooked_", 2));
  EXPECT_EQ(Global::NoOfBreakfastIngredientsServed(), 1);
  // In this street the bacon's pan has id 1. The reset makes the item untakeable and starts a
  // second run, so the wait below really measures a new one and the count reaches 2.
  manager->ResetAfterPuttingOnRightPlace(1);
  SecondsUntilTakeable(bacon);
  EXPECT_EQ(Global::NoOfBreakfastIngredientsServed(), 2);
}

}  // namespace
}  // namespace cookertest
