#pragma once
// What the level reader asks of features built later, each installed as an
// engine service while it exists and looked up at the moment of the call; a
// missing one counts as "no such level": not a star level, festival level 0.
//
// The reader also uses links other layers declared for the same features:
// contracts::SeasonalEvent (isSeasonalEventRunning, IsSeasonalEventClicked) and
// MenuCityMapStaticsLink (CitySelectionState.isPlayButtonClicked), both in
// app/menusystem/MenuSystemLinks.h.
