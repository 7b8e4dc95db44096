#include "scenes/alpinestreet/AlpineStreetLevel.h"

#include "state/global/Global.h"

namespace alpinestreet {

void MarkLessonsDone() {
  Global::set_TeachBratwurstDone(true);
  Global::set_TeachRostiDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace alpinestreet
