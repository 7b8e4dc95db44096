/*
 * Joins the game to the merge event port: the service owns the port, starts it and answers the
 * game's calls through it. Most calls need a started port and otherwise fall back to a neutral
 * result, while the saved progression can also be read and restored through the device's copy.
 * When an event ends, the port's request raises a popup flag, the popup queue later calls
 * ShowPopup, and that either loads the gameplay scene or fetches the bundles and queues the popup
 * again. InstallMergeEventForRun has to run first, since it sets the instance that the static
 * lookups use.
 */
#include "events/merge/game/MergeEventService.h"

#include <cstdint>

#include "app/localisation/Localization.h"
#include "app/popups/PopUpManager.h"
#include "engine/core/Log.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/ExtensionDealPurchase.h"
#include "events/merge/game/MergeEventHudIcon.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/SoundManager.h"
#include "events/merge/port/ViewSignals.h"

namespace events::merge {

// The range check comes before the cast, so -1 or 256 is dropped rather than turned into some
// other sound type.
void MergeEventService::SetMuteValue(contracts::MergeSoundType soundType, bool isMute) {
  const int type = static_cast<int>(soundType);
  if (type < 0 || type > 255) return;  // not an audio type of the module
  Corvane::Modules::MergeEvent::SoundManager::Me().SetMuteValue(
      static_cast<Corvane::Modules::MergeEvent::SoundTypes>(type), isMute);
}

// A started port holds the newest progression, so it wins over the device's record; nullopt means
// that nothing has been kept yet.
std::optional<std::string> MergeEventService::MergeEventData() {
  if (port_ && port_->IsInitialized()) return port_->ReadLocalDataToSaveInCloud();
  const std::string kept = kProgressionKey.GetString();
  if (kept.empty()) return std::nullopt;
  return kept;
}

// Unlike the getter, this needs only a port, started or not; without one the copy goes straight to
// the device's store.
void MergeEventService::set_MergeEventData(const std::string& json) {
  if (port_) {
    port_->UpdateDataFromCloud(json);
    return;
  }
  ProgressionStore::Restore(json);
}

int MergeEventService::completedFtueId() {
  return port_ && port_->IsInitialized() ? port_->EventData().completedFtueId : 0;
}

void MergeEventService::set_isFtueRunning(bool running) {
  if (port_ && port_->IsInitialized()) port_->EventData().isFtueRunning = running;
}

namespace {
// Not owned: it points at the service given to InstallMergeEventForRun and is null until then.
MergeEventService* gCurrent = nullptr;
namespace mev = Corvane::Modules::MergeEvent;
}  // namespace

MergeEventService* MergeEventService::Current() { return gCurrent; }

MergeEventPort* MergeEventService::RunningPort() {
  MergeEventPort* port = gCurrent ? gCurrent->Port() : nullptr;
  return port && port->IsInitialized() ? port : nullptr;
}

void MergeEventService::StartPort(MergeEventPort::Host host) {
  port_ = std::make_unique<MergeEventPort>(std::move(host));
  // Subscribed before Init, because a successful start runs a schedule pass at once and that pass
  // may already ask for the end flow.
  port_->EndFlowRequested.Add([this] { OnEndFlowRequested(); });
  port_->Init();  // at once when the server's time is known already; else on its arrival
}

bool MergeEventService::OnBack() {
  // The module's top screen (the maps' download popup, the intro) takes it.
  return mev::MergeEventStateHandler::Instance().OnBackButtonPress();
}

void MergeEventService::OnEndFlowRequested() {
  // A raised flag means the flow is already queued, so repeated requests don't make the popup
  // queue read its details again.
  if (PopUpManager::IsMergeEventExpireFlowEnabledForUser()) return;
  PopUpManager::set_IsMergeEventExpireFlowEnabledForUser(true);
  if (PopUpManager* popups = PopUpManager::Instance()) popups->ReadDetailsForcefully();
}

void MergeEventService::ShowPopup() {
  if (!port_ || !port_->IsInitialized() || port_->EventId() == 0) return;
  if (port_->IsAssetReady()) {
    pendingEndFlow_ = true;
    mev::View::Signals::FireLoadGamePlayScene();
    return;
  }
  engine::Log::Info("Merge event => Event Asset is not ready so trying to download again.");
  // Removing before adding keeps a single subscription when the popup is shown again during a
  // download; otherwise one completion would call the handler twice.
  port_->AssetDownloadCompleteEvent.Remove(
      engine::Delegate<bool, std::string>::Bind(this, &MergeEventService::OnEndFlowBundles));
  port_->AssetDownloadCompleteEvent.Add(
      engine::Delegate<bool, std::string>::Bind(this, &MergeEventService::OnEndFlowBundles));
  port_->LoadAssets(port_->EventId());
}

void MergeEventService::OnEndFlowBundles(bool success, std::string) {
  // Unsubscribes whatever the result, so later downloads of the same port don't bring the end flow
  // back.
  if (port_)
    port_->AssetDownloadCompleteEvent.Remove(
        engine::Delegate<bool, std::string>::Bind(this, &MergeEventService::OnEndFlowBundles));
  if (!success) return;
  // Offered again now that the bundles are here.
  PopUpManager::set_IsMergeEventExpireFlowEnabledForUser(true);
  if (PopUpManager* popups = PopUpManager::Instance()) popups->ReadDetailsForcefully();
}

// Reading clears the mark, so one ShowPopup leads to one end flow: a second call returns false.
bool MergeEventService::TakePendingEndFlow() {
  const bool pending = pendingEndFlow_;
  pendingEndFlow_ = false;
  return pending;
}

// Hands out a fresh copy with just the fields the game shows, so the caller holds no pointer into
// the port's records.
std::shared_ptr<contracts::RootFtueStep> MergeEventService::GetRootFtueStep(int screen) {
  if (!port_ || !port_->IsInitialized()) return nullptr;
  const mev::RootFtueStep* step = port_->GetRootFtueStep(screen);
  if (!step) return nullptr;
  auto shown = std::make_shared<contracts::RootFtueStep>();
  shown->dialogLocKey = step->dialogLocKey;
  shown->showHand = step->showHand;
  shown->showCharacter = step->showCharacter;
  return shown;
}

void MergeEventService::ShowFtue(const contracts::RootFtueStep& step, engine::GameObject* hudIcon) {
  shownStep_ = std::make_shared<contracts::RootFtueStep>(step);
  if (port_ && port_->IsInitialized()) port_->EventData().isFtueRunning = true;
  MergeEventHudIconView* view = hudIcon ? hudIcon->GetComponent<MergeEventHudIconView>() : nullptr;
  if (view) view->ShowTooltip(Localization::Get(step.dialogLocKey), /*until hidden*/ -1);
}

void MergeEventService::HideFtue() {
  shownStep_.reset();
  engine::GameObject* icon = mergeEventIcon();
  if (MergeEventHudIconView* view = icon ? icon->GetComponent<MergeEventHudIconView>() : nullptr) view->HideTooltip();
}

engine::GameObject* MergeEventService::mergeEventIcon() {
  MergeEventHudIconHandler* handler = MergeEventHudIconHandler::Instance();
  return handler && handler->mergeEventIcon ? handler->mergeEventIcon.get() : nullptr;
}

void InstallMergeEventForRun(engine::Engine&, MergeEventService* own) {
  MergeEventLiveOpsHandler::Register();
  // The screens open, close and leave through the view signals.
  mev::MergeEventStateHandler::Instance().RegisterListeners();
  // Set before StartPort so that code reached during the start can find this service through
  // Current(); a null `own` clears it and starts nothing.
  gCurrent = own;
  extensiondeal::JoinTheStore();
  if (own) own->StartPort();
}

}  // namespace events::merge
