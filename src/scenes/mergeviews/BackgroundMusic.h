#pragma once
// A merge screen's background music in the run's audio manager: started the
// first time it is asked for, resumed after a pause, stopped and released
// with its screen. Without an audio manager or a sound nothing plays. Main
// thread only.

#include <cstdint>
#include <memory>

#include "ui/audiomanager/SoundInfo.h"

namespace mergeviews {

class BackgroundMusic {
 public:
  // Plays `sound` as background the first time, resumes the paused player after.
  void Play(const std::shared_ptr<Vessik::Engine::Sounds::Modals::SoundInfo>& sound);
  void Pause();
  // Stops and releases the player; the next Play starts it again.
  void Release();
  // The player's id in the audio manager; 0 while none.
  int64_t PlayerId() const { return playerId_; }

 private:
  int64_t playerId_ = 0;
};

}  // namespace mergeviews
