#pragma once
// The streets the bot plays, by street id (Global::cityID): the scene a level
// of the street is played in, how its lessons are marked done for a run that
// opens a later level directly, and how many of its levels the generated
// level data holds (tools/level_data writes every street's levels into
// "LevelData/CityLevelData" as "Level" + (level + street * 40)).

#include <string>
#include <vector>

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

// The street of that id; null for a street the bot cannot play.
const StreetPlay* FindStreet(int id);
// "0 (pasta), 1 (pizza)".
std::string PlayableStreets();
// The street's levels 1 to n that the packaged city level data holds, n the
// last of an unbroken run from level 1 (0: the file holds none).
int GeneratedLevels(int street);

}  // namespace autoplay
