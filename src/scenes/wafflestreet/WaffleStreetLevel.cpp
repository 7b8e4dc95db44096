/*
 * Hands the setters of this street's four onboarding flags, levels 1, 5, 15 and 25, to the shared
 * street helper.
 */
#include "scenes/wafflestreet/WaffleStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace wafflestreet {

void MarkLessonsDone() {
  street::MarkLessonsDone(
      {Global::set_isLevel_1_OnboardingInWaffleStreetDone, Global::set_isLevel_5_OnboardingInWaffleStreetDone,
       Global::set_isLevel_15_OnboardingInWaffleStreetDone, Global::set_isLevel_25_OnboardingInWaffleStreetDone});
}

}  // namespace wafflestreet
