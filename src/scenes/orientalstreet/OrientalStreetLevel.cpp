/*
 * Passes lesson marking on to the shared street code.
 */
#include "scenes/orientalstreet/OrientalStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace orientalstreet {

// Without street:: the call would find this function, which takes no argument.
void MarkLessonsDone() { street::MarkLessonsDone({}); }

}  // namespace orientalstreet
