#include "autoplay/Streets.h"

#include "gameplay/level/data/LevelDataFiles.h"
#include "scenes/bakerystreet/BakeryStreetLevel.h"
#include "scenes/maxiconstreet/MaxiconStreetLevel.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "scenes/pizzastreet/PizzaStreetLevel.h"

namespace autoplay {

namespace {

constexpr const char* kCityLevelData = "LevelData/CityLevelData";

const StreetPlay kStreets[] = {
    {0, "pasta", "City1", &pastastreet::MarkLessonsDone},
    {1, "pizza", "City2", &pizzastreet::MarkLessonsDone},
    {2, "tex-mex", "City3", &maxiconstreet::MarkLessonsDone},
    {3, "bakery", "City4", &bakerystreet::MarkLessonsDone},
};

}  // namespace

const StreetPlay* FindStreet(int id) {
  for (const StreetPlay& s : kStreets)
    if (s.id == id) return &s;
  return nullptr;
}

std::string PlayableStreets() {
  std::string list;
  for (const StreetPlay& s : kStreets) {
    if (!list.empty()) list += ", ";
    list += std::to_string(s.id) + " (" + s.name + ")";
  }
  return list;
}

int GeneratedLevels(int street) {
  int n = 0;
  while (n < kLevelsPerStreet &&
         LevelDataFiles::HasLevel(kCityLevelData, "Level" + std::to_string(n + 1 + street * kLevelsPerStreet)))
    ++n;
  return n;
}

}  // namespace autoplay
