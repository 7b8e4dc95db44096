#pragma once
// One sound of the merge module's audio manager: a short-lived scene object
// copied from the manager's player template. It drives its audio source,
// answers the four audio signals, and while it plays counts its playing time
// down (scaled game time) to remove itself.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/audiomanager/AudioSignals.h"
#include "ui/audiomanager/SoundInfo.h"

namespace Vessik::Engine::Sounds {

// Players in Destroying are skipped by the manager's bulk operations and mute
// changes; nothing in the module puts a player there yet.
enum class AudioState { Stopped = 0, Playing = 1, Paused = 2, Destroying = 3 };

const char* ToString(AudioState state);

class AudioManager;

class AudioPlayer : public engine::Behaviour {
  TRV_COMPONENT(AudioPlayer, "Vessik.Engine.Sounds.AudioPlayer")

 public:
  int64_t Id() const { return id_; }
  void set_Id(int64_t value) { id_ = value; }
  uint8_t AudioType() const { return audioType_; }
  void set_AudioType(uint8_t value) { audioType_ = value; }
  AudioState State() const { return state_; }
  void set_State(AudioState value) { state_ = value; }

  // Part of the player template; when unset, the source on the player's object.
  engine::Ref<engine::AudioSource> audioSource;
  // Shared with the caller's asset data.
  std::shared_ptr<Modals::SoundInfo> info;
  engine::Ref<AudioManager> audioManager;
  // Seconds of playing time left before the player removes itself.
  float timeRemain = 0;

  // Stores the values and sets the source up from the record (clip, mixer
  // group, volume, pitch, loop); a positive destroyAfterSec starts the count.
  void Setup(int64_t id, std::shared_ptr<Modals::SoundInfo> soundInfo, uint8_t audioType, AudioManager* manager);

  void Play();
  void Pause();
  // From Paused: un-pauses the source. From Stopped: starts it from the
  // beginning. Both end Playing; Playing and Destroying stay as they are.
  void Resume();
  void Stop();
  // The source's mute flag only; state and count stay.
  void Mute();
  void Unmute();
  // Leaves the manager's list and destroys the player's object.
  void DestroyAfter();

  void OnMuteSignalListener(const Signals::MuteAudiosSignal& signal);
  void OnUnmuteSignalListener(const Signals::UnmuteAudiosSignal& signal);
  void OnPauseAudiosSignalListener(const Signals::PauseAudiosSignal& signal);
  void OnResumeAudiosSignalListener(const Signals::ResumeAudiosSignal& signal);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetupAudioSource();

  int64_t id_ = 0;
  uint8_t audioType_ = 0;
  AudioState state_ = AudioState::Stopped;
};

}  // namespace Vessik::Engine::Sounds
