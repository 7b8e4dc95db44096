/*
 * Answers the HUD's questions from the player's level, the remote record and the screen facts, and
 * owns the show-or-hide hook.
 */
#include "events/festival/FestivalHud.h"

#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalScreenFacts.h"
#include "state/experience/PlayerExperience.h"

namespace events::festival {

bool FestivalHud::IsUnlocked() { return PlayerExperience::PL() >= RvfFirebaseDataHandler::Current().unlockAtXpLevel; }

int64_t FestivalHud::EventRemainingMs(contracts::FestivalEventState state) {
  return FestivalScreenFacts::Clock(state).EventRemainingMs();
}

// Built on the first call; later calls return the same object.
engine::Event<bool>& FestivalHud::TriggerHUD() {
  static engine::Event<bool> hook;
  return hook;
}

}  // namespace events::festival
