#include "scenes/wafflestreet/WaffleStreetLevel.h"

#include "state/global/Global.h"

namespace wafflestreet {

void MarkLessonsDone() {
  Global::set_isLevel_1_OnboardingInWaffleStreetDone(true);
  Global::set_isLevel_5_OnboardingInWaffleStreetDone(true);
  Global::set_isLevel_15_OnboardingInWaffleStreetDone(true);
  Global::set_isLevel_25_OnboardingInWaffleStreetDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace wafflestreet
