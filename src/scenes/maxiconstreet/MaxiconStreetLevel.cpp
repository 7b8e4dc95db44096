/*
 * Marks this street's lessons done by passing the shared street routine an empty list.
 */
#include "scenes/maxiconstreet/MaxiconStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace maxiconstreet {

void MarkLessonsDone() { street::MarkLessonsDone({}); }

}  // namespace maxiconstreet
