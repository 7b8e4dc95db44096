#pragma once
// The main menu screen (StateID 1), the first screen of the "MainMenu" scene
// before the city map, and the owner of the HUD widgets every screen of a
// scene shares: the coin and gem counters, the generic text popup, the
// notification popup, the loading tips, the start-up asset-downloading
// screen, the two level-up screens and the rate-us popup.
//
// Other features reach it through MainMenuState::instance() (the latest one
// created; it reads as null once that object is gone) and, from the other
// features and layers, through contracts::MainMenu, which the registered
// instance serves while it exists (its static HUD flag answers for the run:
// InstallMainMenuForRun). Everything it asks of
// later features goes through their contracts, whose defaults answer while
// a feature is absent; the street banner it holds answers MainMenuLinks.h.
//
// Every widget field is optional: the scene sets what it has, a missing one
// is skipped. Screens "shown under a parent" show and hide that parent too.
//
// Deliberate choices:
//   - a new OnEnter restarts the tip rotation instead of adding a second one
//     next to a rotation still waiting out its 3 s (tips would then change
//     twice as fast);
//   - an okButtonIndex outside textPopUpOkButtons logs an error and shows no
//     OK button instead of aborting the popup half-way;
//   - the maintenance notice is also recognised by its right-to-left shaped
//     title, so closing it in Arabic reloads "Splash" as in any language;
//   - the rate-us check hides the menu HUD only when there is a rate-us popup
//     to show in its place, and the closers show the HUD's parent as well as
//     its root (the check hides the parent; a HUD whose parent is not the
//     root would otherwise stay invisible).

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "app/tips/LoadingTips.h"
#include "contracts/Analytics.h"
#include "contracts/TutorialSteps.h"
#include "contracts/Wallet.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/experience/PlayerExperienceLinks.h"

// The coin and gem labels of the converter and casino screens.
struct MainMenuCurrencyTexts {
  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<engine::ui::Text> gemText;
};

// The own HUD of the converter and casino screens; a missing widget is skipped.
struct ScreenHudWidgets {
  engine::ui::Image* xpBar = nullptr;
  engine::ui::Text* xpLevel = nullptr;
  engine::ui::Text* xpProgress = nullptr;  // "PX / target"
  engine::ui::Text* coins = nullptr;
  engine::ui::Text* gems = nullptr;
};

// Writes the player's experience, coins and gems on such a HUD, then the
// menu's treasury. With no experience target yet (0) the bar shows full for
// any experience and empty without, as the HUD's own bar does, instead of
// dividing by zero.
void WriteScreenHud(const ScreenHudWidgets& hud);

// The experience widgets (MainMenuStateXpWidgets) are a base, so they carry
// the names the experience logic and the scene use.
class MainMenuState : public MenuState, public MainMenuStateXpWidgets {
  TRV_COMPONENT(MainMenuState, "MainMenuState")

  // InGameBoardingIDs of the tutorial steps met here.
  static constexpr InGameBoardingIDs kLevelUpMsg1 = InGameBoardingIDs::levelUpMsg1;
  static constexpr InGameBoardingIDs kLevelUpMsg2 = InGameBoardingIDs::levelUpMsg2;
  static constexpr InGameBoardingIDs kAchievementTapOnMissionBtn = InGameBoardingIDs::achievementTapOnMissionBtn;
  static constexpr InGameBoardingIDs kTapHereForUpgrade = InGameBoardingIDs::tapHereForUpgrade;
  static constexpr InGameBoardingIDs kPurchaseExteriorItem = InGameBoardingIDs::purchaseExteriorItem;
  static constexpr InGameBoardingIDs kInstantExteriorItemDelivery = InGameBoardingIDs::instantExteriorItemDelivery;
  // AnalyticsManager.AnalyticsEventName ftue_l1_nonLinear_levelUp.
  static constexpr contracts::AnalyticsEventName kFtueNonLinearLevelUpEvent =
      contracts::AnalyticsEventName::ftue_l1_nonLinear_levelUp;
  // Seconds each tip stays.
  static constexpr float kTipSeconds = 3.0f;

  // --- Statics --------------------------------------------------------------------
  // The latest main menu created; null once its object is destroyed.
  static MainMenuState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // While set, UpdateTreasury leaves the menu HUD counters alone.
  static inline bool dontUpdateHUD = false;
  // The rate-us popup is due; a due popup held back by a tutorial shows at a
  // later check of the same run.
  static inline bool shouldrateuspopupShown = false;
  static void ResetForTests();

  // --- Screen ------------------------------------------------------------------------
  engine::Ref<engine::GameObject> mainMenuScreen;  // shown under a parent
  engine::Ref<engine::GameObject> menuHUD;

  // --- Treasury ----------------------------------------------------------------------
  engine::Ref<engine::ui::Text> menuHudTotalCoins;
  engine::Ref<engine::ui::Text> menuHudTotalGolds;
  // Gems in the level's refill popup.
  engine::Ref<engine::ui::Text> refillPopupTotalGolds;
  MainMenuCurrencyTexts slotMachineState;
  MainMenuCurrencyTexts casinoState;

  // --- Text popup --------------------------------------------------------------------
  engine::Ref<engine::GameObject> textPopUp;
  engine::Ref<engine::ui::Text> popupText;
  // Alternative OK buttons: exactly one is shown, or none.
  std::vector<engine::Ref<engine::GameObject>> textPopUpOkButtons;
  // A not-enough-currency text was forced on screen while offline; further
  // calls show what the caller asks until the popup closes.
  bool xForLooping = false;
  // A seasonal offer opened because a not-enough-currency text was closed;
  // the offer popups read it to record how they were reached.
  bool isNotEnoughCurrencyPitch = false;

  // --- Notification popup -------------------------------------------------------------
  engine::Ref<engine::GameObject> notificationPopUp;
  engine::Ref<engine::ui::Text> notificationTitleText;
  engine::Ref<engine::ui::Text> notificationText;
  // The canvas of the popup's parent, found when the object is created.
  engine::Ref<engine::ui::Canvas> notificationPopUpCanvas;

  // --- Tips ----------------------------------------------------------------------------
  engine::Ref<engine::ui::Text> tiptxt;
  // Authored; only the number of Tips is used.
  LoadingTextData loadingTextData;
  // Holds textID, the tip numbers shown in the current round; lives as long
  // as the object.
  TipPicker tipPicker;

  // --- Asset download ---------------------------------------------------------------
  engine::Ref<engine::GameObject> assetDownloadingScreen;  // shown under a parent
  engine::Ref<engine::GameObject> assetDownloadingScreenWithInternet;
  engine::Ref<engine::GameObject> assetDownloadingScreenNoInternet;

  // --- Level-up screens and rate-us ----------------------------------------------------
  engine::Ref<engine::ui::Text> nextRewardText;
  engine::Ref<engine::GameObject> playerLevelUpScreen;         // shown under a parent
  engine::Ref<engine::GameObject> newCityUnlockLevelUpScreen;  // shown under a parent
  // The street banner of the new-street screen: a component that implements
  // MainMenuCityBanner (EnableCityBanner).
  engine::Ref<engine::Component> enablecityBanner;
  engine::Ref<engine::ui::Image> onBoardingPlayerXpProgressBar;
  engine::Ref<engine::ui::Text> onBoardingPlayerXpLevel;
  engine::Ref<engine::ui::Text> onBoardingPlayerXpCurrentProgress;
  engine::Ref<engine::GameObject> rateUspopup;  // shown under a root object

  // --- Life cycle ------------------------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // --- Screen state -------------------------------------------------------------------
  void OnEnter() override;
  void OnExit() override;

  // --- Tips ----------------------------------------------------------------------------
  // SettingTiptxt every 3 s while the screen is enabled.
  engine::Routine RandomTiptxt();
  void SettingTiptxt();
  // A tip number in [min, max) not shown in this round (see TipPicker);
  // -1 without tips.
  int GetRandomNo(int min, int max);
  std::vector<int>& textID() { return tipPicker.textID; }

  // --- Start-up -------------------------------------------------------------------------
  // The asset check: outdated street bundles are deleted (the download screen
  // shows), then after `time` real seconds the content controller's
  // DisableLoadingBG runs on this object. start and target are unused.
  engine::Routine FillObject(float time, float start = 0.0f, float target = 0.0f);
  // Recomputes the experience, waits `time` real seconds and goes on to the
  // upgrade screen, exterior screen, level map or city map by the load flags
  // (which it leaves set).
  engine::Routine OnClickPlayButton(float time);

  // --- Treasury and popups -----------------------------------------------------------
  // Writes the coins and gems into every counter; numbers in plain decimal.
  // The wallet's change calls it (once per change of coins or gems) while
  // the object lives; others call it when a screen or a held counter needs
  // the balance drawn afresh.
  void UpdateTreasury();
  // okButtonIndex must be an index of textPopUpOkButtons when placeButton is set.
  void DisplayTextPopUp(bool show, const std::string& textToDisplay, bool placeButton, int okButtonIndex);
  // The text popup's OK and close action.
  void DisableTextPopUp();
  // Hiding keeps the old texts.
  void DisplayNotificationPopUp(bool show, const std::string& notifyTitle, const std::string& notifyText);
  // The notification popup's OK and close action.
  void DisableNotificationPopUp();
  void ShowNoInternetPopup();
  void ShowNoInternetPopupGplay();
  void ShowServerIssuePopUp();
  // Called by the store when a purchase server fails; shows nothing.
  void ShowIAPServerIssuePopUp() {}
  // Restarts the game from the loading scene.
  void OnClickRefresh();

  // --- Level-up screens ---------------------------------------------------------------
  // One of the two player level-up screens shows (each stands under a parent
  // of its own, which shows and hides with it).
  bool IsLevelUpScreenShown() const;
  // Does its work at once when started and ends after a zero-length wait.
  engine::Routine ShowPlayerLevelUp();
  // The tap target of a tutorial step on the main menu.
  void OnTapOnBoarding();
  // The level-up screens' close button.
  void DisableLevelUpButton();
  // Closes the level-up screens, continues the first-street tutorial, then
  // checks for the rate-us popup.
  void DisableLevelUpScreen();

  // --- Rate-us ---------------------------------------------------------------------------
  void CheckForRateUsPopUp();
  // Closers of the rate-us popup; false when there was nothing to close.
  bool DisableRateUsPopup();
  bool DisableRateUsParentCanvas();
  bool DisableRateUsPopupAlone();

 private:
  bool IsNotEnoughCurrencyText(const std::string& text) const;
  void OfferSeasonalDeal(const std::string& closedText);
  void ReEnterCityMap();
  void RestoreResultScreen();
  void CloseOrdinaryLevelUpScreen();
  void CloseNewCityLevelUpScreen();
  void ContinueFirstStreetTutorial();
  void ChooseLevelUpScreen();
  void ShowMenuHud();
  // Shows the notification popup when the preference file was broken and
  // not all of the player's progress came back.
  void TellOfLostProgress();
  // The wallet told of a change: boosters have no counter here.
  void OnBalanceChanged(contracts::Currency currency);

  // What belongs to this object alone: a copy made by Instantiate starts
  // without the original's service and tip rotation.
  struct PerObject {
    engine::ServiceSet installed;
    engine::Coroutine tipRotation;
    engine::Connection walletWatch;
    PerObject() = default;
    PerObject(const PerObject&) {}
    PerObject& operator=(const PerObject&) { return *this; }
  };

  static inline engine::Ref<MainMenuState> instance_;
  PerObject own_;
};

// Registers the main menu's operations that buttons and animation events call
// by name ("DisableTextPopUp", "DisableLevelUpButton", ...). The state also
// calls it when it wakes; calling it again is harmless.
void RegisterMainMenuStateMethods();
