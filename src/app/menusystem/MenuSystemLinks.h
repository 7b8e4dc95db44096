#pragma once
// What the screen host asks of features built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists. The host
// looks the link up at the moment of the call and skips the call when there is
// none, as the game skips a manager that is not in the scene.

#include <string>

// The host's starter-pack widget.
class MenuStarterPackLink {
 public:
  virtual ~MenuStarterPackLink() = default;
  virtual bool IsStarterPackShown() = 0;
  virtual void DisableStarterPack() = 0;
};

// The limited-time-deal popup (LTDPopupHandler.instance).
class MenuLTDPopupLink {
 public:
  virtual ~MenuLTDPopupLink() = default;
  // Whether the popup's object exists and is shown.
  virtual bool IsPopupShown() = 0;
  virtual void DisablePopup() = 0;
};

// The star-collect event system (StarCollectEventSystem.Instance).
class MenuStarCollectLink {
 public:
  virtual ~MenuStarCollectLink() = default;
  virtual void CheckStateForButtonDisplay() = 0;
};

// The ad manager: refreshes its capped TV ad state from the placement's status
// (AdManager.instance.cappTVAdState = AdManager.CheckAdStatus(Capped_TV)).
class MenuAdLink {
 public:
  virtual ~MenuAdLink() = default;
  virtual void RefreshCappedTVAdState() = 0;
};

// The automatic popup queue (PopUpManager.Instance).
class MenuPopUpLink {
 public:
  virtual ~MenuPopUpLink() = default;
  virtual void UpdatePopupState() = 0;
  // Names of the queue's previous and current view of the screen, for the log.
  virtual std::string PreviousStateName() = 0;
  virtual std::string CurrentStateName() = 0;
};
