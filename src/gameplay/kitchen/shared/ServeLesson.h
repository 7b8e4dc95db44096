#pragma once
// The end of a street's first-level lesson, which ends with its first serve:
// the step hidden, the customers' clock going again (the lesson's time does
// not count), the lesson marked done and the dust bin taking items again.
//
//   if (dish == kLessonDish)
//     streetkitchen::EndFirstServeLesson(Step::ServeIceCreamToCustomer,
//                                        &Global::set_IsLevel1_IceCreamStreetOnboardinDone, k.dustbin.get());
//
// Main thread only.

#include "contracts/TutorialSteps.h"
#include "engine/core/GameObject.h"

namespace streetkitchen {

// Nothing unless the first level plays `step`; true when the lesson ended.
// `moveClockOn`: the customers' clock moves on by the lesson's time (a
// street whose lesson ends so) instead of restarting from it.
bool EndFirstServeLesson(InGameBoardingIDs step, void (*markDone)(const bool&), engine::GameObject* dustbin,
                         bool moveClockOn = false);
// The same for a lesson of level `level` (a street that teaches again later).
bool EndServeLesson(int level, InGameBoardingIDs step, void (*markDone)(const bool&), engine::GameObject* dustbin,
                    bool moveClockOn = false);

}  // namespace streetkitchen
