/*
 * Turns resource names into files below the resources folder and reads them, at once or on a later
 * frame. Every load goes through Locate, which checks the name before building a path and then
 * tries the extensions in order. An asynchronous load waits in a queue owned by the current
 * engine, and a system in the EarlyUpdate phase finishes it through the same Load as a direct
 * call. Nothing is cached, so the queue is the only state kept here.
 */
#include "engine/storage/Resources.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

// Pending async loads of one engine. Kept as an engine service so a new engine
// (every test makes one) starts with an empty queue; the frame system holds it
// weakly and does nothing once the engine dropped it.
class ResourceLoadQueue {
 public:
  std::vector<std::shared_ptr<ResourceRequest>> pending;
};

void CompleteDue(const std::weak_ptr<ResourceLoadQueue>& weakQueue) {
  // The locked pointer keeps the queue alive for the whole pass, even if a completion handler
  // makes the engine drop it.
  auto queue = weakQueue.lock();
  if (!queue || queue->pending.empty()) return;
  int frame = Engine::Current().frameCount();
  std::vector<std::shared_ptr<ResourceRequest>> due;
  std::vector<std::shared_ptr<ResourceRequest>> later;
  // A request made in frame 7 stays queued if this runs again in frame 7 and is due from frame 8
  // on. Both lists are split off before any handler runs, so a handler may queue another load
  // without disturbing the loop below.
  for (auto& r : queue->pending) (r->requestedFrame == frame ? later : due).push_back(std::move(r));
  queue->pending = std::move(later);
  for (auto& r : due) {
    // One throwing completion handler must not keep the other loads waiting.
    try {
      r->Finish(Resources::Load(r->name()));
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

ResourceLoadQueue& QueueOf(Engine& engine) {
  // The system is added only when the queue is first made, so each engine gets one however many
  // loads follow.
  if (auto* q = engine.FindService<ResourceLoadQueue>()) return *q;
  auto queue = std::make_shared<ResourceLoadQueue>();
  std::weak_ptr<ResourceLoadQueue> weak = queue;
  engine.AddSystem(FramePhase::EarlyUpdate, [weak] { CompleteDue(weak); });
  engine.SetService<ResourceLoadQueue>(queue);
  return *queue;
}

}  // namespace

std::string TextAsset::text() const { return File::DecodeText(bytes_); }

void ResourceRequest::Finish(std::shared_ptr<TextAsset> asset) {
  // Stored before Complete, so whoever is told of the completion already finds the asset.
  asset_ = std::move(asset);
  Complete();
}

std::string Resources::rootPath() { return Path::Combine(Paths::assetsPath(), kFolder); }

bool Resources::IsValidName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: "a/" leaves start at 2, equal to
  // the size, and the empty last segment is rejected.
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    std::string_view segment =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> Resources::Locate(std::string_view name, std::span<const std::string_view> extensions) {
  if (!IsValidName(name)) {
    Log::Warning("Rejected resource name \"" + LogQuote(name, 48) + "\"");
    return std::nullopt;
  }
  std::string base = Path::Combine(rootPath(), name);
  for (std::string_view ext : extensions) {
    std::string candidate = base + std::string(ext);
    if (File::Exists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::Load(std::string_view name) {
  auto file = Locate(name, kTextExtensions);
  // Null stands for a rejected name, a missing file and a failed read alike.
  if (!file) return nullptr;
  auto bytes = File::TryReadAllBytes(*file);
  if (!bytes) return nullptr;
  return std::make_shared<TextAsset>(std::string(name), std::move(*bytes));
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  // The text as its asset would give it, read without the asset's bytes.
  auto file = Locate(name, kTextExtensions);
  if (!file) return std::nullopt;
  return File::TryReadAllText(*file);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
  auto asset = Load(name);
  if (!asset) return std::nullopt;
  return asset->bytes();
}

std::shared_ptr<ResourceRequest> Resources::LoadTextAsync(std::string_view name) {
  auto request = std::make_shared<ResourceRequest>(std::string(name));
  Engine* engine = Engine::TryCurrent();
  if (!engine) {
    request->Finish(Load(name));
    return request;
  }
  // The name is checked only when the load runs, so a rejected one warns in that later frame.
  request->requestedFrame = engine->frameCount();
  QueueOf(*engine).pending.push_back(request);
  return request;
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
  auto done = std::make_shared<AsyncOperation>();
  done->Complete();
  return done;
}

}  // namespace engine
