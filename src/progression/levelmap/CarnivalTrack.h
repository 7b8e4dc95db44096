#pragma once
// The carnival track of the level map, its rules without a scene: how each
// challenge level looks from the saved challenge stars, where the truck
// stands and whether it teleports one level on, where the row scrolls, and
// the reward the completion pays and its popup shows. The level map draws
// the plan (LevelSelection::CheckChallengeLevelProgression) and runs the
// truck's teleport, the completion check, the fireworks and the reward popup.
//
// Our own guards: saved truck positions outside the track are held to it, a
// level without a button or a truck is skipped, and the reward popup shows
// the whole coins and gems the wallet received.

#include <string>
#include <vector>

namespace levelmap {

// The carnival track's four row positions (LevelSelection::challangeScrollXPos)
// by level: 0 to 2, 3 to 7, 8 to 12, 13 and on.
int ChallengeScrollEntry(int level);

enum class ChallengeLook { Locked, Next, Won };

struct ChallengeLevelPlan {
  ChallengeLook look = ChallengeLook::Locked;
  // The button gets the look's sprite (a level without a button keeps its own).
  bool styled = false;
  bool starShown = false;
  // The star holder under an open level.
  bool holderShown = false;
};

struct ChallengeTrackPlan {
  std::vector<ChallengeLevelPlan> levels;
  // The truck's saved position after the drawing.
  int current = 0;
  int next = 0;
  // The level the glow goes under (-1: it stays where it is).
  int glowLevel = -1;
  // The last level is won: glow and smoke go.
  bool lastLevelWon = false;
  // The level the row scrolls to (-1: none).
  int scrollLevel = -1;
  // Every level is behind the truck: no truck, smoke or effect.
  bool finished = false;
  // The truck starts at `current` and teleports to `next`.
  bool teleport = false;
};

// The plan for a street's track. `stars` holds the street's challenge
// levels' stars in track order (n = stars.size() levels), `drawn` the levels
// the scene has objects for, `buttons` the tagged buttons found; current and
// next are the saved truck position; a playing tutorial step keeps the glow
// off the first level.
ChallengeTrackPlan PlanChallengeTrack(const std::vector<int>& stars, int drawn, int buttons, int current, int next,
                                      bool tutorialPlaying);

// The stars of a street's challenge levels, n = Global::totalChallengeLevelsPerCity[street].
std::vector<int> ChallengeStars(int street);

// The challenge reward of a street at a factor (1.5 pays half as much again):
// the products truncated toward zero, as the wallet receives them.
struct ChallengeReward {
  int coins = 0;
  int gems = 0;
};
ChallengeReward ChallengeRewardFor(int street, float factor);

}  // namespace levelmap
