#pragma once
// The main menu screen (app/mainmenu: MainMenuState): what the animation
// receivers, the generic popups, the result screen, the player experience and
// the start-up download ask of it. The registered main menu serves it while it
// exists; its static HUD flag answers for the whole run. Without a main menu
// there is no level-up presentation to start, no rate-us popup, no widgets to
// write and no asset-downloading screen, the treasury and the city banner are
// not refreshed, and the play button's routine does not start.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}
// The widgets the player experience writes (state/experience/PlayerExperienceLinks.h).
struct MainMenuStateXpWidgets;

namespace contracts {

class MainMenu {
 public:
  virtual ~MainMenu() = default;

  // --- The animation receivers ---
  // Starts the level-up presentation routine on the main menu.
  virtual void ShowPlayerLevelUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The rate-us popup; null when the menu has none.
  virtual engine::GameObject* rateUspopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The generic popups ---
  // The static MainMenuState.dontUpdateHUD: set while a flow holds the HUD's
  // balances back (the wallet's changes then leave the counters as they
  // are); the generic popups clear it when the back key closes one. Clearing
  // a set flag draws the balances at once.
  virtual void set_dontUpdateHUD(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The player experience and the result screen ---
  // The main menu's level, progress and level-up widgets; null without a main menu.
  virtual MainMenuStateXpWidgets* xpWidgets() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Refreshes the coin and gem display. The wallet's changes refresh it on
  // their own; a screen that shows the counters afresh calls it.
  virtual void UpdateTreasury() { TARVELLO_DEFAULT_ANSWER(); }
  // OnDisableCustom and OnEnableCustom of the city banner widget
  // (enablecityBanner, an EnableCityBanner).
  virtual void EnableCityBannerOnDisableCustom() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void EnableCityBannerOnEnableCustom() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The start-up download ---
  // The start-up asset-downloading screen and its two looks; null without one.
  virtual engine::GameObject* assetDownloadingScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* assetDownloadingScreenWithInternet() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* assetDownloadingScreenNoInternet() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Starts the play button's routine (OnClickPlayButton(flag)).
  virtual void OnClickPlayButton(bool /*flag*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
