#pragma once
// Small helpers the upgrade timers' source files share. Internal to this library.

#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundState.h"

namespace kitchen_timers_detail {

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

}  // namespace kitchen_timers_detail
