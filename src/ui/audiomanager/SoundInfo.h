#pragma once
// One sound of the merge module's asset sets, as the designers set it up. The
// record is shared with the players that play it, never copied.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Vessik::Engine::Sounds::Modals {

class SoundInfo {
 public:
  // The key callers find the record by.
  std::string id;
  engine::AudioClipPtr clip;
  engine::AudioMixerGroupPtr mixerGroup;
  // The player loops the clip.
  bool shouldContinuePlay = false;
  // Seconds of playing time after which the player removes itself; 0 or less
  // keeps it until it is destroyed by id or its scene goes.
  float destroyAfterSec = 2.0f;
  float volume = 1.0f;
  float pitch = 1.0f;

  const std::string& Id() const { return id; }
  const engine::AudioClipPtr& Clip() const { return clip; }
  const engine::AudioMixerGroupPtr& MixerGroup() const { return mixerGroup; }
  bool ShouldContinuePlay() const { return shouldContinuePlay; }
  float DestroyAfterSec() const { return destroyAfterSec; }
  float Volume() const { return volume; }
  float Pitch() const { return pitch; }
  // Empty when there is no clip.
  std::string AudioClipName() const { return clip ? clip->name() : std::string(); }
};

}  // namespace Vessik::Engine::Sounds::Modals
