/*
 * Passes the setters of the donut street's five lesson flags to the streets' shared helper.
 */
#include "scenes/donutstreet/DonutStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace donutstreet {

void MarkLessonsDone() {
  // Keep the street:: here, as the bare name finds this function, which takes no arguments.
  street::MarkLessonsDone({Global::set_Islevel_1_DonutOnboardingDone, Global::set_Islevel_3_DonutOnboardingDone,
                           Global::set_Islevel_6_DonutOnboardingDone, Global::set_Islevel_9_DonutOnboardingDone,
                           Global::set_Islevel_13_DonutOnboardingDone});
}

}  // namespace donutstreet
