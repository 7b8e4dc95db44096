/*
 * Runs the weekly tower: works out the phase from the clock and the schedule, opens and closes the
 * week, counts skillets, and starts, continues and pays runs. The game record, phase record and
 * run id live in saved keys, so methods read a fresh copy, change it and write it back; a copy
 * held across another method that saves would undo that method's work. OnStateChanged brings the
 * saved phase flags into line with the clock and starts the countdown, whose end moves to the next
 * phase. Rewards gather in the game record and are struck off before they are paid.
 */
#include "events/tower/TowerManager.h"

#include <algorithm>

#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelSession.h"
#include "core/net/LLServerDateTime.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerRun.h"
#include "progression/levelmap/LevelMapRules.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace events::tower {

using Vessik::Core::SignalSystem::SignalManager;

namespace {

constexpr int64_t kHour = 60 * 60;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kWeek = 7 * kDay;

// An empty text gives the defaults quietly; a text that does not parse gives them too, but with a
// warning, so the caller has a usable record either way.
template <class T>
T Read(const SavedKey& key, const char* what) {
  const std::string text = key.GetString();
  if (text.empty()) return {};
  std::optional<T> record = engine::FromJson<T>(text);
  if (!record) {
    engine::Log::Warning(std::string("[Zadud uv Aruzira] the saved \"") + std::string(key.name) + "\" is no readable " +
                         what + "; a fresh one is used");
    return {};
  }
  return std::move(*record);
}

// A gathered reward's grant, tagged with the run and the stage it was won
// on; the report's stage figure stops at 5.
contracts::RewardsData ToGrant(const TowerReward& r, int tofID, int stageIndex) {
  contracts::RewardsData d;
  d.rewardType = r.rewardType;
  d.rewardValue = r.rewardValue;
  d.rewardID = r.rewardID;
  d.trackingValue = std::string(TowerAnalyticsConstants::TofReward);
  d.trackingValueAttri3 = std::to_string(tofID);
  // Index 0 is reported as stage 1, index 4 and those above it as 5.
  d.trackingValueMetric3 = std::min(stageIndex + 1, 5);
  return d;
}

}  // namespace

// Binds the manager to the running game. Each function reads its source when it is called, so a
// new remote record or another level is seen at the next call.
TowerWorld TowerWorld::Game() {
  TowerWorld w;
  w.now = [] { return LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds(); };
  w.playerLevel = [] { return PlayerExperience::PL(); };
  w.config = [] { return ZadudUvAruziraFirebaseDataHandler::Current(); };
  w.knownReward = [](const std::string& id) { return !contracts::Get<contracts::Rewards>().GetRewardData(id).empty(); };
  // Through the result screen's slot rule, bounded to the street's levels.
  w.starsBefore = []() -> std::optional<int> {
    // A level number outside the street has no answer, and UpdateSkilletData then gives no
    // skillet. Level 1 reads the street's base slot itself.
    const int street = Global::cityID;
    const int level = Global::levelNumber;
    if (level < 1 || level > levelmap::StreetLevelCount(street)) return std::nullopt;
    return levelmap::StarsAt(levelmap::StreetBaseSlot(street) + level - 1);
  };
  w.levelCoins = [] { return contracts::Get<contracts::LevelSession>().coinsCollected(); };
  w.setPopupFlag = [](TowerPopupFlag flag, bool value) {
    if (flag == TowerPopupFlag::Announcement)
      PopUpManager::set_IsZadudUvAruziraAnnouncementEnabledForUser(value);
    else
      PopUpManager::set_IsZadudUvAruziraEntryEnabledForUser(value);
  };
  w.rebuildPopups = [] {
    if (PopUpManager* popups = PopUpManager::Instance()) popups->ReadDetailsForcefully();
  };
  return w;
}

// The price doubles with each run paid in skillets, up to the cap: a default of 3 and a cap of 12
// give 3, 6, 12 and then 12 again. A cap of 10 gives 3, 6, 10, the last trimmed from 12. The max
// keeps a cap below the default from lowering the first price.
int ZadudUvAruziraGameData::GetRequiredSkillet(const ZadudUvAruziraFirebaseData& config) const {
  int required = config.requiredDefaultSkillet;
  for (int i = 0; i < eventPlayedCount; ++i) {
    if (required >= config.requiredSkilletsCapped) break;
    required *= 2;
  }
  return std::min(required, std::max(config.requiredDefaultSkillet, config.requiredSkilletsCapped));
}

// Raises counts below 0 to 0 and drops rewards with a negative value or a type outside 0..NoAds,
// which a saved or cloud text could carry. The copy taken first tells whether anything changed.
bool ZadudUvAruziraGameData::Normalise() {
  const ZadudUvAruziraGameData before = *this;
  skilletCollected = std::max(0, skilletCollected);
  eventPlayedCount = std::max(0, eventPlayedCount);
  gemSinkUsedCount = std::max(0, gemSinkUsedCount);
  miniGameData.currentStageIndex = std::max(0, miniGameData.currentStageIndex);
  const auto unreadable = [](const TowerReward& r) {
    const int type = static_cast<int>(r.rewardType);
    return r.rewardValue < 0 || type < 0 || type > static_cast<int>(contracts::RewardDataType::NoAds);
  };
  std::erase_if(miniGameData.rewardsCollected, unreadable);
  std::erase_if(miniGameData.grandRewardWon, unreadable);
  return !(before == *this);
}

TowerManager::TowerManager(TowerWorld world) : world_(std::move(world)) {}

// Repairs the record in memory only; the saved text changes at the next SetGameData.
ZadudUvAruziraGameData TowerManager::GameData() {
  ZadudUvAruziraGameData data = Read<ZadudUvAruziraGameData>(kGameDataKey, "game record");
  data.Normalise();
  return data;
}

// Each call also asks for a cloud save, so several changes are best made on one copy and written
// once, as AddRunRewards does.
void TowerManager::SetGameData(const ZadudUvAruziraGameData& data) {
  kGameDataKey.SetString(engine::ToJson(data));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

ZadudUvAruziraTimerData TowerManager::TimerData() {
  return Read<ZadudUvAruziraTimerData>(kTimerDataKey, "phase record");
}

void TowerManager::SetTimerData(const ZadudUvAruziraTimerData& data) {
  kTimerDataKey.SetString(engine::ToJson(data));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// A negative saved id reads as 0, the same as no id at all.
int TowerManager::tofID() { return std::max(0, kTofIdKey.GetInt(0)); }

void TowerManager::set_tofID(int value) {
  kTofIdKey.SetInt(std::max(0, value));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// Without a saved record there is nothing to hand over, rather than a record of defaults that
// would pass for real progress.
std::optional<std::string> TowerManager::GameDataJson() {
  if (!kGameDataKey.Has()) return std::nullopt;
  return engine::ToJson(GameData());
}

std::optional<std::string> TowerManager::TimerDataJson() {
  if (!kTimerDataKey.Has()) return std::nullopt;
  return engine::ToJson(TimerData());
}

// Writes the key directly and not through SetGameData, so restoring from the cloud does not ask
// for a cloud save in turn. A text that does not parse leaves the device's record untouched.
void TowerManager::RestoreGameData(const std::string& json) {
  std::optional<ZadudUvAruziraGameData> record = engine::FromJson<ZadudUvAruziraGameData>(json);
  if (!record) {
    engine::Log::Warning("[Zadud uv Aruzira] the cloud copy's game record does not read; the device's stays");
    return;
  }
  record->Normalise();
  kGameDataKey.SetString(engine::ToJson(*record));
}

void TowerManager::RestoreTimerData(const std::string& json) {
  std::optional<ZadudUvAruziraTimerData> record = engine::FromJson<ZadudUvAruziraTimerData>(json);
  if (!record) {
    engine::Log::Warning("[Zadud uv Aruzira] the cloud copy's phase record does not read; the device's stays");
    return;
  }
  kTimerDataKey.SetString(engine::ToJson(*record));
}

// The record is checked afresh at each call. lastRefused_ keeps one standing problem from being
// logged again and again; a record that passes clears it, so the same problem is logged anew if it
// comes back.
bool TowerManager::IsEventEnabled() {
  const ZadudUvAruziraFirebaseData config = world_.config();
  if (!config.enableFeature) return false;
  const std::optional<std::string> problem = TowerDataProblem(config, world_.knownReward);
  if (!problem) {
    lastRefused_.clear();
    return true;
  }
  if (*problem != lastRefused_) {
    engine::Log::Error("[Zadud uv Aruzira] the remote record is refused: " + *problem + "; the tower stays closed");
    lastRefused_ = *problem;
  }
  return false;
}

bool TowerManager::IsZadudUvAruziraUnlocked() const { return world_.playerLevel() >= world_.config().unlockXP; }

// Places the scheduled weekday in the current week, steps back while that lies ahead and steps
// forward once the window has passed. Take Monday 17:15 with 24 and 24 hours: Wednesday noon gives
// this Monday, as the window runs to Wednesday 17:15; Thursday gives next Monday; Sunday finds
// Monday ahead, steps back a week and then forward again.
int64_t TowerManager::EventStart() const {
  const ZadudUvAruziraFirebaseData c = world_.config();
  const int64_t now = world_.now();
  int64_t midnight = now / kDay * kDay;
  // Division rounds towards zero, so an instant before 1970 needs one day less to reach its own
  // midnight.
  if (now % kDay < 0) midnight -= kDay;
  int64_t start = midnight + (c.dayOfWeek - WeekdayOf(now)) * kDay + c.eventStartHour * kHour + c.eventStartMin * 60;
  while (start > now) start -= kWeek;
  // Past this week's window the next one is the coming start.
  if (now > start + (c.announcementCooldown + c.eventRuntime) * kHour) start += kWeek;
  return start;
}

// Both ends belong to the window, so the second at which the announcement runs out still counts as
// announcement in Phase.
bool TowerManager::InWindow(int64_t start, int64_t hours) const {
  const int64_t now = world_.now();
  return start <= now && now <= start + hours * kHour;
}

TowerPhase TowerManager::Phase() const {
  const ZadudUvAruziraFirebaseData c = world_.config();
  const int64_t start = EventStart();
  if (!InWindow(start, c.announcementCooldown + c.eventRuntime)) return TowerPhase::Idle;
  return InWindow(start, c.announcementCooldown) ? TowerPhase::Announcement : TowerPhase::Running;
}

// When idle this is the coming start, as EventStart has already moved past a finished window;
// PhaseSecondsLeft then counts down to the next announcement.
int64_t TowerManager::PhaseEnd() const {
  const ZadudUvAruziraFirebaseData c = world_.config();
  const int64_t start = EventStart();
  switch (Phase()) {
    case TowerPhase::Announcement:
      return start + static_cast<int64_t>(c.announcementCooldown) * kHour;
    case TowerPhase::Running:
      return start + static_cast<int64_t>(c.announcementCooldown + c.eventRuntime) * kHour;
    case TowerPhase::Idle:
      break;
  }
  return start;
}

int64_t TowerManager::PhaseSecondsLeft() const { return std::max<int64_t>(0, PhaseEnd() - world_.now()); }

void TowerManager::OnStateChanged() {
  // A grand reward won before a kill, whose popup never came.
  if (!grandRewardPopupDue_) GrantGrandReward();
  if (!IsZadudUvAruziraUnlocked()) return;
  ZadudUvAruziraTimerData data = TimerData();
  const TowerPhase phase = Phase();
  // A disabled or refused record, or a week already ended, stops here. Inside the window the saved
  // progress is kept; only an idle phase clears it.
  if (!IsEventEnabled() || data.isEventEnded || phase == TowerPhase::Idle) {
    // Cleared once outside the window: records already at their defaults are
    // not written again on every screen change.
    if (phase == TowerPhase::Idle &&
        !(GameData() == ZadudUvAruziraGameData{} && TimerData() == ZadudUvAruziraTimerData{}))
      ResetAllEventData();
    return;
  }
  if (phase == TowerPhase::Announcement) {
    // Flags still standing from a running phase would make SetTimerDataAnnouncement return at
    // once, so both are taken back.
    if (data.isEventComingSoonEnded && data.isEventRunning) {
      data.isEventComingSoonEnded = false;
      data.isEventRunning = false;
    }
    SetTimerDataAnnouncement(data);
    return;
  }
  // The running phase was reached without OnCountdownEnded moving the flags, so they are moved
  // here. The announcement popup counts as shown, since its time is past.
  if (!data.isEventComingSoonEnded && !data.isEventRunning) {
    data.isEventComingSoonEnded = true;
    data.isEventRunning = true;
    data.isComingSoonPopupShown = true;
  }
  SetTimerDataRunning(data);
}

// Raises the announcement popup once, until the phase record is reset. The record is saved only
// when it differs, so repeated screen changes cause no cloud saves, while the countdown is started
// again each time.
void TowerManager::SetTimerDataAnnouncement(ZadudUvAruziraTimerData data) {
  if (data.isEventComingSoonEnded || data.isEventRunning) return;
  if (!data.isComingSoonPopupShown) {
    world_.setPopupFlag(TowerPopupFlag::Announcement, true);
    world_.rebuildPopups();
    data.isComingSoonPopupShown = true;
  }
  if (!(TimerData() == data)) SetTimerData(data);
  StartCountdown(PhaseEnd());
}

// Needs both phase flags set, which OnStateChanged and OnCountdownEnded see to before they call
// it. The entry popup has its own flag and is likewise raised once.
void TowerManager::SetTimerDataRunning(ZadudUvAruziraTimerData data) {
  if (!data.isEventComingSoonEnded || !data.isEventRunning) return;
  if (!data.isEventRunningPopupShown) {
    world_.setPopupFlag(TowerPopupFlag::Entry, true);
    world_.rebuildPopups();
    data.isEventRunningPopupShown = true;
  }
  if (!(TimerData() == data)) SetTimerData(data);
  StartCountdown(PhaseEnd());
}

// An end already reached starts nothing, and OnCountdownEnded is not called from here.
void TowerManager::StartCountdown(int64_t end) {
  const int64_t now = world_.now();
  if (end <= now) return;
  // A remaining time is held at 0 or more, so -1 matches none and the first report reaches the
  // screens.
  lastToldSeconds_ = -1;
  countdown_.Start(
      now, end,
      [this, end] {
        // The alarm reports every frame; the screens hear each new second once.
        const int64_t left = std::max<int64_t>(0, end - world_.now());
        if (left == lastToldSeconds_) return;
        lastToldSeconds_ = left;
        ZadudUvAruziraTimer.Invoke(left);
      },
      [this] { OnCountdownEnded(); });
}

// The saved flags, not Phase, decide which countdown has ended: with isEventComingSoonEnded still
// false it was the announcement's, otherwise the run's. Flags that fit neither case change
// nothing.
void TowerManager::OnCountdownEnded() {
  ZadudUvAruziraTimerData data = TimerData();
  if (!data.isEventComingSoonEnded) {
    // The announcement is over: the tower opens (its entry popup, the running countdown).
    if (data.isEventRunning || data.isEventEnded) return;
    data.isEventComingSoonEnded = true;
    data.isEventRunning = true;
    SetTimerDataRunning(data);
    return;
  }
  if (!data.isEventRunning || data.isEventEnded) return;
  // The week is over: what a run gathered is paid and the week cleared.
  data.isEventEnded = true;
  // Saved before the payout: if the game stops in between, OnStateChanged finds isEventEnded,
  // keeps the week closed and clears the records once the phase is idle.
  SetTimerData(data);
  ZadudUvAruziraTimer.Invoke(0);
  ResetAllEventData();
}

contracts::TowerNotificationState TowerManager::NotificationState() const {
  const ZadudUvAruziraTimerData data = TimerData();
  const ZadudUvAruziraFirebaseData c = world_.config();
  contracts::TowerNotificationState s;
  s.isComingSoonPopupShown = data.isComingSoonPopupShown;
  s.isEventRunning = data.isEventRunning;
  s.isEventEnded = data.isEventEnded;
  // EventStart counts in seconds, this member in milliseconds.
  s.localEventStartTimeMs = EventStart() * 1000;
  s.announcementCooldownHours = c.announcementCooldown;
  s.eventRuntimeHours = c.eventRuntime;
  return s;
}

int TowerManager::GetRequiredSkillet() const { return GameData().GetRequiredSkillet(world_.config()); }

// The number is added to the count, not put in its place, and may be negative; the count stops at
// 0. With resetSkillet the number is ignored.
void TowerManager::SetSkilletCollected(int skilletNum, bool resetSkillet) {
  ZadudUvAruziraGameData data = GameData();
  data.skilletCollected = resetSkillet ? 0 : std::max(0, data.skilletCollected + skilletNum);
  SetGameData(data);
}

// One skillet for the first stars on a level: a level that had stars before gives none. Nothing is
// added once the price is met, nor while CanUseFreePlay holds, since StartRun would then take the
// run without skillets.
void TowerManager::UpdateSkilletData(int starsAchieved) {
  if (!IsEventEnabled() || starsAchieved < 1 || !IsZadudUvAruziraUnlocked()) return;
  const std::optional<int> before = world_.starsBefore();
  if (!before || *before > 0) return;
  ZadudUvAruziraGameData data = GameData();
  if (data.skilletCollected >= data.GetRequiredSkillet(world_.config())) return;
  if (data.CanUseFreePlay(tofID())) return;
  ++data.skilletCollected;
  SetGameData(data);
  // A new run id starts with the first skillet of each collection.
  if (data.skilletCollected == 1) set_tofID(tofID() + 1);
  kShowNotificationOnIconKey.SetFlag(true);
  // The run id is raised above, ahead of both reports, so that they carry the id of the new
  // collection.
  analytics_.TrackGoldenSkillet(1, GetRequiredSkillet(), tofID());
  analytics_.TrackTOFLevelAttempt(0, world_.levelCoins ? world_.levelCoins() : 0, 0,
                                  contracts::TowerAttemptResult::LevelCleared, tofID(), false, CurrentStageIndex() + 1);
  CheckAndUpdateTOFEntry();
}

void TowerManager::CheckAndUpdateTOFEntry() {
  if (GameData().skilletCollected >= GetRequiredSkillet()) world_.setPopupFlag(TowerPopupFlag::Entry, true);
}

bool TowerManager::CanTrackTOFAnalytics() {
  if (!IsEventEnabled() || !IsZadudUvAruziraUnlocked() || !GameData().isFreePlayUsed) return false;
  const std::optional<int> before = world_.starsBefore();
  return before && *before < 1;
}

// Starts a run only while the clock and the saved flags both say the tower is running. A free play
// is used up first; otherwise the full price must be in hand, and the count goes back to 0. On
// false nothing has been saved.
bool TowerManager::StartRun() {
  if (!IsEventEnabled() || Phase() != TowerPhase::Running || !IsEventRunning()) return false;
  ZadudUvAruziraGameData data = GameData();
  // The report names the skillets this run asked for, before they are spent.
  const int required = data.GetRequiredSkillet(world_.config());
  if (data.CanUseFreePlay(tofID())) {
    data.isFreePlayUsed = true;
  } else {
    if (data.skilletCollected < required) return false;
    data.skilletCollected = 0;
    // A run paid in skillets raises the next price, for instance from 3 to 6; the free one does
    // not.
    ++data.eventPlayedCount;
  }
  // What an earlier run left gathered, and a grand reward its popup did not
  // pay, are the player's.
  CollectRunRewards();
  GrantGrandReward();
  // The two payouts above have saved the record with their rewards struck off. Writing the older
  // copy as it was would bring those rewards back to be paid again, so its run part is read anew,
  // while the spent skillets and the raised count are kept.
  data.miniGameData = GameData().miniGameData;
  SetGameData(data);
  // Comes after the payout, since it drops whatever is still gathered, and after the save, since
  // it loads the saved record.
  LocalGameReset();
  analytics_.TrackTOF(required, data.eventPlayedCount, TowerAnalyticsConstants::MainEventStart, tofID());
  return true;
}

int TowerManager::TotalStages() const { return std::max(world_.config().totalStageCount, kTilesInView); }

// The grand reward enters the record at the step that crosses the end: with 15 stages, going from
// index 14 to 15 adds it and from 15 to 16 does not. Being saved, it outlives a restart.
void TowerManager::AddToCurrentStageIndex(int stages) {
  ZadudUvAruziraGameData data = GameData();
  const int before = data.miniGameData.currentStageIndex;
  data.miniGameData.currentStageIndex = std::max(0, before + stages);
  const int total = TotalStages();
  if (before < total && data.miniGameData.currentStageIndex >= total) {
    for (const contracts::RewardsData& r : GrandRewardRecords())
      data.miniGameData.grandRewardWon.push_back({r.rewardType, r.rewardValue, r.rewardID});
    // Holds OnStateChanged back from paying the reward while its popup is still to come.
    grandRewardPopupDue_ = true;
  }
  SetGameData(data);
}

void TowerManager::AddRunReward(const contracts::RewardsData& reward) { AddRunRewards({reward}); }

void TowerManager::AddRunRewards(const std::vector<contracts::RewardsData>& rewards) {
  ZadudUvAruziraGameData data = GameData();
  for (const contracts::RewardsData& reward : rewards)
    data.miniGameData.rewardsCollected.push_back({reward.rewardType, reward.rewardValue, reward.rewardID});
  // Left true from an earlier payout, this would make CollectRunRewards pass over the new rewards.
  data.miniGameData.isRewardDistributed = false;
  SetGameData(data);
}

// With a price of 5 and a step of 3, the paid continues of one run cost 5, 8 and 11 gems;
// LocalGameReset starts again at 5.
int TowerManager::GetContinueGemSinkCost() const {
  const ZadudUvAruziraFirebaseData c = world_.config();
  return c.gemSinkCostPerStage + c.gemIncrementalVal * timesGemSinkCostIncreased;
}

// The first burnt food of a run is forgiven, and that is saved, so a restart does not forgive it
// again. Later ones cost gems, and a player short of them keeps the run as it stands.
TowerContinue TowerManager::ContinueAfterBurnt() {
  ZadudUvAruziraGameData data = GameData();
  if (!data.miniGameData.gotBurntFoodForFirstTime) {
    data.miniGameData.gotBurntFoodForFirstTime = true;
    SetGameData(data);
    return TowerContinue::Free;
  }
  contracts::RewardsData price;
  price.rewardType = contracts::RewardDataType::Gems;
  price.rewardValue = GetContinueGemSinkCost();
  price.rewardID = std::string(kTowerEventName);
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  if (rewards.HasLowCurrency({price})) return TowerContinue::ShortOfGems;
  // The spend's report carries the stage played as its milestone and the
  // run id as its item level.
  Global::milestoneNum = CurrentStageIndex() + 1;
  // The gems reported as taken are compared with the price, so a spend that falls short neither
  // continues the run nor raises the next price.
  if (rewards.DeductCurrencies({price}, std::string(TowerAnalyticsConstants::TofReplay), std::max(1, tofID())).gems <
      price.rewardValue) {
    engine::Log::Warning("[Zadud uv Aruzira] the continue's " + std::to_string(price.rewardValue) +
                         " gems were not taken; the run is not continued");
    return TowerContinue::ShortOfGems;
  }
  ++timesGemSinkCostIncreased;
  return TowerContinue::Paid;
}

// Returns what was paid; the list is empty when nothing was gathered or it was already paid.
std::vector<contracts::RewardsData> TowerManager::CollectRunRewards() {
  ZadudUvAruziraGameData data = GameData();
  if (data.miniGameData.rewardsCollected.empty() || data.miniGameData.isRewardDistributed) return {};
  std::vector<contracts::RewardsData> grants;
  for (const TowerReward& r : data.miniGameData.rewardsCollected)
    grants.push_back(ToGrant(r, tofID(), data.miniGameData.currentStageIndex));
  // Written off before the grant, so a second call or a restart pays nothing twice.
  data.miniGameData.rewardsCollected.clear();
  data.miniGameData.isRewardDistributed = true;
  SetGameData(data);
  contracts::Get<contracts::Rewards>().GiveRewards(grants, false, engine::Vector3{}, true, 1);
  return grants;
}

// Only what the run gathered is dropped. A grand reward already won sits in its own list and
// stays.
void TowerManager::ForfeitRunRewards() {
  ZadudUvAruziraGameData data = GameData();
  if (data.miniGameData.rewardsCollected.empty()) return;
  data.miniGameData.rewardsCollected.clear();
  SetGameData(data);
}

// One id can resolve to several records; they are joined in the order of the ids.
std::vector<contracts::RewardsData> TowerManager::GrandRewardRecords() const {
  std::vector<contracts::RewardsData> records;
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  for (const std::string& id : world_.config().finalReward.stageRewards)
    for (contracts::RewardsData& record : rewards.GetRewardData(id)) records.push_back(std::move(record));
  return records;
}

// The due flag falls even when there is nothing to pay, which lets OnStateChanged call this again
// later. A second call finds the list empty and returns nothing.
std::vector<contracts::RewardsData> TowerManager::GrantGrandReward() {
  grandRewardPopupDue_ = false;
  ZadudUvAruziraGameData data = GameData();
  if (data.miniGameData.grandRewardWon.empty()) return {};
  std::vector<contracts::RewardsData> grants;
  for (const TowerReward& r : data.miniGameData.grandRewardWon) {
    contracts::RewardsData d;
    d.rewardType = r.rewardType;
    d.rewardValue = r.rewardValue;
    d.rewardID = r.rewardID;
    d.trackingValue = std::string(TowerAnalyticsConstants::TofGrandReward);
    d.trackingValueAttri3 = std::to_string(tofID());
    grants.push_back(std::move(d));
  }
  // Written off before the grant, as the run's rewards are.
  data.miniGameData.grandRewardWon.clear();
  SetGameData(data);
  contracts::Get<contracts::Rewards>().GiveRewards(grants, false, engine::Vector3{}, true, 1);
  return grants;
}

// Clears the run but leaves the skillets, the count of paid runs and a waiting grand reward alone.
// With the burnt food flag cleared, the new run has its free continue again.
void TowerManager::LocalGameReset() {
  ZadudUvAruziraGameData data = GameData();
  data.miniGameData.currentStageIndex = 0;
  data.miniGameData.rewardsCollected.clear();
  data.miniGameData.isRewardDistributed = false;
  data.miniGameData.gotBurntFoodForFirstTime = false;
  SetGameData(data);
  timesGemSinkCostIncreased = 0;
  totalCoinsCollected = 0;
  totalGemsCollected = 0;
}

// Pays before it clears, since both payouts read the record that is then replaced by defaults. The
// run id is not touched, so ids go on rising from week to week.
void TowerManager::ResetAllEventData() {
  CollectRunRewards();
  GrantGrandReward();
  SetGameData({});
  SetTimerData({});
  SignalManager::Me().Fire(TOFLevelPicked{});
}

// Each limit still belongs to the lower picture: 250 coins give 0, 251 to 450 give 1 and 451 gives
// 2. For gems the limits are 100 and 150.
int TowerManager::CoinsGemsSpriteIndex(int value, bool isCoins) {
  const int low = isCoins ? 250 : 100;
  const int high = isCoins ? 450 : 150;
  return value > high ? 2 : value > low ? 1 : 0;
}

}  // namespace events::tower
