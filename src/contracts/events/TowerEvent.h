#pragma once
// The reward tower (ZadudUvAruziraDependency: ZadudUvAruziraManager, its
// analytics manager and ZadudUvAruziraUiManager) with its skillets. Missing:
// no skillet, nothing tracked, no popup.

#include <vector>

class PopUp;

namespace contracts {

// AttemptResult of the tower's level-attempt report.
enum class TowerAttemptResult {
  LevelCleared = 0,
  LevelAbandoned = 1,
  LevelFailed = 2,
};

class TowerEvent {
 public:
  virtual ~TowerEvent() = default;

  // Awards a tower skillet for a first win.
  virtual void UpdateSkilletData(int stars) {}

  virtual bool CanTrackTOFAnalytics() { return false; }
  virtual int tofID() { return 0; }
  virtual int CurrentStageIndex() { return 0; }
  // Sends "tof_level_attempt".
  virtual void TrackTOFLevelAttempt(int boosterSourced, int coinsSourced, int gemsSourced,
                                    TowerAttemptResult attemptResult, int tofID, int isReplayed, int stageNum) {}

  // The popup queue's parts.
  virtual void LoadTOFAutoPopupToScene() {}
  virtual std::vector<PopUp*> GetPopupsForTOF() { return {}; }
  virtual void OpenAnnouncmentPopupScreen() {}
  virtual void OpenEntryPopupScreen() {}

  // --- Skillets (ZadudUvAruziraGameData) ---------------------------------------------
  // The golden skillets a run of the tower requires.
  virtual int GetRequiredSkillet() { return 0; }
  // Adds n to the skillets collected.
  virtual void SetSkilletCollected(int /*n*/, bool /*save*/) {}
  // ZadudUvAruziraUiManager.OnBack: true when a tower popup took the back key.
  virtual bool OnBack() { return false; }

  // --- While the session service wakes (in the session's fixed order) ---
  // ZadudUvAruziraDependency.Initialize.
  virtual void InitializeDependencies() {}

  // ZadudUvAruziraUiManager.CheckZadudUvAruziraPopup: a reward-tower screen shows.
  virtual bool CheckZadudUvAruziraPopup() { return false; }
};

}  // namespace contracts
