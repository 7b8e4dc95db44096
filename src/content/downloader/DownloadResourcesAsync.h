#pragma once
// Packaged resources through the downloader's machinery: options,
// continuations, joining, the results cache, priorities, timers and the
// finishing step are those of the web downloads, keyed by the resource path.
// There is no disk copy (the options say so with a warning) and no initial
// frame: with no delay and no priority wait the first load starts inside
// Create. Failed loads are retried at once (nothing remote to spare).
//
// Asset types: engine::TextAsset (loaded over a frame) and engine::Sprite (a
// registered sprite or one from the sprites folder, at once). The result is a
// shared pointer, null for nothing found.

#include <memory>
#include <string>
#include <string_view>

#include "content/downloader/AsyncOperationBase.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace AsyncDownloader::detail {

template <class A, class F>
class DownloadResourcesAsyncT final : public AsyncOperationBase<std::shared_ptr<A>, F> {
  using Base = AsyncOperationBase<std::shared_ptr<A>, F>;
  static_assert(std::is_same_v<A, engine::TextAsset> || std::is_same_v<A, engine::Sprite>,
                "packaged loads give text assets or sprites");

 public:
  using Ptr = typename Base::Ptr;

  static std::shared_ptr<DownloadResourcesAsyncT> Get(std::string path) {
    return std::make_shared<DownloadResourcesAsyncT>(std::move(path));
  }
  explicit DownloadResourcesAsyncT(std::string path) : Base(std::move(path)) {}

  Ptr CacheToDisk(std::string_view) override {
    engine::Log::Warning("Asset loaded from Resources cannot be cached to disk");
    return this->Self();
  }
  Ptr LoadFromDiskIfExists() override {
    engine::Log::Warning("Asset can only be loaded from Resources and not disk");
    return this->Self();
  }
  Ptr LoadFromDiskIfExists(bool& isCached) override {
    isCached = true;
    return this->Self();
  }

  // The pending load of the current attempt (null for sprites).
  std::shared_ptr<engine::AsyncOperation> resourceRequest;

 protected:
  virtual void InitResourceRequest() {
    loaded_ = nullptr;
    if constexpr (std::is_same_v<A, engine::TextAsset>) {
      resourceRequest = engine::Resources::LoadTextAsync(this->url);
    } else {
      resourceRequest = nullptr;
      loaded_ = engine::Sprites::Find(this->url);
    }
  }
  virtual std::shared_ptr<A> ParseResponseData() {
    if constexpr (std::is_same_v<A, engine::TextAsset>) {
      auto request = std::static_pointer_cast<engine::ResourceRequest>(resourceRequest);
      return request ? request->asset() : nullptr;
    } else {
      return loaded_;
    }
  }

  void StartOperation() override {
    auto self = std::static_pointer_cast<DownloadResourcesAsyncT>(this->shared_from_this());
    this->Register();
    this->SetProgress(0);
    this->StartRoutine(StartResourcesLoadRequest(std::move(self)));
  }
  bool RequestIsDone() const override { return resourceRequest && resourceRequest->isDone(); }
  // A pending load cannot be stopped; its result is simply not used.
  void AbortRequest() override {}
  void ForgetRequest() override { resourceRequest = nullptr; }

 private:
  engine::Routine StartResourcesLoadRequest(std::shared_ptr<DownloadResourcesAsyncT> self) {
    auto request = this->asyncRequest;
    auto& rq = *request;
    if (rq.delay > 0) co_yield engine::WaitForSeconds(rq.delay);
    while (this->ShouldWaitForPriority()) co_yield engine::WaitForSeconds(1.0f);
    this->ArmTimers();
    for (;;) {
      this->RestartTimeOut();
      InitResourceRequest();
      auto load = resourceRequest;
      while (load && !load->isDone()) {
        this->SetProgress(load->progress());
        co_yield nullptr;
        if (rq.isCanceled) {
          this->SelfCancel();
          co_return;
        }
      }
      if (rq.isDone) co_return;
      std::shared_ptr<A> asset;
      try {
        asset = ParseResponseData();
        if (asset) {
          this->SetProgress(1.0f);
          Base::CachedOperation::cachedResults[this->url] = asset;
          this->asyncResponse->Success(asset);
        } else if (rq.retriesLeft < 1) {
          this->asyncResponse->Failure(this->url);
        } else {
          this->asyncResponse->Continue(AsyncContinuationOptions::OnRetry);
        }
      } catch (const std::exception& e) {
        engine::Log::Exception(e);
      }
      if (rq.isDone) co_return;
      if (!asset) {
        const int noted = rq.retriesLeft--;
        if (noted > 0) continue;
      }
      break;
    }
    this->OnFinally();
  }

  std::shared_ptr<A> loaded_;
};

}  // namespace AsyncDownloader::detail
