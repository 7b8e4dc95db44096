#pragma once
// The main menu's HUD flag as the generic popups reach it, installed for the
// run by the start-up services (scenes/startup); skipped when absent.

// MainMenuState.dontUpdateHUD (static): set while a flow holds the HUD's
// balances back; the generic popups clear it when the back key closes one.
class MainMenuHudFlagLink {
 public:
  virtual ~MainMenuHudFlagLink() = default;
  virtual void set_dontUpdateHUD(bool value) = 0;
};
