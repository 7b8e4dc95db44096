// The delivery event's manager on a settable server clock, across simulated
// restarts over the same saved preferences: its states (locked, offline, the
// first start, a day kept or renewed), the order machine (the wait, the
// order, the preparation and its delivery window, the failure, the pause),
// the smileys of a delivery by the window left, one milestone per delivery,
// the pending rewards' payment and the analytics each step reports; the
// reminder left when the player leaves the game, and the icon's tap report.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Rewards.h"
#include "core/timing/Scheduler.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/vored/VoredKeys.h"
#include "events/vored/VoredManager.h"
#include "events/vored/VoredNotifications.h"
#include "events/vored/VoredProgress.h"
#include "platform/android/AndroidPlatform.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::vored {
namespace {

using State = VoredGamePlayState;

// Clock values in this file are in seconds, while the config's times and the minutes argument of
// GetSmilyToGive are in minutes, so a config time is multiplied by kMinute before it is compared
// with the clock. kMonday10 is ten hours into the day, which leaves 14 hours of it.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kMonday0 = 1'704'067'200;  // 2024-01-01 00:00 UTC, a Monday
constexpr int64_t kMonday10 = kMonday0 + 10 * kHour;

// Counts the uploads asked for, so that a test can take the count before a step and show
// afterwards that the step asked for none.
struct CountedCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

// A copy of the analytics slots as they stood when an event went out. The slots are shared and
// refilled by later events, so a kept pointer would show the newest values for older entries as
// well.
struct Sent {
  contracts::AnalyticsEventName name;
  int metric1, metric2;
  std::string attrib1, attrib3;
};

struct Analytics : contracts::Analytics {
  // Must be set before the first event is sent, since calling an empty std::function throws.
  // Make() sets it.
  std::function<const contracts::EventAnalyticsSlots*()> slots;
  std::vector<Sent> sent;
  std::vector<std::string> finished;
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName e) override {
    const contracts::EventAnalyticsSlots* s = slots();
    sent.push_back({e, s->CustomMetric1, s->CustomMetric2, s->CustomAttrib1, s->CustomAttrib3});
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName, int, int) override {
    // The call's own arguments are ignored: the line is built from the Global values at this
    // moment, as status, order number and smileys, for example "success 1 5" or "failure 1 0".
    finished.push_back(Global::orderStatus.value_or("") + " " + std::to_string(Global::orderId) + " " +
                       std::to_string(Global::smilyEarned));
  }
};

// One grant as the reward model saw it, with the saved list of what was still
// pending at that moment.
struct Grant {
  std::string id, tag;
  size_t pendingSaved;
};

struct Rewards : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<Grant> granted;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    // An id without an entry gives an empty list. The tests use this to make a milestone name a
    // reward that does not exist.
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int multiplier) override {
    EXPECT_EQ(multiplier, 1);
    for (const contracts::RewardsData& r : rewards) {
      EXPECT_EQ(r.trackingValue, "vored");
      // The saved list is read in the middle of the grant, so the size shows whether the entry
      // being paid had already left it.
      granted.push_back({r.rewardID, r.trackingValueAttri2, VoredProgress::Progress().pendingRewards.size()});
    }
    return {};
  }
};

// Reads the test's time through a pointer, so moving now_ moves this clock and the manager's
// together. The number pointed to has to outlive the installed source, which TearDown resets while
// the fixture is still alive.
struct AlarmClock : Utilities::IServerDateTime {
  int64_t* now;
  explicit AlarmClock(int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

contracts::RewardsData Reward(const std::string& id) {
  contracts::RewardsData r;
  r.rewardType = contracts::RewardDataType::Coins;
  r.rewardValue = 100;
  r.rewardID = id;
  return r;
}

// Holds what outlasts one run of the game (the preferences, the service fakes, the clock and the
// config) apart from the manager, which Make() replaces. A test changes the clock or the config,
// then lets the manager notice through StartProcess, Reopen or Step, and reads the outcome back
// from the saved progress.
class VoredManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine().SetService<contracts::Analytics>(analytics_);
    engine().SetService<contracts::Rewards>(rewards_);
    Utilities::ServerDateTimeSource::Install(std::make_shared<AlarmClock>(&now_));

    config_.enableFeature = true;
    // Pairs of the percentage of the window left and the smileys given. A share has to lie above
    // the percentage: exactly 80 % left gives 4, not 5.
    config_.voredEventSmileyReductionData = {{80, 5}, {50, 4}, {0, 3}};
    VoredEventData monday;
    // The clock starts on a Monday, so these milestones apply to the first day. No other day has a
    // record, yet a test that moves on to Tuesday still expects the event to run.
    monday.eventActiveDay = 1;
    monday.voredEventMilestoneData = {{5, "ms_a"}, {10, "ms_b"}};
    config_.voredEventData = {monday};
    // A milestone whose reward id is missing here locks the event, so the table is filled before
    // any test starts the process. "gp_3" is the config's default delivery reward.
    for (const char* id : {"gp_3", "ms_a", "ms_b"}) rewards_->table[id] = {Reward(id)};
    Make();
  }
  void TearDown() override {
    // The connection hangs on an event owned by the manager, so it is dropped before the manager
    // is destroyed. Make() keeps the same order.
    updates_ = engine::Connection();
    manager_.reset();
    Utilities::Scheduler::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // A new run of the game over the same saved preferences.
  void Make() {
    updates_ = engine::Connection();
    manager_.reset();
    Utilities::Scheduler::ResetForTests();
    VoredWorld w;
    // These functions read the fixture's members at the time of the call, so a test can change the
    // config, the connection or the level without building a new manager.
    w.now = [this] { return now_; };
    w.online = [this] { return online_; };
    w.playerLevel = [this] { return playerLevel_; };
    w.config = [this] { return config_; };
    // Foods in a row from the first, and two foods an order.
    w.random = [this](int lo, int hi) { return std::min(hi, lo == 1 ? 2 : lo + draws_++ % (hi - lo + 1)); };
    w.enableAnnouncement = [this] { ++announcements_; };
    manager_ = std::make_unique<VoredManager>(std::move(w));
    // Looks up manager_ when an event is sent, not now, so it follows the manager currently alive.
    analytics_->slots = [this] { return &manager_->analytics().slots(); };
    updates_ = engine::Connection(manager_->eventStateUpdated, engine::Delegate<>([this] { ++evaluations_; }));
  }
  VoredManager& m() { return *manager_; }
  static VoredEventProgressionData P() { return VoredProgress::Progress(); }
  // The game is closed for `seconds` and opened on the map again.
  void Reopen(int64_t seconds) {
    // The time passes before the new manager exists, so its alarms never see the gap: StartProcess
    // has to catch up from the saved times alone.
    now_ += seconds;
    Make();
    m().StartProcess();
  }
  std::vector<std::string> OrderSteps() const {
    std::vector<std::string> out;
    for (const Sent& s : analytics_->sent)
      if (s.name == contracts::AnalyticsEventName::vored_order) out.push_back(s.attrib3 + " " + s.attrib1);
    return out;
  }
  // The day's first order, accepted and prepared: its window has just opened.
  void ReadyOrder() {
    m().StartProcess();
    m().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
    // One second more than the 10-minute preparation. The window is counted from the end of the
    // preparation, not from the reopening, so on return one second of it is already used.
    Reopen(10 * kMinute + 1);
    ASSERT_EQ(P().currentState, State::OrderReadyState);
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CountedCloudCopy> cloud_ = std::make_shared<CountedCloudCopy>();
  std::shared_ptr<Analytics> analytics_ = std::make_shared<Analytics>();
  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  std::unique_ptr<VoredManager> manager_;
  engine::Connection updates_;
  VoredEventFirebaseData config_;
  int64_t now_ = kMonday10;
  bool online_ = true;
  // Equal to the default unlock level of 6, so one less locks the event.
  int playerLevel_ = 6;
  // Make() does not reset this count, so the run of foods goes on over simulated restarts. In a
  // fresh fixture the first order draws 0 and then 1, which gives the foods {0, 1}.
  int draws_ = 0;
  int announcements_ = 0;
  int evaluations_ = 0;
};

// --- The event's states ---

TEST_F(VoredManagerTest, AnEventThatMayNotRunIsLockedWhateverTheClockAndWritesNothing) {
  const struct {
    const char* what;
    std::function<void()> change;
  } rows[] = {
      {"switched off", [this] { config_.enableFeature = false; }},
      {"player level below the unlock", [this] { playerLevel_ = 5; }},
      {"a milestone naming no reward",
       [this] { config_.voredEventData[0].voredEventMilestoneData[1].mileStoneReward = "nope"; }},
  };
  for (const auto& row : rows) {
    // The rows change the shared config or the level, so both are put back after each row.
    // Otherwise a later row would be locked by an earlier row's cause.
    const VoredEventFirebaseData kept = config_;
    row.change();
    m().StartProcess();
    EXPECT_EQ(m().currentState(), VoredEventState::LockedState) << row.what;
    EXPECT_FALSE(m().IsEventActive()) << row.what;
    EXPECT_EQ(P().currentActiveDay, 0) << row.what << ": a locked event never starts a day";
    m().CheckAndEnableAnnouncementPopup();
    EXPECT_EQ(announcements_, 0) << row.what;
    config_ = kept;
    playerLevel_ = 6;
  }
}

TEST_F(VoredManagerTest, AMilestoneNamingNoRewardIsLoggedOnceHoweverOftenTheIconAsks) {
  engine::LogCapture log;
  config_.voredEventData[0].voredEventMilestoneData[1].mileStoneReward = "nope";
  // IsLocked judges the config on the spot, without StartProcess. Its warning is tied to the bad
  // reward's name: five asks about "nope" log once, and a different bad name logs again.
  for (int ask = 0; ask < 5; ++ask) EXPECT_TRUE(m().IsLocked());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  config_.voredEventData[0].voredEventMilestoneData[1].mileStoneReward = "still_nope";
  EXPECT_TRUE(m().IsLocked());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2u) << "another bad reward is told";
}

TEST_F(VoredManagerTest, WithoutAConnectionOrThisRunsServerTimeTheEventWaitsAndItsDayStandsStill) {
  online_ = false;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), VoredEventState::OfflineState);
  // Offline counts as a running state but not as an active event. Code that needs a live day has
  // to ask IsEventActive.
  EXPECT_TRUE(m().IsRunningState());
  EXPECT_FALSE(m().IsEventActive());
  EXPECT_EQ(P().currentActiveDay, 0);
  EXPECT_TRUE(OrderSteps().empty());
}

TEST_F(VoredManagerTest, TheFirstStartOpensTodaysServerDayWithItsFirstOrderAndRuns) {
  m().StartProcess();
  EXPECT_EQ(m().currentState(), VoredEventState::EventRunningState);
  EXPECT_TRUE(m().IsEventActive());
  const VoredEventProgressionData p = P();
  EXPECT_EQ(p.currentActiveDay, kMonday0) << "the day starts at 00:00 of the server date";
  EXPECT_EQ(p.currentState, State::OrderReceivedState);
  EXPECT_EQ(p.orderId, 1);
  // The two foods of the order, drawn in a row from the first by the fixture's random function.
  EXPECT_EQ(p.orderIds, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(evaluations_, 2) << "the reset's evaluation and the running one";
  EXPECT_EQ(OrderSteps(), std::vector<std::string>{"order_received ord_1"});
  EXPECT_EQ(m().GetDayTimeLeft(), 14 * kHour);

  m().CheckAndEnableAnnouncementPopup();
  EXPECT_EQ(announcements_, 1);
  m().SetAnnouncementPopupShown();
  m().CheckAndEnableAnnouncementPopup();
  EXPECT_EQ(announcements_, 1) << "an announcement once shown is not raised again";
}

// The clock starts at 10:00, so 13 hours later it is 23:00 with one hour left, and 2 more hours
// make it 01:00 on Tuesday. The new day is still dated from midnight, not from the moment the game
// was opened.
TEST_F(VoredManagerTest, ADayIsKeptForTwentyFourHoursAndRenewedAfter) {
  m().StartProcess();
  m().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
  Reopen(13 * kHour);  // 23 h after the day's start
  EXPECT_EQ(P().currentActiveDay, kMonday0);
  EXPECT_EQ(m().GetDayTimeLeft(), kHour);
  EXPECT_EQ(P().orderId, 1) << "the day goes on";

  Reopen(2 * kHour);  // 25 h after
  EXPECT_EQ(m().currentState(), VoredEventState::EventRunningState);
  EXPECT_EQ(P().currentActiveDay, kMonday0 + kDay);
  EXPECT_EQ(P().currentState, State::OrderReceivedState);
  EXPECT_EQ(P().orderId, 1) << "the new day opens with its first order";
}

TEST_F(VoredManagerTest, TheDaysAlarmEndingOpensTheNextDayWhileTheGameIsOpen) {
  // Thirty seconds before midnight; 31 seconds later the day is over by one. StartProcess is not
  // called again, so the change of day has to come from the alarm during the steps.
  now_ = kMonday0 + kDay - 30;
  m().StartProcess();
  now_ += 31;
  Step(2, 1.0f / 60.0f);
  EXPECT_EQ(P().currentActiveDay, kMonday0 + kDay);
  EXPECT_EQ(m().currentState(), VoredEventState::EventRunningState);
}

// --- The order machine ---

TEST_F(VoredManagerTest, AnOrderIsPreparedWhileTheGameIsClosedAndDeliveredWhenThePlayerLooks) {
  m().StartProcess();
  m().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
  EXPECT_EQ(P().currentState, State::PreparationState);
  EXPECT_EQ(P().currentStateEndTime - P().currentStateStartTime, 10 * kMinute);

  // Accepted at 10:00 and ready at 10:10, so the 60-minute window runs until 11:10 and 55 minutes
  // remain at 10:15. That is about 92 %, above the 80 % needed for five smileys.
  Reopen(15 * kMinute);  // preparation ended 5 minutes ago
  const VoredEventProgressionData ready = P();
  EXPECT_EQ(ready.currentState, State::OrderReadyState);
  EXPECT_EQ(ready.currentStateStartTime, kMonday10 + 10 * kMinute) << "the window opened when the preparation ended";
  EXPECT_EQ(m().GetStateTimeLeft(), 55 * kMinute);

  m().CheckAndMoveToNextGameplayState(State::OrderReadyState);
  EXPECT_EQ(P().currentState, State::DeliverySuccessState);
  EXPECT_EQ(P().smilyReceived, 5) << "55 of 60 minutes left";
  EXPECT_EQ(P().timeSpent, 5);
  EXPECT_TRUE(P().isOrderDelivered);
}

TEST_F(VoredManagerTest, AWindowThatClosedWhileTheGameWasShutFailsTheOrderAndTheNextWaitIsTheFailedOne) {
  // Differs from the 60-minute wait that follows a delivery, so the check at 61 minutes can tell
  // which of the two waits was applied.
  config_.failedAwaitTime = 90;
  m().StartProcess();
  m().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
  // The window ran from 10:10 to 11:10 and it is now 11:20. A single StartProcess has to pass
  // through both the preparation and the window to reach the failure.
  Reopen(80 * kMinute);  // 70 minutes after the preparation ended
  EXPECT_EQ(P().currentState, State::DeliveryFailedState);
  EXPECT_TRUE(P().isLastOrderFailed);
  EXPECT_TRUE(P().pendingRewards.empty()) << "a failed order earns nothing";
  EXPECT_EQ(analytics_->finished, std::vector<std::string>{"failure 1 0"});

  // The argument names the step the caller believes it is leaving. When the saved step is a
  // different one the call is ignored, so a late or doubled call cannot move the order twice.
  m().CheckAndMoveToNextGameplayState(State::OrderReadyState);
  EXPECT_EQ(P().currentState, State::DeliveryFailedState) << "a stale call for a step already left does nothing";

  m().CheckAndMoveToNextGameplayState(State::DeliveryFailedState);
  EXPECT_EQ(P().currentState, State::AwaitNextOrderState);
  EXPECT_EQ(P().currentStateEndTime - P().currentStateStartTime, 90 * kMinute);
  Reopen(61 * kMinute);
  EXPECT_EQ(P().currentState, State::AwaitNextOrderState) << "61 minutes into a 90-minute wait makes no order";
  // 61 and 30 minutes make 91, one past the wait of 90 that began when the failure was left.
  Reopen(30 * kMinute);
  EXPECT_EQ(P().currentState, State::OrderReceivedState);
  EXPECT_EQ(P().orderId, 2);
  EXPECT_EQ(OrderSteps(), (std::vector<std::string>{"order_received ord_1", "order_preparing ord_1",
                                                    "order_failed ord_1", "order_received ord_2"}));
}

TEST_F(VoredManagerTest, TheAlarmsMoveTheOrderOnWhileTheGameIsOpenAndRepeatedEntriesChangeNothing) {
  m().StartProcess();
  m().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
  // StartProcess runs on each entry to the map, so with the order already accepted it must neither
  // restart the preparation nor hand out a new order.
  for (int i = 0; i < 3; ++i) m().StartProcess();
  EXPECT_EQ(P().currentState, State::PreparationState);
  EXPECT_EQ(P().currentStateStartTime, kMonday10);
  EXPECT_EQ(P().orderId, 1);

  now_ += 10 * kMinute + 1;
  Step(2, 1.0f / 60.0f);
  EXPECT_EQ(P().currentState, State::OrderReadyState);
  // The window closes 70 minutes after the order was accepted, and the clock now stands one second
  // past that. Both moves are made by alarms, with no StartProcess in between.
  now_ += 60 * kMinute;
  Step(2, 1.0f / 60.0f);
  EXPECT_EQ(P().currentState, State::DeliveryFailedState);
}

// By the lengths the other tests show, a wait of 60 minutes, a preparation of 10 and a window of
// 60 make 130 minutes. Two hours left are too few for that, three are enough.
TEST_F(VoredManagerTest, APausedDayWaitsUntilAWholeOrderFitsInWhatIsLeft) {
  const struct {
    int64_t hoursLeft;
    State expected;
  } rows[] = {{2, State::EventPausedSate}, {3, State::AwaitNextOrderState}};
  for (const auto& row : rows) {
    engine::PlayerPrefs::ResetForTests();
    VoredEventProgressionData p;
    p.currentActiveDay = kMonday0;
    p.currentState = State::EventPausedSate;
    // The paused day is saved before Make() and StartProcess, so the new run finds it as if the
    // game had been closed during the pause.
    VoredProgress::SetProgress(p);
    now_ = kMonday0 + kDay - row.hoursLeft * kHour;
    Make();
    m().StartProcess();
    EXPECT_EQ(P().currentState, row.expected) << row.hoursLeft << " h left";
  }
}

TEST_F(VoredManagerTest, AnOrderAsksForDistinctFoodsAndNoneWhenTooFewExist) {
  config_.maxFoodAvailable = 2;
  // Asking for more foods than exist gives an empty list, not a shorter one or one with repeats.
  EXPECT_TRUE(m().GetRandomUniqueFoodId(3).empty());
  config_.maxFoodAvailable = 3;
  std::vector<int32_t> ids = m().GetRandomUniqueFoodId(3);
  // With three foods to choose from, each must appear once. The order they are drawn in is not
  // part of the promise, so the list is sorted before it is compared.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2}));
}

// --- Smileys, milestones, rewards ---

TEST_F(VoredManagerTest, SmileysFollowTheShareOfTheWindowLeft) {
  const struct {
    // Seconds since a 3600-second window opened. After 720 s exactly 80 % is left, which falls to
    // the 4-smiley step, and after 3600 s nothing is left and nothing is given, although the last
    // step starts at 0.
    int64_t secondsIn;
    int smileys;
  } rows[] = {{360, 5}, {720, 4}, {3240, 3}, {3600, 0}};  // 90, 80, 10 and 0 % left
  for (const auto& row : rows)
    EXPECT_EQ(m().GetSmilyToGive(now_ - row.secondsIn, 60), row.smileys) << row.secondsIn << " s into the window";
  config_.voredEventSmileyReductionData.clear();
  EXPECT_EQ(m().GetSmilyToGive(now_, 60), 0);
}

TEST_F(VoredManagerTest, EachDeliveryBooksOneMilestoneAndEveryRewardWaitingIsPaidOnceBeforeTheNextDay) {
  m().StartProcess();
  m().SetRewardsAndSmiley(3, 1);
  // The count goes from 3 to 11 and passes both 5 and 10, but only the milestone at 5 is booked.
  // The one at 10 comes with the next delivery, even though that one adds no smileys.
  m().SetRewardsAndSmiley(8, 1);  // 11: passes both milestones
  EXPECT_EQ(P().completedMilestone, std::vector<int32_t>{5}) << "one milestone a delivery";
  m().SetRewardsAndSmiley(0, 1);
  EXPECT_EQ(P().completedMilestone, (std::vector<int32_t>{5, 10}));
  EXPECT_TRUE(m().IsEventCompleted());
  EXPECT_FALSE(m().GetMilestoneReward(99)) << "every milestone reached is completed";
  // Three deliveries and two milestones. A delivery's reward is booked ahead of the milestone it
  // reaches, which is the order they are paid in below. Deliveries carry the order number as their
  // tag, milestones "ms_" and their place.
  EXPECT_EQ(P().pendingRewards.size(), 5u) << "nothing booked earlier is overwritten";

  Reopen(kMinute);
  std::vector<std::string> paid;
  for (const Grant& g : rewards_->granted) paid.push_back(g.id + " " + g.tag);
  EXPECT_EQ(paid, (std::vector<std::string>{"gp_3 1", "gp_3 1", "ms_a ms_1", "gp_3 1", "ms_b ms_2"}));
  // Five entries wait at first and each leaves the saved list before it is granted, so the grants
  // see 4, 3, 2, 1 and 0. A game that stops halfway through therefore cannot pay the same entry
  // again.
  for (size_t i = 0; i < rewards_->granted.size(); ++i)
    EXPECT_EQ(rewards_->granted[i].pendingSaved, 4 - i) << "grant " << i << " was written off before it was paid";
  EXPECT_EQ(P().prevMileStoneNum, 11);
  EXPECT_EQ(P().smilyReceived, 0);

  Reopen(kMinute);
  EXPECT_EQ(rewards_->granted.size(), 5u) << "nothing is paid twice";
}

TEST_F(VoredManagerTest, ADeliveryReportsItsSecondsAndSmileysAndTheDaysFinishedOrder) {
  ReadyOrder();
  // 61 seconds in: the analytics report the full seconds, while timeSpent keeps whole minutes, so
  // 61 becomes 1.
  now_ = P().currentStateStartTime + 61;
  m().CheckAndMoveToNextGameplayState(State::OrderReadyState);
  EXPECT_EQ(P().timeSpent, 1);
  // Refers into the vector of sent events, so it is read before Reopen, whose events could move
  // the vector's storage.
  const Sent& last = analytics_->sent.back();
  EXPECT_EQ(last.metric1, 61);
  EXPECT_EQ(last.metric2, 5);
  EXPECT_EQ(last.attrib1, "ord_1");
  EXPECT_EQ(last.attrib3, "order_delivered");
  EXPECT_EQ(analytics_->finished, std::vector<std::string>{"success 1 5"});

  Reopen(kMinute);
  EXPECT_EQ(P().currentState, State::DeliverySuccessState) << "the outcome waits for its screen";
  EXPECT_EQ(rewards_->granted.size(), 2u) << "the delivery and the milestone at 5";
  EXPECT_EQ(P().pendingRewards.size(), 0u) << "re-entering the delivered step books nothing again";
}

// --- The reminder left on leaving the game, the icon's tap ---

struct Reminder {
  int id;
  std::string title, message;
  int seconds;
  // Lets whole lists of reminders be compared at once, with the message text included.
  bool operator==(const Reminder&) const = default;
};

// GoogleTest prints a mismatch through this operator, which it finds because it stands in the same
// namespace as Reminder.
std::ostream& operator<<(std::ostream& out, const Reminder& r) {
  return out << r.id << " \"" << r.title << "\" in " << r.seconds << " s";
}

class VoredReminderTest : public VoredManagerTest {
 protected:
  void SetUp() override {
    VoredManagerTest::SetUp();
    // Set after the base SetUp has built the manager, which works because the manager reads the
    // config through a function at each call.
    config_.enableNotification = true;
    config_.orderReceivedNotification = {"voredNextOrderTitle", "voredNextOrderText"};
    config_.orderReadyNotification = {"voredReadyTitle", "voredReadyText"};
    config_.orderAboutToFail = {"voredHurryTitle", "voredHurryText"};
  }
  // What leaving the game now schedules.
  std::vector<Reminder> Leave() {
    std::vector<Reminder> sent;
    // The callback writes into the local list by reference. The reminders are declared after the
    // list and so are destroyed before it.
    VoredEventNotificationManager reminders(
        m(), [&](int id, const std::string& title, const std::string& message, int seconds) {
          sent.push_back({id, title, message, seconds});
        });
    reminders.SetVoredNotification();
    return sent;
  }
  // The day's first order, accepted: its preparation has just begun.
  void Preparing() {
    m().StartProcess();
    m().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
    ASSERT_EQ(P().currentState, State::PreparationState);
  }
};

// The delivery reminder is due 5 minutes before the window closes: with 20 minutes left it comes
// in 15, and with 4 left its moment has passed, so none is sent. The other two are due when their
// step ends, and a preparation exactly at its end leaves none either.
TEST_F(VoredReminderTest, LeavingTheGameSchedulesTheReminderOfTheStepInForceAtItsMoment) {
  const struct {
    const char* what;
    std::function<void()> reach;
    std::vector<Reminder> expected;
  } cases[] = {
      {"an order waits to be accepted", [this] { m().StartProcess(); }, {}},
      {"3 minutes into a 10-minute preparation",
       [this] {
         Preparing();
         now_ += 3 * kMinute;
       },
       {{5002, "voredReadyTitle", "voredReadyText", 7 * 60}}},
      {"20 minutes of the delivery window left",
       [this] {
         ReadyOrder();
         now_ = P().currentStateEndTime - 20 * kMinute;
       },
       {{5003, "voredHurryTitle", "voredHurryText", 15 * 60}}},
      {"4 minutes of the delivery window left",
       [this] {
         ReadyOrder();
         now_ = P().currentStateEndTime - 4 * kMinute;
       },
       {}},
      {"the wait for the next order after a delivery",
       [this] {
         ReadyOrder();
         // Delivers the order, and the next call leaves the outcome. The 60-minute wait begins
         // there, so 10 minutes later 50 remain.
         m().CheckAndMoveToNextGameplayState(State::OrderReadyState);
         m().CheckAndMoveToNextGameplayState(State::DeliverySuccessState);
         ASSERT_EQ(P().currentState, State::AwaitNextOrderState);
         now_ += 10 * kMinute;
       },
       {{5001, "voredNextOrderTitle", "voredNextOrderText", 50 * 60}}},
      {"a preparation whose end has passed unseen",
       [this] {
         Preparing();
         now_ += 10 * kMinute;
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The saved day is cleared and the clock set back before Make(), so each case begins as a
    // first start and nothing carries over from the case before it.
    prefs_->DeleteAll();
    now_ = kMonday10;
    Make();
    c.reach();
    EXPECT_EQ(Leave(), c.expected);
  }
}

TEST_F(VoredReminderTest, NoReminderIsLeftWhenTheRecordForbidsThemOrTheDayIsNotRunning) {
  Preparing();
  config_.enableNotification = false;
  EXPECT_TRUE(Leave().empty()) << "reminders switched off";

  config_.enableNotification = true;
  online_ = false;
  m().StartProcess();
  ASSERT_EQ(m().currentState(), VoredEventState::OfflineState);
  EXPECT_TRUE(Leave().empty()) << "offline";

  online_ = true;
  playerLevel_ = 1;
  m().StartProcess();
  ASSERT_EQ(m().currentState(), VoredEventState::LockedState);
  EXPECT_TRUE(Leave().empty()) << "locked";

  // The saved order is still in preparation, but a new manager has not judged the event yet, so it
  // leaves no reminder until StartProcess has run. The one reminder at the end also shows that the
  // order outlived the offline and the locked spell.
  Make();
  playerLevel_ = 6;
  EXPECT_TRUE(Leave().empty()) << "not evaluated yet in this run";
  m().StartProcess();
  EXPECT_EQ(Leave().size(), 1u);
}

// A notification that arrives while the game runs is logged with its id for
// as long as the reminders live; none is logged once they are gone.
TEST_F(VoredReminderTest, ANotificationArrivingWhileTheGameRunsIsLoggedWithItsIdWhileTheRemindersLive) {
  // Declared outside the inner block so that it outlives the reminders and can still deliver a
  // notification after they are gone.
  platform::ScriptedAndroidPlatform phone;
  platform::LocalNotification ready;
  ready.id = 5002;
  platform::LocalNotification hurry;
  hurry.id = 5003;
  engine::LogCapture log;
  {
    VoredEventNotificationManager reminders(m(), [](int, const std::string&, const std::string&, int) {});
    phone.Receive(ready);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Received notification with ID: 5002"));
  }
  phone.Receive(hurry);
  EXPECT_FALSE(log.Contains("Received notification with ID: 5003")) << "the reminders are gone";
  // Both notifications did arrive, so the absent log line for the second is due to the reminders'
  // end and not to a lost delivery.
  EXPECT_EQ(phone.received.size(), 2u);
}

TEST_F(VoredManagerTest, TheIconsTapReportsTheButtonWithWhereThePlayerWasAndClearsTheSharedValues) {
  const struct {
    const char* scene;
    const char* location;
  } cases[] = {{"MainMenu", "home screen"}, {"City3", "level screen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::SceneManager::RegisterScene(c.scene, [] {});
    engine::SceneManager::LoadScene(c.scene);
    // Lets the scene change take effect before the tap asks where the player is.
    Step();
    // Fills the event's analytics slots with an order's values, and the next two lines leave
    // values in the shared Global fields. The tap has to clear both, or they would be sent along
    // with the button's event.
    m().analytics().TrackVoredOrder(61, 5, 2, kOrderDelivered);
    Global::CustomMatric3 = 7;
    Global::CustomAttrib4 = "left over";
    m().analytics().TrackVoredBtnClick();
    ASSERT_EQ(analytics_->sent.back().name, contracts::AnalyticsEventName::ui_btn_click);
    EXPECT_EQ(analytics_->sent.back().metric1, 0) << "the order's values do not ride along";
    EXPECT_EQ(analytics_->sent.back().attrib1, "");
    EXPECT_EQ(Global::CustomAttrib1, "vored");
    EXPECT_EQ(Global::CustomAttrib2, c.location);
    EXPECT_EQ(Global::CustomMatric3, 0);
    EXPECT_EQ(Global::CustomAttrib4, "");
  }
}

// --- The saved day ---

TEST_F(VoredManagerTest, AnUnreadableSavedDayGivesAFreshOneAndIsKeptAside) {
  // Raw text that is not JSON, put under the progress key after the manager was built. The fresh
  // day is saved under that same key, so the old text can survive only under a second one.
  kProgressKey.SetString("{not json");
  m().StartProcess();
  EXPECT_EQ(kUnreadableProgressKey.GetString(), "{not json");
  EXPECT_EQ(P().currentActiveDay, kMonday0) << "a fresh day began";
}

TEST_F(VoredManagerTest, ANewDaysRecordKeepsTheScreensFlagsAndWhatIsStillOwed) {
  VoredEventProgressionData p;
  p.isAnnouncementPopupShown = true;
  p.isInfoPopupShown = true;
  p.currentMileStoneNum = 7;
  p.completedMilestone = {5};
  // Rewards already earned are not part of the day: the reset clears the count and the completed
  // milestones but keeps this list, so they can still be paid on the new day.
  p.pendingRewards = {{"gp_3", false, "3"}};
  p.ResetEventParameter();
  EXPECT_TRUE(p.isAnnouncementPopupShown);
  EXPECT_TRUE(p.isInfoPopupShown);
  EXPECT_EQ(p.currentMileStoneNum, 0);
  EXPECT_TRUE(p.completedMilestone.empty());
  EXPECT_EQ(p.pendingRewards.size(), 1u);
}

TEST_F(VoredManagerTest, ARestoredCloudDayIsBroughtIntoRangeAndAnUnreadableOneLeavesTheDevicesDay) {
  m().StartProcess();
  const VoredEventProgressionData before = P();
  VoredProgress::RestoreProgress("[1,2");
  EXPECT_EQ(P().currentActiveDay, before.currentActiveDay);
  // Taken after the first day was started and the unreadable text refused, so that only uploads
  // asked for by the restore below would show as a difference.
  const int saves = cloud_->saves;
  // Readable JSON with values out of range. The unknown state 12 becomes the wait for the next
  // order, the count of -4 becomes 0 and the pending entry without a reward id is dropped, while
  // the order number and the entry for gp_3 stay as they are.
  VoredProgress::RestoreProgress(
      R"({"currentActiveDay":1704067200,"currentState":12,"currentMileStoneNum":-4,"orderId":3,)"
      R"("pendingRewards":[{"rewardId":"","isMilestone":false,"trackingTag":"1"},{"rewardId":"gp_3","isMilestone":false,"trackingTag":"2"}]})");
  const VoredEventProgressionData restored = P();
  EXPECT_EQ(restored.currentState, State::AwaitNextOrderState);
  EXPECT_EQ(restored.currentMileStoneNum, 0);
  EXPECT_EQ(restored.orderId, 3);
  EXPECT_EQ(restored.pendingRewards, (std::vector<VoredPendingReward>{{"gp_3", false, "2"}}));
  EXPECT_EQ(cloud_->saves, saves) << "a restore asks for no second upload";
}

// Needs no fixture, since it only parses text. A member the JSON names replaces its default
// (awaitTime becomes 30) and one it leaves out keeps it (deliveryTime stays 60), while text that
// is no JSON record gives an empty optional.
TEST(VoredConfigTest, ARecordLeavingOutMembersKeepsTheirDefaultsAndItsListsReadEmpty) {
  const std::optional<VoredEventFirebaseData> record =
      engine::FromJson<VoredEventFirebaseData>(R"({"enableFeature":true,"awaitTime":30})");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->enableFeature);
  EXPECT_EQ(record->awaitTime, 30);
  EXPECT_EQ(record->deliveryTime, 60);
  EXPECT_EQ(record->unlockAtXp, 6);
  EXPECT_EQ(record->deliveryReward, "gp_3");
  EXPECT_EQ(record->orderAboutToFail.notificationTitle, "Order About T Fail");
  EXPECT_TRUE(record->voredEventData.empty());
  EXPECT_TRUE(record->voredEventSmileyReductionData.empty());
  EXPECT_FALSE(engine::FromJson<VoredEventFirebaseData>("not a record"));
}

}  // namespace
}  // namespace events::vored
