#include "scenes/popcornstreet/PopcornStreetLevel.h"

#include "state/global/Global.h"

namespace popcornstreet {

void MarkLessonsDone() {
  Global::set_PopcornStreetLv1OnboardingDone(true);
  Global::set_PopcornStreetLv5OnboardingDone(true);
  Global::set_PopcornStreetLv15OnboardingDone(true);
  Global::set_PopcornStreetLv18OnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace popcornstreet
