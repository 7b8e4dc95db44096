#include "scenes/breakfaststreet/BreakfastStreetLevel.h"

#include "state/global/Global.h"

namespace breakfaststreet {

void MarkLessonsDone() {
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace breakfaststreet
