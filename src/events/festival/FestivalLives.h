#pragma once
// The festival's lives (life energy): at most five; a level start takes one
// and a won level gives it back; a missing life comes back one recharge
// period (an hour on the server clock) after the period began, one for a
// rewarded ad the back end granted, or all five for gems. The saved record
// (FestivalProgress::LifeEnergy) is the only truth: every operation reads it
// afresh and writes it back, so a restart, a kill or a scene change keeps
// the lives, and a copy held across a wait (the recharge alarm) is never
// what gets saved. The recharge alarm itself lives for one scene and is
// rebuilt at the next screen change or when the game regains focus.
//
//   FestivalLives lives({.unlocked = [] { return true; }});
//   if (lives.HasLifeEnergy()) lives.LoseLifeEnergy();   // a level starts
//   lives.GiveBackLevelLife();                          // the level was won
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/text/TimeSpan.h"
#include "events/festival/FestivalRecords.h"

namespace events::festival {

class FestivalLives {
 public:
  static constexpr int kLifeRestoreMinutes = 60;
  static constexpr int64_t kLifeRestoreMs = int64_t{kLifeRestoreMinutes} * 60'000;
  // The sources a life earned is reported with.
  static constexpr std::string_view kSourceGems = "Gems";
  static constexpr std::string_view kSourceAdWatch = "AD_watch";
  static constexpr std::string_view kSourceAutoRefill = "auto_refill";
  // What the gem refill's spend is reported as.
  static constexpr std::string_view kGemSinkType = "rvf_life";

  struct Hooks {
    // The festival is open to this player (switched on, past its level);
    // the recharge runs only then.
    std::function<bool()> unlocked{};
    // Lives earned (a recharge, an ad, the gem refill) with the total now held.
    std::function<void(int earned, int total, std::string_view source)> lifeEarned{};
  };

  explicit FestivalLives(Hooks hooks);
  ~FestivalLives();
  FestivalLives(const FestivalLives&) = delete;
  FestivalLives& operator=(const FestivalLives&) = delete;

  // --- What the lives views read ---
  int LifeEnergy() const;
  bool HasLifeEnergy() const;
  // Time left until the next life; zero while the lives are full or no
  // recharge is armed yet.
  engine::TimeSpan GetEventRemainingLifeEnergyTime() const;
  // The time left, once a second while a recharge runs; a zero span when it ends.
  engine::Event<engine::TimeSpan> lifeEnergyTimer;
  // All lives refilled for gems.
  engine::Event<> lifeEnergyRestored;

  // --- Spending and earning ---
  // One life less, recharging, saved, the alarm re-armed. Nothing without a life.
  void LoseLifeEnergy();
  // One more life on `data`, never past five; `check` restarts the running
  // period (and re-arms the alarm), `autoAdd` names the recharge as the
  // source, `trackLife` reports it. Saved.
  void RestoreLifeEnergy(LifeEnergyData& data, bool check, bool autoAdd, bool trackLife);
  // A won level returns the life its start took.
  void GiveBackLevelLife();
  // Five lives, no recharge, no alarm; lifeEnergyRestored.
  void RestoreAllLifeEnergy();
  // Five lives for `gemPrice` gems through the reward model; false, with
  // nothing taken or changed, when the gems do not cover the price.
  bool BuyAllLifeEnergy(int gemPrice);
  // Plays the rewarded ad for a life; the life is paid when the back end
  // granted the ad's claim (done(true)), never when the ad failed or was
  // closed early (done(false)).
  void WatchAdForLife(std::function<void(bool granted)> done = {});
  // The ads' reward hook of the placement: a grant that reaches no waiting
  // WatchAdForLife (the back end's answer came after the flow had ended, or
  // the showing began in an earlier run) pays its life here; one a waiting
  // call is about to be told of is paid by that call.
  void OnAdRewardGranted();

  // --- The recharge ---
  // Gives back the lives of the periods that passed (on the first run after
  // start-up or after focus returns) and arms the alarm for the next one.
  void StartLifeEnergyTimer();
  void OnGameFocusChange(bool focused);

 private:
  void ArmAlarm(int64_t endMs);
  void DropAlarm();
  void OnAlarmEnd();
  void PayAdLife();
  void Report(int earned, int total, std::string_view source) const;

  Hooks hooks_;
  // 0 at start-up and after focus is lost; -1 once the catch-up ran.
  int countRun_ = 0;
  // Festival ads whose answer is awaited.
  int adsWaiting_ = 0;
  int64_t alarmEndMs_ = 0;
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> alarm_;
};

}  // namespace events::festival

namespace events::festival {

// The player's progress through the running event's levels, each change
// saved through FestivalProgress at once. Phases 0 to 3; levels as the
// player sees them, 1 to 15.
class FestivalLevelProgress {
 public:
  FestivalLevelProgress() = delete;

  // Marks the player as taking part; writes only the first time.
  static void SetUserAsParticipated();
  // Taking part: played a level, or holds the pass (`goldenKey`).
  static bool IsUserParticipatedInEvent(bool goldenKey);
  // The level won; false, with a log line and nothing saved, for a phase or
  // level the event does not have.
  static bool MarkLevelCompleted(int phase, int levelNumber);
  // Completed levels over all phases, at least 1 (a milestone number).
  static int TotalLevelsCompleted();
  // Every level of `phase` is done and its phase-completed popup is still due.
  static bool IsCurrentPhaseCompletedShown(int phase);
};

}  // namespace events::festival
