// Date and time helpers, the player-level-up day and the reset of the analytics
// context.

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/text/Number.h"
#include "state/global/Global.h"
#include "state/global/GlobalPrefs.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

// A date text saved under another culture, rebuilt month first and joined by
// "-" (25.12.2023 14:05:00 becomes 12-25-2023 14:05:00; 2023/25/12 10:00:00
// becomes 2023-12-25 10:00:00). Nothing when the text has no recognisable
// date part. Everything after the first space is kept as the time, so a
// 12-hour marker ("2:05:00 PM") travels with it.
std::optional<std::string> RebuildMonthFirst(std::string_view dateString) {
  const size_t space = dateString.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view datePart = dateString.substr(0, space);
  const std::string_view timePart = dateString.substr(space + 1);

  char separator = '/';
  if (datePart.find(',') != std::string_view::npos) {
    separator = ',';
  } else if (datePart.find('.') != std::string_view::npos) {
    separator = '.';
  } else if (datePart.find('-') != std::string_view::npos) {
    separator = '-';
  }
  std::vector<std::string> fields = Split(datePart, separator);
  if (fields.size() < 3) return std::nullopt;
  int32_t first = 0;
  if (!engine::TryParse(fields[0], first)) return std::nullopt;
  if (first > 31) {
    std::swap(fields[1], fields[2]);  // year first: year-day-month to year-month-day
  } else {
    std::swap(fields[0], fields[1]);  // day first to month first
  }
  std::string rebuilt = fields[0] + "-" + fields[1] + "-" + fields[2];
  rebuilt += ' ';
  rebuilt += timePart;
  return rebuilt;
}

}  // namespace

DateTime Global::ConvertDate(std::string_view dateString) {
  std::exception_ptr firstFailure;
  std::string firstMessage;
  try {
    return DateTime::Parse(dateString);
  } catch (const std::exception& e) {
    firstFailure = std::current_exception();
    firstMessage = e.what();
  }

  // Any text that can't be rebuilt (no space, fewer than three date fields, a
  // first field that isn't a number) ends like one whose rebuilt form does not
  // parse: saved data must never stop the caller.
  const std::optional<std::string> rebuilt = RebuildMonthFirst(dateString);
  if (rebuilt) {
    DateTime result;
    if (DateTime::TryParse(*rebuilt, result)) return result;
  }
  engine::Log::Error("[Date] - Try 1: Handling error for.. " + (rebuilt ? *rebuilt : std::string(dateString)) +
                     ", Ex message: " + firstMessage);
  engine::Log::Exception(firstFailure);
  return DateTime();
}

DateTime Global::ConvertTimestampToDateTimeUTC(int64_t timestamp) {
  return DateTime(1970, 1, 1).AddSeconds(static_cast<double>(timestamp));
}

DateTime Global::ConvertTimestampToDateTimeLocal(int64_t timestamp) {
  return DateTime(1970, 1, 1, engine::DateTimeKind::Utc).AddSeconds(static_cast<double>(timestamp)).ToLocalTime();
}

int64_t Global::ConvertDatetimeToTimestamp(DateTime date) {
  static const int64_t origin = DateTime(1970, 1, 1, 5, 30, 0).Ticks();
  return (date.Ticks() - origin) / TimeSpan::TicksPerSecond;
}

int64_t Global::ConvertToTimestamp(DateTime value) {
  return (value.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime Global::ConvertISO8601ToDateTime(std::string_view isoFormatTimeStamp) {
  try {
    return DateTime::Parse(isoFormatTimeStamp);
  } catch (const engine::FormatException&) {
    const std::string_view local = isoFormatTimeStamp.substr(0, isoFormatTimeStamp.find('+'));
    return DateTime::ParseExact(local, "yyyy-MM-dd'T'HH:mm:ss.fffffff");
  }
}

DateTime Global::GetCarnivalDateWithStartTime(DateTime curDate) {
  return DateTime(curDate.Year(), curDate.Month(), curDate.Day(), 14, 0, 0);
}

DateTime Global::GetCarnivalDateWithEndTime(DateTime curDate) {
  return DateTime(curDate.Year(), curDate.Month(), curDate.Day(), 22, 0, 0);
}

DateTime Global::GetStartOfMonth(DateTime curDate) {
  return DateTime(curDate.Year(), curDate.Month(), 1, curDate.Hour(), curDate.Minute(), curDate.Second());
}

void Global::LoadPlayerLevelUpDay() { savedDate = ConvertDate(savedDay().value_or(DateTime::Now().ToString())); }

void Global::SavePlayerLevelUpDay() {
  ResetData();
  set_savedDay(savedDate.ToString());
}

void Global::ResetData() {
  set_levelPlayedSincePlayerLevelUp(0);
  savedDate = DateTime::Now();
}

void Global::ResetFlurryData() {
  invokedFromState = "NullStateID";
  cancellationMessage = "no_internet_connection";
  dismissType = "close_button";
  latestCityUnlocked = 1;
  newScreenTab = "";
  itemServed = "";
  orderedItemsList = "";
  missionAchievementID = "";
  loadDelay = 0.0f;
  tapCount = 0;
  tappedInside = false;
  totalItemsOrdered = 0;
  totalItemsServed = 0;
  tipAmount = 0;
  upgradeItemID = 0;
  itemNextUpgradeLevel = 0;
  noOfFriendsInvited = 0;
  delayInDelivery = 0.0f;
  missionCompletedCount = 0;
  achievementCompletedCount = 0;
}
