/*
 * Puts the cloud-save parts into the engine in a fixed order: the game services' client, the
 * service built on it, then the document manager, watchdog, logins, snapshot and conflict check.
 */
#include "services/cloudsave/CloudSaveInstall.h"

#include <memory>

#include "engine/core/Engine.h"
#include "platform/gameservices/GameServices.h"
#include "services/accounts/cvlogin/game/AccountGameInstall.h"
#include "services/accounts/cvlogin/screens/AccountScreensInstall.h"
#include "services/accounts/cvlogin/views/AccountViewsInstall.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "services/cloudsave/CloudSaveService.h"
#include "services/cloudsave/conflict/ConflictInstall.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "services/cloudsave/signin/CloudLoadingWatchdog.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"

namespace cloudsave {

void InstallCloudSaveForRun(engine::Engine& engine) {
  // Created first because the service on the next line takes a sign-in made from this client.
  std::shared_ptr<platform::GameServices> client = platform::InstallGameServices(engine);
  engine.SetService<contracts::CloudSave>(std::make_shared<CloudSaveService>(platform::GameServicesSignIn(client)));
  CloudDataManager::InstallForRun(engine);
  CloudLoadingWatchdog::InstallForRun(engine);
  accounts::InstallPlayfabForRun(engine);
  // The e-mail account module: its screens, its views and buttons, and the
  // game's side of its ports.
  accounts::cvlogin::screens::InstallForRun(engine);
  accounts::cvlogin::views::InstallForRun(engine);
  accounts::cvlogin::game::InstallForRun(engine);
  InstallGoogleCloudSaveForRun(engine);
  // Comes after the snapshot's own install, because it resets GoogleCloudSave::pendingChoice and
  // adds the frame step that shows it.
  InstallConflictForRun(engine);
}

}  // namespace cloudsave
