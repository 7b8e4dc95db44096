#pragma once
// The reward tower (ZadudUvAruziraDependency: ZadudUvAruziraManager, its
// analytics manager and ZadudUvAruziraUiManager) with its skillets. Missing:
// no skillet, nothing tracked, no popup.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/EventAnalytics.h"

class PopUp;

namespace contracts {

// AttemptResult of the tower's level-attempt report.
enum class TowerAttemptResult {
  LevelCleared = 0,
  LevelAbandoned = 1,
  LevelFailed = 2,
};

// What the reminder pass reads of the reward tower when the player leaves:
// the timer record's flags, the local event start (Unix milliseconds) and the
// remote record's announcement cool-down and run time (hours).
struct TowerNotificationState {
  bool isComingSoonPopupShown = false;
  bool isEventRunning = false;
  bool isEventEnded = false;
  std::int64_t localEventStartTimeMs = 0;
  double announcementCooldownHours = 0;
  double eventRuntimeHours = 0;
};

class TowerEvent {
 public:
  virtual ~TowerEvent() = default;

  // The analytics reporter of the reward tower, filled before it names an analytics
  // event; null while the feature has none.
  virtual const EventAnalyticsSlots* AnalyticsReporter() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // Awards a tower skillet for a first win.
  virtual void UpdateSkilletData(int stars) { TARVELLO_DEFAULT_ANSWER(); }

  virtual bool CanTrackTOFAnalytics() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual int tofID() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int CurrentStageIndex() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Sends "tof_level_attempt".
  virtual void TrackTOFLevelAttempt(int boosterSourced, int coinsSourced, int gemsSourced,
                                    TowerAttemptResult attemptResult, int tofID, int isReplayed, int stageNum) {
    TARVELLO_DEFAULT_ANSWER();
  }

  // The popup queue's parts.
  virtual void LoadTOFAutoPopupToScene() { TARVELLO_DEFAULT_ANSWER(); }
  virtual std::vector<PopUp*> GetPopupsForTOF() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void OpenAnnouncmentPopupScreen() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenEntryPopupScreen() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Skillets (ZadudUvAruziraGameData) ---------------------------------------------
  // The golden skillets a run of the tower requires.
  virtual int GetRequiredSkillet() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Adds n to the skillets collected.
  virtual void SetSkilletCollected(int /*n*/, bool /*save*/) { TARVELLO_DEFAULT_ANSWER(); }
  // ZadudUvAruziraUiManager.OnBack: true when a tower popup took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The tower's content bundle, as the street screen brings it in ---
  // The tower switched on and unlocked with its bundle not loaded: starts
  // the bundle's load from the device's copy or its download behind the
  // download popup, and answers true. Missing: false, nothing to wait for.
  virtual bool LoadTOFAssetsForStreetScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The bundle the street screen started is still on its way: not loaded,
  // and the download popup (or its no-connection notice) still showing.
  // Missing: false.
  virtual bool IsTOFAssetOnItsWay() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- When the player leaves the game ---
  // The tower's state for its live, two-hours-left and reminder
  // notifications. Missing: nothing, and none of them is scheduled.
  virtual std::optional<TowerNotificationState> NotificationState() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- While the session service wakes (in the session's fixed order) ---
  // ZadudUvAruziraDependency.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // ZadudUvAruziraUiManager.CheckZadudUvAruziraPopup: a reward-tower screen shows.
  virtual bool CheckZadudUvAruziraPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The cloud copy's records of the reward tower ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // ZadudUvAruziraManager.GameData.
  virtual std::optional<std::string> ZadudUvAruziraGameData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_ZadudUvAruziraGameData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // ZadudUvAruziraManager.ZadudUvAruziraTimerData.
  virtual std::optional<std::string> ZadudUvAruziraTimerData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_ZadudUvAruziraTimerData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // ZadudUvAruziraManager.tofID.
  virtual std::optional<int> TofEventId() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_TofEventId(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
