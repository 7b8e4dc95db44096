#pragma once
// What the runs that open a sandwich street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace sandwichstreet {

// Marks the lessons every street shares done (missions, achievements, the
// coin lesson), so no tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace sandwichstreet
