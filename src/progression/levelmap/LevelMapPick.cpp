// The level map's non-repeating random number.

#include "core/weighted/NonRepeatingDraw.h"
#include "progression/levelmap/LevelSelection.h"

int LevelSelection::GetRandomNo(int min, int max) { return weighted::NonRepeatingDraw(textID, min, max); }
