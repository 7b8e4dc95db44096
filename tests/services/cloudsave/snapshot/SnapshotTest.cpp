// The game-data snapshot of the cloud copy: its text, taken from the live
// state and written back into it, and the restore's rules for the wallet,
// experience, demo level, purchases and a copy that lacks its stars.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/ProgressionFakes.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace cloudsave_test {
namespace {

// The purchase history and the payer type.
struct FakeStore : contracts::Store {
  using Interface = contracts::Store;
  IapData history;
  int historyWrites = 0;
  TypeOfPayer payer = TypeOfPayer::NonPayer;
  // Hands out the address of the live record, never null, so whatever a test adds to `history` is
  // what the restore compares with.
  const IapData* PurchaserIapData() override { return &history; }
  void set_PurchaserIapData(const IapData& data) override {
    history = data;
    ++historyWrites;
  }
  TypeOfPayer typeOfPayer() override { return payer; }
  void set_typeOfPayer(TypeOfPayer t) override { payer = t; }
};

// Fixture around one GameData holder, whose pBGameData is the snapshot. CaptureLiveState fills it
// from the static game state, and WriteCloudPBGameDataToLocal carries a snapshot back into that
// state; the tests change one side, run one of the two and read the other.
class SnapshotTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GameData::ResetForTests();
    store = Install<FakeStore>();
    engine::GameObject* object = engine::GameObject::Create("GameData");
    // The holder has to survive a scene load, because the last test changes scenes and goes on
    // using it.
    engine::DontDestroyOnLoad(object);
    holder = object->AddComponent<GameData>();
    // The first list, 50 to 200, is the experience each of the levels 1 to 4 needs; the expected
    // totals in the level test are sums over it. The table is static, so TearDown takes it away
    // again.
    UpgradeManager::playerXP = contracts::PlayerXP{50, 0, {50, 100, 150, 200}, {10, 20, 30, 40}, {1, 1, 1, 1}};
  }
  void TearDown() override {
    UpgradeManager::playerXP.reset();
    GameData::ResetForTests();
    StateTest::TearDown();
  }

  // A player some way into the game.
  void SetPlayedState() {
    GameManagerWallet::set_TC(1234);
    GameManagerWallet::set_TG(56);
    PlayerExperience::set_PX(70);
    PlayerExperience::set_PL(4);
    // Matches the table: level 4 needs 200, and the 70 earned so far stays below it.
    PlayerExperience::target = 200;
    Global::starsAchievedPerLevel[0] = 3;
    Global::starsAchievedPerLevel[1] = 2;
    Global::attempts_before_level_win[1] = 4;
    Global::citiesUnlocked[1] = true;
    Global::set_IsCityUnlockOnBoardingDone(true);
    Global::latestLevelUnlocked[1] = 9;
    Global::set_ChurrosUnlocked(1);
    Global::set_isAutoCookerEnabledForPasta(true);
    Global::set_statPastaLevel(12);
    Global::set_totalPartiesStarted(3);
    Global::set_SessionCount(8);
  }

  GoogleCloudSave save;
  std::shared_ptr<FakeStore> store;
  GameData* holder = nullptr;
};

TEST_F(SnapshotTest, TheSnapshotOpensWithTheWalletExperienceAndProgressAsStored) {
  SetPlayedState();
  save.CaptureLiveState();
  const std::string text = engine::ToJson(holder->pBGameData);
  // Pins the names, the order and the values of the first members of the stored text, so renaming
  // or moving one of them fails here. It breaks off inside the star list, after the two levels won
  // and one zero.
  const std::string head = R"({"coins":1234,"gems":56,"playerExperience":70,"playerExperienceTarget":200,)"
                           R"("playerLevel":4,"saveCityAchievements":[],"starsInEachLevel":[3,2,0,)";
  EXPECT_EQ(text.substr(0, head.size()), head) << text.substr(0, 400);
  // The per-street lists have the live lengths, and the members after them
  // keep their places.
  const PBGameData read = *engine::FromJson<PBGameData>(text);
  // Both lists are optional, so their presence is asserted before they are dereferenced below.
  ASSERT_TRUE(read.citiesUnlocked && read.latestLevelUnlockedPerCity);
  EXPECT_EQ(read.citiesUnlocked->size(), Global::citiesUnlocked.size());
  EXPECT_TRUE((*read.citiesUnlocked)[1]);
  EXPECT_EQ((*read.latestLevelUnlockedPerCity)[1], 9);
  EXPECT_EQ(read.ChurrosUnlocked, 1);
  EXPECT_TRUE(read.isAutoCookerEnabledForPasta);
  EXPECT_EQ(read.before_LevelAttempt[1], 4);
  EXPECT_EQ(read.statPastaLevel, 12);
}

TEST_F(SnapshotTest, ARestoredSnapshotCapturesBackToTheSameText) {
  SetPlayedState();
  save.CaptureLiveState();
  const std::string stored = engine::ToJson(holder->pBGameData);

  // A fresh device.
  Global::ResetForTests();
  PlayerExperience::ResetForTests();
  const PBGameData copy = *engine::FromJson<PBGameData>(stored);
  // The holder takes the copy before it is applied, as the restore reads some records from the
  // holder's own snapshot and not from its argument.
  holder->pBGameData = copy;
  save.WriteCloudPBGameDataToLocal(holder->pBGameData);
  save.CaptureLiveState();
  const std::string again = engine::ToJson(holder->pBGameData);
  // Offset of the first differing character. The message prints 160 characters from 80 before it,
  // or from the start when the offset is 80 or less, since the unsigned subtraction would wrap:
  // 200 prints from 120, 30 from 0.
  const size_t at = std::mismatch(again.begin(), again.end(), stored.begin(), stored.end()).first - again.begin();
  EXPECT_EQ(again, stored) << "first difference at " << at << ": " << again.substr(at > 80 ? at - 80 : 0, 160);

  // What the game reads.
  EXPECT_EQ(GameManagerWallet::TC(), 1234);
  EXPECT_EQ(PlayerExperience::PL(), 4);
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 3);
  EXPECT_EQ(Global::latestLevelUnlocked[1], 9);
  EXPECT_EQ(Global::SessionCount(), 0) << "the snapshot's session count is not the live one";
}

// The total is the sum of the steps of the levels already passed plus the experience within the
// current one: level 5 with 200 gives 500 + 200 = 700. Level 7 passes two levels beyond the table,
// each counted as 200, so 500 + 400 = 900. A level of 0 is raised to 1.
TEST_F(SnapshotTest, TheRestoredLevelAndTotalExperienceFollowTheTable) {
  const struct {
    int level, xp, expectedLevel, expectedTotal;
  } cases[] = {
      {0, 30, 1, 30},
      {1, 30, 1, 30},
      // Levels 1 to 4 needed 50 + 100 + 150 + 200.
      {5, 200, 5, 700},
      // Past the table the last step counts again.
      {7, 0, 7, 50 + 100 + 150 + 200 + 200 + 200},
  };
  for (const auto& c : cases) {
    PBGameData p = holder->pBGameData;
    // The list has to be present even with no star in it, as a copy without one cuts part of the
    // restore short.
    p.starsInEachLevel = std::vector<int>(Global::starsAchievedPerLevel.size(), 0);
    p.playerLevel = c.level;
    p.playerExperience = c.xp;
    save.WriteCloudPBGameDataToLocal(p);
    EXPECT_EQ(PlayerExperience::PL(), c.expectedLevel) << c.level;
    EXPECT_EQ(Global::totalXPEarned(), c.expectedTotal) << c.level;
  }
}

TEST_F(SnapshotTest, ACopyWithProgressClosesTheDemoLevel) {
  const struct {
    int coins, level;
    // Either sign of progress is enough: 10 coins at level 1, or level 2 with no coins. With
    // neither, the demo level stays open.
    bool demoDone;
  } cases[] = {{0, 1, false}, {10, 1, true}, {0, 2, true}};
  for (const auto& c : cases) {
    // Undoes the completion left by the row before; the demo level is switched on after the reset
    // so that the reset cannot undo it.
    Global::ResetForTests();
    Global::isDemoLevelEnabled = true;
    PBGameData p = holder->pBGameData;
    p.starsInEachLevel = std::vector<int>(Global::starsAchievedPerLevel.size(), 0);
    p.coins = c.coins;
    p.playerLevel = c.level;
    p.playerExperience = 0;
    save.WriteCloudPBGameDataToLocal(p);
    EXPECT_EQ(Global::IsDemoLevelCompleted(), c.demoDone) << c.coins << "/" << c.level;
    EXPECT_EQ(Global::isPastaOnBoardingDone(), c.demoDone);
    EXPECT_EQ(Global::isCoffeeOnBoardingDone(), c.demoDone);
  }
}

// The live side is ahead of the copy at first: a reward flag of true meets false, and one purchase
// meets an empty history. Both live values must stand.
TEST_F(SnapshotTest, ARestoreNeverTakesBackARewardOrEmptiesThePurchaseHistory) {
  Global::set_isRewardGivenForDataLoss(true);
  store->history.purchaseDataList.push_back({std::string("12/02/2026 10:00:00"), 4.99f});
  PBGameData p = holder->pBGameData;
  p.starsInEachLevel = std::vector<int>(Global::starsAchievedPerLevel.size(), 0);
  p.isRewardGivenForDataLoss = false;
  p.iapData = IapData{};
  save.WriteCloudPBGameDataToLocal(p);
  EXPECT_TRUE(Global::isRewardGivenForDataLoss());
  EXPECT_EQ(store->history.purchaseDataList.size(), 1u);
  EXPECT_EQ(GameManagerWallet::TG(), 0) << "a purchase history grants nothing";

  p.iapData.purchaseDataList.push_back({std::string("11/01/2026 10:00:00"), 1.99f});
  p.iapData.purchaseDataList.push_back({std::string("12/02/2026 10:00:00"), 4.99f});
  save.WriteCloudPBGameDataToLocal(p);
  // One live purchase and two in the copy make two, not three: the purchase they share is not
  // counted twice.
  EXPECT_EQ(store->history.purchaseDataList.size(), 2u);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
}

// A missing star list ends the group of steps it belongs to, not the whole restore. The wallet was
// written before that point, the unlocks after it are skipped, and the statistics are still
// restored.
TEST_F(SnapshotTest, ACopyWithoutStarsStopsAtTheStarsAndStillRestoresWhatFollows) {
  PBGameData p = holder->pBGameData;
  p.starsInEachLevel.reset();
  p.coins = 77;
  p.ChurrosUnlocked = 1;
  p.statPastaLevel = 9;
  p.totalPartiesStarted = 4;
  save.WriteCloudPBGameDataToLocal(p);
  EXPECT_EQ(GameManagerWallet::TC(), 77) << "the wallet comes first";
  EXPECT_EQ(Global::ChurrosUnlocked(), 0) << "the unlocks after the stars are not reached";
  EXPECT_EQ(Global::statPastaLevel(), 9);
  EXPECT_EQ(Global::totalPartiesStarted(), 4);
}

struct RecordingSocial : contracts::Social {
  using Interface = contracts::Social;
  std::vector<std::pair<int, int>> repaired;  // street, levels won
  void UnlockItemsAccordingToLevelProgressionPerCity(int cityID, int levelNo) override {
    // Keeps the arguments and repairs nothing, so the test can check which streets were asked for,
    // in what order and with how many won levels.
    repaired.emplace_back(cityID, levelNo);
  }
};
struct CountingAds : contracts::Ads {
  using Interface = contracts::Ads;
  int viewed = 0;
  int TotalAdsViewedCount() override { return viewed; }
  void set_TotalAdsViewedCount(int count) override { viewed = count; }
};

// The restore's later steps: each unlocked street's items and tutorial
// steps follow its restored won levels (through customer support's repair);
// the level pointers of the street the player stands on are stored, the
// festival street's own when the player is there; the ads viewed follow the
// properties record held now, and stay as they are before one is held.
TEST_F(SnapshotTest, TheRestoreRepairsEachStreetStoresTheLevelPointersAndTakesTheAdsOfTheRecord) {
  auto social = Install<RecordingSocial>();
  auto ads = Install<CountingAds>();
  // The shared records outlive a test; without this, a properties record held from an earlier one
  // would replace the 9 expected after the first restore.
  cloudsave::records::ResetSharedRecordsForTests();
  PBGameData p = holder->pBGameData;
  p.citiesUnlocked = std::vector<bool>(Global::citiesUnlocked.size(), false);
  (*p.citiesUnlocked)[0] = (*p.citiesUnlocked)[2] = true;
  p.starsInEachLevel = std::vector<int>(Global::starsAchievedPerLevel.size(), 0);
  const int perStreet = Global::totalLevelsPerCity[2];
  for (int i : {0, 1, 2}) (*p.starsInEachLevel)[static_cast<size_t>(i)] = 3;
  // The star list is flat, street after street, so street 2 begins at 2 * perStreet. That holds as
  // long as the two streets before it have as many levels.
  for (int i : {0, 1}) (*p.starsInEachLevel)[static_cast<size_t>(2 * perStreet + i)] = 1;
  ads->viewed = 9;
  save.WriteCloudPBGameDataToLocal(p);
  // Levels won are counted, not stars: three levels with 3 stars give 3 for street 0, two with 1
  // star give 2 for street 2. Street 1 is locked and gets no call.
  EXPECT_EQ(social->repaired, (std::vector<std::pair<int, int>>{{0, 3}, {2, 2}}));
  EXPECT_EQ(ads->viewed, 9) << "no properties record held yet: the device's count stands";

  ads->viewed = 14;
  ASSERT_TRUE(cloudsave::records::CaptureFeatureRecord("PROPERTIES_DATA"));
  // The record was captured at 14 and the live count then lowered to 3, so the 14 expected after
  // the restore can come only from the record.
  ads->viewed = 3;
  Global::cityID = 24;
  Global::currentRVFLevelNo[0] = 6;
  save.WriteCloudPBGameDataToLocal(p);
  EXPECT_EQ(ads->viewed, 14);
  // Overwrites the value in memory, so the 6 read back after loading must have come from storage.
  Global::currentRVFLevelNo[0] = 1;
  Global::LoadCurrentRVFLevel();
  EXPECT_EQ(Global::currentRVFLevelNo[0], 6) << "the festival street's level pointers were stored";
  // Static as well, so the player is put back on the first street for whatever runs next.
  Global::cityID = 0;
}

TEST_F(SnapshotTest, TheLoadingScenesLeaveTheSnapshotAsItIs) {
  for (const char* scene : {"AgreementScene", "Splash"}) {
    engine::SceneManager::RegisterScene(scene, [] {});
    engine::SceneManager::LoadScene(scene);
    Step();
    GameManagerWallet::set_TC(500);
    holder->pBGameData.coins = 3;
    // In these scenes the save must not capture: the wallet holds 500 but the snapshot keeps its
    // 3. The direct capture below does write 500, which shows that the scene check belongs to the
    // save and not to the capture.
    save.SavePBGameDataToCloud();
    EXPECT_EQ(holder->pBGameData.coins, 3) << scene;
    save.CaptureLiveState();
    EXPECT_EQ(holder->pBGameData.coins, 500) << scene;
  }
}

}  // namespace
}  // namespace cloudsave_test
