#include "events/tower/TowerService.h"

#include <algorithm>
#include <exception>

#include "app/menusystem/StateID.h"
#include "app/popups/PopUpManager.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerViewsPort.h"

namespace events::tower {

// The tower walks its window on every screen change and hears nothing else
// of the run.
TowerService::TowerService(TowerWorld world)
    : bundle_(events::bundles::kTowerBundle,
              [] { return ZadudUvAruziraFirebaseDataHandler::Current().assetBundleVersion; }),
      manager_(std::move(world)),
      hooks_({.screenChanged =
                  [this](StateID state) {
                    // A failure here must not hold the screen change up.
                    try {
                      // A current file on the device is opened on the maps; only
                      // Play downloads.
                      if ((state == StateID::CitySelectionState || state == StateID::LevelSelectionState) &&
                          manager_.IsEventEnabled())
                        bundle_.TryLoadBundleFromLocal();
                      manager_.OnStateChanged();
                    } catch (const std::exception& e) {
                      engine::Log::Warning(std::string("[Zadud uv Aruzira] the screen change's update failed: ") +
                                           e.what());
                    }
                  },
              .progressWiped = {},
              .serverTimeFetched = {}}) {
  // The bundle's moments reach the tower's download popup; a bundle handed
  // over brings its pictures and the run's screens into the popup queue.
  bundle_.showDownloadPanel = [] {
    if (TowerViewsPort* views = TowerViewsPort::Current()) views->OpenDownloadScreen();
  };
  bundle_.showNoInternetPanel = [] {
    if (TowerViewsPort* views = TowerViewsPort::Current()) views->OpenNoInternetScreen();
  };
  bundle_.progress += engine::Delegate<float>([](float value) {
    if (TowerViewsPort* views = TowerViewsPort::Current()) views->SetDownloadProgress(value);
  });
  bundle_.afterHandOver = [this] {
    RegisterBundlePictures();
    if (TowerViewsPort* views = TowerViewsPort::Current()) views->CloseDownloadPopup();
    if (PopUpManager* popups = PopUpManager::Instance()) popups->AddTOFEventPopupToList();
  };
}

void TowerService::LoadTOFAssets() {
  if (!manager_.IsEventEnabled()) return;
  bundle_.LoadEventBundle(false);
}

bool TowerService::LoadTOFAssetsForStreetScreen() {
  if (IsTOFAssetLoaded() || !manager_.IsEventEnabled() || !manager_.IsZadudUvAruziraUnlocked()) return false;
  bundle_.LoadEventBundle(false);
  return true;
}

bool TowerService::IsTOFAssetOnItsWay() {
  if (IsTOFAssetLoaded()) return false;
  TowerViewsPort* views = TowerViewsPort::Current();
  return views != nullptr && views->IsDownloadPopupOpen();
}

void TowerService::RegisterBundlePictures() {
  // The run's screens draw their cloches and dishes by name; the bundle's
  // pictures take those names' places.
  if (!bundle_.bundleData) return;
  const int registered = bundle_.RegisterPictures();
  engine::Log::Info("[Zadud uv Aruzira] the tower bundle's pictures are in: " + std::to_string(registered));
}

std::optional<contracts::TowerNotificationState> TowerService::NotificationState() {
  // A tower that is off or refused its record sends no notice.
  if (!manager_.IsEventEnabled() || !manager_.IsZadudUvAruziraUnlocked()) return std::nullopt;
  return manager_.NotificationState();
}

void TowerService::LoadTOFAutoPopupToScene() {
  if (TowerViewsPort* views = TowerViewsPort::Current()) views->LoadTOFAutoPopupToScene();
}

std::vector<PopUp*> TowerService::GetPopupsForTOF() {
  TowerViewsPort* views = TowerViewsPort::Current();
  return views ? views->GetPopupsForTOF() : std::vector<PopUp*>{};
}

void TowerService::OpenAnnouncmentPopupScreen() {
  if (TowerViewsPort* views = TowerViewsPort::Current()) views->OpenAnnouncmentPopupScreen();
}

void TowerService::OpenEntryPopupScreen() {
  if (TowerViewsPort* views = TowerViewsPort::Current()) views->OpenEntryPopupScreen();
}

bool TowerService::OnBack() {
  TowerViewsPort* views = TowerViewsPort::Current();
  return views != nullptr && views->OnBack();
}

bool TowerService::CheckZadudUvAruziraPopup() {
  TowerViewsPort* views = TowerViewsPort::Current();
  return views != nullptr && views->CheckZadudUvAruziraPopup();
}

std::optional<int> TowerService::TofEventId() {
  if (!kTofIdKey.Has()) return std::nullopt;
  return TowerManager::tofID();
}

void TowerService::set_TofEventId(int value) { kTofIdKey.SetInt(std::max(0, value)); }

void InstallTowerForRun(engine::Engine& engine) {
  // The remote record's handler in place of its stand-in, before the
  // dispatcher resolves it.
  ZadudUvAruziraFirebaseDataHandler::Register();
  engine.SetService<contracts::TowerEvent>(std::make_shared<TowerService>());
}

}  // namespace events::tower
