#pragma once
// The lessons a run that opens a street's level straight away, instead of
// through a player's first levels (the bot and the tests), marks done, so no
// tutorial step holds the level up: the street's own and the ones every
// street shares (missions, achievements, the coin lesson).

#include <initializer_list>

#include "state/global/Global.h"

namespace street {

// A lesson's saved flag, by its setter (Global::set_isPastaOnBoardingDone).
using LessonFlag = decltype(&Global::set_isMissionOnBoardingDone);

// Sets each of the street's `own` lessons done, then the shared ones.
void MarkLessonsDone(std::initializer_list<LessonFlag> own);

}  // namespace street
