#pragma once
// What the runs that open a taco street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace tacostreet {

// Marks the street's lessons (the first level's taco and chips, the bowl
// taco, the Mexican rice and the empanada) and those every street shares
// (missions, achievements, the coin lesson) done, so no tutorial step holds
// a level up.
void MarkLessonsDone();

}  // namespace tacostreet
