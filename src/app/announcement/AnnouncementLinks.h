#pragma once
// What the character announcement popup asks of features built later, beyond
// the popup queue (app/popups/PopupQueueLink.h) and the cloud save
// (contracts::CloudSave). Installed
// as an engine service by its owner; the call is skipped while it is absent.

// The screen host's HUD switch (MenuSystem.EnableMainMenuHud).
class MenuSystemHudLink {
 public:
  virtual ~MenuSystemHudLink() = default;
  // Shows or hides the menu HUD of the current map.
  virtual void EnableMainMenuHud(bool enable) = 0;
};
