#pragma once
// What the runs that open a pizza street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace pizzastreet {

// Marks every lesson of the pizza street done (its first-order and olive
// pizza lessons) and the lessons every street shares (missions,
// achievements, the coin lesson), so no tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace pizzastreet
