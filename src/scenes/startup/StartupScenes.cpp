#include "scenes/startup/StartupScenes.h"

#include <string>
#include <vector>

#include "app/agreement/AgreementChecker.h"
#include "app/connectivity/InitPlugins.h"
#include "app/connectivity/InternetChecker.h"
#include "app/localisation/Localization.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "app/settings/SettingScript.h"
#include "app/shells/SlotMachineState.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "core/app/GameEntryPoint.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/android/AndroidNative.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/levelmap/CasinoState.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/levelmap/PelbinEventUIState.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/upgrades/UpgradeScreensService.h"
#include "scenes/accounts/AccountButtonsScenes.h"
#include "scenes/accounts/AccountScenes.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/ads/AdsScenes.h"
#include "scenes/announcements/AnnouncementScenes.h"
#include "scenes/campaignviews/CampaignViews.h"
#include "scenes/career/CareerView.h"
#include "scenes/carnival/CookOffView.h"
#include "scenes/crosspromotion/CrossPromotionScenes.h"
#include "scenes/dailychallengeviews/DailyChallengeViews.h"
#include "scenes/dailyquests/QuestsScreenScenes.h"
#include "scenes/dailyreward/DailyRewardScenes.h"
#include "scenes/exterior/ExteriorUpgradeView.h"
#include "scenes/festivalscreens/FestivalScreensScene.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "scenes/limitedtime/LimitedTimeScenes.h"
#include "scenes/maps/CasinoView.h"
#include "scenes/maps/CityMapView.h"
#include "scenes/maps/LevelMapView.h"
#include "scenes/partybus/PartyBusScenes.h"
#include "scenes/persistentpack/PersistentPackScenes.h"
#include "scenes/piggybank/PiggyBankScenes.h"
#include "scenes/pitch/PitchScenes.h"
#include "scenes/playpoints/PlayPointsScenes.h"
#include "scenes/profileviews/ProfileScreens.h"
#include "scenes/restaurant/RestaurantScenes.h"
#include "scenes/rollingoffers/RollingOffersScenes.h"
#include "scenes/seasonal/SeasonalScenes.h"
#include "scenes/seasonalviews/SeasonalViews.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/starjarviews/StarJarViews.h"
#include "scenes/starterpack/StarterPackScenes.h"
#include "scenes/startup/AppScreens.h"
#include "scenes/startup/ConsentDialogView.h"
#include "scenes/startup/HudRoom.h"
#include "scenes/startup/PermissionPopupView.h"
#include "scenes/startup/SideHudView.h"
#include "scenes/startup/SocialScreens.h"
#include "scenes/startup/StartupServices.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/startup/SupportSettings.h"
#include "scenes/store/StoreScenes.h"
#include "scenes/tutorial/TutorialView.h"
#include "scenes/viewkit/ViewKit.h"
#include "scenes/wallet/WalletScenes.h"
#include "scenes/webshop/WebShopScenes.h"
#include "services/liveops/themes/SplashUIHandler.h"
#include "services/liveops/themes/ThemeSprites.h"
#include "services/liveops/utility/LiveOpsUtilities.h"
#include "services/liveops/utility/RandomGenerator.h"
#include "services/notifications/datafile/LocalNotificationManager.h"
#include "services/notifications/schedule/NotificationManager.h"
#include "services/session/SessionHandler.h"
#include "services/store/trails/RewardTrails.h"
#include "state/global/Global.h"
#include "ui/animevents/AnimationEvents.h"
#include "ui/hud/HudBehaviours.h"
#include "ui/hud/IAPHudUIHandler.h"
#include "ui/rewards/CollectablePrefabs.h"
#include "ui/rewards/MoveCollectable.h"
#include "ui/sidehud/HUDScrollContent.h"
#include "ui/sidehud/XpInfoHandler.h"
#include "ui/views/ViewsModule.h"

namespace startup {

namespace {

// The live-ops components the first scene carries, once a run: the cloud
// analytics shell with the range picker and the data-download hook, kept
// across scenes, and the session reporter, which removes its own object.
void AddLiveOpsObjects() {
  if (AWSAnalytics::instance()) return;
  GameObject* liveOps = GameObject::Create("AWSAnalytics");
  liveOps->AddComponent<AWSAnalytics>();
  liveOps->AddComponent<RandomGenerator>();
  liveOps->AddComponent<GameDataDownloadHandler>();
  GameObject::Create("SandboxSessionReporter")->AddComponent<SandboxSessionReporter>();
}

using engine::GameObject;
using engine::ui::Button;

// A button wired in the scene to a method of a component.
template <class T>
void Bind(Button* button, T* target, void (T::*method)()) {
  if (button && target) button->onClick.AddPersistentListener(target, method);
}
template <class T>
void Bind(GameObject* buttonObject, T* target, void (T::*method)()) {
  if (buttonObject) Bind(buttonObject->GetComponent<Button>(), target, method);
}

template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& objects) {
  return std::vector<engine::Ref<T>>(objects.begin(), objects.end());
}

std::vector<std::string> TipEntries() {
  std::vector<std::string> tips;
  for (int n = 1; n <= kTipCount; ++n) tips.push_back("tip" + std::to_string(n));
  return tips;
}

// ------------------------------------------------------------------ AgreementScene

void BuildAgreementScene() {
  // The first objects to wake, in this order; each keeps itself alive across
  // scene loads and removes a later copy of itself.
  GameObject::Create("GameEntryPoint")->AddComponent<Corvane::Games::ZQ::GameEntryPoint>();
  GameObject::Create("SessionHandler")->AddComponent<SessionHandler>();
  // Every scene reaches the phone through the one bridge, so it lives as long
  // as the session does.
  GameObject* bridge = GameObject::Create("AndroidNative");
  bridge->AddComponent<AndroidNative>();
  engine::DontDestroyOnLoad(bridge);
  // The reminders: the main schedule first, whose start cancels everything,
  // then the data file's, which then last until the player first comes back.
  GameObject::Create("NotificationManager")->AddComponent<notifications::NotificationManager>();
  GameObject::Create("LocalNotificationManager")->AddComponent<notifications::LocalNotificationManager>();
  GameObject::Create("InitPlugins")->AddComponent<InitPlugins>()->initFB = true;
  AddRunWatchers();
  // The consent flow starts with the first objects and runs beside the
  // loading: its form, when one is needed, shows over whatever scene is up
  // until the player answers. The attribution wrapper starts at once and
  // takes the answer when it comes.
  AddConsentAndAttribution();
  AddLiveOpsObjects();

  AgreementView v = BuildAgreementView();
  auto* checker = GameObject::Create("AgreementChecker")->AddComponent<AgreementChecker>();
  checker->agreementPopUp = v.agreementPopUp;
  Bind(v.acceptButton, checker, &AgreementChecker::DisableAgreementPopup);
  Bind(v.termsOfUseButton, checker, &AgreementChecker::GoToTermsOfUse);
  Bind(v.privacyPolicyButton, checker, &AgreementChecker::GoToPrivacyPolicy);
}

// ------------------------------------------------------------------ Splash

// The splash art waits for a theme bundle that is already on the device: the
// hold-back subscribes first, then the sprite manager's creation runs the
// theme's start-up check, then the art's replacers join.
void AddSplashTheme(const SplashView& v) {
  using namespace Corvane::ThemesAB;
  auto* splash = GameObject::Create("SplashUIHandler")->AddComponent<Manager::SplashUIHandler>();
  splash->splashObejct = v.logo->gameObject();
  GameObject::Create("ThemeSpriteManager")->AddComponent<SpriteHandlers::ThemeSpriteManager>();
  splash->splashReplacer = v.logo->gameObject()->AddComponent<SpriteHandlers::ThemeSpriteReplacer>();
  v.themeGarland->gameObject()->AddComponent<SpriteHandlers::ThemeSpriteReplacer>()->SetAsThemeOnlyObject(
      "Theme_Garland");
}

void BuildSplashScene() {
  SplashView v = BuildSplashView();
  AddSplashTheme(v);

  GameObject* go = GameObject::Create("ServerDataHandler");
  auto* h = go->AddComponent<ServerDataHandler>();
  // The controller's own source: the no-connection popup's retry sound.
  auto* own = go->AddComponent<engine::AudioSource>();
  own->set_playOnAwake(false);
  own->set_clip(engine::AudioClips::Get("Sound/SFX_BUTTON_TAP"));

  h->canvas = v.canvas;
  h->soundManagerForSplash = v.soundManagerForSplash;
  h->loadingAnimatorObject = v.loadingAnimatorObject;
  h->loadingTipsObject = v.loadingTipsObject;
  h->loadingText = v.loadingText;
  h->tiptxt = v.tiptxt;
  h->loadingTextData.Tips = TipEntries();
  // The loading label reads "loading" from the first frames on.
  h->isShowLoadingText = true;
  // The language was settled by the agreement scene before this one is built.
  h->noInternetConnectionText = Localization::GetWithArabicFix("noInternetConnection");

  h->facebookButtonParent = v.facebookButtonParent;
  h->facebookButton = v.facebookButton;
  h->giftBox = v.giftBox;
  // The gift's amount is the account sign-in's, which the gift reads as it
  // shows; the social network's log-in pays its own on the city map.

  h->_TermsOfuse = v._TermsOfuse;
  h->_TermsOfuse_English = v._TermsOfuse_English;
  h->_TermsOfuse_Arabic = v._TermsOfuse_Arabic;
  h->termsOfUseRect = v.termsOfUseRect;
  h->andTextRect = v.andTextRect;
  h->privacyPolicyRect = v.privacyPolicyRect;

  h->notificationPopUp = v.notificationPopUp;
  h->notificationTitleText = v.notificationTitleText;
  h->notificationText = v.notificationText;
  h->internetConnectionPopup = v.internetConnectionPopup;
  h->permissionPopup = v.permissionPopup;
  h->errorPopUp = v.errorPopUp;
  h->errorPopUpText = v.errorPopUpText;
  h->multipleDeviceOnlinePopUp = v.multipleDeviceOnlinePopUp;
  h->pressAgainToExit = v.pressAgainToExit;
  h->cloudObj = Refs(v.cloudObj);

  Bind(v.guestButton, h, &ServerDataHandler::GuestLogin);
  v.facebookLoginButton->onClick.AddListener([] { contracts::Get<contracts::Social>().CallFBLoginForPB(); });
  Bind(v.termsOfUseButton, h, &ServerDataHandler::GoToTermsOfUse);
  Bind(v.privacyPolicyButton, h, &ServerDataHandler::GoToPrivacyPolicy);
  Bind(v.termsOfUseButtonArabic, h, &ServerDataHandler::GoToTermsOfUse);
  Bind(v.privacyPolicyButtonArabic, h, &ServerDataHandler::GoToPrivacyPolicy);
  Bind(v.notificationPopUpOkButton, h, &ServerDataHandler::NavigateToPlayStore);
  Bind(v.notificationPopUpCloseButton, h, &ServerDataHandler::DisableNotificationPopUp);
  Bind(v.internetConnectionRetryButton, h, &ServerDataHandler::OnClickNoInternetPopup);
  Bind(v.refreshButton, h, &ServerDataHandler::OnClickRefresh);
  Bind(v.permissionPopupCloseButton, h, &ServerDataHandler::OnClickPermissionPopupClose);
  // The multiple-device question: Yes goes on here with the other device's
  // copy through the comparison, No starts the loading over (the login
  // choice comes back, and once the other device's save is old enough the
  // comparison decides by itself).
  Bind(v.multipleDeviceOnlineYesButton, h, &ServerDataHandler::OnClickMultipleDeviceYes);
  Bind(v.multipleDeviceOnlineNoButton, h, &ServerDataHandler::OnClickMultipleDeviceNo);
}

// ------------------------------------------------------------------ MainMenu

void WireResetData(ResetData& data, const ResetDataView& v) {
  data.xp = v.xp;
  data.coins = v.coins;
  data.gems = v.gems;
  data.time = v.time;
  data.xpProgressBar = v.xpProgressBar;
  data.coinsProgressBar = v.coinsProgressBar;
  data.gemsProgressBar = v.gemsProgressBar;
  data.parentBg = v.parentBg;
  data.xpImage = v.xpImage;
  data.coinsImage = v.coinsImage;
  data.gemsImage = v.gemsImage;
}

}  // namespace

void WireHostWidgets(MenuSystem* host, const HostView& h) {
  host->cloudAnimator = h.cloudAnimator;
  host->cloudObject = h.cloudObject;
  host->closedCloudObject = h.closedCloudObject;
  host->loadingTruckImage = h.loadingTruckImage;
  host->truckImages = h.truckImages;
  host->SeasonaltruckImages = h.SeasonaltruckImages;
  host->canvasScalerArray = Refs(h.canvasScalerArray);

  host->starterPack = h.starterPack;
  host->starterPackTimer = h.starterPackTimer;
  host->starterPackTimerText = h.starterPackTimerText;
  host->connectionLostPopUp = h.connectionLostPopUp;
  host->connectionLostRetryText = h.connectionLostRetryText;
  host->obj_RetryGray = h.obj_RetryGray;
  host->obj_RetryGreen = h.obj_RetryGreen;
  host->loadingScreen = h.loadingScreen;
  if (h.cloudLoadingTextScript) {
    h.cloudLoadingTextScript->loadingTextData.Tips = TipEntries();
    h.cloudLoadingTextScript->gameObject()->SetActive(true);
  }

  host->resetSyncPopUp = h.resetSyncPopUp;
  host->cloudConfirmationPopUp = h.cloudConfirmationPopUp;
  host->cloudConfirmationPopUpText = h.cloudConfirmationPopUpText;
  host->resetSyncRadioButton = Refs(h.resetSyncRadioButton);
  host->resetSyncConfirmButton = Refs(h.resetSyncConfirmButton);
  WireResetData(host->cloudData, h.cloudData);
  WireResetData(host->mobileData, h.mobileData);
  host->cloudPopUpGreyImages = h.cloudPopUpGreyImages;
  host->cloudPopUpBlueImages = h.cloudPopUpBlueImages;
  host->greenProgressBar = h.greenProgressBar;
  host->greyProgressBar = h.greyProgressBar;

  Bind(h.retryButton, host, &MenuSystem::retryConnectionLostPopUp);
  Bind(h.connectionLostCloseButton, host, &MenuSystem::closeConnectionLostPopUp);
  Bind(h.cloudConfirmationYesButton, host, &MenuSystem::OnClickApply);
  Bind(h.cloudConfirmationNoButton, host, &MenuSystem::OnClickCancel);
  if (h.resetSyncConfirmButton.size() > 1) Bind(h.resetSyncConfirmButton[1], host, &MenuSystem::OnClickConfirm);
  if (h.cloudData.selectButton)
    h.cloudData.selectButton->onClick.AddPersistentListener(host, &MenuSystem::OnClickSelectSyncOption, 1);
  if (h.mobileData.selectButton)
    h.mobileData.selectButton->onClick.AddPersistentListener(host, &MenuSystem::OnClickSelectSyncOption, 2);
}

namespace {

// The place on a lesson's target that the lesson hangs the tap hand on (the
// target's own when its view made one), which brings the hand's finger tip
// onto the target's centre.
GameObject* LessonHandPlaceOn(GameObject* target) {
  if (!target) return nullptr;
  if (engine::Transform* place = target->transform()->Find(mapscene::kLessonHandPlace)) return place->gameObject();
  return viewkit::Node(mapscene::kLessonHandPlace, target->transform(), {10, 10}, mapscene::kLessonHandPlaceAt)
      ->gameObject();
}

void WireHost(MenuSystem* host, const HostView& h, const MainMenuView& m) {
  host->nextRewardTextPosition = m.nextRewardTextPosition;
  host->nextRewardCoinTextPosition = m.nextRewardCoinTextPosition;
  host->nextRewardGemTextPosition = m.nextRewardGemTextPosition;
  host->nextRewardGemPosition = m.nextRewardGemPosition;
  host->nextRewardCoinPosition = m.nextRewardCoinPosition;
  WireHostWidgets(host, h);
  for (engine::ui::CanvasScaler* scaler : m.canvasScalers) host->canvasScalerArray.emplace_back(scaler);
}

void WireMainMenu(MainMenuState* menu, const MainMenuView& m) {
  menu->mainMenuScreen = m.mainMenuScreen;
  menu->menuHUD = m.menuHUD;
  menu->menuHudTotalCoins = m.menuHudTotalCoins;
  menu->menuHudTotalGolds = m.menuHudTotalGolds;

  menu->textPopUp = m.textPopUp;
  menu->popupText = m.popupText;
  menu->textPopUpOkButtons = Refs(m.textPopUpOkButtons);
  menu->notificationPopUp = m.notificationPopUp;
  menu->notificationTitleText = m.notificationTitleText;
  menu->notificationText = m.notificationText;
  menu->notificationPopUpCanvas = m.notificationPopUpCanvas;

  menu->tiptxt = m.tiptxt;
  menu->loadingTextData.Tips = TipEntries();

  menu->assetDownloadingScreen = m.assetDownloadingScreen;
  menu->assetDownloadingScreenWithInternet = m.assetDownloadingScreenWithInternet;
  menu->assetDownloadingScreenNoInternet = m.assetDownloadingScreenNoInternet;

  menu->nextRewardText = m.nextRewardText;
  menu->playerLevelUpScreen = m.playerLevelUpScreen;
  menu->newCityUnlockLevelUpScreen = m.newCityUnlockLevelUpScreen;
  menu->onBoardingPlayerXpProgressBar = m.onBoardingPlayerXpProgressBar;
  menu->onBoardingPlayerXpLevel = m.onBoardingPlayerXpLevel;
  menu->onBoardingPlayerXpCurrentProgress = m.onBoardingPlayerXpCurrentProgress;
  menu->rateUspopup = m.rateUspopup;

  // The experience widgets.
  menu->playerLevelText = m.playerLevelText;
  menu->menuHudPlayerXpLevel = m.menuHudPlayerXpLevel;
  menu->menuHudPlayerXpCurrentProgress = m.menuHudPlayerXpCurrentProgress;
  menu->menuHudPlayerXpProgressBar = m.menuHudPlayerXpProgressBar;
  menu->levelUpCoinRewardText = m.levelUpCoinRewardText;
  menu->levelUpGoldRewardText = m.levelUpGoldRewardText;
  menu->levelUpCoinRewardTextCityUnlock = m.levelUpCoinRewardTextCityUnlock;
  menu->levelUpGoldRewardTextCityUnlock = m.levelUpGoldRewardTextCityUnlock;
  menu->playerLevelTextCityUnlock = m.playerLevelTextCityUnlock;
  menu->unlockScreenImage = m.unlockScreenImage;
  menu->unlockScreenSprite = m.unlockScreenSprite;
  menu->unlockScreenImage2 = m.unlockScreenImage2;
  menu->unlockScreenImage3 = m.unlockScreenImage3;
  menu->unlockScreenDonutStreet = m.unlockScreenDonutStreet;
  menu->unlockPartyBusImage = m.unlockPartyBusImage;
  menu->unlockCasinoImage = m.unlockCasinoImage;
  // The new-street screen's banner of the announced street.
  if (m.enablecityBanner) {
    auto* banner = m.enablecityBanner->AddComponent<EnableCityBanner>();
    for (const CityBannerView& b : m.cityBanner)
      banner->cityBanner.push_back({b.bannerObject, b.foodImage, b.nameObject});
    menu->enablecityBanner = engine::Ref<engine::Component>(banner);
  }
  menu->cruiseRoyalObject = m.cruiseRoyalObject;
  menu->cruiseRoyalTextText = m.cruiseRoyalTextText;
  menu->nextLevelRewardCoinAmount = m.nextLevelRewardCoinAmount;
  menu->nextLevelRewardGemAmount = m.nextLevelRewardGemAmount;

  Bind(m.textPopUpCloseButton, menu, &MainMenuState::DisableTextPopUp);
  for (GameObject* ok : m.textPopUpOkButtons) Bind(ok, menu, &MainMenuState::DisableTextPopUp);
  Bind(m.notificationPopUpOkButton, menu, &MainMenuState::DisableNotificationPopUp);
  Bind(m.notificationPopUpCloseButton, menu, &MainMenuState::DisableNotificationPopUp);
  Bind(m.playerLevelUpCloseButton, menu, &MainMenuState::DisableLevelUpButton);
  Bind(m.newCityUnlockCloseButton, menu, &MainMenuState::DisableLevelUpButton);
}

// The scene's sound manager. Its music source comes authored with the
// main-menu track and plays as the scene wakes (muted while music is off);
// the host's later music calls ask for the same track and leave it playing.
void MakeSoundManager() {
  auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  sound->SetUpDefaults();
  engine::AudioSource* music = sound->bgMusicSource.get();
  music->set_clip(sound->ClipAt(SoundStateInfoOf(SoundState::BG_MUSIC_MAIN).slot));
  music->set_loop(true);
  music->set_mute(!Global::isBGMusicOn());
  music->set_playOnAwake(true);
}

void BuildMainMenuScene() {
  MainMenuView m = BuildMainMenuView();
  m.logo->gameObject()->AddComponent<Corvane::ThemesAB::SpriteHandlers::ThemeSpriteReplacer>();
  HostView h = BuildHostView();

  // The screen host and its screens share one object.
  GameObject* hostObject = GameObject::Create("MenuSystem");
  auto* host = hostObject->AddComponent<MenuSystem>();
  auto* menu = hostObject->AddComponent<MainMenuState>();
  host->states = {engine::Ref<MenuState>(menu)};
  WireHost(host, h, m);
  WireMainMenu(menu, m);
  // The city map shares the menu's HUD; the menu's play button goes on to it
  // (or to the screen a load flag names).
  CitySelectionState* cityMap = mapscene::AddCityMap(hostObject, m.menuHUD, m.mainMenuScreen);
  // The map's waits (the sync after a sign-in) show the host's loading screen.
  cityMap->loadingScreen = h.loadingScreen;
  host->states.emplace_back(cityMap);
  // A street's level map shares the same HUD. The menu does not show it: its
  // objects are made when it is first opened, and with them what the kitchen
  // screen and the lessons hang on its buttons (both made further down).
  struct OnTheLevelMap {
    engine::Ref<UpgradeMenuState> kitchen;
    engine::Ref<OnBoarding> tutorial;
  };
  auto onTheLevelMap = std::make_shared<OnTheLevelMap>();
  LevelSelection* levelMap =
      mapscene::AddLevelMapWhenFirstOpened(hostObject, m.menuHUD, [onTheLevelMap](LevelSelection& map) {
        if (UpgradeMenuState* kitchen = onTheLevelMap->kitchen.get()) {
          kitchenupgradescene::AddOutsideBadge(*kitchen, map.upgradeButton.get());
          kitchenupgradescene::AddAutoCookerNotifyIcons(*kitchen, map.upgradeButton.get());
        }
        if (OnBoarding* tutorial = onTheLevelMap->tutorial.get(); tutorial && map.questsButton)
          tutorial->dailyQuestIconObject = LessonHandPlaceOn(map.questsButton->gameObject());
      });
  host->states.emplace_back(levelMap);
  // The exterior upgrade screen, opened from the level map, the city map and
  // the result; the menu does not show it, so its objects are made when it is
  // first opened.
  host->states.emplace_back(exteriorscene::AddExteriorUpgradeScreen(hostObject, ScreenObjects::MadeWhenFirstOpened));
  // The career screen, opened from the city map; it hides the menu HUD while shown. The
  // menu does not show it, so its objects are made when it is first opened.
  host->states.emplace_back(careerscene::AddCareerScreen(hostObject, m.menuHUD, ScreenObjects::MadeWhenFirstOpened));
  // The casino, opened from the city map; it hides the menu HUD and writes its own balances.
  CasinoState* casino = mapscene::AddCasino(hostObject, m.menuHUD);
  host->states.emplace_back(casino);
  menu->casinoState = casino->CurrencyTexts();
  // The party-bus converter, the city map's converter button's screen while the casino is off.
  SlotMachineState* slotMachine = AddSlotMachineScreen(hostObject, m.menuHUD);
  host->states.emplace_back(slotMachine);
  menu->slotMachineState = slotMachine->CurrencyTexts();
  // The Pelbin event's screen state, on an object of its own: a second copy removes its object.
  host->states.emplace_back(GameObject::Create("PelbinEventUIState")->AddComponent<PelbinEventUIState>());
  // The store (screen state 8), opened from the HUD's plus and wherever coins
  // or gems run short, with the server offers and the street purchase.
  storescene::AddStoreToMenuScene(hostObject, host, m.menuHUD);
  adsscene::AddAdsToMenuScene(hostObject, host, m.menuHUD);
  // The daily login reward's popup, the daily quests' screen and the
  // announcements' popup host, all opened over the maps.
  dailyrewardscene::AddDailyRewardToMenuScene(hostObject, host, m.menuHUD);
  const dailyquestsscene::QuestsScreenView quests =
      dailyquestsscene::AddQuestsScreenToMenuScene(hostObject, host, m.menuHUD);
  // Quest rewards that fly without the menus' trail land on the HUD's counters.
  if (quests.screen) {
    if (m.menuHudTotalCoins) quests.screen->trans_coinPos = m.menuHudTotalCoins->gameObject();
    if (m.menuHudTotalGolds) quests.screen->trans_germPos = m.menuHudTotalGolds->gameObject();
  }
  announcementsscene::AddAnnouncementsToMenuScene(hostObject, host, m.menuHUD);
  // The starter packs' popups and icon, the persistent starter pack's popup
  // and tiles, and the limited-time deal's popup, opened over the maps.
  starterpackscene::AddStarterPackToMenuScene(hostObject, host, m.menuHUD);
  persistentpackscene::AddPersistentPackToMenuScene(hostObject, host, m.menuHUD);
  limitedtimescene::AddLimitedTimeToMenuScene(hostObject, host, m.menuHUD);
  // The city map's pitch offers: its offer button and the pitch popup.
  pitchscene::AddPitchToMenuScene(hostObject, host, m.menuHUD);
  // The seasonal offers, the piggy bank, the party bus, the restaurant
  // unlock, the rolling offers, the cross-promotion and the Play Points
  // announcement, opened over the maps.
  seasonalscene::AddSeasonalToMenuScene(hostObject, host, m.menuHUD);
  piggybankscene::AddPiggyBankToMenuScene(hostObject, host, m.menuHUD);
  partybusscene::AddPartyBusToMenuScene(hostObject, host, m.menuHUD);
  restaurantscene::AddRestaurantToMenuScene(hostObject, host, m.menuHUD);
  rollingoffersscene::AddRollingOffersToMenuScene(hostObject, host, m.menuHUD);
  crosspromotionscene::AddCrossPromotionToMenuScene(hostObject, host, m.menuHUD);
  campaignviews::AddCampaignPopupsToMenuScene();
  playpointsscene::AddPlayPointsToMenuScene(hostObject, host, m.menuHUD);
  // The account module's popup layer and screens, and the web shop's screens.
  accountsscene::AddAccountToMenuScene(hostObject, host, m.menuHUD);
  webshopscene::AddWebShopToMenuScene(hostObject, host, m.menuHUD);
  // The partner wallet's screens and its D-Ized icon under the coin counter;
  // on the tall HUD under the stacked counters, left of the quests' column,
  // on the short one beside the counters.
  walletscene::AddWalletToMenuScene(m.menuHUD);
  if (HudRoomFitter* fitter = HudRoomFitterOf(m.menuHUD))
    if (engine::Transform* kcash = m.menuHUD->transform()->Find("RidoveHudIcon"))
      fitter->Keep(engine::ui::RectTransform::Of(kcash->gameObject()), {{1, 1}, {-90, -128}, 0.8f},
                   {{1, 1}, {-326, -8}, 0.62f});
  // The festival's screens: their templates, and its level map over the
  // level selection on the festival street.
  festivalscreens::AddFestivalScreensToMenuScene(hostObject);
  // The carnival's cook-off popup, opened from the map's carnival badge and shortcut.
  carnivalscene::AddCookOffPopup();
  // The kitchen upgrade screen, opened from the level map, the stat screen
  // and the result; the level map's upgrade button carries its "!". The menu
  // shows neither it nor the achievements screen: their objects are made
  // when they are first opened, the kitchen's rows also when the level map
  // first counts them for its "!". The delivery popup is the popup queue's,
  // which gathers it as the scene loads: it comes with the scene.
  UpgradeMenuState* kitchen = kitchenupgradescene::AddKitchenUpgradeScreen(
      hostObject, kitchenupgradescene::kKitchenUpgradeSortingOrder, ScreenObjects::MadeWhenFirstOpened);
  kitchenupgradescene::AddItemDeliveryPopupNow(*kitchen);
  onTheLevelMap->kitchen = kitchen;
  host->states.emplace_back(kitchen);
  // What the menu, the level map and the popups ask of the upgrade screens.
  hostObject->AddComponent<UpgradeScreensService>();
  // The missions, achievements and quests screen, opened from the level map.
  host->states.emplace_back(achievementsscene::AddAchievementsScreen(hostObject, achievementsscene::kMenuSortingOrder,
                                                                     ScreenObjects::MadeWhenFirstOpened));
  if (m.playButton)
    m.playButton->onClick.AddListener([ref = engine::Ref<MainMenuState>(menu)] {
      if (MainMenuState* s = ref.get()) s->StartCoroutine(s->OnClickPlayButton(0.0f));
    });
  // The coin and gem counters' pluses open the store (the store's openers'
  // pattern: the store, the shortage flag, then the purchase road's start or
  // its prices asked for again); they hide on the store screen and while a
  // reward popup asks the HUD to, and their offer labels show while the
  // limited-time deal runs. The counters are where the store's reward trails
  // land.
  if (m.coinPlusButton && m.gemPlusButton) {
    for (engine::ui::Button* plus : {m.coinPlusButton, m.gemPlusButton})
      plus->onClick.AddListener([ref = engine::Ref<MainMenuState>(menu)] {
        contracts::Store& store = contracts::Get<contracts::Store>();
        store.OnClickStoreState();
        if (MainMenuState* s = ref.get()) s->isNotEnoughCurrencyPitch = true;
        store.OnClickChooseInApp(1);
      });
    auto* buttons = m.menuHUD->AddComponent<IAPHudUIHandler>();
    buttons->coinPlusButton = m.coinPlusButton->gameObject();
    buttons->gemPlusButton = m.gemPlusButton->gameObject();
    buttons->coinsOfferLabel = m.coinsOfferLabel;
    buttons->gemsOfferLabel = m.gemsOfferLabel;
  }
  // The menu's reward trails start from its screens and land on the HUD's
  // counters; their pieces are made with the first trail.
  m.menuHUD->AddComponent<store::trails::IAPAnimationHandler>();
  auto* trailTargets = m.menuHUD->AddComponent<store::trails::IapTrailEffectHudDataHolder>();
  trailTargets->CoinHudPos = m.menuHudTotalCoins->transform()->parent()->gameObject();
  trailTargets->GemHudPos = m.menuHudTotalGolds->transform()->parent()->gameObject();
  // D-Ized the partner granted flies to the wallet's icon.
  if (engine::Transform* kcash = m.menuHUD->transform()->Find("RidoveHudIcon"))
    trailTargets->KcashHudPos = kcash->gameObject();
  // The counters show the saved balances from the first frame, as the
  // authored scene does; the experience bar's animation refreshes them later.
  menu->UpdateTreasury();
  // The settings screen is no screen state: it sits on the host's object and
  // opens over whatever is shown when the component is enabled (it starts
  // closed).
  settingscene::SettingsView settings = settingscene::BuildSettingsView();
  settingscene::WireSettingScript(settings, *hostObject->AddComponent<SettingScript>());
  settingscene::AddIdfaSettingsPopup(settings);
  settingscene::AddPlayfabIdView(settings);
  accountsscene::AddAccountButtonsToSettings(settings);

  MakeSoundManager();
  // A lesson's message is made when the lesson first shows it.
  OnBoarding* tutorial = tutorialscene::BuildTutorial(tutorialscene::Messages::MadeWhenAskedFor);
  // The HUD's side columns and the experience bar's info popup; the quest
  // lessons lift the right column's daily-quest icon.
  SideHudView sideHud = BuildSideHud(m.menuHUD->transform());
  AddXpInfo(m.menuHudXpBar);
  tutorial->HUDRef = sideHud.right;
  // The achievement and mission lessons point at the level map's trophy,
  // which opens the achievements screen; the daily-quest lessons at the
  // quests screen's openers: the level map's (the pause screen's too) and the
  // city map's side column's quest icon.
  onTheLevelMap->tutorial = tutorial;
  tutorial->dailyQuestOpenerObject = LessonHandPlaceOn(quests.opener);
  tutorial->dailyQuestCityMapOpenerObject = LessonHandPlaceOn(sideHud.dailyQuestIcon);
  AddZuzePopup();
  AddCommunityPopup();
  AddFriendReferRewardPopup();
  AddFriendRefSharePopup();
  profileviews::BuildProfileScreens();
  dailychallengeviews::BuildDailyChallengeScreens();
  starjarviews::BuildStarJarScreens();
  seasonalviews::BuildSeasonalPopups();
  AddInAppReviewSheet();
  GameObject* popups = GameObject::Create("PopUpManager");
  popups->AddComponent<PopUpManager>();
  // The one permission manager, with its question's view.
  BuildPermissionPopup(*popups->AddComponent<PNPermissionManager>());
  GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
  GameObject::Create("InitPlugins")->AddComponent<InitPlugins>()->initFB = true;
}

}  // namespace

void RegisterStartupMethods() {
  RegisterAgreementMethods();
  RegisterSplashMethods();
  RegisterMenuSystemMethods();
  RegisterMainMenuStateMethods();
  RegisterPopupMethods();
  RegisterSessionMethods();
  RegisterAnimationEventsMethods();
  RegisterLocalisationMethods();
  RegisterSettingScriptMethods();
  RegisterPauseMenuStateMethods();
  RegisterSlotMachineStateMethods();
  RegisterHudMethods();
  RegisterViewsMethods();
  RegisterMoveCollectableMethods();
  RegisterHUDScrollContentMethods();
  RegisterXpInfoMethods();
  RegisterCitySelectionStateMethods();
  RegisterLevelSelectionMethods();
}

void RegisterStartupScenes() {
  InstallStartupServices(engine::Engine::Current());
  InstallHudForRun(engine::Engine::Current());
  // The reward flights' default coin, gem, ticket and star templates.
  RegisterCollectablePrefabs();
  // The generic message and reward popups every scene preloads.
  RegisterGenericPopupTemplates();
  // The experience info popup, made on its first use.
  RegisterXpInfoTemplate();
  // The starter packs' popup and icon templates, which their art bundle
  // names: registered before the bundle can load, in the loading scene.
  starterpackscene::RegisterStarterPackTemplates();
  // The settings' flags and language answer the agreement scene and the main
  // menu for the whole run, also while no settings screen exists.
  SettingScript::InstallRunLinks();
  // The city map's statics answer the street scenes and the wipe for the whole run.
  CitySelectionState::InstallRunLinks();
  // The level map's return mark is set by the street scenes' result screen.
  LevelSelection::InstallRunLinks();
  // The pause screen's statics answer the settings and the wipe for the whole run.
  InstallPauseMenuStateLink();
  // Before any settings screen is created: each takes the addresses then.
  LoadSupportSettings();
  engine::SceneManager::RegisterScene(kAgreementSceneName, BuildAgreementScene);
  engine::SceneManager::RegisterScene(kSplashSceneName, BuildSplashScene);
  engine::SceneManager::RegisterScene(kMainMenuSceneName, BuildMainMenuScene);
}

}  // namespace startup
