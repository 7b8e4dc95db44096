#pragma once
// The tutorial as a street kitchen's touch handlers read it: a row of the
// kitchen acts only with no lesson playing or at one of its own steps, and a
// touch that did what a step asked hides that step and shows the next.
//
//   if (streetkitchen::lesson::StepOrNone({Step::tapOnPastaMsg})) PlaceBase();
//   if (streetkitchen::lesson::PlayingWith(&contracts::Tutorial::pizzaOrderedFirstTime))
//     streetkitchen::lesson::SwapAt(Step::roundPizzatapOnTheBaseMsg, Step::roundPizzaAddSomeCheeseMsg);
//   streetkitchen::lesson::FirstTime(&Global::IsFTUE036_L2_FTUECollectTip_Done,
//                                    &Global::set_IsFTUE036_L2_FTUECollectTip_Done,
//                                    contracts::AnalyticsEventName::ftue_l2_collect_tip_done);
//
// Main thread only.

#include <algorithm>
#include <initializer_list>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace streetkitchen::lesson {

using Step = InGameBoardingIDs;

inline contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }

// A lesson step is showing.
inline bool Playing() { return Tutorial().onBoardingPlaying(); }

// A lesson plays and `step` is its current step.
inline bool At(Step step) { return Playing() && Tutorial().currentBoardingID() == step; }

// The gate of a kitchen row: no lesson playing, or the current step is one of `steps`.
inline bool StepOrNone(std::initializer_list<Step> steps) {
  if (!Playing()) return true;
  const Step current = Tutorial().currentBoardingID();
  return std::find(steps.begin(), steps.end(), current) != steps.end();
}

// A lesson plays and its flag (one of the tutorial's lesson flags) is set.
inline bool PlayingWith(bool (contracts::Tutorial::*flag)()) {
  contracts::Tutorial& tutorial = Tutorial();
  return tutorial.onBoardingPlaying() && (tutorial.*flag)();
}

// One step hidden, the next shown; nothing without a tutorial in the scene.
inline void Swap(Step hide, Step show) {
  contracts::Tutorial& tutorial = Tutorial();
  if (!tutorial.Exists()) return;
  tutorial.HideInGameOnBoarding(hide);
  tutorial.DisplayInGameOnBoarding(show);
}

// Swap when `from` is the current step; true when it was.
inline bool SwapAt(Step from, Step to) {
  if (!At(from)) return false;
  Swap(from, to);
  return true;
}

// The lesson's hour-glass, while a step plays and the glass is hidden, moved
// to the finger's world point (screen depth 0), `lift` world units above it,
// at depth 0: where the next wait will show it. Nothing without a main camera.
inline void MoveHourGlassToFinger(float lift = 0.8f) {
  contracts::Tutorial& tutorial = Tutorial();
  if (!tutorial.onBoardingPlaying()) return;
  engine::GameObject* hourGlass = tutorial.hourGlassObject();
  engine::Camera* camera = engine::Camera::main();
  if (!engine::IsAlive(hourGlass) || hourGlass->activeSelf() || camera == nullptr) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  const engine::Vector3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  hourGlass->transform()->set_position({at.x, at.y + lift, 0});
}

// A first-session event, sent once per player: the saved flag guards it and
// is set when the event goes out.
inline void FirstTime(bool (*done)(), void (*setDone)(const bool&), contracts::AnalyticsEventName event) {
  if (done()) return;
  setDone(true);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(event);
}

}  // namespace streetkitchen::lesson
