/*
 * Sets the street's own lesson flags first, then the three shared ones, through Global's static
 * setters.
 */
#include "scenes/street/StreetLessons.h"

namespace street {

void MarkLessonsDone(std::initializer_list<LessonFlag> own) {
  for (LessonFlag mark : own) mark(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

}  // namespace street
