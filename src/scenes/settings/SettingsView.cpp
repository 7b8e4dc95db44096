#include "scenes/settings/SettingsView.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/viewkit/ViewKit.h"

namespace settingscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The keys of the languages' names and their flags, in the order of Languages.
constexpr std::array<const char*, kLanguageCount> kLanguageKeys = {
    "english",  "chinese", "german",     "spanish", "french", "indonesian", "italian",
    "japanese", "korean",  "portuguese", "russian", "arabic", "hindi"};
constexpr std::array<const char*, kLanguageCount> kFlagSprites = {
    "Flag_English",    "Flag_Chinese", "Flag_German",   "Flag_Spanish", "Flag_French",
    "Flag_Indonesian", "Flag_Italian", "Flag_Japanese", "Flag_Korean",  "Flag_Portuguese",
    "Flag_Russian",    "Flag_Arabic",  "Flag_Hindi"};

inline constexpr engine::Color kRed{0.78f, 0.26f, 0.24f, 1.0f};

// The art of that name, or a flat colour until it exists: the screen swaps
// these looks, so they must differ even without art.
engine::SpritePtr Look(const std::string& name, engine::Rgba colour) {
  if (engine::SpritePtr art = engine::Sprites::Find(name)) return art;
  return std::make_shared<engine::Sprite>(name, std::make_shared<engine::Image>(4, 4, colour));
}

LabelStyle Style(int fontSize, ui::TextAnchor align = ui::TextAnchor::MiddleCenter, bool bold = false) {
  LabelStyle style;
  style.fontSize = fontSize;
  style.align = align;
  if (bold) style.style = ui::FontStyle::Bold;
  return style;
}

// A switch: a dark track with the on look (green) over the off look (grey).
struct SwitchParts {
  ui::Button* button = nullptr;
  GameObject* on = nullptr;
  GameObject* off = nullptr;
};

SwitchParts Switch(const std::string& name, Transform* panel, const std::string& labelKey, float y) {
  LocalisedLabel(name + "Label", panel, labelKey, {220, 56}, {-360, y}, Style(28, ui::TextAnchor::MiddleLeft, true));
  ui::Image* track = Panel(name + "Switch", panel, {170, 60}, {-150, y}, palette::kTrack);
  SwitchParts parts;
  parts.button = track->gameObject()->AddComponent<ui::Button>();
  parts.button->set_targetGraphic(track);
  ui::Image* on = Panel("On", T(track), {160, 50}, {}, palette::kGreen);
  LocalisedLabel("Label", T(on), "on", {150, 46}, {}, Style(24, ui::TextAnchor::MiddleCenter, true));
  ui::Image* off = Panel("Off", T(track), {160, 50}, {}, palette::kGrey);
  LocalisedLabel("Label", T(off), "off", {150, 46}, {}, Style(24, ui::TextAnchor::MiddleCenter, true));
  off->gameObject()->SetActive(false);
  parts.on = on->gameObject();
  parts.off = off->gameObject();
  return parts;
}

// A question popup: title, text and two answer buttons.
struct QuestionParts {
  GameObject* root = nullptr;
  ui::Button* yes = nullptr;
  ui::Button* no = nullptr;
};

QuestionParts Question(const std::string& name, Transform* parent, const std::string& titleKey,
                       const std::string& textKey, const std::string& yesKey, engine::Color yesColour) {
  Popup popup = MakePopup(name, parent, {660, 380});
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, titleKey, {600, 60}, {0, 130}, Style(36, ui::TextAnchor::MiddleCenter, true));
  LocalisedLabel("Text", panel, textKey, {600, 130}, {0, 25}, Style(26));
  QuestionParts parts;
  parts.root = popup.root;
  parts.yes = TextButton("YesButton", panel, yesKey, {240, 72}, {-140, -120}, yesColour, 28);
  parts.no = TextButton("NoButton", panel, "no", {240, 72}, {140, -120}, palette::kGrey, 28);
  return parts;
}

void BuildSwitchesAndLanguage(SettingsView& v, Transform* panel) {
  SwitchParts music = Switch("Music", panel, "music", 170);
  v.musicButton = music.button;
  v.bgMusicOn = music.on;
  v.bgMusicOff = music.off;
  SwitchParts sounds = Switch("Sounds", panel, "sounds", 90);
  v.soundButton = sounds.button;
  v.sfxOn = sounds.on;
  v.sfxOff = sounds.off;

  LocalisedLabel("LanguageLabel", panel, "language", {220, 56}, {-360, 10},
                 Style(28, ui::TextAnchor::MiddleLeft, true));
  ui::Image* dropDown = Panel("DropDownButton", panel, {230, 64}, {-120, 10}, palette::kPanelLight);
  v.dropDownButton = dropDown->gameObject()->AddComponent<ui::Button>();
  v.dropDownButton->set_targetGraphic(dropDown);
  v.currentFlag = Picture("Flag", T(dropDown), kFlagSprites[0], {56, 38}, {-75, 0});
  v.currentLanguage =
      Label("CurrentLanguage", T(dropDown), {150, 56}, {30, 0}, Style(24, ui::TextAnchor::MiddleCenter, true));
  v.dropDownDiableSprite = Look("DropDown_Disabled", {92, 96, 106, 255});

  v.supportButton = TextButton("SupportButton", panel, "contactSupport", {400, 64}, {-230, -80}, palette::kBlue, 26);
}

void BuildSocial(SettingsView& v, Transform* panel) {
  // The Facebook button: the icon beside the label shown, the first log-in's
  // rewards at its right end.
  ui::RectTransform* fbParent = Node("FBButton_parent", panel, {400, 72}, {230, 170});
  v.fbButtonParent = fbParent->gameObject();
  ui::Image* fbFace = Panel("FacebookButton", T(fbParent), {400, 72}, {}, {1, 1, 1, 1});
  fbFace->set_sprite(v.fbBlueButtonSprite);
  v.facebookButton = fbFace->gameObject()->AddComponent<ui::Button>();
  v.facebookButton->set_targetGraphic(fbFace);
  v.fbImage = Picture("FacebookIcon", T(fbFace), "Icon_Facebook", {40, 40}, {-45.4f, 1})->gameObject();
  // The labels leave the button's left end to the icon, which the language
  // panel sets just left of the words shown.
  v.fbLogInText = Label("FbLogIn", T(fbFace), {280, 60}, {40, 0}, Style(26, ui::TextAnchor::MiddleCenter, true));
  v.fbLogOutText = Label("FbLogOut", T(fbFace), {280, 60}, {40, 0}, Style(26, ui::TextAnchor::MiddleCenter, true));
  v.fbLogIn = v.fbLogInText->gameObject();
  v.fbLogOut = v.fbLogOutText->gameObject();
  v.fbLogOut->SetActive(false);
  // The first log-in's rewards: a badge standing on the button's top edge,
  // clear of its label.
  // Its amounts at 26 units: a small window draws the settings at about half
  // size, and they still read at 12 pixels there.
  ui::Image* rewards = Badge("FbRewards", T(fbFace), {200, 38}, {100, 56});
  ui::RectTransform* coins = Node("FbCoinReward", T(rewards), {96, 36}, {-48, 0});
  Picture("Icon", T(coins), "Icon_Coin", {28, 28}, {-30, 0});
  v.fbCoinRewardText = Label("Amount", T(coins), {62, 34}, {16, 0}, Style(26, ui::TextAnchor::MiddleLeft, true), "500");
  // The coins go with the badge's plate: once the first log-in has paid, no
  // empty plate stays over the button.
  v.fbCoinRewardObj = rewards->gameObject();
  ui::RectTransform* gems = Node("FbGemReward", T(rewards), {96, 36}, {48, 0});
  Picture("Icon", T(gems), "Icon_Gem", {28, 28}, {-30, 0});
  v.fbGemRewardText = Label("Amount", T(gems), {62, 34}, {16, 0}, Style(26, ui::TextAnchor::MiddleLeft, true), "10");
  v.fbGemRewardObj = gems->gameObject();
  // The hint that a log-in keeps the progress belongs to the button: it goes
  // with the button's container when that is hidden.
  // As wide as the panel leaves it: the longer translations (the German)
  // shrank under 12 pixels on a small window at the button's width.
  v.fbLoginSaveDataText = LocalisedLabel("FbLoginSaveData", T(fbParent), "fbLoginSaveData", {510, 36}, {0, -58},
                                         Style(22, ui::TextAnchor::MiddleCenter));

  ui::Image* gpFace = Panel("GooglePlayButton", panel, {400, 72}, {230, 50}, palette::kGreen);
  v.googlePlayButton = gpFace->gameObject()->AddComponent<ui::Button>();
  v.googlePlayButton->set_targetGraphic(gpFace);
  Picture("GooglePlayIcon", T(gpFace), "Icon_GooglePlayGames", {44, 44}, {-150, 0});
  v.gpsLogIn =
      LocalisedLabel("GpsLogIn", T(gpFace), "signIn", {280, 60}, {25, 0}, Style(26, ui::TextAnchor::MiddleCenter, true))
          ->gameObject();
  v.gpsLogOut = LocalisedLabel("GpsLogOut", T(gpFace), "signOut", {280, 60}, {25, 0},
                               Style(26, ui::TextAnchor::MiddleCenter, true))
                    ->gameObject();
  v.gpsLogOut->SetActive(false);

  // The tracking-permission button: an icon button below the name button.
  v.idfaButtonParent = Node("IdfaButtonParent", panel, {400, 56}, {230, -100});
  ui::Image* idfaFace = Panel("IdfaButton", T(v.idfaButtonParent), {400, 56}, {}, palette::kBlue);
  v.idfaButton = idfaFace->gameObject()->AddComponent<ui::Button>();
  v.idfaButton->set_targetGraphic(idfaFace);
  Picture("IdfaIcon", T(idfaFace), "Icon_Lock", {40, 40}, {});

  ui::RectTransform* editParent = Node("LeaderBoardEditParent", panel, {400, 64}, {230, -30});
  v.leaderBoardEditButton =
      TextButton("LeaderBoardEditButton", T(editParent), "editName", {400, 64}, {}, {1, 1, 1, 1}, 26);
  v.leaderBoardEditButton->GetComponent<ui::Image>()->set_sprite(v.blueButtonSprite);
  v.profileButton = TextButton("PlayerProfileButton", T(editParent), "profileTitle", {400, 64}, {}, {1, 1, 1, 1}, 26);
  v.profileButton->GetComponent<ui::Image>()->set_sprite(v.blueButtonSprite);
  v.profileButton->gameObject()->SetActive(false);
}

void BuildLanguageList(SettingsView& v, Transform* screen) {
  Popup popup = MakePopup("LanguageSelectionPopUp", screen, {720, 500});
  v.languageSelectionPopUp = popup.root;
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, "selectLanguage", {560, 60}, {0, 205}, Style(34, ui::TextAnchor::MiddleCenter, true));
  v.languageCloseButton = CloseCross(popup.panel);

  // The content is 310 units taller than the view: at y -155 the first rows
  // show, at 155 the last.
  ui::RectTransform* viewport = Node("Viewport", panel, {660, 340}, {0, -40});
  viewport->gameObject()->AddComponent<ui::RectMask2D>();
  // An invisible surface under the rows, so a drag or the wheel between two
  // buttons still reaches the list.
  viewport->gameObject()->AddComponent<ui::Image>()->set_color(palette::kClear);
  v.languageSelectScrollBarGrid = Node("Grid", T(viewport), {660, 650}, {0, -155});
  auto* scroll = viewport->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = v.languageSelectScrollBarGrid;
  scroll->viewport = viewport;
  scroll->horizontal = false;
  scroll->scrollSensitivity = 90;  // a row per wheel notch

  for (int i = 0; i < kLanguageCount; ++i) {
    const float x = i % 2 == 0 ? -160.0f : 160.0f;
    const float y = 270.0f - 90.0f * static_cast<float>(i / 2);
    LanguageEntryView entry;
    entry.face = Panel(std::string("Language_") + kLanguageKeys[i], T(v.languageSelectScrollBarGrid), {300, 80}, {x, y},
                       {1, 1, 1, 1});
    entry.face->set_sprite(v.greyButtonSprite);
    entry.button = entry.face->gameObject()->AddComponent<ui::Button>();
    entry.button->set_targetGraphic(entry.face);
    entry.flag = Picture("Flag", T(entry.face), kFlagSprites[i], {64, 44}, {-100, 0});
    // The name takes the button's width right of the flag, so the longest
    // ("Bahasa Indonesia") keeps a size a player reads.
    entry.name = LocalisedLabel("Name", T(entry.face), kLanguageKeys[i], {214, 60}, {42, 0},
                                Style(26, ui::TextAnchor::MiddleCenter, true));
    v.languages.push_back(entry);
    v.languageSelectionSprites.push_back(entry.face);
    if (i < kLanguageCount - 1) v.languageFlags.push_back(engine::Sprites::Get(kFlagSprites[i]));
  }
}

void BuildPopups(SettingsView& v, Transform* screen) {
  QuestionParts reset =
      Question("ResetConfirmScreen", screen, "resetProgress", "resetConfirmText", "yes", palette::kOrange);
  v.resetConfirmScreen = reset.root;
  v.resetConfirmYesButton = reset.yes;
  v.resetConfirmNoButton = reset.no;

  QuestionParts remove = Question("DeleteProfilePopUp", screen, "deleteProfile", "deleteProfileText", "yes", kRed);
  v.deleteProfilePopUp = remove.root;
  v.deleteProfileConfirmButton = remove.yes;
  v.deleteProfileCancelButton = remove.no;

  QuestionParts signOut =
      Question("GPlayWarningPopup", screen, "googlePlayGames", "gPlaySignOutWarning", "signOut", palette::kOrange);
  v.gPlayWarningPopup = signOut.root;
  v.gPlaySignOutButton = signOut.yes;
  v.gPlayCancelButton = signOut.no;

  Popup offline = MakePopup("ErrorPopUpForNoInternet", screen, {600, 320});
  v.errorPopUpForNoInternet = offline.root;
  LocalisedLabel("Title", T(offline.panel), "oops", {540, 60}, {0, 105}, Style(36, ui::TextAnchor::MiddleCenter, true));
  LocalisedLabel("Text", T(offline.panel), "noInternetConnection", {540, 90}, {0, 15}, Style(28));
  v.errorPopUpOkButton = TextButton("OkButton", T(offline.panel), "ok", {240, 72}, {0, -100}, palette::kGreen, 28);
}

}  // namespace

ui::Canvas* MakeSettingsCanvas(ui::CanvasScaler** scaler) {
  ui::CanvasScaler* made = nullptr;
  ui::Canvas* canvas = RootCanvas(kSettingsCanvasName, kSettingsSortingOrder, &made);
  // Drawn at 0.75 at the least, so a portrait window shows the panel's
  // smallest line (the player's id, 24 units) at 12 pixels or more, as large
  // as the panel still shows whole.
  made->smallestScaleFactor = 0.75f;
  made->floorKeepsWhole = {1040, 720};
  if (scaler) *scaler = made;
  return canvas;
}

SettingsView BuildSettingsView(ui::Canvas* canvas) {
  engine::ConstructionScope scope;
  SettingsView v;
  v.blueButtonSprite = Look("Button_Blue", {59, 89, 153, 255});
  v.greyButtonSprite = Look("Button_Grey", {128, 132, 143, 255});
  v.fbBlueButtonSprite = Look("Button_FacebookBlue", {66, 103, 178, 255});

  v.rootCanvas = canvas ? canvas : MakeSettingsCanvas(&v.canvasScaler);
  if (canvas) v.canvasScaler = canvas->GetComponent<ui::CanvasScaler>();
  Transform* root = T(v.rootCanvas);

  v.settingScreenParent = Fill("SettingScreenParent", root)->gameObject();
  ui::Image* dim = Dimmer("SettingScreen", T(v.settingScreenParent));
  v.settingScreen = dim->gameObject();
  // Its rows end with the player's id, inside the panel; its close cross,
  // standing over the top corner, stays inside a 16:9 window.
  v.panel = Panel("Panel", T(dim), {1000, 690}, {}, palette::kPanel);
  Transform* panel = T(v.panel);
  v.title =
      LocalisedLabel("Title", panel, "settings", {600, 64}, {0, 297}, Style(44, ui::TextAnchor::MiddleCenter, true));
  v.closeButton = CloseCross(v.panel);

  BuildSwitchesAndLanguage(v, panel);
  BuildSocial(v, panel);

  v.resetButton = TextButton("ResetButton", panel, "resetProgress", {400, 64}, {-230, -160}, palette::kOrange, 26);
  v.deleteProfileButton = TextButton("DeleteProfileButton", panel, "deleteProfile", {400, 64}, {230, -160}, kRed, 26);
  LocalisedLabel("VersionLabel", panel, "version", {160, 40}, {-370, -222}, Style(24, ui::TextAnchor::MiddleRight));
  v.bundleVersionCodeText =
      Label("BundleVersionCode", panel, {120, 40}, {-225, -222}, Style(24, ui::TextAnchor::MiddleLeft, true));
  // The player's id on a line of its own, wide enough for an id of 32
  // characters after its caption; a tap copies it.
  ui::Image* idFace = Panel("PlayfabIdButton", panel, {900, 44}, {0, -268}, palette::kPanelLight);
  v.playfabIdButton = idFace->gameObject()->AddComponent<ui::Button>();
  v.playfabIdButton->set_targetGraphic(idFace);
  v.playfabIdText = Label("PlayfabIdText", T(idFace), {880, 44}, {}, Style(24, ui::TextAnchor::MiddleCenter));
  v.playfabIdCopied = LocalisedLabel("PlayfabIdCopied", panel, "idCopied", {300, 40}, {300, -222},
                                     Style(24, ui::TextAnchor::MiddleCenter, true))
                          ->gameObject();
  v.playfabIdCopied->SetActive(false);
  // The player id alone, on the panel's last line: the line above may show
  // the account's id instead.
  ui::RectTransform* userId = Node("UserIdDisplayer", panel, {960, 40}, {0, -317});
  v.userIdText = Label("UserIdText", T(userId), {620, 40}, {-90, 0}, Style(24, ui::TextAnchor::MiddleRight));
  v.userIdCopyButton = TextButton("UserIdCopyButton", T(userId), "copyId", {170, 40}, {310, 0}, palette::kBlue, 24);

  BuildLanguageList(v, T(v.settingScreen));
  BuildPopups(v, T(v.settingScreen));

  // Over everything of the canvas, outside the screen's parent.
  // They cover the window whatever the canvas's scale.
  ui::Image* clouds = Picture("ClosedClouds", root, "Cloud_Closed", {1280, 720});
  clouds->rectTransform()->set_anchorMin({0, 0});
  clouds->rectTransform()->set_anchorMax({1, 1});
  clouds->rectTransform()->set_sizeDelta({0, 0});
  v.closedClouds = clouds->gameObject();
  v.closedClouds->SetActive(false);

  v.settingScreen->SetActive(false);
  v.settingScreenParent->SetActive(false);
  return v;
}

}  // namespace settingscene
