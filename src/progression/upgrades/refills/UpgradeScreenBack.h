#pragma once
// The back key's steps that the kitchen and the exterior upgrade screens take
// alike. Each closes the first of its popups that is open and says whether it
// did; the key then does nothing more.

class UpgradeScreenBack {
 public:
  UpgradeScreenBack() = delete;

  // Where the mini store is in the scene: the main menu's notification
  // popup, else the mini store while it shows (with the tap sound, the
  // store's own sound off).
  static bool CloseMiniStore();
  // The rate-us popup, the star event's screens over the screen, then a
  // starter-pack popup.
  static bool CloseEventPopups();
  // The main menu's notification popup, else its text popup.
  static bool CloseMenuPopups();
};
