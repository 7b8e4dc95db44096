// The streak's remote record and progress record: the ladder lookups, which
// event a weekday gives a player (the early ladder for the first two
// events), the defaults of a missing value, the authored test values, and
// the progress record's saving, cloud slot and damaged texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/streak/StreakConfig.h"
#include "events/streak/StreakKeys.h"
#include "events/streak/StreakProgress.h"
#include "services/rewards/RewardTables.h"
#include "support/EngineTest.h"

namespace events::streak {
namespace {

using contracts::StreakStatus;

// Builds an event with the steps in the order given and a reward id made from each number: {3, 5}
// gives "r3" and "r5". The other members, such as the duration, keep their defaults.
StreakEventData Ladder(int day, std::vector<int> steps) {
  StreakEventData event;
  event.eventActiveDay = day;
  for (int n : steps) event.streakEventMilestone.push_back({n, "r" + std::to_string(n)});
  return event;
}

// Turns a missing milestone into -1, so that the tables can write "none" as a number. No ladder
// here has a negative step, so the two cannot be mixed up.
int NumberOf(const StreakEventMilestoneData* m) { return m ? m->mileStoneNum : -1; }

TEST(StreakLadder, LookupsOnALadderOfThreeFiveTen) {
  const StreakEventData ladder = Ladder(2, {3, 5, 10});
  EXPECT_EQ(ladder.TotalMilestone(), 10);
  EXPECT_EQ(NumberOf(ladder.GetFinalMilestoneData()), 10);
  EXPECT_EQ(ladder.GetMileStoneNum(), (std::vector<int>{3, 5, 10}));
  // "exact" and "index" need a milestone on the very step, while "next" is the first one strictly
  // above it. On step 3 that gives 3, index 0 and next 5; step 4 has no exact match but still has
  // next 5; from 10 on there is no next.
  const struct {
    int step, exact, next, index;
  } rows[] = {
      {0, -1, 3, -1}, {3, 3, 5, 0}, {4, -1, 5, -1}, {5, 5, 10, 1}, {10, 10, -1, 2}, {11, -1, -1, -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.step);
    EXPECT_EQ(NumberOf(ladder.GetMileStoneData(r.step)), r.exact);
    EXPECT_EQ(NumberOf(ladder.GetNextMileStoneData(r.step)), r.next);
    EXPECT_EQ(ladder.GetRewardedMilestoneIndex(r.step), r.index);
  }
  // A ladder without steps must answer with 0 and null instead of reading a last element that is
  // not there.
  const StreakEventData empty;
  EXPECT_EQ(empty.TotalMilestone(), 0);
  EXPECT_EQ(empty.GetFinalMilestoneData(), nullptr);
}

TEST(StreakRemoteRecord, TheFirstTwoEventsRunTheEarlyLadderThenOnlyTheConfiguredWeekdays) {
  StreakEventFirebaseData config;
  config.eventEarlyUnlocked = Ladder(2, {3});
  // Two entries share weekday 1, with last steps 4 and 9. The totals differ from each other and
  // from the early ladder's 3, so a total tells which event was chosen.
  config.eventData = {Ladder(1, {2, 4}), Ladder(5, {6}), Ladder(1, {9})};
  const struct {
    // Ids 0 and 1 are the player's first two events and get the early ladder whatever the day.
    // From id 2 on the weekday must match an entry: day 5 with id 7 gives the ladder ending at 6,
    // and day 2 gives none.
    int day, eventId;
    int total;  // of the event given; -1 for none
  } rows[] = {
      {0, 0, 3},  {1, 0, 3},  {6, 1, 3},   // every weekday early on
      {1, 2, 4},  {5, 7, 6},               // the first entry of the day
      {0, 2, -1}, {2, 3, -1}, {6, 2, -1},  // no event that day, not even the early one's day
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "day " << r.day << " event " << r.eventId);
    const StreakEventData* event = config.GetEventData(r.day, r.eventId);
    EXPECT_EQ(event ? event->TotalMilestone() : -1, r.total);
    // The index lookup has to choose its event by the same rule, so it has a value exactly where
    // an event was found.
    EXPECT_EQ(config.GetMilestoneIndex(r.day, r.eventId).has_value(), r.total >= 0);
  }
}

TEST(StreakRemoteRecord, CurrentAndNextRewardedStepsAreNoneForStepZeroEvenWithAStepZero) {
  StreakEventFirebaseData config;
  // The ladder holds a step 0 on purpose: a plain lookup of step 0 would find it and offer 2 as
  // the next. The rewarded lookups must refuse a step of zero or less before they search. Event id
  // 4 is past the early ladder, so weekday 3's own entry is used.
  config.eventData = {Ladder(3, {0, 2, 5})};
  EXPECT_EQ(config.GetCurrentRewardedMileStone(3, 4, 0), nullptr);
  EXPECT_EQ(config.GetNextRewardedMileStone(3, 4, 0), nullptr);
  EXPECT_EQ(config.GetNextRewardedMileStone(3, 4, -2), nullptr);
  EXPECT_EQ(NumberOf(config.GetCurrentRewardedMileStone(3, 4, 2)), 2);
  EXPECT_EQ(config.GetCurrentRewardedMileStone(3, 4, 3), nullptr);
  // Step 3 carries no reward itself, yet the next one above it, 5, is still found.
  EXPECT_EQ(NumberOf(config.GetNextRewardedMileStone(3, 4, 3)), 5);
  EXPECT_EQ(config.GetCurrentRewardedMileStone(4, 4, 2), nullptr) << "another weekday has no ladder";
}

// Sunday is 0. The weekday is the whole days since 1970 plus 4, modulo 7: 1'704'067'200 / 86'400 =
// 19'723 days, and 19'727 modulo 7 is 1, a Monday. Times before 1970 must round down: second -1
// belongs to day -1 and gives 3, whereas division towards zero would put it on day 0 and give 4.
TEST(StreakWeekday, CountsFromThursdayTheFirstOf1970InUtc) {
  const struct {
    int64_t seconds;
    int weekday;
  } rows[] = {
      {0, 4},
      {86'399, 4},
      {86'400, 5},
      {1'704'067'200, 1},      // 2024-01-01 00:00, a Monday
      {1'704'067'200 - 1, 0},  // the Sunday before, one second earlier
      {1'704'585'599, 6},      // 2024-01-06 23:59:59, a Saturday
      {-1, 3},                 // the Wednesday before 1970
      {-86'400 * 7, 4},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.seconds);
    EXPECT_EQ(WeekdayOf(r.seconds), r.weekday);
  }
}

// The authored "TRV_StreakEvent": switched off as shipped, with test values
// a served switch turns on: a ladder for each weekday and an early ladder,
// each ascending, each reward id one of the packaged reward table.
TEST(StreakAuthoredValues, StayOffAndHoldALadderPerWeekdayOfKnownRewards) {
  const std::filesystem::path assets = TARVELLO_ASSETS_DIR;
  // A file that cannot be opened gives an empty text. The parses below are told not to throw, so
  // such a text becomes a discarded value and fails the next assertion instead of ending the test
  // with an exception.
  const auto readAll = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const nlohmann::json values =
      nlohmann::json::parse(readAll(assets / "content/RemoteConfig/RemoteConfigValues.json"), nullptr, false);
  ASSERT_TRUE(values.contains("TRV_StreakEvent"));
  // The value is itself JSON written as a string, so it takes a second parse to reach its members.
  const nlohmann::json authored = nlohmann::json::parse(values["TRV_StreakEvent"].get<std::string>(), nullptr, false);
  ASSERT_TRUE(authored.is_object());
  // The fallback is true, so a missing switch fails here as well as one that is on.
  EXPECT_FALSE(authored.value("runningStatus", true));
  const std::optional<StreakEventFirebaseData> record =
      engine::FromJson<StreakEventFirebaseData>(authored["experimentData"].dump());
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->enableFeature);

  // A reward id may name a single reward or a reward group, so both tables are needed to decide
  // whether it is known.
  const auto rewards = rewards::ReadRewardTable(readAll(assets / "resources/Rewards/RewardData.txt"));
  const auto groups = rewards::ReadRewardGroupTable(readAll(assets / "resources/Rewards/RewardGroupData.txt"));
  ASSERT_TRUE(rewards && groups);
  // Checks one ladder. Its ASSERT returns from the lambda alone, so one empty ladder does not keep
  // the other weekdays from being checked.
  const auto checkLadder = [&](const StreakEventData& event, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_GT(event.eventDuration, 0);
    ASSERT_FALSE(event.streakEventMilestone.empty());
    // Starting from 0 with a strict comparison also rules out a first step of 0 and two equal
    // steps.
    int last = 0;
    for (const StreakEventMilestoneData& m : event.streakEventMilestone) {
      EXPECT_GT(m.mileStoneNum, last) << "steps ascend";
      last = m.mileStoneNum;
      EXPECT_TRUE(rewards->contains(m.rewardId) || groups->contains(m.rewardId)) << m.rewardId;
    }
  };
  checkLadder(record->eventEarlyUnlocked, "early");
  for (int day = 0; day < 7; ++day) {
    // Id 2 is the first that no longer gets the early ladder. With 0 or 1 the lookup would return
    // that ladder for all seven days, and a missing weekday would go unnoticed.
    const StreakEventData* event = record->GetEventData(day, 2);
    ASSERT_NE(event, nullptr) << "weekday " << day;
    checkLadder(*event, "weekday " + std::to_string(day));
  }
}

// Counts the requests for a cloud save, which lets the tests tell a write that asks for an upload
// from one that stays on the device.
struct CloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

// Puts an in-memory preference store and the counting cloud service in place after the engine is
// set up. Both belong to the fixture object, which is new for each test, so no record or count
// carries over.
class StreakRecordsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
  }
  void TearDown() override {
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CloudCopy> cloud_ = std::make_shared<CloudCopy>();
};

TEST_F(StreakRecordsTest, NoRemoteValueKeepsTheStreakOffAtLevelFiveWithoutAnAdLimitAndMissingMembersKeepDefaults) {
  StreakEventFirebaseDataHandler handler;
  const StreakEventFirebaseData& none = handler.streakEventFirebaseData();
  EXPECT_FALSE(none.enableFeature);
  EXPECT_EQ(none.unlockAtXp, 5);
  EXPECT_EQ(none.watchAdLimit, 0);
  EXPECT_EQ(none.bundleVersion, "V_1.0");
  EXPECT_EQ(none.eventEarlyUnlocked.eventActiveDay, 2);
  EXPECT_EQ(none.eventEarlyUnlocked.eventDuration, 72) << "minutes";
  EXPECT_EQ(none.eventEarlyUnlocked.TotalMilestone(), 0);
  // The addresses are compared: the lookup returns the early event inside the record, not a copy
  // of it, and does so for id 0 even though no weekday is configured.
  EXPECT_EQ(none.GetEventData(4, 0), &none.eventEarlyUnlocked);

  handler.ReceiveRemoteData(R"({"enableFeature":true,"eventData":[{"eventActiveDay":5}]})");
  // Read again after the new text arrives, so these checks do not rest on the reference taken
  // before it.
  const StreakEventFirebaseData& some = handler.streakEventFirebaseData();
  EXPECT_TRUE(some.enableFeature);
  EXPECT_EQ(some.unlockAtXp, 5);
  ASSERT_EQ(some.eventData.size(), 1u);
  EXPECT_EQ(some.eventData[0].eventDuration, 72);
  // The text received is stored exactly as it came, without the defaults filled in for its missing
  // members.
  EXPECT_EQ(kRemoteCopyKey.GetString(), R"({"enableFeature":true,"eventData":[{"eventActiveDay":5}]})");

  // The record before this one was switched on, so the check shows that a text that cannot be read
  // does not leave the old record in force.
  handler.ReceiveRemoteData("not a record");
  EXPECT_FALSE(handler.streakEventFirebaseData().enableFeature) << "a broken text closes the streak";
}

TEST_F(StreakRecordsTest, EachReadIsAFreshCopyAndOnlyTheProgressAsksForTheCloudCopy) {
  EXPECT_EQ(StreakProgress::Progress(), StreakEventProgressData{});
  EXPECT_FALSE(StreakProgress::ProgressJson()) << "nothing before the first write";

  // This is a copy of the stored record. Changing it has no effect until SetProgress() writes it
  // back, so a caller reads, changes and writes.
  StreakEventProgressData progress = StreakProgress::Progress();
  progress.milestoneNum = 3;
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 0) << "a change counts only once written back";
  StreakProgress::SetProgress(progress);
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 3);
  EXPECT_EQ(cloud_->saves, 1);

  // Neither of these two writes asks for an upload, so the count stays at the 1 from
  // SetProgress().
  StreakProgress::SetLevelStartCopy(progress);
  StreakProgress::WriteOnDevice(progress);
  EXPECT_EQ(cloud_->saves, 1) << "the level-start copy and a device write stay on the device";

  progress.unclaimedReward = StreakEventMilestoneData{5, "rg_1"};
  progress.streakStatus = StreakStatus::Won;
  StreakProgress::SetProgress(progress);
  const std::string json = *StreakProgress::ProgressJson();
  // Position 0 means that the text begins with these members, which fixes their names and order as
  // well as their values.
  EXPECT_EQ(json.find(R"({"eventId":0,"eventStartTime":0,"isEventEndedEarly":false,"milestoneNum":3,)"), 0u) << json;
  // The status is written as a number, with Won as 1, so renumbering the enum would change the
  // meaning of saved records.
  EXPECT_NE(json.find(R"("streakStatus":1)"), std::string::npos);
  EXPECT_NE(json.find(R"("unclaimedReward":{"mileStoneNum":5,"rewardId":"rg_1"})"), std::string::npos);
}

TEST_F(StreakRecordsTest, ResettingAnEventKeepsItsNumberStartIntroductionAndInfoScreen) {
  // Each member set here differs from its default, so one that the reset wrongly keeps or wrongly
  // clears shows up in the comparison of the whole records.
  StreakEventProgressData p;
  p.eventId = 4;
  p.eventStartTime = 1'704'067'200;
  p.isEventEndedEarly = true;
  p.milestoneNum = 6;
  p.prevMilestoneNum = 5;
  p.streakStatus = StreakStatus::Lost;
  p.shouldShowFirstMileStonePopup = true;
  p.hasShownFirstMileStonePopup = true;
  p.adWatchedCount = 2;
  p.isTopOnFTUECompleted = true;
  p.isStreakEventInfoShown = true;
  p.isMainScreenSeenOnce = true;
  p.unclaimedReward = StreakEventMilestoneData{6, "rg_2"};
  p.ResetEventRelatedParameters();
  // Built from the defaults with just the four surviving members set. The steps, the status, the
  // popup flags, the ad count, the main-screen flag and the unclaimed reward all have to be back
  // at their defaults.
  StreakEventProgressData expected;
  expected.eventId = 4;
  expected.eventStartTime = 1'704'067'200;
  expected.isTopOnFTUECompleted = true;
  expected.isStreakEventInfoShown = true;
  EXPECT_EQ(p, expected);
  EXPECT_EQ(p.MileStoneIndex(), -1);
}

TEST_F(StreakRecordsTest, AnUnreadableRecordReadsFreshAndItsTextIsKeptAsideAndLogged) {
  // A record cut off in the middle. The read that follows both returns defaults and copies this
  // text to the second key, so the copy exists before any save can overwrite the original.
  kProgressKey.SetString(R"({"milestoneNum":)");
  EXPECT_EQ(StreakProgress::Progress(), StreakEventProgressData{});
  EXPECT_EQ(kUnreadableProgressKey.GetString(), R"({"milestoneNum":)");

  // The next save writes a fresh record; the old text stays where it was put.
  StreakEventProgressData fresh = StreakProgress::Progress();
  fresh.eventId = 1;
  StreakProgress::SetProgress(fresh);
  EXPECT_EQ(StreakProgress::Progress().eventId, 1);
  EXPECT_EQ(kUnreadableProgressKey.GetString(), R"({"milestoneNum":)");

  // This is valid JSON but not an object, so it too reads as a fresh record. The level-start copy
  // has no place of its own for damaged text, and the one kept from the progress must not be
  // replaced.
  kLevelStartCopyKey.SetString("[]");
  EXPECT_EQ(StreakProgress::LevelStartCopy(), StreakEventProgressData{});
  EXPECT_EQ(kUnreadableProgressKey.GetString(), R"({"milestoneNum":)") << "only the progress is kept aside";
}

TEST_F(StreakRecordsTest, ACloudRestoreIsBroughtIntoRangeAndStoredWithoutAnotherUpload) {
  StreakEventProgressData device;
  device.milestoneNum = 2;
  StreakProgress::SetProgress(device);
  // Taken after the device's own save, so that any upload asked for by a restore would show as a
  // higher count.
  const int saves = cloud_->saves;

  StreakProgress::RestoreProgress("{broken");
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 2) << "an unreadable cloud copy leaves the device's";

  // Readable but partly out of range: the id 3 is kept, the two negative counts become 0, and the
  // status 9, which matches no known state, becomes None. One bad member does not cost the rest of
  // the record.
  StreakProgress::RestoreProgress(R"({"eventId":3,"milestoneNum":-4,"adWatchedCount":-1,"streakStatus":9})");
  const StreakEventProgressData restored = StreakProgress::Progress();
  EXPECT_EQ(restored.eventId, 3);
  EXPECT_EQ(restored.milestoneNum, 0);
  EXPECT_EQ(restored.adWatchedCount, 0);
  EXPECT_EQ(restored.streakStatus, StreakStatus::None);
  // The restored data came from the cloud, so storing it must not ask for it to be sent back.
  EXPECT_EQ(cloud_->saves, saves);
}

TEST_F(StreakRecordsTest, TheFullResetDeletesTheProgressAndTheLevelStartCopyButNotTheRemoteCopy) {
  StreakEventProgressData p;
  p.milestoneNum = 2;
  StreakProgress::SetProgress(p);
  StreakProgress::SetLevelStartCopy(p);
  // The remote copy is configuration and not the player's progress, so it is set here to show that
  // the reset passes it by.
  kRemoteCopyKey.SetString("{}");
  StreakProgress::DeleteAll();
  EXPECT_FALSE(kProgressKey.Has());
  EXPECT_FALSE(kLevelStartCopyKey.Has());
  EXPECT_TRUE(kRemoteCopyKey.Has());
}

}  // namespace
}  // namespace events::streak
