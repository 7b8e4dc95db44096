/*
 * Ends a serving lesson through a chain of narrowing checks: the first-level form fixes the level,
 * the level form compares it with the current one, and the last overload tests the step and does
 * the work. A failed check returns false before anything has changed.
 */
#include "gameplay/kitchen/shared/ServeLesson.h"

#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "state/global/Global.h"

namespace streetkitchen {

namespace {
constexpr int kLessonLevel = 1;
}  // namespace

bool EndFirstServeLesson(InGameBoardingIDs step, void (*markDone)(const bool&), engine::GameObject* dustbin,
                         bool moveClockOn) {
  return EndServeLesson(kLessonLevel, step, markDone, dustbin, moveClockOn);
}

bool EndServeLesson(int level, InGameBoardingIDs step, void (*markDone)(const bool&), engine::GameObject* dustbin,
                    bool moveClockOn) {
  if (Global::levelNumber != level) return false;
  return EndServeLesson(step, markDone, dustbin, moveClockOn);
}

bool EndServeLesson(InGameBoardingIDs step, void (*markDone)(const bool&), engine::GameObject* dustbin,
                    bool moveClockOn) {
  if (!lesson::At(step)) return false;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  tutorial.HideInGameOnBoarding(step);
  if (moveClockOn)
    MoveCustomerClockOn();
  else
    RestartCustomerClock();
  tutorial.set_disableTimer(false);
  tutorial.set_onBoardingPlaying(false);
  // Called without a null check, so every caller must pass a real function; `dustbin` may be null,
  // as SetBoxCollider skips it.
  markDone(true);
  SetBoxCollider(dustbin, true);
  return true;
}

}  // namespace streetkitchen
