#include "scenes/tandoorstreet/TandoorStreetLevel.h"

#include "state/global/Global.h"

namespace tandoorstreet {

void MarkLessonsDone() {
  Global::set_TandoorStreetNaanOnboardingDone(true);
  Global::set_TandoorStreetTandoorOnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace tandoorstreet
