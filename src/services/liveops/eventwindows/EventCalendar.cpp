/*
 * Finds event windows by walking forward a day at a time and opening each day at its weekday's
 * table entry. Both searches start far enough back to catch a window that is still running, stop
 * at the first one that qualifies, and give up after kMaxCandidateDays.
 */
#include "services/liveops/eventwindows/EventCalendar.h"

namespace liveops::eventwindows {

// The pointer points into the caller's table, so it is valid only as long as that table is.
const contracts::EventDay* EntryFor(std::span<const contracts::EventDay> table, engine::DayOfWeek day) {
  for (const contracts::EventDay& entry : table) {
    if (entry.eventActiveDay == static_cast<int>(day)) return &entry;
  }
  return nullptr;
}

engine::DateTime OpenAt(engine::DateTime day, const contracts::EventDay& entry) {
  // Date() drops the time of day first, so opening an already opened day again does not add the
  // start time twice.
  return day.Date().AddHours(entry.startHour).AddMinutes(entry.startMins);
}

std::optional<Window> NextCarnivalWindow(std::span<const contracts::EventDay> table, engine::DateTime now,
                                         bool& skipOnce) {
  if (table.empty()) return std::nullopt;
  // A week back from today, at the first entry's time.
  engine::DateTime day = OpenAt(now, table.front()).AddDays(-7);
  engine::DateTime end = day.AddHours(table.front().eventRuntimeInHours);
  bool skipped = false;
  // A weekday whose entry runs no time opens no window.
  const auto usableEntry = [&table](engine::DayOfWeek weekday) -> const contracts::EventDay* {
    const contracts::EventDay* found = EntryFor(table, weekday);
    return found && found->eventRuntimeInHours > 0 ? found : nullptr;
  };
  const contracts::EventDay* entry = usableEntry(day.DayOfWeek());
  const auto open = [&] {
    day = OpenAt(day, *entry);
    end = day.AddHours(entry->eventRuntimeInHours);
    // Drops the first window that ends after now. Clearing the flag through the reference uses up
    // the caller's skip, so the next window found is kept.
    if (end > now && skipOnce) {
      skipOnce = false;
      skipped = true;
    }
  };
  if (entry) open();
  // The !entry test comes first because on a day without a usable entry, end still holds an
  // earlier day's value. For a Wednesday 10:00 entry of 56 hours and now at Wednesday 12:00, last
  // week's window has ended, and seven steps reach today's, which ends on Friday at 18:00.
  for (int steps = 0; !entry || end <= now || skipped; ++steps) {
    if (steps == kMaxCandidateDays) return std::nullopt;
    day = day.AddDays(1);
    skipped = false;
    entry = usableEntry(day.DayOfWeek());
    if (entry) open();
  }
  return Window{day, end};
}

std::optional<StarHaulChoice> NextStarHaulWindow(std::span<const contracts::EventDay> table, engine::DateTime now,
                                                 std::optional<Window> stored,
                                                 std::optional<engine::DateTime> completed) {
  if (table.empty()) return std::nullopt;
  engine::DateTime day = now.AddDays(-7);
  if (stored) {
    day = stored->start;
    if (stored->end <= now) {
      // The + 1 puts the end strictly ahead of now: an end 10 days ago gives 1 + 1 = 2 weeks, so 4
      // days ahead, and an end exactly at now gives 1 week.
      const int weeks = static_cast<int>((now - stored->end).TotalDays() / 7) + 1;
      day = day.AddDays(7 * weeks);
    }
    // A stored window later than a week on (a clock put back) starts the
    // search a week back from now.
    if (day > now.AddDays(7)) day = now.AddDays(-7);
  }
  for (int steps = 0; steps < kMaxCandidateDays; ++steps, day = day.AddDays(1)) {
    const contracts::EventDay* entry = EntryFor(table, day.DayOfWeek());
    if (!entry || entry->eventRuntimeInHours <= 0) continue;
    const engine::DateTime start = OpenAt(day, *entry);
    const engine::DateTime end = start.AddHours(entry->eventRuntimeInHours);
    if (end <= now) continue;
    // Compares dates, not times: after a run completed on a Wednesday, a window opening later that
    // same Wednesday is passed over too.
    if (completed && start.Date() <= completed->Date()) continue;
    return StarHaulChoice{{start, end}, *entry};
  }
  return std::nullopt;
}

}  // namespace liveops::eventwindows
