/*
 * Forwards to the shared street lesson marking with an empty argument.
 */
#include "scenes/sandwichstreet/SandwichStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace sandwichstreet {

void MarkLessonsDone() { street::MarkLessonsDone({}); }

}  // namespace sandwichstreet
