#pragma once
// The scene's sound manager: music tracks with their fades, the catalogue of
// effects (PlaySFX), and the short-lived effect sources it adds to its own
// object and removes when the effect is over.
//
// One manager per sound-making scene; code reaches it through
// SoundManager::instance(). Whether sound is heard follows the saved switches
// Global::isSfxOn() (effects are created muted while it is off) and
// Global::isBGMusicOn() (music is never refused; the settings and the screen
// host mute the music sources).
//
// The scene builder adds the component and then calls SetUpDefaults(), which
// fills the clip list from the clip names of SoundState.h, the customers'
// voice lines (CustomerSound) when none are set, and adds the dedicated
// sources; scenes that wire their own leave what is set alone.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "app/sound/SoundState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Services.h"

class SoundManager : public engine::Behaviour {
  TRV_COMPONENT(SoundManager, "SoundManager")

 public:
  // --- Statics ---------------------------------------------------------------
  // Appliance whose preparation time bounds the "A sound_ID" frying loops.
  static inline int sound_ID = 0;
  static inline engine::Ref<SoundManager> _instance;
  // Effect sources made by the manager and not yet removed.
  static inline std::vector<engine::Ref<engine::AudioSource>> sfxSourceList;

  // The registered manager, else the first one found in the loaded scenes
  // (then registered); null when the scene has none.
  static SoundManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  // --- Scene settings ----------------------------------------------------------
  engine::Ref<engine::AudioSource> bgMusicSource;
  engine::Ref<engine::AudioSource> sfxSource;
  engine::Ref<engine::AudioSource> partyBusBgSource;
  engine::Ref<engine::AudioSource> autoCooker;
  engine::Ref<engine::AudioSource> bbqGrillingSound;
  engine::Ref<engine::AudioSource> raceBgScore;
  engine::Ref<engine::AudioSource> raceRewardBgScore;
  // One looping source per reel of the casino's slot machine.
  std::vector<engine::Ref<engine::AudioSource>> slotMachineSlots;
  static constexpr int kSlotMachineReelSources = 3;
  // The reels turn to the spin's own whirr, looped until each stops.
  static constexpr std::string_view kSlotMachineReelClip = "Sound/FORTUNE_WHEEL_SPIN";
  // Clip slots 0..170; an unused slot holds null. A slot SetUpDefaults sized
  // and nothing set takes its default clip at its first ClipAt.
  mutable std::vector<engine::AudioClipPtr> audioClips;
  // The customers' voice lines (CustomerVoiceClipName), which a customer's
  // mood animations play by index through PlayNPCSound.
  std::vector<engine::AudioClipPtr> CustomerSound;
  engine::Ref<engine::AudioSource> icecreamPouringAudioSource;  // kept for scenes; unused
  // Fade speed in volume per second of unscaled time.
  float volumeRateFactor = 1.0f;
  float inGameBGVol = 0.6f;
  bool purchasePitch = false;
  engine::Ref<engine::GameObject> _refAudioSource;
  engine::AudioClipPtr wrongDelivery;
  std::array<engine::Ref<engine::AudioSource>, 4> icecreamPouringAudioSourceList;
  engine::Ref<engine::AudioSource> audiosourceForPretzelOven;

  // Sizes the clip slots (an empty one is filled from SoundClipName at its
  // first ClipAt), fills an empty CustomerSound with the voice lines, and adds
  // any dedicated source still unset (play-on-awake off).
  void SetUpDefaults();

  // --- Life cycle ----------------------------------------------------------------
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- Music -----------------------------------------------------------------------
  void PlayBGSound(SoundState state);
  void StopBGSound();
  void StopRaceBGSound();
  void StopRaceRewardBGSound();
  void StopPartyBusBG();
  void StopBBQBG();
  void DecreaseBGVolume(float bgMusicDecreaseFactor);
  engine::Routine GraduallyReduceBGVol();
  engine::Routine GraduallyIncreaseBGVol();

  // --- Effects -----------------------------------------------------------------------
  void PlaySFX(SoundState state, bool useCustomFtueTime);
  // The street's own loop of a level in play (the barbecue's grill, the ramen
  // broth pot); nothing on a street without one.
  void PlayStreetPlayLoop(int street);
  void PlayCustomerVoice(engine::AudioClipPtr audio);
  void PlayIcecreamPouring(int index);
  void StopIcecreamPouring(int index);
  void BobaSteamerSFX(bool isOn);
  engine::Routine RemoveAudioSourceFromList(float waitTime, engine::Ref<engine::AudioSource> audio);
  void RemoveAudioSouce();
  void RemoveAllSFXFromList();
  void MuteAllSFXFromList(bool mute);
  std::vector<engine::AudioSource*> GetSFXAudioSources() const;

  // The clip of a slot (its default looked up at the first ask), null when
  // the slot has none or is out of range.
  engine::AudioClipPtr ClipAt(int slot) const;
  // How long a cooking loop of `state` sounds on the current street, in
  // seconds; nothing for a loop that no timer stops.
  static std::optional<float> LoopLifetime(SoundState state, bool useCustomFtueTime);

 private:
  // contracts::Sound while this is the scene's manager.
  engine::ComponentServices services_;

  engine::AudioSource* PlayTemporary(const engine::AudioClipPtr& clip, float volume, bool listed);
  void PlayLoop(const SoundStateInfo& info, bool useCustomFtueTime);
  void PlayMusic(engine::AudioSource* source, float volume, int slot);
  engine::AudioSource* AddSource();
  void StartPouringSource(engine::AudioSource* source);
};

// The splash scene's small player: its music and the tap sound of the login
// popups shown there.
class SoundManagerForSplash : public engine::Behaviour {
  TRV_COMPONENT(SoundManagerForSplash, "SoundManagerForSplash")

 public:
  engine::Ref<engine::AudioSource> bgMusicSource;
  engine::Ref<engine::AudioSource> sfxSource;
  engine::AudioClipPtr tapSound;

  void PlayTapSound();
  void PlayBGSound();
  void StopBGSound();
};
