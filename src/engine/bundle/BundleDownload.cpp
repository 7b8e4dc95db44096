/*
 * Brings one bundle in from the cache or the network and ends through Finish on either path. Begin
 * picks the path: a cached copy is loaded a frame later and falls back to Fetch if it fails, while
 * a fetched body goes through OnFetched, which checks it, stores it and hands it out. The
 * callbacks hold a shared pointer to the download, so it outlives a caller that drops it.
 */
#include "engine/bundle/BundleDownload.h"

#include <utility>

#include "engine/bundle/BundleFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadHandler.h"

namespace engine {

std::shared_ptr<BundleDownload> BundleDownload::Start(std::string url, const Hash128& hash) {
  std::optional<BundleCache> cache;
  // An empty cache selects the uncached path: Begin then goes straight to Fetch, and OnFetched
  // skips Store.
  if (hash.isValid()) cache.emplace();
  auto d = std::make_shared<BundleDownload>(PrivateKey{}, std::move(url), hash, std::move(cache));
  // Begin cannot move into the constructor: shared_from_this works only once make_shared has
  // returned.
  d->Begin();
  return d;
}

std::shared_ptr<BundleDownload> BundleDownload::Start(std::string url, const Hash128& hash, BundleCache cache) {
  std::optional<BundleCache> used;
  if (hash.isValid()) used.emplace(std::move(cache));
  auto d = std::make_shared<BundleDownload>(PrivateKey{}, std::move(url), hash, std::move(used));
  d->Begin();
  return d;
}

BundleDownload::BundleDownload(PrivateKey, std::string url, const Hash128& hash, std::optional<BundleCache> cache)
    : url_(std::move(url)), hash_(hash), cache_(std::move(cache)) {}

float BundleDownload::progress() const {
  if (isDone()) return 1.0f;
  return request_ ? request_->downloadProgress() : 0.0f;
}

void BundleDownload::Begin() {
  if (!cache_ || !cache_->IsCached(url_, hash_)) {
    Fetch();
    return;
  }
  servedFromCache_ = true;
  auto self = shared_from_this();
  bundledetail::RunNextFrame([self] {
    // During the one-frame wait there is no request to cancel, so Abort just sets the flag and the
    // download ends here.
    if (self->aborted_) {
      self->Finish(WebRequestResult::ConnectionError, "Request aborted");
      return;
    }
    BundleLoadResult r = self->cache_->Load(self->url_, self->hash_);
    if (!r) {
      // The cache deleted the damaged copy; the address still has the bundle.
      Log::Warning("Cached bundle unusable, fetching it again: " + r.message);
      self->servedFromCache_ = false;
      self->Fetch();
      return;
    }
    self->bundle_ = std::move(r.bundle);
    self->Finish(WebRequestResult::Success, {});
  });
}

void BundleDownload::Fetch() {
  request_ = WebRequest::Get(url_);
  request_->set_bounds(WebRequest::kContentBundle);
  auto self = shared_from_this();
  request_->SendWebRequest()->OnCompleted([self](AsyncOperation&) { self->OnFetched(); });
  if (aborted_) request_->Abort();
}

void BundleDownload::OnFetched() {
  // Copied before the result is tested, so a failed request reports its status too.
  responseCode_ = request_->responseCode();
  if (request_->result() != WebRequestResult::Success) {
    Finish(request_->result(), request_->error());
    return;
  }
  static const std::vector<std::uint8_t> kNoBody;
  const std::vector<std::uint8_t>& body = request_->downloadHandler() ? request_->downloadHandler()->data() : kNoBody;
  // Open gets a copy of the body, which leaves the original whole for Store below.
  BundleLoadResult r = AssetBundle::Open(body, hash_);
  if (!r) {
    Log::Warning("Downloaded bundle refused, " + url_ + ": " + r.message);
    Finish(WebRequestResult::DataProcessingError, "The bundle could not be read: " + r.message);
    return;
  }
  if (cache_ && !cache_->Store(url_, hash_, body)) {
    Log::Warning("Downloaded bundle could not be cached: " + url_);
  }
  bundle_ = std::move(r.bundle);
  Finish(WebRequestResult::Success, {});
}

void BundleDownload::Finish(WebRequestResult result, std::string error) {
  // Result, error and bundle_ must be final before Complete, since whoever waits on the operation
  // reads them next.
  result_ = result;
  error_ = std::move(error);
  Complete();
}

void BundleDownload::Abort() {
  if (isDone()) return;
  aborted_ = true;
  if (request_) request_->Abort();
}

}  // namespace engine
