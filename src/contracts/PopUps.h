#pragma once
// The automatic popup queue (app/popups: PopUpManager): what the screen host,
// the generic popups, the character announcement, the progress wipe and the
// result screen ask of it. Answered for the whole run: the saved
// enabled-for-user flags are the queue's statics and hold without a manager;
// the queue's own operations reach the registered manager.
//
// Without the queue no popup is gathered or shown, the queue has no view of
// the screen (its state names read empty), a flag reads false and a write is
// dropped.

#include <string>

#include "contracts/Defaults.h"

namespace contracts {

class PopUps {
 public:
  virtual ~PopUps() = default;

  // PopupItemList values named by the callers.
  static constexpr int GPPAnnouncement = 61;
  static constexpr int GenericRewardPopup = 74;
  static constexpr int ZuzePopupIntro = 81;

  // --- The registered manager (PopUpManager.Instance) ---
  // ReadDetailsForcefully(): gather the entries again.
  virtual void ReadDetailsForcefully() { TARVELLO_DEFAULT_ANSWER(); }
  // DisplayPopup(kind), the kind as its PopupItemList number.
  virtual void DisplayPopup(int /*popupItemList*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The queue's view of the screen follows the host's screen change.
  virtual void UpdatePopupState() { TARVELLO_DEFAULT_ANSWER(); }
  // Names of the queue's previous and current view of the screen, for the
  // host's log; empty without a manager.
  virtual std::string PreviousStateName() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual std::string CurrentStateName() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }

  // --- Saved enabled-for-user flags (PopUpManager's static properties) ---
  // "GenericRewardPopupEnableForUser".
  virtual void set_IsGenericRewardPopupEnableForUser(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // "ZuzePopupEnableForUser".
  virtual void set_IsZuzePopupEnableForUser(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // "IsGPPAnnouncementEnabledForUser".
  virtual bool IsGPPAnnouncementEnabledForUser() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_IsGPPAnnouncementEnabledForUser(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The streak event's and the postcard pieces' switches the result screen sets.
  virtual void set_IsStreakEventPopupEnableForUser(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_IsPostCardPieceEarnEnabledForUser(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
