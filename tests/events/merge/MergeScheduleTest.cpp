// The merge events' schedule on a held clock: the first event at once, the
// cool-down's boundary, NewEventFirst against OldEventFirst, disabled and
// switched-off ids, an event dropped by live ops force-closed, the end time
// (duration or extension), and the end flow's choice of screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "events/merge/port/EventSchedule.h"

namespace Corvane::Modules::MergeEvent {
namespace {

using Progression::Modals::EventStatus;
using Progression::Modals::MergeEventProgression;
using Progression::Modals::RewardStatus;

// Stamps are in seconds while durations, cool-downs and the deal's threshold are in minutes, hence
// the factors of 60 in the tests.
constexpr int64_t kNoon = 1'800'000'000;  // a stamp to count from

// An event of 4320 minutes, which is three days or 259200 seconds. Milestone 1 needs no tokens,
// sticker 3 needs 50 and milestone 2 needs 100; the tests rely on these ids and prices.
EventMeta Meta(uint8_t id, int levels = 3) {
  EventMeta m;
  m.id = id;
  m.duration = 4320;
  m.levels.levels.resize(static_cast<size_t>(levels));
  // Takes the reward by value, fills it and returns it, so one lambda serves both reward types.
  const auto reward = [](auto r, int rewardId, int tokens) {
    r.id = rewardId;
    r.counts = 1;
    r.tokenRequired = tokens;
    return r;
  };
  m.rewards.milestones = {reward(MilestoneReward{}, 1, 0), reward(MilestoneReward{}, 2, 100)};
  m.rewards.special = {reward(SpecialReward{}, 3, 50)};
  return m;
}

class MergeScheduleTest : public testing::Test {
 protected:
  MergeScheduleTest() {
    core_.isActive = true;
    // Event 7 has metadata below but is switched off here, so only its status can keep it from
    // being chosen.
    core_.eventStatus = {{3, "", true}, {5, "", true}, {7, "", false}};
    events_ = {Meta(3), Meta(5), Meta(7)};
  }
  // Schedules built here work on the fixture's own settings, record and clock, so a test may
  // change core_ or now_ after building one and the schedule sees it. Each save adds its cloud
  // flag to saves_. The fixture must outlive the schedule.
  EventSchedule Schedule() {
    return EventSchedule(
        {core_, extension_, energy_, events_, progression_}, [this] { return now_; },
        [this](bool cloud) { saves_.push_back(cloud); });
  }
  // Plays `id` from `start` and ends it at `end`.
  void Played(uint8_t id, int64_t start, int64_t end) {
    EventSchedule s = Schedule();
    s.AddNewEventInGameProgression(*s.MetaOf(id));
    progression_.GetCurrentEventProgression()->eventStartedOn = start;
    progression_.GetCurrentEventProgression()->eventEndsOn = end;
    // Expiring comes last because it clears the current event; the stamps could not be set through
    // GetCurrentEventProgression after it.
    progression_.ExpireCurrentEvent();
  }

  MergeEventLiveOpsInfo core_;
  ExtensionDealLiveOpsInfo extension_;
  EnergySystem::LiveOps::LiveOpsSettings energy_;
  std::vector<EventMeta> events_;
  MergeEventProgression progression_;
  int64_t now_ = kNoon;
  std::vector<bool> saves_;
};

// GetActiveEventId only chooses and does not start anything, which is why the cases can share one
// empty record. With 7 switched off, newest first gives 5 and oldest first gives 3. An id of 0
// comes with no metadata, so the pointer is tested before use.
TEST_F(MergeScheduleTest, TheFirstEventAtOnceByPriorityAndNeverADisabledOrSwitchedOffOne) {
  struct Case {
    EventSequence priority;
    std::vector<uint8_t> disabled;
    uint8_t chosen;
  };
  for (const Case& c : {Case{EventSequence::NewEventFirst, {}, 5}, Case{EventSequence::OldEventFirst, {}, 3},
                        Case{EventSequence::NewEventFirst, {5}, 3}, Case{EventSequence::OldEventFirst, {3, 5}, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.chosen));
    core_.eventPriority = c.priority;
    core_.disableEventsForNewTrigger = c.disabled;
    const ActiveEvent active = Schedule().GetActiveEventId();
    EXPECT_EQ(active.id, c.chosen);
    EXPECT_EQ(active.changed, c.chosen != 0);
    EXPECT_EQ(active.meta ? active.meta->id : 0, c.chosen);
  }
  core_.isActive = false;
  EXPECT_EQ(Schedule().GetActiveEventId().id, 0) << "all events switched off";
}

TEST_F(MergeScheduleTest, TheNextEventWaitsForTheCoolDownFromTheLastEnd) {
  Played(5, kNoon - 3 * 86400, kNoon);
  struct Case {
    int64_t after;
    uint8_t offered;
  };
  // The default cool-down is 1440 minutes, or 86400 seconds, counted from the last event's end. At
  // 86399 nothing is offered; at exactly 86400 event 3 is.
  for (const Case& c : {Case{1440 * 60 - 1, 0}, Case{1440 * 60, 3}}) {
    SCOPED_TRACE(c.after);
    now_ = kNoon + c.after;
    EXPECT_EQ(Schedule().GetActiveEventId().id, c.offered);
  }
  Played(3, kNoon, kNoon + 100);
  // Ten days is far beyond the cool-down, so waiting cannot be the reason for the 0: events 3 and
  // 5 are played and 7 is off.
  now_ = kNoon + 10 * 86400;
  EXPECT_EQ(Schedule().GetActiveEventId().id, 0) << "each id is played once";
}

TEST_F(MergeScheduleTest, ARunningEventKeepsGoingUntilLiveOpsDropItThenItIsForceClosed) {
  EventSchedule s = Schedule();
  s.AddNewEventInGameProgression(*s.MetaOf(5));
  EXPECT_EQ(saves_, std::vector<bool>{false}) << "started: saved on the device";
  core_.disableEventsForNewTrigger = {5};
  ActiveEvent active = s.GetActiveEventId();
  EXPECT_EQ(active.id, 5) << "disabling new starts leaves a running event alone";
  EXPECT_FALSE(active.changed);

  // Event 5 is now absent from the list rather than marked off. The schedule answers with id 0 and
  // changed set, but the event is closed only when ForceClosedEvent is called.
  core_.eventStatus = {{3, "", true}};
  active = s.GetActiveEventId();
  EXPECT_EQ(active.id, 0);
  EXPECT_TRUE(active.changed);
  // Moves the clock so that the closing time differs from the start, and the end stamp below can
  // only come from the moment of closing.
  now_ += 600;
  s.ForceClosedEvent();
  // Closing clears the current event, so the entry has to be found by id.
  EXPECT_EQ(progression_.GetEventById(5)->Status(), EventStatus::ForceClosed);
  EXPECT_EQ(progression_.GetEventById(5)->eventEndsOn, now_) << "the cool-down counts from the closing";
  EXPECT_EQ(saves_.back(), true) << "closing saves the cloud copy too";
}

TEST_F(MergeScheduleTest, TheEndTimeIsTheDurationOrTheExtensionAndExpiryComesAtIt) {
  EventSchedule s = Schedule();
  s.AddNewEventInGameProgression(*s.MetaOf(3));
  Progression::Modals::MergeEvent& e = *progression_.GetCurrentEventProgression();
  s.PrepareForEventEndTime();
  EXPECT_EQ(e.eventEndsOn, kNoon + 4320 * 60);
  // One second before the end the event still runs; at the end second itself it counts as expired.
  now_ = kNoon + 4320 * 60 - 1;
  EXPECT_FALSE(s.CheckCurrentEventExpiry());
  now_ += 1;
  EXPECT_TRUE(s.CheckCurrentEventExpiry());
  // An extension is counted from the moment it was taken and not from the start: 2880 minutes add
  // 172800 seconds to now_. The expiry check works out eventEndsOn again by itself, so no new
  // PrepareForEventEndTime call is needed.
  e.eventExtendedOn = now_;
  e.eventExtensionMinutes = 2880;
  EXPECT_FALSE(s.CheckCurrentEventExpiry());
  EXPECT_EQ(e.eventEndsOn, now_ + 2880 * 60);
}

TEST_F(MergeScheduleTest, TheEndFlowOpensTheRightScreen) {
  struct Case {
    const char* what;
    int unclaimed;    // milestones made Unclaimed
    bool allClaimed;  // every reward Claimed
    int nextLevel;    // 4: all three levels played
    bool dealActive;
    int64_t endedMinutesAgo;
    EndScreen screen;
  };
  // The order of the questions matters: unclaimed rewards win over an open deal, then all levels
  // played or all rewards claimed means complete. Only with levels and rewards left does the deal
  // count, and with a threshold of 30 minutes an end 10 minutes ago is inside its window and 45 is
  // outside.
  const Case cases[] = {
      {"unclaimed rewards first", 2, false, 2, true, 0, EndScreen::PendingRewards},
      {"locked rewards, all played", 0, false, 4, true, 0, EndScreen::EventComplete},
      {"nothing left at all", 0, true, 2, true, 0, EndScreen::EventComplete},
      {"levels pending, the deal in its window", 0, false, 2, true, 10, EndScreen::EventExtension},
      {"levels pending, past the window", 0, false, 2, true, 45, EndScreen::EventExpire},
      {"levels pending, no deal", 0, false, 2, false, 10, EndScreen::EventExpire},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass starts event 3 again, so the record of the pass before has to go first.
    progression_ = MergeEventProgression{};
    extension_.isActive = c.dealActive;
    extension_.thresholdForTrigger = 30;
    now_ = kNoon;
    EventSchedule s = Schedule();
    s.AddNewEventInGameProgression(*s.MetaOf(3));
    Progression::Modals::MergeEvent& e = *progression_.GetCurrentEventProgression();
    e.eventEndsOn = kNoon - c.endedMinutesAgo * 60;
    e.nextLevel = c.nextLevel;
    // Milestone ids start at 1, so a count of 2 unlocks ids 1 and 2, the two that Meta creates.
    for (int i = 0; i < c.unclaimed; ++i) e.UnlockMilestone(i + 1);
    if (c.allClaimed) {
      e.CollectMilestone(1);
      e.CollectMilestone(2);
      e.CollectSpecialReward(3, RewardStatus::Claimed);
    }
    EXPECT_EQ(s.EndFlowScreen(), c.screen);
  }
}

TEST_F(MergeScheduleTest, PendingRewardsAreThoseEarnedAndNotCollectedAndTheStartingEnergyIsGivenOnce) {
  energy_.isActive = true;
  energy_.defaultCount = 12;
  EventSchedule s = Schedule();
  s.AddNewEventInGameProgression(*s.MetaOf(3));
  Progression::Modals::MergeEvent& e = *progression_.GetCurrentEventProgression();
  // With 60 tokens, milestone 1 (0) and sticker 3 (50) are earned but milestone 2 (100) is not, so
  // being unlocked alone does not make a reward pending.
  e.token = 60;
  e.UnlockMilestone(1);
  e.UnlockMilestone(2);  // unlocked but not yet earned by tokens
  e.CollectSpecialReward(3, RewardStatus::Unclaimed);
  std::vector<int> ids;
  for (const GenericRewardData& r : s.GetUnclaimRewardInfo()) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 3})) << "milestone 1, then sticker 3";

  s.GiveOneTimePerEventData();
  EXPECT_EQ(e.energy.balance, 12u);
  // Set to a value other than the 12 just given, so a second gift would show. The balance must
  // stay at 3, or a player could get the starting energy back by spending it.
  e.energy.balance = 3;
  s.GiveOneTimePerEventData();
  EXPECT_EQ(e.energy.balance, 3u) << "once per event";
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent
