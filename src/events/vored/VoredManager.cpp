/*
 * Carries the event through its day on the saved progress record. StartProcess pays what is owed,
 * picks the event's state and, on a running day, enters the saved order step again. ChangeState
 * leaves the old step, saves the new one, fills in its data through InitState and lets EnterState
 * start a timer or move straight on. Methods load a copy of the record, alter it and save it back,
 * so a copy must be saved before calling another method that loads the record, and not again
 * afterwards.
 */
#include "events/vored/VoredManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "engine/text/DateTime.h"
#include "events/vored/VoredProgress.h"
#include "state/experience/PlayerExperience.h"

namespace events::vored {

namespace {

using State = VoredGamePlayState;

constexpr int64_t kDay = 86'400;

// Config durations are minutes with fractions, while the clock is in whole seconds. The result is
// rounded to the nearest second: 0.5 gives 30 and 1.51 gives 91.
int64_t Minutes(float minutes) { return static_cast<int64_t>(std::llround(double{minutes} * 60.0)); }

bool HasRewards(const std::string& id) {
  return !id.empty() && !contracts::Get<contracts::Rewards>().GetRewardData(id).empty();
}

}  // namespace

VoredWorld VoredWorld::Game() {
  VoredWorld w;
  w.now = [] { return LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds(); };
  w.online = [] {
    return MenuSystem::CheckInternetConnection() && contracts::Get<contracts::Session>().isServerTimeFetched();
  };
  w.playerLevel = [] { return PlayerExperience::PL(); };
  w.config = [] { return VoredEventFirebaseDataHandler::Current(); };
  // The world's random promises both ends, so the upper bound is raised by one for Range, which
  // leaves its integer maximum out.
  w.random = [](int lo, int hi) { return engine::Random::Range(lo, hi + 1); };
  w.enableAnnouncement = [] {
    PopUpManager::set_IsVoredEventAnnouncementPopupEnableForUser(true);
    contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
  };
  return w;
}

VoredManager::VoredManager(VoredWorld world) : world_(std::move(world)) {}

VoredManager::~VoredManager() = default;

// --- The event's states ---

bool VoredManager::IsMilestoneRewardsAvailable() const {
  // Goes through the whole week, not just today's entry: one milestone without a reward on any
  // weekday keeps the event closed on all of them.
  const VoredEventFirebaseData config = world_.config();
  for (const VoredEventData& day : config.voredEventData)
    for (const VoredEventMilestoneData& milestone : day.voredEventMilestoneData)
      if (!HasRewards(milestone.mileStoneReward)) {
        const std::string why = "[Vored Event] the milestone reward \"" + milestone.mileStoneReward + "\" of weekday " +
                                std::to_string(day.eventActiveDay) + " names no reward; the event stays closed";
        if (why != lastRefused_) engine::Log::Warning(why);
        lastRefused_ = why;
        return false;
      }
  // Forgetting the last refusal once the record is good lets the same fault be logged again if it
  // comes back later.
  lastRefused_.clear();
  return true;
}

bool VoredManager::IsLocked() const {
  const VoredEventFirebaseData config = world_.config();
  // The cheap tests come first, so a disabled event or a player below the level neither looks up
  // rewards nor logs a refusal.
  if (!config.enableFeature || world_.playerLevel() < config.unlockAtXp) return true;
  return !IsMilestoneRewardsAvailable();
}

bool VoredManager::IsOfflineValid() const { return !world_.online(); }

// Together with IsResetValid this splits all cases in two: no day or a day that is over needs a
// reset, anything else is running. The last second belongs to the running side, so for a day
// starting at 172,800 the instant 259,200 still runs and 259,201 does not. Change both comparisons
// together, or StartProcess could find neither state valid.
bool VoredManager::IsRunningValid() const {
  const int64_t day = VoredProgress::Progress().currentActiveDay;
  return day != 0 && world_.now() <= day + kDay;
}

bool VoredManager::IsResetValid() const {
  const int64_t day = VoredProgress::Progress().currentActiveDay;
  return day == 0 || world_.now() > day + kDay;
}

// Wider than IsEventActive: a lost connection still counts as running here.
bool VoredManager::IsRunningState() const {
  return currentState_ == VoredEventState::EventRunningState || currentState_ == VoredEventState::OfflineState;
}

// Runs a second time only after a reset. The first pass stores the new day and reports
// EventResetState, the second finds that day running, starts its timers and reports again.
// Listeners of eventStateUpdated are therefore called twice when a day begins.
void VoredManager::StartProcess() {
  for (;;) {
    // Comes before the lock and connection checks, so rewards already earned are paid even if the
    // event is now locked, offline or past its day.
    DistributePendingRewards();
    if (IsLocked()) {
      engine::Log::Info("Vored event is disabled");
      currentState_ = VoredEventState::LockedState;
    } else if (IsOfflineValid()) {
      currentState_ = VoredEventState::OfflineState;
    } else if (IsRunningValid()) {
      engine::Log::Info("Vored event is running");
      currentState_ = VoredEventState::EventRunningState;
      StartEventTimer();
      CheckAndSetState();
    } else if (IsResetValid()) {
      currentState_ = VoredEventState::EventResetState;
      StartNewDay();
    }
    eventStateUpdated.Invoke();
    // The new day makes the running state valid.
    if (currentState_ != VoredEventState::EventResetState) return;
  }
}

void VoredManager::StartNewDay() {
  VoredEventProgressionData progress = VoredProgress::Progress();
  progress.ResetEventParameter();
  const int64_t now = world_.now();
  // Cuts the clock back to 00:00 UTC. For 200,000 the remainder is 27,200 and the day starts at
  // 172,800. Adding kDay and taking the remainder again keeps it from going negative for instants
  // before 1970.
  const int64_t start = now - ((now % kDay) + kDay) % kDay;
  engine::Log::Info("Vored event starts at : " + engine::DateTime::FromUnixTimeSeconds(start).ToString());
  progress.currentActiveDay = start;
  // Must be saved before ChangeState, which loads the record afresh. Saving this copy afterwards
  // would put the old step back and lose the new order.
  VoredProgress::SetProgress(progress);
  // The day opens with its first order.
  ChangeState(State::OrderReceivedState);
}

void VoredManager::StartEventTimer() {
  dayAlarm_.Stop();
  const int64_t day = VoredProgress::Progress().currentActiveDay;
  if (day == 0) return;
  // The alarm spans the stored day rather than 24 hours from now, so starting it again in mid-day
  // keeps the same end. Its end runs a full evaluation.
  dayAlarm_.Start(
      day, day + kDay,
      [this] {
        if (!dayTimer.empty()) dayTimer.Invoke(GetDayTimeLeft());
      },
      [this] { StartProcess(); });
}

int64_t VoredManager::GetCurrentActiveDay() const { return VoredProgress::Progress().currentActiveDay; }

// The weekday comes from the stored day, not from the clock, so the entry stays the same until a
// new day is stored. A copy is returned because the config is local to this call and a pointer
// into it would not outlive it.
std::optional<VoredEventData> VoredManager::GetCurrentEventData() const {
  const int64_t day = GetCurrentActiveDay();
  if (day == 0) return std::nullopt;
  const VoredEventFirebaseData config = world_.config();
  const VoredEventData* entry = config.GetCurrentEventData(VoredWeekdayOf(day));
  if (!entry) return std::nullopt;
  return *entry;
}

int64_t VoredManager::GetDayTimeLeft() const {
  const int64_t day = GetCurrentActiveDay();
  if (day == 0) return 0;
  return std::max<int64_t>(0, day + kDay - world_.now());
}

void VoredManager::CheckAndEnableAnnouncementPopup() {
  if (!IsEventActive() || VoredProgress::Progress().isAnnouncementPopupShown) return;
  world_.enableAnnouncement();
}

void VoredManager::SetAnnouncementPopupShown() {
  VoredEventProgressionData progress = VoredProgress::Progress();
  if (progress.isAnnouncementPopupShown) return;
  progress.isAnnouncementPopupShown = true;
  VoredProgress::SetProgress(progress);
}

// --- The order machine ---

VoredGamePlayState VoredManager::gameplayState() const { return VoredProgress::Progress().currentState; }

// The order of the calls matters. ExitState needs the old step to be the saved one, and InitState
// must store the new start time before EnterState tests whether the timer still runs. EnterState
// may call ChangeState again, so several steps can pass within one call.
void VoredManager::ChangeState(VoredGamePlayState next) {
  ExitState(gameplayState());
  // Loaded after ExitState, which may have saved a cleared flag; an earlier copy would set that
  // flag again.
  VoredEventProgressionData progress = VoredProgress::Progress();
  progress.currentState = next;
  VoredProgress::SetProgress(progress);
  InitState(next);
  EnterState(next);
  stateChanged.Invoke(next);
}

// Skips InitState on purpose: the saved start time, order and bookings stay as they are, and only
// the timer or the overdue move is taken up again.
void VoredManager::CheckAndSetState() { EnterState(gameplayState()); }

float VoredManager::GetAwaitBasedOnLastOrder() const {
  const VoredEventFirebaseData config = world_.config();
  return VoredProgress::Progress().isLastOrderFailed ? config.failedAwaitTime : config.awaitTime;
}

float VoredManager::GetDurationBasedOnState(VoredGamePlayState state) const {
  const VoredEventFirebaseData config = world_.config();
  switch (state) {
    // The same wait the alarm runs: after a failed order a re-entry must not
    // cut the longer wait short.
    case State::AwaitNextOrderState:
      return GetAwaitBasedOnLastOrder();
    case State::PreparationState:
      return config.preparationTime;
    case State::OrderReadyState:
      return config.deliveryTime;
    default:
      return 0;
  }
}

bool VoredManager::IsStateTimerRunning() const {
  const VoredEventProgressionData progress = VoredProgress::Progress();
  // Zero marks that no timed step has begun yet.
  if (progress.currentStateStartTime == 0) return false;
  // The end is worked out from the saved start and the current config, not from
  // currentStateEndTime, so a changed duration also applies to a step already under way. A
  // 5-minute step begun at 1,000 still runs at 1,300 and is over at 1,301.
  return world_.now() <= progress.currentStateStartTime + Minutes(GetDurationBasedOnState(progress.currentState));
}

int64_t VoredManager::GetStateTimeLeft() const {
  const VoredEventProgressionData progress = VoredProgress::Progress();
  if (progress.currentStateStartTime == 0) return 0;
  const int64_t end = progress.currentStateStartTime + Minutes(GetDurationBasedOnState(progress.currentState));
  return std::max<int64_t>(0, end - world_.now());
}

// Asks whether a whole round of wait, preparation and delivery fits before the day ends. With 10,
// 20 and 30 minutes the round takes 3,600 seconds: at 22:59:59 it fits, at 23:00:00 it would end
// exactly at midnight and is refused.
bool VoredManager::CanAwaitForNextOrder() const {
  const VoredEventFirebaseData config = world_.config();
  const int64_t day = GetCurrentActiveDay();
  const int64_t whole = Minutes(GetAwaitBasedOnLastOrder() + config.preparationTime + config.deliveryTime);
  return world_.now() + whole < day + kDay;
}

bool VoredManager::IsEventCompleted() const {
  // A day without its weekday's entry has nothing to complete.
  const std::optional<VoredEventData> day = GetCurrentEventData();
  if (!day) return false;
  // Compares counts, not milestone numbers. An entry without milestones therefore counts as
  // completed at once.
  return VoredProgress::Progress().completedMilestone.size() >= day->voredEventMilestoneData.size();
}

void VoredManager::CheckAndMoveToNextGameplayState(VoredGamePlayState state) {
  if (state == gameplayState()) SetNextState(state);
}

// Goes through the pause instead of straight to the wait, because entering the pause is where
// CanAwaitForNextOrder is asked. With no room left in the day the event simply stays paused.
void VoredManager::CheckAndStartAwait() { ChangeState(State::EventPausedSate); }

std::vector<int32_t> VoredManager::GetRandomUniqueFoodId(int count) {
  const int available = world_.config().maxFoodAvailable;
  std::vector<int32_t> ids;
  // Without this test the loop below could never end, since it draws until it has enough different
  // ids.
  if (available < count) {
    engine::Log::Error("The requested number of unique random values is greater than the list size.");
    return ids;
  }
  // Repeated draws are thrown away: for a count of 3, draws of 4, 4, 17 and 9 give 4, 17, 9. Ids
  // run from 0 to one below the available number.
  while (static_cast<int>(ids.size()) < count) {
    const int id = world_.random(0, available - 1);
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

// Runs once per change of step, so whatever must not repeat on re-entry belongs here: start times,
// the order number, bookings and analytics. Each case saves its own changes.
void VoredManager::InitState(VoredGamePlayState state) {
  VoredEventProgressionData progress = VoredProgress::Progress();
  const VoredEventFirebaseData config = world_.config();
  const int64_t now = world_.now();
  switch (state) {
    case State::AwaitNextOrderState:
      progress.currentStateStartTime = now;
      // GetAwaitBasedOnLastOrder reads the failure flag from the saved record, where the last
      // delivery or failure left it.
      progress.currentStateEndTime = now + Minutes(GetAwaitBasedOnLastOrder());
      VoredProgress::SetProgress(progress);
      return;
    case State::OrderReceivedState:
      progress.orderIds = GetRandomUniqueFoodId(world_.random(1, 3));
      ++progress.orderId;
      VoredProgress::SetProgress(progress);
      analytics_.TrackVoredOrder(0, 0, progress.orderId, kOrderReceived);
      return;
    case State::PreparationState:
      progress.currentStateStartTime = now;
      progress.currentStateEndTime = now + Minutes(config.preparationTime);
      engine::Log::Info("VoredEventOrderReceivedState => prepTime: " + std::to_string(config.preparationTime) +
                        "currentTime: " + std::to_string(progress.currentStateStartTime) +
                        "endTime: " + std::to_string(progress.currentStateEndTime));
      progress.canTriggerStateAnim = true;
      VoredProgress::SetProgress(progress);
      return;
    case State::OrderReadyState:
      // The window opens when the preparation ended, not when the game saw it.
      progress.currentStateStartTime = progress.currentStateEndTime;
      // A preparation that ended at 1,600 with 5 minutes to deliver gives a window from 1,600 to
      // 1,900. A player who returns at 1,700 has 200 seconds left.
      progress.currentStateEndTime = progress.currentStateStartTime + Minutes(config.deliveryTime);
      VoredProgress::SetProgress(progress);
      analytics_.TrackVoredOrder(static_cast<int>(config.preparationTime) * 60, 0, progress.orderId, kOrderPreparing);
      return;
    case State::DeliveryFailedState:
      progress.canTriggerStateAnim = true;
      progress.isOrderDelivered = false;
      // Outlives this step: the wait that follows reads it to choose its length, and a later
      // delivery clears it.
      progress.isLastOrderFailed = true;
      VoredProgress::SetProgress(progress);
      VoredAnalytics::TrackFinishedOrder("failure", progress.orderId, 0);
      analytics_.TrackVoredOrder(0, 0, progress.orderId, kOrderFailed);
      return;
    case State::DeliverySuccessState:
      progress.canTriggerStateAnim = true;
      progress.isOrderDelivered = true;
      progress.canForceAwakeState = true;
      progress.isLastOrderFailed = false;
      // Saved before BookDelivery, which loads the record and saves its own changes. Saving this
      // copy after it would wipe the booked rewards.
      VoredProgress::SetProgress(progress);
      // Booked once, when the step begins: re-entering the step on the next
      // map entry must not book the delivery again.
      BookDelivery();
      return;
    case State::EventCompletedSate:
    case State::EventPausedSate:
      return;
  }
}

// Also catches up on time spent away. Take a preparation from 1,000 to 1,600 and a 5-minute
// delivery, with the game opened at 2,000: the preparation is over, so the order becomes ready
// with a window ending at 1,900, that has passed too, and the order fails, all in one call.
void VoredManager::EnterState(VoredGamePlayState state) {
  switch (state) {
    case State::AwaitNextOrderState:
    case State::PreparationState:
    case State::OrderReadyState:
      if (IsStateTimerRunning())
        StartStateTimer(state);
      else if (state == State::OrderReadyState)
        ChangeState(State::DeliveryFailedState);
      else
        SetNextState(state);
      return;
    case State::EventCompletedSate:
      if (!IsEventCompleted()) ChangeState(State::EventPausedSate);
      return;
    case State::EventPausedSate:
      // If no full round fits, the step stays paused; StartNewDay leaves it by opening the next
      // day with an order.
      if (CanAwaitForNextOrder()) ChangeState(State::AwaitNextOrderState);
      return;
    default:
      return;
  }
}

void VoredManager::ExitState(VoredGamePlayState state) {
  switch (state) {
    case State::AwaitNextOrderState:
    case State::PreparationState:
    case State::OrderReadyState:
      // Stops the alarm of the step being left, so it neither ticks nor ends during the next one.
      DeleteStateTimer();
      return;
    case State::DeliveryFailedState:
    case State::DeliverySuccessState: {
      VoredEventProgressionData progress = VoredProgress::Progress();
      // Saves only if the flag was set, which spares a write on each exit after a failure.
      if (progress.canForceAwakeState) {
        progress.canForceAwakeState = false;
        VoredProgress::SetProgress(progress);
      }
      return;
    }
    default:
      return;
  }
}

// The normal way out of each step. For a ready order that is a delivery; a window that runs out is
// sent to DeliveryFailedState by EnterState or the alarm and must not come through here.
void VoredManager::SetNextState(VoredGamePlayState state) {
  switch (state) {
    case State::AwaitNextOrderState:
      ChangeState(State::OrderReceivedState);
      return;
    case State::OrderReceivedState:
      ChangeState(State::PreparationState);
      return;
    case State::PreparationState:
      ChangeState(State::OrderReadyState);
      return;
    case State::OrderReadyState:
      ChangeState(State::DeliverySuccessState);
      return;
    case State::DeliveryFailedState:
    case State::DeliverySuccessState:
      ChangeState(State::AwaitNextOrderState);
      return;
    default:
      return;
  }
}

void VoredManager::DeleteStateTimer() { stateAlarm_.Stop(); }

void VoredManager::StartStateTimer(VoredGamePlayState state) {
  DeleteStateTimer();
  const VoredEventProgressionData progress = VoredProgress::Progress();
  if (progress.currentStateStartTime == 0) return;
  // Counted from the saved start, so a re-entry continues the step instead of beginning it again:
  // 10 minutes begun at 1,000 and entered again at 1,300 still end at 1,600.
  const int64_t end = progress.currentStateStartTime + Minutes(GetDurationBasedOnState(state));
  stateAlarm_.Start(
      progress.currentStateStartTime, end,
      [this] {
        if (!stateTimer.empty()) stateTimer.Invoke(GetStateTimeLeft());
      },
      [this, state] {
        // Only the step that set the alarm is moved on by it.
        if (gameplayState() != state) return;
        if (state == State::OrderReadyState)
          ChangeState(State::DeliveryFailedState);
        else
          SetNextState(state);
      });
}

// --- Smileys, milestones, rewards ---

int VoredManager::GetSmilyToGive(int64_t startTime, float totalDurationMinutes) const {
  const double seconds = static_cast<double>(world_.now() - startTime);
  // The share of the window still left, in percent. Dividing by the negative duration turns
  // elapsed time into a loss from 1: after 150 seconds of 10 minutes, 150 / -600 + 1 is 0.75, so
  // 75. A delivery after the end gives a value below zero.
  const float left = static_cast<float>(seconds / static_cast<float>(totalDurationMinutes * -60.0f) + 1.0) * 100.0f;
  return world_.config().GetSmilyBasedOnProportion(left);
}

// Returns one milestone at a time, in config order. With milestones at 5 and 10 and a total of 12,
// the first call gives 5; once 5 is saved as completed, the next gives 10.
std::optional<VoredEventMilestoneData> VoredManager::GetMilestoneReward(int milestone) const {
  const std::optional<VoredEventData> day = GetCurrentEventData();
  if (!day) return std::nullopt;
  const std::vector<int32_t> done = VoredProgress::Progress().completedMilestone;
  for (const VoredEventMilestoneData& m : day->voredEventMilestoneData)
    if (m.mileStoneNum <= milestone && std::find(done.begin(), done.end(), m.mileStoneNum) == done.end()) return m;
  return std::nullopt;
}

int VoredManager::GetTotalMilestoneInCurrentEvent() const {
  const std::optional<VoredEventData> day = GetCurrentEventData();
  if (!day || day->voredEventMilestoneData.empty()) return 0;
  // Takes the last entry as the highest, so it relies on the config listing milestones in rising
  // order.
  return day->voredEventMilestoneData.back().mileStoneNum;
}

void VoredManager::BookDelivery() {
  const VoredEventProgressionData progress = VoredProgress::Progress();
  // Still the opening of the delivery window, because the success step leaves the start time
  // untouched.
  const int64_t start = progress.currentStateStartTime;
  // Never below zero, even if the clock reads earlier than the saved start. The record gets whole
  // minutes, so 150 seconds are stored as 2, while analytics gets the seconds.
  const int64_t seconds = std::max<int64_t>(0, world_.now() - start);
  const int smileys = GetSmilyToGive(start, world_.config().deliveryTime);
  SetRewardsAndSmiley(smileys, static_cast<int>(seconds / 60));
  analytics_.TrackVoredOrder(static_cast<int>(seconds), smileys, progress.orderId, kOrderDelivered);
}

void VoredManager::SetRewardsAndSmiley(int smilyToGive, int timeSpent) {
  VoredEventProgressionData progress = VoredProgress::Progress();
  const VoredEventFirebaseData config = world_.config();
  progress.smilyReceived = smilyToGive;
  progress.timeSpent = timeSpent;
  progress.currentMileStoneNum += smilyToGive;
  progress.deliveryRewardToGive = config.deliveryReward;
  // This list is what gets paid; deliveryRewardToGive above only names the latest reward. The
  // order number becomes the entry's tracking tag.
  progress.pendingRewards.push_back({config.deliveryReward, false, std::to_string(progress.orderId)});
  // The new total is passed in because it is not saved yet. Going from 4 to 7 smileys with a
  // milestone at 5 books that milestone here, tagged ms_1 if it is the first completed.
  if (const std::optional<VoredEventMilestoneData> milestone = GetMilestoneReward(progress.currentMileStoneNum)) {
    progress.milestoneRewardToGive = milestone->mileStoneReward;
    progress.completedMilestone.push_back(milestone->mileStoneNum);
    progress.pendingRewards.push_back(
        {milestone->mileStoneReward, true, "ms_" + std::to_string(progress.completedMilestone.size())});
  }
  VoredProgress::SetProgress(progress);
  VoredAnalytics::TrackFinishedOrder("success", progress.orderId, smilyToGive);
}

// Callers have already removed the entry from the saved list, so an id without a reward is logged
// and not tried again.
void VoredManager::Grant(const VoredPendingReward& pending, int multiplier) {
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  std::vector<contracts::RewardsData> list = rewards.GetRewardData(pending.rewardId);
  if (list.empty()) {
    engine::Log::Warning("[Vored Event] the reward \"" + pending.rewardId + "\" names no reward; nothing is paid");
    return;
  }
  for (contracts::RewardsData& r : list) {
    r.trackingValue = "vored";
    r.trackingValueAttri2 = pending.trackingTag;
  }
  rewards.GiveRewards(list, false, engine::Vector3{}, true, multiplier);
}

void VoredManager::DistributePendingRewards() {
  VoredEventProgressionData progress = VoredProgress::Progress();
  // Nothing waited and nothing to settle: every map entry of a player without
  // the event would otherwise write a day and ask for a cloud copy.
  if (progress.pendingRewards.empty() && progress.smilyReceived == 0 &&
      progress.prevMileStoneNum == progress.currentMileStoneNum && progress.deliveryRewardToGive.empty() &&
      progress.milestoneRewardToGive.empty())
    return;
  progress.smilyReceived = 0;
  progress.prevMileStoneNum = progress.currentMileStoneNum;
  progress.deliveryRewardToGive.clear();
  progress.milestoneRewardToGive.clear();
  VoredProgress::SetProgress(progress);
  // One entry at a time, written off before it is paid.
  while (!progress.pendingRewards.empty()) {
    const VoredPendingReward next = progress.pendingRewards.front();
    progress.pendingRewards.erase(progress.pendingRewards.begin());
    VoredProgress::SetProgress(progress);
    Grant(next, 1);
    // Loaded again because granting can run other code that saves progress; going on with the old
    // copy would overwrite it.
    progress = VoredProgress::Progress();
  }
}

std::vector<VoredPendingReward> VoredManager::ClaimPendingRewards(bool milestones, int multiplier) {
  VoredEventProgressionData progress = VoredProgress::Progress();
  std::vector<VoredPendingReward> claimed;
  std::vector<VoredPendingReward> kept;
  // Splits the list and keeps the order on both sides. From a delivery, a milestone and a second
  // delivery, a delivery claim takes the two deliveries and leaves the milestone waiting.
  for (const VoredPendingReward& entry : progress.pendingRewards)
    (entry.isMilestone == milestones ? claimed : kept).push_back(entry);
  progress.smilyReceived = 0;
  (milestones ? progress.milestoneRewardToGive : progress.deliveryRewardToGive).clear();
  // Written off before anything is paid: a second claim, or the next map
  // entry, finds nothing of it.
  progress.pendingRewards = std::move(kept);
  VoredProgress::SetProgress(progress);
  // A multiplier of zero or less still pays each entry once.
  for (const VoredPendingReward& entry : claimed) Grant(entry, std::max(multiplier, 1));
  return claimed;
}

// Must run before ClaimPendingRewards or DistributePendingRewards, as both set smilyReceived to
// zero and nothing would be added. The count is not cleared here, so each call adds it again: 3
// smileys that raised the total from 4 to 7 raise it to 10.
void VoredManager::AddDeliverySmileysAgain() {
  VoredEventProgressionData progress = VoredProgress::Progress();
  progress.currentMileStoneNum += progress.smilyReceived;
  // Keeps the new total even if no milestone is reached; the second save below runs only when one
  // is.
  VoredProgress::SetProgress(progress);
  if (const std::optional<VoredEventMilestoneData> milestone = GetMilestoneReward(progress.currentMileStoneNum)) {
    progress.milestoneRewardToGive = milestone->mileStoneReward;
    progress.completedMilestone.push_back(milestone->mileStoneNum);
    progress.pendingRewards.push_back(
        {milestone->mileStoneReward, true, "ms_" + std::to_string(progress.completedMilestone.size())});
    VoredProgress::SetProgress(progress);
  }
}

void VoredManager::OnResetAllPlayerPrefData() {
  VoredProgress::DeleteAll();
  // The step this alarm was timing has just been deleted, so it must not go on ticking.
  DeleteStateTimer();
}

}  // namespace events::vored
