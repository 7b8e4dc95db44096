#pragma once
// What the runs that open an ice-cream street level straight away, instead
// of through a player's first levels, share: the bot and the tests.

namespace icecreamstreet {

// Marks the street's lessons (the first level's ice cream from candy floss to
// customer, the fridge) and those every street shares (missions,
// achievements, the coin lesson) done, so no tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace icecreamstreet
