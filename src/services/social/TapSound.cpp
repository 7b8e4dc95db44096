/*
 * Starts the tap effect and builds the wait that polls until it ends or a deadline passes.
 */
#include "services/social/TapSound.h"

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "engine/core/Time.h"

namespace social {
namespace {
constexpr float kTapSoundWaitSeconds = 1.0f;
}  // namespace

void PlayTapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

engine::WaitUntil TapSoundHeard() {
  // Fixed before the first poll: a wait built at 10.0 s ends from 11.0 s on, whatever still plays.
  const float until = engine::Time::realtimeSinceStartup() + kTapSoundWaitSeconds;
  return engine::WaitUntil([until] {
    return !contracts::Get<contracts::Sound>().IsEffectPlaying() || engine::Time::realtimeSinceStartup() >= until;
  });
}

}  // namespace social
