/*
 * Runs the weekly league on the device: it asks the back end for the week's status, posts the
 * stars won in levels, holds the fetched leaderboard, pays rewards and opens the league's screens.
 * Replies update status_, playerInfo_ or bucket_; the signals statusUpdated_ and leaderboardEnded_
 * then refresh the icon, screens and countdowns. Star counts, unposted stars, the waiting result
 * and the paid weeks sit in saved keys that are read again at each use. LoadData must have read
 * the league list first, because IsRunning and ApiAvailable both need loaded_.
 */
#include "events/leagues/LeaguesService.h"

#include <algorithm>
#include <random>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "contracts/Wallet.h"
#include "core/net/LLServerDateTime.h"
#include "core/storage/BasicUtilities.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "events/kit/EventPopups.h"
#include "events/leagues/LeagueConfig.h"
#include "events/leagues/LeagueKeys.h"
#include "events/leagues/LeagueSounds.h"
#include "events/leagues/ui/LeagueStarTrail.h"
#include "events/profile/ProfanityFilter.h"
#include "gameplay/level/boosters/LeagueExtraTimeOffer.h"
#include "gameplay/level/data/LevelData.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace leagues {

namespace {

// Both level counters of a post stop here: at 50, one more level leaves the counter at 50, while
// its stars are still added to the post's value.
constexpr int kMaxLevelsPerPost = 50;
// The entry reward shows this long before the board follows.
constexpr float kEntryRewardShownSeconds = 2.0f;
// The main screen shows its rows this long before the rank change plays.
constexpr float kRankChangeAfterSeconds = 0.5f;

// A league screen: the one the menu scene holds unmade, with its queue entry;
// elsewhere a bare copy of its prefab.
engine::GameObject* MakeScreen(PopupItemList kind, std::string_view prefab) {
  if (engine::GameObject* held = PopUpWhenDue::Make(kind)) return held;
  return engine::Instantiate(prefab);
}

void PlaySfx(SoundState sound) {
  if (SoundManager* player = SoundManager::instance()) player->PlaySFX(sound, false);
}

void Log(const std::string& message) { engine::Log::Warning("<color=red>LB:: " + message + "</color>"); }

// The league list's first row when the file gives none: one league, so the
// rules that read a row have one (the league stays closed, see loaded_).
const LeagueRow& FallbackRow() {
  // The row is static because CurrentLeagueData hands out a reference to it, which has to stay
  // valid after this function returns.
  static const LeagueRow kRow{1, "League1", 10, 0, 0, 20, 0, 0};
  return kRow;
}

// A league's name in the league list; "League<id>" for an id it has no row of.
std::string LeagueNameOf(const LeaguesData& data, int id) {
  // League ids start at 1 and the list at 0, so id 3 reads row 2. A row with an empty name takes
  // the fallback too and gives "League3".
  if (id >= 1 && id <= static_cast<int>(data.LeagueData.size()) &&
      !data.LeagueData[static_cast<size_t>(id - 1)].LeagueName.empty())
    return data.LeagueData[static_cast<size_t>(id - 1)].LeagueName;
  return "League" + std::to_string(id);
}

// The stars of all cities lie in one flat list, kStarSlotsPerCity slots to a city, so level must
// stay below that number or the slot lands in the next city. A slot outside the list counts as no
// stars.
int StarsOf(int city, int level) {
  const int slot = city * kStarSlotsPerCity + level;
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  return slot >= 0 && slot < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(slot)] : 0;
}

// A city outside the list counts as locked, so callers can ask about any number without checking
// it first.
bool CityUnlocked(int city) {
  const std::vector<bool>& unlocked = Global::citiesUnlocked;
  return city >= 0 && city < static_cast<int>(unlocked.size()) && unlocked[static_cast<size_t>(city)];
}

// The bound is inclusive: with totalCitiesImplemented at 3, cities 0 to 3 are checked. A list with
// fewer than four entries then gives false, since CityUnlocked calls a missing city locked.
bool AllCitiesUnlocked() {
  for (int city = 0; city <= Global::totalCitiesImplemented; ++city)
    if (!CityUnlocked(city)) return false;
  return true;
}

// Adapts a callback that takes text to one that takes the parsed reply. A failed call passes an
// empty text, and an empty callback is accepted, so the returned function can be called without a
// check.
std::function<void(bool, const engine::JsonNode&)> TextCallback(
    std::function<void(bool, const std::string&)> callback) {
  return [callback = std::move(callback)](bool ok, const engine::JsonNode& result) {
    if (callback) callback(ok, ok ? result.Dump() : std::string());
  };
}

// The function result's "data", when it is an object.
const engine::JsonNode* DataOf(const engine::JsonNode& result) {
  // A reply that is no object, one without "data" and one whose "data" has another type all give
  // null, so callers treat the three as the same bad reply.
  const engine::JsonNode* data = result.IsObject() ? result.Find("data") : nullptr;
  return data && data->IsObject() ? data : nullptr;
}

// The record starts value-initialised and is dropped when the conversion fails, so a caller gets a
// converted record or nothing, not a half-filled one.
template <class T>
std::optional<T> Read(const engine::JsonNode& node) {
  T record{};
  if (!engine::FromJsonNode(node, record)) return std::nullopt;
  return record;
}

}  // namespace

// Wires the service's own signals. The handlers capture this without a guard, which holds because
// the signals are members and go away with the service.
LeaguesService::LeaguesService(std::string root) : gateway_(std::move(root)) {
  // The gateway gets a function and not a value, so each time it asks, the answer reflects the
  // league list, kill switch, player level and network of that moment.
  gateway_.SetAvailability([this] { return ApiAvailable(); });
  // The icon follows the week's status; a week that ends closes the main
  // screen.
  statusUpdated_.Add([this] { EnableIcon(); });
  // The end of a week reaches the screens from here, whoever raised it: the countdown, a result
  // gift, a shown result or a demotion. Each screen is tested for null, as it may not have been
  // made yet.
  leaderboardEnded_.Add([this] {
    if (ui::LeagueBoard* board = board_.get()) board->Hide();
    if (ui::LeagueEntryPopup* popup = entryPopup_.get()) popup->Hide();
    if (ui::LeagueNoticePopup* notice = notice_.get()) notice->Hide();
    if (ui::LeagueInfoScreen* info = info_.get()) info->Hide();
    if (ui::LeagueRewardScreen* rewards = rewardScreen_.get()) rewards->Hide();
    // A null text only cancels the alarm. The icon's countdown is not among these three, because
    // EnableIcon below decides whether that one stops, restarts or goes on.
    CountDown(boardCountdown_, nullptr);
    CountDown(entryCountdown_, nullptr);
    CountDown(noticeCountdown_, nullptr);
    EnableIcon();
  });
  // A status that comes after the map asked may bring the run's first
  // automatic league popup.
  statusUpdated_.Add([this] { ShowAutoEntryPopup(); });
}

void LeaguesService::InstallForRun(engine::Engine& engine) {
  RegisterLeagueHandlers();
  engine.SetService<contracts::Leagues>(std::make_shared<LeaguesService>());
}

bool LeaguesService::IsOnCitySelection() {
  // Decided by exclusion: a scene counts as the city selection unless its name holds "City".
  // "City3" therefore gives false, and a name without that word gives true.
  return engine::SceneManager::GetActiveScene().name().find("City") == std::string::npos;
}

engine::DateTime LeaguesService::Now() const { return LLUtilities::ServerDateTime::Now(); }

// --- Switches ------------------------------------------------------------------

bool LeaguesService::IsKillSwitchActive() const { return CurrentLeagueRecord().killSwitch; }

// Reaching the level is enough: with xpLevelToUnlock at 12, a player of level 12 is in and one of
// level 11 is not.
bool LeaguesService::IsUnlocked() const { return PlayerExperience::PL() >= CurrentLeagueRecord().xpLevelToUnlock; }

// The gate for posting, level picks and the main screens. status_ is also changed on the device,
// by OnWeekCountdownEnded, ShowLLStatus and ApplyLeagueRewardGift, so this can turn false with no
// new status from the back end.
bool LeaguesService::IsRunning() {
  return loaded_ && !IsKillSwitchActive() && IsUnlocked() && status_.Is(LeaderboardStatus::Running);
}

// Wider than IsRunning: every status but Stopped passes, so a week whose places are being counted
// is active though it no longer runs.
bool LeaguesService::IsActive() {
  return loaded_ && !IsKillSwitchActive() && IsUnlocked() && !status_.Is(LeaderboardStatus::Stopped);
}

// Logs just the first reason that applies. The week's status is left out on purpose of this test's
// callers: the status itself is fetched through the gateway, so asking for a running week here
// would keep the first status from being requested.
bool LeaguesService::ApiAvailable() const {
  if (!loaded_) {
    engine::Log::Warning("Leagues leaderboard : the league list is not loaded");
    return false;
  }
  if (IsKillSwitchActive()) {
    engine::Log::Warning("Leagues leaderboard kill Switch activated");
    return false;
  }
  if (!IsUnlocked()) {
    engine::Log::Warning("Leagues leaderboard is not unlocked!");
    return false;
  }
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Warning("Leagues leaderboard : Player is offline");
    return false;
  }
  return true;
}

// On failure the message holds a localisation key that ShowCannotOpen can show; on success it is
// empty. A missing player id and a server time not yet set share "LB_retry", since a later attempt
// can pass both.
bool LeaguesService::IsPlayerLoggedIn(std::string& message) {
  message.clear();
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    message = "noInternetConnection";
    return false;
  }
  if (gateway_.PlayerId().empty() || !LLUtilities::ServerDateTime::IsServerTimeSet()) {
    message = "LB_retry";
    return false;
  }
  return true;
}

// --- The data ----------------------------------------------------------------------

void LeaguesService::InitializeDependencies() { RegisterLeagueHandlers(); }

// The two files fail separately. Without the league list loaded_ is false and the league stays
// closed; without the reward list the league still runs, but with no bands. A failed read also
// clears what an earlier call had loaded, so old rows are not mixed with a failed state.
void LeaguesService::LoadData() {
  std::string why;
  const std::string text = Utilities::BasicUtilities::ReadTextFile(kLeagueDataFile, true);
  if (std::optional<LeaguesData> data = LeaguesData::Read(text, why)) {
    leagueData_ = std::move(*data);
    loaded_ = true;
  } else {
    leagueData_ = {};
    loaded_ = false;
    engine::Log::Error(std::string("[Leagues] The league list \"") + kLeagueDataFile + "\" does not read (" + why +
                       "); the league stays closed");
  }
  const std::string rewards = Utilities::BasicUtilities::ReadTextFile(kLeagueRewardDataFile, true);
  if (std::optional<LeagueRewardData> data = LeagueRewardData::Read(rewards, why)) {
    rewardData_ = std::move(*data);
  } else {
    rewardData_ = {};
    engine::Log::Error(std::string("[Leagues] The league rewards \"") + kLeagueRewardDataFile + "\" do not read (" +
                       why + "); no place pays");
  }
  engine::Log::Info(
      "Leagues Data version : " + kLeagueDataVersionKey.GetString(kDefaultFileVersion) +
      "  ::::  Leagues rewards data version : " + kLeagueRewardDataVersionKey.GetString(kDefaultFileVersion));
}

// Gives a copy parsed from the saved key, so a change counts only after SaveRecord. Empty or
// unreadable text gives a default record.
LeaderboardData LeaguesService::Record() {
  const std::string text = kLeagueRecordKey.GetString();
  if (text.empty()) return {};
  std::optional<LeaderboardData> record = engine::FromJson<LeaderboardData>(text);
  if (!record) {
    engine::Log::Error("[Leagues] The saved league record does not read; a fresh one is used");
    return {};
  }
  return *record;
}

void LeaguesService::SaveRecord(const LeaderboardData& record) { kLeagueRecordKey.SetString(engine::ToJson(record)); }

// Three sources can name the league: the player info wins, then the fetched bucket, then the saved
// record. The result is clamped to the list, so with five rows 0 becomes 1 and 9 becomes 5. An
// empty list counts as one row and gives 1.
int LeaguesService::LeagueId() const {
  int id = Record().LeagueId;
  if (playerInfo_)
    id = playerInfo_->leagueInfo.id;
  else if (bucket_)
    id = bucket_->leagueProfile.leagueId;
  const int rows = std::max<int>(1, static_cast<int>(leagueData_.LeagueData.size()));
  return std::clamp(id, 1, rows);
}

// LeagueId is clamped to at least 1 and at most the number of rows, so the index stays in range
// once the list is known not to be empty.
const LeagueRow& LeaguesService::CurrentLeagueData() const {
  if (leagueData_.LeagueData.empty()) return FallbackRow();
  return leagueData_.LeagueData[static_cast<size_t>(LeagueId() - 1)];
}

int LeaguesService::QuestStarsCollected() const { return kQuestStarsKey.GetInt(0); }
int LeaguesService::LeaderboardStarCount() const { return kStarCountKey.GetInt(0); }

// The quest is measured against the current league's row, so the same number of stars can complete
// it in one league and fall short in another.
bool LeaguesService::IsEntryQuestCompleted() { return QuestStarsCollected() >= CurrentLeagueData().EntryQuestAmount; }

// Lifts the quest count to the full amount once; the flag then makes later calls do nothing until
// ResetLeaderboard clears it. ValidatePlayerData calls it when the board already shows a score for
// the player.
void LeaguesService::SetStarQuestAsCompleted() {
  if (!kCheckedForStarQuestKey.GetFlag()) {
    engine::Log::Info("Setting star quest as completed!");
    kQuestStarsKey.SetInt(CurrentLeagueData().EntryQuestAmount);
  }
  kCheckedForStarQuestKey.SetFlag(true);
}

std::string LeaguesService::DisplayName() { return kDisplayNameKey.GetString(); }

// The name lives in its own key and in the saved record. Both are written here, so the record
// carries the name that DisplayName returns.
void LeaguesService::set_DisplayName(const std::string& name) {
  kDisplayNameKey.SetString(name);
  LeaderboardData record = Record();
  record.DisplayName = name;
  SaveRecord(record);
}

// The name is taken from its own key and overrides the one in the record, so the text handed out
// agrees with DisplayName.
std::optional<std::string> LeaguesService::LeagueLeaderboardData() {
  LeaderboardData record = Record();
  record.DisplayName = DisplayName();
  return engine::ToJson(record);
}

// Text that does not parse changes nothing. Otherwise the record is saved before
// LoadCitiesUnlocked runs, because that method reads the saved record and adds the cities already
// open on this device.
void LeaguesService::set_LeagueLeaderboardData(const std::string& json) {
  std::optional<LeaderboardData> record = engine::FromJson<LeaderboardData>(json);
  if (!record) {
    engine::Log::Error("[Leagues] The restored league record does not read; the held one stays");
    return;
  }
  SaveRecord(*record);
  kDisplayNameKey.SetString(record->DisplayName);
  LoadCitiesUnlocked();
}

// These accessors reach the three places a league id is kept. The player info and the bucket exist
// only after a fetch: until then their getters give nothing and their setters do nothing, while
// the saved record can always be written.
std::optional<int> LeaguesService::PlayerInfoLeagueId() {
  if (!playerInfo_) return std::nullopt;
  return playerInfo_->leagueInfo.id;
}
void LeaguesService::set_PlayerInfoLeagueId(int id) {
  if (playerInfo_) playerInfo_->leagueInfo.id = id;
}
std::optional<int> LeaguesService::LeaderboardDataLeagueId() {
  if (!bucket_) return std::nullopt;
  return bucket_->leagueProfile.leagueId;
}
void LeaguesService::set_LeaderboardDataLeagueId(int id) {
  if (bucket_) bucket_->leagueProfile.leagueId = id;
}
std::optional<int> LeaguesService::LeagueLeaderboardDataLeagueId() { return Record().LeagueId; }
void LeaguesService::set_LeagueLeaderboardDataLeagueId(int id) {
  LeaderboardData record = Record();
  record.LeagueId = id;
  SaveRecord(record);
}

// The week's result waiting to be paid stays: a demotion or a reset of the
// week must not take a reward the player has not had (the claim clears it).
void LeaguesService::ResetLeaderboard() {
  // Must come before the counters are cleared: the check reads the quest stars, and after the
  // reset a completed quest could be reported as failed.
  if (!IsEntryQuestCompleted()) analytics_.FireLeaderboardEntryQuestEvent(EntryQuestState::complete, "fail");
  kQuestStarsKey.SetInt(0);
  kCheckedForStarQuestKey.SetFlag(false);
  kStarCountKey.SetInt(0);
}

// Empty means that no result waits or that the saved text cannot be read; the log tells the two
// apart. Reading does not remove the result, so it can be shown first and claimed later.
std::optional<PlayerToPromoteDemote> LeaguesService::PendingResult() const {
  const std::string text = kRewardDataKey.GetString();
  engine::Log::Info("LLDependencies.LeaderboardManager.RewardData  : " + text);
  if (text.empty()) return std::nullopt;
  std::optional<PlayerToPromoteDemote> record = engine::FromJson<PlayerToPromoteDemote>(text);
  if (!record) engine::Log::Error("[Leagues] The saved week's result does not read; it is kept as it is");
  return record;
}

// Bars are put round both the list and the number so that only whole entries match. With "100|200"
// saved, the search runs over "|100|200|": 100 is found as "|100|", while 10 looks for "|10|" and
// is not.
bool LeaguesService::IsWeekPaid(int64_t leagueStartTime) {
  const std::string paid = "|" + kPaidWeeksKey.GetString() + "|";
  return paid.find("|" + std::to_string(leagueStartTime) + "|") != std::string::npos;
}

// Settles the waiting result: it marks the week paid, pays the band, reports the result, moves the
// player to the next league and resets the week's counters. False means that nothing waited or
// that the player is not logged in; in the second case the result stays. True also covers a rank
// that earns nothing.
bool LeaguesService::ClaimLeagueReward() {
  const std::optional<PlayerToPromoteDemote> result = PendingResult();
  if (!result) return false;
  std::string message;
  if (!IsPlayerLoggedIn(message)) {
    engine::Log::Warning("[Leagues] The week's reward waits: " + message);
    return false;
  }
  // A report without giveRewards, or a rank no band covers, leaves this null. The week is still
  // settled below, just without a payment.
  const RewardBand* band =
      result->giveRewards ? rewardData_.BandFor(static_cast<int>(result->currentLeagueId), result->rank) : nullptr;
  // The week is recorded as paid with the payment, so a kill between the two
  // cannot pay it twice.
  const std::string paid = kPaidWeeksKey.GetString();
  kPaidWeeksKey.SetString((paid.empty() ? "" : paid + "|") + std::to_string(result->leagueStartTime));
  kRewardDataKey.Delete();
  if (band) {
    const std::string name = "League" + std::to_string(result->currentLeagueId);
    contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
    const contracts::CurrencySource source{"Leaderboard_rank_reward", name};
    // Amounts of zero are not added to the wallet, but the report after the two lines gets both
    // numbers, zeros included.
    if (band->Gems > 0) wallet.Add(contracts::Currency::Gems, band->Gems, source);
    if (band->Coins > 0) wallet.Add(contracts::Currency::Coins, band->Coins, source);
    wallet.ReportSourced(band->Coins, band->Gems, source);
  } else {
    engine::Log::Info("[Leagues] Rank " + std::to_string(result->rank) + " of league " +
                      std::to_string(result->currentLeagueId) + " earns no reward");
  }
  const int league = static_cast<int>(result->currentLeagueId);
  // A nextLeagueId of 0 or less means that the league does not change: a result for league 4 with
  // next 0 is reported as 4 to 4, and the block further down leaves the ids alone.
  const int nextLeague = result->nextLeagueId > 0 ? static_cast<int>(result->nextLeagueId) : league;
  analytics_.FireLeaderboardCompleted(result->rank, static_cast<int>(result->score), LeagueNameOf(leagueData_, league),
                                      LeagueNameOf(leagueData_, nextLeague), BracketFor(league, nextLeague));
  analytics_.TrackLeaderboardStatus(LbStatus::Completed, LeagueNameOf(leagueData_, league),
                                    static_cast<int>(result->score));
  // All the stored ids are moved together because LeagueId takes the first source it finds. With
  // just the record changed, a held player info would go on naming the old league.
  if (result->nextLeagueId > 0) {
    const int next = static_cast<int>(result->nextLeagueId);
    set_LeagueLeaderboardDataLeagueId(next);
    set_PlayerInfoLeagueId(next);
    set_LeaderboardDataLeagueId(next);
  }
  // The counters go only after the result has been reported, and the save that follows writes the
  // paid mark, the removed result, the new league and the cleared counters together. The status is
  // asked for last, once the device holds the new state.
  ResetLeaderboard();
  engine::PlayerPrefs::Save();
  GetLeaderboardStatus();
  return true;
}

// Takes a gift from the inbox. True means that the gift is done with, even when it pays nothing;
// false leaves it to come back later. A report is only stored here, and ClaimLeagueReward pays it,
// while a gift with an "entry" object is paid by ApplyEntryRewardGift.
bool LeaguesService::ApplyLeagueRewardGift(const std::string& giftJson) {
  engine::JsonNode gift;
  const engine::JsonNode* report = nullptr;
  if (engine::JsonNode::TryParse(giftJson, gift) && gift.IsObject()) {
    // An "entry" object decides the kind of the gift, so a gift that had both an entry and a
    // report would be handled as an entry reward.
    if (const engine::JsonNode* entry = gift.Find("entry"); entry && entry->IsObject())
      return ApplyEntryRewardGift(*entry);
    report = gift.Find("report");
  }
  std::optional<PlayerToPromoteDemote> result =
      report && report->IsObject() ? Read<PlayerToPromoteDemote>(*report) : std::nullopt;
  if (!result) {
    // Nothing in it can ever pay; taking it keeps it from coming back.
    engine::Log::Error("[Leagues] A league reward gift carries no report; nothing is paid: " + giftJson);
    return true;
  }
  // Without an id it cannot be told whose report this is, so the gift waits. Going on to the
  // comparison would take it for another player's and use it up.
  const std::string own = OwnPlayerId();
  if (own.empty()) {
    engine::Log::Warning("[Leagues] A league reward waits: the player is not logged in");
    return false;
  }
  if (result->playerId != own) {
    engine::Log::Error("[Leagues] A league report for another player (" + result->playerId + ") pays nothing");
    return true;
  }
  // The same week can arrive again after its claim has removed the waiting result, so the list of
  // paid weeks is needed besides the check of the waiting one.
  if (IsWeekPaid(result->leagueStartTime)) {
    engine::Log::Warning("[Leagues] The week of " + std::to_string(result->leagueStartTime) +
                         " was paid already; its report pays nothing");
    return true;
  }
  if (std::optional<PlayerToPromoteDemote> pending = PendingResult()) {
    // A second copy of the report already held is taken without effect. One for another week has
    // to wait, as there is room for a single result and storing it would overwrite the first.
    if (pending->leagueStartTime == result->leagueStartTime) return true;
    engine::Log::Info("[Leagues] Another week's result waits to be paid; this one waits in the inbox");
    return false;
  }
  // Stored before the signals and the offer below, because OfferPendingResult looks for the result
  // in this key and would find none.
  kRewardDataKey.SetString(engine::ToJson(*result));
  // The week is over on the device: the screens show between-weeks until the
  // back end's next status.
  status_.status = static_cast<int32_t>(LeaderboardStatus::ReadyToScheduleNextLeaderboard);
  // With a start time of 0 the icon sees no start ahead and ShowNotice starts no countdown, so the
  // dates of the finished week are not shown as those of a coming one.
  status_.startTime = 0;
  leaderboardEnded_.Invoke();
  statusUpdated_.Invoke();
  OfferPendingResult();
  return true;
}

// Looks in three places in order: the panel already known, one placed in the scene, then a newly
// made one. Board and EntryPopup follow the same steps. The loop returns on its first turn, so the
// first panel found is the one used.
ui::LeagueResultPanel* LeaguesService::ResultPanel() {
  if (ui::LeagueResultPanel* panel = resultPanel_.get()) return panel;
  // The menu scene holds one with its queue entry (leagueviews).
  for (ui::LeagueResultPanel* placed : engine::FindObjectsOfType<ui::LeagueResultPanel>(true)) {
    resultPanel_ = placed;
    return placed;
  }
  engine::GameObject* made = MakeScreen(PopupItemList::LeaderboardRewardPopup, ui::kResultPanelName);
  ui::LeagueResultPanel* panel = made ? made->GetComponent<ui::LeagueResultPanel>() : nullptr;
  if (!panel) {
    engine::Log::Error("[Leagues] The result panel could not be made; the result waits");
    return nullptr;
  }
  // A new panel starts hidden, since making it must not show it; its turn comes from the popup
  // queue.
  made->SetActive(false);
  resultPanel_ = panel;
  return panel;
}

// Can be called at any time: it does nothing off the city selection, with no result waiting or
// with the panel already up. SetLevel calls it again later, so a result that arrives during a
// level is offered after it.
void LeaguesService::OfferPendingResult() {
  if (!IsOnCitySelection() || !PendingResult()) return;
  ui::LeagueResultPanel* panel = ResultPanel();
  if (!panel || panel->IsShown()) return;
  // The queue gives the panel its turn on the city map.
  events::kit::QueueEntryOf(panel->gameObject(), PopupItemList::LeaderboardRewardPopup);
  PopUpManager::set_IsLeaderboardRewardForUser(true);
  contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
}

// Shows the waiting result without paying it; the payment follows when ClaimShownLeagueResult
// handles the tap. With no result or in another scene it does nothing, and the result stays saved.
void LeaguesService::ShowLLStatus() {
  const std::optional<PlayerToPromoteDemote> result = PendingResult();
  if (!result || !IsOnCitySelection()) return;
  ui::LeagueResultPanel* panel = ResultPanel();
  if (!panel) return;
  const ui::LeaderboardPlayerStatus kind = ui::StatusOf(*result, static_cast<int>(leagueData_.LeagueData.size()));
  // The rank takes the place of "$" in the text, so rank 3 reads as "#3".
  const std::string info =
      Localization::ReplaceLocalizeWithArabicFix(ui::TextKeyOf(kind), "$", "#" + std::to_string(result->rank));
  // This choice of band must match the one in ClaimLeagueReward, or the panel would promise
  // amounts that differ from those paid.
  const RewardBand* band =
      result->giveRewards ? rewardData_.BandFor(static_cast<int>(result->currentLeagueId), result->rank) : nullptr;
  panel->ShowStatus(info, band ? band->Gems : 0, band ? band->Coins : 0);
  switch (kind) {
    case ui::LeaderboardPlayerStatus::promoted:
      PlayLbSFX(LbSoundState::LeaguePromoation);
      break;
    case ui::LeaderboardPlayerStatus::demoted:
      PlayLbSFX(LbSoundState::LeagueDemotion);
      break;
    case ui::LeaderboardPlayerStatus::topped:
      PlayLbSFX(LbSoundState::TopLeagueStay);
      break;
    case ui::LeaderboardPlayerStatus::current:
      PlayLbSFX(LbSoundState::StayingAnimation);
      break;
  }
  // Shown, the week is over on the device until the back end's next week.
  receivedRewardInSession_ = true;
  // The status moves on so that IsRunning turns false and no more stars are posted to the finished
  // week. receivedRewardInSession_, set just above, is handed to the validity check in
  // ApplyStatus, which judges later statuses with it.
  status_.status = static_cast<int32_t>(LeaderboardStatus::NextLeaderboardScheduled);
  status_.startTime = 0;
  // This closes the other league screens and redraws the icon through the handler set in the
  // constructor, which does not touch the result panel just shown.
  leaderboardEnded_.Invoke();
}

// True while one of the league's own screens is up. A new league screen has to be added here as
// well as to CloseLeagueScreen, or callers would take the view for free while it is open.
bool LeaguesService::IsPopupEnabled() {
  ui::LeagueResultPanel* panel = resultPanel_.get();
  ui::LeagueBoard* board = board_.get();
  ui::LeagueEntryPopup* entry = entryPopup_.get();
  return (panel && panel->IsShown()) || (board && board->IsShown()) || (entry && entry->IsShown()) ||
         NoticeShown() != nullptr || InfoShown() != nullptr || NameInputShown() != nullptr ||
         RewardScreenShown() != nullptr;
}

ui::LeagueInfoScreen* LeaguesService::InfoShown() const {
  ui::LeagueInfoScreen* info = info_.get();
  return info && info->IsShown() ? info : nullptr;
}

// Opens the information screen or, when it is already open, moves it on by a step. If the player
// cannot go online, an open one is hidden and the notice tells why.
void LeaguesService::ShowInfoScreen(bool showLeague) {
  if (!CheckPlayerOnline(true)) {
    if (ui::LeagueInfoScreen* info = info_.get()) info->Hide();
    return;
  }
  ui::LeagueInfoScreen* info = info_.get();
  if (!info) {
    engine::GameObject* made = engine::Instantiate(ui::kInfoScreenName);
    info = made ? made->GetComponent<ui::LeagueInfoScreen>() : nullptr;
    if (!info) {
      engine::Log::Error("[Leagues] The league's information could not be made");
      return;
    }
    info_ = info;
  }
  if (!Global::isLeaderboardInfoShowed()) Global::set_isLeaderboardInfoShowed(true);
  // The league names are set only on opening, so stepping through an open screen does not rebuild
  // them. playerRow is an index: with rows numbered 1 to 5 and the player in league 3 it is 2, and
  // it stays -1 when no row matches.
  if (!info->IsShown()) {
    std::vector<std::string> names;
    int playerRow = -1;
    for (const LeagueRow& row : leagueData_.LeagueData) {
      if (row.LeagueNo == LeagueId()) playerRow = static_cast<int>(names.size());
      names.push_back(Localization::Get("LL_LeagueName") + " " + std::to_string(row.LeagueNo));
    }
    info->SetLeagues(names, playerRow);
  }
  info->Step(showLeague);
  PlayLbSFX(LbSoundState::ButtonTap);
}

ui::LeagueNoticePopup* LeaguesService::NoticeShown() const {
  ui::LeagueNoticePopup* notice = notice_.get();
  return notice && notice->IsShown() ? notice : nullptr;
}

// The common gate of the league's screens. Success has no side effect; a refusal is logged and,
// with showPopup, shown to the player. Callers therefore just return on false.
bool LeaguesService::CheckPlayerOnline(bool showPopup) {
  std::string why;
  if (IsPlayerLoggedIn(why)) return true;
  Log("The league cannot open: " + why);
  if (showPopup) ShowCannotOpen(why);
  return false;
}

// Decides what a tap on the icon opens. The order of the checks matters: ApiAvailable refuses a
// locked player, so waiting for a status before telling about the lock could leave the tap without
// an answer.
void LeaguesService::OnIconClick() {
  if (!CheckPlayerOnline(true)) return;
  if (!IsUnlocked()) return ShowNotice(ui::LeagueNotice::Locked);
  // Until a valid status has been applied, status_ says nothing about the week, so the tap is
  // ignored.
  if (!hasStatus_) return;
  switch (static_cast<LeaderboardStatus>(status_.status)) {
    case LeaderboardStatus::Running:
      // A completed entry quest leads to the board; until then the popup with the quest's progress
      // opens.
      if (IsEntryQuestCompleted()) return OpenMainScreenPopup();
      return OpenEntryscreenPopup();
    case LeaderboardStatus::Ended:
    case LeaderboardStatus::CalculatingPositions:
    case LeaderboardStatus::ReadyToDistributeRewards:
    case LeaderboardStatus::ReadyToCalculatePromoteDemote:
    case LeaderboardStatus::CalculatingPromotionDemotion:
    case LeaderboardStatus::ReadyToPromteDemote:
      // Among these is CalculatingPositions, which OnWeekCountdownEnded also sets on the device,
      // so a tap just after the week's end gets this notice without waiting for the back end.
      return ShowNotice(ui::LeagueNotice::ResultsPending);
    case LeaderboardStatus::Stopped:
    case LeaderboardStatus::ReadyToScheduleNextLeaderboard:
    case LeaderboardStatus::NextLeaderboardScheduled:
      return ShowNotice(ui::LeagueNotice::Announcement);
    default:
      // The back end is busy with the week: nothing to tell yet.
      return;
  }
}

// One popup serves all the notices: it is made at first need and then reused, so whoever shows a
// new text has to stop the countdown of the one before.
ui::LeagueNoticePopup* LeaguesService::Notice() {
  if (ui::LeagueNoticePopup* notice = notice_.get()) return notice;
  engine::GameObject* made = engine::Instantiate(ui::kNoticePopupName);
  ui::LeagueNoticePopup* notice = made ? made->GetComponent<ui::LeagueNoticePopup>() : nullptr;
  if (!notice) {
    engine::Log::Error("[Leagues] The league's notice could not be made");
    return nullptr;
  }
  notice_ = notice;
  return notice;
}

void LeaguesService::ShowCannotOpen(const std::string& messageKey) {
  ui::LeagueNoticePopup* notice = Notice();
  if (!notice) return;
  // A countdown left from an earlier notice would go on running on the reused popup and, at its
  // end, replace this message with the announcement's text.
  CountDown(noticeCountdown_, nullptr);
  notice->Show(ui::LeagueNotice::CannotOpen, {}, Localization::GetWithArabicFix(messageKey));
}

void LeaguesService::ShowNotice(ui::LeagueNotice kind) {
  ui::LeagueNoticePopup* notice = Notice();
  if (!notice) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  CountDown(noticeCountdown_, nullptr);
  // Only the locked, announcement and results-pending notices come through here. CannotOpen has no
  // header and goes through ShowCannotOpen.
  const char* header = kind == ui::LeagueNotice::Locked         ? "LL_LockedHeader"
                       : kind == ui::LeagueNotice::Announcement ? "LL_AnnouncementHeader"
                                                                : "LL_ResultsPendingHeader";
  if (kind == ui::LeagueNotice::Locked) {
    notice->Show(kind, Localization::Get(header),
                 Localization::ReplaceLocalizeWithArabicFix("LL_LockedText2", "$",
                                                            std::to_string(CurrentLeagueRecord().xpLevelToUnlock)));
    return;
  }
  notice->Show(kind, Localization::Get(header), Localization::Get("LL_announcementtext2"));
  // The announcement counts down to the next week's start, the counting
  // notice to the end of the back end's count; with no such date ahead the
  // league is "coming soon".
  const bool announcement = kind == ui::LeagueNotice::Announcement;
  // Take start 100 and end 200 with the time at 150. An announcement would count to 100, which is
  // past, so its plain text stays; a results notice counts to 200 and has 50 left. A start time of
  // 0 or an end not after the start also keeps the plain text.
  const engine::DateTime start = status_.GetStartDate();
  const engine::DateTime end = status_.GetEndDate();
  const engine::DateTime until = announcement ? start : end;
  if (status_.startTime == 0 || !(start < end) || !(Now() < until)) return;
  notice->SetInfo(Localization::Get("LL_announcementtext1"), "");
  // The countdown may end after the popup is gone, so its end holds a reference that is tested and
  // not the bare pointer.
  engine::Ref<ui::LeagueNoticePopup> shown(notice);
  CountDown(
      noticeCountdown_, notice->timer.get(),
      [shown] {
        if (ui::LeagueNoticePopup* popup = shown.get()) popup->SetInfo(Localization::Get("LL_announcementtext2"), {});
      },
      until, announcement ? &ui::LeagueStartCountdown : &ui::LeagueCountdown);
}

// --- The HUD icon and the main screen --------------------------------------------

engine::GameObject* LeaguesService::FindLeaderboardIcon() {
  // Gives the first icon found in the loaded scene, inactive ones included, or null where there is
  // none.
  for (ui::LeagueIcon* icon : engine::FindObjectsOfType<ui::LeagueIcon>(true)) return icon->gameObject();
  return nullptr;
}

// Redraws the icon from the present state. It gathers the facts, lets IconLookFor choose the look
// and then sets the countdown to match. It can run as often as wanted, since CountDown replaces
// the alarm already held.
void LeaguesService::EnableIcon() {
  engine::GameObject* iconObject = FindLeaderboardIcon();
  ui::LeagueIcon* icon = iconObject ? iconObject->GetComponent<ui::LeagueIcon>() : nullptr;
  if (!icon) return;
  // The icon stands on the maps only: a level, the pause menu, the result and
  // the exterior screen hide it.
  const MenuSystem* menu = MenuSystem::instance();
  // Without a menu system the state is taken as the city selection, so the icon counts as standing
  // on a map.
  const StateID state = menu ? menu->CurrentStateID() : StateID::CitySelectionState;
  ui::LeagueIconFacts facts;
  // A league list that did not load is treated like the kill switch, so the icon needs no look of
  // its own for it.
  facts.killSwitch = !loaded_ || IsKillSwitchActive();
  facts.onMap = state == StateID::CitySelectionState || state == StateID::LevelSelectionState;
  facts.internet = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  facts.signedIn = !gateway_.PlayerId().empty();
  facts.hasStatus = hasStatus_;
  facts.unlocked = IsUnlocked();
  facts.status = status_.status;
  // A start time of 0 means that no date is known, so it must not be read as a date; only a start
  // still to come counts.
  facts.startAhead = status_.startTime != 0 && Now() < status_.GetStartDate();
  const ui::LeagueIconLook look = ui::IconLookFor(facts);
  icon->ShowLook(look);
  // The alarm can end after this service is gone. The callbacks test this weak pointer before they
  // use this, and it expires together with alive_.
  auto alive = std::weak_ptr<char>(alive_);
  switch (look) {
    case ui::LeagueIconLook::Running:
      // The time left counts down each second; the week's end on it ends the
      // week on the device.
      CountDown(iconCountdown_, icon->activeTimer.get(), [alive, this] {
        if (!alive.expired()) OnWeekCountdownEnded();
      });
      break;
    case ui::LeagueIconLook::StartsIn:
      // At the next week's start the back end tells what runs.
      CountDown(
          iconCountdown_, icon->announcementTimer.get(),
          [alive, this] {
            if (!alive.expired()) GetLeaderboardStatus();
          },
          status_.GetStartDate(), &ui::LeagueStartCountdown);
      break;
    // These two looks leave a running countdown as it is. The remaining looks fall to the default,
    // which cancels it so that its end cannot act on a week no longer shown.
    case ui::LeagueIconLook::KeepParts:
    case ui::LeagueIconLook::Unchanged:
      break;
    default:
      CountDown(iconCountdown_, nullptr);
  }
}

// Gives -1 for a missing icon or one without a star trail, so the caller can tell that there is no
// animation to wait for.
int LeaguesService::StarAnimationLevel(engine::GameObject* icon) {
  if (!icon || !icon->GetComponent<ui::LeagueStarTrail>()) return -1;
  return levelNumberforLbAnimation_;
}

void LeaguesService::EnableStarAnimation(engine::GameObject* icon, engine::Transform* from, float time) {
  ui::LeagueStarTrail* trail = icon ? icon->GetComponent<ui::LeagueStarTrail>() : nullptr;
  if (!trail || !from) return;
  std::string why;
  if (!IsPlayerLoggedIn(why)) {
    Log("The star trail waits: " + why);
    return;
  }
  // The count goes back to 0 only when the trail reports that it flew. A refused flight, or a
  // return further up, keeps the stars for a later call.
  if (starCount_ <= 0) return;
  // A trail flies once a post.
  if (trail->Fly(from->gameObject(), starCount_, time)) starCount_ = 0;
}

// Ends the week on the device when the icon's countdown runs out. The first check drops a late
// alarm: when a result gift or a new status has already moved the week on, nothing is overwritten.
void LeaguesService::OnWeekCountdownEnded() {
  if (!status_.Is(LeaderboardStatus::Running)) return;
  engine::Log::Info("[Leagues] The week's countdown ended; the places are being counted");
  // From here IsRunning is false, so stars won while the places are counted are not posted. Both
  // signals follow the change because their handlers read status_.
  status_.status = static_cast<int32_t>(LeaderboardStatus::CalculatingPositions);
  status_.startTime = 0;
  statusUpdated_.Invoke();
  leaderboardEnded_.Invoke();
  // Asked, the back end ends the week; the result it sends to the inbox is
  // read at once, so a week that ends while the game runs shows its result
  // in this session (a back end still counting sends it later: the city
  // map's next inbox read takes it then).
  AskStatus([this](bool ok) {
    // The inbox is read only after an answered request, and not when a result already waits, since
    // a second one could not be stored beside it.
    if (!ok || PendingResult()) return;
    contracts::Get<contracts::CloudSave>().FetchInboxData();
  });
}

// Runs one countdown on a text. Every countdown has its own alarm member, passed as the first
// argument. A null text only stops it, and without until it runs to the end date of status_.
void LeaguesService::CountDown(std::shared_ptr<Utilities::Scheduler::AlarmInstance>& alarm, engine::ui::Text* text,
                               std::function<void()> onEnd, std::optional<engine::DateTime> until,
                               std::string (*format)(int64_t)) {
  // The old alarm goes first. If it lived on beside the new one, it would keep ticking and its end
  // would still run.
  if (alarm) alarm->DeleteAlarm();
  alarm.reset();
  if (!text) return;
  const engine::DateTime end = until.value_or(status_.GetEndDate());
  // The text is written at once, so it does not show an old value until the alarm's first tick.
  // The difference is in milliseconds, the same unit the ticks pass to format.
  text->set_text(format(LLUtilities::DateTimeUtilities::GetUnixStyleTime(end) -
                        LLUtilities::DateTimeUtilities::GetUnixStyleTime(Now())));
  engine::Ref<engine::ui::Text> target(text);
  alarm = Utilities::Scheduler::Schedule(
      Utilities::Scheduler::AlarmNow(), end,
      [target, format](engine::TimeSpan left) {
        if (engine::ui::Text* shown = target.get())
          shown->set_text(format(static_cast<int64_t>(left.TotalMilliseconds())));
      },
      {}, std::move(onEnd), 1.0f);
}

// Gives the board without showing it, and null when it cannot be made. FillBoard reads board_
// directly, so refreshing a board does not create one.
ui::LeagueBoard* LeaguesService::Board() {
  if (ui::LeagueBoard* board = board_.get()) return board;
  for (ui::LeagueBoard* placed : engine::FindObjectsOfType<ui::LeagueBoard>(true)) {
    board_ = placed;
    return placed;
  }
  engine::GameObject* made = MakeScreen(PopupItemList::LeaderboardStartPopup, ui::kBoardName);
  ui::LeagueBoard* board = made ? made->GetComponent<ui::LeagueBoard>() : nullptr;
  if (!board) {
    engine::Log::Error("[Leagues] The league's main screen could not be made");
    return nullptr;
  }
  made->SetActive(false);
  board_ = board;
  return board;
}

// Searched for on each call and not remembered. A scene without this part gives null, and the
// callers then do nothing.
ui::LeagueLevelComplete* LeaguesService::LevelCompletePart() {
  for (ui::LeagueLevelComplete* part : engine::FindObjectsOfType<ui::LeagueLevelComplete>(true)) return part;
  return nullptr;
}

void LeaguesService::ShowLeaderBoardLevelCompleteScreen() {
  if (ui::LeagueLevelComplete* part = LevelCompletePart())
    part->ShowLeaderBoardLevelCompleteScreen(Localization::Get("LL_LeagueName") + " " + std::to_string(LeagueId()));
}

void LeaguesService::ShowCommonLevelcomplete() {
  if (ui::LeagueLevelComplete* part = LevelCompletePart()) part->ShowCommonLevelcomplete();
}

// The level's goal popup of the level scene, when it has one.
static ui::LeagueLevelGoalPopup* GoalPopup() {
  for (ui::LeagueLevelGoalPopup* popup : engine::FindObjectsOfType<ui::LeagueLevelGoalPopup>(true)) return popup;
  return nullptr;
}

// --- The league level's extra-time offer (the level scene's) ---------------------------

bool LeaguesService::HasExtraTimeBooster() { return LeagueExtraTimeOffer::InScene() != nullptr; }

// These calls pass on to the extra-time offer of the loaded scene. Where there is none the actions
// do nothing and the getters give null, so callers need no check before them.
void LeaguesService::EnableExtratimeBooster(int stars) {
  if (LeagueExtraTimeOffer* offer = LeagueExtraTimeOffer::InScene()) offer->EnableExtratimeBooster(stars);
}

void LeaguesService::DisableExtratimeBooster() {
  if (LeagueExtraTimeOffer* offer = LeagueExtraTimeOffer::InScene()) offer->DisableExtratimeBooster();
}

void LeaguesService::DisableQuitePopup() {
  if (LeagueExtraTimeOffer* offer = LeagueExtraTimeOffer::InScene()) offer->DisableQuitePopup();
}

engine::GameObject* LeaguesService::ExtraTimeboosterPopup() {
  LeagueExtraTimeOffer* offer = LeagueExtraTimeOffer::InScene();
  return offer ? offer->ExtraTimeboosterPopup.get() : nullptr;
}

engine::GameObject* LeaguesService::QuitPopup() {
  LeagueExtraTimeOffer* offer = LeagueExtraTimeOffer::InScene();
  return offer ? offer->QuitPopup.get() : nullptr;
}

void LeaguesService::SetgoalPopupForLB() {
  ui::LeagueLevelGoalPopup* popup = GoalPopup();
  if (!popup) {
    engine::Log::Warning("[Leagues] The level has no league goal popup");
    return;
  }
  const bool arabic = Global::oldLanguageSelected() == "Arabic";
  std::string level = Localization::Get("level") + " " + std::to_string(Global::levelNumber);
  // The joined text is converted and not just the word, because the order of word and number
  // matters in a right-to-left script.
  if (arabic) level = Localization::ArabicFix(level, false);
  popup->Show(level, std::to_string(LevelData::levelTarget[0]),
              Localization::Get("LL_LeagueName") + " " + std::to_string(LeagueId()), arabic);
}

void LeaguesService::DisableLbGoalPopUp() {
  if (ui::LeagueLevelGoalPopup* popup = GoalPopup()) popup->Disable();
}

void LeaguesService::SetLevelCompleteStar(int starCount) {
  if (ui::LeagueLevelComplete* part = LevelCompletePart()) part->SetLevelCompleteStar(starCount);
}

// Redraws the open board from bucket_. It is called on opening, after a fetch and when a picture
// arrives, so it returns early when the board is closed and must not depend on which of these came
// first.
void LeaguesService::FillBoard() {
  ui::LeagueBoard* board = board_.get();
  if (!board || !board->IsShown()) return;
  const std::string name = Localization::Get("LL_LeagueName") + " " + std::to_string(CurrentLeagueData().LeagueNo);
  std::vector<ui::BoardRow> rows =
      bucket_ ? ui::BoardRowsOf(*bucket_, OwnPlayerId(), &rewardData_, LeagueId()) : std::vector<ui::BoardRow>{};
  // A player who has not chosen a name yet reads as "You".
  for (ui::BoardRow& row : rows)
    if (row.own && row.name.empty()) row.name = Localization::Get("LL_You");
  // Pictures are matched to rows by position, so BoardRowsOf has to keep the order of the
  // leaderboard. Both lengths are tested, so a shorter list on either side ends the loop.
  for (size_t i = 0; bucket_ && i < rows.size() && i < bucket_->leaderboard.size(); ++i)
    rows[i].picture = playerImages_.Held(bucket_->leaderboard[i].playerId);
  board->Show(name, WeekTimeLeft(), rows);
  CountDown(boardCountdown_, board->leagueTimer.get());
  // rankChangeDue_ is set by opening the board and cleared at the first fill that has the player's
  // entry. Later fills, such as one for a picture, do not play the change again, and a fill
  // without the entry leaves it due.
  if (!rankChangeDue_ || !bucket_ || !bucket_->GetUserEntry(OwnPlayerId())) return;
  rankChangeDue_ = false;
  if (rankChange_) rankChange_->DeleteTimer();
  rankChange_ = Utilities::Scheduler::Schedule(
      kRankChangeAfterSeconds, {},
      [alive = std::weak_ptr<char>(alive_), this] {
        if (!alive.expired()) ShowRankChange();
      },
      false);
}

// Compares the player's position with the one at the last showing. A smaller position is better:
// from 7 to 4, 4 is below 7, so the board climbs from 7 to 4. An equal or larger one plays
// nothing.
void LeaguesService::ShowRankChange() {
  const LLEntry* own = bucket_ ? bucket_->GetUserEntry(OwnPlayerId()) : nullptr;
  if (!own) return;
  const int position = own->position;
  const int previous = playerPreviousPosition_;
  // The first opening of a run has nothing to compare with (0).
  playerPreviousPosition_ = position;
  // The new position is stored before this check, so a board closed in the meantime still moves
  // the starting point of the next comparison.
  ui::LeagueBoard* board = board_.get();
  if (position >= previous || !board || !board->IsShown()) return;
  PlayLbSFX(LbSoundState::OvertakeAnimation);
  board->Climb(previous, position);
}

// Opens the board when a week runs and the player can go online. Without a display name the name
// input opens in its place, and SubmitLeagueName comes back here once the name is accepted.
void LeaguesService::OpenMainScreenPopup() {
  if (!IsRunning()) {
    engine::Log::Info("[Leagues] No week runs; the main screen stays closed");
    return;
  }
  // The announcement speaks of a week still to come, so while it is up the board does not open
  // over it.
  if (ui::LeagueNoticePopup* notice = NoticeShown(); notice && notice->kind() == ui::LeagueNotice::Announcement) return;
  if (!CheckPlayerOnline(true)) return;
  // The board shows the player by name: one is chosen first.
  if (DisplayName().empty()) return ShowNameInput(true);
  ui::LeagueBoard* board = Board();
  if (!board) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // FillBoard returns at once for a board that is not shown, so the object has to be active before
  // it is filled.
  board->gameObject()->SetActive(true);
  rankChangeDue_ = true;
  FillBoard();
  Global::PopupCustomAttrib1 = "Leaderboard";
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pop_up);
  // A held bucket shows at once; without one the screen fills when the
  // bucket comes, and stays empty when the fetch fails.
  if (bucket_) return;
  FetchLeaderboard([this](bool ok) {
    if (ok) FillBoard();
  });
}

// Closes one screen per call, the topmost first, and returns whether there was one, so a back
// press peels off a single layer. The result panel is not closed here, as ClaimShownLeagueResult
// handles its tap.
bool LeaguesService::CloseLeagueScreen() {
  // The information popup stands over the main screen and the entry popup.
  if (ui::LeagueInfoScreen* info = InfoShown()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    info->Hide();
    return true;
  }
  if (ui::LeagueNoticePopup* notice = NoticeShown()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    notice->Hide();
    CountDown(noticeCountdown_, nullptr);
    return true;
  }
  if (ui::LeagueNameInput* input = NameInputShown()) {
    // Left without a name: the board waits for its next opening.
    if (input->IsErrorShown()) PlayLbSFX(LbSoundState::ButtonTap);
    input->Hide();
    // Cleared so that an answer that still arrives for a submitted name does not open the board
    // after the player has left the input.
    oneTimeMainScreen_ = false;
    return true;
  }
  // The reward screen stands over the main screen and the entry popup.
  if (ui::LeagueRewardScreen* rewards = RewardScreenShown()) {
    PlayLbSFX(LbSoundState::ButtonTap);
    rewards->Hide();
    return true;
  }
  if (ui::LeagueEntryPopup* entry = entryPopup_.get(); entry && entry->IsShown()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    entry->Hide();
    // A hidden popup needs no ticks, so its countdown is stopped; the next opening starts a new
    // one.
    CountDown(entryCountdown_, nullptr);
    return true;
  }
  ui::LeagueBoard* board = board_.get();
  if (!board || !board->IsShown()) return false;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  board->Hide();
  CountDown(boardCountdown_, nullptr);
  return true;
}

// Leads the player from the board or a popup to the picked level. CloseLeagueScreen comes first,
// so the screen goes away even when the checks below stop the rest.
void LeaguesService::PlayLeagueLevel() {
  CloseLeagueScreen();
  if (!CheckPlayerOnline(true) || !IsRunning()) return;
  // A negative street is the -1 of a random pick whose city was never saved, so there is no level
  // to go to.
  const int street = CityNumber();
  if (street < 0) {
    engine::Log::Warning("[Leagues] No league level is picked yet");
    return;
  }
  MenuSystem* menu = MenuSystem::instance();
  const StateID state = menu ? menu->CurrentStateID() : StateID::CitySelectionState;
  if (state == StateID::LevelSelectionState) {
    // On the right street's level list the signal alone is enough. On another street the player is
    // sent back first, and comingFromLevelSelection_ records that the way led through the level
    // list.
    if (Global::cityID == street) {
      llPlayButtonTapped_.Invoke();
      return;
    }
    comingFromLevelSelection_ = true;
    isForCarnival_ = false;
    if (menu) menu->onBackClicked();
    return;
  }
  CitySelectionState* city = CitySelectionState::instance();
  if (!city) return;
  if (CityUnlocked(street)) {
    // Besides its use by the city screen, this flag makes IsPlayingCarnivalLbLevel answer false,
    // so the stars of the level are counted as those of a league level.
    CitySelectionState::isPlayButtonClicked = true;
    city->SetStatScreen(street);
  } else {
    city->OnSelectCity(street);
  }
}

// --- The entry popup -----------------------------------------------------------------

ui::LeagueEntryPopup* LeaguesService::EntryPopup() {
  if (ui::LeagueEntryPopup* popup = entryPopup_.get()) return popup;
  for (ui::LeagueEntryPopup* placed : engine::FindObjectsOfType<ui::LeagueEntryPopup>(true)) {
    entryPopup_ = placed;
    return placed;
  }
  engine::GameObject* made = MakeScreen(PopupItemList::LeaderboardEntryPopup, ui::kEntryPopupName);
  ui::LeagueEntryPopup* popup = made ? made->GetComponent<ui::LeagueEntryPopup>() : nullptr;
  if (!popup) {
    engine::Log::Error("[Leagues] The league's entry popup could not be made");
    return nullptr;
  }
  made->SetActive(false);
  entryPopup_ = popup;
  return popup;
}

std::string LeaguesService::WeekTimeLeft() const {
  return ui::LeagueCountdown(status_.endTime - LLUtilities::DateTimeUtilities::GetUnixStyleTime(Now()));
}

// Runs on every status update and asks for at most one popup each time. The first look at a
// running week comes before a completed entry quest, and that before an overtaking. Each reason
// clears its flag when used, so one that lost its turn is taken at the next update.
void LeaguesService::ShowAutoEntryPopup() {
  std::string why;
  if (!IsRunning() || !IsPlayerLoggedIn(why)) return;
  PopupItemList kind = PopupItemList::LeaderboardEntryPopup;
  if (!autoPopupAsked_) {
    // The run's first look at the running week: the entry quest, or the
    // board once the player is in.
    autoPopupAsked_ = true;
    if (IsEntryQuestCompleted()) kind = PopupItemList::LeaderboardStartPopup;
  } else if (autoTriggerEntryQuest_) {
    // The level that completed the entry quest: the popup pays its reward.
    autoTriggerEntryQuest_ = false;
    autoTriggerEntryQuestPopup_ = true;
  } else if (overtook_) {
    overtook_ = false;
    displayOvertakeAnim_ = true;
    kind = PopupItemList::LeaderboardStartPopup;
  } else {
    return;
  }
  // The popup is enabled and the queue told to read its entries again; nothing is opened directly,
  // so it takes its turn among the others.
  PopUpManager::SetEnabledForUser(kind, true);
  contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
}

// Fills and shows the entry quest popup for a running week. The texts are built anew at each
// opening, because the collected stars and the league can have changed since the last one.
void LeaguesService::OpenEntryscreenPopup() {
  std::string why;
  if (!IsRunning() || !IsPlayerLoggedIn(why)) {
    engine::Log::Info("[Leagues] No week runs for the player; the entry popup stays closed " + why);
    return;
  }
  ui::LeagueEntryPopup* popup = EntryPopup();
  if (!popup) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  const LeagueRow& league = CurrentLeagueData();
  const int collected = QuestStarsCollected();
  ui::EntryTexts texts;
  texts.leagueName = Localization::Get("LL_LeagueName") + " " + std::to_string(league.LeagueNo);
  texts.quest =
      Localization::ReplaceLocalizeWithArabicFix("LL_ActiveStateText3", "$", std::to_string(league.EntryQuestAmount));
  // Seven stars of a quest of twenty read as "7/20"; the fill of the bar is worked out from the
  // same two numbers.
  texts.progress = std::to_string(collected) + "/" + std::to_string(league.EntryQuestAmount);
  texts.gems = std::to_string(league.GemReward);
  // The first prize of the top league, to tell what the leagues lead to.
  const RewardBand* top = rewardData_.BandFor(5, 1);
  // Without such a band, as when the reward list did not load, the text shows 0.
  texts.reward =
      Localization::ReplaceLocalizeWithArabicFix("LL_ActiveStateText5", "$", std::to_string(top ? top->Gems : 0));
  texts.timeLeft = WeekTimeLeft();
  const float fill = ui::EntryQuestFill(collected, league.EntryQuestAmount);
  popup->Show(texts, fill);
  CountDown(entryCountdown_, popup->leagueTimer.get());
  // The reward was paid while this popup was closed, so it is shown now.
  if (entryRewardToShow_) ShowEntryRewardPaid();
}

// Called both when the reward is paid and when the popup opens, so the later of the two shows it.
// With the popup closed it returns before clearing entryRewardToShow_, which keeps the reward due.
void LeaguesService::ShowEntryRewardPaid() {
  ui::LeagueEntryPopup* popup = entryPopup_.get();
  if (!popup || !popup->IsShown()) return;
  entryRewardToShow_ = false;
  popup->ShowRewardPaid();
  PlayLbSFX(LbSoundState::AutoRewardclaim);
  // A moment to see the reward, then the board the player has joined.
  if (afterEntryReward_) afterEntryReward_->DeleteTimer();
  afterEntryReward_ = Utilities::Scheduler::Schedule(
      kEntryRewardShownSeconds, {},
      [alive = std::weak_ptr<char>(alive_), this] {
        // Two seconds later the service may be gone or the player may have closed the popup. In
        // both cases nothing follows, so the board does not open on someone who has left.
        if (alive.expired()) return;
        ui::LeagueEntryPopup* shown = entryPopup_.get();
        if (!shown || !shown->IsShown()) return;
        shown->Hide();
        // The board the player joined, once a name is chosen.
        if (IsEntryQuestCompleted()) OpenMainScreenPopup();
      },
      false);
}

// Entries are "week/league" between bars. With "100/2" saved, week 100 is paid for league 2 but
// not for league 3, because "|100/3|" is not in the list. A bare "100" counts as paid for all
// leagues of that week.
bool LeaguesService::IsEntryRewardPaid(int64_t leagueStartTime, int leagueId) {
  const std::string week = std::to_string(leagueStartTime);
  const std::string paid = "|" + kEntryRewardWeekKey.GetString() + "|";
  // A bare week was written before the league was kept beside it.
  return paid.find("|" + week + "/" + std::to_string(leagueId) + "|") != std::string::npos ||
         paid.find("|" + week + "|") != std::string::npos;
}

// Pays the reward of a completed entry quest at once. The return value means the same as in
// ApplyLeagueRewardGift: false only while the player's id is unknown, true once the gift is used
// up. The gift names just player, league and week; the amounts come from the league list.
bool LeaguesService::ApplyEntryRewardGift(const engine::JsonNode& entry) {
  const engine::JsonNode* player = entry.Find("playerId");
  const engine::JsonNode* leagueId = entry.Find("leagueId");
  const engine::JsonNode* week = entry.Find("leagueStartTime");
  if (!player || !player->IsString() || !leagueId || !leagueId->IsNumber() || !week || !week->IsNumber()) {
    engine::Log::Error("[Leagues] An entry reward gift does not read; nothing is paid: " + entry.Dump());
    return true;
  }
  const std::string own = OwnPlayerId();
  if (own.empty()) {
    engine::Log::Warning("[Leagues] An entry reward waits: the player is not logged in");
    return false;
  }
  if (player->text() != own) {
    engine::Log::Error("[Leagues] An entry reward for another player (" + player->text() + ") pays nothing");
    return true;
  }
  const int league = static_cast<int>(leagueId->AsInt());
  const int64_t start = week->AsLong();
  if (IsEntryRewardPaid(start, league)) {
    engine::Log::Warning("[Leagues] The entry reward of league " + std::to_string(league) + " for the week of " +
                         std::to_string(start) + " was paid already");
    return true;
  }
  // Checked before anything is recorded, since the row is read by index below. A league that is
  // not in the list uses up the gift without marking the week as paid.
  if (league < 1 || league > static_cast<int>(leagueData_.LeagueData.size())) {
    engine::Log::Error("[Leagues] An entry reward names league " + std::to_string(league) +
                       ", which the league list does not have; nothing is paid");
    return true;
  }
  // Recorded and saved before the wallet, so a kill between the two cannot
  // pay it twice.
  const std::string paid = kEntryRewardWeekKey.GetString();
  kEntryRewardWeekKey.SetString((paid.empty() ? "" : paid + "|") + std::to_string(start) + "/" +
                                std::to_string(league));
  engine::PlayerPrefs::Save();
  const LeagueRow& row = leagueData_.LeagueData[static_cast<size_t>(league - 1)];
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  const contracts::CurrencySource source{"Leaderboard_entry", "League" + std::to_string(row.LeagueNo)};
  if (row.GemReward > 0) wallet.Add(contracts::Currency::Gems, row.GemReward, source);
  if (row.CoinReward > 0) wallet.Add(contracts::Currency::Coins, row.CoinReward, source);
  wallet.ReportSourced(row.CoinReward, row.GemReward, source);
  engine::PlayerPrefs::Save();
  // Set before the call because the popup may be closed: ShowEntryRewardPaid then leaves the flag
  // for the next opening.
  entryRewardToShow_ = true;
  ShowEntryRewardPaid();
  return true;
}

// The return value tells whether the panel was there to take the tap, not whether something was
// paid. Offline it is true as well, and the saved result is offered again by OfferPendingResult.
bool LeaguesService::ClaimShownLeagueResult() {
  ui::LeagueResultPanel* panel = resultPanel_.get();
  if (!panel || !panel->IsShown()) return false;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // Offline the panel closes, the message tells why and the result waits
  // for its next turn.
  panel->Hide();
  if (CheckPlayerOnline(true)) ClaimLeagueReward();
  return true;
}

// --- The reward screen -----------------------------------------------------------------

ui::LeagueRewardScreen* LeaguesService::RewardScreenShown() const {
  ui::LeagueRewardScreen* screen = rewardScreen_.get();
  return screen && screen->IsShown() ? screen : nullptr;
}

// Opens the list of rewards on the tab of the player's own league. The tabs are set at each
// opening because the player's league can change between two of them.
void LeaguesService::ShowRewardScreen() {
  PlayLbSFX(LbSoundState::ButtonTap);
  if (!CheckPlayerOnline(true)) return;
  ui::LeagueRewardScreen* screen = rewardScreen_.get();
  if (!screen) {
    engine::GameObject* made = engine::Instantiate(ui::kRewardScreenName);
    screen = made ? made->GetComponent<ui::LeagueRewardScreen>() : nullptr;
    if (!screen) {
      engine::Log::Error("[Leagues] The league's reward screen could not be made");
      return;
    }
    rewardScreen_ = screen;
  }
  std::vector<std::string> names;
  int playerTab = -1;
  for (const LeagueRow& row : leagueData_.LeagueData) {
    if (row.LeagueNo == LeagueId()) playerTab = static_cast<int>(names.size());
    names.push_back(Localization::Get("LL_LeagueName") + " " + std::to_string(row.LeagueNo));
  }
  screen->SetTabs(names, playerTab);
  screen->Show();
  // Comes after Show, since FillRewardScreen does nothing while the screen is hidden.
  FillRewardScreen(CurrentLeagueData().LeagueNo);
}

void LeaguesService::SetRewardScreen(int tab) {
  PlayLbSFX(LbSoundState::ButtonTap);
  if (CheckPlayerOnline(true)) FillRewardScreen(tab);
}

// The tab is a league number and not an index. A number outside 0 to kRewardTabs is ignored, and
// the screen is told at least 1.
void LeaguesService::FillRewardScreen(int tab) {
  ui::LeagueRewardScreen* screen = RewardScreenShown();
  if (!screen || tab < 0 || tab > ui::kRewardTabs) return;
  const LLEntry* own = bucket_ ? bucket_->GetUserEntry(OwnPlayerId()) : nullptr;
  // Positions start at 0 and places at 1, so position 2 is place 3. Place 0 means that the player
  // is not on the held board.
  const int place = own ? own->position + 1 : 0;
  const bool currentLeague = LeagueId() == tab;
  std::vector<ui::RewardCardView> cards;
  for (const RewardBand& band : rewardData_.BandsOf(tab)) cards.push_back(ui::RewardCardOf(band, currentLeague, place));
  screen->SetCards(std::max(tab, 1), cards);
}

// --- The name input -------------------------------------------------------------------

ui::LeagueNameInput* LeaguesService::NameInputShown() const {
  ui::LeagueNameInput* input = nameInput_.get();
  return input && input->IsShown() ? input : nullptr;
}

// Opens the input to change a name, so the board is not asked to open afterwards.
void LeaguesService::EnableNameboardPopup() {
  PlayLbSFX(LbSoundState::ButtonTap);
  if (CheckPlayerOnline(true)) ShowNameInput(false);
}

void LeaguesService::ShowNameInput(bool boardAfter) {
  ui::LeagueNameInput* input = nameInput_.get();
  if (!input) {
    engine::GameObject* made = engine::Instantiate(ui::kNameInputName);
    input = made ? made->GetComponent<ui::LeagueNameInput>() : nullptr;
    if (!input) {
      engine::Log::Error("[Leagues] The league's name input could not be made");
      return;
    }
    nameInput_ = input;
  }
  // Written at every showing, so a wish to open the board left from an earlier one does not carry
  // over.
  oneTimeMainScreen_ = boardAfter;
  input->Show(DisplayName());
}

// Checks a typed name and sends it to the back end. It is saved on the device only after the back
// end has taken it, so a refused name leaves the old one in place. The input shows a waiting state
// until then.
void LeaguesService::SubmitLeagueName(const std::string& typed) {
  PlayLbSFX(LbSoundState::ButtonTap);
  ui::LeagueNameInput* input = NameInputShown();
  // Spaces round a name are not part of it (the back end drops them too).
  const size_t first = typed.find_first_not_of(" \t\r\n");
  // For " Nova " the first letter is at 1 and the last at 4, so 4 - 1 + 1 = 4 characters are
  // taken. Text of spaces alone gives an empty name, which is refused below.
  const std::string name =
      first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(" \t\r\n") - first + 1);
  if (name.empty() || events::profile::ProfanityFilter().Contains(name)) {
    Log("The league name is refused");
    if (input) input->ShowError();
    return;
  }
  if (input) input->ShowWaiting(true);
  engine::JsonNode parameters = engine::JsonNode::Object();
  parameters.Set(LLConstants::KEY_LL_DISPLAY_NAME, engine::JsonNode(name));
  // The input may be gone by the time the answer comes, so the callback tests this reference
  // before it touches it.
  engine::Ref<ui::LeagueNameInput> asked(input);
  gateway_.InitiateApiCall(LLAPI::UpdatePlayerProfileToLeague, parameters,
                           Guarded([this, name, asked](bool ok, const engine::JsonNode& result) {
                             ui::LeagueNameInput* shown = asked.get();
                             if (!ok) {
                               Log("The back end did not take the league name");
                               if (shown && shown->IsShown()) shown->ShowError();
                               return;
                             }
                             engine::Log::Info("[Leagues] LlApi:: status  : True\tresult  : " + result.Dump());
                             set_DisplayName(name);
                             engine::PlayerPrefs::Save();
                             // From now on ValidatePlayerData leaves the name alone, so a board
                             // that still carries the old one cannot bring it back. The entry in
                             // the held bucket is renamed too, which lets the board show the new
                             // name without another fetch.
                             nameSynced_ = true;
                             if (bucket_)
                               if (LLEntry* own = bucket_->GetUserEntry(OwnPlayerId())) own->displayName = name;
                             if (shown) shown->Hide();
                             // The board follows only when the input was opened on the way to it;
                             // the flag is cleared first so that this happens once.
                             if (!oneTimeMainScreen_) return;
                             oneTimeMainScreen_ = false;
                             OpenMainScreenPopup();
                           }));
}

// Asking has a side effect: it stores the present time as the last activity, so a second call
// right after the first finds almost no days gone by. The caller has to keep the answer and not
// ask again.
bool LeaguesService::IsPlayerMatchedDemoteCriterea() {
  const int64_t now = LLUtilities::DateTimeUtilities::GetUnixStyleTime(Now());
  int64_t last = 0;
  // std::stoll throws on text that is no number or does not fit. That counts as no saved time,
  // which cannot lead to a demotion.
  try {
    last = std::stoll(kLastActiveTimeKey.GetString("0"));
  } catch (const std::exception&) {
    engine::Log::Warning("[Leagues] The saved last-active time does not read; counted as none");
  }
  bool matched = false;
  if (last >= 1) {
    // Both times are in milliseconds and a day has 86400000 of them. A difference of 691200000 is
    // 8 days, which matches a limit of 7; exactly 7 days match too.
    const double days = static_cast<double>(now - last) / (24.0 * 3600 * 1000);
    const int limit = CurrentLeagueRecord().inactiveDaysToDemotePlayer;
    engine::Log::Info("LB:: Demote criteria difference in days  > " + std::to_string(days) +
                      "\ninactiveDaysToDemotePlayer  : " + std::to_string(limit));
    matched = days >= limit;
  }
  kLastActiveTimeKey.SetString(std::to_string(now));
  return matched;
}

// --- The clock --------------------------------------------------------------------------

bool LeaguesService::ServerDateTimeNow(engine::DateTime& now) {
  now = Now();
  return true;
}

bool LeaguesService::ConvertDateTime(const std::string& text, engine::DateTime& parsed) {
  parsed = LLUtilities::ServerDateTime::ConvertDateTime(text);
  return true;
}

// --- The calls --------------------------------------------------------------------------

void LeaguesService::GetLeaderboardStatus() { AskStatus({}); }

// Asks for the week's status. The order in the answer matters: the status is applied first, the
// signal then lets the screens read it, and SendPending needs its start time to tell whether the
// waiting stars belong to this week.
void LeaguesService::AskStatus(std::function<void(bool)> then) {
  gateway_.InitiateApiCall(LLAPI::GetLeaderboardStatus, engine::JsonNode::Object(),
                           Guarded([this, then = std::move(then)](bool ok, const engine::JsonNode& result) {
                             if (ok) {
                               engine::Log::Info(result.Dump());
                               ApplyStatus(result);
                             }
                             // Raised for a failed call too, so the icon is redrawn for a lost
                             // connection.
                             statusUpdated_.Invoke();
                             if (ok && IsRunning()) SendPending();
                             // The value tells that the call succeeded, not that the status in it
                             // was accepted.
                             if (then) then(ok);
                           }));
}

// Takes a status over only when it reads and passes the validity check. Otherwise the one held
// stays, and hasStatus_ is not set by a bad reply.
void LeaguesService::ApplyStatus(const engine::JsonNode& result) {
  const engine::JsonNode* data = DataOf(result);
  std::optional<LLStatus> status = data ? Read<LLStatus>(*data) : std::nullopt;
  if (status && IsValidLeaderboardStatus(*status, Now(), receivedRewardInSession_)) {
    status_ = *status;
    hasStatus_ = true;
    return;
  }
  engine::Log::Warning("LLStatus response data is invalid");
}

// Fetches the player's league and keeps it in the saved record as well, so LeagueId has it in a
// later run before the next fetch. An id of 0 or less is not saved. Both signals are raised on
// failure too, so whoever waits for them goes on.
void LeaguesService::RequestPlayerInfo() {
  gateway_.InitiateApiCall(
      LLAPI::GetPlayerInfo, engine::JsonNode::Object(), Guarded([this](bool ok, const engine::JsonNode& result) {
        const engine::JsonNode* data = ok ? DataOf(result) : nullptr;
        if (std::optional<PlayerInfoData> info = data ? Read<PlayerInfoData>(*data) : std::nullopt) {
          playerInfo_ = *info;
          if (info->leagueInfo.id > 0) {
            LeaderboardData record = Record();
            record.LeagueId = info->leagueInfo.id;
            SaveRecord(record);
            engine::Log::Info("LB:: League id updated  > " + engine::ToJson(record));
          }
        }
        playerInfoFetched_.Invoke();
        checkDemoteCriteria_.Invoke();
      }));
}

// Fetches the board and hands it to ApplyBucket. done gets true only when a board was read, so a
// successful call with an unreadable reply counts as failed.
void LeaguesService::FetchLeaderboard(std::function<void(bool)> done) {
  gateway_.InitiateApiCall(LLAPI::GetLeaderboard, engine::JsonNode::Object(),
                           Guarded([this, done = std::move(done)](bool ok, const engine::JsonNode& result) {
                             const engine::JsonNode* data = ok ? DataOf(result) : nullptr;
                             std::optional<LLObject> bucket = data ? Read<LLObject>(*data) : std::nullopt;
                             if (bucket) ApplyBucket(std::move(*bucket));
                             // Moving the board out leaves the optional engaged, so has_value
                             // still tells that one came.
                             if (done) done(bucket.has_value());
                           }));
}

// The contract's way in, with the board as text. Only the leaderboard call is handled; for another
// value the method returns without calling back.
void LeaguesService::InitiateApiCall(contracts::LLAPI api, std::function<void(bool, const std::string&)> callback) {
  if (api != contracts::LLAPI::LLAPI_GetLeaderboard) return;
  FetchLeaderboard([this, callback = std::move(callback)](bool ok) {
    if (callback) callback(ok, ok && bucket_ ? engine::ToJson(*bucket_) : std::string());
  });
}

void LeaguesService::ApplyBucket(LLObject bucket) {
  const std::string own = OwnPlayerId();
  if (!leagueData_.LeagueData.empty()) {
    // Compares the new board with the one still held, so this has to come before bucket_ is
    // replaced. An empty answer keeps overtook_ as it was, which preserves an overtaking not yet
    // shown.
    if (std::optional<bool> movedUp =
            UpdatePlayerPositionStates(bucket, bucket_ ? &*bucket_ : nullptr, CurrentLeagueData(), own))
      overtook_ = *movedUp;
  }
  // An id of 0 means that the reply names no league, so the saved one is kept.
  if (bucket.leagueProfile.leagueId != 0) {
    LeaderboardData record = Record();
    record.LeagueId = bucket.leagueProfile.leagueId;
    SaveRecord(record);
    engine::Log::Info("LB:: League id updated  > " + engine::ToJson(record));
  }
  // The new board is put in place before the next two calls, because both read bucket_. The signal
  // comes last, when the names are already matched.
  bucket_ = std::move(bucket);
  ValidatePlayerData();
  LoadPlayerImages();
  leaderboardFetched_.Invoke();
}

// The id becomes part of a path, so only letters, digits, "-" and "_" up to 64 characters are
// accepted; an id with a slash gives an empty address. The slash after the root is added only when
// the root does not end in one.
std::string LeaguesService::PlayerImageUrl(const std::string& playerId) const {
  const bool plain =
      !playerId.empty() && playerId.size() <= 64 && std::all_of(playerId.begin(), playerId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
      });
  const std::string& root = gateway_.root();
  if (!plain || root.empty()) return {};
  return root + (root.back() == '/' ? "" : "/") + LLConstants::PlayerImagePath + "/" + playerId +
         LLConstants::PlayerImageExt;
}

// Asks for the pictures not yet held. Each one that arrives redraws the board, which FillBoard
// skips when the board is closed.
void LeaguesService::LoadPlayerImages() {
  if (!bucket_) return;
  for (const LLEntry& entry : bucket_->leaderboard) {
    if (playerImages_.Held(entry.playerId)) continue;
    const std::string url = PlayerImageUrl(entry.playerId);
    if (url.empty()) {
      engine::Log::Warning("[Leagues] A player id that cannot name a picture; the row keeps its default");
      continue;
    }
    playerImages_.Load(entry.playerId, url, [alive = std::weak_ptr<char>(alive_), this](const engine::SpritePtr& got) {
      if (!alive.expired() && got) FillBoard();
    });
  }
}

// Brings the name on the board and the saved one together. A name from the back end wins and is
// saved here; if it has none, the saved name is put in the entry and sent, and nameSynced_ keeps
// that from being repeated with each board.
void LeaguesService::ValidatePlayerData() {
  if (nameSynced_ || !bucket_) return;
  LLEntry* own = bucket_->GetUserEntry(OwnPlayerId());
  if (!own) return;
  if (!own->displayName.empty()) {
    set_DisplayName(own->displayName);
  } else if (const std::string saved = DisplayName(); !saved.empty()) {
    own->displayName = saved;
    engine::JsonNode parameters = engine::JsonNode::Object();
    parameters.Set(LLConstants::KEY_LL_DISPLAY_NAME, engine::JsonNode(saved));
    gateway_.InitiateApiCall(LLAPI::UpdatePlayerProfileToLeague, parameters, {});
    nameSynced_ = true;
  }
  // A score on the board shows that stars of this player have been counted, so the entry quest is
  // taken as completed whatever the local count says.
  if (own->score > 0) SetStarQuestAsCompleted();
}

// Sends a name and an avatar together. On success just the entry in the held board is renamed; the
// saved display name is not written here.
void LeaguesService::UpdatePlayerProfileToLeague(const std::string& displayName, const std::string& avatarId,
                                                 std::function<void(bool, const std::string&)> callback) {
  engine::JsonNode parameters = engine::JsonNode::Object();
  parameters.Set(LLConstants::KEY_LL_DISPLAY_NAME, engine::JsonNode(displayName));
  parameters.Set(LLConstants::KEY_LL_AVATAR_ID, engine::JsonNode(avatarId));
  gateway_.InitiateApiCall(
      LLAPI::UpdatePlayerProfileToLeague, parameters,
      Guarded([this, displayName, callback = std::move(callback)](bool ok, const engine::JsonNode& result) {
        if (ok && bucket_)
          if (LLEntry* own = bucket_->GetUserEntry(OwnPlayerId())) own->displayName = displayName;
        if (callback) callback(ok, ok ? result.Dump() : std::string());
      }));
}

// Asks the back end to move an inactive player down. Only on success are the local counters
// cleared and the week's screens closed; the new league and status are then asked for, and their
// answers may come after the callback.
void LeaguesService::DemoteInactivePlayer(std::function<void(bool, const std::string&)> callback) {
  gateway_.InitiateApiCall(
      LLAPI::DemoteInactivePlayer, engine::JsonNode::Object(),
      Guarded([this, callback = TextCallback(std::move(callback))](bool ok, const engine::JsonNode& result) {
        engine::Log::Error("result : LLAPI.LLDemoteInactivePlayer : " + result.Dump());
        if (ok) {
          ResetLeaderboard();
          leaderboardEnded_.Invoke();
          RequestPlayerInfo();
          GetLeaderboardStatus();
        }
        // TextCallback returned a function that accepts an empty callback, so no test is needed
        // here.
        callback(ok, result);
      }));
}

// --- Posting stars ------------------------------------------------------------------------

PendingStars LeaguesService::Pending() const {
  const std::string text = kPendingStarsKey.GetString();
  if (text.empty()) return {};
  std::optional<PendingStars> pending = engine::FromJson<PendingStars>(text);
  if (!pending) {
    engine::Log::Error("[Leagues] The stars waiting to be posted do not read: \"" + text + "\"; kept as they are");
    return {};
  }
  return *pending;
}

// Adds a level's stars to the entry quest, to the week's count and to the stars waiting to be
// posted, then tries to send them. Without a running week the stars are dropped, not kept for the
// next one.
void LeaguesService::PostScoreToLeaderboard(int stars) {
  if (!IsUnlocked()) {
    engine::Log::Info("LB:: Leaderboard is not unlocked yet, score posting cancelled!");
    return;
  }
  if (!IsRunning()) {
    engine::Log::Info("LB:: Leaderboard is not Running, score posting cancelled!");
    return;
  }
  const int entryQuest = CurrentLeagueData().EntryQuestAmount;
  const int questBefore = QuestStarsCollected();
  // Splits the stars with the count from before this level, which is why questBefore is read
  // before the key is written. A negative number counts as 0.
  const StarSplit split = SplitStars(std::max(stars, 0), questBefore, entryQuest);
  kQuestStarsKey.SetInt(split.questStars);
  if (questBefore == 0) analytics_.FireLeaderboardEntryQuestEvent(EntryQuestState::start, {});
  if (split.completedNow) {
    // ShowAutoEntryPopup picks this flag up at the next status update and asks for the entry
    // popup.
    autoTriggerEntryQuest_ = true;
    analytics_.FireLeaderboardEntryQuestEvent(EntryQuestState::complete, "success");
    analytics_.FireLeaderboardProgressionStarted(CurrentLeagueData().LeagueName);
    engine::Log::Info("LB:: Leaderboard Posting All Stars Including Entry Quest  : " + std::to_string(split.posted));
  } else {
    engine::Log::Info("LB:: Leaderboard Posting " + std::to_string(split.posted) + " star(s)");
  }
  kStarCountKey.SetInt(LeaderboardStarCount() + split.posted);
  // Reported after the key has been raised, so the count in the report includes the stars just
  // won.
  if (split.completedNow)
    analytics_.TrackLeaderboardStatus(LbStatus::Started, CurrentLeagueData().LeagueName, LeaderboardStarCount());

  // The result joins what earlier posts left; the back end bounds the stars
  // by the levels they came from.
  PendingStars pending = Pending();
  // The week's start time marks whose stars these are. What is left from another week is dropped,
  // because it would otherwise be added to the score of this one.
  if (!pending.empty() && pending.week != status_.startTime) {
    engine::Log::Warning("[Leagues] " + std::to_string(pending.value) +
                         " star(s) of an earlier week were never taken; that week is over");
    pending = {};
  }
  pending.week = status_.startTime;
  pending.value += split.posted;
  // Carnival and league levels are counted apart, as the post sends both numbers. With 3 stars
  // from 1 league level waiting, a league level worth 2 makes it 5 stars from 2 levels.
  if (IsPlayingCarnivalLbLevel())
    pending.carnivalLevels = std::min(pending.carnivalLevels + 1, kMaxLevelsPerPost);
  else
    pending.levels = std::min(pending.levels + 1, kMaxLevelsPerPost);
  // Stored before the call, so stars whose post fails are still there for the next attempt.
  kPendingStarsKey.SetString(engine::ToJson(pending));
  SendPending();
}

// Sends the waiting stars in one post at a time. After a failure nothing is repeated here; the
// next level or the next status of a running week calls this again.
void LeaguesService::SendPending() {
  // A second post started now would send the same stars again, because they leave the key only
  // when the answer comes.
  if (postInFlight_) return;
  const PendingStars sent = Pending();
  if (sent.empty()) return;
  // Stars of another week stay where they are; PostScoreToLeaderboard drops them when it next adds
  // to the key.
  if (sent.week != status_.startTime) return;
  engine::JsonNode parameters = engine::JsonNode::Object();
  parameters.Set(LLConstants::KEY_LL_VALUE, engine::JsonNode(sent.value));
  parameters.Set("levels", engine::JsonNode(sent.levels));
  parameters.Set("carnivalLevels", engine::JsonNode(sent.carnivalLevels));
  // Set before the call, so an answer that came at once would still clear it afterwards and not
  // leave it set.
  postInFlight_ = true;
  gateway_.InitiateApiCall(
      LLAPI::UpdateStats, parameters, Guarded([this, sent](bool ok, const engine::JsonNode& result) {
        postInFlight_ = false;
        engine::Log::Info("LB:: Leaderboard score posted! success  : " + std::string(ok ? "True" : "False") +
                          "\nresult  : " + (ok ? result.Dump() : std::string()));
        if (!ok) {
          engine::Log::Warning("[Leagues] " + std::to_string(sent.value) + " star(s) stay to be posted again");
          return;
        }
        // What came in meanwhile stays for the next post.
        PendingStars left = Pending();
        // Only what was sent is taken off. With 5 stars from 2 levels sent and 3 from 1 level
        // added meanwhile, the key holds 8 and 3, and 3 and 1 remain. The lower bound of 0 covers
        // a key that was started afresh in between.
        left.value = std::max(0, left.value - sent.value);
        left.levels = std::max(0, left.levels - sent.levels);
        left.carnivalLevels = std::max(0, left.carnivalLevels - sent.carnivalLevels);
        if (left.empty())
          kPendingStarsKey.Delete();
        else
          kPendingStarsKey.SetString(engine::ToJson(left));
        const engine::JsonNode* data = DataOf(result);
        if (std::optional<LLObject> bucket = data ? Read<LLObject>(*data) : std::nullopt)
          ApplyBucket(std::move(*bucket));
        analytics_.TrackLeaderboardStatus(LbStatus::Playing, CurrentLeagueData().LeagueName, LeaderboardStarCount());
        // The post that completed the entry quest had the back end send its
        // reward to the inbox.
        if (IsEntryQuestCompleted() && !IsEntryRewardPaid(status_.startTime, LeagueId()))
          contracts::Get<contracts::CloudSave>().FetchInboxData();
        // Goes on with what was added during the post. The flag was cleared at the top of this
        // callback, otherwise this call would return at once.
        if (!left.empty()) SendPending();
      }));
}

// --- The level pick -----------------------------------------------------------------------

void LeaguesService::LoadCitiesUnlocked() {
  LeaderboardData record = Record();
  engine::Log::Info("City unlock before  >> " + engine::ToJson(record));
  for (int city : CityListAsUnlockingSequence())
    if (CityUnlocked(city) &&
        std::find(record.CitiesUnlocked.begin(), record.CitiesUnlocked.end(), city) == record.CitiesUnlocked.end())
      record.CitiesUnlocked.push_back(city);
  SaveRecord(record);
  engine::Log::Info("City unlock after  >> " + engine::ToJson(record));
}

// Picks the league level for the player and stores the state of the random walk.
// LoadCitiesUnlocked runs before the pick because the pick reads the cities from the saved record.
void LeaguesService::SetLevel() {
  // Each city map entry: a result that waits gets its turn again.
  OfferPendingResult();
  if (!IsRunning()) {
    engine::Log::Info("Leaderboard is not running");
    return;
  }
  engine::Log::Info("Setting Lb Level");
  LoadCitiesUnlocked();
  // Static, so the generator is seeded once in a run and each pick goes on from the last state.
  static std::mt19937 random{std::random_device{}()};
  // Hands the pick what it needs to know as functions and values, so PickLevel reads no saved
  // state itself. The last function draws from 0 to count - 1 and needs a count of at least 1: a
  // count of 4 gives 0, 1, 2 or 3.
  PickWorld world{CityUnlocked,
                  StarsOf,
                  Record().CitiesUnlocked,
                  AllCitiesUnlocked(),
                  CurrentLeagueRecord().lastLevelsForRandomPickedCity,
                  [](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }};
  // The walk is read from the keys, may be changed by PickLevel and is written back after it, so
  // the random level lasts over a restart. -1 stands for a value not yet set.
  RandomWalk walk{kRandomCityKey.GetInt(-1), kRandomLevelKey.GetInt(-1), kRandomLevelPlayedKey.GetInt(-1)};
  pick_ = PickLevel(world, walk);
  kRandomCityKey.SetInt(walk.city);
  kRandomLevelKey.SetInt(walk.level);
  kRandomLevelPlayedKey.SetInt(walk.played);
  Log(pick_.log);
  levelPicked_.Invoke();
}

// A random pick moves on with each level played: a start at level 4 with 2 played gives 6. A
// played count of -1 counts as 0 and gives 4. The keys are read here, so progress shows without a
// new pick.
int LeaguesService::LevelNumber() {
  if (pick_.random) return kRandomLevelKey.GetInt(-1) + std::max(kRandomLevelPlayedKey.GetInt(-1), 0);
  return pick_.level;
}

int LeaguesService::CityNumber() { return pick_.random ? kRandomCityKey.GetInt(-1) : pick_.city; }

bool LeaguesService::HasRandomLevelAssigned() { return kRandomLevelKey.GetInt(-1) != -1; }

// Gives the league level only for the street it lies on, and nothing for other streets or while no
// week runs.
std::optional<int> LeaguesService::LeagueLevelFor(int street) {
  if (!IsRunning() || CityNumber() != street) return std::nullopt;
  return LevelNumber();
}

void LeaguesService::SetSelectedLeaderboardLevel(int levelIndex) {
  if (IsRunning()) selectedLevel_ = levelIndex;
}

// City and selected level must both match the pick, so another level of the same city does not
// count as the league's.
bool LeaguesService::IsPlayingLeaderboardLevel() {
  return IsUnlocked() && IsRunning() && Global::cityID == CityNumber() && selectedLevel_ == LevelNumber();
}

bool LeaguesService::IsPlayingRandomLeaderboardLevel() {
  return IsPlayingLeaderboardLevel() && HasRandomLevelAssigned();
}

// A challenge level counts until its star is won. With stars 1 and 0 in the list, level 0 gives
// false and level 1 true; a level outside the list counts as not yet won and gives true.
bool LeaguesService::IsPlayingCarnivalLbLevel() {
  if (!CurrentCarnivalLeagueRecord().enableFeature || !IsUnlocked() || !IsRunning()) return false;
  if (CitySelectionState::isPlayButtonClicked) return false;
  const std::vector<int>& stars = Global::starsAchievedPerChallangeLevel;
  const int level = Global::challangeLevelNumber;
  return !(level >= 0 && level < static_cast<int>(stars.size()) && stars[static_cast<size_t>(level)] == 1);
}

// Moves the random walk on only when the level played is the one due in the picked city and earned
// a star. With level 4 and 2 played, level 6 raises the count to 3, while level 5 played again
// changes nothing.
void LeaguesService::RandomLevelPlayed(int cityID, int levelIndex, int stars) {
  const int city = kRandomCityKey.GetInt(-1);
  const int level = kRandomLevelKey.GetInt(-1);
  const int played = kRandomLevelPlayedKey.GetInt(-1);
  engine::Log::Info("cityId  : " + std::to_string(cityID) + "\tlevel  : " + std::to_string(levelIndex) +
                    "\tstarsCollected  : " + std::to_string(stars));
  if (cityID == city && stars > 0 && levelIndex == level + played) kRandomLevelPlayedKey.SetInt(played + 1);
}

int LeaguesService::starsPerLevel() { return CurrentCarnivalLeagueRecord().starsPerLevel; }
int LeaguesService::carnivalChallengeRewardStar() { return CurrentCarnivalLeagueRecord().carnivalChallengeRewardStar; }

}  // namespace leagues
