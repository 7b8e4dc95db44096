#pragma once
// The asynchronous downloader, both sets: AsyncDownloader (the game's,
// on the game's CoroutineScheduler; tag presets) and AsyncDownloader::GitHub
// (the in-house one, on its own scheduler). See IAsyncOperation.h for the
// chained calls and DownloadContentAsync.h for what a download does.
//
//   auto op = AsyncDownloader::DownloadTextureAsync::Get(pictureUrl);
//   AsyncDownloader::AsyncOperationExtensions::SetTag(op, AsyncDownloader::DownloadTag::LeaderboardAssets);
//   AsyncDownloader::AsyncOperationExtensions::Then<AsyncDownloader::Texture>(op, [](const auto& t) { ... });
//   op->Create();
//
// Operations, registries and continuations live on the main thread; only the
// writing of disk copies runs on a worker.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/downloader/DownloadKinds.h"
#include "content/downloader/DownloadResourcesAsync.h"
#include "content/downloader/DownloaderTypes.h"
#include "content/downloader/IAsyncOperation.h"
#include "content/downloader/UnloadContentAsync.h"
#include "engine/json/JsonRecord.h"
#include "engine/system/ThreadPool.h"

namespace AsyncDownloader {

namespace detail {

// The typed Then of both sets: the result converted to T (a result of
// another type is an error, logged by the delivery); no callback, no effect.
template <class T, class Op>
std::shared_ptr<Op> TypedThen(const std::shared_ptr<Op>& operation, std::function<void(const T&)> callback) {
  if (!callback) return operation;
  operation->Then(
      [callback = std::move(callback)](const std::any& result) { callback(std::any_cast<const T&>(result)); });
  return operation;
}

template <class F>
class AsyncOperationExtensionsT {
 public:
  using Ptr = typename IAsyncOperationT<F>::Ptr;

  // Writes the file (creating its folder) on a worker, then calls onDone on
  // the main thread with whether it is in place. `fileName` is a full path.
  static void WriteAllBytesAsync(std::string fileName, std::vector<uint8_t> data, std::function<void(bool)> onDone) {
    F::Scheduler::Schedule(
        WaitForFileToWrite(StartWriteAllBytes(std::move(fileName), std::move(data)), std::move(onDone)));
  }
  static bool Exists(std::string_view fileName) { return engine::File::Exists(fileName); }
  static engine::Routine WaitForFileToWrite(engine::Task<bool> task, std::function<void(bool)> onDone) {
    return WaitForFileToWriteRoutine(std::move(task), std::move(onDone));
  }
  template <class T>
  static Ptr Then(const Ptr& operation, std::function<void(const T&)> callback) {
    return TypedThen<T>(operation, std::move(callback));
  }
};

}  // namespace detail

// ------------------------------------------------------------ AsyncDownloader

using IAsyncOperation = detail::IAsyncOperationT<detail::ClassicFlavor>;
template <class T>
using DownloadContentAsync = detail::DownloadContentAsyncT<T, detail::ClassicFlavor>;
using DownloadTextAsync = detail::DownloadTextAsyncT<detail::ClassicFlavor>;
using DownloadTextureAsync = detail::DownloadTextureAsyncT<detail::ClassicFlavor>;
using DownloadAssetBundleAsync = detail::DownloadAssetBundleAsyncT<detail::ClassicFlavor>;
template <class A>
using DownloadResourcesAsync = detail::DownloadResourcesAsyncT<A, detail::ClassicFlavor>;

// Names of the tag presets of "DownloadConfig"; each equals its name.
struct DownloadTag {
  static constexpr const char* LevelAssets = "LevelAssets";
  static constexpr const char* RoomAssets = "RoomAssets";
  static constexpr const char* EpisodeAssets = "EpisodeAssets";
  static constexpr const char* OutfitItems = "OutfitItems";
  static constexpr const char* SlotItems = "SlotItems";
  static constexpr const char* CEAssets = "CEAssets";
  static constexpr const char* LeaderboardAssets = "LeaderboardAssets";
  static constexpr const char* KeystreakAssets = "KeystreakAssets";
  static constexpr const char* IDFAAssets = "IDFAAssets";
};

namespace Internal {

template <class T>
using AsyncOperationRequest = detail::AsyncOperationRequestT<T, detail::ClassicFlavor>;
template <class T>
using AsyncOperationResponse = detail::AsyncOperationResponseT<T, detail::ClassicFlavor>;
template <class T>
using CachedAsyncOperation = detail::CachedAsyncOperationT<T, detail::ClassicFlavor>;
using IUnloadContentTrigger = detail::IUnloadContentTriggerT<detail::ClassicFlavor>;
using SceneChangeTrigger = detail::SceneChangeTriggerT<detail::ClassicFlavor>;
using UnloadContentAsync = detail::UnloadContentAsyncT<detail::ClassicFlavor>;

// The tag presets, a packaged data asset ("DownloadConfig").
struct DownloadConfig {
  struct DownloadInfo {
    TRV_JSON_FIELDS(DownloadInfo, tag, timeOutDuration, priority, cacheToDisk, loadFromDiskIfExists, unloadMode)
    std::string tag;
    int timeOutDuration = 0;  // seconds; 0 or less: none
    int priority = -1;        // below 0: none
    bool cacheToDisk = false;
    bool loadFromDiskIfExists = false;
    UnloadMode unloadMode = UnloadMode::None;
  };
  TRV_JSON_FIELDS(DownloadConfig, list)
  std::vector<DownloadInfo> list;

  // The packaged presets; nothing when the asset is missing or unreadable.
  static std::optional<DownloadConfig> Load();
};

}  // namespace Internal

class AsyncOperationExtensions : public detail::AsyncOperationExtensionsT<detail::ClassicFlavor> {
 public:
  static constexpr std::string_view DownloadConfigPath = "DownloadConfig";

  // Applies the first preset whose tag equals `tag` (exactly): its time-out,
  // priority, disk copy named after the URL, disk lookup, and release on its
  // unload mode (presets release unconditionally). An unknown tag, or no
  // presets at all (a warning), changes nothing.
  static Ptr SetTag(const Ptr& operation, std::string_view tag);
};

// ------------------------------------------------------------ AsyncDownloader::GitHub

namespace GitHub {

using IAsyncOperation = detail::IAsyncOperationT<detail::GitHubFlavor>;
template <class T>
using DownloadContentAsync = detail::DownloadContentAsyncT<T, detail::GitHubFlavor>;
using DownloadTextAsync = detail::DownloadTextAsyncT<detail::GitHubFlavor>;
using DownloadTextureAsync = detail::DownloadTextureAsyncT<detail::GitHubFlavor>;
using DownloadAssetBundleAsync = detail::DownloadAssetBundleAsyncT<detail::GitHubFlavor>;
template <class A>
using DownloadResourcesAsync = detail::DownloadResourcesAsyncT<A, detail::GitHubFlavor>;

namespace Internal {

template <class T>
using AsyncOperationRequest = detail::AsyncOperationRequestT<T, detail::GitHubFlavor>;
template <class T>
using AsyncOperationResponse = detail::AsyncOperationResponseT<T, detail::GitHubFlavor>;
template <class T>
using CachedAsyncOperation = detail::CachedAsyncOperationT<T, detail::GitHubFlavor>;
using IUnloadContentTrigger = detail::IUnloadContentTriggerT<detail::GitHubFlavor>;
using SceneChangeTrigger = detail::SceneChangeTriggerT<detail::GitHubFlavor>;
using UnloadContentAsync = detail::UnloadContentAsyncT<detail::GitHubFlavor>;

}  // namespace Internal

class AsyncOperationExtensions : public detail::AsyncOperationExtensionsT<detail::GitHubFlavor> {};

}  // namespace GitHub

// Both sets' registries, results and unload registries back to their first
// state (test fixtures).
void ResetForTests();

}  // namespace AsyncDownloader
