#include "scenes/sandwichstreet/SandwichStreetLevel.h"

#include "state/global/Global.h"

namespace sandwichstreet {

void MarkLessonsDone() {
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace sandwichstreet
