#pragma once
// The one object serving contracts::TowerEvent for the run: the remote
// record's handler, the saved game and phase records with their cloud slots
// and the run id, the week's window walked on every screen change, the
// skillets of first-time wins and what the reminder pass reads when the
// player leaves, and its analytics reports. The tower's screens (its popups,
// run screen, track and HUD icon) and its content bundle extend this object
// when they come; until then no tower screen is loaded, so the popup queue
// gets no popup from it and the back key passes on, and the members that
// open a screen answer from the contract's defaults.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/TowerEvent.h"
#include "engine/core/Engine.h"
#include "events/hooks/EventRunHooks.h"
#include "events/tower/TowerManager.h"

enum class StateID : std::int32_t;

namespace events::tower {

class TowerService : public contracts::TowerEvent {
 public:
  explicit TowerService(TowerWorld world = TowerWorld::Game());

  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &manager_.analytics().slots(); }
  void TrackTOFLevelAttempt(int boosterSourced, int coinsSourced, int gemsSourced,
                            contracts::TowerAttemptResult attemptResult, int tofID, int isReplayed,
                            int stageNum) override {
    manager_.analytics().TrackTOFLevelAttempt(boosterSourced, coinsSourced, gemsSourced, attemptResult, tofID,
                                              isReplayed != 0, stageNum);
  }
  void UpdateSkilletData(int stars) override { manager_.UpdateSkilletData(stars); }
  bool CanTrackTOFAnalytics() override { return manager_.CanTrackTOFAnalytics(); }
  int tofID() override { return TowerManager::tofID(); }
  int CurrentStageIndex() override { return manager_.CurrentStageIndex(); }

  // No tower screen is built: nothing to preload or hand the queue, and no
  // popup to take the back key or to be showing.
  void LoadTOFAutoPopupToScene() override {}
  std::vector<PopUp*> GetPopupsForTOF() override { return {}; }
  bool OnBack() override { return false; }
  bool CheckZadudUvAruziraPopup() override { return false; }

  int GetRequiredSkillet() override { return manager_.GetRequiredSkillet(); }
  void SetSkilletCollected(int n, bool reset) override { manager_.SetSkilletCollected(n, reset); }
  std::optional<contracts::TowerNotificationState> NotificationState() override;
  void InitializeDependencies() override { ZadudUvAruziraFirebaseDataHandler::Register(); }

  std::optional<std::string> ZadudUvAruziraGameData() override { return TowerManager::GameDataJson(); }
  void set_ZadudUvAruziraGameData(const std::string& json) override { TowerManager::RestoreGameData(json); }
  std::optional<std::string> ZadudUvAruziraTimerData() override { return TowerManager::TimerDataJson(); }
  void set_ZadudUvAruziraTimerData(const std::string& json) override { TowerManager::RestoreTimerData(json); }
  std::optional<int> TofEventId() override;
  void set_TofEventId(int value) override;

  TowerManager& manager() { return manager_; }

 private:
  TowerManager manager_;
  // Last, so the hooks end before what they call.
  events::EventRunHooks hooks_;
};

// Puts the tower's serving object in for the run, with its remote record's
// handler and its screen-change hook.
void InstallTowerForRun(engine::Engine& engine);

}  // namespace events::tower
