/*
 * Hands the setters of this street's four lesson flags to the shared street routine.
 */
#include "scenes/ramenstreet/RamenStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace ramenstreet {

void MarkLessonsDone() {
  // The qualifier is needed: a bare name would find this function itself, which takes no
  // arguments.
  street::MarkLessonsDone({Global::set_isRamenStreetLevel1OnBoardingDone, Global::set_isRamenStreetLevel3OnBoardingDone,
                           Global::set_isRamenStreetLevel11OnBoardingDone,
                           Global::set_isRamenStreetLevel27OnBoardingDone});
}

}  // namespace ramenstreet
