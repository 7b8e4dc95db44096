#pragma once
// What the runs that open a waffle street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace wafflestreet {

// Marks the street's lessons (the first waffle of level 1, the ice cream and
// the dome plates of level 5, the waffle with ice cream of level 15, the ice
// cream with blueberry syrup of level 25) and those every street shares
// (missions, achievements, the coin lesson) done, so no tutorial step holds a
// level up.
void MarkLessonsDone();

}  // namespace wafflestreet
