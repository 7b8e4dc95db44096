/*
 * Runs the daily-quest manager through a day: who gets quests, how a day opens, what its end pays,
 * and how quest and milestone claims are counted. State sits in the saved keys, in the static
 * quest list and in the manager, so the tests set up keys or globals, call the manager and read
 * the results back through Saved. Time needs two moves in a fixed order: clock().Advance changes
 * the date, and Step then runs the frames in which the waiting routine can notice it. Day-end
 * payments also depend on the screen shown.
 */
#include <gtest/gtest.h>

#include "contracts/Session.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/dailyquests/manager/DailyQuestsFixture.h"
#include "state/experience/PlayerExperience.h"

namespace dailyquesttest {
namespace {

using engine::PlayerPrefs;

// The names are looked up in the key table with at(), so a mistyped name fails instead of reading
// as the fallback. An unsaved value and a saved 0 look the same here.
int Saved(const char* key, int fallback = 0) { return dailyquests::kDailyQuestKeys.at(key).GetInt(fallback); }
std::string SavedText(const char* key) { return dailyquests::kDailyQuestKeys.at(key).GetString(""); }

TEST_F(DailyQuestsTest, TheQuestsAreOnOnlyForAPlayerPastLevelTenWithBothServerSwitchesOn) {
  // Either sign of progress is enough, but both switches are needed. The last two rows have both
  // signs of progress, so only the switch can turn them off. One manager serves all rows, so the
  // saved value also has to fall back from 1 to 0.
  struct Case {
    const char* name;
    int starsOnLevelTen;
    int latestOnStreet5;
    bool server;
    bool swrve;
    int expected;
  } cases[] = {
      {"a new player", 0, 1, true, true, 0},          {"a star on level 10", 1, 1, true, true, 1},
      {"a street at level 11", 0, 11, true, true, 1}, {"a street at exactly level 10", 0, 10, true, true, 0},
      {"server switch off", 1, 11, false, true, 0},   {"A/B switch off", 1, 11, true, false, 0},
  };
  for (const Case& c : cases) {
    // Levels are stored from index 0, so index 9 is level 10.
    Global::starsAchievedPerLevel[9] = c.starsOnLevelTen;
    Global::latestLevelUnlocked[5] = c.latestOnStreet5;
    Global::isDailyQuestEnabledFromServer = c.server;
    Global::isDailyQuestEnabledFromSwrve = c.swrve;
    manager->checkQuestEnabledOrNot();
    EXPECT_EQ(Saved("Quest_IsEligible_v3"), c.expected) << c.name;
  }
}

TEST_F(DailyQuestsTest, TheFirstStartOpensADayOf24HoursWithTheFirstSlotOpenAndWaitsOnTheResetRoutine) {
  MakeEligible();
  const engine::DateTime now = engine::DateTime::Now();
  manager->SetQuestDataOnGameStart();
  EXPECT_EQ(SavedText("Quest_StartTime_v3"), now.ToString());
  EXPECT_EQ(SavedText("Quest_ResetTime_v3"), now.AddHours(24).ToString());
  EXPECT_EQ(Saved("dailyQuest_QuestPickedAfterRefresh_v3"), 1);
  EXPECT_TRUE(manager->isResetWaitRunning());
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const DailyQuest& q = DailyQuestManager::list_DailyQuest[static_cast<size_t>(i)];
    // Quest IDs count from 1 while list positions count from 0; ClaimQuestReward takes the
    // position, so slot 2 is claimed with 1.
    EXPECT_EQ(q.m_iQuestID, i + 1);
    EXPECT_EQ(q.m_bIsLocked, i != 0) << "slot " << i + 1;
  }
  // A second start within the day keeps the day and its quests.
  const std::vector<int> picked = Positions();
  clock().Advance(3600);
  manager->SetQuestDataOnGameStart();
  EXPECT_EQ(SavedText("Quest_StartTime_v3"), now.ToString());
  EXPECT_EQ(Positions(), picked);
}

TEST_F(DailyQuestsTest, WithoutTheQuestsOrTheirScreenNoDayStarts) {
  manager->SetQuestDataOnGameStart();
  EXPECT_TRUE(SavedText("Quest_StartTime_v3").empty()) << "not eligible";
  // From here on the player is eligible, so only the missing panel can hold the day back.
  MakeEligible();
  screen->panel = false;
  manager->SetQuestDataOnGameStart();
  EXPECT_TRUE(SavedText("Quest_StartTime_v3").empty()) << "no quests screen";
  EXPECT_FALSE(manager->isResetWaitRunning());
}

TEST_F(DailyQuestsTest, TheResetWaitMakesOnePassASecondOfRealTimeAndShowsTheTimeLeft) {
  MakeEligible();
  manager->SetQuestDataOnGameStart();
  std::vector<std::string> shown;
  DailyQuestManager::refreshTimerText.Add([&shown](const std::string& text) { shown.push_back(text); });
  // Stopped game time does not stop it.
  engine::Time::set_timeScale(0.0f);
  // 180 frames give between two and four passes; the band leaves room for where in the span the
  // first pass falls.
  Step(60 * 3);
  engine::Time::set_timeScale(1.0f);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_LE(shown.size(), 4u) << "one pass a second, not one a frame";
  EXPECT_EQ(shown.back().substr(0, 6), "23:59:") << shown.back();
}

TEST_F(DailyQuestsTest, AtTheDaysEndACompletedUnclaimedQuestIsPaidCountedOnceAndANewDayIsPicked) {
  StartDayWithCompleted(1);
  // Read before the day ends, because the list is then refilled with new quests. The check that it
  // is above 0 matters too: a reward of 0 would make the later comparison pass without any
  // payment.
  const int gems = DailyQuestManager::list_DailyQuest[1].m_iGemRewards;
  ASSERT_GT(gems, 0);
  const int xp = PlayerExperience::PX();
  int autoClaims = 0;
  DailyQuestManager::questsClaimedAtDayEnd.Add([&autoClaims] { ++autoClaims; });
  // The new day only begins on suitable screens, and a map is one of them; in a level the
  // following steps would change nothing.
  ShowScreen(StateID::CitySelectionState);

  clock().Advance(24 * 3600 + 1);
  // One pass comes about every second, so 70 frames are enough for the routine to wake once and
  // see that the day is over.
  Step(70);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(PlayerExperience::PX(), xp + 1);
  EXPECT_EQ(Saved("Quest_ClaimedTotalQuest_v3"), 1);
  EXPECT_EQ(Saved("DailyQuestClaimed_LifeTime_v3"), 1);
  EXPECT_EQ(Saved("Quest_ClaimedTodayQuest_v3"), 0) << "the new day's count";
  EXPECT_EQ(autoClaims, 1);
  EXPECT_EQ(screen->dotsHidden, 1);
  EXPECT_TRUE(manager->b_isShowUnlockedPopUp);
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  for (const DailyQuest& q : DailyQuestManager::list_DailyQuest) EXPECT_FALSE(q.m_bIsCompleted);
  // Compared with 23 hours and not 24, since the steps after the new day began have already used
  // up a little of it.
  EXPECT_GT(manager->time_QuestResetTimer, engine::DateTime::Now().AddHours(23)) << "a new day of 24 hours";

  // More passes of the new day pay nothing more.
  Step(60 * 5);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Saved("Quest_ClaimedTotalQuest_v3"), 1);
}

TEST_F(DailyQuestsTest, TheNewDayWaitsForAMapOrThePauseMenuWithNoLessonPlaying) {
  StartDayWithCompleted(0);
  ShowScreen(StateID::InGameState);
  const std::vector<int> before = Positions();
  clock().Advance(24 * 3600 + 1);
  Step(60 * 3);
  EXPECT_EQ(Gems(), 0) << "in a level";
  EXPECT_TRUE(DailyQuestManager::list_DailyQuest[0].m_bIsCompleted);
  // The clock is not moved again: the day has been over all along, and the change of screen alone
  // lets the payment through.
  ShowScreen(StateID::PauseMenuState);
  Step(70);
  EXPECT_GT(Gems(), 0);
}

TEST_F(DailyQuestsTest, OfflineAtTheDaysEndTheQuestsArePaidAndClearedAndTheNextDayWaitsForAConnection) {
  StartDayWithCompleted(0);
  const int gems = DailyQuestManager::list_DailyQuest[0].m_iGemRewards;
  ShowScreen(StateID::LevelSelectionState);
  SetOnline(false);
  clock().Advance(24 * 3600 + 1);
  Step(60 * 3);
  EXPECT_EQ(Gems(), gems) << "what the day owed is paid offline too";
  EXPECT_EQ(Saved("dailyQuest_QuestPickedAfterRefresh_v3"), 0);
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  for (const DailyQuest& q : DailyQuestManager::list_DailyQuest) {
    EXPECT_EQ(q.mDailyQuestType, e_QUEST_TYPE::none) << "cleared";
    EXPECT_TRUE(q.m_bIsLocked);
  }
  // Kept to show that the day opened after reconnecting gets a reset time of its own.
  const std::string offlineReset = SavedText("Quest_ResetTime_v3");

  SetOnline(true);
  Step(70);
  EXPECT_EQ(Saved("dailyQuest_QuestPickedAfterRefresh_v3"), 1);
  EXPECT_NE(SavedText("Quest_ResetTime_v3"), offlineReset);
  EXPECT_NE(DailyQuestManager::list_DailyQuest[0].mDailyQuestType, e_QUEST_TYPE::none);
  EXPECT_EQ(Gems(), gems);
}

TEST_F(DailyQuestsTest, TheDayRunsOnTheServerClockOnceItIsKnown) {
  struct ServerClock : contracts::Session {
    engine::DateTime at;
    // Both clock readings return the same moment, so the expected times hold whichever of the two
    // the manager asks.
    engine::DateTime CurrentTimeFromServerViaTimestamp() override { return at; }
    engine::DateTime DailyClock() override { return at; }
    bool isServerTimeFetched() override { return true; }
  };
  auto server = std::make_shared<ServerClock>();
  server->at = engine::DateTime(2030, 5, 6, 7, 8, 9);
  engine().SetService<contracts::Session>(server);
  MakeEligible();
  manager->SetQuestDataOnGameStart();
  EXPECT_EQ(SavedText("Quest_StartTime_v3"), server->at.ToString());
  EXPECT_EQ(SavedText("Quest_ResetTime_v3"), server->at.AddHours(24).ToString());
}

TEST_F(DailyQuestsTest, AClaimPaysOnceAndIsRefusedAgainAlsoAfterARestart) {
  StartDayWithCompleted(0);
  const int gems = DailyQuestManager::list_DailyQuest[0].m_iGemRewards;

  EXPECT_FALSE(manager->ClaimQuestReward(1)) << "slot 2 is not completed";
  EXPECT_FALSE(manager->ClaimQuestReward(7)) << "no such slot";
  ASSERT_TRUE(manager->ClaimQuestReward(0));
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Saved("Quest_ClaimedTotalQuest_v3"), 1);
  EXPECT_EQ(Saved("Quest_ClaimedTodayQuest_v3"), 1);
  // Written with the payment, before the frame ends: a kill now loses
  // neither the claim nor the gems, and pays neither twice.
  EXPECT_NE(SavedText("str_DailyQuestCurrentQuestData_v3").find("\"m_bIsClaimed\":true"), std::string::npos);

  EXPECT_FALSE(manager->ClaimQuestReward(0)) << "a second tap";
  // Takes the other way in, with the quest itself and no slot number; the claimed mark has to stop
  // this route as well.
  manager->ClaimQuest(DailyQuestManager::list_DailyQuest[0]);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Saved("Quest_ClaimedTotalQuest_v3"), 1) << "a claimed quest is counted once";

  // A restart restores the claimed quest; its claim stays refused, and the
  // end of the day does not pay it again.
  Install();
  FillConfiguration();
  // The list is static and survives Install. Emptying it makes sure the claimed quest checked
  // below was restored from the saved data.
  DailyQuestManager::list_DailyQuest.clear();
  handler->initialiseQuestDatas();
  Step(30);
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  EXPECT_TRUE(DailyQuestManager::list_DailyQuest[0].m_bIsClaimed);
  EXPECT_FALSE(manager->ClaimQuestReward(0));
  ShowScreen(StateID::CitySelectionState);
  clock().Advance(24 * 3600 + 1);
  Step(70);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Saved("Quest_ClaimedTotalQuest_v3"), 1);
}

TEST_F(DailyQuestsTest, AClaimWithTheScreenOpenReachingTheMilestoneShowsTheNextLesson) {
  StartDayWithCompleted(0);
  screen->open = true;
  // Four are already counted, so the claim below makes five and reaches the first milestone
  // target.
  dailyquests::kDailyQuestKeys["Quest_ClaimedTotalQuest_v3"].SetInt(4);
  ASSERT_TRUE(manager->ClaimQuestReward(0));
  EXPECT_EQ(screen->onboardingShown, 1);
  EXPECT_TRUE(Global::showOnBoardingForDailyQuest());
}

TEST_F(DailyQuestsTest, AMilestoneClaimedWithSevenQuestsAgainstFiveKeepsTwoTowardTheNext) {
  manager->SetMileStoneReward();
  EXPECT_EQ(Saved("Quest_TotalMilestone_v3"), 5);
  dailyquests::kDailyQuestKeys["Quest_ClaimedTotalQuest_v3"].SetInt(4);
  EXPECT_FALSE(manager->ClaimMilestoneReward()) << "four of five";
  EXPECT_EQ(Coins(), 0);

  // Seven against a target of 5 leaves 7 - 5 = 2. The repeat count moves to 1, which selects the
  // next target, 10, so a second claim is refused at two of ten.
  dailyquests::kDailyQuestKeys["Quest_ClaimedTotalQuest_v3"].SetInt(7);
  ASSERT_TRUE(manager->ClaimMilestoneReward());
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(Saved("Quest_ClaimedTotalQuest_v3"), 2);
  EXPECT_EQ(Saved("dailyQuest_MilestoneRepeatCount_v3"), 1);
  EXPECT_EQ(Saved("DailyQuestMilestoneClaimed_LifeTime_v3"), 1);
  EXPECT_EQ(Saved("Quest_TotalMilestone_v3"), 10);
  EXPECT_FALSE(manager->ClaimMilestoneReward()) << "two of ten";
}

TEST_F(DailyQuestsTest, AMilestoneIndexPastTheTargetsStaysOnTheLastTarget) {
  // There are three targets, 5, 10 and 15, at indexes 0 to 2. A saved 9 is brought back to 2 and
  // written again, and a claim there pays the last reward without moving the index past the end.
  dailyquests::kDailyQuestKeys["dailyQuest_MilestoneRepeatCount_v3"].SetInt(9);
  manager->SetMileStoneReward();
  EXPECT_EQ(Saved("dailyQuest_MilestoneRepeatCount_v3"), 2);
  EXPECT_EQ(Saved("Quest_TotalMilestone_v3"), 15);
  dailyquests::kDailyQuestKeys["Quest_ClaimedTotalQuest_v3"].SetInt(15);
  ASSERT_TRUE(manager->ClaimMilestoneReward());
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Saved("Quest_TotalMilestone_v3"), 15) << "the last target repeats";
}

}  // namespace
}  // namespace dailyquesttest
