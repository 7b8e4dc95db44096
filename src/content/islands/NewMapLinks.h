#pragma once
// What the new map asks of the screens and services built on top of it,
// beyond the city map's download link (content/bundles/ContentLinks.h). Each
// is an engine service installed by its owner; a call is skipped while it is
// absent.

#include <string_view>

// The sound manager (SoundManager.instance), by the names of its sound states.
class SoundManagerLink {
 public:
  virtual ~SoundManagerLink() = default;
  static constexpr std::string_view SFX_BUTTON_TAP = "SFX_BUTTON_TAP";
  static constexpr std::string_view BG_MUSIC_MAIN = "BG_MUSIC_MAIN";
  virtual void PlaySFX(std::string_view state, bool flag) = 0;
  virtual void PlayBGSound(std::string_view state) = 0;
};
