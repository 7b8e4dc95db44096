#include "scenes/fishandchipsstreet/FishAndChipsStreetLevel.h"

#include "state/global/Global.h"

namespace fishandchipsstreet {

void MarkLessonsDone() {
  Global::set_Islevel_1_FishAndOnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace fishandchipsstreet
