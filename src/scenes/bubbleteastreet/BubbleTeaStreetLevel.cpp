#include "scenes/bubbleteastreet/BubbleTeaStreetLevel.h"

#include "state/global/Global.h"

namespace bubbleteastreet {

void MarkLessonsDone() {
  Global::set_Islevel_1_BubbleteaOnboardingDone(true);
  Global::set_Islevel_18_BubbleteaOnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace bubbleteastreet
