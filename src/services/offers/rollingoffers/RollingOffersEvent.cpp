/*
 * Decides whether the player takes part in this week's run and counts it down. StartProcess asks
 * CheckOfferEventStatusForUser, which continues the run saved in the progression or computes a
 * weekly window, saves its dates and joins it; StartOfferTimer reads those saved dates, so they
 * must be in place first. The timer fires the end signal through the hub, and the event manager
 * answers by clearing its active flag. Times follow the binding's clock when it has one.
 */
#include "services/offers/rollingoffers/RollingOffersEvent.h"

#include <string>

#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"

namespace offers::rollingoffers {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

WeeklyWindow ComputeWeeklyWindow(const EventDetails& details, engine::DateTime now, engine::TimeSpan& timeToAdd) {
  WeeklyWindow w;
  int d = details.eventStartDay - static_cast<int>(now.DayOfWeek());
  engine::Log::Info(engine::Format("[Rolling Offers] Current Day - {0} and liveops start day - {1}",
                                   static_cast<int>(now.DayOfWeek()), details.eventStartDay));
  engine::Log::Info(engine::Format("[Rolling Offers] Event Start Day is after {0}", d));
  engine::TimeSpan parsed;
  if (engine::TimeSpan::TryParse(details.eventStartTime, parsed)) timeToAdd = parsed;
  // With start day 5 and today 3, d is 2, a day still ahead, so it becomes -5 and the window
  // starts five days ago. With today 5 it stays 0, even before the start time.
  if (d > 0) d -= 7;
  w.dayOffset = d;
  w.start = now.Date().AddDays(d) + timeToAdd;
  engine::Log::Info("[Rolling Offers] Event Start Date - " + w.start.ToString() + " where current time is - " +
                    now.ToString());
  w.end = w.start.AddMinutes(details.eventDuration);
  engine::Log::Info("[Rolling Offers] Event End Date - " + w.end.ToString() + " where current time is - " +
                    now.ToString());
  const double minutesLeft = (w.end - now).TotalMinutes();
  // Exactly the minimum left still counts as open. The second test matters for a minimum of 0: at
  // the very end 0 minutes are left, which is not below 0, and only now < end closes the window.
  w.open = !(minutesLeft < details.minimumEventActivateDuration) && now < w.end;
  return w;
}

bool RollingOffersConditionManager::IsConditionMet(OfferUnlockConditionType type, const PlayerStanding& player) const {
  switch (type) {
    case OfferUnlockConditionType::UserXP: {
      bool met = condition_.unlockXPs.empty();
      // Both bounds belong to a range and one matching range is enough: with ranges 5 to 10 and 20
      // to 30, level 10 passes and level 15 does not.
      for (const UnlockXP& xp : condition_.unlockXPs)
        met = met || (xp.minXP <= player.level && player.level <= xp.maxXP);
      engine::Log::Info(
          engine::Format("[Rolling Offers]Is xp unlocked - {0}. Player Level - {1}", TrueFalse(met), player.level));
      return met;
    }
    case OfferUnlockConditionType::UnlockedStreets: {
      if (condition_.streetIds.empty()) return true;
      for (int id : condition_.streetIds) {
        // Streets count from 1; an id without a street has no flag to read.
        if (id < 1 || id > static_cast<int>(player.streets.size())) {
          engine::Log::Warning(engine::Format("[Rolling Offers] Street id {0} names no street; skipped", id));
          continue;
        }
        // Street 1 is flag 0; one unlocked street of the list is enough.
        if (player.streets[static_cast<size_t>(id - 1)]) return true;
      }
      return false;
    }
    case OfferUnlockConditionType::UserLTV: {
      bool met = condition_.userLTVs.empty();
      for (const UserLTV& ltv : condition_.userLTVs)
        met = met || (ltv.minLTV <= player.usdSpent && player.usdSpent <= ltv.maxLTV);
      engine::Log::Info(
          engine::Format("[Rolling Offers] Total Usd spent = {0} and Can Unlock {1}", player.usdSpent, TrueFalse(met)));
      return met;
    }
  }
  return false;
}

// Stops at the first condition that fails, so the later ones are neither checked nor logged.
bool RollingOffersConditionManager::IsUnlockConditionMet(const PlayerStanding& player) const {
  bool met = true;
  for (OfferUnlockConditionType type :
       {OfferUnlockConditionType::UserXP, OfferUnlockConditionType::UnlockedStreets, OfferUnlockConditionType::UserLTV})
    if (!IsConditionMet(type, player)) {
      met = false;
      break;
    }
  engine::Log::Info(std::string("[Rolling Offers] All Unlock Conditions Met - ") + TrueFalse(met));
  return met;
}

void RollingOffersTimerHandler::SetTimerInstance(engine::DateTime start, engine::DateTime end,
                                                 std::function<engine::DateTime()> now) {
  Stop();
  eventEndDate = end;
  now_ = now ? std::move(now) : [] { return Utilities::Scheduler::AlarmNow(); };
  // Moves the run from the server clock to the alarm's: if the device shows 12:05 when the server
  // says 12:00, the offset is five minutes and an end at 13:00 is set for 13:05. The time left is
  // still taken from now_, without the offset.
  const engine::TimeSpan offset = Utilities::Scheduler::AlarmNow() - now_();
  engine::Log::Info("[Rolling Offers] Event Start Timer - " + start.ToString() + " and Even End Timer " +
                    end.ToString());
  eventTimerInstance = Utilities::Scheduler::Schedule(
      start + offset, end + offset,
      [this](engine::TimeSpan) {
        engine::TimeSpan left = eventEndDate - now_();
        if (left < engine::TimeSpan::Zero) left = engine::TimeSpan::Zero;
        eventActiveTimer.Invoke(left);
      },
      {},
      [this] {
        // Dropped before the signal goes out, so listeners already find IsRunning false and
        // TimeLeft zero.
        eventTimerInstance.reset();
        Hub::Me().Fire(RollingOffersEndSignal{});
      },
      0.01f, true);
  // The texts show whole seconds: one update a second is enough.
  if (eventTimerInstance) eventTimerInstance->Frequency = 1.0f;
}

engine::TimeSpan RollingOffersTimerHandler::TimeLeft() const {
  if (!eventTimerInstance || !now_) return engine::TimeSpan::Zero;
  const engine::TimeSpan left = eventEndDate - now_();
  return left < engine::TimeSpan::Zero ? engine::TimeSpan::Zero : left;
}

void RollingOffersTimerHandler::Stop() {
  if (!eventTimerInstance) return;
  // Moving the pointer out marks the timer stopped at once. The callbacks hold a raw this, so they
  // are cleared before the alarm is deleted, and a stopped run fires no end signal.
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> alarm = std::move(eventTimerInstance);
  alarm->Difference = nullptr;
  alarm->OnDone = nullptr;
  alarm->DeleteAlarm();
}

RollingOffersEventManager::RollingOffersEventManager(RollingOffersManager& manager) : manager_(manager) {
  // The hub is given this object's pointer, so the destructor must undo both subscriptions. The
  // end by time and the early end share one handler.
  Hub::Me().SubscribeSignal<RollingOffersEndSignal>(this, &RollingOffersEventManager::OnEventEnd);
  Hub::Me().SubscribeSignal<RollingOffersEndedEarlySignal>(this, &RollingOffersEventManager::OnEventEnd);
}

RollingOffersEventManager::~RollingOffersEventManager() {
  Hub::Me().UnsubscribeSignal<RollingOffersEndSignal>(this, &RollingOffersEventManager::OnEventEnd);
  Hub::Me().UnsubscribeSignal<RollingOffersEndedEarlySignal>(this, &RollingOffersEventManager::OnEventEnd);
}

void RollingOffersEventManager::OnEventEnd() { isEventActive = false; }

bool RollingOffersEventManager::IsEventEndedEarly() const {
  const int offers = static_cast<int>(manager_.LiveOpsData().rollingOffersDatas.size());
  // With five offers the run is over once currentTruckId reaches 5, one past the last list
  // position. An empty chain counts as ended for an id of 0 or more.
  return manager_.ProgressionHandler().ProgressionData().currentTruckId >= offers;
}

const OffersData* RollingOffersEventManager::GetCurrentOfferData() const {
  const std::vector<OffersData>& list = manager_.LiveOpsData().rollingOffersDatas;
  const int at = manager_.ProgressionHandler().ProgressionData().nextTruckId;
  // The pointer returned goes into the record's own list, so it must not be kept past a change of
  // record.
  if (at < 0 || at >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(at)];
}

bool RollingOffersEventManager::AreRewardDataAvailable() {
  const RollingOffersBinding& b = manager_.binding();
  for (const OffersData& offer : manager_.LiveOpsData().rollingOffersDatas) {
    // One reward id without rewards blocks the whole event, and so does a missing rewardsFor
    // unless the chain is empty.
    if (!b.rewardsFor || b.rewardsFor(offer.rewardId).empty()) {
      engine::Log::Error("[Rolling Offers] Reward Data is null for reward id - " + offer.rewardId);
      return false;
    }
  }
  return true;
}

bool RollingOffersEventManager::AreOfferConditionsMet() {
  const RollingOffersBinding& b = manager_.binding();
  // The conditions of the record in use: a record delivered after the start
  // applies its own.
  const RollingOffersConditionManager conditions(manager_.LiveOpsData().unlockCondition);
  // All three results are worked out before they are combined, so each check writes its log lines
  // even when another fails. A missing internet check counts as offline, a missing player as level
  // 0 with no streets and nothing spent.
  const bool unlocked = conditions.IsUnlockConditionMet(b.player ? b.player() : PlayerStanding{});
  const bool online = b.hasInternetConnection && b.hasInternetConnection();
  const bool rewards = AreRewardDataAvailable();
  return unlocked && online && rewards;
}

WeeklyWindow RollingOffersEventManager::IsUserCurrentlyInAnyActiveEvent() {
  const RollingOffersBinding& b = manager_.binding();
  const WeeklyWindow w =
      ComputeWeeklyWindow(manager_.LiveOpsData().eventDetails, b.now ? b.now() : engine::DateTime::UtcNow(), timeToAdd);
  eventStartDate = w.start;
  eventEndDate = w.end;
  return w;
}

void RollingOffersEventManager::SaveDatesToUserProgression(const WeeklyWindow& window) {
  RollingOffersProgressionData& p = manager_.ProgressionHandler().ProgressionData();
  // Whole Unix seconds; a start other than 0 is what later marks the run as joined.
  p.eventStartDate = window.start.ToUnixTimeSeconds();
  p.eventEndDate = window.end.ToUnixTimeSeconds();
  manager_.ProgressionHandler().SaveData(true);
}

bool RollingOffersEventManager::CheckOfferEventStatusForUser() {
  const RollingOffersBinding& b = manager_.binding();
  const engine::DateTime now = b.now ? b.now() : engine::DateTime::UtcNow();
  RollingOffersProgressionHandler& progression = manager_.ProgressionHandler();
  // A saved start of 0 means no run is joined. A joined run before its saved end goes on while the
  // conditions hold, without a new window check, so the minimum of minutes does not apply to it.
  if (progression.ProgressionData().eventStartDate != 0) {
    if (now < engine::DateTime::FromUnixTimeSeconds(progression.ProgressionData().eventEndDate)) {
      engine::Log::Info("[Rolling Offers] Current Date is still below end time");
      if (IsEventEndedEarly()) {
        engine::Log::Info(
            "[Rolling Offers] Current Date is still below end time but event ended early. Returning false");
        // Returning here keeps a player who has claimed the whole chain from joining the same
        // window again below.
        return false;
      }
      if (AreOfferConditionsMet()) return true;
    } else {
      engine::Log::Info("[Rolling Offers] Current Date is not below end time. So resetting progress");
      // The old run's progress is cleared and saved before the check below, which may join a new
      // run in the same call.
      progression.ResetProgress();
      progression.SaveData(true);
    }
  }
  if (AreOfferConditionsMet()) {
    const WeeklyWindow w = IsUserCurrentlyInAnyActiveEvent();
    engine::Log::Info(std::string("[Rolling Offers] Dates are not saved. Is Event Active ") + TrueFalse(w.open));
    if (w.open) {
      SaveDatesToUserProgression(w);
      return true;
    }
  } else {
    engine::Log::Info("[Rolling Offers] No Event Unlocked For User");
  }
  return false;
}

void RollingOffersEventManager::StartOfferTimer() {
  const RollingOffersProgressionData& p = manager_.ProgressionHandler().ProgressionData();
  manager_.TimerHandler().SetTimerInstance(engine::DateTime::FromUnixTimeSeconds(p.eventStartDate),
                                           engine::DateTime::FromUnixTimeSeconds(p.eventEndDate),
                                           manager_.binding().now);
}

void RollingOffersEventManager::StartProcess() {
  if (manager_.LiveOpsData().killSwitch) return;
  const bool status = CheckOfferEventStatusForUser();
  engine::Log::Info(std::string("[Rolling Offers] Is Event Sctive - StartProcess() - ") + TrueFalse(status));
  isEventActive = status;
  if (status) StartOfferTimer();
}

}  // namespace offers::rollingoffers
