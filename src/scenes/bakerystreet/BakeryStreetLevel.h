#pragma once
// What the runs that open a bakery street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace bakerystreet {

// Marks the lessons every street shares done (missions, achievements, the
// coin lesson) and the street's two cake lessons, so no tutorial step holds
// a level up.
void MarkLessonsDone();

}  // namespace bakerystreet
