/*
 * Connects the pointers collected by BuildSettingsView to the components that act on them.
 * WireSettingView copies the fields into SettingScript, binds the buttons to its handlers and puts
 * a ScriptLocalize on the canvas; WireSettingScript does the same and then disables the script.
 * The two Add functions put further components on the view's own objects and need nothing from
 * SettingScript. Optional buttons may be null and are skipped, so a partly filled view can still
 * be wired.
 */
#include "app/localisation/ScriptLocalize.h"
#include "app/localisation/UiLocalize.h"
#include "app/settings/IdfaSettingsPopup.h"
#include "app/settings/SettingScript.h"
#include "scenes/settings/SettingsView.h"
#include "services/accounts/playfab/PlayfabIdHandlerSettingPopup.h"

namespace settingscene {

namespace {

// A is deduced from both the method's parameters and the arguments, so the two must agree exactly:
// an int parameter takes 0 but not a size_t.
template <class... A>
void Bind(engine::ui::Button* button, SettingScript& screen, void (SettingScript::*method)(A...), A... argument) {
  if (button) button->onClick.AddPersistentListener(&screen, method, argument...);
}

void Bind(engine::ui::Button* button, SettingScript& screen, void (SettingScript::*method)()) {
  if (button) button->onClick.AddPersistentListener(&screen, method);
}

}  // namespace

// The disabling comes last, once every field is filled, and is skipped for a script that is
// already disabled.
void WireSettingScript(const SettingsView& v, SettingScript& s) {
  WireSettingView(v, s);
  if (s.enabled()) s.set_enabled(false);
}

// Meant to run once per view and screen: a repeated call replaces the fields but adds the
// listeners and the ScriptLocalize again.
void WireSettingView(const SettingsView& v, SettingScript& s) {
  s.settingScreen = v.settingScreen;
  s.resetConfirmScreen = v.resetConfirmScreen;
  s.closedClouds = v.closedClouds;
  s.errorPopUpForNoInternet = v.errorPopUpForNoInternet;
  s.fbLogIn = v.fbLogIn;
  s.fbLogOut = v.fbLogOut;
  s.gpsLogIn = v.gpsLogIn;
  s.gpsLogOut = v.gpsLogOut;
  s.bgMusicOn = v.bgMusicOn;
  s.bgMusicOff = v.bgMusicOff;
  s.sfxOn = v.sfxOn;
  s.sfxOff = v.sfxOff;
  s.bundleVersionCodeText = v.bundleVersionCodeText;
  s.languageSelectionPopUp = v.languageSelectionPopUp;
  s.blueButtonSprite = v.blueButtonSprite;
  s.greyButtonSprite = v.greyButtonSprite;
  s.fbBlueButtonSprite = v.fbBlueButtonSprite;
  // Emptied first so that face i stays language i; appending to a filled list would leave 26
  // entries for 13 languages.
  s.languageSelectionSprites.clear();
  for (engine::ui::Image* face : v.languageSelectionSprites) s.languageSelectionSprites.emplace_back(face);
  s.languageSelectScrollBarGrid = v.languageSelectScrollBarGrid;
  s.fbCoinRewardObj = v.fbCoinRewardObj;
  s.fbGemRewardObj = v.fbGemRewardObj;
  // The script holds the text's UiLocalize, not the text itself.
  s.fbLoginSaveDataText = v.fbLoginSaveDataText ? v.fbLoginSaveDataText->GetComponent<UiLocalize>() : nullptr;
  s.deleteProfilePopUp = v.deleteProfilePopUp;
  s.dropDownButton = v.dropDownButton;
  s.dropDownDiableSprite = v.dropDownDiableSprite;
  s.leaderBoardEditButton = v.leaderBoardEditButton;
  s.profileButton = v.profileButton;
  s.gPlayWarningPopup = v.gPlayWarningPopup;

  Bind(v.resetButton, s, &SettingScript::OnClickSettingEvents, 0);
  Bind(v.musicButton, s, &SettingScript::OnClickSettingEvents, 1);
  Bind(v.soundButton, s, &SettingScript::OnClickSettingEvents, 2);
  Bind(v.closeButton, s, &SettingScript::OnClickSettingEvents, 3);
  Bind(v.deleteProfileButton, s, &SettingScript::OnClickSettingEvents, 4);
  Bind(v.googlePlayButton, s, &SettingScript::SocialButtonClick, 0);
  Bind(v.facebookButton, s, &SettingScript::SocialButtonClick, 1);
  Bind(v.supportButton, s, &SettingScript::SocialButtonClick, 2);
  Bind(v.dropDownButton, s, &SettingScript::OnClickLanguageChange);
  Bind(v.languageCloseButton, s, &SettingScript::OnCloseLanguageSelectionPopUp);
  // The index passed is the entry's place in the list, which follows the order of the language
  // keys: the third entry, "german", sends 2. The cast keeps Bind's deduction to a single type.
  for (size_t i = 0; i < v.languages.size(); ++i)
    Bind(v.languages[i].button, s, &SettingScript::OnClickLocalizationOption, static_cast<int>(i));
  Bind(v.resetConfirmYesButton, s, &SettingScript::OnClickResetConfirmEvent, 0);
  Bind(v.resetConfirmNoButton, s, &SettingScript::OnClickResetConfirmEvent, 1);
  Bind(v.deleteProfileConfirmButton, s, &SettingScript::OnClickConfirmDeleteProfile);
  // This button and the name button share one spot in the panel, so both are bound and whichever
  // is shown responds.
  Bind(v.profileButton, s, &SettingScript::ProfileButtonClicked);
  Bind(v.leaderBoardEditButton, s, &SettingScript::LeaderBoardEditClicked);
  Bind(v.deleteProfileCancelButton, s, &SettingScript::DisableDeleteProfilePopUp);
  Bind(v.errorPopUpOkButton, s, &SettingScript::CloseErrorPopUpForNoInternet);
  Bind(v.gPlaySignOutButton, s, &SettingScript::ConfirmGplaySignOut);
  Bind(v.gPlayCancelButton, s, &SettingScript::DisableGplayWarningPopup);

  // The language panel sits on the always-active canvas, so it is the
  // registered one before the screen first opens.
  if (v.rootCanvas) {
    auto* panel = v.rootCanvas->gameObject()->AddComponent<ScriptLocalize>();
    panel->fblogin = v.fbLogInText;
    panel->fblogout = v.fbLogOutText;
    panel->title = v.title;
    panel->currentLanguage = v.currentLanguage;
    panel->fbImage = v.fbImage;
    panel->flag = v.currentFlag;
    // One shorter than the names below: flags run from 0 to 11, names from 0 to 12, so an index
    // must be checked before it is used here.
    panel->languageFlags = v.languageFlags;
    for (const LanguageEntryView& entry : v.languages) {
      if (entry.name) panel->languageSelectionTexts.emplace_back(entry.name->GetComponent<UiLocalize>());
    }
  }
}

void AddIdfaSettingsPopup(const SettingsView& v) {
  if (!v.settingScreen) return;
  auto* idfa = v.settingScreen->AddComponent<IdfaSettingsPopup>();
  idfa->idfaButtonParent = v.idfaButtonParent;
  idfa->FBButton_parent = v.fbButtonParent;
  // Bound directly because Bind only accepts methods of SettingScript.
  if (v.idfaButton) v.idfaButton->onClick.AddPersistentListener(idfa, &IdfaSettingsPopup::OnTrackingButtonTap);
}

void AddPlayfabIdView(const SettingsView& v) {
  if (!v.settingScreen) return;
  auto* view = v.settingScreen->AddComponent<PlayfabIdHandlerSettingPopup>();
  view->playfabButton = v.playfabIdButton;
  view->playfabText = v.playfabIdText;
  view->copiedText = v.playfabIdCopied;
  view->locaKeyforPlayfabId = "playfabUserId";
  view->locaKeyforreplaceID = "#ID#";
  if (v.userIdText) {
    // Goes on the text's parent, the row that also holds the copy button, so the text must have a
    // parent here.
    auto* line = v.userIdText->transform()->parent()->gameObject()->AddComponent<UserIdDisplayer>();
    line->btnCopyId = v.userIdCopyButton;
    line->txtUserId = v.userIdText;
  }
}

}  // namespace settingscene
