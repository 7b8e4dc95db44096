#include "events/vored/VoredService.h"

#include <string>
#include <utility>

#include "app/popups/PopUpManager.h"
#include "engine/core/Log.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredViewsPort.h"
#include "services/ads/rewarded/RewardedAds.h"

namespace events::vored {

// The delivery event is evaluated on the maps and by its own alarms, not on
// every screen change or the server time's arrival: it hears only the wipe.
VoredService::VoredService(VoredWorld world)
    : bundle_(events::bundles::kVoredBundle, [] { return VoredEventFirebaseDataHandler::Current().bundleVersion; }),
      manager_(std::move(world)),
      hooks_({.screenChanged = {},
              .progressWiped = [this] { manager_.OnResetAllPlayerPrefData(); },
              .serverTimeFetched = {}}) {
  // A bundle just handed over brings its food pictures in, and the
  // announcement into the queue, which otherwise gathers it only on the next
  // map entry.
  bundle_.afterHandOver = [this] {
    const int pictures = bundle_.RegisterPictures();
    engine::Log::Info("[Vored Event] the event bundle's pictures are in: " + std::to_string(pictures));
    HandToTheQueue();
  };
}

void VoredService::ShowPopup(contracts::VoredEventPopup popup, std::function<void()> onDone) {
  if (VoredViewsPort* views = VoredViewsPort::Current()) views->ShowPopup(popup, std::move(onDone));
}

bool VoredService::OnBack() {
  VoredViewsPort* views = VoredViewsPort::Current();
  return views != nullptr && views->OnBack();
}

std::vector<PopUp*> VoredService::GetPopUpForAutoPopup() {
  VoredViewsPort* views = VoredViewsPort::Current();
  return views ? views->GetPopUpForAutoPopup() : std::vector<PopUp*>();
}

void VoredService::CheckForEventPopup() {
  if (manager_.IsEventActive()) HandToTheQueue();
}

void VoredService::HandToTheQueue() {
  if (VoredViewsPort* views = VoredViewsPort::Current()) views->PreLoadAutoPopups();
  if (PopUpManager* popups = PopUpManager::Instance()) popups->AddVoredEventPopupToList();
}

std::optional<std::string> VoredService::VoredEventProgressionData() { return VoredProgress::ProgressJson(); }

void VoredService::set_VoredEventProgressionData(const std::string& json) { VoredProgress::RestoreProgress(json); }

void InstallVoredForRun(engine::Engine& engine) {
  auto service = std::make_shared<VoredService>();
  // The remote record's handler in place of its stand-in, before the
  // dispatcher resolves it.
  VoredEventFirebaseDataHandler::Register();
  // The doubling ad pays only once the back end granted it; the open reward
  // screen hears it from the manager.
  std::weak_ptr<VoredService> weak = service;
  ads::rewarded::SetRewardHook(contracts::AdPlacement::Vored, [weak] {
    if (const auto delivery = weak.lock()) delivery->manager().adRewardGranted.Invoke();
  });
  engine.SetService<contracts::VoredEvent>(service);
}

}  // namespace events::vored
