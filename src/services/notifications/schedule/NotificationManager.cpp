/*
 * Turns the game's state at the moment of leaving into scheduled phone reminders, and on return
 * works out which one to credit. Pause, focus loss and quit run a pass that first refreshes the
 * challenge fields, then lets a series of setters decide for themselves whether to send; their
 * delays go through Send to the phone bridge. Start and coming back run the away check against one
 * saved date and clear what was scheduled. The passes share the auto-cooker and challenge fields
 * and many values in Global, so the order of steps inside a pass matters.
 */
#include "services/notifications/schedule/NotificationManager.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <optional>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Offers.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "platform/android/AndroidNative.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/store/offers/OfferKeys.h"
#include "state/global/Global.h"

namespace notifications {

namespace {

constexpr int64_t kDay = 86400;
constexpr double kAutoCookerOfferHours = 72;
constexpr const char* kKitchenUpgradeMessage = "You have a new item delivered to your kitchen";

// Whole seconds from `from` to `to`, a fraction cut off.
long long SecondsBetween(engine::DateTime from, engine::DateTime to) {
  // The result is negative when `to` lies before `from`; callers that must not schedule in the
  // past test for that themselves. The cast cuts toward zero, so 0.9 seconds gives 0.
  return static_cast<long long>((to - from).TotalSeconds());
}

// Year 1 stands for "no date", the state a date field is taken to have before a saved text is
// loaded into it.
bool IsSet(engine::DateTime d) { return d.Year() != 1; }

// The screen host's answer wins when it has one; the engine's reachability is asked only when the
// host returns no value.
bool Online() {
  if (std::optional<bool> online = contracts::Get<contracts::ScreenHost>().CheckInternetConnection()) return *online;
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// An index outside the list reads as false, negative ones included. Callers rely on this: they
// pass -1 when no street is unlocked, or a street one past the last.
template <class T>
bool At(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() && v[static_cast<size_t>(i)];
}

}  // namespace

// --- Saved values and helpers ------------------------------------------------------------------------

std::string NotificationManager::NotificationStartDate() {
  return kNotificationKeys["notificationStartDate"].GetString();
}

void NotificationManager::set_NotificationStartDate(const std::string& value) {
  kNotificationKeys["notificationStartDate"].SetString(value);
}

// The unit is matched exactly, case included: 2 "Hours" gives 7200, while 2 "hours" falls through
// and stays 2. The product is an int, so "Days" fits up to 24855.
int NotificationManager::ConvertTimeToSeconds(int time, const std::string& unit) {
  if (unit == "Days") return time * 86400;
  if (unit == "Hours") return time * 3600;
  if (unit == "Minutes") return time * 60;
  return time;
}

void NotificationManager::CancelAllNotification() {
  if (AndroidNative* bridge = AndroidNative::instance()) bridge->CancelAllNotification();
}

// The bands are tested in rising order, so each test needs just its upper end: 5 days fails the
// tests for 1 and 2 and stops at `<= 6`, giving Local_Nudge_3. Zero or negative days, as after the
// clock was set back, give an empty text, which the away check takes as nothing to record.
std::string NotificationManager::AwayTypeForDays(int days) {
  if (days < 1) return {};
  if (days == 1) return "Local_DailyRewardReady";
  if (days == 2) return "Local_Nudge_1";
  if (days <= 6) return "Local_Nudge_3";
  // A full week away counts with the second week.
  if (days <= 14) return "Local_Nudge_7";
  if (days <= 29) return "Local_Nudge_15";
  if (days <= 49) return "Local_Nudge_30";
  return "Local_Nudge_50";
}

engine::DateTime NotificationManager::WeeklyMoment(engine::DateTime now, int day, int hours, int minutes) {
  // A weekday earlier in the week wraps into the next one: on a Wednesday (3) asking for Monday
  // (1) gives -2, which becomes 5 days ahead.
  int d = day - static_cast<int>(now.DayOfWeek());
  if (d < 0) d += 7;
  engine::DateTime moment =
      now.Date().AddDays(d).Add(engine::TimeSpan::FromHours(hours) + engine::TimeSpan::FromMinutes(minutes));
  // A moment equal to now also moves on a week, so the result lies strictly in the future.
  if (moment <= now) moment = moment.AddDays(7);
  return moment;
}

// An empty list gives an empty text, since there is no index to draw. The draw relies on Range
// leaving out its upper bound; including it would index one past the end.
std::string NotificationManager::Pick(const std::vector<std::string>& descriptions) const {
  if (descriptions.empty()) return {};
  return descriptions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(descriptions.size())))];
}

std::string NotificationManager::ObjectName() const { return gameObject()->name(); }

// The shared way out to the bridge for this class's reminders; without a bridge the call does
// nothing. It doesn't reject zero or negative delays, so a setter that wants none of them has to
// check first.
void NotificationManager::Send(const std::string& name, const std::string& title, const std::string& message,
                               long long delaySeconds, int id, const std::string& smallIcon) {
  AndroidNative* bridge = AndroidNative::instance();
  if (!bridge) return;
  // Clamped before narrowing, so that a very distant moment becomes the largest int and doesn't
  // wrap into a negative delay.
  const int delay = static_cast<int>(std::clamp<long long>(delaySeconds, INT32_MIN, INT32_MAX));
  bridge->SendNotification(name, title, message, delay, id, "", smallIcon, notificationSound, "", true);
}

// With no saved text both dates keep their former values, so a caller has to test them with IsSet
// before comparing. The TexMex loader follows the same rule.
void NotificationManager::LoadDate() {
  const std::string text = Global::startDateAutoCookerTimer();
  if (text.empty()) return;
  startDateAutoCookerAvailableForPasta = Global::ConvertDate(text);
  endDate = startDateAutoCookerAvailableForPasta.AddHours(kAutoCookerOfferHours);
}

void NotificationManager::LoadDateTexMex() {
  const std::string text = Global::startDateAutoCookerTimerTexMex();
  if (text.empty()) return;
  startDateAutoCookerAvailableForTexMex = Global::ConvertDate(text);
  endDateTexMex = startDateAutoCookerAvailableForTexMex.AddHours(kAutoCookerOfferHours);
}

// --- The away check ----------------------------------------------------------------------------------

void NotificationManager::CalculateDifferenceInLaunchDate() {
  const std::string saved = NotificationStartDate();
  if (saved.empty()) return;
  const engine::DateTime now = engine::DateTime::Now();
  engine::DateTime start = Global::ConvertDate(saved);
  if (!IsSet(start)) start = now;  // unreadable: counted as now
  const long long secondsAway = SecondsBetween(start, now);

  std::string type;
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) {
    if (incompleteOnboardingNotification.empty() ||
        secondsAway <= static_cast<long long>(incompleteOnboardingNotification[0].minutes) * 60)
      return;
    type = "Local_IncompleteOnboarding";
  } else if (Global::upgradeNotificationTime() != 0) {
    // The pending time is in seconds and must be exceeded, not just reached. Clearing it
    // afterwards stops the same upgrade from being credited again and lets later checks fall
    // through to the day count.
    if (secondsAway > Global::upgradeNotificationTime()) {
      Global::notificationType = "Local_ExteriorUpgradeComplete";
      set_NotificationStartDate(now.ToString());
      Global::set_upgradeNotificationTime(0);
    }
    return;
  } else {
    // Counts midnights crossed, not spans of 24 hours: from 23:50 to 00:10 is one day, and from
    // 00:10 to 23:50 on the same date is none.
    type = AwayTypeForDays((now.Date() - start.Date()).Days());
    if (type.empty()) return;
  }
  Global::notificationType = type;
  set_NotificationStartDate(now.ToString());
}

// --- The scheduling pass -----------------------------------------------------------------------------

void NotificationManager::ChallengeBookkeeping() {
  Global::LoadnotificationDateForChallenge();
  const int city = Global::cityIDForEnableChallenge();
  const bool inRange = city >= 0 && static_cast<size_t>(city) < Global::notificationDateForChallenge.size();
  if (inRange && Global::ChallengeTriggerTime() != 0 && Global::challangeStartMonth != 0 &&
      Global::challangeStartDate != 0 && Global::challangeStartYear != 0 && !Global::challangeStartTime.empty()) {
    Global::notificationDateForChallenge[static_cast<size_t>(city)] =
        Global::ConvertTimestampToDateTimeLocal(Global::ChallengeTriggerTime()).ToString();
  }
  // Looks at the slot whether it was filled just above or came from the load. challengeDate is the
  // time left until the challenge and turns negative once that moment has passed.
  if (inRange && !Global::notificationDateForChallenge[static_cast<size_t>(city)].empty()) {
    challengeDate =
        Global::ConvertDate(Global::notificationDateForChallenge[static_cast<size_t>(city)]) - engine::DateTime::Now();
    isTriggerChallenge = true;
  }
}

void NotificationManager::SetDailyRewardNotification() {
  try {
    if (dailyRewardNotification.empty()) return;
    const DailyRewardNotification& r = dailyRewardNotification[0];
    // Widened before multiplying, so that a large day count can't overflow an int. A day of 0 or
    // less gives a delay below 1 and sends nothing.
    const long long delay = static_cast<long long>(r.day) * kDay;
    if (delay < 1) return;
    Send(r.notificationName, r.notificationTitle, Pick(r.notificationDescription), delay,
         Global::dailyRewardNotificationID);
  } catch (const std::exception& e) {
    engine::Log::Exception(e, "NotificationManager");
    engine::Log::Error(std::string("SetDailyRewardNotification Catched:\t") + e.what());
  }
}

void NotificationManager::SetIncompleteOnboardingNotification() {
  if (incompleteOnboardingNotification.empty() || dailyRewardNotification.empty()) return;
  const IncompleteOnboardingNotification& r = incompleteOnboardingNotification[0];
  // The second reminder borrows its delay from the daily reward record. It is checked before
  // either one is sent, so a day of 0 there holds back both.
  const long long second = static_cast<long long>(dailyRewardNotification[0].day) * kDay;
  if (second < 1) return;
  Send(r.notificationName, r.notificationTitle, Pick(r.notificationDescription), static_cast<long long>(r.minutes) * 60,
       Global::incompleteOnboardingNotificationID1);
  Send(r.notificationName, r.notificationTitle, Pick(r.notificationDescription), second,
       Global::incompleteOnboardingNotificationID2);
}

void NotificationManager::SetLimitedEventNotification() {
  LoadDate();
  LoadDateTexMex();
  const engine::DateTime now = engine::DateTime::Now();
  // Without the IsSet test an offer with no saved start would count as over at once, because now
  // is later than year 1. The dates must be loaded before this point.
  if (IsSet(endDate) && now >= endDate && Global::isAutoCookerUnlockedForPasta() && !Global::isAutoCookerPurchased())
    Global::set_isAutoCookerUnlockedForPasta(false);
  if (IsSet(endDateTexMex) && now >= endDateTexMex && Global::isAutoCookerUnlockedForMaxicon() &&
      !Global::isAutoCookerPurchasedForMaxicon())
    Global::set_isAutoCookerUnlockedForMaxicon(false);

  // Read again after the expiry step above, so an offer that has just been locked no longer
  // counts.
  const bool pasta = Global::isAutoCookerUnlockedForPasta() && !Global::isAutoCookerPurchased();
  const bool texMex = Global::isAutoCookerUnlockedForMaxicon() && !Global::isAutoCookerPurchasedForMaxicon();
  // The auto-cooker comes before the challenge, and this branch returns even when it has no record
  // to send. Both use limitedEventNotificationID1, so a single pass fills that id just once.
  if (pasta || texMex) {
    if (autoCookerNotification.empty()) return;
    const LimitedEventNotification& r = autoCookerNotification[0];
    const engine::DateTime start = Global::isAutoCookerUnlockedForMaxicon() ? startDateAutoCookerAvailableForTexMex
                                                                            : startDateAutoCookerAvailableForPasta;
    const long long timeOfDay = static_cast<long long>(start.TimeOfDay().TotalSeconds());
    const long long first = timeOfDay + kDay;
    if (first < 1) return;
    Send(ObjectName(), r.notificationTitle, Pick(r.notificationDescription), first,
         Global::limitedEventNotificationID1);
    Send(ObjectName(), r.notificationTitle, Pick(r.notificationDescription), timeOfDay + 2 * kDay,
         Global::limitedEventNotificationID2);
    return;
  }

  if (firedChallengeNotification1 || !isTriggerChallenge || challengeNotification.empty() || !Online()) return;
  // Due two days after the trigger time. It is converted to local time because `now` is local;
  // mixing the two would shift the delay by the time zone's offset.
  const engine::DateTime due =
      engine::DateTime::FromUnixTimeSeconds(Global::ChallengeTriggerTime()).ToLocalTime().AddDays(2);
  const long long delay = SecondsBetween(now, due);
  // Leaves before the flag is set, so a reminder that was already overdue is not marked as
  // scheduled.
  if (delay < 1) return;
  const LimitedEventNotification& r = challengeNotification[0];
  Send(ObjectName(), r.notificationTitle, Pick(r.notificationDescription), delay, Global::limitedEventNotificationID1);
  firedChallengeNotification1 = true;
}

void NotificationManager::SetNudgeNotification() {
  auto walk = [this](const std::vector<DaysNotification>& entries, const std::vector<int>& ids) {
    // One id per entry: entries beyond the id list are not sent.
    for (size_t i = 0; i < entries.size() && i < ids.size(); ++i) {
      const long long delay = static_cast<long long>(entries[i].day) * kDay;
      // Ends the walk, not just this entry: with days 1, 0 and 3 only the first is sent.
      if (delay < 1) return;
      Send(entries[i].notificationName, entries[i].notificationTitle, entries[i].notificationMessage, delay, ids[i]);
    }
  };
  // Only the first street's lessons send the onboarding nudges.
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying() && Global::cityID == 0 &&
      !Global::latestLevelUnlocked.empty() && Global::latestLevelUnlocked[0] <= 4) {
    walk(nudgeOnboardingNotification, Global::nudgeOnboardingIDs);
    return;
  }
  // Uses the number of unlocked streets as an index, which holds as long as streets unlock in
  // order. With flags true, true, false, n is 2: street 1 is the newest and street 2 comes next.
  // With none unlocked `last` is -1, both lookups read false and nothing is sent.
  int n = 0;
  for (bool unlocked : Global::citiesUnlocked) n += unlocked ? 1 : 0;
  const int last = n - 1;
  const bool finished = At(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete, last) ||
                        At(Global::lastLevelPopUpShowedPerCity, last);
  if (!finished) return;
  // A street with no known gem price skips the gems nudge and can still get the location one,
  // provided it exists and is locked.
  const bool gemsKnown = static_cast<size_t>(n) < Global::unlockCityGemsRequired.size();
  if (gemsKnown && Global::TG() < Global::unlockCityGemsRequired[static_cast<size_t>(n)]) {
    walk(nudgeGemsNotification, Global::nudgeGemsIDs);
  } else if (n < Global::totalCitiesImplemented && !At(Global::citiesUnlocked, n)) {
    walk(nudgeLocationNotification, Global::nudgeLocationIDs);
  }
}

void NotificationManager::SetUpgradeNotification() {
  if (Global::cityID >= contracts::kFestivalStreet || upgradeNotification.empty()) return;
  // The calculation comes first so that the time read below reflects the upgrades at this moment.
  // Zero means there is nothing to announce; the away check reads the same value with the same
  // meaning.
  UpgradeManager::CalculateUpgradeNotificationTime();
  if (Global::upgradeNotificationTime() == 0) return;
  const UpgradeNotification& r = upgradeNotification[0];
  Send(ObjectName(), r.notificationTitle1, Pick(r.notificationDescription), Global::upgradeNotificationTime(),
       Global::upgradeDoneNotificationID1);
}

void NotificationManager::SetKitchenUpgradeNotification() {
  if (Global::cityID >= contracts::kFestivalStreet || upgradeNotification.empty()) return;
  UpgradeManager::CalculateKitchenUpgradeNotificationTime();
  if (Global::KitchenUpgradeNotificationTime() == 0) return;
  Send(ObjectName(), upgradeNotification[0].notificationTitle1, kKitchenUpgradeMessage,
       Global::KitchenUpgradeNotificationTime(), Global::kitchenUpgradeDoneNotificationID);
}

void NotificationManager::SetSeasonalEventNotification() {
  const std::optional<engine::DateTime> start = contracts::Get<contracts::SeasonalEvent>().seasonalEventStartDate();
  if (!start || !IsSet(*start)) return;
  const engine::DateTime now = engine::DateTime::Now();
  // Entry 0 belongs to the start and entry 1 to two days later, and a moment already reached is
  // dropped by itself. Leaving one day into the event therefore schedules just the second.
  auto send = [this, now](size_t entry, engine::DateTime moment) {
    if (entry >= seasonalEventNotification.size() || moment <= now) return;
    const SeasonalEventNotification& r = seasonalEventNotification[entry];
    Send(r.notificationName, r.notificationTitle, r.notificationMessage, SecondsBetween(now, moment), r.notificationId);
  };
  send(0, *start);
  send(1, start->AddDays(2));
}

void NotificationManager::SetChineseEventNotification() {
  try {
    if (!liveops::sheets::ServerDataConfigHandler::IsStarterPackExpired()) return;
    const std::optional<std::string> startText = contracts::Get<contracts::Offers>().startDateChineseEvent();
    if (!startText) return;
    // Numbering restarts with each pass and advances only for reminders sent. Leaving half a day
    // after the start drops entry 0, so entries 1 and 2 get ids 60 and 61.
    Global::chineseNotificationStartID = 60;
    const engine::DateTime start = Global::ConvertDate(*startText);
    const engine::DateTime now = engine::DateTime::Now();
    auto send = [this, now](size_t entry, engine::DateTime moment) {
      if (moment <= now) return;
      // A record list that is too short throws here and ends up in the catch below. The
      // past-moment test comes first, so a reminder that is no longer due doesn't need its record.
      const SeasonalEventNotification& r = eventReminderNotification.at(entry);
      Send(r.notificationName, r.notificationTitle, r.notificationMessage, SecondsBetween(now, moment),
           Global::chineseNotificationStartID);
      ++Global::chineseNotificationStartID;
    };
    if (store::offers::kOfferKeys["IsChineseEventOfferShownOnce"].GetFlag()) {
      send(3, start.AddDays(8).AddHours(9));
      send(6, start.AddDays(7).AddHours(9));
    } else {
      send(0, start);
      send(1, start.AddDays(1));
      send(2, start.AddDays(2));
    }
  } catch (const std::exception& e) {
    engine::Log::Exception(e, "NotificationManager");
    engine::Log::Error(std::string("SetChineseEventNotification Exception\t") + e.what());
  }
}

void NotificationManager::SetConverterNotification() {
  contracts::Offers& bus = contracts::Get<contracts::Offers>();
  if (Global::TRV_Feature_Enabled() != 0 || !bus.IsCoolDownPeriodOn()) return;
  const std::optional<int64_t> endTicks = bus.ConverterTimerEndTime();
  if (!endTicks) return;
  const engine::DateTime serverNow = contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
  // The end is compared with the server's clock, not the phone's. The reminders follow two hours
  // apart: with 1800 seconds left the delays are 1800, 9000 and 16200.
  const long long t = SecondsBetween(serverNow, engine::DateTime(*endTicks));
  for (size_t i = 0; i < converterNotification.size() && i < 3; ++i) {
    const ConverterNotification& r = converterNotification[i];
    Send(r.notificationName, r.notificationTitle, r.notificationMessage, t + 7200 * static_cast<long long>(i),
         Global::converterNotifationID + static_cast<int>(i), "party_bus_notify_icon_small");
  }
}

void NotificationManager::SetTowerNotifications() {
  const std::optional<contracts::TowerNotificationState> tower =
      contracts::Get<contracts::TowerEvent>().NotificationState();
  if (!tower) return;
  // Starts as the phone's UTC time, so there is a usable value even if the Leagues call leaves it
  // unchanged. The event's start is in Unix milliseconds, hence UTC and not local time.
  engine::DateTime now = engine::DateTime::UtcNow();
  contracts::Get<contracts::Leagues>().ServerDateTimeNow(now);
  const engine::DateTime start = engine::DateTime::FromUnixTimeMilliseconds(tower->localEventStartTimeMs);
  const std::string name = ObjectName();
  if (tower->isComingSoonPopupShown && !tower->isEventRunning) {
    Send(name, "TOF_EventActive_PNTitle", "TOF_EventActive_PNDesc",
         SecondsBetween(now, start.AddHours(tower->announcementCooldownHours)), Global::TofEventLiveNotificationID);
  }
  // The runtime begins after the announcement cooldown, so both count toward the end. With a
  // cooldown of 24 hours and a runtime of 72, this is 94 hours after the start.
  const engine::DateTime twoHoursBeforeEnd =
      start.AddHours(tower->eventRuntimeHours + tower->announcementCooldownHours).AddHours(-2);
  if (now < twoHoursBeforeEnd && tower->isComingSoonPopupShown && tower->isEventRunning && !tower->isEventEnded) {
    Send(name, "TOF_Event2HLeft_PNTitle", "TOF_Event2HLeft_PNDesc", SecondsBetween(now, twoHoursBeforeEnd),
         Global::TofEventExpireNotificationID);
    Send(name, "TOF_EventReminder_PNTitle", "TOF_EventReminder_PNDesc", 7200, Global::TofEventReminderNotificationID);
  }
}

void NotificationManager::SetNotificationAccordingToOverallPriority() {
  ChallengeBookkeeping();
  const int city = Global::cityIDForEnableChallenge();
  // The daily reward gives way to a close challenge: with 30 hours left it is sent, with 20 it is
  // not. City -1 lifts that limit.
  if (challengeDate > engine::TimeSpan::FromDays(1) || city == -1) SetDailyRewardNotification();

  const bool tutorial = contracts::Get<contracts::Tutorial>().onBoardingPlaying();
  // A player still in the first street's lessons is reminded to finish them.
  if (tutorial && Global::cityID == 0 && !Global::latestLevelUnlocked.empty() && Global::latestLevelUnlocked[0] < 5) {
    SetIncompleteOnboardingNotification();
  } else {
    const bool pasta = Global::isAutoCookerUnlockedForPasta() && !Global::isAutoCookerPurchased();
    const bool texMex = Global::isAutoCookerUnlockedForMaxicon() && !Global::isAutoCookerPurchasedForMaxicon();
    const bool challenge =
        city == -1 ? isTriggerChallenge : (At(Global::isChallangeUnlocked, city) || isTriggerChallenge);
    if (pasta || texMex || challenge) SetLimitedEventNotification();
  }

  SetNudgeNotification();
  SetUpgradeNotification();
  SetKitchenUpgradeNotification();
  SetSeasonalEventNotification();
  SetChineseEventNotification();
  SetConverterNotification();
  SetTowerNotifications();
  contracts::Get<contracts::VoredEvent>().SetVoredNotification();
}

// --- Life cycle --------------------------------------------------------------------------------------

void NotificationManager::Leave() {
  contracts::Get<contracts::Session>().SaveSessionData();
  SetNotificationAccordingToOverallPriority();
}

void NotificationManager::Return() {
  CalculateDifferenceInLaunchDate();
  CancelAllNotification();
}

void NotificationManager::Awake() {
  // A second copy destroys its own object and leaves before touching the shared instance, so the
  // first one keeps its state across scene changes.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // The daily reward list alone decides: an object that fills other lists but not this one still
  // gets the built-in records.
  if (dailyRewardNotification.empty()) UseDefaultReminders();
}

void NotificationManager::Start() {
  // Gives a first launch a date to measure from; with an empty text the away check would return
  // without doing anything.
  if (NotificationStartDate().empty()) set_NotificationStartDate(engine::DateTime::Now().ToString());
  CancelAllNotification();
  CalculateDifferenceInLaunchDate();
}

void NotificationManager::OnDestroy() {
  // A discarded copy is destroyed too, and must not clear the reference to the one that stays.
  if (_instance.get() == this) _instance = nullptr;
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (_instance.get() != this) return;
  if (paused)
    Leave();
  else
    Return();
}

void NotificationManager::OnApplicationFocus(bool focused) {
  if (_instance.get() != this) return;
  if (!focused)
    Leave();
  else
    Return();
}

void NotificationManager::OnApplicationQuit() {
  if (_instance.get() != this) return;
  Leave();
}

// These are static and outlive an object, so one test's values would otherwise carry over into the
// next.
void NotificationManager::ResetForTests() {
  _instance = nullptr;
  firedChallengeNotification1 = false;
  firedChallengeNotification2 = false;
}

}  // namespace notifications
