#pragma once
// The race's manager: whether a race event runs (phases Locked, Running,
// Reset on the server clock, walked in that order; StartProcess walks once
// more after a Reset so a new event runs at once), its rounds and the
// player's fuel, the places, each round's outcome with its report, the round
// reward's claim, and the four simulated racers.
//
// Fuel is the stars a won level adds above the level's best (a repeated
// three-star win counts 1), capped at the round's target; the first three to
// the target place. A round reward is written off in the saved progress
// before anything is granted, so a second tap or a restart in between pays
// nothing.
//
// The racers answer the player's gains in the run in which their round
// became current; from the next start on they score through daily windows
// of the bot file, paid out in steps, with the days the game was closed
// caught up in one go. Every draw comes from the engine's random source.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contracts/Rewards.h"
#include "contracts/events/EventAnalytics.h"
#include "engine/core/Event.h"
#include "events/kit/EventAlarm.h"
#include "events/kit/IconIntroduction.h"
#include "events/race/RaceAnalytics.h"
#include "events/race/RaceConfig.h"

namespace events::race {

enum class RaceEventState : int32_t { Locked = 0, Running = 1, CoolDown = 2, Reset = 3 };
// The race's automatic popups, each a saved flag of the popup queue.
enum class RacePopupFlag { MainScreen, Announcement, Lost, EventOver };

// Orders a round's racers by fuel (the earlier change first on a tie, then
// the list's order) and writes each one's 0-based place.
void PlaceRacers(RaceEventRoundProgress& round);

// What the manager reads of the game around it; the game's own by default.
struct RaceWorld {
  // The server clock in whole seconds since 1970 UTC.
  std::function<int64_t()> now;
  std::function<bool()> online;
  std::function<bool()> bundleLoaded;
  std::function<int()> playerLevel;
  std::function<RaceEventFirebaseData()> config;
  // The level's best stars so far (before the result stores the new ones).
  std::function<int()> bestStars;
  // Super-chef or chef-event mode.
  std::function<bool()> chefMode;
  std::function<std::string()> playerName;
  std::function<void(RacePopupFlag, bool)> setPopupFlag;
  // The popup queue takes the race's popups and gathers again.
  std::function<void()> rebuildPopups;
  // The level's fuel for the level-attempt report.
  std::function<void(int)> reportLevelFuel;
  // A popup, a tutorial or the screen change's cloud is on the screen.
  std::function<bool()> screenBusy;
  // The tutorial's step that points at the race's HUD icon.
  std::function<void()> showIconTutorial;

  static RaceWorld Game();
};

class RaceManager {
 public:
  explicit RaceManager(RaceWorld world = RaceWorld::Game());
  ~RaceManager();
  RaceManager(const RaceManager&) = delete;
  RaceManager& operator=(const RaceManager&) = delete;

  // --- Saved progress (every read parses a fresh copy) ---
  static RaceEventProgress Progress();
  // Writes the record and asks for the cloud copy.
  static void SetProgress(const RaceEventProgress& progress);
  static std::optional<std::string> ProgressJson();
  // A restored record, brought into range and stored without another upload;
  // an unreadable one leaves the device's record.
  static void RestoreProgress(const std::string& json);
  void OnResetAllPlayerPrefData();

  // --- Data ---
  void LoadData() { data_.LoadData(); }
  RaceData& data() { return data_; }
  // Why the race is off on this data, or none.
  std::optional<std::string> DataProblem() const;

  // --- Phases ---
  void StartProcess();
  void ExecuteStates();
  RaceEventState currentState() const { return currentState_; }
  bool IsLockedValid();
  bool IsRunningValid() const;
  bool IsResetValid() const;
  // The day the next event can start (its midnight), or none when no
  // weekday of the coming week has a race.
  std::optional<int64_t> GetNextEventStartDay() const;
  void StartNextEventTimer();
  // The event-over popup opened.
  void UpdateEventOver();

  // --- Queries ---
  bool IsActive() const;
  bool IsEventActive() const;
  bool IsBundleLoaded() const { return world_.bundleLoaded(); }
  bool IsActiveAndBundleLoaded() const { return IsEventActive() && IsBundleLoaded(); }
  bool IsActiveAndBundleLoadedAndStarted() const;
  bool CanShowEvent() const;
  bool IsEventEnded() const;
  std::optional<RaceEventData> GetCurrentEventData() const;
  bool CanShowMainScreenToday() const;
  int64_t GetRemainingSeconds() const;

  // --- Rounds ---
  std::optional<RaceEventRoundData> GetCurrentRoundData() const;
  std::optional<RaceEventRoundData> GetPreviousRoundData() const;
  bool IsFinalRound() const;
  // The announcement opened: the current round starts.
  void StartNextRound();
  // The lost popup opened: back to the first round with new racers.
  void ResetEventData();
  void UpdateRaceScoreData(int starsCollected);
  // The fuel a level with these stars adds over the level's best.
  static int FuelFor(int starsCollected, int bestStars);
  void CalculatePosition();
  // The HUD icon's tap: the racers brought up to date, the places computed
  // and a finished round decided (reported once); the round's status, or
  // none without the bundle or a current round.
  std::optional<RaceEventRoundStatus> SettleCurrentRound();
  bool IsUserCompletedRound() const;
  int GetPlayerPosition() const;
  bool IsFirstThreePosCompleted() const;
  // Decides a finished round and raises the race's automatic popups.
  void CheckForEventPopups();
  // The round reward screen's claim: the reward of the player's place, once.
  // False when the round is not won or already claimed.
  bool ClaimRoundReward();

  // --- The simulated racers ---
  bool IsRaceEventActive() const;
  int GetPassiveScore(const RaceEventBotScoreParticipantData& bot) const;
  int GetActiveScore(const RaceEventBotScoreParticipantData& bot, int remainingScore) const;
  int CalculateScoreToUpdate(const RaceEventBotScoreParticipantData& bot, int remainingScore) const;
  void CheckAnUpdateInitialScore();
  void CheckAnForceUpdatePassiveScore();
  void CheckAndDistributeBotScore();
  void CheckAndSetBotScore();
  void CheckAnUpdateScoresForInactiveDays();
  // The map or a level map opened: the racers, the places and the popups.
  void OnMapScreen();

  // --- The HUD icon's introduction (the icon shows and goes) ---
  void CheckForOnBoardings() { iconIntroduction_.Check(); }
  void StopOnBoardingCoroutine() { iconIntroduction_.Stop(); }
  bool IsOnBoardingWaiting() const { return iconIntroduction_.waiting(); }

  RaceAnalytics& analytics() { return analytics_; }
  const RaceWorld& world() const { return world_; }

  bool isMainScreenSeenOnce = false;
  bool isEventUnlockedInCurrentSession = false;
  bool canLoadFromResource = false;

  engine::Event<int64_t> eventActiveTimer;      // seconds left, never negative
  engine::Event<int64_t> nextEventActiveTimer;  // seconds to the next event
  engine::Event<int> fuelCansCollected;
  engine::Event<> eventEnded;
  engine::Event<> rewardScreenClosed;
  engine::Event<> updateIconIndicator;
  // The track's player truck stopped.
  engine::Event<> playerTruckAnimEnded;
  // The icon's introduction is shown (the HUD lifts the icon over it).
  engine::Event<> onRaceFTUE;

 private:
  const RaceEventData* EventOf(const RaceEventProgress& progress, const RaceEventFirebaseData& config) const;
  const RaceEventRoundData* RoundOf(const RaceEventProgress& progress, const RaceEventFirebaseData& config,
                                    int index) const;
  int64_t EventEnd(const RaceEventProgress& progress, const RaceEventData& event) const;
  void ResetAction();
  void CreateNewEvent();
  void StartEventTimer();
  void EventTimerEnded();
  void ResetEventRelatedParameters(RaceEventProgress& progress) const;
  RaceEventRoundProgress NewRound(int roundId, int playerTruckId) const;
  const RaceEventBotScoreParticipantData* BotInfo(int roundIndex, const RaceEventParticipantData& racer) const;
  int64_t IntervalTime(const EventDurationData& time) const;
  void DecideRound(RaceEventProgress& progress, RaceEventRoundProgress& round, const RaceEventRoundData& roundData,
                   bool won);

  RaceWorld world_;
  RaceData data_;
  RaceAnalytics analytics_;
  RaceEventState currentState_ = RaceEventState::Locked;
  std::string loggedProblem_;
  kit::EventAlarm eventAlarm_;
  kit::EventAlarm nextEventAlarm_;
  kit::IconIntroduction iconIntroduction_;
};

}  // namespace events::race
