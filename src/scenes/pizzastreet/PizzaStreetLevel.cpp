#include "scenes/pizzastreet/PizzaStreetLevel.h"

#include "state/global/Global.h"

namespace pizzastreet {

void MarkLessonsDone() {
  Global::set_isPizzaFirstOrderOnBoardingDone(true);
  Global::set_isPizzaBakeWithOliveOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace pizzastreet
