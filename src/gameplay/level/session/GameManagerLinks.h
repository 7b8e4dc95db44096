#pragma once
// What the level session asks of the features around it. Each is installed as
// an engine service (engine::Engine::Current().SetService<...>(...)) by its
// owner while the owner exists, looked up at the moment of the call and
// skipped when absent, as the game skips a manager that is not in the scene.
// What a missing link counts as is noted on each.
//
// The session also uses links other layers declared for the same features:
// MenuSystemLink (state/experience: the current screen's StateID),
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

// The result hand-over (GameManager.ShowResultSreen and its sequences), built
// with the result screen. Missing: nothing happens beyond the session's own
// state.
class LevelResultHandOverLink {
 public:
  virtual ~LevelResultHandOverLink() = default;
  virtual void ShowResultSreen(int customersWent) = 0;
};

// The result screen's score label (LevelResultState.scoreLabel). Missing: skipped.
class LevelResultScoreLink {
 public:
  virtual ~LevelResultScoreLink() = default;
  virtual void set_scoreLabel(const std::string& text) = 0;
};

// The in-level booster popup (BoostUIHandler.instance). Missing: not offered,
// the level end goes on to the next choice.
class GameManagerBoostLink {
 public:
  virtual ~GameManagerBoostLink() = default;
  virtual void EnableBoostPopUp() = 0;
};

// The extra-time offer's remote record (EtbFirebaseDataHandler.etbFirebaseData).
// Missing: no record, the offer is off.
class GameManagerEtbSettingsLink {
 public:
  virtual ~GameManagerEtbSettingsLink() = default;
  // The record exists and its enableFeature is set.
  virtual bool enableFeature() = 0;
};

// The extra-time offer (ExtraTimeBooster.Instance.extraTimeBoosterUI). Missing:
// not offered, the level end goes on to the next choice.
class GameManagerExtraTimeBoosterLink {
 public:
  virtual ~GameManagerExtraTimeBoosterLink() = default;
  virtual void OpenExtraTimeBoosterPopUp() = 0;
};

// --- Displays of other features ------------------------------------------------------------

// The in-game screen's challenge ticket (InGameState.instance.goldTicketEnable).
// Missing or null: skipped.
class GameManagerInGameLink {
 public:
  virtual ~GameManagerInGameLink() = default;
  virtual engine::GameObject* goldTicketEnable() = 0;
};
