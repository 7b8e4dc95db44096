#pragma once
// A content bundle fetched from an address:
// with a hash, through the bundle cache.
//
//   auto d = BundleDownload::Start(url, Hash128::Parse(manifest.hash));
//   co_yield d;                        // in a routine
//   if (d->result() == WebRequestResult::Success) use(d->bundle());
//
// With a valid hash:
//   - a cached copy of that address and hash is served without any network
//     access (servedFromCache()); it completes early in the next frame;
//   - otherwise the address is fetched; the body must be a sound bundle of
//     exactly that hash, and is then stored in the cache. A body of another
//     hash is refused (DataProcessingError), never cached, not silently
//     accepted: the hash is our content hash, so a mismatch means a stale or tampered file.
//   - a cached copy that turns out damaged is deleted and the address fetched.
// Without a hash (all zero): always fetched, any sound bundle accepted, nothing
// cached.
//
// A bundle that arrived but could not be cached (disk full) is still handed
// out: the download itself succeeded; the cache then just misses next time.
//
// Results as a web request's: ConnectionError, ProtocolError (status >= 400),
// DataProcessingError (a body that is no sound bundle of the wanted hash).
// Fetching needs the engine's HttpService (see WebRequest::SendWebRequest).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/Hash128.h"
#include "engine/core/AsyncOperation.h"
#include "engine/net/WebRequest.h"

namespace engine {

class BundleDownload : public AsyncOperation, public std::enable_shared_from_this<BundleDownload> {
  struct PrivateKey {
    explicit PrivateKey() = default;
  };

 public:
  // Starts at once, with the default cache (BundleCache()) or the one given.
  static std::shared_ptr<BundleDownload> Start(std::string url, const Hash128& hash = {});
  static std::shared_ptr<BundleDownload> Start(std::string url, const Hash128& hash, BundleCache cache);

  BundleDownload(PrivateKey, std::string url, const Hash128& hash, std::optional<BundleCache> cache);

  const std::string& url() const { return url_; }
  const Hash128& hash() const { return hash_; }
  // Whether the bundle comes from the cache (known at Start; cleared when the
  // cached copy proved damaged and the address is fetched instead).
  bool servedFromCache() const { return servedFromCache_; }
  WebRequestResult result() const { return result_; }
  // Empty while running and on success.
  const std::string& error() const { return error_; }
  std::int64_t responseCode() const { return responseCode_; }
  float progress() const override;
  // Null unless the result is Success.
  const AssetBundlePtr& bundle() const { return bundle_; }
  // The fetch of the current attempt; null when served from the cache.
  const std::shared_ptr<WebRequest>& webRequest() const { return request_; }

  // Stops the fetch; the download then ends as a ConnectionError "Request
  // aborted", as a web request does. After it ended: nothing.
  void Abort();

 private:
  void Begin();
  void Fetch();
  void OnFetched();
  void Finish(WebRequestResult result, std::string error);

  std::string url_;
  Hash128 hash_;
  std::optional<BundleCache> cache_;  // only with a valid hash
  bool servedFromCache_ = false;
  bool aborted_ = false;
  std::shared_ptr<WebRequest> request_;
  WebRequestResult result_ = WebRequestResult::InProgress;
  std::string error_;
  std::int64_t responseCode_ = 0;
  AssetBundlePtr bundle_;
};

}  // namespace engine
