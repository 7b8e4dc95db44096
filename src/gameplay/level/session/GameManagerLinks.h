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
// hearts). While it is the scene's manager, GameManager itself serves
// contracts::LevelSession for the screen host and the pause screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

// --- The customers -----------------------------------------------------------------

// The level's customer table and counter places (CustomerHandler and
// CustomerSpawnHandler), served by the customer handler while it exists.
// Record indices are the records' ids (the same in the live and the totals
// table). Missing: the clock reads 0, nobody comes and the level never ends
// for its customers (time and the forced win still end it).
class GameManagerCustomersLink {
 public:
  virtual ~GameManagerCustomersLink() = default;
  // CustomerHandler.time: seconds of level time as of the last
  // GetCustomerToBeCome.
  virtual float time() = 0;
  // CustomerHandler.timeCount: the spawn clock in whole seconds.
  virtual int timeCount() = 0;
  virtual void set_timeCount(int value) = 0;
  // CustomerHandler.GetCustomerToBeCome(): places the customers that are due.
  // The ids of every record placed so far this level (cDetails), or nothing
  // when a due customer found no free place.
  virtual std::optional<std::vector<int>> GetCustomerToBeCome() = 0;
  // Lengths of customerDetails (live) and customerDetailsForTotal (totals).
  virtual int customerDetailsCount() = 0;
  virtual int customerDetailsForTotalCount() = 0;
  // isSpawned of live record index; false for an index outside the table.
  virtual bool isSpawned(int index) = 0;
  // CustomerHandler.CountsAsCustomerWent(customerDetails[index], index).
  virtual bool CountsAsCustomerWent(int index) = 0;
  // Coins of served customers still lying on the counter, tips and the
  // upgrade tip bonus included.
  virtual int CoinAmountForServedCustomerWhoDidNotPaid() = 0;
  // After the coins on counter place `place` were booked: the place is free
  // again (isBusy false, placeTransform back to CustomerSpawnHandler.place[place]),
  // the record that stood there has isCoinCollected set, and the place's
  // customerID becomes -1. Nothing for a place that does not exist.
  virtual void FreePlaceAfterCoinsCollected(int place) = 0;
};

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

// The scene's time-left alert (TimeRemainingNotification). Missing: no alert.
class TimeRemainingNotificationLink {
 public:
  virtual ~TimeRemainingNotificationLink() = default;
  virtual void ShowNotification() = 0;
};
