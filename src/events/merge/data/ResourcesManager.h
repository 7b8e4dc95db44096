#pragma once
// The merge event's one owner of remote content: the data document (every
// event's boards, levels and rewards, the tutorial scripts) at the address
// the core record builds, and the three content bundles through the asset
// handler: "Merge-Event-Generic" (shared by every event), "Merge-Event-{id}-Main"
// and "Merge-Event-{id}-Stickers", all in the folder "MergeEvent/AssetsBundles/".
//
// The document: fetched with 3 retries and a 3-second stall limit; a text
// that is not a JSON object, or whose events do not validate (board sizes,
// chances, level numbers, reward ids), is refused with a log line and keeps
// the document held before (none on a first start), so the event stays
// closed. Only an accepted text is kept on the device ("MergeEvent/" below
// the persistent folder) and its address remembered; the next request of the
// same address is answered from that copy without the network, a refused
// text is neither kept nor answered from disk.
//
// With the core record switched off nothing is fetched: the document request
// does nothing and each bundle request reports "Kill Switch Activated".
// Each request ends in exactly one completion, on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Event.h"
#include "events/merge/data/EventCoreData.h"
#include "events/merge/data/LiveOpsRecords.h"

namespace Vessik::Engine::AssetHandler {
class IAssetHandler;
}

namespace Corvane::Modules::MergeEvent {

// What one of the three bundles carries once delivered (the asset named like
// the bundle; its picture, when it is one).
struct BundleCatalogue {
  uint8_t id = 0;  // the event it belongs to; 0 for the generic one
  engine::BundleAsset asset;
};

class ResourcesManager {
 public:
  static constexpr std::string_view kGenericBundle = "Merge-Event-Generic";
  static constexpr std::string_view kBundleFolder = "MergeEvent/AssetsBundles/";
  static constexpr std::string_view kDocumentFolder = "MergeEvent/";
  static constexpr std::string_view kDocumentFile = "MergeEventCoreData.json";
  static constexpr std::string_view NULL_RESPONSE = "No Response from Download System";
  static constexpr std::string_view NO_ASSET_FOUND = "No Asset from Download System";
  static constexpr std::string_view KILL_SWITCH = "Kill Switch Activated";
  static constexpr int kDocumentRetries = 3;
  static constexpr double kDocumentTimeOutSeconds = 3;

  using Progress = std::function<void(float)>;
  using BundleDone = std::function<void(bool isSuccess, const BundleCatalogue* catalogue, const std::string& error)>;
  using StickersDone = std::function<void(uint8_t eventId, bool isSuccess, const std::string& error)>;

  explicit ResourcesManager(std::shared_ptr<Vessik::Engine::AssetHandler::IAssetHandler> assetHandler);
  ~ResourcesManager();
  ResourcesManager(const ResourcesManager&) = delete;
  ResourcesManager& operator=(const ResourcesManager&) = delete;

  // Told the outcome of every document request that ran.
  engine::Event<bool> MergeMetaDataDownloadedEvent;

  void SetLiveOpsValue(const MergeEventLiveOpsInfo& info) { liveOpsInfo_ = info; }
  const MergeEventLiveOpsInfo& LiveOpsInfo() const { return liveOpsInfo_; }

  void StartDownloadMetaData(Progress progress = {});
  bool IsDownloadingMeta() const { return isDownloadingMeta_; }
  // The accepted document, or none.
  const EventCoreData* CoreData() const { return eventCoreData_ ? &*eventCoreData_ : nullptr; }

  // Each returns the bundle's local path (folder and name) when a download
  // started, else empty text.
  std::string DownloadGenericAssets(Progress progress, BundleDone done);
  std::string DownloadEventAssets(uint8_t eventId, Progress progress, BundleDone done);
  std::string DownloadEventStickerAssets(uint8_t eventId, Progress progress, StickersDone done);
  void CancelAllOnGoingDownload();

  const BundleCatalogue* GetGenericAssets() const { return generic_ ? &*generic_ : nullptr; }
  const BundleCatalogue* GetEventSpecificAssets() const { return eventSpecific_ ? &*eventSpecific_ : nullptr; }
  const BundleCatalogue* GetStickerAssets(uint8_t eventId) const;
  uint8_t EventId() const { return eventId_; }

  static std::string EventBundleName(uint8_t eventId);
  static std::string StickerBundleName(uint8_t eventId);
  // The kept copy of the accepted document.
  static std::string DocumentCopyPath();

 private:
  // The text's document when it is accepted; the reason in `why` otherwise.
  static std::optional<EventCoreData> Accept(const std::string& text, std::string& why);
  void OnDocument(const std::string& url, const std::string& text, bool fromCopy);
  void FetchBundle(const std::string& url, const std::string& name, const std::string& info, Progress progress,
                   std::function<void(bool, const engine::BundleAsset*, const std::string&)> done);

  std::shared_ptr<Vessik::Engine::AssetHandler::IAssetHandler> assetHandler_;
  MergeEventLiveOpsInfo liveOpsInfo_;
  std::optional<EventCoreData> eventCoreData_;
  std::optional<BundleCatalogue> generic_;
  std::optional<BundleCatalogue> eventSpecific_;
  std::map<uint8_t, BundleCatalogue> stickers_;
  uint8_t eventId_ = 0;
  bool isDownloadingMeta_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvane::Modules::MergeEvent
