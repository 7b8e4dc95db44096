#pragma once
// What showing and ending each tutorial step does, as data: one row per step
// id for the show table and one for the end table. OnBoarding applies the
// rows; steps whose effects reach other screens or features carry an extra
// that OnBoarding handles by name.

#include <cstdint>

#include "contracts/Analytics.h"

namespace onboarding_steps {

// --- Showing ------------------------------------------------------------------------------------

enum ShowEffect : uint32_t {
  kTapReset = 1u << 0,  // Global.isTapped = false: only a tap made after the step counts
  kTapSet = 1u << 1,    // Global.isTapped = true: the timed advance ends it after its wait
  kSkip = 1u << 2,      // a tap may dismiss the step
  kNoSkip = 1u << 3,
  // Bits 4 to 6 are free: the clock a step's startTimer is taken on is the
  // timed table's (onboarding::StartTimerClock), the clock its row measures
  // the step on, so the two cannot disagree.
  kPause = 1u << 7,    // the game's time scale becomes 0 until the step ends
  kPlaying = 1u << 8,  // the step holds input, customers and popups
  kFreeze = 1u << 9,   // the level clock, patience and burn countdowns stand still
  kFreezeMark = 1u << 10,
  kHandLayer = 1u << 11,  // the tap hand draws above the message
  kGirlFlag = 1u << 12,   // the guide's talking animation runs
  kBackOff = 1u << 13,    // the back key does nothing until the step ends
  kQuestFlag = 1u << 14,  // the daily-quest screen opens from the tutorial
  kParentShown = 1u << 15,
  kLogCalled = 1u << 16,  // "InGameBoardingIDs.<name> Called" goes to the log
  kHand2Layer = 1u << 17,
  kHandOn = 1u << 18,  // the tap hand is switched on
};

// The drag hint's effects, in the order they run.
enum class ShowDrag : uint8_t {
  none,
  drag,         // ToggleDragAnimation
  off,          // the holder hidden
  offThenDrag,  // hidden, then ToggleDragAnimation
  onThenDrag,   // shown, then ToggleDragAnimation
  dragOnStreet0ElseOff,
  dragOnStreet0,
};

// Effects that reach other screens or need a step's own handling.
enum class ShowExtra : uint8_t {
  none,
  firstCustomerText,    // step 2's text: the demo's or the first level's
  newUser,              // the guide's popups learn that the player is new
  cheeseCakeOut,        // the level screen recomputes its camera sizes; log line
  cityRootLayer,        // the first street's tutorial root draws on its own layer
  claimLayout,          // step 66's right-to-left claim layout
  exteriorParent,       // the parent of message 80 shown too
  upgradeTimestamp,     // the pasta kitchen's first upgrade hint is stamped
  cruiseText,           // the cruise message's text
  levelMapStopsScroll,  // the level map stops scrolling
  tapLevel1Text,        // the same, and "play it again" only to a player who has played level 1
  cityMapStopsScroll,   // the city map stops scrolling
  tacoMakersOff,        // the hard-shell taco makers stop taking touches
  superChefIntro,
  superChefNoBurn,
  superChefPastry,
  superChefTicket,
  superChefLikeText,
  superChefHeartText,
  pelbinIcon,
  pelbinNoBurn,
  pelbinPickLevel,
  pelbinCookbook,
  pelbinReminder,
  meringue,             // steps 167 and 357: pause only outside the Pelbin event
  questIconLift,        // the HUD lifts the daily-quest icon
  questClaim,           // step 280's child and right-to-left layout
  festivalTapOnPlay,    // the festival's main screen scrolls to the event
  festivalAllComplete,  // the festival's level screen goes to the end of its map
  streakIcon,
  raceIcon,
  mergeIcon,  // the merge module's own overlay draws the step
  ridoveIcon,
  xsollaHud,
  xsollaPack,
  logAchievements,  // the achievements lesson's log line
  logBrazilFirst,   // "InGameBoardingIDs.brazilStreetLv1FirstCustomer Called"
  logBrazilShrimp,  // "Display brazilStreetDragShrimpToCustomer"
};

struct ShowRow {
  bool listed = false;  // the step has a row; without one only the current step changes
  bool message = true;  // the step's message object is shown
  uint32_t effects = 0;
  ShowDrag drag = ShowDrag::none;
  int group1 = -1;  // group objects shown with the message
  int group2 = -1;
  float girlDelay = -1.0f;          // ToggleGirlAnimation after this many seconds of game time
  bool girlAtOnceIfPaused = false;  // ... or at once when the game stands still
  int endsFirst = -1;               // the step ended before this one shows
  bool sendsEvent = false;
  contracts::AnalyticsEventName event = contracts::AnalyticsEventName{};
  // The saved flag that sends the event only once; none sends it every time.
  enum class Once : uint8_t { none, IsFTUE015, IsFTUE022, IsFTUE027 } once = Once::none;
  ShowExtra extra = ShowExtra::none;
};

// The row of a step; the empty row for ids without one and outside the catalogue.
const ShowRow& ShowRowOf(int id);

// The message element a step shows and the id its figures are placed for:
// step 357 shows and places as 167.
int MessageIndexOf(int id);

// --- Ending -------------------------------------------------------------------------------------

enum class EndGroup : uint8_t {
  commonOnly,          // only the common ending
  message,             // hide the message
  messageNoSkip,       // not skippable, hide the message
  messageNormalSpeed,  // time scale 1, not skippable, hide the message
  messageDrag,         // hide the drag hint, then the message
  messageHand,         // hide the tap hand, then the message
  messageLog,          // log "<name> Hide", then the message
  dragRenewed,         // hide the drag hint, ToggleDragAnimation, hide the message
  dragStopped,         // ToggleDragAnimation, hide the drag hint, hide the message
  backFreed,           // the back key works again, hide the message
  pizzaHandParked,     // hide the message; on street 1 park the city-1 hand
  questExplained,      // hide the message, the guide stops talking
  noLongerRunning,     // the step releases the game, hide the message
  own,                 // the step's own handling
};

EndGroup EndGroupOf(int id);

}  // namespace onboarding_steps
