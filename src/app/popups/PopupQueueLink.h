#pragma once
// The automatic popup queue as the features that raise its popups reach it:
// the generic popups, the character announcement and the progress wipe.
// Installed as an engine service for the run by the start-up services
// (scenes/startup); a caller looks it up at the moment of the call and skips
// the call when it is absent.

// The automatic popup queue (PopUpManager): its instance's re-read and
// on-demand display, and the saved enabled-for-user flags of the kinds these
// callers raise or keep (static properties of PopUpManager).
class PopUpManagerLink {
 public:
  virtual ~PopUpManagerLink() = default;

  // PopupItemList values named by the callers.
  static constexpr int GPPAnnouncement = 61;
  static constexpr int GenericRewardPopup = 74;
  static constexpr int ZuzePopupIntro = 81;

  // PopUpManager.Instance.ReadDetailsForcefully(): gather the entries again.
  virtual void ReadDetailsForcefully() = 0;
  // PopUpManager.DisplayPopup(kind), the kind as its PopupItemList number.
  virtual void DisplayPopup(int popupItemList) = 0;

  // "GenericRewardPopupEnableForUser".
  virtual void set_IsGenericRewardPopupEnableForUser(bool value) = 0;
  // "ZuzePopupEnableForUser".
  virtual void set_IsZuzePopupEnableForUser(bool value) = 0;
  // "IsGPPAnnouncementEnabledForUser".
  virtual bool IsGPPAnnouncementEnabledForUser() = 0;
  virtual void set_IsGPPAnnouncementEnabledForUser(bool value) = 0;
};
