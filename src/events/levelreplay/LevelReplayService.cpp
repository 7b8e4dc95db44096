/*
 * Gates the level-replay feature, unlocks it after a countdown and keeps star-level progress,
 * postcard pieces and rewards. Progress and countdown are two saved JSON records: a method reads a
 * copy, changes it and writes it whole, so a change counts only after SetGameData or SetTimerData.
 * LoadData must read the tables and the event bundle must arrive before
 * CheckLevelReplayabilityComingSoon does anything; menu changes, asset signals and map loads then
 * rerun it. Normal levels use flat zero-based slots in the global star list, while star levels use
 * one-based numbers that follow a street's normal levels.
 */
#include "events/levelreplay/LevelReplayService.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupLinks.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/storage/BasicUtilities.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "engine/system/Random.h"
#include "engine/text/DateTime.h"
#include "events/levelreplay/LevelReplayConfig.h"
#include "events/levelreplay/LevelReplayKeys.h"
#include "events/levelreplay/LevelReplayViewsPort.h"
#include "state/global/Global.h"
#include "state/global/GlobalTypes.h"

namespace events::levelreplay {

namespace {

using Hub = Vessik::Core::SignalSystem::SignalManager;

constexpr const char* kTag = "[LevelReplay] ";
// Answered by both version getters when no version is saved, so callers get a comparable text
// instead of an empty one.
constexpr const char* kUnheldBundleVersion = "V_0.1";

// A saved record; a text that does not read gives a fresh one and is kept
// under `aside` (once), so the next write loses nothing unseen.
template <class Record>
Record ReadRecord(const SavedKey& key, const SavedKey& aside) {
  const std::string text = key.GetString();
  // An empty text counts as nothing saved: it gives a default record without a warning and leaves
  // `aside` alone.
  if (text.empty()) return {};
  std::optional<Record> record = engine::FromJson<Record>(text);
  if (!record) {
    // Every getter comes through here, so the same unreadable text can be met many times before a
    // write replaces it. The comparison stores it only the first time; a different unreadable text
    // replaces the one held.
    if (aside.GetString() != text) aside.SetString(text);
    engine::Log::Warning(std::string(kTag) + "the saved \"" + std::string(key.name) + "\" is no readable record (" +
                         std::to_string(text.size()) +
                         " characters); a fresh one is used and the text is kept under \"" + std::string(aside.name) +
                         "\"");
    return {};
  }
  // Dereferencing the optional gives an lvalue, which would be copied on return; the move avoids
  // copying the record's lists.
  return std::move(*record);
}

// A slot outside the list reads as 0 stars, the same as a level not yet won, so callers may pass
// computed slots without testing their range first.
int StarsAt(int slot) {
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  return slot >= 0 && slot < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(slot)] : 0;
}

// First slot of a street in the flat star list. The street's own level count is the multiplier, 40
// when the list has no entry for it: street 3 with 40 levels starts at slot 120.
int StreetBase(int street) {
  const std::vector<int>& counts = Global::totalLevelsPerCity;
  const int perStreet =
      street >= 0 && street < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(street)] : 40;
  return street * perStreet;
}

// Guards the index into hasCityData_ and keeps several of the setters from creating records for
// streets that do not exist.
bool IsStreetIndex(int street) { return street >= 0 && street < kStreets; }

int64_t NowMs() { return Utilities::ServerDateTimeSource::Now().ToUnixTimeMilliseconds(); }

}  // namespace

// The two version lambdas ask for the current remote record at each call, so a value that changes
// later is seen. The unlocked flag starts from the saved countdown, so a player who finished it in
// an earlier run is unlocked from the start.
LevelReplayService::LevelReplayService()
    : randomBelow([](int count) { return engine::Random::Range(0, count); }),
      bundles_(
          [] { return LevelReplayabilityFirebaseDataHandler::Current().assetBundleVersion; },
          [](int street) { return LevelReplayabilityFirebaseDataHandler::Current().GetPostCardBundleVersion(street); }),
      postCardFeatureUnlocked_(TimerData().hasTimerEnded) {
  // Both registrations hold a bare pointer to this object, so the destructor has to remove each
  // with the same object and method.
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &LevelReplayService::OnStateChanged));
  Hub::Me().SubscribeSignal<LRAssetUpdated>(this, &LevelReplayService::OnAssetUpdated);
  // A bundle handed over is announced once; whoever draws from it hears it.
  // A postcard download the player asked for shows on the download popup.
  bundles_.showDownloadPanel = [](int street) {
    // The port is looked up anew at each callback and may be null when no views exist; the request
    // is then dropped.
    if (LevelReplayViewsPort* views = LevelReplayViewsPort::Current()) views->OpenDownloadScreen(street);
  };
  bundles_.showNoInternetPanel = [](int street) {
    if (LevelReplayViewsPort* views = LevelReplayViewsPort::Current()) views->OpenNoInternetScreen(street);
  };
  bundles_.downloadProgress = [](int, float fraction) {
    if (LevelReplayViewsPort* views = LevelReplayViewsPort::Current()) views->SetDownloadProgress(fraction);
  };
  bundles_.onPostCardLoaded = [](int) {
    if (LevelReplayViewsPort* views = LevelReplayViewsPort::Current()) views->CloseDownloadPopup();
  };
  bundles_.onEventAssetLoaded = [this] {
    // The flag has to be set before the signal fires: OnAssetUpdated runs the coming-soon check,
    // which returns at once while the flag is false.
    SetEventAssetLoaded(true);
    Hub::Me().Fire(LRAssetUpdated{});
  };
}

LevelReplayService::~LevelReplayService() {
  Hub::Me().UnsubscribeSignal<LRAssetUpdated>(this, &LevelReplayService::OnAssetUpdated);
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &LevelReplayService::OnStateChanged));
}

// The new state itself does not matter; any menu change is just an occasion to run the check and
// arm the countdown alarm again.
void LevelReplayService::OnStateChanged(StateID) { CheckLevelReplayabilityComingSoon(); }

void LevelReplayService::OnAssetUpdated() { CheckLevelReplayabilityComingSoon(); }

// --- Records ---------------------------------------------------------------------

LevelReplayabilityGameData LevelReplayService::GameData() {
  return ReadRecord<events::levelreplay::LevelReplayabilityGameData>(kGameDataKey, kUnreadableGameDataKey);
}

void LevelReplayService::SetGameData(const events::levelreplay::LevelReplayabilityGameData& data) {
  // Stored on the device first, so the cloud save that follows picks up the new progress and not
  // the one before it.
  kGameDataKey.SetString(engine::ToJson(data));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

LevelReplayabilityTimerData LevelReplayService::TimerData() {
  return ReadRecord<events::levelreplay::LevelReplayabilityTimerData>(kTimerDataKey, kUnreadableTimerDataKey);
}

void LevelReplayService::SetTimerData(const events::levelreplay::LevelReplayabilityTimerData& data) {
  // Unlike SetGameData this asks for no cloud save; the countdown record is only written to the
  // device here.
  kTimerDataKey.SetString(engine::ToJson(data));
}

std::optional<std::string> LevelReplayService::LevelReplayabilityGameData() {
  // Nothing saved is answered as no value, not as a default record, so the caller can tell the two
  // apart. Inside the class this method's name hides the type of the same name, which is why the
  // bodies spell the type with its namespace.
  if (!kGameDataKey.Has()) return std::nullopt;
  return engine::ToJson(GameData());
}

// The cloud's record replaces the device's whole; stars are not merged level by level. The key is
// written directly and not through SetGameData, so taking in a cloud copy does not start another
// cloud save.
void LevelReplayService::set_LevelReplayabilityGameData(const std::string& json) {
  std::optional<events::levelreplay::LevelReplayabilityGameData> record =
      engine::FromJson<events::levelreplay::LevelReplayabilityGameData>(json);
  if (!record) {
    engine::Log::Warning(std::string(kTag) +
                         "the cloud copy's star-level progress is no readable record; the device's is kept");
    return;
  }
  // An out-of-range record is still taken over, in its normalised form; only a text that does not
  // parse is turned away.
  if (record->Normalise())
    engine::Log::Warning(std::string(kTag) + "the cloud copy's star-level progress was out of range");
  kGameDataKey.SetString(engine::ToJson(*record));
}

std::optional<std::string> LevelReplayService::LevelReplayabilityTimerData() {
  if (!kTimerDataKey.Has()) return std::nullopt;
  return engine::ToJson(TimerData());
}

void LevelReplayService::set_LevelReplayabilityTimerData(const std::string& json) {
  std::optional<events::levelreplay::LevelReplayabilityTimerData> record =
      engine::FromJson<events::levelreplay::LevelReplayabilityTimerData>(json);
  if (!record) {
    engine::Log::Warning(std::string(kTag) +
                         "the cloud copy's unlock countdown is no readable record; the device's is kept");
    return;
  }
  // JSON can carry any number here. One outside the enum would land in the default case of
  // LRUserQualified and never qualify, so it is set to NotDetermined and the next check decides
  // the kind again.
  const int user = static_cast<int>(record->lRUser);
  if (user < 0 || user > static_cast<int>(LevelReplayabilityUser::NotDetermined))
    record->lRUser = LevelReplayabilityUser::NotDetermined;
  kTimerDataKey.SetString(engine::ToJson(*record));
  // Can only switch the flag on: a cloud copy whose countdown is still running does not lock a
  // feature already unlocked in this run.
  postCardFeatureUnlocked_ = postCardFeatureUnlocked_ || record->hasTimerEnded;
}

// --- Data --------------------------------------------------------------------------

void LevelReplayService::InitializeDependencies() {
  // The handlers are the module's from its install; building the record's
  // handler here reads the cached remote value before anything asks.
  ::DependencyResolver::Resolve<::LevelReplayabilityFirebaseDataHandler>();
}

void LevelReplayService::LoadData() {
  std::string why;
  // Both reads share `why`, so each message is built right after its own read. When both tables
  // are refused, the requirement table's message is the one kept.
  rewards_ = RewardTable::Read(Utilities::BasicUtilities::ReadTextFile(kRewardFileName, true), why);
  if (!rewards_) dataFault_ = "the reward table \"" + std::string(kRewardFileName) + "\" is refused: " + why;
  requirements_ =
      RequirementTable::Read(Utilities::BasicUtilities::ReadTextFile(kRequirementsFileName, true), NormalLevelsOf, why);
  if (!requirements_)
    dataFault_ = "the requirement table \"" + std::string(kRequirementsFileName) + "\" is refused: " + why;
  // Clears a fault left by an earlier LoadData once both tables read well; otherwise the feature
  // would stay closed after a good reload.
  if (rewards_ && requirements_) dataFault_.reset();
  if (dataFault_) engine::Log::Error(std::string(kTag) + *dataFault_ + "; level replay stays closed");
  // Each street's star levels are looked at when first asked about.
  hasCityData_.assign(kStreets, CityData::NotRead);
  // Has to come before the check below, which asks IsEventEnabled and would otherwise find the
  // feature closed.
  dataLoaded_ = true;
  CheckLevelReplayabilityComingSoon();
}

void LevelReplayService::LoadEventAssets() {
  if (!IsEventEnabled()) return;
  bundles_.LoadEventAssets();
  // Passing true keeps these downloads in the background, so no popup appears for bundles the
  // player did not ask for.
  for (int street : GameData().GetUnclaimedCities()) TryLoadingPostcardAssetBundle(street, true);
}

events::bundles::EventBundleHandler* LevelReplayService::TryLoadingPostcardAssetBundle(int street, bool loadInBg) {
  if (!IsCityHasStarLevelData(street)) return nullptr;
  return bundles_.TryLoadingPostcardAssetBundle(street, loadInBg);
}

bool LevelReplayService::IsPostCardAssetLoaded(int street) {
  return IsCityHasStarLevelData(street) && bundles_.IsPostCardAssetLoaded(street);
}

std::vector<PopUp*> LevelReplayService::LoadLevelReplayabilityAutoPopPrefabsToScene() {
  LevelReplayViewsPort* views = LevelReplayViewsPort::Current();
  if (!views || !IsEventAssetLoaded()) return {};
  return views->LoadAutoPopups();
}

void LevelReplayService::OpenComingSoonAnnouncementScreen() {
  if (LevelReplayViewsPort* views = LevelReplayViewsPort::Current(); views && IsEventAssetLoaded())
    views->OpenComingSoonAnnouncementScreen();
}

void LevelReplayService::OpenStarLevelAnnouncementScreen() {
  if (LevelReplayViewsPort* views = LevelReplayViewsPort::Current(); views && IsEventAssetLoaded())
    views->OpenStarLevelAnnouncementScreen();
}

void LevelReplayService::OpenPostCardEarnScreen(int street) {
  if (LevelReplayViewsPort* views = LevelReplayViewsPort::Current(); views && IsEventAssetLoaded())
    views->OpenPostCardEarnScreen(street);
}

bool LevelReplayService::OnBack() {
  LevelReplayViewsPort* views = LevelReplayViewsPort::Current();
  return views && views->OnBack();
}

bool LevelReplayService::CheckLevelReplayabilityPopup() {
  LevelReplayViewsPort* views = LevelReplayViewsPort::Current();
  return views && views->AnyScreenShown();
}

// Null while no reward table is held, which covers both before LoadData and a refused table.
// ClaimPostCardReward treats null and an empty list alike and pays nothing.
const std::vector<contracts::RewardsData>* LevelReplayService::GetRewardDataForCity(int street) const {
  return rewards_ ? rewards_->RewardsOf(street) : nullptr;
}

bool LevelReplayService::EnabledAndDataOpen() {
  // An empty dataFault_ does not prove the tables were read, since it is empty before LoadData
  // too; dataLoaded_ tells the two cases apart. The remote switch is read at each call, so turning
  // it off closes the feature during a run.
  return dataLoaded_ && !dataFault_ && LevelReplayabilityFirebaseDataHandler::Current().enableFeature;
}

// --- Switches and qualification ---------------------------------------------------

bool LevelReplayService::IsEventEnabled() { return EnabledAndDataOpen(); }

bool LevelReplayService::IsEventStarted() {
  const events::levelreplay::LevelReplayabilityTimerData data = TimerData();
  // Started means that the unlock countdown is over, not that it has begun: hasTimerStarted alone
  // is not enough. The in-memory flag stands in for a saved end, for instance after a cloud record
  // with a running countdown replaced the device's.
  return (data.hasTimerEnded || postCardFeatureUnlocked_) && data.hasTimerStarted;
}

bool LevelReplayService::hasTimerEnded() { return TimerData().hasTimerEnded; }

bool LevelReplayService::LRUserQualified(events::levelreplay::LevelReplayabilityTimerData& data) {
  if (data.lRUser == LevelReplayabilityUser::NotDetermined) {
    // Slot 4 is the fifth level of the first street. The kind is saved at once, so stars won there
    // later do not turn a new player into an old one. `data` is a reference, so the caller's copy
    // carries the decision as well.
    data.lRUser = StarsAt(4) > 0 ? LevelReplayabilityUser::OldUser : LevelReplayabilityUser::NewUser;
    SetTimerData(data);
    engine::Log::Info(std::string(kTag) + "LR user set  : " + std::string(UserName(data.lRUser)));
  }
  const LevelReplayabilityFirebaseData record = LevelReplayabilityFirebaseDataHandler::Current();
  switch (data.lRUser) {
    case LevelReplayabilityUser::NewUser:
      // For a new player the target is a slot across all streets. For an old one, below, it is an
      // offset within each street: target 9 means slot 9 here, but slot 89 on street 2 with 40
      // levels per street.
      return StarsAt(record.newUserTargetLevel) > 0;
    case LevelReplayabilityUser::OldUser:
      for (int street = 0; street < std::min(Global::totalCitiesImplemented, kStreets); ++street) {
        if (street == 14 || !IsCityHasStarLevelData(street)) continue;
        // An offset past the street's own levels would read a neighbour's stars: with 40 levels
        // per street, offset 45 on street 0 is slot 45, the sixth level of street 1.
        if (record.oldUserTargetLevel < 0 || record.oldUserTargetLevel >= NormalLevelsOf(street)) continue;
        if (StarsAt(StreetBase(street) + record.oldUserTargetLevel) > 0) return true;
      }
      return false;
    default:
      return false;
  }
}

void LevelReplayService::ResetLPUser() {
  events::levelreplay::LevelReplayabilityTimerData data = TimerData();
  // Only the kind is cleared; the countdown fields stay. The next LRUserQualified call decides
  // again from the stars held at that time.
  data.lRUser = LevelReplayabilityUser::NotDetermined;
  SetTimerData(data);
}

// --- The countdown ---------------------------------------------------------------

void LevelReplayService::CheckLevelReplayabilityComingSoon() {
  // Built to be run any number of times: the saved flags decide which step is still due, so
  // repeated calls neither restart the countdown nor enable the coming-soon popup again.
  if (!eventAssetLoaded_ || !IsEventEnabled()) return;
  events::levelreplay::LevelReplayabilityTimerData data = TimerData();
  if (!LRUserQualified(data)) return;
  if (!data.hasTimerStarted) {
    data.hasTimerStarted = true;
    // Saved before going on, because StartStarLevelFeatureUnlockTimer reads the record afresh and
    // writes it whole; a flag set only in this local copy would be lost.
    SetTimerData(data);
    PopUpManager::SetEnabledForUser(PopupItemList::LevelReplayComingSoon, true);
    contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
  }
  if (data.hasTimerEnded) {
    postCardFeatureUnlocked_ = true;
    return;
  }
  // Scheduled again at every check: a scene change deletes the alarm, and
  // the stored end keeps the countdown where it was.
  StartStarLevelFeatureUnlockTimer();
}

void LevelReplayService::StartStarLevelFeatureUnlockTimer() {
  events::levelreplay::LevelReplayabilityTimerData data = TimerData();
  const int64_t now = NowMs();
  // A start time of 0 means the countdown has not been given its end yet.
  if (data.startTime == 0) {
    // Stored once: a restart or another check never moves the end.
    data.startTime = now;
    // The remote value is in minutes: 30 gives 1,800,000 ms. It is widened before the
    // multiplication because a 32-bit product would overflow from 35,792 minutes on.
    data.endTime = now + int64_t{LevelReplayabilityFirebaseDataHandler::Current().eventEndTimer} * 60'000;
    SetTimerData(data);
  }
  // Covers an end that passed while the game was closed, and a countdown length of 0; no alarm is
  // armed then.
  if (now >= data.endTime) {
    FinishCountdown();
    return;
  }
  const int64_t endMs = data.endTime;
  // The alarm works in whole seconds. The current time is rounded down and the end up, so it is
  // not set for a second before the real end: 10,500 ms becomes second 11, while 10,000 ms stays
  // 10. Each tick computes the remaining time anew from the server clock, and max keeps a late
  // tick from reporting a negative number.
  alarm_.Start(
      now / 1000, (endMs + 999) / 1000,
      [this, endMs] { LevelReplayabilityTimer.Invoke(std::max<int64_t>(0, (endMs - NowMs()) / 1000)); },
      [this] { FinishCountdown(); });
}

void LevelReplayService::FinishCountdown() {
  // This is reached from the alarm itself and also directly from StartStarLevelFeatureUnlockTimer,
  // where an alarm armed by an earlier check may still be running.
  alarm_.Stop();
  events::levelreplay::LevelReplayabilityTimerData data = TimerData();
  data.hasTimerEnded = true;
  // The end is saved and the flag set before the events are raised, so a listener that asks
  // IsEventStarted already sees the countdown as over.
  SetTimerData(data);
  postCardFeatureUnlocked_ = true;
  LevelReplayabilityTimerOnDone.Invoke();
  LevelReplayabilityTimer.Invoke(0);
  // The end above is recorded whatever the switch says; only the announcement popup needs the
  // feature on and the event bundle in.
  if (IsEventEnabled() && eventAssetLoaded_) {
    PopUpManager::SetEnabledForUser(PopupItemList::LevelReplayAnnouncement, true);
    contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
  }
}

void LevelReplayService::OnLevelSelectionLoaded() {
  // The check runs before the event, so listeners that lay out star levels see the unlock state as
  // of this map load.
  CheckLevelReplayabilityComingSoon();
  levelSelectionLoaded.Invoke();
}

int LevelReplayService::GetTruckLastPos(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  // FindCity gives null for a street without a record, which the getters answer with a default.
  // Looking does not add an entry, as the copy is const.
  const StarLevelCityData* city = data.FindCity(street);
  return city ? city->truckLastPos : 0;
}

void LevelReplayService::SetTruckLastPos(int street, int level) {
  if (!IsStreetIndex(street)) return;
  events::levelreplay::LevelReplayabilityGameData data = GameData();
  // The change is made in a local copy and lasts only through the SetGameData below, which also
  // asks for a cloud save on each call.
  data.GetStartLevelCityData(street).truckLastPos = level;
  SetGameData(data);
}

bool LevelReplayService::HasStarLevelStartTracked(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  return city && city->trackStarLevelStart;
}

void LevelReplayService::SetStarLevelStartTracked(int street) {
  if (!IsStreetIndex(street)) return;
  events::levelreplay::LevelReplayabilityGameData data = GameData();
  data.GetStartLevelCityData(street).trackStarLevelStart = true;
  SetGameData(data);
}

void LevelReplayService::TrackStarLevelEntry(int street) {
  analytics_.TrackStarLevelEntry(GetTotalStarsCollectedInCity(street));
}

std::vector<contracts::RewardsData> LevelReplayService::TrackRewards(const std::vector<contracts::RewardsData>& rewards,
                                                                     int street) {
  return analytics_.TrackRewards(rewards, street, GetTotalStarLevelCompletedCities(), PostCardCityName(street));
}

// --- Streets and star levels -------------------------------------------------------

bool LevelReplayService::HasPlayerUnlockedLR() {
  // True can come before the countdown is over, since only qualification is asked. The first call
  // may also write the timer record, because LRUserQualified decides and saves the player's kind.
  if (!IsEventEnabled() || !IsEventAssetLoaded()) return false;
  events::levelreplay::LevelReplayabilityTimerData data = TimerData();
  return LRUserQualified(data);
}

int64_t LevelReplayService::CountdownSecondsLeft() {
  const events::levelreplay::LevelReplayabilityTimerData data = TimerData();
  if (!data.hasTimerStarted || data.hasTimerEnded || data.endTime <= 0) return 0;
  // Rounded up, so the display reaches 0 only at the real end: 2,500 ms left shows 3, and 1 ms
  // left shows 1.
  return std::max<int64_t>(0, (data.endTime - NowMs() + 999) / 1000);
}

bool LevelReplayService::HasFinishedAStreetWithStarLevels() {
  for (int street = 0; street < Global::totalCitiesImplemented && street < kStreets; ++street)
    if (street != 14 && StarsAt(StreetBase(street) + 39) > 0 && IsCityHasStarLevelData(street)) return true;
  return false;
}

bool LevelReplayService::IsCityHasStarLevelData(int street) {
  if (!IsStreetIndex(street)) return false;
  CityData& has = hasCityData_[static_cast<size_t>(street)];
  // The file is read at most once per street after LoadData. A missing file and one that does not
  // parse both become None, and that answer is kept too.
  if (has == CityData::NotRead) {
    // Only the streets whose star levels the game carries have them, whatever
    // was downloaded.
    std::optional<std::string> text =
        engine::Resources::LoadText(std::string(kStarLevelFilePrefix) + std::to_string(street));
    std::string unused;
    has = text && StarLevelTextReads(*text, unused) ? CityData::Carried : CityData::None;
  }
  return has == CityData::Carried;
}

bool LevelReplayService::IsStarLevelsUnlockedForCity(int street) {
  // Last normal slot of the street: street 1 with 40 levels gives 40 + 40 - 1 = 79.
  return StarsAt(StreetBase(street) + NormalLevelsOf(street) - 1) > 0;
}

bool LevelReplayService::IsCityHasStarLevelDataAndActiveAndUnlocked(int street) {
  return IsEventActive() && IsCityHasStarLevelData(street) && eventAssetLoaded_ && IsStarLevelsUnlockedForCity(street);
}

bool LevelReplayService::IsStarLevelHandOverDue(int street) {
  return IsCityHasStarLevelDataAndActiveAndUnlocked(street);
}

StarTrackPlan LevelReplayService::StarTrack(int street) {
  std::vector<StarLevelFacts> levels;
  if (IsStreetIndex(street)) {
    // Taken once for the whole track, as the total counts normal and star levels together and is
    // compared with each level's requirement.
    const int stars = GetTotalStarsCollectedInCity(street);
    for (int star = 1; star <= kStarLevelsPerStreet; ++star) {
      // Star levels continue the street's numbering: after 40 normal levels, star 1 is level 41
      // and star 10 is level 50.
      const int level = NormalLevelsOf(street) + star;
      const std::optional<int> required = GetRequiredStars(street, level);
      levels.push_back({GetStarsEarned(street, level), IsPreviousLevelCompleted(street, level),
                        required.has_value() && stars >= *required});
    }
  }
  return PlanStarTrack(IsEventActive(), levels);
}

int LevelReplayService::StarLevelScrollIndex(int street) {
  const StarTrackPlan plan = StarTrack(street);
  if (plan.scrollStar < 0) return -1;
  // Turns the one-based star into a zero-based position among all the street's levels: 40 normal
  // levels and star 3 give 42.
  return NormalLevelsOf(street) + plan.scrollStar - 1;
}

bool LevelReplayService::IsStarLevel(int street, int levelNum) {
  // With 40 normal levels, level 40 is normal and 41 is the first star level. While the feature is
  // off the answer is false for any number, which also makes SetStarsEarned do nothing.
  return IsEventEnabled() && IsStreetIndex(street) && levelNum > NormalLevelsOf(street);
}

int LevelReplayService::GetStarLevelNumber(int street, int levelNum) { return levelNum - NormalLevelsOf(street); }

bool LevelReplayService::IsLastStarLevel(int street, int levelNo) {
  return GetStarLevelNumber(street, levelNo) == kStarLevelsPerStreet;
}

bool LevelReplayService::IsPreviousLevelCompleted(int street, int level) {
  if (IsStarLevel(street, level - 1)) return GetStarsEarned(street, level - 1) > 0;
  // Level numbers are one-based and slots zero-based, so the level before `level` sits at base +
  // level - 2. For level 41 on street 0 that is slot 39, the 40th level, so the first star level
  // hangs on the last normal one.
  return StarsAt(StreetBase(street) + level - 2) > 0;
}

std::optional<int> LevelReplayService::GetRequiredStars(int street, int level) {
  // No value means the requirement is unknown, which differs from a requirement of 0; StarTrack
  // relies on the difference.
  if (!requirements_) return std::nullopt;
  return requirements_->RequiredStars(street, GetStarLevelNumber(street, level));
}

int LevelReplayService::CalculateStarsAchieved(int street) {
  int total = 0;
  for (int k = 0; k < NormalLevelsOf(street); ++k) total += StarsAt(StreetBase(street) + k);
  return total;
}

int LevelReplayService::GetTotalStarsCollectedInCity(int street) {
  return GetTotalStarsEarned(street) + CalculateStarsAchieved(street);
}

std::string LevelReplayService::GetStarProgressForLevel(int street, int level) {
  return std::to_string(GetTotalStarsCollectedInCity(street)) + "/" +
         std::to_string(GetRequiredStars(street, level).value_or(0));
}

int LevelReplayService::GetActiveLevelLR(int street) {
  const int played = GetLevelProgress(street);
  // The count of star levels with stars doubles as the zero-based index of the next one: 3 done
  // gives 3, the fourth star level.
  return played >= kStarLevelsPerStreet ? -1 : played;
}

// --- Progress ------------------------------------------------------------------------

int LevelReplayService::GetStarsEarned(int street, int levelNo) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  if (!city) return 0;
  // Entries are matched by the level number within the street, such as 41, not by the star number
  // 1. A level without an entry has 0 stars.
  for (const StarLevelProgressData& level : city->starLevelProgressData)
    if (level.levelIdx == levelNo) return level.starsEarned;
  return 0;
}

void LevelReplayService::SetStarsEarned(int street, int levelNo, int stars) {
  if (!IsStarLevel(street, levelNo)) return;
  events::levelreplay::LevelReplayabilityGameData data = GameData();
  StarLevelProgressData& level = data.GetStartLevelCityData(street).GetStarLevelData(levelNo);
  // The result is held to 0 to 3 and can only raise the best: 1 star after 3 keeps 3, and 5 counts
  // as 3.
  const int best = std::max(level.starsEarned, std::clamp(stars, 0, 3));
  // A result that is no better is not written, which spares a cloud save. The exception is the
  // very first result: with no record saved yet, even 0 stars creates one.
  if (best == level.starsEarned && kGameDataKey.Has()) return;
  level.starsEarned = best;
  SetGameData(data);
  // A piece to collect: the street's postcard bundle comes in the background,
  // so the popup queue's piece screen can show it on the next map.
  if (IsEventAssetLoaded() && data.GetStartLevelCityData(street).GetUnclaimedPostCard())
    TryLoadingPostcardAssetBundle(street, true);
}

int LevelReplayService::GetTotalStarsEarned(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  return city ? city->GetTotalStarsEarned() : 0;
}

int LevelReplayService::GetLevelProgress(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  return city ? city->GetLevelProgress() : 0;
}

int LevelReplayService::GetPostCardProgress(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  return city ? city->GetPostCardProgress() : 0;
}

int LevelReplayService::GetTotalStarProgress(int street, int stars) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  // A street without a record is computed from an empty one, so `stars` still goes through the
  // same calculation instead of being answered with 0.
  return city ? city->GetTotalStarProgress(stars) : StarLevelCityData{}.GetTotalStarProgress(stars);
}

bool LevelReplayService::HasUnclaimedPostCard(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  return city && city->GetUnclaimedPostCard();
}

bool LevelReplayService::HasUnclaimedPostCardInAllCities() { return GetUnclaimedPostCardInAllCities().has_value(); }

std::optional<int> LevelReplayService::GetUnclaimedPostCardInAllCities() {
  return GameData().GetUnclaimedPostCardInAllCities();
}

bool LevelReplayService::IsPostCardClaimed(int street, int levelNo) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  if (!city) return false;
  for (const StarLevelProgressData& level : city->starLevelProgressData)
    if (level.levelIdx == levelNo) return level.isPostCardClaimed;
  return false;
}

void LevelReplayService::SetPostCardCollected(int street, int level, int postCardIdx) {
  if (postCardIdx < 0 || postCardIdx >= kPiecesPerPostCard) return;
  events::levelreplay::LevelReplayabilityGameData data = GameData();
  StarLevelProgressData& entry = data.GetStartLevelCityData(street).GetStarLevelData(level);
  // The first piece stays: a second call for the same level neither replaces it nor saves again.
  if (entry.isPostCardClaimed) return;
  entry.postCardID = postCardIdx;
  entry.isPostCardClaimed = true;
  SetGameData(data);
}

int LevelReplayService::CollectNextPostCardPiece(int street) {
  events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelProgressData* unclaimed = data.GetStartLevelCityData(street).GetUnclaimedPostCard();
  if (!unclaimed) return -1;
  // The number is copied out before the record is called again, so the pointer into its list is
  // not needed afterwards. SetPostCardCollected then reads the saved record itself and stores the
  // piece there; this local copy is never written.
  const int level = unclaimed->levelIdx;
  const int piece = data.GetUnusedRandomPostCardID(street, randomBelow);
  SetPostCardCollected(street, level, piece);
  return piece;
}

bool LevelReplayService::IsRewardClaimed(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  return city && city->isRewardClaimed;
}

bool LevelReplayService::ClaimPostCardReward(int street, bool holdHud) {
  events::levelreplay::LevelReplayabilityGameData data = GameData();
  StarLevelCityData& city = data.GetStartLevelCityData(street);
  // Leaving here or at the missing reward below writes nothing, so an incomplete or unpaid card
  // keeps its state and can be claimed later.
  if (city.isRewardClaimed || city.GetPostCardProgress() < kPiecesPerPostCard) return false;
  const std::vector<contracts::RewardsData>* rewards = GetRewardDataForCity(street);
  if (!rewards || rewards->empty()) {
    engine::Log::Error(std::string(kTag) + "street " + std::to_string(street) +
                       " has a complete postcard but no reward in the reward table; nothing is paid");
    return false;
  }
  // Claimed and saved first: a second tap or a kill before the grant lands
  // can never pay the card again.
  city.isRewardClaimed = true;
  city.hasNotification = false;
  SetGameData(data);
  // TrackRewards stamps the list before it is handed over, so the grant carries the data its
  // report needs.
  contracts::Get<contracts::Rewards>().GiveRewards(TrackRewards(*rewards, street), holdHud, {}, true, 1);
  analytics_.TrackRuvanePostCard(GetPostCardProgress(street), GetTotalStarLevelCompletedCities(),
                                 PostCardCityName(street));
  return true;
}

bool LevelReplayService::HasStarLevelCompletedTracked(int street) {
  const events::levelreplay::LevelReplayabilityGameData data = GameData();
  const StarLevelCityData* city = data.FindCity(street);
  return city && city->trackStarLevelCompleted;
}

// --- Reports ------------------------------------------------------------------------

int LevelReplayService::GetTotalStarLevelCompletedCities() {
  int completed = 0;
  // Counts by pieces, so a complete card counts even before its reward is claimed. Each street
  // asked reads and parses the saved record again, which matters if this is called often.
  for (int street : kStarLevelStreets) completed += GetPostCardProgress(street) >= kPiecesPerPostCard ? 1 : 0;
  return completed;
}

std::string LevelReplayService::PostCardCityName(int street) {
  events::bundles::EventBundleHandler* handler = bundles_.GetPostcardAssetBundle(street);
  std::shared_ptr<engine::TextAsset> text;
  if (handler && handler->bundleData)
    text = handler->bundleData->LoadTextAsset("PostCardCityData_" + std::to_string(street));
  // `name` points into this node, so the node has to live until the text is returned.
  engine::JsonNode record;
  const engine::JsonNode* name = nullptr;
  if (text && engine::JsonNode::TryParse(text->text(), record) && record.IsObject()) name = record.Find("CityName");
  // Each way of failing ends here with an empty name: no bundle, no text asset, text that is no
  // JSON object, or a CityName that is missing or not a string.
  if (!name || !name->IsString()) {
    engine::Log::Warning(std::string(kTag) + "street " + std::to_string(street) +
                         "'s postcard bundle gives no postcard name; the report goes without it");
    return {};
  }
  return name->text();
}

void LevelReplayService::TrackStarLevel(int street, int levelNo, const std::string& status) {
  analytics_.TrackStarLevel(GetStarsEarned(street, levelNo), GetTotalStarsCollectedInCity(street), status);
}

void LevelReplayService::TrackStarLevelComplete(int street, bool isLevelFailed) {
  analytics_.TrackStarLevelComplete(GetTotalStarsCollectedInCity(street), isLevelFailed);
}

void LevelReplayService::TrackStarLevelPostCard(int street, int levelNo, bool threeStars) {
  // The postcard name is looked up only for a three-star result; otherwise a bundle that is not in
  // would log a warning for a name the report does not use. The level goes out as a star number,
  // so 43 after 40 normal levels is sent as 3.
  analytics_.TrackStarLevelPostCard(GetStarsEarned(street, levelNo), threeStars, GetPostCardProgress(street),
                                    threeStars ? PostCardCityName(street) : std::string(),
                                    GetStarLevelNumber(street, levelNo));
}

void LevelReplayService::SetStarLevelCompletedTracked(int street) {
  events::levelreplay::LevelReplayabilityGameData data = GameData();
  data.GetStartLevelCityData(street).trackStarLevelCompleted = true;
  SetGameData(data);
}

// --- Bundle versions ---------------------------------------------------------------

std::string LevelReplayService::GetLocalEventABVersion() {
  return kEventBundleVersionKey.GetString(kUnheldBundleVersion);
}

void LevelReplayService::SetLocalEventABVersion(const std::string& version) {
  kEventBundleVersionKey.SetString(version);
}

bool LevelReplayService::HasLocalBundleVersion(CityStateID id) {
  // Tells a saved version from the default, which GetLocalBundleVersion answers in the same form
  // when nothing is stored.
  return kPostCardBundleVersionFamily(static_cast<int>(id)).Has();
}

std::string LevelReplayService::GetLocalBundleVersion(CityStateID id) {
  return kPostCardBundleVersionFamily(static_cast<int>(id)).GetString(kUnheldBundleVersion);
}

void LevelReplayService::SetLocalBundleVersion(CityStateID id, const std::string& version) {
  // Each street's id selects its own key, so storing one postcard bundle's version leaves the
  // others as they are.
  kPostCardBundleVersionFamily(static_cast<int>(id)).SetString(version);
}

void LevelReplayService::InstallForRun(engine::Engine& engine) {
  // The handlers are registered before the service is made, since its callbacks and
  // InitializeDependencies look them up. Making the service already reads the saved timer record
  // and subscribes to menu changes, so saved storage has to be usable by now.
  RegisterLevelReplayHandlers();
  engine.SetService<contracts::LevelReplay>(std::make_shared<LevelReplayService>());
}

}  // namespace events::levelreplay
