#include "events/merge/game/MergeEventPort.h"

#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/NetworkUtility.h"
#include "core/net/ServerTime.h"
#include "engine/core/Log.h"
#include "events/hooks/EventRunHooks.h"
#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"

namespace events::merge {

MergeEventPort::Host MergeEventPort::Game() {
  Host host;
  host.online = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  host.serverTimeFetched = [] { return contracts::Get<contracts::Session>().isServerTimeFetched(); };
  host.serverNow = [] { return LLUtilities::ServerDateTime::Now(); };
  return host;
}

MergeEventPort::MergeEventPort(Host host) : host_(std::move(host)) {
  if (!host_.hearRun) return;
  hooks_ = std::make_unique<events::EventRunHooks>(events::EventRunHooks::Handlers{
      .screenChanged = {},
      .progressWiped = [this] { ResetPreferenceSignal(); },
      .serverTimeFetched = [this] { Init(); },
  });
}

MergeEventPort::~MergeEventPort() = default;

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
