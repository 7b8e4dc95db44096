#include "events/tower/TowerService.h"

#include <algorithm>
#include <exception>

#include "app/menusystem/StateID.h"
#include "engine/core/Log.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerViewsPort.h"

namespace events::tower {

// The tower walks its window on every screen change and hears nothing else
// of the run.
TowerService::TowerService(TowerWorld world)
    : manager_(std::move(world)),
      hooks_({.screenChanged =
                  [this](StateID) {
                    // A failure here must not hold the screen change up.
                    try {
                      manager_.OnStateChanged();
                    } catch (const std::exception& e) {
                      engine::Log::Warning(std::string("[Zadud uv Aruzira] the screen change's update failed: ") +
                                           e.what());
                    }
                  },
              .progressWiped = {},
              .serverTimeFetched = {}}) {}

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
