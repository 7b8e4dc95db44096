/*
 * Both rules work on the values and callbacks passed in and keep no state of their own. PickLevel
 * also writes to the caller's RandomWalk: it starts or clears the walk but never advances it, so a
 * running walk gives the same level again until walk.played is changed outside.
 */
#include "events/leagues/LeaguePick.h"

#include <algorithm>

namespace leagues {

// With an entryQuest of 10 and 8 quest stars, a result of 1 gives a quest of 9 and posts 0. A
// result of 5 gives 13, cut to 10 with 3 left over, so completedNow is set and 10 + 3 = 13 are
// posted.
StarSplit SplitStars(int stars, int questStars, int entryQuest) {
  StarSplit split;
  split.questWasComplete = questStars >= entryQuest;
  int quest = questStars;
  if (quest < entryQuest) {
    quest += stars;
    stars = 0;
  }
  // When the result was just added to the quest, stars is 0 here, so overwriting it loses nothing.
  if (quest > entryQuest) {
    stars = quest - entryQuest;
    quest = entryQuest;
  }
  split.questStars = quest;
  if (split.questWasComplete || quest < entryQuest) {
    split.posted = stars;
  } else {
    split.completedNow = true;
    split.posted = quest + stars;
  }
  return split;
}

const std::vector<int>& CityListAsUnlockingSequence() {
  static const std::vector<int> kCities{0, 1, 6, 14, 2, 3, 4, 5, 8, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20};
  return kCities;
}

int LeagueLevelsOf(int city) { return city == kSpaceStreet ? 30 : kStarSlotsPerCity; }

namespace {

// The first level of an open street below `below` stars, over the streets.
bool FirstBelow(const PickWorld& world, const std::vector<int>& cities, int below, Pick& pick) {
  for (int city : cities) {
    if (!world.unlocked(city)) continue;
    for (int level = 0; level < LeagueLevelsOf(city); ++level) {
      if (world.stars(city, level) < below) {
        pick.city = city;
        pick.level = level;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

Pick PickLevel(const PickWorld& world, RandomWalk& walk) {
  Pick pick;
  const std::vector<int>& opening = CityListAsUnlockingSequence();
  // A failed search leaves pick untouched, so the second one starts clean.
  if (FirstBelow(world, world.recordCities, 1, pick) || FirstBelow(world, opening, 1, pick)) {
    // kNoCity is not in the opening list and level -1 fails walkFits, so the next random pick has
    // to start a new walk.
    walk.city = kNoCity;
    walk.level = -1;
    pick.log = "Zero star found on level " + std::to_string(pick.level + 1) + " of city " + std::to_string(pick.city);
    return pick;
  }
  if (!world.allUnlocked) {
    // If no listed street is locked although allUnlocked is false, the loop ends without a pick
    // and the random walk below decides.
    for (int city : opening) {
      if (world.unlocked(city)) continue;
      pick.city = city;
      pick.level = 0;
      walk.city = kNoCity;
      walk.level = -1;
      pick.log = std::to_string(city) + " needs to be unlocked for participating in Leaderboard!";
      return pick;
    }
  } else if (FirstBelow(world, opening, 3, pick)) {
    walk.city = kNoCity;
    walk.level = -1;
    pick.log = "More star can be collected in level " + std::to_string(pick.level + 1) + " of city " +
               std::to_string(pick.city);
    return pick;
  }
  const auto walkFits = [&] {
    if (walk.level < 0 || std::find(opening.begin(), opening.end(), walk.city) == opening.end()) return false;
    const int at = walk.level + std::max(walk.played, 0);
    return walk.played < world.lastLevels && at < LeagueLevelsOf(walk.city);
  };
  if (!walkFits()) {
    walk.city = opening[static_cast<size_t>(world.random(static_cast<int>(opening.size())))];
    const int levels = LeagueLevelsOf(walk.city);
    // With lastLevels 10, a 40-level street starts at 30 and walks 30 to 39; the space street
    // starts at 20. The clamp keeps the start inside the street for any setting.
    walk.level = levels - std::clamp(world.lastLevels, 1, levels);
    walk.played = 0;
  }
  pick.city = walk.city;
  pick.level = walk.level + walk.played;
  pick.random = true;
  pick.log = "Setting random city and level";
  return pick;
}

}  // namespace leagues
