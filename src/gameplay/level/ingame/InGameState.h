#pragma once
// The level screen (StateID 4): one component on the host object of every
// street scene and of the festival scene, next to the result and missions
// screens.
//
// - Entry and exit: on every entry it prepares the in-level HUD of the mode,
//   the ticket display, the refill plus button, the layout (ComputeSize) and
//   the street's tutorial decision; on exit it hides the HUDs.
// - Back key: OnBack closes the topmost popup it knows, in a fixed order, and
//   only then pauses; the pause button (OnClickPauseButton) opens the pause
//   screen and the mission button the missions screen.
// - Level start: on its first frame (Start) it reads the level, fills the
//   labels, resets the per-level counters and starts the street's sprite
//   binding; after 0.5 s (3 s behind a cloud curtain) DisplayLevelGoals shows
//   the goal popup, PlayDisableLevelGoalAnimation keeps it up for 2 s of real
//   time, and 0.3 s after its hide trigger play starts: the level session and
//   the customers are switched on and the street's kitchen starts its drinks,
//   auto-cookers and tutorial steps; the attempt is counted.
// - Layout fitting: ComputeSize sets the main camera's size from the screen's
//   ratio and the street, and places the tapping hands of a few tutorial steps.
//
// While it is the scene's level screen it serves contracts::LevelScreen as an
// engine service. Everything it asks of features built later goes through
// their contracts, whose defaults answer while a feature is absent; the
// street sprite binding (StreetSpriteBinder) and the reward flights' spawner
// (GenerateCollectableCoins) are called directly.
//
// Deliberate choices:
//  - the start of play, the chef modes' goal texts and the pause button reach
//    the chef events' masters only when they are present: a super-chef or
//    Pelbin level in a scene without its master would otherwise throw at the
//    start of play, so the customers would never come and the overlay would
//    stay up;
//  - an attempt index outside the street's array is not counted (and a
//    street without an array counts nothing);
//  - the back key's last step asks only the chef events' masters that are in
//    the scene whether a pause is allowed; with neither present it is.
//  - a lesson holds the pause button, the mission button and the back key
//    only while one of its steps is on screen: a level that marks a lesson
//    as playing and never shows a step of it (a save without the first
//    lessons' marks) would otherwise leave the player no way to pause, leave
//    the level or open its missions.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "contracts/Analytics.h"
#include "contracts/DailyChallenge.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class InGameHostLinks;
namespace engine {
class Camera;
}

class InGameState : public MenuState {
  TRV_COMPONENT(InGameState, "InGameState")
 public:
  // --- Numbers the screen tests ----------------------------------------------------------
  static constexpr int kLastNormalStreet = 23;
  // InGameBoardingIDs of the steps this screen reads or shows.
  static constexpr InGameBoardingIDs kCaribbeanCollectHearts = InGameBoardingIDs::caribbeanCollectHearts;
  // AnalyticsManager.AnalyticsEventName numbers sent at the goal display.
  static constexpr contracts::AnalyticsEventName kFtueSecondLevelStartEvent =
      contracts::AnalyticsEventName::ftue_l1_second_level_start;
  static constexpr contracts::AnalyticsEventName kLevelStartEvent = contracts::AnalyticsEventName::swrve_Level_Start;
  // Seconds: the goal waits (game time), the popup's stay (real time), the
  // festival's heart tip (game time), the curtain's opening (game time).
  static constexpr float kGoalWait = 0.5f;
  static constexpr float kGoalWaitAfterCurtain = 3.0f;
  static constexpr float kCelebrateWait = 0.2f;
  static constexpr float kGoalStay = 2.0f;
  static constexpr float kGoalHideWait = 0.3f;
  static constexpr float kHeartTipWait = 5.5f;
  static constexpr float kCurtainOpenDelay = 0.5f;

  // --- Statics ------------------------------------------------------------------------------
  // Set on every entry to the level screen; the level map clears it.
  static inline bool isPlayerPlaying = false;
  // Declared by the game; the level session does not use it.
  static inline bool isFromGamePlay = false;

  // The scene's level screen; when none is registered, the first one in the
  // loaded scenes (enabled or not), which then is. Null when there is none.
  static InGameState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  InGameState();

  // --- Scene settings -------------------------------------------------------------------------
  // The no-burn indicator of the super-chef and Pelbin HUD and its two looks.
  engine::SpritePtr SuperChefNoBurnOnIndicator;
  engine::SpritePtr SuperChefNoBurnOffIndicator;
  engine::Ref<engine::ui::Image> SuperChefNoBurnIndicatorIMG;
  // Coin icon and target box of the goal popup (rearranged in the demo level).
  engine::Ref<engine::GameObject> coinImgFromLevelGoal;
  engine::Ref<engine::GameObject> targetObjFromLevelGoal;
  // "Earn at least" over the amount; the demo level, whose goal is a sentence, hides it.
  engine::Ref<engine::GameObject> goalCaptionObj;
  engine::SpritePtr SeasonalKitchenSprite;  // declared only
  // Key of the seasonal kitchen backdrop in the event bundle.
  std::string SeasonalKitchenSpriteName;
  engine::Ref<engine::GameObject> InGameFrame;  // declared only
  engine::Ref<engine::SpriteRenderer> KitchenImage;
  // Root of the play field; shown on entry.
  engine::Ref<engine::GameObject> gamePlay;
  // The dessert refill popup, its buy button, price and anchor (the kitchens fill them).
  engine::Ref<engine::GameObject> refillPopup;
  engine::Ref<engine::GameObject> refillButton;
  engine::Ref<engine::ui::Text> refillButtonGemCostText;
  engine::Ref<engine::Transform> refillPopupPos;
  // Carry the level session and the customer handler; hidden until play starts.
  engine::Ref<engine::GameObject> gameManager;
  engine::Ref<engine::GameObject> customerHandler;
  // The refill plus button beside the dessert.
  engine::Ref<engine::GameObject> refillSpecialItem2;
  // The in-level HUD; shown and hidden together with its parent, as are the two below.
  engine::Ref<engine::GameObject> inGameHUD;
  engine::Ref<engine::GameObject> missionButton;
  engine::Ref<engine::GameObject> inGameGameplayHUD;   // the normal modes' HUD
  engine::Ref<engine::GameObject> superChefInGameHUD;  // super-chef and Pelbin HUD
  // The goal popup and the dark overlay behind it (the back key does not
  // pause while the overlay is up).
  engine::Ref<engine::GameObject> levelGoalDisplay;
  engine::Ref<engine::GameObject> bgOverlay;
  engine::Ref<engine::ui::Text> levelNoText;
  engine::Ref<engine::ui::Text> levelGoalText;
  engine::Ref<engine::ui::Text> totalCustomerRemainingLabel;
  engine::Ref<engine::ui::Text> remainingTimeLabel;
  // Goal panels of super-chef mode and of the normal modes.
  engine::Ref<engine::GameObject> superChefGoalObj;
  engine::Ref<engine::GameObject> normalGoalCoinObj;
  engine::Ref<engine::GameObject> pauseBtn;
  engine::Ref<engine::ui::Button> specialItemButtom;  // declared only
  // The star display (children hidden in challenge and seasonal modes) and
  // the ticket display (its first child).
  engine::Ref<engine::GameObject> StarHUD;
  engine::Ref<engine::GameObject> TicketHUD;
  engine::Ref<engine::Animator> tomatoAnimator;  // declared only
  engine::Ref<engine::Animator> cheeseAnimator;  // declared only
  engine::Ref<engine::Animator> oliveAnimator;   // declared only
  // Grey and gold ticket images of the ticket display.
  engine::Ref<engine::GameObject> goldTicketDisable;
  engine::Ref<engine::GameObject> goldTicketEnable;
  engine::SpritePtr SeasonalEventTicketGrey;  // declared only
  engine::SpritePtr SeasonalEventTicket;      // declared only
  // Keys of the seasonal tickets in the event bundle.
  std::string SeasonalEventTicketGreyName;
  std::string SeasonalEventTicketName;
  engine::Ref<engine::Transform> mainGamePlayObject;  // declared only
  // The goal popup's character and the Pelbin mode's goal popup with its labels.
  engine::Ref<engine::Animator> levelGoalPizzaGirl;
  engine::Ref<engine::GameObject> levelGoalPelbinObj;
  engine::Ref<engine::ui::Text> pelbinLevelNoText;
  engine::Ref<engine::ui::Text> pelbinLevelGoalText;
  // An optional seasonal decoration of the HUD canvas.
  engine::Ref<engine::Transform> go_ChristmasDecoration;

  // --- State -------------------------------------------------------------------------------------
  // The goal routine that runs (shown, later hidden).
  engine::Coroutine displayGoal;
  // Screen size in pixels, written by ComputeSize.
  float targetWidth = 0.0f;
  float targetHeight = 0.0f;
  // What of the street must always be on screen, in world units around the
  // camera's centre (x, y of the bottom-left corner, width, height); set by a
  // street scene that lays its stations out. Empty: the table's size is taken
  // as it stands and the camera keeps the whole screen.
  engine::Rect kitchenBounds{0, 0, 0, 0};
  // The stations' rect as the scene gave it, before the level's start
  // widened kitchenBounds to the pictures shown.
  std::optional<engine::Rect> stationBounds;
  // The partner's live-ops manager and its record, taken when the screen is created.
  std::optional<contracts::DailyChallengeLiveOpsData> dailyChallengeLiveOpsData;
  // The Pelbin goal popup has been shown in this scene.
  bool isShow = false;
  // Unscaled seconds counted by the goal popup's stay; 0 outside it.
  float counter = 0.0f;
  // One line per sprite name GetSpriteFromBundle did not find.
  std::vector<std::string> missingSprites;

  // --- Life cycle -------------------------------------------------------------------------------------
  void Awake() override;
  // The one-time level preparation, on the first frame after OnEnter.
  void Start() override;
  // The back key, once a frame while the screen is current.
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- Screen state ----------------------------------------------------------------------------------
  void OnEnter() override;
  void OnExit() override;
  // The back-key chain: the topmost popup, else the pause.
  void OnBack() override;

  // --- Buttons and hooks --------------------------------------------------------------------------
  void OnClickPauseButton();
  void OnClickMissionButton();
  // Shows the refill plus button when the street's dessert has run out.
  void EnableRefillPlusButton();
  // Closes the refill popup without a purchase.
  void DisableRefillPopupNotPurchased();
  // Starts the partner's daily-challenge call once per run.
  void HandleDailyChallengeAPICall();
  // The festival's heart-collecting tip after 5.5 s of game time.
  engine::Routine ShowInfoCollectHeartOnboarding();
  // Moves the seasonal decoration up (bound in the scene).
  void ChangeCanvasPosition();
  // Opens the cloud curtain after a scene load (invoked by name).
  void SceneDisplay();
  void CopyToClipboard() {}

  // --- Level start and goals ------------------------------------------------------------------------
  // isDisplay true shows the goals after waitTime seconds of game time; false
  // hides them and then starts play.
  engine::Routine DisplayLevelGoals(bool isDisplay, float waitTime);
  // Keeps the goal popup up for delay seconds of real time, one frame at a time.
  engine::Routine PlayDisableLevelGoalAnimation(float delay);
  // The goal popup's tap handler.
  void OnClickStartLevel(bool tapInside);

  // --- Layout ---------------------------------------------------------------------------------------------
  // Camera size and tutorial hands for the current screen and street.
  void ComputeSize();
  // At the level's start: kitchenBounds also holds every picture the set-up
  // kitchen shows (a picture may reach past its station's layout rect: a
  // plate stack's offset plate), then the camera is fitted (ComputeSize).
  void FitToTheKitchenAsShown();
  // The window's size changed during the level: the kitchen is fitted again.
  void OnScreenResized();
  // The camera's size and rect that keep kitchenBounds whole on screen.
  void FitWholeKitchen(engine::Camera& camera, int street);

  // --- Street art -------------------------------------------------------------------------------------------
  // The street's sprite binding (StreetSpriteBinder), hosted by this screen;
  // the donut street's misses go to missingSprites.
  engine::Routine AssignSprites();
  // The sprite of that name in the street sprite map cityId (0 to 23); null,
  // with a line in missingSprites, when it is not there.
  engine::SpritePtr GetSpriteFromBundle(int cityId, const std::string& key);

 private:
  // An installed adapter is never shared with a copy of the screen.
  struct LinksSlot {
    std::shared_ptr<InGameHostLinks> links;
    engine::ServiceSet installed;
    LinksSlot() = default;
    LinksSlot(const LinksSlot&) {}
    LinksSlot& operator=(const LinksSlot&) { return *this; }
  };

  void InstallLinks();
  void RemoveLinks();
  void PrepareHud();
  void ShowTicketDisplay();
  void DecideStreetTutorial();
  void DecideFestivalTutorial();
  void HandleExtraTimePopupsOnEntry();
  bool PauseRefused();
  void SetGoalText();
  void FillLevelLabels();
  void SetLevelLabel();
  void ResetLevelValues();
  void StartOfPlay();
  void StartStreet();
  void StartPastaStreetTutorials();
  // The pasta street's first-time steps due after the one that took the
  // start of play, one after another.
  engine::Routine ShowPastaStreetStepsDue();
  void CountAttempt();
  void RecordFirstPlayOnStreet();
  void ShowGoalPopup(bool isDisplay);
  void PlaceTutorialHands(const std::string& key);

  LinksSlot links_;
  static inline engine::Ref<InGameState> _instance;
};

// Registers the screen's operations that invokes, buttons and animation events
// call by name ("SceneDisplay", "OnClickPauseButton", ...). The screen also
// calls it when it wakes; calling it again is harmless.
void RegisterInGameStateMethods();

// The layout table, for the screen and for tools.
namespace ingame_layout {
// The ratio key of a screen: width / height in single precision, written in
// its shortest form with a decimal point and cut to four characters
// (2340 x 1080 gives "2.16", 1280 x 800 "1.6"). Empty for a screen without
// width or height.
std::string RatioKey(float width, float height);
// The camera's orthographic size for a key on a street; nothing where the
// table leaves the size as it is.
std::optional<float> CameraSize(const std::string& key, int street);
// Whether the key moves the play field up on that street (street 14, keys
// 2.16 and 2.09).
bool LiftsPlayField(const std::string& key, int street);

// How the camera shows a street whose stations must all be on screen.
struct KitchenFit {
  float size = 5.0f;                  // orthographic size
  engine::Rect viewport{0, 0, 1, 1};  // the camera's rect, 0..1 of the screen
  std::string key;                    // the ratio key whose row was taken
  bool wholeScreen() const { return viewport.width >= 1.0f && viewport.height >= 1.0f; }
};
// Whether a camera of that size and ratio (width / height), centred where
// the bounds are measured from, shows every point of `bounds`.
bool ShowsWhole(float size, float ratio, engine::Rect bounds);
// The screen's own row when its size shows the whole of `bounds`; otherwise
// the row of the listed ratio nearest to the screen's whose size does, with
// the camera letterboxed to that ratio (bars on the sides of a wider
// screen, above and below a narrower one). Under bars above and below the
// size is the smallest that shows the bounds whole, so the kitchen spans the
// picture's width. Nothing for a screen without
// size, or when no row of the street shows the bounds.
std::optional<KitchenFit> FitKitchen(float width, float height, int street, engine::Rect bounds);
}  // namespace ingame_layout
