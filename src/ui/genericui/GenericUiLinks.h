#pragma once
// What the generic popups ask of features built on top of them: the automatic
// popup queue and the main menu's HUD flag. The character announcement popup
// and the progress wipe use the same queue link for their own popup kinds.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<PopUpManagerLink>(...)) while it
// exists; callers look it up at the moment of the call and skip the call when
// it is absent, as the game skips a manager that is not in the scene. The
// main menu's UpdateTreasury comes through MainMenuStateLink
// (state/experience/PlayerExperienceLinks.h).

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

// MainMenuState.dontUpdateHUD (static): set while a flow holds the HUD's
// balances back; the generic popups clear it when the back key closes one.
class MainMenuHudFlagLink {
 public:
  virtual ~MainMenuHudFlagLink() = default;
  virtual void set_dontUpdateHUD(bool value) = 0;
};
