#include "events/merge/game/MergeEventService.h"

#include <cstdint>

#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "ui/audiomanager/AudioManager.h"

namespace events::merge {

void MergeEventService::SetMuteValue(contracts::MergeSoundType soundType, bool isMute) {
  const int type = static_cast<int>(soundType);
  if (type < 0 || type > 255) return;  // not an audio type of the module
  if (Vessik::Engine::Sounds::AudioManager* manager = Vessik::Engine::Sounds::AudioManager::Me())
    manager->SetAudioMuteOption(static_cast<uint8_t>(type), isMute);
}

std::optional<std::string> MergeEventService::MergeEventData() {
  if (port_ && port_->IsInitialized()) return port_->ReadLocalDataToSaveInCloud();
  const std::string kept = kProgressionKey.GetString();
  if (kept.empty()) return std::nullopt;
  return kept;
}

void MergeEventService::set_MergeEventData(const std::string& json) {
  if (port_) {
    port_->UpdateDataFromCloud(json);
    return;
  }
  ProgressionStore::Restore(json);
}

int MergeEventService::completedFtueId() {
  return port_ && port_->IsInitialized() ? port_->EventData().completedFtueId : 0;
}

void MergeEventService::set_isFtueRunning(bool running) {
  if (port_ && port_->IsInitialized()) port_->EventData().isFtueRunning = running;
}

void MergeEventService::StartPort(MergeEventPort::Host host) {
  port_ = std::make_unique<MergeEventPort>(std::move(host));
  port_->Init();  // at once when the server's time is known already; else on its arrival
}

void InstallMergeEventForRun(engine::Engine&, MergeEventService* own) {
  MergeEventLiveOpsHandler::Register();
  if (own) own->StartPort();
}

}  // namespace events::merge
