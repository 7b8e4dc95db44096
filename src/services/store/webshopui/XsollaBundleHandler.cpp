/*
 * Loads the web shop's art bundle and answers lookups of its pictures and templates by name.
 * LoadEventBundle gives the address and path to a unit, and the bundle reaches OnDone either as
 * the direct result or through the unit's callback. OnDone starts the LoadPrefabs coroutine, which
 * fills the two name maps, sets loaded_ and only then tells the screens, the popup queue and the
 * signal hub. The wanted version is read through XsollaRecordVersion at each use, so a changed
 * record counts from the next call.
 */
#include "services/store/webshopui/XsollaBundleHandler.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "content/bundles/BundleContents.h"
#include "content/bundles/BundleFetch.h"
#include "content/islands/AssetBundleUnit.h"
#include "content/islands/BundleStates.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "services/store/webshopui/WebShopGame.h"
#include "services/store/webshopui/WebShopUiKeys.h"
#include "services/store/webshopui/XsollaUIManager.h"

namespace store::webshopui {

namespace bundles = ::Corvane::Tarvello::NewMapExpansion::AssetBundles;

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
constexpr const char* kBundleTag = "[Xsolla] ";

std::string XsollaRecordVersion() { return WebShopGame().Record().bundleVersion; }

}  // namespace

// The saved version against the version of the record in use.
class XsollaBundleHandler::Versions : public bundles::OwnerVersionRecord<XsollaBundleHandler> {
 public:
  using OwnerVersionRecord::OwnerVersionRecord;
};

// Works in the background: no pop-ups while fetching. Offline and failed
// fetches are left for the next entry to the city map.
class XsollaBundleHandler::Unit : public bundles::HandOverBundleUnit {};

XsollaBundleHandler::XsollaBundleHandler() = default;

XsollaBundleHandler::~XsollaBundleHandler() {
  // The unit is shared and its callback holds a bare this, so the callback is cut here in case
  // another holder keeps the unit alive longer.
  if (unit_) unit_->onDone = nullptr;
  // The scheduler is touched only while an engine exists, as the handler can be destroyed after
  // it.
  if (engine::Engine::TryCurrent() && loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
}

std::string XsollaBundleHandler::LocalBundleVersion() const {
  return kWebShopUiKeys[assetBundleVersionPP].GetString(kDefaultVersion);
}

void XsollaBundleHandler::set_LocalBundleVersion(std::string_view version) {
  kWebShopUiKeys[assetBundleVersionPP].SetString(version);
}

std::string XsollaBundleHandler::LocalBundlePath() const {
  return content_bundles::PersistentFile(XsollaConstant::AB_FILE_NAME);
}

std::string XsollaBundleHandler::BundleUrl() const { return bundleUrl_.GetURL(XsollaRecordVersion()); }

// Any difference counts, not only a newer version: saved "V_1.1" against a record of "V_1.0" is a
// mismatch too. With nothing saved the local side reads "V_1.0", so a record still at that default
// matches.
bool XsollaBundleHandler::IsVersionMismatch() const { return LocalBundleVersion() != XsollaRecordVersion(); }

void XsollaBundleHandler::LoadEventBundle(bool loadInBg) {
  downloadInBg = loadInBg;
  const std::string version = XsollaRecordVersion();
  if (version.empty()) {
    engine::Log::Warning(std::string(kBundleTag) + "The configuration names no bundle version; no bundle is loaded");
    return;
  }
  std::string folder = XsollaConstant::AB_FOLDER_NAME;
  // Relies on the constant ending in "/": "Xsolla/EventAssets/" becomes "Xsolla/EventAssets".
  folder.pop_back();  // without its trailing "/"
  folder = content_bundles::PersistentFile(folder);
  if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);

  const std::string path = LocalBundlePath();
  // Read afresh on every load: the record may have changed since the last one.
  const std::string url = bundleUrl_.GetURL(version);
  engine::Log::Info(std::string(kBundleTag) + "Remote Bundle version " + version + "\n Path " + path + "\n Folder " +
                    folder);
  // One unit serves every load, so its callback is set once; only the background flag is renewed
  // per call.
  if (!unit_) {
    unit_ = std::make_shared<Unit>();
    unit_->onDone = [this](engine::AssetBundlePtr bundle) { OnDone(std::move(bundle)); };
  }
  unit_->downloadInBg = loadInBg;
  // The version source is a function that reads the record when asked, not the copy taken above,
  // so a record that changes during a fetch is seen.
  const engine::AssetBundlePtr opened = unit_->RunAt(url, path, XsollaConstant::AB_FILE_NAME, [this] {
    return std::make_shared<Versions>(this, [] { return XsollaRecordVersion(); });
  });
  // If the unit also hands the same bundle to onDone, the second OnDone call returns early.
  if (opened) OnDone(opened);
}

void XsollaBundleHandler::OnDone(engine::AssetBundlePtr bundle) {
  // A failed load leaves published_, loaded_ and the maps as they were, so assets of an earlier
  // bundle stay usable.
  if (!bundle) {
    engine::Log::Warning(std::string(kBundleTag) + "No web-shop bundle came; the next city-map entry tries again");
    return;
  }
  // The same bundle object is not unpacked twice, which also keeps the popup hand-over and the
  // loaded signal from repeating.
  if (bundle == published_) return;
  published_ = bundle;
  loaded_ = false;
  // An earlier load still under way would go on writing its assets into the maps and could set
  // loaded_ for the replaced bundle.
  if (loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
  loading_ = CoroutineScheduler::Schedule(LoadPrefabs(weak_from_this(), std::move(bundle)));
}

// Static with a weak reference, so a load spread over several frames does not keep the handler
// alive; each step that touches it locks the reference anew.
engine::Routine XsollaBundleHandler::LoadPrefabs(std::weak_ptr<XsollaBundleHandler> self,
                                                 engine::AssetBundlePtr bundle) {
  bool finished = false;
  // The takers are named first: the build refuses a lambda kept in a
  // coroutine's frame (it has no linkage).
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takePictures =
      [self](const std::vector<engine::BundleAsset>& images) {
        std::shared_ptr<XsollaBundleHandler> handler = self.lock();
        if (!handler) return false;
        // A later asset of the same name replaces the earlier one.
        for (const engine::BundleAsset& asset : images) handler->loadedImages_[asset.name] = asset.sprite;
        return true;
      };
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takeTemplates =
      [self](const std::vector<engine::BundleAsset>& templates) {
        std::shared_ptr<XsollaBundleHandler> handler = self.lock();
        if (!handler) return false;
        for (const engine::BundleAsset& asset : templates) handler->loadedObjects_[asset.name] = asset.prefab;
        return true;
      };
  // A null or closed bundle still passes through the loader, but then loaded_ stays false and
  // nothing is announced.
  const bool open = bundle && bundle->isLoaded();
  co_yield content::bundles::LoadPicturesAndTemplates(bundle, takePictures, takeTemplates, finished);
  if (!finished) co_return;
  std::shared_ptr<XsollaBundleHandler> handler = self.lock();
  if (!handler) co_return;
  // Set before the calls below because listeners ask for it: the HUD onboarding handler checks
  // IsBundleLoaded when the signal arrives.
  handler->loaded_ = open;
  if (!open) co_return;
  engine::Log::Info(std::string(kBundleTag) + "Bundle loaded with " + std::to_string(handler->loadedImages_.size()) +
                    " pictures and " + std::to_string(handler->loadedObjects_.size()) + " templates");
  // The automatic popup's hand-over: the reward screen is made, the queue
  // takes its entry, and the orders' side may switch it on.
  if (XsollaUIManager* screens = XsollaUIManager::Instance()) screens->PreLoadAutoPopup();
  if (PopUpManager* queue = PopUpManager::Instance()) queue->AddXsollaPopupToList();
  WebShopGame().CheckAndEnableXsollaPopup();
  Hub::Me().Fire(XsollaBundleLoadedSignal{});
}

engine::GameObject* XsollaBundleHandler::GetPrefab(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = loadedObjects_.find(std::string(name));
  return it == loadedObjects_.end() ? nullptr : it->second.get();
}

engine::SpritePtr XsollaBundleHandler::GetSprite(std::string_view name) const {
  auto it = loadedImages_.find(std::string(name));
  return it == loadedImages_.end() ? nullptr : it->second;
}

std::vector<std::string> XsollaBundleHandler::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : loadedImages_) names.push_back(name);
  for (const auto& [name, object] : loadedObjects_) names.push_back(name);
  // A picture and a template that share a name give two equal entries.
  std::sort(names.begin(), names.end());
  return names;
}

std::shared_ptr<XsollaBundleHandler> XsollaBundleHandler::Resolve() {
  return std::dynamic_pointer_cast<XsollaBundleHandler>(::DependencyResolver::Resolve<::XsollaBundleHandler>());
}

void XsollaBundleHandler::Register() { ::DependencyResolver::Register<::XsollaBundleHandler, XsollaBundleHandler>(); }

}  // namespace store::webshopui
