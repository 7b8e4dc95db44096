#pragma once
// What the runs that open a donut street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace donutstreet {

// Marks the street's lessons (the first level's donut, the hot chocolate,
// the marshmallow, the macaron and the donut holes) and those every street
// shares (missions, achievements, the coin lesson) done, so no tutorial step
// holds a level up.
void MarkLessonsDone();

}  // namespace donutstreet
