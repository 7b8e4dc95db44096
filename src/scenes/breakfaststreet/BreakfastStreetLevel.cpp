/*
 * Forwards the marking of lessons as done to the shared street code, with an empty argument.
 */
#include "scenes/breakfaststreet/BreakfastStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace breakfaststreet {

void MarkLessonsDone() { street::MarkLessonsDone({}); }

}  // namespace breakfaststreet
