#pragma once
// Two rules of the league week that need nothing but numbers: how a level's
// stars split between the week's entry quest and the league, and which level
// the player is sent to for league stars.

#include <functional>
#include <string>
#include <vector>

namespace leagues {

// --- The entry quest ----------------------------------------------------------
// Each week the first entryQuest stars fill the entry quest; none counts in
// the league before it is full. The post that fills it carries the quest's
// stars too, so they count in the league as well.
struct StarSplit {
  int posted = 0;      // stars sent to the league
  int questStars = 0;  // the quest's stars afterwards
  bool questWasComplete = false;
  bool completedNow = false;  // this result filled the quest
};
// A quest amount lowered below the collected stars posts the surplus in
// place of the result's stars.
StarSplit SplitStars(int stars, int questStars, int entryQuest);

// --- The league level pick ------------------------------------------------------
// Street ids in the order they open (two open together at levels 4, 10 and
// 45); streets 21 to 23 take no part.
const std::vector<int>& CityListAsUnlockingSequence();
inline constexpr int kNoCity = 25;
inline constexpr int kSpaceStreet = 14;
inline constexpr int kStarSlotsPerCity = 40;
// 40 levels a street, 30 on the space street.
int LeagueLevelsOf(int city);

// What the pick reads of the player's streets.
struct PickWorld {
  std::function<bool(int city)> unlocked;
  // The level's best stars, level 0-based.
  std::function<int(int city, int level)> stars;
  // The streets of the saved league record, in its order.
  std::vector<int> recordCities;
  bool allUnlocked = false;
  // How many last levels of a random street the pick walks through.
  int lastLevels = 10;
  // 0 to count - 1.
  std::function<int(int count)> random;
};

// The random walk, saved across runs.
struct RandomWalk {
  int city = -1;
  int level = -1;
  int played = -1;
};

struct Pick {
  int city = kNoCity;
  int level = -1;  // 0-based
  bool random = false;
  std::string log;
};

// In order: the first level without a star (the record's streets, then the
// opening order); the first level of the first street still locked; with all
// streets open, the first level below three stars; else the next level of a
// walk through the last levels of a random street, one played with a star
// at a time. A walk is started again when none runs, when it has gone
// through its levels, or when it would leave its street.
Pick PickLevel(const PickWorld& world, RandomWalk& walk);

}  // namespace leagues
