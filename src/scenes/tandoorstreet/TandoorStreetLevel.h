#pragma once
// What the runs that open a tandoor street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace tandoorstreet {

// Marks the street's lessons (the first level's naan and the tandoori
// chicken) and those every street shares (missions, achievements, the coin
// lesson) done, so no tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace tandoorstreet
