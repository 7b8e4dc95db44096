#pragma once
// The delivery event's manager: whether the event is locked, waiting for a
// connection, running its day or due a new day; the order machine that
// carries each order from the wait to its delivery or failure; and the
// smileys, milestones and rewards of the deliveries.
//
// The event re-evaluates only when asked (entering the city map or a level
// map, the connection coming back, the day's alarm ending), never on the
// server time's arrival. Every step rests on instants saved in the player's
// record and read against the server clock, so an order prepares while the
// game is closed and the next evaluation moves it on (a finished wait makes
// the next order; a preparation whose delivery window has also passed fails).
//
// A delivery books its rewards in a list: a later one adds to it and never
// takes the place of a reward still waiting. Each entry is written off and
// saved before it is granted, so no entry is paid twice.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "events/kit/EventAlarm.h"
#include "events/vored/VoredAnalytics.h"
#include "events/vored/VoredConfig.h"

namespace events::vored {

enum class VoredEventState : int32_t {
  LockedState = 0,
  OfflineState = 1,
  EventRunningState = 2,
  EventResetState = 3,
};

// What the manager reads of the game around it; the game's own by default.
struct VoredWorld {
  // The server clock in whole seconds since 1970 UTC.
  std::function<int64_t()> now;
  // A connection and this run's server time.
  std::function<bool()> online;
  std::function<int()> playerLevel;
  std::function<VoredEventFirebaseData()> config;
  // A whole number from lo to hi, both included.
  std::function<int(int lo, int hi)> random;
  // Raises the popup queue's announcement flag and has the queue read it.
  std::function<void()> enableAnnouncement;

  static VoredWorld Game();
};

class VoredManager {
 public:
  explicit VoredManager(VoredWorld world = VoredWorld::Game());
  ~VoredManager();
  VoredManager(const VoredManager&) = delete;
  VoredManager& operator=(const VoredManager&) = delete;

  // --- The event's states ---
  void StartProcess();
  // The state of the last evaluation; none before the first.
  std::optional<VoredEventState> currentState() const { return currentState_; }
  bool IsEventActive() const { return currentState_ == VoredEventState::EventRunningState; }
  bool IsRunningState() const;
  bool IsLocked() const;
  bool IsMilestoneRewardsAvailable() const;
  // 00:00 of the event day's server date; 0 before the first day.
  int64_t GetCurrentActiveDay() const;
  // The event day's weekday entry, or none.
  std::optional<VoredEventData> GetCurrentEventData() const;
  // Seconds left in the event day; 0 without a day.
  int64_t GetDayTimeLeft() const;
  void CheckAndEnableAnnouncementPopup();
  void SetAnnouncementPopupShown();

  // --- The order machine ---
  VoredGamePlayState gameplayState() const;
  void ChangeState(VoredGamePlayState next);
  // Enters the saved step again (every evaluation of a running day).
  void CheckAndSetState();
  bool IsStateTimerRunning() const;
  // Minutes of a timed step; 0 for the others. The wait is the one the last
  // order's outcome asks for.
  float GetDurationBasedOnState(VoredGamePlayState state) const;
  float GetAwaitBasedOnLastOrder() const;
  bool CanAwaitForNextOrder() const;
  bool IsEventCompleted() const;
  // Leaves the step along its normal exit when it is the saved one; a stale
  // call does nothing.
  void CheckAndMoveToNextGameplayState(VoredGamePlayState state);
  void CheckAndStartAwait();
  std::vector<int32_t> GetRandomUniqueFoodId(int count);
  // Seconds left in the running timed step; 0 otherwise.
  int64_t GetStateTimeLeft() const;

  // --- Smileys, milestones, rewards ---
  int GetSmilyToGive(int64_t startTime, float totalDurationMinutes) const;
  void SetRewardsAndSmiley(int smilyToGive, int timeSpent);
  // The first milestone of the day reached at that total and not completed.
  std::optional<VoredEventMilestoneData> GetMilestoneReward(int milestone) const;
  int GetTotalMilestoneInCurrentEvent() const;
  void DistributePendingRewards();
  // The reward screens' claim: every waiting entry of the kind (deliveries
  // or milestones), each written off and saved before it is paid, times the
  // multiplier; the screen's reward id and the smileys to show are cleared.
  // The entries paid, none when nothing of the kind waited.
  std::vector<VoredPendingReward> ClaimPendingRewards(bool milestones, int multiplier);
  // The doubling ad on the delivery screen: the delivery's smileys counted
  // once more, and the milestone that reaches booked after those waiting.
  void AddDeliverySmileysAgain();

  // The full reset's part.
  void OnResetAllPlayerPrefData();

  VoredAnalytics& analytics() { return analytics_; }
  const VoredWorld& world() const { return world_; }

  // The step now in force, after every change.
  engine::Event<VoredGamePlayState> stateChanged;
  // The end of every evaluation.
  engine::Event<> eventStateUpdated;
  // Seconds left of the day, and of the running timed step, on each alarm tick.
  engine::Event<int64_t> dayTimer;
  engine::Event<int64_t> stateTimer;
  // A rewarded ad of the event's placement granted by the back end.
  engine::Event<> adRewardGranted;
  // Where the delivery screen's smiley counter sat, as a point of the main
  // screen's canvas: the bar's smiley effect starts there. Held only.
  std::optional<engine::Vector3> smilyPos;

 private:
  bool IsOfflineValid() const;
  bool IsRunningValid() const;
  bool IsResetValid() const;
  void StartNewDay();
  void StartEventTimer();
  void InitState(VoredGamePlayState state);
  void EnterState(VoredGamePlayState state);
  void ExitState(VoredGamePlayState state);
  void SetNextState(VoredGamePlayState state);
  void StartStateTimer(VoredGamePlayState state);
  void DeleteStateTimer();
  void BookDelivery();
  void Grant(const VoredPendingReward& pending, int multiplier);

  VoredWorld world_;
  VoredAnalytics analytics_;
  std::optional<VoredEventState> currentState_;
  kit::EventAlarm dayAlarm_;
  kit::EventAlarm stateAlarm_;
  // The last refusal logged: the HUD icon asks every two seconds, so the
  // same bad record is logged once, not at every ask.
  mutable std::string lastRefused_;
};

}  // namespace events::vored
