#pragma once
// How a street's star levels show on its level map: each button's state from
// its saved stars, the level before it and the street's star count against
// its requirement; the active star level (the one the glow and the truck sit
// on) and the level the map scrolls to.

#include <vector>

namespace events::levelreplay {

enum class ButtonState { InActive = 0, Active = 1, Completed = 2, ToBeActive = 3 };

// What the map knows of one star level.
struct StarLevelFacts {
  int savedStars = 0;
  bool previousDone = false;
  bool playable = false;  // the street's stars reach the level's requirement
};

ButtonState StarButtonState(bool eventActive, const StarLevelFacts& facts);

struct StarTrackPlan {
  std::vector<ButtonState> states;  // star-number order
  int activeStar = -1;              // 1-based star number, -1 for none
  int scrollStar = -1;              // 1-based star number to bring into view, -1 for none
};

// levels holds the street's star levels in star-number order.
StarTrackPlan PlanStarTrack(bool eventActive, const std::vector<StarLevelFacts>& levels);

}  // namespace events::levelreplay
