#include "scenes/bbqstreet/BBQStreetLevel.h"

#include "state/global/Global.h"

namespace bbqstreet {

void MarkLessonsDone() {
  Global::set_isMashPotatoOnBoardingDone(true);
  Global::set_isGrilledCornOnBoardingDone(true);
  Global::set_isMacNCheeseOnBoardingDone(true);
  Global::set_isCornDogOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace bbqstreet
