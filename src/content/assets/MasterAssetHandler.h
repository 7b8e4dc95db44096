/*
 * Funnels typed and untyped asset requests into two virtual lookups that carry no template
 * parameter. A typed call is reduced at the boundary to a kind value from AssetTraits and a raw
 * completion callback from ToRaw, so a concrete handler is not written per asset type. The class
 * declares no fields; a request passes straight through with its callbacks moved along.
 */
#pragma once
// The abstract asset handler: routes every request to two lookups, by GUID
// and by name, which a concrete handler implements:
//   GetAsset(assetRef)              -> FindAssetsByGuid(assetRef.AssetGUID)
//   GetAssetByGuid(guid)            -> FindAssetsByGuid(guid)
//   GetAsset(url, path, resource)   -> FindAssetsByName(url, path, resource.name)
//   GetAssetByAssetName(url, path, name) -> FindAssetsByName(url, path, name)

#include <string>

#include "content/assets/IAssetHandler.h"

namespace Vessik::Engine::AssetHandler {

class MasterAssetHandler : public IAssetHandler {
 public:
  using IAssetHandler::GetAsset;
  using IAssetHandler::GetAssetByAssetName;
  using IAssetHandler::GetAssetByGuid;

  // Declaring these overrides would hide IAssetHandler's other overloads of the same names from
  // callers that hold this type, which is why the using-declarations above bring them back.
  void GetAsset(AssetKind kind, const AssetReference& assetRef, DownloadProgressDelegate onDownloadProgress,
                RawAssetComplete onComplete) override {
    FindAssetsByGuid(kind, assetRef.AssetGUID, std::move(onDownloadProgress), std::move(onComplete));
  }
  void GetAsset(AssetKind kind, const std::string& url, const std::string& localPath,
                const ResourceAsset& resourceAsset, DownloadProgressDelegate onDownloadProgress,
                RawAssetComplete onComplete) override {
    // Only the record's name takes part in this lookup; its resourcePath is not passed on.
    FindAssetsByName(kind, url, localPath, resourceAsset.name, std::move(onDownloadProgress), std::move(onComplete));
  }
  void GetAssetByGuid(AssetKind kind, const std::string& guid, DownloadProgressDelegate onDownloadProgress,
                      RawAssetComplete onComplete) override {
    FindAssetsByGuid(kind, guid, std::move(onDownloadProgress), std::move(onComplete));
  }
  void GetAssetByAssetName(AssetKind kind, const std::string& url, const std::string& localPath,
                           const std::string& assetName, DownloadProgressDelegate onDownloadProgress,
                           RawAssetComplete onComplete) override {
    FindAssetsByName(kind, url, localPath, assetName, std::move(onDownloadProgress), std::move(onComplete));
  }

  // Takes no kind argument, unlike the virtual of the same name: T supplies it. A subclass that
  // overrides the virtual hides this template for calls through the subclass's type unless it adds
  // a using-declaration.
  template <class T>
  void FindAssetsByGuid(const std::string& assetGUID, DownloadProgressDelegate onDownloadProgress,
                        AssetDownloadCompleteDelegate<T> onComplete) {
    FindAssetsByGuid(AssetTraits<T>::kind, assetGUID, std::move(onDownloadProgress), ToRaw<T>(std::move(onComplete)));
  }
  template <class T>
  void FindAssetsByName(const std::string& url, const std::string& localPath, const std::string& bundleName,
                        DownloadProgressDelegate onDownloadProgress, AssetDownloadCompleteDelegate<T> onComplete) {
    FindAssetsByName(AssetTraits<T>::kind, url, localPath, bundleName, std::move(onDownloadProgress),
                     ToRaw<T>(std::move(onComplete)));
  }

  // The GUID arrives by reference, so an implementation that completes later must copy it: the
  // caller's string may be gone by then.
  virtual void FindAssetsByGuid(AssetKind kind, const std::string& assetGUID,
                                DownloadProgressDelegate onDownloadProgress, RawAssetComplete onComplete) = 0;
  // `url`: the bundle's web folder; `localPath`: the cache folder for the
  // downloader (below the persistent data folder).
  virtual void FindAssetsByName(AssetKind kind, const std::string& url, const std::string& localPath,
                                const std::string& bundleName, DownloadProgressDelegate onDownloadProgress,
                                RawAssetComplete onComplete) = 0;
};

}  // namespace Vessik::Engine::AssetHandler
