#include "scenes/maxiconstreet/MaxiconStreetLevel.h"

#include "state/global/Global.h"

namespace maxiconstreet {

void MarkLessonsDone() {
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace maxiconstreet
