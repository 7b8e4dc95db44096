/*
 * Runs the main menu screen and the widgets it shares with other screens: the coin and gem
 * counters, the text and notification popups, the level-up screens and the rate-us popup. Awake
 * publishes the object as contracts::MainMenu and watches the wallet, so other features reach it
 * through the contract and balance changes arrive at UpdateTreasury; OnDestroy undoes both. Much
 * of the behaviour depends on the menu system's current state ID. Closing a level-up screen
 * restores the map or result screen beneath it, moves the tutorial on and ends in the rate-us
 * check. The static flags dontUpdateHUD and shouldrateuspopupShown outlive a single menu object.
 */
#include "app/mainmenu/MainMenuState.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuService.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "content/bundles/BundleFetch.h"
#include "content/bundles/ContentLinks.h"
#include "content/bundles/Game.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelResult.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Text;

namespace {

// contracts::MainMenu as a main menu answers it: the registered state while it
// exists, and with no state (the run's stand-in) the static HUD flag alone.
// Weak: a destroyed state answers with nothing instead of dangling.
class MainMenuAnswer final : public contracts::MainMenu {
 public:
  explicit MainMenuAnswer(MainMenuState* state) : state_(state) {}

  void ShowPlayerLevelUp() override {
    // Started on the menu itself; the caller gets no routine back and does not wait for the
    // screen.
    if (MainMenuState* s = state_.get()) s->StartCoroutine(s->ShowPlayerLevelUp());
  }
  GameObject* rateUspopup() override { return state_ ? state_->rateUspopup.get() : nullptr; }
  // Letting go of a held counter draws the balance it held back.
  void set_dontUpdateHUD(bool value) override {
    // Must be read before the flag is overwritten. A change from true to false redraws the
    // counters; clearing a flag that is already clear draws nothing.
    const bool released = MainMenuState::dontUpdateHUD && !value;
    MainMenuState::dontUpdateHUD = value;
    if (released) UpdateTreasury();
  }

  MainMenuStateXpWidgets* xpWidgets() override { return state_.get(); }
  void UpdateTreasury() override {
    if (MainMenuState* s = state_.get()) s->UpdateTreasury();
  }
  void EnableCityBannerOnDisableCustom() override {
    if (MainMenuCityBanner* banner = Banner()) banner->OnDisableCustom();
  }
  void EnableCityBannerOnEnableCustom() override {
    if (MainMenuCityBanner* banner = Banner()) banner->OnEnableCustom();
  }

  GameObject* assetDownloadingScreen() override { return state_ ? state_->assetDownloadingScreen.get() : nullptr; }
  GameObject* assetDownloadingScreenWithInternet() override {
    return state_ ? state_->assetDownloadingScreenWithInternet.get() : nullptr;
  }
  GameObject* assetDownloadingScreenNoInternet() override {
    return state_ ? state_->assetDownloadingScreenNoInternet.get() : nullptr;
  }
  // The content controller passes a flag where the routine takes seconds.
  void OnClickPlayButton(bool flag) override {
    // True becomes a wait of 1.0 real second and false one of 0.0 before the screen changes.
    if (MainMenuState* s = state_.get()) s->StartCoroutine(s->OnClickPlayButton(flag ? 1.0f : 0.0f));
  }

 private:
  // The cast gives null both for an empty field and for a component without the banner interface,
  // so the two callers treat either case as having no banner.
  MainMenuCityBanner* Banner() const {
    MainMenuState* s = state_.get();
    return s ? dynamic_cast<MainMenuCityBanner*>(s->enablecityBanner.get()) : nullptr;
  }

  Ref<MainMenuState> state_;
};

using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;

GameObject* RootOf(const GameObject* go) {
  if (!engine::IsAlive(go)) return nullptr;
  engine::Transform* root = go->transform()->root();
  return root ? root->gameObject() : nullptr;
}

// A screen shown under a parent object: both together.
void SetActiveWithParent(GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  // The parent gets the same flag as the child, so hiding one screen also takes anything else
  // under that parent out of view.
  SetShown(ParentOf(go), on);
  go->SetActive(on);
}

void SetText(Text* label, const std::string& text) {
  // Null and destroyed labels are skipped, so callers can pass optional widgets without testing
  // them first.
  if (engine::IsAlive(label)) label->set_text(text);
}

StateID CurrentStateID() {
  MenuSystem* host = MenuSystem::instance();
  // Without a menu system the answer is NullStateID. It equals none of the screens tested below,
  // so such code takes its path for some other screen.
  return host ? host->currentStateID : StateID::NullStateID;
}

// What MenuSystem.CheckInternetConnection asks: the device's reachability,
// without a request.
bool IsOnline() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// Shows or hides the canvas of the current city map with its parent.
void SetCityMapScreen(bool on) { contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(on, false); }

// Street ids up to 23 are streets; 24 and above the festival truck.
bool OnNormalStreet() { return Global::cityID < contracts::kFestivalStreet; }

bool TutorialRuns() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying();
}

// The level-up lesson counts as done once the tutorial has recorded it, and
// always when the game has no tutorial: then nothing would ever record it,
// and the level-up screen could never be closed.
bool LevelUpLessonDone() {
  return Global::isLevelUpOnBoardingDone() || !contracts::Get<contracts::Tutorial>().Exists();
}

bool IsRunningStep(InGameBoardingIDs id) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // The step ID counts only while a tutorial plays; an ID left over from a finished one does not
  // match.
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == id;
}

void ShowTutorialStep(InGameBoardingIDs id) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // Raised before the step is displayed, so code that the display sets off already sees a running
  // tutorial.
  tutorial.set_onBoardingPlaying(true);
  tutorial.DisplayInGameOnBoarding(id);
}

void HideTutorialStep(InGameBoardingIDs id) { contracts::Get<contracts::Tutorial>().HideInGameOnBoarding(id); }

void SetResultOverlay(bool on) { SetShown(contracts::Get<contracts::LevelResult>().bgOverlay(), on); }

// The left-to-right look of a label, turned for Arabic.
void SetShapedText(Text* label, const std::string& text) {
  if (!engine::IsAlive(label)) return;
  if (Localization::IsArabicSelected()) {
    label->set_text(Localization::ArabicFix(text, false));
    // Only MiddleLeft is mirrored. Centred and right-aligned labels keep their alignment, so
    // showing a second Arabic text changes nothing more here.
    if (label->alignment() == engine::ui::TextAnchor::MiddleLeft)
      label->set_alignment(engine::ui::TextAnchor::MiddleRight);
    return;
  }
  label->set_text(text);
}

// The text as shown and its two right-to-left shaped forms.
bool IsFormOf(const std::string& shown, const std::string& text) {
  // Without this test an empty label would equal an empty translation and count as a match.
  if (text.empty()) return false;
  return shown == text || shown == Localization::ArabicFix(text, false) || shown == Localization::ArabicFix(text, true);
}

bool ContainsFormOf(const std::string& shown, const std::string& text) {
  // Searching for an empty string succeeds at position 0, so an empty translation would otherwise
  // be found in any title, and closing an ordinary notification would then reload the Splash
  // scene.
  if (text.empty()) return false;
  return shown.find(text) != std::string::npos || shown.find(Localization::ArabicFix(text, false)) != std::string::npos;
}

const char* Bool(bool b) { return b ? "True" : "False"; }

}  // namespace

// --- Statics ------------------------------------------------------------------------------------

MainMenuState* MainMenuState::instance(const engine::SourceLocation& caller) {
  // The caller's source location goes along with the pointer, so a missing menu can be traced to
  // the call that asked for it.
  return engine::NoteIfMissing<MainMenuState>(instance_.get(), "MainMenuState::instance", caller);
}

void MainMenuState::ResetForTests() {
  // These statics would otherwise carry over from one test's menu to the next.
  instance_ = nullptr;
  dontUpdateHUD = false;
  shouldrateuspopupShown = false;
}

// --- Life cycle -----------------------------------------------------------------------------------

void RegisterMainMenuStateMethods() {
  using engine::MethodRegistry;
  // Callers reach these methods by the quoted string, so renaming a method must leave its string
  // alone, or those callers no longer find it.
  MethodRegistry::Register<MainMenuState>("UpdateTreasury", &MainMenuState::UpdateTreasury);
  MethodRegistry::Register<MainMenuState>("DisableTextPopUp", &MainMenuState::DisableTextPopUp);
  MethodRegistry::Register<MainMenuState>("DisableNotificationPopUp", &MainMenuState::DisableNotificationPopUp);
  MethodRegistry::Register<MainMenuState>("ShowNoInternetPopup", &MainMenuState::ShowNoInternetPopup);
  MethodRegistry::Register<MainMenuState>("ShowNoInternetPopupGplay", &MainMenuState::ShowNoInternetPopupGplay);
  MethodRegistry::Register<MainMenuState>("ShowServerIssuePopUp", &MainMenuState::ShowServerIssuePopUp);
  MethodRegistry::Register<MainMenuState>("ShowIAPServerIssuePopUp", &MainMenuState::ShowIAPServerIssuePopUp);
  MethodRegistry::Register<MainMenuState>("OnClickRefresh", &MainMenuState::OnClickRefresh);
  MethodRegistry::Register<MainMenuState>("SettingTiptxt", &MainMenuState::SettingTiptxt);
  MethodRegistry::Register<MainMenuState>("OnTapOnBoarding", &MainMenuState::OnTapOnBoarding);
  MethodRegistry::Register<MainMenuState>("DisableLevelUpButton", &MainMenuState::DisableLevelUpButton);
  MethodRegistry::Register<MainMenuState>("DisableLevelUpScreen", &MainMenuState::DisableLevelUpScreen);
  MethodRegistry::Register<MainMenuState>("CheckForRateUsPopUp", &MainMenuState::CheckForRateUsPopUp);
}

void MainMenuState::Awake() {
  RegisterMainMenuStateMethods();
  if (cruiseRoyalObject) {
    // Stored only when a label was found, so a reference that is already set is not replaced with
    // null.
    if (Text* label = cruiseRoyalObject->GetComponent<Text>()) cruiseRoyalTextText = label;
  }
  instance_ = this;
  set_enabled(true);
  stateID = StateID::MainMenuState;
  backID = StateID::NullStateID;
  // Cached for the popup's layer changes. If the popup has no parent yet, DisplayNotificationPopUp
  // looks the canvas up again.
  if (GameObject* parent = ParentOf(notificationPopUp.get()))
    notificationPopUpCanvas = parent->GetComponent<engine::ui::Canvas>();

  own_.installed.Install<contracts::MainMenu>(std::make_shared<MainMenuAnswer>(this));
  // The counters follow the wallet for as long as the menu lives, also while
  // another screen is current: the HUD is shared by every screen of the scene.
  own_.walletWatch = engine::Connection(GameManagerWallet::Changed(), engine::Delegate<contracts::Currency>::Bind(
                                                                          this, &MainMenuState::OnBalanceChanged));
}

void MainMenuState::OnDestroy() {
  // A newer main menu may have taken the service over already.
  own_.installed.RemoveAll();
  // The delegate is bound to this object, so the watch has to end with it; a later balance change
  // must not call into a destroyed menu.
  own_.walletWatch.Disconnect();
}

void MainMenuState::OnBalanceChanged(contracts::Currency currency) {
  // UpdateTreasury draws coins and gems only, so a change in boosters has nothing to redraw.
  if (currency != contracts::Currency::Boosters) UpdateTreasury();
}

void InstallMainMenuForRun(engine::Engine& engine) {
  // Beneath the registered main menu's own answer; one already there keeps its place.
  if (dynamic_cast<MainMenuAnswer*>(engine.FindStandIn<contracts::MainMenu>())) return;
  // With a null menu the getters return null and the actions do nothing, while set_dontUpdateHUD
  // still writes the static flag.
  engine.SetStandIn<contracts::MainMenu>(std::make_shared<MainMenuAnswer>(nullptr));
}

void MainMenuState::OnEnable() {
  // From level 2 on, every enable marks the achievement lesson as done, which keeps
  // ContinueFirstStreetTutorial from starting it for a player past the first level.
  if (PlayerExperience::PL() > 1) {
    Global::set_canEnableDailyQuestIcon(true);
    Global::set_isAchievementOnBoardingDone(true);
  }
}

void MainMenuState::Start() {
  // The log-in is not tied to a scene or to play; the test further down holds back only the bundle
  // check and the lost-progress notice.
  if (Global::googleAutoLogin()) {
    contracts::Get<contracts::CloudSave>().LogIn();
    engine::Log::Info("GPLogin 2");
  }
  // Outside a level: a popup over a kitchen in play would stand in its way.
  if (!Global::isGamePlayState && engine::SceneManager::GetActiveScene().name() == "MainMenu") {
    StartCoroutine(FillObject(0.2f));
    TellOfLostProgress();
  }
}

// Asking uses the notice up, so this may be called only where the popup can really be seen. Start
// therefore calls it in the menu scene alone and outside play.
void MainMenuState::TellOfLostProgress() {
  // The store answers true only once, and remembers on disk that it did: the
  // player hears of it at the first menu after start-up and never again.
  if (!engine::PlayerPrefs::TakeLostProgressNotice()) return;
  engine::Log::Info("MainMenu: telling the player that saved progress was lost");
  DisplayNotificationPopUp(true, Localization::Get("oops"), Localization::Get("progressNotRecovered"));
}

// --- Screen state ---------------------------------------------------------------------------------

void MainMenuState::OnEnter() {
  // RandomTiptxt loops while the component is enabled, so this has to come before the routine
  // starts, or the loop would end at its first test.
  set_enabled(true);
  // OnExit clears the enabled flag but does not stop the routine. A loop still in its wait would
  // find the flag set again and run on beside the new one, changing the tip twice as often.
  if (own_.tipRotation) StopCoroutine(own_.tipRotation);
  own_.tipRotation = StartCoroutine(RandomTiptxt());

  contracts::Settings& settings = contracts::Get<contracts::Settings>();
  // Copied because the flag is cleared at the end of this method, so a reset shapes one entry
  // only. That entry shows the city map in place of the menu screen, hides the closed clouds and
  // skips HideCloud.
  const bool afterReset = settings.isReset();
  if (afterReset) {
    SetActiveWithParent(mainMenuScreen.get(), false);
    SetCityMapScreen(true);
    SetShown(settings.closedClouds(), false);
  } else {
    SetActiveWithParent(mainMenuScreen.get(), true);
    SetCityMapScreen(false);
  }

  Global::set_gameStartTime(engine::Time::time());

  contracts::ScreenHost& host = contracts::Get<contracts::ScreenHost>();
  host.SetCloudTrigger("CloudClose");
  if (!afterReset) host.HideCloud();
  settings.set_isReset(false);
}

void MainMenuState::OnExit() {
  set_enabled(false);
  // A menu without a screen object has nothing to hide, and the map canvas is then left as it is.
  if (mainMenuScreen) {
    SetActiveWithParent(mainMenuScreen.get(), false);
    SetCityMapScreen(true);
  }
}

// --- Tips -------------------------------------------------------------------------------------------

engine::Routine MainMenuState::RandomTiptxt() {
  // Tested between waits, so after OnExit the loop ends at its next wake-up, up to kTipSeconds
  // later, and not at once.
  while (enabled()) {
    SettingTiptxt();
    co_yield engine::WaitForSeconds(kTipSeconds);
  }
}

void MainMenuState::SettingTiptxt() {
  const int count = static_cast<int>(loadingTextData.Tips.size());
  const int n = GetRandomNo(0, count);
  // Without tips the authored text stays.
  if (n < 0) return;
  SetText(tiptxt.get(), TipPicker::TipText(n));
}

int MainMenuState::GetRandomNo(int min, int max) {
  const int count = static_cast<int>(loadingTextData.Tips.size());
  return tipPicker.GetRandomNo(min, max, count);
}

// --- Start-up ----------------------------------------------------------------------------------------

engine::Routine MainMenuState::FillObject(float time, float start, float target) {
  // Comes before the loop below, which compares the saved versions and download flags held in
  // Global.
  Global::LoadCityDetails();
  const int outdated = Game::GetNumberOfBundlesToBeUpdated();
  Global::noOfAssetBundleNeedsToBeUpdated = outdated;
  Game::downloadCounter = outdated;

  Game* game = Game::instance();
  // The loop indexes several lists with one number, so the shortest sets the bound. With 6 current
  // versions, 4 implemented cities, 5 saved versions and 6 download flags the smallest of 6, 5, 5
  // and 6 is 5, and i runs from 0 to 4.
  const int streets =
      std::min({static_cast<int>(Game::bundleVersion.size()), Global::totalCitiesImplemented + 1,
                static_cast<int>(Global::bundleVersion.size()), static_cast<int>(Global::citiesDownloaded.size())});
  for (int i = 0; i < streets; ++i) {
    // A bundle is stale only when its street was downloaded and its saved version differs from the
    // current one; other streets keep their files.
    if (Game::bundleVersion[i] == Global::bundleVersion[i] || !Global::citiesDownloaded[i]) continue;
    const std::string name = game ? game->bundleFileName[i] : Game::BundleFileNameOf(i);
    // PersistentFile refuses names that would leave the data folder.
    const std::string path = content_bundles::PersistentFile(name);
    if (path.empty() || !engine::File::Exists(path)) continue;
    engine::File::Delete(path);
    SetActiveWithParent(assetDownloadingScreen.get(), true);
    // The two panels take opposite values of one answer, so exactly one is asked to show. Asking
    // twice could give two different answers if the connection changed in between.
    const bool online = IsOnline();
    SetShown(assetDownloadingScreenWithInternet.get(), online);
    SetShown(assetDownloadingScreenNoInternet.get(), !online);
    SetCityMapScreen(false);
  }

  if (game) game->CheckDownloading();
  co_yield engine::WaitForSecondsRealtime(time);
  // Fetched again because the controller may have been destroyed during the wait, which would
  // leave the pointer from before it dangling.
  if (Game* controller = Game::instance()) StartCoroutine(controller->DisableLoadingBG());
}

engine::Routine MainMenuState::OnClickPlayButton(float time) {
  // The figures are recalculated and put on the HUD before the wait, so they are current while the
  // menu is still in view.
  PlayerExperience::CalculatePlayerExperience();
  PlayerExperience::SetHUDValue();
  co_yield engine::WaitForSecondsRealtime(time);

  // The flags are tested in a fixed order and the first one set wins: interior upgrade, exterior
  // upgrade, level selection. With the interior and level flags both set, the interior screen
  // opens; with none set, the city selection does.
  StateID next = StateID::CitySelectionState;
  if (Global::loadInteriorUpgradeScreen)
    next = StateID::UpgradeMenuState;
  else if (Global::loadExteriorUpgradeScreen)
    next = StateID::ExteriorUpgradeState;
  else if (Global::loadLevelSelectionScreen)
    next = StateID::LevelSelectionState;
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(next, false);
}

// --- Treasury -----------------------------------------------------------------------------------------

void MainMenuState::UpdateTreasury() {
  const std::string coins = std::to_string(GameManagerWallet::TC());
  const std::string gems = std::to_string(GameManagerWallet::TG());
  const StateID current = CurrentStateID();

  // The hold covers the shared HUD and the refill popup. The converter's and the casino's own
  // counters below are written even while it is on.
  if (!dontUpdateHUD) {
    SetText(menuHudTotalCoins.get(), coins);
    SetText(menuHudTotalGolds.get(), gems);
    if (MenuSystem::instance() && current == StateID::InGameState) SetText(refillPopupTotalGolds.get(), gems);
  }
  if (current == StateID::SlotMachineState) {
    SetText(slotMachineState.coinText.get(), coins);
    SetText(slotMachineState.gemText.get(), gems);
  }
  if (current == StateID::CasinoState) {
    SetText(casinoState.coinText.get(), coins);
    SetText(casinoState.gemText.get(), gems);
  }
}

// Any widget may be missing: the bar is tested here and the labels inside SetText.
void WriteScreenHud(const ScreenHudWidgets& hud) {
  const int xp = PlayerExperience::PX();
  const int target = PlayerExperience::target;
  // A target of zero or less cannot be divided by, so the bar is then full with any experience and
  // empty with none. Otherwise it shows the share reached: 50 of 200 gives 0.25.
  if (engine::IsAlive(hud.xpBar))
    hud.xpBar->set_fillAmount(target <= 0 ? (xp > 0 ? 1.0f : 0.0f)
                                          : static_cast<float>(xp) / static_cast<float>(target));
  SetText(hud.xpLevel, std::to_string(PlayerExperience::PL()));
  SetText(hud.xpProgress, std::to_string(xp) + " / " + std::to_string(target));
  SetText(hud.coins, std::to_string(GameManagerWallet::TC()));
  SetText(hud.gems, std::to_string(GameManagerWallet::TG()));
  // The shared counters are refreshed too, and they respect dontUpdateHUD, while the coin and gem
  // labels written just above do not.
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
}

// --- Text popup -----------------------------------------------------------------------------------------

bool MainMenuState::IsNotEnoughCurrencyText(const std::string& text) const {
  // The message is recognised by its wording alone, compared with the current translations.
  // Callers must pass the translated text whole: with a word added it counts as an ordinary
  // message.
  if (text.empty()) return false;
  return IsFormOf(text, Localization::Get("notEnoughCoins")) || IsFormOf(text, Localization::Get("notEnoughGems"));
}

// A text saying that coins or gems are short has three outcomes. A store opens and the popup is
// left untouched; or, offline, the popup is forced on; or the arguments are used as given. Any
// other text goes straight to the last case.
void MainMenuState::DisplayTextPopUp(bool show, const std::string& textToDisplay, bool placeButton, int okButtonIndex) {
  if (IsNotEnoughCurrencyText(textToDisplay)) {
    contracts::Store& store = contracts::Get<contracts::Store>();
    MenuSystem* host = MenuSystem::instance();
    const bool storeScreen = host && host->HasState(StateID::StoreMenuState);
    // The mini store variant sells instead of telling, where a mini store or
    // a store screen is there to sell, each headed by what is short; without
    // either the player is told.
    if (contracts::Get<contracts::Session>().isMiniStoreEnabled() && (store.IsMiniStoreEnabled() || storeScreen)) {
      if (store.IsMiniStoreEnabled()) {
        store.DisplayMiniStore();
      } else {
        // The host cannot be null here: without a mini store the test above passed only through
        // storeScreen, which needs a host.
        host->changeState(StateID::StoreMenuState, true);
        store.OnClickChooseInApp(1);
        // One comparison is enough, since only the coin and gem messages get this far; whatever is
        // not the coin text is the gem text.
        store.HeadStoreWith(IsFormOf(textToDisplay, Localization::Get("notEnoughCoins")) ? "notEnoughCoins"
                                                                                         : "notEnoughGems");
      }
      return;
    }
    // The flag stays set until DisableTextPopUp or a level-up clears it, so repeated offline
    // attempts force the popup once. A call with show false and button 2 then still opens the
    // popup, with button 0.
    if (!IsOnline() && !xForLooping) {
      // Offline the player must see why the purchase failed, once, whatever was asked.
      xForLooping = true;
      show = true;
      placeButton = true;
      okButtonIndex = 0;
    }
  }

  if (show) SetText(popupText.get(), textToDisplay);
  // All buttons go off first, so a button left from an earlier message cannot stand beside the one
  // asked for.
  for (const Ref<GameObject>& button : textPopUpOkButtons) SetShown(button.get(), false);
  if (placeButton) {
    // Tested as a signed number, because -1 cast to size_t would become a huge index. With three
    // buttons 0 to 2 are accepted; for 3 or -1 the error is logged and the popup opens without a
    // button.
    if (okButtonIndex >= 0 && okButtonIndex < static_cast<int>(textPopUpOkButtons.size())) {
      SetShown(textPopUpOkButtons[static_cast<size_t>(okButtonIndex)].get(), true);
    } else {
      engine::Log::Error("DisplayTextPopUp: no OK button " + std::to_string(okButtonIndex) + " of " +
                         std::to_string(textPopUpOkButtons.size()));
    }
  }
  SetShown(textPopUp.get(), show);
  Global::ctaSource = "";
}

void MainMenuState::OfferSeasonalDeal(const std::string& closedText) {
  // Cleared at the start, so closing an unrelated message does not leave the mark of an earlier
  // currency message behind.
  isNotEnoughCurrencyPitch = false;
  if (!IsNotEnoughCurrencyText(closedText)) return;
  // Set before the popup opens: the offer popup reads it to record how it was reached.
  isNotEnoughCurrencyPitch = true;
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // From here the first offer that applies wins and the method returns, so one closed message
  // opens at most one offer. In the two day-based tests -1 means that no offer day is running.
  if (offers.IsTriggerConditionReachedForThanksGivingEvent() && !Global::IsThanksGivingOfferCooldownPeriodOn()) {
    offers.DisplayThanksGivingPopUp();
    return;
  }
  if (offers.IsTriggerConditionReachedForCyberMondayEvent()) {
    offers.DisplayCyberMondayPopUp();
    return;
  }
  if (offers.GetChristmasOfferDay() != -1) {
    offers.DisplayChristmasOfferPopUp();
    return;
  }
  if (offers.GetChineseNewYearOfferDay() != -1) {
    offers.DisplayChineseOfferPopUp();
    return;
  }
  // No offer opened, so the mark must not stay for an offer popup reached later by another way.
  isNotEnoughCurrencyPitch = false;
}

void MainMenuState::DisableTextPopUp() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // The label still holds the message being closed, and its wording decides whether an offer
  // follows.
  OfferSeasonalDeal(popupText ? popupText->text() : std::string());

  (instance() ? instance() : this)->xForLooping = false;
  // An empty text does not count as a currency message, so this call cannot open a store or force
  // the popup back on; it goes straight to hiding.
  DisplayTextPopUp(false, "", false, 0);

  const StateID current = CurrentStateID();
  if (current == StateID::CitySelectionState) {
    if (contracts::Offers& pitch = contracts::Get<contracts::Offers>(); pitch.isOfferTimerEnded()) {
      contracts::Get<contracts::CityMapLive>().ShowAllLevelsCompletePopUp();
      pitch.CheckOfferPackTriggerCondition();
    }
  } else {
    contracts::UpgradeScreens& upgrades = contracts::Get<contracts::UpgradeScreens>();
    SetShown(upgrades.exteriorStoreOkButton(), false);
    SetShown(upgrades.kitchenStoreOkButton(), false);
  }
  if (current == StateID::InGameState) {
    // In a level, closing the popup sets the game running at normal speed again. The effects are
    // unmuted only when the player has them switched on.
    engine::Time::set_timeScale(1.0f);
    if (Global::isSfxOn()) {
      if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(false);
    }
  }
}

// --- Notification popup -----------------------------------------------------------------------------------

void MainMenuState::DisplayNotificationPopUp(bool show, const std::string& notifyTitle, const std::string& notifyText) {
  if (!notificationPopUpCanvas) {
    if (GameObject* parent = ParentOf(notificationPopUp.get()))
      notificationPopUpCanvas = parent->GetComponent<engine::ui::Canvas>();
  }
  if (engine::ui::Canvas* canvas = notificationPopUpCanvas.get()) {
    // Over the converter's wheel, which draws on a layer of its own.
    if (CurrentStateID() == StateID::SlotMachineState) {
      canvas->set_sortingLayerName("Fortune Wheel");
      canvas->set_sortingOrder(7);
    } else {
      canvas->set_sortingLayerName("CanvasLayer");
      canvas->set_sortingOrder(103);
    }
  }
  // Texts are written only when showing, so the empty strings passed on closing do not blank the
  // labels.
  if (show) {
    SetShapedText(notificationTitleText.get(), notifyTitle);
    SetShapedText(notificationText.get(), notifyText);
  }
  SetShown(notificationPopUp.get(), show);
}

void MainMenuState::DisableNotificationPopUp() {
  const std::string title = notificationTitleText ? notificationTitleText->text() : std::string();
  // The title is the only sign of which notice is being closed. A maintenance notice leads back to
  // the Splash scene, and none of the ordinary closing steps below run. Containment is enough, so
  // a title with more words around the phrase still counts.
  if (ContainsFormOf(title, Localization::Get("maintenanceTime"))) {
    Global::m_bIsRefreshFromSettings = true;
    Global::previousSceneName = "";
    engine::SceneManager::LoadScene("Splash");
    return;
  }

  contracts::CityMapLive& map = contracts::Get<contracts::CityMapLive>();
  // Here the level map handles the tap. The method returns before the offline flag is cleared and
  // before the popup is hidden, leaving both to the code behind that call.
  if (!IsOnline() && CurrentStateID() == StateID::LevelSelectionState && map.challengeOfflinePopupActive()) {
    contracts::Get<contracts::LevelMapLive>().OnClickLevelSelectionEvents(3);
    return;
  }

  map.set_challengeOfflinePopupActive(false);
  // Cloud save is told of the tap only when a loading screen was really visible and has just been
  // taken down.
  if (GameObject* loading = map.loadingScreen(); ShownInHierarchy(loading)) {
    loading->SetActive(false);
    contracts::Get<contracts::CloudSave>().set_clickNoInternet(true);
  }
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  DisplayNotificationPopUp(false, "", "");
  UpdateTreasury();
}

void MainMenuState::ShowNoInternetPopup() {
  DisplayNotificationPopUp(true, Localization::Get("oops"), Localization::Get("checkInternetConnection2"));
}

void MainMenuState::ShowNoInternetPopupGplay() {
  DisplayNotificationPopUp(true, Localization::Get("oops"), Localization::Get("checkInternetConnection1"));
}

void MainMenuState::ShowServerIssuePopUp() {
  DisplayNotificationPopUp(true, Localization::Get("oops"), Localization::Get("serverConnectionFailed"));
}

void MainMenuState::OnClickRefresh() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // Both values are set before the load, so they are in place when the Splash scene starts.
  Global::m_bIsRefreshFromSettings = true;
  Global::previousSceneName = "";
  engine::SceneManager::LoadScene("Splash");
}

// --- Level-up screens -------------------------------------------------------------------------------------

bool MainMenuState::IsLevelUpScreenShown() const {
  return ShownInHierarchy(playerLevelUpScreen.get()) || ShownInHierarchy(newCityUnlockLevelUpScreen.get());
}

engine::Routine MainMenuState::ShowPlayerLevelUp() {
  const bool dailyRewardShown = CurrentStateID() == StateID::CitySelectionState &&
                                ShownInHierarchy(contracts::Get<contracts::DailyReward>().dailyRewardPopUp());
  // A daily reward on the city map, the exterior purchase step or a level-up screen already in
  // view each stop this one. A second call while a screen is open therefore does nothing, neither
  // replaying the sounds nor restarting the lesson.
  if (dailyRewardShown || IsRunningStep(kPurchaseExteriorItem) || IsLevelUpScreenShown()) co_return;

  xForLooping = false;
  // Hidden directly and not through DisableTextPopUp, which would play the tap sound and might
  // open a seasonal offer under the level-up screen.
  SetShown(textPopUp.get(), false);
  SetShown(notificationPopUp.get(), false);
  SetResultOverlay(false);

  ChooseLevelUpScreen();
  PlaySfx(SoundState::SFX_FIREWORK);

  if (!LevelUpLessonDone()) {
    // The lesson draws its own copies of the experience widgets, so the HUD's present values are
    // carried over. Each pair is copied only when both sides exist.
    if (menuHudPlayerXpCurrentProgress && onBoardingPlayerXpCurrentProgress)
      onBoardingPlayerXpCurrentProgress->set_text(menuHudPlayerXpCurrentProgress->text());
    if (menuHudPlayerXpLevel && onBoardingPlayerXpLevel)
      onBoardingPlayerXpLevel->set_text(menuHudPlayerXpLevel->text());
    if (menuHudPlayerXpProgressBar && onBoardingPlayerXpProgressBar)
      onBoardingPlayerXpProgressBar->set_fillAmount(menuHudPlayerXpProgressBar->fillAmount());
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    // Raised now, although the first message follows only after the 1.5 second delay, so other
    // code sees a running tutorial in between.
    tutorial.set_onBoardingPlaying(true);
    StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(kLevelUpMsg1, 1.5f));
  }

  Global::SavePlayerLevelUpDay();
  UpdateTreasury();
  PlaySfx(SoundState::SFX_LEVEL_UP);
  co_yield engine::WaitForSeconds(0.0f);
}

void MainMenuState::ChooseLevelUpScreen() {
  const int level = PlayerExperience::PL();
  const std::vector<int>& unlockLevels = Global::unlockCityExperienceLevel;
  // The ordinary screen is shown for each street that does not match, until one does and replaces
  // it. With unlock levels 2, 5 and 9 and a locked second street, level 5 shows the ordinary
  // screen at index 0, switches to the new-city screen at index 1 and returns before index 2.
  for (size_t i = 0; i < unlockLevels.size(); ++i) {
    // The list of unlocked cities may be shorter than the list of levels; a street without an
    // entry counts as locked.
    const bool unlocked = i < Global::citiesUnlocked.size() && Global::citiesUnlocked[i];
    const bool opensStreet = level == unlockLevels[i] && !unlocked;
    // This does not depend on the street, so when it holds the first pass already picks the
    // new-city screen.
    const bool opensCasino = !Global::isCruiseRoyaleOnBoardingDone() && level == Global::unlockCasinoExperienceLevel;
    if (opensStreet || opensCasino) {
      SetActiveWithParent(newCityUnlockLevelUpScreen.get(), true);
      const StateID current = CurrentStateID();
      // The early-unlock check is left out while a level, its result or an upgrade screen is
      // current.
      const bool outsideStreetScreens = current != StateID::InGameState && current != StateID::LevelResultState &&
                                        current != StateID::UpgradeMenuState &&
                                        current != StateID::ExteriorUpgradeState;
      if (Global::earlyUnlockOffer() && level == 13 && outsideStreetScreens) {
        contracts::Get<contracts::CityMapLive>().CheckEarlyUnlockCondition(true);
      }
      SetShown(playerLevelUpScreen.get(), false);
      // The new-city screen stands with the map canvas on, the ordinary one with it off. Both
      // close methods switch the canvas on again.
      SetCityMapScreen(true);
      return;
    }
    SetActiveWithParent(playerLevelUpScreen.get(), true);
    SetCityMapScreen(false);
  }
}

void MainMenuState::OnTapOnBoarding() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  Global::isTapped = true;
  // Closing a level-up screen clears isPlayerLevelUp, so a tap during the delivery step brings up
  // only a level-up that is still waiting.
  if (IsRunningStep(kInstantExteriorItemDelivery) && Global::isPlayerLevelUp()) StartCoroutine(ShowPlayerLevelUp());
}

void MainMenuState::DisableLevelUpButton() {
  // Until the lesson is recorded the button answers with the disabled sound and the screen stays
  // open.
  if (LevelUpLessonDone()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    DisableLevelUpScreen();
  } else {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
  }
}

void MainMenuState::ReEnterCityMap() {
  // The city map stayed the current state beneath the level-up screen, so no state change will run
  // its entry; it is called by hand. On other screens nothing happens.
  if (CurrentStateID() != StateID::CitySelectionState) return;
  if (GameObject::Find("Canvas_ResturantOffer")) contracts::Get<contracts::Offers>().RunRestaurantOfferStartUp();
  contracts::Get<contracts::CityMapLive>().OnEnter();
}

void MainMenuState::RestoreResultScreen() {
  if (!OnNormalStreet() || CurrentStateID() != StateID::LevelResultState) return;
  GameObject* screen = contracts::Get<contracts::LevelResult>().resultScreen();
  if (engine::IsAlive(screen) && !ShownInHierarchy(screen)) SetActiveWithParent(screen, true);
}

void MainMenuState::ContinueFirstStreetTutorial() {
  const StateID current = CurrentStateID();
  // The achievement step takes precedence. Once it is shown the method returns, so the missions
  // rule below cannot hide a message in the same call.
  if (!Global::isAchievementOnBoardingDone() &&
      contracts::Get<contracts::Achievements>().isUnlocked(contracts::CustomAchievementsIDs::serveACustomers) &&
      current != StateID::CitySelectionState) {
    ShowTutorialStep(kAchievementTapOnMissionBtn);
    return;
  }
  // Put the other way round, this stops only when the mission lesson is still open, is wanted, and
  // the player is not on the city map.
  if (!(Global::isMissionOnBoardingDone() || !Global::showOnBoardingForMissions() ||
        current == StateID::CitySelectionState))
    return;

  // On the level map the kitchen prompt comes by the map's own rule, with
  // the kitchen button it points at.
  const bool upgradeHint = current == StateID::LevelSelectionState && !Global::isUpgradeScreenOnBoardingDone() &&
                           contracts::Get<contracts::LevelMapLive>().ShowKitchenPrompt();
  // When the level map has brought up its kitchen prompt, the level-up message is not hidden here.
  if (!upgradeHint && IsRunningStep(kLevelUpMsg1)) HideTutorialStep(kLevelUpMsg1);
}

void MainMenuState::CloseOrdinaryLevelUpScreen() {
  ReEnterCityMap();
  Global::set_isPlayerLevelUp(false);
  SetActiveWithParent(playerLevelUpScreen.get(), false);
  SetCityMapScreen(true);
  const bool onResult = OnNormalStreet() && CurrentStateID() == StateID::LevelResultState;
  if (onResult) SetResultOverlay(true);
  // The flag is set before the event goes out, so the event is sent for the first level-up screen
  // closed and not again while the flag stays set.
  if (!Global::IsFTUENonLinear_FTUELevelUp()) {
    Global::set_IsFTUENonLinear_FTUELevelUp(true);
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(kFtueNonLinearLevelUpEvent);
  }
  // The follow-up lessons belong to street 0; on other streets closing the screen starts none of
  // them.
  if (Global::cityID == 0) ContinueFirstStreetTutorial();
  RestoreResultScreen();
  if (OnNormalStreet()) HideTutorialStep(kLevelUpMsg2);
  if (CurrentStateID() == StateID::CitySelectionState) {
    contracts::Get<contracts::Social>().CheckFacebookLikedPopup();
  }
}

// Restores the map and result screens as the ordinary close does, but has no lesson, analytics or
// social step; instead it tells the street banner to go.
void MainMenuState::CloseNewCityLevelUpScreen() {
  ReEnterCityMap();
  Global::set_isPlayerLevelUp(false);
  SetActiveWithParent(newCityUnlockLevelUpScreen.get(), false);
  SetCityMapScreen(true);
  if (auto* banner = dynamic_cast<MainMenuCityBanner*>(enablecityBanner.get())) banner->OnDisableCustom();
  if (OnNormalStreet() && CurrentStateID() == StateID::LevelResultState) SetResultOverlay(true);
  RestoreResultScreen();
}

void MainMenuState::DisableLevelUpScreen() {
  // The screen closes when no tutorial runs or when the running step is one of the two level-up
  // messages, the second only while the lesson is unrecorded. During any other step it stays open,
  // yet the map entry and the rate-us check at the end still run.
  const bool closable = !TutorialRuns() || (IsRunningStep(kLevelUpMsg2) && !Global::isLevelUpOnBoardingDone()) ||
                        IsRunningStep(kLevelUpMsg1);
  if (closable) {
    // Two separate tests, not alternatives, so if both screens are up both are closed.
    if (ShownInHierarchy(playerLevelUpScreen.get())) CloseOrdinaryLevelUpScreen();
    if (ShownInHierarchy(newCityUnlockLevelUpScreen.get())) CloseNewCityLevelUpScreen();
    if (OnNormalStreet() && CurrentStateID() == StateID::LevelResultState) {
      contracts::Get<contracts::LevelResult>().ShowQuestOnboarding();
    }
  }
  engine::Log::Info("[Rate Us] In Main Menu state - Level Up screen disabling");
  ReEnterCityMap();
  engine::Log::Info("[Rate Us] In Main Menu state - Enable Rate us");
  CheckForRateUsPopUp();
}

// --- Rate-us ------------------------------------------------------------------------------------------------

void MainMenuState::CheckForRateUsPopUp() {
  // The numbers show in the log how far a check got. The run 1, 7, 11, 12, 13 means that the old
  // flow asked for nothing and no tutorial was playing.
  auto checkpoint = [](int n) { engine::Log::Info("[Rate Us] Checking state " + std::to_string(n)); };
  engine::Log::Info("[Rate Us] Checking state");
  checkpoint(1);

  contracts::Social& rateUs = contracts::Get<contracts::Social>();
  const bool oldFlow =
      contracts::Get<contracts::Analytics>().rateUsVariant() == contracts::RateUsVariantNew::var_rate_us_old_flow;
  if (oldFlow && !Global::IsNewRatingPopUpShown() && rateUs.rateUsFirebaseData().enableFeature) {
    checkpoint(2);
    const contracts::RateUsFirebaseData config = rateUs.rateUsFirebaseData();
    const int level = PlayerExperience::PL();
    const bool tracking = rateUs.CanTrackLevelsPlayed();
    engine::Log::Info("[Rate Us] Checking state 2.1 - Current PL - " + std::to_string(level) + " and required xp - " +
                      std::to_string(config.requiredXP) + " and can track levels - " + Bool(tracking));
    engine::Log::Info("[Rate Us] Checking state 2.2 - Levels Played - " +
                      std::to_string(rateUs.LevelsPlayedDynamicData()) + " and required levels - " +
                      std::to_string(config.levelsPlayed));
    // Two stages. Reaching requiredXP, which is compared with the player's level and not with
    // points, starts the tracking and makes the popup due at once. After that the count of levels
    // played decides. With requiredXP 5 and levelsPlayed 3 it is due at level 5, then again when
    // the count reaches 3.
    if (level >= config.requiredXP && !tracking) {
      checkpoint(3);
      rateUs.EnableLevelFrequencyTracking();
      shouldrateuspopupShown = true;
      checkpoint(4);
    } else if (tracking && rateUs.LevelsPlayedDynamicData() >= config.levelsPlayed) {
      checkpoint(5);
      engine::Log::Info("<color=green>Rate Us Triggered on Level Result");
      shouldrateuspopupShown = true;
      checkpoint(6);
    }
  }
  checkpoint(7);

  // The flag is static and survives this call, so a popup that comes due during a tutorial waits
  // for the next check made without one.
  if (shouldrateuspopupShown && !TutorialRuns()) {
    checkpoint(8);
    // Without a popup to show, the HUD stays: it would otherwise be gone for good.
    if (rateUspopup) {
      SetShown(menuHUD.get(), false);
      SetShown(ParentOf(menuHUD.get()), false);
      checkpoint(9);
      SetShown(RootOf(rateUspopup.get()), true);
      rateUspopup->SetActive(true);
      // The request and the level count are cleared only after the popup was shown; a menu without
      // a popup keeps the request.
      shouldrateuspopupShown = false;
      rateUs.ResetLevelsPlayed();

      checkpoint(10);
    }
  }
  checkpoint(11);

  if (!TutorialRuns()) {
    checkpoint(12);
    // Asked whatever the old flow decided above; only a running tutorial holds it back.
    contracts::Get<contracts::Social>().CoTryShow(this);
    checkpoint(13);
  }
  engine::Log::Info("[Rate Us] End of checking states");
}

void MainMenuState::ShowMenuHud() {
  GameObject* hud = menuHUD.get();
  if (!hud) return;
  // The check above hides both the HUD and its parent, so switching on the HUD alone would leave
  // it invisible. The root is included in case its canvas is off as well.
  SetShown(RootOf(hud), true);
  SetShown(ParentOf(hud), true);
  hud->SetActive(true);
}

bool MainMenuState::DisableRateUsPopup() {
  // The answer tells whether a visible popup was closed. When it is false, the HUD and the canvas
  // were not touched.
  if (!ShownInHierarchy(rateUspopup.get())) return false;
  rateUspopup->SetActive(false);
  SetShown(RootOf(rateUspopup.get()), false);
  ShowMenuHud();
  return true;
}

bool MainMenuState::DisableRateUsParentCanvas() {
  // The popup has to exist but not to be visible, unlike in DisableRateUsPopup. This also clears a
  // root canvas left on around a popup already switched off, and brings the HUD back.
  if (!rateUspopup) return false;
  rateUspopup->SetActive(false);
  SetShown(RootOf(rateUspopup.get()), false);
  ShowMenuHud();
  return true;
}

bool MainMenuState::DisableRateUsPopupAlone() {
  if (!ShownInHierarchy(rateUspopup.get())) return false;
  // The root canvas stays as it is and the HUD is not brought back; a caller that needs it must
  // use ShowMenuHud.
  rateUspopup->SetActive(false);
  return true;
}
