/*
 * Hands this street's own two lesson setters to the shared helper.
 */
#include "scenes/tandoorstreet/TandoorStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace tandoorstreet {

void MarkLessonsDone() {
  // Without `street::`, the name would find this function instead.
  street::MarkLessonsDone(
      {Global::set_TandoorStreetNaanOnboardingDone, Global::set_TandoorStreetTandoorOnboardingDone});
}

}  // namespace tandoorstreet
