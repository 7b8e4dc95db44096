// The festival truck as the program plays it: a festival level picked through
// the festival's serving object, its level data there as a downloaded copy,
// and scene "RVF1" loaded. The truck's kitchen lives on the scene and takes
// street 24's touches; its stations, the pans, the taps, the fryers and the
// sound manager read the truck's catalogue (no 0 where the catalogue has a
// value); contracts::FestivalKitchen answers from the kitchen while the scene
// lives and from its defaults once it is gone.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "events/festival/FestivalService.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "progression/upgrades/catalogue/RVFUpgradeManager.h"
#include "scenes/festivalstreet/FestivalStreetLevel.h"
#include "state/global/Global.h"
#include "support/StationPictures.h"
#include "support/StreetShots.h"

namespace {

using engine::GameObject;
using programtest::kFrame;
using K = RVFCaribbeanKitchenManager;

constexpr int kTruck = 24;
constexpr int kLevel = 12;  // appliance level 3
constexpr int kPhase = 1;

// Level 12 of the truck: an oxtail, a sorrel with an oxtail on rice, a
// mannish water.
constexpr const char* kLevelData =
    R"({"Level12": [{"ReferenceLevel": 12, "SIZE": 3, "TARGET": 4, "TIME": 90, "C1": "0,1,40,0,0",)"
    R"( "C2": "1,2,40,8,4|12", "C3": "2,1,40,16,1"}]})";

class FestivalKitchenWiringTest : public programtest::ProgramInProcessTest {
 protected:
  FestivalKitchenWiringTest() : ProgramInProcessTest("festival-kitchen", "FestivalKitchen#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 10);
    LevelDataFiles::ResetForTests();
  }
  void TearDown() override {
    LevelDataFiles::ResetForTests();
    ProgramInProcessTest::TearDown();
  }

  // The festival level picked and opened as the festival's level screen
  // opens it, until play has started.
  void StartTruckLevel(const char* levelData = kLevelData) {
    ASSERT_TRUE(ReachTheMenus());
    auto* festival = dynamic_cast<events::festival::FestivalService*>(&contracts::Get<contracts::Festival>());
    ASSERT_NE(festival, nullptr) << "the festival is not served by its one object";
    std::ofstream(engine::Paths::persistentDataPath() + "/RVFCityLevelData") << levelData;
    autoplay::PrepareLevel({false, kLevel}, false, kTruck);
    // The phase this test plays, whatever the level's preparation picked.
    festival->SelectLevel(kPhase, kLevel);
    festivalstreet::MarkLessonsDone();
    engine::SceneManager::LoadScene("RVF1");
    for (int i = 0; i < 300; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return;
    }
    FAIL() << "play did not start on RVF1";
  }
};

TEST_F(FestivalKitchenWiringTest, TheTruckPlaysAtItsCatalogueAndAnswersItsContractWhileItsSceneLives) {
  engine::LogCapture log;
  StartTruckLevel();
  ASSERT_EQ(Global::cityID, kTruck);
  contracts::Festival& festival = contracts::Get<contracts::Festival>();

  // The kitchen lives on the scene and takes the street's touches.
  K* k = K::instance();
  ASSERT_NE(k, nullptr) << "no truck kitchen on RVF1";
  EXPECT_EQ(TouchKitchens::Find(kTruck), k);
  EXPECT_EQ(k->applianceUpgradeLevel, 3);
  EXPECT_EQ(festival.heartsCollected(), 0);

  // Its contract is the kitchen's: the appliances' flags reach it.
  ASSERT_TRUE(contracts::Served<contracts::FestivalKitchen>());
  contracts::FestivalKitchen& truck = contracts::Get<contracts::FestivalKitchen>();
  EXPECT_EQ(truck.BarbieFryXP(), 3);
  EXPECT_EQ(truck.JerkFishRoastXP(), 3);
  truck.set_canStartRoastFish(false);
  EXPECT_FALSE(k->canStartRoastFish);
  truck.set_canStartRoastFish(true);
  ASSERT_TRUE(contracts::Served<contracts::StreetKitchen>());
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().dustbin(contracts::StreetKitchenId::RVFCaribbeanKitchenManager),
            k->dustbin.get());

  // The stations in use are the catalogue's capacities at appliance level 3
  // and priced from it.
  const ApplianceUpgrade* plates = festival.festivalApplianceUpgrade(K::kMainPlatesEntry);
  const ApplianceUpgrade* platePrice = festival.festivalApplianceUpgrade(K::kPlatePriceEntry);
  ASSERT_NE(plates, nullptr);
  ASSERT_NE(platePrice, nullptr);
  const int placesInUse = ValueAtLevel(plates->capacity, 3);
  ASSERT_GT(placesInUse, 0);
  for (int i = 0; i < placesInUse; ++i) {
    SCOPED_TRACE(i);
    auto* item = k->slab[static_cast<size_t>(i)]->GetChild(0)->GetComponent<ProductManager>();
    EXPECT_EQ(item->productPrice, ValueAtLevel(platePrice->capacity, platePrice->upgradeLevel));
    EXPECT_GT(item->productPrice, 0);
  }
  EXPECT_EQ(BeverageManager::DispenserCapacity(),
            ValueAtLevel(festival.festivalApplianceUpgrade(K::kJuicerTapsEntry)->capacity, 3));
  const IngredientUpgrade* rice = festival.festivalIngredientUpgrade(kTruck, K::Caribbean_Rice);
  ASSERT_NE(rice, nullptr);
  auto* ricePicker = k->riceChunk[kPhase]->transform()->GetChild(0)->GetComponent<IngredientDetails>();
  ASSERT_NE(ricePicker, nullptr);
  EXPECT_EQ(ricePicker->price, ValueAtLevel(rice->price, kPhase));
  EXPECT_GT(ricePicker->price, 0);

  // The pans, the taps, the roaster, the fryer and their sounds run at the
  // truck's times, not 0.
  auto* pan = k->fryingPan[0]->GetComponent<FryingPanDetails>();
  ASSERT_NE(pan, nullptr);
  const ApplianceUpgrade* pans = festival.festivalApplianceUpgrade(K::kPansEntry);
  EXPECT_EQ(pan->PreparationTime(), static_cast<float>(ValueAtLevel(pans->preprationTime, 3)))
      << "the pans cook at the truck's level, as its kitchen sets them out";
  contracts::UpgradeCatalogue& times = contracts::Get<contracts::UpgradeCatalogue>();
  for (int appliance : {K::kPansEntry, K::kJuicerTapsEntry, K::kRoasterEntry, K::kFryerEntry}) {
    SCOPED_TRACE(appliance);
    const ApplianceUpgrade* record = festival.festivalApplianceUpgrade(appliance);
    ASSERT_NE(record, nullptr);
    EXPECT_GT(times.FestivalPreparationTime(kTruck, appliance), 0);
    EXPECT_EQ(times.FestivalPreparationTime(kTruck, appliance), ValueAtLevel(record->preprationTime, 3));
  }

  // A tap on the oxtail tray of the phase puts an oxtail on the first pan.
  GameObject* tray = k->oxtailChunk[kPhase].get();
  ASSERT_NE(tray, nullptr);
  ASSERT_TRUE(tray->activeInHierarchy()) << "the phase's oxtail tray is not out";
  EXPECT_EQ(tray->GetComponent<ProductMover>()->Route(), k);

  // Once the scene is gone, the contract answers from its defaults.
  engine::SceneManager::LoadScene(program::kFirstScene);
  for (int i = 0; i < 10; ++i) engine_.Step(kFrame);
  EXPECT_EQ(K::instance(), nullptr);
  EXPECT_EQ(TouchKitchens::Find(kTruck), nullptr);
  EXPECT_EQ(contracts::Get<contracts::FestivalKitchen>().BarbieFryXP(), 0);
  EXPECT_FALSE(contracts::Get<contracts::FestivalKitchen>().noBurnBooster());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The truck plays for hearts: its level's HUD used to show the coin beside a
// count the level never pays. It shows a heart there and the hearts
// collected, grey until the first target and red from it.
TEST_F(FestivalKitchenWiringTest, TheLevelsHudCountsHeartsWhereTheCoinsAre) {
  StartTruckLevel();
  GameManager* session = GameManager::instance();
  ASSERT_NE(session, nullptr);
  ASSERT_TRUE(session->currentEarnLabel && session->earnedCoinIcon && session->greyHeart && session->redHeart)
      << "the level's HUD has no place for the truck's hearts";
  const int target = LevelData::levelTarget[0];
  ASSERT_GT(target, 1);
  struct Case {
    int hearts;
    bool red;
  };
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  for (const Case& c : {Case{1, false}, Case{target, true}}) {
    SCOPED_TRACE(c.hearts);
    festival.set_heartsCollected(c.hearts);
    for (int i = 0; i < 30; ++i) engine_.Step(kFrame);
    EXPECT_EQ(session->currentEarnLabel->text(), std::to_string(c.hearts));
    EXPECT_FALSE(session->earnedCoinIcon->activeInHierarchy()) << "the coin still shows beside the hearts";
    EXPECT_EQ(session->greyHeart->activeInHierarchy(), !c.red);
    EXPECT_EQ(session->redHeart->activeInHierarchy(), c.red);
  }
}

// A barbie fry or jerk fish in a customer's callout used to show only its
// appetizer slot, drawn over the portion: every one read as the same empty
// slot. The portion, with its own picture, draws on its slot.
TEST_F(FestivalKitchenWiringTest, ACalloutShowsTheAppetizerPortionOnItsSlot) {
  StartTruckLevel(R"({"Level12": [{"ReferenceLevel": 12, "SIZE": 2, "TARGET": 4, "TIME": 90,)"
                  R"( "C1": "0,1,40,0,5", "C2": "1,1,40,1,3"}]})");
  struct Case {
    int id;
    const char* picture;
  };
  for (const Case& c : {Case{5, "JerkFish_Delivery_"}, Case{3, "BarbieFry_Delivery_"}}) {
    SCOPED_TRACE(c.picture);
    ProductDetails* ordered = nullptr;
    for (int i = 0; i < 600 && !ordered; ++i) {
      engine_.Step(kFrame);
      for (ProductDetails* d : engine::FindObjectsOfType<ProductDetails>())
        if (d->ID == c.id && d->gameObject()->activeInHierarchy() &&
            stationpictures::PathOf(d->gameObject()).find("Customers/") != std::string::npos)
          ordered = d;
    }
    ASSERT_NE(ordered, nullptr) << "no customer's callout shows the order";
    auto* slot = ordered->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(slot, nullptr);
    ASSERT_GT(ordered->transform()->childCount(), 0);
    auto* portion = ordered->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(portion, nullptr);
    ASSERT_NE(portion->sprite(), nullptr);
    EXPECT_EQ(portion->sprite()->name().rfind(c.picture, 0), 0u) << portion->sprite()->name();
    EXPECT_TRUE(portion->isVisible());
    EXPECT_GT(portion->sortingOrder(), slot->sortingOrder()) << "the slot is drawn over its portion";
  }
}

// A run that opens a truck level without the start-up's read of the game
// data (as the bot's levels do) still finds the truck's catalogue, at the
// level picked.
TEST_F(FestivalKitchenWiringTest, ALevelPickedBeforeAnyCatalogueReadReadsThePackagedOne) {
  ASSERT_TRUE(ReachTheMenus());
  RVFUpgradeManager::Clear();
  auto* festival = dynamic_cast<events::festival::FestivalService*>(&contracts::Get<contracts::Festival>());
  ASSERT_NE(festival, nullptr);
  festival->SelectLevel(2, 6);
  ASSERT_TRUE(RVFUpgradeManager::IsRead());
  const ApplianceUpgrade* pans = festival->festivalApplianceUpgrade(K::kPansEntry);
  ASSERT_NE(pans, nullptr);
  EXPECT_EQ(pans->upgradeLevel, 2) << "level 6 plays the truck's appliance level 2";
  EXPECT_EQ(festival->festivalIngredientUpgrade(kTruck, K::Caribbean_Rice)->upgradeLevel, 2) << "phase 2";
}

// The truck in play on a headless shot: its first plate place open.
TEST_F(FestivalKitchenWiringTest, AShotOfTheTruckInPlay) {
  engine::LogCapture log;
  StartTruckLevel();
  for (int i = 0; i < 120; ++i) engine_.Step(kFrame);
  streetshots::Shots shots("festival-kitchen-shots");
  const engine::Image shot = shots.Shoot("festival_truck_in_play");
  ASSERT_GT(shot.width(), 0);
  K* k = K::instance();
  ASSERT_NE(k, nullptr);
  EXPECT_FALSE(k->slabLock[0]->activeSelf()) << "the first plate place is still locked";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
