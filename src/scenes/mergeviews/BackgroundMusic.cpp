/*
 * Holds one background player by its id: above 0 a player exists, and 0 means that the next Play
 * has to start one.
 */
#include "scenes/mergeviews/BackgroundMusic.h"

#include "ui/audiomanager/AudioManager.h"

namespace mergeviews {

namespace {

using Vessik::Engine::Sounds::AudioManager;
constexpr uint8_t kBackgroundAudio = 1;

}  // namespace

void BackgroundMusic::Play(const std::shared_ptr<Vessik::Engine::Sounds::Modals::SoundInfo>& sound) {
  AudioManager* audio = AudioManager::Me();
  if (!audio) return;
  // A held player wins over the argument, so a different sound is started only after Release.
  if (playerId_ > 0) {
    audio->ResumeSound(playerId_);
    return;
  }
  if (!sound) return;
  if (const int64_t id = audio->Play(sound, kBackgroundAudio); id > 0) playerId_ = id;
}

void BackgroundMusic::Pause() {
  if (playerId_ <= 0) return;
  if (AudioManager* audio = AudioManager::Me()) audio->PauseSound(playerId_);
}

void BackgroundMusic::Release() {
  if (playerId_ <= 0) return;
  if (AudioManager* audio = AudioManager::Me()) {
    audio->StopSound(playerId_);
    audio->DestroySound(playerId_);
  }
  // Cleared even without an audio manager, so a stale id is not resumed later.
  playerId_ = 0;
}

}  // namespace mergeviews
