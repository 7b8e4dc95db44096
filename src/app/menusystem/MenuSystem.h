#pragma once
// The scene's screen host: one per scene ("MainMenu" and every street scene).
//
// - Screens: owns the scene's ordered list of screens, switches between them,
//   remembers the previous screen and the back target, tells listeners about
//   every switch, and picks the first screen when the scene starts.
// - Main loop: starts the HUD's experience-bar animation. The level's
//   per-frame steps tick in an engine phase of their own
//   (gameplay/level/session/LevelTicks.h), not from the host.
// - Scene changes: runs the cloud curtain that covers every scene change and,
//   once the curtain is closed, loads the next scene.
// - App life cycle: counts sessions and reports launch and retention
//   analytics, reacts to focus, pause and quit.
// - Connection: the device's reachability and the timed time-service request
//   whose outcome is isOnlinePlayer.
// - Shared widgets: the menu-HUD switch, the starter-pack countdown, the
//   connection-lost popup and the cloud-data choice popup.
//
// While it is the registered host it serves contracts::ScreenHost. Everything it asks of later features goes through
// the contracts and the links of MenuSystemLinks.h.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "app/menusystem/StateID.h"
#include "contracts/Analytics.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/global/Global.h"
#include "state/snapshot/PBGameData.h"
#include "state/snapshot/ResetData.h"

namespace contracts {
class StarCollectEvent;
}

class MenuSystem : public engine::Behaviour {
  TRV_COMPONENT(MenuSystem, "MenuSystem")

  // --- Statics: they outlive scene loads ------------------------------------------
  // Raised after every changeState with the current id.
  static inline engine::Event<StateID> OnStateChanged;
  // Raised with the new focus state when the app gains or loses focus.
  static inline engine::Event<bool> OnGameFocus;
  // Shared busy flag: while set, screens ignore the back key and most taps. The
  // cloud curtain sets it.
  static inline bool isBackDisabled = false;
  // False only after a finished time-service request failed while the device
  // reported a network.
  static inline bool isOnlinePlayer = true;
  // Once-per-run guards: the first host start, the launch analytics, the quest
  // experiment bucket.
  static inline bool firstRun = true;
  static inline bool isAppLaunchCalled = false;
  static inline bool isRandomNoSetForQuest = false;
  // Set by the level maps when a level is chosen, cleared by the level screen.
  static inline bool isLevelClicked = false;
  // The running level's timer value, seconds; the level session keeps it here.
  static inline float gameTimer = 0.0f;

  // Local x of the next-level reward preview's objects, and the y of their
  // line: the icons' and the backing's middle, the texts' a unit above it (the
  // texts' boxes are taller than the backing). The coin icon keeps its place in
  // Arabic.
  static constexpr float nextRewardLineY = -19.5f;
  static constexpr float nextRewardTextY = nextRewardLineY + 1.0f;
  static constexpr float nextRewardTextPos = -11.4f;
  static constexpr float nextRewardTextPosArabic = 45.7f;
  static constexpr float nextRewardCoinTextPos = 51.0f;
  static constexpr float nextRewardCoinTextPosArabic = 13.0f;
  static constexpr float nextRewardGemTextPos = 81.7f;
  static constexpr float nextRewardGemTextPosArabic = -14.4f;
  static constexpr float nextRewardGemPos = 69.0f;
  static constexpr float nextRewardGemPosArabic = -6.2f;
  static constexpr float nextRewardCoinPos = 32.2f;
  static constexpr float nextRewardCoinPosArabic = 32.2f;
  // Local x of the starter-pack countdown and its label; in Arabic they swap sides.
  static constexpr float starterPackTimerPos = 54.3f;
  static constexpr float starterPackTimerTextPos = -42.7f;
  static constexpr float starterPackTimerPosArabic = -42.7f;
  static constexpr float starterPackTimerTextPosArabic = 43.0f;

  // The scene's host; when none is registered, the first one in the scene is
  // found and cached. Null when the scene has none.
  static MenuSystem* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // Every static above back to its start value, and the registration cleared.
  static void ResetForTests();

  // --- Screens ----------------------------------------------------------------------------
  // The scene's screens in scene order; the first entry with a matching id wins.
  std::vector<engine::Ref<MenuState>> states;
  // The scene holds a screen of that id (changeState to any other does nothing).
  bool HasState(StateID id) const;
  engine::Ref<MenuState> currentState;
  StateID currentStateID = StateID::NullStateID;

  // Optional objects of the HUD's next-level reward preview, placed after every switch.
  engine::Ref<engine::GameObject> nextRewardTextPosition;
  engine::Ref<engine::GameObject> nextRewardCoinTextPosition;
  engine::Ref<engine::GameObject> nextRewardGemTextPosition;
  engine::Ref<engine::GameObject> nextRewardGemPosition;
  engine::Ref<engine::GameObject> nextRewardCoinPosition;

  // --- Curtain and main loop -------------------------------------------------------------
  // Triggers "CloudClose", "CloudOpen", "CloudZoomOpen". The end of the close
  // animation calls StartStateTransition; the end of an open one hides the
  // curtain and clears isBackDisabled.
  engine::Ref<engine::Animator> cloudAnimator;
  // The curtain, shown under a parent object, and its fully closed picture.
  engine::Ref<engine::GameObject> cloudObject;
  engine::Ref<engine::GameObject> closedCloudObject;
  // The truck on the curtain and its two pictures.
  engine::Ref<engine::ui::Image> loadingTruckImage;
  engine::SpritePtr truckImages;
  engine::SpritePtr SeasonaltruckImages;
  // Scalers adjusted for wide screens when the host is created.
  std::vector<engine::Ref<engine::ui::CanvasScaler>> canvasScalerArray;
  // The running speed check and online check, replaced on each focus gain.
  engine::Coroutine SpeedCheckCoroutine;
  engine::Coroutine OnlineCheckCoroutine;
  // The level-up canvas, found while a level-up waits on the pause screen.
  engine::Ref<engine::GameObject> levelUpPopUp;
  // The mini store's background, shown while the mini store is open.
  engine::Ref<engine::GameObject> miniStoreOuterBG;
  // Set by the city map's map manager while it switches between map pages.
  bool switchingMaps = false;

  // --- Shared widgets ----------------------------------------------------------------------
  // The starter-pack widget (shown under a parent), its countdown and label.
  engine::Ref<engine::GameObject> starterPack;
  engine::Ref<engine::ui::Text> starterPackTimer;
  engine::Ref<engine::ui::Text> starterPackTimerText;
  // The connection-lost popup of the social logout flow.
  engine::Ref<engine::GameObject> connectionLostPopUp;
  engine::Ref<engine::ui::Text> connectionLostRetryText;
  engine::Ref<engine::GameObject> obj_RetryGray;   // the retry button, disabled look
  engine::Ref<engine::GameObject> obj_RetryGreen;  // the retry button, enabled
  int iTimerToRetry = 3;                           // seconds before a retry is allowed
  int iTimerToEnableRetry = 0;
  engine::Coroutine resetTimerCoroutine;
  // The host's loading overlay (also used by the social login flows).
  engine::Ref<engine::GameObject> loadingScreen;
  // The cloud-data choice popup (shown under a parent) and its confirmation step.
  engine::Ref<engine::GameObject> resetSyncPopUp;
  engine::Ref<engine::GameObject> cloudConfirmationPopUp;
  engine::Ref<engine::ui::Text> cloudConfirmationPopUpText;
  // Radio marks: 0 cloud, 1 device. Confirm buttons: 0 disabled look, 1 enabled.
  std::vector<engine::Ref<engine::GameObject>> resetSyncRadioButton;
  std::vector<engine::Ref<engine::GameObject>> resetSyncConfirmButton;
  // -1 until a choice: 1 the cloud data, 2 the device data.
  int syncOptionChosen = -1;
  ResetData cloudData;
  ResetData mobileData;
  // Four pictures each: 0 panel background, 1 experience, 2 coin, 3 gem icon.
  // Grey for the side not chosen, blue for the chosen one.
  std::vector<engine::SpritePtr> cloudPopUpGreyImages;
  std::vector<engine::SpritePtr> cloudPopUpBlueImages;
  engine::SpritePtr greenProgressBar;
  engine::SpritePtr greyProgressBar;
  bool isCloudXPGreater = false;
  bool isCloudXPSame = false;
  bool isCloudGemsGreater = false;
  bool isCloudGemsSame = false;
  bool isCloudCoinsGreater = false;
  bool isCloudCoinsSame = false;
  PBGameData dataFromCloud;
  bool OnClickApplyCalled = false;
  // Set by the cloud save while the popup holds its conflict choice: the
  // applied option goes there (once) in place of this screen's own steps.
  std::function<void(int option)> syncChoiceApply;

  StateID CurrentStateID() const { return currentStateID; }
  MenuState* CurrentState() const { return currentState.get(); }
  // The last screen left, never the main menu. Kept across scene loads.
  static StateID PreviousStateID() { return previousStateID; }
  static void set_PreviousStateID(StateID id);

  // --- Screen switching ------------------------------------------------------------------
  // Switches to the first screen in the list with that id. fromback records the
  // screen being left as the new screen's backID. A switch to the current screen
  // runs its OnExit and OnEnter again. A failure thrown by a screen's OnExit or
  // OnEnter ends the switch there and reaches the caller.
  void changeState(StateID id, bool fromback);
  // An on-screen back button: the current screen's OnBack.
  void onBackClicked();
  // Appends s unless a screen with its id is listed; the first one added becomes current.
  void AddState(MenuState* s);
  // Removes the first screen with that id; the current screen stays as it is.
  void DeleteState(StateID id);

  // --- Connection --------------------------------------------------------------------------
  // The device reports some network. Asked at each call; no request is made.
  static bool CheckInternetConnection();
  static bool HasConnection();

  // The limited-time-event report of a level left unfinished (the app quits,
  // or the player leaves from the pause screen): Global's event fields, then
  // the Firebase event n_limited_time_event.
  static void SendLimitedEventAbandon(Global::LimitedTypeEventName event, int milestone, int level);
  // The highest star-collect milestone collected (3, 2 or 1), 0 for none.
  static int StarCollectMilestone(contracts::StarCollectEvent& stars);
  // The timed request to the time service (GET "/services/index.php", 5 s):
  // clears ConnectionCheck::isInternetConnectionChecked, sets it again when the
  // request has ended, and sets isOnlinePlayer. Started by its callers as a
  // routine (the agreement scene, the loading scene, the host on focus).
  static engine::Routine CheckInternetSpeed();
  // The time service's request address (AwsConstants::TimeServiceUrl).
  static std::string TimeServiceUrl();
  static constexpr float kTimeServiceTimeoutSeconds = 5.0f;

  // --- Curtain and scene changes --------------------------------------------------------
  // 0 closes the curtain, 1 opens it with a zoom, 2 opens it; any other value
  // plays nothing. Sets isBackDisabled unless both chef modes are set.
  void CloudStateTransition(int stateIndex);
  // CloudStateTransition(2); invoked by name 0.5 s after a scene start.
  void OpenCloud();
  // Starts StateTransitionInProgress; the close animation's end calls it.
  void StartStateTransition();
  // Stops the sounds, waits 1 s of game time and loads the scene that the
  // current screen leads to (none for screens without a rule).
  engine::Routine StateTransitionInProgress();

  // --- Launch helpers ----------------------------------------------------------------------
  // A scaler on a screen whose width/height text holds a "2" matches 0.35.
  static void ChangeCanvasScale(engine::ui::CanvasScaler* c);
  static float DeviceDiagonalSizeInInches();
  // Whether day v is recorded in Global::appLaunchDayData; records it when not.
  bool HasLaunchedAppAtDay(int v);
  // Sends a retention event (MenuAnalyticsEvent::Seg_retention_*) once per installation.
  void fireEventBasedOnRetentionRate(contracts::AnalyticsEventName eventName);
  // Applies the saved music and effect switches to the sources and marks.
  void SoundCheck();
  static bool ReturnFalse() { return false; }
  // Started on every focus gain: the music of the screen and the online checks
  // once the speed check has finished.
  engine::Routine startOnlineCheckAfterDataFetch();

  // --- Shared widgets ----------------------------------------------------------------------
  // Scales the current map's menu HUD to 1 or to (0, 0.01, 0); never throws.
  void EnableMainMenuHud(bool enable);
  void DisplayMenuHUDAndDisableInGameHUD();
  void DisplayInGameHUDAndDisableMenuHUD();
  void EnableStarterPack();
  void DisableStarterPack();
  // The countdown to the end of the starter-pack window, once a second until
  // DisableStarterPack stops it by its name "RunStarterPackTimer".
  engine::Routine RunStarterPackTimer();
  void CheckOfferButton();
  void showConnectionLostPopUP();
  void closeConnectionLostPopUp();
  void retryConnectionLostPopUp();
  engine::Routine calculateTimerForRetry();
  void SetCloudSyncPopUpUIInCitySelection(const PBGameData& cloudGameData);
  void ResetCloudDataSyncButton();
  void OnClickSelectSyncOption(int option);
  void OnClickConfirm();
  void OnClickApply();
  void OnClickCancel();

  // --- Life cycle ----------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool isFocused) override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  // Places the next-level reward preview's objects for the selected language
  // (in Arabic they read from the right), on their line.
  void PlaceRewardPreview();

 private:
  // An installed answer is never shared with a copy of the host.
  struct LinksSlot {
    engine::ServiceSet installed;
    LinksSlot() = default;
    LinksSlot(const LinksSlot&) {}
    LinksSlot& operator=(const LinksSlot&) { return *this; }
  };

  void InstallLinks();
  void RemoveLinks();
  void RunCreationSteps();
  void CountSession();
  void ReportFirstLaunch();
  void ChooseFirstState();
  void ShowClosedCurtain();
  void SendLaunchAnalytics();
  void ReportAbandonedLevel();
  void PauseLevelOnFocusLost();
  void ApplySyncPanelLook(ResetData& panel, bool chosen);
  void StopRetryCountdown();

  LinksSlot links_;

  static inline engine::Ref<MenuSystem> _instance;
  static inline StateID previousStateID = StateID::NullStateID;
};

// Registers the host's operations that invokes, buttons and animation events
// call by name ("OpenCloud", "StartStateTransition", ...). The host also calls
// it when it wakes; calling it again is harmless.
void RegisterMenuSystemMethods();
