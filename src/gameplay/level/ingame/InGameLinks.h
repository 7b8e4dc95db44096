#pragma once
// What the level screen asks of the features around it that are built later:
// the result and missions screens on its object, the tutorial, the boosters,
// the leagues, the chef events, the festival, the street kitchens and their
// appliances, the event bundle and the partner daily challenge.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<InGameAutoCookerLink>(...)) while it
// exists; the level screen looks a link up at the moment of the call and skips
// the call when there is none, as the game skips a manager that is not in the
// scene. What a missing link counts as is noted on each. A link that carries a
// feature's statics has to be installed for the whole run.
//
// The partner's two objects are the exception: the game resolves them from
// its own registry, so the partner feature registers them in
// ::DependencyResolver; the level screen reaches them through
// contracts::DailyChallenge.
//
// Links declared elsewhere that the level screen also uses:
//   contracts::CityMapLive::menuHUD, contracts::CityMapStatics::isPlayButtonClicked,
//   contracts::LevelMapStatics::menuHUD, contracts::SeasonalEvent, contracts::ExtraTimeBooster,
//   contracts::Leagues, contracts::SuperChef
//   (app/menusystem/MenuSystemLinks.h);
//   contracts::Tutorial;
//   contracts::Tutorial::currentBoardingIDName,
//   contracts::DailyChallenge::OnBack, contracts::Festival::OnBack,
//   contracts::SuperChef / contracts::PelbinEvent::shoudShowPause,
//   contracts::StreakEvent::currentState, contracts::Analytics,
//   contracts::LevelReplay::IsStarLevel, contracts::Festival::currentLevelNumber,
//   contracts::Leagues;
//   contracts::UpgradeCatalogue (the unlock levels).

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}  // namespace engine

// --- Tutorial ------------------------------------------------------------------------------------

// --- Boosters -------------------------------------------------------------------------------------

// --- Leagues ---------------------------------------------------------------------------------------

// --- Timed events ------------------------------------------------------------------------------------

// --- Chef challenge events ---------------------------------------------------------------------------

// --- Festival -------------------------------------------------------------------------------------------

// --- Missions ---------------------------------------------------------------------------------------------

// --- Content -------------------------------------------------------------------------------------------------

// --- Upgrades -----------------------------------------------------------------------------------------------------

// --- Street kitchens and appliances
// ------------------------------------------------------------------------------------

// --- Partner daily challenge
// ------------------------------------------------------------------------------------------
