#pragma once
// The base of the web downloads (text, texture, content bundle): one GET per
// attempt through the engine's web request, joining and reuse by URL, an
// optional disk copy, priorities, retries, time-outs and cancellation.
//
// Routine of an operation, on its set's scheduler:
//   one frame; the start delay; (in-house set: a usable disk copy or cached
//   bundle skips the next step) the priority wait in 1-second steps; the
//   timers; then attempts until one succeeds or no retry is left.
// Every wait runs on scaled game time. Between a failed attempt and its retry
// the routine waits RetryBackoffSeconds (1, 2, 4, then 8 s), so a failing
// server is never asked again in the same frame.
//
// Time-outs: every request has one. Without SetTimeOut the engine ends a
// request after 30 s without progress. With SetTimeOut:
//   AsyncDownloader: an attempt whose progress has not changed for the period
//     (rounded up to whole seconds) is cancelled: OnCancelled, no retry.
//   AsyncDownloader::GitHub: such an attempt fails with "Request timeout" and
//     is retried like any failed attempt, so its caller hears of it through
//     Catch and OnFailure.
//
// Disk copies (text and textures; bundles live in the engine's bundle cache):
//   AsyncDownloader: CacheToDisk(path) names the copy "<path>.txt" (".png"),
//     an empty path the URL's last segment without extension; a lookup without
//     CacheToDisk uses that same default.
//   AsyncDownloader::GitHub: the copy is "<folder>/<file>": a path with an
//     extension gives the folder (its file name dropped, as the game has it),
//     the file is the URL's last segment (".txt"/".png" added when it has no
//     extension). A copy is written only when the folder is not empty.
// With LoadFromDiskIfExists a copy found at Create is read instead (through a
// "file://" request); its result is stored under that "file://" key.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/downloader/AsyncOperationBase.h"
#include "content/downloader/DiskCopy.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/FileSystem.h"

namespace AsyncDownloader::detail {

template <class T, class F>
class DownloadContentAsyncT : public AsyncOperationBase<T, F> {
  using Base = AsyncOperationBase<T, F>;

 public:
  using Ptr = typename Base::Ptr;

  explicit DownloadContentAsyncT(std::string address) : Base(std::move(address)) {}

  Ptr CacheToDisk(std::string_view path) override {
    if constexpr (F::kGitHub) {
      localCachePath = std::string(path);
      PopulateLocalPathAndFileName();
    } else {
      localCachePath = path.empty() ? WithoutExtension(UrlLastSegment(this->url)) : std::string(path);
    }
    return this->Self();
  }
  Ptr LoadFromDiskIfExists() override {
    this->asyncRequest->checkInCache = true;
    return this->Self();
  }
  Ptr LoadFromDiskIfExists(bool& isCached) override {
    this->asyncRequest->checkInCache = true;
    if constexpr (F::kGitHub) PopulateLocalPathAndFileName();
    std::string localUrl;
    isCached = IfContentExistsLocally(localUrl);
    return this->Self();
  }

  // The persistent path of the disk copy; "" when this kind keeps none or the
  // name is refused.
  std::string CopyFile() const {
    if (FILE_EXTENSION().empty()) return {};
    if constexpr (F::kGitHub) {
      if (fileName.empty()) return {};
      return CopyPathFor(JoinRelative(localCachePath, fileName));
    } else {
      const std::string name = localCachePath.empty() ? WithoutExtension(UrlLastSegment(this->url)) : localCachePath;
      return CopyPathFor(name + std::string(FILE_EXTENSION()));
    }
  }

  std::string localCachePath;
  // The disk copy this operation reads instead of the network; empty when it
  // downloads.
  std::string diskCopy_;
  // The in-house set: the copy's file name, settled from the URL.
  std::string fileName;
  // The current attempt's request.
  std::shared_ptr<engine::WebRequest> webRequest;

 protected:
  // ".txt" for text, ".png" for textures, none for bundles.
  virtual std::string_view FILE_EXTENSION() const { return {}; }
  virtual void InitEngineWebRequest() {
    webRequest = diskCopy_.empty() ? engine::WebRequest::Get(this->url) : engine::WebRequest::GetLocalFile(diskCopy_);
  }
  // Starts writing the disk copy of a successful download; OnCached follows
  // when it is in place.
  virtual void SaveToDisk(const engine::WebRequest& finished) {
    const std::string file = CopyFile();
    if (file.empty()) return;
    std::vector<uint8_t> bytes;
    if (finished.downloadHandler()) bytes = finished.downloadHandler()->data();
    auto response = this->asyncResponse;
    F::Scheduler::Schedule(
        WaitForFileToWriteRoutine(StartWriteAllBytes(file, std::move(bytes)), [response, file](bool written) {
          if (written) {
            response->Continue(AsyncContinuationOptions::OnCached);
          } else {
            engine::Log::Error("The disk copy " + file + " could not be written");
          }
        }));
  }
  // Throws ContentRejectedError when the body is not what was asked for.
  virtual T ParseResponseData(engine::WebRequest& finished) { return T{}; }
  virtual bool IfContentExistsLocally(std::string& localUrl) {
    const std::string file = CopyFile();
    if (file.empty() || !engine::File::Exists(file)) return false;
    localUrl = file;
    return true;
  }

  void PopulateLocalPathAndFileName() {
    const std::string extension = engine::Path::GetExtension(localCachePath);
    if (HasValue(extension)) {
      fileName = engine::Path::GetFileName(localCachePath);
      for (size_t at; !fileName.empty() && (at = localCachePath.find(fileName)) != std::string::npos;)
        localCachePath.erase(at, fileName.size());
    } else {
      fileName = UrlLastSegment(this->url);
    }
    if (!HasValue(engine::Path::GetExtension(fileName)) && HasValue(FILE_EXTENSION()))
      fileName += std::string(FILE_EXTENSION());
  }

  void StartOperation() override {
    auto self = std::static_pointer_cast<DownloadContentAsyncT>(this->shared_from_this());
    if constexpr (F::kGitHub) PopulateLocalPathAndFileName();
    std::string localUrl;
    if (this->asyncRequest->checkInCache && IfContentExistsLocally(localUrl)) {
      this->url = "file://" + localUrl;
      diskCopy_ = localUrl;
    } else {
      this->Register();
    }
    this->SetProgress(0);
    this->StartRoutine(StartEngineWebRequest(std::move(self)));
  }

  bool RequestIsDone() const override { return webRequest && webRequest->isDone(); }
  void AbortRequest() override {
    if (webRequest) webRequest->Abort();
  }
  void ForgetRequest() override { webRequest = nullptr; }

 private:
  engine::Routine StartEngineWebRequest(std::shared_ptr<DownloadContentAsyncT> self) {
    auto request = this->asyncRequest;
    auto& rq = *request;
    co_yield nullptr;
    if (rq.delay > 0) co_yield engine::WaitForSeconds(rq.delay);
    bool skipPriorityWait = false;
    if constexpr (F::kGitHub) {
      if (rq.checkInCache) LoadFromDiskIfExists(skipPriorityWait);
    }
    if (!skipPriorityWait)
      while (this->ShouldWaitForPriority()) co_yield engine::WaitForSeconds(1.0f);
    this->ArmTimers();
    int retry = 0;
    for (;;) {
      this->RestartTimeOut();
      std::string error;
      std::shared_ptr<engine::WebRequest> attempt;
      try {
        InitEngineWebRequest();
        attempt = webRequest;
        attempt->SendWebRequest();
      } catch (const std::exception& e) {
        error = e.what();
      }
      bool timedOut = false;
      if (error.empty()) {
        while (!attempt->isDone()) {
          this->SetProgress(attempt->downloadProgress());
          if constexpr (F::kGitHub) {
            if (!timedOut && this->StalledTooLong()) {
              attempt->Abort();
              timedOut = true;
            }
          }
          co_yield nullptr;
          if (rq.isCanceled) {
            this->SelfCancel();
            co_return;
          }
        }
        error = timedOut ? std::string("Request timeout") : attempt->error();
      }
      if (rq.isDone) co_return;

      bool failed = !error.empty();
      try {
        if (!failed) failed = !EvaluateSuccess(*attempt, error);
        if (failed) EvaluateFailure(error);
      } catch (const std::exception& e) {
        engine::Log::Exception(e);
      }
      if (rq.isDone) co_return;

      if (failed) {
        const int noted = rq.retriesLeft--;
        if (noted > 0) {
          webRequest = nullptr;
          co_yield engine::WaitForSeconds(RetryBackoffSeconds(++retry));
          if (rq.isCanceled) {
            this->SelfCancel();
            co_return;
          }
          continue;
        }
      }
      break;
    }
    this->OnFinally();
  }

  bool EvaluateSuccess(engine::WebRequest& finished, std::string& error) {
    this->SetProgress(1.0f);
    T result{};
    try {
      result = ParseResponseData(finished);
    } catch (const ContentRejectedError& e) {
      error = e.what();
      return false;
    }
    if (!localCachePath.empty()) SaveToDisk(finished);
    if (!ResultTraits<T>::IsMissing(result)) Base::CachedOperation::cachedResults[this->url] = result;
    this->asyncResponse->Success(result);
    return true;
  }

  void EvaluateFailure(const std::string& error) {
    if (this->asyncRequest->retriesLeft < 1) {
      this->asyncResponse->Failure(this->url + "\n" + error);
    } else {
      this->asyncResponse->Continue(AsyncContinuationOptions::OnRetry);
    }
  }
};

}  // namespace AsyncDownloader::detail
