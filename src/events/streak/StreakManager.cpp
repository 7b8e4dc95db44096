/*
 * Runs the streak from the player's saved progress, the remote record and the clock. StartProcess
 * works out the phase: running sets an alarm, reset settles what the last event owes and starts
 * the next. During a level, the goal screen saves a copy of the progress and then books a loss;
 * UpdateStreakData puts the copy back at the level's end and counts the real result. Claims share
 * one busy flag and pay only the reward saved as owed. Methods load the progress and save it
 * whole, so a loaded copy goes stale once another method saves.
 */
#include "events/streak/StreakManager.h"

#include <algorithm>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "contracts/Rewards.h"
#include "contracts/Tutorial.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "events/hooks/EventRunHooks.h"
#include "events/streak/StreakProgress.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace events::streak {

using contracts::StreakEventState;
using contracts::StreakStatus;

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kDay = 24 * 60 * kMinute;
// The goal screen shows the ladder this long before the level counts as lost.
constexpr float kGoalScreenLossDelay = 1.75f;
// The street whose last level is level 30, whatever its level count says.
constexpr int kThirtyLevelStreet = 14;
constexpr int kThirtyLevelStreetLast = 30;
// Streets above this one have no streak.
constexpr int kLastStreakStreet = 23;

template <class T>
bool At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

int LevelsOf(int cityId) {
  if (cityId == kThirtyLevelStreet) return kThirtyLevelStreetLast;
  return At(Global::totalLevelsPerCity, cityId) ? Global::totalLevelsPerCity[cityId] : 0;
}

int StarsAt(int slot) { return At(Global::starsAchievedPerLevel, slot) ? Global::starsAchievedPerLevel[slot] : 0; }

// The slot of street c's level n (from 1), as the streak's screens count it.
int SlotOf(int cityId, int levelNum) {
  // With 40 levels listed for street 2, level 3 is slot 2 * 40 + 3 - 1 = 82. A street outside the
  // list gets stride 0.
  const int stride = At(Global::totalLevelsPerCity, cityId) ? Global::totalLevelsPerCity[cityId] : 0;
  return cityId * stride + levelNum - 1;
}

}  // namespace

StreakWorld StreakWorld::Game() {
  StreakWorld w;
  w.now = [] { return LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds(); };
  w.online = [] { return MenuSystem::CheckInternetConnection(); };
  w.menuReady = [] {
    const MenuSystem* host = MenuSystem::instance();
    return host && host->CurrentStateID() != StateID::NullStateID;
  };
  w.playerLevel = [] { return PlayerExperience::PL(); };
  w.config = [] { return StreakEventFirebaseDataHandler::Current(); };
  w.level = [] { return std::pair<int, int>(Global::cityID, Global::levelNumber); };
  w.levelSlot = [] { return GameManager::levelNumber; };
  w.chefMode = [] { return Global::isSuperChefGameMode || Global::isPelbinEventGameMode; };
  // Written only when it changes: every level end clears it.
  w.setAutoPopup = [](bool value) {
    if (PopUpManager::IsStreakEventPopupEnableForUser() != value)
      PopUpManager::set_IsStreakEventPopupEnableForUser(value);
  };
  w.screenBusy = events::ScreenHeldForIntroduction;
  w.showIconTutorial = [] {
    contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(InGameBoardingIDs::streakEventTapOnIcon);
  };
  return w;
}

StreakManager::StreakManager(StreakWorld world)
    : world_(std::move(world)),
      iconIntroduction_(
          {0.1f, 0.75f, [this] { return !StreakProgress::Progress().isTopOnFTUECompleted && world_.online(); },
           [this] { return currentState_ == StreakEventState::Running; }, [this] { return world_.screenBusy(); },
           [this] {
             onStreakFTUE.Invoke();
             world_.showIconTutorial();
           }}) {
  // Without the streak's bundle no level counts.
  if (!world_.bundleLoaded) world_.bundleLoaded = [] { return false; };
  if (!world_.screenBusy) world_.screenBusy = [] { return false; };
  if (!world_.showIconTutorial) world_.showIconTutorial = [] {};
  goalHook_ = engine::Connection(displayProgressOnNormalLevelGoal, engine::Delegate<>([this] { OnGoalScreenShown(); }));
}

// alive_ turns false for partner answers that arrive later (see Claim), and the goal timer goes
// because its callback holds this.
StreakManager::~StreakManager() {
  *alive_ = false;
  if (goalTimer_) goalTimer_->DeleteTimer();
}

// --- Phases ---

const StreakEventData* StreakManager::EventOf(const StreakEventProgressData& progress,
                                              const StreakEventFirebaseData& config) const {
  // Uses the weekday of the start, not today's, so an event keeps its ladder past midnight: one
  // started on Tuesday at 23:30 UTC for 72 minutes is still looked up as Tuesday's at 00:30.
  return config.GetEventData(WeekdayOf(progress.eventStartTime), progress.eventId);
}

// Returns a copy, because the pointer from EventOf leads into config, which dies with this call.
std::optional<StreakEventData> StreakManager::GetEvent() const {
  const StreakEventFirebaseData config = world_.config();
  const StreakEventData* event = EventOf(StreakProgress::Progress(), config);
  if (!event) return std::nullopt;
  return *event;
}

int64_t StreakManager::EventEnd(const StreakEventProgressData& progress, const StreakEventData& event) const {
  // Widened before the multiplication so a long duration can't overflow 32 bits; 72 minutes add
  // 4,320 seconds.
  return progress.eventStartTime + int64_t{event.eventDuration} * kMinute;
}

bool StreakManager::IsEventEnabled() const { return world_.config().enableFeature; }

bool StreakManager::IsEventUnlocked() const { return world_.playerLevel() >= world_.config().unlockAtXp; }

bool StreakManager::IsLockedValid() const {
  return !IsEventEnabled() || !world_.online() || !IsEventUnlocked() || HasCompletedAllCities();
}

bool StreakManager::IsRunningValid() const {
  const StreakEventProgressData progress = StreakProgress::Progress();
  if (progress.isEventEndedEarly || progress.eventStartTime == 0) return false;
  const StreakEventFirebaseData config = world_.config();
  const StreakEventData* event = EventOf(progress, config);
  if (!event) return false;
  const int64_t now = world_.now();
  // Both ends count as running. At the last second IsResetValid holds as well, and ExecuteStates
  // asks this one first.
  return progress.eventStartTime <= now && now <= EventEnd(progress, *event);
}

bool StreakManager::IsResetValid() const {
  const StreakEventProgressData progress = StreakProgress::Progress();
  if (progress.eventStartTime == 0) return true;
  const StreakEventFirebaseData config = world_.config();
  const StreakEventData* event = EventOf(progress, config);
  // An event that can't be found in the record any more counts as over, so a changed record
  // doesn't hold the player in it.
  return !event || world_.now() >= EventEnd(progress, *event);
}

void StreakManager::StartProcess() {
  ExecuteStates();
  // The first pass may have created an event, which the second can then find running. There is no
  // third pass, so a reset that creates nothing stays in Reset.
  if (currentState_ == StreakEventState::Reset) ExecuteStates();
}

void StreakManager::ExecuteStates() {
  // Also the result when no test below holds: an event ended early is no longer running, but can't
  // be reset before its regular end.
  currentState_ = StreakEventState::Locked;
  if (IsLockedValid()) {
    engine::Log::Info("<color=orange>Streak Event is locked</color>");
    return;
  }
  if (IsRunningValid()) {
    currentState_ = StreakEventState::Running;
    StartEventTimer();
    return;
  }
  if (IsResetValid()) {
    currentState_ = StreakEventState::Reset;
    ResetAction();
  }
}

int64_t StreakManager::GetRemainingSeconds() const {
  const StreakEventProgressData progress = StreakProgress::Progress();
  const StreakEventFirebaseData config = world_.config();
  const StreakEventData* event = EventOf(progress, config);
  if (!event) return 0;
  return std::max<int64_t>(0, EventEnd(progress, *event) - world_.now());
}

// Records an unclaimed ladder end as owed, then starts a new event if one may start. The order
// matters, as CreateNewEvent clears the status and step from which the debt is worked out.
void StreakManager::ResetAction() {
  if (checkInNextSession) return;
  StreakEventProgressData progress = StreakProgress::Progress();
  if (!progress.unclaimedReward || progress.unclaimedReward->rewardId.empty()) {
    const StreakEventFirebaseData config = world_.config();
    const StreakEventData* ended = EventOf(progress, config);
    std::optional<StreakEventMilestoneData> pending;
    // With the ladder's end at 10, status Won at step 10 or above means the last reward was earned
    // but not claimed. GrantClaimed sets the status to None, so a paid end doesn't come up again.
    if (ended && progress.streakStatus == StreakStatus::Won && ended->TotalMilestone() > 0 &&
        progress.milestoneNum >= ended->TotalMilestone())
      if (const StreakEventMilestoneData* final = ended->GetFinalMilestoneData()) pending = *final;
    if (progress.unclaimedReward != pending) {
      progress.unclaimedReward = pending;
      StreakProgress::SetProgress(progress);
    }
  }
  if (progress.eventStartTime == 0 || ShouldCreateNewEvent(progress)) CreateNewEvent();
}

// More than a question: WaitTillRewardIsDistributed may start paying an owed reward, and the new
// event then waits for a later call.
bool StreakManager::ShouldCreateNewEvent(const StreakEventProgressData& progress) {
  engine::Log::Info("[Streak Event] ShouldCreateNewEvent");
  if (!world_.menuReady()) {
    engine::Log::Info("[Streak Event] menusystem is not ready yet");
    return false;
  }
  if (WaitTillRewardIsDistributed()) return false;
  const int64_t now = world_.now();
  // Keeps a second event off the same UTC day. The weekday test alone would also block the same
  // weekday a week later, which the second test lets through, as 7 days exceed kDay.
  return WeekdayOf(progress.eventStartTime) != WeekdayOf(now) || now - progress.eventStartTime >= kDay;
}

void StreakManager::CreateNewEvent() {
  StreakEventProgressData progress = StreakProgress::Progress();
  const int64_t now = world_.now();
  const StreakEventFirebaseData config = world_.config();
  // Looked up with the count before this event is added. No event for today leaves the saved
  // progress as it was.
  if (!config.GetEventData(WeekdayOf(now), progress.eventId)) return;
  // What the ended event still owes stays pending across the new one.
  const std::optional<StreakEventMilestoneData> owed = progress.unclaimedReward;
  ++progress.eventId;
  progress.eventStartTime = now;
  progress.ResetEventRelatedParameters();
  if (owed && !owed->rewardId.empty()) progress.unclaimedReward = owed;
  StreakProgress::SetProgress(progress);
  engine::Log::Info("[Streak Event] event " + std::to_string(progress.eventId) + " starts");
  analytics_.TrackStreakEntry(kStateStart, "");
  analytics_.TrackStreakEntryOrExitForViz(now, kStateStart, "");
}

void StreakManager::StartEventTimer() {
  // Stopped before the lookup, so no old alarm runs on when there is no event.
  eventAlarm_.Stop();
  const StreakEventProgressData progress = StreakProgress::Progress();
  const StreakEventFirebaseData config = world_.config();
  const StreakEventData* event = EventOf(progress, config);
  if (!event) return;
  eventAlarm_.Start(
      progress.eventStartTime, EventEnd(progress, *event),
      [this] {
        if (!eventTimer.empty()) eventTimer.Invoke(GetRemainingSeconds());
      },
      [this] { EventTimerEnded(); });
}

void StreakManager::EventTimerEnded() {
  // Set before StartProcess, which could otherwise create the next event at once; the lines below
  // would then report that event's fresh step 0 as the ended one's result.
  checkInNextSession = true;
  StartProcess();
  const StreakEventProgressData progress = StreakProgress::Progress();
  const StreakEventFirebaseData config = world_.config();
  const StreakEventData* event = EventOf(progress, config);
  analytics_.OnEventEnded(event ? event->TotalMilestone() : 0, progress.milestoneNum, world_.now());
  eventEnded.Invoke();
}

// --- Streets ---

bool StreakManager::HasLevelCompletedInCity(int cityId, int levelNum) { return StarsAt(SlotOf(cityId, levelNum)) > 0; }

bool StreakManager::HasLastLevelCompletedInCity(int cityId) {
  return HasLevelCompletedInCity(cityId, LevelsOf(cityId));
}

bool StreakManager::HasCompletedAllCities() {
  for (int c = 0; c <= Global::totalCitiesImplemented; ++c)
    if (!HasLastLevelCompletedInCity(c)) return false;
  return true;
}

bool StreakManager::HasCompletedAllUnlockedCities() {
  for (int c = 0; c <= Global::totalCitiesImplemented; ++c) {
    const bool unlocked = At(Global::citiesUnlocked, c) && Global::citiesUnlocked[c];
    if (unlocked && !HasLastLevelCompletedInCity(c)) return false;
  }
  return true;
}

bool StreakManager::HasUnlockedAllCities() {
  for (int c = 0; c <= Global::totalCitiesImplemented; ++c)
    if (!At(Global::citiesUnlocked, c) || !Global::citiesUnlocked[c]) return false;
  return true;
}

// The first level without stars, counted from 0: with levels 1 and 2 won, level 3 comes back as 2.
// A won last level gives -1 even if an earlier level has no stars.
int StreakManager::GetNextPlayableLevel(int cityId) {
  if (HasLastLevelCompletedInCity(cityId)) return -1;
  for (int n = 1; n <= LevelsOf(cityId); ++n)
    if (!HasLevelCompletedInCity(cityId, n)) return n - 1;
  return -1;
}

// --- A level ---

void StreakManager::OnGoalScreenShown() {
  engine::Log::Info("Milestone progress -> 1. Goals screen shown");
  const auto [city, level] = world_.level();
  if (world_.chefMode() || city > kLastStreakStreet) {
    goalLadder.Invoke(false);
    return;
  }
  // The ladder on the goal screen comes from the streak's bundle.
  if (!world_.bundleLoaded()) return;
  engine::Log::Info("Milestone progress -> 2. Checking if streak is active");
  if (currentState_ != StreakEventState::Running || HasLevelCompletedInCity(city, level)) {
    goalLadder.Invoke(false);
    return;
  }
  goalLadder.Invoke(true);
  engine::Log::Info("Milestone progress -> 3.Streak Progress bar shown");
  analytics_.TrackStreakMainEvent(StreakProgress::Progress().milestoneNum, kStateBegin, "");
  // A goal screen shown again restarts the wait, so two timers are not left pending to book the
  // loss twice.
  if (goalTimer_) goalTimer_->DeleteTimer();
  // Unscaled: a pause on the goal screen must not hold the loss back.
  goalTimer_ = Utilities::Scheduler::Schedule(
      kGoalScreenLossDelay, {},
      [this] {
        goalTimer_.reset();
        SetStreakLostOnStart();
        goalLadder.Invoke(false);
      },
      false, true);
}

// Books the loss up front, so a player who quits the level doesn't keep the streak. The copy must
// come before the loss: at step 4 the copy holds 4 while the saved record goes to 0, and a win
// then restores 4 and makes it 5.
void StreakManager::SetStreakLostOnStart() {
  engine::Log::Info("Milestone progress -> 4. About to set streak lost");
  StreakProgress::SetLevelStartCopy(StreakProgress::Progress());
  levelStartFor_ = world_.level();
  UpdateStreakLost();
}

void StreakManager::UpdateStreakLost() {
  engine::Log::Info("Milestone progress -> 5. Streak set to lost");
  StreakEventProgressData progress = StreakProgress::Progress();
  // At step 0 nothing is lost: no popup is asked for, and a second call can't overwrite
  // prevMilestoneNum with 0.
  if (progress.milestoneNum <= 0) return;
  progress.prevMilestoneNum = progress.milestoneNum;
  progress.milestoneNum = 0;
  progress.streakStatus = StreakStatus::Lost;
  StreakProgress::SetProgress(progress);
  engine::Log::Info("Milestone progress -> 6. About to streak auto popup");
  world_.setAutoPopup(true);
}

// Has to run before this play's stars go into the stars list: the test on levelSlot would
// otherwise take a first win for a replay.
void StreakManager::UpdateStreakData(int starsCollected) {
  // Both are cleared ahead of the checks, so a level that doesn't count leaves no trail or popup
  // from an earlier one.
  showTrailOnce = false;
  world_.setAutoPopup(false);
  // The copy belongs to this play of this level alone.
  const std::optional<std::pair<int, int>> startedFor = std::exchange(levelStartFor_, std::nullopt);
  if (!world_.bundleLoaded() || world_.chefMode() || !world_.online() || currentState_ != StreakEventState::Running ||
      StarsAt(world_.levelSlot()) > 0)
    return;
  // Undoes the loss booked at the level's start. Without a pair for this level, as when it ended
  // inside the goal screen's delay, an old copy would bring back outdated progress.
  if (startedFor && *startedFor == world_.level()) {
    StreakProgress::SetProgress(StreakProgress::LevelStartCopy());
  } else {
    engine::Log::Info("[Streak Event] this level's goal screen took no copy; the saved progress stays");
  }

  if (starsCollected <= 0) {
    UpdateStreakLost();
    analytics_.TrackStreakMainEvent(StreakProgress::Progress().prevMilestoneNum, kStateComplete, kResultFail);
    return;
  }

  StreakEventProgressData progress = StreakProgress::Progress();
  const StreakStatus before = progress.streakStatus;
  ++progress.milestoneNum;
  const StreakEventFirebaseData config = world_.config();
  const StreakEventData* event = EventOf(progress, config);
  const int total = event ? event->TotalMilestone() : 0;
  // Three outcomes, shown on a ladder of 3, 5 and 10. Step 3 is rewarded and sets Won. Step 11
  // with the end still unclaimed keeps Won, so ResetAction can find the debt later. Step 4 sets
  // None and asks for the trail.
  if (event && event->GetMileStoneData(progress.milestoneNum)) {
    progress.streakStatus = StreakStatus::Won;
    world_.setAutoPopup(true);
  } else if (before == StreakStatus::Won && total > 0 && progress.milestoneNum > total) {
    // The ladder's end is still unclaimed: it stays owed.
    world_.setAutoPopup(true);
  } else {
    // Step 1 gets its popup once per event, as the flag is cleared only with a new one. A step 1
    // that is itself rewarded has already gone through the first branch.
    if (progress.milestoneNum == 1 && !progress.shouldShowFirstMileStonePopup) {
      progress.shouldShowFirstMileStonePopup = true;
      world_.setAutoPopup(true);
    }
    progress.streakStatus = StreakStatus::None;
    showTrailOnce = true;
  }
  StreakProgress::SetProgress(progress);
  analytics_.TrackStreakMainEvent(progress.milestoneNum, kStateComplete, kResultSuccess);
}

// --- Restore and claims ---

void StreakManager::OnWatchedAD() {
  const StreakEventProgressData lost = StreakProgress::LevelStartCopy();
  StreakEventProgressData progress = StreakProgress::Progress();
  progress.milestoneNum = lost.prevMilestoneNum;
  ++progress.adWatchedCount;
  progress.prevMilestoneNum = 0;
  progress.streakStatus = StreakStatus::Restore;
  StreakProgress::SetProgress(progress);
  // Raised after the save, so a listener that loads the progress sees the Restore status.
  onWatchedAdRestore.Invoke();
}

// Returns true while a new event has to wait, and starts the payment itself when it can. Even a
// claim paid at once answers true; the next call then finds nothing owed and answers false.
bool StreakManager::WaitTillRewardIsDistributed() {
  const StreakEventProgressData progress = StreakProgress::Progress();
  if (!progress.unclaimedReward) return false;
  if (isRewardBeingDistributed_ || !world_.online()) return true;
  if (progress.unclaimedReward->rewardId.empty()) return false;
  Claim(*progress.unclaimedReward);
  return true;
}

// Writes the reward down as owed, then claims it. Busy means that another payment is running or
// goes first and that this call recorded nothing, so the caller has to ask again.
void StreakManager::ClaimMilestone(const StreakEventMilestoneData& milestone, bool endsEvent,
                                   std::function<void(ClaimAnswer)> answered) {
  if (isRewardBeingDistributed_) {
    if (answered) answered(ClaimAnswer::Busy);
    return;
  }
  StreakEventProgressData progress = StreakProgress::Progress();
  if (progress.unclaimedReward && !progress.unclaimedReward->rewardId.empty() &&
      !(*progress.unclaimedReward == milestone)) {
    // An earlier reward is still owed: it is paid first, never overwritten.
    WaitTillRewardIsDistributed();
    if (answered) answered(ClaimAnswer::Busy);
    return;
  }
  // Saved before the claim because GrantClaimed pays only what the record shows as owed. The
  // second test marks the event as ended even when the same reward is already owed.
  if (!progress.unclaimedReward || (endsEvent && !progress.isEventEndedEarly)) {
    progress.unclaimedReward = milestone;
    if (endsEvent) progress.isEventEndedEarly = true;
    StreakProgress::SetProgress(progress);
  }
  Claim(milestone, std::move(answered));
}

void StreakManager::ClaimWithoutPartnerCurrency(std::function<void(ClaimAnswer)> answered) {
  const StreakEventProgressData progress = StreakProgress::Progress();
  if (isRewardBeingDistributed_ || !progress.unclaimedReward) {
    if (answered) answered(isRewardBeingDistributed_ ? ClaimAnswer::Busy : ClaimAnswer::Paid);
    return;
  }
  isRewardBeingDistributed_ = true;
  GrantClaimed(*progress.unclaimedReward, progress.milestoneNum);
  if (answered) answered(ClaimAnswer::Paid);
}

// Expects the reward to be saved as owed and no other claim to be running. The flag stays set
// until GrantClaimed or a failed partner answer clears it.
void StreakManager::Claim(const StreakEventMilestoneData& milestone, std::function<void(ClaimAnswer)> answered) {
  isRewardBeingDistributed_ = true;
  const std::vector<contracts::RewardsData> rewards =
      contracts::Get<contracts::Rewards>().GetRewardData(milestone.rewardId);
  // With the partner side switched off its currency is not offered, so the
  // claim pays the rest without asking the partner.
  const bool partnerCurrency =
      std::any_of(rewards.begin(), rewards.end(),
                  [](const contracts::RewardsData& r) { return r.rewardType == contracts::RewardDataType::KCash; }) &&
      !contracts::Get<contracts::Partners>().IsKillSwitchEnabled();
  const int milestoneNum = StreakProgress::Progress().milestoneNum;
  if (!partnerCurrency) {
    GrantClaimed(milestone, milestoneNum);
    if (answered) answered(ClaimAnswer::Paid);
    return;
  }
  const std::optional<StreakEventData> event = GetEvent();
  // On a ladder of 3, 5 and 10, step 5 is position 1 and gives Streak#2; a step that isn't on the
  // ladder gives Streak#0.
  const int position = event ? event->GetRewardedMilestoneIndex(milestone.mileStoneNum) : -1;
  const std::string eventId = "Streak#" + std::to_string(position + 1);
  std::weak_ptr<bool> alive = alive_;
  contracts::Get<contracts::Partners>().ClaimRewardEvent(
      eventId, [this, alive, milestone, milestoneNum, answered](contracts::PartnerRewardAnswer answer) {
        // The answer may come after the manager is gone, so no member may be touched before this
        // check.
        const std::shared_ptr<bool> here = alive.lock();
        if (!here || !*here) return;
        if (answer.outcome != contracts::PartnerRewardAnswer::Outcome::Granted) {
          // The debt stays saved, so the claim can be tried again or paid through
          // ClaimWithoutPartnerCurrency.
          isRewardBeingDistributed_ = false;
          engine::Log::Error(
              "[Streak Event] Error while distributing KCash: " +
              (answer.message.empty() ? std::string("the partner wallet is not available") : answer.message));
          if (answered) answered(ClaimAnswer::PartnerFailed);
          return;
        }
        GrantClaimed(milestone, milestoneNum);
        if (answered) answered(ClaimAnswer::Paid);
      });
}

void StreakManager::GrantClaimed(const StreakEventMilestoneData& milestone, int milestoneNum) {
  // Loaded again, since the progress may have changed while the partner was answering.
  StreakEventProgressData progress = StreakProgress::Progress();
  if (!progress.unclaimedReward || !(*progress.unclaimedReward == milestone)) {
    // Someone claimed it meanwhile.
    isRewardBeingDistributed_ = false;
    return;
  }
  // Written off first: nothing below can pay it a second time.
  progress.unclaimedReward.reset();
  progress.prevMilestoneNum = progress.milestoneNum;
  progress.streakStatus = StreakStatus::None;
  StreakProgress::SetProgress(progress);

  contracts::Rewards& rewardsModel = contracts::Get<contracts::Rewards>();
  std::vector<contracts::RewardsData> rewards = rewardsModel.GetRewardData(milestone.rewardId);
  // The partner currency reaches the player through the partner's back end only.
  std::erase_if(rewards,
                [](const contracts::RewardsData& r) { return r.rewardType == contracts::RewardDataType::KCash; });
  for (contracts::RewardsData& r : rewards) {
    r.trackingValue = "streak";
    r.trackingValueAttri2 = std::to_string(milestoneNum);
  }
  rewardsModel.GiveRewards(rewards, false, engine::Vector3{}, true, 1);
  analytics_.TrackStreakMainEvent(progress.milestoneNum, kStateWin, kResultClaim);
  // Cleared last, so a claim asked for while the rewards are given out is answered Busy.
  isRewardBeingDistributed_ = false;
}

void StreakManager::OnResetAllPlayerPrefData() {
  StreakProgress::DeleteAll();
  // Goes with the saved copy: a remembered level would make UpdateStreakData write a start copy
  // over the wiped progress.
  levelStartFor_.reset();
}

}  // namespace events::streak
