/*
 * Passes this street's own lesson setter to the routine shared between streets.
 */
#include "scenes/spacestreet/SpaceStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace spacestreet {

void MarkLessonsDone() { street::MarkLessonsDone({Global::set_IsSpaceStreetGamePlayBoardingDone}); }

}  // namespace spacestreet
