#pragma once
// What the runs that open a space street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace spacestreet {

// Marks the street's lesson (the first level's star steak) and those every
// street shares (missions, achievements, the coin lesson) done, so no
// tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace spacestreet
