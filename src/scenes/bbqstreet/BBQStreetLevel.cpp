/*
 * Passes the barbecue street's four lesson setters to the shared street helper.
 */
#include "scenes/bbqstreet/BBQStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace bbqstreet {

// Keep the street:: qualifier: without it the name finds this parameterless function and won't
// compile.
void MarkLessonsDone() {
  street::MarkLessonsDone({Global::set_isMashPotatoOnBoardingDone, Global::set_isGrilledCornOnBoardingDone,
                           Global::set_isMacNCheeseOnBoardingDone, Global::set_isCornDogOnBoardingDone});
}

}  // namespace bbqstreet
