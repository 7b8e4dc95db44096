/*
 * Passes the bratwurst and rosti lesson setters to the streets' shared routine for finishing
 * lessons.
 */
#include "scenes/alpinestreet/AlpineStreetLevel.h"

#include "scenes/street/StreetLessons.h"

namespace alpinestreet {

void MarkLessonsDone() { street::MarkLessonsDone({Global::set_TeachBratwurstDone, Global::set_TeachRostiDone}); }

}  // namespace alpinestreet
