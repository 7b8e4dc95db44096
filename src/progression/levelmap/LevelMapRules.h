#pragma once
// The level map's rules that need no scene: which track a street is played
// on, how a tapped level is numbered on each track, how many levels a street
// has, and the bounds every saved index is held to before it indexes a table.
//
// Level slots: the stars of level k (0-based) of street c live in
// Global::starsAchievedPerLevel[c * Global::totalLevelsPerCity[c] + k]; that
// slot is also the absolute level number GameManager::levelNumber. The space
// street (14) uses the first 30 of its 40 slots.

#include <string>

namespace levelmap {

inline constexpr int kLastStreet = 23;
inline constexpr int kSpaceStreet = 14;
inline constexpr int kSpaceStreetLevels = 30;
// Its truck is a hot-air balloon that rises higher and has no exhaust smoke.
inline constexpr int kBalloonStreet = 9;
// The early-unlock offer's street.
inline constexpr int kEarlyUnlockStreet = 18;
// Festival levels per festival slot, counted from street 24.
inline constexpr int kFestivalLevelsPerSlot = 15;

enum class LevelTrack { Normal = 0, Carnival = 1, Seasonal = 2 };

// The street is the week's carnival street, the player joined it and did not
// enter it through the stat screen's play button.
bool ChallengeCondition(int street);
// The seasonal event runs and was chosen (contracts::SeasonalEvent).
bool SeasonalCondition();
// The track the map shows for the street: the seasonal track wins over the
// carnival track; the festival street and unknown ids play their normal levels.
LevelTrack ShownTrack(int street);

// What a tap on level index levelNo writes, by track.
struct LevelNumbers {
  LevelTrack track = LevelTrack::Normal;
  // Global::levelNumber and Global::levelNoForAnalytics (normal track).
  int levelNumber = 0;
  // Global::challangeLevelNumber (both event tracks) and
  // Global::seasonalEventLevelNo (seasonal track).
  int challangeLevelNumber = 0;
  int seasonalEventLevelNo = 0;
  // The absolute numbers: GameManager::levelNumber,
  // GameManager::challangeLevelNumber, GameManager::seasonalEventLevelNumber.
  int absoluteLevelNumber = 0;
  int absoluteChallengeLevelNumber = 0;
  int absoluteSeasonalLevelNumber = 0;
};
LevelNumbers NumberLevel(LevelTrack track, int street, int levelNo);

// The street's normal level slots (30 on the space street, else
// Global::totalLevelsPerCity, 0 for an id without a table entry).
int StreetLevelCount(int street);
// The first slot of the street (street * totalLevelsPerCity).
int StreetBaseSlot(int street);
// Stars of a slot; 0 for a slot outside the table.
int StarsAt(int slot);
// Levels of the street with at least one star, over its level slots.
int WonLevels(int street);
// value held to [0, count]; a count below 0 counts as 0.
int ClampIndex(int value, int count);

// Whether the city level data holds a level record for level index
// levelIndex of the street ("Level" + slot + 1): the downloaded copy or the
// packaged one has it as a level object (LevelDataFiles, which parses them
// once and logs a copy it cannot read). False outside the street's levels.
bool LevelInData(int street, int levelIndex);
// How many of the street's level places the map shows: up to the street's
// last level the level data holds, at most the street's level count. A
// level missing or bad before it is shown unavailable, not left out; 0 only
// when the data holds none of the street's levels.
int LevelsInData(int street);
// Whether the carnival's level data holds a record for challenge level index
// levelIndex of the street ("ChallengeLevel" + the level's number over all
// streets), under the same rules as the city levels. False outside the
// street's challenge levels.
bool ChallengeLevelInData(int street, int levelIndex);

// The entry of the space street's seven row positions for level index k.
int SpaceStreetScrollEntry(int levelIndex);

// The key of a level record in the city level data.
std::string LevelDataKey(int street, int levelIndex);

}  // namespace levelmap
