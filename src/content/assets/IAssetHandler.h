#pragma once
// The asset handler library's one interface: a module asks for an asset by
// name (or GUID) and receives it through a callback, wherever it lives.
//
//   handler->GetAssetByAssetName<engine::Sprite>(folderUrl, "MergeEvent", "Merge-Event-Generic",
//       [](float p) { bar->set_fillAmount(p); },
//       [](bool ok, const AssetResponse<engine::Sprite>* r, const std::string& error) { ... });
//
// Every request ends in exactly one call of its completion (when one is
// given), on the main thread: success with the asset, or failure with the
// error text, cancellation included. A request answered from memory calls
// back before it returns; one that needs the network calls back in a later
// frame.

#include <string>

#include "content/assets/AssetHandlerTypes.h"

namespace Vessik::Engine::AssetHandler {

class IAssetHandler {
 public:
  virtual ~IAssetHandler() = default;

  // ---- the typed and untyped variants of each request

  template <class T>
  void GetAsset(const AssetReference& assetRef, DownloadProgressDelegate onDownloadProgress,
                AssetDownloadCompleteDelegate<T> onComplete) {
    GetAsset(AssetTraits<T>::kind, assetRef, std::move(onDownloadProgress), ToRaw<T>(std::move(onComplete)));
  }
  void GetAsset(const AssetReference& assetRef, DownloadProgressDelegate onDownloadProgress,
                AssetDownloadCompleteDelegate<> onComplete) {
    GetAsset<AnyAsset>(assetRef, std::move(onDownloadProgress), std::move(onComplete));
  }
  template <class T>
  void GetAsset(const std::string& url, const std::string& localPath, const ResourceAsset& resourceAsset,
                DownloadProgressDelegate onDownloadProgress, AssetDownloadCompleteDelegate<T> onComplete) {
    GetAsset(AssetTraits<T>::kind, url, localPath, resourceAsset, std::move(onDownloadProgress),
             ToRaw<T>(std::move(onComplete)));
  }
  void GetAsset(const std::string& url, const std::string& localPath, const ResourceAsset& resourceAsset,
                DownloadProgressDelegate onDownloadProgress, AssetDownloadCompleteDelegate<> onComplete) {
    GetAsset<AnyAsset>(url, localPath, resourceAsset, std::move(onDownloadProgress), std::move(onComplete));
  }
  template <class T>
  void GetAssetByGuid(const std::string& guid, DownloadProgressDelegate onDownloadProgress,
                      AssetDownloadCompleteDelegate<T> onComplete) {
    GetAssetByGuid(AssetTraits<T>::kind, guid, std::move(onDownloadProgress), ToRaw<T>(std::move(onComplete)));
  }
  void GetAssetByGuid(const std::string& guid, DownloadProgressDelegate onDownloadProgress,
                      AssetDownloadCompleteDelegate<> onComplete) {
    GetAssetByGuid<AnyAsset>(guid, std::move(onDownloadProgress), std::move(onComplete));
  }
  template <class T>
  void GetAssetByAssetName(const std::string& url, const std::string& localPath, const std::string& assetName,
                           DownloadProgressDelegate onDownloadProgress, AssetDownloadCompleteDelegate<T> onComplete) {
    GetAssetByAssetName(AssetTraits<T>::kind, url, localPath, assetName, std::move(onDownloadProgress),
                        ToRaw<T>(std::move(onComplete)));
  }
  void GetAssetByAssetName(const std::string& url, const std::string& localPath, const std::string& assetName,
                           DownloadProgressDelegate onDownloadProgress, AssetDownloadCompleteDelegate<> onComplete) {
    GetAssetByAssetName<AnyAsset>(url, localPath, assetName, std::move(onDownloadProgress), std::move(onComplete));
  }

  // ---- what an implementation provides

  virtual void GetAsset(AssetKind kind, const AssetReference& assetRef, DownloadProgressDelegate onDownloadProgress,
                        RawAssetComplete onComplete) = 0;
  virtual void GetAsset(AssetKind kind, const std::string& url, const std::string& localPath,
                        const ResourceAsset& resourceAsset, DownloadProgressDelegate onDownloadProgress,
                        RawAssetComplete onComplete) = 0;
  virtual void GetAssetByGuid(AssetKind kind, const std::string& guid, DownloadProgressDelegate onDownloadProgress,
                              RawAssetComplete onComplete) = 0;
  virtual void GetAssetByAssetName(AssetKind kind, const std::string& url, const std::string& localPath,
                                   const std::string& assetName, DownloadProgressDelegate onDownloadProgress,
                                   RawAssetComplete onComplete) = 0;
  // A text file; the result is the text.
  virtual void DownloadTextFromUrl(const std::string& url, const std::string& cachePah,
                                   DownloadProgressDelegate onDownloadProgress,
                                   DataDownloadCompleteDelegate<std::string> onComplete) = 0;
  virtual bool IsAssetDownloadedByName(const std::string& name) = 0;
  virtual bool IsAssetDownloadedByGuid(const std::string& guid) = 0;
  virtual void CancelAllOnGoingDownload() = 0;
  virtual void CancelDownloadByUrl(const std::string& url) = 0;
};

}  // namespace Vessik::Engine::AssetHandler
