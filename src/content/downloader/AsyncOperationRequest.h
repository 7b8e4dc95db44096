#pragma once
// The state of one operation (options and continuations), the delivery of its
// outcomes, and the two registries shared by every operation of one result
// type in one set: the pending requests by URL (for joining) and the results
// of completed operations by URL (for reuse).
//
// Deliberate choices: an operation that joins a pending download for its URL
// is added to that download's callers instead of taking over its
// continuations, so the earlier caller is still told how the download ended
// rather than being silently dropped. Every caller gets each delivery, in the
// order they came; a continuation that throws is logged and the others still
// run.

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/downloader/DownloaderTypes.h"
#include "content/downloader/UnloadContentAsync.h"
#include "core/timing/AutoTimer.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/text/TimeSpan.h"

namespace AsyncDownloader::detail {

inline void GuardedCall(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

template <class T, class F>
class AsyncOperationRequestT final : public ITimeable {
 public:
  std::map<AsyncContinuationOptions, std::function<void()>> callbackOnContinue;
  AsyncOperationScope scope = AsyncOperationScope::Cached;
  std::function<void(const std::exception& error)> onCatch;
  std::function<void(const std::any& result)> onThen;
  std::function<void(float progress)> progressUpdate;
  std::function<void()> onFinally;
  // Set when the cancel deadline or the time-out has expired.
  bool isCanceled = false;
  bool isCreated = false;
  // Use the disk copy (or the cached bundle version) when there is one.
  bool checkInCache = false;
  int retriesLeft = 0;
  engine::TimeSpan cancelAfterPeriod;
  engine::TimeSpan timeOutPeriod;
  // Seconds of scaled time before the first attempt.
  float delay = 0;
  // The last progress reported; -1 before the first report.
  float progress = -1;
  // -1: none. Lower values go first.
  typename F::PriorityType priority = -1;
  // The game's set: counts the time-out down while an attempt makes no progress.
  std::unique_ptr<AutoTimer> autoTimer;
  engine::Coroutine cancelRoutine;
  bool isDone = false;
  bool isStarted = false;
  // Callers that joined this pending request, in the order they came.
  std::vector<std::shared_ptr<AsyncOperationRequestT>> joined;

  // The time-out's countdown: zero ends the attempt as a cancellation.
  void OnElapsed(engine::TimeSpan remaining) override {
    if (remaining <= engine::TimeSpan::Zero) isCanceled = true;
  }

  void ClearContinuations() {
    callbackOnContinue.clear();
    onCatch = nullptr;
    onThen = nullptr;
    progressUpdate = nullptr;
    onFinally = nullptr;
  }

  bool HasPriority() const {
    if constexpr (F::kGitHub) {
      return priority > -1;
    } else {
      return priority >= 0;
    }
  }
};

// Delivers an operation's outcomes to its request and to every request that
// joined it.
template <class T, class F>
class AsyncOperationResponseT {
 public:
  using Request = AsyncOperationRequestT<T, F>;

  explicit AsyncOperationResponseT(std::shared_ptr<Request> request) : asyncRequest(std::move(request)) {}

  void Continue(AsyncContinuationOptions option) const {
    ForEach([option](Request& r) {
      auto it = r.callbackOnContinue.find(option);
      if (it != r.callbackOnContinue.end()) GuardedCall(it->second);
    });
  }
  void Success(const T& result) const {
    ForEach([&result](Request& r) {
      auto it = r.callbackOnContinue.find(AsyncContinuationOptions::OnSuccess);
      if (it != r.callbackOnContinue.end()) GuardedCall(it->second);
      if (r.onThen) GuardedCall([&] { r.onThen(std::any(result)); });
    });
  }
  void Failure(const std::string& message) const {
    const AsyncOperationError error(message);
    ForEach([&error](Request& r) {
      if (r.onCatch) GuardedCall([&] { r.onCatch(error); });
      auto it = r.callbackOnContinue.find(AsyncContinuationOptions::OnFailure);
      if (it != r.callbackOnContinue.end()) GuardedCall(it->second);
    });
  }
  void Progress(float value) const {
    ForEach([value](Request& r) {
      if (r.progressUpdate) GuardedCall([&] { r.progressUpdate(value); });
    });
  }
  void Finally() const {
    ForEach([](Request& r) {
      if (r.onFinally) GuardedCall(r.onFinally);
    });
  }

  std::shared_ptr<Request> asyncRequest;

 private:
  template <class Fn>
  void ForEach(Fn&& fn) const {
    // A copy: a continuation may make a new operation that joins this one.
    std::vector<std::shared_ptr<Request>> callers{asyncRequest};
    callers.insert(callers.end(), asyncRequest->joined.begin(), asyncRequest->joined.end());
    for (auto& r : callers) fn(*r);
  }
};

template <class T, class F>
class CachedAsyncOperationT {
 public:
  using Request = AsyncOperationRequestT<T, F>;

  explicit CachedAsyncOperationT(std::shared_ptr<Request> request) : asyncRequest(std::move(request)) {
    UnloadContentAsyncT<F>::GetInstance().set_OnUnloadObject(&RemoveResult);
  }

  // Takes the URL's result out of the results cache.
  static UnloadedObject RemoveResult(const std::string& url) {
    auto it = cachedResults.find(url);
    if (it == cachedResults.end()) return {};
    UnloadedObject released = ResultTraits<T>::Unloaded(it->second);
    cachedResults.erase(it);
    return released;
  }

  static void ResetForTests() {
    cachedRequests.clear();
    cachedResults.clear();
  }

  std::shared_ptr<Request> asyncRequest;

  // Registered, still pending operations by URL.
  static inline std::map<std::string, std::shared_ptr<Request>> cachedRequests;
  // Results of completed operations by URL; kept until released on unload.
  static inline std::map<std::string, T> cachedResults;
};

}  // namespace AsyncDownloader::detail
