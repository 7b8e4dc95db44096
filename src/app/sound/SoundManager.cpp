/*
 * Plays the game's music, ambience and effects on audio sources, most of them components of the
 * manager's own object. PlayBGSound gives a track to one of a few lasting sources, while PlaySFX
 * looks the state up in the catalogue and lets its kind choose between a shared source, a
 * temporary one and a loop. Temporary sources and loops are removed by a timed routine, and those
 * in sfxSourceList can also be muted or destroyed together. A loop's time comes from the street's
 * table, the upgrade catalogue and the game mode. SetUpDefaults prepares the clip slots and
 * lasting sources the rest relies on, and Awake publishes the manager as contracts::Sound for
 * callers that name sounds by string.
 */
#include "app/sound/SoundManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/sound/StreetSounds.h"
#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "contracts/Sound.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "state/global/Global.h"

using engine::AudioClipPtr;
using engine::AudioSource;
using engine::Ref;
using engine::Routine;

namespace {

bool SfxOn() { return Global::isSfxOn(); }

}  // namespace

// --- Statics ---------------------------------------------------------------------

SoundManager* SoundManager::instance(const engine::SourceLocation& caller) {
  // The scene is searched only while nothing is cached; if the search fails too, the caller's
  // place is noted and null returned.
  if (!_instance) _instance = engine::FindObjectOfType<SoundManager>();
  return engine::NoteIfMissing<SoundManager>(_instance.get(), "SoundManager::instance", caller);
}

// These statics outlive a scene, so one test's manager and sources would otherwise reach the next.
// The sources are only forgotten here, not destroyed.
void SoundManager::ResetForTests() {
  sound_ID = 0;
  _instance = nullptr;
  sfxSourceList.clear();
}

// --- Set-up and life cycle ------------------------------------------------------------

void SoundManager::SetUpDefaults() {
  // An empty slot takes its clip at its first ask (ClipAt): the menu plays
  // a few of the 170 and a street level a few more.
  audioClips.resize(kSoundClipSlotCount);
  // Filled only when empty, so a second call does not double the voices and a list set beforehand
  // is kept.
  if (CustomerSound.empty())
    for (int voice = 0; voice < kCustomerVoiceCount; ++voice)
      CustomerSound.push_back(engine::AudioClips::Get(CustomerVoiceClipName(voice)));
  for (Ref<AudioSource>* field : {&bgMusicSource, &sfxSource, &partyBusBgSource, &autoCooker, &bbqGrillingSound,
                                  &raceBgScore, &raceRewardBgScore}) {
    // A source that is already set is kept, which makes a repeated call add nothing.
    if (*field) continue;
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->set_playOnAwake(false);
    *field = source;
  }
  // The casino's reels each hum on a source of their own while they turn,
  // kept on a child so that they are not among the effects' sources.
  engine::GameObject* reels = nullptr;
  // Counts what is there already: only the missing reel sources are added, and the child object is
  // created only if at least one is missing.
  while (slotMachineSlots.size() < static_cast<size_t>(kSlotMachineReelSources)) {
    if (!reels) {
      reels = engine::GameObject::Create("SlotMachineSlots");
      reels->transform()->SetParent(transform(), false);
    }
    AudioSource* source = reels->AddComponent<AudioSource>();
    source->set_playOnAwake(false);
    source->set_clip(engine::AudioClips::Get(kSlotMachineReelClip));
    // The reels are left ready with clip and loop but silent; nothing here starts them.
    source->set_loop(true);
    slotMachineSlots.emplace_back(source);
  }
}

namespace {

// contracts::Sound while this is the scene's manager. The island screens name
// their sounds; a name that is no sound state plays nothing and is logged.
class SoundManagerByName final : public contracts::Sound {
 public:
  // The owner is held as a Ref and tested at each call, so a service still held by a caller after
  // the manager is destroyed does nothing.
  explicit SoundManagerByName(SoundManager* owner) : owner_(owner) {}
  void PlaySFX(std::string_view state, bool flag) override {
    if (auto parsed = Parse(state); parsed && owner_) owner_->PlaySFX(*parsed, flag);
  }
  void PlayBGSound(std::string_view state) override {
    if (auto parsed = Parse(state); parsed && owner_) owner_->PlayBGSound(*parsed);
  }
  void PlayButtonTap() override {
    if (owner_) owner_->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  }
  // Looks at the shared effect source alone; temporary effects and loops do not count as playing
  // here.
  bool IsEffectPlaying() override { return owner_ && owner_->sfxSource && owner_->sfxSource->isPlaying(); }

 private:
  static std::optional<SoundState> Parse(std::string_view name) {
    std::optional<SoundState> state = ParseSoundState(name);
    if (!state) engine::Log::Warning("[SoundManager] no sound state named " + std::string(name));
    return state;
  }
  engine::Ref<SoundManager> owner_;
};

}  // namespace

void SoundManager::Awake() {
  if (_instance && _instance.get() != this) {
    // Another scene object already plays this scene's sound.
    engine::Destroy(gameObject());
    // Returning before the lines below keeps the duplicate from replacing the published service,
    // emptying the list the first manager uses or resetting its sound_ID.
    return;
  }
  _instance = this;
  services_.Install<contracts::Sound>(std::make_shared<SoundManagerByName>(this));
  // The list is static and may still name sources of an earlier scene.
  sfxSourceList.clear();
  purchasePitch = false;
  // The appliance whose preparation time FollowedAppliance loops take; see LoopSeconds.
  sound_ID = 1;
}

void SoundManager::OnDestroy() {
  services_.RemoveAll();
  // A duplicate destroyed by Awake also comes through here and must not clear the manager that
  // stays.
  if (_instance.get() == this) _instance = nullptr;
}

void SoundManager::OnApplicationQuit() { _instance = nullptr; }

// --- Music -------------------------------------------------------------------------

void SoundManager::PlayMusic(AudioSource* source, float volume, int slot) {
  source->set_volume(volume);
  source->set_clip(ClipAt(slot));
  source->set_loop(true);
  // Asking for a track again while its source plays does not start it over, though volume, clip
  // and loop are still written.
  if (!source->isPlaying()) source->Play();
}

void SoundManager::PlayStreetPlayLoop(int street) {
  const std::optional<StreetPlayLoop>& loop = StreetSoundsOf(street).playLoop;
  // A street without an entry has no loop of its own and plays nothing. The entry's music flag
  // then decides which of the two play methods knows its state.
  if (!loop) return;
  if (loop->music)
    PlayBGSound(loop->state);
  else
    PlaySFX(loop->state, false);
}

// Each case fixes a source, a volume and a clip slot, and a source not set is skipped. The two
// party tracks share one source, so either takes the other's place. The race tracks have their own
// and do not stop the main music, which is the caller's task. States without a case are ignored.
void SoundManager::PlayBGSound(SoundState state) {
  switch (state) {
    case SoundState::BG_MUSIC_MAIN:
      if (bgMusicSource) PlayMusic(bgMusicSource.get(), 1.0f, 0);
      break;
    case SoundState::BG_MUSIC_GAMEPLAY:
      if (bgMusicSource) {
        const bool busy = contracts::Get<contracts::ScreenHost>().isBackDisabled();
        // Behind the closed curtain the track rises from silence.
        PlayMusic(bgMusicSource.get(), busy ? 0.0f : inGameBGVol, 1);
        // Started after PlayMusic, which has just set the volume to 0 for the routine to climb
        // from.
        if (busy) StartCoroutine(GraduallyIncreaseBGVol());
      }
      break;
    case SoundState::SFX_BBQ_BG:
      // The grill ambience counts as an effect.
      if (bbqGrillingSound && SfxOn()) PlayMusic(bbqGrillingSound.get(), 0.5f, 96);
      break;
    case SoundState::BG_PARTY_SOUND:
      if (partyBusBgSource) PlayMusic(partyBusBgSource.get(), 0.8f, 130);
      break;
    case SoundState::PARTY_BUS_SEA_AMBIENCE:
      if (partyBusBgSource) PlayMusic(partyBusBgSource.get(), 0.3f, 68);
      break;
    case SoundState::BG_MUSIC_RACEEVENT:
      if (raceBgScore) PlayMusic(raceBgScore.get(), 1.0f, 164);
      break;
    case SoundState::BG_MUSIC_RACEEVENT_REWARD:
      if (raceRewardBgScore) PlayMusic(raceRewardBgScore.get(), 1.0f, 165);
      break;
    default:
      break;
  }
}

// SetUpDefaults must have filled bgMusicSource before this is called. The party, grill and race
// sources play on.
void SoundManager::StopBGSound() { bgMusicSource->Stop(); }
void SoundManager::StopRaceBGSound() { raceBgScore->Stop(); }
void SoundManager::StopRaceRewardBGSound() { raceRewardBgScore->Stop(); }
void SoundManager::StopPartyBusBG() {
  if (partyBusBgSource) partyBusBgSource->Stop();
}
void SoundManager::StopBBQBG() { bbqGrillingSound->Stop(); }
void SoundManager::DecreaseBGVolume(float bgMusicDecreaseFactor) { bgMusicSource->set_volume(bgMusicDecreaseFactor); }

Routine SoundManager::GraduallyReduceBGVol() {
  // With music switched off there is nothing to fade, and the volume is left as it is.
  if (!Global::isBGMusicOn()) co_return;
  while (bgMusicSource->volume() > 0) {
    // Unscaled time keeps the fade going at the same speed while the game's time is slowed or
    // paused.
    bgMusicSource->set_volume(bgMusicSource->volume() - volumeRateFactor * engine::Time::unscaledDeltaTime());
    co_yield engine::WaitForEndOfFrame{};
  }
}

Routine SoundManager::GraduallyIncreaseBGVol() {
  // Ends once the target is reached: a source's volume stops at 1, so waiting
  // for it to pass a target of 1 would never end.
  while (bgMusicSource->volume() < inGameBGVol && bgMusicSource->volume() < 1.0f) {
    // Rises at a sixth of the speed of the fade-out above.
    bgMusicSource->set_volume(bgMusicSource->volume() + volumeRateFactor / 6.0f * engine::Time::unscaledDeltaTime());
    co_yield engine::WaitForEndOfFrame{};
  }
  // Removes the last step's overshoot: with a target of 0.5, a step of 0.02 from 0.49 lands on
  // 0.51 and is set back to 0.5.
  bgMusicSource->set_volume(inGameBGVol);
}

// --- Effect sources -------------------------------------------------------------------

AudioClipPtr SoundManager::ClipAt(int slot) const {
  // A slot outside the list gives null, as does one without a clip name; callers take null as
  // nothing to play.
  if (slot < 0 || slot >= static_cast<int>(audioClips.size())) return nullptr;
  // A reference, so the clip loaded below stays in its slot and later asks find it there.
  AudioClipPtr& clip = audioClips[static_cast<size_t>(slot)];
  if (!clip)
    if (std::string_view name = SoundClipName(slot); !name.empty()) clip = engine::AudioClips::Get(name);
  return clip;
}

AudioSource* SoundManager::AddSource() { return gameObject()->AddComponent<AudioSource>(); }

// Plays a clip once on a new source and schedules that source's removal after the clip's length.
// The source is returned so the caller can still change pitch or volume; it is null when there was
// no clip.
AudioSource* SoundManager::PlayTemporary(const AudioClipPtr& clip, float volume, bool listed) {
  if (!clip) {
    // Without a clip there is no length to wait for; a silent clip of the
    // engine's default length would still be heard as nothing, so skip it.
    engine::Log::Warning("SoundManager: an effect's clip slot is empty; nothing played");
    return nullptr;
  }
  AudioSource* source = AddSource();
  // An unlisted source is out of reach of the mute and remove-all methods but is still removed by
  // its timer.
  if (listed) sfxSourceList.emplace_back(source);
  // With effects off the sound runs muted instead of being skipped, so a listed one can become
  // audible when effects are switched on midway.
  source->set_mute(!SfxOn());
  source->set_volume(volume);
  source->set_clip(clip);
  source->Play();
  StartCoroutine(RemoveAudioSourceFromList(clip->length(), Ref<AudioSource>(source)));
  return source;
}

// Takes a Ref, not a plain pointer, because the source may be destroyed during the wait and must
// then read as null.
Routine SoundManager::RemoveAudioSourceFromList(float waitTime, Ref<AudioSource> audio) {
  co_yield engine::WaitForSeconds(waitTime);
  AudioSource* source = audio.get();
  if (!source) co_return;  // destroyed meanwhile (list cleared, scene unloaded)
  source->Stop();
  engine::Destroy(source);
  std::erase_if(sfxSourceList, [source](const Ref<AudioSource>& r) { return r.get() == source; });
}

void SoundManager::RemoveAudioSouce() {
  if (sfxSourceList.empty()) return;
  // Removes the most recently listed source without waiting for its clip. Its own timer later
  // finds the Ref empty and ends.
  StartCoroutine(RemoveAudioSourceFromList(0.0f, sfxSourceList.back()));
}

// Ends every listed effect and loop at once. Their removal routines still run out, but stop at the
// null check.
void SoundManager::RemoveAllSFXFromList() {
  for (auto& source : sfxSourceList)
    if (source) engine::Destroy(source);
  sfxSourceList.clear();
}

// Reaches the listed sources and the pouring ones. The shared effect source, the auto cooker's and
// the unlisted effects keep their mute state.
void SoundManager::MuteAllSFXFromList(bool mute) {
  for (auto& source : sfxSourceList)
    if (source) source->set_mute(mute);
  for (auto& source : icecreamPouringAudioSourceList)
    if (source) source->set_mute(mute);
}

// Returns every source on the manager's object, including the music sources SetUpDefaults adds
// there; the reels' are left out because they sit on a child.
std::vector<AudioSource*> SoundManager::GetSFXAudioSources() const {
  return gameObject()->GetComponents<AudioSource>();
}

void SoundManager::PlayCustomerVoice(AudioClipPtr audio) { PlayTemporary(audio, 0.4f, true); }

// Used for both ice cream pouring and the steamer, which share clip slot 127. It loops until
// stopped, with no timer.
void SoundManager::StartPouringSource(AudioSource* source) {
  source->set_playOnAwake(false);
  source->set_mute(!SfxOn());
  source->set_loop(true);
  source->set_clip(ClipAt(127));
  source->Play();
}

void SoundManager::PlayIcecreamPouring(int index) {
  // The list's size sets how many pourings there can be; an index beyond it is ignored and the
  // list does not grow.
  if (index < 0 || index >= static_cast<int>(icecreamPouringAudioSourceList.size())) return;
  auto& entry = icecreamPouringAudioSourceList[index];
  // Made at the first pour and reused afterwards. It is not put in sfxSourceList, so clearing that
  // list does not destroy it.
  if (!entry) entry = AddSource();
  StartPouringSource(entry.get());
}

void SoundManager::StopIcecreamPouring(int index) {
  if (index < 0 || index >= static_cast<int>(icecreamPouringAudioSourceList.size())) return;
  auto& entry = icecreamPouringAudioSourceList[index];
  if (entry && entry->isPlaying()) entry->Stop();
}

// The source is made the first time it is switched on; switching off only stops it, so it is there
// for the next time.
void SoundManager::BobaSteamerSFX(bool isOn) {
  if (isOn) {
    if (!audiosourceForPretzelOven) audiosourceForPretzelOven = AddSource();
    StartPouringSource(audiosourceForPretzelOven.get());
  } else if (audiosourceForPretzelOven && audiosourceForPretzelOven->isPlaying()) {
    audiosourceForPretzelOven->Stop();
  }
}

// --- The catalogue -----------------------------------------------------------------------

void SoundManager::PlaySFX(SoundState state, bool useCustomFtueTime) {
  // The catalogue's kind settles most states in the first switch. Only the Special ones go on to
  // the second, where each has its own rule.
  const SoundStateInfo& info = SoundStateInfoOf(state);
  switch (info.kind) {
    case SoundKind::Music:
    case SoundKind::None:
      // Music is played through PlayBGSound, so asking for it here does nothing.
      return;
    case SoundKind::OneShot:
    case SoundKind::Unlisted:
      // Both kinds play once on a temporary source; only OneShot is also listed for muting and
      // clearing.
      PlayTemporary(ClipAt(info.slot), info.volume, info.kind == SoundKind::OneShot);
      return;
    case SoundKind::Button:
      // The shared source keeps the mute state the settings gave it.
      if (sfxSource && ClipAt(info.slot)) sfxSource->PlayOneShot(ClipAt(info.slot));
      return;
    case SoundKind::AutoCooker:
      if (autoCooker && ClipAt(info.slot)) {
        // The mute state is refreshed at each play, unlike the button source's above, which the
        // settings keep.
        autoCooker->set_mute(!SfxOn());
        autoCooker->PlayOneShot(ClipAt(info.slot));
      }
      return;
    case SoundKind::Loop:
      PlayLoop(info, useCustomFtueTime);
      return;
    case SoundKind::Special:
      break;
  }
  switch (state) {
    case SoundState::SFX_ITEM_PURCHASE_SUCCESS:
      // The pitch is set after the removal timer was started from the clip's length. At pitch 2 a
      // one-second clip is over after half a second, and its source goes after the full second.
      if (AudioSource* s = PlayTemporary(ClipAt(13), 0.7f, true)) s->set_pitch(purchasePitch ? 2.0f : 1.0f);
      break;
    case SoundState::SFX_MAIN_BEVERAGE_SELECT:
      PlayTemporary(ClipAt(StreetSoundsOf(Global::cityID).beverageSelectSlot), 1.0f, true);
      break;
    case SoundState::SFX_BROTHPOT_HEATING:
      // Uses the grill ambience's source and volume with another clip, so the two replace each
      // other and StopBBQBG stops either. With effects off it is not started at all, rather than
      // muted.
      if (bbqGrillingSound && SfxOn()) PlayMusic(bbqGrillingSound.get(), 0.5f, 136);
      break;
    case SoundState::SFX_NEGATIVECOOKER_TACO:
      // Starts at full volume; the street's own pitch and volume are applied right afterwards, if
      // a source was made.
      if (AudioSource* s = PlayTemporary(ClipAt(30), 1.0f, true)) {
        const StreetSounds& street = StreetSoundsOf(Global::cityID);
        s->set_pitch(street.negativeCookerPitch);
        s->set_volume(street.negativeCookerVolume);
      }
      break;
    case SoundState::SFX_WRONG_DELIVERY:
      // A clip set on the manager wins; else the catalogue's own slot.
      if (AudioClipPtr clip = wrongDelivery ? wrongDelivery : ClipAt(info.slot); clip && sfxSource)
        sfxSource->PlayOneShot(clip);
      break;
    default:
      break;
  }
}

// Plays a looping effect with the street's overrides laid over the catalogue's values, then sets a
// timer if the loop has a lifetime.
void SoundManager::PlayLoop(const SoundStateInfo& info, bool useCustomFtueTime) {
  const SoundState state = info.state;
  const StreetLoop* street = FindStreetLoop(Global::cityID, state);
  // A street entry with a negative slot keeps the catalogue's clip and changes only the other
  // values.
  AudioClipPtr clip = ClipAt(street && street->slot >= 0 ? street->slot : info.slot);
  // Tested before a source is added, so a missing clip leaves no silent source behind in the list.
  if (!clip) {
    engine::Log::Warning("SoundManager: the clip slot of " + std::string(info.name) + " is empty; nothing played");
    return;
  }

  AudioSource* source = AddSource();
  sfxSourceList.emplace_back(source);
  switch (state) {
    case SoundState::SFX_SMOOTHI_FILLING:
    case SoundState::SFX_ICECREAM_POURING:
    case SoundState::SFX_CANDYFLOSS_MAKING:
    case SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING:
    case SoundState::SFX_TORTILA_CHIPS_MAKER_TACO_COOKING:
    case SoundState::SFX_EMPANANDA_OVEN__TACO_COOKING:
      source->set_playOnAwake(false);
      break;
    case SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING:
    case SoundState::SFX_POPCORN_MAKER:
      _refAudioSource = gameObject();
      break;
    default:
      break;
  }
  source->set_mute(!SfxOn());
  source->set_loop(true);
  // The entry's volume is optional and falls back to the catalogue's; its pitch always applies
  // when there is an entry, and is 1 without one.
  source->set_volume(street && street->volume ? *street->volume : info.volume);
  source->set_pitch(street ? street->pitch : 1.0f);
  source->set_clip(clip);
  source->Play();

  // Without a lifetime the loop sounds until something else removes it, such as
  // RemoveAllSFXFromList.
  if (auto lifetime = LoopLifetime(state, useCustomFtueTime))
    StartCoroutine(RemoveAudioSourceFromList(*lifetime, Ref<AudioSource>(source)));
}

namespace {

// Tells whether the player has the automatic cooker a street loop names; if so, LoopLifetime uses
// the entry's boughtTime instead of its time.
bool Bought(BoughtCooker cooker) {
  switch (cooker) {
    case BoughtCooker::None:
      return false;
    case BoughtCooker::BbqAutoOven:
      return Global::isAutoOvenEnabledForBBQ();
    case BoughtCooker::AlpineAutoCooker:
      return Global::isAutoCookerEnabledForAlpine();
    case BoughtCooker::IceCreamAutoCooker:
      return Global::isAutoCookerEnabledForIceCream();
  }
  return false;
}

// A loop's time in whole seconds on `city`; nothing for a loop no timer stops.
std::optional<int> LoopSeconds(const LoopTime& time, int city) {
  contracts::UpgradeCatalogue& times = contracts::Get<contracts::UpgradeCatalogue>();
  int seconds = 0;
  switch (time.source) {
    case LoopTimeSource::None:
      // Zero seconds still starts a timer, which ends the loop almost at once, whereas the empty
      // result for Endless starts none. Both return here, so the game mode below does not change
      // them.
      return 0;
    case LoopTimeSource::Endless:
      return std::nullopt;
    case LoopTimeSource::Appliance:
      seconds = times.AppliancePreparationTime(city, time.value);
      break;
    case LoopTimeSource::ApplianceOrTop:
      // Demo levels use the appliance's time at its top upgrade level, other levels the time at
      // its present one.
      seconds = contracts::Get<contracts::ScreenHost>().OpenDemoLevel()
                    ? times.ApplianceTopPreparationTime(city, time.value)
                    : times.AppliancePreparationTime(city, time.value);
      break;
    case LoopTimeSource::FollowedAppliance:
      // Takes the appliance from the static sound_ID, not from the table entry, so sound_ID must
      // be set before the loop is played.
      seconds = times.AppliancePreparationTime(city, SoundManager::sound_ID);
      break;
    case LoopTimeSource::Festival:
      seconds = times.FestivalPreparationTime(city, time.value);
      break;
    case LoopTimeSource::CroquetteFryer:
      seconds = times.autoFryerCroquetteTimeTapas();
      break;
    case LoopTimeSource::TapasClip:
      seconds = times.tapasClipLength();
      break;
    case LoopTimeSource::Seconds:
      seconds = time.value;
      break;
  }
  // The mode is applied last and can replace the time found above. An appliance time of 6 under
  // SuperChef becomes 4 in a super-chef level whose shared time is 4, and stays 6 elsewhere.
  switch (time.mode) {
    case LoopTimeMode::Kept:
      return seconds;
    case LoopTimeMode::SuperChef:
      // Super-chef levels run every station on one time.
      return Global::isSuperChefGameMode ? Global::superChefModeCookingTime : seconds;
    case LoopTimeMode::ChefEvent:
      return Global::isPelbinEventGameMode ? Global::pelbinEventModeCookingTime : seconds;
  }
  return seconds;
}

}  // namespace

// Later rules override earlier ones: the street's table, then the tutorial's cooking time, then
// the rice cooker lesson. An empty result means no timer ends the loop.
std::optional<float> SoundManager::LoopLifetime(SoundState state, bool useCustomFtueTime) {
  const int city = Global::cityID;
  // A state the street has no entry for keeps this 0, which is a timer of no length and not an
  // endless loop.
  std::optional<int> seconds = 0;
  if (const StreetLoop* loop = FindStreetLoop(city, state))
    seconds = LoopSeconds(Bought(loop->cooker) ? loop->boughtTime : loop->time, city);

  std::optional<float> lifetime;
  if (seconds) lifetime = static_cast<float>(*seconds);
  // The inner cast drops the fraction, so 3.7 gives 3 seconds. This also puts a limit on a loop
  // that would be endless.
  if (useCustomFtueTime) lifetime = static_cast<float>(static_cast<int>(Global::ftueCookingTime));
  if (state == SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING) {
    // The rice cooker's lesson cuts its sound short.
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    // Both must hold: the lesson is the current one and the tutorial is playing. The half second
    // then wins even over the tutorial's cooking time.
    if (tutorial.currentBoardingID() == InGameBoardingIDs::TapOnRiceCookerToStartCooking &&
        tutorial.onBoardingPlaying())
      lifetime = 0.5f;
  }
  return lifetime;
}

// --- Splash ------------------------------------------------------------------------------

void SoundManagerForSplash::PlayTapSound() {
  // The setting is read at each tap, so a change takes effect from the next one; a missing source
  // or clip is passed over.
  if (Global::isSfxOn() && sfxSource && tapSound) sfxSource->PlayOneShot(tapSound);
}

void SoundManagerForSplash::PlayBGSound() {
  if (Global::isBGMusicOn() && bgMusicSource) bgMusicSource->Play();
}

// Does not ask for the music setting, so music already playing can be stopped after it was
// switched off.
void SoundManagerForSplash::StopBGSound() {
  if (bgMusicSource) bgMusicSource->Stop();
}
