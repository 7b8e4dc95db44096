/*
 * Runs the merge event for the game: starting on server time, downloads, choice of the event,
 * energy, tutorial steps and rewards. Control passes from Init to HandlePreDownload, which fetches
 * the data document and then the generic bundle, and ends in CheckCurrentInfo, which sets eventId_
 * and signals the HUD to create or drop the button. An eventId_ of 0 means that no event runs.
 * eventData_ is the progression that most steps read or change, and a change outlasts the session
 * only once SaveProgression has written it.
 */
#include "events/merge/game/MergeEventPort.h"

#include "content/assets/AssetBundleHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/NetworkUtility.h"
#include "core/net/ServerTime.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "events/hooks/EventRunHooks.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/energy/EnergyHandler.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "events/merge/game/RewardTypes.h"
#include "events/merge/port/ViewSignals.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/global/GlobalTypes.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::merge {

namespace mev = Corvane::Modules::MergeEvent;
using Vessik::Core::SignalSystem::SignalManager;

// The functions ask the game anew on each call, so network, clock and level are those of the
// moment and not of the port's construction.
MergeEventPort::Host MergeEventPort::Game() {
  Host host;
  host.online = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  host.serverTimeFetched = [] { return contracts::Get<contracts::Session>().isServerTimeFetched(); };
  host.serverNow = [] { return LLUtilities::ServerDateTime::Now(); };
  host.playerLevel = [] { return static_cast<int64_t>(PlayerExperience::PL()); };
  return host;
}

MergeEventPort::MergeEventPort(Host host) : host_(std::move(host)) {
  // A host may bring its own asset handler; the game's is made only when none is given.
  if (!host_.assetHandler) host_.assetHandler = std::make_shared<Vessik::Engine::AssetHandler::AssetBundleHandler>();
  resources_ = std::make_unique<mev::ResourcesManager>(host_.assetHandler);
  // The callback holds a plain this. The port owns resources_, so the event and its callback go
  // when the port goes.
  resources_->MergeMetaDataDownloadedEvent.Add([this](bool status) { OnMetaDataDownloaded(status); });
  // Without hearRun no game hook is set up, and the port's owner has to call Init itself.
  if (!host_.hearRun) return;
  hooks_ = std::make_unique<events::EventRunHooks>(events::EventRunHooks::Handlers{
      .screenChanged = [this](StateID) { HandlePreDownload(); },
      .progressWiped = [this] { ResetPreferenceSignal(); },
      .serverTimeFetched = [this] { Init(); },
  });
}

MergeEventPort::~MergeEventPort() {
  // Only a port that got through Init has subscribed. The delegates point at this object and must
  // not stay with the signal manager after it is gone.
  if (listeningToTutorial_) {
    SignalManager::Me().UnsubscribeSignal<mev::Signals::TryToCheckNextFtueAndRunSignal>(
        engine::Delegate<>::Bind(this, &MergeEventPort::OnTryToCheckNextFtue));
    SignalManager::Me().UnsubscribeSignal<mev::View::Signals::CheckForEventExpireSignal>(
        engine::Delegate<>::Bind(this, &MergeEventPort::OnCheckForEventExpire));
  }
}

namespace {
// This game has no world-and-restaurant ladder: such a trigger is always met.
const mev::TriggerOptions kEveryWorld{mev::Condition::Complete, 2147483647, 2147483647, 2147483647};
}  // namespace

// Returns true once started, also on repeated calls. Offline or without server time it changes
// nothing, so it can simply be called again later.
bool MergeEventPort::Init() {
  if (initialized_) return true;
  if (!host_.online() || !host_.serverTimeFetched()) return false;
  // The three records are taken over once, at the start; without a registered handler they keep
  // the values they were constructed with.
  if (const auto handler = MergeEventLiveOpsHandler::Current()) {
    core_ = handler->MergeEventCoreLiveOpsData();
    energy_ = handler->MergeEventEnergySystemLiveOpsData();
    extension_ = handler->MergeEventExtensionDealLiveOpsData();
  }
  using Corvane::Engine::Utilities::ServerTime;
  // The clock is set before the progression is loaded and before any schedule is made, as ClockNow
  // reads its time from here.
  ServerTime::SetServerTime(host_.serverNow(), engine::DateTimeKind::Utc);
  ServerTime::SetTimeOption(core_.serverTimeOption);
  eventData_ = ProgressionStore::Load();
  // Must be set before HandlePreDownload below, which returns at once while it is false.
  initialized_ = true;
  engine::Log::Info("[Merge-Event] - started on the server's time, event " + std::to_string(eventData_.eventId));
  SignalManager::Me().SubscribeSignal<mev::Signals::TryToCheckNextFtueAndRunSignal>(
      engine::Delegate<>::Bind(this, &MergeEventPort::OnTryToCheckNextFtue));
  SignalManager::Me().SubscribeSignal<mev::View::Signals::CheckForEventExpireSignal>(
      engine::Delegate<>::Bind(this, &MergeEventPort::OnCheckForEventExpire));
  listeningToTutorial_ = true;
  // The resources get the core record before the first download is started.
  resources_->SetLiveOpsValue(core_);
  HandlePreDownload();
  return true;
}

int64_t MergeEventPort::ClockNow() {
  // Seconds since the Unix epoch, by the clock option that Init took from the core record.
  return Corvane::Engine::Utilities::ServerTime::OptionBasedTime().ToUniversalTime().ToUnixTimeSeconds();
}

mev::EventSchedule MergeEventPort::Schedule() {
  // Each call makes a schedule from the records as they stand now. Until a data document has been
  // read, the empty noEvents_ takes the place of its event list.
  const mev::EventCoreData* data = resources_->CoreData();
  return mev::EventSchedule({core_, extension_, energy_, data ? data->events : noEvents_, eventData_}, &ClockNow,
                            [this](bool cloud) { SaveProgression(cloud); });
}

const mev::EventMeta* MergeEventPort::CurrentEventMeta() const {
  // Null while no event runs or no document has been read, so callers have to check.
  const mev::EventCoreData* data = resources_->CoreData();
  return data && eventId_ ? data->EventById(eventId_) : nullptr;
}

bool MergeEventPort::IsUnlocked() const {
  // A host without a playerLevel function counts as level 0.
  return mev::IsTriggerMet(core_.unlockTrigger, host_.playerLevel ? host_.playerLevel() : 0, kEveryWorld);
}

bool MergeEventPort::IsGenericDownload() const {
  return mev::IsTriggerMet(core_.downloadTrigger, host_.playerLevel ? host_.playerLevel() : 0, kEveryWorld);
}

// Moves the start on by one stage per call and can be called at any time. The first calls fetch
// the data document, whose arrival calls back here; after that the generic bundle is asked for,
// and its arrival leads to CheckCurrentInfo.
void MergeEventPort::HandlePreDownload() {
  if (!initialized_) return;
  const bool online = host_.online();
  if (!online) {
    wasOnline_ = false;
    return;
  }
  wasOnline_ = true;
  // Either trigger is enough to begin downloading. The event itself still waits for the unlock
  // trigger in CheckCurrentInfo.
  if (!IsGenericDownload() && !IsUnlocked()) return;
  if (!isMetaDownloaded_) {
    resources_->StartDownloadMetaData();
    return;
  }
  resources_->DownloadGenericAssets({}, [this](bool ok, const mev::BundleCatalogue*, const std::string& error) {
    if (!ok) {
      engine::Log::Error("Generic Assets Downloaded failed. ERROR: " + error);
      return;
    }
    CheckCurrentInfo();
  });
}

void MergeEventPort::OnMetaDataDownloaded(bool status) {
  isMetaDownloaded_ = status;
  if (!status) {
    engine::Log::Error("[Merge-Event] - Meta Data Download Failed");
    // A document refused while an event runs keeps it closed until one reads.
    if (eventId_ != 0) {
      // With the remembered id set to -1, the same event counts as new when a document reads
      // again. For event 3, the next CheckCurrentInfo compares 3 with -1 and sets it up once more,
      // HUD signal included.
      eventId_ = 0;
      previousCheckEventId_ = -1;
      DestroyHudIconSignal.Invoke();
    }
    return;
  }
  HandlePreDownload();
}

// eventId_ stays set here; CloseRunningEvent clears it once the event is expired or completed.
void MergeEventPort::OnCheckForEventExpire() {
  if (eventId_ == 0 || !Schedule().CheckCurrentEventExpiry()) return;
  engine::Log::Info("[Merge-Event] - Event is expired");
  DestroyHudIconSignal.Invoke();
  EndFlowRequested.Invoke();
}

// Decides which event runs and brings the rest in line with it. It is reached after each
// successful generic download, so it must bear being repeated for an event that is already set up.
void MergeEventPort::CheckCurrentInfo() {
  if (!IsUnlocked()) return;
  mev::EventSchedule schedule = Schedule();
  const mev::ActiveEvent active = schedule.GetActiveEventId();
  eventId_ = active.id;
  if (!core_.isActive) {
    schedule.ForceClosedEvent();
    return;
  }
  // Expiry is checked before the comparison of ids below, or the end of an event already set up
  // would go unnoticed here.
  if (schedule.CheckCurrentEventExpiry()) {
    DestroyHudIconSignal.Invoke();
    EndFlowRequested.Invoke();
    return;
  }
  // An unchanged id stops here. Without this, each pass would load the bundles again and rebuild
  // the energy handler.
  if (previousCheckEventId_ == active.id) return;
  previousCheckEventId_ = active.id;
  if (active.id != 0) {
    // A newly chosen event gets its progression record, while one that goes on has its bundles
    // loaded at once. This has to precede InitializeEnergySystem, which needs the current event's
    // record.
    if (active.changed && active.meta)
      schedule.AddNewEventInGameProgression(*active.meta);
    else
      LoadAssets(active.id);
    schedule.GiveOneTimePerEventData();
    InitializeEnergySystem();
    schedule.PrepareForEventEndTime();
    engine::Log::Info("[Merge-Event] - Hud Icon creation start");
    CreateHudIconSignal.Invoke();
  } else {
    if (active.changed) schedule.ForceClosedEvent();
    // The energy handler was built on the closed event's record and must not outlive it.
    energySystem_.reset();
    DestroyHudIconSignal.Invoke();
  }
}

void MergeEventPort::InitializeEnergySystem() {
  mev::Progression::Modals::MergeEvent* current = eventData_.GetCurrentEventProgression();
  // Without active energy settings or a current event there is no handler, so other methods test
  // energySystem_ before using it.
  if (!energy_.isActive || !current) {
    energySystem_.reset();
    return;
  }
  energySystem_ = std::make_unique<Corvane::Modules::EnergySystem::Handlers::EnergyHandler>(
      current->energy, energy_, &ClockNow, [this](bool cloud) { SaveProgression(cloud); },
      [this] { OnEnergyCountChanged(); });
  // The balance is brought up to date first and noted after that, so the next change is measured
  // against the present value.
  energySystem_->UpdateBalanceAfterSceneReLaunch();
  lastEnergyBalance_ = energySystem_->Balance();
}

// ---------------------------------------------------------------- the tutorial

const mev::RootFtueStep* MergeEventPort::GetRootFtueStep(int screen) const {
  const mev::EventCoreData* data = resources_->CoreData();
  if (!data) return nullptr;
  // Only the step right after the last completed one qualifies, and only on its own screen: with
  // completedFtueId at 3, step 4 is looked for and nothing else.
  for (const mev::RootFtueStep& step : data->rootFtueSteps)
    if (step.screen == screen && step.id == eventData_.completedFtueId + 1) return &step;
  return nullptr;
}

void MergeEventPort::CompleteRootFtueStep() {
  ++eventData_.completedFtueId;
  SaveProgression(true);
}

void MergeEventPort::HideFtueStep() { SignalManager::Me().Fire(mev::Signals::HideFtueSignal{}); }

const mev::RootFtueStep* MergeEventPort::GetNextRootFtueStep(int screen) {
  // The shown step is hidden before the count moves on. The result is null when the following step
  // belongs to another screen or there is none.
  HideFtueStep();
  CompleteRootFtueStep();
  return GetRootFtueStep(screen);
}

void MergeEventPort::OnEnergyCountChanged() {
  const uint32_t balance = energySystem_ ? energySystem_->Balance() : 0;
  // A spend is looked at in the next frame, once a dish the board had no
  // room for has given its unit back.
  if (balance < lastEnergyBalance_) energyTriggerCheckDue_ = true;
  // Noted after a gain as well, so a later spend is measured from the new balance: 5, then 20,
  // then 19 marks the last change as a spend.
  lastEnergyBalance_ = balance;
}

void MergeEventPort::TickTutorial() {
  if (!energyTriggerCheckDue_) return;
  // Cleared before the check, so several spends within one frame lead to a single check.
  energyTriggerCheckDue_ = false;
  CheckForTheEnergyTriggerFtue();
}

void MergeEventPort::CheckForTheEnergyTriggerFtue() {
  const mev::EventCoreData* data = resources_->CoreData();
  if (!energy_.isActive || !energySystem_ || !data) return;
  const auto played = [this](const std::string& id) {
    return std::find(eventData_.playedTriggerFtues.begin(), eventData_.playedTriggerFtues.end(), id) !=
           eventData_.playedTriggerFtues.end();
  };
  // The balance must equal the step's value exactly, and each step plays once. For a step at 10, a
  // spend from 11 to 10 finds it, while one from 11 to 9 doesn't.
  const auto step = std::find_if(data->triggerFtue.begin(), data->triggerFtue.end(), [&](const mev::TriggerFtue& t) {
    return t.feature == "EnergySystem" && t.triggerValue == static_cast<int64_t>(energySystem_->Balance()) &&
           !played(t.triggerFtueId);
  });
  if (step == data->triggerFtue.end()) return;
  // Kept as the mark that an energy step is on view; OnTryToCheckNextFtue acts only while it is
  // set.
  triggerFtueStep_ = *step;
  // Marked as played and saved before it is shown, so a restart in the middle doesn't bring the
  // step up again.
  eventData_.TriggerFtuePlayed(step->triggerFtueId);
  eventData_.isFtueRunning = true;
  SaveProgression(false);
  mev::Signals::FtueSignal signal = mev::Signals::FtueSignal::Of(*step);
  signal.showTapToContinue = true;
  signal.handOffset.reset();
  // The target is found by its name in the scene. If it isn't there, the step is still shown, with
  // the hand and targets that FtueSignal::Of gave it.
  if (!step->targetObjectName.empty())
    if (engine::GameObject* target = engine::GameObject::Find(step->targetObjectName)) {
      signal.handTapObject = engine::Ref<engine::GameObject>(target);
      signal.targets = {engine::Ref<engine::GameObject>(target)};
    }
  engine::Log::Info("[Merge-Event] - the energy's step " + step->triggerFtueId + " at " +
                    std::to_string(energySystem_->Balance()));
  SignalManager::Me().Fire(signal);
}

void MergeEventPort::OnTryToCheckNextFtue() {
  // The signal can come from other tutorial steps too; without an energy step on view there is
  // nothing to end.
  if (!triggerFtueStep_) return;
  triggerFtueStep_.reset();
  eventData_.isFtueRunning = false;
  SaveProgression(false);
  HideFtueStep();
}

// ---------------------------------------------------------------- bundles

std::string MergeEventPort::LoadAssets(uint8_t eventId) {
  // Counts the event's own bundles as one part and the stickers of each played event as one more:
  // with two played events the total is 3.
  totalDownload_ = static_cast<int>(eventData_.playedEvents.size()) + 1;
  completeDownload_ = 0;
  return resources_->DownloadEventAssets(
      eventId, [this](float p) { OnEventDownloadProgress(p); },
      [this, eventId](bool ok, const mev::BundleCatalogue*, const std::string& error) {
        ++completeDownload_;
        if (!ok) {
          // A failure of the event's own bundles ends the whole load, and the stickers are not
          // asked for.
          AssetDownloadCompleteEvent.Invoke(false, error);
          engine::Log::Error("Merge-Event assets download failed for event " + std::to_string(eventId) +
                             ". ERROR: " + error);
          return;
        }
        // A copy, as DownloadNextSticker uses the list up while the progression has to keep its
        // own.
        eventIdsToDownloadStickers_ = eventData_.playedEvents;
        // With no played events the total is 1 and the load is complete here; DownloadNextSticker
        // then finds an empty list and returns.
        if (totalDownload_ == completeDownload_) AssetDownloadCompleteEvent.Invoke(true, std::string());
        DownloadNextSticker();
      });
}

void MergeEventPort::OnEventDownloadProgress(float p) {
  if (totalDownload_ <= 0) return;
  // Each part has an equal share of the bar: with 1 of 3 parts done and the second at 0.5, the
  // ratio is 1.5 / 3 = 0.5.
  const float ratio = (static_cast<float>(completeDownload_) + p) / static_cast<float>(totalDownload_);
  AssetDownloadProgressEvent.Invoke(ratio);
}

void MergeEventPort::DownloadNextSticker() {
  if (eventIdsToDownloadStickers_.empty()) return;
  const uint8_t id = eventIdsToDownloadStickers_.front();
  // Taken off the list before the request, so that a callback that comes at once goes on with the
  // next id and not with this one again.
  eventIdsToDownloadStickers_.erase(eventIdsToDownloadStickers_.begin());
  resources_->DownloadEventStickerAssets(
      id, [this](float p) { OnEventDownloadProgress(p); },
      [this](uint8_t eventId, bool ok, const std::string& error) {
        ++completeDownload_;
        if (!ok) {
          // Emptying the list stops the chain, so the listeners hear of one failure and no further
          // stickers are fetched. The next LoadAssets that gets its event bundles fills it again.
          eventIdsToDownloadStickers_.clear();
          AssetDownloadCompleteEvent.Invoke(false, error);
          engine::Log::Error("Merge-Event sticker assets download failed for event " + std::to_string(eventId) +
                             ", ERROR: " + error);
          return;
        }
        // The sticker sets load one after another, each success starting the next, until the last
        // one reports the whole load as complete.
        if (totalDownload_ != completeDownload_)
          DownloadNextSticker();
        else
          AssetDownloadCompleteEvent.Invoke(true, std::string());
      });
}

bool MergeEventPort::IsAssetReady() const {
  const mev::BundleCatalogue* own = resources_->GetEventSpecificAssets();
  // The id is compared because the bundles at hand may belong to another event than the running
  // one.
  if (!resources_->GetGenericAssets() || !own || own->id != eventId_ || eventId_ == 0) return false;
  for (uint8_t played : eventData_.playedEvents)
    if (!resources_->GetStickerAssets(played)) return false;
  return true;
}

mev::EndScreen MergeEventPort::EndFlowScreen() { return Schedule().EndFlowScreen(); }

void MergeEventPort::ExpireCurrentEvent() {
  // The schedule closes the progression first; the running id and the energy handler are dropped
  // after it.
  Schedule().ExpireCurrentEvent();
  CloseRunningEvent();
}

void MergeEventPort::CompleteCurrentEvent() {
  Schedule().CompleteCurrentEvent();
  CloseRunningEvent();
}

void MergeEventPort::CloseRunningEvent() {
  engine::Log::Info("[Merge-Event] - Event " + std::to_string(eventId_) + " is closed");
  eventId_ = 0;
  // The wallet held the closed event's energy record.
  energySystem_.reset();
}

bool MergeEventPort::CoolDownCheckForNextEvent(int64_t& coolDownInMinutes) {
  // Filled in whatever the result, so the caller has the cooldown also when no new event is
  // possible.
  coolDownInMinutes = core_.eventCoolDown;
  return !Schedule().GetPossibleNewEvents().empty();
}

void MergeEventPort::TrackEvent(const std::string& eventName, const std::vector<double>& metrics,
                                const std::vector<std::string>& attributes) {
  // At least four metrics and four attributes are sent, with "0" and "null" in the free places: a
  // single metric 7 gives custom_metric_1 "7" and "0" for 2 to 4. Longer lists are sent in full.
  constexpr size_t kSlots = 4;
  contracts::Analytics::CustomData fields;
  for (size_t i = 0; i < std::max(kSlots, metrics.size()); ++i)
    fields["custom_metric_" + std::to_string(i + 1)] =
        i < metrics.size() ? engine::Format("{0}", metrics[i]) : std::string("0");
  for (size_t i = 0; i < std::max(kSlots, attributes.size()); ++i)
    fields["custom_attrib_" + std::to_string(i + 1)] = i < attributes.size() ? attributes[i] : std::string("null");
  contracts::Get<contracts::Analytics>().TrackEvent(eventName, fields, false);
}

void MergeEventPort::TrackUiButtonClick(const std::string& button, const std::string& screen, bool sendCityNumber) {
  std::vector<std::string> attributes{std::to_string(eventId_), button, screen};
  if (sendCityNumber) attributes.push_back(std::to_string(AnalyticsStreetId(Global::cityID)));
  TrackEvent("ui_btn_click", {}, attributes);
}

void MergeEventPort::TrackCurrencySource(int64_t coins, int64_t gems, int64_t token, int64_t energy,
                                         const std::string& energySource, const std::string& energyPurchaseType) {
  std::vector<std::string> attributes{"merge_event", std::to_string(eventId_)};
  // An empty text is not added; TrackEvent fills the places left over with "null".
  if (!energySource.empty()) attributes.push_back(energySource);
  if (!energyPurchaseType.empty()) attributes.push_back(energyPurchaseType);
  TrackEvent(
      "currency_sourced",
      {static_cast<double>(coins), static_cast<double>(gems), static_cast<double>(token), static_cast<double>(energy)},
      attributes);
}

void MergeEventPort::TrackRewardSources(const std::vector<contracts::RewardsData>& granted) {
  // Each entry makes an event of its own: 500 coins are sent as 500, 0, 0, 0, and a reward that is
  // neither coins nor gems as four zeros.
  for (const contracts::RewardsData& entry : granted)
    TrackCurrencySource(entry.rewardType == contracts::RewardDataType::Coins ? entry.rewardValue : 0,
                        entry.rewardType == contracts::RewardDataType::Gems ? entry.rewardValue : 0, 0, 0);
}

void MergeEventPort::SaveProgression(bool /*canUpdateToCloud*/) { ProgressionStore::Save(eventData_); }

void MergeEventPort::UpdateDataFromCloud(const std::string& json) {
  // An empty text or one that can't be restored leaves the present progression in place; a good
  // one replaces it whole.
  if (json.empty()) return;
  if (std::optional<Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression> restored =
          ProgressionStore::Restore(json))
    eventData_ = std::move(*restored);
}

void MergeEventPort::ResetPreferenceSignal() {
  if (kProgressionKey.Has()) kProgressionKey.Delete();
}

}  // namespace events::merge

namespace events::merge {

// The module's reward numbers in the game's terms. A number without a counterpart gives nullopt,
// which HandleReward turns into a refusal.
std::optional<contracts::RewardDataType> GameRewardTypeOf(int moduleType) {
  switch (moduleType) {
    case 0:
      return contracts::RewardDataType::Coins;
    case 1:
      return contracts::RewardDataType::Gems;
    case 4:
      return contracts::RewardDataType::NoBurn;
    case 5:
      return contracts::RewardDataType::JukeBox;
    default:
      return std::nullopt;
  }
}

namespace {

// The reverse of GameRewardTypeOf, and the two have to be changed together: NoBurn gives 4, and 4
// gives NoBurn. A type that the module doesn't know gives -1.
int ModuleTypeOf(contracts::RewardDataType gameType) {
  switch (gameType) {
    case contracts::RewardDataType::Coins:
      return 0;
    case contracts::RewardDataType::Gems:
      return 1;
    case contracts::RewardDataType::NoBurn:
      return 4;
    case contracts::RewardDataType::JukeBox:
      return 5;
    default:
      return -1;
  }
}

contracts::RewardsData MergeReward(contracts::RewardDataType type, int value, const char* what) {
  contracts::RewardsData data;
  data.rewardType = type;
  data.rewardValue = value;
  data.analyticsSource = "merge_event";
  data.analyticsItem = what;
  return data;
}

}  // namespace

int64_t MergeEventPort::GetCurrencyWalletBalance(int currencyType) const {
  if (currencyType == 1) return GameManagerWallet::TG();
  if (currencyType == 0) return GameManagerWallet::TC();
  engine::Log::Warning("Currency Type " + std::to_string(currencyType) +
                       ", is not implemented for the energy purchase.");
  // Any other currency counts as an empty wallet, so a price above zero can't be met with it.
  return 0;
}

bool MergeEventPort::DeductCurrencyWalletBalance(int currencyType, int value) {
  if (currencyType != 0 && currencyType != 1) {
    engine::Log::Warning("Currency Type " + std::to_string(currencyType) +
                         ", is not implemented for the energy purchase.");
    return false;
  }
  // A price below 1 is refused, so true means that something was really taken.
  if (value < 1) return false;
  const contracts::RewardDataType type =
      currencyType == 1 ? contracts::RewardDataType::Gems : contracts::RewardDataType::Coins;
  const std::vector<contracts::RewardsData> price{MergeReward(type, value, "energy_refill")};
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  // Asked before anything is taken, so a wallet that is too low stays untouched.
  if (rewards.HasLowCurrency(price)) return false;
  const contracts::RewardAmounts taken = rewards.DeductCurrencies(price, "merge_event_energy_refill");
  const int64_t took = currencyType == 1 ? taken.gems : taken.coins;
  // The amount taken is compared with the amount asked for; any difference counts as a failure,
  // and the caller then hands out no energy.
  if (took != value) {
    engine::Log::Error("[Merge-Event] - Currency Type: " + std::to_string(currencyType) +
                       " unable to deduct from Wallet");
    return false;
  }
  return true;
}

MergeEventPort::RefillResult MergeEventPort::PurchaseEnergyRefill() {
  Corvane::Modules::EnergySystem::Handlers::EnergyHandler* wallet = energySystem_.get();
  if (!wallet) return RefillResult::NothingToBuy;
  uint32_t units = energy_.refillCount;
  // A refillCount of 0 stands for filling up: with a maximum of 30 and a balance of 12, 18 units
  // are sold. The comparison comes first because the values are unsigned, and a balance above the
  // maximum would wrap to a huge number.
  if (units == 0) units = wallet->Balance() < energy_.max ? energy_.max - wallet->Balance() : 0;
  if (units == 0) return RefillResult::NothingToBuy;
  if (GetCurrencyWalletBalance(static_cast<int>(energy_.refillCostType)) < energy_.refillCost) {
    engine::Log::Info("[Merge-Event] - Insufficient wallet balance for currency Type: " +
                      std::to_string(energy_.refillCostType) + ".");
    return RefillResult::NotEnough;
  }
  if (!DeductCurrencyWalletBalance(static_cast<int>(energy_.refillCostType), static_cast<int>(energy_.refillCost)))
    return RefillResult::NotEnough;
  // The units are added only after the price was taken in full, and then saved together with the
  // rest of the progression.
  wallet->Add(units, true);
  SaveProgression(false);
  return RefillResult::Bought;
}

std::pair<int, int64_t> MergeEventPort::GetRewardInfo(const mev::MilestoneReward& reward) const {
  // A reward without a group is described by its own type and count. For a group only the first
  // entry is given here, although HandleReward grants all of them; an unknown group gives -1 and
  // 0.
  if (reward.rewardGroupId.empty()) return {reward.type, reward.counts};
  const std::vector<contracts::RewardsData> group =
      contracts::Get<contracts::Rewards>().GetRewardData(reward.rewardGroupId);
  if (group.empty()) return {-1, 0};
  return {ModuleTypeOf(group.front().rewardType), group.front().rewardValue};
}

bool MergeEventPort::HandleReward(int rewardType, int64_t count) {
  const std::optional<contracts::RewardDataType> type = GameRewardTypeOf(rewardType);
  // Refused before anything is granted or tracked, so false means that the player got nothing.
  if (count < 1 || !type) return false;
  const std::vector<contracts::RewardsData> reward{MergeReward(*type, static_cast<int>(count), "merge_milestone")};
  contracts::Get<contracts::Rewards>().GiveRewards(reward, false, engine::Vector3{}, false, 1);
  TrackRewardSources(reward);
  return true;
}

bool MergeEventPort::HandleReward(const std::string& rewardGroupId) {
  if (rewardGroupId.empty()) return false;
  std::vector<contracts::RewardsData> group = contracts::Get<contracts::Rewards>().GetRewardData(rewardGroupId);
  // A group id that gives no rewards counts as not handled.
  if (group.empty()) return false;
  contracts::Get<contracts::Rewards>().GiveRewards(group, false, engine::Vector3{}, false, 1);
  TrackRewardSources(group);
  return true;
}

bool MergeEventPort::HandleReward(const mev::MilestoneReward& reward) {
  // A group id takes precedence: the reward's own type and count are used only when it is empty.
  return reward.rewardGroupId.empty() ? HandleReward(reward.type, reward.counts) : HandleReward(reward.rewardGroupId);
}

bool MergeEventPort::ClaimMilestone(int rewardId) {
  mev::Progression::Modals::MergeEvent* current = eventData_.GetCurrentEventProgression();
  const mev::EventMeta* meta = CurrentEventMeta();
  if (!current || !meta) return false;
  const auto pending = current->GetPendingMilestones();
  // Two things must agree: the progression lists the milestone as unclaimed, and the running
  // event's record still holds a reward with that id.
  const bool unclaimed = std::any_of(pending.begin(), pending.end(), [rewardId](const auto& r) {
    return r.id == rewardId && r.status == mev::Progression::Modals::RewardStatus::Unclaimed;
  });
  const auto reward = std::find_if(meta->rewards.milestones.begin(), meta->rewards.milestones.end(),
                                   [rewardId](const mev::MilestoneReward& m) { return m.id == rewardId; });
  if (!unclaimed || reward == meta->rewards.milestones.end()) return false;
  // Marked as collected and saved before the reward is handed out, so a second claim no longer
  // finds it unclaimed and can't grant it twice.
  current->CollectMilestone(rewardId);
  SaveProgression(true);
  HandleReward(*reward);
  return true;
}

}  // namespace events::merge
