#pragma once
// Small helpers the achievements' source files share. Internal to this library.

#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "state/experience/PlayerExperience.h"

namespace achievements {

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// The player's experience level, as the level counters read it.
inline int PlayerLevel() { return PlayerExperience::PL(); }

}  // namespace achievements
