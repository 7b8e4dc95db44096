#include "scenes/tacostreet/TacoStreetLevel.h"

#include "state/global/Global.h"

namespace tacostreet {

void MarkLessonsDone() {
  Global::set_isTacoStreetLevel1TacoOnBoardingDone(true);
  Global::set_isTacoStreetLevel1ChipsOnBoardingDone(true);
  Global::set_tacoLevel7OnBoardingDone(true);
  Global::set_isTacoStreetLevel14MexicanRiceOnBoardingDone(true);
  Global::set_tacoLevel18OnBoardingDone(true);
  Global::set_tacoSecondCustomerCame(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace tacostreet
