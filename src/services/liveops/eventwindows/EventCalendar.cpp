#include "services/liveops/eventwindows/EventCalendar.h"

namespace liveops::eventwindows {

const contracts::EventDay* EntryFor(std::span<const contracts::EventDay> table, engine::DayOfWeek day) {
  for (const contracts::EventDay& entry : table) {
    if (entry.eventActiveDay == static_cast<int>(day)) return &entry;
  }
  return nullptr;
}

engine::DateTime OpenAt(engine::DateTime day, const contracts::EventDay& entry) {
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
    if (end > now && skipOnce) {
      skipOnce = false;
      skipped = true;
    }
  };
  if (entry) open();
  for (int steps = 0; !entry || end <= now || skipped; ++steps) {
    if (steps == kMaxCandidateDays) return std::nullopt;
    day = day.AddDays(1);
    skipped = false;
    entry = usableEntry(day.DayOfWeek());
    if (entry) open();
  }
  return Window{day, end};
}

}  // namespace liveops::eventwindows
