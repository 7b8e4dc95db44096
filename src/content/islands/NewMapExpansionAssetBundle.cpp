/*
 * Ties the general bundle unit to the new map's file, address, saved version and download pop-up.
 * Creating a unit prepares its folder, download handler and states and runs the states once; the
 * fetch then reports back through the overridden hooks and the two events. A failed fetch starts a
 * watch that may run the states again. Pop-up changes depend on downloadInBg, which is set at
 * construction, and the downloading flag lives in the data handler, not in the unit.
 */
#include "content/islands/NewMapExpansionAssetBundle.h"

#include "content/bundles/BundleFetch.h"
#include "content/bundles/Game.h"
#include "content/islands/NewMapConstants.h"
#include "content/islands/NewMapDependency.h"
#include "content/paths/AwsUrl.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/storage/FileSystem.h"

namespace Corvane::Tarvello::NewMapExpansion::AssetBundles {

using content_bundles::IsOnline;

namespace {

// The new map's saved version against the constant the endpoint has.
class NewMapBundleVersions final : public IBundleVersionRecord {
 public:
  NewMapBundleVersions() : manager_(NewMapDependency::NewMapManager()) {
    // The saved values live in the preference store; a manager of our own reads the same.
    if (!manager_) manager_ = std::make_shared<Manager::NewMapManager>();
  }
  std::string GetLocalVersion() override { return manager_->GetLocalNewMapExpansionABVersion(); }
  void SetLocalVersion(const std::string& version) override { manager_->SetLocalNewMapExpansionABVersion(version); }
  std::string GetRemoteVersion() override { return std::string(NewMapConstants::AssetBundleVersion); }

 private:
  std::shared_ptr<Manager::NewMapManager> manager_;
};

contracts::CityMapLive& CityMap() { return contracts::Get<contracts::CityMapLive>(); }

// The pop-up's panel is the pop-up's parent.
bool PopupPanelShows() {
  // The parent's visibility decides, or the pop-up's own when it has no parent; activeInHierarchy
  // also turns false when an object further up is switched off.
  engine::GameObject* popup = CityMap().downloadCityPopup();
  if (!popup) return false;
  engine::GameObject* panel = popup->parentObject();
  return (panel ? panel : popup)->activeInHierarchy();
}

// Turns "NewMapExpansion/NewMapExpansionFolder/" into "NewMapExpansion/NewMapExpansionFolder"; a
// name made only of slashes becomes empty.
std::string WithoutTrailingSlash(std::string_view folder) {
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  return std::string(folder);
}

}  // namespace

std::string NewMapExpansionAssetBundle::LocalBundlePath() {
  return content_bundles::PersistentFile(NewMapConstants::NewMapExpansionABName);
}

std::shared_ptr<NewMapExpansionAssetBundle> NewMapExpansionAssetBundle::Create(bool downloadInBg) {
  auto unit = std::make_shared<NewMapExpansionAssetBundle>(PrivateKey{}, downloadInBg);
  const std::string path = LocalBundlePath();
  const std::string folder =
      content_bundles::PersistentFile(WithoutTrailingSlash(NewMapConstants::NewMapExpansionABFolderName));
  // The folder has to exist before a fetched body can be written into it; an empty path means the
  // persistent folder refused the name, so nothing is created.
  if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);
  // The address is built from the same constant that GetRemoteVersion returns, so the version
  // saved after a fetch is the one that was asked for.
  const std::string url = AWS::NewMapExpansionAssetBundleURL().GetURL(NewMapConstants::AssetBundleVersion);
  unit->bundleDownloadHandler =
      std::make_shared<AssetBundleDownloadHandler>(url, path, std::string(NewMapConstants::NewMapBundleName));
  unit->BuildBundleStates(url, path, std::make_shared<NewMapBundleVersions>());
  unit->LoadNewMapBundle();
  NewMapExpansionAssetBundle* raw = unit.get();
  unit->onProgress_ = engine::Event<float>::Handler::Bind(raw, &NewMapExpansionAssetBundle::OnProgress);
  unit->onFailed_ = engine::Event<>::Handler::Bind(raw, &NewMapExpansionAssetBundle::HandleBundleFailedEvent);
  unit->progress += unit->onProgress_;
  unit->bundleFailedEvent += unit->onFailed_;
  return unit;
}

NewMapExpansionAssetBundle::NewMapExpansionAssetBundle(PrivateKey, bool downloadInBg) {
  this->downloadInBg = downloadInBg;
}

NewMapExpansionAssetBundle::~NewMapExpansionAssetBundle() {
  // Both handlers were bound to a raw pointer to this unit, so they are taken off the events
  // before it goes. They are kept as members so that the same handlers can be removed.
  progress -= onProgress_;
  bundleFailedEvent -= onFailed_;
  StopNetworkConnectivityCheck();
}

void NewMapExpansionAssetBundle::OnProgress(float val) {
  progressVal = val;
  if (downloadInBg) return;
  if (Game* game = Game::instance()) game->SetDownloadProgress(val);
}

void NewMapExpansionAssetBundle::HandleBundleFailedEvent() {
  // Stopping the earlier watch first keeps at most one running per unit, however many failures
  // follow each other.
  StopNetworkConnectivityCheck();
  auto self = std::static_pointer_cast<NewMapExpansionAssetBundle>(shared_from_this());
  bundleFailedCoroutine =
      CoroutineScheduler::Schedule(NetworkWatch(self, content_bundles::RetryDelaySeconds(failedFetches)));
}

void NewMapExpansionAssetBundle::StopNetworkConnectivityCheck() {
  if (bundleFailedCoroutine.IsRunning()) CoroutineScheduler::Stop(bundleFailedCoroutine);
  bundleFailedCoroutine = {};
}

// Looks once a second after the first pause. Online with the panel showing, it reloads and ends;
// offline with the panel closed, it just ends. In the two mixed cases (online but closed, offline
// but showing) it keeps waiting.
engine::Routine NewMapExpansionAssetBundle::NetworkWatch(std::weak_ptr<NewMapExpansionAssetBundle> self,
                                                         float firstLookAfter) {
  co_yield engine::WaitForSecondsRealtime(firstLookAfter);
  for (;;) {
    {
      // The strong reference lives only inside this block. Held across the wait below, it would
      // keep a dropped unit alive until the watch ended.
      auto unit = self.lock();
      if (!unit) co_return;
      const bool panelShows = PopupPanelShows();
      if (IsOnline()) {
        if (panelShows) {
          // Emptied before the reload, because a failure raised during it calls
          // StopNetworkConnectivityCheck, which would otherwise try to stop the very routine that
          // is running.
          unit->bundleFailedCoroutine = {};
          unit->LoadNewMapBundle();
          co_return;
        }
      } else if (!panelShows) {
        unit->bundleFailedCoroutine = {};
        co_return;
      }
    }
    co_yield engine::WaitForSecondsRealtime(1.0f);
  }
}

void NewMapExpansionAssetBundle::ShowDownloadProgress() {
  if (downloadInBg) return;
  CityMap().SetNMEHeaderText();
  CityMap().ShowDownloadPopup();
  if (Game* game = Game::instance()) game->SetDownloadProgress(0.0f);
  SetDownloading(true);
}

void NewMapExpansionAssetBundle::ShowNoInternetPopup() {
  if (downloadInBg) return;
  CityMap().SetNMEHeaderText();
  CityMap().ShowNoInternetPopup();
  // The flag stands for the pop-up being in use, so it is raised here too although nothing is
  // being downloaded.
  SetDownloading(true);
}

void NewMapExpansionAssetBundle::DisableDownloadProgress() {
  if (downloadInBg) return;
  CityMap().HideDownloadPopup();
  SetDownloading(false);
}

void NewMapExpansionAssetBundle::OnFetchFrame(bool online) {
  // A background fetch leaves the pop-up alone: nothing would hide it again.
  if (downloadInBg) return;
  // Repeated on every online frame, so the download look returns when a connection comes back in
  // the middle of a fetch.
  if (online) {
    CityMap().ShowDownloadPopup();
    return;
  }
  ShowNoInternetPopup();
  CityMap().HideDownloadProgress();
}

void NewMapExpansionAssetBundle::OnFetchWithoutInternet() {
  // Only a background unit changes the map; a foreground one shows the no-internet pop-up instead.
  // State 0 is written only when the current state is above it.
  if (!downloadInBg) return;
  auto manager = NewMapDependency::NewMapManager();
  if (manager && manager->CurrentMapState() > 0) manager->set_CurrentMapState(0);
}

void NewMapExpansionAssetBundle::SetDownloading(bool value) {
  if (auto data = NewMapDependency::NewMapAssetBundleDataHandler()) data->isDownloadingNewMapExpansion = value;
}

// --- NewMapAssetBundleDataHandler ----------------------------------------------------------------

void NewMapAssetBundleDataHandler::LoadNewMapAssets(bool downloadInBg) {
  // While a unit exists the argument has no effect: after a call with true, a call with false
  // keeps the background unit until SetNewMapAssets drops it.
  if (!newMapAsset) newMapAsset = NewMapExpansionAssetBundle::Create(downloadInBg);
}

}  // namespace Corvane::Tarvello::NewMapExpansion::AssetBundles
