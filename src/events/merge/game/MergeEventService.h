#pragma once
// The one object serving contracts::MergeEvent for the run. The merge module
// reaches the game only through its port; this is the other direction: what
// the game asks of the module (its sound switches, its popup, its back key,
// its tutorial step over the HUD icon) comes here.
//
// The game's menu and settings switch the module's music (BG) and effects
// (OneShot) with SetMuteValue, handed to the module's sound front
// (port/SoundManager), which sets that audio type's mute flag on the audio
// manager (and so every live player of the type). The flag waits there for later players; without a manager (the
// run shutting down) the switch changes nothing.

#include <memory>

#include "contracts/events/MergeEvent.h"
#include "events/merge/game/MergeEventPort.h"

namespace engine {
class Engine;
}

namespace events::merge {

class MergeEventService : public contracts::MergeEvent {
 public:
  void SetMuteValue(contracts::MergeSoundType soundType, bool isMute) override;
  // The cloud copy's slot: the port's progression once the module started,
  // else the device's kept text; a restored copy goes to the port.
  std::optional<std::string> MergeEventData() override;
  void set_MergeEventData(const std::string& json) override;
  // The progression's tutorial counters (0 and nothing kept before the module
  // started).
  int completedFtueId() override;
  void set_isFtueRunning(bool running) override;
  // The back key goes to the module's top screen (the maps' download popup,
  // the intro); with none open it is the game's.
  bool OnBack() override;
  // The popup queue's end flow: the event's scene opens on its end screen
  // once the event's bundles are here (fetched first, then queued again).
  void ShowPopup() override;
  // The module's tutorial step for a screen: the step after the last one done.
  std::shared_ptr<contracts::RootFtueStep> GetRootFtueStep(int screen) override;
  // The step's text in the HUD button's bubble until HideFtue.
  void ShowFtue(const contracts::RootFtueStep& step, engine::GameObject* hudIcon) override;
  void HideFtue() override;
  engine::GameObject* mergeEventIcon() override;

  // The end flow waits to be shown when the event's scene opens.
  bool TakePendingEndFlow();
  static MergeEventService* Current();
  // The run's port once the module started; null before (or without a service).
  static MergeEventPort* RunningPort();

  // The game's side of the module's port, made for the run by the install.
  MergeEventPort* Port() { return port_.get(); }
  void StartPort(MergeEventPort::Host host = MergeEventPort::Game());

 private:
  void OnEndFlowRequested();
  void OnEndFlowBundles(bool success, std::string error);
  std::unique_ptr<MergeEventPort> port_;
  bool pendingEndFlow_ = false;
  std::shared_ptr<contracts::RootFtueStep> shownStep_;
};

// The merge event's run: its remote records' handler in the registry and the
// serving object (built by the module's ServingObject).
void InstallMergeEventForRun(engine::Engine& engine, MergeEventService* own);

}  // namespace events::merge
