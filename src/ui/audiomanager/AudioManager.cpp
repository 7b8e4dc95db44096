/*
 * Creates a player object for each sound, hands out an id for it and steers it by that id or
 * together with all the others. Play builds the player, sets it up, applies the mute choice of its
 * audio type and starts it. audiosCreated holds references to players that may be destroyed
 * elsewhere, so RefreshList drops dead entries before lookups and changes. Mute choices are kept
 * per audio type and outlive the players.
 */
#include "ui/audiomanager/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Vessik::Engine::Sounds {

// Without info no player is made and no id is used up. The mute state is applied before
// player->Play(), so a sound of a muted type starts out muted.
int64_t AudioManager::Play(std::shared_ptr<Modals::SoundInfo> info, uint8_t audioType) {
  RefreshList();
  if (!info) return kNoSound;
  ++id;
  AudioPlayer* player = MakePlayer();
  audiosCreated.emplace_back(player);
  player->Setup(id, std::move(info), audioType, this);
  CheckAndPlayNewAudio(player, audioType);
  player->Play();
  return id;
}

// Copies the template when one is set; otherwise builds a bare object with an audio source and a
// player wired to it.
AudioPlayer* AudioManager::MakePlayer() {
  if (AudioPlayer* source = audioPlayerPrefab.get()) {
    engine::GameObject* copy = engine::Instantiate(source->gameObject());
    // A template kept switched off in the scene still gives a player that sounds.
    if (!copy->activeSelf()) copy->SetActive(true);
    if (AudioPlayer* player = copy->GetComponent<AudioPlayer>()) return player;
  }
  engine::GameObject* go = engine::GameObject::Create("AudioPlayer");
  auto* source = go->AddComponent<engine::AudioSource>();
  // The sound must wait for Play, which comes after the setup and the mute choice.
  source->set_playOnAwake(false);
  auto* player = go->AddComponent<AudioPlayer>();
  player->audioSource = source;
  return player;
}

// The choice is stored even when no player of this type exists, and Play applies it to later ones.
void AudioManager::SetAudioMuteOption(uint8_t audioType, bool isMute) {
  audioMuteOption[audioType] = isMute;
  for (AudioPlayer* player : LivePlayers()) {
    if (player->AudioType() != audioType) continue;
    if (isMute)
      player->Mute();
    else
      player->Unmute();
  }
}

// A type that was never set counts as not muted, and asking does not add an entry.
bool AudioManager::IsAudioMuteForAudioType(uint8_t audioType) const {
  auto it = audioMuteOption.find(audioType);
  return it != audioMuteOption.end() && it->second;
}

// Sets the mute state only; starting the sound is left to Play.
void AudioManager::CheckAndPlayNewAudio(AudioPlayer* player, uint8_t audioType) {
  if (!engine::IsAlive(player)) return;
  if (IsAudioMuteForAudioType(audioType))
    player->Mute();
  else
    player->Unmute();
}

// Answers null for an unknown id or a player already gone, so the calls by id below then do
// nothing. Unlike LivePlayers, it also finds players in the Destroying state.
AudioPlayer* AudioManager::GetPlayerById(int64_t playerId) {
  RefreshList();
  for (auto& ref : audiosCreated)
    if (AudioPlayer* player = ref.get(); player && player->Id() == playerId) return player;
  return nullptr;
}

void AudioManager::PauseSound(int64_t playerId) {
  if (AudioPlayer* player = GetPlayerById(playerId)) player->Pause();
}

void AudioManager::ResumeSound(int64_t playerId) {
  if (AudioPlayer* player = GetPlayerById(playerId)) player->Resume();
}

void AudioManager::StopSound(int64_t playerId) {
  if (AudioPlayer* player = GetPlayerById(playerId)) player->Stop();
}

void AudioManager::DestroySound(int64_t playerId) {
  AudioPlayer* player = GetPlayerById(playerId);
  if (!player) return;
  // Taken off the list first, so the id finds nothing from here on, however long the object itself
  // lasts.
  Remove(player);
  engine::Destroy(player->gameObject());
}

void AudioManager::PauseAll() {
  RefreshList();
  for (AudioPlayer* player : LivePlayers()) player->Pause();
}

void AudioManager::ResumeAll() {
  RefreshList();
  for (AudioPlayer* player : LivePlayers()) player->Resume();
}

void AudioManager::StopAll() {
  RefreshList();
  for (AudioPlayer* player : LivePlayers()) player->Stop();
}

// Forgets the player but does not destroy its object; DestroySound does both.
void AudioManager::Remove(AudioPlayer* player) {
  RefreshList();
  if (!player) return;
  auto it = std::find_if(audiosCreated.begin(), audiosCreated.end(),
                         [player](const engine::Ref<AudioPlayer>& ref) { return ref.get() == player; });
  if (it != audiosCreated.end()) audiosCreated.erase(it);
}

void AudioManager::RefreshList() {
  std::erase_if(audiosCreated, [](const engine::Ref<AudioPlayer>& ref) { return !ref; });
}

// Builds a separate list, so a loop over it stays valid even if a player is removed from
// audiosCreated meanwhile. Players in the Destroying state are left out.
std::vector<AudioPlayer*> AudioManager::LivePlayers() const {
  std::vector<AudioPlayer*> out;
  for (auto& ref : audiosCreated)
    if (AudioPlayer* player = ref.get(); player && player->State() != AudioState::Destroying) out.push_back(player);
  return out;
}

}  // namespace Vessik::Engine::Sounds
