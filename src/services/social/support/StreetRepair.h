#pragma once
// The per-street progress repair: after progress is put back from outside
// play (a support restore, a cloud copy's restore) a street's levels and
// stars are right, but the saved flags play sets along the way are not. This
// sets them from the street and its completed levels: the tutorial steps the
// player has passed, and the dishes, ingredients and machines those levels
// unlock (each counted once in Global::totalNumberOfItemsUnlocked). The
// unlock levels are the street's upgrade catalogue's (a row the catalogue
// lacks keeps its item locked). Running it again with the same numbers
// changes nothing; with more levels it only adds what they reach.

namespace social::support {

// levelNo: the levels the player has completed on street cityID (0 none).
void UnlockItemsAccordingToLevelProgressionPerCity(int cityID, int levelNo);

// One street's item unlocks for the level the player stands on (levelNo + 1),
// called by the repair; streets outside 0 to 20 have none.
void UnlockStreetItems(int cityID, int level);

}  // namespace social::support
