/*
 * Builds the theme bundle's remote and local paths, opens or fetches the bundle through the unit's
 * states, and fills the table that sprite lookups read. LoadEventBundle runs Prepare, then
 * LoadBundle; a bundle from disk or from a fetch goes to OnDone, which starts LoadAssets.
 * unit_->bundleData names the current bundle, and the routine compares its own bundle with it
 * after each wait, so work for a bundle since unloaded or replaced ends quietly.
 */
#include "services/liveops/themes/ThemesABBundle.h"

#include <utility>

#include "content/bundles/BundleFetch.h"
#include "content/islands/BundleStates.h"
#include "content/paths/AwsConstants.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "services/liveops/themes/ThemeSprites.h"

namespace Corvane::ThemesAB::ResourceHandler {

namespace bundles = ::Corvane::Tarvello::NewMapExpansion::AssetBundles;
using ::Corvane::Tarvello::AWS::AwsConstants;

// --- ThemesABBundleUrl ------------------------------------------------------------------------

std::string ThemesABBundleUrl::GetURL(std::string_view versionNo) const { return Logged(ShortBundleForm(versionNo)); }
std::string ThemesABBundleUrl::GetSubFolderName() const { return AwsConstants::URLSubFolderAssetBundle; }
std::string ThemesABBundleUrl::GetModuleName() const { return AwsConstants::ThemesABFolder; }
std::string ThemesABBundleUrl::GetFileName() const { return AwsConstants::ThemesABFileName; }
std::string ThemesABBundleUrl::GetFileNameWithFolderName() const { return GetFolderName() + GetFileName(); }
// The local order is module, then subfolder; the remote address has EventAssets before Themes.
std::string ThemesABBundleUrl::GetFolderName() const {
  return std::string(AwsConstants::ThemesABFolder) + AwsConstants::URLSubFolderAssetBundle;
}

// --- the unit and its versions ------------------------------------------------------------------

// The saved version against the version of the record the last request captured.
class ThemesABBundleHandler::Versions : public bundles::OwnerVersionRecord<ThemesABBundleHandler> {
 public:
  using OwnerVersionRecord::OwnerVersionRecord;
};

// Works in the background (no pop-ups); hands a fetched bundle to its handler.
class ThemesABBundleHandler::Unit : public bundles::HandOverBundleUnit {};

// --- ThemesABBundleHandler ----------------------------------------------------------------------

ThemesABBundleHandler::ThemesABBundleHandler(std::shared_ptr<::ThemesABLiveOpsManager> liveOps)
    : fileName(ThemesABBundleUrl().GetFileNameWithFolderName()), liveOpsManager(std::move(liveOps)) {
  // Without a live-ops handler Prepare leaves the captured record at its default, version "V_1.0".
  if (!liveOpsManager) engine::Log::Warning("[Themes AB] The bundle handler has no live-ops handler");
}

ThemesABBundleHandler::~ThemesABBundleHandler() {
  // The callback holds a raw this and the unit is shared, so a unit that outlived the handler
  // would otherwise call into a destroyed object.
  if (unit_) unit_->onDone = nullptr;
}

std::string ThemesABBundleHandler::LocalBundleVersion() const {
  return SavedKeyName(std::string(assetBundleVersionPP)).GetString(std::string(kDefaultVersion));
}

void ThemesABBundleHandler::set_LocalBundleVersion(std::string_view version) {
  SavedKeyName(std::string(assetBundleVersionPP)).SetString(version);
}

std::string ThemesABBundleHandler::LocalBundlePath() const { return content_bundles::PersistentFile(fileName); }

void ThemesABBundleHandler::LoadEventBundle(bool loadInBg) {
  Prepare(loadInBg);
  LoadBundle();
}

void ThemesABBundleHandler::Prepare(bool loadInBg) {
  downloadInBg = loadInBg;
  // The record is copied, so remote data that arrives later changes nothing here until the next
  // Prepare. When the cast fails, the record captured before stays.
  if (auto* modal = dynamic_cast<LiveOps::Modal::ThemesABLiveOpsManager*>(liveOpsManager.get()))
    themesLiveOpsData = modal->LiveOpsData;
  engine::Log::Info("[Themes AB] Version to downloa - " + themesLiveOpsData.themeVersion);

  const std::string path = LocalBundlePath();
  std::string folder = bundleUrl.GetFolderName();
  // "Themes/EventAssets/" becomes "Themes/EventAssets", the form used for the directory check.
  folder.pop_back();  // without its trailing "/"
  folder = content_bundles::PersistentFile(folder);
  if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);

  if (!unit_) {
    unit_ = std::make_shared<Unit>();
    unit_->onDone = [this](engine::AssetBundlePtr bundle) { OnDone(std::move(bundle)); };
  }
  // Set on every request, unlike the downloader and states below, which are built once.
  unit_->downloadInBg = loadInBg;
  if (!unit_->bundleDownloadHandler) {
    const std::string url = bundleUrl.GetURL(themesLiveOpsData.themeVersion);
    unit_->bundleDownloadHandler = std::make_shared<bundles::AssetBundleDownloadHandler>(url, path, fileName);
    // The version is passed as a callback, so the states compare against the record captured last,
    // not the one present when they were built.
    unit_->BuildBundleStates(url, path,
                             std::make_shared<Versions>(this, [this] { return themesLiveOpsData.themeVersion; }));
  }
}

void ThemesABBundleHandler::LoadBundle() {
  if (!unit_) return;
  // Remembered so that only a bundle opened by this run of the states is passed on; one already
  // open is not published again.
  const engine::AssetBundlePtr before = unit_->bundleData;
  unit_->ExecuteBundleStates();
  // The file-exists state opens the file in place; a fetch hands its bundle
  // over when it completes.
  if (unit_->bundleData && unit_->bundleData != before) OnDone(unit_->bundleData);
}

void ThemesABBundleHandler::OnDone(engine::AssetBundlePtr bundle) {
  if (!bundle) return;
  // The same bundle can arrive twice, from the unit's callback and from LoadBundle. The repeat is
  // dropped while its assets load or once the table has entries; otherwise loading starts again.
  if (bundle == published_ && (IsLoadingAssets() || !loadedBundleData_.empty())) return;
  published_ = bundle;
  // Must be set before the routine starts, because LoadAssets gives up when its bundle is not the
  // unit's current one.
  if (unit_) unit_->bundleData = bundle;
  if (loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
  // weak_from_this needs the handler to be owned by a shared_ptr. The weak pointer keeps a
  // suspended routine from holding the handler alive.
  loading_ = CoroutineScheduler::Schedule(LoadAssets(weak_from_this(), std::move(bundle)));
}

engine::Routine ThemesABBundleHandler::LoadAssets(std::weak_ptr<ThemesABBundleHandler> self,
                                                  engine::AssetBundlePtr bundle) {
  if (!bundle || !bundle->isLoaded()) co_return;
  std::shared_ptr<engine::AssetBundleRequest> request = bundle->LoadAllAssetsAsync();
  co_yield std::static_pointer_cast<engine::AsyncOperation>(request);
  {
    // Locked only inside this block, so no strong reference is held across the wait that follows.
    std::shared_ptr<ThemesABBundleHandler> handler = self.lock();
    if (!handler || handler->bundleData() != bundle) co_return;
    for (const engine::BundleAsset& asset : request->allAssets()) handler->loadedBundleData_[asset.name] = asset;
    engine::Log::Info("[Themes AB] Theme bundle loaded with " + std::to_string(handler->loadedBundleData_.size()) +
                      " assets");
  }
  co_yield engine::WaitForSeconds(0.1f);
  std::shared_ptr<ThemesABBundleHandler> handler = self.lock();
  // The handler may have gone, or its bundle changed, during the wait, so both are checked again
  // before anything is announced.
  if (!handler || handler->bundleData() != bundle) co_return;
  if (auto* sprites = SpriteHandlers::ThemeSpriteManager::Me()) sprites->UpdateAllSprites();
  handler->OnBundleLoadedEvent.Invoke();
}

bool ThemesABBundleHandler::IsBundleLoaded() const { return unit_ && unit_->IsBundleLoaded(); }

const engine::AssetBundlePtr& ThemesABBundleHandler::bundleData() const {
  // A static null pointer gives the returned reference something to refer to before the unit
  // exists.
  static const engine::AssetBundlePtr none;
  return unit_ ? unit_->bundleData : none;
}

engine::SpritePtr ThemesABBundleHandler::GetSprite(std::string_view name) const {
  auto it = loadedBundleData_.find(std::string(name));
  if (it == loadedBundleData_.end()) return nullptr;
  return it->second.sprite;
}

bool ThemesABBundleHandler::HasThemedSprite(std::string_view name) const {
  // Tests the pointer, not the entry: a name in the table whose asset carries no sprite counts as
  // not themed.
  return !name.empty() && GetSprite(name) != nullptr;
}

bool ThemesABBundleHandler::IsFileExistsState() const {
  const std::string path = LocalBundlePath();
  return !path.empty() && engine::File::Exists(path);
}

bool ThemesABBundleHandler::IsVersionMismatch() const {
  // Reports false until Prepare has built the states. After that, a saved "V_1.0" against a record
  // of "V_2.0" gives true.
  return unit_ && !unit_->bundleStates.empty() && LocalBundleVersion() != themesLiveOpsData.themeVersion;
}

void ThemesABBundleHandler::TryLoadBundleFromLocal() {
  // Preparing comes first because IsVersionMismatch cannot report a difference without the states.
  if (!unit_ || unit_->bundleStates.empty()) Prepare(downloadInBg);
  if (IsVersionMismatch() || !IsFileExistsState() || IsBundleLoaded()) return;
  // The enum value is the index, so bundleStates must keep the order of BundleState. Running this
  // entry directly skips the two states before it.
  unit_->bundleStates[static_cast<size_t>(BundleState::FileExists)]->ExecuteState(*unit_);
  if (unit_->bundleData) OnDone(unit_->bundleData);
}

void ThemesABBundleHandler::UnloadBundle() {
  if (!IsBundleLoaded()) return;
  // Stopped before the bundle is released, so the routine cannot refill the table or fire the
  // loaded event afterwards.
  if (loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
  loading_ = {};
  unit_->bundleData->Unload(false);
  unit_->bundleData = nullptr;
  // Forgetting the published bundle keeps OnDone from comparing a later one with it.
  published_ = nullptr;
  // Emptied before the event and the revert, so listeners and the sprite manager no longer find
  // themed sprites by name.
  loadedBundleData_.clear();
  OnBundleUnloadedEvent.Invoke();
  if (auto* sprites = SpriteHandlers::ThemeSpriteManager::Me()) sprites->RevertAllSprites();
}

}  // namespace Corvane::ThemesAB::ResourceHandler
