#include "app/sound/SoundManager.h"

#include <algorithm>
#include <memory>
#include <string>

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
  if (!_instance) _instance = engine::FindObjectOfType<SoundManager>();
  return engine::NoteIfMissing<SoundManager>(_instance.get(), "SoundManager::instance", caller);
}

void SoundManager::ResetForTests() {
  sound_ID = 0;
  _instance = nullptr;
  sfxSourceList.clear();
}

// --- Set-up and life cycle ------------------------------------------------------------

void SoundManager::SetUpDefaults() {
  audioClips.resize(kSoundClipSlotCount);
  for (int slot = 0; slot < kSoundClipSlotCount; ++slot) {
    if (audioClips[slot]) continue;
    std::string_view name = SoundClipName(slot);
    if (!name.empty()) audioClips[slot] = engine::AudioClips::Get(name);
  }
  if (CustomerSound.empty())
    for (int voice = 0; voice < kCustomerVoiceCount; ++voice)
      CustomerSound.push_back(engine::AudioClips::Get(CustomerVoiceClipName(voice)));
  for (Ref<AudioSource>* field : {&bgMusicSource, &sfxSource, &partyBusBgSource, &autoCooker, &bbqGrillingSound,
                                  &raceBgScore, &raceRewardBgScore}) {
    if (*field) continue;
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->set_playOnAwake(false);
    *field = source;
  }
}

namespace {

// contracts::Sound while this is the scene's manager. The island screens name
// their sounds; a name that is no sound state plays nothing and is logged.
class SoundManagerByName final : public contracts::Sound {
 public:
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
    return;
  }
  _instance = this;
  services_.Install<contracts::Sound>(std::make_shared<SoundManagerByName>(this));
  sfxSourceList.clear();
  purchasePitch = false;
  sound_ID = 1;
}

void SoundManager::OnDestroy() {
  services_.RemoveAll();
  if (_instance.get() == this) _instance = nullptr;
}

void SoundManager::OnApplicationQuit() { _instance = nullptr; }

// --- Music -------------------------------------------------------------------------

void SoundManager::PlayMusic(AudioSource* source, float volume, int slot) {
  source->set_volume(volume);
  source->set_clip(ClipAt(slot));
  source->set_loop(true);
  if (!source->isPlaying()) source->Play();
}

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

void SoundManager::StopBGSound() { bgMusicSource->Stop(); }
void SoundManager::StopRaceBGSound() { raceBgScore->Stop(); }
void SoundManager::StopRaceRewardBGSound() { raceRewardBgScore->Stop(); }
void SoundManager::StopPartyBusBG() {
  if (partyBusBgSource) partyBusBgSource->Stop();
}
void SoundManager::StopBBQBG() { bbqGrillingSound->Stop(); }
void SoundManager::DecreaseBGVolume(float bgMusicDecreaseFactor) { bgMusicSource->set_volume(bgMusicDecreaseFactor); }

Routine SoundManager::GraduallyReduceBGVol() {
  if (!Global::isBGMusicOn()) co_return;
  while (bgMusicSource->volume() > 0) {
    bgMusicSource->set_volume(bgMusicSource->volume() - volumeRateFactor * engine::Time::unscaledDeltaTime());
    co_yield engine::WaitForEndOfFrame{};
  }
}

Routine SoundManager::GraduallyIncreaseBGVol() {
  // Ends once the target is reached: a source's volume stops at 1, so waiting
  // for it to pass a target of 1 would never end.
  while (bgMusicSource->volume() < inGameBGVol && bgMusicSource->volume() < 1.0f) {
    bgMusicSource->set_volume(bgMusicSource->volume() + volumeRateFactor / 6.0f * engine::Time::unscaledDeltaTime());
    co_yield engine::WaitForEndOfFrame{};
  }
  bgMusicSource->set_volume(inGameBGVol);
}

// --- Effect sources -------------------------------------------------------------------

AudioClipPtr SoundManager::ClipAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(audioClips.size())) return nullptr;
  return audioClips[slot];
}

AudioSource* SoundManager::AddSource() { return gameObject()->AddComponent<AudioSource>(); }

AudioSource* SoundManager::PlayTemporary(const AudioClipPtr& clip, float volume, bool listed) {
  if (!clip) {
    // Without a clip there is no length to wait for; a silent clip of the
    // engine's default length would still be heard as nothing, so skip it.
    engine::Log::Warning("SoundManager: an effect's clip slot is empty; nothing played");
    return nullptr;
  }
  AudioSource* source = AddSource();
  if (listed) sfxSourceList.emplace_back(source);
  source->set_mute(!SfxOn());
  source->set_volume(volume);
  source->set_clip(clip);
  source->Play();
  StartCoroutine(RemoveAudioSourceFromList(clip->length(), Ref<AudioSource>(source)));
  return source;
}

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
  StartCoroutine(RemoveAudioSourceFromList(0.0f, sfxSourceList.back()));
}

void SoundManager::RemoveAllSFXFromList() {
  for (auto& source : sfxSourceList)
    if (source) engine::Destroy(source);
  sfxSourceList.clear();
}

void SoundManager::MuteAllSFXFromList(bool mute) {
  for (auto& source : sfxSourceList)
    if (source) source->set_mute(mute);
  for (auto& source : icecreamPouringAudioSourceList)
    if (source) source->set_mute(mute);
}

std::vector<AudioSource*> SoundManager::GetSFXAudioSources() const {
  return gameObject()->GetComponents<AudioSource>();
}

void SoundManager::PlayCustomerVoice(AudioClipPtr audio) { PlayTemporary(audio, 0.4f, true); }

void SoundManager::StartPouringSource(AudioSource* source) {
  source->set_playOnAwake(false);
  source->set_mute(!SfxOn());
  source->set_loop(true);
  source->set_clip(ClipAt(127));
  source->Play();
}

void SoundManager::PlayIcecreamPouring(int index) {
  if (index < 0 || index >= static_cast<int>(icecreamPouringAudioSourceList.size())) return;
  auto& entry = icecreamPouringAudioSourceList[index];
  if (!entry) entry = AddSource();
  StartPouringSource(entry.get());
}

void SoundManager::StopIcecreamPouring(int index) {
  if (index < 0 || index >= static_cast<int>(icecreamPouringAudioSourceList.size())) return;
  auto& entry = icecreamPouringAudioSourceList[index];
  if (entry && entry->isPlaying()) entry->Stop();
}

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
  const SoundStateInfo& info = SoundStateInfoOf(state);
  const int city = Global::cityID;
  switch (info.kind) {
    case SoundKind::Music:
    case SoundKind::None:
      return;
    case SoundKind::OneShot:
    case SoundKind::Unlisted:
      PlayTemporary(ClipAt(info.slot), info.volume, info.kind == SoundKind::OneShot);
      return;
    case SoundKind::Button:
      // The shared source keeps the mute state the settings gave it.
      if (sfxSource && ClipAt(info.slot)) sfxSource->PlayOneShot(ClipAt(info.slot));
      return;
    case SoundKind::AutoCooker:
      if (autoCooker && ClipAt(info.slot)) {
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
      if (AudioSource* s = PlayTemporary(ClipAt(13), 0.7f, true)) s->set_pitch(purchasePitch ? 2.0f : 1.0f);
      break;
    case SoundState::SFX_MAIN_BEVERAGE_SELECT:
      PlayTemporary(ClipAt(city == 4 || city == 6 ? 81 : 27), 1.0f, true);
      break;
    case SoundState::SFX_BROTHPOT_HEATING:
      if (bbqGrillingSound && SfxOn()) PlayMusic(bbqGrillingSound.get(), 0.5f, 136);
      break;
    case SoundState::SFX_NEGATIVECOOKER_TACO:
      if (AudioSource* s = PlayTemporary(ClipAt(30), 1.0f, true)) {
        s->set_pitch(city == 16 ? 1.9f : 1.0f);
        s->set_volume(city == 16 ? 0.7f : 1.0f);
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

void SoundManager::PlayLoop(const SoundStateInfo& info, bool useCustomFtueTime) {
  const int city = Global::cityID;
  const SoundState state = info.state;
  int slot = info.slot;
  if (state == SoundState::SFX_OVEN && city == 17) slot = 160;
  AudioClipPtr clip = ClipAt(slot);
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
  source->set_volume(info.volume);
  source->set_clip(clip);
  source->Play();

  auto on = [city](std::initializer_list<int> streets) {
    return std::find(streets.begin(), streets.end(), city) != streets.end();
  };
  auto set = [source](float volume, float pitch) {
    source->set_volume(volume);
    source->set_pitch(pitch);
  };
  switch (state) {
    case SoundState::SFX_OVEN:
      if (on({6, 13, 17, 24})) source->set_volume(0.8f);
      break;
    case SoundState::SFX_CHICKEN_WINGS_FRYING:
      if (on({13, 20, 24})) source->set_volume(0.8f);
      break;
    case SoundState::SFX_NANSLICER_TANDOOR:
      if (city == 17) source->set_volume(0.8f);
      break;
    case SoundState::SFX_CORN_DOG_FRY:
      if (on({16, 18}))
        set(0.4f, 1.6f);
      else if (!on({6, 11, 12}))
        source->set_pitch(1.0f);
      break;
    case SoundState::SFX_WAFFLE_COOK:
      if (on({16, 20}))
        set(0.5f, 1.6f);
      else if (!on({8, 10}))
        set(1.0f, 1.0f);
      break;
    case SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING:
      if (city == 16)
        set(0.5f, 0.6f);
      else
        set(1.0f, 1.0f);
      break;
    case SoundState::SFX_TORTILA_CHIPS_MAKER_TACO_COOKING:
      if (city == 16) set(0.5f, 1.3f);
      break;
    case SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING:
      if (city != 16) source->set_pitch(1.0f);
      break;
    case SoundState::SFX_POPCORN_MAKER:
      set(1.0f, 1.0f);
      break;
    default:
      break;
  }

  if (auto lifetime = LoopLifetime(state, useCustomFtueTime))
    StartCoroutine(RemoveAudioSourceFromList(*lifetime, Ref<AudioSource>(source)));
}

std::optional<float> SoundManager::LoopLifetime(SoundState state, bool useCustomFtueTime) {
  const int city = Global::cityID;
  contracts::UpgradeCatalogue& times = contracts::Get<contracts::UpgradeCatalogue>();
  const bool demo = contracts::Get<contracts::ScreenHost>().OpenDemoLevel();

  auto A = [&](int k) { return times.AppliancePreparationTime(city, k); };
  auto Atop = [&](int k) { return times.ApplianceTopPreparationTime(city, k); };
  auto F = [&](int k) { return times.FestivalPreparationTime(city, k); };
  auto croquette = [&] { return times.autoFryerCroquetteTimeTapas(); };
  // Super-chef levels and the bakery's chef event run every station on one time.
  auto S = [](int t) { return Global::isSuperChefGameMode ? Global::superChefModeCookingTime : t; };
  auto P = [](int t) { return Global::isPelbinEventGameMode ? Global::pelbinEventModeCookingTime : t; };
  auto on = [city](std::initializer_list<int> streets) {
    return std::find(streets.begin(), streets.end(), city) != streets.end();
  };

  std::optional<int> seconds = 0;
  using S_ = SoundState;
  switch (state) {
    case S_::SFX_CUP_FILLING:
      if (city == 0)
        seconds = S(demo ? Atop(2) : A(2));
      else if (on({1, 2, 14}))
        seconds = S(A(2));
      else if (city == 3)
        seconds = P(A(4));
      else if (on({4, 8, 11, 18, 19}))
        seconds = S(A(0));
      else if (city == 5)
        seconds = S(2);
      else if (city == 6)
        seconds = S(A(4));
      else if (city == 13)
        seconds = S(times.tapasClipLength());
      else if (city == 24)
        seconds = F(4);
      break;
    case S_::SFX_SIDE_BEVERAGE_FILLING:
      seconds = S(5);
      break;
    case S_::SFX_BOILING:
      if (city == 0)
        seconds = S(demo ? Atop(1) : A(1));
      else if (on({4, 18}))
        seconds = S(A(3));
      break;
    case S_::SFX_OVEN:
      if (on({0, 1}))
        seconds = S(A(3));
      else if (city == 3)
        seconds = P(A(2));
      else if (city == 6)
        seconds = Global::isAutoOvenEnabledForBBQ() ? croquette() : S(A(5));
      else if (city == 12)
        seconds = S(A(4));
      else if (city == 13)
        seconds = S(croquette());
      else if (city == 17)
        seconds = S(A(0));
      else if (city == 24)
        seconds = F(5);
      break;
    case S_::SFX_SAUCE_IN_PAN:
      seconds = S(A(1));
      break;
    case S_::SFX_WHITE_SAUCE_IN_PAN:
      seconds = S(A(5));
      break;
    case S_::SFX_CHICKEN_WINGS_FRYING:
      if (city == 1)
        seconds = S(A(1));
      else if (city == 13)
        seconds = S(A(11));
      else if (city == 20)
        seconds = S(A(7));
      else if (city == 24)
        seconds = F(6);
      break;
    case S_::SFX_FRY_MEX:
      if (on({2, 14})) seconds = S(A(sound_ID));
      break;
    case S_::SFX_GRILL_CORN:
      if (on({2, 14})) seconds = S(A(7));
      break;
    case S_::SFX_WAFFLE_MAKER:
      if (city == 3)
        seconds = P(A(3));
      else if (city == 10)
        seconds = S(A(0));
      break;
    case S_::SFX_FRY_SANDWICH:
      if (city == 4)
        seconds = S(A(sound_ID));
      else if (city == 15)
        seconds = S(A(6));
      break;
    case S_::SFX_SANDWICH_BEVERAGE_FILLING:
      seconds = S(10);
      break;
    case S_::SFX_ASIAN_FRY:
      if (city == 5) seconds = S(A(sound_ID));
      break;
    case S_::SFX_ASIAN_DUMPLING_BOILING:
      if (city == 5) seconds = S(A(5));
      break;
    case S_::SFX_BBQ_CHICKEN_GRILLING:
      if (city == 6)
        seconds = S(A(0));
      else if (city == 24)
        seconds = F(0);
      break;
    case S_::SFX_BEER_FILLING:
      if (city == 6) seconds = S(A(4));
      break;
    case S_::SFX_CORN_DOG_FRY:
      if (city == 6)
        seconds = S(A(6));
      else if (on({11, 18}))
        seconds = S(A(5));
      else if (city == 12)
        seconds = S(A(sound_ID));
      else if (city == 16)
        seconds = S(A(0));
      break;
    case S_::SFX_BREAKFAST_PANCAKE:
      if (city == 7) seconds = S(A(6));
      break;
    case S_::SFX_BREAKFAST_JUICE_ON:
      if (on({7, 10, 18})) seconds = S(A(0));
      break;
    case S_::SFX_FRY_BREAKFAST:
      if (on({7, 11, 12})) seconds = S(A(sound_ID));
      break;
    case S_::SFX_WAFFLE_COOK:
      if (city == 8)
        seconds = S(A(1));
      else if (city == 10)
        seconds = S(A(4));
      else if (city == 16)
        seconds = S(A(5));
      else if (city == 20)
        seconds = S(A(3));
      break;
    case S_::SFX_SMOOTHI_FILLING:
      seconds = S(A(3));
      break;
    case S_::SFX_ICECREAM_POURING:
      if (city == 12)
        seconds = Global::isAutoCookerEnabledForAlpine() ? S(3) : A(1);
      else if (city == 20)
        seconds = S(A(5));
      else
        seconds = std::nullopt;  // stays until the list is cleared
      break;
    case S_::SFX_CANDYFLOSS_MAKING:
      if (city == 9)
        seconds = Global::isAutoCookerEnabledForIceCream() ? 3 : S(A(1));
      else if (city == 10)
        seconds = S(A(4));
      else if (on({11, 18}))
        seconds = S(A(7));
      break;
    case S_::SFX_NOODLES_COOKING:
      if (city == 15) seconds = S(A(0));
      break;
    case S_::SFX_BEVERAGE_POURING:
      if (city == 15) seconds = S(A(4));
      break;
    case S_::SFX_TAKOYAKI_FRYING:
      if (city == 15) seconds = S(A(6));
      break;
    case S_::SFX_GYOZA_FRYING:
      if (city == 15) seconds = S(A(5));
      break;
    case S_::SFX_HARD_SHELL_TACOMAKER_COOKING:
      if (city == 16) seconds = S(A(0));
      break;
    case S_::SFX_MEXICAN_RICEMAKER_TACO_COOKING:
      if (city == 16) seconds = S(A(6));
      break;
    case S_::SFX_TORTILA_CHIPS_MAKER_TACO_COOKING:
      if (city == 16) seconds = S(A(1));
      break;
    case S_::SFX_EMPANANDA_OVEN__TACO_COOKING:
      if (city == 16) seconds = S(A(7));
      break;
    case S_::SFX_LASSIFILLIG_TANDOOR:
      if (city == 17) seconds = S(A(2));
      break;
    case S_::SFX_NANSLICER_TANDOOR:
      if (city == 17) seconds = S(A(1));
      break;
    case S_::SFX_POPCORN_MAKER:
      seconds = S(A(1));
      break;
    case S_::SFX_STRAWBERRY_SMOOTHIE_FILLING:
      seconds = S(A(0));
      break;
    default:
      break;
  }

  std::optional<float> lifetime;
  if (seconds) lifetime = static_cast<float>(*seconds);
  if (useCustomFtueTime) lifetime = static_cast<float>(static_cast<int>(Global::ftueCookingTime));
  if (state == S_::SFX_MEXICAN_RICEMAKER_TACO_COOKING) {
    // The rice cooker's lesson cuts its sound short.
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (tutorial.currentBoardingID() == InGameBoardingIDs::TapOnRiceCookerToStartCooking &&
        tutorial.onBoardingPlaying())
      lifetime = 0.5f;
  }
  return lifetime;
}

// --- Splash ------------------------------------------------------------------------------

void SoundManagerForSplash::PlayTapSound() {
  if (Global::isSfxOn() && sfxSource && tapSound) sfxSource->PlayOneShot(tapSound);
}

void SoundManagerForSplash::PlayBGSound() {
  if (Global::isBGMusicOn() && bgMusicSource) bgMusicSource->Play();
}

void SoundManagerForSplash::StopBGSound() {
  if (bgMusicSource) bgMusicSource->Stop();
}
