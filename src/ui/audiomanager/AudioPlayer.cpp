/*
 * Drives one engine audio source through its playing states and ends the player when its time runs
 * out. Setup stores the record and copies its settings to the source; Play, Pause, Resume and Stop
 * then change state_ and the source together. The state is written even when there is no source,
 * so the countdown in Update still runs for a silent player. The signal listeners end in the same
 * methods as direct calls, filtered by id_.
 */
#include "ui/audiomanager/AudioPlayer.h"

#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/audiomanager/AudioManager.h"

namespace Vessik::Engine::Sounds {

namespace {
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
}

const char* ToString(AudioState state) {
  switch (state) {
    case AudioState::Stopped:
      return "Stopped";
    case AudioState::Playing:
      return "Playing";
    case AudioState::Paused:
      return "Paused";
    case AudioState::Destroying:
      return "Destroying";
  }
  return "Unknown";
}

void AudioPlayer::Awake() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  auto& hub = Hub::Me();
  hub.SubscribeSignal(this, &AudioPlayer::OnMuteSignalListener);
  hub.SubscribeSignal(this, &AudioPlayer::OnUnmuteSignalListener);
  hub.SubscribeSignal(this, &AudioPlayer::OnPauseAudiosSignalListener);
  hub.SubscribeSignal(this, &AudioPlayer::OnResumeAudiosSignalListener);
}

// Undoes the four subscriptions of Awake one for one, so a listener added there needs its match
// here.
void AudioPlayer::OnDestroy() {
  auto& hub = Hub::Me();
  hub.UnsubscribeSignal(this, &AudioPlayer::OnMuteSignalListener);
  hub.UnsubscribeSignal(this, &AudioPlayer::OnUnmuteSignalListener);
  hub.UnsubscribeSignal(this, &AudioPlayer::OnPauseAudiosSignalListener);
  hub.UnsubscribeSignal(this, &AudioPlayer::OnResumeAudiosSignalListener);
}

void AudioPlayer::Setup(int64_t playerId, std::shared_ptr<Modals::SoundInfo> soundInfo, uint8_t type,
                        AudioManager* manager) {
  id_ = playerId;
  info = std::move(soundInfo);
  audioType_ = type;
  audioManager = manager;
  // Comes last because it reads the info stored above.
  SetupAudioSource();
}

void AudioPlayer::SetupAudioSource() {
  if (!info) return;
  if (engine::AudioSource* source = audioSource.get()) {
    source->set_clip(info->clip);
    source->set_outputAudioMixerGroup(info->mixerGroup);
    source->set_volume(info->volume);
    source->set_pitch(info->pitch);
    source->set_loop(info->shouldContinuePlay);
  }
  // With 0 or less timeRemain is left as it was; Update tests destroyAfterSec itself, so such a
  // player is not taken for one whose time is up.
  if (info->destroyAfterSec > 0) timeRemain = info->destroyAfterSec;
}

void AudioPlayer::Play() {
  state_ = AudioState::Playing;
  if (engine::AudioSource* source = audioSource.get()) source->Play();
}

void AudioPlayer::Pause() {
  state_ = AudioState::Paused;
  if (engine::AudioSource* source = audioSource.get()) source->Pause();
}

void AudioPlayer::Resume() {
  engine::AudioSource* source = audioSource.get();
  switch (state_) {
    case AudioState::Paused:
      if (source) source->UnPause();
      break;
    case AudioState::Stopped:
      // A stopped sound starts over from the beginning.
      if (source) source->Play();
      break;
    case AudioState::Playing:
    case AudioState::Destroying:
      // Returns before the assignment below, so a Destroying player is not set back to Playing.
      return;
  }
  state_ = AudioState::Playing;
}

void AudioPlayer::Stop() {
  state_ = AudioState::Stopped;
  if (engine::AudioSource* source = audioSource.get()) source->Stop();
}

void AudioPlayer::Mute() {
  if (engine::AudioSource* source = audioSource.get()) source->set_mute(true);
}

void AudioPlayer::Unmute() {
  if (engine::AudioSource* source = audioSource.get()) source->set_mute(false);
}

void AudioPlayer::DestroyAfter() {
  // The list entry goes first, while this player is still whole; without a manager only the object
  // is destroyed.
  if (AudioManager* manager = audioManager.get()) manager->Remove(this);
  engine::Destroy(gameObject());
}

void AudioPlayer::Update() {
  // Time runs only in Playing: a 2 second sound paused after 1.5 seconds still has 0.5 left when
  // resumed.
  if (state_ != AudioState::Playing || !info || info->destroyAfterSec <= 0) return;
  // Already on its way out this frame.
  if (gameObject()->pendingDestroy()) return;
  // Scaled time: the count stands still while the game is frozen.
  timeRemain -= engine::Time::deltaTime();
  // A frame step can pass zero without hitting it: 0.01 left less a 0.016 step gives -0.006.
  if (timeRemain <= 0) DestroyAfter();
}

void AudioPlayer::OnMuteSignalListener(const Signals::MuteAudiosSignal& signal) {
  if (signal.Addresses(id_)) Mute();
}

void AudioPlayer::OnUnmuteSignalListener(const Signals::UnmuteAudiosSignal& signal) {
  if (signal.Addresses(id_)) Unmute();
}

void AudioPlayer::OnPauseAudiosSignalListener(const Signals::PauseAudiosSignal& signal) {
  if (signal.Addresses(id_)) Pause();
}

void AudioPlayer::OnResumeAudiosSignalListener(const Signals::ResumeAudiosSignal& signal) {
  if (signal.Addresses(id_)) Resume();
}

}  // namespace Vessik::Engine::Sounds
