/*
 * Decides when the player's run of the weekly challenge starts, continues and ends, and keeps its
 * timer, lives, likes, tickets and milestone gems. CheckForSuperChefEvent compares the window, the
 * version numbers and the player's end date, then either flags the run as ended or goes on to
 * StartSuperChefEvent, which records the version and starts the timer. Run progress lives in
 * Global's stored values, so a run carries on from them when the check is repeated. The clock, the
 * network state and the event's data come in through SuperChefWorld, and the results go out
 * through the screens' port, which may be absent.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceHolds.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/SuperChefViewsPort.h"
#include "state/global/Global.h"

namespace events::chef {

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Length of a player's run. It sets both the end date given to a new run and how long before the
// window's end new runs stop being admitted, so the two stay in step.
constexpr double kRunDays = 2;

// Null while no handler is installed, so callers test the result and ask again at each use instead
// of keeping it.
SuperChefViewsPort* Screens() { return SuperChefViewsPort::Current(); }

// The two ends of the event's window in UTC. The checks below read DateTime::MinValue as "not
// known yet".
DateTime WindowStart() { return Global::ConvertTimestampToDateTimeUTC(Global::SuperChefEventStartTimestamp()); }
DateTime WindowEnd() { return Global::ConvertTimestampToDateTimeUTC(Global::SuperChefEventEndTimestamp()); }

bool UserEndSet() {
  const std::optional<std::string> text = Global::superChefEventEndDateForUser();
  return text && !text->empty();
}

// The player's end date; nothing while none is set or it does not read.
std::optional<DateTime> UserEnd() {
  // Having a text at all is settled first, which makes the dereferences below valid.
  if (!UserEndSet()) return std::nullopt;
  DateTime end;
  // MinValue stands for "no date" throughout these rules, so a text that parses to it is turned
  // down like one that does not parse.
  if (!DateTime::TryParse(*Global::superChefEventEndDateForUser(), end) || end == DateTime::MinValue) {
    engine::Log::Error("[SuperChef] the run's end date \"" + *Global::superChefEventEndDateForUser() +
                       "\" is not a date");
    return std::nullopt;
  }
  return end;
}

// Numbers other than 1 and 2 read the third flag, so callers keep k between 1 and kMilestones.
bool MilestoneCollected(int k) {
  switch (k) {
    case 1:
      return Global::SuperChefMilestone1Collected();
    case 2:
      return Global::SuperChefMilestone2Collected();
    default:
      return Global::SuperChefMilestone3Collected();
  }
}

void SetMilestoneCollected(int k, bool value) {
  switch (k) {
    case 1:
      Global::set_SuperChefMilestone1Collected(value);
      return;
    case 2:
      Global::set_SuperChefMilestone2Collected(value);
      return;
    default:
      Global::set_SuperChefMilestone3Collected(value);
  }
}

// The send call is given only the event's name, so the details are put into Global first. They
// stay there until the next call overwrites them.
void SendLimitedTimeEvent(const std::string& status, int milestone, const std::string& result) {
  Global::limitedTypeEventName = Global::LimitedTypeEventName::SuperChef;
  Global::event_status = status;
  Global::mileStone_cleared = milestone;
  Global::event_type = std::string("Superchef");
  Global::event_result = result;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_limited_time_event);
}

}  // namespace

// Shows the two largest units that matter: 1 day 5 hours 30 minutes gives "1d:5h", 90 seconds
// gives "1m:30s" and 45 seconds gives "45s".
std::string SuperChefTimerText(TimeSpan left) {
  if (left.TotalDays() > 1 && left.TotalHours() > 1)
    return std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) + "h";
  if (left.TotalHours() > 1 && left.TotalMinutes() > 1)
    return std::to_string(left.Hours()) + "h:" + std::to_string(left.Minutes()) + "m";
  if (left.TotalMinutes() > 1 && left.TotalSeconds() > 1)
    return std::to_string(left.Minutes()) + "m:" + std::to_string(left.Seconds()) + "s";
  return std::to_string(left.Seconds()) + "s";
}

SuperChefWorld SuperChefWorld::Game() {
  SuperChefWorld w;
  w.now = [] { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); };
  w.online = [] { return MenuSystem::CheckInternetConnection(); };
  w.activated = [] {
    std::shared_ptr<SuperChefDataHandler> data = SuperChefDataHandler::Current();
    // Without the data, or with data marked faulty, the event counts as inactive and the Firebase
    // handler is not asked.
    if (!data || data->DataFault()) return false;
    auto handler = std::dynamic_pointer_cast<SuperChefFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::SuperChefFirebaseDataHandler>());
    return handler && handler->IsEventActivated();
  };
  // Hands out a pointer into the handler's own data, or null while there is none. Callers fetch it
  // anew for each use and do not store it.
  w.eventData = []() -> const SuperChefClass* {
    std::shared_ptr<SuperChefDataHandler> data = SuperChefDataHandler::Current();
    return data && data->SuperChefEventData() ? &*data->SuperChefEventData() : nullptr;
  };
  w.rebuildPopups = [] {
    if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
  };
  return w;
}

SuperChefService::SuperChefService(SuperChefWorld world) : world_(std::move(world)) {}

// The timer's callback holds `this`, so it must not outlive the object.
SuperChefService::~SuperChefService() { StopTimer(); }

bool SuperChefService::IsEventActivated() { return world_.activated(); }

// The values are read even when there is no data handler, because the street still has to be set
// from the rotation.
void SuperChefService::LoadData() {
  if (std::shared_ptr<SuperChefDataHandler> data = SuperChefDataHandler::Current()) data->LoadData();
  ReadVarientData();
}

void SuperChefService::ReadVarientData(bool /*shouldCheckAutoPopup*/) {
  // With no data, the costs, strikes and per-level amounts keep the values they had.
  if (const SuperChefClass* data = world_.eventData()) {
    ticketsCostForPlaying_ = {data->TicketCost1x, data->TicketCost2x, data->TicketCost3x};
    iTotalLivesForSuperChef = data->MaxStrike;
    Global::likesGivenByCustomerInSuperChefMode = data->LikesPerCustomer;
    Global::noBurnCostSuperChefMode = data->NoBurnCost;
    Global::ticketsEarnedPlayingNormalLevels = data->TicketsPerNormalLevel;
  }
  // The weekly rotation decides the street, whatever the data names; an index
  // out of the rotation (a damaged key) starts it again.
  int index = Global::superChefCityIndex();
  if (index < 0 || index >= static_cast<int>(kSuperChefStreets.size())) {
    engine::Log::Error("[SuperChef] the street index " + std::to_string(index) + " is outside the rotation; using 0");
    index = 0;
  }
  Global::set_superChefCityIDFromServer(kSuperChefStreets[static_cast<size_t>(index)]);
}

int SuperChefService::ticketsCostForPlaying(int mode) {
  // Mode 0 is the 1x cost, 1 the 2x and 2 the 3x. A mode outside the table costs 0.
  if (mode < 0 || mode >= static_cast<int>(ticketsCostForPlaying_.size())) return 0;
  return ticketsCostForPlaying_[static_cast<size_t>(mode)];
}

// --- The run ---

void SuperChefService::EndedForUser(bool rebuild) {
  // The flag is set before the rebuild so that the queue finds it when it reads its details again.
  PopUpManager::set_IsSuperChefEndedForUser(true);
  if (rebuild && world_.rebuildPopups) world_.rebuildPopups();
}

// The tests run in order and the first that settles the matter returns. StartSuperChefEvent is
// reached only with both localCheck and serverCheck set; an offline check leaves serverCheck as it
// was.
void SuperChefService::CheckForSuperChefEvent() {
  if (!IsEventActivated()) {
    localCheck = false;
    if (SuperChefViewsPort* screens = Screens()) screens->ShowIcon(false);
    return;
  }
  localCheck = true;
  if (world_.online()) {
    // This object lasts the whole run, where the scene's manager was made
    // again on each map: the window is decided afresh on every online check.
    serverCheck = false;
    const DateTime now = world_.now();
    // No server time yet: nothing about the run is decided, and serverCheck stays false.
    if (now == DateTime::MinValue) return;
    const int running = Global::SuperChefEventRunningVersion();
    const int server = Global::superChefVersionFromServer();
    const int ended = Global::SuperChefEventEndedVersion();
    // A run of an earlier window is still open.
    if (running != 0 && running != server && ended != running) {
      // For example, running 4, ended 3 and server 5: run 4 was never closed, so it has to end
      // before window 5 can start one.
      EndedForUser(true);
      return;
    }
    // This window's run is already closed, for example running, ended and server all 5, so no
    // second run starts in it.
    if (server == ended) return;
    const DateTime start = WindowStart();
    const DateTime end = WindowEnd();
    // Past the first version test, an open run belongs to the current window, so the window's end
    // closes it whatever the player's own date says.
    if (running != 0 && ended != running && end <= now) {
      EndedForUser(false);
      return;
    }
    if (UserEndSet()) {
      if (const std::optional<DateTime> userEnd = UserEnd()) {
        const double left = (*userEnd - now).TotalSeconds();
        if (left <= 0 && running != 0 && running == server) {
          EndedForUser(false);
          return;
        }
        if (left > 0 && Global::SuperChefMilestone3Collected()) {
          // All is won with time still left. StartSuperChefEvent is not reached on this path, so
          // the values are read here.
          ReadVarientData(false);
          EndedForUser(false);
          return;
        }
      }
    }
    // Only the window's first day admits a new run, so the player's two days
    // end before the window does.
    if (now >= start && now < end - TimeSpan::FromDays(kRunDays)) {
      // With a window from day 1 to day 4 at 00:00, runs are admitted until day 3 minus one day,
      // that is, before day 2 at 00:00; one begun on day 1 at 18:00 ends on day 3 at 18:00.
      serverCheck = true;
      // Written only when empty: later checks in the same run must not push the end further away.
      if (!UserEndSet()) Global::set_superChefEventEndDateForUser((now + TimeSpan::FromDays(kRunDays)).ToString());
    } else if (UserEndSet()) {
      // Admission has closed, but a player who already holds an end date goes on with the run.
      serverCheck = true;
    }
  }
  if (!localCheck || !serverCheck) return;
  // Must come before StartSuperChefEvent, which makes the two versions equal. That equality keeps
  // repeated checks of the same run from reporting "Started" again.
  if (Global::superChefVersionFromServer() != Global::SuperChefEventRunningVersion())
    SendLimitedTimeEvent("Started", 0, "null");
  StartSuperChefEvent();
}

// Runs again on later checks of the same run, so it restores state from the stored values and does
// not clear any progress.
void SuperChefService::StartSuperChefEvent() {
  if (!IsEventActivated()) return;
  ReadVarientData(false);
  // A run whose likes already reach the last milestone is over.
  if (const SuperChefClass* data = world_.eventData()) {
    const std::optional<int64_t> last = data->LikesToReach(SuperChefClass::kMilestones);
    if (last && Global::SuperChefEventLikesCollected() >= *last) PopUpManager::set_IsSuperChefEndedForUser(true);
  }
  // Read after the likes test above, which may just have set the flag; a finished run is not
  // enabled in the queue.
  if (!PopUpManager::IsSuperChefEndedForUser()) {
    PopUpManager::set_IsSuperChefEnabledForUser(true);
    if (world_.rebuildPopups) world_.rebuildPopups();
  }
  if (SuperChefViewsPort* screens = Screens()) {
    if (Global::SuperChefBoardingDone())
      screens->ShowIcon(true);
    else
      screens->StartOnBoarding();
  }
  // Ties the run to this window. Later checks compare this number with the server's and the ended
  // one.
  Global::set_SuperChefEventRunningVersion(Global::superChefVersionFromServer());
  Global::set_SuperChefEventEndedForCheck(false);
  // Finds the first unpaid milestone, stored counting from 0: with only the first paid, k stops at
  // 2 and the value is 1. With all paid, the value is left alone.
  for (int k = 1; k <= SuperChefClass::kMilestones; ++k) {
    if (!MilestoneCollected(k)) {
      e_superChef_MilestoneRunning = static_cast<MilestoneRunning>(k - 1);
      break;
    }
  }
  StartTimer();
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// The window's two ends only have to be known here; the time limit is the player's own end date.
// Equal running and ended versions, including both 0, mean no open run.
bool SuperChefService::IsSuperChefEventActive() {
  const DateTime start = WindowStart();
  if (start == DateTime::MinValue || WindowEnd() == DateTime::MinValue || !UserEndSet()) return false;
  const std::optional<DateTime> userEnd = UserEnd();
  if (!userEnd) return false;
  const DateTime now = world_.now();
  engine::Log::Info("startDate_____superchef" + start.ToString());
  engine::Log::Info("endDate________superchef" + userEnd->ToString());
  engine::Log::Info("SessionHandler.instance.currentTimeFromServer________" + now.ToString());
  return now > start && now < *userEnd && IsEventActivated() &&
         Global::SuperChefEventRunningVersion() != Global::SuperChefEventEndedVersion();
}

void SuperChefService::ShowEventIcon() {
  if (SuperChefViewsPort* screens = Screens()) screens->ShowIcon(true);
}

// One tick of the countdown. True asks for further ticks, also while something it needs is still
// unknown; false ends the timer.
bool SuperChefService::UpdateTimer() {
  const DateTime now = world_.now();
  const std::optional<DateTime> userEnd = UserEnd();
  // Waits for a clock, a window and a run to count on.
  if (now == DateTime::MinValue || WindowEnd() == DateTime::MinValue || !userEnd) return true;
  eventRunning = true;
  const TimeSpan left = *userEnd - now;
  timeRemainingSmall = SuperChefTimerText(left);
  if (SuperChefViewsPort* screens = Screens()) screens->ShowTimeRemaining(timeRemainingSmall);
  // Tests the whole-number parts, so it holds for less than a second left and also for a time
  // already past, whose parts are zero or negative.
  if (left.Days() < 1 && left.Hours() < 1 && left.Minutes() < 1 && left.Seconds() < 1) {
    eventRunning = false;
    EndedForUser(true);
    return false;
  }
  return true;
}

void SuperChefService::StartTimer() {
  // Stopping first leaves a single timer however often this is called. The first tick runs at
  // once, so the text does not wait for the interval, and if that tick ends the run no timer is
  // started.
  timer_.Stop();
  if (world_.online() && UpdateTimer()) timer_.Start([this] { return UpdateTimer(); });
}

void SuperChefService::ShowSuperChefEventEndPopUp() {
  // A run of the current version that is already marked as ended returns here, so the popup, the
  // report and the reset are not repeated.
  const int running = Global::SuperChefEventRunningVersion();
  if (running != 0 && running == Global::superChefVersionFromServer() &&
      Global::SuperChefEventEndedVersion() == running)
    return;
  eventRunning = false;
  StopTimer();
  Global::set_SuperChefEventEndedForCheck(true);
  Global::set_SuperChefEventEndedVersion(running);

  // The milestones and likes are read before ResetAllSuperChefVariables at the end clears them.
  int highest = 0;
  for (int k = 1; k <= SuperChefClass::kMilestones; ++k)
    if (MilestoneCollected(k)) highest = k;
  // The gems shown are those of the milestones up to the highest one paid.
  int64_t gems = 0;
  if (const SuperChefClass* data = world_.eventData()) gems = MilestoneGems(*data, highest);
  if (SuperChefViewsPort* screens = Screens())
    screens->ShowEndPopUp(Global::SuperChefEventLikesCollected(), static_cast<int>(gems));

  engine::Log::Error("<color=green> superchef completed</color>");
  SendLimitedTimeEvent("Completed", highest, highest == SuperChefClass::kMilestones ? "Won" : "Lost");
  ResetAllSuperChefVariables();
}

// Adds up the first `upTo` rewards, stopping at the end of the list: with 10, 20 and 30 gems, 2
// gives 30 and 0 gives 0.
int64_t SuperChefService::MilestoneGems(const SuperChefClass& data, int upTo) {
  int64_t gems = 0;
  for (int k = 0; k < upTo && k < static_cast<int>(data.SuperChef_Varient.size()); ++k)
    gems += data.SuperChef_Varient[static_cast<size_t>(k)].GemsReward;
  return gems;
}

// Puts the progress back to its starting amounts. The running and ended versions are left as they
// are, since they are what tells the next check that this window was already played.
void SuperChefService::ResetAllSuperChefVariables() {
  for (int k = 1; k <= SuperChefClass::kMilestones; ++k) SetMilestoneCollected(k, false);
  Global::set_superChefEventEndDateForUser(std::nullopt);
  Global::set_SuperChefEventLikesCollected(0);
  Global::set_SuperChefEventTicketsCollected(100);
  Global::set_SuperChefTastyPastryCount(3);
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// --- A level ---

void SuperChefService::ResetStrikeSystem() {
  m_bIsExtraLifePopUpSeen = false;
  Global::isVedazaPastryEnabled = false;
  // Uses the strike count last taken from the data, so ReadVarientData has to have run before a
  // level begins.
  iLivesAvalaibleForSuperChefLevel = iTotalLivesForSuperChef;
  if (SuperChefViewsPort* screens = Screens()) screens->UpdateLifeCountInHUD(iLivesAvalaibleForSuperChefLevel);
}

void SuperChefService::onCustomerMovedWithoutGivingLikes() {
  LoseALife(iLivesAvalaibleForSuperChefLevel, m_bIsExtraLifePopUpSeen, Screens());
}

void SuperChefService::RefillStrikeSystemAfterPurchase(int val) {
  iLivesAvalaibleForSuperChefLevel += val;
  if (SuperChefViewsPort* screens = Screens()) screens->UpdateLifeCountInHUD(iLivesAvalaibleForSuperChefLevel);
}

// Counts into the level's own tally; the run's total, which milestones are measured against, is
// not touched here.
void SuperChefService::IncreaseLikeForFoodItemsServed(int count) { Global::SuperChefLikesCollectedInLevel += count; }

void SuperChefService::DecreaseLikeForFoodItemsThrown(int count) {
  int& likes = Global::SuperChefLikesCollectedInLevel;
  // Stops at zero: 3 likes less 5 gives 0, not -2.
  if (likes > 0) likes = std::max(0, likes - count);
}

void SuperChefService::IncreaseTicketsForLevelsCleared(int tickets) {
  // Only additions pass, so a zero or negative amount neither changes the stored tickets nor
  // causes a save.
  if (tickets <= 0) return;
  Global::set_SuperChefEventTicketsCollected(Global::SuperChefEventTicketsCollected() + tickets);
  engine::PlayerPrefs::Save();
}

#if defined(TARVELLO_DEV_TOOLS)
void SuperChefService::IncCreaseLikeForSuperChef() {
  // Raises the run's total only; a milestone reached this way is paid by the next CheckForReward.
  Global::set_SuperChefEventLikesCollected(Global::SuperChefEventLikesCollected() + 20);
  engine::PlayerPrefs::Save();
}

void SuperChefService::IncreaseTicketsForTesting(int tickets) {
  if (tickets <= 0) return;
  Global::set_SuperChefEventTicketsCollected(Global::SuperChefEventTicketsCollected() + tickets);
  engine::PlayerPrefs::Save();
}
#endif

// --- Milestones ---

void SuperChefService::CheckForReward() {
  const SuperChefClass* data = world_.eventData();
  if (!data) return;
  // One check can pay several milestones, lowest first. With 120 likes and thresholds of 50, 100
  // and 200, the first two are paid and the third waits. The collected flag keeps a later check
  // from paying again.
  for (int k = 1; k <= SuperChefClass::kMilestones; ++k) {
    const std::optional<int64_t> threshold = data->LikesToReach(k);
    if (!threshold || MilestoneCollected(k) || Global::SuperChefEventLikesCollected() < *threshold) continue;
    CollectMilestone(k, data->SuperChef_Varient[static_cast<size_t>(k - 1)].GemsReward);
  }
  // Redraws the bar even when nothing was paid; the zeros mean there is no gem flight to show.
  if (SuperChefViewsPort* screens = Screens()) screens->UpdateMilestones(0, 0);
}

void SuperChefService::CollectMilestone(int k, int gems) {
  // Milestone k counted from 1 has index k - 1, so the value k names the next one. After the last
  // there is none, and the value stays.
  if (k < SuperChefClass::kMilestones) e_superChef_MilestoneRunning = static_cast<MilestoneRunning>(k);
  const std::string name = "SuperChef Milestone " + std::to_string(k);
  {
    // The mark and the gems are saved in one commit: a game killed before it
    // finds the milestone unpaid and pays it at the next check, one killed
    // after finds it paid; never marked without its gems.
    engine::HoldPreferenceCommits();
    SetMilestoneCollected(k, true);
    contracts::RewardsData reward;
    reward.rewardType = contracts::RewardDataType::Gems;
    reward.rewardValue = gems;
    reward.rewardID = name;
    reward.trackingValue = "SuperChef Milestone";
    reward.trackingValueMetric3 = k;
    reward.trackingValueAttri2 = name;
    contracts::Get<contracts::Rewards>().GiveRewards(reward, false, engine::Vector3{}, true, 1);
    // Pairs with the hold above. An early return added between the two would leave commits held.
    engine::ReleasePreferenceCommits();
  }
  engine::PlayerPrefs::Save();
  if (SuperChefViewsPort* screens = Screens()) screens->UpdateMilestones(k, gems);
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();

  Global::superChef_Analytics_GemsEarned = gems;
  Global::superChef_Analytics_MileStoneCompleted = k;
  engine::Log::Error("Send superchef_milestone " + std::to_string(k) + " completed Analytics");
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::superchef_milestone_completed);
  engine::Log::Error("<color=green> superchef playing</color>");
  const bool last = k == SuperChefClass::kMilestones;
  SendLimitedTimeEvent(last ? "Completed" : "Playing", k, last ? "Won" : "null");
}

}  // namespace events::chef
