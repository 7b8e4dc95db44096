#pragma once
// What the new map asks of the screens and services built on top of it,
// beyond the city map's live side (contracts::CityMapLive). Each
// is an engine service installed by its owner; a call is skipped while it is
// absent. The sound manager is reached through contracts::Sound.

// The screen state machine (MenuSystem.instance), as map switching uses it.
class MenuSystemMapLink {
 public:
  virtual ~MenuSystemMapLink() = default;
  // The cloud cover: 0 closes it, 1 opens it with a zoom, 2 opens it.
  virtual void CloudStateTransition(int stateIndex) = 0;
  // Set while the city map switches between its two maps.
  virtual void set_switchingMaps(bool value) = 0;
};
