#pragma once
// What the runs that open a popcorn street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace popcornstreet {

// Marks the street's lessons (levels 1, 5, 15 and 18) and those every street
// shares (missions, achievements, the coin lesson) done, so no tutorial step
// holds a level up.
void MarkLessonsDone();

}  // namespace popcornstreet
