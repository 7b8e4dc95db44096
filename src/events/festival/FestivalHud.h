#pragma once
// What the festival's HUD icon and HUD switch ask of the festival: whether
// the player's level opens it, what is left of the running event, and the
// hook on which the festival's views and the piggy bank ask the festival
// scenes' HUD bar (with the balances) to show or hide.

#include <cstdint>

#include "contracts/events/Festival.h"
#include "engine/core/Event.h"

namespace events::festival {

class FestivalHud {
 public:
  FestivalHud() = delete;

  // The player's level is at least the remote record's unlock level, read
  // afresh on every call (a new record or a level-up counts at once).
  static bool IsUnlocked();
  // The running event's end minus the server clock, never below 0; 0 in any
  // other state, so a timer left on screen reads zero.
  static int64_t EventRemainingMs(contracts::FestivalEventState state);
  // RvfManager.triggerHUD, kept for the run.
  static engine::Event<bool>& TriggerHUD();
};

}  // namespace events::festival
