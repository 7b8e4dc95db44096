#include "scenes/spacestreet/SpaceStreetLevel.h"

#include "state/global/Global.h"

namespace spacestreet {

void MarkLessonsDone() {
  Global::set_IsSpaceStreetGamePlayBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace spacestreet
