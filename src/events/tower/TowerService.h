#pragma once
// The one object serving contracts::TowerEvent for the run: the remote
// record's handler, the saved game and phase records with their cloud slots
// and the run id, the week's window walked on every screen change, the
// skillets of first-time wins and what the reminder pass reads when the
// player leaves, its analytics reports, and its popups through TowerViewsPort
// (the announcement, locked and info popups). The run's screens, the entry
// popup, the HUD icon and the content bundle extend it when they come; until
// then the entry popup's opening answers from the contract's default.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/TowerEvent.h"
#include "engine/core/Engine.h"
#include "events/bundles/EventBundleHandler.h"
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

  // The tower's popups, through the manager the popups' library installs;
  // without it nothing is preloaded or handed the queue, and no popup takes
  // the back key or is showing.
  void LoadTOFAutoPopupToScene() override;
  std::vector<PopUp*> GetPopupsForTOF() override;
  void OpenAnnouncmentPopupScreen() override;
  void OpenEntryPopupScreen() override;
  bool OnBack() override;
  bool CheckZadudUvAruziraPopup() override;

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

  // --- The tower's content bundle ("tofassetbundle"), its run screens' source ---
  bool IsTOFAssetLoaded() const { return bundle_.bundleData != nullptr; }
  bool LoadTOFAssetsForStreetScreen() override;
  bool IsTOFAssetOnItsWay() override;
  // The one request that may download, with the download popup; nothing
  // while the tower is switched off.
  void LoadTOFAssets();
  // The download popup's close: the running download stops.
  void StopBundleDownload() { bundle_.StopDownload(); }
  events::bundles::EventBundleHandler& bundle() { return bundle_; }

 private:
  void RegisterBundlePictures();

  events::bundles::EventBundleHandler bundle_;
  TowerManager manager_;
  // Last, so the hooks end before what they call.
  events::EventRunHooks hooks_;
};

// Puts the tower's serving object in for the run, with its remote record's
// handler and its screen-change hook.
void InstallTowerForRun(engine::Engine& engine);

}  // namespace events::tower
