// The exterior install timers, their completion, the ad speed-up and the two
// upgrade notification times.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/TimeSpan.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Used for both writing and exact reading, so the two sides have to change together. It holds
// whole seconds and no time zone, so a fraction of a second is lost when a start is stored.
constexpr const char* kStoredDateForm = "yyyy-MM-dd'T'HH:mm:ss";

// Guards the indexes into newCitiesisUpgradeTimerStarted. Negative ids must be refused before the
// casts to size_t, which would turn them into huge indexes.
bool InTable(int cityID, int id) {
  return cityID >= 0 && cityID < UpgradeManager::kStreetSlots && id >= 0 && id < UpgradeManager::kExteriorItems;
}

// The install time as the timer counts it: a day or more loses one second,
// so an install of exactly one day starts at 23:59:59.
double CountedInstallSeconds(const InteriorUpgrade& record) {
  double seconds = UpgradeManager::ExteriorInstallSeconds(record);
  if (seconds >= 24.0 * 3600.0) seconds -= 1.0;
  return seconds;
}

// The start date of a started record; an unreadable text restarts the
// install from now so the level is neither lost nor given away.
std::optional<DateTime> StartOf(int cityID, int id, InteriorUpgrade& record) {
  // An empty date is not an error and is left alone; only text that cannot be read is replaced
  // below.
  if (record.startDate.empty()) return std::nullopt;
  if (std::optional<DateTime> start = UpgradeManager::ReadExteriorDate(record.startDate)) return start;
  engine::Log::Warning("The exterior install start \"" + record.startDate + "\" of street " + std::to_string(cityID) +
                       " item " + std::to_string(id) + " is no date; the install starts again now");
  // The new start is written into the record and saved, so the next read succeeds and the install
  // does not restart on every tick.
  const DateTime now = UpgradeManager::ExteriorClockNow();
  record.startDate = UpgradeManager::ExteriorDateText(now);
  UpgradeManager::SaveSingleObject(cityID, id);
  return now;
}

// Converting a double outside the range of int is undefined in C++, so both ends are caught before
// the cast.
int ClampToInt(double seconds) {
  if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(seconds);
}

// Seconds left, whole seconds toward zero.
int RemainingSeconds(const InteriorUpgrade& record, DateTime start, bool counted) {
  // The two totals differ only from one day up. For a one-day install 10.4 seconds in, the counted
  // total leaves 86399 - 10.4, so 86388, and the plain one leaves 86389. An overdue install gives
  // a negative number, which callers clamp or test for.
  const double total = counted ? CountedInstallSeconds(record) : UpgradeManager::ExteriorInstallSeconds(record);
  const double elapsed = (UpgradeManager::ExteriorClockNow() - start).TotalSeconds();
  return ClampToInt(std::trunc(total - elapsed));
}

// Hours are not folded into days: 90061 seconds reads 25:01:01. Negative input shows as 00:00:00.
std::string TimerText(int remaining) {
  const int shown = std::max(remaining, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", shown / 3600, (shown / 60) % 60, shown % 60);
  return text;
}

}  // namespace

// ------------------------------------------------------------------ clock and dates

DateTime UpgradeManager::ExteriorClockNow() {
  // Starts are written and elapsed time is measured through this one clock: server time once it
  // has been fetched, the device's time until then.
  contracts::Session& session = contracts::Get<contracts::Session>();
  if (session.isServerTimeFetched()) return session.CurrentTimeFromServerViaTimestamp();
  return DateTime::Now();
}

std::string UpgradeManager::ExteriorDateText(DateTime date) { return date.ToString(kStoredDateForm); }

std::optional<DateTime> UpgradeManager::ReadExteriorDate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  DateTime date;
  // The exact form is tried first because it is what ExteriorDateText writes; the looser readings
  // could take the same text differently.
  if (DateTime::TryParseExact(text, kStoredDateForm, date)) return date;
  // An older build wrote the device's own form; the invariant reading and
  // the rebuilt day-first and year-first forms cover the common ones.
  if (DateTime::TryParse(text, date)) return date;
  const DateTime converted = Global::ConvertDate(text);
  // A default DateTime is taken to mean the conversion failed, so it must not pass as a real
  // start.
  if (converted == DateTime()) return std::nullopt;
  return converted;
}

double UpgradeManager::ExteriorInstallSeconds(const InteriorUpgrade& record) {
  // The time belongs to the level being installed, not the one owned: level 2 of 5 reads the entry
  // for level 3, and level 5 of 5 stays at 5. The table holds minutes, the result is in seconds.
  const int level = std::min(record.upgradeLevel + 1, record.maxUpgradeLevel);
  return static_cast<double>(DecimalAtLevel(record.installTime, level)) * 60.0;
}

DateTime UpgradeManager::GetTime(int timestamp) { return DateTime(1970, 1, 1).AddSeconds(timestamp); }

int UpgradeManager::GetEpochTime(DateTime date) {
  // Reverses GetTime, dropping fractions of a second and clamping dates that do not fit in an int.
  return ClampToInt(std::trunc((date - DateTime(1970, 1, 1)).TotalSeconds()));
}

// ------------------------------------------------------------------ the timer

void UpgradeManager::StartExteriorInstall(int cityID, int id) {
  InteriorUpgrade* record = Exterior(cityID, id);
  if (!record) return;
  // Only the record is changed here; StartTimer has to be called for the countdown to run. The
  // flag and the date belong together, because CalculateTime keeps waiting on a started record
  // that has no date.
  record->isUpgradeStarted = true;
  record->startDate = ExteriorDateText(ExteriorClockNow());
  record->timeProgress = 0;
  SaveSingleObject(cityID, id);
}

void UpgradeManager::StartTimer(int cityID, int id) {
  if (!InTable(cityID, id)) return;
  const InteriorUpgrade* record = Exterior(cityID, id);
  if (!record || !record->isUpgradeStarted) return;
  // Keeps one countdown per item, so a repeated call does nothing while one is running.
  // CalculateTime raises this flag and lowers it when it ends.
  if (newCitiesisUpgradeTimerStarted[static_cast<size_t>(cityID)][static_cast<size_t>(id)]) return;
  StartCoroutine(CalculateTime(cityID, id));
}

engine::Routine UpgradeManager::CalculateTime(int cityID, int id) {
  if (!InTable(cityID, id)) co_return;
  newCitiesisUpgradeTimerStarted[static_cast<size_t>(cityID)][static_cast<size_t>(id)] = true;
  while (true) {
    InteriorUpgrade* record = Exterior(cityID, id);
    if (!record || !record->isUpgradeStarted) {
      newCitiesisUpgradeTimerStarted[static_cast<size_t>(cityID)][static_cast<size_t>(id)] = false;
      co_return;
    }
    co_yield engine::WaitForSeconds{kTimerStepSeconds};
    // The record is looked up again because it may have changed during the wait. If the install
    // has ended meanwhile, continue leads back to the check at the top, which lowers the flag and
    // ends the routine.
    record = Exterior(cityID, id);
    if (!record || !record->isUpgradeStarted) continue;
    const std::optional<DateTime> start = StartOf(cityID, id, *record);
    if (!start) continue;  // started without a date: keeps waiting
    const double total = CountedInstallSeconds(*record);
    const double elapsed = (ExteriorClockNow() - *start).TotalSeconds();
    // For a 600-second install 150.7 seconds in, 449 seconds remain and the progress is 150 / 600
    // = 0.25. An install time of zero skips the division and reads as complete once nothing
    // remains.
    const int remaining = ClampToInt(std::trunc(total - elapsed));
    // Whole seconds passed over the whole install time; days count.
    record->timeProgress = total > 0 ? static_cast<float>(std::trunc(elapsed) / total) : (remaining < 1 ? 1.0f : 0.0f);
    // The display is optional: without one the countdown still runs and still completes the
    // install.
    if (auto* display = engine::FindCurrentService<ExteriorInstallDisplay>())
      display->ShowInstallTick(cityID, id, TimerText(remaining), record->timeProgress);
    // UpgradeDone clears isUpgradeStarted, so the next turn of the loop ends the routine. The
    // event is sent afterwards and therefore reports the level just reached.
    if (remaining < 1) {
      UpgradeDone(cityID, id, false);
      TrackVIZ_UpgradeCompleteEvent_OnTimerComplete(cityID, id);
    }
  }
}

void UpgradeManager::UpgradeDone(int cityID, int id, bool gemSpent) {
  InteriorUpgrade* record = Exterior(cityID, id);
  if (!record) return;
  // A completion that comes twice (the timer's last step and an instant
  // install in the same frame) raises the level once.
  if (!record->isUpgradeStarted) return;
  record->timeProgress = 1;
  record->isUpgradeStarted = false;
  // The cap keeps a completion at the highest level from going past it.
  record->upgradeLevel = std::min(record->upgradeLevel + 1, record->maxUpgradeLevel);
  // An empty date marks the install as over for CalculateUpgradeRemainingTime and the notification
  // scan, which test the date and not the flag.
  record->startDate.clear();
  if (InTable(cityID, id)) newCitiesisUpgradeTimerStarted[static_cast<size_t>(cityID)][static_cast<size_t>(id)] = false;
  SaveSingleObject(cityID, id);
  // Runs after the level is raised, so the shares include it. Another street's completion leaves
  // the shares alone.
  if (cityID == Global::cityID) CalculateProgressForAll();
  if (auto* display = engine::FindCurrentService<ExteriorInstallDisplay>()) display->ShowInstallDone(cityID, id);
  // With gemSpent set, this method stops at SaveSingleObject and starts no cloud save.
  if (!gemSpent) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

void UpgradeManager::TrackVIZ_UpgradeCompleteEvent_OnTimerComplete(int cityID, int id) {
  const InteriorUpgrade* record = Exterior(cityID, id);
  if (!record) return;
  const int level = record->upgradeLevel;
  Track_ExteriorUpgrade_Instant_VIZEvent(*record, cityID, ValueAtLevel(record->upgradeCostCoins, level),
                                         ValueAtLevel(record->upgradeCostGolds, level), 0, Global::sinkType);
}

void UpgradeManager::Track_ExteriorUpgrade_Instant_VIZEvent(const InteriorUpgrade& eu, int street, int coinCost,
                                                            int gemCost, int speedUpCost,
                                                            const std::string& speedUpType) {
  // Every value is sent as text. Streets are counted from 1 here, so street 0 is sent as "1".
  contracts::Analytics::CustomData properties = {
      {"exterior_id", eu.name},
      {"exterior_level", std::to_string(eu.upgradeLevel)},
      {"street_id", std::to_string(street + 1)},
      {"level_id", std::to_string(Global::levelNoForAnalytics())},
      {"currency_1_id", "coins"},
      {"currency_1_amount", std::to_string(coinCost)},
      {"currency_2_id", "gems"},
      {"currency_2_amount", std::to_string(gemCost)},
      {"speed_up_type", speedUpType},
      {"speed_up_currency_id", "gems"},
      {"speed_up_currency_amount", std::to_string(speedUpCost)},
  };
  contracts::Get<contracts::Analytics>().TrackEvent("exterior_upgrade", properties, false);
}

// ------------------------------------------------------------------ queries

std::string UpgradeManager::InstallTimerText(int cityID, int itemID) {
  InteriorUpgrade* record = Exterior(cityID, itemID);
  if (!record || !record->isUpgradeStarted) return {};
  const std::optional<DateTime> start = StartOf(cityID, itemID, *record);
  if (!start) return {};
  // Uses the counted time, so the text agrees with what the running timer shows.
  return TimerText(RemainingSeconds(*record, *start, true));
}

// Goes by the date alone and uses the uncounted install time, so a one-day install has one second
// more here than in the timer text. No date gives -1, but an overdue install can be negative too.
int UpgradeManager::CalculateUpgradeRemainingTime(int cityID, int itemID) {
  InteriorUpgrade* record = Exterior(cityID, itemID);
  if (!record || record->startDate.empty()) return -1;
  const std::optional<DateTime> start = StartOf(cityID, itemID, *record);
  if (!start) return -1;
  return RemainingSeconds(*record, *start, false);
}

int UpgradeManager::ExteriorSpeedUpSeconds(int cityID, int itemID, int percent) {
  InteriorUpgrade* record = Exterior(cityID, itemID);
  if (!record || !record->isUpgradeStarted || percent <= 0) return 0;
  const int remaining = CalculateUpgradeRemainingTime(cityID, itemID);
  // The date is tested again so that SpeedUpExteriorInstall can use it without a check of its own.
  if (remaining <= 0 || !ReadExteriorDate(record->startDate)) return 0;
  // Percentages above 100 count as 100, and the cut is rounded down: 50 percent of 3601 seconds is
  // 1800.
  return static_cast<int>(std::floor(static_cast<double>(remaining) * std::min(percent, 100) / 100.0));
}

double UpgradeManager::SpeedUpMetricMinutes(int secondsTakenOff) {
  // The integer division keeps whole minutes only: 119 seconds gives 1 and 59 gives 0.
  return static_cast<double>(std::max(secondsTakenOff, 0) / 60);
}

bool UpgradeManager::SpeedUpExteriorInstall(int cityID, int itemID, int percent) {
  const int cut = ExteriorSpeedUpSeconds(cityID, itemID, percent);
  if (cut <= 0) return false;
  InteriorUpgrade* record = Exterior(cityID, itemID);
  const std::optional<DateTime> start = ReadExteriorDate(record->startDate);
  // The install is shortened by moving its start back, not by changing its length. With 600
  // seconds left, 30 percent moves the start back 180 and leaves 420. A running timer rereads the
  // date on its next step and completes the install itself if nothing remains.
  record->startDate = ExteriorDateText(start->AddSeconds(-static_cast<double>(cut)));
  SaveSingleObject(cityID, itemID);
  return true;
}

void UpgradeManager::CalculateUpgradeNotificationTime() {
  // Both values are cleared before any early return, so an earlier street's result cannot linger.
  Global::noOfItemsForNotification = 0;
  Global::set_upgradeNotificationTime(0);
  // While the load is pending, a street with no saved install is answered without going to the
  // catalogue.
  if (loadPending() && !AnySavedInstall(Global::cityID)) return;
  std::vector<InteriorUpgrade>* records = Exteriors(Global::cityID);
  if (!records) return;
  int least = 0;
  for (size_t i = 0; i < records->size(); ++i) {
    InteriorUpgrade& record = (*records)[i];
    if (record.startDate.empty()) continue;
    const std::optional<DateTime> start = StartOf(Global::cityID, static_cast<int>(i), record);
    if (!start) continue;
    ++Global::noOfItemsForNotification;
    const int c = std::max(RemainingSeconds(record, *start, false), 0);
    if (least == 0 || c < least) least = c;
  }
  Global::set_upgradeNotificationTime(least);
}

void UpgradeManager::CalculateKitchenUpgradeNotificationTime() {
  if (!Global::isUpgradeTimerEnabled()) {
    Global::set_KitchenUpgradeNotificationTime(0);
    return;
  }
  if (loadPending() && !AnySavedInstall(Global::cityID)) {
    Global::set_KitchenUpgradeNotificationTime(0);
    return;
  }
  const DateTime now = LLUtilities::ServerDateTime::Now();
  int least = 0;
  // Generic because products, appliances and ingredients are different record types. All three
  // scans share least, so the result covers the whole kitchen.
  auto scan = [&](const auto* records) {
    if (!records) return;
    for (const auto& record : *records) {
      if (record.startDate == 0) continue;
      int level = record.upgradeLevel;
      // Kitchen times are read at the level owned, not at the next one as for exteriors, so the
      // last usable entry is the maximum minus one: level 3 of 3 reads entry 2.
      if (level >= record.maxUpgradeLevel) level = record.maxUpgradeLevel - 1;
      const double minutes = static_cast<double>(ValueAtLevel(record.installTime, level));
      // Kitchen starts are stored as seconds since 1970, so GetTime turns them into a date before
      // subtracting.
      const double left = minutes * 60.0 - (now - GetTime(record.startDate)).TotalSeconds();
      const int c = std::max(ClampToInt(std::trunc(left)), 0);
      if (least == 0 || c < least) least = c;
    }
  };
  scan(Products(Global::cityID));
  scan(Appliances(Global::cityID));
  scan(IngredientRecords(Global::cityID));
  Global::set_KitchenUpgradeNotificationTime(least);
}
