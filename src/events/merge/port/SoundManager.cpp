/*
 * Maps a sound id to a clip path, wraps the clip in a SoundInfo on first request, and passes that
 * record to the audio manager together with the sound type as a byte. Play and mute requests both
 * fetch the audio manager afresh on each call, so no pointer to it is kept here. The records
 * outlive single calls in a table private to the lookup.
 */
#include "events/merge/port/SoundManager.h"

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "ui/audiomanager/AudioManager.h"

namespace Corvane::Modules::MergeEvent {

namespace {

using Vessik::Engine::Sounds::Modals::SoundInfo;

// The module's generic sounds: its ids over the game's clips.
const std::map<std::string, std::string, std::less<>>& GenericClips() {
  // The transparent comparator lets find take a string_view without building a string first.
  static const std::map<std::string, std::string, std::less<>> clips = {
      {std::string(SoundManager::kButtonClick), "Sound/SFX_BUTTON_TAP"},
  };
  return clips;
}

}  // namespace

SoundManager& SoundManager::Me() {
  static SoundManager manager;
  return manager;
}

std::shared_ptr<SoundInfo> SoundManager::GetSoundInfo(std::string_view soundId) const {
  if (soundId.empty()) return nullptr;
  // Static, so the const method can fill it; access is unlocked. An unknown id is not stored and
  // goes through both lookups again next time.
  static std::map<std::string, std::shared_ptr<SoundInfo>, std::less<>> made;
  if (auto known = made.find(soundId); known != made.end()) return known->second;
  const auto clip = GenericClips().find(soundId);
  if (clip == GenericClips().end()) return nullptr;
  auto info = std::make_shared<SoundInfo>();
  info->id = std::string(soundId);
  info->clip = engine::AudioClips::Get(clip->second);
  made.emplace(std::string(soundId), info);
  return info;
}

int64_t SoundManager::PlaySound(std::string_view soundId, SoundTypes soundType) {
  if (soundId.empty()) return Vessik::Engine::Sounds::AudioManager::kNoSound;
  Vessik::Engine::Sounds::AudioManager* audio = Vessik::Engine::Sounds::AudioManager::Me();
  if (!audio) return Vessik::Engine::Sounds::AudioManager::kNoSound;
  return audio->Play(GetSoundInfo(soundId), static_cast<uint8_t>(soundType));
}

void SoundManager::SetMuteValue(SoundTypes soundType, bool isMute) {
  if (Vessik::Engine::Sounds::AudioManager* audio = Vessik::Engine::Sounds::AudioManager::Me())
    audio->SetAudioMuteOption(static_cast<uint8_t>(soundType), isMute);
}

}  // namespace Corvane::Modules::MergeEvent
