#pragma once
// The settings screen's statics (SettingScript's), answered for the whole
// run so that a reset's flags hold across the scene loads between the
// settings and their readers: the agreement scene, the next main menu and
// the progress wipe; the screen itself as the pause screen opens it, and its
// sound marks as the screen host's sound check sets them. Without the
// settings no reset or language reset is pending, there are no closed clouds
// or sound marks, the language stays as it is, and the screen stays closed.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class Settings {
 public:
  virtual ~Settings() = default;

  // SettingScript.isLanguagereset: the settings asked the next start on an
  // English device to return to English.
  virtual bool isLanguagereset() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isLanguagereset(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // SettingScript.isReset: the game was just reset from the settings.
  virtual bool isReset() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isReset(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The current settings screen's closedClouds; null when it has none.
  virtual engine::GameObject* closedClouds() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // SettingScript.SetLanguage: the texts follow the saved language.
  virtual void SetLanguage() { TARVELLO_DEFAULT_ANSWER(); }

  // The settings screen on the screen host's object, as the pause screen
  // opens it over a paused level: the component is enabled (the screen is
  // open), and the back key while it is open (its topmost popup or the
  // screen closes). Without one the settings are closed and cannot open.
  virtual bool enabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_enabled(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OnSettingsBack() { TARVELLO_DEFAULT_ANSWER(); }

  // The current settings screen's music and sound marks, which the screen
  // host's sound check shows and hides; null without a screen or a mark.
  virtual engine::GameObject* bgMusicOn() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* bgMusicOff() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* sfxOn() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* sfxOff() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
