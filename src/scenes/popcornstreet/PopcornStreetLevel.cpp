/*
 * Hands the setters of this street's four onboarding flags to the shared helper in
 * StreetLessons.h, which does the marking.
 */
#include "scenes/popcornstreet/PopcornStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace popcornstreet {

void MarkLessonsDone() {
  street::MarkLessonsDone({Global::set_PopcornStreetLv1OnboardingDone, Global::set_PopcornStreetLv5OnboardingDone,
                           Global::set_PopcornStreetLv15OnboardingDone, Global::set_PopcornStreetLv18OnboardingDone});
}

}  // namespace popcornstreet
