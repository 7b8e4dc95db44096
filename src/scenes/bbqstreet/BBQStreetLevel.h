#pragma once
// What the runs that open a barbecue street level straight away, instead of
// through a player's first levels, share: the bot and the tests.

namespace bbqstreet {

// Marks the street's lessons (the first mashed-potato and pork-chop orders,
// grilled corn, macaroni and cheese, corn dogs) and those every street shares
// (missions, achievements, the coin lesson) done, so no tutorial step holds a
// level up.
void MarkLessonsDone();

}  // namespace bbqstreet
