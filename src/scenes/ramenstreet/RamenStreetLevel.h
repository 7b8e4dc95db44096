#pragma once
// What the runs that open a ramen street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace ramenstreet {

// Marks the street's lessons (the first level's onigiri and ramen, the
// boiled egg, the gyoza and the takoyaki) and those every street shares
// (missions, achievements, the coin lesson) done, so no tutorial step holds
// a level up.
void MarkLessonsDone();

}  // namespace ramenstreet
