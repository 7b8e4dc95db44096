#pragma once
// What every operation of the downloader shares, web downloads and packaged
// loads alike: the option setters, Create with its joining check, the
// priority order, the timers, the progress step, Cancel and the finishing
// step. The kinds supply how an attempt is made.

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/downloader/AsyncOperationRequest.h"
#include "content/downloader/IAsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace AsyncDownloader::detail {

inline constexpr std::string_view kAlreadyStartedError =
    "Already started webRequest on current instance, cannot start another.";

template <class T, class F>
class AsyncOperationBase : public IAsyncOperationT<F>, public std::enable_shared_from_this<AsyncOperationBase<T, F>> {
 public:
  using Ptr = typename IAsyncOperationT<F>::Ptr;
  using UnloadModeT = typename F::UnloadModeType;
  using Request = AsyncOperationRequestT<T, F>;
  using Response = AsyncOperationResponseT<T, F>;
  using CachedOperation = CachedAsyncOperationT<T, F>;

  explicit AsyncOperationBase(std::string key)
      : url(std::move(key)),
        asyncRequest(std::make_shared<Request>()),
        asyncResponse(std::make_shared<Response>(asyncRequest)),
        cachedAsyncOperation(std::make_shared<CachedOperation>(asyncRequest)) {}

  Ptr AsCached() override { return Scope(AsyncOperationScope::Cached); }
  Ptr AsSingle() override { return Scope(AsyncOperationScope::Single); }
  Ptr AsTransient() override { return Scope(AsyncOperationScope::Transient); }
  Ptr SetDelay(float seconds) override {
    asyncRequest->delay = seconds;
    return Self();
  }
  Ptr Then(std::function<void(const std::any&)> callback) override {
    asyncRequest->onThen = std::move(callback);
    return Self();
  }
  Ptr Catch(std::function<void(const std::exception&)> callback) override {
    asyncRequest->onCatch = std::move(callback);
    return Self();
  }
  Ptr Finally(std::function<void()> callback) override {
    asyncRequest->onFinally = std::move(callback);
    return Self();
  }
  Ptr OnProgressUpdate(std::function<void(float)> callback) override {
    asyncRequest->progressUpdate = std::move(callback);
    return Self();
  }
  Ptr CancelAfter(engine::TimeSpan span) override {
    asyncRequest->cancelAfterPeriod = span;
    return Self();
  }
  Ptr SetTimeOut(engine::TimeSpan span) override {
    asyncRequest->timeOutPeriod = span;
    return Self();
  }
  Ptr ContinueWith(std::function<void()> callback, AsyncContinuationOptions option) override {
    asyncRequest->callbackOnContinue[option] = std::move(callback);
    return Self();
  }
  Ptr SetPriority(int priority) override {
    asyncRequest->priority = static_cast<typename F::PriorityType>(priority);
    return Self();
  }
  Ptr RetryIfFails(int retries) override {
    asyncRequest->retriesLeft = retries;
    return Self();
  }
  Ptr Unload(UnloadModeT mode, std::function<bool(const std::string&)> decide) override {
    UnloadContentAsyncT<F>::GetInstance().Observe(mode, url, std::move(decide), &CachedOperation::RemoveResult);
    return Self();
  }

  Ptr Create() override {
    Request& rq = *asyncRequest;
    if (rq.isCreated) {
      engine::Log::Error(kAlreadyStartedError);
      return Self();
    }
    rq.isCreated = true;
    if (Join()) return Self();
    StartOperation();
    return Self();
  }

  void Cancel() override {
    Request& rq = *asyncRequest;
    if (!asyncRoutine || rq.isDone || RequestIsDone()) {
      engine::Log::Error(F::kCancelError);
      return;
    }
    F::Scheduler::Stop(asyncRoutine);
    AbortRequest();
    asyncResponse->Continue(AsyncContinuationOptions::OnCancelled);
    OnFinally();
  }

  void Dispose() override {
    CachedOperation::cachedRequests.erase(url);
    ForgetRequest();
    asyncRequest->ClearContinuations();
    if constexpr (!F::kGitHub) asyncRequest->autoTimer.reset();
  }

  // The URL (or path) the operation now stands for.
  const std::string& currentUrl() const { return url; }
  const std::shared_ptr<Request>& request() const { return asyncRequest; }

 protected:
  std::string CurrentKey() const override { return url; }

  // Starts the operation once it did not join (registration, first progress
  // report, routine).
  virtual void StartOperation() = 0;
  // The current attempt's platform request has finished.
  virtual bool RequestIsDone() const = 0;
  virtual void AbortRequest() = 0;
  virtual void ForgetRequest() = 0;

  Ptr Self() { return std::static_pointer_cast<IAsyncOperationT<F>>(this->shared_from_this()); }

  Ptr Scope(AsyncOperationScope scope) {
    asyncRequest->scope = scope;
    return Self();
  }

  void Register() {
    const AsyncOperationScope scope = asyncRequest->scope;
    if (scope == AsyncOperationScope::Cached || scope == AsyncOperationScope::Single)
      CachedOperation::cachedRequests[url] = asyncRequest;
  }

  void StartRoutine(engine::Routine routine) {
    try {
      asyncRoutine = F::Scheduler::Schedule(std::move(routine));
    } catch (const std::exception& e) {
      // The in-house scheduler is gone once the application quits.
      engine::Log::Exception(e);
      OnFinally();
    }
  }

  // Joins a pending download of the URL or reuses a stored result; true when
  // the operation has nothing more of its own to do.
  bool Join() {
    const AsyncOperationScope scope = asyncRequest->scope;
    if (scope == AsyncOperationScope::Transient) return false;
    if (scope == AsyncOperationScope::Cached) {
      auto hit = CachedOperation::cachedResults.find(url);
      if (hit != CachedOperation::cachedResults.end()) {
        DeliverRecycled(hit->second);
        return true;
      }
    }
    auto pending = CachedOperation::cachedRequests.find(url);
    if (pending != CachedOperation::cachedRequests.end() && pending->second != asyncRequest) {
      pending->second->joined.push_back(asyncRequest);
      return true;
    }
    return false;
  }

  // A stored result reaches this operation after its delay (the next frame
  // for none), never inside Create.
  void DeliverRecycled(const T& result) {
    auto response = asyncResponse;
    F::Scheduler::Schedule(
        [response, result] {
          response->Success(result);
          response->asyncRequest->isDone = true;
          response->Finally();
        },
        std::max(0.0f, asyncRequest->delay));
  }

  // Lower values go first; requests of equal priority run together; an
  // operation without a priority, or one that is not registered, waits while
  // any registered prioritised request is pending.
  bool ShouldWaitForPriority() const {
    bool any = false;
    typename F::PriorityType lowest{};
    for (const auto& [key, r] : CachedOperation::cachedRequests) {
      if (!r->HasPriority() || r->isDone) continue;
      if (!any || r->priority < lowest) lowest = r->priority;
      any = true;
    }
    if (!any) return false;
    for (const auto& [key, r] : CachedOperation::cachedRequests)
      if (r == asyncRequest && r->HasPriority() && !r->isDone && r->priority == lowest) return false;
    return true;
  }

  // Once per operation, before the first attempt; retries do not re-arm.
  void ArmTimers() {
    Request& rq = *asyncRequest;
    if (rq.cancelAfterPeriod != engine::TimeSpan::Zero) {
      F::Scheduler::Stop(rq.cancelRoutine);
      rq.isCanceled = false;
      std::weak_ptr<Request> weak = asyncRequest;
      // Whole seconds; a period under one second fires in the next frame.
      const float seconds = static_cast<float>(std::floor(std::max(0.0, rq.cancelAfterPeriod.TotalSeconds())));
      rq.cancelRoutine = F::Scheduler::Schedule(
          [weak] {
            if (auto r = weak.lock()) r->isCanceled = true;
          },
          seconds);
    }
    if constexpr (!F::kGitHub) {
      if (rq.timeOutPeriod != engine::TimeSpan::Zero) {
        rq.autoTimer = std::make_unique<AutoTimer>();
        rq.autoTimer->AddObserver(&rq);
        rq.autoTimer->Start(rq.timeOutPeriod, 1.0f, TimerOptions::Decrement);
      }
    }
    rq.isStarted = true;
  }

  // At each attempt: the time-out counts from here.
  void RestartTimeOut() {
    if constexpr (!F::kGitHub) {
      if (asyncRequest->autoTimer) asyncRequest->autoTimer->Reset();
    }
    lastActivity_ = engine::Time::time();
  }

  void SetProgress(float value) {
    Request& rq = *asyncRequest;
    if (value == rq.progress) return;
    if constexpr (!F::kGitHub) {
      if (rq.autoTimer) rq.autoTimer->Reset();
    }
    lastActivity_ = engine::Time::time();
    rq.progress = value;
    asyncResponse->Progress(value);
  }

  // The in-house set's time-out: an attempt with no progress for the period.
  bool StalledTooLong() const {
    const engine::TimeSpan period = asyncRequest->timeOutPeriod;
    if (period <= engine::TimeSpan::Zero) return false;
    return engine::Time::time() - lastActivity_ >= static_cast<float>(period.TotalSeconds());
  }

  // Cancelled from inside the routine (deadline, time-out); the routine ends
  // right after. OnCancelled is delivered also when the request happened to
  // finish in the same frame: the caller always hears how it ended.
  void SelfCancel() {
    if (asyncRequest->isDone) return;
    AbortRequest();
    asyncResponse->Continue(AsyncContinuationOptions::OnCancelled);
    OnFinally();
  }

  // Exactly once.
  void OnFinally() {
    Request& rq = *asyncRequest;
    if (rq.isDone) return;
    CachedOperation::cachedRequests.erase(url);
    rq.isDone = true;
    if constexpr (!F::kGitHub) {
      if (rq.autoTimer) rq.autoTimer->Stop();
    }
    F::Scheduler::Stop(rq.cancelRoutine);
    asyncResponse->Finally();
  }

  std::string url;
  std::shared_ptr<Request> asyncRequest;
  std::shared_ptr<Response> asyncResponse;
  std::shared_ptr<CachedOperation> cachedAsyncOperation;
  engine::Coroutine asyncRoutine;
  // Scaled time of the last progress change (or attempt start).
  float lastActivity_ = 0;
};

}  // namespace AsyncDownloader::detail
