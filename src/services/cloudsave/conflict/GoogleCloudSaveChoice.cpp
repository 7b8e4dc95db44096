// GoogleCloudSave's comparison and conflict choice: which side holds more
// progress, and the popup in which the player picks a copy when both have the
// same experience but different wallets. The popup is the screen host's
// cloud-data choice (MenuSystem's resetSyncPopUp): the cloud save fills it,
// opens it and takes the applied option.

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

// The scene's screen host, without noting its absence (the loading scene has none).
MenuSystem* Host() { return engine::FindObjectOfType<MenuSystem>(true); }

bool OnLoadingScene() { return menusystem_detail::ActiveSceneName() == "Splash"; }

}  // namespace

HigherData GoogleCloudSave::ReturnHigherData(const PBGameData& cloud) {
  const int level = PlayerExperience::PL();
  const int xp = PlayerExperience::PX();
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  if (level != cloud.playerLevel) return cloud.playerLevel < level ? HigherData::deviceXP : HigherData::cloudXP;
  if (xp != cloud.playerExperience) return cloud.playerExperience < xp ? HigherData::deviceXP : HigherData::cloudXP;
  if (coins == cloud.coins) {
    if (gems == cloud.gems) return HigherData::noHigherData;
    return cloud.gems < gems ? HigherData::deviceGC : HigherData::cloudGC;
  }
  return cloud.coins < coins ? HigherData::deviceGC : HigherData::cloudGC;
}

void GoogleCloudSave::SetResetSyncPopUpForPB(const PBGameData& cloud) {
  pendingChoice = cloud;
  if (ShowPendingChoice()) return;
  // No screen host here (the loading scene): the loading scene goes on and
  // the first scene with a host opens the choice (InstallConflictForRun).
  engine::Log::Info("[CloudSave] - the choice opens on the next scene");
  if (OnLoadingScene())
    if (ServerDataHandler* loading = ServerDataHandler::instance()) loading->LoadNextScene();
}

bool GoogleCloudSave::ShowPendingChoice() {
  if (!pendingChoice) return false;
  MenuSystem* host = Host();
  if (!host || !host->resetSyncPopUp) return false;
  const PBGameData cloud = *pendingChoice;
  pendingChoice.reset();
  host->syncOptionChosen = -1;
  host->SetCloudSyncPopUpUIInCitySelection(cloud);
  host->syncChoiceApply = [cloud](int option) { ApplyChoice(option, cloud); };
  menusystem_detail::SetShownWithParent(host->resetSyncPopUp.get(), true);
  return true;
}

void GoogleCloudSave::ApplyChoice(int option, const PBGameData& cloud) {
  engine::Log::Info("syncOptionChosen = " + std::to_string(option));
  GooglePlayServices::set_isResetDone(false);
  if (option == 2) {
    conflictDataOptionChosen = "LocalSave";
    Global::set_IsAllDataPushedToPB(false);
    contracts::Get<contracts::Missions>().SetDataForMissionsOnSelectingDeviceData();
    Global::LoadStarsAchievedPerLevel();
    // This device's copy goes to the cloud.
    if (CloudDataManager* manager = CloudDataManager::Instance()) manager->SaveAllDataToCloud();
  } else if (option == 1) {
    conflictDataOptionChosen = "CloudSave";
    engine::Log::Error("iCloud:: CloudDataManager.Instance.LoadedData:  level " + std::to_string(cloud.playerLevel) +
                       ", coins " + std::to_string(cloud.coins) + ", gems " + std::to_string(cloud.gems));
    // The whole cloud copy the decision read, as the comparison's winner is
    // applied; without it (a copy handed in alone) its snapshot.
    CloudDataManager* manager = CloudDataManager::Instance();
    if (manager && !manager->LoadedData().empty()) {
      manager->WriteAllCloudDataToLocal(manager->LoadedData());
    } else if (GoogleCloudSave* module = instance()) {
      module->WriteCloudPBGameDataToLocal(cloud);
    }
  }
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::conflict_resolution_gamesave_selected);
  // One request for the next scene: the loading scene goes on, and elsewhere
  // the cloud copy's screens are built again from the restored state.
  if (OnLoadingScene()) {
    if (ServerDataHandler* loading = ServerDataHandler::instance()) loading->LoadNextScene();
  } else if (option == 1) {
    engine::SceneManager::LoadScene("MainMenu");
  }
}

engine::GameObject* GoogleCloudSave::resetSyncPopUp() {
  MenuSystem* host = Host();
  return host ? host->resetSyncPopUp.get() : nullptr;
}

void GoogleCloudSave::InitGameState() {
  // The game services' client is put in place for the run with the cloud
  // save (InstallCloudSaveForRun); there is nothing more to activate.
  engine::Log::Info("[CloudSave] - game services active");
}
