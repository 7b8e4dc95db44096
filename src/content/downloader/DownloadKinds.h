#pragma once
// The web kinds of the downloader: text, texture (a decoded PNG picture) and
// content bundle.
//
// Deliberate choices in these kinds:
//  - a picture whose bytes do not decode is a failed attempt (retried, then
//    reported through Catch), never a blank success, and is not copied to disk;
//  - a bundle body is opened and checked before anything trusts it: bytes that
//    are not a sound bundle (an error page served with status 200) or not the
//    version asked for fail the attempt and are never kept in the bundle cache.
//
// Bundles with a valid hash go through the engine's bundle cache, keyed by URL
// and hash: a cached version is read from disk, a downloaded one is stored
// after it opened. AsyncDownloader uses the hash only after
// LoadFromDiskIfExists; AsyncDownloader::GitHub always.

#include <memory>
#include <string>
#include <string_view>

#include "content/downloader/DownloadContentAsync.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/Hash128.h"
#include "engine/render/Image.h"

namespace AsyncDownloader::detail {

template <class F>
class DownloadTextAsyncT final : public DownloadContentAsyncT<std::string, F> {
 public:
  static constexpr std::string_view FileExtension = "txt";

  static std::shared_ptr<DownloadTextAsyncT> Get(std::string url) {
    return std::make_shared<DownloadTextAsyncT>(std::move(url));
  }
  explicit DownloadTextAsyncT(std::string url) : DownloadContentAsyncT<std::string, F>(std::move(url)) {}

 protected:
  std::string_view FILE_EXTENSION() const override { return ".txt"; }
  std::string ParseResponseData(engine::WebRequest& finished) override {
    return finished.downloadHandler() ? finished.downloadHandler()->text() : std::string();
  }
};

template <class F>
class DownloadTextureAsyncT final : public DownloadContentAsyncT<Texture, F> {
 public:
  static constexpr std::string_view FileExtension = "png";

  static std::shared_ptr<DownloadTextureAsyncT> Get(std::string url) {
    return std::make_shared<DownloadTextureAsyncT>(std::move(url));
  }
  explicit DownloadTextureAsyncT(std::string url) : DownloadContentAsyncT<Texture, F>(std::move(url)) {}

 protected:
  std::string_view FILE_EXTENSION() const override { return ".png"; }
  Texture ParseResponseData(engine::WebRequest& finished) override {
    auto image = std::make_shared<engine::Image>();
    if (!finished.downloadHandler() || !engine::Image::DecodePng(finished.downloadHandler()->data(), *image))
      throw ContentRejectedError("The picture could not be decoded");
    return image;
  }
};

template <class F>
class DownloadAssetBundleAsyncT final : public DownloadContentAsyncT<engine::AssetBundlePtr, F> {
  using Base = DownloadContentAsyncT<engine::AssetBundlePtr, F>;

 public:
  using Ptr = typename Base::Ptr;

  // `hash`: the version as 32 hexadecimal digits; anything else is no hash.
  static std::shared_ptr<DownloadAssetBundleAsyncT> Get(std::string url, std::string_view hash) {
    return std::make_shared<DownloadAssetBundleAsyncT>(std::move(url), hash);
  }
  DownloadAssetBundleAsyncT(std::string url, std::string_view hash)
      : Base(std::move(url)), hashString(engine::Hash128::Parse(hash)) {
    if constexpr (F::kGitHub) this->asyncRequest->checkInCache = true;
  }

  using Base::LoadFromDiskIfExists;
  Ptr LoadFromDiskIfExists(bool& isCached) override {
    this->asyncRequest->checkInCache = true;
    if constexpr (F::kGitHub) {
      isCached = hashString.isValid() && engine::BundleCache().IsCached(this->url, hashString);
    } else {
      std::string localUrl;
      IfContentExistsLocally(localUrl);
      isCached = false;
    }
    return this->Self();
  }

  // The game's set: whether the hash is used (set by LoadFromDiskIfExists).
  bool checkInCache = false;
  engine::Hash128 hashString;

 protected:
  bool IfContentExistsLocally(std::string& localUrl) override {
    if constexpr (!F::kGitHub) {
      localUrl = this->url;
      checkInCache = true;
    }
    return false;
  }

  void InitEngineWebRequest() override {
    const bool useHash = (F::kGitHub || checkInCache) && hashString.isValid();
    engine::BundleCache cache;
    servedFromCache_ = useHash && cache.IsCached(this->url, hashString);
    storeInCache_ = useHash && !servedFromCache_;
    expected_ = useHash ? hashString : engine::Hash128{};
    this->webRequest = servedFromCache_ ? engine::WebRequest::GetLocalFile(cache.PathOf(this->url, hashString))
                                        : engine::WebRequest::Get(this->url);
    this->webRequest->set_bounds(engine::WebRequest::kContentBundle);
  }

  engine::AssetBundlePtr ParseResponseData(engine::WebRequest& finished) override {
    std::vector<uint8_t> bytes;
    if (finished.downloadHandler()) bytes = finished.downloadHandler()->data();
    engine::BundleCache cache;
    engine::BundleLoadResult opened = engine::AssetBundle::Open(bytes, expected_);
    if (!opened) {
      if (servedFromCache_) cache.Remove(this->url, hashString);
      throw ContentRejectedError("The content bundle could not be read: " + opened.message);
    }
    if (storeInCache_ && !cache.Store(this->url, hashString, bytes))
      engine::Log::Warning("The content bundle " + this->url + " could not be kept in the bundle cache");
    this->asyncResponse->Continue(AsyncContinuationOptions::OnCached);
    return opened.bundle;
  }

  void SaveToDisk(const engine::WebRequest&) override { engine::Log::Warning(F::kBundleCopyWarning); }

 private:
  bool servedFromCache_ = false;
  bool storeInCache_ = false;
  engine::Hash128 expected_;
};

}  // namespace AsyncDownloader::detail
