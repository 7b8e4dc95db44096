#include "scenes/brazilstreet/BrazilStreetLevel.h"

#include "state/global/Global.h"

namespace brazilstreet {

void MarkLessonsDone() {
  Global::set_BrazilStreetLv1OnboardingDone(true);
  Global::set_BrazilStreetLv3OnboardingDone(true);
  Global::set_BrazilStreetLv13OnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace brazilstreet
