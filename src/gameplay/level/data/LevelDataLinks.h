#pragma once
// What the level reader asks of features built later, each installed as an
// engine service while it exists and looked up at the moment of the call; a
// missing one counts as "no such level": not a star level, festival level 0.
//
// The reader also uses links other layers declared for the same features:
// contracts::SeasonalEvent (isSeasonalEventRunning, IsSeasonalEventClicked) and
// MenuCityMapStaticsLink (CitySelectionState.isPlayButtonClicked), both in
// app/menusystem/MenuSystemLinks.h.

// The level-replay service (LevelReplayabilityDependency.LevelReplayabilityManager).
class LevelReplayabilityLink {
 public:
  virtual ~LevelReplayabilityLink() = default;
  // Replay on, street at most 23 and levelNum beyond the street's normal levels.
  virtual bool IsStarLevel(int street, int levelNum) = 0;
  // levelNum minus the street's normal level count.
  virtual int GetStarLevelNumber(int street, int levelNum) = 0;
};
