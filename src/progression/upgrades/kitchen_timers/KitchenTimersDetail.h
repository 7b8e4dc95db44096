#pragma once
// Small helpers the upgrade timers' source files share. Internal to this library.

#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"

namespace kitchen_timers_detail {

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

}  // namespace kitchen_timers_detail
