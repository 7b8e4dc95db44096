#pragma once
// What the result hand-over asks of the features built later (the result
// screen, the street kitchens, missions, the partner daily challenge, the
// festival's popups, analytics and the rate-us counters). The boosters use
// some of them too.
//
// Service links are installed as engine services
// (engine::Engine::Current().SetService<...>(...)) by their owner while it
// exists, looked up at the moment of the call and skipped when absent, as the
// game skips a manager that is not in the scene. The daily challenge's manager
// is resolved from the game's service registry (::DependencyResolver), as the
// game resolves DailyChallengeManager; it answers contracts::DailyChallenge.
// What a missing one counts as is noted on each.
//
// The hand-over also uses links other layers declared for the same features:
// contracts::Analytics (SendAnalyticsEvent), contracts::Achievements
// (CheckGPAchievement, CheckAchievements),
// contracts::LevelReplay (star levels), contracts::Festival (gameplay/level/data: hearts),
// contracts::Tutorial, contracts::Customers (a waiting customer's dessert
// order) and the customer handler directly.

#include <optional>
#include <string>

#include "contracts/Analytics.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// --- Numbers the hand-over and the boosters send --------------------------------------

// The catalogue events of the hand-over and the boosters.
using LevelAnalyticsEvent = contracts::AnalyticsEventName;

// --- The level's screens ----------------------------------------------------------------

// --- Other features ---------------------------------------------------------------------

// --- The partner daily challenge ----------------------------------------------------------
