/*
 * Expands one street list three times, into lesson hook declarations, the table of playable
 * streets and a switch on where each street's art comes from, so a row added to the list reaches
 * all of them. Lookup and the printable list walk that table. Level counting probes the level data
 * by name, and art loading opens a content bundle and hands it to Game's per-street slots, which
 * later calls check first.
 */
#include "autoplay/Streets.h"

#include "content/bundles/Game.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "gameplay/level/data/LevelDataFiles.h"

// Each street's lesson hooks (scenes/<folder>/<builder>Level.h), from the
// street list.
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) \
  namespace folder {                                                               \
  void MarkLessonsDone();                                                          \
  }
#include "contracts/Streets.def"
#undef TARVELLO_STREET

namespace autoplay {

namespace {

constexpr const char* kCityLevelData = "LevelData/CityLevelData";
constexpr const char* kFestivalLevelData = "RVFCityLevelData";

// Rows keep the list's order, which decides the order PlayableStreets prints. The table is static,
// so pointers from FindStreet stay valid for the whole run.
const StreetPlay kStreets[] = {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) \
  {id, botName, scene, &folder::MarkLessonsDone},
#include "contracts/Streets.def"
#undef TARVELLO_STREET
};

// The streets whose art ships with the game (the festival truck's comes in
// the last street slot's bundle).
bool ArtShipsWithTheGame(int street) {
  // The list's art column is pasted after "k", so each entry must read Shipped or Bundled or the
  // switch does not compile.
  constexpr bool kShipped = true, kBundled = false;
  switch (street) {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) \
  case id:                                                                         \
    return k##art;
#include "contracts/Streets.def"
#undef TARVELLO_STREET
    default:
      return false;
  }
}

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
  if (IsFestivalStreet(street)) {
    while (n < kFestivalLevels && LevelDataFiles::HasLevel(kFestivalLevelData, "Level" + std::to_string(n + 1))) ++n;
    return n;
  }
  // Names run on across streets: street 16 starts at "Level641" (0 + 1 + 16 * 40). The cap of 40
  // stops the count before "Level681", which belongs to street 17.
  while (n < kLevelsPerStreet &&
         LevelDataFiles::HasLevel(kCityLevelData, "Level" + std::to_string(n + 1 + street * kLevelsPerStreet)))
    ++n;
  return n;
}

bool LoadStreetArt(int street) {
  if (ArtShipsWithTheGame(street)) return true;
  // Checked before the id becomes an unsigned array index, where a negative value would turn huge.
  if (street < 0 || street > contracts::kFestivalStreet) return false;
  const auto index = static_cast<size_t>(Game::ArtIndexOfStreet(street));
  if (Game::isLoaded[index]) return true;
  const std::string path =
      engine::Paths::assetsPath() + "/content/StreetAssets/Android/" + Game::BundleFileNameOf(static_cast<int>(index));
  engine::BundleLoadResult opened = engine::AssetBundle::OpenFile(path);
  if (!opened) {
    engine::Log::Error("autoplay: street " + std::to_string(street) + " has no art: " + path + " does not open (" +
                       opened.message + ")");
    return false;
  }
  Game::myBundle[index] = opened.bundle;
  Game::KeepSprites(static_cast<int>(index), opened.bundle->LoadAllAssets(engine::BundleEntryKind::Sprite));
  return true;
}

}  // namespace autoplay
