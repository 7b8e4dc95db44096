/*
 * Hands this street's two lesson setters to the helper all streets share.
 */
#include "scenes/icecreamstreet/IcecreamStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace icecreamstreet {

void MarkLessonsDone() {
  // A street lesson missing from this list could still hold a level up.
  street::MarkLessonsDone(
      {Global::set_IsLevel1_IceCreamStreetOnboardinDone, Global::set_IsIceCreamStreetFridgeOnboardingDone});
}

}  // namespace icecreamstreet
