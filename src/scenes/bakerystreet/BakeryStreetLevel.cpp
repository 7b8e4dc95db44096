/*
 * Hands the shared street helper this street's two cake-lesson setters as functions, without
 * calling them here.
 */
#include "scenes/bakerystreet/BakeryStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace bakerystreet {

void MarkLessonsDone() {
  street::MarkLessonsDone(
      {Global::set_isBakerFirstOrderOnBoardingDone, Global::set_isBakerGlazeButterCakeOnBoardingDone});
}

}  // namespace bakerystreet
