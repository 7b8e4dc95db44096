#pragma once
// The player's id on the settings screen, in the text of the button that
// copies it to the system clipboard, with a "copied" note after a copy. The
// text is the localised line of locaKeyforPlayfabId with the placeholder
// locaKeyforreplaceID replaced by the id.
//
// Which id: while the e-mail account's login is active and the web shop is
// on (webShopEnabled, which the scene gives: the shop's record is the
// store's), the account's id, or, while no account is signed in, "Login to
// get your User ID!" on a button that cannot be pressed; otherwise the saved
// PlayFab id (PlayfabLoginHandler::PlayfabID), the button hidden while there
// is none. It refreshes each time the screen opens (OnEnable), after an
// account login (CvLoginSuccessSignal), after a logout (CVSLoggedOut) and
// after a language change while it shows (Localization::onLocalize).
// The "copied" note goes after kCopiedSeconds (real seconds: the screen also
// opens over a paused level), and at once when the id it names changes or
// goes (a logout).
//
// UserIdDisplayer shows the PlayFab id alone, with a copy button.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Corvane::Games::Signals {
struct CVSLoggedOut;
}

class PlayfabIdHandlerSettingPopup : public engine::Behaviour {
  TRV_COMPONENT(PlayfabIdHandlerSettingPopup, "PlayfabIdHandlerSettingPopup")

 public:
  // The text shown while the account login and the web shop are on and no
  // account is signed in (its localisation key; the text itself in English).
  static constexpr const char* kLoginForIdKey = "loginToGetUserId";
  static constexpr float kCopiedSeconds = 2.0f;

  engine::Ref<engine::ui::Button> playfabButton;
  engine::Ref<engine::ui::Text> playfabText;
  engine::Ref<engine::GameObject> copiedText;
  std::string locaKeyforPlayfabId;
  std::string locaKeyforreplaceID;
  // The id shown now, the one a tap copies.
  std::string playfabId;
  // Whether the web shop is on; off when not given.
  std::function<bool()> webShopEnabled;

  void OnEnable() override;
  void OnDisable() override;

  void SetButtonInteractable();
  void SetPlayfabID();
  void CopyIdToClipBoard();
  void OnCVSLoggedOut(const Corvane::Games::Signals::CVSLoggedOut& signal);
  void EnableDisableCopiedText(bool shown);
  void DisablePlayfabButton();

 private:
  void ShowCurrentId();
  void ShowId(const std::string& id);
  engine::Routine HideCopiedAfter(float seconds);
  engine::Coroutine copiedTimer_;
  engine::Delegate<> tap_;
  engine::Delegate<> relocalise_;
};

class UserIdDisplayer : public engine::Behaviour {
  TRV_COMPONENT(UserIdDisplayer, "UserIdDisplayer")

 public:
  engine::Ref<engine::ui::Button> btnCopyId;
  engine::Ref<engine::ui::Text> txtUserId;

  // Binds the button to CopyUserId (dropping its other listeners) and shows
  // the id; shown again each time it is enabled, since the run's login may
  // come after the screen was made.
  void Awake() override;
  void OnEnable() override;
  void CopyUserId();
};
