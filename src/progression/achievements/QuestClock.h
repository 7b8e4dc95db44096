#pragma once
// The custom quests' period of 24 hours as the achievements screen counts it
// down: the quest clock (the time service's server date once it replied,
// advanced a second per second), the time left and its text, and the end of
// a period, which claims every completed quest, pays the gift box, clears
// the quest data and, online, starts the next period at once.
//
// Where this differs from the game's first version, on purpose:
//  - the period end pays its coins and gems into the wallet at once, saved
//    with the rest of the frame, wherever the player is (it used to keep them
//    in memory until a later period end on the achievements screen, and an
//    app that ended in between lost them); the popup tells it on the screen;
//  - the quest rewards are the quest data's, each quest paid once;
//  - before the time service replied, the clock is the session's clock (the
//    server time once fetched, else the device), never the device alone
//    while a server time is known.

#include <optional>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace achievements {

class QuestClock {
 public:
  static constexpr int kGiftBoxCoins = 500;
  static constexpr int kGiftBoxGems = 2;
  static constexpr int kGiftBoxGemsLowPayout = 1;
  static constexpr int kRunningQuests = 3;

  static inline engine::DateTime currentServerDateTimeForQuest;
  static inline bool serverTimeKnown = false;
  static inline bool waitForInitialization = false;

  // The clock the period runs on.
  static engine::DateTime Now();
  // A second (or `seconds`) on the quest clock.
  static void Advance(double seconds);
  // 24 hours minus the time since the period's start text; nothing when no
  // period has a start.
  static std::optional<engine::TimeSpan> TimeLeft();
  // "{hours}h:{minutes}m:{seconds}s", two digits each, whole days in the hours.
  static std::string Format(engine::TimeSpan left);
  static bool Over(engine::TimeSpan left);

  // What one period end paid.
  struct Payout {
    int coins = 0;
    int gems = 0;
    bool giftBox = false;
  };
  // The period end. `giftBoxFull`: the gift box's bar is full.
  static Payout EndPeriod(bool giftBoxFull, bool online);
  // Starts a period now when none has started (online only).
  static void AssignServerTime(bool online);

  static void ResetForTests();
};

}  // namespace achievements
