#include "scenes/festivalstreet/FestivalStreetLevel.h"

#include "state/global/Global.h"

namespace festivalstreet {

void MarkLessonsDone() {
  Global::set_CaribbeanLv1OnboardingDone(true);
  Global::set_CaribbeanLv2OnboardingDone(true);
  Global::set_CaribbeanLv1RiceOnboardingDone(true);
  Global::set_CaribbeanLv3OnboardingDone(true);
  Global::set_CaribbeanLv5OnboardingDone(true);
  Global::set_CaribbeanInfoHeartCollectOnboardingDone(true);
  Global::set_CaribbeanImpatientCustomerOnboardingDone(true);
  Global::set_CaribbeanIndecisiveCustomerOnboardingDone(true);
  Global::set_CaribbeanNoBurnOnboardingDone(true);
  Global::set_CaribbeanJukeBoxOnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace festivalstreet
