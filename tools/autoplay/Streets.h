#pragma once
// The streets the bot plays, by street id (Global::cityID): the scene a level
// of the street is played in, how its lessons are marked done for a run that
// opens a later level directly, and how many of its levels the generated
// level data holds (tools/level_data writes every street's levels into
// "LevelData/CityLevelData" as "Level" + (level + street * 40)).

#include <string>
#include <vector>

#include "contracts/StreetIds.h"

namespace autoplay {

struct StreetPlay {
  int id = 0;
  const char* name = "";   // "pasta"
  const char* scene = "";  // "City1": "City" + (id + 1)
  // Marks the street's lessons done, so none holds a level up.
  void (*markLessonsDone)() = nullptr;
};

// The default street: the pasta street.
inline constexpr int kDefaultStreet = 0;
// Levels per street in the city level data (Global::totalLevelsPerCity).
inline constexpr int kLevelsPerStreet = 40;
// The festival truck: its fifteen levels are the festival's, in a file of
// their own ("RVFCityLevelData", "Level1" to "Level15"), won on hearts.
inline constexpr int kFestivalLevels = 15;
inline constexpr bool IsFestivalStreet(int street) { return street == contracts::kFestivalStreet; }
// The festival phase the bot plays the truck's levels in.
inline constexpr int kFestivalPhase = 0;

// The street of that id; null for a street the bot cannot play.
const StreetPlay* FindStreet(int id);
// "0 (pasta), 1 (pizza)".
std::string PlayableStreets();
// The street's levels 1 to n that the packaged city level data (the festival
// truck's own file) holds, n the last of an unbroken run from level 1 (0: the
// file holds none).
int GeneratedLevels(int street);

// Puts the street's art in memory when it comes by content bundle, as the
// stat screen has it before a player reaches one of its levels: a run that
// opens the level directly reads the copy the content server serves
// ("content/StreetAssets/Android/assetCity<id + 1>" in the assets folder).
// False, with an error logged, when the street's bundle is not there or does
// not open; true at once for a street whose art ships with the game.
bool LoadStreetArt(int street);

}  // namespace autoplay
