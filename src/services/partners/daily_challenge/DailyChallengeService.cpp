/*
 * Runs a partner's daily staked challenge: who may play, the daily and monthly windows, and the
 * stakes opened and settled over the partner's API. The rules read a remotely set live-ops record,
 * while progression_ holds the windows, limits and open stake and is saved as JSON. StartProcess
 * opens the windows and sets alarms whose ends signal back to it. PerformChallenge opens a stake,
 * SetLevelWinStatus gives it an outcome, CompleteChallenge settles it, and the reply picks the
 * next screen. When a screen cannot be shown, its follow-up action runs instead.
 */
#include "services/partners/daily_challenge/DailyChallengeService.h"

#include <algorithm>
#include <cctype>
#include <typeindex>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Partners.h"
#include "contracts/ScreenHost.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "services/partners/daily_challenge/ChallengeSignals.h"
#include "services/partners/daily_challenge/ChallengeUI.h"
#include "services/partners/wallet/WalletService.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace partners::daily_challenge {
namespace {

namespace Modals = Corvane::DailyChallenge::Modals;
namespace Signals = Corvane::DailyChallenge::Signals;
namespace Replies = Corvane::DailyChallenge::APIs::Modals;
using Corvane::DailyChallenge::APIs::APICallback;
using Corvane::DailyChallenge::APIs::APIMainHandler;
using Corvane::DailyChallenge::APIs::APITypes;
using StandIn = ::Corvane::DailyChallenge::Manager::DailyChallengeLiveOpsManager;

// The partner's analytics name for the challenge.
constexpr const char* kAnalyticsFeature = "KCash-daily challenge";
// Stars lie in one flat table, 40 slots to a street, so level 5 of street 2 is slot 2 * 40 + 5 - 1
// = 84.
constexpr int kLevelsPerStreet = 40;
constexpr int kLastStreet = 23;
// Street 14's last level is its 30th.
constexpr int kShortStreet = 14;

// Empty text counts as blank too. The cast matters because std::isspace is undefined for negative
// char values, which bytes outside ASCII can be.
bool IsBlank(std::string_view text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

std::shared_ptr<DailyChallengeLiveOpsManager> Handler() {
  return std::dynamic_pointer_cast<DailyChallengeLiveOpsManager>(::DependencyResolver::Resolve<StandIn>());
}

// Empty text gives nullopt without reaching the parser, so callers treat "nothing stored" and
// "does not read" through the same empty result.
template <class Record>
std::optional<Record> Read(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return engine::FromJson<Record>(text, engine::JsonReadOptions::Lenient());
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The stars of the street's level slot; none outside the table.
std::optional<int> StarsAt(long long slot) {
  // The slot is a long long and is checked at both ends before the cast to size_t, where a
  // negative value would turn into a huge index.
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  if (slot < 0 || slot >= static_cast<long long>(stars.size())) return std::nullopt;
  return stars[static_cast<std::size_t>(slot)];
}

std::int64_t Seconds(const engine::DateTime& date) { return Global::ConvertToTimestamp(date); }
std::string Text(const engine::DateTime& date) { return LLUtilities::ServerDateTime::ConvertDateTime(date); }

Vessik::Core::SignalSystem::SignalManager& Hub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

}  // namespace

// --- The live-ops record ---

void DailyChallengeLiveOpsManager::SetFirebaseData(std::string_view rawJson) {
  // Blank text leaves the record as it was, unlike the literal "null", which puts the defaults
  // back.
  if (IsBlank(rawJson)) return;
  std::optional<Modals::DailyChallengeLiveOpsData> parsed;
  if (rawJson != "null") parsed = Read<Modals::DailyChallengeLiveOpsData>(std::string(rawJson));
  // Both "null" and unreadable text end in the default record, but "null" is accepted as a
  // deliberate empty value and logs no error.
  if (!parsed && rawJson != "null")
    engine::Log::Error(
        "[Daily Challenge] LiveOps Data - \"TRV_KGen_DailyChallenge\" is no challenge record; the "
        "challenge is switched off");
  record_ = parsed.value_or(Modals::DailyChallengeLiveOpsData{});
  engine::Log::Info("[Daily Challenge] LiveOps Data - " + engine::ToJson(record_));
}

// --- The service ---

DailyChallengeService::DailyChallengeService() {
  // The API gets two functions instead of values, so a record or wallet token that changes after
  // construction is still the one it reads when it asks. Without a wallet session the token is
  // empty.
  api_ = std::make_unique<APIMainHandler>([this] { return &Record(); },
                                          [this] { return HasWalletSession() ? Wallet()->Data().authToken : ""; });
  // A window's end opens the next one.
  onWindowEnded_ = engine::Delegate<>([this] { StartProcess(); });
  // Both signals share one delegate, kept as a member because the destructor must unsubscribe the
  // same one.
  Hub().SubscribeSignal<Signals::OnDailyTimerEndedSignal>(onWindowEnded_);
  Hub().SubscribeSignal<Signals::OnMonthlyTimerEndedSignal>(onWindowEnded_);
}

// Signals and alarms are detached here since they call back into this object. Replies still on
// their way are stopped separately: their callbacks hold a weak pointer to alive_ and return once
// it has expired.
DailyChallengeService::~DailyChallengeService() {
  *alive_ = false;
  Hub().UnsubscribeSignal<Signals::OnDailyTimerEndedSignal>(onWindowEnded_);
  Hub().UnsubscribeSignal<Signals::OnMonthlyTimerEndedSignal>(onWindowEnded_);
  if (dailyAlarm_) dailyAlarm_->DeleteAlarm();
  if (monthlyAlarm_) monthlyAlarm_->DeleteAlarm();
}

// Hands out a reference, so the fallback is a static that stays valid after the return. Callers
// need no null check: without a handler they read the default record.
const Modals::DailyChallengeLiveOpsData& DailyChallengeService::Record() const {
  static const Modals::DailyChallengeLiveOpsData kDefaults{};
  const std::shared_ptr<DailyChallengeLiveOpsManager> handler = Handler();
  // The registry keeps the handler for the run, so the record outlives the call.
  return handler ? handler->LiveOpsData() : kDefaults;
}

void DailyChallengeService::InitializeDependencies() {
  // Once per run: a second registration would drop the record held.
  const auto& types = ::DependencyResolver::types();
  const auto mapped = types.find(std::type_index(typeid(StandIn)));
  if (mapped == types.end() || mapped->second.implementation != typeid(DailyChallengeLiveOpsManager))
    ::DependencyResolver::Register<StandIn, DailyChallengeLiveOpsManager>();
}

void DailyChallengeService::SetScreens(std::unique_ptr<ChallengeScreens> screens) { screens_ = std::move(screens); }

partners::wallet::RidoveMainHandler* DailyChallengeService::Wallet() const {
  // Null when the Partners contract is served by a class other than the wallet handler; the
  // wallet's users here test for that.
  return dynamic_cast<partners::wallet::RidoveMainHandler*>(&contracts::Get<contracts::Partners>());
}

bool DailyChallengeService::HasWalletSession() const {
  partners::wallet::RidoveMainHandler* wallet = Wallet();
  return wallet && wallet->Data().HasRidoveAuthToken();
}

// --- The progression ---

void DailyChallengeService::LoadData() {
  // Replaces the progression in memory with the stored one. Empty or unreadable text gives a fresh
  // progression, and the stored text itself stays untouched until the next SaveData.
  const std::string text = kDailyChallengeProgression.GetString();
  engine::Log::Info("[Daily Challenge] PlayerProgression data - " + text);
  if (text.empty()) {
    progression_ = {};
    return;
  }
  std::optional<Modals::DailyChallengeProgressionData> read = Read<Modals::DailyChallengeProgressionData>(text);
  if (!read) {
    engine::Log::Error("[Daily Challenge] PlayerProgression data does not read; the challenge starts a new one");
    progression_ = {};
    return;
  }
  progression_ = std::move(*read);
}

// Writes the whole progression as one JSON text to the device, and uploads to the cloud only when
// synToCloud is true.
void DailyChallengeService::SaveData(bool synToCloud) {
  const std::string json = engine::ToJson(progression_);
  kDailyChallengeProgression.SetString(json);
  engine::Log::Info("[Daily Challenge] PlayerProgression Save Data - " + json);
  if (synToCloud) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

std::optional<std::string> DailyChallengeService::DailyChallengeProgressData() {
  // A player who never met the challenge has nothing of it to carry.
  if (kDailyChallengeProgression.GetString().empty()) return std::nullopt;
  return engine::ToJson(progression_);
}

// Takes over the progression from a cloud copy. Empty or unreadable text changes nothing, so a bad
// copy cannot wipe what the device holds.
void DailyChallengeService::set_DailyChallengeProgressData(const std::string& json) {
  std::optional<Modals::DailyChallengeProgressionData> restored = Read<Modals::DailyChallengeProgressionData>(json);
  if (!restored) {
    engine::Log::Warning(
        "[Daily Challenge] The cloud copy's challenge progression does not read; the device keeps "
        "its own");
    return;
  }
  Modals::DailyEventDetails& day = restored->dailyDetails;
  // Counts from outside are lifted to at least zero, so -3 becomes 0, since the rest of the code
  // treats them as plain tallies.
  day.currentDayAttemptsCount = std::max(0, day.currentDayAttemptsCount);
  day.currentDayWinningCount = std::max(0, day.currentDayWinningCount);
  // A stake open on this device is the partner's until it is settled: a copy
  // without one does not drop it.
  if (IsBonusKcashWithdrawn() && restored->transactionDetails.transactionId.empty())
    restored->transactionDetails = progression_.transactionDetails;
  progression_ = std::move(*restored);
  // Stored on the device only: the data has just come from the cloud, so there is no need to send
  // it back.
  SaveData(false);
}

void DailyChallengeService::MarkMonthlyAnnouncementShown() {
  progression_.isMonthlyAnnouncementShown = true;
  SaveData(true);
}

void DailyChallengeService::ResetProgressionData() {
  // Copied by value, because the next line wipes the progression that the details live in.
  const Modals::TransactionDetails open = progression_.transactionDetails;
  progression_ = {};
  // An open stake waits to be settled by its id.
  if (!open.transactionId.empty() && open.isTransactionInProgress) progression_.transactionDetails = open;
  SaveData(true);
}

// Drops the stake whatever its state. Callers must first make sure it is settled or was never
// really open, because the id needed to settle it goes too.
void DailyChallengeService::ResetTransactionDetails() {
  progression_.transactionDetails = {};
  SaveData(true);
}

// --- The rules ---

bool DailyChallengeService::IsFeatureEnabled() const { return Record().isActive; }

// Needs the feature on, a wallet session and the record's unlock trigger, which is measured
// against the player's level and stars. The cheap checks come first, so the trigger is not
// evaluated without a session.
bool DailyChallengeService::IsUnlockConditionMet() {
  if (!IsFeatureEnabled() || !HasWalletSession()) return false;
  return Record().unlockTrigger.IsMet(PlayerExperience::PL(), Global::starsAchievedPerLevel);
}

int DailyChallengeService::GetLastLevelStars() {
  // Zero-based offsets within the street: street 14 ends at slot 14 * 40 + 29 = 589, while street
  // 2 ends at 2 * 40 + 39 = 119.
  const long long last = Global::cityID == kShortStreet ? 29 : 39;
  return StarsAt(static_cast<long long>(Global::cityID) * kLevelsPerStreet + last).value_or(0);
}

// Returns -1 for a street past the last one or a slot outside the table. That keeps "no such
// level" apart from 0, a level without stars, which is the value IsLevelRewardable looks for.
int DailyChallengeService::GetCurrentLevelStars() {
  if (Global::cityID > kLastStreet) return -1;
  return StarsAt(static_cast<long long>(Global::cityID) * kLevelsPerStreet + Global::levelNumber - 1).value_or(-1);
}

// A street counts as unfinished while its last level has no star; a slot missing from the table
// reads as 0 and so counts as unfinished as well.
bool DailyChallengeService::HasLockedLevels() {
  return IsUnlockConditionMet() && Global::cityID <= kLastStreet && GetLastLevelStars() < 1;
}

// A stake is offered on a level without stars yet, so one already passed does not qualify. The -1
// of an unknown slot fails the comparison with 0 too.
bool DailyChallengeService::IsLevelRewardable() {
  return !Global::isSuperChefGameMode && IsUnlockConditionMet() && IsAnnouncementShown() && OnTheStreetsOwnLevels() &&
         GetCurrentLevelStars() == 0;
}

bool DailyChallengeService::OnTheStreetsOwnLevels() {
  // The continue button says so outright; a street's card and its stat
  // screen's play button leave the flag as it was, and lead to the street's
  // own levels unless its carnival, the seasonal track or a chef event is
  // what the player went into.
  if (contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked()) return true;
  return !LevelData::IsChallengeEnabled() && !LevelData::IsSeasonalEventRunning() && !Global::isPelbinEventGameMode;
}

// A stake is open when both the flag and the id are there. Either one alone is a leftover, which
// CheckEligibility clears.
bool DailyChallengeService::IsBonusKcashWithdrawn() {
  const Modals::TransactionDetails& stake = progression_.transactionDetails;
  return stake.isTransactionInProgress && !stake.transactionId.empty();
}

// The comparison is strict: with a record limit of 2, failures at counts 0 and 1 offer a retry and
// the one at count 2 does not, which makes three settlement calls in total.
bool DailyChallengeService::CanRetry() const { return retryCount_ < Record().retryCount; }

std::optional<contracts::DailyChallengeLiveOpsData> DailyChallengeService::LiveOpsData() {
  // Of the record, just the active flag crosses into the contract's own type.
  return contracts::DailyChallengeLiveOpsData{Record().isActive};
}

void DailyChallengeService::SetLevelWinStatus(const std::string& status) {
  // Remembered for each level, staked or not, because HandleRetryFlow passes it on later.
  levelWinStatus_ = status;
  // Only the level that took the stake gives it its outcome.
  if (!stakedLevelRunning_) return;
  // Lowered before anything else, so the result of a later level cannot overwrite the outcome of
  // this stake.
  stakedLevelRunning_ = false;
  if (!IsBonusKcashWithdrawn()) return;
  progression_.transactionDetails.outcome = status;
  SaveData(true);
}

// --- The windows ---

bool DailyChallengeService::AreUnlockConditionsMet() { return IsUnlockConditionMet() && APIMainHandler::Reachable(); }

// Entry point for the windows, also run when either alarm ends. It can be called repeatedly:
// windows still running are kept, ended ones are replaced, and the alarms are set anew.
void DailyChallengeService::StartProcess() {
  // The windows follow the server's calendar: none is written from the
  // device's clock.
  if (!LLUtilities::ServerDateTime::IsServerTimeSet()) {
    engine::Log::Info("[Daily Challenge] The server's time has not arrived; the windows wait for it");
    return;
  }
  // The month is checked before the day, and a refusal there stops the process, so no daily window
  // opens without a monthly one.
  const bool monthly = CheckMonthlyEventStatus();
  if (!IsFeatureEnabled() || !monthly) return;
  const bool daily = CheckDailyEventStatus();
  engine::Log::Info(std::string("[Daily Challenge] Is Event Active - StartProcess() - ") + TrueFalse(daily));
  eventActive_ = daily;
  if (!daily) return;
  StartTimer();
  StartMonthlyTimer();
  if (!detailsFetched_) {
    // Set before the reply comes, so windows that open later in the run do not send the request
    // again.
    detailsFetched_ = true;
    FetchChallengeDetails();
  }
}

// --- The windows' alarms ---

std::shared_ptr<Utilities::Scheduler::AlarmInstance> DailyChallengeService::ScheduleAlarm(
    std::int64_t start, std::int64_t end, engine::Event<engine::TimeSpan>& countdown, std::function<void()> ended) {
  // The countdowns show whole seconds: one report a second is all they read.
  constexpr float kEverySecond = 1.0f;
  // The countdown event is captured by reference and must outlive the alarm. Both events passed in
  // are members of the service, so the alive_ check ahead of each use covers the reference as well
  // as the callback's this.
  return Utilities::Scheduler::Schedule(
      Global::ConvertTimestampToDateTimeUTC(start), Global::ConvertTimestampToDateTimeUTC(end),
      [alive = std::weak_ptr<bool>(alive_), &countdown](engine::TimeSpan left) {
        if (alive.expired()) return;
        // A late tick can report a negative remainder; listeners get zero instead.
        countdown.Invoke(left < engine::TimeSpan::Zero ? engine::TimeSpan::Zero : left);
      },
      {},
      [alive = std::weak_ptr<bool>(alive_), ended = std::move(ended)] {
        if (!alive.expired()) ended();
      },
      kEverySecond);
}

// Sets the alarm for the stored daily window, deleting a running one first so that two alarms
// never report to the same countdown.
void DailyChallengeService::StartTimer() {
  if (dailyAlarm_) dailyAlarm_->DeleteAlarm();
  engine::Log::Info("[Daily Challenge] Daily Start Timer - " +
                    Text(Global::ConvertTimestampToDateTimeUTC(progression_.dailyEventStartTime)) + " and End Timer " +
                    Text(Global::ConvertTimestampToDateTimeUTC(progression_.dailyEventEndTime)));
  dailyAlarm_ =
      ScheduleAlarm(progression_.dailyEventStartTime, progression_.dailyEventEndTime, dailyEventActiveTimer_, [this] {
        // Cleared before the signal goes out, because the signal leads through StartProcess back
        // to StartTimer, which would otherwise delete an alarm that has already ended and whose
        // successor is stored in this same field.
        dailyAlarm_ = nullptr;
        Hub().Fire(Signals::OnDailyTimerEndedSignal{});
      });
}

void DailyChallengeService::StartMonthlyTimer() {
  if (monthlyAlarm_) monthlyAlarm_->DeleteAlarm();
  engine::Log::Info("[Daily Challenge] Event Start Timer - " +
                    Text(Global::ConvertTimestampToDateTimeUTC(progression_.eventStartDate)) + " and End Timer " +
                    Text(Global::ConvertTimestampToDateTimeUTC(progression_.eventEndDate)));
  monthlyAlarm_ =
      ScheduleAlarm(progression_.eventStartDate, progression_.eventEndDate, monthlyEventActiveTimer_, [this] {
        // Same order as for the daily alarm: the field is emptied first, then the signal lets
        // StartProcess fill it again.
        monthlyAlarm_ = nullptr;
        Hub().Fire(Signals::OnMonthlyTimerEndedSignal{});
      });
}

// Zero when no window was ever opened (start 0) or when it is over. With an end of 1000 and a
// server time of 940, the result is 60 seconds.
engine::TimeSpan DailyChallengeService::DailyTimeLeft() const {
  const std::int64_t left = progression_.dailyEventEndTime - Seconds(LLUtilities::ServerDateTime::Now());
  return progression_.dailyEventStartTime == 0 || left <= 0 ? engine::TimeSpan::Zero
                                                            : engine::TimeSpan::FromSeconds(static_cast<double>(left));
}

// Follows the daily version but reads the monthly window, against the server's time as well.
engine::TimeSpan DailyChallengeService::MonthlyTimeLeft() const {
  const std::int64_t left = progression_.eventEndDate - Seconds(LLUtilities::ServerDateTime::Now());
  return progression_.eventStartDate == 0 || left <= 0 ? engine::TimeSpan::Zero
                                                       : engine::TimeSpan::FromSeconds(static_cast<double>(left));
}

// Returns whether the player takes part this month, opening a new monthly window when the stored
// one is missing or over. StartProcess must have seen the server's time first, since the dates are
// built from it.
bool DailyChallengeService::CheckMonthlyEventStatus() {
  const engine::DateTime now = LLUtilities::ServerDateTime::Now();
  const std::int64_t nowSeconds = Seconds(now);
  // The end is exclusive: at exactly eventEndDate the old window is over and a new one is due.
  if (progression_.eventStartDate != 0 && nowSeconds < progression_.eventEndDate) {
    engine::Log::Info("[Daily Challenge]InSameMonth - Event Start Time - " +
                      Text(Global::ConvertTimestampToDateTimeUTC(progression_.eventStartDate)) + "\n End Time - " +
                      Text(Global::ConvertTimestampToDateTimeUTC(progression_.eventEndDate)) + "\n Current Time - " +
                      Text(now));
    // Inside a running window but with the conditions unmet, for instance while offline, control
    // falls to the refusal below and the stored dates stay.
    if (AreUnlockConditionsMet()) return true;
  }
  if (!AreUnlockConditionsMet()) {
    engine::Log::Info("[Daily Challenge] Event not started for User");
    return false;
  }
  // The window is the whole calendar month in UTC, not a month from now: a player who joins on 17
  // March gets 1 March to 1 April. AddMonths carries December over into January.
  const engine::DateTime start(now.Year(), now.Month(), 1, engine::DateTimeKind::Utc);
  const engine::DateTime end = start.AddMonths(1);
  engine::Log::Info("[Daily Challenge] Set New Monthly Dates - Event Start Time - " + Text(start) + "\n End Time - " +
                    Text(end) + "\n Current Time - " + Text(now));
  progression_.eventStartDate = Seconds(start);
  progression_.eventEndDate = Seconds(end);
  // A new month announces the challenge again.
  progression_.isMonthlyAnnouncementShown = false;
  SaveData(true);
  return true;
}

// The daily counterpart, called after the monthly check has passed. A new window also starts the
// day's counts afresh, so it must not be opened twice for the same day.
bool DailyChallengeService::CheckDailyEventStatus() {
  const engine::DateTime now = LLUtilities::ServerDateTime::Now();
  const std::int64_t nowSeconds = Seconds(now);
  if (progression_.dailyEventStartTime != 0 && nowSeconds < progression_.dailyEventEndTime) {
    engine::Log::Info("[Daily Challenge]InSameDay - Daily Start Time - " +
                      Text(Global::ConvertTimestampToDateTimeUTC(progression_.dailyEventStartTime)) + "\n End Time - " +
                      Text(Global::ConvertTimestampToDateTimeUTC(progression_.dailyEventEndTime)) +
                      "\n Current Time - " + Text(now));
    if (AreUnlockConditionsMet()) return true;
  }
  if (!AreUnlockConditionsMet()) {
    engine::Log::Info("[Daily Challenge]Event not unlocked for user");
    return false;
  }
  // Midnight to midnight on the server's calendar, whatever the time of the first visit: opening
  // at 18:00 leaves a window with six hours to run.
  const engine::DateTime start = now.Date();
  const engine::DateTime end = start.AddDays(1);
  engine::Log::Info("[Daily Challenge] SetNewDates - Daily Start Time - " + Text(start) + "\n End Time - " + Text(end) +
                    "\n Current Time - " + Text(now));
  progression_.dailyEventStartTime = Seconds(start);
  progression_.dailyEventEndTime = Seconds(end);
  engine::Log::Info("[Daily Challenge][Daily Timer] Progression data saved: StartTime = " +
                    std::to_string(progression_.dailyEventStartTime) +
                    ", EndTime = " + std::to_string(progression_.dailyEventEndTime));
  progression_.dailyDetails = {};
  // This count runs downwards: it holds the attempts left, not those made. With a limit of 3 it
  // starts at 3, and the first stake lowers it to 2.
  progression_.dailyDetails.currentDayAttemptsCount = progression_.dailyParticipationLimit;
  SaveData(true);
  return true;
}

// --- The announcement ---

void DailyChallengeService::CheckAndEnableAutoPopup() {
  // Queues the announcement if the rules allow it and the scene has an object for it; otherwise
  // the popup queue is not touched.
  if (!CanShowAnnouncementPopup()) return;
  if (!dailyChallengeAutoPopupObj()) {
    engine::Log::Info("[Daily Challenge] The announcement has no screen in this scene; it is not queued");
    return;
  }
  PopUpManager* queue = PopUpManager::Instance();
  if (!queue) return;
  // The entry and its flag are in place before the queue is told to read its details again.
  queue->AddDailyChallengePopupToList();
  PopUpManager::set_IsDailyChallengeAnnouncementPopupEnableForUser(true);
  queue->ReadDetailsForcefully();
}

// --- The server calls ---

void DailyChallengeService::FetchChallengeDetails() {
  // Asks the partner for the challenge's limits. A failed call and a reply that does not read are
  // handled alike, and the stored limits stay as they were.
  api_->Invoke(
      APITypes::GetChallengeDetails, nullptr, [alive = std::weak_ptr<bool>(alive_), this](const APICallback& r) {
        if (alive.expired()) return;
        std::optional<Replies::ChallengeDetailsResponse> details;
        if (r.isSuccess) details = Read<Replies::ChallengeDetailsResponse>(r.response);
        if (!details) {
          engine::Log::Info("[Daily Challenge] Get Challenge API failed. Error message - " +
                            (r.isSuccess ? std::string("a reply that is no challenge") : r.response));
          return;
        }
        engine::Log::Info("[Daily Challenge] Get Challenge API successful.Parsed Data - " + engine::ToJson(*details));
        // Negative limits from the partner become 0, so they cannot turn the day's count negative
        // when a window copies the limit.
        progression_.dailyParticipationLimit = std::max(0, details->dailyUserParticipationLimit);
        progression_.dailyWinningLimit = std::max(0, details->dailyUserWinningLimit);
        progression_.monthlyCapAmount = std::max(0, details->monthlyEarningCap);
        SaveData(true);
      });
}

// Refreshes the month's earnings. On failure the old figure stays and no signal is fired, so
// listeners cannot count on hearing back.
void DailyChallengeService::GetCurrentMonthEarning() {
  api_->Invoke(APITypes::GetCurrentMonthEarnings, nullptr,
               [alive = std::weak_ptr<bool>(alive_), this](const APICallback& r) {
                 if (alive.expired()) return;
                 std::optional<Replies::CurrentMonthEarningsResponse> earnings;
                 if (r.isSuccess) earnings = Read<Replies::CurrentMonthEarningsResponse>(r.response);
                 if (!earnings) {
                   engine::Log::Info("[Daily Challenge] Get Current Month Earning API failed. Error message - " +
                                     (r.isSuccess ? std::string("a reply that is no earnings") : r.response));
                   return;
                 }
                 engine::Log::Info("[Daily Challenge] Get Current Month Earning API successful");
                 progression_.currentMonthEarning = std::max(0, earnings->currentMonthEarnings);
                 SaveData(true);
                 // Fired after the save, so a listener that reads the progression finds the new
                 // figure.
                 Hub().Fire(Signals::OnCurrentMonthEarningCallbackReceivedSignal{});
               });
}

// Asks whether the partner accepts a stake now and passes the answer to onEligibility_. If the
// call itself fails, the event is not raised.
void DailyChallengeService::CheckEligibility() {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("multiplierChallengeID", engine::JsonNode(Record().challengeId));
  api_->Invoke(
      APITypes::ValidateChallengeEligibility, &body, [alive = std::weak_ptr<bool>(alive_), this](const APICallback& r) {
        if (alive.expired()) return;
        if (!r.isSuccess) {
          engine::Log::Info("[Daily Challenge] Check Eligibility API failed. Error message - " + r.response);
          return;
        }
        engine::Log::Info("[Daily Challenge] Check Eligibility API successful");
        const std::optional<Replies::ValidateEligibilityResponse> answer =
            Read<Replies::ValidateEligibilityResponse>(r.response);
        // Success of the call is not enough: the reply must read and carry exactly the expected
        // message, otherwise the answer is no.
        const bool eligible = answer && answer->message && *answer->message == kEligibilityMessage;
        // An open stake is kept: only a map's settlement ends it.
        if (eligible && !IsBonusKcashWithdrawn() &&
            (progression_.transactionDetails.isTransactionInProgress ||
             !progression_.transactionDetails.transactionId.empty())) {
          ResetTransactionDetails();
          engine::Log::Info("[Daily Challenge] Reset Transaction details since player is eligible from API level");
        }
        // Raised after the cleanup, so a listener that goes on to open a stake does not meet the
        // leftovers of an earlier one.
        onEligibility_.Invoke(eligible);
      });
}

// Opens a stake for the current level. The attempt is used up when the reply brings a transaction,
// not when the request is sent, so a failed call costs the player nothing.
void DailyChallengeService::PerformChallenge() {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("multiplierChallengeID", engine::JsonNode(Record().challengeId));
  // Street and level are copied now, since the player may have moved on by the time the reply
  // arrives and the stake belongs to the level it was requested for.
  const int city = Global::cityID;
  const int level = Global::levelNumber;
  api_->Invoke(APITypes::PerformChallenge, &body,
               [alive = std::weak_ptr<bool>(alive_), this, city, level](const APICallback& r) {
                 if (alive.expired()) return;
                 kGenApiInitiated_ = false;
                 std::optional<Replies::StakeTransactionResponse> stake;
                 if (r.isSuccess) stake = Read<Replies::StakeTransactionResponse>(r.response);
                 // A reply without a transaction opens no stake.
                 if (!stake || stake->transactionID.empty()) {
                   progression_.transactionDetails.isTransactionInProgress = false;
                   SaveData(true);
                   engine::Log::Info("[Daily Challenge] Perform Challenge API failed. Error message - " +
                                     (r.isSuccess ? std::string("a reply without a transaction") : r.response));
                   return;
                 }
                 engine::Log::Info("[Daily Challenge] Perform Challenge API successful");
                 Modals::TransactionDetails& details = progression_.transactionDetails;
                 // Wiping first also removes the outcome and the exhausted-retry mark of the
                 // previous stake, which would otherwise be applied to this one.
                 details = {};
                 details.transactionId = stake->transactionID;
                 details.isTransactionInProgress = true;
                 details.cityId = city;
                 details.levelNo = level;
                 Modals::DailyEventDetails& day = progression_.dailyDetails;
                 day.currentDayAttemptsCount = std::max(0, day.currentDayAttemptsCount - 1);
                 // If the player has left the level in the meantime, the flag stays down and the
                 // result of another level is not written to this stake. CompleteChallenge then
                 // finds no outcome and settles it as lost.
                 stakedLevelRunning_ = Global::cityID == city && Global::levelNumber == level;
                 SaveData(true);
                 // The third metric is the attempts left times the stake: 2 left at a stake of 50
                 // gives 100. It reads the count after this attempt was taken off.
                 TrackAnalytics("ui_button_click",
                                {0, 0, static_cast<double>(day.currentDayAttemptsCount) * progression_.stakeAmount},
                                {"", "", "", kAnalyticsFeature});
               });
}

// Settles the open stake with the partner. The status passed in is merely compared for the log;
// what is sent is the outcome stored with the stake, or a loss if there is none.
void DailyChallengeService::CompleteChallenge(const std::string& status) {
  if (!IsBonusKcashWithdrawn()) {
    engine::Log::Info("[Daily Challenge] No stake is open; nothing to settle");
    // Nothing will answer: the connecting screen does not wait.
    if (screens_) screens_->Close(Screen::Connecting);
    return;
  }
  if (completing_) {
    engine::Log::Info("[Daily Challenge] The stake is being settled already");
    return;
  }
  // The stake keeps its own outcome; one whose level never ended is lost.
  const std::string& stored = progression_.transactionDetails.outcome;
  // Copied, not referenced, because the reply needs the outcome that was sent even if the
  // progression has changed by then.
  const std::string outcome = stored.empty() ? std::string(kLost) : stored;
  if (outcome != status)
    engine::Log::Info("[Daily Challenge] The open stake is settled with its own outcome " + outcome);
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("transactionID", engine::JsonNode(progression_.transactionDetails.transactionId));
  body.Set("outcome", engine::JsonNode(outcome));
  // Held until the reply, so a second caller, such as a map opened during the request, does not
  // settle the same transaction twice.
  completing_ = true;
  api_->Invoke(APITypes::CompleteChallenge, &body,
               [alive = std::weak_ptr<bool>(alive_), this, outcome](const APICallback& r) {
                 if (alive.expired()) return;
                 completing_ = false;
                 OnCompleteChallengeResponse(r, outcome);
               });
}

bool DailyChallengeService::OnMap() const {
  const int state = contracts::Get<contracts::ScreenHost>().currentStateID();
  return state == static_cast<int>(StateID::CitySelectionState) ||
         state == static_cast<int>(StateID::LevelSelectionState);
}

// Ends a settlement. On a map it does its bookkeeping without result screens; in a level it leads
// to the retry, failure, reward or loss screen.
void DailyChallengeService::OnCompleteChallengeResponse(const APICallback& r, const std::string& outcome) {
  if (screens_) screens_->Close(Screen::Connecting);
  // Judged when the reply arrives, not when the request was sent, because the player may have gone
  // back to a map meanwhile.
  const bool onMap = OnMap();
  std::optional<Replies::StakeTransactionResponse> settled;
  if (r.isSuccess) settled = Read<Replies::StakeTransactionResponse>(r.response);
  if (!settled) {
    // Checked before any retry: when the partner no longer knows the transaction, the stake is
    // dropped there and asking again would be pointless.
    const bool cleared = HandleErrorResponse(r.response);
    engine::Log::Info("[Daily Challenge] Complete Challenge API failed. Error message - " +
                      (r.isSuccess ? std::string("a reply that is no transaction") : r.response));
    // A stake the partner no longer holds has nothing left to retry.
    if (onMap || cleared) return;
    if (CanRetry()) {
      Show(Screen::Retry);
      return;
    }
    // Back to zero once the retries are used up, so a later settlement starts with its full
    // number.
    retryCount_ = 0;
    TrackAnalytics("ui_button_click", {}, {"api_trigger_failed", "", "", kAnalyticsFeature});
    Show(Screen::ConnectionFailed);
    return;
  }
  engine::Log::Info("[Daily Challenge] Complete Challenge API successful. Transaction Id - " + settled->transactionID +
                    "\n Reward Amount - " + std::to_string(settled->rewardEarned) + "\n Stake Amount - " +
                    std::to_string(settled->stakeAmount));
  const bool won = outcome == kWon;
  levelWinStatus_ = outcome;
  lastRewardEarned_ = won ? settled->rewardEarned : 0;
  // Counted before ResetTransactionDetails, whose save then writes the new count together with the
  // cleared stake.
  if (won) ++progression_.dailyDetails.currentDayWinningCount;
  // Cleared before any screen: the result request then finds no stake open.
  ResetTransactionDetails();
  if (won) {
    // The balance is asked for on a map too, as the reward is paid wherever the player is.
    if (partners::wallet::RidoveMainHandler* wallet = Wallet()) wallet->InvokeGetBalanceAPI();
  }
  if (onMap) return;
  if (won) {
    // The partner's pay as its reply gave it.
    partners::wallet::RidoveMainHandler* wallet = Wallet();
    // The last attribute numbers the day's wins, so the second win is sent as "ms_2"; the count
    // was raised above.
    TrackAnalytics(
        "currency_sourced",
        {0, 0, wallet ? static_cast<double>(wallet->Data().localBalance) : 0.0, static_cast<double>(lastRewardEarned_)},
        {"Level Complete Reward", "daily Kcash challenge",
         "ms_" + std::to_string(progression_.dailyDetails.currentDayWinningCount)});
    TrackAnalytics("ui_button_click", {}, {"lvl_won_screen", "", "", kAnalyticsFeature});
  }
  Show(won ? Screen::Reward : Screen::Lost, lastRewardEarned_);
}

// Metrics and attributes are told apart by position, which is why callers pad with zeros and empty
// strings. Without a wallet the event is dropped.
void DailyChallengeService::TrackAnalytics(const std::string& eventName, const std::vector<double>& metrics,
                                           const std::vector<std::string>& attributes) {
  if (partners::wallet::RidoveMainHandler* wallet = Wallet()) wallet->TrackAnalytics(eventName, metrics, attributes);
}

// Returns true when the error says that the transaction is unknown and the stake has been dropped.
// Any other error returns false and leaves the stake open for a retry or a map.
bool DailyChallengeService::HandleErrorResponse(const std::string& body) {
  if (!APIMainHandler::Reachable() || !IsFeatureEnabled()) return false;
  const std::optional<Replies::ErrorResponse> error = Read<Replies::ErrorResponse>(body);
  if (!error || error->errCode != kTransactionNotFound) return false;
  engine::Log::Info("[Daily Challenge] Complete Challenge API failed. Error Response - " + error->errCode);
  progression_.transactionDetails = {};
  // Gives back the attempt that PerformChallenge took: a count lowered from 3 to 2 returns to 3.
  ++progression_.dailyDetails.currentDayAttemptsCount;
  SaveData(true);
  // The failure screen is left out on the city map, where no level waits for an answer.
  if (contracts::Get<contracts::ScreenHost>().currentStateID() != static_cast<int>(StateID::CitySelectionState))
    Show(Screen::ConnectionFailed);
  return true;
}

// --- The screens ---

void DailyChallengeService::Show(Screen screen, int rewardEarned) {
  // A screen that is missing or refuses to show is treated as if the player had gone straight on,
  // so a level does not hang waiting for a button that is not there.
  if (screens_ && screens_->Show(screen, rewardEarned, nullptr)) return;
  RunFollowUp(screen);
}

// Does what the screen's main button would lead to. The retry case can come back here through
// another failed reply, but CanRetry limits how often.
void DailyChallengeService::RunFollowUp(Screen screen) {
  switch (screen) {
    case Screen::Confirmation:
      // Without the question the stake is given up: the level is being left.
      HandleCloseButton();
      return;
    case Screen::Retry:
      HandleRetryFlow();
      return;
    case Screen::ConnectionFailed:
      HandleConnectionFailedContinue();
      return;
    case Screen::Lost:
      HandleLostContinue();
      return;
    case Screen::Reward:
      HandleRewardContinue();
      return;
    // Nothing in the flow waits for these two, so there is nothing to run in their place.
    case Screen::Announcement:
    case Screen::Connecting:
      return;
  }
}

void DailyChallengeService::ShowPopup(contracts::DailyChallengePopup popup, std::function<void()> onDone) {
  const Screen screen =
      popup == contracts::DailyChallengePopup::AnnouncementScreen ? Screen::Announcement : Screen::Confirmation;
  // The request goes out before the popup opens; the figure arrives later through the earnings
  // signal.
  if (screen == Screen::Announcement) GetCurrentMonthEarning();
  if (screens_ && screens_->Show(screen, 0, std::move(onDone))) return;
  RunFollowUp(screen);
}

void DailyChallengeService::ShowConnectingScreen() { Show(Screen::Connecting); }

bool DailyChallengeService::IsAnyPopupActive() { return screens_ && screens_->IsAnyPopupActive(); }

bool DailyChallengeService::OnBack() { return screens_ && screens_->OnBack(); }

engine::GameObject* DailyChallengeService::dailyChallengeAutoPopupObj() {
  return screens_ ? screens_->AutoPopupObject() : nullptr;
}

void DailyChallengeService::ShowLevelCallout(engine::Transform* holder) {
  if (screens_) screens_->ShowLevelCallout(holder);
}

void DailyChallengeService::HideLevelCallout(engine::Transform* holder) {
  if (screens_) screens_->HideLevelCallout(holder);
}

// From the pause menu, going back just withdraws the pending quit or restart. Otherwise the player
// is returned to the offer of extra time.
void DailyChallengeService::OnGoBackButtonClicked() {
  TrackAnalytics("ui_button_click", {}, {"go_back_and_play", "", "", kAnalyticsFeature});
  if (quitFromPause_ || restartFromPause_) {
    quitFromPause_ = false;
    restartFromPause_ = false;
    return;
  }
  contracts::Get<contracts::ExtraTimeBooster>().OpenExtraTimeBoosterPopUp();
}

// Gives the stake up as lost. The status must be set first, because CompleteChallenge sends the
// outcome stored with the stake.
void DailyChallengeService::HandleCloseButton() {
  SetLevelWinStatus(kLost);
  // Shown before the settlement starts, since CompleteChallenge closes this screen at once when no
  // stake is open; in the reverse order it would stay up.
  Show(Screen::Connecting);
  CompleteChallenge(kLost);
}

// Each run uses up one retry, counted before the call so that the next failure sees the new number
// in CanRetry.
void DailyChallengeService::HandleRetryFlow() {
  ++retryCount_;
  Show(Screen::Connecting);
  CompleteChallenge(levelWinStatus_);
}

// Hands the postponed quit or restart to the pause menu; without one in the scene nothing happens.
void DailyChallengeService::RunPauseAction(int button) {
  if (PauseMenuState* pause = engine::FindObjectOfType<PauseMenuState>(true)) pause->OnClickPauseScreenEvents(button);
}

void DailyChallengeService::AskForResult() {
  // Time runs at normal speed again on the regular streets, so that the result is not shown over a
  // slowed or stopped game.
  if (Global::cityID <= kLastStreet) engine::Time::set_timeScale(1.0f);
  if (GameManager* manager = GameManager::awake()) manager->ShowResultSreen(manager->customersWentForShowResult);
}

// Three ways on: a quit or restart chosen in the pause menu is carried out, a map needs nothing
// more, and a level goes on to its result.
void DailyChallengeService::HandleConnectionFailedContinue() {
  if (quitFromPause_) {
    RunPauseAction(PauseMenuState::kQuit);
    quitFromPause_ = false;
    return;
  }
  if (restartFromPause_) {
    RunPauseAction(PauseMenuState::kRestart);
    restartFromPause_ = false;
    return;
  }
  if (OnMap()) return;
  // The stake stays open for a map to settle; the result goes on without it.
  progression_.transactionDetails.isRetryExhausted = true;
  SaveData(true);
  AskForResult();
}

// The stake is settled by now, so the pending pause action can run; with none pending, the level's
// result is asked for.
void DailyChallengeService::HandleLostContinue() {
  if (quitFromPause_) {
    quitFromPause_ = false;
    RunPauseAction(PauseMenuState::kQuit);
    return;
  }
  if (restartFromPause_) {
    restartFromPause_ = false;
    RunPauseAction(PauseMenuState::kRestart);
    return;
  }
  AskForResult();
}

void DailyChallengeService::HandleRewardContinue() { AskForResult(); }

// --- The run ---

void InstallDailyChallengeForRun(engine::Engine& engine, partners::wallet::RidoveMainHandler* wallet) {
  // The plain pointer is taken before the shared one is moved into the engine, which then owns the
  // service. It stays usable as long as the engine keeps that service.
  auto service = std::make_shared<DailyChallengeService>();
  DailyChallengeService* own = service.get();
  own->InitializeDependencies();
  own->LoadData();
  own->SetScreens(std::make_unique<SceneScreens>());
  // Registered once the progression is loaded and the screens are set, so whoever fetches the
  // service finds it ready.
  engine.SetService<contracts::DailyChallenge>(std::move(service));
  // The wallet starts a stake through this function. It holds a plain pointer, so the service must
  // live as long as the wallet may call it.
  if (wallet) wallet->SetPerformChallenge([own] { own->PerformChallenge(); });
}

}  // namespace partners::daily_challenge
