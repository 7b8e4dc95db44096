#pragma once
// The object tree of the settings screen: a canvas of its own over the city
// map or the paused level, with the screen panel (switches, language
// drop-down, social buttons, support, reset and profile deletion, version),
// the language list and the screen's popups. BuildSettingsView creates the
// objects in the active scene and returns a plain record of pointers under
// the names SettingScript uses, so WireSettingScript can hand them over
// field by field. The view carries no game logic: static labels localise
// themselves (UiLocalize), everything else is set by SettingScript. The
// screen and its popups are built hidden; SettingScript shows them.
//
// Layout: landscape, reference resolution 1280 x 720, pictures as labelled
// placeholders until their art exists (flags "Flag_<Language>").

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class SettingScript;

namespace settingscene {

inline constexpr const char* kSettingsCanvasName = "Canvas_Settings";
// Above the city map and the level HUD, below the store's loading cover (103).
inline constexpr int kSettingsSortingOrder = 90;
inline constexpr int kLanguageCount = 13;

// One entry of the language list.
struct LanguageEntryView {
  engine::ui::Button* button = nullptr;  // OnClickLocalizationOption(index)
  engine::ui::Image* face = nullptr;     // blue when chosen, grey otherwise (languageSelectionSprites)
  engine::ui::Image* flag = nullptr;
  engine::ui::Text* name = nullptr;  // localised name ("english" ...)
};

struct SettingsView {
  engine::ui::Canvas* rootCanvas = nullptr;
  engine::ui::CanvasScaler* canvasScaler = nullptr;

  // The screen under its parent; both built hidden.
  engine::GameObject* settingScreenParent = nullptr;
  engine::GameObject* settingScreen = nullptr;
  engine::ui::Image* panel = nullptr;
  engine::ui::Text* title = nullptr;          // "settings" (the language panel's title)
  engine::ui::Button* closeButton = nullptr;  // OnClickSettingEvents(3)

  // The two switches and their on and off looks.
  engine::ui::Button* musicButton = nullptr;  // OnClickSettingEvents(1)
  engine::GameObject* bgMusicOn = nullptr;
  engine::GameObject* bgMusicOff = nullptr;
  engine::ui::Button* soundButton = nullptr;  // OnClickSettingEvents(2)
  engine::GameObject* sfxOn = nullptr;
  engine::GameObject* sfxOff = nullptr;

  // The language drop-down: the current language's flag and name.
  engine::ui::Button* dropDownButton = nullptr;  // OnClickLanguageChange
  engine::ui::Image* currentFlag = nullptr;
  engine::ui::Text* currentLanguage = nullptr;
  engine::SpritePtr dropDownDiableSprite;

  // The language list (built hidden): thirteen entries in the order of
  // Languages, two per row, in a scrolled content.
  engine::GameObject* languageSelectionPopUp = nullptr;
  engine::ui::RectTransform* languageSelectScrollBarGrid = nullptr;
  std::vector<LanguageEntryView> languages;
  std::vector<engine::ui::Image*> languageSelectionSprites;
  // The flags of the first twelve languages (the drop-down's flag pictures;
  // Hindi keeps the flag shown).
  std::vector<engine::SpritePtr> languageFlags;
  engine::ui::Button* languageCloseButton = nullptr;  // OnCloseLanguageSelectionPopUp

  // Facebook: the button, under its container, is the parent of both labels.
  engine::GameObject* fbButtonParent = nullptr;
  engine::ui::Button* facebookButton = nullptr;  // SocialButtonClick(1)
  engine::GameObject* fbLogIn = nullptr;         // label "loginWithFacebook"
  engine::GameObject* fbLogOut = nullptr;        // label "logout", built hidden
  engine::ui::Text* fbLogInText = nullptr;
  engine::ui::Text* fbLogOutText = nullptr;
  engine::GameObject* fbImage = nullptr;  // the icon placed beside the label shown
  engine::GameObject* fbCoinRewardObj = nullptr;
  engine::GameObject* fbGemRewardObj = nullptr;
  engine::ui::Text* fbCoinRewardText = nullptr;
  engine::ui::Text* fbGemRewardText = nullptr;
  engine::ui::Text* fbLoginSaveDataText = nullptr;  // "fbLoginSaveData", with its UiLocalize

  // Google Play Games.
  engine::ui::Button* googlePlayButton = nullptr;  // SocialButtonClick(0)
  engine::GameObject* gpsLogIn = nullptr;          // "signIn"
  engine::GameObject* gpsLogOut = nullptr;         // "signOut", built hidden

  // The tracking-permission button under its container
  // (IdfaSettingsPopup's OnTrackingButtonTap).
  engine::ui::RectTransform* idfaButtonParent = nullptr;
  engine::ui::Button* idfaButton = nullptr;

  // The leaderboard name (under a parent), support, reset and profile deletion.
  engine::ui::Button* leaderBoardEditButton = nullptr;  // the display-name input's opener
  engine::ui::Button* profileButton = nullptr;          // the player profile's entry, in the same place
  engine::ui::Button* supportButton = nullptr;          // SocialButtonClick(2)
  engine::ui::Button* resetButton = nullptr;            // OnClickSettingEvents(0)
  engine::ui::Button* deleteProfileButton = nullptr;    // OnClickSettingEvents(4)
  engine::ui::Text* bundleVersionCodeText = nullptr;
  // The player's id: the button that shows and copies it, and the note shown
  // after a copy (built hidden).
  engine::ui::Button* playfabIdButton = nullptr;
  engine::ui::Text* playfabIdText = nullptr;
  engine::GameObject* playfabIdCopied = nullptr;
  // The player's PlayFab id with its copy button (UserIdDisplayer).
  engine::ui::Text* userIdText = nullptr;
  engine::ui::Button* userIdCopyButton = nullptr;

  // Popups, all built hidden.
  engine::GameObject* resetConfirmScreen = nullptr;
  engine::ui::Button* resetConfirmYesButton = nullptr;  // OnClickResetConfirmEvent(0)
  engine::ui::Button* resetConfirmNoButton = nullptr;   // OnClickResetConfirmEvent(1)
  engine::GameObject* deleteProfilePopUp = nullptr;
  engine::ui::Button* deleteProfileConfirmButton = nullptr;  // OnClickConfirmDeleteProfile
  engine::ui::Button* deleteProfileCancelButton = nullptr;   // DisableDeleteProfilePopUp
  engine::GameObject* errorPopUpForNoInternet = nullptr;
  engine::ui::Button* errorPopUpOkButton = nullptr;  // CloseErrorPopUpForNoInternet
  engine::GameObject* gPlayWarningPopup = nullptr;
  engine::ui::Button* gPlaySignOutButton = nullptr;  // ConfirmGplaySignOut
  engine::ui::Button* gPlayCancelButton = nullptr;   // DisableGplayWarningPopup

  // The closed curtain shown after a reset, over everything of the canvas
  // and outside the screen's parent (the wipe hides that).
  engine::GameObject* closedClouds = nullptr;

  // Selected and unselected language button (also the name button's looks)
  // and the enabled Facebook button.
  engine::SpritePtr blueButtonSprite;
  engine::SpritePtr greyButtonSprite;
  engine::SpritePtr fbBlueButtonSprite;
};

// The screen's canvas alone, with its scaler. A scene that makes the rest
// when the screen first opens makes the canvas with its own objects, so the
// canvas keeps its place among the scene's canvases of the same order (the
// lessons' among them): drawing and touches follow that place.
engine::ui::Canvas* MakeSettingsCanvas(engine::ui::CanvasScaler** scaler = nullptr);

// The view on `canvas` (one of MakeSettingsCanvas), or on a canvas of its own.
SettingsView BuildSettingsView(engine::ui::Canvas* canvas = nullptr);

// Hands the view to the screen: every field of the same name, the buttons'
// persistent listeners, and the language panel (a ScriptLocalize on the
// panel with the Facebook labels, the title, the current language and its
// flag). Leaves the screen closed.
void WireSettingScript(const SettingsView& view, SettingScript& screen);
// The same, as the screen opens: it stays as it is.
void WireSettingView(const SettingsView& view, SettingScript& screen);

// Puts the component that keeps the tracking-permission and Facebook buttons
// hidden on the screen's object, with the tracking button bound to it. The
// scenes that carry the settings screen call it after WireSettingScript.
void AddIdfaSettingsPopup(const SettingsView& view);

// Puts the component that shows and copies the player's id on the screen's
// object, with the id's button, text and note. The scenes that carry the
// settings screen call it after WireSettingScript.
void AddPlayfabIdView(const SettingsView& view);

}  // namespace settingscene
