/*
 * Turns each star level's saved facts into a button state, then derives from those states the one
 * active star and the star to scroll to, keeping nothing between calls.
 */
#include "events/levelreplay/StarLevelTrack.h"

namespace events::levelreplay {

ButtonState StarButtonState(bool eventActive, const StarLevelFacts& facts) {
  const bool completed = facts.savedStars > 0;
  if (eventActive && facts.previousDone && !completed)
    return facts.playable ? ButtonState::Active : ButtonState::ToBeActive;
  if (eventActive && completed) return ButtonState::Completed;
  return ButtonState::InActive;
}

StarTrackPlan PlanStarTrack(bool eventActive, const std::vector<StarLevelFacts>& levels) {
  StarTrackPlan plan;
  int lastCompleted = -1;
  for (size_t i = 0; i < levels.size(); ++i) {
    const ButtonState state = StarButtonState(eventActive, levels[i]);
    plan.states.push_back(state);
    const int star = static_cast<int>(i) + 1;
    // The last waiting button is the active one.
    if (state == ButtonState::Active || state == ButtonState::ToBeActive) plan.activeStar = star;
    if (state == ButtonState::Completed) lastCompleted = star;
  }
  // With stars 1 and 2 completed and none waiting, activeStar stays -1 and the map scrolls to 2;
  // with no completed star either, scrollStar is -1.
  plan.scrollStar = plan.activeStar >= 0 ? plan.activeStar : lastCompleted;
  return plan;
}

}  // namespace events::levelreplay
