#pragma once
// One chainable operation of the asynchronous downloader. Every setter stores
// its option and returns the same operation; options are read when the
// operation reaches the step that uses them, so set them before Create:
//
//   AsyncDownloader::GitHub::DownloadTextAsync::Get(url)
//       ->CacheToDisk("Events/")
//       ->RetryIfFails(3)
//       ->SetTimeOut(engine::TimeSpan::FromSeconds(3))
//       ->Then([](const std::any& text) { ... })
//       ->Catch([](const std::exception& e) { ... })
//       ->Create();
//
// An operation is used once. Outcomes reach the continuations on the main
// thread, inside the downloader's routines: OnSuccess then Then; or OnRetry
// per retried attempt and finally Catch then OnFailure; or OnCancelled; and
// Finally last, exactly once. OnCached comes when a disk copy has been written
// (for a bundle, when it was opened).

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/downloader/DownloaderTypes.h"
#include "engine/text/TimeSpan.h"

namespace AsyncDownloader::detail {

template <class F>
class IAsyncOperationT {
 public:
  using Ptr = std::shared_ptr<IAsyncOperationT>;
  using UnloadModeT = typename F::UnloadModeType;

  virtual ~IAsyncOperationT() = default;

  // The in-house set: the operation's current URL ("file://" and the copy's
  // path after a disk-copy hit at Create), or the packaged path.
  std::string Key() const requires(F::kGitHub) { return CurrentKey(); }

  virtual Ptr AsCached() = 0;
  virtual Ptr AsSingle() = 0;
  virtual Ptr AsTransient() = 0;
  virtual Ptr SetDelay(float seconds) = 0;
  // One callback each; a later call replaces the earlier one.
  virtual Ptr Then(std::function<void(const std::any& result)> callback) = 0;
  virtual Ptr Catch(std::function<void(const std::exception& error)> callback) = 0;
  virtual Ptr Finally(std::function<void()> callback) = 0;
  virtual Ptr OnProgressUpdate(std::function<void(float progress)> callback) = 0;
  // Cancels the operation that long (whole seconds) after its first attempt
  // started, whatever its retries.
  virtual Ptr CancelAfter(engine::TimeSpan span) = 0;
  // Ends an attempt that made no progress for that long (see the kinds).
  virtual Ptr SetTimeOut(engine::TimeSpan span) = 0;
  virtual Ptr ContinueWith(std::function<void()> callback, AsyncContinuationOptions option) = 0;
  virtual Ptr CacheToDisk(std::string_view path) = 0;
  virtual Ptr LoadFromDiskIfExists() = 0;
  // The same, and tells at once whether a usable copy exists now.
  virtual Ptr LoadFromDiskIfExists(bool& isCached) = 0;
  virtual Ptr SetPriority(int priority) = 0;
  virtual Ptr RetryIfFails(int retries) = 0;
  // Marks the current URL for release when the mode's trigger fires and
  // decide(url) agrees.
  virtual Ptr Unload(UnloadModeT mode, std::function<bool(const std::string& url)> decide) = 0;
  virtual Ptr Create() = 0;
  virtual void Cancel() = 0;
  // Forgets the operation's registration, request and continuations; its
  // routine runs on, but reaches no continuation of this operation.
  virtual void Dispose() = 0;

 protected:
  virtual std::string CurrentKey() const = 0;
};

}  // namespace AsyncDownloader::detail
