/*
 * Plays the seasonal background loops through one audio source owned by a single object that
 * survives scene changes. PlayBGSound picks a clip and starts a fade-in; Update then moves the
 * volume each frame in the direction held in fade_ (1 up, -1 down, 0 idle). The player's music
 * setting works through mute, not by stopping playback.
 */
#include "services/offers/seasonal/ChristmasMusic.h"

#include <string>

#include "app/sound/StreetSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "state/global/Global.h"

namespace offers::seasonal {

namespace {
engine::Ref<ChristmasMusicManager>& Current() {
  static engine::Ref<ChristmasMusicManager> current;
  return current;
}
}  // namespace

ChristmasMusicManager* ChristmasMusicManager::instance() { return Current().get(); }

ChristmasMusicManager& ChristmasMusicManager::Ensure() {
  if (ChristmasMusicManager* m = instance()) return *m;
  engine::GameObject* go = engine::GameObject::Create("ChristmasMusicManager");
  engine::DontDestroyOnLoad(go);
  auto* manager = go->AddComponent<ChristmasMusicManager>();
  return *manager;
}

// The first instance registers itself. A later one destroys its whole game object and returns
// before touching the shared reference.
void ChristmasMusicManager::Awake() {
  if (ChristmasMusicManager* other = instance(); other && other != this) {
    engine::Destroy(gameObject());
    return;
  }
  Current() = this;
  if (!bgSoundPlay) {
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    source->set_playOnAwake(false);
    bgSoundPlay = source;
  }
  // The order matters: PlayBGSound takes index 0 for the in-game loop and 1 for the menu loop.
  // Clips already assigned are kept.
  if (christmasSoundClips.empty())
    christmasSoundClips = {engine::AudioClips::Get(kInGameLoopClip), engine::AudioClips::Get(kMenuLoopClip)};
}

void ChristmasMusicManager::Start() {
  if (engine::AudioSource* source = bgSoundPlay.get(); source && !Global::isBGMusicOn()) source->set_mute(true);
}

void ChristmasMusicManager::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the surviving instance.
  if (Current().get() == this) Current() = nullptr;
}

void ChristmasMusicManager::PlayBGSound(ChristmasSoundState state) {
  engine::AudioSource* source = bgSoundPlay.get();
  if (!source || christmasSoundClips.size() < 2) return;
  switch (state) {
    case ChristmasSoundState::bgChristmasLoop:
      FadeIn();
      source->set_clip(christmasSoundClips[1]);
      source->set_loop(true);
      if (!source->isPlaying()) source->Play();
      break;
    case ChristmasSoundState::bgChristmasInGameLoop:
      FadeIn();
      source->set_clip(christmasSoundClips[0]);
      source->set_loop(true);
      source->Play();
      break;
  }
}

// The volume is not reset, so a fade-in that interrupts a fade-out climbs from the level reached.
void ChristmasMusicManager::FadeIn() {
  engine::AudioSource* source = bgSoundPlay.get();
  if (!source) return;
  source->set_mute(!Global::isBGMusicOn());
  // Where the map has its own music, this source stays muted in scenes with "City" in their name;
  // the fade still runs, but silently.
  if (StreetSoundsOf(Global::cityID).mapHasOwnMusic &&
      engine::SceneManager::GetActiveScene().name().find("City") != std::string::npos) {
    source->set_volume(0);
    source->set_mute(true);
  }
  fade_ = 1;
}

void ChristmasMusicManager::FadeOut() { fade_ = -1; }

void ChristmasMusicManager::Update() {
  engine::AudioSource* source = bgSoundPlay.get();
  if (!source || fade_ == 0) return;
  // Scaled by frame time, so the fade lasts equally long at any frame rate. From volume 0.95, a
  // step of 0.1 passes 1 and ends the fade.
  const float step = kFadePerSecond * engine::Time::deltaTime();
  if (fade_ > 0) {
    source->set_volume(source->volume() + step);
    if (source->volume() >= 1.0f) fade_ = 0;
  } else {
    source->set_volume(source->volume() - step);
    if (source->volume() <= 0.0f) {
      fade_ = 0;
      // The source is muted, not stopped, so isPlaying can still be true at the next PlayBGSound.
      source->set_mute(true);
    }
  }
}

}  // namespace offers::seasonal
