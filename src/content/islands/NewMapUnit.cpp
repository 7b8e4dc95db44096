/*
 * Turns a tap on the map arrow into a crossing. OnClickMoveToMap filters the tap and starts
 * CheckNewMapAsset, which waits for the bundle, plays the truck's exit and hands over to
 * NewMapManager. The two classes share canTapOnArrow: it is cleared here and set again at the end
 * of the manager's switch.
 */
#include "content/islands/NewMapUnit.h"

#include "content/bundles/BundleFetch.h"
#include "content/islands/NewMapDependency.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "engine/core/Log.h"

namespace Corvane::Tarvello::NewMapExpansion::Ui {

namespace {

bool Shows(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

}  // namespace

void NewMapUnit::OnClickMoveToMap(int mapNum) {
  tappedOnMapArrow = true;
  contracts::CityMapLive& map = contracts::Get<contracts::CityMapLive>();
  map.set_canTapOnCityButton(false);
  auto manager = NewMapDependency::NewMapManager();
  auto data = NewMapDependency::NewMapAssetBundleDataHandler();
  // A missing manager or data handler does not refuse the tap here; CheckNewMapAsset logs it and
  // ends.
  const bool downloading = data && data->isDownloadingNewMapExpansion;
  const bool arrowBlocked = manager && !manager->canTapOnArrow;
  if (downloading || arrowBlocked || map.tappedOnCityButton()) {
    map.set_canTapOnCityButton(true);
    engine::Log::Info("......Click returned from downloading map expansion......");
    return;
  }
  if (Shows(map.cityLockedPopUp()) || Shows(map.statsScreenHeading())) {
    engine::Log::Info("......Click returned: a street pop-up is open......");
    return;
  }
  // An earlier crossing may still be waiting for the bundle if the arrow was freed meanwhile. Left
  // running, both would go on once the bundle is loaded and switch maps twice.
  StopCoroutine(crossing_);
  crossing_ = StartCoroutine(CheckNewMapAsset(mapNum));
}

engine::Routine NewMapUnit::CheckNewMapAsset(int mapNum) {
  auto manager = NewMapDependency::NewMapManager();
  auto data = NewMapDependency::NewMapAssetBundleDataHandler();
  if (!manager || !data) {
    engine::Log::Error("The new map's dependencies are not set up");
    co_return;
  }
  contracts::Get<contracts::Sound>().PlaySFX(contracts::Sound::SFX_BUTTON_TAP, false);
  {
    // The block keeps this reference from living across the waits below; the service is looked up
    // again at the end.
    contracts::CityMapLive& map = contracts::Get<contracts::CityMapLive>();
    map.set_canTapOnCityButton(false);
    map.set_tappedOnCityButton(false);
    map.set_isInteractedWithCity(false);
  }
  // Blocked until the map switch ends (it sets the flag again), or until the
  // player leaves the download pop-up.
  manager->canTapOnArrow = false;

  if (!data->IsNewMapAssetsLoaded()) {
    if (!data->newMapAsset) {
      data->LoadNewMapAssets(false);
    } else if (data->newMapAsset->GetDownloadInBg()) {
      // A background unit shows no pop-up; the player's crossing needs one.
      data->SetNewMapAssets();
      data->LoadNewMapAssets(false);
    } else {
      data->newMapAsset->LoadNewMapBundle();
    }
  }
  // Named, not a temporary of the co_yield: g++ 12 destroys a lambda temporary
  // with non-trivial captures twice when it is made inside a co_yield.
  const std::function<bool()> loaded = [data] { return data->IsNewMapAssetsLoaded(); };
  // There is no time limit here: the routine stays at this point until the bundle is loaded or the
  // coroutine is stopped.
  co_yield engine::WaitUntil(loaded);

  if (!manager->IsAssetDownloadingDoneOnce()) manager->set_IsAssetDownloadingDoneOnce(true);
  if (ObstructCanvas) ObstructCanvas->SetActive(true);
  if (truckAnim) truckAnim->SetBool("TruckExit", true);
  co_yield engine::WaitForSeconds(kTruckExitSeconds);

  manager->MoveToSelectedMap(mapNum);
  // MoveToSelectedMap only schedules the switch, which takes about 4 s by itself. The blocker
  // therefore goes about 3.25 s after loading (2.75 + 0.5), while the arrow stays blocked until
  // about 6.75 s (2.75 + 1 + 3).
  co_yield engine::WaitForSeconds(kAfterSwitchSeconds);

  if (ObstructCanvas) ObstructCanvas->SetActive(false);
  if (truckAnim) truckAnim->Rebind();
  tappedOnMapArrow = false;
  contracts::CityMapLive& map = contracts::Get<contracts::CityMapLive>();
  map.set_tappedOnCityButton(false);
  map.set_canTapOnCityButton(true);
  map.set_isInteractedWithCity(false);
}

}  // namespace Corvane::Tarvello::NewMapExpansion::Ui
