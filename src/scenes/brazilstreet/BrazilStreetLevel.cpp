/*
 * Hands the setters of this street's three onboarding flags to the shared lesson helper.
 */
#include "scenes/brazilstreet/BrazilStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace brazilstreet {

// The street:: prefix is needed: unqualified, the name finds this parameterless function.
void MarkLessonsDone() {
  street::MarkLessonsDone({Global::set_BrazilStreetLv1OnboardingDone, Global::set_BrazilStreetLv3OnboardingDone,
                           Global::set_BrazilStreetLv13OnboardingDone});
}

}  // namespace brazilstreet
