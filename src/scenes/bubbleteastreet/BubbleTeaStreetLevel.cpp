/*
 * Passes the setters of two onboarding flags to the shared street helper of the same name.
 */
#include "scenes/bubbleteastreet/BubbleTeaStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace bubbleteastreet {

void MarkLessonsDone() {
  street::MarkLessonsDone(
      {Global::set_Islevel_1_BubbleteaOnboardingDone, Global::set_Islevel_18_BubbleteaOnboardingDone});
}

}  // namespace bubbleteastreet
