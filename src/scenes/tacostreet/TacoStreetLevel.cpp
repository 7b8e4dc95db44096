/*
 * Hands this street's own progress setters to the shared street::MarkLessonsDone.
 */
#include "scenes/tacostreet/TacoStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace tacostreet {

void MarkLessonsDone() {
  // The qualifier is needed: a bare MarkLessonsDone would find this namespace's own function,
  // which takes no arguments.
  street::MarkLessonsDone({Global::set_isTacoStreetLevel1TacoOnBoardingDone,
                           Global::set_isTacoStreetLevel1ChipsOnBoardingDone, Global::set_tacoLevel7OnBoardingDone,
                           Global::set_isTacoStreetLevel14MexicanRiceOnBoardingDone,
                           Global::set_tacoLevel18OnBoardingDone, Global::set_tacoSecondCustomerCame});
}

}  // namespace tacostreet
