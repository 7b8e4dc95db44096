#pragma once
// The one object serving contracts::RaceEvent for the run: the remote
// record's handler and the bot file's download, the race's data read at
// start-up, the saved progress with its cloud slot, the manager's phases on
// the server clock (walked on every screen change and when the server time
// first arrives; the map's screens first bring the racers, the places and
// the popups up to date), the level result's fuel and the analytics
// reporter. The race's popups come through RaceViewsPort, which the popups'
// library installs for the run; without it nothing shows, the back key goes
// on and the popup queue gets nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/RaceEvent.h"
#include "engine/core/Engine.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/hooks/EventRunHooks.h"
#include "events/race/RaceManager.h"

enum class StateID : std::int32_t;

namespace events::race {

class RaceService : public contracts::RaceEvent {
 public:
  explicit RaceService(RaceWorld world = RaceWorld::Game());

  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &manager_.analytics().slots(); }
  engine::Event<>& onRaceFTUE() override { return manager_.onRaceFTUE; }
  engine::Event<>& onRaceFTUEEnded() override { return onRaceFTUEEnded_; }

  void UpdateRaceScoreData(int stars) override { manager_.UpdateRaceScoreData(stars); }
  bool IsActiveAndBundleLoadedAndStarted() override { return manager_.IsActiveAndBundleLoadedAndStarted(); }
  bool IsActiveAndBundleLoaded() override { return manager_.IsActiveAndBundleLoaded(); }
  bool IsBundleLoaded() override { return manager_.IsBundleLoaded(); }

  void InitializeDependencies() override { RaceEventFirebaseDataHandler::Register(); }
  void LoadData() override { manager_.LoadData(); }
  bool isTapOnFTUECompleted() override { return RaceManager::Progress().isTapOnFTUECompleted; }
  void set_isTapOnFTUECompleted(bool value) override;
  void StartProcess() override { manager_.StartProcess(); }
  engine::GameObject* mainScreen() override;
  void PreLoadAutoPopups() override;
  std::vector<PopUp*> GetPopUpForAutoPopup() override;
  void ShowPopup(contracts::RaceEventPopup popup, std::function<void()> onDone) override;
  bool OnBack() override;
  void RefreshIconState() override;

  std::optional<std::string> RaceEventProgress() override { return RaceManager::ProgressJson(); }
  void set_RaceEventProgress(const std::string& json) override { RaceManager::RestoreProgress(json); }

  RaceManager& manager() { return manager_; }
  events::bundles::EventBundleHandler& bundle() { return bundle_; }

 private:
  void OnStateChanged(StateID state);
  void RegisterBundlePictures();

  events::bundles::EventBundleHandler bundle_;
  RaceManager manager_;
  engine::Event<> onRaceFTUEEnded_;
  // Last, so the hooks end before what they call.
  events::EventRunHooks hooks_;
};

// Puts the race's serving object in for the run, with its remote record's
// handler and its hooks.
void InstallRaceForRun(engine::Engine& engine);

}  // namespace events::race
