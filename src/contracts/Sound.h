#pragma once
// The scene's sound manager (app/sound: SoundManager): the sounds it plays by
// the names of its sound states, as the island screens ask for them, and the
// button tap on its shared effect source, which the settings' language panel
// lets end before it opens a page.
//
// Without it nothing sounds and no effect is playing.

#include <string_view>

#include "contracts/Defaults.h"

namespace contracts {

class Sound {
 public:
  virtual ~Sound() = default;

  // Names of sound states (SoundState.h).
  static constexpr std::string_view SFX_BUTTON_TAP = "SFX_BUTTON_TAP";
  static constexpr std::string_view BG_MUSIC_MAIN = "BG_MUSIC_MAIN";

  // SoundManager.PlaySFX and PlayBGSound of the sound state named `state`; a
  // name that is no sound state plays nothing.
  virtual void PlaySFX(std::string_view /*state*/, bool /*flag*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void PlayBGSound(std::string_view /*state*/) { TARVELLO_DEFAULT_ANSWER(); }

  // The button tap (PlaySFX of SFX_BUTTON_TAP), and whether the shared effect
  // source still plays (sfxSource.isPlaying).
  virtual void PlayButtonTap() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsEffectPlaying() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
