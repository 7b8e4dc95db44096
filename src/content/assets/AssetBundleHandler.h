#pragma once
// The asset handler over content bundles published on a web folder. Beside
// each bundle lies a small JSON manifest (CustomManifest) with the bundle's
// content hash:
//
//   <folder>/merge-event-generic.json     manifest (lower-cased name + ".json")
//   <folder>/Merge-Event-Generic          bundle   (the name as given)
//
// A request by name first looks in memory (assets delivered before, bundles
// delivered before); otherwise it fetches the manifest, then the bundle by
// that hash through the in-house downloader, so an unchanged bundle comes
// from the engine's bundle cache instead of the network, and takes out the
// asset named like the bundle (the manifest's assetName). Loaded assets and
// bundles stay in memory for the rest of the run. Each download makes up to
// four attempts, and an attempt without progress for 3 s (scaled time) fails.
// Progress: the manifest is the first half, the bundle the second.
//
// Downloads are kept in onGoingOperation under their operation id, the local
// folder joined with the bundle name; CancelDownloadByUrl takes that id.
//
// Deliberate choices:
//  - every request ends in one call of its completion: a cancelled download
//    (CancelAllOnGoingDownload, CancelDownloadByUrl) reports failure with
//    kCancelledError instead of nothing, so no caller waits for ever;
//  - a second request for a download that is already running joins it (both
//    are told), instead of replacing it and losing the first caller;
//  - a manifest kept from an earlier request leads to the bundle its assetName
//    names, as a freshly fetched one does (fetching the requested name with
//    the manifest's hash would give another bundle);
//  - the bundle name and the manifest's assetName become part of addresses and
//    file names, so they must be plain names (no "/", "\", "..", NUL, not
//    blank), and the manifest's hash must be 32 hexadecimal digits; anything
//    else fails the request before it is fetched;
//  - delivered bundles are recorded in downloadedCollection, so another asset
//    of a delivered bundle, or the same one in another type, needs no network,
//    and IsAssetDownloadedByName answers for it;
//  - the saved manifest hashes are read back (LoadHashes) when the handler is
//    made, so saving never drops the entries of earlier runs.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/MasterAssetHandler.h"
#include "content/downloader/AsyncDownloader.h"

namespace Vessik::Engine::AssetHandler {

class AssetBundleHandler : public MasterAssetHandler {
 public:
  static constexpr std::string_view HASH_KEY = "__ManifestHashes";
  static constexpr std::string_view kCancelledError = "Download cancelled";
  static constexpr int kRetries = 3;
  static constexpr double kTimeOutSeconds = 3;

  // One running download and the requests waiting for it.
  struct OnGoingOperation {
    struct Outcome {
      enum class Kind { Success, Failure, Cancelled } kind = Kind::Failure;
      std::any result;
      std::string error;
      bool fromCache = false;
    };
    struct Waiter {
      DownloadProgressDelegate progress;
      std::function<void(const Outcome&)> done;
    };
    std::string id;
    std::string address;
    AsyncDownloader::GitHub::IAsyncOperation::Ptr operation;
    std::vector<Waiter> waiters;
    bool fromCache = false;
    bool finished = false;
  };

  AssetBundleHandler();
  AssetBundleHandler(const AssetBundleHandler&) = delete;
  AssetBundleHandler& operator=(const AssetBundleHandler&) = delete;

  using MasterAssetHandler::FindAssetsByGuid;
  using MasterAssetHandler::FindAssetsByName;

  void FindAssetsByGuid(AssetKind kind, const std::string& assetGUID, DownloadProgressDelegate onDownloadProgress,
                        RawAssetComplete onComplete) override;
  void FindAssetsByName(AssetKind kind, const std::string& url, const std::string& localPath,
                        const std::string& bundleName, DownloadProgressDelegate onDownloadProgress,
                        RawAssetComplete onComplete) override;
  // Throws std::invalid_argument for a missing or blank url.
  void DownloadTextFromUrl(const std::string& url, const std::string& cachePah,
                           DownloadProgressDelegate onDownloadProgress,
                           DataDownloadCompleteDelegate<std::string> onComplete) override;
  bool IsAssetDownloadedByName(const std::string& name) override;
  // Both throw std::logic_error: bundles are not identified by GUID.
  bool IsAssetDownloadedByGuid(const std::string& guid) override;
  void FindItemByGuid(const std::string& guid);
  void CancelAllOnGoingDownload() override;
  // `operationId`: the local folder joined with the bundle name.
  void CancelDownloadByUrl(const std::string& operationId) override;

  void SaveHashes();
  void LoadHashes();

  // Two path parts with one "/" between them.
  static std::string Join(std::string_view first, std::string_view second);
  // Not blank, no "/", "\", "..", NUL: safe inside an address and a file name.
  static bool IsPlainName(std::string_view name);

  std::map<std::string, engine::AssetBundlePtr> downloadedCollection;
  std::map<std::string, engine::BundleAsset> loadedCollection;
  std::map<std::string, CustomManifest> manifestCollection;
  std::map<std::string, std::shared_ptr<OnGoingOperation>> onGoingOperation;
  std::map<std::string, std::string> manifestHashes;
  bool isCancellingAll = false;

 private:
  using Outcome = OnGoingOperation::Outcome;

  void GetAssetBundleManifest(AssetKind kind, const std::string& url, const std::string& localPath,
                              const std::string& bundleName, DownloadProgressDelegate onDownloadProgress,
                              RawAssetComplete onComplete, bool loadFromCache);
  void GetAssetBundle(AssetKind kind, const std::string& url, const std::string& abHash, const std::string& localPath,
                      const std::string& bundleName, DownloadProgressDelegate onDownloadProgress,
                      RawAssetComplete onComplete);
  void OnManifest(AssetKind kind, const std::string& url, const std::string& localPath, const std::string& bundleName,
                  const std::string& manifestAddress, const Outcome& outcome,
                  const DownloadProgressDelegate& onDownloadProgress, const RawAssetComplete& onComplete);
  void OnBundle(AssetKind kind, const std::string& url, const std::string& bundleName, const Outcome& outcome,
                const RawAssetComplete& onComplete);

  // Joins the running download of `address` under `id`, or starts `operation`
  // (configured, not yet created) for it.
  void Track(const std::string& id, const std::string& address,
             const std::function<AsyncDownloader::GitHub::IAsyncOperation::Ptr(bool& fromCache)>& makeOperation,
             OnGoingOperation::Waiter waiter);
  void Finish(const std::shared_ptr<OnGoingOperation>& entry, Outcome outcome);
  void Cancel(const std::shared_ptr<OnGoingOperation>& entry);

  // Guarded against the handler being dropped while downloads run.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~AssetBundleHandler() override;
};

}  // namespace Vessik::Engine::AssetHandler
