/*
 * Passes the setters of the truck's own onboarding flags to the street-wide helper, so a new truck
 * lesson needs its setter added to this list.
 */
#include "scenes/festivalstreet/FestivalStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace festivalstreet {

void MarkLessonsDone() {
  // The street:: qualifier is needed: unqualified, the name would find this function, which takes
  // no arguments.
  street::MarkLessonsDone({Global::set_CaribbeanLv1OnboardingDone, Global::set_CaribbeanLv2OnboardingDone,
                           Global::set_CaribbeanLv1RiceOnboardingDone, Global::set_CaribbeanLv3OnboardingDone,
                           Global::set_CaribbeanLv5OnboardingDone, Global::set_CaribbeanInfoHeartCollectOnboardingDone,
                           Global::set_CaribbeanImpatientCustomerOnboardingDone,
                           Global::set_CaribbeanIndecisiveCustomerOnboardingDone,
                           Global::set_CaribbeanNoBurnOnboardingDone, Global::set_CaribbeanJukeBoxOnboardingDone});
}

}  // namespace festivalstreet
