/*
 * Exercises how a quest day is written to its saved record, read back at start-up, and taken over
 * from another device's copy. Quests live in the static list_DailyQuest, small values go through
 * the manager's mirror, and both end up as one JSON text under a single preference key. Changes
 * mark a save that is made when a frame is stepped, so tests call Step() before reading Record().
 * On a new start the stored record has to be read back before anything may write it or end the
 * day, and several tests rebuild the manager to check that order.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/dailyquests/DailyQuests.h"
#include "progression/dailyquests/manager/DailyQuestsFixture.h"

namespace dailyquesttest {
namespace {

using dailyquests::kDailyQuestKeys;

// With the default fallback an unset key reads as 0, so the restore tests expect nonzero numbers
// such as 6 and 2, which cannot come from a key that was never written.
int Saved(const char* key, int fallback = 0) { return kDailyQuestKeys.at(key).GetInt(fallback); }
std::string Record() { return kDailyQuestKeys["str_DailyQuestCurrentQuestData_v3"].GetString(""); }

// A record as another device saved it: quest 2 of the day completed and not
// claimed, the counters mirrored, and a tier key that has no business in it.
std::string CloudRecord(bool withTiers) {
  std::string quests;
  // Slot 2 is the completed one with progression 20 of 20, slot 3 is locked, and the others stand
  // at 3 of 20. Every quest carries 99 gems and array ID 1; a restored quest that still shows 99
  // was therefore not repriced from its configuration row.
  for (int slot = 1; slot <= 3; ++slot) {
    std::string q = std::string("{\"m_strTitleKey\":\"title") + std::to_string(slot) +
                    "\",\"m_strDescriptionKey\":\"d\",\"m_sPlayerPrefToChange\":\"DailyQuest_new_1_0\","
                    "\"m_strEnglishTitleForAnalytics\":\"a\",\"m_bIsCompleted\":" +
                    (slot == 2 ? "true" : "false") +
                    ",\"m_bIsClaimed\":false,\"m_bIsCoinReward\":false,\"m_bIsGemReward\":true,"
                    "\"m_bIsLocked\":" +
                    (slot == 3 ? "true" : "false") +
                    ",\"m_bIsCitySpecific\":false,\"mDailyQuestType\":1,\"mDailyQuestSubType\":0,\"m_iQuestID\":" +
                    std::to_string(slot) + ",\"m_iTarget\":20,\"m_iProgression\":" + (slot == 2 ? "20" : "3") +
                    ",\"m_cityID\":0,\"m_iCoinRewards\":0,\"m_iGemRewards\":99,\"m_iXPRewards\":0,"
                    "\"m_iDailyQuestArrayID\":1,\"m_iDailyQuestSubArrayID\":-1" +
                    (withTiers ? ",\"m_iRepeatCount\":4" : "") + ",\"m_iLevelNumberForContinuousLevelCount\":[]}";
    quests += (slot > 1 ? "," : "") + q;
  }
  // mKeys and mValues are parallel: the value at index i belongs to the key at index i, so an
  // entry added to one needs a partner in the other. The values are all text, with mType giving
  // the kind: 0 for whole numbers, 2 for flags spelled "True" or "False". Here
  // Quest_ClaimedTotalQuest_v3 pairs with 6 and TG with 99999.
  return "{\"m_Quest\":[" + quests +
         "],\"mKeys\":[\"Quest_ClaimedTotalQuest_v3\",\"dailyQuest_MilestoneRepeatCount_v3\","
         "\"isDailyQuestGeneralOnBoardingDone_v3\",\"isDailyQuestClaimOnGrandReward_v3\",\"DailyQuest_new_1_0\","
         "\"TG\"],"
         "\"mValues\":[{\"str_SavedValue\":\"6\",\"mType\":0},{\"str_SavedValue\":\"2\",\"mType\":0},"
         "{\"str_SavedValue\":\"True\",\"mType\":2},{\"str_SavedValue\":\"False\",\"mType\":2},"
         "{\"str_SavedValue\":\"3\",\"mType\":0},{\"str_SavedValue\":\"99999\",\"mType\":0}]}";
}

TEST_F(DailyQuestsTest, ChangesWithinOneFrameAreSavedOnceAtItsEndInOneRecordHoldingAll) {
  // The count is taken as a difference because the fixture's own set-up may already have saved.
  const int before = manager->saveCount();
  manager->set_iTotalQuestClaimedOverAll(3);
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  // A text value joins the number and the flag, so all three kinds are covered; it is written with
  // mType 1, as checked below.
  manager->set_str_RemainigDailyQuestToPick("2/5");
  EXPECT_EQ(manager->saveCount(), before) << "nothing written before the frame ends";
  EXPECT_TRUE(manager->isSavePending());
  Step();
  EXPECT_EQ(manager->saveCount(), before + 1);
  const std::string record = Record();
  EXPECT_NE(record.find("\"Quest_ClaimedTotalQuest_v3\""), std::string::npos) << record;
  EXPECT_NE(record.find("\"isDailyQuestGeneralOnBoardingDone_v3\""), std::string::npos) << record;
  EXPECT_NE(record.find("{\"str_SavedValue\":\"True\",\"mType\":2}"), std::string::npos) << record;
  EXPECT_NE(record.find("{\"str_SavedValue\":\"2/5\",\"mType\":1}"), std::string::npos) << record;
  // Five idle frames show that the pending mark is cleared by the save; if it stayed set, the
  // count would go on rising.
  Step(5);
  EXPECT_EQ(manager->saveCount(), before + 1) << "no change, no save";
}

TEST_F(DailyQuestsTest, TheRecordWritesEachQuestsMembersInTheRecordsOrder) {
  MakeEligible();
  manager->SetQuestDataOnGameStart();
  Step();
  engine::JsonNode root;
  // The parse and the count are asserted, not just expected, since the checks that follow mean
  // nothing on a text that does not hold three quests.
  ASSERT_TRUE(engine::JsonNode::ParseStrict(Record(), root));
  ASSERT_TRUE(root["m_Quest"].IsArray());
  ASSERT_EQ(root["m_Quest"].Count(), 3u);
  const char* members[] = {"m_strTitleKey",
                           "m_strDescriptionKey",
                           "m_sPlayerPrefToChange",
                           "m_strEnglishTitleForAnalytics",
                           "m_bIsCompleted",
                           "m_bIsClaimed",
                           "m_bIsCoinReward",
                           "m_bIsGemReward",
                           "m_bIsLocked",
                           "m_bIsCitySpecific",
                           "mDailyQuestType",
                           "mDailyQuestSubType",
                           "m_iQuestID",
                           "m_iTarget",
                           "m_iProgression",
                           "m_cityID",
                           "m_iCoinRewards",
                           "m_iGemRewards",
                           "m_iXPRewards",
                           "m_iDailyQuestArrayID",
                           "m_iDailyQuestSubArrayID",
                           "m_iRepeatCount",
                           "m_iLevelNumberForContinuousLevelCount"};
  const std::string text = Record();
  size_t at = 0;
  for (const char* m : members) {
    // Each search starts where the previous member was found, so a name that occurs only earlier
    // in the text fails. The quotes keep a name from matching inside a longer one.
    const size_t found = text.find(std::string("\"") + m + "\"", at);
    ASSERT_NE(found, std::string::npos) << m << " missing or out of order";
    at = found;
  }
  EXPECT_TRUE(root["mKeys"].IsArray());
  EXPECT_EQ(root["mKeys"].Count(), root["mValues"].Count());
  // The handler builds the same text on request as the frame's save stored, so a copy sent
  // elsewhere and the device's record agree character for character.
  EXPECT_EQ(handler->SaveDataJson(), text);
}

TEST_F(DailyQuestsTest, ACloudCopyBringsBackTheDaysQuestsAndTheMirroredValuesButNoTierOrForeignKey) {
  // The device's tier is 1 while the record says 3 for the same key, so the check further down can
  // tell a kept value from an overwritten one.
  dailyquests::DailyQuestManager::set_RewardTier("DailyQuest_new_1_0", 1);
  handler->LoadDailyQuestData(CloudRecord(true));
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  const DailyQuest& second = DailyQuestManager::list_DailyQuest[1];
  EXPECT_TRUE(second.m_bIsCompleted);
  EXPECT_FALSE(second.m_bIsClaimed);
  EXPECT_TRUE(handler->isDataLoadedFromPB);
  // These two keys are in the mirrored set, so 6 and 2 from mValues reach the preferences; the
  // tier key and TG in the same list do not.
  EXPECT_EQ(Saved("Quest_ClaimedTotalQuest_v3"), 6);
  EXPECT_EQ(Saved("dailyQuest_MilestoneRepeatCount_v3"), 2);
  EXPECT_TRUE(Global::isDailyQuestGeneralOnBoardingDone());
  EXPECT_FALSE(Global::isDailyQuestClaimOnGrandReward()) << "\"False\" is written back as false";
  EXPECT_EQ(DailyQuestManager::RewardTier("DailyQuest_new_1_0"), 1) << "tiers stay the device's";
  EXPECT_EQ(Gems(), 0) << "a record cannot write the wallet";
  // The restored copy is this device's record from now on.
  Step();
  // The titles are found in no configuration row used here but in CloudRecord, so "title2" in the
  // stored text shows that the save after the load wrote the restored quests.
  EXPECT_NE(Record().find("\"title2\""), std::string::npos);
}

TEST_F(DailyQuestsTest, AnOldCloudCopyWithoutTiersRestoresAndPaysTheRowsFirstReward) {
  handler->LoadDailyQuestData(CloudRecord(false));
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  for (int slot = 0; slot < 3; ++slot) {
    const DailyQuest& q = DailyQuestManager::list_DailyQuest[static_cast<size_t>(slot)];
    // The record has no m_iRepeatCount member at all, and its absence counts as tier 0 instead of
    // making the load fail.
    EXPECT_EQ(q.m_iRepeatCount, 0);
    // The dishes row pays 2 gems at tier 0, times the slot's multiplier 1, 2, 3.
    EXPECT_EQ(q.m_iGemRewards, 2 * (slot + 1)) << "slot " << slot + 1;
  }
}

TEST_F(DailyQuestsTest, ATierPastTheRowsGemsStartsAgainAtTheFirstRewardTimesTheSlotsMultiplier) {
  handler->LoadDailyQuestData(CloudRecord(true));
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  // The saved tier 4 lies beyond the gems the row offers, so it wraps to 0. The reward is worked
  // out again from there: 2 gems at tier 0 times multiplier 2 for the second slot gives 4, not the
  // saved 99.
  EXPECT_EQ(DailyQuestManager::list_DailyQuest[1].m_iRepeatCount, 0);
  EXPECT_EQ(DailyQuestManager::list_DailyQuest[1].m_iGemRewards, 2 * 2);
}

TEST_F(DailyQuestsTest, AQuestBeyondTheConfigurationKeepsItsSavedValues) {
  std::string record = CloudRecord(true);
  const std::string from = "\"m_iDailyQuestArrayID\":1";
  // Only the first match is replaced, which is quest 1 at index 0; the other two keep array ID 1.
  // With no row 40 to price it from, that quest keeps its 99 gems and tier 4, where a known row
  // would have reset both.
  record.replace(record.find(from), from.size(), "\"m_iDailyQuestArrayID\":40");
  handler->LoadDailyQuestData(record);
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  EXPECT_EQ(DailyQuestManager::list_DailyQuest[0].m_iGemRewards, 99);
  EXPECT_EQ(DailyQuestManager::list_DailyQuest[0].m_iRepeatCount, 4);
}

TEST_F(DailyQuestsTest, ACloudCopyThatIsNoRecordLeavesTheDayAsItWas) {
  MakeEligible();
  manager->SetQuestDataOnGameStart();
  const std::vector<int> before = Positions();
  // The inputs fail at different points: no text, text that is not JSON, valid JSON whose root is
  // an array, and an object that is never closed. None may touch the list or set
  // isDataLoadedFromPB, so parsing has to succeed before the current quests are replaced.
  for (const char* broken : {"", "not json", "[1,2]", "{\"m_Quest\":5"}) {
    handler->LoadDailyQuestData(broken);
    EXPECT_EQ(Positions(), before) << broken;
    EXPECT_FALSE(handler->isDataLoadedFromPB) << broken;
  }
}

TEST_F(DailyQuestsTest, ABrokenSavedRecordEndsTheQuestDayAtOnceAndTheNextPassPicksANewDay) {
  MakeEligible();
  manager->SetQuestDataOnGameStart();
  Step();
  // The text is damaged after the Step() above has written a good record; done earlier, that save
  // would replace the damaged text.
  kDailyQuestKeys["str_DailyQuestCurrentQuestData_v3"].SetString("{broken");
  // Kept to show later that a new reset time was stored, not just that quests appeared.
  const std::string resetBefore = kDailyQuestKeys["Quest_ResetTime_v3"].GetString("");
  ShowScreen(StateID::CitySelectionState);
  manager->DeleteDataOnReset();
  clock().Advance(3600);  // the game comes back an hour into the day
  Install();
  FillConfiguration();
  DailyQuestManager::list_DailyQuest.clear();
  // This only starts the restore; the record itself is read in the following frame, so the reset
  // timer is checked after Step().
  handler->initialiseQuestDatas();
  Step();  // the record is read on the first frame
  EXPECT_EQ(manager->time_QuestResetTimer.ToString(), engine::DateTime::Now().ToString()) << "the day ends now";
  Step(90);
  EXPECT_NE(kDailyQuestKeys["Quest_ResetTime_v3"].GetString(""), resetBefore);
  EXPECT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  // More than 23 hours remain although the 90 frames have used a little of the new day, so the
  // bound leaves room for them.
  EXPECT_GT(manager->time_QuestResetTimer, engine::DateTime::Now().AddHours(23));
}

TEST_F(DailyQuestsTest, BeforeTheStartUpRestoreNoSaveOverwritesTheRecordAndNoDayEndsWithoutItsQuests) {
  StartDayWithCompleted(1);
  // The expected payment is read now, because the list is cleared and later refilled with other
  // quests.
  const int gems = DailyQuestManager::list_DailyQuest[1].m_iGemRewards;
  Step();
  const std::string saved = Record();
  ASSERT_NE(saved.find("\"m_bIsCompleted\":true"), std::string::npos);

  // The next start: a mirrored flag is written and the quest day looked at
  // before the saved record is read back, a day later.
  Install();
  FillConfiguration();
  DailyQuestManager::list_DailyQuest.clear();
  ShowScreen(StateID::CitySelectionState);
  // 25 hours is past the end of the saved day, so an end-of-day pass would be due at once if it
  // did not wait for the restore.
  clock().Advance(25 * 3600);
  // This would normally mark a save. With the list empty, such a save would replace the completed
  // quest with nothing, and its reward would be lost.
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  manager->SetQuestDataOnGameStart();
  Step(70);
  EXPECT_EQ(Record(), saved) << "the record waits for its restore";
  EXPECT_EQ(Gems(), 0);

  handler->initialiseQuestDatas();
  Step(90);
  // Order matters here: the restore comes first, then the day's end pays the completed but
  // unclaimed quest, and then new quests are picked. Ending the day before the restore would find
  // no quest to pay.
  EXPECT_EQ(Gems(), gems) << "yesterday's completed quest is paid at the day's end";
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  EXPECT_FALSE(DailyQuestManager::list_DailyQuest[1].m_bIsCompleted) << "a new day";
  EXPECT_GT(manager->time_QuestResetTimer, engine::DateTime::Now().AddHours(23));
}

TEST_F(DailyQuestsTest, TheRunsInstallReadsTheSavedRecordBackAndTheRestoredDayGoesOn) {
  StartDayWithCompleted(1);
  Step();
  const std::vector<int> picked = Positions();
  const std::string start = kDailyQuestKeys["Quest_StartTime_v3"].GetString("");

  // The next start: nothing in memory, the quests installed as the program
  // installs them (on the packaged configuration), and in its order: the
  // modules first, on the engine's empty store, then the device's store.
  auto device = std::make_shared<engine::MemoryPreferenceStore>();
  engine::PreferenceStore& saved = *engine().FindService<engine::PreferenceStore>();
  // The copy has to be finished before SetService puts another store in place, as saved refers to
  // the one being replaced.
  for (const std::string& key : saved.Keys()) device->Set(key, *saved.Get(key));
  ASSERT_FALSE(Record().empty());
  // The old objects are released before the new install, so the restored day can come only from
  // the device store.
  manager.reset();
  handler.reset();
  DailyQuestManager::list_DailyQuest.clear();
  engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
  dailyquests::InstallDailyQuestsForRun(engine());
  // The store changes between the install and the first frame. A record read during the install
  // would come from the empty store, so the read must wait for Step().
  engine().SetService<engine::PreferenceStore>(device);
  DailyQuestManager* restored = DailyQuestManager::Instance();
  ASSERT_NE(restored, nullptr);
  Step();
  EXPECT_TRUE(restored->isRecordSettled());
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u) << "the device's record is read, not the empty store's";
  EXPECT_EQ(Positions(), picked);
  EXPECT_TRUE(DailyQuestManager::list_DailyQuest[1].m_bIsCompleted);
  Step(30);
  EXPECT_TRUE(restored->isResetWaitRunning()) << "the day is looked at once restored";
  // An unchanged start time, together with the same positions, tells a continued day from a new
  // one that happened to pick the same quests.
  EXPECT_EQ(kDailyQuestKeys["Quest_StartTime_v3"].GetString(""), start) << "no new day over the restored one";
  EXPECT_EQ(Positions(), picked);
}

TEST_F(DailyQuestsTest, AGameResetEmptiesTheDayAndTheMirrorAndStopsTheWait) {
  MakeEligible();
  manager->SetQuestDataOnGameStart();
  ASSERT_TRUE(manager->isResetWaitRunning());
  // Writes a preference outside the record, so the reset is checked on that too; the key tested
  // below ends in 4, the first argument here.
  manager->set_SubQuestPickCount(4, 2);
  handler->DeleteDatasOnResetGame();
  EXPECT_TRUE(DailyQuestManager::list_DailyQuest.empty());
  EXPECT_TRUE(manager->_playerPrefValues.empty());
  EXPECT_FALSE(manager->isResetWaitRunning());
  // A save left pending would write the record again one frame after the reset.
  EXPECT_FALSE(manager->isSavePending());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("DailyQuest_SubQuestPickCount_v34"));
  // An emptied day still gives a well-formed record with its three arrays present.
  EXPECT_EQ(handler->SaveDataJson(), "{\"m_Quest\":[],\"mKeys\":[],\"mValues\":[]}");
}

}  // namespace
}  // namespace dailyquesttest
