#pragma once
// The streak's manager: whether an event runs, the creation of the next
// event, its countdown on the server clock, and the bookkeeping of the
// player's steps (the goal screen's loss, the level end, the restore by ad,
// the milestone claims).
//
// Phases are walked in the order Locked, Running, Reset; the first valid one
// is the state (CoolDown is never chosen). StartProcess walks them, and once
// more after a Reset, so a player whose event has just been created finds it
// running at once.
//
// A counted level is saved as a loss 1.75 s after its goal screen shows, so
// that quitting or a kill during the level keeps the loss; the level end
// puts back the copy taken at that moment before it applies the result, and
// only for the level that copy was taken for: a level whose goal screen came
// while offline keeps the saved progress as it is. A win past the ladder's
// end keeps an unclaimed Won, so the final reward is booked when the event
// closes.
//
// Both claim paths (the map's and the reset phase's) go through one guard
// and write the claim off before anything is granted, so a second entry while
// a partner call is out pays nothing twice; a partner call that is not
// granted leaves the claim pending.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "contracts/events/StreakEvent.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "events/kit/EventAlarm.h"
#include "events/kit/IconIntroduction.h"
#include "events/streak/StreakAnalytics.h"
#include "events/streak/StreakConfig.h"

namespace events::streak {

// What the manager reads of the game around it; the game's own by default.
struct StreakWorld {
  // The server clock in whole seconds since 1970 UTC.
  std::function<int64_t()> now;
  std::function<bool()> online;
  // The screen host exists and shows a screen.
  std::function<bool()> menuReady;
  // The streak's content bundle is there (the serving object's own; none
  // counts as missing).
  std::function<bool()> bundleLoaded;
  std::function<int()> playerLevel;
  std::function<StreakEventFirebaseData()> config;
  // The street and level (from 1) being played, and its slot in the stars.
  std::function<std::pair<int, int>()> level;
  std::function<int()> levelSlot;
  // Super-chef or chef-event mode.
  std::function<bool()> chefMode;
  // Asks the map to open the streak's screens.
  std::function<void(bool)> setAutoPopup;
  // A popup, a tutorial or the screen change's cloud is on the screen.
  std::function<bool()> screenBusy;
  // The tutorial's step that points at the streak's HUD icon.
  std::function<void()> showIconTutorial;

  static StreakWorld Game();
};

class StreakManager {
 public:
  explicit StreakManager(StreakWorld world = StreakWorld::Game());
  ~StreakManager();
  StreakManager(const StreakManager&) = delete;
  StreakManager& operator=(const StreakManager&) = delete;

  // --- Phases ---
  void StartProcess();
  void ExecuteStates();
  contracts::StreakEventState currentState() const { return currentState_; }
  bool IsLockedValid() const;
  bool IsRunningValid() const;
  bool IsResetValid() const;
  // Seconds to the current event's end; 0 once it has passed.
  int64_t GetRemainingSeconds() const;
  // The current event's data (its start's weekday), or none.
  std::optional<StreakEventData> GetEvent() const;
  bool IsEventEnabled() const;
  bool IsEventUnlocked() const;
  bool IsEventActive() const { return IsEventEnabled() && IsEventUnlocked(); }

  // --- Streets (the player's saved stars) ---
  static bool HasLevelCompletedInCity(int cityId, int levelNum);
  static bool HasLastLevelCompletedInCity(int cityId);
  static bool HasCompletedAllCities();
  static bool HasCompletedAllUnlockedCities();
  static bool HasUnlockedAllCities();
  static int GetNextPlayableLevel(int cityId);

  // --- A level ---
  // The goal screen of a level showed while the event runs and online.
  void OnGoalScreenShown();
  void SetStreakLostOnStart();
  void UpdateStreakLost();
  void UpdateStreakData(int starsCollected);
  // A screen of the map: a level left unfinished leaves no copy to put back.
  void ForgetLevelStart() { levelStartFor_.reset(); }

  // --- Restore and claims ---
  void OnWatchedAD();
  bool WaitTillRewardIsDistributed();
  // How a claim from a reward popup ended.
  enum class ClaimAnswer {
    Paid,           // granted (or already paid by the other path)
    PartnerFailed,  // the partner did not credit its currency; the claim stays pending
    Busy,           // another claim is out; nothing was done
  };
  // The player claims `milestone`: it is saved as owed first (with the event
  // ended when `endsEvent`), so a kill from here on pays it at the next map
  // entry, and then paid through the one claim path.
  void ClaimMilestone(const StreakEventMilestoneData& milestone, bool endsEvent,
                      std::function<void(ClaimAnswer)> answered);
  // After a failed partner call, the player takes the owed claim's game
  // rewards without the partner's currency.
  void ClaimWithoutPartnerCurrency(std::function<void(ClaimAnswer)> answered);
  bool isRewardBeingDistributed() const { return isRewardBeingDistributed_; }

  // The full reset's part.
  void OnResetAllPlayerPrefData();

  // --- The HUD icon's introduction (the icon shows and goes) ---
  void CheckForOnBoardings() { iconIntroduction_.Check(); }
  void StopOnBoardingCoroutine() { iconIntroduction_.Stop(); }
  bool IsOnBoardingWaiting() const { return iconIntroduction_.waiting(); }

  StreakAnalytics& analytics() { return analytics_; }
  const StreakWorld& world() const { return world_; }

  bool showTrailOnce = false;
  // The win trail is flying to the HUD icon, which shows one win less until it lands.
  bool waitTillTrailPlayed = false;
  bool canLoadFromResource = false;
  bool checkInNextSession = false;

  engine::Event<int64_t> eventTimer;  // seconds left
  engine::Event<> eventEnded;
  engine::Event<> onWatchedAdRestore;
  // The streak's screens redraw from the saved progress (a loss accepted, a restore shown).
  engine::Event<> checkStreakStatus;
  engine::Event<> displayProgressOnNormalLevelGoal;
  // The goal screen's ladder shows (true: the level counts for the streak)
  // or hides (the level is not counted, or now counts as a loss).
  engine::Event<bool> goalLadder;
  // The HUD icon shows the streak's number again (a trail landed, a restore filled).
  engine::Event<> updateMileStoneNum;
  // The icon's introduction is shown (the HUD lifts the icon over it).
  engine::Event<> onStreakFTUE;

 private:
  void ResetAction();
  bool ShouldCreateNewEvent(const StreakEventProgressData& progress);
  void CreateNewEvent();
  void StartEventTimer();
  void EventTimerEnded();
  int64_t EventEnd(const StreakEventProgressData& progress, const StreakEventData& event) const;
  const StreakEventData* EventOf(const StreakEventProgressData& progress, const StreakEventFirebaseData& config) const;
  void Claim(const StreakEventMilestoneData& milestone, std::function<void(ClaimAnswer)> answered = {});
  void GrantClaimed(const StreakEventMilestoneData& milestone, int milestoneNum);

  StreakWorld world_;
  StreakAnalytics analytics_;
  contracts::StreakEventState currentState_ = contracts::StreakEventState::Locked;
  bool isRewardBeingDistributed_ = false;
  // The street and level whose goal screen took the level-start copy.
  std::optional<std::pair<int, int>> levelStartFor_;
  kit::EventAlarm eventAlarm_;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> goalTimer_;
  engine::Connection goalHook_;
  kit::IconIntroduction iconIntroduction_;
  // Answers of partner calls that come after this manager is gone go nowhere.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace events::streak
