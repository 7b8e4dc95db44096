/*
 * Runs the star jar event: it opens and ends a run by the server's window, counts stars into the
 * jar, pays the milestones in order and tells the views what to show. CheckTriggerCondition drives
 * it, reading the rows, then checking the schedule, then offering an unclaimed milestone and
 * loading the art. Nearly all state lives in the saved keys; timerStarted_ is the in-memory mark
 * of an open run and is rebuilt from the keys by StartOrResume. The views are reached through
 * ports that may be null, so the run goes on without them.
 */
#include "events/starjar/StarJarService.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/system/Application.h"
#include "events/starjar/StarJarArt.h"
#include "events/starjar/StarJarKeys.h"
#include "events/starjar/StarJarViewsPort.h"
#include "state/global/Global.h"

namespace events::starjar {

namespace {

constexpr int kStarsPerLevel = 3;
constexpr const char* kMilestoneSource = "Vira Vozo Milestone Reward";

// Every number other than 1 and 2 gives the third key, so a caller must pass 1 to 3;
// MilestoneRewardCollected checks this before it asks.
const SavedKey& MilestoneKey(int milestone) {
  return milestone == 1 ? kMilestone1Key : milestone == 2 ? kMilestone2Key : kMilestone3Key;
}

void SaveToCloud() { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); }

// The jar's report on the limited-time events' one analytics event.
void SendLimitedTimeEvent(const std::string& status, int milestone, const std::string& result) {
  // The send call carries only the event's name, so the details are put in Global's fields before
  // it.
  Global::limitedTypeEventName = Global::LimitedTypeEventName::StarHaul;
  Global::event_type = std::string("StarHaul");
  Global::event_status = status;
  Global::mileStone_cleared = milestone;
  Global::event_result = result;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_limited_time_event);
}

}  // namespace

StarJarService::StarJarService(std::function<int64_t()> now, std::function<std::optional<Milestones>()> load)
    : now_(std::move(now)), load_(std::move(load)) {
  // An empty function selects the default: the server clock in Unix seconds here, the milestone
  // file below.
  if (!now_) now_ = [] { return LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds(); };
  if (!load_) load_ = &LoadMilestones;
}

bool StarJarService::enableFeature() { return StarHaulFirebaseDataHandler::Current().enableFeature; }

int StarJarService::EventStarsCollected() const { return kEventStarsKey.GetInt(0); }
int StarJarService::EventGemsCollected() const { return kEventGemsKey.GetInt(0); }

bool StarJarService::MilestoneRewardCollected(int milestone) {
  if (milestone < 1 || milestone > 3) return false;
  return MilestoneKey(milestone).GetFlag();
}

std::array<bool, 3> StarJarService::MilestonesPaid() const {
  return {kMilestone1Key.GetFlag(), kMilestone2Key.GetFlag(), kMilestone3Key.GetFlag()};
}

// The stars of the last level that the HUD has yet to replay: InstantiateStarsForAnim sets them,
// and HudReplayShown or a claim clears them.
int StarJarService::HudReplayStars() const {
  return kAddAnimationShownKey.GetFlag() ? 0 : std::max(0, kLastCollectedKey.GetInt(0));
}

void StarJarService::HudReplayShown() {
  kLastCollectedKey.SetInt(0);
  kAddAnimationShownKey.SetFlag(true);
}

// Only the first unpaid milestone counts, which keeps payment in order. With rows at 50, 120 and
// 200 and 130 stars, this gives 1, then 2 once the first is paid, then 0 because 130 is below 200.
int StarJarService::MilestoneToClaim() const {
  if (!milestones_) return 0;
  const int stars = EventStarsCollected();
  for (int n = 1; n <= 3; ++n) {
    if (MilestoneKey(n).GetFlag()) continue;
    return stars >= (*milestones_)[n - 1].starsRequired ? n : 0;
  }
  return 0;
}

// Due from the moment a run is marked as over until its end screen is closed; StartOrResume opens
// no new run in between.
bool StarJarService::EndPopupDue() const { return kTimerEndedKey.GetFlag() && !kEndPopupShownKey.GetFlag(); }

// The saved end counts only while a run is open; otherwise this is 0, which SecondsLeft turns into
// no time left.
int StarJarService::RunEnd() const { return timerStarted_ ? kRunEndKey.GetInt(0) : 0; }

int64_t StarJarService::SecondsLeft() const {
  const int end = RunEnd();
  return end == 0 ? 0 : std::max<int64_t>(0, end - now_());
}

int StarJarService::StarsForLastMilestone() const { return milestones_ ? (*milestones_)[2].starsRequired : 0; }

// The handler is made on first use and then kept. Its callback captures this service, and it is
// set before the handler is handed out, so no load can start without it.
events::bundles::EventBundleHandler& StarJarService::Bundle() {
  if (!bundle_) {
    bundle_ =
        std::make_unique<events::bundles::EventBundleHandler>(StarCollectBundleMember(), &StarCollectBundleVersion);
    bundle_->afterHandOver = [this] { TakeBundleArt(); };
  }
  return *bundle_;
}

void StarJarService::LoadEventArt() {
  // Before any theme there is no bundle to ask for.
  if (StarCollectBundleVersion().empty()) return;
  // The order matters: TakeBundleArt adds pictures without replacing those already held, so an old
  // theme's pictures must be gone before the new bundle is loaded.
  events::bundles::EventBundleHandler& bundle = Bundle();
  // A new theme empties the pictures of the old one before its bundle comes.
  if (bundle.handedOver && bundle.IsVersionMismatch()) eventSprites_.clear();
  bundle.LoadEventBundle(true);
}

void StarJarService::TakeBundleArt() {
  const engine::AssetBundlePtr& bundle = bundle_->bundleData;
  if (!bundle || !bundle->isLoaded()) return;
  // A refused or empty bundle returns before the theme is recorded and the views repainted.
  if (!StarCollectBundleWithinBound(bundle_->LocalBundlePath())) return;
  // emplace keeps the picture already held under a name, so the first one of a name wins.
  for (engine::BundleAsset& asset : bundle->LoadAllAssets(engine::BundleEntryKind::Sprite))
    if (asset.sprite) eventSprites_.emplace(asset.name, std::move(asset.sprite));
  if (eventSprites_.empty()) return;
  // Records the theme of the pictures now held, once at least one is there.
  kAssetVersionSavedKey.SetInt(kAssetVersionKey.GetInt(0));
  engine::Log::Info("[StarHaul] Art bundle taken, " + std::to_string(eventSprites_.size()) + " pictures");
  if (StarJarViewsPort* views = StarJarViewsPort::Current()) views->PaintEventArt();
}

std::shared_ptr<engine::Sprite> StarJarService::eventSpriteDict(const std::string& name) const {
  const auto it = eventSprites_.find(name);
  return it == eventSprites_.end() ? nullptr : it->second;
}

// Reports the event screen and returns true only when it may count as shown: the jar is not full,
// time is left in an open run, and no challenge street on the level map holds it back.
bool StarJarService::ReportScreenShown() {
  // Before the rows are read the jar holds at most the built-in 120 stars.
  constexpr int kStarsBeforeTheRows = 120;
  const int most = milestones_ ? (*milestones_)[2].starsRequired : kStarsBeforeTheRows;
  if (most <= EventStarsCollected() || SecondsLeft() <= 0) return false;
  const MenuSystem* host = MenuSystem::instance();
  const bool onLevelMap = host && host->CurrentStateID() == StateID::LevelSelectionState;
  // Street indices outside the list count as not set, which also guards against a negative cityID.
  const auto flag = [](const std::vector<bool>& flags, int street) {
    return street >= 0 && street < static_cast<int>(flags.size()) && flags[street];
  };
  const int street = Global::cityID;
  const bool challengeStreet = flag(Global::isChallengeEnabled, street) && flag(Global::isChallangeUnlocked, street);
  // On the level map, a street whose challenge is both enabled and unlocked waits until the play
  // button has been clicked.
  if (onLevelMap && challengeStreet && !contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked()) return false;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::star_haul_screen_shown);
  return true;
}

void StarJarService::OfferUnclaimed() {
  const MenuSystem* host = MenuSystem::instance();
  // Without a menu host the check passes as if on a map; with one, only the city and level
  // selection states do.
  const bool onMap = !host || host->CurrentStateID() == StateID::CitySelectionState ||
                     host->CurrentStateID() == StateID::LevelSelectionState;
  if (!onMap || !timerStarted_) return;
  // Asks afresh which milestone is due, so the views are only told of one that can be claimed now.
  if (const int n = MilestoneToClaim(); n != 0)
    if (StarJarViewsPort* views = StarJarViewsPort::Current()) views->MilestoneReached(n);
}

// This and the three getters below return null while no views port is installed.
engine::GameObject* StarJarService::rewardScreen() {
  StarJarViewsPort* views = StarJarViewsPort::Current();
  return views ? views->rewardScreen() : nullptr;
}
engine::GameObject* StarJarService::infoScreen() {
  StarJarViewsPort* views = StarJarViewsPort::Current();
  return views ? views->infoScreen() : nullptr;
}
engine::GameObject* StarJarService::starCollectScreen() {
  StarJarViewsPort* views = StarJarViewsPort::Current();
  return views ? views->starCollectScreen() : nullptr;
}
engine::GameObject* StarJarService::eventEndScreen() {
  StarJarViewsPort* views = StarJarViewsPort::Current();
  return views ? views->eventEndScreen() : nullptr;
}

// Gathers the run for the cloud copy from the keys, except the open mark, which comes from
// timerStarted_.
std::optional<contracts::StarCollectProgress> StarJarService::savedProgress() {
  contracts::StarCollectProgress p;
  p.IsStarCollectEventTimerStarted = timerStarted_;
  p.IsStarCollectEventTimerEnded = kTimerEndedKey.GetFlag();
  p.StarCollectEventStartTime = kStartTimeKey.GetInt(0);
  p.StarCollectEventEndTime = kEndTimeKey.GetInt(0);
  p.EventStarsCollected = EventStarsCollected();
  p.CurrenctStarCollectEventVersionNum = kCurrentRunKey.GetInt(0);
  p.CurrenctStarCollectAssetVersionNum = kCurrentAssetKey.GetInt(0);
  p.EventGemsCollected = EventGemsCollected();
  p.Milestone1RewardCollected = kMilestone1Key.GetFlag();
  p.Milestone2RewardCollected = kMilestone2Key.GetFlag();
  p.Milestone3RewardCollected = kMilestone3Key.GetFlag();
  p.StarCollectEventCompletedTime = kCompletedTimeKey.GetInt(0);
  return p;
}

// Takes a saved run over, raising negative numbers to 0. The end time is written as 0 whatever the
// copy holds, as it is wherever this service sets that key.
void StarJarService::set_savedProgress(const contracts::StarCollectProgress& p) {
  timerStarted_ = p.IsStarCollectEventTimerStarted;
  kTimerEndedKey.SetFlag(p.IsStarCollectEventTimerEnded);
  kStartTimeKey.SetInt(std::max(0, p.StarCollectEventStartTime));
  kEndTimeKey.SetInt(0);
  kCurrentRunKey.SetInt(std::max(0, p.CurrenctStarCollectEventVersionNum));
  kCurrentAssetKey.SetInt(std::max(0, p.CurrenctStarCollectAssetVersionNum));
  kEventGemsKey.SetInt(std::max(0, p.EventGemsCollected));
  kMilestone1Key.SetFlag(p.Milestone1RewardCollected);
  kMilestone2Key.SetFlag(p.Milestone2RewardCollected);
  kMilestone3Key.SetFlag(p.Milestone3RewardCollected);
  kCompletedTimeKey.SetInt(std::max(0, p.StarCollectEventCompletedTime));
  // The stars go through the setter so that they are held to the last milestone when the rows are
  // known.
  set_EventStarsCollected(p.EventStarsCollected);
}

// Keeps the count between 0 and the last milestone's stars: with the last row at 200, 198 + 3 is
// stored as 200. Before the rows are read there is no upper limit, and
// AssignValuesAsPerDataDownloaded applies it later.
void StarJarService::set_EventStarsCollected(int value) {
  value = std::max(0, value);
  if (milestones_) value = std::min(value, (*milestones_)[2].starsRequired);
  kEventStarsKey.SetInt(value);
}

int StarJarService::TempTotalStarsCollected() { return kPendingTotalKey.GetInt(0); }
void StarJarService::set_TempTotalStarsCollected(int value) { kPendingTotalKey.SetInt(std::max(0, value)); }

// Stars count only while a run is open; a zero or negative number changes nothing.
void StarJarService::AddStars(int stars) {
  if (!timerStarted_ || stars <= 0) return;
  set_EventStarsCollected(EventStarsCollected() + stars);
}

// Takes a level's stars, at most 3, and notes them for the HUD's replay before adding them to the
// jar. The animation is only a picture of stars already counted, so nothing is lost when the
// result view is absent.
void StarJarService::InstantiateStarsForAnim(int stars) {
  stars = std::clamp(stars, 0, kStarsPerLevel);
  if (stars == 0) return;
  kLastCollectedKey.SetInt(stars);
  kAddAnimationShownKey.SetFlag(false);
  // The stars land at once; the total the maps adopt is the jar's count
  // afterwards, so adopting it again counts nothing twice.
  AddStars(stars);
  set_TempTotalStarsCollected(EventStarsCollected());
  if (StarJarResultJarPort* view = StarJarResultJarPort::Current(); view && timerStarted_) view->FlyStars(stars);
}

void StarJarService::UpdateJar(bool animate) {
  if (!timerStarted_ || !milestones_) return;
  if (StarJarResultJarPort* view = StarJarResultJarPort::Current()) view->UpdateResultJar(animate);
}

void StarJarService::DestroyAllStars() {
  if (StarJarResultJarPort* view = StarJarResultJarPort::Current()) view->DestroyAllStars();
}

// A failed load also drops the rows held before, and without rows no run starts. The stars are
// stored again so that a count above the new last milestone is cut down to it.
void StarJarService::AssignValuesAsPerDataDownloaded() {
  milestones_ = load_();
  if (milestones_) set_EventStarsCollected(EventStarsCollected());
}

// Does nothing while the feature is off. The schedule check must come before the offer and the
// art, since both depend on whether it left a run open.
void StarJarService::CheckTriggerCondition() {
  if (!enableFeature()) return;
  // The defaults differ, -1 against 0, so the very first check reads the rows; later ones read
  // them again when the run counter has moved.
  if (kRunCounterSavedKey.GetInt(-1) != kRunCounterKey.GetInt(0)) {
    AssignValuesAsPerDataDownloaded();
    kRunCounterSavedKey.SetInt(kRunCounterKey.GetInt(0));
  }
  // Covers a restart with an unchanged counter, where the rows are not in memory yet, and tries
  // again after a load that gave none.
  if (!milestones_) AssignValuesAsPerDataDownloaded();
  ScheduleCheck();
  OfferUnclaimed();
  if (timerStarted_) LoadEventArt();
}

// Compares the server's window start with the one last accepted, ends a run whose time is over,
// and then decides whether StartOrResume may act. All steps use the one clock reading taken here.
void StarJarService::ScheduleCheck() {
  const int64_t now = now_();
  const int serverStart = kServerStartKey.GetInt(0);
  // The first start seen becomes the accepted one, so a fresh install does not take it for a
  // schedule change.
  if (kValidationStartKey.GetInt(0) == 0) kValidationStartKey.SetInt(serverStart);
  const bool changed = serverStart != 0 && kValidationStartKey.GetInt(0) != serverStart;
  const int counter = kRunCounterKey.GetInt(0);
  // Runs before the network check, because a run that is open must be able to end offline as well.
  EndWhenTimeIsOver(now);
  // Offline no run starts or ends and no schedule change is taken in; an
  // open run keeps counting on the server clock.
  if (!timerStarted_ && engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    return;
  if (!changed) {
    // The run with this counter was already closed for good, so it is closed again rather than
    // resumed.
    if (kTimerEndedKey.GetFlag() && kParticipatedKey.GetInt(-1) == counter) {
      DisableEvent();
      return;
    }
  } else if (timerStarted_ && !kTimerEndedKey.GetFlag() && !kEndPopupShownKey.GetFlag()) {
    // The open run keeps its own end; the new window counts once it is over.
    engine::Log::Info("[StarHaul] RC schedule changed during active run; the run keeps its own end.");
  } else {
    engine::Log::Info("[StarHaul] RC schedule changed; adopting new window without end popup.");
    // Accepting the new start clears the marks of the old run; a due end popup is dropped with
    // them.
    kValidationStartKey.SetInt(serverStart);
    kEndPopupShownKey.SetFlag(false);
    kTimerEndedKey.SetFlag(false);
    // The same counter would otherwise make StartOrResume refuse the new window: with both at 4,
    // the mark goes back to -1 and the run can start.
    if (kParticipatedKey.GetInt(-1) == counter) kParticipatedKey.SetInt(-1);
  }
  StartOrResume(now);
}

// Opens a new run or resumes a saved one, and changes nothing if a condition is missing: rows,
// both window times, a counter not yet played, and a clock that has reached the start.
void StarJarService::StartOrResume(int64_t now) {
  if (!milestones_) return;
  const int serverStart = kServerStartKey.GetInt(0);
  const int serverEnd = kServerEndKey.GetInt(0);
  if (timerStarted_) return;
  if (serverStart == 0 || serverEnd == 0) return;
  const int counter = kRunCounterKey.GetInt(0);
  if (kParticipatedKey.GetInt(-1) != -1 && kParticipatedKey.GetInt(-1) == counter) return;
  if (now < serverStart) return;
  if (kValidationStartKey.GetInt(0) != serverStart) {
    // The window moved while no run was open: the run state of the old one goes.
    if (kStartTimeKey.GetInt(0) != 0 && kStartTimeKey.GetInt(0) != serverStart) ResetAllVariables();
    kEndPopupShownKey.SetFlag(false);
    kValidationStartKey.SetInt(serverStart);
  }
  if (EndPopupDue()) return;
  // A run saved as open (its start set and not over) resumes after a restart.
  const bool resuming = kStartTimeKey.GetInt(0) == serverStart && !kTimerEndedKey.GetFlag();
  // A resumed run skips this block and so keeps its saved stars, its paid milestones and the end
  // fixed when it started.
  if (!resuming) {
    // What an earlier run left (ended, or of another window) does not carry over.
    const int heldStart = kStartTimeKey.GetInt(0);
    if (kTimerEndedKey.GetFlag() || (heldStart != 0 && heldStart != serverStart)) ResetAllVariables();
    // A window that is already over starts nothing; this comes after the reset, so what an earlier
    // run left is gone either way.
    if (serverEnd - now <= 0) return;
    kStartTimeKey.SetInt(serverStart);
    const int hours = kDurationKey.GetInt(-1);
    // A positive duration counts from the window's start, not from now: start 1000000 with 48
    // hours ends at 1000000 + 172800 = 1172800. Without one, the run ends with the server's
    // window. The product is taken in 64 bits so it cannot overflow int.
    kRunEndKey.SetInt(hours > 0 ? static_cast<int>(serverStart + int64_t{hours} * 3600) : serverEnd);
  }
  // Must run before the next line stores the counter, since the difference is what tells a run not
  // seen before from a resumed one.
  if (kCurrentRunKey.GetInt(0) != counter) Global::set_IsStarHaulStartedFirebaseAnalytics(true);
  kCurrentRunKey.SetInt(counter);
  kTimerEndedKey.SetFlag(false);
  kEndTimeKey.SetInt(0);
  timerStarted_ = true;
  SaveToCloud();
  // Views hear of a new run only; a resumed one stays silent.
  if (StarJarViewsPort* views = StarJarViewsPort::Current(); views && !resuming) views->RunOpened();
}

// Ends the open run once the clock reaches its end, the end second included. An end of 0 counts as
// not set. Clearing timerStarted_ makes later calls return at once, so the report is sent once per
// ended run.
void StarJarService::EndWhenTimeIsOver(int64_t now) {
  if (!timerStarted_) return;
  const int runEnd = kRunEndKey.GetInt(0);
  if (runEnd == 0 || now < runEnd) return;
  SendEndReport();
  timerStarted_ = false;
  kTimerEndedKey.SetFlag(true);
  kEndTimeKey.SetInt(0);
  SaveToCloud();
  if (StarJarViewsPort* views = StarJarViewsPort::Current()) views->RunEnded();
}

// Searches down from milestone 3 and stops at the first paid one. With 1 and 2 paid it reports 2
// and "Lost"; "Won" needs the third, and 0 means none was paid.
void StarJarService::SendEndReport() {
  int highest = 0;
  for (int milestone = 3; milestone >= 1 && highest == 0; --milestone)
    if (MilestoneKey(milestone).GetFlag()) highest = milestone;
  SendLimitedTimeEvent("Completed", highest, highest == 3 ? "Won" : "Lost");
}

// Closes the run for good: besides ending it, it stores the run's counter as played, and
// StartOrResume refuses that counter until it moves on or a new window clears the mark.
void StarJarService::DisableEvent() {
  timerStarted_ = false;
  kTimerEndedKey.SetFlag(true);
  kParticipatedKey.SetInt(kCurrentRunKey.GetInt(0));
  SaveToCloud();
  if (StarJarViewsPort* views = StarJarViewsPort::Current()) {
    views->CloseAllEventPopup();
    views->RunEnded();
  }
}

// Clears the run itself: its times, stars, gems and milestone flags. The run counter, the played
// mark, the accepted start and the popup mark stay, so callers set those themselves.
void StarJarService::ResetAllVariables() {
  kStartTimeKey.SetInt(0);
  kEndTimeKey.SetInt(0);
  kRunEndKey.SetInt(0);
  timerStarted_ = false;
  kTimerEndedKey.SetFlag(false);
  kEventStarsKey.SetInt(0);
  kEventGemsKey.SetInt(0);
  kMilestone1Key.SetFlag(false);
  kMilestone2Key.SetFlag(false);
  kMilestone3Key.SetFlag(false);
  SaveToCloud();
}

// Pays the one milestone due now. The popups are closed even when there is none, and a second tap
// finds the flag set, so the same milestone is not paid twice.
void StarJarService::ClaimMileStoneReward() {
  const int n = MilestoneToClaim();
  StarJarViewsPort* views = StarJarViewsPort::Current();
  if (views) views->CloseAllEventPopup();
  if (n == 0 || !milestones_) return;
  const int gems = static_cast<int>((*milestones_)[n - 1].gems);
  // A claim cancels the HUD's replay of the last level's stars.
  kLastCollectedKey.SetInt(0);
  kAddAnimationShownKey.SetFlag(true);
  // The flag and the gems are one commit: a kill before it leaves the
  // milestone unpaid and claimable, after it paid and marked.
  engine::HoldPreferenceCommits();
  // From here to the release there must be no early return, or commits would stay held.
  MilestoneKey(n).SetFlag(true);
  kEventGemsKey.SetInt(EventGemsCollected() + gems);
  contracts::RewardsData reward;
  reward.rewardType = contracts::RewardDataType::Gems;
  reward.rewardValue = gems;
  reward.rewardID = "star_haul_milestone_" + std::to_string(n);
  reward.analyticsSource = kMilestoneSource;
  reward.trackingValue = kMilestoneSource;
  // The number is the milestone's own, 1 to 3, as in the reward's ID above.
  reward.trackingValueMetric3 = n;
  gemForStarCollect_ = true;
  contracts::Get<contracts::Rewards>().GiveRewards(std::vector<contracts::RewardsData>{reward}, false,
                                                   engine::Vector3{}, true, 1);
  engine::ReleasePreferenceCommits();
  engine::Log::Info("[StarHaul] milestone " + std::to_string(n) + " paid " + std::to_string(gems) + " gems");
  // The third milestone completes the event; the first two report it as still being played.
  if (n == 3)
    SendLimitedTimeEvent("Completed", 3, "Won");
  else
    SendLimitedTimeEvent("Playing", n, "null");
  Global::starCollectMilestoneNumber = n;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::star_haul_milestone_completed);
  if (n == 3) {
    // Stores the start of the window that was completed, which starHaulWindow hands on to the
    // schedule.
    kCompletedTimeKey.SetInt(kServerStartKey.GetInt(0));
    // Ends the run at once although time may be left, so the offer at the end finds no open run
    // and stops.
    DisableEvent();
  }
  // Saves the first two milestones too, which do not pass through DisableEvent.
  SaveToCloud();
  // A further milestone the stars reach already is offered next.
  OfferUnclaimed();
}

void StarJarService::OpenEventEndPopup() {
  if (StarJarViewsPort* views = StarJarViewsPort::Current()) views->ShowEndPopup();
  SendEndReport();
}

// Moves the counter on, for example from 4 to 5, so the check at the end reads the rows again and
// no longer meets the played mark of run 4. The reset must come before that check, or the old
// run's marks would still be there when it looks for a new run.
void StarJarService::OnEventEndScreenCloseButtonTapped() {
  kRunCounterKey.SetInt(kRunCounterKey.GetInt(0) + 1);
  kEndPopupShownKey.SetFlag(true);
  ResetAllVariables();
  if (StarJarViewsPort* views = StarJarViewsPort::Current()) views->CloseAllEventPopup();
  CheckTriggerCondition();
}

// Ends an overdue run first, so that the jar is not shown for a run whose time is up.
void StarJarService::CheckStateForButtonDisplay() {
  EndWhenTimeIsOver(now_());
  const MenuSystem* host = MenuSystem::instance();
  const bool onResult = host && host->CurrentStateID() == StateID::LevelResultState;
  const bool show = onResult && timerStarted_ && enableFeature();
  if (show) {
    engine::SetShown(jarObjectLevelResult(), true);
  } else {
    // Both jars are hidden, since either may be the one on show. The member is used directly
    // because jarObjectLevelResult would create a jar just to hide it.
    if (resultJar_) engine::SetShown(resultJar_.get(), false);
    if (StarJarResultJarPort* view = StarJarResultJarPort::Current()) engine::SetShown(view->ResultJar(), false);
  }
}

// Gives the scene's living jar first, otherwise one of the service's own, made once and reused. It
// starts inactive and CheckStateForButtonDisplay shows it. While the feature is off the result is
// null.
engine::GameObject* StarJarService::jarObjectLevelResult() {
  if (!enableFeature()) return nullptr;
  // The result screen's own jar where its scene holds one.
  if (StarJarResultJarPort* view = StarJarResultJarPort::Current())
    if (engine::GameObject* jar = view->ResultJar(); engine::IsAlive(jar)) return jar;
  if (!resultJar_) {
    resultJar_ = engine::GameObject::Create("StarJarLevelResult");
    resultJar_->SetActive(false);
  }
  return resultJar_.get();
}

// Hands the record's weekdays to the schedule; with the feature off the list is empty, so nothing
// can be scheduled from it.
std::vector<contracts::EventDay> StarJarService::starHaulEventData() {
  const StarHaulFirebaseData record = StarHaulFirebaseDataHandler::Current();
  std::vector<contracts::EventDay> out;
  if (!record.enableFeature) return out;
  if (record.eventData.empty())
    engine::Log::Warning("[StarHaul] the record is switched on but names no weekday; no run is scheduled");
  for (const EventData& d : record.eventData)
    out.push_back({d.eventActiveDay, d.startHour, d.startMins, d.eventRuntimeInHours, d.themeId});
  return out;
}

// Always returns a window, with zeros where no time was stored. Its last value is true only while
// a run is open and not marked as over.
std::optional<contracts::StarHaulWindow> StarJarService::starHaulWindow() {
  return contracts::StarHaulWindow{kIndexStartKey.GetInt(0), kIndexEndKey.GetInt(0), kCompletedTimeKey.GetInt(0),
                                   timerStarted_ && !kTimerEndedKey.GetFlag()};
}

// Stores the window twice: the index pair is what starHaulWindow returns, the server pair is what
// the schedule check and StartOrResume read. An open run is not moved by this, as its end has a
// key of its own.
void StarJarService::SetStarHaulWindow(const contracts::StarHaulWindow& window, int hours, int themeId) {
  kIndexStartKey.SetInt(static_cast<int32_t>(window.start));
  kIndexEndKey.SetInt(static_cast<int32_t>(window.end));
  kServerStartKey.SetInt(static_cast<int32_t>(window.start));
  kServerEndKey.SetInt(static_cast<int32_t>(window.end));
  kDurationKey.SetInt(hours);
  // The theme stays as it is during an open run, so its art does not change midway; a theme below
  // 1 leaves the stored one.
  if (themeId >= 1 && !(timerStarted_ && !kTimerEndedKey.GetFlag())) kAssetVersionKey.SetInt(themeId);
}

// Until the handler is registered, Current() gives the default record and the service would see
// the feature as off.
void InstallStarJarForRun(engine::Engine& engine) {
  StarHaulFirebaseDataHandler::Register();
  engine.SetService<contracts::StarCollectEvent>(std::make_shared<StarJarService>());
}

}  // namespace events::starjar
