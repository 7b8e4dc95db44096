#pragma once
// The city map (StateID 2): the hub between the main menu and a street's
// level map. One component on the screen host's object of the "MainMenu"
// scene; MenuSystem calls OnEnter when the map becomes the current screen and
// OnExit when another screen takes over. The component is disabled while the
// map is not shown, so its per-frame update (menu music, back key with the
// two-press exit) runs exactly while the map is on screen.
//
// What it covers:
//   - the screen itself: restoring the map on entry (LoadGame), the menu
//     music, the back key and the two-press exit confirmation;
//   - the street buttons: locked, for-sale and unlocked looks with stars and
//     levels, the tap on a street, the locked-street popup with prices,
//     required level and download size, the switch to the level map;
//   - the stat screen of an unlocked street with its daily location bonus,
//     its upgrade indicators, its play button and the street-download popup;
//   - buying a street with coins and gems (the store when short), after a
//     real-money purchase, and the Brazil street's early unlock: who
//     qualifies, its two-day window and countdown, its popup and prices;
//   - the enter sequence's steps for the features that exist, the back key's
//     full order over the popups of the map and of the features, and the
//     map's answer to contracts::CityMapLive (CityMapLiveSide.cpp).
//
// While it is the live instance it answers contracts::CityMapLive;
// InstallRunLinks installs contracts::CityMapStatics, which carries its
// statics for the whole run. Everything it asks of later features goes
// through their contracts (contracts/).
//
// Deliberate choices:
//   - saved street ids are checked before they index a table: a
//     LatestUnlockedCityID or TempCityID outside the streets reads as 0, a
//     LastPlayedCityID above 23 is reset to 0 and one below -1 to -1 when the
//     map opens, so an old or tampered save never crashes the map;
//   - a back press starts with a clear answer: one set by the menu system's
//     own back call never swallows the next press;
//   - a feature that is not in the game counts as showing nothing, so the
//     map is clear (IsAnyPopUpActive) without the daily reward, the seasonal
//     event or the offers;
//   - the daily location bonus is worked out from the street's stars at each
//     claim, instead of paying 0 unless a cloud restore has set it;
//   - the early unlock by real money opens the Brazil street only when the
//     store holds a validated purchase of it, and the street it remembers as
//     last played is the Brazil street;
//   - the space-street tour starts once the player's level reaches the space
//     street's unlock level while the street is still locked (waiting for an
//     unlock level of 1, which the table never holds, would never start it);
//   - the daily bonus, the discount and the early unlock count on one clock:
//     the time service's time once known, the device's clock offline;
//   - a street paid with real money is never charged coins or gems, also
//     while a location discount's start time is saved (the half price is
//     never taken on top of the money);
//   - a second tap on the unlock button of a street already bought charges
//     nothing again; it only closes the popup.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuState.h"
#include "contracts/Analytics.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/citymap/CityMapRecords.h"
#include "progression/citymap/CityMapTables.h"
#include "state/global/GlobalTypes.h"

class UI_Flow;

class CitySelectionState : public MenuState {
  TRV_COMPONENT(CitySelectionState, "CitySelectionState")

  // --- Constants -----------------------------------------------------------------------------
  static constexpr const char* EventIconsLogTag = "[EventIcons]";
  // AnalyticsManager.AnalyticsEventName numbers the map sends.
  static constexpr contracts::AnalyticsEventName kCurrencySourcedEvent =
      contracts::AnalyticsEventName::currency_sourced;
  static constexpr contracts::AnalyticsEventName kLocationStatScreenShownEvent =
      contracts::AnalyticsEventName::location_stat_screen_shown;
  static constexpr contracts::AnalyticsEventName kItemPurchaseFirebaseEvent =
      contracts::AnalyticsEventName::n_item_purchase;

  // Seconds of the two-press exit and of the daily bonus and discount windows.
  static constexpr float kExitConfirmSeconds = 3.0f;
  static constexpr float kExitDelaySeconds = 1.0f;
  static constexpr int kDailyBonusHours = 24;
  static constexpr int kLocationDiscountHours = 8;
  // The names the map's countdowns run under (StartCountdownOnce).
  static constexpr const char* kDailyBonusCountdown = "StartDailyBonusTimer";
  static constexpr float kLeagueEntryDelaySeconds = 3.0f;
  static constexpr float kQuestRefreshDelaySeconds = 0.25f;
  // The object that carries the street-unlock offer.
  static constexpr const char* kRestaurantOfferObjectName = "Canvas_ResturantOffer";

  // --- Statics (one set for the run) ---------------------------------------------------------
  // The singleton: the live map, found in the loaded scene on first use; null without one.
  static CitySelectionState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // The first social log-in's reward, once: on each entry, and from the log-in
  // itself while the map's scene is there.
  void GrantFacebookLoginReward();
  // The street last requested through cityStateID; written, not read.
  static inline CityStateID cityState = CityStateID::CITY0;
  static inline bool isEnteringFirsTime = false;
  // The street was entered through its play button (not a carnival shortcut).
  static inline bool isPlayButtonClicked = false;
  static inline bool isChallengeTimerEnd = false;
  static inline bool challengeOfflinePopupActive = false;
  // Levels of a street with at least one star, shared with the level map and the result screen.
  static inline int levelCompleted = 0;
  static inline SpaceStreetData spaceStreetData;
  static inline SaveRegenPopUpDatas regenPopUpData;
  static inline EarlyUnlockData earlyUnlockData;
  // The store's localised prices of the early-unlock purchase for payers and
  // non-payers; empty until the store has priced them.
  static inline std::string IAP_Payer;
  static inline std::string IAP_NonPayer;
  // Once-per-run parts of the enter sequence.
  static inline bool isGplayEventFired = false;
  static inline bool LeaderboardSetupDoneOnce = false;
  static inline bool loadedQuestData = false;

  // Saved: "isAnnouncingFirstTimeForTheMonth" (default true).
  static bool isAnnouncingFirstTimeForTheMonth();
  static void set_isAnnouncingFirstTimeForTheMonth(bool value);
  // Saved: "LastPlayedCityID", the street of the last level played (default -1).
  // The setter hands the value to the cloud save first.
  static int LastPlayedCityID();
  static void set_LastPlayedCityID(int value);
  // Saved: "EarlyUnlockStartDate" (default empty).
  static std::string EarlyUnlockStartDate();
  static void set_EarlyUnlockStartDate(const std::string& value);

  // The coins the next daily location bonus of a street pays for its stars
  // (the cloud restore computes it for every unlocked street); 0 outside the streets.
  static int DailyBonusAmountFor(int street);

  // Installs the links that carry the map's statics for the whole run (see the
  // top of this file); a link already installed keeps its place.
  static void InstallRunLinks();
  static void ResetForTests();

  // --- Screen frame --------------------------------------------------------------------------
  // The menus' coin, gem and experience bar (shown with its parent).
  engine::Ref<engine::GameObject> menuHUD;
  engine::Ref<engine::GameObject> mainMenuScreen;
  // One canvas per map of the expanded city map (index = NewMapManager.CurrentMapState).
  std::vector<engine::Ref<engine::GameObject>> CityMapScreenCanvas;
  engine::Ref<engine::GameObject> safeArea_MainObject;
  // The street grid whose local x is set on each entry.
  engine::Ref<engine::Transform> gridPos;
  engine::Ref<engine::GameObject> pressAgainToExit;
  engine::Ref<engine::GameObject> loadingScreen;
  // The game services' sync popups: the login popup and the sync-success
  // popup with its text (the cloud save's GameServicesSyncPopups runs them).
  engine::Ref<engine::GameObject> loginPopup;
  engine::Ref<engine::GameObject> syncSuccess;
  engine::Ref<engine::ui::Text> syncSuccessText;
  FbFriendUI fbFriendUI;
  engine::Ref<engine::GameObject> questCallout;
  engine::Ref<engine::GameObject> allLevelsCompletedPopUp;  // shown under a parent
  engine::Ref<engine::GameObject> newAllLevelsCompletedPopup;

  // --- Screen flags ---------------------------------------------------------------------------
  bool isAudioOn = false;
  // 1 while a first back press waits for the second.
  int exitValue = 0;
  // Set when this frame's back press was consumed.
  bool back = false;
  // Set when this frame's back press met a popup drawn under another one and
  // left it to the popup on top.
  bool coveredPopupLeftTheKey = false;
  // Set once the map has settled after entry; stays set for the object's life.
  bool isAnyPopup = false;
  bool CanHideCityselection = false;
  bool tappedOnCityButton = false;
  bool canTapOnCityButton = true;
  bool OnboardingSpaceCallOnce = false;
  bool ischeckforSpaceStreetOnBoarding = false;
  bool isInteractedWithCity() const { return isInteractedWithCity_; }
  void set_isInteractedWithCity(bool value) { isInteractedWithCity_ = value; }

  // --- Streets, selection and unlock ------------------------------------------------------------
  std::vector<Cities> cities;
  Cities tutorialCity;
  // Levels with at least one star per street; rebuilt by CalculateStarsAchieved.
  std::vector<int> levelUnlockCount;
  CityUnlockInfoObjects cityUnlockInfoObjects;
  // The not-implemented popup (shown under a parent).
  engine::Ref<engine::GameObject> cityNotUnlockedPopUp;
  // Padlock of a street on sale, and the coloured background of each street.
  engine::SpritePtr cityAvailableLockImage;
  std::vector<engine::SpritePtr> coloredCitySprites;
  engine::Ref<engine::GameObject> storeOkButton;
  // Caption whose localisation is switched on when the locked-street popup opens.
  engine::Ref<UiLocalize> unlockTextRef;
  engine::Ref<engine::GameObject> ramenComingSoonObject;
  engine::Ref<engine::GameObject> tacoComingSoonObject;
  engine::Ref<engine::GameObject> newWorldUnlockObj;
  engine::Ref<engine::GameObject> locationUnlockObj;
  // The location discount of street 6.
  engine::Ref<engine::GameObject> forSaleDiscountTag;
  engine::Ref<UiLocalize> discountTagOffText;
  engine::Ref<engine::GameObject> cityUnlockPopUpDiscountTimerObject;
  engine::Ref<engine::ui::Text> cityUnlockPopUpDiscountTimer;
  engine::Ref<engine::ui::Text> cityUnlockPopUpDiscountCoinAmount;
  engine::Ref<engine::ui::Text> cityUnlockPopUpDiscountGemAmount;
  bool isLocationDiscountUI = false;
  // The street suggested after all levels of a street are complete; -1 for none.
  int unlockNextCityId = -1;
  // The tutorial hint over the first street on sale.
  engine::Ref<engine::GameObject> onboardingTapforsale;
  // The map's fixed labels, re-read after a language change.
  engine::Ref<UiLocalize> underConstructiontext;
  engine::Ref<UiLocalize> newQuestAvailableText;
  engine::Ref<UiLocalize> menuHUDCoinOfferLabel;
  engine::Ref<UiLocalize> menuHUDGemOfferLabel;
  engine::Ref<UiLocalize> thanksgivingBestValue;
  engine::Ref<UiLocalize> cyberMondayBestValue;
  engine::Ref<UiLocalize> christmasOfferBestValue;
  engine::Ref<UiLocalize> chineseOfferBestValue;
  // The store tab of the not-enough popup's store button: 0 coins, 1 gems.
  int storeID = 0;
  std::vector<std::string> cityKeys;
  std::vector<std::string> unlockPopUpText;
  std::vector<int> cityArr;
  std::vector<int> citiesEligibleForChallengeArray;

  // --- Stat screen, the way into a street, daily bonus and downloads ----------------------------------
  Stat stats;
  std::vector<StatScreenIngredientImage> statScreenIngredientImage;
  // 0 the kitchen upgrade button, 1 the exterior upgrade button.
  std::vector<engine::Ref<engine::GameObject>> upgradeButtons;
  // The street-download popup (shown under a parent) and its two parts.
  engine::Ref<engine::GameObject> downloadCityPopup;
  engine::Ref<engine::GameObject> noInternetDownloadCityPopup;
  engine::Ref<engine::GameObject> internetDownloadCityPopup;
  engine::Ref<engine::ui::Text> downloadPopupHeader;
  engine::Coroutine downloadAssetBundleCoroutine;
  engine::Coroutine statScreenCoroutine;
  std::vector<bool> isDailyBonustimerstarted = std::vector<bool>(25, false);
  std::vector<bool> isDailyBonustimerRunning = std::vector<bool>(24, false);
  std::vector<bool> isDailyBonustimerEnd = std::vector<bool>(24, false);

  // --- Early unlock of the Brazil street ----------------------------------------------------------
  EarlyUnlock earlyUnlock;
  // Time since the promotion started, and the time left at the last tick.
  engine::TimeSpan euT;
  engine::TimeSpan remainingTime;

  // --- Popups of the enter sequence and the map's onboarding ---------------------------------------
  engine::Ref<engine::GameObject> welcomeBackRewardPopUp;
  engine::Ref<engine::GameObject> freshUserGemRewardPopup;
  engine::Ref<engine::GameObject> dataLossRewardPopUp;
  engine::Ref<engine::GameObject> customerSupportPopup;
  engine::Ref<engine::GameObject> cruiseRoyaleInfoPopUp;
  // The continue button and its picture per street.
  engine::Ref<engine::GameObject> navigationButton;
  std::vector<engine::Ref<engine::GameObject>> navigationButtonItemObjects;
  engine::Ref<engine::GameObject> cityMapAchievementButton;
  // Parents of the super-chef and chef-challenge event popups.
  engine::Ref<engine::Transform> TsuperChefcanva;
  engine::Ref<engine::Transform> TPelbincanvas;
  bool isUiFlowOpen = false;
  bool isSpaceStreetOnBoardingEnabled = false;
  bool isbubbleTeaOnboardingEnabled = false;

  // --- The enter sequence's checks and the map's reward popups (CityMapEnterChecks.cpp) ---
  // The party bus or, with the casino feature on, the casino venue.
  engine::Ref<engine::GameObject> partyBus_MainObject;
  engine::Ref<engine::GameObject> casino_MainObject;
  engine::Ref<engine::GameObject> casinoPlayButton;
  engine::Ref<engine::GameObject> casinoLockButton;
  // The banner that tells the party bus's converted reward has come, with its truck.
  engine::Ref<engine::GameObject> partyBusBanner;
  engine::Ref<engine::ui::Image> partyBusRewardCameRefTruckImg;
  std::vector<engine::SpritePtr> cityMapTruckSprite;  // by party-bus level
  engine::Coroutine showQusetCoroutine;
  // Once per run, never saved.
  static inline bool isFifteenDayRewardChecked = false;
  static inline bool isAppLaunchCalled = false;
  static constexpr const char* kFirstLaunchTrackedKey = "FireBaseFirstLaunchEventTracked";
  static constexpr float kRewardPopupCloseDelaySeconds = 0.2f;
  static constexpr float kAllLevelsPopupDelaySeconds = 0.1f;
  static constexpr float kQuestButtonDelaySeconds = 2.0f;
  static constexpr float kEventIconsDelaySeconds = 0.5f;
  static constexpr int kConverterVariantGems = 2;

  CitySelectionState();

  // --- Properties ----------------------------------------------------------------------------------
  CityStateID cityStateID() const { return cityState; }
  // Stores the street and moves to its level map (ChangeCity).
  void set_cityStateID(CityStateID value);

  // --- Screen ------------------------------------------------------------------------------------
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  void LoadGame();
  void ExitGame();
  void ResetExitValue();
  // At least one direct child of t is active (its own flag).
  static bool checkActiveChildInParent(engine::Transform* t);
  void showToast(const std::string&) {}
  void ShowCityMapAchievementButton() {}

  // --- Street buttons and selection ------------------------------------------------------------------
  void CheckCities();
  void CheckRamenStreetAbTest();
  void CheckTacoStreetAbTest();
  // Waits 0.01 s, then the three refreshes (for a scene animation to start).
  engine::Routine SetCityUI();
  // Stars of a street; also rebuilds levelUnlockCount for it.
  int CalculateStarsAchieved(int cityID);
  void ReLocalizeCityNames();
  void LocalLizeForSaletext();
  void OnSelectCity(int cityID);
  void ChangeCity(CityStateID cityState);
  void OnClickStatPlayButton();
  // Opens the street's level selection (OnClickStatPlayButton) once its art
  // is in memory: a bundle not read yet is fetched with the download popup
  // and waited for a bounded time; when it does not come the player stays
  // on the map and is told, so no level is drawn without its art. The
  // festival truck enters its levels this way.
  void OpenStreetOnceItsArtIsIn(int street);
  void SetCurrentCityMapScreen(bool enableState, bool onlyCanvas);
  void SwitchMaps();
  void PlayTapSound();
  void PlayDisableSound();

  // --- Stat screen and the way into a street -----------------------------------------------------------
  void SetStatScreen(int cityID);
  engine::Routine DisplayStatScreen(int cityID);
  void HideStatScreen();
  void OnClickHideStatButton();
  void StopStatScreenCoroutine();
  void OnClickShowHelpPopUp(int index);
  void OnClickCloseHelpPopUp();
  void SetExteriorUpgradeButtonIndicatorOnStatScreen();
  void SetFoodUpgradeButtonIndicatorOnStatScreen();
  void OnClickDailyBonusClaimButton();
  engine::Routine StartDailyBonusTimer(int cityID);
  engine::Routine GoToSuperChefCity(int cityID);
  void SetIsPlayButtonClicked(bool isClicked);
  void LoadLevelSelectionScreen();
  void LoadInteriorUpgradeScreen();
  void LoadExteriorUpgradeScreen();
  void LoadNextScene(int cityIndex);
  void ShowDownloadPopup();
  void ShowNoInternetPopup();
  void HideDownloadProgress();
  void HideDownloadPopup();
  void OnBackFromDownloadPopup();
  void SetNMEHeaderText();
  void OnDownloadCityLoadCityName();
  // Stops the running street download, if any.
  void StopCityDownload();
  // The street's art could not be had: its download stops, the map is back
  // and the player is told.
  void GiveUpStreetArt(int street);
  engine::Routine StreetArtThenOpen(int street);

  // --- Street unlock ---------------------------------------------------------------------------------------
  void OnClickUnlockCityButton();
  void IAPPurchaseCityUnlock();
  // A street bought with real money: unlocked through the map's unlock when
  // the map shows that street's popup, else unlocked and saved as it stands
  // (the answer came after the player moved on).
  static void UnlockPurchasedStreet(int street);
  // The street marked unlocked and latest, and the first unlock's choice of
  // the challenge street; then the street buttons redrawn (the street
  // purchase of the restaurant offer takes the same steps).
  void UnlockStreet(int street);
  void RefreshAfterUnlock(int street, bool withComingSoonChecks);
  void ShowLocationDiscount(int locationIndex);
  engine::Routine LocationDiscountTimer();
  void OnStoreClick();
  void UnlockedCityProcess();
  void OnClickCloseCityNotUnlockedPopUp();
  void SelectingNextUnlockedCity();
  void OpenPurchaseConformationPopup();
  void ClosePurchaseConformationPopup(bool isSound);
  void CheckingForRequiredCoinsGem();
  void PlayOnCongratulationPopup(bool isSound);
  void CloseCongratulationPopup();
  engine::Routine WaitForSceneLoadUp();
  // The level-up owed on entering, shown as the opening curtain hands the
  // taps to the map.
  engine::Routine ShowLevelUpAsCurtainHandsOver();
  void CheckAchievement();

  // --- Early unlock of the Brazil street ------------------------------------------------------------------
  // The player qualifies (offer on, level in range, street locked); raises or clears the popup flag.
  bool ConditionCheck();
  // The promotion window, counted on the map's clock from its saved start, is still open.
  bool EarlyUnlockPromotionTime();
  static bool IsBetween(int playerCurrentLvl, int minimumLvl, int maximumLvl);
  void CheckEarlyUnlockCondition(bool enableIcon);
  // Stops a running countdown first, so at most one runs.
  void StartEarlyUnlockTimer();
  void StopEarlyUnlockTimer();
  engine::Routine EarlyUnlockTimer();
  void DisableEarlyUnlockIcon();
  void OpenEarlyUnlockPopup(bool isSound);
  engine::Routine SettingIAP_Amount();
  void CloseEarlyUnlockPopup(bool closeCityMap);
  // The store's word that the early-unlock product was bought; the street
  // opens only when the store holds a validated purchase of it.
  void PurchaseSuccesfullUnlockBrazilStreet();

  // --- Popup checks and the all-levels check ----------------------------------------------------------------
  // True when none of the map's blocking popups shows.
  bool IsAnyPopUpActive();
  // The map is clear enough to open the daily-quest panel.
  bool isAnyPopUpActiveForDailyQuest();

  // --- The map's small buttons ---
  // The street popups' close: closes as the back key does, never arming the exit.
  void OnClickCloseButton();
  // The in-game achievements screen, back to the map.
  void OnClickCustomAchievementButton();
  // Opens the settings screen over the map.
  void OnClickSettingButton();
  // The game services' sign-in prompt.
  void OnClickGooglePlayLogin();
  // The game services' achievements list.
  void OnClickAchievementButton();
  // The career screen, back to the map.
  void OnClickFBButton();
  // Sets Global.allLevelComplete when every level of the current street is played.
  void CheckAllLevelsComplete();
  void DisableAllLevelComplete();
  void OnClickCloseCruiseRoyale();
  void DisableCustomerSupportPopup();
  void OnClickClaimWelcomeBackReward();
  void SpaceStreetOnBoarding(bool enable);
  // The daily quests' refresh: the quest panel is queued once its onboarding is done.
  void ShowQuestUIOnRefresh();
  // Waits for the map to settle, then lets the super-chef event check itself.
  engine::Routine StartSuperCheffAndPelbinChallenge();

  // --- Shortcuts, leagues, venues, all-levels popups, onboarding and small routines -----------
  // (CityMapShortcuts.cpp, CityMapVenues.cpp, CityMapAllLevels.cpp, CityMapRoutines.cpp)
  // The continue button's league icon, and the no-burn switch's and the chef events' texts.
  engine::Ref<engine::GameObject> leaderboardIconOnNavigationButton;
  engine::Ref<engine::ui::Text> superChefLevelNo;
  engine::Ref<engine::ui::Text> pelbinEventLevelNo;
  engine::Ref<engine::ui::Text> noBurnBoosterStatue;
  // The venue: party-bus and casino buttons, the ship with its coloured
  // sprite, the fortune wheel (under a parent), the locked venue's info popup.
  engine::Ref<engine::GameObject> cruiseRoyalePlayButton;
  engine::Ref<engine::GameObject> cruiseRoyaleLockButton;
  engine::Ref<engine::ui::Image> cruiseRoyaleShipImage;
  engine::SpritePtr coloredCasinoShip;
  engine::Ref<engine::GameObject> cruiseRoyalShip;
  engine::Ref<engine::GameObject> fortuneWheelGameObject;
  engine::Ref<engine::ui::Image> unlockImgForLevel7;
  engine::SpritePtr casinoUnlockInfoSprite;
  engine::SpritePtr partyBusUnlockInfoSprite;
  engine::Ref<engine::ui::Text> trv_Feature_HeadingText;
  engine::Ref<engine::ui::Text> trv_Feature_BodyText;
  engine::Ref<engine::ui::Text> casinoTextForUnlockInfo;
  engine::Ref<engine::ui::Text> cruiseRoyaleUnlockInfo;
  // The not-implemented popup's two texts (the balloon reuses the popup).
  engine::Ref<engine::ui::Text> cityNotImplementedName;
  engine::Ref<engine::ui::Text> cityNotImplementedDesc;
  // The map's scroll view (holds gridPos) and the space-street tour's length in seconds.
  engine::Ref<engine::ui::ScrollRect> screenScroll;
  float tourTime2 = 2.0f;
  // The all-levels popups: the suggestion of the next street, the older
  // popup's stars, text and two animators, the newer popup's text.
  engine::Ref<UI_Flow> ui_Flow;
  std::vector<engine::Ref<engine::GameObject>> allLevelsCompletePopUpStars;
  engine::Ref<engine::ui::Text> allLevelsCompletePopUpText;
  engine::Ref<engine::Animator> allLevelCompletePopUpPizzaGirlAnimator;
  engine::Ref<engine::Animator> allLevelCompletePopUpPizzaBoyAnimator;
  engine::Ref<engine::ui::Text> newAllLevelsCompletePopupText;
  std::string uiFlowCongratulationLvl1 = "Popuptext2";
  std::string uiFlowCongratulationLvl2 = "Popuptext3";
  std::string uiFlowCongratulationLRLvl1 = "PopUp_AllStarLevelCompleted";
  std::string uiFlowCongratulationLRLvl2 = "PopUp_AllStarLevelCompleted_3Star";
  std::string uiFlowDescription = "ExixstinglevelText";
  std::string uiFlowDescription2 = "ExixstinglevelText1";
  // The welcome step's two objects (the second only in English).
  engine::Ref<engine::GameObject> foodonboarding;
  engine::Ref<engine::GameObject> foodonboardingText;

  // The continue button: the street played last, the league's street or a running chef event.
  void LastPlayedCityNavigationButton();
  void StarCollectEventPlayButton();
  void PlaySuperChef(int ticketCost);
  void PlayPelbinEvent(int ticketCost);
  void SelectNoBurnBooster();
  void OnScrollBg(engine::GameObject*) {}
  // The leagues: the profile name, the status and level pick, the badges, the demotion.
  void SyncProfileNameToLeaderboard();
  static void ResultCallBack(bool status, const std::string& result);
  void LeaderboardSetup();
  void LeaderboardStatusUpdated();
  static void SetLeaderboardLevel();
  void LeaderboardLevelPicked();
  void SetupPlaybuttonForLB(int cityID);
  void SetUpContinueButton();
  void ResetLbPlayButton();
  void ResetContinutButtonLbIcon();
  void CheckForLbDemotionOnInactiveDays();
  // The league signals the map listens to while it is entered (the demotion
  // check is added later in the enter sequence); calling any twice is harmless.
  void StartLeagueListeners();
  void AddLeagueDemotionCheck();
  void StopLeagueListeners();
  // The venue.
  void ShowCruiseRoyaleOnBoarding();
  void OnClickCruiseRoyale();
  void OnClickCruiseRoyaleInfo();
  void SetFortuneWheel(bool isActive);
  void OnClickHotAirBalloon();
  engine::Routine CloseAndOpenCityMap(bool shouldReopenCitySelectionObj);
  // The all-levels popups and the map's onboarding.
  void ShowAllLevelsCompletePopUp();
  void ShowAllLevelsCompletedPopup(bool showNewPopup);
  void SetAllLevelCompletePopUpGirlAnimation();
  void UIFlowInfoPopup();
  void OnClickCloseUIFlowInfoPopup(bool isContinue);
  void ShowOnBoarding();
  engine::Routine ScreenTour2();
  void WelcomingOnBoarding() {}
  // Small routines the map starts on itself.
  engine::Routine CheckGPlayLogin();
  engine::Routine DisableCityNameOnCityChallenge();
  engine::Routine SurfacingCarnivalParticipationPopup();
  // One copy per countdown and street: a countdown started while its copy
  // runs is dropped (starters that ran offline piled copies up otherwise).
  // Answers whether this call started it.
  bool StartCountdownOnce(const std::string& name, int street, engine::Routine routine);
  bool IsCountdownRunning(const std::string& name, int street) const;
  void StopCountdown(const std::string& name, int street);

  void LoadRewardedAds();
  void CheckForAnnouncementBundle();
  engine::Routine ShowQuestUIAfterClosingPopUp();
  // The checks of the enter sequence, each also callable on its own.
  void CheckWelcomeBackReward();
  void OnPopupStateChanged();
  void CheckForUnclaimedRewards();
  void CheckRvfGoldenFridgeReward();
  void ChekForLevelReplayabilityPopups();
  void CheckForCVLoginReward();
  void CheckForEventAssetBundle();
  void CheckAndSendFirebaseEvents();
  void HandleDailyChallengeAPICall();
  void CheckAndDownLoadStreakEventAB();
  void UpdateStreakRestore();
  void LoadPrefabsForStreakAutoPopup();
  void CheckForStreakAutoPopup();
  void CheckForZuzePopup();
  void CheckForDiscordPopup();
  void CheckForPlayerProfilePopup();
  void CheckForRollingOfferEventRunning();
  void HandleRateUsPopUpByLevelFrequency();
  void RefreshEventIconsOnEnter();
  void TryShowInterstitalAds();
  // The converter's timer ran out: the party-bus banner.
  void CheckForConverterTimerEnd();
  // The map's own reward popups.
  void EnableCustomerSupportPopup();
  void EnableFreshUserRewardPopup();
  void OnClickClaimForFreshUserRewardPopup();
  void DisableFreshUserRewardPopup();
  void OnClickClaimForDataLossRewardPopup();
  void DisableDataLossRewardPopup();

  // --- Life cycle ---------------------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  // Street-button helpers.
  bool IsUnlocked(int street) const;
  void ShowLockedStreetPopup(int street);
  void ShowNotImplementedPopup();
  void HideUnlockPopupPictures();
  // Unlock helpers (the numbered steps of the purchase).
  void Charge(int street, int coins, int gems);
  void SendItemPurchaseReport(int street);
  void OpenStreetAfterUnlock(int street);
  void EndUnlockAttempt();
  void SendToStore(const citymap::UnlockShortfall& shortfall);
  // Stat screen helpers.
  void CloseDownloadPopups();
  void FillStatScreen(int street);
  void FillChallengePanel(int street);
  void SetUpgradeButtons(int street);
  bool ChallengeConditionHolds(int street) const;
  // The map's own popups closed by the back key; true when one was closed.
  bool CloseOwnPopupOnBack();
  void BackKey();
  void RepairSavedStreetIds();
  // Loads the new map's bundle when it was fetched once, then lets the map
  // assign its art.
  engine::Routine CheckNewMapAssetLoaded();

  engine::Routine CheerAfterEarlyUnlock();
  // Steps of the enter sequence.
  engine::Routine ShowLeagueEntryLater();
  void SetTypeOfPayer();
  void ShowContinueButton();
  // Steps of the enter sequence.
  void CheckCrossPromotions();
  void ShowVenue();
  void ResetChefEventScreens();
  void CheckServerData();
  void CheckDailyReward();
  void ShowOfferBadge();
  void ReturnFromLeagueLevelPick();
  void CheckStreakOnEnter();
  // Offers the back key to a ticketed chef event's popups.
  bool CloseChefEventPopupOnBack(bool superChef);
  void CancelDownloadAndRefundTickets(bool superChef);

  bool isInteractedWithCity_ = false;
  engine::Coroutine earlyUnlockTimer_;
  // The running countdowns by name and street, and the league listeners' state.
  std::map<std::pair<std::string, int>, engine::Coroutine> countdowns_;
  bool listeningToLeagues_ = false;
  bool listeningToDemotion_ = false;
  engine::Coroutine gPlayCoroutine_;
  // The object the street download runs on (the content controller).
  engine::Ref<engine::Behaviour> downloadHost_;
  // The street whose art downloadAssetBundleCoroutine opens.
  int downloadStreet_ = -1;

  // What belongs to this object alone: a copy made by Instantiate starts
  // without the original's services.
  struct PerObject {
    engine::ServiceSet installed;
    PerObject() = default;
    PerObject(const PerObject&) {}
    PerObject& operator=(const PerObject&) { return *this; }
  };
  PerObject own_;

  static inline engine::Ref<CitySelectionState> _instance;
};

// Registers the map's operations that buttons, invokes and animation events
// reach by name ("ResetExitValue", "ExitGame", "OnClickStatPlayButton", ...).
// The map also calls it when it wakes; calling it again is harmless.
void RegisterCitySelectionStateMethods();
// The same for the map's shortcuts, venues and all-levels popups.
void RegisterCityMapFeatureMethods();
