#include "content/islands/BundleStates.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace Corvane::Tarvello::NewMapExpansion::AssetBundles::State {

namespace {

// On success the remote version as the fetch began (the version the fetched
// address names) becomes the saved one; on a failure, `onFailure` runs.
AssetBundleDownloadHandler::FetchDone AfterFetch(const std::shared_ptr<IBundleVersionRecord>& versions,
                                                 std::function<void()> onFailure = {}) {
  std::string remote = versions ? versions->GetRemoteVersion() : std::string();
  return [versions, remote = std::move(remote), onFailure = std::move(onFailure)](bool fetched) {
    if (fetched) {
      if (versions) versions->SetLocalVersion(remote);
    } else if (onFailure) {
      onFailure();
    }
  };
}

void Fetch(AssetBundleUnit& unit, AssetBundleDownloadHandler::FetchDone done) {
  if (!unit.bundleDownloadHandler) return;
  unit.bundleDownloadHandler->FetchAssetBundle(unit.shared_from_this(), std::move(done));
}

}  // namespace

bool BundleNoFileExistState::IsStateValid() { return !engine::File::Exists(localBundlePath); }

void BundleNoFileExistState::ExecuteState(AssetBundleUnit& assetBundleUnit) {
  Fetch(assetBundleUnit, AfterFetch(versions_));
}

bool BundleFileVersionMismatchState::IsStateValid() {
  return versions_ && versions_->GetLocalVersion() != versions_->GetRemoteVersion();
}

void BundleFileVersionMismatchState::ExecuteState(AssetBundleUnit& assetBundleUnit) {
  // The old file is kept: the fetched body replaces it only once it opened
  // as a bundle, and a failed fetch falls back on it.
  std::weak_ptr<AssetBundleUnit> unit = assetBundleUnit.shared_from_this();
  Fetch(assetBundleUnit, AfterFetch(versions_, [unit, path = localBundlePath] {
          std::shared_ptr<AssetBundleUnit> owner = unit.lock();
          if (!owner || owner->bundleData || !engine::File::Exists(path)) return;
          engine::BundleLoadResult previous = engine::AssetBundle::OpenFile(path);
          if (!previous) {
            engine::Log::Warning("The previous content bundle " + path + " does not open either: " + previous.message);
            return;
          }
          engine::Log::Info("The new content bundle could not be fetched; the previous one at " + path +
                            " is kept in use");
          owner->bundleData = previous.bundle;
        }));
}

bool BundleFileExistState::IsStateValid() { return engine::File::Exists(localBundlePath); }

void BundleFileExistState::ExecuteState(AssetBundleUnit& assetBundleUnit) {
  if (assetBundleUnit.bundleData) assetBundleUnit.bundleData->Unload(false);
  assetBundleUnit.bundleData = nullptr;
  engine::BundleLoadResult stored = engine::AssetBundle::OpenFile(localBundlePath);
  auto& handler = assetBundleUnit.bundleDownloadHandler;
  if (stored) {
    assetBundleUnit.bundleData = stored.bundle;
    if (handler) handler->bundleStatus = BundleStatus::Completed;
    return;
  }
  engine::Log::Error(stored.message);
  if (handler) handler->bundleStatus = BundleStatus::Failed;
  // Left in place the file would be tried, and fail, on every load.
  if (engine::File::Delete(localBundlePath)) assetBundleUnit.ExecuteBundleStates();
}

}  // namespace Corvane::Tarvello::NewMapExpansion::AssetBundles::State
