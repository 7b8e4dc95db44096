#pragma once
// The player profile's screens on a canvas of their own above the settings
// screen: the avatar selection (a tile per active avatar of the catalogue),
// the name entry and its error popup, with the one manager that shows them;
// and the profile's entry button on the settings screen.

#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace profileviews {

inline constexpr const char* kProfileCanvasName = "Canvas_PlayerProfile";
// Above the settings screen (90), which opens the selection.
inline constexpr int kProfileSortingOrder = 92;

// The manager and its three hidden screens.
void BuildProfileScreens();

}  // namespace profileviews
