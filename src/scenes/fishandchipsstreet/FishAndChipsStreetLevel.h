#pragma once
// What the runs that open a fish-and-chips street level straight away,
// instead of through a player's first levels, share: the bot and the tests.

namespace fishandchipsstreet {

// Marks the street's lesson (the first level's cod from the box to the
// customer) and those every street shares (missions, achievements, the coin
// lesson) done, so no tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace fishandchipsstreet
