#pragma once
// What the streak's screens read of the running game: the serving object's
// manager, the current event's ladder and the menu HUD they hide and show.

#include <optional>

#include "events/streak/StreakConfig.h"
#include "events/streak/StreakManager.h"

namespace events::streak::ui {

// Null while the streak is not served by its own object.
StreakManager* ServingManager();
// The current event's ladder; none without an event.
std::optional<StreakEventData> CurrentLadder();
// The menu HUD of the city map or level map, when the screen host exists.
void ShowMenuHud(bool on);

}  // namespace events::streak::ui
