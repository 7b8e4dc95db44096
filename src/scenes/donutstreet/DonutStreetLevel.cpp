#include "scenes/donutstreet/DonutStreetLevel.h"

#include "state/global/Global.h"

namespace donutstreet {

void MarkLessonsDone() {
  Global::set_Islevel_1_DonutOnboardingDone(true);
  Global::set_Islevel_3_DonutOnboardingDone(true);
  Global::set_Islevel_6_DonutOnboardingDone(true);
  Global::set_Islevel_9_DonutOnboardingDone(true);
  Global::set_Islevel_13_DonutOnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace donutstreet
