#pragma once
// What the runs that open a Brazil street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace brazilstreet {

// Marks the street's lessons (the first level's feijoada, the acaraje and
// the one-pot shrimp) and those every street shares (missions,
// achievements, the coin lesson) done, so no tutorial step holds a level up.
void MarkLessonsDone();

}  // namespace brazilstreet
