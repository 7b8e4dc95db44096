// The quest data records: the quest manager's arrays and Global's quest flags
// saved, loaded and reset, only while quests are switched on.

#include "state/global/GlobalTestSupport.h"

namespace global_test {
namespace {

using engine::PlayerPrefs;
using engine::PreferenceValue;

class GlobalQuestData : public GlobalTest {
 protected:
  void SetUp() override {
    GlobalTest::SetUp();
    quests_ = Install<RecordingQuestManager>();
    Global::set_shouldActivateQuestForPlayer(true);
  }
  std::shared_ptr<RecordingQuestManager> quests_;
};

TEST_F(GlobalQuestData, NothingHappensUnlessBothSwitchesAreOn) {
  auto cityMap = Install<RecordingCityMap>();
  auto achievements = Install<RecordingAchievements>();
  // Each round turns off just one of the two switches, so neither may be enough by itself.
  for (auto [activated, eligible] : {std::pair{false, true}, std::pair{true, false}}) {
    store().DeleteAll();
    Global::set_shouldActivateQuestForPlayer(activated);
    quests_->eligible = eligible;
    // Values that a load or a reset would replace, so a call that slipped past the switches would
    // show.
    quests_->running = {5, 6, 7};
    Global::isQuestClaimed[0] = true;
    // Taken after the setter and the flag assignment, so anything those stored counts as the
    // baseline and not as a change made by the three calls.
    const auto keysBefore = store().Keys();
    Global::SaveQuestData();
    Global::LoadQuestData();
    Global::ResetQuestData();
    EXPECT_EQ(store().Keys(), keysBefore);
    EXPECT_EQ(quests_->running, (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(Global::isQuestClaimed[0]);
    EXPECT_EQ(cityMap->calloutsShown, 0);
    // Tests that the optional is empty, meaning the setter was never called; a call with false
    // would fail here too.
    EXPECT_FALSE(achievements->waitForInitialization);
  }
}

TEST_F(GlobalQuestData, FreshInstallLoadsMinusOneEverywhereAndSignalsTheScreen) {
  auto achievements = Install<RecordingAchievements>();
  Global::LoadQuestData();
  EXPECT_EQ(quests_->running, std::vector<int>(3, -1));
  EXPECT_EQ(quests_->runningType, std::vector<int>(3, -1));
  EXPECT_EQ(quests_->levels, std::vector<int>(21, -1));  // one per street up to totalCitiesImplemented
  EXPECT_EQ(quests_->specific, std::vector<int>(21, -1));
  // Truth values have no -1 to show a missing key; they read as false, as do the quest flags
  // below.
  EXPECT_EQ(quests_->locations, std::vector<bool>(21, false));
  for (const auto& ids : quests_->completed) EXPECT_EQ(ids, std::vector<int>(10, -1));
  EXPECT_EQ(Global::isQuestClaimed, std::vector<bool>(3, false));
  EXPECT_EQ(Global::isQuestUnlocked, std::vector<bool>(3, false));
  EXPECT_EQ(Global::specificQuestLocationIndex, 0);
  EXPECT_EQ(achievements->waitForInitialization, std::optional<bool>(true));
}

TEST_F(GlobalQuestData, SaveThenLoadGivesBackTheSameArrays) {
  quests_->running = {-1, 12, 30};
  quests_->runningType = {2, 0, 1};
  quests_->levels[4] = 17;
  quests_->locations[4] = true;
  quests_->specific[20] = 3;
  // Each list gets its own value at its own position, such as 102 at index 2 of list 2, so two
  // lists saved under each other's key would not compare equal.
  for (int k = 0; k < 6; ++k) quests_->completed[k][k] = 100 + k;
  Global::SaveQuestData();

  // -1 is what a missing slot reads, so that slot is left unwritten.
  EXPECT_FALSE(store().Has("currentRunningQuests0"));
  // Running quests and completed ids are stored as scrambled text, while levels and locations are
  // plain integers. Code that reads these keys directly has to know which form each one has.
  EXPECT_EQ(*Raw("currentRunningQuests1"), PreferenceValue(Global::ScrambledText(12)));
  EXPECT_EQ(*Raw("levelUnlocked4"), PreferenceValue(int32_t{17}));
  EXPECT_EQ(*Raw("locationUnlockedForQuest4"), PreferenceValue(int32_t{1}));
  EXPECT_EQ(*Raw("completedServeSpecificQuestID5"), PreferenceValue(Global::ScrambledText(105)));
  // The flags and the location index are written by others, not here.
  EXPECT_FALSE(store().Has("isQuestClaimed0"));
  EXPECT_FALSE(store().Has("specificQuestLocationIndex"));

  // A copy by value: the arrays are overwritten next, and a second pointer to the same object
  // would change with them.
  const RecordingQuestManager saved = *quests_;
  quests_->running.assign(3, 0);
  quests_->levels.assign(2, 0);  // loading makes arrays of the full length again
  for (auto& ids : quests_->completed) ids.assign(10, 0);
  // Written straight to the store, since SaveQuestData does not write this key but LoadQuestData
  // reads it.
  PlayerPrefs::SetInt("isQuestUnlocked1", 1);
  PlayerPrefs::SetInt("specificQuestLocationIndex", 9);
  Global::LoadQuestData();
  EXPECT_EQ(quests_->running, saved.running);
  EXPECT_EQ(quests_->runningType, saved.runningType);
  EXPECT_EQ(quests_->levels, saved.levels);
  EXPECT_EQ(quests_->locations, saved.locations);
  EXPECT_EQ(quests_->specific, saved.specific);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(quests_->completed[k], saved.completed[k]);
  EXPECT_EQ(Global::isQuestUnlocked, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Global::specificQuestLocationIndex, 9);
}

TEST_F(GlobalQuestData, ResetStartsAFreshCycleInMemoryAndClearsTheFlagsInTheStore) {
  auto cityMap = Install<RecordingCityMap>();
  quests_->running = {4, 5, 6};
  // All true before the save, so the stored zeros checked below must have been written by the
  // reset.
  quests_->locations.assign(21, true);
  Global::SaveQuestData();
  Global::isQuestClaimed = {true, true, true};
  Global::isQuestUnlocked = {true, false, true};
  Global::set_isGiftBoxClaimed(true);

  Global::ResetQuestData();
  EXPECT_EQ(cityMap->calloutsShown, 1);
  EXPECT_EQ(quests_->resetCurrentQuestCalls, std::vector<int>{3});
  EXPECT_EQ(quests_->savedCounterResets, 1);
  // A reset leaves 0, whereas loading an empty store leaves -1. This holds in memory only: a
  // LoadQuestData before the next SaveQuestData would bring back 4, 5, 6.
  EXPECT_EQ(quests_->running, std::vector<int>(3, 0));
  EXPECT_EQ(quests_->levels, std::vector<int>(21, 0));
  for (const auto& ids : quests_->completed) EXPECT_EQ(ids, std::vector<int>(10, 0));
  EXPECT_EQ(quests_->locations, std::vector<bool>(21, false));
  // The keys are set to 0, not removed; Raw would return nothing for a removed key.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(*Raw(Global::IndexedKey("locationUnlockedForQuest", i)), PreferenceValue(0));
  EXPECT_FALSE(Global::isGiftBoxClaimed());
  EXPECT_EQ(Global::isQuestClaimed, std::vector<bool>(3, false));
  EXPECT_EQ(Global::isQuestUnlocked, std::vector<bool>(3, false));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(*Raw(Global::IndexedKey("isQuestClaimed", i)), PreferenceValue(0));
    EXPECT_EQ(*Raw(Global::IndexedKey("isQuestUnlocked", i)), PreferenceValue(0));
  }
  // The running quests of the last cycle stay stored until the next save.
  EXPECT_EQ(*Raw("currentRunningQuests0"), PreferenceValue(Global::ScrambledText(4)));
}

}  // namespace
}  // namespace global_test
