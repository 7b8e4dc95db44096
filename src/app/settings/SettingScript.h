#pragma once
// The settings screen. SettingScript is a component on the scene's host
// object (the one with MenuSystem and the screen states); it is not a screen
// state. Enabling the component opens the screen over whatever is shown,
// disabling it closes it; it disables itself when created, so a scene starts
// with the screen closed. It is opened by the city map's settings button and
// by the pause screen's; closed during a level, it brings the pause screen
// back.
//
// The screen offers the music and sound switches, the language list, the
// social log-ins (Facebook, Google Play Games), the leaderboard display name,
// the contact-support mail, the reset of all progress (after a confirmation)
// and the profile deletion. The wipe itself is ProgressWipe's: SettingScript
// is a ProgressWipe, so the wipe's fields (settingScreen, resetConfirmScreen,
// closedClouds, errorPopUpForNoInternet, mailSubject, sendMailForGDPR,
// isConfirmDeletePressed) are the screen's own, and OnClickReset and
// OnClickConfirmDeleteProfile are its operations.
//
// Links answered:
//   - for the whole run (installed by the first SettingScript of an engine,
//     or earlier by InstallRunLinks, and answered from the statics, so they
//     hold across scene loads and while no settings object exists):
//     contracts::Settings (isLanguagereset, isReset, closedClouds and the
//     sound marks of the current screen, SetLanguage), and
//     ScriptLocalize::languageSelected.
// Everything it asks of later features goes through SettingsLinks.h and the
// links listed there, and is skipped while absent. Every view field may be
// missing and is then skipped.
//
// Deliberate choices:
//   - the support mail's subject and body are percent-encoded (MailTo), so
//     no text in them can add mail headers or link parameters;
//   - a language index outside 0..12 changes nothing (storing an empty
//     language name would lose the player's choice and break the next
//     opening of the screen);
//   - a saved language that is none of the thirteen leaves languageSelected
//     as it is when the screen opens, instead of failing there;
//   - the Facebook icon is re-placed after the log-in labels switched, so it
//     sits beside the label now shown, not beside the old one;
//   - the loading cover of a language change goes after 0.5 s of real time,
//     so it also goes over a paused level, where game time stands still;
//   - re-applying the Google Play Games label texts after a language change
//     toggles only the label that is shown, so the hidden one never flashes.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/localisation/Languages.h"
#include "app/localisation/UiLocalize.h"
#include "app/wipe/ProgressWipe.h"
#include "contracts/Analytics.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class SettingScript : public engine::Behaviour, public ProgressWipe {
  TRV_COMPONENT(SettingScript, "SettingScript")

  // AnalyticsManager.AnalyticsEventName settings_screen_shown.
  static constexpr contracts::AnalyticsEventName kSettingsScreenShownEvent =
      contracts::AnalyticsEventName::settings_screen_shown;
  // The language list's content: the first rows (index below 5) or the last.
  static constexpr float kLanguageListTopY = -155.0f;
  static constexpr float kLanguageListBottomY = 155.0f;
  // Canvas orders: the store's loading cover over the language change, the
  // quests panel given back after the settings closed over a level.
  static constexpr int kLoadingCoverSortingOrder = 103;
  static constexpr int kQuestsPanelSortingOrder = 75;
  // Seconds: the loading cover of a language change (real time), the wait
  // before a social button acts (real time), the wait between the reset
  // confirmation and the wipe (game time, at time scale 1).
  static constexpr float kLoadingCoverSeconds = 0.5f;
  static constexpr float kSocialButtonDelaySeconds = 0.5f;
  static constexpr float kResetDelaySeconds = 1.0f;
  // The text resource of the support mail's body.
  static constexpr std::string_view MailText = "MailText";
  static constexpr std::string_view kDefaultSupportMailSubject = "Tarvello Support";

  // --- Statics ---------------------------------------------------------------------
  // The chosen language, in the order of Languages.
  static inline Languages languageSelected = Languages::ENGLISH;
  // The saved names of the thirteen languages, in the order of Languages.
  static constexpr std::array<std::string_view, 13> totalLanguages = {
      "English",  "Chinese", "German",     "Spanish", "French", "Indonesian", "Italian",
      "Japanese", "Korean",  "Portuguese", "Russian", "Arabic", "Hindi"};
  // A reset is under way: the main menu's next entry shows the city map
  // under the closed curtain, then clears it.
  static inline bool isReset = false;
  // A reset is under way: the agreement scene returns an English device to
  // English, then clears it.
  static inline bool isLanguagereset = false;
  // The maker's support and privacy addresses, settings of the product set
  // by the program; each screen takes them when it is created. Empty: the
  // mail is not opened (with a warning).
  static inline std::string supportMailAddress;
  static inline std::string privacyMailAddress;

  // The latest settings screen created; null once its object is gone.
  static SettingScript* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // Installs the run-wide links on the current engine (see above); calling
  // it again is harmless.
  static void InstallRunLinks();
  // The statics back to their start values.
  static void ResetForTests();

  // The game's language from the device language (see SetLanguage(name)).
  static void SetLanguage();
  // The rule on a device language's name S:
  //   1. S is one of totalLanguages: when it is the saved language, it is
  //      saved and selected again; otherwise nothing changes;
  //   2. otherwise "ChineseTraditional" and "ChineseSimplified" save and
  //      select "Chinese"; "Arabic", "cibarA" or a name containing "عربى"
  //      selects "Arabic" (which, the text table's language and the saved
  //      name being one value, also saves it); any other name keeps the
  //      saved language (saved and selected again), or saves and selects
  //      "English" when the saved name is none of the thirteen;
  //   3. languageSelected = the saved language when it is one of the thirteen;
  //   4. S is saved as Global.SystemOldlanguage, and the server offer texts
  //      are localised again.
  static void SetLanguage(std::string_view deviceLanguageName);

  SettingScript();

  // --- View ----------------------------------------------------------------------------
  // settingScreen (shown with its parent) carries the display-name input;
  // resetConfirmScreen, closedClouds and errorPopUpForNoInternet are
  // ProgressWipe's fields.
  // Facebook log-in and log-out labels (objects with a Text); the parent of
  // fbLogIn is the Facebook button (a Button with an Image).
  engine::Ref<engine::GameObject> fbLogIn;
  engine::Ref<engine::GameObject> fbLogOut;
  engine::Ref<engine::GameObject> gpsLogIn;
  engine::Ref<engine::GameObject> gpsLogOut;
  // The on and off looks of the two switches.
  engine::Ref<engine::GameObject> bgMusicOn;
  engine::Ref<engine::GameObject> bgMusicOff;
  engine::Ref<engine::GameObject> sfxOn;
  engine::Ref<engine::GameObject> sfxOff;
  // The maker's support address (supportMailAddress when created).
  std::string sendMailTo;
  engine::Ref<engine::ui::Text> bundleVersionCodeText;
  engine::Ref<engine::GameObject> languageSelectionPopUp;
  // Selected and unselected language button; also the enabled and disabled
  // leaderboard edit button.
  engine::SpritePtr blueButtonSprite;
  engine::SpritePtr greyButtonSprite;
  // The enabled Facebook button.
  engine::SpritePtr fbBlueButtonSprite;
  // One per language, in the order of Languages.
  std::vector<engine::Ref<engine::ui::Image>> languageSelectionSprites;
  // The scrolled content of the language list.
  engine::Ref<engine::ui::RectTransform> languageSelectScrollBarGrid;
  // The reward labels of the first Facebook log-in.
  engine::Ref<engine::GameObject> fbCoinRewardObj;
  engine::Ref<engine::GameObject> fbGemRewardObj;
  // The hint that logging in saves the data.
  engine::Ref<UiLocalize> fbLoginSaveDataText;
  engine::Ref<engine::GameObject> deleteProfilePopUp;
  // Opens the language list; dropDownDiableSprite is its disabled look.
  engine::Ref<engine::ui::Button> dropDownButton;
  engine::SpritePtr dropDownDiableSprite;
  // Opens the display-name input; shown with its parent.
  engine::Ref<engine::ui::Button> leaderBoardEditButton;
  // Opens the player profile's avatar selection while the profile is on
  // (shown with its parent, which the edit button shares: one or the other).
  engine::Ref<engine::ui::Button> profileButton;
  // The Google Play Games sign-out warning.
  engine::Ref<engine::GameObject> gPlayWarningPopup;
  // The settings-shown analytics event was sent by this component.
  bool isSettingShownFired = false;

  // A scene that seldom opens the screen hands over what makes its objects
  // (every view field is missing until then): they are made just before the
  // screen first opens, or before a reset, which shows the screen's curtain.
  void BuildWhenFirstOpened(std::function<void()> build) { own_.build = std::move(build); }
  // Makes the screen's objects now if they are still to be made.
  void BuildIfStillToBuild();
  // False until the objects of a screen made when first opened exist.
  bool built() const { return !own_.build; }

  // --- Life cycle --------------------------------------------------------------------
  void Awake() override;
  void OnEnable() override;   // opens the screen
  void OnDisable() override;  // closes it
  void Update() override;     // keeps the social labels in step
  void OnDestroy() override;

  // --- The wipe (ProgressWipe's) ------------------------------------------------------------
  // The wipe in its reset form: one second after the reset confirmation, and
  // straight from the level result screen.
  void OnClickReset() {
    BuildIfStillToBuild();
    ProgressWipe::OnClickReset();
  }
  // The delete-profile confirmation's confirm button: the delete mail to the
  // privacy address, then the wipe in its delete-profile form (without a
  // network only the no-internet popup).
  void OnClickConfirmDeleteProfile() { ProgressWipe::OnClickConfirmDeleteProfile(); }
  // The profile entry button: the avatar selection over the settings.
  void ProfileButtonClicked();
  // The edit-name button (while the league runs and the profile is off): the
  // league's name input.
  void LeaderBoardEditClicked();

  // --- Buttons --------------------------------------------------------------------------
  // 0 the reset confirmation, 1 the music switch, 2 the sound switch, 3 close
  // the screen, 4 the delete-profile confirmation; other indexes do nothing.
  void OnClickSettingEvents(int buttonIndex);
  // The reset confirmation: 0 confirm, 1 cancel.
  void OnClickResetConfirmEvent(int buttonIndex);
  // The delete-profile confirmation's cancel.
  void DisableDeleteProfilePopUp();
  // 0 Google Play Games, 1 Facebook, 2 contact support; acts after 0.5 s.
  void SocialButtonClick(int index);
  engine::Routine SocialButtonAfterDelay(int index);
  // The Facebook log-out confirmation's buttons.
  void CallFbLogOutConfirm();
  void CallFbLogoutCancel();
  // The Google Play Games sign-out warning's buttons.
  void ConfirmGplaySignOut();
  void DisableGplayWarningPopup();
  // The language list.
  void OnClickLanguageChange();
  void OnClickLocalizationOption(int index);
  void OnCloseLanguageSelectionPopUp();
  void CloseErrorPopUpForNoInternet();

  // --- Called by other features -------------------------------------------------------
  // The back key while the screen is open: closes its topmost popup, or the screen.
  void OnSettingsBack();
  // Hides the Facebook reward labels once the log-in flow was launched.
  void CheckForFBLogin();
  void DisableFBRewardObjects();
  // Hides the loading cover and the language list (0.5 s after a change).
  void DisableLoadingScreen();

  // --- Support mail --------------------------------------------------------------------
  // The resource "MailText" with its placeholders filled; a missing value
  // becomes an empty text. Values are put in as they are, never read again
  // as placeholders. The rate-us feedback mail names the player by the one
  // id alone: the device's, the social network's, the game services' and the
  // push ids stay empty in it.
  enum class MailIds { All, PlayerIdOnly };
  static std::string SupportMailBody(MailIds ids = MailIds::All);
  // Composes the support mail and hands it to the platform.
  void SendSupportMail();

 private:
  void OpenScreen();
  void ApplyLanguageButtons();
  void PlaceLanguageList();
  void CloseScreen(bool withTapSound);
  void SwitchMusic();
  void SwitchSounds();
  void ConfirmReset();
  void SyncSocialLabels();
  void RelocaliseAfterLanguageChange(const std::string& languageBefore);
  engine::Routine HideLoadingCoverAfter(float seconds);

  // What belongs to this object alone: a copy made by Instantiate starts
  // without the original's loading-cover routine.
  // Nor the original's objects still to be made.
  struct PerObject {
    engine::Coroutine loadingCover;
    std::function<void()> build;
    PerObject() = default;
    PerObject(const PerObject&) {}
    PerObject& operator=(const PerObject&) { return *this; }
  };

  static inline engine::Ref<SettingScript> instance_;
  // The drop-down's own look, taken before the screen first changes it.
  engine::SpritePtr dropDownEnabledSprite_;
  bool dropDownLookTaken_ = false;
  PerObject own_;
};

// Registers the operations that buttons and invokes call by name
// ("OnClickReset", "DisableLoadingScreen", ...). The screen also calls it
// when it wakes; calling it again is harmless.
void RegisterSettingScriptMethods();
