#pragma once
// The shared generic popups (ui/genericui: GenericUi), answered for the whole
// run through the popups the session registered: the loading scene's back
// key asks them first, and the popup queue preloads them in each scene and
// gives the waiting reward message its turn.
//
// Without them (before the session registers them) no popup is open, so the
// back key is not taken, and nothing is preloaded or shown.

#include "contracts/Defaults.h"

namespace contracts {

class GenericUi {
 public:
  virtual ~GenericUi() = default;

  // GenericUi.OnBack: closes the open message or reward message; false when
  // neither is open, so the caller handles the key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // The popup queue's scene set-up: the message popup and the reward popup
  // from their templates in the active scene.
  virtual void PreloadUiPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void PreloadRewardPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The queue's turn for the oldest waiting reward message.
  virtual void DisplayRewardPopup() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
