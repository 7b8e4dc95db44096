#pragma once
// The new map's bundle: the three-state unit over
// "NewMapExpansion/NewMapExpansionFolder/NewMapExpansionData" in the
// persistent data folder, fetched from NewMapExpansionAssetBundleURL with
// "V_1.0", the version saved under "NewMapExpansionAssetBundleVersion".
//
// In the foreground (the player crossed to the new map) its fetch uses the
// city map's download pop-up: header "MAP EXPANSION", the bar following the
// download (Game::SetDownloadProgress), the no-internet look offline. In the
// background (a later run loading the art it already has) it shows nothing,
// and without internet makes the city map fall back to the first map.
//
// After a failed fetch a watch runs on the coroutine scheduler: once the
// device is online and the pop-up's panel is on screen it loads the unit
// again; offline it gives up when the panel is closed. The first look comes
// after a pause that grows with every failure in a row (1, 2, 4, then 8 s)
// where the game looked at once, which turned a failing server into a loop
// of requests.
//
// NewMapAssetBundleDataHandler keeps the one unit of the run.

#include <memory>

#include "content/bundles/ContentLinks.h"
#include "content/islands/AssetBundleUnit.h"

namespace Corvane::Tarvello::NewMapExpansion::AssetBundles {

class NewMapExpansionAssetBundle : public AssetBundleUnit {
  struct PrivateKey {
    explicit PrivateKey() = default;
  };

 public:
  // Builds the unit and loads it at once (the first valid state runs).
  static std::shared_ptr<NewMapExpansionAssetBundle> Create(bool downloadInBg);
  NewMapExpansionAssetBundle(PrivateKey, bool downloadInBg);
  ~NewMapExpansionAssetBundle() override;

  // The running network watch, or empty.
  engine::Coroutine bundleFailedCoroutine;

  void LoadNewMapBundle() { ExecuteBundleStates(); }
  void HandleBundleFailedEvent();
  void StopNetworkConnectivityCheck();
  void OnProgress(float val);

  void ShowNoInternetPopup() override;
  void ShowDownloadProgress() override;
  void DisableDownloadProgress() override;
  void OnFetchFrame(bool online) override;
  void OnFetchWithoutInternet() override;

  // The full path of the bundle file; "" when the persistent folder refuses it.
  static std::string LocalBundlePath();

 private:
  static engine::Routine NetworkWatch(std::weak_ptr<NewMapExpansionAssetBundle> self, float firstLookAfter);
  void SetDownloading(bool value);

  engine::Event<float>::Handler onProgress_;
  engine::Event<>::Handler onFailed_;
};

// Keeps the new map's bundle unit for the run.
class NewMapAssetBundleDataHandler : public NewMapDownloadStatus {
 public:
  std::shared_ptr<NewMapExpansionAssetBundle> newMapAsset;
  // The new map's download pop-up is in use.
  bool isDownloadingNewMapExpansion = false;

  bool IsNewMapAssetsLoaded() const { return newMapAsset && newMapAsset->IsBundleLoaded(); }
  // Creates the unit unless one exists; creating it starts loading.
  void LoadNewMapAssets(bool downloadInBg);
  std::shared_ptr<NewMapExpansionAssetBundle> GetNewMapAssets() const { return newMapAsset; }
  // Drops the unit (its fetch and watch stop with it).
  void SetNewMapAssets() { newMapAsset = nullptr; }

  bool IsDownloadingNewMapExpansion() const override { return isDownloadingNewMapExpansion; }
};

}  // namespace Corvane::Tarvello::NewMapExpansion::AssetBundles
