// The street records of the cloud copy: what a street below 12 and one from
// 12 hold as stored text, and how a record comes back into the street's
// levels, exterior upgrades, missions and auto-cooker.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOfferKeys.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/experience/ProgressionFakes.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"

namespace cloudsave_test {
namespace {

using state_test::FakeUpgradeCatalogue;

// Two missions on every street; the flags as the cloud copy set them.
struct FakeMissions : contracts::Missions {
  using Interface = contracts::Missions;
  // Missions by street number. A street absent from the map makes missionCount answer nullopt,
  // which is different from a street that is present with an empty list and answers 0.
  std::map<int, std::vector<contracts::MissionEntry>> lists;
  // Each SaveMissions call as (street, slot), kept in call order, so a test can check both which
  // missions were stored and how often.
  std::vector<std::pair<int, int>> saved;
  std::optional<int> missionCount(int street) override {
    auto it = lists.find(street);
    return it == lists.end() ? std::nullopt : std::optional<int>(static_cast<int>(it->second.size()));
  }
  // Indexing with [] adds an empty list for a street not seen before, so after this call
  // missionCount answers 0 for that street instead of nullopt.
  std::vector<contracts::MissionEntry> missionList(int street) override { return lists[street]; }
  void SaveMissions(int street, int slot) override { saved.emplace_back(street, slot); }
  // Expects the street's list to hold the slot already, since nothing here adds entries or checks
  // the range. The cloud passes only two flags and no progress, so either flag lifts the progress
  // to the target: a mission at 4 of 10 that comes back unlocked stands at 10. With both flags
  // false the progress stays as it was.
  void SetMissionFromCloud(int street, int slot, bool unlocked, bool claimed) override {
    contracts::MissionEntry& m = lists[street][static_cast<size_t>(slot)];
    m.isUnlocked = unlocked;
    m.isClaimed = claimed;
    if (unlocked || claimed) m.currentProgress = m.targetProgress;
  }
};

// This and the two builders below set only a name and an unlock level. Everything else keeps the
// struct's defaults, which is why Cheese and Fryer appear in the expected text with zero timers.
ProductUpgrade Product(const char* name, int unlockLevel) {
  ProductUpgrade p;
  p.productName = name;
  p.unlockLevel = unlockLevel;
  return p;
}
IngredientUpgrade Ingredient(const char* name, int unlockLevel) {
  IngredientUpgrade p;
  p.ingredientName = name;
  p.unlockLevel = unlockLevel;
  return p;
}
ApplianceUpgrade Appliance(const char* name, int unlockLevel) {
  ApplianceUpgrade p;
  p.applianceName = name;
  p.unlockLevel = unlockLevel;
  return p;
}
// The maximum level is fixed at 3 because kSignText spells that number out; a change here has to
// be made there too.
InteriorUpgrade Exterior(const char* name, int level, std::vector<int> coins) {
  InteriorUpgrade e;
  e.name = name;
  e.upgradeLevel = level;
  e.maxUpgradeLevel = 3;
  e.upgradeCostCoins = std::move(coins);
  return e;
}

// Fills the static upgrade tables, the Global arrays and the two fakes with the same state for
// streets 1, 12 and 13, which StreetText then describes as stored text. A number changed in SetUp
// must be changed in StreetText as well.
class StreetRecordsTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GameData::ResetForTests();
    catalogue = Install<FakeUpgradeCatalogue>();
    missions = Install<FakeMissions>();
    engine::GameObject* object = engine::GameObject::Create("GameData");
    // One test loads another scene and reads the records afterwards, so the object that carries
    // them has to outlive the scene change.
    engine::DontDestroyOnLoad(object);
    holder = object->AddComponent<GameData>();

    // Three products here against two per street below: the expected text therefore has a third
    // product entry with a null name and level 0, while productUpgradeDetails has just two
    // entries.
    catalogue->newCityProducts = 3;
    catalogue->newCityIngredients = 1;
    catalogue->newCityAppliances = 2;
    // Street 1 stands for the streets below 12 and street 12 for those from 12 on; 13 is there
    // because its exterior keeps its own coin prices on a restore.
    for (int s : {1, 12, 13}) {
      catalogue->exterior[s] = 1;
      catalogue->products[s] = 2;
      catalogue->ingredients[s] = 1;
      catalogue->appliances[s] = 2;
    }
    // These tables are indexed by the street number itself, so they need their full size before
    // the loop below writes to slot 13.
    UpgradeManager::productUpgradePerCity.assign(UpgradeManager::kStreetSlots, {});
    UpgradeManager::ingredientUpgardePerCity.assign(UpgradeManager::kStreetSlots, {});
    UpgradeManager::applianceUpgradePerCity.assign(UpgradeManager::kStreetSlots, {});
    UpgradeManager::exteriorUpgradePerCity.assign(UpgradeManager::kStreetSlots, {});
    UpgradeManager::newCitiesProductUpgradeLevel = {};
    UpgradeManager::newCitiesIngredientUpgradeLevel = {};
    UpgradeManager::newCitiesApplianceUpgradeLevel = {};
    for (int s : {1, 12, 13}) {
      ProductUpgrade dough = Product("Dough", 1);
      // Dough gets timer values unlike the defaults, so the stored text can show that each one was
      // carried over.
      dough.timeRemaining = 30;
      dough.isUpgradeStarted = true;
      dough.startDate = 1700000000;
      dough.timeProgress = 0.5f;
      dough.currentUpgradeLevel = 2;
      dough.maxUpgradeLevel = 5;
      ProductUpgrade cheese = Product("Cheese", 5);
      cheese.maxUpgradeLevel = 5;
      UpgradeManager::productUpgradePerCity[s].productUpgrade = std::vector<ProductUpgrade>{dough, cheese};
      IngredientUpgrade basil = Ingredient("Basil", 2);
      basil.maxUpgradeLevel = 5;
      UpgradeManager::ingredientUpgardePerCity[s].ingredientUpgrade = std::vector<IngredientUpgrade>{basil};
      ApplianceUpgrade oven = Appliance("Oven", 1);
      // The oven has a running timer on all three streets, street 1 included. Only the text from
      // street 12 on shows it, so the zeros expected for street 1 mean the capture left the timer
      // out.
      oven.timeRemaining = 10;
      oven.isUpgradeStarted = true;
      oven.startDate = 5;
      oven.timeProgress = 0.25f;
      oven.currentUpgradeLevel = 1;
      oven.maxUpgradeLevel = 5;
      ApplianceUpgrade fryer = Appliance("Fryer", 9);
      fryer.maxUpgradeLevel = 5;
      UpgradeManager::applianceUpgradePerCity[s].applianceUpgrade = std::vector<ApplianceUpgrade>{oven, fryer};
      UpgradeManager::exteriorUpgradePerCity[s].interiorUpgrade =
          std::vector<InteriorUpgrade>{Exterior("Sign", 1, {0, 100, 200})};
      // The level tables start at street 1, unlike the ones above: street 1 is row 0 and street 12
      // is row 11.
      const size_t row = static_cast<size_t>(s - 1);
      // These become the "level" of each entry and are separate from currentUpgradeLevel: the oven
      // is stored with level 3 from here and currentUpgradeLevel 1 from its own record.
      UpgradeManager::newCitiesProductUpgradeLevel[row][0] = 2;
      UpgradeManager::newCitiesProductUpgradeLevel[row][1] = 1;
      UpgradeManager::newCitiesApplianceUpgradeLevel[row][0] = 3;
      UpgradeManager::newCitiesIngredientUpgradeLevel[row][0] = 1;
      // The first mission is at 4 of 10, unlocked and not claimed. The second leaves its two flags
      // out and gets the defaults, which the expected text shows as false.
      missions->lists[s] = {{0, "Serve 10", "", 4, 10, 50, 5, true, false}, {1, "Earn 500", "", 100, 500, 80, 8}};
      Global::citiesUnlocked[static_cast<size_t>(s)] = true;
      Global::latestLevelUnlocked[static_cast<size_t>(s)] = 7;
      Global::allStarLevelsCountPerCity[static_cast<size_t>(s)] = 3;
      Global::lastLevelPopUpShowedPerCity[static_cast<size_t>(s)] = true;
    }
    // The expected text has Dough (1), Basil (2) and Oven (1) unlocked but Cheese (5) and Fryer
    // (9) locked. That fits a comparison with this 3, not with the 7 in latestLevelUnlocked, since
    // 5 is below 7.
    Global::levelNumber = 3;
  }
  void TearDown() override {
    // The tables are static and outlive the fixture, so they are emptied here to keep one test's
    // streets out of the next.
    UpgradeManager::productUpgradePerCity.clear();
    UpgradeManager::ingredientUpgardePerCity.clear();
    UpgradeManager::applianceUpgradePerCity.clear();
    UpgradeManager::exteriorUpgradePerCity.clear();
    GameData::ResetForTests();
    StateTest::TearDown();
  }

  GoogleCloudSave save;
  std::shared_ptr<FakeUpgradeCatalogue> catalogue;
  std::shared_ptr<FakeMissions> missions;
  GameData* holder = nullptr;
};

// The tests compare whole strings, so field order, empty lists and the form of 0.0 all count. An
// exterior holds timeRemaining and startDate as strings, while the product and appliance entries
// hold them as numbers.
const std::string kSignText =
    R"({"name":"Sign","id":0,"upgradeLevel":1,"maxUpgradeLevel":3,"upgradeCostCoins":[0,100,200],"upgradeCostGolds":[],)"
    R"("xpRewarded":[],"extraCustomer":[],"customerWaitTime":[],"tipTime":[],"tipValue":[],"installTime":[],)"
    R"("speedUpCostGems":[],"timeRemaining":"","isUpgradeStarted":false,"startDate":"","timeProgress":0.0})";

// Turns a text into a quoted JSON string. The street record keeps each exterior as JSON text
// inside its own JSON, so the inner quotes have to be escaped.
std::string Escaped(const std::string& text) { return engine::ToJson(text); }

// Streets 1 to 11 carry no appliance timers; from 12 they do.
std::string StreetText(bool applianceTimers) {
  // The oven is the one entry that differs between the two kinds of street. Its level 3 is stored
  // in both; only the timer fields and currentUpgradeLevel fall to zero below street 12.
  const std::string oven =
      applianceTimers
          ? R"({"name":"Oven","isUnlocked":true,"level":3,"timeRemaining":10,"isUpgradeStarted":true,"startDate":5,"timeProgress":0.25,"currentUpgradeLevel":1})"
          : R"({"name":"Oven","isUnlocked":true,"level":3,"timeRemaining":0,"isUpgradeStarted":false,"startDate":0,"timeProgress":0.0,"currentUpgradeLevel":0})";
  // The closing brace is left off on purpose: a street below 12 adds just the brace, and one from
  // 12 adds its auto-cooker fields first.
  return std::string(R"({"name":null,"isUnlocked":true,"unlockedLevels":7,"lastLevelPopUpShowedPerCity":true,)") +
         R"("allStarLevelsCountPerCity":3,)" +
         R"("ingredients":[{"name":"Basil","isUnlocked":true,"level":1,"timeRemaining":0,"isUpgradeStarted":false,"startDate":0,"timeProgress":0.0,"currentUpgradeLevel":0}],)" +
         R"("products":[{"name":"Dough","isUnlocked":true,"level":2,"timeRemaining":30,"isUpgradeStarted":true,"startDate":1700000000,"timeProgress":0.5,"currentUpgradeLevel":2},)" +
         R"({"name":"Cheese","isUnlocked":false,"level":1,"timeRemaining":0,"isUpgradeStarted":false,"startDate":0,"timeProgress":0.0,"currentUpgradeLevel":0},)" +
         R"({"name":null,"isUnlocked":false,"level":0,"timeRemaining":0,"isUpgradeStarted":false,"startDate":0,"timeProgress":0.0,"currentUpgradeLevel":0}],)" +
         R"("appliances":[)" + oven +
         R"(,{"name":"Fryer","isUnlocked":false,"level":0,"timeRemaining":0,"isUpgradeStarted":false,"startDate":0,"timeProgress":0.0,"currentUpgradeLevel":0}],)" +
         R"("cityMissions":[{"name":"Serve 10","isUnlocked":true,"isClaimed":false},{"name":"Earn 500","isUnlocked":false,"isClaimed":false}],)" +
         R"("interiorUpgrade":[)" + Escaped(kSignText) +
         R"(],"kitchenUpgradeDetails":[null,null],"ingredientUpgradeDetails":[null],"productUpgradeDetails":[null,null])";
}

TEST_F(StreetRecordsTest, AStreetBelowTwelveIsStoredAsItsRecordsText) {
  save.CaptureLiveCity(1);
  EXPECT_EQ(engine::ToJson(holder->city), StreetText(false) + "}");
  EXPECT_EQ(missions->saved, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}})) << "each mission is stored again";
}

TEST_F(StreetRecordsTest, AStreetFromTwelveAddsItsAutoCookerAndSpecialItem) {
  Global::set_isAutoCookerEnabledForAlpine(true);
  Global::set_isAutoCookerUnlockedForAlpine(true);
  // Entry 1 of the offer keys belongs to street 12. The restore test further down finds street
  // 14's date in entry 3.
  kAutoCookerOfferKeyList[1].SetString("12/01/2026 10:00:00");
  Global::set_AlpineBlackForestCakeUnlocked(1);
  save.CaptureLiveCity(12);
  // A street from 12 on lands in a different record of the holder than street 1 does. The
  // purchased flag was not set above, so it is stored as false.
  EXPECT_EQ(engine::ToJson(holder->saveCityAfterBubbleTeaForPB),
            StreetText(true) +
                R"(,"isAutoCookerEnabled":true,"isAutoCookerPurchased":false,"isAutoCookerUnlocked":true,)"
                R"("startDateAutoCookerAvailable":"12/01/2026 10:00:00","specialItemUnlocked":1})");
}

TEST_F(StreetRecordsTest, TheLoadingScenesLeaveTheRecordsAsTheyAre) {
  engine::SceneManager::RegisterScene("Splash", [] {});
  engine::SceneManager::LoadScene("Splash");
  Step();
  // A marker no capture would write, because the live state has 7. If 99 is still there after the
  // save, the save left the record alone.
  holder->city.unlockedLevels = 99;
  save.SaveCityDataOnCloud(1);
  EXPECT_EQ(holder->city.unlockedLevels, 99);
  save.CaptureLiveCity(1);
  EXPECT_EQ(holder->city.unlockedLevels, 7) << "the live capture reads the state on any scene";
}

TEST_F(StreetRecordsTest, ARestoredStreetCapturesBackToTheSameText) {
  // Runs once for each record type, as the two have their own restore methods and their own place
  // in the holder.
  for (int s : {1, 12}) {
    save.CaptureLiveCity(s);
    const std::string stored =
        s < 12 ? engine::ToJson(holder->city) : engine::ToJson(holder->saveCityAfterBubbleTeaForPB);
    // Another device's street: other levels, flags and missions.
    const size_t row = static_cast<size_t>(s - 1);
    // Every value changed from here on differs from the stored text, so the second capture can
    // match it only if the restore wrote the value back.
    UpgradeManager::newCitiesProductUpgradeLevel[row][0] = 0;
    UpgradeManager::newCitiesApplianceUpgradeLevel[row][0] = 0;
    UpgradeManager::newCitiesIngredientUpgradeLevel[row][0] = 0;
    (*UpgradeManager::Exteriors(s))[0].upgradeLevel = 0;
    Global::allStarLevelsCountPerCity[static_cast<size_t>(s)] = 0;
    Global::lastLevelPopUpShowedPerCity[static_cast<size_t>(s)] = false;
    missions->lists[s][0].isUnlocked = false;
    // The stored text has this flag as false, so the restore must also clear flags and not only
    // set them.
    missions->lists[s][1].isClaimed = true;

    if (s < 12) {
      save.WriteCloudCityDataToLocal(*engine::FromJson<SaveCityForPB>(stored), s);
    } else {
      save.WriteCloudCityAfterBubbleTeaDataToLocal(*engine::FromJson<SaveCityAfterBubbleTeaForPB>(stored), s);
    }
    // The mission entries in the text hold a name and two flags but no progress, so the captures
    // match even though the first mission went from 4 to 10.
    save.CaptureLiveCity(s);
    EXPECT_EQ(s < 12 ? engine::ToJson(holder->city) : engine::ToJson(holder->saveCityAfterBubbleTeaForPB), stored)
        << "street " << s;
    // What the kitchens and the store read.
    EXPECT_EQ((*UpgradeManager::Products(s))[0].upgradeLevel, 2) << "street " << s;
    EXPECT_EQ(Global::Indexed::lastLevelPopUpShowedPerCity(s), true);
    EXPECT_TRUE(Global::isCityDataLoadedFromCloud[static_cast<size_t>(s)]);
    EXPECT_TRUE(Global::Indexed::isCityDataLoadedFromCloud(s));
    EXPECT_EQ(missions->lists[s][0].currentProgress, 10) << "a complete mission comes back at its target";
  }
}

TEST_F(StreetRecordsTest, ARestoreKeepsWhatTheRecordDoesNotCarry) {
  SaveCityForPB record;
  // One product only; no appliances, ingredients or exterior texts.
  record.products = std::vector<std::optional<SaveKitchenProducts>>{SaveKitchenProducts{}};
  (*record.products)[0]->level = 4;
  // The record says locked with 1 level while the device has the street unlocked with 7. Both
  // checks below expect the device's values to win.
  record.isUnlocked = false;
  record.unlockedLevels = 1;
  save.WriteCloudCityDataToLocal(record, 1);
  EXPECT_EQ(UpgradeManager::newCitiesProductUpgradeLevel[0][0], 4);
  EXPECT_EQ(UpgradeManager::newCitiesProductUpgradeLevel[0][1], 1) << "no entry keeps the local level";
  EXPECT_EQ(UpgradeManager::newCitiesApplianceUpgradeLevel[0][0], 3);
  EXPECT_EQ((*UpgradeManager::Exteriors(1))[0].upgradeLevel, 1);
  EXPECT_TRUE(Global::citiesUnlocked[1]) << "the unlock comes from the snapshot, not the street";
  EXPECT_EQ(Global::latestLevelUnlocked[1], 7);
  EXPECT_TRUE(missions->lists[1][0].isUnlocked) << "a mission without an entry keeps its flags";
}

TEST_F(StreetRecordsTest, TheTapasStreetKeepsItsOwnCoinPricesAndTakesTheRest) {
  SaveCityAfterBubbleTeaForPB record;
  InteriorUpgrade cloud = Exterior("Sign", 2, {0, 5, 6});
  // The local sign has no gold prices, so these can only reach it from the record, on both
  // streets.
  cloud.upgradeCostGolds = {0, 7, 8};
  record.interiorUpgrade = std::vector<PBText>{engine::ToJson(cloud)};
  // Street 12 is the comparison: it takes the cloud's coins 0, 5, 6, whereas 13 stays at the 0,
  // 100, 200 from SetUp.
  for (int s : {12, 13}) {
    save.WriteCloudCityAfterBubbleTeaDataToLocal(record, s);
    const InteriorUpgrade& restored = (*UpgradeManager::Exteriors(s))[0];
    EXPECT_EQ(restored.upgradeLevel, 2) << s;
    EXPECT_EQ(restored.upgradeCostGolds, (std::vector<int>{0, 7, 8})) << s;
    const std::vector<int> coins = s == 13 ? std::vector<int>{0, 100, 200} : std::vector<int>{0, 5, 6};
    EXPECT_EQ(restored.upgradeCostCoins, coins) << s;
  }
}

TEST_F(StreetRecordsTest, AnExteriorTextThatDoesNotReadLeavesTheDevicesRecord) {
  SaveCityForPB record;
  record.interiorUpgrade = std::vector<PBText>{std::string("{not json")};
  save.WriteCloudCityDataToLocal(record, 1);
  EXPECT_EQ((*UpgradeManager::Exteriors(1))[0].upgradeLevel, 1);
  EXPECT_TRUE(Global::isCityDataLoadedFromCloud[1]) << "the rest of the street is restored";
}

// Street 0 has no row in the tables that start at street 1; its appliance levels go to
// applianceUpgradeLevel, which the test reads directly.
TEST_F(StreetRecordsTest, StreetZerosThirdApplianceMarksTheUpgradeLessonDone) {
  const struct {
    int level;
    bool lessonDone;
  } cases[] = {{0, false}, {1, true}, {3, true}};
  for (const auto& c : cases) {
    // Cleared for each case, or the true left by level 1 would carry over and hide what the next
    // case does.
    Global::set_isUpgradeScreenOnBoardingDone(false);
    SaveCityForPB record;
    // Three entries are needed because the lesson depends on the one at index 2; the other two
    // stay at their defaults.
    record.appliances = std::vector<std::optional<SaveKitchenAppliances>>(3, SaveKitchenAppliances{});
    (*record.appliances)[2]->level = c.level;
    save.WriteCloudCityDataToLocal(record, 0);
    EXPECT_EQ(UpgradeManager::applianceUpgradeLevel[2], c.level);
    EXPECT_EQ(Global::isUpgradeScreenOnBoardingDone(), c.lessonDone) << c.level;
  }
}

TEST_F(StreetRecordsTest, TheLaterStreetsAutoCookerAndStartDateComeBackWhereTheOfferReadsThem) {
  SaveCityAfterBubbleTeaForPB record;
  record.isAutoCookerEnabled = true;
  record.isAutoCookerPurchased = true;
  record.startDateAutoCookerAvailable = "11/30/2026 09:00:00";
  record.specialItemUnlocked = 1;
  // SetUp put nothing in streets 14 and 17. That works here because the record has no lists, so
  // only the auto-cooker fields and the special item have anything to restore.
  save.WriteCloudCityAfterBubbleTeaDataToLocal(record, 14);
  EXPECT_TRUE(Global::isAutoCookerEnabledForSpaceStreet());
  EXPECT_TRUE(Global::isAutoCookerPurchasedForSpaceStreet());
  EXPECT_FALSE(Global::isAutoCookerUnlockedForSpaceStreet());
  EXPECT_EQ(kAutoCookerOfferKeyList[3].GetString(), "11/30/2026 09:00:00");
  EXPECT_EQ(Global::TessaractChurrosUnlocked(), 1);

  record.specialItemUnlocked = 1;
  save.WriteCloudCityAfterBubbleTeaDataToLocal(record, 17);
  EXPECT_TRUE(Global::tandoorHalwaUnlocked());
  // Street 17 keeps its special item as a yes or no where street 14 keeps a number. Restoring 0
  // after 1 shows that the record can take the item away again.
  record.specialItemUnlocked = 0;
  save.WriteCloudCityAfterBubbleTeaDataToLocal(record, 17);
  EXPECT_FALSE(Global::tandoorHalwaUnlocked());
}

}  // namespace
}  // namespace cloudsave_test
