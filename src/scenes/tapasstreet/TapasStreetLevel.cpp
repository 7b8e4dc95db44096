#include "scenes/tapasstreet/TapasStreetLevel.h"

#include "state/global/Global.h"

namespace tapasstreet {

void MarkLessonsDone() {
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace tapasstreet
