/*
 * Runs the weekly event from the player's saved state. CheckForPelbinEvent compares the week
 * number with the saved running and ended versions, closes an old run and opens a new one through
 * StartPelbinEvent, which loads the variant's numbers, pays reached milestones and starts the
 * timer. The run ends by a week change or by the timer, both through ShowPelbinEventEndPopUp,
 * which reads the milestone marks before the reset clears them. Progress lives in Global's saved
 * values, so it outlasts the service; the screens are optional and are looked up at each use.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceHolds.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/PelbinViewsPort.h"
#include "state/global/Global.h"

namespace events::chef {

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Both switches below cover exactly 1 to 10. A higher milestone count needs new cases in each:
// without them a mark would be dropped and CheckForReward would pay that milestone again at every
// check.
constexpr int kPelbinMilestones = PelbinEventClass::kMilestones;

// May be null; each caller tests it and the rules carry on without screens.
PelbinViewsPort* PelbinScreens() { return PelbinViewsPort::Current(); }

bool PelbinMilestoneCollected(int k) {
  switch (k) {
    case 1:
      return Global::PelbinEventMilestone1Collected();
    case 2:
      return Global::PelbinEventMilestone2Collected();
    case 3:
      return Global::PelbinEventMilestone3Collected();
    case 4:
      return Global::PelbinEventMilestone4Collected();
    case 5:
      return Global::PelbinEventMilestone5Collected();
    case 6:
      return Global::PelbinEventMilestone6Collected();
    case 7:
      return Global::PelbinEventMilestone7Collected();
    case 8:
      return Global::PelbinEventMilestone8Collected();
    case 9:
      return Global::PelbinEventMilestone9Collected();
    case 10:
      return Global::PelbinEventMilestone10Collected();
    default:
      return false;
  }
}

void SetPelbinMilestoneCollected(int k, bool value) {
  switch (k) {
    case 1:
      return Global::set_PelbinEventMilestone1Collected(value);
    case 2:
      return Global::set_PelbinEventMilestone2Collected(value);
    case 3:
      return Global::set_PelbinEventMilestone3Collected(value);
    case 4:
      return Global::set_PelbinEventMilestone4Collected(value);
    case 5:
      return Global::set_PelbinEventMilestone5Collected(value);
    case 6:
      return Global::set_PelbinEventMilestone6Collected(value);
    case 7:
      return Global::set_PelbinEventMilestone7Collected(value);
    case 8:
      return Global::set_PelbinEventMilestone8Collected(value);
    case 9:
      return Global::set_PelbinEventMilestone9Collected(value);
    case 10:
      return Global::set_PelbinEventMilestone10Collected(value);
    default:
      return;
  }
}

// A season date as saved; nothing for the zero date (never set) or a text
// that is not a date.
std::optional<DateTime> SavedDate(const std::string& text, const char* what) {
  // An unset date is normal and returns without a log line; only text that fails to parse is
  // reported.
  if (text.empty()) return std::nullopt;
  DateTime date;
  if (!DateTime::TryParse(text, date)) {
    engine::Log::Error(std::string("[Pelbin] ") + what + " \"" + text + "\" is not a date");
    return std::nullopt;
  }
  if (date == DateTime::MinValue) return std::nullopt;
  return date;
}

// Tests only that some text is saved, not that it parses; PelbinEnd does the parsing.
bool PelbinEndSet() {
  const std::optional<std::string> text = Global::PelbinEventEndDateForUser();
  return text && !text->empty();
}

std::optional<DateTime> PelbinEnd() {
  if (!PelbinEndSet()) return std::nullopt;
  return SavedDate(*Global::PelbinEventEndDateForUser(), "the run's end date");
}

bool TenthLevelStarred() {
  const auto& stars = Global::starsAchievedPerLevel;
  // The size test comes first because the star list can be shorter than the unlock slot; a missing
  // entry counts as no stars.
  return stars.size() > PelbinEventService::kUnlockSlot && stars[PelbinEventService::kUnlockSlot] > 0;
}

// Holds the preference commits while a milestone is marked and paid, so the
// mark and the gems reach the saved state together or not at all.
struct PelbinOneCommit {
  // Tying the hold to a scope releases it on every way out. Copying is deleted because a copy
  // would release a hold it did not take.
  PelbinOneCommit() { engine::HoldPreferenceCommits(); }
  ~PelbinOneCommit() { engine::ReleasePreferenceCommits(); }
  PelbinOneCommit(const PelbinOneCommit&) = delete;
  PelbinOneCommit& operator=(const PelbinOneCommit&) = delete;
};

}  // namespace

// Shared by all instances. StartPelbinEvent sets it when it opens the main popup, so the popup
// does not open by itself again while it stays true.
bool PelbinEventService::pelbinEventAutoPopup = false;

PelbinWorld PelbinWorld::Game() {
  PelbinWorld w;
  w.now = [] { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); };
  w.online = [] { return MenuSystem::CheckInternetConnection(); };
  // Read once per start of the game: the text is shipped with it.
  auto data = std::make_shared<std::optional<std::optional<PelbinEventClass>>>();
  // The outer optional says whether loading was tried, the inner one whether it succeeded, so a
  // failed load is not repeated. Copies of this function share the one result, and the returned
  // pointer stays valid as long as one of them lives.
  w.variantData = [data]() -> const PelbinEventClass* {
    if (!data->has_value()) *data = PelbinVariantFile::Load();
    return data->value() ? &*data->value() : nullptr;
  };
  w.onCityMap = [] {
    MenuSystem* menus = MenuSystem::instance();
    return menus && menus->CurrentStateID() == StateID::CitySelectionState;
  };
  return w;
}

PelbinEventService::PelbinEventService(PelbinWorld world) : world_(std::move(world)) {
  // The numbers this start reads; a copy downloaded later is used from the next start on.
  Data();
}

PelbinEventService::~PelbinEventService() {
  // The timer and the pause guard call back into this object, so both must stop before it goes
  // away.
  StopTimer();
  if (pauseGuard_) pauseGuard_->DeleteTimer();
}

std::optional<DateTime> PelbinEventService::SeasonStart() const {
  return SavedDate(Global::PelbinEventStartDateFromServer(), "the season's start");
}

std::optional<DateTime> PelbinEventService::SeasonEnd() const {
  return SavedDate(Global::PelbinEventEndDateFromServer(), "the season's end");
}

int PelbinEventService::CurrentVersion() {
  const std::optional<DateTime> start = SeasonStart();
  // Gives 0 without a season start, the value CheckForPelbinEvent takes as "no run" in the running
  // version.
  return start ? automatingThings.CalculateCurrentVersion(*start, world_.now()) : 0;
}

int PelbinEventService::CurrentMonth() {
  const std::optional<DateTime> start = SeasonStart();
  return start ? automatingThings.calculateCurrentMonth(*start, world_.now()) : 0;
}

void PelbinEventService::ReadVarientData() {
  Global::set_PelbinEventCityIDFromServer(kStreet);
  const PelbinEventClass* data = Data();
  if (!data) return;
  // The variant index is brought into 0 to 2 before Chosen uses it; anything else falls back to
  // variant 0.
  if (enum_PlayerPelbinEventVarient < 0 || enum_PlayerPelbinEventVarient > 2) enum_PlayerPelbinEventVarient = 0;
  const PelbinEventClass::Variant& variant = data->Chosen(enum_PlayerPelbinEventVarient);
  const SuperChefClass& n = variant.numbers;
  ticketsCostForPlaying_ = {n.TicketCost1x, n.TicketCost2x, n.TicketCost3x};
  iTotalLivesForPelbinEvent = n.MaxStrike;
  Global::likesGivenByCustomerInPelbinEvent = n.LikesPerCustomer;
  Global::noBurnCostPelbinEvent = n.NoBurnCost;
  Global::pelbinTicketsEarnedPlayingNormalLevels = n.TicketsPerNormalLevel;
  // The first milestone the run's likes have not passed runs; a milestone
  // reached but not yet paid stays unmarked until CheckForReward pays it.
  const int64_t likes = Global::PelbinEventLikesCollected();
  // The loop has no break: the last k whose preceding threshold is reached wins. With thresholds
  // 100 and 250 and 120 likes, k = 1 and k = 2 match and k = 3 does not, leaving value 1.
  // CollectMilestone stores the same value after paying milestone 1.
  for (int k = 1; k <= kPelbinMilestones; ++k) {
    const std::optional<int64_t> before = k == 1 ? std::optional<int64_t>(0) : variant.LikesToReach(k - 1);
    if (before && likes >= *before) e_pelbinEvent_MilestoneRunning = static_cast<MilestoneRunning>(k - 1);
  }
}

int PelbinEventService::ticketsCostForPlaying(int mode) {
  // Modes count from 0, so mode 0 costs TicketCost1x. A mode outside the list costs 0.
  if (mode < 0 || mode >= static_cast<int>(ticketsCostForPlaying_.size())) return 0;
  return ticketsCostForPlaying_[static_cast<size_t>(mode)];
}

int PelbinEventService::TicketsInPack(int pack) const {
  const PelbinEventClass* data = Data();
  if (!data) return 0;
  const SuperChefClass& n = data->Chosen(enum_PlayerPelbinEventVarient).numbers;
  // Packs count from 1, unlike modes; an unknown pack holds 0 tickets.
  switch (pack) {
    case 1:
      return n.TicketIAPTicketPack1;
    case 2:
      return n.TicketIAPTicketPack2;
    case 3:
      return n.TicketIAPTicketPack3;
    default:
      return 0;
  }
}

int PelbinEventService::GemCostOfPack(int pack) const {
  const PelbinEventClass* data = Data();
  if (!data) return 0;
  const SuperChefClass& n = data->Chosen(enum_PlayerPelbinEventVarient).numbers;
  switch (pack) {
    case 1:
      return n.TicketIAPGemCost1;
    case 2:
      return n.TicketIAPGemCost2;
    case 3:
      return n.TicketIAPGemCost3;
    default:
      return 0;
  }
}

std::optional<int64_t> PelbinEventService::LikesToReach(int k) const {
  const PelbinEventClass* data = Data();
  return data ? data->Chosen(enum_PlayerPelbinEventVarient).LikesToReach(k) : std::nullopt;
}

int PelbinEventService::GemsOf(int k) const {
  const PelbinEventClass* data = Data();
  // Milestones count from 1 and the array from 0, so the range test must come before the k - 1
  // index.
  if (!data || k < 1 || k > kPelbinMilestones) return 0;
  return data->Chosen(enum_PlayerPelbinEventVarient).milestones[static_cast<size_t>(k - 1)].GemsReward;
}

// --- The run ---

bool PelbinEventService::HasMaster() { return Global::IsPelbinEventEnabledFromSwrve && Data(); }

bool PelbinEventService::IsPelbinEventActivatedForplayer() {
  if (!Global::IsPelbinEventEnabledFromSwrve || !Data() || !TenthLevelStarred()) return false;
  const std::optional<DateTime> start = SeasonStart();
  const std::optional<DateTime> end = SeasonEnd();
  if (!start || !end) return false;
  const DateTime now = world_.now();
  // Both season bounds are exclusive. Equal running and ended versions mean this week's run is
  // over, which keeps the event closed until a new version is stored.
  return now > *start && now < *end && Global::PelbinEventRunningVersion() != Global::PelbinEventEndedVersion();
}

void PelbinEventService::CheckForPelbinEvent() {
  if (!Global::IsPelbinEventEnabledFromSwrve) return;
  // The variant data that does not read keeps the event closed.
  if (!Data()) return;
  // Only ever raised here, never cleared. serverCheck is refreshed only when online, so an offline
  // call goes by its last value.
  if (TenthLevelStarred()) localCheck = true;
  if (world_.online()) {
    const DateTime now = world_.now();
    // The zero date means no server time is known; going on would number the weeks from a false
    // clock.
    if (now == DateTime::MinValue) return;
    const std::optional<DateTime> start = SeasonStart();
    const std::optional<DateTime> end = SeasonEnd();
    if (!start || !end) return;
    serverCheck = now > *start && now < *end;
    const int v = automatingThings.CalculateCurrentVersion(*start, now);
    const int running = Global::PelbinEventRunningVersion();
    // A week whose run has ended stays closed until the week number changes.
    if (v == Global::PelbinEventEndedVersion()) return;
    const std::string weekEnd = automatingThings.GetCurrentVersionEndDate(now).ToString();
    // Running version 0 means no run was stored yet, so there is nothing to end. The ended flag
    // stops a run the timer already closed from being ended twice.
    if (running != 0 && v != running && !Global::PelbinEventEndedForCheck()) {
      // A new week while a run is open ends that run.
      if (v != 1) ShowPelbinEventEndPopUp();
      Global::set_PelbinEventEndDateForUser(weekEnd);
      // Must follow the end popup, which books the running version as the ended one. Going from
      // week 3 to week 4, it books 3 and then stores 4; the other way round week 4 would be booked
      // as ended and the test above would keep it closed.
      Global::set_PelbinEventRunningVersion(v);
    } else if (!PelbinEndSet() || v != running) {
      // Within the same week a saved end date is kept. The new date takes its time of day from
      // now, so writing it at every check would keep moving the end.
      Global::set_PelbinEventEndDateForUser(weekEnd);
    }
    engine::PlayerPrefs::Save();
  }
  if (localCheck && serverCheck) StartPelbinEvent();
}

void PelbinEventService::StartPelbinEvent() {
  // Comes first because paying milestones and reading thresholds depend on the variant index it
  // checks.
  ReadVarientData();
  PelbinViewsPort* screens = PelbinScreens();
  if (Global::PelbinEventBoardingDone()) {
    if (screens) screens->ShowIcon(true);
    CheckForReward();
    if (!pelbinEventAutoPopup && !Global::PelbinEventEndedForCheck() && world_.onCityMap && world_.onCityMap() &&
        Global::PelbinEventRunningVersion() != Global::PelbinEventEndedVersion() &&
        Global::IsPelbinEventEnabledFromSwrve) {
      pelbinEventAutoPopup = true;
      if (screens) screens->OpenMainPopUp();
    }
  } else {
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pelbin_ftue_start);
    if (screens) {
      screens->ShowIcon(true);
      screens->StartOnBoarding();
    }
  }
  if (const std::optional<DateTime> start = SeasonStart()) {
    const int v = automatingThings.CalculateCurrentVersion(*start, world_.now());
    // A new week's run is open: the next week's change ends it in turn (the
    // flag would otherwise stay from the last end, and the run's likes and
    // milestones would carry on into every later week).
    if (v != Global::PelbinEventEndedVersion()) Global::set_PelbinEventEndedForCheck(false);
    // Stored before the timer starts: the first tick can already end the run, and the end books
    // this value as the ended version.
    Global::set_PelbinEventRunningVersion(v);
  }
  StartTimer();
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

void PelbinEventService::ShowEventIcon() {
  if (PelbinViewsPort* screens = PelbinScreens()) screens->ShowIcon(true);
}

void PelbinEventService::TapOnGetStart() {
  if (PelbinViewsPort* screens = PelbinScreens()) screens->TapOnGetStart();
}

bool PelbinEventService::UpdateTimer() {
  const DateTime now = world_.now();
  const std::optional<DateTime> userEnd = PelbinEnd();
  // Returning true keeps the timer going, so a run without a known time or end date is tried again
  // at the next tick instead of being closed.
  if (now == DateTime::MinValue || !userEnd) return true;
  eventRunning = true;
  const TimeSpan left = *userEnd - now;
  timeRemainingSmall = SuperChefTimerText(left);
  if (PelbinViewsPort* screens = PelbinScreens()) screens->ShowTimeRemaining(timeRemainingSmall);
  // Ends the run once no part of the time left reaches 1, thus within its last second. With 1
  // minute 0 seconds left the minutes part is 1 and the run goes on.
  if (left.Days() < 1 && left.Hours() < 1 && left.Minutes() < 1 && left.Seconds() < 1) {
    eventRunning = false;
    ShowPelbinEventEndPopUp();
    return false;
  }
  return true;
}

void PelbinEventService::StartTimer() {
  timer_.Stop();
  // The first tick runs at once, so the text shows without a wait and no timer starts for a run
  // that has just ended. Offline, no timer runs.
  if (world_.online() && UpdateTimer()) timer_.Start([this] { return UpdateTimer(); });
}

RecipeUnlock PelbinEventService::CheckunlockedRecipe() {
  int month = 0;
  if (const std::optional<DateTime> start = SeasonStart())
    month = automatingThings.calculateCurrentMonth(*start, world_.now());
  // The qualified name is needed because this member hides the free function of the same name.
  // Month 0, used without a season start, opens nothing.
  RecipeUnlock unlock =
      events::chef::CheckunlockedRecipe(Global::PelbinEventRecipeUnlockNo(), month, lastUnlockedRecipe_);
  // Also writes back a text that was merely repaired, so damage is logged once and not at each
  // run's end.
  if (unlock.digits != Global::PelbinEventRecipeUnlockNo()) Global::set_PelbinEventRecipeUnlockNo(unlock.digits);
  lastUnlockedRecipe_ = unlock.lastUnlockedRecipe;
  return unlock;
}

void PelbinEventService::ShowPelbinEventEndPopUp() {
  bool recipeUnlocked = false;
  // Has to run before the reset at the end of this method, which clears the tenth milestone's
  // mark.
  if (Global::PelbinEventMilestone10Collected()) recipeUnlocked = CheckunlockedRecipe().unlockedNow;
  eventRunning = false;
  StopTimer();
  Global::set_PelbinEventEndedForCheck(true);
  Global::set_PelbinEventEndedVersion(Global::PelbinEventRunningVersion());
  // The popup shows the gems of the highest collected milestone, not a sum: with 1, 2 and 3
  // collected it shows those of 3.
  int highest = 0;
  for (int k = 1; k <= kPelbinMilestones; ++k)
    if (PelbinMilestoneCollected(k)) highest = k;
  if (PelbinViewsPort* screens = PelbinScreens())
    screens->ShowEndPopUp(Global::PelbinEventLikesCollected(), highest == 0 ? 0 : GemsOf(highest), recipeUnlocked);
  ResetAllPelbinEventVariables();
}

// Gives the next run its starting state: no marks, no likes, 50 tickets and 3 pastries. Versions
// and the end date are left to the callers. The screens update last so that they read the new
// values.
void PelbinEventService::ResetAllPelbinEventVariables() {
  for (int k = 1; k <= kPelbinMilestones; ++k) SetPelbinMilestoneCollected(k, false);
  e_pelbinEvent_MilestoneRunning = MilestoneRunning::Milestone_1;
  Global::set_PelbinEventLikesCollected(0);
  Global::set_PelbinEventTicketsCollected(50);
  Global::set_PelbinEventTastyPastryCount(3);
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  if (PelbinViewsPort* screens = PelbinScreens()) screens->UpdateUI();
}

// --- A level ---

void PelbinEventService::ResetStrikeSystem() {
  m_bIsExtraLifePopUpSeen = false;
  Global::isVedazaPastryEnabled = false;
  // The total comes from ReadVarientData, so that must have run before a level starts.
  iLivesAvalaibleForPelbinEventLevel = iTotalLivesForPelbinEvent;
  if (PelbinViewsPort* screens = PelbinScreens()) screens->UpdateLifeCountInHUD(iLivesAvalaibleForPelbinEventLevel);
}

void PelbinEventService::onCustomerMovedWithoutGivingLikes() {
  // Hands over the level's lives, the offer flag that ResetStrikeSystem clears, and the screens,
  // which may be null.
  LoseALife(iLivesAvalaibleForPelbinEventLevel, m_bIsExtraLifePopUpSeen, PelbinScreens());
}

void PelbinEventService::RefillStrikeSystemAfterPurchase(int val) {
  if (val <= 0) return;
  // Adds to what is left with no cap at the level's total: 1 life plus 3 bought gives 4.
  iLivesAvalaibleForPelbinEventLevel += val;
  if (PelbinViewsPort* screens = PelbinScreens()) screens->UpdateLifeCountInHUD(iLivesAvalaibleForPelbinEventLevel);
}

void PelbinEventService::IncreaseLikeForFoodItemsServed(int count) {
  if (count > 0) Global::pelbinEventLikesCollectedInLevel += count;
}

void PelbinEventService::DecreaseLikeForFoodItemsThrown(int count) {
  int& likes = Global::pelbinEventLikesCollectedInLevel;
  // Never drops below 0: 2 likes less 5 gives 0. Only the level's count changes, not the run's
  // saved likes.
  if (likes > 0 && count > 0) likes = std::max(0, likes - count);
}

void PelbinEventService::IncreaseTicketsForLevelsCleared(int tickets) {
  if (tickets <= 0) return;
  Global::set_PelbinEventTicketsCollected(Global::PelbinEventTicketsCollected() + tickets);
  engine::PlayerPrefs::Save();
}

// --- Milestones ---

void PelbinEventService::CheckForReward() {
  if (!Data()) return;
  for (int k = 1; k <= kPelbinMilestones; ++k) {
    const std::optional<int64_t> threshold = LikesToReach(k);
    // Skipping instead of stopping lets one call pay several milestones: with thresholds 100, 250
    // and 400 and 300 likes, 1 and 2 are paid in order. The saved mark is what prevents a second
    // payment.
    if (!threshold || PelbinMilestoneCollected(k) || Global::PelbinEventLikesCollected() < *threshold) continue;
    CollectMilestone(k, GemsOf(k));
  }
  // Off the city map the screens are refreshed with 0, 0, which names no milestone. An unset
  // onCityMap counts as off the map.
  if (!(world_.onCityMap && world_.onCityMap()))
    if (PelbinViewsPort* screens = PelbinScreens()) screens->UpdateMilestones(0, 0);
}

// Does not test the mark or the likes itself; CheckForReward must have done so, or the gems are
// given again.
void PelbinEventService::CollectMilestone(int k, int gems) {
  e_pelbinEvent_MilestoneRunning = static_cast<MilestoneRunning>(k);
  {
    // The mark and the gems are saved in one commit: a game killed before it
    // finds the milestone unpaid and pays it at the next check, one killed
    // after finds it paid.
    PelbinOneCommit commit;
    SetPelbinMilestoneCollected(k, true);
    const std::string name = "PelbinEvent Milestone " + std::to_string(k);
    contracts::RewardsData reward;
    reward.rewardType = contracts::RewardDataType::Gems;
    reward.rewardValue = gems;
    reward.rewardID = name;
    reward.trackingValue = "PelbinEvent Milestone";
    reward.trackingValueMetric3 = k;
    reward.trackingValueAttri2 = name;
    contracts::Get<contracts::Rewards>().GiveRewards(reward, false, engine::Vector3{}, true, 1);
  }
  // Stands after the block because the hold is released only when the block closes.
  engine::PlayerPrefs::Save();
  if (PelbinViewsPort* screens = PelbinScreens()) screens->UpdateMilestones(k, gems);
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  // Set before the event is sent, since the call itself carries only the event's name.
  Global::pelbinEvent_Analytics_GemsEarned = gems;
  Global::pelbinEvent_Analytics_MileStoneCompleted = k;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pelbin_milestone_completed);
}

// --- Popups ---

void PelbinEventService::PauseGuard() {
  shoudShowPause_ = false;
  // Drops a guard still pending. After closes at 0 and 0.15 seconds, the first timer would
  // otherwise raise the flag at 0.2, only 0.05 after the second close.
  if (pauseGuard_) pauseGuard_->DeleteTimer();
  pauseGuard_ = Utilities::Scheduler::Schedule(
      0.2f, {},
      [this] {
        // Forgets the finished timer, so neither the next PauseGuard nor the destructor deletes it
        // again.
        pauseGuard_.reset();
        shoudShowPause_ = true;
      },
      false, false);
}

void PelbinEventService::DisablePopUp(int number) {
  if (number < 0 || number > 9) {
    engine::Log::Error("[Pelbin] no popup " + std::to_string(number) + " to close");
    return;
  }
  MenuSystem* menus = MenuSystem::instance();
  // While the store is open nothing closes and no follow-up runs.
  if (menus && menus->CurrentStateID() == StateID::StoreMenuState) return;
  PelbinViewsPort* screens = PelbinScreens();
  if (screens) screens->HidePopUp(number);
  switch (number) {
    case 2:
    case 5:
    case 6:
    case 7:
      PauseGuard();
      break;
    case 4:
      if (!Global::PelbinEventGetStartedClicked()) {
        // The flag is set and saved before the start call, so closing this popup again does not
        // start the event a second time.
        Global::set_PelbinEventGetStartedClicked(true);
        engine::PlayerPrefs::Save();
        TapOnGetStart();
      }
      break;
    case 9:
      if (screens) screens->CloseAll();
      break;
    default:
      break;
  }
}

}  // namespace events::chef
