#pragma once
// The screen host (app/menusystem: MenuSystem): what the features over its
// screens, and the layers below it, ask of it. Which screen state is up, the
// cloud curtain's steps, the menu HUD's switch, the game timer, the online
// test, and the flags the sound manager reads. Without a host no screen is up
// (state 0), nothing moves or shows, the online test is left to the caller
// (the device's reachability), the player counts as online, and the back key
// and the demo level are off; no map switch is in progress.

#include <optional>
#include <string>

#include "contracts/Defaults.h"

namespace contracts {

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;

  // The number of the host's current StateID; 0 while there is no host.
  virtual int currentStateID() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }

  // --- The cloud curtain ---
  // Starts the transition routine that loads the next scene.
  virtual void StartStateTransition() { TARVELLO_DEFAULT_ANSWER(); }
  // Hides cloudObject and its parent.
  virtual void HideCloud() { TARVELLO_DEFAULT_ANSWER(); }
  // cloudAnimator.SetTrigger(trigger).
  virtual void SetCloudTrigger(const std::string& /*trigger*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The cloud cover: 0 closes it, 1 opens it with a zoom, 2 opens it.
  virtual void CloudStateTransition(int /*stateIndex*/) { TARVELLO_DEFAULT_ANSWER(); }
  // MenuSystem.switchingMaps: set while the city map switches between its two maps.
  virtual void set_switchingMaps(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // Shows or hides the menu HUD of the current map (EnableMainMenuHud).
  virtual void EnableMainMenuHud(bool /*enable*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The static MenuSystem.gameTimer, reset by the progress wipe.
  virtual void set_gameTimer(float /*seconds*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Online ---
  // MenuSystem.CheckInternetConnection(); none without a host, and the
  // caller asks the device's reachability instead.
  virtual std::optional<bool> CheckInternetConnection() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // MenuSystem.isOnlinePlayer: false only when the start-up connection check
  // reached no time service although the device had a connection.
  virtual bool isOnlinePlayer() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }

  // --- What the sound manager reads ---
  // The static MenuSystem.isBackDisabled: the curtain is closed over a change.
  virtual bool isBackDisabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The demo level is being played (ServerDataHandler.OpenDemoLevel).
  virtual bool OpenDemoLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
