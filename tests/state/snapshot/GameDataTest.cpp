// The snapshot holder: its lifetime, the sizing of the records, and a fresh
// player's snapshot.

#include <gtest/gtest.h>

#include "contracts/Missions.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "state/experience/ProgressionFakes.h"
#include "state/global/GlobalLinks.h"
#include "state/snapshot/GameData.h"

namespace state_test {
namespace {

// Checks how GameData is held, how it sizes its records and how it fills the cloud document. Fakes
// stand in for the services that supply counts, titles, purchases and store flags, and the static
// Global fields supply the rest, so each test sets both before it calls the holder. DefineSize and
// InitializeCity prepare lists of the right length without real values.
// ResetAndSavePBGameDataToCloud combines a new player's values with mirrored ones, while
// CopyMirroredValues refreshes whichever document it is given.
struct FakeMissions : contracts::Missions {
  using Interface = contracts::Missions;
  std::map<int, int> counts;
  std::optional<int> missionCount(int street) override { return FakeUpgradeCatalogue::Lookup(counts, street); }
};

// The store: the payer type, the store screen's social rewards and the
// purchase history.
struct FixedStore : contracts::Store {
  using Interface = contracts::Store;
  TypeOfPayer type = TypeOfPayer::OfferConvertedPayer;
  IapData history;
  // One purchase is enough to show that the history is copied into the snapshot.
  FixedStore() { history.purchaseDataList.push_back({std::string("01/01/2026 10:00:00"), 1.99f}); }
  TypeOfPayer typeOfPayer() override { return type; }
  void set_typeOfPayer(TypeOfPayer t) override { type = t; }
  bool isFBPageLiked() override { return true; }
  bool fbLikePopShown() override { return false; }
  bool isTwitterFollowed() override { return true; }
  bool twitterFollowedPopShown() override { return true; }
  const IapData* PurchaserIapData() override { return &history; }
};

class SnapshotHolder : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The instance is static. Without this, a holder left by an earlier test would make the new
    // one count as the later copy, whose object gets removed.
    GameData::ResetForTests();
    holder = engine::GameObject::Create("CloudSave")->AddComponent<GameData>();
  }
  void TearDown() override {
    GameData::ResetForTests();
    StateTest::TearDown();
  }
  // A plain pointer to a component that belongs to its object, so it must not be used once that
  // object has been destroyed.
  GameData* holder = nullptr;
};

TEST_F(SnapshotHolder, FirstHolderIsTheInstanceAndALaterOneRemovesItsObject) {
  EXPECT_EQ(GameData::instance.get(), holder);
  engine::GameObject* second = engine::GameObject::Create("CloudSave copy");
  GameData* copy = second->AddComponent<GameData>();
  EXPECT_EQ(GameData::instance.get(), holder);
  // The reference turns false when its object is gone, which a plain pointer cannot show.
  engine::Ref<engine::GameObject> secondRef(second);
  Step();
  EXPECT_FALSE(secondRef) << "the copy's object is removed";
  (void)copy;

  // Removing the first holder must also clear the static instance, so that it does not point to a
  // destroyed component.
  engine::Destroy(holder->gameObject());
  Step();
  EXPECT_FALSE(GameData::instance);
}

TEST_F(SnapshotHolder, DefineSizeSizesTheListsFromTheSavedState) {
  auto achievements = Install<RecordingAchievements>();
  achievements->ids = {0, 1, 5};
  // Lengths of 80, 5 and 7 differ from the usual 960 and 24, so fixed sizes would fail here. The
  // values 2, 3 and true must not be copied: only the length is taken.
  Global::starsAchievedPerLevel.assign(80, 2);
  Global::latestLevelUnlocked.assign(5, 3);
  Global::citiesUnlocked.assign(7, true);
  PBGameData& d = holder->pBGameData;
  // Holds true beforehand, because a list that was merely extended to 24 would keep its first
  // three entries.
  d.isChallangeTimerEnd.assign(3, true);

  holder->DefineSize();
  EXPECT_EQ(d.starsInEachLevel, std::vector<int>(80, 0));
  EXPECT_EQ(d.before_LevelAttempt, std::vector<int>(80, 0));
  EXPECT_EQ(d.after_LevelAttempt, std::vector<int>(80, 0));
  EXPECT_EQ(d.latestLevelUnlockedPerCity, std::vector<int>(5, 0));
  EXPECT_EQ(d.citiesUnlocked, std::vector<bool>(7, false));
  // The size is the number of ids, 3, and not the highest id plus one, which would be 6.
  EXPECT_EQ(d.saveCityAchievements.size(), 3u);
  EXPECT_EQ(d.isChallangeTimerEnd, std::vector<bool>(24, false));
  EXPECT_TRUE(GameData::isAllGameDataInit);
}

TEST_F(SnapshotHolder, InitializeCitySizesTheRecordOfItsStreet) {
  auto catalogue = Install<FakeUpgradeCatalogue>();
  // The seven counts of street 0 all differ, so two lists sized from each other's count would be
  // noticed.
  catalogue->street0Appliances = 5;
  catalogue->street0Products = 4;
  catalogue->street0Ingredients = 3;
  catalogue->street0Interior = 2;
  catalogue->street0ApplianceTimes = 6;
  catalogue->street0ProductTimes = 7;
  catalogue->street0IngredientTimes = 8;
  catalogue->newCityAppliances = 12;
  catalogue->newCityProducts = 11;
  catalogue->newCityIngredients = 10;
  for (int street : {3, 12, 20, 22}) {
    catalogue->exterior[street] = 9;
    // The upgrade details depend on the street: street 12 gets 13 for appliances, 14 for products
    // and 15 for ingredients. The expected row lists kitchen, ingredient, product, hence 13, 15,
    // 14.
    catalogue->appliances[street] = street + 1;
    catalogue->products[street] = street + 2;
    catalogue->ingredients[street] = street + 3;
  }
  auto missions = Install<FakeMissions>();
  missions->counts = {{0, 15}, {3, 13}, {12, 14}, {20, 16}};

  // Sizes of appliances, products, ingredients, interiorUpgrade, cityMissions,
  // kitchen / ingredient / product upgrade details; -1 for an absent list.
  struct Case {
    int street;
    bool bubbleTeaRecord;
    int sizes[8];
  };
  // Street 0 uses its own counts, and street 3 uses the new-city counts in the same record. Street
  // 12 goes to the second record, and street 20 has no detail lists even though the catalogue
  // above has entries for it.
  const Case cases[] = {
      {0, false, {5, 4, 3, 2, 15, 6, 8, 7}},
      {3, false, {12, 11, 10, 9, 13, 4, 6, 5}},
      {12, true, {12, 11, 10, 9, 14, 13, 15, 14}},
      {20, true, {12, 11, 10, 9, 16, -1, -1, -1}},
  };
  auto size = [](const auto& list) { return list ? static_cast<int>(list->size()) : -1; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.street);
    // Both records get an old name, so the checks can tell a replaced record from one that was
    // only resized.
    holder->city.name = "stale";
    holder->saveCityAfterBubbleTeaForPB.name = "stale";
    holder->InitializeCity(c.street);
    // The casts bring both records to the base type, so one set of checks serves whichever record
    // the street uses.
    const SaveCityForPB& sized =
        c.bubbleTeaRecord ? static_cast<const SaveCityForPB&>(holder->saveCityAfterBubbleTeaForPB) : holder->city;
    const SaveCityForPB& other =
        c.bubbleTeaRecord ? holder->city : static_cast<const SaveCityForPB&>(holder->saveCityAfterBubbleTeaForPB);
    const int got[8] = {size(sized.appliances),
                        size(sized.products),
                        size(sized.ingredients),
                        size(sized.interiorUpgrade),
                        size(sized.cityMissions),
                        size(sized.kitchenUpgradeDetails),
                        size(sized.ingredientUpgradeDetails),
                        size(sized.productUpgradeDetails)};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], c.sizes[i]) << "list " << i;
    EXPECT_FALSE(sized.name) << "a new record";
    // Comparing the JSON text covers all the serialized fields at once.
    EXPECT_EQ(engine::ToJson(other), engine::ToJson(SaveCityForPB{})) << "the other record is new and empty";
    if (sized.appliances) {
      // Sizing creates the slots but leaves each one without a value.
      for (const auto& slot : *sized.appliances) EXPECT_FALSE(slot);
    }
  }

  // Street 22 is in the catalogue as well, yet both records must come out new and empty.
  holder->InitializeCity(22);
  EXPECT_EQ(engine::ToJson(holder->city), engine::ToJson(SaveCityForPB{}));
  EXPECT_EQ(engine::ToJson(holder->saveCityAfterBubbleTeaForPB), engine::ToJson(SaveCityAfterBubbleTeaForPB{}));
}

TEST_F(SnapshotHolder, ResetAndSaveGivesAFreshPlayerAndMirrorsTheRest) {
  auto achievements = Install<RecordingAchievements>();
  achievements->ids = {0, 2};
  achievements->titles = {{0, "Serve A Customers"}, {2, "Earn Coins"}};
  Install<FixedStore>();
  auto pitch = Install<FakePitchSystem>();
  // The purchased id must not reach the snapshot, which expects -1, while the city ids from the
  // same fake are carried over.
  pitch->purchasedId = 7;
  pitch->cityIds = "2,3";

  // A player with progress, also in the challenge track.
  Global::citiesUnlocked.assign(24, true);
  // The challenge progress set here must give way to a new player's values, with the elapsed time
  // of 77 as the exception: it is carried over although start time and year are cleared.
  Global::isChallengeEnabled.assign(24, true);
  Global::latestChallangeLevelUnlocked.assign(24, 9);
  Global::challangeElapsedTime = 77;
  Global::challangeStartTime = "2:10:00 PM";
  Global::challangeStartYear = 2025;
  Global::attempts_after_level_win.assign(960, 4);
  Global::set_ChurrosUnlocked(1);
  Global::set_isAutoOvenUnlockedForBBQ(true);
  Global::set_SessionCount(31);
  Global::set_totalUsdSpentOnIap(12.5f);
  Global::set_totalAdsRevenue(0.25f);
  Global::set_canShowPitchingSystem(false);
  engine::PlayerPrefs::SetString("startDateAutoOvenTimerBBQ", "02/03/2025 04:05:06");
  Global::dailyBonusAmount.assign(24, 0);
  engine::PlayerPrefs::SetString("dailyBonusTimer5", "12/31/2025 23:00:00");
  PBGameData& d = holder->pBGameData;
  // Neither field belongs to the reset, so both are given recognisable values that must still be
  // there at the end.
  d.rvfEventID = 4;
  d.MergeEvent = engine::JsonNode::Parse(R"({"level":3})");

  holder->ResetAndSavePBGameDataToCloud();

  EXPECT_EQ(d.playerLevel, 1);
  EXPECT_EQ(d.coins, 0);
  EXPECT_EQ(d.gems, 0);
  EXPECT_EQ(d.playerExperience, 0);
  EXPECT_EQ(d.playerExperienceTarget, 50);
  ASSERT_EQ(d.saveCityAchievements.size(), 2u);
  EXPECT_EQ(d.saveCityAchievements[1].name, "Earn Coins");
  EXPECT_FALSE(d.saveCityAchievements[1].isUnlocked);
  // Comparing the whole call list shows that the achievements were loaded once and asked for
  // nothing else the fake records.
  EXPECT_EQ(achievements->calls, (std::vector<std::string>{"load"}));
  std::vector<bool> onlyFirstStreet(24, false);
  onlyFirstStreet[0] = true;
  EXPECT_EQ(d.citiesUnlocked, onlyFirstStreet);
  // Levels count from 1, so a fresh street has 1 here, while attempts start at 0.
  EXPECT_EQ(d.latestLevelUnlockedPerCity, std::vector<int>(24, 1));
  EXPECT_EQ(d.after_LevelAttempt, std::vector<int>(960, 0));

  EXPECT_EQ(d.isChallengeEnabled, std::vector<bool>(24, false));
  EXPECT_EQ(d.latestChallangeLevelUnlocked, std::vector<int>(24, 1));
  EXPECT_EQ(d.challangeElapsedTime, 77);
  EXPECT_EQ(d.challangeStartTime, "");
  EXPECT_EQ(d.challangeStartYear, 0);
  EXPECT_TRUE(d.challengeFirstTime);
  EXPECT_TRUE(d.canShowPitchingSystem);
  EXPECT_EQ(d.PurchasedIAP_ID, -1);

  // Mirrored from the saved state.
  EXPECT_EQ(d.ChurrosUnlocked, 1);
  EXPECT_TRUE(d.isAutoOvenUnlockedForBBQ);
  EXPECT_EQ(d.CityIDStr, "2,3");
  EXPECT_TRUE(d.isFBLikedOnce);
  EXPECT_TRUE(d.twitterFollowedPopShown);
  EXPECT_EQ(d.startDateAutoOvenAvailableForBBQ, "02/03/2025 04:05:06");
  EXPECT_EQ(d.dailyBonusTimer[5], "12/31/2025 23:00:00");
  EXPECT_EQ(d.totalAdRevenue, 0.25f);
  EXPECT_EQ(d.playerTypePB, TypeOfPayer::OfferConvertedPayer);
  EXPECT_EQ(d.sessionCount, 31);
  EXPECT_EQ(d.totalUsdSpentOnIap, 12.5f);
  // Stops the test if the list is empty, since the next line reads its first element.
  ASSERT_EQ(d.iapData.purchaseDataList.size(), 1u);
  EXPECT_EQ(d.iapData.purchaseDataList[0].priceInUsd, 1.99f);

  // The feature records are left as they were.
  EXPECT_EQ(d.rvfEventID, 4);
  EXPECT_EQ(d.MergeEvent.Dump(), R"({"level":3})");
}

TEST_F(SnapshotHolder, TheRefreshMirrorsTheChallengeTrackAndAttempts) {
  Global::isChallangeCompleted.assign(24, true);
  Global::starsAchievedPerChallangeLevel.assign(300, 2);
  Global::attempts_before_level_win.assign(960, 6);
  Global::set_ChallengeFirstTime(false);
  // A local document is enough, because the copy is a static method and does not go through the
  // holder.
  PBGameData d;
  // Set to the opposite of the saved state, so that the false expected below can only come from
  // the copy.
  d.challengeFirstTime = true;
  GameData::CopyMirroredValues(d);
  EXPECT_EQ(d.isChallangeCompleted, std::vector<bool>(24, true));
  EXPECT_EQ(d.starsAchievedPerChallangeLevel, std::vector<int>(300, 2));
  EXPECT_EQ(d.before_LevelAttempt, std::vector<int>(960, 6));
  EXPECT_FALSE(d.challengeFirstTime);
  // Not refreshed: what the document holds stays.
  EXPECT_EQ(d.totalChallengeLevelsPerCity, std::vector<int>(24, 15));
}

}  // namespace
}  // namespace state_test
