#include "scenes/ramenstreet/RamenStreetLevel.h"

#include "state/global/Global.h"

namespace ramenstreet {

void MarkLessonsDone() {
  Global::set_isRamenStreetLevel1OnBoardingDone(true);
  Global::set_isRamenStreetLevel3OnBoardingDone(true);
  Global::set_isRamenStreetLevel11OnBoardingDone(true);
  Global::set_isRamenStreetLevel27OnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace ramenstreet
