// The festival HUD icon's rules: when it shows, when its countdown shows,
// what the countdown reads, and where a tap leads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/festival/hud/FestivalIconRules.h"

namespace events::festival {
namespace {

using contracts::FestivalEventState;

// Online, with the server time, switched on, unlocked, running, on the city map.
FestivalIconFacts AllGood() {
  // The tables start from these facts and change only what their row names, so a different answer
  // can be traced to that change.
  return {.screen = StateID::CitySelectionState,
          .enabled = true,
          .online = true,
          .serverTime = true,
          .unlocked = true,
          .state = FestivalEventState::Running};
}

const std::vector<StateID> kAllowed = {StateID::CitySelectionState};
// Locked counts as active here so that a player without a started event still sees the icon and
// can tap it.
const std::vector<FestivalEventState> kActive = {FestivalEventState::Locked, FestivalEventState::Running};

// The unlock level plays no part in showing the icon: with unlocked false it still shows, and the
// tap explains the lock. The screen and the state are matched against the two lists, while the
// switch, the connection and the server time must all hold.
TEST(FestivalIconRulesTest, TheIconShowsOnAnAllowedScreenWhileSwitchedOnConnectedAndInAnActiveState) {
  const struct {
    const char* what;
    void (*change)(FestivalIconFacts&);
    bool shown;
  } rows[] = {
      {"everything in place", [](FestivalIconFacts&) {}, true},
      {"on a screen outside the allowed ones", [](FestivalIconFacts& f) { f.screen = StateID::LevelSelectionState; },
       false},
      {"inside a level", [](FestivalIconFacts& f) { f.screen = StateID::InGameState; }, false},
      {"switched off", [](FestivalIconFacts& f) { f.enabled = false; }, false},
      {"offline", [](FestivalIconFacts& f) { f.online = false; }, false},
      {"without the server time", [](FestivalIconFacts& f) { f.serverTime = false; }, false},
      {"locked (the unlock popup is its tap)", [](FestivalIconFacts& f) { f.state = FestivalEventState::Locked; },
       true},
      {"locked for the player's level", [](FestivalIconFacts& f) { f.unlocked = false; }, true},
      {"coming soon", [](FestivalIconFacts& f) { f.state = FestivalEventState::ComingSoon; }, false},
      {"ended", [](FestivalIconFacts& f) { f.state = FestivalEventState::Ended; }, false},
      {"handing out rewards", [](FestivalIconFacts& f) { f.state = FestivalEventState::RewardDistribution; }, false},
  };
  for (const auto& row : rows) {
    // Built anew for each row, since a row changes the facts in place and would otherwise pass its
    // change on to the next.
    FestivalIconFacts facts = AllGood();
    row.change(facts);
    EXPECT_EQ(FestivalIconRules::IconShown(facts, kAllowed, kActive), row.shown) << row.what;
  }
  // The template's lists decide: an empty list of screens shows it nowhere.
  EXPECT_FALSE(FestivalIconRules::IconShown(AllGood(), {}, kActive));
  // Even a running event is hidden when the list of states leaves Running out, so the rule holds
  // no built-in idea of an active state.
  EXPECT_FALSE(FestivalIconRules::IconShown(AllGood(), kAllowed, {FestivalEventState::Ended}));
}

// The rows with two facts changed fix the order of the questions: the switch first, then the
// connection and server time, then the unlock level, and the event's state last.
TEST(FestivalIconRulesTest, ATapOpensTheRightViewOrSaysWhyNot) {
  const struct {
    const char* what;
    void (*change)(FestivalIconFacts&);
    FestivalIconTap tap;
  } rows[] = {
      {"running", [](FestivalIconFacts&) {}, FestivalIconTap::MainScreen},
      {"switched off, even offline",
       [](FestivalIconFacts& f) {
         // Both facts are wrong on purpose: offline alone answers NoInternet, so Ignored proves
         // the switch is asked first.
         f.enabled = false;
         f.online = false;
       },
       FestivalIconTap::Ignored},
      {"offline", [](FestivalIconFacts& f) { f.online = false; }, FestivalIconTap::NoInternet},
      {"without the server time", [](FestivalIconFacts& f) { f.serverTime = false; }, FestivalIconTap::NoInternet},
      {"offline and below the unlock level",
       [](FestivalIconFacts& f) {
         // Below the level alone answers Announcement; NoInternet here shows that the connection
         // is asked before the level.
         f.online = false;
         f.unlocked = false;
       },
       FestivalIconTap::NoInternet},
      {"below the unlock level while an event runs", [](FestivalIconFacts& f) { f.unlocked = false; },
       FestivalIconTap::Announcement},
      {"below the unlock level, locked",
       [](FestivalIconFacts& f) {
         // For an unlocked player Locked answers NotUnlocked. Below the level the announcement
         // wins, so the level is asked before the state.
         f.unlocked = false;
         f.state = FestivalEventState::Locked;
       },
       FestivalIconTap::Announcement},
      {"unlocked but no event started", [](FestivalIconFacts& f) { f.state = FestivalEventState::Locked; },
       FestivalIconTap::NotUnlocked},
      {"coming soon", [](FestivalIconFacts& f) { f.state = FestivalEventState::ComingSoon; }, FestivalIconTap::Nothing},
      {"ended", [](FestivalIconFacts& f) { f.state = FestivalEventState::Ended; }, FestivalIconTap::Nothing},
      {"handing out rewards", [](FestivalIconFacts& f) { f.state = FestivalEventState::RewardDistribution; },
       FestivalIconTap::Nothing},
  };
  for (const auto& row : rows) {
    FestivalIconFacts facts = AllGood();
    row.change(facts);
    // Tap takes no lists of screens or states, unlike IconShown, so it also has to answer for
    // states in which the icon is normally hidden, such as Ended.
    EXPECT_EQ(FestivalIconRules::Tap(facts), row.tap) << row.what;
  }
}

// The text holds the two largest units that apply. Days are not padded but the other units take
// two digits, as in "1d:05h" and "12d:03h".
TEST(FestivalIconRulesTest, TheCountdownReadsTheTimeLeftWhileRunningAndZeroOtherwise) {
  const struct {
    FestivalEventState state;
    // Four arguments start with days and three with hours. TimeSpan(23, 59, 0) is thus one minute
    // short of a day and reads "23h:59m", and TimeSpan(0, 59, 59) is one second short of an hour
    // and reads "59m:59s".
    engine::TimeSpan left;
    const char* text;
  } rows[] = {
      {FestivalEventState::Running, engine::TimeSpan(1, 5, 0, 0), "1d:05h"},
      {FestivalEventState::Running, engine::TimeSpan(12, 3, 0, 0), "12d:03h"},
      {FestivalEventState::Running, engine::TimeSpan(23, 59, 0), "23h:59m"},
      {FestivalEventState::Running, engine::TimeSpan(0, 59, 59), "59m:59s"},
      {FestivalEventState::Running, engine::TimeSpan(), "00m:00s"},
      {FestivalEventState::Ended, engine::TimeSpan(1, 5, 0, 0), "00m:00s"},
      {FestivalEventState::Locked, engine::TimeSpan(3, 0, 0), "00m:00s"},
      {FestivalEventState::RewardDistribution, engine::TimeSpan(0, 1, 0), "00m:00s"},
  };
  // The rows outside Running carry a time left that is not zero, so "00m:00s" can only come from
  // their state. The label is the state's number, which several Running rows share; the compared
  // texts tell those apart.
  for (const auto& row : rows)
    EXPECT_EQ(FestivalIconRules::TimerText(row.state, row.left), row.text) << static_cast<int>(row.state);
}

// Stricter than the icon's own rule: below the unlock level, or in the Locked state, the icon can
// show while its countdown stays hidden.
TEST(FestivalIconRulesTest, TheCountdownShowsOnlyOnlineWithTheServerTimeUnlockedAndRunning) {
  // Checked first, because the hiding rows below prove something only if the unchanged facts show
  // the countdown.
  EXPECT_TRUE(FestivalIconRules::TimerShown(AllGood()));
  const struct {
    const char* what;
    void (*change)(FestivalIconFacts&);
  } hiding[] = {
      {"offline", [](FestivalIconFacts& f) { f.online = false; }},
      {"without the server time", [](FestivalIconFacts& f) { f.serverTime = false; }},
      {"below the unlock level", [](FestivalIconFacts& f) { f.unlocked = false; }},
      {"locked", [](FestivalIconFacts& f) { f.state = FestivalEventState::Locked; }},
      {"ended", [](FestivalIconFacts& f) { f.state = FestivalEventState::Ended; }},
  };
  for (const auto& row : hiding) {
    FestivalIconFacts facts = AllGood();
    row.change(facts);
    EXPECT_FALSE(FestivalIconRules::TimerShown(facts)) << row.what;
  }
}

}  // namespace
}  // namespace events::festival
