#pragma once
// The Zuze introduction popup's view holder (ZuzePopupUiManager), which the
// popup queue opens and the city map's back key asks. Missing: no popup
// opens and none takes the back key.

#include "contracts/Defaults.h"

namespace contracts {

class ZuzePopup {
 public:
  virtual ~ZuzePopup() = default;

  // The queue's show step for the kind ZuzePopupIntro: opens the view.
  virtual void EnableZuzePopup() { TARVELLO_DEFAULT_ANSWER(); }
  // True when the view took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // ZuzePopupManager.CheckAndEnableZuzePopup: queues the popup when due.
  virtual void CheckAndEnableZuzePopup() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
