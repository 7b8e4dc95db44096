#include "content/islands/BundleStates.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace Corvane::Tarvello::NewMapExpansion::AssetBundles::State {

namespace {

// The remote version as the fetch began: the version the fetched address names.
std::function<void()> SaveRemoteVersion(const std::shared_ptr<IBundleVersionRecord>& versions) {
  if (!versions) return {};
  return [versions, remote = versions->GetRemoteVersion()] { versions->SetLocalVersion(remote); };
}

void Fetch(AssetBundleUnit& unit, const std::shared_ptr<IBundleVersionRecord>& versions) {
  if (!unit.bundleDownloadHandler) return;
  unit.bundleDownloadHandler->FetchAssetBundle(unit.shared_from_this(), SaveRemoteVersion(versions));
}

}  // namespace

bool BundleNoFileExistState::IsStateValid() { return !engine::File::Exists(localBundlePath); }

void BundleNoFileExistState::ExecuteState(AssetBundleUnit& assetBundleUnit) { Fetch(assetBundleUnit, versions_); }

bool BundleFileVersionMismatchState::IsStateValid() {
  return versions_ && versions_->GetLocalVersion() != versions_->GetRemoteVersion();
}

void BundleFileVersionMismatchState::ExecuteState(AssetBundleUnit& assetBundleUnit) {
  if (engine::File::Exists(localBundlePath)) engine::File::Delete(localBundlePath);
  Fetch(assetBundleUnit, versions_);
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
