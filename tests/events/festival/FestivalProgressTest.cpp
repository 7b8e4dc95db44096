// The festival's saved records and their keys: what a fresh install reads,
// the progress queries the map and the reward screens ask, each read a copy
// of its own that counts only once written back, the writes that ask the
// cloud copy to refresh, texts missing members or unreadable, and a restore
// from the cloud copy brought into range and stored without another upload.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/festival/FestivalKeys.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalRecords.h"
#include "support/EngineTest.h"

namespace events::festival {
namespace {

// Counts upload requests and does nothing else, so a test can compare the count before and after a
// call to learn whether that call asked for the cloud copy.
struct CloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

// Runs the static FestivalProgress functions against a preference store held in memory and the
// counting cloud copy. Googletest builds a new fixture object for each test, so the store is empty
// and the count is zero at the start.
class FestivalProgressTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both services are registered through shared pointers that the fixture keeps as well, so a
    // test can read the count on the same object the engine was given.
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
  }
  void TearDown() override {
    // Undoes the setup in reverse order. PlayerPrefs is reached through static calls and is not
    // bound to this object's lifetime, so it is reset before the base fixture tears down.
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // Asks each key in kFestivalKeyList whether it holds a value. A key left out of that list would
  // go uncounted, so a result of zero speaks for the listed keys only.
  int StoredKeys() const {
    int n = 0;
    for (const SavedKey& key : kFestivalKeyList) n += key.Has() ? 1 : 0;
    return n;
  }
  // Completes a level and sets its two claims.
  static void Complete(RvfGameData& data, int phase, int level, bool blue, bool golden) {
    RvfLevelData* l = data.GetLevelData(phase, level);
    // A fatal assertion returns from this helper only, not from the calling test. It keeps a null
    // level, which GetLevelData returns past the phase's end, from being dereferenced.
    ASSERT_NE(l, nullptr);
    l->isLevelCompleted = true;
    l->isBlueRewardCollected = blue;
    l->isGoldenRewardCollected = golden;
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CloudCopy> cloud_ = std::make_shared<CloudCopy>();
};

TEST_F(FestivalProgressTest, AFreshInstallReadsNewRecordsAndWritesNothing) {
  const RvfGameData game = FestivalProgress::GameData();
  ASSERT_EQ(game.allPhaseData.size(), 4u);
  for (int phase = 0; phase < 4; ++phase) {
    ASSERT_EQ(game.allPhaseData[phase].allLevelData.size(), 15u);
    for (int level = 0; level < 15; ++level) {
      const RvfLevelData& l = game.allPhaseData[phase].allLevelData[level];
      EXPECT_EQ(l.levelNo, level);
      EXPECT_FALSE(l.isLevelCompleted || l.isBlueRewardCollected || l.isGoldenRewardCollected);
    }
  }
  EXPECT_EQ(game.GetCompletedProgress(0), "0/15");
  EXPECT_EQ(game.GetFridgeFillPercentage(), 0.0);
  EXPECT_FALSE(game.IsAllPhaseCompleted());
  EXPECT_FALSE(game.isGoldenKeyPurchased);

  const RvfUserData user = FestivalProgress::UserData();
  // -1 lies below the first phase index, 0, so a new record differs from one that has tracked the
  // first phase.
  EXPECT_EQ(user.phaseStartTracked, -1);
  EXPECT_EQ(user.phaseCompletedTracker, std::vector<bool>(4, false));
  EXPECT_EQ(FestivalProgress::EventData().startTime, 0) << "no event was ever started";
  EXPECT_TRUE(FestivalProgress::EventPlayed().eventPlayed.empty());
  const LifeEnergyData lives = FestivalProgress::LifeEnergy();
  EXPECT_EQ(lives.lifeEnergy, 5);
  EXPECT_EQ(lives.currentPhase, LifeEnergyData::LifeEnergyPhase::Max);
  EXPECT_EQ(FestivalProgress::EventId(), 9);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 0);
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 0);
  EXPECT_EQ(FestivalProgress::RewardDataVersion(), "V_0.1");

  // Checked after the last read, so a getter that stored its default on the way would show up here
  // as a count above zero.
  EXPECT_EQ(StoredKeys(), 0) << "reading never writes";
  EXPECT_EQ(cloud_->saves, 0);
}

TEST_F(FestivalProgressTest, TheProgressQueriesCountOnlyCompletedLevels) {
  RvfGameData all;
  for (int phase = 0; phase < 4; ++phase)
    for (int level = 0; level < 15; ++level) Complete(all, phase, level, true, true);
  EXPECT_EQ(all.GetFridgeFillPercentage(), 1.0);
  EXPECT_TRUE(all.IsAllPhaseCompleted());
  // With nothing left to play the result tests as false, so a caller must check it before reading
  // levelNo from it.
  for (int phase = 0; phase < 4; ++phase) EXPECT_FALSE(all.GetActiveLevel(phase)) << phase;
  EXPECT_FALSE(all.hasUnclaimedBlueRewards()) << "both rewards of every level are claimed";
  EXPECT_FALSE(all.hasUnclaimedGoldenRewards());

  RvfGameData some;
  // An uncompleted level never counts, whatever its flags say.
  some.GetLevelData(0, 0)->isBlueRewardCollected = true;
  // Phase 1 gets levels 3 and 7, with only 7's free reward claimed: one free reward waits there
  // (level 3) and two pass rewards (3 and 7). Phase 2 gets level 0 with its free reward claimed,
  // which leaves one pass reward waiting.
  Complete(some, 1, 3, false, false);
  Complete(some, 1, 7, true, false);
  Complete(some, 2, 0, true, false);
  struct Row {
    const char* what;
    bool got, want;
  };
  // The queries run while this table is being built. The loop below only compares the stored
  // answers, and a failing row does not stop the later ones.
  const Row rows[] = {
      {"phase 0 has no unclaimed free reward", some.hasUnclaimedBlueRewards(0), false},
      {"phase 1 has an unclaimed free reward", some.hasUnclaimedBlueRewards(1), true},
      {"phase 1 has two unclaimed pass rewards", some.hasMoreThanOneUnclaimedGoldenRewards(1), true},
      {"phase 2 has one unclaimed pass reward", some.hasUnclaimedGoldenRewards(2), true},
      {"one is not more than one", some.hasMoreThanOneUnclaimedGoldenRewards(2), false},
      {"phase 3 has nothing", some.hasUnclaimedGoldenRewards(3), false},
      {"some level is completed", some.CompletedAtleastOneLevel(), true},
      {"a phase past the last is not completed", some.IsPhaseCompleted(4), false},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;
  EXPECT_EQ(some.GetUnclaimedBlueRewardLevel(1)->levelNo, 3);
  // The active level is the lowest one not completed. In phase 0 a claim flag alone leaves level 0
  // open, and in phase 1 level 0 comes before the completed 3 and 7.
  EXPECT_EQ(some.GetActiveLevel(0)->levelNo, 0);
  EXPECT_EQ(some.GetActiveLevel(1)->levelNo, 0);
  EXPECT_EQ(some.GetCompletedProgress(1), "2/15");
  EXPECT_EQ(some.GetCompletedLevels(-1), 0);
  EXPECT_EQ(some.GetLevelData(1, 15), nullptr) << "a level past the phase is none, not a read past its list";
  // 40 is past the last level index of a phase, so it reads back as 14.
  some.SetTruckLastLevel(1, 40);
  EXPECT_EQ(some.GetTruckLastLevel(1), 14);
}

TEST_F(FestivalProgressTest, EachReadIsACopyThatCountsOnlyOnceWrittenBack) {
  RvfGameData first = FestivalProgress::GameData();
  RvfGameData second = FestivalProgress::GameData();
  Complete(first, 0, 2, true, false);
  EXPECT_EQ(second.GetCompletedLevels(0), 0) << "two reads are two copies";
  EXPECT_EQ(FestivalProgress::GameData().GetCompletedLevels(0), 0) << "a change not written back is lost";

  FestivalProgress::SetGameData(first);
  const RvfGameData saved = FestivalProgress::GameData();
  EXPECT_EQ(saved.GetCompletedLevels(0), 1);
  EXPECT_TRUE(saved.GetLevelData(0, 2)->isBlueRewardCollected);
  // The count is exactly one, so the reads before and after the write added nothing to it.
  EXPECT_EQ(cloud_->saves, 1) << "the written progress asks for the cloud copy";

  // What asks for the cloud copy: the records and the boosters, not the event number.
  struct Write {
    const char* what;
    void (*write)();
    int saves;
  };
  const Write writes[] = {
      {"event", [] { FestivalProgress::SetEventData(RuvaneFestivalData{.startTime = 1000}); }, 1},
      {"user flags", [] { FestivalProgress::SetUserData(RvfUserData{.CompletedKitchenOnboarding = 2}); }, 1},
      {"events played", [] { FestivalProgress::SetEventPlayed(RvfEventPlayed{{"C"}}); }, 1},
      {"lives", [] { FestivalProgress::SetLifeEnergy(LifeEnergyData{.lifeEnergy = 3}); }, 1},
      {"juke-box boosters", [] { FestivalProgress::SetJukeBoxRemainingUse(4); }, 1},
      {"No-Burn boosters", [] { FestivalProgress::SetNoBurnRemainingUse(-2); }, 1},
      {"event number", [] { FestivalProgress::SetEventId(10); }, 0},
      {"reward table version", [] { FestivalProgress::SetRewardDataVersion("V_1.0"); }, 0},
  };
  for (const Write& w : writes) {
    // The count already stands at one from the write above, so each row measures its own
    // difference and not the total.
    const int before = cloud_->saves;
    w.write();
    EXPECT_EQ(cloud_->saves - before, w.saves) << w.what;
  }
  EXPECT_EQ(FestivalProgress::EventData().startTime, 1000);
  EXPECT_EQ(FestivalProgress::UserData().CompletedKitchenOnboarding, 2);
  EXPECT_TRUE(FestivalProgress::EventPlayed().isEventPlayedBefore("C"));
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 3);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 4);
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 0) << "boosters are never fewer than none";
  // The event number and the table version were written without asking for an upload, and they are
  // stored all the same.
  EXPECT_EQ(FestivalProgress::EventId(), 10);
  EXPECT_EQ(FestivalProgress::RewardDataVersion(), "V_1.0");
}

TEST_F(FestivalProgressTest, RecordsAreWrittenByFieldNameInOrderAndMissingMembersKeepTheirDefaults) {
  RvfLevelData level(3);
  level.isLevelCompleted = true;
  // The whole text is compared, so a renamed or reordered member fails here. A rename matters for
  // records already saved: the old name would no longer be found and the member would take its
  // default.
  EXPECT_EQ(engine::ToJson(level),
            R"({"levelNo":3,"isBlueRewardCollected":false,"isGoldenRewardCollected":false,"isLevelCompleted":true})");
  // The unset endTime is still written, as 0. The enum is written as its number, 1 for Recharging,
  // so renumbering it would change what saved records mean.
  EXPECT_EQ(engine::ToJson(LifeEnergyData{
                .startTime = 5, .lifeEnergy = 4, .currentPhase = LifeEnergyData::LifeEnergyPhase::Recharging}),
            R"({"startTime":5,"endTime":0,"lifeEnergy":4,"currentPhase":1})");
  // 1700000000000 does not fit in 32 bits, so this also checks that a start time is written in
  // full digits.
  EXPECT_EQ(engine::ToJson(RuvaneFestivalData{.startTime = 1700000000000}),
            R"({"startTime":1700000000000,"endTime":0,"currentPhase":0})");

  // An older user record without the phase trackers keeps four of them.
  kUserDataKey.SetString(R"({"CompletedRVFEventOnboarding":true,"phaseStartTracked":1})");
  const RvfUserData user = FestivalProgress::UserData();
  EXPECT_TRUE(user.CompletedRVFEventOnboarding);
  EXPECT_EQ(user.phaseStartTracked, 1);
  EXPECT_EQ(user.phaseCompletedTracker, std::vector<bool>(4, false));
  // A progress record holding only the pass has every phase and level.
  kGameDataKey.SetString(R"({"isGoldenKeyPurchased":true})");
  const RvfGameData game = FestivalProgress::GameData();
  EXPECT_TRUE(game.isGoldenKeyPurchased);
  ASSERT_EQ(game.allPhaseData.size(), 4u);
  // Indexes 3 and 14 are the last phase and the last level, so the defaults must reach the end of
  // the map and be numbered by place.
  EXPECT_EQ(game.allPhaseData[3].allLevelData[14].levelNo, 14);
}

TEST_F(FestivalProgressTest, AnUnreadableSavedRecordReadsAsNewAndItsTextIsKept) {
  // Created before the reads, so that the warnings they log are held for the check below.
  engine::LogCapture log;
  // One text is cut off inside its list and the next is not JSON at all. Both read as new records,
  // with four phases and five lives, and not as an error.
  kGameDataKey.SetString("{\"allPhaseData\":[");
  kLifeEnergyDataKey.SetString("lives");
  EXPECT_EQ(FestivalProgress::GameData().allPhaseData.size(), 4u);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 5);
  EXPECT_EQ(kGameDataKey.GetString(), "{\"allPhaseData\":[") << "nothing saved changes on a read";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"RuvaneFestivalGameData\" is no readable record"));
  // Lives stored out of range (a copy from another device) read within 0 to 5.
  kLifeEnergyDataKey.SetString(R"({"lifeEnergy":40})");
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 5);
  // Two members are out of range at once: -3 lives reads as 0, and phase 7 reads as Recharging,
  // the phase whose number is 1.
  kLifeEnergyDataKey.SetString(R"({"lifeEnergy":-3,"currentPhase":7})");
  const LifeEnergyData low = FestivalProgress::LifeEnergy();
  EXPECT_EQ(low.lifeEnergy, 0);
  EXPECT_EQ(low.currentPhase, LifeEnergyData::LifeEnergyPhase::Recharging);
}

TEST_F(FestivalProgressTest, ACloudRestoreIsBroughtIntoRangeAndStoredWithoutAnotherUpload) {
  engine::LogCapture log;
  RvfGameData device;
  Complete(device, 0, 0, true, false);
  FestivalProgress::SetGameData(device);
  FestivalProgress::SetEventId(12);
  // SetGameData above has already asked for an upload, so the check at the end compares with this
  // count and not with zero.
  const int savesBefore = cloud_->saves;

  // Six phases, a phase of three levels numbered wrongly, the truck past the map.
  FestivalProgress::RestoreGameData(
      R"({"allPhaseData":[{"allLevelData":[{"levelNo":7,"isLevelCompleted":true},{"levelNo":7},{"levelNo":9}],)"
      R"("lastCompletedLevelNo":40},{},{},{},{},{}],"isGoldenKeyPurchased":true})");
  const RvfGameData game = FestivalProgress::GameData();
  ASSERT_EQ(game.allPhaseData.size(), 4u);
  ASSERT_EQ(game.allPhaseData[0].allLevelData.size(), 15u);
  // The levels handed over are numbered 7, 7 and 9. Each takes the number of its place, so they
  // become 0, 1 and 2, and twelve more follow up to 14.
  for (int level = 0; level < 15; ++level) EXPECT_EQ(game.allPhaseData[0].allLevelData[level].levelNo, level);
  EXPECT_TRUE(game.allPhaseData[0].allLevelData[0].isLevelCompleted) << "a restored claim keeps its place";
  EXPECT_EQ(game.GetTruckLastLevel(0), 14);
  EXPECT_TRUE(game.isGoldenKeyPurchased);
  EXPECT_EQ(game.allPhaseData[1].allLevelData.size(), 15u) << "an empty phase gets its fifteen levels";

  FestivalProgress::RestoreEventData(R"({"startTime":-5,"currentPhase":7})");
  EXPECT_EQ(FestivalProgress::EventData().startTime, 0);
  EXPECT_EQ(FestivalProgress::EventData().currentPhase, 3);
  FestivalProgress::RestoreUserData(R"({"phaseStartTracked":9,"phaseCompletedTracker":[true]})");
  // 9 comes down to the last phase index, 3. The tracker with one entry keeps its true and is
  // filled up with false to four, one entry for each phase.
  EXPECT_EQ(FestivalProgress::UserData().phaseStartTracked, 3);
  EXPECT_EQ(FestivalProgress::UserData().phaseCompletedTracker, (std::vector<bool>{true, false, false, false}));

  // Pairs each restore function with its getter, so one loop can hand in a number and check what
  // is read. -4 is raised to 0, 6 is kept, and 14 replaces the event number 12 set earlier.
  const struct {
    void (*restore)(int);
    int (*read)();
    int handed, kept;
  } counts[] = {
      {&FestivalProgress::RestoreJukeBoxRemainingUse, &FestivalProgress::JukeBoxRemainingUse, -4, 0},
      {&FestivalProgress::RestoreNoBurnRemainingUse, &FestivalProgress::NoBurnRemainingUse, 6, 6},
      {&FestivalProgress::RestoreEventId, &FestivalProgress::EventId, 14, 14},
  };
  for (const auto& c : counts) {
    c.restore(c.handed);
    EXPECT_EQ(c.read(), c.kept) << "restored " << c.handed;
  }

  // A restore that cannot be read leaves the device's record.
  FestivalProgress::RestoreEventPlayed(R"({"eventPlayed":["A"]})");
  FestivalProgress::RestoreEventPlayed("not a record");
  EXPECT_EQ(FestivalProgress::EventPlayed().eventPlayed, std::vector<std::string>{"A"});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cloud copy's \"RvfEventPlayed\" is no readable record"));

  EXPECT_EQ(cloud_->saves, savesBefore) << "a restore asks for no second upload";
}

TEST_F(FestivalProgressTest, TheRewardTableBoundsItsIndexesAndAddsThePassOnboardingToItsHolder) {
  // The table holds one phase with one level, so only (0, 0) has rewards and the lookups around it
  // test the bounds on both sides.
  const std::optional<RvfPhaseRewardData> table = engine::FromJson<RvfPhaseRewardData>(
      R"({"phaseRewards":[{"levelRewards":[{"blueReward":[{"rewardType":0,"value":50}]}]}],)"
      R"("onBoardingRewards":{"goldenReward":[{"rewardType":2,"rewardSource":1,"value":2}]},)"
      R"("skuData":{"skuContents":[{"skuName":"4_booster_pack","values":[{"rewardType":3,"value":4}]}]}})");
  ASSERT_TRUE(table);
  ASSERT_NE(table->GetRewardData(0, 0), nullptr);
  EXPECT_EQ(table->GetRewardData(0, 0)->blueReward.at(0).value, 50);
  EXPECT_EQ(table->GetRewardData(0, 1), nullptr) << "a level the table lacks has no rewards";
  EXPECT_EQ(table->GetRewardData(2, 0), nullptr);
  EXPECT_EQ(table->GetRewardData(-1, 0), nullptr);
  // Only pass rewards at onboarding: the holder gets them, a player without the pass nothing.
  EXPECT_TRUE(table->GetOnboardingRewardData(false).empty());
  const std::vector<RewardData> golden = table->GetOnboardingRewardData(true);
  ASSERT_EQ(golden.size(), 1u);
  // The text holds numbers: type 2 reads as NoBurn and source 1 as goldenReward, so reward tables
  // depend on the values of these enums.
  EXPECT_EQ(golden[0].rewardType, contracts::RewardDataType::NoBurn);
  EXPECT_EQ(golden[0].rewardSource, RewardSource::goldenReward);
  // Packs are looked up by name, and a name the table lacks gives null, so the pointer must be
  // tested before its values are read.
  ASSERT_NE(table->skuData.GetSKUContent("4_booster_pack"), nullptr);
  EXPECT_EQ(table->skuData.GetSKUContent("4_booster_pack")->values.at(0).value, 4);
  EXPECT_EQ(table->skuData.GetSKUContent("6_boosters_pack"), nullptr);
}

}  // namespace
}  // namespace events::festival
