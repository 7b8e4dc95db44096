/*
 * Passes the pizza street's two lesson setters to the shared helper that marks lessons done.
 */
#include "scenes/pizzastreet/PizzaStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace pizzastreet {

void MarkLessonsDone() {
  street::MarkLessonsDone(
      {Global::set_isPizzaFirstOrderOnBoardingDone, Global::set_isPizzaBakeWithOliveOnBoardingDone});
}

}  // namespace pizzastreet
