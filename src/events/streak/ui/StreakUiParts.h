#pragma once
// What the streak's screens read of the running game: the serving object,
// its manager and the current event's ladder.

#include <optional>

#include "events/streak/StreakConfig.h"
#include "events/streak/StreakManager.h"

namespace events::streak {
class StreakService;
}

namespace events::streak::ui {

// Null while the streak is not served by its own object.
StreakService* ServingStreak();
// Null while the streak is not served by its own object.
StreakManager* ServingManager();
// The current event's ladder; none without an event.
std::optional<StreakEventData> CurrentLadder();

}  // namespace events::streak::ui
