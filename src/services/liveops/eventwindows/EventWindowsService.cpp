/*
 * Keeps the saved windows of the carnival, star haul and super chef events up to date. The
 * carnival and super chef windows live in Global as timestamps, while the star haul's goes through
 * contracts::StarCollectEvent. The carnival and star haul searches are left to EventCalendar, and
 * the super chef window simply moves on by whole weeks. SessionHandler supplies the clock, the
 * connection check and the flags that carry a skip or an expired challenge from one check to
 * another. CheckCarnivalUpdateScenario has to run before CheckCarnival for its skip to affect the
 * window chosen there.
 */
#include "services/liveops/eventwindows/EventWindowsService.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/CarnivalSwitch.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/liveops/eventwindows/EventCalendar.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"

namespace liveops::eventwindows {

namespace {

using engine::DateTime;

constexpr int64_t kWeekSeconds = 604800;
// Three days, so a run that starts on Saturday at 11:00 ends on Tuesday at 11:00.
constexpr int64_t kSuperChefRunSeconds = 259200;

DateTime Now() { return LLUtilities::ServerDateTime::Now(); }

DateTime FromStamp(int64_t stamp) { return Global::ConvertTimestampToDateTimeUTC(stamp); }

std::vector<contracts::EventDay> CarnivalTable() {
  return contracts::Get<contracts::CarnivalSwitch>().carnivalEventData();
}

}  // namespace

void EventWindowsService::CalculateDefaultStartDate() {
  // The flag serves as a done mark: true ends the call here, and the last line sets it. Without a
  // session the method returns with the flag still false, so a later call tries again.
  if (SessionHandler::ShouldCalculateEventDate()) return;
  SessionHandler* session = SessionHandler::instance();
  if (!session) return;
  const DateTime utc = FromStamp(session->CurrentTimeStamp());
  // Sunday is 0 and Saturday 6, so the offset to Thursday can point back: Tuesday gives 4 - 2 = 2
  // days on, Friday gives 4 - 5 = -1.
  const int weekday = static_cast<int>(utc.DayOfWeek());
  const double sinceMidnight = utc.TimeOfDay().TotalSeconds();
  // Thursday 14:00 and Saturday 11:00 of this week, on the device's clock.
  const DateTime thursday = utc.ToLocalTime().AddDays(4 - weekday).AddSeconds(-sinceMidnight);
  Global::set_CarnivalChallengeStartTimestamp(
      static_cast<int32_t>(Global::ConvertDatetimeToTimestamp(thursday.AddHours(14))));
  const DateTime saturday = utc.ToLocalTime().AddDays(6 - weekday).AddSeconds(-sinceMidnight);
  const int64_t superChefStart = Global::ConvertDatetimeToTimestamp(saturday.AddHours(11));
  Global::set_SuperChefEventStartTimestamp(static_cast<int32_t>(superChefStart));
  Global::set_SuperChefEventEndTimestamp(static_cast<int32_t>(superChefStart + kSuperChefRunSeconds));
  SessionHandler::set_ShouldCalculateEventDate(true);
}

// Settles a challenge whose trigger time is still saved as text under the old key. It acts only
// while that text exists and no city is chosen for the challenge.
void EventWindowsService::CheckCarnivalUpdateScenario() {
  const std::string old = Global::ChallengeTriggerTime_Old();
  if (old.empty() || Global::cityIDForEnableChallenge() != -1) return;
  const double hours = (Now() - Global::ConvertDate(old)).TotalHours();
  // A trigger 10 hours ago makes the next window search pass one window over. One 60 hours ago, or
  // one in the future, instead marks the challenge expired if its timer had started.
  if (hours >= 0 && hours < 56) {
    if (SessionHandler* session = SessionHandler::instance()) session->skipCarnivalEventOneTime = true;
  } else if (Global::IsChallengeTimerStarted()) {
    SessionHandler::isChallengeExpired = true;
  }
  // Emptying the old trigger time makes this a one-time step, since the next call returns at the
  // first check.
  Global::set_ChallengeTriggerTime_Old("");
  Global::set_ChallengeEndTime_Old("");
}

void EventWindowsService::CheckChallengeOver() {
  // The saved details have to be loaded before the lists are changed, because the method ends by
  // saving them.
  if (!SessionHandler::isChallengeDetailsLoaded) {
    Global::LoadChallengeCityDetails();
    SessionHandler::isChallengeDetailsLoaded = true;
  }
  const int city = Global::cityIDForEnableChallenge();
  std::vector<bool>& unlocked = Global::isChallangeUnlocked;
  std::vector<bool>& enabled = Global::isChallengeEnabled;
  // The two lists may differ in length, so the loop runs to the longer one and checks each index.
  // A city of -1 matches no index, so every city is locked and disabled.
  for (size_t i = 0; i < unlocked.size() || i < enabled.size(); ++i) {
    if (static_cast<int>(i) == city) continue;
    if (i < unlocked.size()) unlocked[i] = false;
    if (i < enabled.size()) enabled[i] = false;
  }
  const int64_t trigger = Global::ChallengeTriggerTime();
  // Guards the unlocked[city] and enabled[city] writes below against a negative index or one past
  // either list.
  const bool cityKnown =
      city >= 0 && static_cast<size_t>(city) < unlocked.size() && static_cast<size_t>(city) < enabled.size();
  SessionHandler* session = SessionHandler::instance();
  // Without the carnival's table there is no runtime to judge the run by: it
  // is left to its own end time rather than closed at once.
  const std::vector<contracts::EventDay> table = CarnivalTable();
  if (trigger != 0 && cityKnown && !table.empty() && session && session->CheckInternetConnection()) {
    const DateTime start = FromStamp(trigger);
    if (start.Year() != 1970) {
      const double hours = (Now() - start).TotalHours();
      // Looks up the weekday the run started on, not today's, so a run that goes past midnight is
      // still measured by its own entry.
      const contracts::EventDay* entry = EntryFor(table, start.DayOfWeek());
      // With a runtime of 48, a run 47.5 hours old stays unlocked and one of exactly 48 is closed,
      // as is one whose start lies ahead. Staying open sets only the unlocked mark; enabled keeps
      // its value.
      if (entry && hours >= 0 && hours < entry->eventRuntimeInHours) {
        unlocked[city] = true;
      } else {
        // Expiry is flagged only for a challenge whose timer had started; otherwise the city is
        // just locked again.
        if (Global::IsChallengeTimerStarted()) SessionHandler::isChallengeExpired = true;
        unlocked[city] = false;
        enabled[city] = false;
      }
    }
  }
  Global::SaveChallengeCityDetails();
}

// Looks for a new window only when none is saved or the saved one has ended. While a window runs
// its times stay put, and so does the week's completed mark, which a new search would reset.
void EventWindowsService::CheckCarnival() {
  const int64_t trigger = Global::ChallengeTriggerTime();
  const int64_t end = Global::ChallengeEndTime();
  if (trigger == 0 && end == 0) {
    CheckAndSetNextEventActiveDay();
  } else if (Now() > FromStamp(end)) {
    CheckAndSetNextEventActiveDay();
  }
  Global::SaveTime();
  Global::SaveYear();
  Global::SaveMonth();
  Global::SaveDate();
}

void EventWindowsService::CheckAndSetNextEventActiveDay() {
  const std::vector<contracts::EventDay> table = CarnivalTable();
  if (table.empty()) return;
  SessionHandler* session = SessionHandler::instance();
  bool noSkip = false;
  // Binds to the session's own flag, so the search's clearing of it lasts beyond this call.
  // Without a session a local false stands in and nothing is skipped.
  bool& skipOnce = session ? session->skipCarnivalEventOneTime : noSkip;
  const std::optional<Window> window = NextCarnivalWindow(table, Now(), skipOnce);
  if (!window) {
    engine::Log::Error("[EventWindows] the carnival table gives no window within " + std::to_string(kMaxCandidateDays) +
                       " days (no weekday 0 to 6 with a runtime); the window stays");
    return;
  }
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(Global::ConvertToTimestamp(window->start)));
  Global::set_ChallengeEndTime(static_cast<int32_t>(Global::ConvertToTimestamp(window->end)));
  // Reached only once a new window is saved, so a failed search leaves the completed mark alone.
  contracts::Get<contracts::Carnival>().set_IsChallengeForCurrentWeekCompleted(false);
}

void EventWindowsService::CheckStarHaulAndSuperChefWindows() {
  CheckStarHaulDate();
  CheckSuperchefDate();
}

void EventWindowsService::CheckStarHaulDate() {
  contracts::StarCollectEvent& jar = contracts::Get<contracts::StarCollectEvent>();
  // Switched off, the table is empty and no window is computed.
  const std::vector<contracts::EventDay> table = jar.starHaulEventData();
  if (table.empty()) return;
  const std::optional<contracts::StarHaulWindow> stored = jar.starHaulWindow();
  // No stored record ends the check, whereas a record with zero times goes on and is treated as
  // having no window yet.
  if (!stored) return;
  std::optional<DateTime> completed;
  if (stored->completed != 0) completed = FromStamp(stored->completed);
  std::optional<Window> held;
  if (stored->start != 0 && stored->end != 0) held = Window{FromStamp(stored->start), FromStamp(stored->end)};
  const std::optional<StarHaulChoice> choice = NextStarHaulWindow(table, Now(), held, completed);
  if (!choice) {
    engine::Log::Error("[EventWindows] the star haul table gives no window within " +
                       std::to_string(kMaxCandidateDays) + " days; the window stays");
    return;
  }
  // Starts from the stored record so that its completed time is carried over; only start and end
  // are replaced.
  contracts::StarHaulWindow next = *stored;
  next.start = Global::ConvertToTimestamp(choice->window.start);
  next.end = Global::ConvertToTimestamp(choice->window.end);
  // Called on each successful check, even if the window is unchanged, so a new runtime or theme in
  // the table still gets through.
  jar.SetStarHaulWindow(next, choice->entry.eventRuntimeInHours, choice->entry.themeId);
}

void EventWindowsService::CheckSuperchefDate() {
  SessionHandler* session = SessionHandler::instance();
  const DateTime now = session ? session->CurrentTimeFromServerViaTimestamp() : DateTime::Now();
  int64_t start = Global::SuperChefEventStartTimestamp();
  int64_t end = Global::SuperChefEventEndTimestamp();
  // Whole weeks until the window's end is no longer before now, counted at
  // once rather than a week a step.
  const double behind = (now - FromStamp(end)).TotalSeconds();
  if (behind > 0) {
    // An end 10 days behind gives 864000 / 604800, about 1.43, rounded up to 2 weeks, which puts
    // it 4 days ahead. Start and end move by the same amount, so the run keeps its length.
    const int64_t weeks = static_cast<int64_t>(std::ceil(behind / static_cast<double>(kWeekSeconds)));
    start += weeks * kWeekSeconds;
    end += weeks * kWeekSeconds;
    // Adds one more week if the end is still before now after the rounded count.
    if (FromStamp(end) < now) {
      start += kWeekSeconds;
      end += kWeekSeconds;
    }
    Global::set_SuperChefEventStartTimestamp(static_cast<int32_t>(start));
    Global::set_SuperChefEventEndTimestamp(static_cast<int32_t>(end));
    // However many weeks passed, the event moves on by one version and one
    // street of its rotation.
    Global::set_superChefVersionFromServer(Global::superChefVersionFromServer() + 1);
    // Past the last street, or from an index below -1, the rotation starts again at 0.
    const int next = Global::superChefCityIndex() + 1;
    Global::set_superChefCityIndex(next >= 0 && next < static_cast<int>(contracts::kSuperChefStreets.size()) ? next
                                                                                                             : 0);
  }
  // The date texts are rewritten on every call, moved or not, so they match the timestamps.
  Global::set_superChefEventStartDateFromServer(FromStamp(start).ToString());
  Global::set_superChefEventEndDateFromServer(FromStamp(end).ToString());
}

// The engine shares ownership of the service, and other code reaches it through
// contracts::EventWindows.
void InstallEventWindowsForRun(engine::Engine& engine) {
  engine.SetService<contracts::EventWindows>(std::make_shared<EventWindowsService>());
}

}  // namespace liveops::eventwindows
