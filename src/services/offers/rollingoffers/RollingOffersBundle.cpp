/*
 * Fetches or opens the feature's picture bundle and serves its sprites by name. LoadEventBundle
 * prepares the folder and runs one reused unit; a bundle opened at once and one fetched later both
 * end in OnDone, which schedules LoadAssets to fill the picture map, set the loaded flag and fire
 * the signal. Version and address come from the record in use, so nothing loads until that record
 * has a version.
 */
#include "services/offers/rollingoffers/RollingOffersBundle.h"

#include <functional>
#include <utility>
#include <vector>

#include "content/bundles/BundleContents.h"
#include "content/bundles/BundleFetch.h"
#include "content/islands/AssetBundleUnit.h"
#include "content/islands/BundleStates.h"
#include "core/signals/SignalManager.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "services/offers/rollingoffers/RollingOffersKeys.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"

namespace offers::rollingoffers {

namespace bundles = ::Corvane::Tarvello::NewMapExpansion::AssetBundles;

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Empty without a manager, which LoadEventBundle takes as nothing to load.
std::string RecordVersion() {
  RollingOffersManager* m = RollingOffersManager::Instance();
  return m ? m->LiveOpsData().assetBundleVersion : std::string{};
}

std::shared_ptr<RollingOffersBundleHandler>& Held() {
  static std::shared_ptr<RollingOffersBundleHandler> handler;
  return handler;
}

}  // namespace

// The saved version against the record in use's.
class RollingOffersBundleHandler::Versions : public bundles::OwnerVersionRecord<RollingOffersBundleHandler> {
 public:
  using OwnerVersionRecord::OwnerVersionRecord;
};

// Works in the background; a completed fetch hands its bundle over here.
class RollingOffersBundleHandler::Unit : public bundles::HandOverBundleUnit {};

RollingOffersBundleHandler::RollingOffersBundleHandler()
    : fileName(RollingOffersBundleURL().GetFileNameWithFolderName()) {}

RollingOffersBundleHandler::~RollingOffersBundleHandler() {
  // The unit's callback holds a raw this, so it is cleared before the handler goes.
  if (unit_) unit_->onDone = nullptr;
  // The handler is held in a static and can be destroyed at program exit, so the scheduler is
  // asked only while an engine exists.
  if (engine::Engine::TryCurrent() && loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
}

std::shared_ptr<RollingOffersBundleHandler> RollingOffersBundleHandler::Instance() {
  // Made through make_shared because OnDone relies on weak_from_this, which is empty for an object
  // no shared_ptr owns.
  if (!Held()) Held() = std::make_shared<RollingOffersBundleHandler>();
  return Held();
}

void RollingOffersBundleHandler::ResetForTests() { Held().reset(); }

std::string RollingOffersBundleHandler::LocalBundleVersion() const {
  return kRollingOffersKeys[assetBundleVersionPP].GetString(kDefaultVersion);
}

void RollingOffersBundleHandler::set_LocalBundleVersion(std::string_view version) {
  kRollingOffersKeys[assetBundleVersionPP].SetString(version);
}

std::string RollingOffersBundleHandler::LocalBundlePath() const { return content_bundles::PersistentFile(fileName); }

std::string RollingOffersBundleHandler::BundleUrl() const { return bundleUrl_.GetURL(RecordVersion()); }

bool RollingOffersBundleHandler::IsVersionMismatch() const { return LocalBundleVersion() != RecordVersion(); }

void RollingOffersBundleHandler::LoadEventBundle(bool loadInBg) {
  const std::string version = RecordVersion();
  if (version.empty()) return;
  std::string folder = bundleUrl_.GetFolderName();
  folder.pop_back();  // without its trailing "/"
  folder = content_bundles::PersistentFile(folder);
  if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);

  const std::string path = LocalBundlePath();
  const std::string url = bundleUrl_.GetURL(version);
  if (!unit_) {
    unit_ = std::make_shared<Unit>();
    unit_->onDone = [this](engine::AssetBundlePtr bundle) { OnDone(std::move(bundle)); };
  }
  unit_->downloadInBg = loadInBg;
  // A bundle opened at once is returned here; a fetched one arrives later through onDone. The
  // version record gets a function, so it reads the record's version when asked and not the copy
  // taken above.
  const engine::AssetBundlePtr opened = unit_->RunAt(url, path, Constants::RollingOffersABFileName, [this] {
    return std::make_shared<Versions>(this, [] { return RecordVersion(); });
  });
  if (opened) OnDone(opened);
}

void RollingOffersBundleHandler::OnDone(engine::AssetBundlePtr bundle) {
  if (!bundle) {
    engine::Log::Warning(std::string(kLogTag) + "No rolling-offers bundle came; the next city-map check tries again");
    return;
  }
  // A bundle handed over again is neither loaded nor announced a second time.
  if (bundle == published_) return;
  published_ = bundle;
  // A load still running belongs to the bundle before; stopping it keeps two loads from filling
  // the map at once.
  if (loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
  loading_ = CoroutineScheduler::Schedule(LoadAssets(weak_from_this(), std::move(bundle)));
}

// Holds the handler only weakly and locks it again after the wait, so a reset during loading ends
// the routine without a dangling pointer. The two callbacks and the finished flag live in the
// coroutine's frame, which keeps them valid while the nested routine uses them.
engine::Routine RollingOffersBundleHandler::LoadAssets(std::weak_ptr<RollingOffersBundleHandler> self,
                                                       engine::AssetBundlePtr bundle) {
  bool finished = false;
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takePictures =
      [self](const std::vector<engine::BundleAsset>& images) {
        std::shared_ptr<RollingOffersBundleHandler> handler = self.lock();
        if (!handler) return false;
        for (const engine::BundleAsset& asset : images) handler->loadedImage_[asset.name] = asset.sprite;
        return true;
      };
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takeTemplates =
      [self](const std::vector<engine::BundleAsset>&) { return static_cast<bool>(self.lock()); };
  co_yield content::bundles::LoadPicturesAndTemplates(bundle, takePictures, takeTemplates, finished);
  if (!finished) co_return;
  std::shared_ptr<RollingOffersBundleHandler> handler = self.lock();
  if (!handler) co_return;
  // Set before the signal, so a listener that asks IsLoaded or GetSprite already gets the new
  // state.
  handler->loaded_ = bundle && bundle->isLoaded();
  engine::Log::Info(std::string(kLogTag) + "Bundle loaded with " + std::to_string(handler->loadedImage_.size()) +
                    " pictures");
  Hub::Me().Fire(OnROBundleLoadedSignal{});
  // The automatic popup's hand-over: the screen is made, the queue takes its
  // entry, and the manager may switch it on.
  if (RollingOffersManager* m = RollingOffersManager::Instance()) {
    if (m->binding().onBundleLoaded) m->binding().onBundleLoaded();
    m->CheckAndEnableRollingOffersPopup();
  }
}

engine::SpritePtr RollingOffersBundleHandler::GetSprite(std::string_view name) const {
  // The map's default ordering has no string_view lookup, hence the temporary string.
  auto it = loadedImage_.find(std::string(name));
  return it == loadedImage_.end() ? nullptr : it->second;
}

}  // namespace offers::rollingoffers
