/*
 * Turns the per-street tables, star counts and event flags into answers for the level map: which
 * track to show, how to number a tapped level, how many levels are won or available. The functions
 * read Global afresh on each call and keep no state of their own. StreetBaseSlot is the shared
 * base of the normal track: absolute level numbers, star slots and data keys all build on it, so a
 * change there shifts saved stars and level records alike. Ids with no table entry fall back to 0
 * or false through At.
 */
#include "progression/levelmap/LevelMapRules.h"

#include <algorithm>
#include <vector>

#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Engine.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "state/global/Global.h"

namespace levelmap {

using levelmap_detail::At;
using levelmap_detail::IsStreet;

namespace {

// The level reader's file: the downloaded copy first, else the packaged one.
constexpr const char* kCityLevelData = "LevelData/CityLevelData";
constexpr const char* kChallengeLevelData = "Carnival/ChallengeModeData";

}  // namespace

bool ChallengeCondition(int street) {
  return IsStreet(street) && At(Global::isChallangeUnlocked, street, false) &&
         At(Global::isChallengeEnabled, street, false) && !CitySelectionState::isPlayButtonClicked;
}

bool SeasonalCondition() {
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  return seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
}

LevelTrack ShownTrack(int street) {
  if (!IsStreet(street)) return LevelTrack::Normal;
  if (SeasonalCondition()) return LevelTrack::Seasonal;
  if (ChallengeCondition(street)) return LevelTrack::Carnival;
  return LevelTrack::Normal;
}

LevelNumbers NumberLevel(LevelTrack track, int street, int levelNo) {
  LevelNumbers n;
  n.track = track;
  switch (track) {
    case LevelTrack::Carnival:
      n.challangeLevelNumber = levelNo + 1;
      // With 10 challenge levels per street, index 2 on street 3 gives 32 here and 3 as the shown
      // number; ChallengeLevelInData looks for the same level under 33.
      n.absoluteChallengeLevelNumber = levelNo + street * At(Global::totalChallengeLevelsPerCity, street, 0);
      break;
    case LevelTrack::Seasonal:
      n.challangeLevelNumber = levelNo + 1;
      n.seasonalEventLevelNo = levelNo + 1;
      n.absoluteSeasonalLevelNumber = levelNo;
      break;
    case LevelTrack::Normal:
      n.levelNumber = levelNo + 1;
      // The festival branch is 15 * (street - kFestivalStreet) + levelNo, so index 2 one street
      // past kFestivalStreet gives 17.
      n.absoluteLevelNumber = IsStreet(street) ? levelNo + StreetBaseSlot(street)
                                               : levelNo + kFestivalLevelsPerSlot * street -
                                                     kFestivalLevelsPerSlot * contracts::kFestivalStreet;
      break;
  }
  return n;
}

int StreetLevelCount(int street) {
  if (street == kSpaceStreet) return kSpaceStreetLevels;
  return std::max(0, At(Global::totalLevelsPerCity, street, 0));
}

int StreetBaseSlot(int street) { return street * At(Global::totalLevelsPerCity, street, 0); }

int StarsAt(int slot) { return At(Global::starsAchievedPerLevel, slot, 0); }

int WonLevels(int street) {
  const int base = StreetBaseSlot(street);
  int won = 0;
  for (int k = 0; k < StreetLevelCount(street); ++k)
    if (StarsAt(base + k) > 0) ++won;
  return won;
}

// The upper bound is count itself, one past the last index, so callers must still check before
// indexing. The inner max matters because std::clamp is undefined when its upper bound is below
// its lower one.
int ClampIndex(int value, int count) { return std::clamp(value, 0, std::max(0, count)); }

std::string LevelDataKey(int street, int levelIndex) {
  return "Level" + std::to_string(StreetBaseSlot(street) + levelIndex + 1);
}

bool LevelInData(int street, int levelIndex) {
  // Without the upper bound an index would run into the next street's keys: at 40 levels per
  // street, index 40 of street 1 makes "Level81", the first level of street 2.
  if (!IsStreet(street) || levelIndex < 0 || levelIndex >= StreetLevelCount(street)) return false;
  // A level counts when either copy of the file has it, so a broken or
  // partial download never hides the packaged levels.
  return LevelDataFiles::HasLevel(kCityLevelData, LevelDataKey(street, levelIndex));
}

bool ChallengeLevelInData(int street, int levelIndex) {
  const int perStreet = At(Global::totalChallengeLevelsPerCity, street, 0);
  if (!IsStreet(street) || levelIndex < 0 || levelIndex >= perStreet) return false;
  // The reader's key: the level's number on its street after the streets before.
  return LevelDataFiles::HasLevel(kChallengeLevelData,
                                  "ChallengeLevel" + std::to_string(levelIndex + 1 + street * perStreet));
}

int LevelsInData(int street) {
  // Up to the street's last level the data has: a level missing before it
  // is refused on its own and never hides the levels after it.
  for (int count = StreetLevelCount(street); count > 0; --count)
    if (LevelInData(street, count - 1)) return count;
  return 0;
}

int SpaceStreetScrollEntry(int levelIndex) {
  // The limits compare 1-based numbers: index 3 is level 4 and gives entry 0, index 4 gives entry
  // 1, and index 27 onwards gives entry 6.
  const int level = levelIndex + 1;
  if (level <= 4) return 0;
  if (level <= 10) return 1;
  if (level <= 14) return 2;
  if (level <= 18) return 3;
  if (level <= 24) return 4;
  if (level <= 27) return 5;
  return 6;
}

}  // namespace levelmap
