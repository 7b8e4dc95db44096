/*
 * Fetches, checks and unpacks the starter-pack art bundle, then serves its templates, sprites and
 * icon screens by name. CheckBundle or TryLoadBundleFromLocal leads to LoadEventBundle, which lets
 * the bundle unit open or fetch the file for the record's version. Either result ends in OnDone,
 * which tests the hash and schedules LoadAssets to fill the maps behind GetPrefab, GetSprite and
 * AllowedStates. A failed fetch goes to OnFetchFailed instead, which schedules a delayed retry.
 * The coroutines hold the handler only weakly, so it must be owned by a shared_ptr and may go away
 * while they wait.
 */
#include "services/offers/starterpack/popups/StarterPackBundleHandler.h"

#include <exception>
#include <optional>
#include <utility>

#include "content/bundles/BundleContents.h"
#include "content/bundles/BundleFetch.h"
#include "content/islands/AssetBundleUnit.h"
#include "content/islands/BundleStates.h"
#include "core/registry/DependencyResolver.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/bundle/Hash128.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/FileSystem.h"
#include "services/offers/starterpack/popups/StarterPackOfferSource.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"
#include "services/offers/starterpack/popups/StarterPackPopupKeys.h"

namespace offers::starterpack {

namespace bundles = ::Corvane::Tarvello::NewMapExpansion::AssetBundles;

namespace {

constexpr const char* kTag = "[StarterPack Bundle] ";

// The icons' screens as the bundle writes them: StateID numbers per icon.
struct IconStatesEntry {
  TRV_JSON_FIELDS(IconStatesEntry, name, allowedStates)
  std::string name;
  std::vector<int> allowedStates;
};
struct IconStatesFile {
  TRV_JSON_FIELDS(IconStatesFile, icons)
  std::vector<IconStatesEntry> icons;
};

// A missing or unreadable entry gives an empty map, which AllowedStates turns into "every screen".
// Entries sharing a name are joined: {1, 2} and then {3} give {1, 2, 3}. The numbers are cast to
// StateID without a range check, so they must match that enum.
std::map<std::string, std::vector<StateID>> ReadIconStates(engine::AssetBundle& bundle) {
  std::map<std::string, std::vector<StateID>> states;
  std::shared_ptr<engine::TextAsset> text = bundle.LoadTextAsset(StarterPack_BundleHandler::kIconStatesEntry);
  if (!text) return states;
  std::optional<IconStatesFile> file = engine::FromJson<IconStatesFile>(text->text());
  if (!file) {
    engine::Log::Warning(std::string(kTag) + "The icons' screens cannot be read; the icons show on every screen");
    return states;
  }
  for (const IconStatesEntry& icon : file->icons) {
    std::vector<StateID>& list = states[icon.name];
    for (int id : icon.allowedStates) list.push_back(static_cast<StateID>(id));
  }
  return states;
}

// Empty when there is no source, no record or no version in the record. LoadEventBundle and
// TryLoadBundleFromLocal take that as nothing to load.
std::string RecordVersion() {
  StarterPackOfferSource* source = OfferSource();
  return source && source->HasRecord() ? source->BundleVersion() : std::string{};
}

}  // namespace

// The saved version against the current record's.
class StarterPack_BundleHandler::Versions : public bundles::OwnerVersionRecord<StarterPack_BundleHandler> {
 public:
  using OwnerVersionRecord::OwnerVersionRecord;
};

// Works in the background: no pop-ups while fetching. A completed fetch
// hands its bundle over here.
class StarterPack_BundleHandler::Unit : public bundles::HandOverBundleUnit {};

StarterPack_BundleHandler::StarterPack_BundleHandler()
    : fileName(StarterPack_Bundle_URL().GetFileNameWithFolderName()) {}

StarterPack_BundleHandler::~StarterPack_BundleHandler() {
  // Both callbacks hold a plain pointer to this handler, and the unit is shared and may outlive
  // it, so they are detached first.
  if (unit_) {
    unit_->onDone = nullptr;
    unit_->bundleFailedEvent -= onFailed_;
  }
  // The scheduler is touched only while an engine exists, as the handler can be destroyed after
  // the engine at shutdown.
  if (engine::Engine::TryCurrent()) {
    if (loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
    if (refetch_.IsRunning()) CoroutineScheduler::Stop(refetch_);
  }
}

std::string StarterPack_BundleHandler::LocalBundleVersion() const {
  return kStarterPackBundleKeys["StarterPackAssetBundleVersion"].GetString(kDefaultVersion);
}

void StarterPack_BundleHandler::set_LocalBundleVersion(std::string_view version) {
  kStarterPackBundleKeys["StarterPackAssetBundleVersion"].SetString(version);
}

std::string StarterPack_BundleHandler::LocalBundlePath() const { return content_bundles::PersistentFile(fileName); }

// One unit serves the handler for its whole life, so the callbacks are attached only once. A
// second subscription would report each failure twice.
void StarterPack_BundleHandler::EnsureUnit() {
  if (unit_) return;
  unit_ = std::make_shared<Unit>();
  unit_->onDone = [this](engine::AssetBundlePtr bundle) { OnDone(std::move(bundle)); };
  unit_->downloadInBg = true;
  // Kept in a member because the destructor needs this same handler object to unsubscribe.
  onFailed_ = engine::Event<>::Handler([this] { OnFetchFailed(); });
  unit_->bundleFailedEvent += onFailed_;
}

void StarterPack_BundleHandler::LoadEventBundle(bool inBackground) {
  downloadInBg = inBackground;
  const std::string version = RecordVersion();
  // An empty version would give an address without its version folder, so nothing is started.
  if (version.empty()) return;

  std::string folder = bundleUrl_.GetFolderName();
  // "StarterPack/EventAssets/" becomes "StarterPack/EventAssets". The folder is created before the
  // unit runs, so a fetch has a place to put its file.
  folder.pop_back();  // without its trailing "/"
  folder = content_bundles::PersistentFile(folder);
  if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);

  const std::string path = LocalBundlePath();
  const std::string url = bundleUrl_.GetURL(version);
  EnsureUnit();
  // The version record reads RecordVersion through a callback, so it sees the record as it is when
  // asked and not a copy taken here.
  const engine::AssetBundlePtr opened = unit_->RunAt(url, path, StarterPack_Constants::StarterPacksABFileName, [this] {
    return std::make_shared<Versions>(this, [] { return RecordVersion(); });
  });
  // A bundle returned straight away takes the same path as a fetched one, so it cannot skip the
  // hash check.
  if (opened) OnDone(opened);
}

// Before the unit has any states there is nothing to compare, so the answer is false. CheckBundle
// still loads in that case, because bundleData is null.
bool StarterPack_BundleHandler::IsVersionMismatch() const {
  if (!unit_ || unit_->bundleStates.empty()) return false;
  return LocalBundleVersion() != RecordVersion();
}

// A refused bundle counts as absent, so callers see null until a later one passes.
engine::AssetBundlePtr StarterPack_BundleHandler::bundleData() const {
  return unit_ && unit_->IsBundleLoaded() && !refused_ ? unit_->bundleData : nullptr;
}

// Version and file are both checked first, because LoadEventBundle would fetch in either case
// where this must only open what is already there.
void StarterPack_BundleHandler::TryLoadBundleFromLocal() {
  const std::string version = RecordVersion();
  if (version.empty() || LocalBundleVersion() != version) return;
  if (!engine::File::Exists(LocalBundlePath())) return;
  LoadEventBundle(downloadInBg);
}

// With no hash named by the record, the bundle passes. A named hash that does not parse counts as
// a failure, the same as one that differs.
bool StarterPack_BundleHandler::PassesHash(const engine::AssetBundlePtr& bundle) {
  StarterPackOfferSource* source = OfferSource();
  const std::string expected = source ? source->BundleHash() : std::string{};
  if (expected.empty()) return true;
  const std::optional<engine::Hash128> want = engine::Hash128::TryParse(expected);
  if (want && *want == bundle->hash()) return true;
  engine::Log::Error(std::string(kTag) + "The starter-pack bundle " + RecordVersion() + " fails its hash (" +
                     bundle->hash().ToString() + ", the record names " + expected +
                     "); it is deleted and the starter-pack offers stay off");
  // The bundle is released and the unit's reference cleared before the file goes, so nobody is
  // handed a bundle whose file was deleted.
  bundle->Unload(false);
  if (unit_) unit_->bundleData = nullptr;
  engine::File::Delete(LocalBundlePath());
  return false;
}

void StarterPack_BundleHandler::OnDone(engine::AssetBundlePtr bundle) {
  if (!bundle) {
    engine::Log::Warning(std::string(kTag) + "No starter-pack bundle came; the next check tries again");
    return;
  }
  // The same bundle can be reported more than once, and loading its contents again would only
  // repeat the work and the notifications.
  if (bundle == published_) return;
  if (!PassesHash(bundle)) {
    refused_ = true;
    return;
  }
  refused_ = false;
  // Only a bundle that passes restores the full number of retries.
  refetches_ = 0;
  published_ = bundle;
  // A newer bundle replaces one still being unpacked, so that two loads do not fill the same maps
  // at once.
  if (loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
  loading_ = CoroutineScheduler::Schedule(LoadAssets(weak_from_this(), std::move(bundle)));
}

// After kMaxRefetches retries without a sound bundle, failures start no more of them. A retry
// already waiting is left alone, so several failures do not pile up.
void StarterPack_BundleHandler::OnFetchFailed() {
  // A bad copy on the server is not fetched again and again.
  if (refused_ || refetches_ >= kMaxRefetches || refetch_.IsRunning()) return;
  ++refetches_;
  const float delay = content_bundles::RetryDelaySeconds(unit_ ? unit_->failedFetches : 1);
  engine::Log::Warning(std::string(kTag) + "Fetching the starter-pack bundle again in " +
                       std::to_string(static_cast<int>(delay)) + " s (" + std::to_string(refetches_) + " of " +
                       std::to_string(kMaxRefetches) + ")");
  refetch_ = CoroutineScheduler::Schedule(Refetch(weak_from_this(), delay));
}

engine::Routine StarterPack_BundleHandler::Refetch(std::weak_ptr<StarterPack_BundleHandler> self, float delay) {
  co_yield engine::WaitForSecondsRealtime(delay);
  std::shared_ptr<StarterPack_BundleHandler> handler = self.lock();
  if (!handler) co_return;
  // Cleared before loading, since a fetch that fails at once calls OnFetchFailed, which would take
  // this routine for a retry still waiting and schedule none.
  handler->refetch_ = {};
  handler->LoadEventBundle(handler->downloadInBg);
}

// The bundle is held by value, which keeps it alive across the frames the load takes. The handler
// is locked again after each wait and may be gone by then.
engine::Routine StarterPack_BundleHandler::LoadAssets(std::weak_ptr<StarterPack_BundleHandler> self,
                                                      engine::AssetBundlePtr bundle) {
  const bool loaded = bundle && bundle->isLoaded();
  bool finished = false;
  // The takers are named first: the build refuses a lambda kept in a
  // coroutine's frame (it has no linkage).
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takePictures =
      [self](const std::vector<engine::BundleAsset>& images) {
        std::shared_ptr<StarterPack_BundleHandler> handler = self.lock();
        if (!handler) return false;
        // A later asset of the same name replaces the earlier one.
        for (const engine::BundleAsset& asset : images) handler->loadedImage_[asset.name] = asset.sprite;
        return true;
      };
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takeTemplates =
      [self, bundle](const std::vector<engine::BundleAsset>& templates) {
        std::shared_ptr<StarterPack_BundleHandler> handler = self.lock();
        if (!handler) return false;
        for (const engine::BundleAsset& asset : templates) handler->loadedObjects_[asset.name] = asset.prefab;
        // The icon screens are read together with the templates, so they are in place before the
        // popup handler is told.
        handler->iconStates_ = ReadIconStates(*bundle);

        engine::Log::Info(std::string(kTag) + "Bundle loaded with " + std::to_string(handler->loadedImage_.size()) +
                          " images and " + std::to_string(handler->loadedObjects_.size()) + " templates");
        return true;
      };
  co_yield content::bundles::LoadPicturesAndTemplates(bundle, takePictures, takeTemplates, finished);
  // Stops without telling anyone when the load did not run to its end, so listeners never see
  // half-filled maps as complete.
  if (!finished) co_return;
  if (loaded) co_yield nullptr;
  std::shared_ptr<StarterPack_BundleHandler> handler = self.lock();
  if (!handler) co_return;
  if (StarterPackPopupHandler* popups = StarterPackPopupHandler::instance()) {
    try {
      // Told before onContentsLoaded is raised. An exception from the popups is logged and stops
      // here, so the event still reaches its listeners.
      popups->OnBundleLoaded(handler);
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("StarterPack_BundleHandler: OnBundleLoaded notify failed: ") + e.what());
    }
  }
  handler->onContentsLoaded.Invoke();
}

// The map keeps ownership of the template, so callers must not destroy it, and a later bundle
// holding the same name replaces it.
engine::GameObject* StarterPack_BundleHandler::GetPrefab(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = loadedObjects_.find(std::string(name));
  return it == loadedObjects_.end() ? nullptr : it->second.get();
}

engine::SpritePtr StarterPack_BundleHandler::GetSprite(std::string_view name) const {
  auto it = loadedImage_.find(std::string(name));
  return it == loadedImage_.end() ? nullptr : it->second;
}

// An unknown icon and an icon listed without screens both give an empty list.
std::vector<StateID> StarterPack_BundleHandler::AllowedStates(std::string_view iconName) const {
  auto it = iconStates_.find(std::string(iconName));
  return it == iconStates_.end() ? std::vector<StateID>{} : it->second;
}

std::shared_ptr<StarterPack_BundleHandler> StarterPack_BundleHandler::Resolve() {
  return ::DependencyResolver::Resolve<StarterPack_BundleHandler>();
}

void StarterPack_BundleHandler::CheckBundle() {
  StarterPackOfferSource* source = OfferSource();
  if (!source || !source->HasRecord() || source->KillSwitch()) return;
  std::shared_ptr<StarterPack_BundleHandler> bundle = Resolve();
  // Leaves a running unpack alone: a check arriving in the middle would otherwise start the whole
  // step again.
  if (!bundle || bundle->IsLoadingAssets()) return;
  // Loads when no usable bundle is open, which includes a refused one, or when the saved version
  // differs, such as "V_1.0" against a record naming "V_1.1".
  if (!bundle->bundleData() || bundle->IsVersionMismatch()) bundle->LoadEventBundle(true);
}

void StarterPack_BundleHandler::Register() {
  ::DependencyResolver::Register<StarterPack_BundleHandler, StarterPack_BundleHandler>();
}

}  // namespace offers::starterpack
