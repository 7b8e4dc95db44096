#pragma once
// What the level screen asks of the features around it that are built later:
// the result and missions screens on its object, the tutorial, the boosters,
// the leagues, the chef events, the festival, the street kitchens and their
// appliances, the event bundle and the partner daily challenge.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<InGameBoostLink>(...)) while it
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
//   contracts::Tutorial::currentBoardingIDName, PauseCollectablesLink::parentObj,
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

// --- Screens on the level screen's object --------------------------------------------------

// The result screen (LevelResultState). Missing: skipped.
class InGameLevelResultLink {
 public:
  virtual ~InGameLevelResultLink() = default;
  // The result screen's next button (ends the demo level's result-hand step).
  virtual void ExitInGame() = 0;
};

// --- City map ---------------------------------------------------------------------------------

// The city map's saved CitySelectionState.LastPlayedCityID, whose setter also
// hands the value to the cloud save; installed for the whole run. Missing:
// not recorded.
class InGameCityMapLink {
 public:
  virtual ~InGameCityMapLink() = default;
  virtual void set_LastPlayedCityID(int street) = 0;
};

// --- Tutorial ------------------------------------------------------------------------------------

// --- Boosters -------------------------------------------------------------------------------------

// The one-time booster popup (BoostUIHandler.instance). Missing: not shown.
class InGameBoostLink {
 public:
  virtual ~InGameBoostLink() = default;
  // The popup object; null when unset.
  virtual engine::GameObject* BoostPopUp() = 0;
  virtual void DisableBoostPopUp() = 0;
};

// The extra-time offer's popup (ExtraTimeBooster.Instance.extraTimeBoosterUI),
// beyond contracts::ExtraTimeBooster::boosterMainPopUp. Missing: skipped.
class InGameExtraTimeBoosterLink {
 public:
  virtual ~InGameExtraTimeBoosterLink() = default;
  virtual void CloseExtraTimeBoosterPopUp() = 0;
};

// --- Leagues ---------------------------------------------------------------------------------------

// --- Timed events ------------------------------------------------------------------------------------

// --- Chef challenge events ---------------------------------------------------------------------------

// --- Festival -------------------------------------------------------------------------------------------

// --- Missions ---------------------------------------------------------------------------------------------

// --- Content -------------------------------------------------------------------------------------------------

// --- Upgrades -----------------------------------------------------------------------------------------------------

// --- Street kitchens and appliances
// ------------------------------------------------------------------------------------

// The auto-cookers (AutoCookerManager.instance). Missing: skipped.
class InGameAutoCookerLink {
 public:
  virtual ~InGameAutoCookerLink() = default;
  virtual void StartBoth() = 0;
  virtual void StartAnimForRoller() = 0;
  virtual void StartAlpineSausage(int slot) = 0;
};

// --- Partner daily challenge
// ------------------------------------------------------------------------------------------
