/*
 * Takes, gives back and recharges the festival's lives, and marks levels won in the saved
 * progress. StartLifeEnergyTimer reads the lives' record again for itself, so a change has to be
 * saved before it is called. The recharge is a loop: the timer arms the alarm, OnAlarmEnd gives a
 * life through RestoreLifeEnergy, and that starts the timer again until the record's phase is Max.
 * countRun_ decides whether periods that passed without an alarm pay out, and adsWaiting_ decides
 * which of two paths pays for an ad.
 */
#include "events/festival/FestivalLives.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "events/festival/FestivalProgress.h"

namespace events::festival {

namespace {

using Phase = LifeEnergyData::LifeEnergyPhase;

int64_t Now() { return LLUtilities::ServerDateTime::GetUnixStyleTime(); }

}  // namespace

FestivalLives::FestivalLives(Hooks hooks) : hooks_(std::move(hooks)) {}

// The alarm's callbacks hold a pointer to this object, so the alarm is dropped along with it.
FestivalLives::~FestivalLives() { DropAlarm(); }

int FestivalLives::LifeEnergy() const { return FestivalProgress::LifeEnergy().lifeEnergy; }

bool FestivalLives::HasLifeEnergy() const { return LifeEnergy() > 0; }

engine::TimeSpan FestivalLives::GetEventRemainingLifeEnergyTime() const {
  if (alarmEndMs_ == 0 || FestivalProgress::LifeEnergy().currentPhase == Phase::Max) return engine::TimeSpan::Zero;
  // The end can already lie behind the clock while OnAlarmEnd has yet to run; the clamp then gives
  // zero instead of a negative time.
  return engine::TimeSpan::FromMilliseconds(static_cast<double>(std::max<int64_t>(0, alarmEndMs_ - Now())));
}

void FestivalLives::LoseLifeEnergy() {
  LifeEnergyData data = FestivalProgress::LifeEnergy();
  if (data.lifeEnergy <= 0) {
    engine::Log::Warning("[Festival] a level start found no life to take");
    return;
  }
  --data.lifeEnergy;
  // startTime is left alone: a loss from 4 to 3 keeps the period already running, while a loss
  // from full finds the 0 a refill saved, and the timer begins a period now.
  data.currentPhase = Phase::Recharging;
  FestivalProgress::SetLifeEnergy(data);
  StartLifeEnergyTimer();
}

void FestivalLives::RestoreLifeEnergy(LifeEnergyData& data, bool check, bool autoAdd, bool trackLife) {
  // Five is the most a player holds, whatever gives the life.
  data.lifeEnergy = std::min(kEventMaxLifeEnergy, data.lifeEnergy + 1);
  // Zero means that no period is running. StartLifeEnergyTimer puts the current time into the
  // saved record, not into this copy, so a caller must not save its copy again after a call with
  // check, or the period would be lost.
  if (check) data.startTime = 0;
  if (data.lifeEnergy >= kEventMaxLifeEnergy) data.currentPhase = Phase::Max;
  FestivalProgress::SetLifeEnergy(data);
  if (check) StartLifeEnergyTimer();
  if (trackLife) Report(1, data.lifeEnergy, autoAdd ? kSourceAutoRefill : kSourceAdWatch);
}

void FestivalLives::GiveBackLevelLife() {
  LifeEnergyData data = FestivalProgress::LifeEnergy();
  // With check on, a win at 3 lives makes 4 and begins a whole new period; with trackLife off,
  // lifeEarned is not called.
  RestoreLifeEnergy(data, true, false, false);
}

void FestivalLives::RestoreAllLifeEnergy() {
  LifeEnergyData data = FestivalProgress::LifeEnergy();
  data.startTime = 0;
  data.lifeEnergy = kEventMaxLifeEnergy;
  data.currentPhase = Phase::Max;
  // Saved before the event is raised, so a listener that reads the lives finds them full.
  FestivalProgress::SetLifeEnergy(data);
  DropAlarm();
  lifeEnergyRestored.Invoke();
}

bool FestivalLives::BuyAllLifeEnergy(int gemPrice) {
  if (gemPrice < 0) {
    engine::Log::Error("[Festival] the lives' gem price " + std::to_string(gemPrice) + " is below 0; nothing is sold");
    return false;
  }
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  contracts::RewardsData gems;
  gems.rewardType = contracts::RewardDataType::Gems;
  gems.rewardValue = gemPrice;
  gems.rewardID = std::string(kGemSinkType);
  const std::vector<contracts::RewardsData> price{gems};
  if (rewards.HasLowCurrency(price)) return false;
  const contracts::RewardAmounts spent = rewards.DeductCurrencies(price, std::string(kGemSinkType));
  // HasLowCurrency only looked beforehand; the amount really deducted decides whether lives are
  // given. A price of 0 passes with 0 spent.
  if (spent.gems < gemPrice) {
    engine::Log::Warning("[Festival] the lives' refill took " + std::to_string(spent.gems) + " of " +
                         std::to_string(gemPrice) + " gems; no lives are given");
    return false;
  }
  RestoreAllLifeEnergy();
  // Both numbers are five here: a refill bought with 2 lives left is reported as five earned, not
  // three.
  Report(kEventMaxLifeEnergy, LifeEnergy(), kSourceGems);
  return true;
}

void FestivalLives::WatchAdForLife(std::function<void(bool granted)> done) {
  // Counted before the ad is asked for, so that OnAdRewardGranted, if it comes during the wait,
  // leaves the payment to the callback below and one ad pays one life.
  ++adsWaiting_;
  contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Rvf_Energy_Regain,
                                                  [this, done = std::move(done)](bool granted) {
                                                    // The wait ends first, then the life is saved, and
                                                    // done comes last, so done already sees the new
                                                    // count.
                                                    --adsWaiting_;
                                                    if (granted) PayAdLife();
                                                    if (done) done(granted);
                                                  });
}

void FestivalLives::OnAdRewardGranted() {
  if (adsWaiting_ > 0) return;
  engine::Log::Info("[Festival] a festival ad's reward was granted after its screen had gone; its life is paid");
  PayAdLife();
}

void FestivalLives::PayAdLife() {
  // Read now: the wait may have changed the lives.
  LifeEnergyData data = FestivalProgress::LifeEnergy();
  RestoreLifeEnergy(data, true, false, true);
}

void FestivalLives::StartLifeEnergyTimer() {
  // A missing hook counts as locked: no period begins and no alarm is armed.
  if (!hooks_.unlocked || !hooks_.unlocked()) return;
  LifeEnergyData data = FestivalProgress::LifeEnergy();
  if (data.currentPhase == Phase::Max) {
    DropAlarm();
    lifeEnergyTimer.Invoke(engine::TimeSpan::Zero);
    return;
  }
  const int64_t now = Now();
  int periods = 0;
  if (data.startTime == 0) {
    data.startTime = now;
  } else {
    // The periods that ended while no alarm ran; their lives come back only
    // on the first run after start-up or after focus returns.
    int64_t t = data.startTime;
    // Fixed before the loop, because RestoreLifeEnergy raises data.lifeEnergy on each pass.
    const int missing = kEventMaxLifeEnergy - data.lifeEnergy;
    // With 2 lives and a period begun 2 h 30 min ago, missing is 3 and two passes run, giving 4
    // lives on a paying run. A period of exactly one hour does not count yet. check stays false
    // inside the loop, since true would clear startTime and call this method again.
    while (now - t > kLifeRestoreMs && periods < missing) {
      t += kLifeRestoreMs;
      if (countRun_ >= 0) RestoreLifeEnergy(data, false, true, true);
      ++periods;
    }
    countRun_ = -1;
    // RestoreLifeEnergy has already saved the full count, but with the old startTime, as check was
    // false; this second save clears it.
    if (data.lifeEnergy >= kEventMaxLifeEnergy) {
      data.currentPhase = Phase::Max;
      data.startTime = 0;
      FestivalProgress::SetLifeEnergy(data);
      DropAlarm();
      lifeEnergyTimer.Invoke(engine::TimeSpan::Zero);
      return;
    }
  }
  FestivalProgress::SetLifeEnergy(data);
  // In the example of 2 h 30 min two periods are counted, so the alarm is due three hours after
  // startTime, 30 minutes from now.
  ArmAlarm(data.startTime + (periods + 1) * kLifeRestoreMs);
}

// Losing focus only re-enables the payout for the next timer run; the alarm itself is left as it
// is.
void FestivalLives::OnGameFocusChange(bool focused) {
  if (!hooks_.unlocked || !hooks_.unlocked()) return;
  if (focused)
    StartLifeEnergyTimer();
  else
    countRun_ = 0;
}

void FestivalLives::ArmAlarm(int64_t endMs) {
  // Must come before the new end is stored, because DropAlarm sets alarmEndMs_ to 0.
  DropAlarm();
  alarmEndMs_ = endMs;
  alarm_ = Utilities::Scheduler::Schedule(
      LLUtilities::ServerDateTime::Now(), LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(endMs),
      [this](engine::TimeSpan left) { lifeEnergyTimer.Invoke(left); }, {}, [this] { OnAlarmEnd(); }, 1.0f);
}

void FestivalLives::DropAlarm() {
  if (alarm_) alarm_->DeleteAlarm();
  alarm_.reset();
  alarmEndMs_ = 0;
}

void FestivalLives::OnAlarmEnd() {
  // The alarm has run out, so it is let go without DeleteAlarm. With both fields cleared, the
  // remaining time reads zero until RestoreLifeEnergy arms the next alarm.
  alarm_.reset();
  alarmEndMs_ = 0;
  // The record as saved now, not as it was when the alarm was armed: a win,
  // an ad or a refill during the wait already changed it.
  LifeEnergyData data = FestivalProgress::LifeEnergy();
  if (data.currentPhase == Phase::Max) {
    lifeEnergyTimer.Invoke(engine::TimeSpan::Zero);
    return;
  }
  RestoreLifeEnergy(data, true, true, true);
}

void FestivalLives::Report(int earned, int total, std::string_view source) const {
  if (hooks_.lifeEarned) hooks_.lifeEarned(earned, total, source);
}

}  // namespace events::festival

namespace events::festival {

void FestivalLevelProgress::SetUserAsParticipated() {
  RvfGameData game = FestivalProgress::GameData();
  // Each SetGameData also asks for a cloud save, which a repeated call avoids here.
  if (game.isUserParticipated) return;
  game.isUserParticipated = true;
  FestivalProgress::SetGameData(game);
}

bool FestivalLevelProgress::IsUserParticipatedInEvent(bool goldenKey) {
  return goldenKey || FestivalProgress::GameData().isUserParticipated;
}

bool FestivalLevelProgress::MarkLevelCompleted(int phase, int levelNumber) {
  RvfGameData game = FestivalProgress::GameData();
  // Level numbers start at 1 and the index at 0, so level 1 is index 0. The pointer leads into the
  // local copy, so the mark is lost unless SetGameData follows.
  RvfLevelData* level = game.GetLevelData(phase, levelNumber - 1);
  if (!level) {
    engine::Log::Error("[Festival] no level " + std::to_string(levelNumber) + " in phase " + std::to_string(phase) +
                       " to mark won; the progress stays");
    return false;
  }
  // A level won again still counts as success, but nothing is written.
  if (level->isLevelCompleted) return true;
  level->isLevelCompleted = true;
  FestivalProgress::SetGameData(game);
  return true;
}

int FestivalLevelProgress::TotalLevelsCompleted() {
  return std::max(1, FestivalProgress::GameData().GetAllPhaseCompletedLevels());
}

bool FestivalLevelProgress::IsCurrentPhaseCompletedShown(int phase) {
  const RvfGameData game = FestivalProgress::GameData();
  return game.IsPhaseCompleted(phase) && !game.IsPhaseCompletedShown(phase);
}

}  // namespace events::festival
