#include "scenes/icecreamstreet/IcecreamStreetLevel.h"

#include "state/global/Global.h"

namespace icecreamstreet {

void MarkLessonsDone() {
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(true);
  Global::set_IsIceCreamStreetFridgeOnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace icecreamstreet
