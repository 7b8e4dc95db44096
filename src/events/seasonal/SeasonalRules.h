#pragma once
// The seasonal event's rules, apart from its views and saved keys: when the
// announcement shows, when the run is live, what the buy-in costs and whether
// a tap may take it, the player's own end of the run, the count-down texts,
// and when the event-ended popup is due. Every rule takes "now" from its
// caller (the server's time online, the device's time offline).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace events::seasonal {

inline constexpr int kBuyInCoins = 16500;
inline constexpr int kBuyInGems = 14;
inline constexpr int kRewardCoins = 30000;
inline constexpr int kRewardGems = 30;
// The announcement runs for the three days before the start; a run lasts at
// most five days from the buy-in.
inline constexpr double kAnnouncementDays = 3.0;
inline constexpr double kRunDays = 5.0;

// An unset date reads as the zero date.
bool IsSet(engine::DateTime date);

// The event's last moment when no season has set one.
inline constexpr std::string_view kDefaultFinalEnd = "2017-12-26 14:00:00";

// The saved final end ("seasonalFinalEndDate"): empty gives the default, a
// text with neither "-" nor "/" is Unix seconds (as local time), any other
// text is a date.
engine::DateTime ReadFinalEnd(std::string_view text);

// From start - 3 days (inclusive) to start (exclusive); never without a start.
bool InAnnouncementWindow(engine::DateTime now, engine::DateTime start);

// Whether the run is live now. A participant's run lives from the start to
// the personal end (both must be set); anyone else's from the start to the
// event's final end.
bool IsRunLive(bool participated, engine::DateTime now, engine::DateTime start, engine::DateTime personalEnd,
               engine::DateTime finalEnd);

// The personal end fixed at the buy-in: the final end when it comes within
// five days of now, else now + 5 days. Online exactly five days still takes
// the final end; offline only a final end strictly closer does.
engine::DateTime PersonalEnd(engine::DateTime now, engine::DateTime finalEnd, bool online);

enum class BuyInVerdict {
  Accepted,
  // The player already bought in: the tap takes nothing and changes nothing.
  AlreadyIn,
  // Street 1 is not far enough: the popup already shows the requirement.
  NeedsProgress,
  NotEnoughGems,
  NotEnoughCoins,
};

struct BuyInCheck {
  BuyInVerdict verdict = BuyInVerdict::NeedsProgress;
  // What the store should offer for NotEnoughGems / NotEnoughCoins.
  int amountNeeded = 0;
};

// Decided before anything is reset or taken. The requirement holds when the
// latest unlocked level of street 1 is above the level at which all its
// products are unlocked.
BuyInCheck CheckBuyIn(bool participated, long long coins, long long gems, int latestLevelOfStreet,
                      int allProductsLevelOfStreet);

// The buy-in's price as the wallet takes it.
std::vector<contracts::RewardsData> BuyInPrice();

struct BuyInOutcome {
  BuyInCheck check;
  // The price was taken, once.
  bool taken = false;
};

// The buy button's tap: decides first (nothing is taken or reset on a refusal
// or on a tap after buying in), then lets the wallet confirm the balance
// (HasLowCurrency) before it takes the price (DeductCurrencies, reported as
// "Seasonal Event Buy In"). Accepted only when the whole price was taken.
BuyInOutcome TakeBuyIn(contracts::Rewards& wallet, bool participated, long long coins, long long gems,
                       int latestLevelOfStreet, int allProductsLevelOfStreet);

// "2d:5h:17m": whole days, hours and minutes of what remains (none below 0).
std::string CountdownText(engine::TimeSpan remaining);

// The run's remaining share of five days, 0 to 1.
float RunProgressFill(engine::TimeSpan remaining);

// Whether the count-down has run out (days, hours, minutes at most 0 and
// under a second left).
bool CountdownEnded(engine::TimeSpan remaining);

// The seasonal event against the carnival challenge of the city map: the
// two overlap when the announcement's first moment lies from three days
// before the carnival's start to five days after it (both included).
struct CarnivalOverlap {
  // The seasonal event holds the carnival back (isConflictsWithChallenge).
  bool conflicts = false;
  // The chosen street's carnival already runs and finishes first
  // (UpdateSenarioConflits).
  bool carnivalRunning = false;
  // The chosen street's carnival has not begun: it is given up.
  bool dropCarnivalStreet = false;
};
// carnivalStart: the next carnival's start (none while no carnival is set);
// carnivalStreet: the street chosen for it, -1 for none.
CarnivalOverlap CheckCarnivalOverlap(engine::DateTime announcementStart, std::optional<engine::DateTime> carnivalStart,
                                     engine::DateTime now, int carnivalStreet, bool carnivalStreetOpen);

struct EndedPopupInputs {
  bool tutorialDone = false;
  bool participated = false;
  bool runLive = false;
  bool endedPopupShown = false;
  bool rewardClaimed = false;
  bool runTimerEnded = false;
  bool seen = false;
  bool announcementCountdownActive = false;
  bool runCountdownActive = false;
};

// The start-up check's last step: the event-ended popup is due once for a
// participant whose run timed out (not after the reward, not twice), and for
// a player who saw the event but never bought in once no count-down runs.
bool EndedPopupDue(const EndedPopupInputs& in);

}  // namespace events::seasonal
