#pragma once
// What the runs that open a truck level straight away, instead of through
// the festival's screens, share: the bot and the tests.

namespace festivalstreet {

// Marks the truck's kitchen lessons, its in-level notes (hearts, impatient
// and indecisive customers, the No-Burn booster, the jukebox) and those every
// street shares (missions, achievements, the coin lesson) done, so no
// tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace festivalstreet
