/*
 * Adds this street's one lesson flag to the shared marking of finished lessons.
 */
#include "scenes/fishandchipsstreet/FishAndChipsStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace fishandchipsstreet {

// The setter is passed uncalled; setting the flag is left to the shared helper.
void MarkLessonsDone() { street::MarkLessonsDone({Global::set_Islevel_1_FishAndOnboardingDone}); }

}  // namespace fishandchipsstreet
