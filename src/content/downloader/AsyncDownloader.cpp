/*
 * Holds the downloader's non-template parts: the retry delay, the tag presets and the test reset.
 * SetTag loads the presets, picks one by tag and passes its settings on to the operation.
 */
#include "content/downloader/AsyncDownloader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace AsyncDownloader {

namespace detail {

// Doubles from one second up to the cap: retry 3 gives 1, 2, then 4 seconds, if the cap allows.
// The loop ends once the cap is reached, so a large retry number neither overflows nor costs time.
float RetryBackoffSeconds(int retry) {
  if (retry <= 1) return 1.0f;
  float seconds = 1.0f;
  for (int i = 1; i < retry && seconds < kMaxRetryBackoffSeconds; ++i) seconds *= 2.0f;
  return std::min(seconds, kMaxRetryBackoffSeconds);
}

namespace {

// State is kept per result type and flavor, so a further result type needs its own line here or
// its entries survive into the next test.
template <class F>
void ResetSet() {
  CachedAsyncOperationT<std::string, F>::ResetForTests();
  CachedAsyncOperationT<Texture, F>::ResetForTests();
  CachedAsyncOperationT<engine::AssetBundlePtr, F>::ResetForTests();
  CachedAsyncOperationT<std::shared_ptr<engine::TextAsset>, F>::ResetForTests();
  CachedAsyncOperationT<std::shared_ptr<engine::Sprite>, F>::ResetForTests();
  UnloadContentAsyncT<F>::ResetForTests();
}

}  // namespace
}  // namespace detail

std::optional<Internal::DownloadConfig> Internal::DownloadConfig::Load() {
  std::optional<std::string> text = engine::Resources::LoadText(AsyncOperationExtensions::DownloadConfigPath);
  if (!text) return std::nullopt;
  return engine::FromJson<DownloadConfig>(*text);
}

AsyncOperationExtensions::Ptr AsyncOperationExtensions::SetTag(const Ptr& operation, std::string_view tag) {
  if (!operation) return operation;
  // The presets are read again on each call with an operation; nothing is cached here.
  std::optional<Internal::DownloadConfig> config = Internal::DownloadConfig::Load();
  if (!config) {
    engine::Log::Warning("The download presets \"DownloadConfig\" are missing or unreadable; tag " + std::string(tag) +
                         " not applied");
    return operation;
  }
  auto preset = std::find_if(config->list.begin(), config->list.end(),
                             [&](const Internal::DownloadConfig::DownloadInfo& info) { return info.tag == tag; });
  if (preset == config->list.end()) return operation;
  // Zero sets no time-out, but zero is a real priority; only negative values leave the operation's
  // priority alone.
  if (preset->timeOutDuration > 0) operation->SetTimeOut(engine::TimeSpan::FromSeconds(preset->timeOutDuration));
  if (preset->priority >= 0) operation->SetPriority(preset->priority);
  if (preset->cacheToDisk) operation->CacheToDisk("");
  if (preset->loadFromDiskIfExists) operation->LoadFromDiskIfExists();
  if (preset->unloadMode != UnloadMode::None)
    operation->Unload(preset->unloadMode, [](const std::string&) { return true; });
  return operation;
}

void ResetForTests() {
  detail::ResetSet<detail::ClassicFlavor>();
  detail::ResetSet<detail::GitHubFlavor>();
}

}  // namespace AsyncDownloader
