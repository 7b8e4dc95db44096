#pragma once
// The one object serving contracts::MergeEvent for the run. The merge module
// reaches the game only through its port; this is the other direction: what
// the game asks of the module (its sound switches, its popup, its back key,
// its tutorial step over the HUD icon) comes here.
//
// The module's sound front: the game's menu and settings switch the module's
// music (BG) and effects (OneShot) with SetMuteValue, which sets that audio
// type's mute flag on the module's audio manager (and so every live player of
// the type). The flag waits there for later players; without a manager (the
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
  // No screen of the module is open over the game's maps: the back key is the map's.
  bool OnBack() override { return false; }

  // The game's side of the module's port, made for the run by the install.
  MergeEventPort* Port() { return port_.get(); }
  void StartPort(MergeEventPort::Host host = MergeEventPort::Game());

 private:
  std::unique_ptr<MergeEventPort> port_;
};

// The merge event's run: its remote records' handler in the registry and the
// serving object (built by the module's ServingObject).
void InstallMergeEventForRun(engine::Engine& engine, MergeEventService* own);

}  // namespace events::merge
