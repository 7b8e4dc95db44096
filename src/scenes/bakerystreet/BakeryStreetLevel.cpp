#include "scenes/bakerystreet/BakeryStreetLevel.h"

#include "state/global/Global.h"

namespace bakerystreet {

void MarkLessonsDone() {
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  Global::set_isBakerFirstOrderOnBoardingDone(true);
  Global::set_isBakerGlazeButterCakeOnBoardingDone(true);
}

}  // namespace bakerystreet
