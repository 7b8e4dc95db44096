/*
 * Holds the ladder's rules as plain functions without state: how a step looks, which replay to run
 * and where the row scrolls. Step indexes count from 0, so with 3 wins steps 0 to 2 are passed and
 * step 3 is current.
 */
#include "events/streak/ui/StreakLadderModel.h"

#include <algorithm>

namespace events::streak::ui {

using contracts::StreakStatus;

StepLook LookOf(int index, int wins) {
  if (index < wins) return StepLook::Passed;
  return index == wins ? StepLook::Current : StepLook::Empty;
}

bool BubbleShown(int index, int wins, bool rewarded) { return rewarded && index >= wins; }

// Nothing is drawn until the fill reaches 1; then a passed step gets the tick and any other the
// number on yellow.
StepDraw DrawWon(float fill, bool passed) {
  StepDraw d;
  if (fill < 1.0f) return d;
  d.greenCircle = true;
  d.tick = passed;
  d.number = !passed;
  d.yellowCircle = !passed;
  return d;
}

StepDraw DrawLost(float fill) {
  StepDraw d;
  d.lostColour = true;
  d.redCircle = fill >= 1.0f;
  return d;
}

// A Won, Lost or Restore status outranks the counters, which are compared only for None.
LadderReplay ReplayFor(const StreakEventProgressData& progress, int totalSteps) {
  switch (progress.streakStatus) {
    case StreakStatus::Restore:
      return LadderReplay::Restore;
    case StreakStatus::Lost:
      return LadderReplay::Lost;
    case StreakStatus::Won:
      return progress.milestoneNum < totalSteps ? LadderReplay::Win : LadderReplay::WinFinal;
    case StreakStatus::None:
      break;
  }
  return progress.prevMilestoneNum < progress.milestoneNum ? LadderReplay::Fill : LadderReplay::Static;
}

// With milestones at 3, 6 and 9, step 7 has reached two and step 2 none. A day without milestones
// gives Two.
PlatesCount PlatesFor(const StreakEventData* day, int stepNumber) {
  if (!day || day->streakEventMilestone.empty()) return PlatesCount::Two;
  int reached = 0;
  for (const StreakEventMilestoneData& m : day->streakEventMilestone)
    if (m.mileStoneNum <= stepNumber) ++reached;
  return static_cast<PlatesCount>(std::min(reached, 2));
}

namespace {

// Offsets run from 0 (the first step at the left edge) down to the one that
// puts the last step at the right edge.
float Clamped(float offset, int steps, float spacing, float viewWidth) {
  // Ten steps of 100 in a view of 400 give -600; a row shorter than the view gives 0 and stays
  // put.
  const float lowest = std::min(0.0f, viewWidth - static_cast<float>(steps) * spacing);
  return std::clamp(offset, lowest, 0.0f);
}

}  // namespace

float CentredOffset(int index, int steps, float spacing, float viewWidth) {
  // In that row, step 5 gives 200 - 550 = -350, which puts its middle at 200.
  return Clamped(viewWidth / 2 - spacing * (static_cast<float>(index) + 0.5f), steps, spacing, viewWidth);
}

float LeftEdgeOffset(int index, int steps, float spacing, float viewWidth) {
  return Clamped(-spacing * static_cast<float>(index), steps, spacing, viewWidth);
}

float RightEdgeOffset(int index, int steps, float spacing, float viewWidth) {
  return Clamped(viewWidth - spacing * static_cast<float>(index + 1), steps, spacing, viewWidth);
}

bool FullyVisible(int index, float offset, float spacing, float viewWidth) {
  // Half a unit of slack keeps rounding from marking a step at the very edge as hidden.
  constexpr float kSlack = 0.5f;
  const float left = offset + spacing * static_cast<float>(index);
  return left >= -kSlack && left + spacing <= viewWidth + kSlack;
}

}  // namespace events::streak::ui
