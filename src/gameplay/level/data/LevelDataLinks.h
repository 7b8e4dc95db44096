#pragma once
// What the level reader asks of features built later, each installed as an
// engine service while it exists and looked up at the moment of the call; a
// missing one counts as "no such level": not a star level, festival level 0.
//
// The reader also uses links other layers declared for the same features:
// MenuSeasonalEventLink (isSeasonalEventRunning, IsSeasonalEventClicked) and
// MenuCityMapStaticsLink (CitySelectionState.isPlayButtonClicked), both in
// app/menusystem/MenuSystemLinks.h.

// The festival manager (RvfDependencies.RvfManager), kept for the whole run.
class LevelFestivalLink {
 public:
  virtual ~LevelFestivalLink() = default;
  // The festival level being played, counted from 1.
  virtual int currentLevelNumber() = 0;
  // Hearts earned in the level being played.
  virtual int heartsCollected() = 0;
};
