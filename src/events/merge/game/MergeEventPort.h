#pragma once
// The game's side of the merge module's port: the module starts only while
// the device is online and the session knows the server's time, and is tried
// again when the run's first server time arrives. Starting takes the three
// remote records from their handler, sets the in-house server clock (and the
// clock option the core record names) and reads the progression kept on the
// device. Each save writes the progression on the device at once; nothing
// here adds experience or asks for a cloud save per change.
//
// The player's data wipe deletes the kept progression (the record in memory
// stays as it is until the next start).

#include <functional>
#include <memory>

#include "engine/text/DateTime.h"
#include "events/merge/data/LiveOpsRecords.h"
#include "events/merge/energy/LiveOpsSettings.h"
#include "events/merge/flow/MergeEventProgression.h"

namespace events {
class EventRunHooks;
}

namespace events::merge {

class MergeEventPort {
 public:
  struct Host {
    std::function<bool()> online;
    std::function<bool()> serverTimeFetched;
    // The server's time (the leagues' clock, set by the session).
    std::function<engine::DateTime()> serverNow;
    // The game's run hooks (the first server time, the wipe); off in tests
    // that drive the port themselves.
    bool hearRun = true;
  };
  static Host Game();

  explicit MergeEventPort(Host host = Game());
  ~MergeEventPort();

  // Starts the module when the host allows it; true once started.
  bool Init();
  bool IsInitialized() const { return initialized_; }

  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression& EventData() { return eventData_; }
  const Corvane::Modules::MergeEvent::MergeEventLiveOpsInfo& CoreLiveOpsInfo() const { return core_; }
  const Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings& EnergySystemLiveOpsInfo() const { return energy_; }
  const Corvane::Modules::MergeEvent::ExtensionDealLiveOpsInfo& ExtensionDealLiveOpsInfo() const { return extension_; }

  // Writes the progression on the device; `canUpdateToCloud` marks the save
  // points whose change the cloud copy takes at the level's end or on leaving.
  void SaveProgression(bool canUpdateToCloud);
  void ResetPreferenceSignal();
  // The cloud copy: the held progression for the snapshot, and a restored
  // copy that reads replacing it (kept on the device, no upload asked).
  std::string ReadLocalDataToSaveInCloud() const { return eventData_.ToString(); }
  void UpdateDataFromCloud(const std::string& json);

 private:
  Host host_;
  bool initialized_ = false;
  Corvane::Modules::MergeEvent::MergeEventLiveOpsInfo core_;
  Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings energy_;
  Corvane::Modules::MergeEvent::ExtensionDealLiveOpsInfo extension_;
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression eventData_;
  std::unique_ptr<events::EventRunHooks> hooks_;
};

}  // namespace events::merge
