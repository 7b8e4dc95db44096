#pragma once
// What both sets of the asynchronous downloader share: the scopes, the
// continuation options, the unload modes, the error types, and the two
// flavours that tell the sets apart (scheduler, texts, time-out rule).
//
// The downloader exists twice with the same operations: AsyncDownloader (runs
// on the game's CoroutineScheduler) and AsyncDownloader::GitHub (runs on the
// in-house scheduler). Each set has its own registries; an operation of one
// set never joins, reuses or waits for an operation of the other. The classes
// are written once, as templates over a flavour, and named in each namespace.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/timing/CoroutineScheduler.h"
#include "core/timing/CoroutineSystemScheduler.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace AsyncDownloader {

enum class AsyncOperationScope : int32_t { Cached = 0, Single = 1, Transient = 2 };

enum class AsyncContinuationOptions : int32_t {
  OnSuccess = 0,
  OnFailure = 1,
  OnCancelled = 2,
  OnRetry = 3,
  OnCached = 4
};

enum class UnloadMode : int32_t { None = 0, OnSceneChange = 1 };

// What Catch receives: the message is the address, a line feed and the
// platform's error text (the path alone for packaged resources).
class AsyncOperationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by a kind's parsing when the body is not what was asked for (a
// picture that does not decode, bytes that are not the bundle asked for). The
// attempt then counts as failed: it is retried, then reported through Catch,
// and nothing of it is kept in memory or on disk.
class ContentRejectedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A decoded picture; the downloader's texture kind.
using Texture = engine::ImagePtr;

namespace GitHub {

using AsyncDownloader::AsyncContinuationOptions;
using AsyncDownloader::AsyncOperationError;
using AsyncDownloader::AsyncOperationScope;
using AsyncDownloader::ContentRejectedError;
using AsyncDownloader::Texture;

enum class UnloadMode : int32_t { None = 0, OnSceneChange = 1, ManualLevelUnload = 2 };

}  // namespace GitHub

namespace detail {

// An object taken out of a results cache for release (scene change).
struct UnloadedObject {
  enum class Kind { Nothing, Text, Asset, Bundle };
  Kind kind = Kind::Nothing;
  engine::AssetBundlePtr bundle;
  std::shared_ptr<const void> asset;
};

// How each result type is released, told missing, and named in messages.
template <class T>
struct ResultTraits;

template <>
struct ResultTraits<std::string> {
  static bool IsMissing(const std::string&) { return false; }
  static UnloadedObject Unloaded(const std::string&) { return {UnloadedObject::Kind::Text, nullptr, nullptr}; }
};

template <class P>
struct ResultTraits<std::shared_ptr<P>> {
  static bool IsMissing(const std::shared_ptr<P>& p) { return !p; }
  static UnloadedObject Unloaded(const std::shared_ptr<P>& p) {
    if constexpr (std::is_same_v<std::remove_const_t<P>, engine::AssetBundle>) {
      return {UnloadedObject::Kind::Bundle, p, nullptr};
    } else {
      return {UnloadedObject::Kind::Asset, nullptr, p};
    }
  }
};

// The game's set.
struct ClassicFlavor {
  static constexpr bool kGitHub = false;
  using Scheduler = ::CoroutineScheduler;
  using PriorityType = int;
  using UnloadModeType = AsyncDownloader::UnloadMode;
  static constexpr int kUnloadModeCount = 2;
  static constexpr std::string_view kCancelError =
      "Can't cancel webrequest which is already finished executing or hasn't started yet";
  static constexpr std::string_view kBundleCopyWarning =
      "Passing valid hash string will automatically save assetbundle in the cache. Manually calling of "
      "'CacheToDisk' is not required.";
};

// The in-house set.
struct GitHubFlavor {
  static constexpr bool kGitHub = true;
  using Scheduler = Corvane::Engine::CoroutineSystem::CoroutineScheduler;
  using PriorityType = float;
  using UnloadModeType = AsyncDownloader::GitHub::UnloadMode;
  static constexpr int kUnloadModeCount = 3;
  static constexpr std::string_view kCancelError =
      "Can't cancel web request which is already finished executing or hasn't started yet";
  static constexpr std::string_view kBundleCopyWarning =
      "Passing valid hash string will automatically save asset bundle in the cache. Manually calling of "
      "'CacheToDisk' is not required.";
};

// Seconds of scaled time before retry n (1-based) of a failed download:
// 1, 2, 4, then 8 for every later one, so a server that is down is never
// asked in a tight loop.
float RetryBackoffSeconds(int retry);
inline constexpr float kMaxRetryBackoffSeconds = 8.0f;

}  // namespace detail
}  // namespace AsyncDownloader
