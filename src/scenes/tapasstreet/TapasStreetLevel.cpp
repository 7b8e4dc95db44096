/*
 * Calls the shared street marking with an empty argument, adding no lessons here.
 */
#include "scenes/tapasstreet/TapasStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace tapasstreet {

void MarkLessonsDone() { street::MarkLessonsDone({}); }

}  // namespace tapasstreet
