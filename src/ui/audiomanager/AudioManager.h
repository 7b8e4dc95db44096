#pragma once
// The merge event module's audio manager (a scene singleton that is never
// made on demand: the scene holds one, a second removes itself, Me() is null
// without one). Each Play copies the player template into a new player object
// and hands back its id; ids count up from 1 and are never reused while the
// manager lives. Mute flags are kept per audio type (the module uses 0 for
// one-shot effects and 1 for music), for the manager's life only.
//
// The screen host's music and effect switches reach SetAudioMuteOption
// through the merge event's serving object (contracts::MergeEvent).
//
// Callers that may run after the manager has gone test Me() first and keep a
// stored id only while it is above 0. No operation reports an error: a
// missing record gives -1, an unknown id is ignored, dead players are dropped.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/singletons/SceneSingleton.h"
#include "engine/core/Object.h"
#include "ui/audiomanager/AudioPlayer.h"
#include "ui/audiomanager/SoundInfo.h"

namespace Vessik::Engine::Sounds {

class AudioManager : public Vessik::Engine::Singleton::Singleton<AudioManager> {
  TRV_COMPONENT(AudioManager, "Vessik.Engine.Sounds.AudioManager")

 public:
  static constexpr int64_t kNoSound = -1;

  // The player every sound is copied from (set in the scene). Without one a
  // plain player with a fresh audio source (play-on-awake off) is made.
  engine::Ref<AudioPlayer> audioPlayerPrefab;
  // Audio type -> muted. Empty at start.
  std::map<uint8_t, bool> audioMuteOption;
  // Players made and not dropped, in creation order.
  std::vector<engine::Ref<AudioPlayer>> audiosCreated;
  // The last id handed out.
  int64_t id = 0;

  // -1 and nothing made without a record.
  int64_t Play(std::shared_ptr<Modals::SoundInfo> info, uint8_t audioType);
  void SetAudioMuteOption(uint8_t audioType, bool isMute);
  bool IsAudioMuteForAudioType(uint8_t audioType) const;
  void CheckAndPlayNewAudio(AudioPlayer* player, uint8_t audioType);
  AudioPlayer* GetPlayerById(int64_t playerId);
  void PauseSound(int64_t playerId);
  void ResumeSound(int64_t playerId);
  // The player stays in the list.
  void StopSound(int64_t playerId);
  void DestroySound(int64_t playerId);
  void PauseAll();
  void ResumeAll();
  void StopAll();
  // Drops the player from the list; its object is left alone.
  void Remove(AudioPlayer* player);
  // Drops the entries whose objects were destroyed (a scene change).
  void RefreshList();

 private:
  AudioPlayer* MakePlayer();
  // Players of the list that are there and not being destroyed.
  std::vector<AudioPlayer*> LivePlayers() const;
};

}  // namespace Vessik::Engine::Sounds
