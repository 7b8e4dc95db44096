#pragma once
// What the runs that open a tapas street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace tapasstreet {

// Marks the lessons every street shares done (missions, achievements, the
// coin lesson), so no tutorial step holds a level up; the street has no
// first-order lessons of its own.
void MarkLessonsDone();

}  // namespace tapasstreet
