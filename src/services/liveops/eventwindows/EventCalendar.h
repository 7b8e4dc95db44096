#pragma once
// The calendar arithmetic of the weekly events, on the UTC wall clock: a
// weekday's entry in a table, a day opened at an entry, and the search for the
// carnival's next window. Pure functions; the caller saves what they find.

#include <optional>
#include <span>

#include "contracts/events/EventWindows.h"
#include "engine/text/DateTime.h"

namespace liveops::eventwindows {

// Days the window search may look at: a week back, a week on, and one more
// week past a window skipped once. Any table that names a weekday with a
// positive runtime has its window within them.
inline constexpr int kMaxCandidateDays = 22;

// The first entry for the weekday; null when there is none.
const contracts::EventDay* EntryFor(std::span<const contracts::EventDay> table, engine::DayOfWeek day);

// The day's date at the entry's start time.
engine::DateTime OpenAt(engine::DateTime day, const contracts::EventDay& entry);

struct Window {
  engine::DateTime start;
  engine::DateTime end;
};

// The carnival window to run at now: the earliest window of the table that
// has not ended. A window running at now is passed over once while *skipOnce
// is set, which this clears. Nothing when the table is empty or names no
// usable window within kMaxCandidateDays.
std::optional<Window> NextCarnivalWindow(std::span<const contracts::EventDay> table, engine::DateTime now,
                                         bool& skipOnce);

// The star haul's window at now: the stored window (none before the first)
// moved on by whole weeks until its end is ahead, then the first day from its
// start day on whose entry's run has not ended and that lies after the day of
// the last completed run (none before the first). Without a stored window the
// search starts a week back from now. Nothing when the table names no usable
// window within kMaxCandidateDays.
struct StarHaulChoice {
  Window window;
  contracts::EventDay entry;
};
std::optional<StarHaulChoice> NextStarHaulWindow(std::span<const contracts::EventDay> table, engine::DateTime now,
                                                 std::optional<Window> stored,
                                                 std::optional<engine::DateTime> completed);

}  // namespace liveops::eventwindows
