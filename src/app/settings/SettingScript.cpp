/*
 * Runs the settings screen from opening to closing: enabling the component builds its objects if
 * needed and OpenScreen brings each widget in line with the saved settings and the current state,
 * Update keeps the log-in labels current, and CloseScreen ends by disabling the component. Button
 * handlers change Global's saved switches and the sound sources directly and reach other features
 * through contracts. A reset is split in two: ConfirmReset sets the flags and shows the curtain,
 * then a delayed call by name starts the wipe. The static flags and language outlive the
 * component, and the run links at the top read them from there.
 */
#include "app/settings/SettingScript.h"

#include <string>

#include "app/localisation/ScriptLocalize.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/settings/SettingScriptDetail.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelScreen.h"
#include "contracts/PauseScreen.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/StreetIds.h"
#include "contracts/events/MergeEvent.h"
#include "core/app/BuildInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Utf8.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using engine::GameObject;
using engine::Ref;
using namespace settings_detail;

namespace {

// The links served for the whole run: they answer from the statics, so a
// reset's flags survive the scene loads between the settings and their
// readers (the agreement scene, the next main menu).
class SettingScriptRunLinks final : public contracts::Settings {
 public:
  bool isLanguagereset() override { return SettingScript::isLanguagereset; }
  void set_isLanguagereset(bool value) override { SettingScript::isLanguagereset = value; }
  bool isReset() override { return SettingScript::isReset; }
  void set_isReset(bool value) override { SettingScript::isReset = value; }
  GameObject* closedClouds() override {
    SettingScript* screen = SettingScript::instance();
    return screen ? screen->closedClouds.get() : nullptr;
  }
  void SetLanguage() override { SettingScript::SetLanguage(); }

  // The current screen's sound marks, for the host's sound check.
  GameObject* bgMusicOn() override { return Mark(&SettingScript::bgMusicOn); }
  GameObject* bgMusicOff() override { return Mark(&SettingScript::bgMusicOff); }
  GameObject* sfxOn() override { return Mark(&SettingScript::sfxOn); }
  GameObject* sfxOff() override { return Mark(&SettingScript::sfxOff); }

  // The settings screen on the host's object, for the pause screen.
  bool enabled() override {
    SettingScript* settings = OnHost();
    return settings && settings->enabled();
  }
  void set_enabled(bool value) override {
    if (SettingScript* settings = OnHost()) settings->set_enabled(value);
  }
  void OnSettingsBack() override {
    if (SettingScript* settings = OnHost()) settings->OnSettingsBack();
  }

 private:
  // Takes the mark as a pointer to member, so the four sound accessors share one check for a
  // missing screen.
  static GameObject* Mark(Ref<GameObject> SettingScript::*mark) {
    SettingScript* screen = SettingScript::instance();
    return screen ? (screen->*mark).get() : nullptr;
  }

  // Null while there is no host, or its object carries no settings.
  static SettingScript* OnHost() {
    // Looks on the host's own object instead of using instance(), so the pause screen's calls
    // reach the settings that sit beside the current MenuSystem.
    MenuSystem* host = MenuSystem::instance();
    return engine::IsAlive(host) ? host->gameObject()->GetComponent<SettingScript>() : nullptr;
  }
};

// Black texts on the greyed Facebook button over a paused level, white otherwise.
constexpr engine::Color kBlackText{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhiteText{1.0f, 1.0f, 1.0f, 1.0f};

void SetTextColour(const Ref<GameObject>& label, engine::Color colour) {
  if (!label) return;
  if (auto* text = label->GetComponent<engine::ui::Text>()) text->set_color(colour);
}

engine::ui::Image* LookOf(engine::Component* widget) {
  return engine::IsAlive(widget) ? widget->GetComponent<engine::ui::Image>() : nullptr;
}

// The store screen (a screen state of the host) is the one enabled.
bool IsStoreEnabled() {
  // The first state with the store's ID decides; without a host or such a state the store counts
  // as closed, and the close button then plays its tap.
  MenuSystem* host = MenuSystem::instance();
  if (!host) return false;
  for (const Ref<MenuState>& state : host->states)
    if (state && state->stateID == StateID::StoreMenuState) return state->enabled();
  return false;
}

}  // namespace

// --- Statics -----------------------------------------------------------------------------

SettingScript* SettingScript::instance(const engine::SourceLocation& caller) {
  return engine::NoteIfMissing<SettingScript>(instance_.get(), "SettingScript::instance", caller);
}

void SettingScript::InstallRunLinks() {
  // Without a current engine there is nowhere to install the links, so the call does nothing;
  // Awake calls it again for every screen.
  engine::Engine* e = engine::Engine::TryCurrent();
  if (!e) return;
  // The run's answer stands beneath any installed service (a feature, a
  // test's recorder), whenever either came; one already installed keeps its
  // place.
  if (!dynamic_cast<SettingScriptRunLinks*>(e->FindStandIn<contracts::Settings>()))
    e->SetStandIn<contracts::Settings>(std::make_shared<SettingScriptRunLinks>());
  // The lambda reads the static each time it is called, so later language changes are seen without
  // installing it again. A provider set earlier is kept.
  if (!ScriptLocalize::languageSelected) ScriptLocalize::languageSelected = [] { return languageSelected; };
}

void SettingScript::ResetForTests() {
  languageSelected = Languages::ENGLISH;
  isReset = false;
  isLanguagereset = false;
  supportMailAddress.clear();
  privacyMailAddress.clear();
  // Only the statics go back; the installed run links stay and answer from the reset values.
  instance_ = nullptr;
}

void RegisterSettingScriptMethods() {
  using engine::MethodRegistry;
  // The strings are what scene buttons and Invoke look up, so renaming a method must leave them as
  // they are. ConfirmReset, for one, reaches the wipe through "OnClickReset".
  MethodRegistry::Register<SettingScript>("OnClickReset", &SettingScript::OnClickReset);
  MethodRegistry::Register<SettingScript>("OnClickConfirmDeleteProfile", &SettingScript::OnClickConfirmDeleteProfile);
  MethodRegistry::Register<SettingScript>("DisableDeleteProfilePopUp", &SettingScript::DisableDeleteProfilePopUp);
  MethodRegistry::Register<SettingScript>("CallFbLogOutConfirm", &SettingScript::CallFbLogOutConfirm);
  MethodRegistry::Register<SettingScript>("CallFbLogoutCancel", &SettingScript::CallFbLogoutCancel);
  MethodRegistry::Register<SettingScript>("ConfirmGplaySignOut", &SettingScript::ConfirmGplaySignOut);
  MethodRegistry::Register<SettingScript>("DisableGplayWarningPopup", &SettingScript::DisableGplayWarningPopup);
  MethodRegistry::Register<SettingScript>("OnClickLanguageChange", &SettingScript::OnClickLanguageChange);
  MethodRegistry::Register<SettingScript>("OnCloseLanguageSelectionPopUp",
                                          &SettingScript::OnCloseLanguageSelectionPopUp);
  MethodRegistry::Register<SettingScript>("CloseErrorPopUpForNoInternet", &SettingScript::CloseErrorPopUpForNoInternet);
  MethodRegistry::Register<SettingScript>("OnSettingsBack", &SettingScript::OnSettingsBack);
  MethodRegistry::Register<SettingScript>("CheckForFBLogin", &SettingScript::CheckForFBLogin);
  MethodRegistry::Register<SettingScript>("DisableFBRewardObjects", &SettingScript::DisableFBRewardObjects);
  MethodRegistry::Register<SettingScript>("DisableLoadingScreen", &SettingScript::DisableLoadingScreen);
}

// --- Life cycle -------------------------------------------------------------------------

SettingScript::SettingScript() { mailSubject = std::string(kDefaultSupportMailSubject); }

void SettingScript::Awake() {
  RegisterSettingScriptMethods();
  // The newest screen takes the place of any earlier one, even if that one still exists.
  instance_ = this;
  InstallRunLinks();
  // An address already set on the component wins over the program-wide one, which is copied here
  // once; changing the static later does not reach this screen.
  if (sendMailTo.empty()) sendMailTo = supportMailAddress;
  if (sendMailForGDPR.empty()) sendMailForGDPR = privacyMailAddress;

  // The screen starts closed; enabling the component opens it.
  set_enabled(false);
}

void SettingScript::OnDestroy() {
  // When a new screen woke before this one is destroyed, instance_ already points to the new one
  // and must not be cleared.
  if (instance_.get() == this) instance_ = nullptr;
}

void SettingScript::OnEnable() {
  // Has to come before OpenScreen: until the build has run the view fields are missing, and
  // OpenScreen would skip them all without a sign.
  BuildIfStillToBuild();
  OpenScreen();
}

void SettingScript::BuildIfStillToBuild() {
  if (!own_.build) return;
  // The builder is moved out and the member cleared before the call, so a nested call during the
  // build returns at once instead of building twice. The explicit null is needed because a
  // moved-from std::function has no guaranteed state, and built() tests it.
  std::function<void()> build = std::move(own_.build);
  own_.build = nullptr;
  build();
}

// Counterpart of the (false, false) call in OpenScreen. It sits here and not in CloseScreen so
// that it also runs when the pause screen disables the component through the links.
void SettingScript::OnDisable() { contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(true, false); }

// A log-in or log-out can complete while the screen is open, so the labels are compared with the
// services every frame.
void SettingScript::Update() { SyncSocialLabels(); }

// --- Opening ----------------------------------------------------------------------------

void SettingScript::OpenScreen() {
  // Over a paused level the Facebook flow cannot run.
  const bool paused = IsGamePause();
  // The button is found through its label's parent, so moving fbLogIn in the scene hierarchy would
  // change which object gets greyed.
  GameObject* facebookButton = fbLogIn ? fbLogIn->parentObject() : nullptr;
  if (engine::IsAlive(facebookButton)) {
    if (auto* button = facebookButton->GetComponent<engine::ui::Button>()) button->set_interactable(!paused);
    if (auto* look = facebookButton->GetComponent<engine::ui::Image>())
      look->set_sprite(paused ? greyButtonSprite : fbBlueButtonSprite);
  }
  SetTextColour(fbLogIn, paused ? kBlackText : kWhiteText);
  SetTextColour(fbLogOut, paused ? kBlackText : kWhiteText);

  CheckForFBLogin();
  SetShown(languageSelectionPopUp, false);
  SetShownWithParent(settingScreen.get(), true);

  if (bundleVersionCodeText) {
    // If the build information cannot be loaded, the text keeps what it showed before.
    if (std::optional<BuildInfo> build = BuildInfo::Load())
      bundleVersionCodeText->set_text(std::to_string(build->versionCode));
  }

  const StateID current = CurrentStateID();
  if (current == StateID::CitySelectionState) {
    Global::invokedFromState = "CitySelectionScreen";
  } else if (current == StateID::PauseMenuState) {
    Global::invokedFromState = "PauseMenuScreen";
  } else {
    Global::invokedFromState = StateIDName(current);
  }

  // The flag belongs to the component and is not cleared on closing, so reopening the same screen
  // sends nothing, while a screen created by a new scene sends the event again.
  if (!isSettingShownFired) {
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(kSettingsScreenShownEvent);
    isSettingShownFired = true;
  }

  if (ScriptLocalize* localize = ScriptLocalize::info.get()) localize->OnLocalize();

  // The saved name is mixed case, such as "English", and is turned to upper case to match
  // enumerators such as ENGLISH.
  if (std::optional<Languages> saved = ParseLanguages(engine::ui::utf8::ToUpper(Global::oldLanguageSelected())))
    languageSelected = *saved;
  // Both calls read languageSelected, so they have to follow the restore of the saved language.
  ApplyLanguageButtons();
  PlaceLanguageList();

  contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(false, false);

  // Neither the language nor the display name changes over a paused level.
  const bool onPauseScreen = current == StateID::PauseMenuState;
  if (engine::ui::Button* dropDown = dropDownButton.get()) {
    engine::ui::Image* look = LookOf(dropDown);
    // The sprite is taken only once. On a later opening the button may still wear the disabled
    // sprite from a paused level, and taking that would leave it looking disabled for good.
    if (!dropDownLookTaken_) {
      dropDownEnabledSprite_ = look ? look->sprite() : nullptr;
      dropDownLookTaken_ = true;
    }
    dropDown->set_interactable(!onPauseScreen);
    if (look) look->set_sprite(onPauseScreen ? dropDownDiableSprite : dropDownEnabledSprite_);
  }

  if (engine::ui::Button* edit = leaderBoardEditButton.get()) {
    // The edit button needs killSwitch() true and the profile button needs it false, so at most
    // one is offered. With it true and no league running, neither is.
    const bool offered =
        contracts::Get<contracts::Leagues>().IsRunning() && contracts::Get<contracts::Social>().killSwitch();
    SetShownWithParent(edit->gameObject(), offered);
    edit->set_interactable(!onPauseScreen);
    if (engine::ui::Image* look = LookOf(edit)) look->set_sprite(onPauseScreen ? greyButtonSprite : blueButtonSprite);
  }
  if (engine::ui::Button* profile = profileButton.get()) {
    const bool offered = !contracts::Get<contracts::Social>().killSwitch();
    // The order and the asymmetry matter because both buttons share a parent. The edit step above
    // may have hidden that parent, so an offered profile shows it again; a profile not offered
    // hides only itself, since hiding the parent would take the edit button with it.
    profile->gameObject()->SetActive(offered);
    if (offered) SetShownWithParent(profile->gameObject(), true);
    profile->set_interactable(!onPauseScreen);
    if (engine::ui::Image* look = LookOf(profile))
      look->set_sprite(onPauseScreen ? greyButtonSprite : blueButtonSprite);
  }
}

void SettingScript::ApplyLanguageButtons() {
  // Sprites are matched by index: with Spanish, index 3, the fourth button turns blue and the
  // others grey. Unset entries are skipped but still hold their index.
  const size_t selected = static_cast<size_t>(languageSelected);
  for (size_t i = 0; i < languageSelectionSprites.size(); ++i) {
    if (engine::ui::Image* button = languageSelectionSprites[i].get())
      button->set_sprite(i == selected ? blueButtonSprite : greyButtonSprite);
  }
}

void SettingScript::PlaceLanguageList() {
  if (!languageSelectScrollBarGrid) return;
  // French, index 4, is the last language that puts the list at -155; Indonesian, index 5, is the
  // first that puts it at 155.
  const bool firstRows = static_cast<int>(languageSelected) < 5;
  languageSelectScrollBarGrid->set_anchoredPosition({0.0f, firstRows ? kLanguageListTopY : kLanguageListBottomY});
}

// --- Each frame --------------------------------------------------------------------------

void SettingScript::SyncSocialLabels() {
  const bool loggedIn = contracts::Get<contracts::Social>().IsLoggedIn();
  // Worked out before the labels are switched, since afterwards they would agree with the state.
  // The log-in label is wrong when its visibility equals loggedIn: just after a log-in it is still
  // active while loggedIn is true, so the icon is placed again. On frames without a change the
  // icon is left alone.
  const bool facebookChanged =
      (fbLogIn && fbLogIn->activeSelf() == loggedIn) || (fbLogOut && fbLogOut->activeSelf() != loggedIn);
  SetShown(fbLogIn, !loggedIn);
  SetShown(fbLogOut, loggedIn);
  if (facebookChanged) CorrectFacebookIcon();

  const bool signedIn = contracts::Get<contracts::CloudSave>().IsSignedIn();
  // Only the sign-out label's appearance counts here; a sign-out of the game services does not
  // move the icon.
  const bool signOutAppears = signedIn && gpsLogOut && !gpsLogOut->activeSelf();
  SetShown(gpsLogIn, !signedIn);
  SetShown(gpsLogOut, signedIn);
  if (signOutAppears) CorrectFacebookIcon();
}

// --- Buttons ------------------------------------------------------------------------------

void SettingScript::OnClickSettingEvents(int buttonIndex) {
  switch (buttonIndex) {
    case 0:
      PlayTap();
      SetShown(resetConfirmScreen, true);
      break;
    case 1:
      SwitchMusic();
      break;
    case 2:
      SwitchSounds();
      break;
    case 3:
      // The store's HUD button closes the settings as it opens: its own tap is enough.
      CloseScreen(!IsStoreEnabled());
      break;
    case 4:
      PlayTap();
      SetShown(deleteProfilePopUp, true);
      break;
    default:
      break;
  }
}

void SettingScript::SwitchMusic() {
  PlayTap();
  // The old "on" value is the new mute value: music that was on gives mute true and is saved as
  // off.
  const bool mute = Global::isBGMusicOn();
  Global::set_isBGMusicOn(!mute);
  // The choice is saved above even without a SoundManager; only the immediate effect on the four
  // music sources is skipped, and a missing source does not stop the others.
  if (SoundManager* sound = SoundManager::instance()) {
    for (const Ref<engine::AudioSource>* source :
         {&sound->bgMusicSource, &sound->raceBgScore, &sound->raceRewardBgScore, &sound->partyBusBgSource}) {
      if (*source) (*source)->set_mute(mute);
    }
  }
  SetShown(bgMusicOff, mute);
  SetShown(bgMusicOn, !mute);
  contracts::Get<contracts::MergeEvent>().SetMuteValue(contracts::MergeSoundType::BG, mute);
}

void SettingScript::SwitchSounds() {
  PlayTap();
  // Works as in SwitchMusic: sounds that were on give mute true.
  const bool mute = Global::isSfxOn();
  Global::set_isSfxOn(!mute);
  SoundManager* sound = SoundManager::instance();
  if (sound && sound->sfxSource) sound->sfxSource->set_mute(mute);
  // The level's own effects stay muted while it is paused; the level
  // unmutes them when it resumes.
  if (sound && (mute || !IsPauseScreenCurrent())) sound->MuteAllSFXFromList(mute);
  SetShown(sfxOff, mute);
  SetShown(sfxOn, !mute);
  contracts::Get<contracts::MergeEvent>().SetMuteValue(contracts::MergeSoundType::OneShot, mute);
}

void SettingScript::CloseScreen(bool withTapSound) {
  // These popups are closed with the screen so that they are not still open the next time it is
  // shown.
  SetShown(resetConfirmScreen, false);
  SetShown(gPlayWarningPopup, false);
  if (withTapSound) PlayTap();
  contracts::Get<contracts::Social>().DisableNameboardPopup();
  // The league's name input opened from here goes with the screen.
  contracts::Get<contracts::Leagues>().CloseLeagueScreen();
  if (GameObject* screen = settingScreen.get()) {
    SetShownWithParent(screen, false);
    if (auto* animator = screen->GetComponent<engine::Animator>()) animator->Rebind();
  }
  // Over a level the pause menu has to be brought back, or the player would return to a paused
  // level without a menu.
  if (Global::isGamePlayState) {
    SetShownWithParent(contracts::Get<contracts::PauseScreen>().pauseMenu(), true);
    // The quests panel returns only with a host, after both onboardings, and in neither of the two
    // special modes; otherwise the contract is not even asked for it.
    const bool questsAllowed = MenuSystem::instance() && Global::isAchievementOnBoardingDone() &&
                               Global::isMissionOnBoardingDone() && !Global::isSuperChefGameMode &&
                               !Global::isPelbinEventGameMode;
    GameObject* quests = questsAllowed ? contracts::Get<contracts::LevelMapLive>().dailyQuestSystemScreen() : nullptr;
    if (engine::IsAlive(quests)) {
      quests->SetActive(true);
      if (auto* canvas = quests->GetComponent<engine::ui::Canvas>()) canvas->set_sortingOrder(kQuestsPanelSortingOrder);
    }
  }
  // Disabling comes last and leads to OnDisable, which tells the city map that the settings are
  // gone.
  set_enabled(false);
}

void SettingScript::OnClickResetConfirmEvent(int buttonIndex) {
  if (buttonIndex == 0) {
    ConfirmReset();
  } else if (buttonIndex == 1) {
    PlayTap();
    SetShown(resetConfirmScreen, false);
  }
}

void SettingScript::ConfirmReset() {
  PlayTap();
  // Both flags are set now, before the delayed wipe, and are statics so that they last into the
  // scenes that read and clear them.
  isReset = true;
  isLanguagereset = true;
  if (IsGamePause()) {
    contracts::LevelScreen& level = contracts::Get<contracts::LevelScreen>();
    SetShownWithParent(level.inGameHUD(), false);
    const bool chefMode = Global::isSuperChefGameMode || Global::isPelbinEventGameMode;
    // Only the HUD of the mode being played is hidden, either the chef one or the normal one.
    SetShownWithParent(chefMode ? level.superChefInGameHUD() : level.inGameGameplayHUD(), false);
    SetShownWithParent(level.gamePlay(), false);
  }
  SetShown(contracts::Get<contracts::CityMapLive>().menuHUD(), false);
  if (MenuSystem* host = MenuSystem::instance()) {
    SetShownWithParent(host->cloudObject.get(), true);
    host->CloudStateTransition(0);
  }
  // The reset screen is the single load request left standing; the other four are cleared so that
  // an earlier request cannot compete with it.
  Global::loadLevelResetScreen = true;
  Global::loadCitySelectionState = false;
  Global::loadInteriorUpgradeScreen = false;
  Global::loadExteriorUpgradeScreen = false;
  Global::loadLevelSelectionScreen = false;
  // The agreement is asked again after a reset from the settings.
  Global::set_IsAgreementPopUpShown(false);
  // Game time stands still over a paused level, so without this the wait started below would not
  // run out.
  engine::Time::set_timeScale(1.0f);
  // From the festival street the level numbers of the last street played come back.
  if (Global::cityID >= contracts::kFestivalStreet) Global::cityID = Global::LatestPlayedCityID();
  // Called by name, so it depends on the registration made in Awake. The method it reaches builds
  // the screen's objects first if they are still to be made.
  Invoke("OnClickReset", kResetDelaySeconds);
}

void SettingScript::DisableDeleteProfilePopUp() {
  PlayTap();
  SetShown(deleteProfilePopUp, false);
}

void SettingScript::CallFbLogOutConfirm() { contracts::Get<contracts::Social>().OnClickConfirmFBLogout(); }

void SettingScript::CallFbLogoutCancel() { contracts::Get<contracts::Social>().OnClickCancelFBLogout(); }

void SettingScript::ConfirmGplaySignOut() {
  PlayTap();
  // The labels are not touched here; SyncSocialLabels switches them once IsSignedIn answers false.
  contracts::Get<contracts::CloudSave>().SignOut();
  DisableGplayWarningPopup();
}

void SettingScript::DisableGplayWarningPopup() {
  PlayTap();
  SetShown(gPlayWarningPopup, false);
}

void SettingScript::OnClickLanguageChange() {
  PlayTap();
  // Placed again before showing, because the player may have scrolled the list since the screen
  // opened.
  PlaceLanguageList();
  SetShown(languageSelectionPopUp, true);
}

void SettingScript::OnCloseLanguageSelectionPopUp() {
  PlayTap();
  SetShown(languageSelectionPopUp, false);
}

void SettingScript::CloseErrorPopUpForNoInternet() {
  SetShown(errorPopUpForNoInternet, false);
  PlayTap();
}

void SettingScript::LeaderBoardEditClicked() { contracts::Get<contracts::Leagues>().EnableNameboardPopup(); }

void SettingScript::ProfileButtonClicked() {
  PlayTap();
  contracts::Social& social = contracts::Get<contracts::Social>();
  social.ProfileEntryTapped();
  social.ShowPopup(contracts::PlayerProfilePopup::ProfileSelectionScreen);
}

// --- Called by other features ----------------------------------------------------------

void SettingScript::OnSettingsBack() {
  // Each press of the back key closes one thing and returns. The checks run in a fixed order, with
  // popups owned by other features before this screen's own, so with both the language list and
  // the reset confirmation shown, the first press closes the list and the second the confirmation.
  MainMenuState* menu = MainMenuState::instance();
  if (menu && ShownInHierarchy(menu->notificationPopUp)) {
    menu->DisableNotificationPopUp();
    return;
  }
  if (contracts::Social& nameInput = contracts::Get<contracts::Social>(); nameInput.IsNameInputPopupShown()) {
    nameInput.DisableNameboardPopup();
    return;
  }
  // The league's name input (and its message of why it cannot open).
  if (contracts::Get<contracts::Leagues>().CloseLeagueScreen()) return;
  if (ShownInHierarchy(errorPopUpForNoInternet)) {
    CloseErrorPopUpForNoInternet();
    return;
  }
  if (ShownInHierarchy(deleteProfilePopUp)) {
    DisableDeleteProfilePopUp();
    return;
  }
  if (ShownInHierarchy(gPlayWarningPopup)) {
    DisableGplayWarningPopup();
    return;
  }
  if (ShownInHierarchy(languageSelectionPopUp)) {
    OnCloseLanguageSelectionPopUp();
    return;
  }
  if (ShownInHierarchy(resetConfirmScreen)) {
    PlayTap();
    SetShown(resetConfirmScreen, false);
    return;
  }
  // With no popup left, the key takes the same path as the close button, so the pause menu, the
  // quests panel and the tap sound are handled alike.
  OnClickSettingEvents(3);
}

void SettingScript::CheckForFBLogin() {
  // Runs at every opening, so the reward labels are hidden again on a new scene's screen once the
  // log-in flow has been launched.
  if (contracts::Get<contracts::Social>().launchedOnce()) DisableFBRewardObjects();
}

void SettingScript::DisableFBRewardObjects() {
  SetShown(fbCoinRewardObj, false);
  SetShown(fbGemRewardObj, false);
}
