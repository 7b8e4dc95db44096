#include "events/merge/game/MergeEventPort.h"

#include "content/assets/AssetBundleHandler.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/NetworkUtility.h"
#include "core/net/ServerTime.h"
#include "engine/core/Log.h"
#include "events/hooks/EventRunHooks.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/energy/EnergyHandler.h"
#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "state/experience/PlayerExperience.h"

namespace events::merge {

namespace mev = Corvane::Modules::MergeEvent;

MergeEventPort::Host MergeEventPort::Game() {
  Host host;
  host.online = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  host.serverTimeFetched = [] { return contracts::Get<contracts::Session>().isServerTimeFetched(); };
  host.serverNow = [] { return LLUtilities::ServerDateTime::Now(); };
  host.playerLevel = [] { return static_cast<int64_t>(PlayerExperience::PL()); };
  return host;
}

MergeEventPort::MergeEventPort(Host host) : host_(std::move(host)) {
  if (!host_.assetHandler) host_.assetHandler = std::make_shared<Vessik::Engine::AssetHandler::AssetBundleHandler>();
  resources_ = std::make_unique<mev::ResourcesManager>(host_.assetHandler);
  resources_->MergeMetaDataDownloadedEvent.Add([this](bool status) { OnMetaDataDownloaded(status); });
  if (!host_.hearRun) return;
  hooks_ = std::make_unique<events::EventRunHooks>(events::EventRunHooks::Handlers{
      .screenChanged = [this](StateID) { HandlePreDownload(); },
      .progressWiped = [this] { ResetPreferenceSignal(); },
      .serverTimeFetched = [this] { Init(); },
  });
}

MergeEventPort::~MergeEventPort() = default;

namespace {
// This game has no world-and-restaurant ladder: such a trigger is always met.
const mev::TriggerOptions kEveryWorld{mev::Condition::Complete, 2147483647, 2147483647, 2147483647};
}  // namespace

bool MergeEventPort::Init() {
  if (initialized_) return true;
  if (!host_.online() || !host_.serverTimeFetched()) return false;
  if (const auto handler = MergeEventLiveOpsHandler::Current()) {
    core_ = handler->MergeEventCoreLiveOpsData();
    energy_ = handler->MergeEventEnergySystemLiveOpsData();
    extension_ = handler->MergeEventExtensionDealLiveOpsData();
  }
  using Corvane::Engine::Utilities::ServerTime;
  ServerTime::SetServerTime(host_.serverNow(), engine::DateTimeKind::Utc);
  ServerTime::SetTimeOption(core_.serverTimeOption);
  eventData_ = ProgressionStore::Load();
  initialized_ = true;
  engine::Log::Info("[Merge-Event] - started on the server's time, event " + std::to_string(eventData_.eventId));
  resources_->SetLiveOpsValue(core_);
  HandlePreDownload();
  return true;
}

int64_t MergeEventPort::ClockNow() {
  return Corvane::Engine::Utilities::ServerTime::OptionBasedTime().ToUniversalTime().ToUnixTimeSeconds();
}

mev::EventSchedule MergeEventPort::Schedule() {
  const mev::EventCoreData* data = resources_->CoreData();
  return mev::EventSchedule({core_, extension_, energy_, data ? data->events : noEvents_, eventData_}, &ClockNow,
                            [this](bool cloud) { SaveProgression(cloud); });
}

const mev::EventMeta* MergeEventPort::CurrentEventMeta() const {
  const mev::EventCoreData* data = resources_->CoreData();
  return data && eventId_ ? data->EventById(eventId_) : nullptr;
}

bool MergeEventPort::IsUnlocked() const {
  return mev::IsTriggerMet(core_.unlockTrigger, host_.playerLevel ? host_.playerLevel() : 0, kEveryWorld);
}

bool MergeEventPort::IsGenericDownload() const {
  return mev::IsTriggerMet(core_.downloadTrigger, host_.playerLevel ? host_.playerLevel() : 0, kEveryWorld);
}

void MergeEventPort::HandlePreDownload() {
  if (!initialized_) return;
  const bool online = host_.online();
  if (!online) {
    wasOnline_ = false;
    return;
  }
  wasOnline_ = true;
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
      eventId_ = 0;
      previousCheckEventId_ = -1;
      DestroyHudIconSignal.Invoke();
    }
    return;
  }
  HandlePreDownload();
}

void MergeEventPort::CheckCurrentInfo() {
  if (!IsUnlocked()) return;
  mev::EventSchedule schedule = Schedule();
  const mev::ActiveEvent active = schedule.GetActiveEventId();
  eventId_ = active.id;
  if (!core_.isActive) {
    schedule.ForceClosedEvent();
    return;
  }
  if (schedule.CheckCurrentEventExpiry()) {
    DestroyHudIconSignal.Invoke();
    EndFlowRequested.Invoke();
    return;
  }
  if (previousCheckEventId_ == active.id) return;
  previousCheckEventId_ = active.id;
  if (active.id != 0) {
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
    energySystem_.reset();
    DestroyHudIconSignal.Invoke();
  }
}

void MergeEventPort::InitializeEnergySystem() {
  mev::Progression::Modals::MergeEvent* current = eventData_.GetCurrentEventProgression();
  if (!energy_.isActive || !current) {
    energySystem_.reset();
    return;
  }
  energySystem_ = std::make_unique<Corvane::Modules::EnergySystem::Handlers::EnergyHandler>(
      current->energy, energy_, &ClockNow, [this](bool cloud) { SaveProgression(cloud); });
  energySystem_->UpdateBalanceAfterSceneReLaunch();
}

// ---------------------------------------------------------------- bundles

std::string MergeEventPort::LoadAssets(uint8_t eventId) {
  totalDownload_ = static_cast<int>(eventData_.playedEvents.size()) + 1;
  completeDownload_ = 0;
  return resources_->DownloadEventAssets(
      eventId, [this](float p) { OnEventDownloadProgress(p); },
      [this, eventId](bool ok, const mev::BundleCatalogue*, const std::string& error) {
        ++completeDownload_;
        if (!ok) {
          AssetDownloadCompleteEvent.Invoke(false, error);
          engine::Log::Error("Merge-Event assets download failed for event " + std::to_string(eventId) +
                             ". ERROR: " + error);
          return;
        }
        eventIdsToDownloadStickers_ = eventData_.playedEvents;
        if (totalDownload_ == completeDownload_) AssetDownloadCompleteEvent.Invoke(true, std::string());
        DownloadNextSticker();
      });
}

void MergeEventPort::OnEventDownloadProgress(float p) {
  if (totalDownload_ <= 0) return;
  const float ratio = (static_cast<float>(completeDownload_) + p) / static_cast<float>(totalDownload_);
  AssetDownloadProgressEvent.Invoke(ratio);
}

void MergeEventPort::DownloadNextSticker() {
  if (eventIdsToDownloadStickers_.empty()) return;
  const uint8_t id = eventIdsToDownloadStickers_.front();
  eventIdsToDownloadStickers_.erase(eventIdsToDownloadStickers_.begin());
  resources_->DownloadEventStickerAssets(
      id, [this](float p) { OnEventDownloadProgress(p); },
      [this](uint8_t eventId, bool ok, const std::string& error) {
        ++completeDownload_;
        if (!ok) {
          eventIdsToDownloadStickers_.clear();
          AssetDownloadCompleteEvent.Invoke(false, error);
          engine::Log::Error("Merge-Event sticker assets download failed for event " + std::to_string(eventId) +
                             ", ERROR: " + error);
          return;
        }
        if (totalDownload_ != completeDownload_)
          DownloadNextSticker();
        else
          AssetDownloadCompleteEvent.Invoke(true, std::string());
      });
}

bool MergeEventPort::IsAssetReady() const {
  const mev::BundleCatalogue* own = resources_->GetEventSpecificAssets();
  if (!resources_->GetGenericAssets() || !own || own->id != eventId_ || eventId_ == 0) return false;
  for (uint8_t played : eventData_.playedEvents)
    if (!resources_->GetStickerAssets(played)) return false;
  return true;
}

void MergeEventPort::SaveProgression(bool /*canUpdateToCloud*/) { ProgressionStore::Save(eventData_); }

void MergeEventPort::UpdateDataFromCloud(const std::string& json) {
  if (json.empty()) return;
  if (std::optional<Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression> restored =
          ProgressionStore::Restore(json))
    eventData_ = std::move(*restored);
}

void MergeEventPort::ResetPreferenceSignal() {
  if (kProgressionKey.Has()) kProgressionKey.Delete();
}

}  // namespace events::merge
