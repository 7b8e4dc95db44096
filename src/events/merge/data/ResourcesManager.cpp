/*
 * Obtains the merge event's data document and asset bundles, checks them, holds them and reports
 * each outcome. A document text, whether read from the device or downloaded, goes through
 * OnDocument and Accept before it replaces eventCoreData_, and MergeMetaDataDownloadedEvent then
 * carries the result. Bundle requests share FetchBundle, which reduces the handler's answer to
 * success with an asset or failure with a text; the request's own lambda stores the asset before
 * it calls the caller's completion. An active record must be set through SetLiveOpsValue first,
 * since an inactive one stops requests before any fetch. Answers that arrive after the manager's
 * destruction are dropped through a weak reference to alive_.
 */
#include "events/merge/data/ResourcesManager.h"

#include <any>
#include <exception>

#include "content/assets/IAssetHandler.h"
#include "content/downloader/AsyncDownloader.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/text/TimeSpan.h"
#include "events/merge/game/MergeEventKeys.h"

namespace Corvane::Modules::MergeEvent {

namespace AH = Vessik::Engine::AssetHandler;
namespace GH = AsyncDownloader::GitHub;

namespace {

constexpr const char* kTag = "[Merge-Event]";

// Adds a slash only where the folder lacks one, so "/data" and "MergeEvent/" give
// "/data/MergeEvent/", and joining a file name to that adds no second slash. An empty folder gives
// the bare name, not a path from the root.
std::string Join(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

}  // namespace

ResourcesManager::ResourcesManager(std::shared_ptr<AH::IAssetHandler> assetHandler)
    : assetHandler_(std::move(assetHandler)) {}

ResourcesManager::~ResourcesManager() { *alive_ = false; }

// std::to_string takes the id as an integer, so 7 gives "Merge-Event-7-Main"; appending the
// uint8_t itself would add a character with that code.
std::string ResourcesManager::EventBundleName(uint8_t eventId) {
  return "Merge-Event-" + std::to_string(eventId) + "-Main";
}
std::string ResourcesManager::StickerBundleName(uint8_t eventId) {
  return "Merge-Event-" + std::to_string(eventId) + "-Stickers";
}
std::string ResourcesManager::DocumentCopyPath() {
  return Join(Join(engine::Paths::persistentDataPath(), kDocumentFolder), kDocumentFile);
}

// Null until a sticker download for this event has succeeded. Map entries stay where they are when
// other events are added, so the pointer outlives later downloads for as long as the manager
// lives.
const BundleCatalogue* ResourcesManager::GetStickerAssets(uint8_t eventId) const {
  const auto it = stickers_.find(eventId);
  return it == stickers_.end() ? nullptr : &it->second;
}

// The emptiness test comes before validation so that a document without events gets its own
// reason. `why` is written only on refusal.
std::optional<EventCoreData> ResourcesManager::Accept(const std::string& text, std::string& why) {
  std::optional<EventCoreData> data = ReadEventCoreData(text);
  if (!data) {
    why = "Event data is not in Json format.";
    return std::nullopt;
  }
  if (data->events.empty()) {
    why = "Event data holds no event.";
    return std::nullopt;
  }
  const std::vector<std::string> faults = ValidateEventCoreData(*data);
  if (!faults.empty()) {
    why = "Event data does not hold together: " + faults.front();
    // The log stays one line however many faults there are: three faults show the first and " (and
    // 2 more)".
    if (faults.size() > 1) why += " (and " + std::to_string(faults.size() - 1) + " more)";
    return std::nullopt;
  }
  return data;
}

// ---------------------------------------------------------------- the document

void ResourcesManager::StartDownloadMetaData(Progress progress) {
  // Neither this exit nor the next one raises the event. During a running download the caller
  // hears that download's outcome instead.
  if (!liveOpsInfo_.isActive) return;
  if (isDownloadingMeta_) {
    engine::Log::Info("Meta is already being downloaded, please wait.");
    return;
  }
  const std::string url = liveOpsInfo_.GetJsonDataUrl();
  if (url.empty() || liveOpsInfo_.jsonDataFolderFormat.empty()) {
    engine::Log::Error(std::string(kTag) + " - Event Json data download fail. ERROR: the record names no address");
    MergeMetaDataDownloadedEvent.Invoke(false);
    return;
  }
  // The copy of the document accepted last answers a request of the same address.
  if (events::merge::kJsonDataUrlCachedKey.GetString() == url) {
    // An unreadable copy falls through to the download. A readable one settles the request here:
    // listeners are told before this method returns, `progress` is not called, and a refused copy
    // reports false without trying the network in the same call.
    if (std::optional<std::string> copy = engine::File::TryReadAllText(DocumentCopyPath())) {
      OnDocument(url, *copy, true);
      return;
    }
  }
  isDownloadingMeta_ = true;
  std::weak_ptr<bool> alive = alive_;
  // Shared by the success, error and cancel handlers below: whichever runs first sets it and the
  // others return, so one download raises the event once.
  auto finished = std::make_shared<bool>(false);
  auto fail = [this, alive, finished](const std::string& error) {
    if (alive.expired() || *finished) return;
    *finished = true;
    // Cleared before the event is raised, so a listener may start a new request from inside its
    // handler.
    isDownloadingMeta_ = false;
    engine::Log::Error(std::string(kTag) + " - Event Json data download fail. ERROR: " + error);
    MergeMetaDataDownloadedEvent.Invoke(false);
  };
  // Transient: the downloader keeps no answer in memory, so a refused text is
  // asked for again.
  GH::DownloadTextAsync::Get(url)
      ->AsTransient()
      ->RetryIfFails(kDocumentRetries)
      ->SetTimeOut(engine::TimeSpan::FromSeconds(kDocumentTimeOutSeconds))
      ->OnProgressUpdate([progress](float p) {
        if (progress) progress(p);
      })
      ->Then([this, alive, finished, url](const std::any& result) {
        if (alive.expired() || *finished) return;
        *finished = true;
        isDownloadingMeta_ = false;
        // The pointer form of any_cast gives null for another type instead of throwing. Such a
        // result goes on as empty text and is judged by OnDocument like any other.
        const std::string* text = std::any_cast<std::string>(&result);
        OnDocument(url, text ? *text : std::string(), false);
      })
      ->Catch([fail](const std::exception& e) { fail(e.what()); })
      ->ContinueWith([fail] { fail("the download was cancelled"); },
                     AsyncDownloader::AsyncContinuationOptions::OnCancelled)
      ->Create();
}

void ResourcesManager::OnDocument(const std::string& url, const std::string& text, bool fromCopy) {
  std::string why;
  std::optional<EventCoreData> data = Accept(text, why);
  if (!data) {
    engine::Log::Error(std::string(kTag) + " -  " + why + " The merge event stays closed.");
    if (fromCopy) {
      // A kept copy that no longer reads is dropped; the next request fetches.
      engine::File::Delete(DocumentCopyPath());
      events::merge::kJsonDataUrlCachedKey.Delete();
    }
    MergeMetaDataDownloadedEvent.Invoke(false);
    return;
  }
  engine::Log::Info(std::string(kTag) + " -  Event Json data Download." + (fromCopy ? " (the kept copy)" : ""));
  if (!fromCopy) {
    const std::string folder = Join(engine::Paths::persistentDataPath(), kDocumentFolder);
    // The address is remembered only after the text has been written, because a matching address
    // is what makes the next request read the file. A failed write costs only the copy; the
    // document is still accepted.
    if (engine::Directory::CreateDirectory(folder) && engine::File::WriteAllText(DocumentCopyPath(), text))
      events::merge::kJsonDataUrlCachedKey.SetString(url);
    else
      engine::Log::Warning(std::string(kTag) + " - the data document could not be kept on the device");
  }
  // Stored before the event is raised, so listeners already find the new document through
  // CoreData(). References into the previous document's contents must not be kept across this
  // line.
  eventCoreData_ = std::move(data);
  engine::Log::Info(std::string(kTag) + " -  Event Json data Converted.");
  MergeMetaDataDownloadedEvent.Invoke(true);
}

// ---------------------------------------------------------------- bundles

void ResourcesManager::FetchBundle(const std::string& url, const std::string& name, const std::string& info,
                                   Progress progress,
                                   std::function<void(bool, const engine::BundleAsset*, const std::string&)> done) {
  std::weak_ptr<bool> alive = alive_;
  // Callers have already checked that the handler is not null. Their `done` lambdas capture the
  // manager unguarded and rely on the alive test below.
  assetHandler_->GetAssetByAssetName(
      url, std::string(kBundleFolder), name,
      [progress](float p) {
        if (progress) progress(p);
      },
      [alive, info, done](bool ok, const AH::AssetResponse<>* response, const std::string& error) {
        if (alive.expired()) return;
        if (!ok) {
          engine::Log::Error(std::string(kTag) + " - " + info + " download failed. ERROR: " + error);
          done(false, nullptr, error.empty() ? std::string(NULL_RESPONSE) : error);
          return;
        }
        // A success without a response object counts as a failure, so `done` can rely on a
        // non-null asset whenever it is told true.
        if (!response) {
          engine::Log::Error("Asset response is null for " + info + ".");
          done(false, nullptr, std::string(NULL_RESPONSE));
          return;
        }
        // The asset belongs to the response, so `done` has to copy it before returning, as the
        // three callers do.
        done(true, &response->assetObject, std::string());
      });
}

std::string ResourcesManager::DownloadGenericAssets(Progress progress, BundleDone done) {
  // The completion runs before this method returns, and the empty path tells the caller that no
  // download began.
  if (!liveOpsInfo_.isActive || !assetHandler_) {
    if (done) done(false, nullptr, std::string(KILL_SWITCH));
    return {};
  }
  FetchBundle(liveOpsInfo_.GetGenericAssetsBundleUrl(), std::string(kGenericBundle), "Generic Assets",
              std::move(progress), [this, done](bool ok, const engine::BundleAsset* asset, const std::string& error) {
                // Only a success replaces the held bundle; after a failure GetGenericAssets()
                // still gives the earlier one.
                if (ok) generic_ = BundleCatalogue{0, *asset};
                if (done) done(ok, ok ? &*generic_ : nullptr, error);
              });
  return Join(kBundleFolder, kGenericBundle);
}

std::string ResourcesManager::DownloadEventAssets(uint8_t eventId, Progress progress, BundleDone done) {
  if (!liveOpsInfo_.isActive || !assetHandler_) {
    if (done) done(false, nullptr, std::string(KILL_SWITCH));
    return {};
  }
  // Set at the request, not at delivery. Until the bundle arrives, or if it fails,
  // GetEventSpecificAssets() may still hold another event's bundle, which its `id` shows.
  eventId_ = eventId;
  const std::string name = EventBundleName(eventId);
  FetchBundle(liveOpsInfo_.GetEventAssetsBundleUrl(eventId), name, "event Id " + std::to_string(eventId),
              std::move(progress),
              [this, done, eventId](bool ok, const engine::BundleAsset* asset, const std::string& error) {
                if (ok) eventSpecific_ = BundleCatalogue{eventId, *asset};
                if (done) done(ok, ok ? &*eventSpecific_ : nullptr, error);
              });
  return Join(kBundleFolder, name);
}

std::string ResourcesManager::DownloadEventStickerAssets(uint8_t eventId, Progress progress, StickersDone done) {
  if (!liveOpsInfo_.isActive || !assetHandler_) {
    if (done) done(eventId, false, std::string(KILL_SWITCH));
    return {};
  }
  // Stickers already held are reported as a success at once. The returned path is empty here too,
  // so it does not signal failure; `done` does.
  if (stickers_.count(eventId)) {
    if (done) done(eventId, true, std::string());
    return {};
  }
  const std::string name = StickerBundleName(eventId);
  FetchBundle(liveOpsInfo_.GetEventAssetsBundleUrl(eventId), name, "event Id " + std::to_string(eventId),
              std::move(progress),
              [this, done, eventId](bool ok, const engine::BundleAsset* asset, const std::string& error) {
                if (ok) stickers_[eventId] = BundleCatalogue{eventId, *asset};
                if (done) done(eventId, ok, error);
              });
  return Join(kBundleFolder, name);
}

// Speaks to the asset handler alone and leaves the document request's state untouched.
void ResourcesManager::CancelAllOnGoingDownload() {
  if (assetHandler_) assetHandler_->CancelAllOnGoingDownload();
}

}  // namespace Corvane::Modules::MergeEvent
