#pragma once
// Releases downloaded content when a trigger fires; the only trigger is the
// unloading of a scene. An operation marks its URL with Unload(mode, decide);
// when the mode's trigger fires, each marked URL's decision is asked, and an
// approved result is taken out of the downloader's results cache and released
// (a bundle is unloaded with its objects; a picture or packaged asset is
// dropped). Every mark is used once, released or not.
//
// Each set of the downloader has its own registry and trigger. Main thread.
//
// Deliberate choices: a mark made by an operation remembers the results cache
// of its own result type, so a texture marked for release is released even
// when an operation of another type was made after it (a registry that
// consulted only the cache of the type constructed last would silently keep
// the texture). OnUnloadObject still serves marks made through Observe
// without a remover. A decision or release that throws is logged and the walk
// goes on with the other marks.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/downloader/DownloaderTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace AsyncDownloader::detail {

template <class F>
class IUnloadContentTriggerT {
 public:
  using UnloadModeT = typename F::UnloadModeType;
  virtual ~IUnloadContentTriggerT() = default;
  virtual UnloadModeT Mode() const = 0;
  virtual void Trigger() = 0;
  virtual void Initialize(std::function<void(UnloadModeT)> callback) = 0;
};

// Fires OnSceneChange for every scene unloaded by the engine that was current
// when it was made.
template <class F>
class SceneChangeTriggerT final : public IUnloadContentTriggerT<F> {
 public:
  using UnloadModeT = typename F::UnloadModeType;

  SceneChangeTriggerT() {
    engine_ = engine::Engine::TryCurrent();
    if (!engine_) return;
    onUnloaded_ = engine::Delegate<engine::Scene&>([this](engine::Scene&) { Trigger(); });
    onShutdown_ = engine::Delegate<>([this] { engine_ = nullptr; });
    engine_->sceneUnloaded.Add(onUnloaded_);
    engine_->shuttingDown().Add(onShutdown_);
  }
  ~SceneChangeTriggerT() override {
    if (!engine_) return;
    engine_->sceneUnloaded.Remove(onUnloaded_);
    engine_->shuttingDown().Remove(onShutdown_);
  }
  SceneChangeTriggerT(const SceneChangeTriggerT&) = delete;
  SceneChangeTriggerT& operator=(const SceneChangeTriggerT&) = delete;

  UnloadModeT Mode() const override { return UnloadModeT::OnSceneChange; }
  void Trigger() override {
    if (callback) callback(UnloadModeT::OnSceneChange);
  }
  void Initialize(std::function<void(UnloadModeT)> cb) override { callback = std::move(cb); }

  std::function<void(UnloadModeT)> callback;

 private:
  engine::Engine* engine_ = nullptr;
  engine::Delegate<engine::Scene&> onUnloaded_;
  engine::Delegate<> onShutdown_;
};

template <class F>
class UnloadContentAsyncT {
 public:
  using UnloadModeT = typename F::UnloadModeType;
  using Decide = std::function<bool(const std::string& url)>;
  // Takes the URL's result out of a results cache; Kind::Nothing when absent.
  using Remover = std::function<UnloadedObject(const std::string& url)>;

  static UnloadContentAsyncT& GetInstance() {
    if (!instance) instance.reset(new UnloadContentAsyncT());
    return *instance;
  }

  // None marks nothing; a later mark of the same URL and mode replaces the
  // earlier one.
  void Observe(UnloadModeT mode, const std::string& url, Decide decide) { Observe(mode, url, std::move(decide), {}); }
  void Observe(UnloadModeT mode, const std::string& url, Decide decide, Remover remover) {
    if (mode == UnloadModeT::None) return;
    loadedObjects[mode][url] = Entry{std::move(decide), std::move(remover)};
  }

  const Remover& OnUnloadObject() const { return onUnloadObject_; }
  void set_OnUnloadObject(Remover remover) { onUnloadObject_ = std::move(remover); }

  // The release step of a trigger.
  void OnUnloadTriggered(UnloadModeT mode) {
    // Taken out first: a decision that marks again under this mode keeps its
    // new mark for the next firing.
    std::map<std::string, Entry> marks = std::move(loadedObjects[mode]);
    loadedObjects[mode].clear();
    for (auto& [url, entry] : marks) {
      try {
        if (!entry.decide || !entry.decide(url)) continue;
        const Remover& remover = entry.remover ? entry.remover : onUnloadObject_;
        if (!remover) continue;
        UnloadedObject released = remover(url);
        if (released.kind == UnloadedObject::Kind::Bundle && released.bundle) released.bundle->Unload(true);
        // A picture or packaged asset is freed when its last holder lets go.
      } catch (const std::exception& e) {
        engine::Log::Exception(e);
      }
    }
  }

  size_t ObservedCount(UnloadModeT mode) const {
    auto it = loadedObjects.find(mode);
    return it == loadedObjects.end() ? 0 : it->second.size();
  }
  const std::vector<std::unique_ptr<IUnloadContentTriggerT<F>>>& triggers() const { return triggers_; }

  static void ResetForTests() { instance.reset(); }

 private:
  struct Entry {
    Decide decide;
    Remover remover;
  };

  UnloadContentAsyncT() {
    triggers_.push_back(std::make_unique<SceneChangeTriggerT<F>>());
    for (int m = 0; m < F::kUnloadModeCount; ++m) loadedObjects[static_cast<UnloadModeT>(m)];
    for (auto& trigger : triggers_) trigger->Initialize([this](UnloadModeT mode) { OnUnloadTriggered(mode); });
  }

  std::vector<std::unique_ptr<IUnloadContentTriggerT<F>>> triggers_;
  std::map<UnloadModeT, std::map<std::string, Entry>> loadedObjects;
  Remover onUnloadObject_;

  static inline std::unique_ptr<UnloadContentAsyncT> instance;
};

}  // namespace AsyncDownloader::detail
