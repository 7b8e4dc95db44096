#pragma once
// What the runs that open a bubble-tea street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace bubbleteastreet {

// Marks the street's lessons (the first level's tea from juice to customer,
// the pretzel oven) and those every street shares (missions, achievements,
// the coin lesson) done, so no tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace bubbleteastreet
