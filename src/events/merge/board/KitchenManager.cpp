/*
 * Decides when a merge level is won or lost and settles its tokens. Serve and fail signals raise
 * two counters; once their sum reaches maxCustomerToServe_ the level ends, as a win only without a
 * failure, while reaching the failure limit ends it sooner. A loss either offers a revive, after
 * which a continue signal can reopen the level, or goes to Fail. Win and Fail share LevelEnd,
 * which stops the clock and clears the board. Delayed steps wait in later_ and run only from Tick.
 */
#include "events/merge/board/KitchenManager.h"

#include "core/signals/SignalManager.h"
#include "events/merge/board/GamePlayTimerManager.h"
#include "events/merge/board/GridManager.h"
#include "events/merge/board/LevelManager.h"

namespace Corvane::Modules::MergeEvent {
namespace {
using namespace Kitchen::Signals;
using namespace Customers::Signals;

constexpr float kTokenFlightSeconds = 1.0f;
constexpr float kWinDelaySeconds = 0.2f;
}  // namespace

KitchenManager::KitchenManager(LevelManager& levels, GridManager& grid, GamePlayTimerManager& timer,
                               LevelScoreData& score, Settings settings)
    : levels_(&levels), grid_(&grid), timer_(&timer), score_(&score), settings_(settings) {
  auto& hub = Hub();
  hub.SubscribeSignal(this, &KitchenManager::OnLevelStart);
  hub.SubscribeSignal(this, &KitchenManager::OnFullyServed);
  hub.SubscribeSignal(this, &KitchenManager::OnFailed);
  hub.SubscribeSignal(this, &KitchenManager::OnExit);
  hub.SubscribeSignal(this, &KitchenManager::OnContinue);
}

KitchenManager::~KitchenManager() {
  auto& hub = Hub();
  hub.UnsubscribeSignal(this, &KitchenManager::OnLevelStart);
  hub.UnsubscribeSignal(this, &KitchenManager::OnFullyServed);
  hub.UnsubscribeSignal(this, &KitchenManager::OnFailed);
  hub.UnsubscribeSignal(this, &KitchenManager::OnExit);
  hub.UnsubscribeSignal(this, &KitchenManager::OnContinue);
}

void KitchenManager::OnLevelStart(const LevelStartSignal&) {
  customerFullyServedCount_ = 0;
  customerServeFailedCount_ = 0;
  tokenEarned_ = 0;
  tokenForUi_ = 0;
  isLevelCompleteDone_ = false;
  // Drops steps still waiting from an earlier level, which would otherwise count or win in this
  // one.
  later_.clear();
  levels_->ResetAdditionalCustomers();
  Level* level = nullptr;
  levels_->GetCurrentLevelData(level);
  maxCustomerToServe_ = levels_->GetMaxCustomerForLevel();
  auto& progression = levels_->EventProgression();
  auto* running = progression.GetCurrentEventProgression();
  levelNo_ = running ? running->nextLevel : 0;
  // Raised before the score copies it below, so the score includes this attempt.
  if (running) running->IncreaseLevelAttemptCount();
  progression.customerLostCount = 0;
  score_->levelNo = levelNo_;
  score_->tokenEarned = 0;
  score_->customerServed = 0;
  score_->totalCustomer = maxCustomerToServe_;
  score_->previousToken = running ? running->token : 0;
  score_->attemptCount = running ? running->levelAttemptCount : 0;
  if (hudChanged) hudChanged();
}

// Tokens are earned at once, but with a fly-by the customer is counted and the HUD amount raised
// only when the flight ends, so the level can't complete before the last tokens land. The token is
// copied because the signal may be gone by then.
void KitchenManager::OnFullyServed(const CustomerFullyServedSignal& signal) {
  tokenEarned_ += signal.Token;
  const int token = signal.Token;
  if (signal.IsTokenFlyBy)
    later_.push_back({kTokenFlightSeconds, [this, token] { CountServed(token); }});
  else
    CountServed(token);
}

void KitchenManager::CountServed(int token) {
  ++customerFullyServedCount_;
  if (customerFullyServedCount_ + customerServeFailedCount_ >= maxCustomerToServe_)
    Hub().Fire(AllCustomerExistedSignal{});
  score_->customerServed = customerFullyServedCount_;
  tokenForUi_ += token;
  if (hudChanged) hudChanged();
  CheckCompletion();
}

void KitchenManager::OnFailed(const CustomerFailedSignal&) {
  ++customerServeFailedCount_;
  levels_->EventProgression().customerLostCount = customerServeFailedCount_;
  if (hudChanged) hudChanged();
  // With a limit of 3, the first two failures only check whether customers remain; the third loses
  // the level even if more were to come.
  if (customerServeFailedCount_ < levels_->FullyUnservedCustomerToLoose()) {
    CheckCompletion();
    return;
  }
  if (isLevelCompleteDone_) return;
  LossEnds();
}

void KitchenManager::OnExit(const CustomerExitSignal&) { CheckCompletion(); }

// Served and failed customers both count: with 5 to serve, 4 served and 1 failed end the level,
// and the single failure makes it a loss. The flag goes up first, so later signals can't end the
// level twice.
void KitchenManager::CheckCompletion() {
  if (isLevelCompleteDone_ || customerFullyServedCount_ + customerServeFailedCount_ < maxCustomerToServe_) return;
  isLevelCompleteDone_ = true;
  if (customerServeFailedCount_ != 0) {
    LossEnds();
    return;
  }
  levels_->EventProgression().levelLostCount = 0;
  later_.push_back({kWinDelaySeconds, [this] { Win(); }});
}

void KitchenManager::LossEnds() {
  if (settings_.reviveActive) {
    // The board stays as it is; the revive dialog freezes it.
    Hub().Fire(DontDestroyGamePlaySignal{tokenEarned_, customerServeFailedCount_});
    return;
  }
  Fail();
}

// Ends the level at once, without the short delay of a normal win; false when it has already
// ended.
bool KitchenManager::EndLevelWon() {
  if (isLevelCompleteDone_) return false;
  isLevelCompleteDone_ = true;
  levels_->EventProgression().levelLostCount = 0;
  Win();
  return true;
}

bool KitchenManager::EndLevelLost() {
  if (isLevelCompleteDone_) return false;
  isLevelCompleteDone_ = true;
  LossEnds();
  return true;
}

// Changes tokenEarned_ in place, 20 becoming 40 at a multiplier of 2, so it must run once per
// ending and before LevelEnd copies the amount to the score.
void KitchenManager::ApplyTokenMultiplier() {
  auto* running = levels_->EventProgression().GetCurrentEventProgression();
  if (settings_.extensionActive && running && running->eventExtendedOn >= 1 && settings_.tokenMultiplier >= 1)
    tokenEarned_ *= settings_.tokenMultiplier;
}

void KitchenManager::LevelEnd() {
  isLevelCompleteDone_ = true;
  later_.clear();
  timer_->StopTimer();
  grid_->OnLevelComplete();
  score_->tokenEarned = tokenEarned_;
  Hub().Fire(LevelEndSignal{});
  Hub().Fire(AllCustomerExistedSignal{});
}

void KitchenManager::Win() {
  ApplyTokenMultiplier();
  LevelEnd();
  auto* running = levels_->EventProgression().GetCurrentEventProgression();
  // Read before CollectToken: with 100 held and 30 earned, the signal reports 100 and 30, and the
  // 30 are added afterwards.
  const int64_t before = running ? running->token : 0;
  score_->previousToken = before;
  Hub().Fire(LevelFinishSignal{levelNo_, before, tokenEarned_, customerFullyServedCount_,
                               running ? running->levelAttemptCount : 0});
  if (running) running->CollectToken(tokenEarned_);
  levels_->CompleteLevel();
}

// The signal reports the earned tokens, but unlike Win nothing is collected and the level isn't
// completed.
void KitchenManager::Fail() {
  ApplyTokenMultiplier();
  LevelEnd();
  auto* running = levels_->EventProgression().GetCurrentEventProgression();
  Hub().Fire(LevelFailSignal{levelNo_, running ? running->token : 0, tokenEarned_, customerFullyServedCount_,
                             maxCustomerToServe_, running ? running->levelAttemptCount : 0});
}

// Reopens the level after a loss: failures start again from 0, while served customers and earned
// tokens stay. A level of 10 with customersToBeAdded at 3 now runs to 10 + 3 - 1 = 12.
void KitchenManager::OnContinue(const ContinueLevelGamePlaySignal&) {
  customerServeFailedCount_ = 0;
  isLevelCompleteDone_ = false;
  maxCustomerToServe_ += settings_.customersToBeAdded - 1;
  score_->totalCustomer = maxCustomerToServe_;
  if (hudChanged) hudChanged();
}

void KitchenManager::Tick(float frameSeconds) {
  if (later_.empty()) return;
  for (auto& step : later_) step.left -= frameSeconds;
  // Due steps move to their own list before running, because a step may change later_: CountServed
  // can add the win step and LevelEnd clears the list. A step added this way waits for a later
  // Tick.
  std::vector<Later> due;
  for (auto it = later_.begin(); it != later_.end();)
    if (it->left <= 0) {
      due.push_back(std::move(*it));
      it = later_.erase(it);
    } else {
      ++it;
    }
  for (auto& step : due) step.run();
}

}  // namespace Corvane::Modules::MergeEvent
