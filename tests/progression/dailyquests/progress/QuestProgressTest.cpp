/*
 * Checks how reported game events advance, complete or clear the quests of the day. Tests write
 * the static quest list directly, with no draw, then send events through Report and read the slots
 * back. During a report the manager consults the play button's state and Global's level and
 * street, and it tells the outside through static events, saved tiers and analytics. A report
 * counts only while the player is eligible and the general lesson is done, so the set-up turns
 * both on. The list and the events are static and are therefore cleared before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/quests/CustomQuestManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using contracts::AnalyticsEventName;
using contracts::e_QUEST_SUB_TYPE;
using contracts::e_QUEST_TYPE;
using dailyquests::DailyQuest;
using dailyquests::DailyQuestManager;
using engine::PlayerPrefs;

using T = e_QUEST_TYPE;
using S = e_QUEST_SUB_TYPE;

// Answers whether the current level was started from the play button. It starts as true, the case
// in which star and street-level quests count; tests flip it between reports.
class PlayButton : public contracts::CityMapStatics {
 public:
  bool isPlayButtonClicked() override { return clicked; }
  void set_isPlayButtonClicked(bool value) override { clicked = value; }
  bool clicked = true;
};

// Keeps the events in the order sent, so a test can check that something was sent once and not
// merely that it was sent.
class AnalyticsLog : public contracts::Analytics {
 public:
  void SendAnalyticsEvent(AnalyticsEventName name) override { sent.push_back(name); }
  int Count(AnalyticsEventName name) const { return static_cast<int>(std::count(sent.begin(), sent.end(), name)); }
  std::vector<AnalyticsEventName> sent;
};

// Builds a quest as a pick would leave it, in a slot counted from 1. Quests are open unless locked
// is passed, so a test of the unlocking chain must lock the later slots itself.
DailyQuest Quest(T type, S sub, int target, int slot, bool locked = false) {
  DailyQuest q;
  q.mDailyQuestType = type;
  q.mDailyQuestSubType = sub;
  q.m_iTarget = target;
  q.m_iQuestID = slot;
  q.m_bIsLocked = locked;
  q.m_cityID = 0;
  q.m_iGemRewards = 3;
  q.m_strEnglishTitleForAnalytics = "quest " + std::to_string(slot);
  // The key under which the tier of this kind is saved, made from the numeric type and sub-type.
  // Dishes without a sub-type gives DailyQuest_new_1_0, and the star quest gives
  // DailyQuest_new_8_11; tests read the tiers back by these literal names, so renumbering either
  // enum breaks them.
  q.m_sPlayerPrefToChange =
      "DailyQuest_new_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(static_cast<int>(sub));
  return q;
}

class QuestProgressTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    ResetQuestStatics();
    engine().SetService<contracts::CityMapStatics>(playButton);
    engine().SetService<contracts::Analytics>(analytics);
    manager = DailyQuestManager::InstallForRun(engine());
    // This and the lesson flag below are two separate gates; with either one off, a report changes
    // nothing.
    PlayerPrefs::SetInt("Quest_IsEligible_v3", 1);
    Global::set_isDailyQuestGeneralOnBoardingDone(true);
    Global::levelNumber = 12;
    Global::cityID = 0;
  }
  void TearDown() override {
    // The manager goes first, while the engine it was installed in still exists.
    manager.reset();
    ResetQuestStatics();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // Listeners added by tests capture local variables by reference. One left behind would write to
  // a dead variable when a later test raised the event.
  static void ResetQuestStatics() {
    DailyQuestManager::list_DailyQuest.clear();
    DailyQuestManager::iCurrentCustomerServed = -1;
    DailyQuestManager::showToastEvent.Clear();
    DailyQuestManager::isQuestPresentInCurrentSet.Clear();
    DailyQuestManager::questEventTaken.Clear();
  }
  // Takes the slot number, so Slot(1) is element 0; at() throws on a slot the list doesn't have.
  static DailyQuest& Slot(int slot) { return DailyQuestManager::list_DailyQuest.at(static_cast<size_t>(slot - 1)); }
  // The -1 defaults mean that the event carries no amount. Kinds that count occurrences still go
  // up by one, while kinds that add an amount stay as they are.
  void Report(T type, S sub = S::None, int value = -1, int stars = -1) {
    manager->OnEventForQuest(type, sub, value, stars);
  }

  std::shared_ptr<PlayButton> playButton = std::make_shared<PlayButton>();
  std::shared_ptr<AnalyticsLog> analytics = std::make_shared<AnalyticsLog>();
  std::shared_ptr<DailyQuestManager> manager;
};

// Each report against a quest of the day: what its progress reads after.
TEST_F(QuestProgressTest, EachGameEventAdvancesOnlyTheQuestItCounts) {
  struct Case {
    const char* label;
    DailyQuest quest;
    int progressBefore;
    T type;
    S sub;
    // Its meaning depends on the type: the amount to add for tips and coins, the level number for
    // star and distinct-level reports.
    int value;
    // Stars newly earned. A star quest adds this and not value: 2 before and 3 stars give 5,
    // although value is 12.
    int stars;
    bool playButton;
    int progressAfter;
  };
  // Two rules are easy to mix up here. A levels report without a sub-type still advances the plain
  // levels quest, from 1 to 2, but a serve report without one advances no serve quest. A named
  // customer likewise doesn't count for the general customers quest.
  const std::vector<Case> cases = {
      {"a dish", Quest(T::Dishes, S::None, 20, 1), 4, T::Dishes, S::None, -1, -1, true, 5},
      {"a drink does not count for dishes", Quest(T::Dishes, S::None, 20, 1), 4, T::Beverages, S::None, -1, -1, true,
       4},
      {"a drink", Quest(T::Beverages, S::None, 20, 1), 0, T::Beverages, S::None, -1, -1, true, 1},
      {"a special item", Quest(T::SpecialItems, S::None, 5, 1), 2, T::SpecialItems, S::None, -1, -1, true, 3},
      {"a tip adds its value", Quest(T::TipsCollect, S::None, 100, 1), 10, T::TipsCollect, S::None, 8, -1, true, 18},
      {"a serve without a tip adds 0", Quest(T::TipsCollect, S::None, 100, 1), 10, T::TipsCollect, S::None, 0, -1, true,
       10},
      {"no amount adds nothing", Quest(T::CoinsCollect, S::None, 100, 1), 10, T::CoinsCollect, S::None, -1, -1, true,
       10},
      {"coins add the payment", Quest(T::CoinsCollect, S::None, 500, 1), 40, T::CoinsCollect, S::None, 27, -1, true,
       67},
      {"a served customer", Quest(T::ServeCustomers, S::Customers, 30, 1), 3, T::ServeCustomers, S::Customers, -1, -1,
       true, 4},
      {"a serve without sub-type counts for no serve quest", Quest(T::ServeCustomers, S::Customers, 30, 1), 3,
       T::ServeCustomers, S::None, -1, -1, true, 3},
      {"a named customer for the customers quest", Quest(T::ServeCustomers, S::Customers, 30, 1), 3, T::ServeCustomers,
       S::Customer_2, -1, -1, true, 3},
      {"the named customer", Quest(T::ServeCustomers, S::Customer_2, 5, 1), 1, T::ServeCustomers, S::Customer_2, -1, -1,
       true, 2},
      {"newly earned stars", Quest(T::StarsCollect, S::Stars, 9, 1), 2, T::StarsCollect, S::Stars, 12, 3, true, 5},
      {"stars from a level not started with play", Quest(T::StarsCollect, S::Stars, 9, 1), 2, T::StarsCollect, S::Stars,
       12, 3, false, 2},
      {"a won level", Quest(T::CompleteLevels, S::Levels, 5, 1), 1, T::CompleteLevels, S::Levels, -1, -1, true, 2},
      {"a won level for a distinct-levels quest", Quest(T::CompleteLevels, S::Unique_Levels, 5, 1), 0,
       T::CompleteLevels, S::Levels, -1, -1, true, 0},
      {"a distinct level", Quest(T::CompleteLevels, S::Unique_Levels, 5, 1), 0, T::CompleteLevels, S::Unique_Levels, 12,
       -1, true, 1},
      {"a level without a lost customer", Quest(T::CompleteLevels, S::Levels_Without_Losing_Customers, 5, 1), 0,
       T::CompleteLevels, S::Levels_Without_Losing_Customers, 12, -1, true, 1},
      {"a levels report of no sub-type", Quest(T::CompleteLevels, S::Levels, 5, 1), 1, T::CompleteLevels, S::None, -1,
       -1, true, 2},
      {"a level of the streak", Quest(T::UniqueLevels, S::None, 3, 1), 0, T::UniqueLevels, S::None, 12, -1, true, 1},
      {"an upgrade of the kind", Quest(T::Upgrades, S::Kitchen_Appliances, 3, 1), 1, T::Upgrades, S::Kitchen_Appliances,
       1, -1, true, 2},
      {"an upgrade of another kind", Quest(T::Upgrades, S::Kitchen_Appliances, 3, 1), 1, T::Upgrades,
       S::Kitchen_Ingredents, 1, -1, true, 1},
      {"an exterior item", Quest(T::Upgrades, S::Exterior_Items, 3, 1), 0, T::Upgrades, S::Exterior_Items, 1, -1, true,
       1},
      {"a locked quest counts nothing", Quest(T::Dishes, S::None, 20, 2, true), 4, T::Dishes, S::None, -1, -1, true, 4},
      {"a type out of range is none", Quest(T::Dishes, S::None, 20, 1), 4, static_cast<T>(42), S::None, -1, -1, true,
       4},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, so neither progress nor remembered levels carry over from the
    // case before.
    DailyQuestManager::list_DailyQuest = {c.quest};
    DailyQuestManager::list_DailyQuest[0].m_iProgression = c.progressBefore;
    playButton->clicked = c.playButton;
    Report(c.type, c.sub, c.value, c.stars);
    EXPECT_EQ(DailyQuestManager::list_DailyQuest[0].m_iProgression, c.progressAfter) << c.label;
    // Targets are chosen above the progress reached, so completion, which would also unlock slots
    // and raise tiers, stays out of this table.
    EXPECT_FALSE(DailyQuestManager::list_DailyQuest[0].m_bIsCompleted) << c.label;
  }
}

// Each gate is closed in turn while the other is open, which shows that neither is enough alone.
// The taken event must stay silent as well, since its listeners would otherwise hear of a report
// that changed nothing.
TEST_F(QuestProgressTest, NothingCountsWhileTheQuestsAreOffOrBeforeTheirLesson) {
  DailyQuestManager::list_DailyQuest = {Quest(T::Dishes, S::None, 20, 1)};
  int taken = 0;
  DailyQuestManager::questEventTaken.Add([&taken] { ++taken; });
  PlayerPrefs::SetInt("Quest_IsEligible_v3", 0);
  Report(T::Dishes);
  PlayerPrefs::SetInt("Quest_IsEligible_v3", 1);
  Global::set_isDailyQuestGeneralOnBoardingDone(false);
  Report(T::Dishes);
  EXPECT_EQ(Slot(1).m_iProgression, 0);
  EXPECT_EQ(taken, 0);
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  Report(T::Dishes);
  EXPECT_EQ(Slot(1).m_iProgression, 1);
  EXPECT_EQ(taken, 1);
}

TEST_F(QuestProgressTest, CompletingASlotOpensTheNextOneOnlyAndRaisesItsKindsTier) {
  DailyQuestManager::list_DailyQuest = {Quest(T::Dishes, S::None, 20, 1), Quest(T::Beverages, S::None, 2, 2, true),
                                        Quest(T::TipsCollect, S::None, 10, 3, true)};
  int toasts = 0;
  DailyQuestManager::showToastEvent.Add([&toasts](bool shown) { toasts += shown ? 1 : 0; });
  // Stops one short of the target of 20, so the next dish is the one that completes the slot.
  for (int i = 0; i < 19; ++i) Report(T::Dishes);
  // A report for a locked slot is dropped, not stored: slot 2 still reads 0 here and later needs
  // its full two drinks.
  Report(T::Beverages);  // slot 2 is still locked
  EXPECT_FALSE(Slot(1).m_bIsCompleted);
  EXPECT_TRUE(Slot(2).m_bIsLocked);
  EXPECT_EQ(Slot(2).m_iProgression, 0);

  // The twentieth dish sets off the whole chain: slot 1 completes, slot 2 alone opens, and the
  // toast, tier and analytics follow once each.
  Report(T::Dishes);
  EXPECT_TRUE(Slot(1).m_bIsCompleted);
  EXPECT_EQ(Slot(1).m_iProgression, 20);
  EXPECT_FALSE(Slot(2).m_bIsLocked);
  EXPECT_TRUE(Slot(3).m_bIsLocked);
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyQuest_new_1_0"), 2) << "a missing tier reads 1, then one more";
  // These are totals over twenty counted dishes, so ordinary progress must not send either event
  // again.
  EXPECT_EQ(analytics->Count(AnalyticsEventName::quest_started), 1);
  EXPECT_EQ(analytics->Count(AnalyticsEventName::quest_cleared), 1);
  EXPECT_EQ(*Global::dailyQuestSubTitle, "None");
  EXPECT_TRUE(Global::showOnBoardingForDailyQuest()) << "the claim lesson is due";

  Report(T::Dishes);
  EXPECT_EQ(Slot(1).m_iProgression, 20) << "a completed quest counts no more";
  Report(T::Beverages);
  Report(T::Beverages);
  EXPECT_TRUE(Slot(2).m_bIsCompleted);
  EXPECT_FALSE(Slot(3).m_bIsLocked);
  EXPECT_EQ(toasts, 2);
}

TEST_F(QuestProgressTest, AStarQuestCompletesAtItsTargetAndReadsExactlyTheTarget) {
  DailyQuestManager::list_DailyQuest = {Quest(T::StarsCollect, S::Stars, 10, 1)};
  Slot(1).m_iProgression = 7;
  // Starts from a saved tier, so the raise goes from 2 to 3 instead of from the default used when
  // nothing is saved.
  PlayerPrefs::SetInt("DailyQuest_new_8_11", 2);
  // 7 and 3 make exactly 10, which must already complete the quest; reaching the target is enough.
  Report(T::StarsCollect, S::Stars, 12, 3);
  EXPECT_TRUE(Slot(1).m_bIsCompleted);
  EXPECT_EQ(Slot(1).m_iProgression, 10);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyQuest_new_8_11"), 3);

  DailyQuestManager::list_DailyQuest = {Quest(T::TipsCollect, S::None, 10, 1)};
  // 25 against a target of 10 is cut to 10, so a completed quest doesn't read more than its
  // target.
  Report(T::TipsCollect, S::None, 25);
  EXPECT_TRUE(Slot(1).m_bIsCompleted);
  EXPECT_EQ(Slot(1).m_iProgression, 10) << "an overshoot reads the target";
}

// A streak quest's progress follows its list of remembered levels, so repeating a level adds
// nothing. A level not started from the play button is stored negated, which keeps 12 and -12
// apart and lets each count once.
TEST_F(QuestProgressTest, ALevelCountsOnceForALevelsOnceQuestAndALossEmptiesTheStreak) {
  DailyQuestManager::list_DailyQuest = {Quest(T::UniqueLevels, S::None, 3, 1)};
  Report(T::UniqueLevels, S::None, 12);
  Report(T::UniqueLevels, S::None, 12);
  EXPECT_EQ(Slot(1).m_iProgression, 1);
  playButton->clicked = false;
  Report(T::UniqueLevels, S::None, 12);
  EXPECT_EQ(Slot(1).m_iProgression, 2) << "level 12 played from elsewhere counts apart";
  EXPECT_EQ(Slot(1).m_iLevelNumberForContinuousLevelCount, (std::vector<int>{12, -12}));

  // The argument -1 empties a streak quest, its list as well as its progress. If the list stayed,
  // level 12 could not count again below.
  manager->ClearContinuousLevelArray(-1);
  EXPECT_EQ(Slot(1).m_iProgression, 0);
  EXPECT_TRUE(Slot(1).m_iLevelNumberForContinuousLevelCount.empty());
  playButton->clicked = true;
  Report(T::UniqueLevels, S::None, 12);
  EXPECT_EQ(Slot(1).m_iProgression, 1);
}

// A distinct-levels quest reacts to a level number, not to -1. With 4 and 7 counted, clearing 9
// changes nothing, but clearing 7 drops the progress from 2 to 0, not to 1: one counted level
// takes the others with it.
TEST_F(QuestProgressTest, ADistinctLevelsQuestForgetsOnlyALevelItCounted) {
  DailyQuestManager::list_DailyQuest = {Quest(T::CompleteLevels, S::Unique_Levels, 5, 1)};
  Report(T::CompleteLevels, S::Unique_Levels, 4);
  Report(T::CompleteLevels, S::Unique_Levels, 7);
  manager->ClearContinuousLevelArray(9);
  EXPECT_EQ(Slot(1).m_iProgression, 2) << "level 9 was not counted";
  manager->ClearContinuousLevelArray(-1);
  EXPECT_EQ(Slot(1).m_iProgression, 2) << "the streak's clear is for the streak quest";
  manager->ClearContinuousLevelArray(7);
  EXPECT_EQ(Slot(1).m_iProgression, 0);

  // Completed by hand, with level 5 in the list, so that only the completed state can protect the
  // progress from the clear.
  Slot(1).m_bIsCompleted = true;
  Slot(1).m_iProgression = 5;
  Slot(1).m_iLevelNumberForContinuousLevelCount = {1, 2, 3, 4, 5};
  manager->ClearContinuousLevelArray(5);
  EXPECT_EQ(Slot(1).m_iProgression, 5) << "a completed quest keeps its progress";
}

// Here the target is the level to play and not a count. The quest goes from 0 straight to
// completed with a progress of 1, although its target reads 25.
TEST_F(QuestProgressTest, AStreetLevelQuestCompletesOnlyOnItsLevelAndStreetFromThePlayButton) {
  struct Case {
    const char* label;
    int level;
    int street;
    bool playButton;
    bool completes;
  };
  const std::vector<Case> cases = {
      {"its level and street", 25, 3, true, true},
      {"another level", 24, 3, true, false},
      {"another street", 25, 2, true, false},
      {"not from the play button", 25, 3, false, false},
  };
  for (const Case& c : cases) {
    DailyQuest quest = Quest(T::CityLevels, S::None, 25, 1);
    quest.m_cityID = 3;
    DailyQuestManager::list_DailyQuest = {quest, Quest(T::Dishes, S::None, 5, 2, true)};
    // The report itself carries neither level nor street, so both must be in Global before it is
    // sent.
    Global::levelNumber = c.level;
    Global::cityID = c.street;
    playButton->clicked = c.playButton;
    Report(T::CityLevels);
    EXPECT_EQ(Slot(1).m_bIsCompleted, c.completes) << c.label;
    EXPECT_EQ(Slot(1).m_iProgression, c.completes ? 1 : 0) << c.label;
    EXPECT_EQ(Slot(2).m_bIsLocked, !c.completes) << c.label;
  }
  // One of the four cases completes, so the missing tier, read as 1, is raised once. A wrong
  // completion in another case would show up here as a higher number.
  EXPECT_EQ(PlayerPrefs::GetInt("DailyQuest_new_9_0"), 2);
}

// The result screen stops reporting once a report moved a quest, so a won
// level advances at most one quest.
TEST_F(QuestProgressTest, AReportThatMovesAQuestSaysSoBeforeItReturns) {
  DailyQuestManager::list_DailyQuest = {Quest(T::CompleteLevels, S::Levels, 5, 1),
                                        Quest(T::UniqueLevels, S::None, 3, 2)};
  Slot(2).m_bIsLocked = false;
  bool moved = false;
  // The flag is read right after each report, so the event has to be raised inside the call;
  // raising it a frame later would be too late for a caller that decides whether to send the next
  // report.
  DailyQuestManager::isQuestPresentInCurrentSet.Add([&moved](bool value) { moved = value; });
  // The second quest has the type UniqueLevels, which is not the sub-type Unique_Levels reported
  // here, so the report fits neither quest.
  Report(T::CompleteLevels, S::Unique_Levels, 12);
  EXPECT_FALSE(moved) << "a distinct-level report is no news for a levels quest";
  Report(T::CompleteLevels, S::Levels);
  EXPECT_TRUE(moved);
}

// The game's callers reach the day's quests through the program's one
// Quests object, the custom-quest manager.
TEST_F(QuestProgressTest, ReportsThroughTheQuestsContractReachTheDaysQuests) {
  std::shared_ptr<CustomQuestManager> quests = CustomQuestManager::InstallForRun(engine());
  DailyQuestManager::list_DailyQuest = {Quest(T::Dishes, S::None, 20, 1)};
  contracts::Quests& contract = contracts::Get<contracts::Quests>();
  contract.OnEventForQuest(T::Dishes, S::None, -1, -1);
  EXPECT_EQ(Slot(1).m_iProgression, 1);
  // Written and read back through the contract, so the setter and the getter have to agree on one
  // stored value.
  contract.set_iCurrentCustomerServed(4);
  EXPECT_EQ(contract.iCurrentCustomerServed(), 4);
  // Compares addresses: the contract must hand out the very event the manager raises, because
  // listeners added to a copy would hear nothing.
  EXPECT_EQ(contract.isQuestPresentInCurrentSet(), &DailyQuestManager::isQuestPresentInCurrentSet);
}

}  // namespace
