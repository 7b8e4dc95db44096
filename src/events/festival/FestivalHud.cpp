#include "events/festival/FestivalHud.h"

#include <algorithm>

#include "core/net/LLServerDateTime.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalManager.h"
#include "events/festival/FestivalProgress.h"
#include "state/experience/PlayerExperience.h"

namespace events::festival {

bool FestivalHud::IsUnlocked() { return PlayerExperience::PL() >= RvfFirebaseDataHandler::Current().unlockAtXpLevel; }

int64_t FestivalHud::EventRemainingMs(contracts::FestivalEventState state) {
  if (state != contracts::FestivalEventState::Running) return 0;
  const FestivalTimeline timeline =
      FestivalTimeline::Of(FestivalProgress::EventData(), RvfFirebaseDataHandler::Current());
  if (!timeline.Started()) return 0;
  return std::max<int64_t>(0, timeline.EndTime() - LLUtilities::ServerDateTime::GetUnixStyleTime());
}

engine::Event<bool>& FestivalHud::TriggerHUD() {
  static engine::Event<bool> hook;
  return hook;
}

}  // namespace events::festival
