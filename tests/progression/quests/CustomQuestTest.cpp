/*
 * Drives the quest manager through whole cycles on a test engine: unlocking, picking, counting,
 * claiming, ending and restarting. A test sets the player's state through Global, PlayerPrefs and
 * the network reachability, calls the manager, and reads the outcome from its quest entries, the
 * saved keys and the wallet. That state lives outside the manager, so a second manager made in the
 * same test stands for a restart. The order of set-up matters: the state is reset and quests are
 * switched on before the manager is made, and the stars are given before the unlock check that
 * reads them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "progression/quests/CustomQuestManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;

// SetUp already makes a manager, so a test that needs one made on other saved state changes that
// state and calls Start again.
class CustomQuestTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Global is static and would carry values over from an earlier test. The reset comes before
    // the quest switch is set, so that it cannot undo it.
    Global::ResetForTests();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Global::set_shouldActivateQuestForPlayer(true);
    Start();
  }
  void TearDown() override {
    // The fixture lets go of the manager while the engine it was installed on is still up.
    quests.reset();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // A new manager on the packaged quest data, as after a restart.
  void Start() {
    // Dropping the quest text kept in Global makes the new manager load it again. PlayerPrefs is
    // left alone, which is what lets a running cycle be found after a restart.
    Global::questData.reset();
    quests = CustomQuestManager::InstallForRun(engine());
    // When this fails during SetUp, the test body does not run, so the tests can use the quest
    // data without checking for it.
    ASSERT_TRUE(quests->EnsureQuestData());
  }
  // Writes stars straight into the level table without telling the manager. It can open the unlock
  // condition, but it raises none of the level counters; those need OnLevelWonForQuest.
  static void WinLevels(int street, int count, int stars = 1) {
    // Index of the street's first level. The tests pass street 0, which starts at 0 whatever its
    // size, so six wins fill indexes 0 to 5.
    const int first = street * Global::totalLevelsPerCity[street];
    for (int i = 0; i < count; ++i) Global::starsAchievedPerLevel[first + i] = stars;
  }
  std::shared_ptr<CustomQuestManager> quests;
};

// Every id the dispatch measures stands in the list of its kind and scope,
// and every list the pick draws from has what it needs.
TEST_F(CustomQuestTest, ThePackagedQuestDataHoldsEveryQuestTheCycleCanPickAndMeasure) {
  const QuestData& data = *quests->questData();
  // Even types are common quests and odd types location quests, in the pairs Complete (0, 1),
  // Collect (2, 3) and Serve (4, 5). Id 25 is a common serve quest although its number follows the
  // location ids 21 to 24.
  const std::map<int, std::set<int>> byType = {
      {0, {1, 2, 3, 4, 5, 6}}, {1, {7, 8, 9, 10, 11}},        {2, {12, 13}},
      {3, {14, 15}},           {4, {16, 17, 18, 19, 20, 25}}, {5, {21, 22, 23, 24}}};
  for (const auto& [type, ids] : byType) {
    std::set<int> found;
    // OfType needs a non-const object, hence the cast; the loop only reads the list.
    for (const Quest& q : *const_cast<QuestData&>(data).OfType(type)) {
      found.insert(q.id);
      // Names the quest that stands in a wrong list. The comparison of the whole sets after the
      // loop covers the other direction, an id missing from the data.
      EXPECT_TRUE(ids.count(q.id)) << "quest " << q.id << " under type " << type << " has no progress rule there";
      // A target of 0 would already be met by a counter that has not moved, so the first entry has
      // to be above it.
      EXPECT_GT(Quest::Entry(q.targetProgress, 0), 0) << q.id;
      EXPECT_GT(Quest::Entry(q.gc, 0), 0) << q.id;
    }
    EXPECT_EQ(found, ids) << "type " << type;
  }
  // The position matters, not just the presence: until the claim lesson is done, the serve slot is
  // expected to hold 16.
  EXPECT_EQ(data.ServeCommon.front().id, 16) << "the first cycles' serve quest";
}

TEST_F(CustomQuestTest, ACycleStartsOnceSixLevelsAreCompletedAndNotBefore) {
  WinLevels(0, 5);
  quests->CheckQuestUnlockCondition();
  EXPECT_FALSE(quests->isEligibleForQuest());
  EXPECT_FALSE(quests->isQuestStarted());
  // The stars are written again from level 0, so this makes six completed levels, one more than
  // before, and not eleven.
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  EXPECT_TRUE(quests->isEligibleForQuest());
  EXPECT_TRUE(quests->isQuestStarted());
  // One quest per kind: slot 0 is Complete, slot 1 Collect and slot 2 Serve. The other tests rely
  // on this numbering when they claim or read by index.
  ASSERT_EQ(quests->customQuests().size(), 3u);
  EXPECT_EQ(quests->customQuests()[2].id, 16) << "before the claim lesson the serve quest is the first one";
}

TEST_F(CustomQuestTest, WithQuestsSwitchedOffTheSetUpDoesNothing) {
  Global::set_shouldActivateQuestForPlayer(false);
  // Ten levels are well past the six needed, so only the switch can be what holds the quests back.
  WinLevels(0, 10);
  quests->CheckQuestUnlockCondition();
  EXPECT_FALSE(quests->isEligibleForQuest());
  EXPECT_FALSE(PlayerPrefs::HasKey("currentRunningQuests0"));
}

TEST_F(CustomQuestTest, TheSameSeedPicksTheSameCycleAndOnceTheLessonIsDoneExactlyOneQuestIsLocal) {
  Global::set_IsQuestClaimedOnBoardingDone(true);
  WinLevels(0, 8);
  std::map<uint32_t, std::vector<int>> picks;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // The first pass records what a seed picks and the second has to repeat it from the same clean
    // start.
    for (int pass = 0; pass < 2; ++pass) {
      // Without the wipe the second pass would restore the saved cycle instead of picking one.
      // Both settings are given again afterwards so that they hold whatever the wipe removed; the
      // stars are not, since they stand in Global.
      PlayerPrefs::DeleteAll();
      Global::set_shouldActivateQuestForPlayer(true);
      Global::set_IsQuestClaimedOnBoardingDone(true);
      Start();
      // Seeded after Start and right before the check, so that the pick begins at the same point
      // of the random sequence in both passes.
      engine::Random::InitState(static_cast<int>(seed));
      quests->CheckQuestUnlockCondition();
      ASSERT_TRUE(quests->isQuestStarted()) << seed;
      const std::vector<int> types = quests->currentRunningQuestType();
      int local = 0;
      // An odd type is a location quest, so the sum counts them: types 0, 3, 4 give 0 + 1 + 0 = 1.
      for (int t : types) local += t % 2;
      EXPECT_EQ(local, 1) << "seed " << seed;
      if (pass == 0)
        picks[seed] = quests->currentRunningQuests();
      else
        EXPECT_EQ(quests->currentRunningQuests(), picks[seed]) << "seed " << seed;
    }
  }
  std::set<std::vector<int>> distinct;
  for (auto& [seed, ids] : picks) distinct.insert(ids);
  // A pick that ignored the seed would leave a single distinct set out of the 40.
  EXPECT_GT(distinct.size(), 5u) << "the pick follows the random source";
}

TEST_F(CustomQuestTest, TheCandidateListsAreGatheredAfreshAtEachSetUp) {
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  quests->CheckQuestUnlockCondition();
  quests->FetchQuest();
  // Lists that were added to rather than cleared would hold each serve quest more than once after
  // these three calls.
  EXPECT_EQ(quests->tempServeCommonQuestID.size(), quests->questData()->ServeCommon.size());
}

TEST_F(CustomQuestTest, ASlotWithoutAStreetNeverBecomesTheChosenStreet) {
  // Only the pasta street is unlocked: every other slot holds -1.
  WinLevels(0, 6);
  // The street is chosen again as cycles follow one another, so several cycles are run to see that
  // the choice does not drift onto a -1 slot.
  for (int cycle = 0; cycle < 4; ++cycle) {
    quests->CheckQuestUnlockCondition();
    const std::vector<int>& table = quests->specificQuestLocation();
    ASSERT_FALSE(table.empty());
    // The index is a position in the table, not a street number; the street is what the table
    // holds there.
    const int slot = Global::specificQuestLocationIndex;
    // Must be fatal, since a negative slot would index the vector out of range on the next line.
    ASSERT_GE(slot, 0);
    EXPECT_EQ(table[slot], 0) << "cycle " << cycle;
    quests->EndQuestCycle(false);
  }
}

TEST_F(CustomQuestTest, TheRoundGoesFromTheHighestUnlockedStreetDown) {
  // These two keys open streets 1 and 2; street 0 needs no key, as the test before this one shows.
  PlayerPrefs::SetInt("CUL1", 1);
  PlayerPrefs::SetInt("CUL2", 1);
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  // The table is filled from its far end, street s standing in slot T - s. With a T of 5, street 2
  // would be in slot 3, street 1 in slot 4 and street 0 in slot 5, so a rising index visits the
  // streets from the highest down.
  const int T = Global::totalCitiesImplemented;
  EXPECT_EQ(quests->specificQuestLocation()[T - 2], 2);
  EXPECT_EQ(quests->specificQuestLocation()[T - 1], 1);
  EXPECT_EQ(quests->specificQuestLocation()[T], 0);
  std::vector<int> streets;
  for (int i = 0; i < 4; ++i) {
    // Read before the step, so the first entry is the street chosen by the unlock check itself.
    // The fourth shows the wrap: after street 0 the round passes over the -1 slots and is back at
    // street 2.
    streets.push_back(quests->specificQuestLocation()[Global::specificQuestLocationIndex]);
    quests->LocationStep();
  }
  EXPECT_EQ(streets, (std::vector<int>{2, 1, 0, 2}));
}

TEST_F(CustomQuestTest, EachCountedServeMovesTheServeQuestAndItsClaimPaysOnceFromTheQuestData) {
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  // A copy, so the target and the coins stay at hand while the manager changes its own entry.
  const contracts::CustomQuestEntry serve = quests->customQuests()[2];
  ASSERT_EQ(serve.id, 16);
  ASSERT_GT(serve.targetProgress, 1);
  // Stops one short on purpose: with a target of 10, nine serves leave the progress at 9 and the
  // quest locked, and the single Increment further down completes it.
  for (int i = 0; i < serve.targetProgress - 1; ++i) quests->Increment(contracts::KitchenQuestCounter::totalCustServed);
  EXPECT_EQ(quests->customQuests()[2].currentProgress, serve.targetProgress - 1);
  EXPECT_FALSE(quests->customQuests()[2].isUnlocked);
  EXPECT_FALSE(quests->ClaimQuests(2)) << "not done yet";
  quests->Increment(contracts::KitchenQuestCounter::totalCustServed);
  ASSERT_TRUE(quests->customQuests()[2].isUnlocked);
  EXPECT_TRUE(Global::isQuestUnlocked[2]);

  // Emptied first, so that the balance afterwards is exactly what the claim paid.
  GameManagerWallet::set_TC(0);
  EXPECT_TRUE(quests->ClaimQuests(2));
  EXPECT_EQ(GameManagerWallet::TC(), serve.coins);
  // The claim is also saved, under a key that ends in the slot number.
  EXPECT_TRUE(PlayerPrefs::GetInt("isQuestClaimed2") == 1);
  // The fault: the counter still at the target unlocked the claimed quest again.
  quests->Increment(contracts::KitchenQuestCounter::totalCustServed);
  EXPECT_FALSE(quests->customQuests()[2].isUnlocked);
  EXPECT_FALSE(quests->ClaimQuests(2));
  EXPECT_EQ(GameManagerWallet::TC(), serve.coins);
}

// Each id reads its own counter through its kind's progress routine: a
// common quest the counter of every street, a location quest the chosen
// street's twin; the other of the pair never moves it.
TEST_F(CustomQuestTest, EachQuestIdMeasuresItsOwnCounterAndALocationQuestTheChosenStreetsTwin) {
  // One quest id with the counter that has to move it and the twin that must not, both given as
  // PlayerPrefs keys.
  struct Case {
    int id;
    const char* kind;
    const char* measured;
    const char* ignored;
  };
  // A counter does not identify a quest: ids 3 and 6 share one, as do 8 and 11, and 16 and 25.
  const Case cases[] = {
      {1, "Complete", "uniqueLevels", "uniqueLevelsInLoc"},
      {2, "Complete", "anyLevel", "anyLevelInLoc"},
      {3, "Complete", "uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc"},
      {4, "Complete", "uniqueLevelsWith2Stars", "uniqueLevelsWith2StarsInLoc"},
      {5, "Complete", "uniqueLevelsWith3Stars", "uniqueLevelsWith3StarsInLoc"},
      {6, "Complete", "uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc"},
      {7, "Complete", "uniqueLevelsInLoc", "uniqueLevels"},
      {8, "Complete", "uniqueLevelsCompletedWithoutMissingCustInLoc", "uniqueLevelsCompletedWithoutMissingCust"},
      {9, "Complete", "uniqueLevelsWith2StarsInLoc", "uniqueLevelsWith2Stars"},
      {10, "Complete", "uniqueLevelsWith3StarsInLoc", "uniqueLevelsWith3Stars"},
      {11, "Complete", "uniqueLevelsCompletedWithoutMissingCustInLoc", "uniqueLevelsCompletedWithoutMissingCust"},
      {12, "Collect", "tipsFromAllCustUniqueLevel", "tipsFromAllCustInLocUniqueLevel"},
      {13, "Collect", "noOfCustGaveTips", "noOfCustGaveTipsInLoc"},
      {14, "Collect", "tipsFromAllCustInLocUniqueLevel", "tipsFromAllCustUniqueLevel"},
      {15, "Collect", "noOfCustGaveTipsInLoc", "noOfCustGaveTips"},
      {16, "Serve", "totalCustServed", "totalCustServedInLoc"},
      {17, "Serve", "totalDrinksServed", "totalDrinksServedInLoc"},
      {18, "Serve", "servedWithin3Sec", "servedWithin3SecInLoc"},
      {19, "Serve", "totalNoOfAngryCustServed", "totalNoOfAngryCustServedInLoc"},
      {20, "Serve", "served2orMoreOrder", "served2orMoreOrderInLoc"},
      {21, "Serve", "totalCustServedInLoc", "totalCustServed"},
      {22, "Serve", "servedWithin3SecInLoc", "servedWithin3Sec"},
      {23, "Serve", "totalNoOfAngryCustServedInLoc", "totalNoOfAngryCustServed"},
      {24, "Serve", "served2orMoreOrderInLoc", "served2orMoreOrder"},
      {25, "Serve", "totalCustServed", "totalCustServedInLoc"},
  };
  constexpr int kTarget = 4, kStreet = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string kind = c.kind;
    const int slot = kind == "Complete" ? 0 : kind == "Collect" ? 1 : 2;
    // The numbers in these keys do not follow the slots: Serve is slot 2 but key 1, Complete slot
    // 0 but key 2, and Collect slot 1 but key 3.
    const char* fired = kind == "Serve"      ? "questCleared1Fired"
                        : kind == "Complete" ? "questCleared2Fired"
                                             : "questCleared3Fired";
    // The cases share the same saved keys. Without this reset, a second id of the same kind would
    // find the fired key still at 1 and counters still at the target.
    quests->resetQuestProgressVariables();
    quests->currentQuest.assign(3, Quest{});
    quests->currentQuest[slot].id = c.id;
    // No quest has the id -1, so a later match can only come from the completion in this case.
    Global::questId = -1;
    // Under another kind word the id measures nothing.
    PlayerPrefs::SetInt(c.measured, kTarget);
    // The measured counter is already at the target here, so the wrong kind word is the only thing
    // keeping the quest locked.
    quests->CheckConditionsForQuest(c.id, kind == "Serve" ? "Collect" : "Serve", kStreet, kTarget, slot);
    EXPECT_FALSE(quests->currentQuest[slot].isUnlocked) << "measured under the wrong kind";

    // The twin is at 4 while the measured counter is put back to 3. Reading the wrong one of the
    // pair would show as a progress of 4 and an unlocked quest.
    PlayerPrefs::SetInt(c.ignored, kTarget);
    PlayerPrefs::SetInt(c.measured, kTarget - 1);
    quests->CheckConditionsForQuest(c.id, kind, kStreet, kTarget, slot);
    EXPECT_EQ(quests->currentQuest[slot].currentProgress, kTarget - 1);
    EXPECT_FALSE(quests->currentQuest[slot].isUnlocked);
    EXPECT_FALSE(PlayerPrefs::GetInt(fired) == 1);

    PlayerPrefs::SetInt(c.measured, kTarget);
    quests->CheckConditionsForQuest(c.id, kind, kStreet, kTarget, slot);
    EXPECT_TRUE(quests->currentQuest[slot].isUnlocked) << "a counter at the target completes the quest";
    EXPECT_EQ(quests->currentQuest[slot].currentProgress, kTarget);
    EXPECT_TRUE(PlayerPrefs::GetInt(fired) == 1);
    EXPECT_EQ(Global::questId, c.id) << "the kind's first completion of the cycle";
  }
}

// The fault: nothing raised the level counters, so no Complete quest and
// no all-customers-tipped quest could ever be finished.
TEST_F(CustomQuestTest, AWonLevelRaisesTheLevelCountersAndTheUniqueOnesOncePerLevelOfACycle) {
  WinLevels(0, 6);
  // Won levels are counted only once this lesson is done.
  Global::set_IsQuestActivatedOnBoardingDone(true);
  quests->CheckQuestUnlockCondition();
  ASSERT_TRUE(quests->isQuestStarted());
  const int chosen = quests->specificQuestLocation()[static_cast<size_t>(Global::specificQuestLocationIndex)];
  ASSERT_GE(chosen, 0);
  const int other = chosen + 1;
  using W = contracts::QuestLevelWin;
  // After the street, level name and stars, the first flag says that a customer was missed and the
  // second that all of them tipped. Two streets are used so that each counter and its location
  // twin end on different numbers.
  const W wins[] = {
      {chosen, "0_1", 1, true, false},  {chosen, "0_1", 3, false, true},  // the same level again, better played
      {chosen, "0_2", 2, false, false}, {other, "1_1", 3, false, true},
      {other, "1_c1", 1, true, false},   // a carnival level is a level of its own
      {chosen, "0_2", 2, false, false},  // a repeat counts as any level only
  };
  // A level joins a unique counter on its first win that meets that counter's condition, which
  // need not be its first win. Level 0_1 enters uniqueLevels with one star, and the star,
  // no-missing and tips counters only with its second win.
  for (const W& w : wins) quests->OnLevelWonForQuest(w);
  // Six wins on four levels. Two stars or more were reached on 0_1, 0_2 and 1_1, which gives 3, of
  // which two are in the chosen street. No customer was missed on those same three levels, and all
  // tipped on 0_1 and 1_1 only.
  const std::map<std::string, int> expected = {
      {"anyLevel", 6},
      {"anyLevelInLoc", 4},
      {"uniqueLevels", 4},
      {"uniqueLevelsInLoc", 2},
      {"uniqueLevelsWith2Stars", 3},
      {"uniqueLevelsWith2StarsInLoc", 2},
      {"uniqueLevelsWith3Stars", 2},
      {"uniqueLevelsWith3StarsInLoc", 1},
      {"uniqueLevelsCompletedWithoutMissingCust", 3},
      {"uniqueLevelsCompletedWithoutMissingCustInLoc", 2},
      {"tipsFromAllCustUniqueLevel", 2},
      {"tipsFromAllCustInLocUniqueLevel", 1},
  };
  for (const auto& [key, count] : expected) EXPECT_EQ(PlayerPrefs::GetInt(key), count) << key;

  // A new cycle counts every level afresh.
  quests->resetQuestProgressVariables();
  // The memory of counted levels has to go with the counters: if 0_1 were still remembered,
  // uniqueLevels would stay at 0.
  quests->OnLevelWonForQuest({chosen, "0_1", 1, false, false});
  EXPECT_EQ(PlayerPrefs::GetInt("uniqueLevels"), 1);
}

// The same gate as the kitchens' serve counters: no counting for a player
// the quests are shut to.
TEST_F(CustomQuestTest, AWonLevelCountsOnlyWhileTheQuestCountingIsOpen) {
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  ASSERT_TRUE(quests->isQuestStarted());
  // Each row shuts a single gate and leaves the other two open, so a count that slips through
  // points to that gate.
  struct Case {
    const char* shut;
    bool lessonDone, online, nameless;
  };
  for (const Case& c : {Case{"the quests' lesson not done", false, true, false}, Case{"offline", true, false, false},
                        Case{"no level name", true, true, true}}) {
    SCOPED_TRACE(c.shut);
    Global::set_IsQuestActivatedOnBoardingDone(c.lessonDone);
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    // A perfect win, with three stars, nobody missed and all tipped, so nothing about the win
    // itself could keep it from counting.
    quests->OnLevelWonForQuest({0, c.nameless ? "" : "0_1", 3, false, true});
    EXPECT_EQ(PlayerPrefs::GetInt("anyLevel"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("uniqueLevels"), 0);
  }
}

// A player who wins the levels the running Complete quest asks for can
// claim it, and only then.
TEST_F(CustomQuestTest, WinningTheLevelsTheCompleteQuestAsksForLetsItBeClaimed) {
  WinLevels(0, 6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  quests->CheckQuestUnlockCondition();
  // The unique-levels quest in the Complete slot.
  quests->currentRunningQuests()[0] = 1;
  quests->currentRunningQuestType()[0] = 0;
  ASSERT_TRUE(quests->AssignQuestData());
  const contracts::CustomQuestEntry before = quests->customQuests()[0];
  ASSERT_EQ(before.id, 1);
  ASSERT_GT(before.targetProgress, 1);
  // Each level is won twice. With a target of 5, levels 1 to 4 make eight wins but a progress of
  // 4, and only the new fifth level after the loop completes the quest.
  for (int level = 1; level < before.targetProgress; ++level) {
    quests->OnLevelWonForQuest({0, "0_" + std::to_string(level), 1, true, false});
    quests->OnLevelWonForQuest({0, "0_" + std::to_string(level), 1, true, false});
  }
  EXPECT_EQ(quests->customQuests()[0].currentProgress, before.targetProgress - 1);
  EXPECT_FALSE(quests->ClaimQuests(0)) << "replays of the same levels are not new levels";
  quests->OnLevelWonForQuest({0, "0_" + std::to_string(before.targetProgress), 1, true, false});
  ASSERT_TRUE(quests->customQuests()[0].isUnlocked);
  GameManagerWallet::set_TC(0);
  EXPECT_TRUE(quests->ClaimQuests(0));
  EXPECT_EQ(GameManagerWallet::TC(), before.coins);
}

TEST_F(CustomQuestTest, ARunningCycleSurvivesARestartAndIsNotPickedAgain) {
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  const std::vector<int> ids = quests->currentRunningQuests();
  const std::string start = quests->startQuestTimer();
  // Leaves a counter at 1 as a witness: a check that set up a new cycle instead of restoring this
  // one would put it back to 0.
  quests->Increment(contracts::KitchenQuestCounter::totalCustServed);
  quests->ClaimQuests(0);
  // Stands for the restart: the ids and the start time have to come back from what the first
  // manager saved.
  Start();
  quests->CheckQuestUnlockCondition();
  EXPECT_EQ(quests->currentRunningQuests(), ids);
  EXPECT_EQ(quests->startQuestTimer(), start);
  EXPECT_EQ(PlayerPrefs::GetInt("totalCustServed"), 1) << "a restore clears no counter";
}

TEST_F(CustomQuestTest, TheCycleStartIsInvariantTextOfTheQuestClockAndEndsADayLater) {
  WinLevels(0, 6);
  // Taken before the check, so the recorded start can only be the same moment or slightly later.
  const engine::DateTime before = CustomQuestManager::QuestNow();
  quests->CheckQuestUnlockCondition();
  const std::string start = quests->startQuestTimer();
  ASSERT_FALSE(start.empty());
  const engine::DateTime parsed = Global::ConvertDate(start);
  // Parsing and printing again must give the same text, so the saved start does not depend on the
  // device's regional settings.
  EXPECT_EQ(parsed.ToString(), start) << "the invariant general form";
  // Two seconds of slack cover the time between the two clock readings and the whole seconds of
  // the text form.
  EXPECT_LE(std::abs(Global::ConvertToTimestamp(parsed) - Global::ConvertToTimestamp(before)), 2);
  ASSERT_TRUE(quests->CycleEnd().has_value());
  // Counted from the parsed start rather than from the clock, so the day is exactly 86400 seconds
  // with no slack.
  EXPECT_EQ(Global::ConvertToTimestamp(*quests->CycleEnd()) - Global::ConvertToTimestamp(parsed), 24 * 3600);
}

TEST_F(CustomQuestTest, OfflineTheCycleStartsWithoutAClockAndGetsItOnceOnline) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  EXPECT_TRUE(quests->isQuestStarted());
  EXPECT_TRUE(quests->startQuestTimer().empty());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The cycle is already running, so this second check starts no other; it fills in the start time
  // that could not be had offline.
  quests->CheckQuestUnlockCondition();
  EXPECT_FALSE(quests->startQuestTimer().empty());
}

TEST_F(CustomQuestTest, TheEndOfACyclePaysWhatItOwesAndStartsTheNext) {
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  const int target = quests->customQuests()[2].targetProgress;
  // Completes the serve quest but leaves it unclaimed, so that the end of the cycle owes its
  // reward.
  for (int i = 0; i < target; ++i) quests->Increment(contracts::KitchenQuestCounter::totalCustServed);
  GameManagerWallet::set_TC(0);
  GameManagerWallet::set_TG(0);
  // Copied before the cycle ends, since slot 2 holds the next cycle's quest afterwards.
  const contracts::CustomQuestEntry owed = quests->customQuests()[2];
  // The argument says whether the gift bar is full. A full bar adds the gift box to the owed
  // quest: for a quest worth 150 coins, the payout is 150 plus kGiftBoxCoins.
  const contracts::QuestCyclePayout paid = quests->EndQuestCycle(true);
  EXPECT_EQ(paid.coins, owed.coins + CustomQuestManager::kGiftBoxCoins);
  EXPECT_EQ(paid.gems, owed.gems + CustomQuestManager::kGiftBoxGems);
  EXPECT_TRUE(paid.giftBox);
  EXPECT_EQ(GameManagerWallet::TC(), paid.coins) << "paid into the wallet at once";
  EXPECT_EQ(GameManagerWallet::TG(), paid.gems);
  EXPECT_TRUE(quests->isQuestStarted()) << "the next cycle";
  EXPECT_FALSE(quests->startQuestTimer().empty()) << "online, the next cycle starts on the clock at once";
  EXPECT_EQ(PlayerPrefs::GetInt("totalCustServed"), 0);
  EXPECT_FALSE(quests->customQuests()[2].isClaimed);
  EXPECT_TRUE(Global::autoEnableQuestPopup());
}

// The gift box is paid once per cycle, one gem in the low-payout group, and
// nothing below a full bar; a quest claimed in the cycle is not paid again
// at its end.
TEST_F(CustomQuestTest, TheEndOfACyclePaysAClaimedQuestAndTheGiftBoxNoMoreThanOnce) {
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  const int target = quests->customQuests()[2].targetProgress;
  for (int i = 0; i < target; ++i) quests->Increment(contracts::KitchenQuestCounter::totalCustServed);
  // Claimed before the wallet is emptied, so the claim's own payment does not show in the balance
  // checked below.
  ASSERT_TRUE(quests->ClaimQuests(2));
  GameManagerWallet::set_TC(0);
  GameManagerWallet::set_TG(0);
  Global::set_isGiftBoxClaimed(true);  // opened already this cycle
  contracts::QuestCyclePayout paid = quests->EndQuestCycle(true);
  EXPECT_EQ(paid.coins, 0);
  EXPECT_EQ(paid.gems, 0);
  EXPECT_FALSE(paid.giftBox);
  EXPECT_EQ(GameManagerWallet::TC(), 0);

  Global::set_isLowPayoutQuestBucket(true);
  // The first end has already set up a new cycle, in which the box is unopened again and no quest
  // is done. The payout is therefore the gift box alone.
  paid = quests->EndQuestCycle(true);
  EXPECT_EQ(paid.gems, CustomQuestManager::kGiftBoxGemsLowPayout);
  EXPECT_EQ(paid.coins, CustomQuestManager::kGiftBoxCoins);
  paid = quests->EndQuestCycle(false);
  EXPECT_EQ(paid.coins, 0);
  // The wallet was not emptied between the three ends, so this is their sum: nothing, one box,
  // nothing.
  EXPECT_EQ(GameManagerWallet::TC(), CustomQuestManager::kGiftBoxCoins);
  EXPECT_EQ(GameManagerWallet::TG(), CustomQuestManager::kGiftBoxGemsLowPayout);
}

// Offline a cycle's end pays and sets up the next cycle, whose clock waits
// for the network.
TEST_F(CustomQuestTest, OfflineTheNextCycleWaitsForItsStart) {
  WinLevels(0, 6);
  quests->CheckQuestUnlockCondition();
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // The next cycle is set up here while still offline, so its start text stays empty.
  quests->EndQuestCycle(false);
  EXPECT_TRUE(quests->startQuestTimer().empty());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Cleared so that the value compared at the end can only have been written by the check that
  // follows.
  Global::serverTimeForQuest.clear();
  quests->CheckQuestUnlockCondition();
  EXPECT_FALSE(quests->startQuestTimer().empty());
  EXPECT_EQ(Global::serverTimeForQuest, quests->startQuestTimer()) << "the countdown can run";
}

}  // namespace
