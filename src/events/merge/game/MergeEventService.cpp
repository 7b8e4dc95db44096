#include "events/merge/game/MergeEventService.h"

#include <cstdint>

#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "ui/audiomanager/AudioManager.h"

namespace events::merge {

void MergeEventService::SetMuteValue(contracts::MergeSoundType soundType, bool isMute) {
  const int type = static_cast<int>(soundType);
  if (type < 0 || type > 255) return;  // not an audio type of the module
  if (Vessik::Engine::Sounds::AudioManager* manager = Vessik::Engine::Sounds::AudioManager::Me())
    manager->SetAudioMuteOption(static_cast<uint8_t>(type), isMute);
}

void InstallMergeEventForRun(engine::Engine&, MergeEventService*) { MergeEventLiveOpsHandler::Register(); }

}  // namespace events::merge
