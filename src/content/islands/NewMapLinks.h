#pragma once
// What the new map asks of the screens and services built on top of it,
// beyond the city map's live side (contracts::CityMapLive). Each
// is an engine service installed by its owner; a call is skipped while it is
// absent.

#include <string_view>

// The screen state machine (MenuSystem.instance), as map switching uses it.
class MenuSystemMapLink {
 public:
  virtual ~MenuSystemMapLink() = default;
  // The cloud cover: 0 closes it, 1 opens it with a zoom, 2 opens it.
  virtual void CloudStateTransition(int stateIndex) = 0;
  // Set while the city map switches between its two maps.
  virtual void set_switchingMaps(bool value) = 0;
};

// The sound manager (SoundManager.instance), by the names of its sound states.
class SoundManagerLink {
 public:
  virtual ~SoundManagerLink() = default;
  static constexpr std::string_view SFX_BUTTON_TAP = "SFX_BUTTON_TAP";
  static constexpr std::string_view BG_MUSIC_MAIN = "BG_MUSIC_MAIN";
  virtual void PlaySFX(std::string_view state, bool flag) = 0;
  virtual void PlayBGSound(std::string_view state) = 0;
};
