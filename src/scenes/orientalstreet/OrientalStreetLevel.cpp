#include "scenes/orientalstreet/OrientalStreetLevel.h"

#include "state/global/Global.h"

namespace orientalstreet {

void MarkLessonsDone() {
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace orientalstreet
