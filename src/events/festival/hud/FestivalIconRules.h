#pragma once
// The festival HUD icon's decisions, apart from the objects that show them:
// whether the icon shows, whether its countdown shows, what the countdown
// reads and what a tap does. The icon's template names the screens it may
// show on and the event states it shows in; the rules only test membership.

#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/events/Festival.h"
#include "engine/text/TimeSpan.h"

namespace events::festival {

// What the icon reads of the game at one moment.
struct FestivalIconFacts {
  StateID screen = StateID::NullStateID;
  bool enabled = false;     // the remote switch
  bool online = false;      // the connection test
  bool serverTime = false;  // a server time was fetched in this run
  bool unlocked = false;    // the player's level opens the festival
  contracts::FestivalEventState state = contracts::FestivalEventState::Locked;
};

// What a tap on the icon leads to.
enum class FestivalIconTap {
  Ignored,       // festival switched off: not even the tap sound
  NoInternet,    // re-check the timings, the no-internet popup, the countdown again
  Announcement,  // the unlock-condition popup
  MainScreen,    // the festival's main screen
  NotUnlocked,   // the player may, but no event runs yet: a log line
  Nothing,       // coming soon, ended, rewards being handed out
};

struct FestivalIconRules {
  FestivalIconRules() = delete;

  static bool IconShown(const FestivalIconFacts& facts, const std::vector<StateID>& allowedStates,
                        const std::vector<contracts::FestivalEventState>& activeStates);
  static bool TimerShown(const FestivalIconFacts& facts);
  // The event's two-part time format of what is left while it runs, of zero
  // otherwise.
  static std::string TimerText(contracts::FestivalEventState state, engine::TimeSpan left);
  static FestivalIconTap Tap(const FestivalIconFacts& facts);
};

}  // namespace events::festival
