/*
 * Keeps the shown map's number and the bundle records in global state, with no copy in the
 * manager, and runs the crossing between maps as a timed coroutine. MoveToSelectedMap stores the
 * number before it schedules SwitchMapRoutine, which drives the screen host, the city map and the
 * sound manager through their contracts. The art goes on through the manager's own event.
 */
#include "content/islands/NewMapManager.h"

#include "content/bundles/BundleFetch.h"
#include "content/islands/NewMapConstants.h"
#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapExpansionAssetBundle.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "contracts/Sound.h"
#include "core/timing/CoroutineScheduler.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::NewMapExpansion::Manager {

int NewMapManager::CurrentMapState() const { return Global::CurrentMap(); }

void NewMapManager::set_CurrentMapState(int value) { Global::set_CurrentMap(value); }

// The map bundle's two records below describe this device's download; they
// are device-only keys and stay out of the player's saved state.

bool NewMapManager::IsAssetDownloadingDoneOnce() const {
  return Global::CatalogueKey(NewMapConstants::IsAssetDownloadingDoneOncePP).GetFlag();
}

void NewMapManager::set_IsAssetDownloadingDoneOnce(bool value) {
  Global::CatalogueKey(NewMapConstants::IsAssetDownloadingDoneOncePP).SetFlag(value);
}

std::string NewMapManager::GetLocalNewMapExpansionABVersion() const {
  return Global::CatalogueKey(NewMapConstants::NewMapExpansionAssetBundleVersionPP)
      .GetString(NewMapConstants::DefaultLocalAssetBundleVersion);
}

void NewMapManager::SetLocalNewMapExpansionABVersion(const std::string& val) {
  Global::CatalogueKey(NewMapConstants::NewMapExpansionAssetBundleVersionPP).SetString(val);
}

void NewMapManager::MoveToSelectedMap(int mapNum) {
  set_CurrentMapState(mapNum);
  // weak_from_this needs a manager owned by a shared_ptr; otherwise the pointer is empty and the
  // routine skips both the art and the arrow.
  CoroutineScheduler::Schedule(SwitchMapRoutine(weak_from_this()));
}

engine::Routine NewMapManager::SwitchMapRoutine(std::weak_ptr<NewMapManager> self) {
  contracts::Get<contracts::ScreenHost>().set_switchingMaps(true);
  contracts::Get<contracts::ScreenHost>().CloudStateTransition(0);
  co_yield engine::WaitForSeconds(1.0f);
  // Locked anew after the wait, so the suspended routine does not keep the manager alive; the rest
  // of the switch runs even when it is gone.
  if (auto manager = self.lock()) manager->TriggerAssetLoading();
  co_yield engine::WaitForSeconds(3.0f);
  // Reached 4 s after the start (1 + 3), so the art event raised at 1 s comes before the map is
  // shown.
  contracts::Get<contracts::CityMapLive>().SwitchMaps();
  contracts::Get<contracts::ScreenHost>().CloudStateTransition(2);
  contracts::Get<contracts::Sound>().PlayBGSound(contracts::Sound::BG_MUSIC_MAIN);
  if (auto manager = self.lock()) manager->canTapOnArrow = true;
  contracts::Get<contracts::ScreenHost>().set_switchingMaps(false);
  contracts::Get<contracts::CityMapLive>().ShowMapArrivalTutorial();
}

void NewMapManager::StopAssetDownloadCoroutine() {
  auto data = NewMapDependency::NewMapAssetBundleDataHandler();
  if (!data) return;
  if (auto bundle = data->GetNewMapAssets(); bundle && bundle->bundleDownloadHandler)
    bundle->bundleDownloadHandler->StopCoroutine();
}

}  // namespace Corvane::Tarvello::NewMapExpansion::Manager
