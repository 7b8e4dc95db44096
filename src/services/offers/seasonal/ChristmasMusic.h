#pragma once
// The Christmas offer's seasonal music (ChristmasMusicManager): its own music
// player with the two seasonal loops, faded in and out. One object for the
// run, kept across scene loads; the seasonal offers' driver plays the menu
// loop while the Christmas offer has a day and fades it out when it has none
// or the menu goes.
//
// The source follows the background-music switch (Global::isBGMusicOn):
// muted while music is off. Fades move the volume by 0.5 a second of frame
// time, up to 1 or down to 0 (then muted).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace offers::seasonal {

enum class ChristmasSoundState { bgChristmasLoop = 0, bgChristmasInGameLoop = 1 };

class ChristmasMusicManager : public engine::Behaviour {
  TRV_COMPONENT(ChristmasMusicManager, "ChristmasMusicManager")
 public:
  // The run's manager, null before it is made; Ensure makes it (with its
  // source and clips) on an object of its own, kept across scene loads.
  static ChristmasMusicManager* instance();
  static ChristmasMusicManager& Ensure();

  // The loops' clip names: the menu loop, the in-game loop.
  static constexpr const char* kMenuLoopClip = "Sound/BG_CHRISTMAS_LOOP";
  static constexpr const char* kInGameLoopClip = "Sound/BG_CHRISTMAS_INGAME_LOOP";

  engine::Ref<engine::AudioSource> bgSoundPlay;
  // [0] the in-game loop, [1] the menu loop.
  std::vector<engine::AudioClipPtr> christmasSoundClips;

  void PlayBGSound(ChristmasSoundState state);
  void FadeIn();
  void FadeOut();
  // The running fade: +1 up, -1 down, 0 none.
  int fading() const { return fade_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static constexpr float kFadePerSecond = 0.5f;

 private:
  int fade_ = 0;
};

}  // namespace offers::seasonal
