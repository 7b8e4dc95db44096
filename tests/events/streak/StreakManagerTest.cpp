// The streak's manager on a settable server clock: its phases (locked,
// running, reset) and the creation of events, the goal screen's loss and the
// level end over sequences of levels (wins, a level already starred, a loss,
// a quit, a goal screen offline, a kill during the level, a win past the
// ladder's end), the restore by ad, the milestone claims with the partner's
// answers, and the analytics each step reports.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Partners.h"
#include "contracts/Rewards.h"
#include "core/timing/Scheduler.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/streak/StreakKeys.h"
#include "events/streak/StreakManager.h"
#include "events/streak/StreakProgress.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::streak {
namespace {

using contracts::StreakEventState;
using contracts::StreakStatus;

// All times here are in seconds, because the fake clock feeds now_ to FromUnixTimeSeconds; event
// durations, by contrast, are given in minutes.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kMonday10 = 1'704'103'200;  // 2024-01-01 10:00 UTC, a Monday

struct CountedCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

// One analytics send with the reporter's slots as they were at the send.
struct Sent {
  contracts::AnalyticsEventName name;
  int metric;
  std::string state, result;
};

struct Analytics : contracts::Analytics {
  // Fetched through a function at each send because Make replaces the manager and its slots with
  // it. Make sets this only after the manager is built, so a send during construction would find
  // no usable slots.
  std::function<const contracts::EventAnalyticsSlots*()> slots;
  std::vector<Sent> sent;
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName e) override {
    const contracts::EventAnalyticsSlots* s = slots();
    sent.push_back({e, s->CustomMetric1, s->CustomAttrib1, s->CustomAttrib2});
  }
};

struct Rewards : contracts::Rewards {
  // Reward id to the list it pays. GetRewardData looks up with find, so an unknown id gives an
  // empty list and adds no entry to the table.
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<std::vector<contracts::RewardsData>> granted;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    granted.push_back(rewards);
    return {};
  }
};

// The partner's back end: each claim waits for the test to answer it.
struct Partners : contracts::Partners {
  // The partner side is on unless a test switches it off.
  bool killSwitch = false;
  bool IsKillSwitchEnabled() override { return killSwitch; }
  // Claims in call order, each with the event id asked for and the callback that is still owed an
  // answer. Nothing is answered until a test calls Answer, which makes the time between call and
  // answer testable.
  std::vector<std::pair<std::string, std::function<void(contracts::PartnerRewardAnswer)>>> calls;
  void ClaimRewardEvent(const std::string& eventId, std::function<void(contracts::PartnerRewardAnswer)> a) override {
    calls.emplace_back(eventId, std::move(a));
  }
  // Runs the stored callback synchronously, so the manager has handled the answer when this
  // returns. The at() throws if the manager made fewer claims than the test expects.
  void Answer(size_t call, contracts::PartnerRewardAnswer::Outcome outcome) {
    contracts::PartnerRewardAnswer answer;
    answer.outcome = outcome;
    calls.at(call).second(answer);
  }
};

// Reads the time through a pointer to the fixture's now_, so a test moves the server clock by
// assigning to it. The pointer is only valid while the fixture lives, which is why TearDown
// uninstalls the source.
struct AlarmClock : Utilities::IServerDateTime {
  int64_t* now;
  explicit AlarmClock(int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

contracts::RewardsData Reward(contracts::RewardDataType type, int value, const std::string& id) {
  contracts::RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  r.rewardID = id;
  return r;
}

// Builds an event from pairs of streak length and reward id; the last pair is the ladder's end, so
// {3, coins}, {5, gems} ends at 5. The default of 3 * 24 * 60 = 4320 minutes is three days.
StreakEventData Event(int day, std::vector<std::pair<int, std::string>> steps, int minutes = 3 * 24 * 60) {
  StreakEventData event;
  event.eventActiveDay = day;
  event.eventDuration = minutes;
  for (auto& [n, id] : steps) event.streakEventMilestone.push_back({n, id});
  return event;
}

// Holds every outside condition the manager asks about as a plain member. Tests change a member,
// then call the manager or let frames pass, and read the result from the saved progress, the
// fakes' records or the manager's phase.
class StreakManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine().SetService<contracts::Analytics>(analytics_);
    engine().SetService<contracts::Rewards>(rewards_);
    engine().SetService<contracts::Partners>(partners_);
    Utilities::ServerDateTimeSource::Install(std::make_shared<AlarmClock>(&now_));
    Global::totalCitiesImplemented = 1;
    // 24 streets of 40 levels give the 960 star slots of the next line. A test that changes one
    // street's level count must work out its slots again.
    Global::totalLevelsPerCity = std::vector<int>(24, 40);
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);

    config_.enableFeature = true;
    config_.unlockAtXp = 5;
    // The three ladders end at 5, 4 and 1, so TotalMilestone alone tells a test which one is in
    // use. The two dated events fall on Monday (1) and Wednesday (3).
    config_.eventEarlyUnlocked = Event(2, {{3, "coins"}, {5, "gems"}});
    config_.eventData = {Event(1, {{2, "coins"}, {4, "gems"}}), Event(3, {{1, "coins"}})};
    rewards_->table["coins"] = {Reward(contracts::RewardDataType::Coins, 100, "coins")};
    rewards_->table["gems"] = {Reward(contracts::RewardDataType::Gems, 5, "gems")};
    // A mixed reward: the partner currency is credited by the partner after a claim, the coins by
    // the game.
    rewards_->table["partner"] = {Reward(contracts::RewardDataType::KCash, 1, "partner"),
                                  Reward(contracts::RewardDataType::Coins, 100, "partner")};
    Make();
  }
  void TearDown() override {
    // The manager goes first, while the scheduler, clock, globals and preferences it works with
    // are still in place.
    manager_.reset();
    Utilities::Scheduler::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // A new run of the game over the same saved preferences.
  void Make() {
    // The old manager is destroyed before its successor exists, so two never share the
    // preferences. What it held only in memory is lost, while prefs_ and the fakes carry over;
    // that is what makes this call stand for a restart or a kill.
    manager_.reset();
    StreakWorld w;
    // Each of these callbacks reads its fixture member when called, so a change made by a test
    // takes effect at the manager's next question without building it again.
    w.now = [this] { return now_; };
    w.online = [this] { return online_; };
    w.menuReady = [] { return true; };
    w.bundleLoaded = [this] { return bundle_; };
    w.playerLevel = [this] { return playerLevel_; };
    w.config = [this] { return config_; };
    w.level = [this] { return std::pair<int, int>(0, level_); };
    // The level number counts from 1 and the slot from 0: level 5 uses slot 4 of the star table.
    // Tests stay in street 0, so no street offset is added.
    w.levelSlot = [this] { return level_ - 1; };
    w.chefMode = [] { return false; };
    w.setAutoPopup = [this](bool v) { autoPopup_ = v; };
    w.screenBusy = [this] { return screenBusy_; };
    w.showIconTutorial = [this] { ++iconTutorials_; };
    manager_ = std::make_unique<StreakManager>(std::move(w));
    analytics_->slots = [this] { return &manager_->analytics().slots(); };
  }
  StreakManager& m() { return *manager_; }
  StreakEventProgressData P() const { return StreakProgress::Progress(); }

  // The goal screen of level n shows (the hook fires only running and
  // online, as the level screen calls it), and 2 s of frames pass.
  void GoalScreen(int n) {
    level_ = n;
    // When the hook doesn't fire, no loss is saved and no copy is taken. The offline tests rely on
    // this guard.
    if (m().currentState() == StreakEventState::Running && online_) m().displayProgressOnNormalLevelGoal.Invoke();
    Step(120, 1.0f / 60.0f);
  }
  // The level ends with `stars`; the result screen stores them after the update.
  void LevelEnd(int stars) {
    // The update must come before the stars are stored. A level that already has stars doesn't
    // count, so storing first would make a new win look like a replay.
    m().UpdateStreakData(stars);
    // Only a better result is stored. A loss with 0 stars leaves the level unstarred, so it can
    // still count when played again.
    if (stars > Global::starsAchievedPerLevel[level_ - 1]) Global::starsAchievedPerLevel[level_ - 1] = stars;
  }
  // Back on the map.
  void Map() {
    // Drops the level-start copy before the phases are walked, so a level that was quit can't hand
    // its copy to a later level's end.
    m().ForgetLevelStart();
    m().StartProcess();
  }
  void Play(int n, int stars) {
    GoalScreen(n);
    LevelEnd(stars);
    Map();
  }
  // Leaves out the streak_entry sends that mark an event's start and end, so tests can count the
  // level and claim steps alone. It returns a new vector on each call, and back() on it needs at
  // least one step sent.
  std::vector<Sent> StepsSent() const {
    std::vector<Sent> out;
    for (const Sent& s : analytics_->sent)
      if (s.name == contracts::AnalyticsEventName::streak) out.push_back(s);
    return out;
  }

  // Shared by the manager's own now callback and the installed server clock, so the two can't
  // drift apart.
  int64_t now_ = kMonday10;
  bool online_ = true;
  bool screenBusy_ = false;
  int iconTutorials_ = 0;
  bool bundle_ = true;
  int playerLevel_ = 5;
  int level_ = 1;
  bool autoPopup_ = false;
  StreakEventFirebaseData config_;
  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CountedCloudCopy> cloud_ = std::make_shared<CountedCloudCopy>();
  std::shared_ptr<Analytics> analytics_ = std::make_shared<Analytics>();
  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  std::shared_ptr<Partners> partners_ = std::make_shared<Partners>();
  std::unique_ptr<StreakManager> manager_;
};

// ------------------------------------------------------------------ phases

TEST_F(StreakManagerTest, LevelFourStaysLockedAndLevelFiveCreatesTheFirstEventRunningAtOnce) {
  // The unlock level in the config is 5, so 4 is the last locked level and 5 the first open one.
  // The early event is set for day 2 while the clock stands on a Monday, which shows that the
  // first event doesn't wait for its day.
  playerLevel_ = 4;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), StreakEventState::Locked);
  EXPECT_FALSE(kProgressKey.Has()) << "a locked streak writes nothing";

  playerLevel_ = 5;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), StreakEventState::Running);
  EXPECT_EQ(P().eventId, 1);
  EXPECT_EQ(P().eventStartTime, kMonday10);
  EXPECT_EQ(m().GetEvent()->TotalMilestone(), 5) << "the first event runs on the early ladder";
  ASSERT_EQ(analytics_->sent.size(), 1u);
  EXPECT_EQ(analytics_->sent[0].name, contracts::AnalyticsEventName::streak_entry);
  EXPECT_EQ(analytics_->sent[0].state, "start");
  EXPECT_EQ(analytics_->sent[0].result, "");
}

TEST_F(StreakManagerTest, LockedWhateverTheRestWhenOffSwitchedOffOrEveryStreetIsDone) {
  // Starts from a running event, so the first row shows a real change into the locked phase and
  // not just the state before any walk.
  m().StartProcess();
  ASSERT_EQ(m().currentState(), StreakEventState::Running);
  const struct {
    const char* why;
    std::function<void()> make;
  } rows[] = {
      {"offline", [this] { online_ = false; }},
      {"switched off", [this] { config_.enableFeature = false; }},
      {"every street done",
       [] {
         // Street 14 would count from level 30, but only streets 0 and 1 exist here.
         Global::starsAchievedPerLevel[39] = 1;
         // Slot 79 is level 40 of street 1, as slot 39 is level 40 of street 0. One star on a
         // street's last level is enough for the street to be done.
         Global::starsAchievedPerLevel[40 + 39] = 2;
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.why);
    online_ = true;
    config_.enableFeature = true;
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);
    r.make();
    m().StartProcess();
    EXPECT_EQ(m().currentState(), StreakEventState::Locked);
  }
}

TEST_F(StreakManagerTest, StreetFourteenCountsAsDoneOnceItsLevelThirtyHasStars) {
  // The street's own level count sets the offset: level 30 of street 14 is slot 14 * 35 + 29 =
  // 519. With no level left to play the next level is -1; otherwise it is a slot counted from 0,
  // so street 0 moves from 0 to 1 once its first level has a star.
  Global::totalLevelsPerCity[14] = 35;
  EXPECT_FALSE(StreakManager::HasLastLevelCompletedInCity(14));
  Global::starsAchievedPerLevel[14 * 35 + 29] = 1;
  EXPECT_TRUE(StreakManager::HasLastLevelCompletedInCity(14));
  EXPECT_EQ(StreakManager::GetNextPlayableLevel(14), -1);
  EXPECT_EQ(StreakManager::GetNextPlayableLevel(0), 0);
  Global::starsAchievedPerLevel[0] = 3;
  EXPECT_EQ(StreakManager::GetNextPlayableLevel(0), 1);
}

TEST_F(StreakManagerTest, AnEventRunsToItsEndInclusiveAndTheNextComesOnAnotherRunOnADayWithData) {
  // The third event onwards: Monday's ladder, three days long.
  StreakEventProgressData p;
  p.eventId = 2;
  p.eventStartTime = kMonday10;
  StreakProgress::SetProgress(p);
  const struct {
    int64_t at;
    StreakEventState state;
  } rows[] = {
      {kMonday10, StreakEventState::Running},
      {kMonday10 + 3 * kDay, StreakEventState::Running},  // Thursday 10:00, the very end
      {kMonday10 - 1, StreakEventState::Locked},          // before its start no phase holds
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.at - kMonday10);
    now_ = r.at;
    // Only the phases are walked here; the id check after the loop shows that this neither
    // replaces nor ends the saved event.
    m().ExecuteStates();
    EXPECT_EQ(m().currentState(), r.state);
  }
  EXPECT_EQ(P().eventId, 2);

  // Thursday 10:00:01: over, and Thursday has no data, so nothing new starts.
  now_ = kMonday10 + 3 * kDay + 1;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), StreakEventState::Reset);
  EXPECT_EQ(P().eventId, 2);
  EXPECT_EQ(m().GetRemainingSeconds(), 0);
  // Wednesday's data exists, so the next Wednesday starts event 3.
  now_ = kMonday10 + 9 * kDay;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), StreakEventState::Running);
  EXPECT_EQ(P().eventId, 3);
  EXPECT_EQ(m().GetEvent()->TotalMilestone(), 1);
}

TEST_F(StreakManagerTest, ACountdownEndingInThisRunStartsNoEventUntilTheNextRunAndReportsTheResult) {
  // A ladder of one step lasting 60 minutes, short enough for the countdown to run out within the
  // test.
  config_.eventEarlyUnlocked = Event(2, {{1, "coins"}}, 60);
  m().StartProcess();
  ASSERT_EQ(m().currentState(), StreakEventState::Running);
  int ended = 0;
  {
    // The inner block closes this connection before Make destroys the manager that owns the
    // watched event.
    const engine::Connection watch(m().eventEnded, engine::Delegate<>([&] { ++ended; }));
    now_ += kHour + 1;
    // Moving the clock alone isn't enough: these 200 frames of 0.05 s, 10 s in all, let the
    // running countdown notice that the hour has passed.
    Step(200, 0.05f);
  }
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(m().checkInNextSession);
  // Now it is Wednesday 11:00:01, a day with event data. The missing new event is therefore due to
  // checkInNextSession and not to the calendar.
  now_ += 2 * kDay;
  m().StartProcess();
  EXPECT_EQ(P().eventId, 1) << "the same run creates no event";
  ASSERT_FALSE(analytics_->sent.empty());
  EXPECT_EQ(analytics_->sent.back().name, contracts::AnalyticsEventName::streak_entry);
  EXPECT_EQ(analytics_->sent.back().state, "complete");
  EXPECT_EQ(analytics_->sent.back().result, "fail") << "the ladder's end, 1, was not reached";

  // The clock stays where it is. Only the restart differs from the refused attempt above, so the
  // wait is tied to the run.
  Make();
  m().StartProcess();
  EXPECT_EQ(P().eventId, 2) << "the next run does";
}

TEST_F(StreakManagerTest, TheEndedEventReportsSuccessOnlyOnTheLaddersEnd) {
  // The first argument of OnEventEnded is the ladder's end, the second the step held. The two are
  // compared for equality, so a streak of 11 on a ladder of 10 reports a fail just as 9 does.
  const struct {
    int step;
    const char* result;
  } rows[] = {{10, "success"}, {11, "fail"}, {9, "fail"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.step);
    m().analytics().OnEventEnded(10, r.step, kMonday10);
    EXPECT_EQ(analytics_->sent.back().result, r.result);
  }
}

// ------------------------------------------------------------------ level sequences

TEST_F(StreakManagerTest, WinsOnThreeNewLevelsClimbOneTwoThreeAndTheThirdIsWon) {
  m().StartProcess();
  // Step 3 is a milestone of the early ladder: the status turns to Won and the trail gives way to
  // the popup. On step 2 the popup flag must be cleared actively, because step 1 left it true.
  const struct {
    int step;
    StreakStatus status;
    bool autoPopup, trail, firstWin;
  } rows[] = {
      {1, StreakStatus::None, true, true, true},
      {2, StreakStatus::None, false, true, true},
      {3, StreakStatus::Won, true, false, true},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    GoalScreen(i + 1);
    // The goal screen copies the progress, then saves it as lost; the level end takes the copy and
    // adds the win. For level 3 the saved streak goes 2, 0, 3. A player who leaves in between
    // keeps the loss.
    EXPECT_EQ(P().milestoneNum, 0) << "during the level the saved streak is lost";
    LevelEnd(2);
    EXPECT_EQ(P().milestoneNum, rows[i].step);
    EXPECT_EQ(P().streakStatus, rows[i].status);
    EXPECT_EQ(autoPopup_, rows[i].autoPopup);
    EXPECT_EQ(m().showTrailOnce, rows[i].trail);
    EXPECT_EQ(P().shouldShowFirstMileStonePopup, rows[i].firstWin);
    Map();
  }
  EXPECT_FALSE(P().unclaimedReward) << "reaching a milestone grants nothing by itself";
  const std::vector<Sent> steps = StepsSent();
  ASSERT_EQ(steps.size(), 6u);
  // Each level sends a begin with the step held before it and a complete with the step reached, so
  // the sends alternate and the odd indices carry the result.
  const std::pair<int, std::string> expected[] = {{0, "begin"},    {1, "complete"}, {1, "begin"},
                                                  {2, "complete"}, {2, "begin"},    {3, "complete"}};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].metric, expected[i].first) << i;
    EXPECT_EQ(steps[i].state, expected[i].second) << i;
    EXPECT_EQ(steps[i].result, i % 2 ? "success" : "") << i;
  }
}

TEST_F(StreakManagerTest, ALevelAlreadyStarredNeitherExtendsNorBreaksTheStreak) {
  m().StartProcess();
  Play(1, 1);
  Play(2, 1);
  const StreakEventProgressData before = P();
  // The raw stored string is compared, so a goal screen that rewrote the copy with other content
  // would show up even if the progress itself came out equal.
  const std::string copyBefore = kLevelStartCopyKey.GetString();
  const size_t sends = analytics_->sent.size();
  // Level 1 already has a star, so neither a loss nor a better win may touch the streak, and
  // neither may send analytics.
  for (int stars : {0, 3}) {
    SCOPED_TRACE(stars);
    Play(1, stars);
    EXPECT_EQ(P(), before);
    EXPECT_EQ(kLevelStartCopyKey.GetString(), copyBefore) << "its goal screen took no copy";
  }
  EXPECT_EQ(analytics_->sent.size(), sends);
}

TEST_F(StreakManagerTest, ALossAtFourDropsToZeroAndAPaidRestoreBringsFourBack) {
  m().StartProcess();
  // Four wins pass the milestone at 3 and stop one short of the end at 5, so the loss that follows
  // breaks a streak held between two milestones.
  for (int n = 1; n <= 4; ++n) Play(n, 2);
  GoalScreen(5);
  LevelEnd(0);
  EXPECT_EQ(P().milestoneNum, 0);
  EXPECT_EQ(P().prevMilestoneNum, 4);
  EXPECT_EQ(P().streakStatus, StreakStatus::Lost);
  EXPECT_TRUE(autoPopup_);
  // Copied by value, since the vector that StepsSent returns is gone after this statement.
  const Sent fail = StepsSent().back();
  EXPECT_EQ(fail.metric, 4) << "the step held before the loss";
  EXPECT_EQ(fail.state, "complete");
  EXPECT_EQ(fail.result, "fail");
  Map();

  // The lost screen keeps the lost state as the copy and shows the loss.
  StreakProgress::SetLevelStartCopy(P());
  StreakEventProgressData shown = P();
  shown.prevMilestoneNum = 0;
  shown.streakStatus = StreakStatus::None;
  StreakProgress::SetProgress(shown);
  int restored = 0;
  const engine::Connection watch(m().onWatchedAdRestore, engine::Delegate<>([&] { ++restored; }));
  m().OnWatchedAD();
  EXPECT_EQ(P().milestoneNum, 4);
  EXPECT_EQ(P().streakStatus, StreakStatus::Restore);
  EXPECT_EQ(P().adWatchedCount, 1);
  EXPECT_EQ(restored, 1);
}

TEST_F(StreakManagerTest, AStreakOfZeroIsNotMarkedLostButItsLossIsStillReported) {
  m().StartProcess();
  // Cleared first, so a true at the end could only come from this loss. A streak of 0 has nothing
  // to lose, so there is no lost screen to open.
  autoPopup_ = false;
  GoalScreen(1);
  LevelEnd(0);
  EXPECT_EQ(P().streakStatus, StreakStatus::None);
  EXPECT_FALSE(autoPopup_);
  EXPECT_EQ(StepsSent().back().result, "fail");
}

TEST_F(StreakManagerTest, QuittingOrAKillDuringACountedLevelKeepsTheLossInTheSavedProgress) {
  m().StartProcess();
  Play(1, 1);
  Play(2, 1);
  GoalScreen(3);
  // Quit: the level never ends; the map follows.
  Map();
  EXPECT_EQ(P().streakStatus, StreakStatus::Lost);
  EXPECT_EQ(P().prevMilestoneNum, 2);
  EXPECT_EQ(P().milestoneNum, 0);

  // A later level whose goal screen came offline does not bring back the
  // copy the quit level left.
  online_ = false;
  // Walking the phases offline locks the streak, so the next goal screen takes no copy. The second
  // walk below sets it running again in time for the level end.
  m().StartProcess();
  GoalScreen(4);
  online_ = true;
  m().StartProcess();
  LevelEnd(3);
  // The quit left 0 saved and this win makes it 1. Using the quit level's copy, which held 2,
  // would have given 3.
  EXPECT_EQ(P().milestoneNum, 1) << "counted from the saved loss, not the quit level's copy";

  // A kill 2 s into a counted level: the next run reads the loss.
  Map();
  GoalScreen(5);
  // No Map call comes before this, so the copy of level 5 is still in the preferences, but the new
  // manager has no memory of having started that level.
  Make();
  EXPECT_EQ(P().streakStatus, StreakStatus::Lost);
  EXPECT_EQ(P().prevMilestoneNum, 1);
  m().StartProcess();
  level_ = 5;
  m().UpdateStreakData(2);
  // The win counts from the saved 0. Putting the copy's 1 back would have made it 2.
  EXPECT_EQ(P().milestoneNum, 1) << "a level ending in a run that did not start it puts no copy back";
}

TEST_F(StreakManagerTest, AGoalScreenOfflineLeavesTheSavedProgressForTheLevelEnd) {
  m().StartProcess();
  Play(1, 1);
  const std::string copy = kLevelStartCopyKey.GetString();
  online_ = false;
  GoalScreen(2);
  EXPECT_EQ(P().milestoneNum, 1) << "nothing was saved as lost";
  online_ = true;
  m().StartProcess();
  LevelEnd(2);
  // With no loss saved at the goal screen, the level end adds the win straight to the saved 1. The
  // stored copy is still the one from level 1 and plays no part.
  EXPECT_EQ(P().milestoneNum, 2);
  EXPECT_EQ(kLevelStartCopyKey.GetString(), copy);
}

TEST_F(StreakManagerTest, WithoutTheBundleOrOfflineLevelsAreNotCounted) {
  m().StartProcess();
  Play(1, 1);
  const struct {
    const char* why;
    bool bundle, endOnline;
  } rows[] = {{"no bundle", false, true}, {"offline at the end", true, false}};
  int n = 2;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.why);
    bundle_ = r.bundle;
    GoalScreen(n);
    // The connection drops only after the goal screen has saved its loss. The end isn't counted,
    // so nothing puts the copy back.
    online_ = r.endOnline;
    LevelEnd(0);
    // Both conditions are restored before the map, so its walk finds the streak available and the
    // next row starts from a running event.
    online_ = true;
    bundle_ = true;
    Map();
    ++n;
  }
  // Offline at the end left the goal screen's loss saved, as a quit would.
  EXPECT_EQ(P().streakStatus, StreakStatus::Lost);
  EXPECT_EQ(P().prevMilestoneNum, 1);
}

TEST_F(StreakManagerTest, AWinPastTheLaddersEndKeepsWonAndTheClosingEventBooksTheFinalReward) {
  config_.eventEarlyUnlocked = Event(2, {{1, "coins"}, {2, "gems"}}, 60);
  m().StartProcess();
  Play(1, 1);
  Play(2, 1);
  ASSERT_EQ(P().streakStatus, StreakStatus::Won);
  Play(3, 1);
  // The streak goes on counting to 3 although the ladder ends at 2; the reward owed remains that
  // of step 2, the gems.
  EXPECT_EQ(P().milestoneNum, 3);
  EXPECT_EQ(P().streakStatus, StreakStatus::Won) << "the unclaimed end stays owed";

  // The event closes; the next run books and grants the end's reward before creating the next event.
  now_ += kHour + 1;
  // The event ran out with no frames passing, so the new run is the first to find it over.
  Make();
  m().StartProcess();
  ASSERT_EQ(rewards_->granted.size(), 1u);
  EXPECT_EQ(rewards_->granted[0][0].rewardID, "gems");
  EXPECT_EQ(rewards_->granted[0][0].trackingValue, "streak");
  // This carries the streak held, 3, and not the ladder's end, 2.
  EXPECT_EQ(rewards_->granted[0][0].trackingValueAttri2, "3");
  EXPECT_FALSE(P().unclaimedReward);
  now_ += kDay;
  m().StartProcess();
  EXPECT_EQ(P().eventId, 2);
  EXPECT_EQ(rewards_->granted.size(), 1u) << "paid once";
}

// ------------------------------------------------------------------ claims

TEST_F(StreakManagerTest, APendingRewardWaitsOfflineAndIsPaidOnceOnline) {
  StreakEventProgressData p;
  p.eventId = 1;
  p.eventStartTime = kMonday10;
  p.milestoneNum = 3;
  p.streakStatus = StreakStatus::Won;
  p.unclaimedReward = StreakEventMilestoneData{3, "coins"};
  StreakProgress::SetProgress(p);
  online_ = false;
  // True means the caller has to wait. Offline that happens with nothing paid and the claim still
  // saved.
  EXPECT_TRUE(m().WaitTillRewardIsDistributed());
  EXPECT_TRUE(rewards_->granted.empty());
  online_ = true;
  // The call that pays also returns true, although plain coins are granted on the spot; only the
  // call after it reports that nothing is left.
  EXPECT_TRUE(m().WaitTillRewardIsDistributed());
  EXPECT_FALSE(m().WaitTillRewardIsDistributed()) << "nothing left to pay";
  ASSERT_EQ(rewards_->granted.size(), 1u);
  EXPECT_EQ(P().streakStatus, StreakStatus::None);
  EXPECT_EQ(P().prevMilestoneNum, 3);
  EXPECT_EQ(StepsSent().back().state, "win");
  EXPECT_EQ(StepsSent().back().result, "claim");

  p.unclaimedReward = StreakEventMilestoneData{3, ""};
  StreakProgress::SetProgress(p);
  EXPECT_FALSE(m().WaitTillRewardIsDistributed()) << "a claim without a reward id pays nothing";
}

TEST_F(StreakManagerTest, ThePartnersAnswerDecidesAndTwoRacingClaimsPayOnce) {
  using Outcome = contracts::PartnerRewardAnswer::Outcome;
  StreakEventProgressData p;
  p.eventId = 1;
  p.eventStartTime = kMonday10;
  p.milestoneNum = 5;
  p.unclaimedReward = StreakEventMilestoneData{5, "partner"};
  const struct {
    Outcome outcome;
    bool paid;
  } rows[] = {{Outcome::Unavailable, false}, {Outcome::Failed, false}, {Outcome::Granted, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.outcome));
    // Every row puts the pending claim back, because a granted answer removes it. After the other
    // two answers it stays saved and can be tried again.
    StreakProgress::SetProgress(p);
    rewards_->granted.clear();
    partners_->calls.clear();
    EXPECT_TRUE(m().WaitTillRewardIsDistributed());
    EXPECT_TRUE(m().WaitTillRewardIsDistributed()) << "a second entry while the call is out waits";
    ASSERT_EQ(partners_->calls.size(), 1u) << "and makes no second call";
    EXPECT_EQ(partners_->calls[0].first, "Streak#2") << "the end of the early ladder, its second reward";
    partners_->Answer(0, r.outcome);
    EXPECT_EQ(P().unclaimedReward.has_value(), !r.paid);
    ASSERT_EQ(rewards_->granted.size(), r.paid ? 1u : 0u);
    if (r.paid) {
      ASSERT_EQ(rewards_->granted[0].size(), 1u) << "the partner currency is the partner's to credit";
      EXPECT_EQ(rewards_->granted[0][0].rewardType, contracts::RewardDataType::Coins);
    }
    // The mark must come down after any answer, a refusal included; left up, it would keep later
    // claims waiting for a call that is already over.
    EXPECT_FALSE(m().isRewardBeingDistributed());
  }
}

// With the partner side switched off its currency is not offered: the claim
// pays the rest at once without asking the partner.
TEST_F(StreakManagerTest, WithThePartnerSideOffAClaimPaysTheGameRewardsWithoutAPartnerCall) {
  // Uses the same mixed reward as the partner test, so the only difference is the switch: the
  // coins are paid within the first call and the partner currency is left out.
  partners_->killSwitch = true;
  StreakEventProgressData p;
  p.eventId = 1;
  p.eventStartTime = kMonday10;
  p.milestoneNum = 5;
  p.unclaimedReward = StreakEventMilestoneData{5, "partner"};
  StreakProgress::SetProgress(p);
  EXPECT_TRUE(m().WaitTillRewardIsDistributed());
  EXPECT_TRUE(partners_->calls.empty());
  EXPECT_FALSE(P().unclaimedReward.has_value());
  ASSERT_EQ(rewards_->granted.size(), 1u);
  ASSERT_EQ(rewards_->granted[0].size(), 1u);
  EXPECT_EQ(rewards_->granted[0][0].rewardType, contracts::RewardDataType::Coins);
  EXPECT_FALSE(m().WaitTillRewardIsDistributed()) << "paid once";
}

TEST_F(StreakManagerTest, APendingFinalRewardKeepsTheNextEventFromBeingCreatedUntilItIsGranted) {
  StreakEventProgressData p;
  p.eventId = 1;
  // Four days back, so the three-day early event ended a day ago and its final reward is all that
  // is left of it.
  p.eventStartTime = kMonday10 - 4 * kDay;
  p.milestoneNum = 5;
  p.unclaimedReward = StreakEventMilestoneData{5, "partner"};
  StreakProgress::SetProgress(p);
  // Walking the phases sends the claim, but the answer is still out, so the old record and its
  // unclaimed reward must stay. The next event is created by a walk after the grant.
  m().StartProcess();
  EXPECT_EQ(P().eventId, 1);
  ASSERT_EQ(partners_->calls.size(), 1u);
  partners_->Answer(0, contracts::PartnerRewardAnswer::Outcome::Granted);
  m().StartProcess();
  EXPECT_EQ(P().eventId, 2);
  EXPECT_EQ(m().currentState(), StreakEventState::Running);
}

// The tutorial's pointer at the HUD icon comes once the streak runs and the
// screen is free, and no more once the player has tapped the icon.
TEST_F(StreakManagerTest, TheIconsIntroductionWaitsForAFreeScreenUntilTheIconIsTapped) {
  m().StartProcess();
  ASSERT_EQ(m().currentState(), StreakEventState::Running);
  int raised = 0;
  m().onStreakFTUE.Add(engine::Delegate<>([&raised] { ++raised; }));
  screenBusy_ = true;
  m().CheckForOnBoardings();
  Step(120);
  EXPECT_EQ(iconTutorials_, 0) << "a popup is in the way";
  screenBusy_ = false;
  // The request made while the screen was busy is still waiting and completes by itself within
  // these frames, with no second CheckForOnBoardings.
  Step(60);
  EXPECT_EQ(iconTutorials_, 1);
  EXPECT_EQ(raised, 1);

  StreakEventProgressData p = P();
  // The tap is recorded in the saved progress, so it silences the pointer even when the check is
  // asked for again on a free screen.
  p.isTopOnFTUECompleted = true;
  StreakProgress::SetProgress(p);
  m().CheckForOnBoardings();
  Step(60);
  EXPECT_EQ(iconTutorials_, 1) << "tapped: never again";
}

TEST_F(StreakManagerTest, TheFullResetClearsTheProgressAndTheCopySoNoLaterLevelPutsItBack) {
  m().StartProcess();
  Play(1, 1);
  GoalScreen(2);
  m().OnResetAllPlayerPrefData();
  EXPECT_FALSE(kProgressKey.Has());
  EXPECT_FALSE(kLevelStartCopyKey.Has());
  // Follows the wipe directly, without Map, whose ForgetLevelStart would hide a copy still
  // remembered. From the wiped record the win gives 1; the copy taken at level 2 held 1 and would
  // have given 2.
  LevelEnd(1);
  EXPECT_EQ(P().milestoneNum, 1) << "counted from the wiped record, not from the copy taken before the wipe";
}

}  // namespace
}  // namespace events::streak
