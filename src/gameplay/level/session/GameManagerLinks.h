#pragma once
// What the level session asks of the features around it. Each is installed as
// an engine service (engine::Engine::Current().SetService<...>(...)) by its
// owner while the owner exists, looked up at the moment of the call and
// skipped when absent, as the game skips a manager that is not in the scene.
// What a missing link counts as is noted on each.
//
// The session also uses links other layers declared for the same features:
// contracts::ScreenHost (the current screen's StateID),
// contracts::Tutorial, contracts::SeasonalEvent, contracts::CityMapStatics,
// contracts::Festival (gameplay/level/data: the festival's
// hearts), contracts::Customers (the customer table and its counter places),
// contracts::KitchenHelpers (the time-left notice). While it is the scene's manager, GameManager itself serves
// contracts::LevelSession for the screen host and the pause screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

// --- Level end and its offers ----------------------------------------------------------

// --- Displays of other features ------------------------------------------------------------

