#include "events/race/RaceService.h"

#include <exception>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUpManager.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "events/race/RaceViewsPort.h"

namespace events::race {

RaceService::RaceService(RaceWorld world)
    : bundle_(events::bundles::kRaceBundle, [] { return RaceEventFirebaseDataHandler::Current().bundleVersion; }),
      manager_([this, &world] {
        // The bundle the race's screens come from is this object's own.
        if (!world.bundleLoaded) world.bundleLoaded = [this] { return bundle_.bundleData != nullptr; };
        return std::move(world);
      }()),
      hooks_({.screenChanged = [this](StateID state) { OnStateChanged(state); },
              .progressWiped = [this] { manager_.OnResetAllPlayerPrefData(); },
              .serverTimeFetched = [this] { manager_.StartProcess(); }}) {
  // A bundle just handed over brings the automatic popups into the queue,
  // which otherwise gathers them only when its scene starts.
  bundle_.afterHandOver = [this] {
    RegisterBundlePictures();
    PreLoadAutoPopups();
    if (PopUpManager* popups = PopUpManager::Instance()) {
      popups->AddRaceEventPopupToList();
      popups->ReadDetailsForcefully();
    }
  };
}

void RaceService::RegisterBundlePictures() {
  // The race's screens draw the trucks, trophies and fuel cans by name; the
  // bundle's pictures take those names' places.
  if (!bundle_.bundleData) return;
  const int registered = bundle_.RegisterPictures();
  engine::Log::Info("[Race Event] the race bundle's pictures are in: " + std::to_string(registered));
}

void RaceService::OnStateChanged(StateID state) {
  // A failure here must not hold the screen change up.
  try {
    if (state == StateID::CitySelectionState || state == StateID::LevelSelectionState) {
      bundle_.TryLoadBundleFromLocal();
      manager_.OnMapScreen();
    }
    manager_.StartProcess();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[Race Event] the screen change's update failed: ") + e.what());
  }
}

void RaceService::set_isTapOnFTUECompleted(bool value) {
  auto progress = RaceManager::Progress();
  progress.isTapOnFTUECompleted = value;
  RaceManager::SetProgress(progress);
}

engine::GameObject* RaceService::mainScreen() {
  RaceViewsPort* views = RaceViewsPort::Current();
  return views ? views->MainScreen() : nullptr;
}

void RaceService::PreLoadAutoPopups() {
  if (RaceViewsPort* views = RaceViewsPort::Current()) views->PreLoadAutoPopups();
}

std::vector<PopUp*> RaceService::GetPopUpForAutoPopup() {
  RaceViewsPort* views = RaceViewsPort::Current();
  return views ? views->GetPopUpForAutoPopup() : std::vector<PopUp*>();
}

void RaceService::ShowPopup(contracts::RaceEventPopup popup, std::function<void()> onDone) {
  if (RaceViewsPort* views = RaceViewsPort::Current()) views->ShowPopup(popup, std::move(onDone));
}

bool RaceService::OnBack() {
  RaceViewsPort* views = RaceViewsPort::Current();
  return views != nullptr && views->OnBack();
}

void RaceService::RefreshIconState() {
  if (RaceViewsPort* views = RaceViewsPort::Current()) views->RefreshIconState();
}

void InstallRaceForRun(engine::Engine& engine) {
  // The remote record's handler in place of its stand-in, before the
  // dispatcher resolves it.
  RaceEventFirebaseDataHandler::Register();
  engine.SetService<contracts::RaceEvent>(std::make_shared<RaceService>());
}

}  // namespace events::race
