#include "engine/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/UiMarks.h"

namespace engine {

// ---------------------------------------------------------------------------
// Routine bookkeeping

enum class WaitPhase { Update, Fixed, EndOfFrame };

struct RoutineRecord {
  Ref<Behaviour> host;
  Routine routine;
  std::string name;
  detail::Wait wait;
  WaitPhase phase = WaitPhase::Update;
  double deadline = 0;  // scaled or real seconds, by wait kind
  int framesLeft = 0;
  int yieldFrame = 0;  // frame in which the current wait began
  std::shared_ptr<RoutineRecord> child;
  bool finished = false;
  bool stopRequested = false;
  bool running = false;
};

bool Coroutine::IsRunning() const { return record_ && !record_->finished; }

namespace {
// How many times a routine was filed to wait for each phase (never goes
// back): a pass of the fixed step or the frame's end with none filed since
// the last one has no routine to run (see RunRoutines).
std::array<uint64_t, 3> g_filedFor{};
}  // namespace

struct InvokeRecord {
  Ref<Behaviour> host;
  std::string name;
  float due = 0;  // float like the frame clock, so due and time compare exactly
  float repeat = -1;
  int addedFrame = 0;
  bool cancelled = false;
};

struct TimedDestroy {
  std::weak_ptr<Object> target;
  double due = 0;
};

struct SystemEntry {
  int id;
  FramePhase phase;
  int order;
  std::function<void()> fn;
  bool removed = false;
};

struct PrefabEntry {
  std::string name;
  std::function<GameObject*()> builder;
  Ref<GameObject> built;
};

struct SceneEntry {
  std::string name;
  SceneManager::Builder builder;
};

class SceneLoadOperation : public AsyncOperation {};

// The behaviours of one phase that are enabled on an active object (OnEnable
// delivered, no OnDisable since) and whose class overrides the phase's
// method, in the order they were added to their objects. A behaviour that is
// disabled, or whose object is hidden, is off the list until it is enabled
// again, and goes back in at its place.
struct PhaseList {
  struct Entry {
    std::uint64_t serial;  // the order the behaviour was added in
    Ref<Behaviour> ref;    // empty once it left during a pass (a hole)
  };
  std::vector<Entry> entries;
  // The positions of the passes walking the list (more than one when a
  // pass runs a frame of its own): an entry put in at or before a pass's
  // position moves that position on.
  std::vector<size_t*> cursors;
  size_t holes = 0;

  std::vector<Entry>::iterator Find(std::uint64_t serial) {
    return std::lower_bound(entries.begin(), entries.end(), serial,
                            [](const Entry& e, std::uint64_t s) { return e.serial < s; });
  }
  void Add(std::uint64_t serial, Behaviour* b) {
    auto it = Find(serial);
    if (it != entries.end() && it->serial == serial) {
      if (!it->ref) --holes;
      it->ref = Ref<Behaviour>(b);
      return;
    }
    const size_t at = static_cast<size_t>(it - entries.begin());
    entries.insert(it, Entry{serial, Ref<Behaviour>(b)});
    for (size_t* c : cursors)
      if (at <= *c) ++*c;
  }
  void Remove(std::uint64_t serial) {
    auto it = Find(serial);
    if (it == entries.end() || it->serial != serial || !it->ref) return;
    if (cursors.empty()) {
      entries.erase(it);
      return;
    }
    it->ref = Ref<Behaviour>();
    ++holes;
  }
  // Drops holes and entries whose behaviour is gone; not while a pass walks.
  void Sweep() {
    if (!cursors.empty()) return;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.ref; }), entries.end());
    holes = 0;
  }
};

struct Engine::Impl {
  // Update, LateUpdate, FixedUpdate (index as RunBehaviours' `which`).
  PhaseList phaseLists[3];
  // Every behaviour added to an object: the order it was added in, and the
  // phases its class overrides.
  struct Enrolment {
    std::uint64_t serial;
    unsigned phases;
  };
  std::unordered_map<const Behaviour*, Enrolment> enrolled;
  std::uint64_t nextSerial = 1;
  // Something was destroyed since the phase lists were last swept.
  bool destroyedSinceSweep = false;

  // A behaviour came into (OnEnable) or went out of (OnDisable) its running
  // state: onto or off the lists of the phases its class overrides.
  void SetLive(Behaviour* b, bool live) {
    auto it = enrolled.find(b);
    if (it == enrolled.end()) return;
    for (int which = 0; which < 3; ++which) {
      if (!(it->second.phases & (1u << which))) continue;
      if (live)
        phaseLists[which].Add(it->second.serial, b);
      else
        phaseLists[which].Remove(it->second.serial);
    }
  }
  std::vector<Ref<Behaviour>> startQueue;
  std::vector<std::shared_ptr<RoutineRecord>> routines;  // start order
  // At the start of the last pass over the routines of each phase: how many
  // had been filed for it; and at the start of the last pass of any phase,
  // the activity count (see RunRoutines).
  std::array<uint64_t, 3> filedAtPass{};
  uint64_t activityAtPass = 0;
  bool routinesPassed = false;
  std::vector<InvokeRecord> invokes;
  std::vector<std::weak_ptr<Object>> destroyQueue;
  std::vector<TimedDestroy> timedDestroys;
  std::vector<std::shared_ptr<Object>> graveyard;
  // The systems of each phase in the order they were added (the last list
  // holds any given a phase no frame runs).
  static constexpr size_t kPhaseLists = static_cast<size_t>(FramePhase::EndOfFrame) + 2;
  std::array<std::vector<std::shared_ptr<SystemEntry>>, kPhaseLists> systems;
  std::vector<std::shared_ptr<SystemEntry>>& SystemsOf(FramePhase phase) {
    const auto i = static_cast<size_t>(phase);
    return systems[i < kPhaseLists - 1 ? i : kPhaseLists - 1];
  }
  // Passes of RunSystems under way (one may run inside another), and the
  // entries removed while any runs (kept until the outermost ends, so a
  // function outlives its own call).
  int systemPasses = 0;
  std::vector<std::shared_ptr<SystemEntry>> retiredSystems;
  // What a pass of each list runs: the list as it stood after its last
  // change (systemChanges counts them), made again only after one, so the
  // frames of a level, whose systems stay as they are, copy nothing. A pass
  // walks the snapshot it began with; one made again while passes walk it
  // is made anew, the old one kept until the outermost pass ends.
  struct SystemSnapshot {
    std::vector<SystemEntry*> entries;
    int walkers = 0;
  };
  struct SnapshotSlot {
    std::unique_ptr<SystemSnapshot> snapshot;
    std::uint64_t made = 0;
  };
  std::array<SnapshotSlot, kPhaseLists> systemSnapshots;
  std::vector<std::unique_ptr<SystemSnapshot>> retiredSnapshots;
  std::uint64_t systemChanges = 0;
  // Once the outermost pass has ended.
  [[gnu::noinline]] void FreeRetiredSystems() {
    auto retired = std::move(retiredSystems);
    retiredSystems.clear();
    retiredSnapshots.clear();
  }
  int nextSystemId = 1;
  std::vector<SceneEntry> scenes;
  std::vector<PrefabEntry> prefabs;
  std::unique_ptr<Scene> assetScene;
  std::vector<Ref<GameObject>> deferredActivations;
  int nextSceneHandle = 1;
  float fixedAccumulator = 0;

  std::string pendingScene;
  std::shared_ptr<SceneLoadOperation> pendingOp;
  int pendingRequestFrame = 0;
  bool hasPendingScene = false;
};

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineOptions options) : impl_(std::make_unique<Impl>()), options_(std::move(options)) {
  if (g_current) throw std::logic_error("Only one Engine may exist at a time");
  clock_ = options_.clock ? options_.clock : std::make_shared<ManualClock>();
  time_.realtime = clock_->RealtimeSeconds();
  activeScene_ = std::make_unique<Scene>("", -1, impl_->nextSceneHandle++);
  persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, impl_->nextSceneHandle++);
  impl_->assetScene = std::make_unique<Scene>("Assets", -1, impl_->nextSceneHandle++);
  impl_->assetScene->loaded_ = false;  // prefab templates never wake
  static unsigned long long engines = 0;
  serial_ = ++engines;
  g_current = this;
}

Engine::~Engine() {
  Guarded(nullptr, [&] { shuttingDown_.Invoke(); });
  TearDownAll();
  impl_->routines.clear();
  impl_->graveyard.clear();
  // Services first, then the stand-ins that answer once they are gone; a
  // service that looks another up while it goes finds an empty entry.
  for (ServiceSlot& slot : slots_) slot.service.reset();
  for (ServiceSlot& slot : slots_) slot.standIn.reset();
  slots_.clear();
  g_current = nullptr;
}

bool Engine::IsStandInObject(const void* object) const {
  for (const ServiceSlot& slot : slots_)
    if (slot.standIn && slot.standIn.get() == object) return true;
  return false;
}

void Engine::NoteReplacement(std::type_index type) {
  replacements_.push_back(ServiceReplacement{type, TypeNameOf(type)});
}

std::string TypeNameOf(const std::type_info& type) { return TypeNameOf(std::type_index(type)); }

std::string TypeNameOf(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return out;
}

namespace {

// True the first time `key` (what was looked for, by address) misses at the
// caller's place in this run.
bool FirstMissingLookup(const void* key, const engine::SourceLocation& caller) {
  struct Notes {
    std::mutex mutex;
    unsigned long long engine = 0;
    std::set<std::tuple<const void*, const char*, unsigned>> seen;
  };
  // Never destroyed: a lookup may come while statics are torn down.
  static Notes* const notes = new Notes();
  const Engine* e = Engine::TryCurrent();
  const unsigned long long serial = e ? e->serial() : 0;
  const std::lock_guard<std::mutex> lock(notes->mutex);
  if (serial != notes->engine) {
    notes->engine = serial;
    notes->seen.clear();
  }
  return notes->seen.emplace(key, caller.file_name(), caller.line()).second;
}

void LogMissingLookup(std::string_view what, const engine::SourceLocation& caller) {
  Log::Info(std::string(what) + " was looked up and nothing answered, in " + caller.function_name() + " (" +
            caller.file_name() + ":" + std::to_string(caller.line()) + ")");
}

}  // namespace

void NoteMissingLookup(std::string_view what, const engine::SourceLocation& caller) {
  if (FirstMissingLookup(what.data(), caller)) LogMissingLookup(what, caller);
}

void NoteMissingLookup(const std::type_info& type, const engine::SourceLocation& caller) {
  if (FirstMissingLookup(&type, caller)) LogMissingLookup(TypeNameOf(type), caller);
}

bool Engine::RemoveServiceIfOwn(int slot, const void* instance) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return false;
  std::shared_ptr<void>& service = slots_[static_cast<size_t>(slot)].service;
  if (!service || service.get() != instance) return false;
  service.reset();
  return true;
}

int NextServiceSlot() {
  static std::atomic<int> next{0};
  return next++;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("No Engine exists");
  return *g_current;
}
Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------------------
// Frame

void Engine::Step(float unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  inFrame_ = true;
  clock_->OnFrame(unscaledDelta);
  time_.frameCount += 1;
  time_.unscaledDeltaTime = unscaledDelta;
  time_.deltaTime = unscaledDelta * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDelta;
  time_.realtime = clock_->RealtimeSeconds();

  RunSystems(FramePhase::EarlyUpdate);

  impl_->fixedAccumulator += std::min(time_.deltaTime, time_.maximumDeltaTime);
  while (time_.fixedDeltaTime > 0 && impl_->fixedAccumulator >= time_.fixedDeltaTime) {
    impl_->fixedAccumulator -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    RunBehaviours(2);
    RunRoutines(1);
    RunSystems(FramePhase::FixedUpdate);
    time_.inFixedStep = false;
  }

  RunSystems(FramePhase::Input);
  RunStarts();
  RunSystems(FramePhase::Update);
  RunBehaviours(0);
  RunRoutines(0);
  RunInvokes();
  RunSystems(FramePhase::PreLateUpdate);
  RunBehaviours(1);
  RunSystems(FramePhase::PostLateUpdate);
  RunSystems(FramePhase::Render);
  RunRoutines(2);
  RunSystems(FramePhase::EndOfFrame);
  ProcessDestroys();
  ProcessSceneSwitch();
  impl_->graveyard.clear();
  inFrame_ = false;
}

void Engine::StepFrames(int n, float delta) {
  for (int i = 0; i < n; ++i) Step(delta);
}

void Engine::StepSeconds(float seconds, float delta) {
  if (delta <= 0) return;
  float start = time_.unscaledTime;
  while (time_.unscaledTime - start < seconds - 1e-6f) Step(delta);
}

int Engine::AddSystem(FramePhase phase, int order, std::function<void()> fn) {
  int id = impl_->nextSystemId++;
  auto& list = impl_->SystemsOf(phase);
  ++impl_->systemChanges;
  // After every system of the same or a lower order.
  const auto at = std::find_if(list.begin(), list.end(), [order](const auto& e) { return e->order > order; });
  list.insert(at, std::make_shared<SystemEntry>(SystemEntry{id, phase, order, std::move(fn)}));
  return id;
}

void Engine::RemoveSystem(int id) {
  ++impl_->systemChanges;
  for (auto& s : impl_->systems) {
    for (auto& e : s)
      if (e->id == id) {
        e->removed = true;
        if (impl_->systemPasses > 0) impl_->retiredSystems.push_back(e);
      }
    s.erase(std::remove_if(s.begin(), s.end(), [id](auto& e) { return e->id == id; }), s.end());
  }
}

void Engine::RunSystems(FramePhase phase) {
  // A snapshot: a system may add or remove systems (itself too, while it
  // runs: a removed entry is retired, not freed, until the outermost pass
  // ends); one added during the pass waits for the next, one removed during
  // the pass does not run.
  Impl& im = *impl_;
  const std::vector<std::shared_ptr<SystemEntry>>& list = im.SystemsOf(phase);
  Impl::SnapshotSlot& slot = im.systemSnapshots[static_cast<size_t>(&list - im.systems.data())];
  if (!slot.snapshot || slot.made != im.systemChanges) {
    if (slot.snapshot && slot.snapshot->walkers > 0) im.retiredSnapshots.push_back(std::move(slot.snapshot));
    if (!slot.snapshot) slot.snapshot = std::make_unique<Impl::SystemSnapshot>();
    slot.snapshot->entries.clear();
    for (const auto& s : list) slot.snapshot->entries.push_back(s.get());
    slot.made = im.systemChanges;
  }
  Impl::SystemSnapshot* walked = slot.snapshot.get();
  ++walked->walkers;
  ++im.systemPasses;
  struct PassEnd {
    Impl& im;
    Impl::SystemSnapshot* walked;
    ~PassEnd() {
      --walked->walkers;
      if (--im.systemPasses == 0 && (!im.retiredSystems.empty() || !im.retiredSnapshots.empty()))
        im.FreeRetiredSystems();
    }
  } passEnd{im, walked};
  for (SystemEntry* s : walked->entries)
    if (!s->removed) Guarded(nullptr, s->fn);
}

void Engine::RunStarts() {
  auto queue = std::move(impl_->startQueue);
  impl_->startQueue.clear();
  for (auto& ref : queue) {
    Behaviour* b = ref.get();
    if (!b) continue;
    b->startQueued_ = false;
    if (b->started_ || b->pendingDestroy() || !b->enableState_) continue;
    b->started_ = true;
    Guarded(b, [&] { b->Start(); });
  }
}

// which: 0 Update, 1 LateUpdate, 2 FixedUpdate
void Engine::RunBehaviours(int which) {
  PhaseList& list = impl_->phaseLists[which];
  if (list.holes > 0) list.Sweep();
  // Ones added to their objects during the pass wait for next frame.
  const std::uint64_t limit = impl_->nextSerial;
  size_t i = 0;
  list.cursors.push_back(&i);
  struct PassEnd {
    PhaseList& list;
    ~PassEnd() { list.cursors.pop_back(); }
  } passEnd{list};
  for (; i < list.entries.size() && list.entries[i].serial < limit; ++i) {
    Behaviour* b = list.entries[i].ref.get();
    // Objects queued for destruction still update in this frame.
    if (!b || !b->started_ || !b->enableState_) continue;
    Guarded(b, [&] {
      if (which == 0)
        b->Update();
      else if (which == 1)
        b->LateUpdate();
      else
        b->FixedUpdate();
    });
  }
}

// ---------------------------------------------------------------------------
// Life cycle

void Engine::OnComponentAdded(Component& c) {
  auto* b = c.AsBehaviour();
  if (!b) return;
  impl_->enrolled[b] = Impl::Enrolment{impl_->nextSerial++, b->PhasesOverridden()};
  GameObject* go = c.gameObject_;
  if (!go->activeInHierarchy()) return;
  if (constructing()) {
    impl_->deferredActivations.emplace_back(go);
    return;
  }
  // Awake, then OnEnable, inside AddComponent.
  b->awoken_ = true;
  Guarded(b, [&] { b->Awake(); });
  if (b->alive() && b->enabled_ && !b->pendingDestroy() && go->activeInHierarchy() && !go->pendingDestroy() &&
      !b->enableState_) {
    b->enableState_ = true;
    impl_->SetLive(b, true);
    Guarded(b, [&] { b->OnEnable(); });
    if (!b->started_ && !b->startQueued_) {
      b->startQueued_ = true;
      impl_->startQueue.emplace_back(b);
    }
  }
}

void Engine::OnActivated(GameObject& go) {
  if (constructing()) {
    impl_->deferredActivations.emplace_back(&go);
    return;
  }
  // Held by handle (a callback may destroy the others), in a list of the
  // right size: most objects hold none, and the ones that do one or two.
  const std::vector<void*>& found = go.Lookup(typeid(Behaviour), &GameObject::CastTo<Behaviour>);
  if (found.empty()) return;
  std::vector<Ref<Behaviour>> list;
  list.reserve(found.size());
  for (void* p : found) list.emplace_back(static_cast<Behaviour*>(p));
  for (auto& ref : list) {
    Behaviour* b = ref.get();
    if (!b || !go.activeInHierarchy() || go.pendingDestroy()) continue;
    if (!b->awoken_) {
      b->awoken_ = true;
      Guarded(b, [&] { b->Awake(); });
    }
    if (!b->alive() || b->pendingDestroy() || go.pendingDestroy() || !go.activeInHierarchy()) continue;
    if (b->enabled_ && !b->enableState_) {
      b->enableState_ = true;
      impl_->SetLive(b, true);
      Guarded(b, [&] { b->OnEnable(); });
      if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        impl_->startQueue.emplace_back(b);
      }
    }
  }
}

void Engine::OnDeactivated(GameObject& go) {
  // As OnActivated's list: made at the behaviours' number, none without any.
  const std::vector<void*>& found = go.Lookup(typeid(Behaviour), &GameObject::CastTo<Behaviour>);
  if (found.empty()) return;
  std::vector<Ref<Behaviour>> list;
  list.reserve(found.size());
  for (void* p : found) list.emplace_back(static_cast<Behaviour*>(p));
  for (auto& ref : list) {
    Behaviour* b = ref.get();
    if (!b) continue;
    if (b->enableState_) {
      b->enableState_ = false;
      impl_->SetLive(b, false);
      Guarded(b, [&] { b->OnDisable(); });
    }
    // Deactivating the host ends its routines for good.
    StopAllRoutines(b);
  }
}

void Engine::OnBehaviourEnabledChanged(Behaviour& b) {
  GameObject* go = b.gameObject_;
  if (!go || !b.awoken_ || !go->activeInHierarchy() || b.pendingDestroy()) return;
  if (b.enabled_ && !b.enableState_) {
    b.enableState_ = true;
    impl_->SetLive(&b, true);
    Guarded(&b, [&] { b.OnEnable(); });
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      impl_->startQueue.emplace_back(&b);
    }
  } else if (!b.enabled_ && b.enableState_) {
    b.enableState_ = false;
    impl_->SetLive(&b, false);
    Guarded(&b, [&] { b.OnDisable(); });
  }
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
  if (constructionDepth_ == 0) return;
  if (--constructionDepth_ > 0) return;
  // Wake in creation order what became active while the scope was open.
  while (!impl_->deferredActivations.empty()) {
    auto list = std::move(impl_->deferredActivations);
    impl_->deferredActivations.clear();
    for (auto& ref : list)
      if (GameObject* g = ref.get(); g && g->activeInHierarchy()) OnActivated(*g);
  }
}

// ---------------------------------------------------------------------------
// Scenes and roots

std::vector<Scene*> Engine::loadedScenes() { return {activeScene_.get(), persistentScene_.get()}; }

void Engine::AdoptRoot(std::shared_ptr<GameObject> go, Scene* scene) {
  if (!scene) scene = assetDepth_ > 0 ? impl_->assetScene.get() : activeScene_.get();
  go->scene_ = scene;
  go->transform_->parent_ = nullptr;
  scene->roots_.push_back(std::move(go));
}

std::shared_ptr<GameObject> Engine::DetachRoot(GameObject* go) {
  for (Scene* s : {activeScene_.get(), persistentScene_.get(), impl_->assetScene.get()}) {
    auto& roots = s->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == go; });
    if (it != roots.end()) {
      auto keep = *it;
      roots.erase(it);
      return keep;
    }
  }
  return nullptr;
}

void Engine::MarkPersistent(GameObject* go) {
  if (!go || !go->alive()) return;
  if (go->parentObject()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  if (go->scene_ == persistentScene_.get()) return;
  auto keep = DetachRoot(go);
  if (keep) AdoptRoot(std::move(keep), persistentScene_.get());
}

void Engine::RegisterScene(std::string name, SceneManager::Builder b) {
  for (auto& s : impl_->scenes)
    if (s.name == name) {
      s.builder = std::move(b);
      return;
    }
  impl_->scenes.push_back({std::move(name), std::move(b)});
}

bool Engine::HasScene(std::string_view name) const {
  return std::any_of(impl_->scenes.begin(), impl_->scenes.end(), [&](auto& s) { return s.name == name; });
}

AsyncOperationPtr Engine::RequestSceneLoad(std::string_view name, bool async) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has not "
               "been loaded.");
    return nullptr;
  }
  impl_->pendingScene = std::string(name);
  impl_->pendingOp = std::make_shared<SceneLoadOperation>();
  impl_->pendingRequestFrame = time_.frameCount;
  impl_->hasPendingScene = true;
  if (!async) impl_->pendingRequestFrame = -1;  // switch at the end of this frame
  return impl_->pendingOp;
}

void Engine::ProcessSceneSwitch() {
  if (!impl_->hasPendingScene) return;
  auto op = impl_->pendingOp;
  // An asynchronous load shows progress for a frame before it switches.
  if (impl_->pendingRequestFrame >= 0 && impl_->pendingRequestFrame == time_.frameCount) {
    op->SetProgress(0.9f);
    return;
  }
  op->SetProgress(0.9f);
  if (!op->allowSceneActivation) return;
  impl_->hasPendingScene = false;
  std::string name = impl_->pendingScene;
  auto entry = std::find_if(impl_->scenes.begin(), impl_->scenes.end(), [&](auto& s) { return s.name == name; });
  int buildIndex = static_cast<int>(entry - impl_->scenes.begin());
  auto builder = entry->builder;

  std::unique_ptr<Scene> old = std::move(activeScene_);
  activeScene_ = std::make_unique<Scene>(name, buildIndex, impl_->nextSceneHandle++);
  // Tear down the old scene's objects; persistent ones stay.
  for (auto& root : std::vector<std::shared_ptr<GameObject>>(old->roots_)) DestroyNow(root.get());
  ProcessDestroys();
  old->loaded_ = false;
  Guarded(nullptr, [&] { sceneUnloaded.Invoke(*old); });

  BeginConstruction();
  Guarded(nullptr, [&] {
    if (builder) builder();
  });
  EndConstruction();
  Guarded(nullptr, [&] { activeSceneChanged.Invoke(*old, *activeScene_); });
  Guarded(nullptr, [&] { sceneLoaded.Invoke(*activeScene_, LoadSceneMode::Single); });
  op->Complete();
  // Objects destroyed during the load must not outlive this frame's graveyard.
  ProcessDestroys();
}

void Engine::RegisterPrefab(std::string name, std::function<GameObject*()> builder) {
  for (auto& p : impl_->prefabs)
    if (p.name == name) {
      p.builder = std::move(builder);
      p.built = nullptr;
      return;
    }
  impl_->prefabs.push_back({std::move(name), std::move(builder), nullptr});
}

bool Engine::HasPrefab(std::string_view name) const {
  return std::any_of(impl_->prefabs.begin(), impl_->prefabs.end(), [&](const auto& p) { return p.name == name; });
}

GameObject* Engine::PrefabTemplate(std::string_view name) {
  auto it = std::find_if(impl_->prefabs.begin(), impl_->prefabs.end(), [&](auto& p) { return p.name == name; });
  if (it == impl_->prefabs.end()) return nullptr;
  if (!it->built) {
    ++assetDepth_;
    GameObject* g = nullptr;
    Guarded(nullptr, [&] { g = it->builder ? it->builder() : nullptr; });
    --assetDepth_;
    it->built = g;
  }
  return it->built.get();
}

std::vector<GameObject*> AllSceneObjects(bool includeInactive) {
  std::vector<GameObject*> out;
  for (Scene* s : Engine::Current().loadedScenes())
    for (GameObject* root : s->GetRootGameObjects())
      root->WalkDepthFirst(includeInactive, [&](const GameObject& g) {
        out.push_back(const_cast<GameObject*>(&g));
        return true;
      });
  return out;
}

// ---------------------------------------------------------------------------
// Destruction

void Engine::QueueDestroy(Object* o, float delay) {
  if (!o || !o->alive()) return;
  if (delay > 0) {
    impl_->timedDestroys.push_back({o->weak_from_this(), static_cast<double>(time_.time + delay)});
    return;
  }
  if (o->pendingDestroy_) return;
  if (o->AsTransform()) {
    Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
    return;
  }
  o->pendingDestroy_ = true;
  if (auto* go = o->AsGameObject()) {
    go->WalkDepthFirst(true, [](const GameObject& g) {
      const_cast<GameObject&>(g).pendingDestroy_ = true;
      return true;
    });
  }
  impl_->destroyQueue.push_back(o->weak_from_this());
}

void Engine::ProcessDestroys() {
  // Timed destroys that came due.
  if (!impl_->timedDestroys.empty()) {
    auto timed = std::move(impl_->timedDestroys);
    impl_->timedDestroys.clear();
    for (auto& t : timed) {
      auto s = t.target.lock();
      if (!s || !s->alive()) continue;
      if (t.due <= time_.time)
        QueueDestroy(s.get(), 0);
      else
        impl_->timedDestroys.push_back(t);
    }
  }
  // OnDestroy may destroy more: loop until the queue is empty.
  while (!impl_->destroyQueue.empty()) {
    auto queue = std::move(impl_->destroyQueue);
    impl_->destroyQueue.clear();
    for (auto& w : queue)
      if (auto s = w.lock(); s && s->alive()) DestroyNow(s.get());
  }
  // Only a destroy can leave a dead entry behind.
  if (impl_->destroyedSinceSweep) {
    impl_->destroyedSinceSweep = false;
    for (auto& list : impl_->phaseLists) list.Sweep();
  }
}

void Engine::DestroyNow(Object* o) {
  if (!o || !o->alive()) return;
  if (auto* go = o->AsGameObject()) {
    std::vector<GameObject*> subtree;
    go->WalkDepthFirst(true, [&](const GameObject& g) {
      subtree.push_back(const_cast<GameObject*>(&g));
      return true;
    });
    for (GameObject* g : subtree) g->pendingDestroy_ = true;
    // OnDisable for what was running, then OnDestroy for what woke. Each
    // object's list is copied (a callback may add or remove components) only
    // when it holds a behaviour to call: most objects of a scene hold none.
    auto running = [](const std::shared_ptr<Component>& c) {
      const Behaviour* b = c->AsBehaviour();
      return b && b->enableState_;
    };
    auto behaviour = [](const std::shared_ptr<Component>& c) { return c->AsBehaviour() != nullptr; };
    // One object's list at a time, in room kept from one object to the next.
    std::vector<std::shared_ptr<Component>> held;
    for (GameObject* g : subtree) {
      if (std::none_of(g->components_.begin(), g->components_.end(), running)) continue;
      held.assign(g->components_.begin(), g->components_.end());
      for (auto& c : held)
        if (auto* b = c->AsBehaviour(); b && b->enableState_) {
          b->enableState_ = false;
          impl_->SetLive(b, false);
          Guarded(b, [&] { b->OnDisable(); });
        }
    }
    // The hosts of the routines under way, looked up once for the subtree
    // where each of its behaviours looked through every routine. A routine
    // started meanwhile (by an OnDestroy) or one whose host is gone sends
    // each behaviour through StopAllRoutines as before.
    const size_t routinesBefore = impl_->routines.size();
    std::vector<const Behaviour*> hosts;
    bool hostless = false;
    for (const auto& rec : impl_->routines) {
      if (rec->finished) continue;
      if (const Behaviour* host = rec->host.get())
        hosts.push_back(host);
      else
        hostless = true;
    }
    std::sort(hosts.begin(), hosts.end());
    auto mayRunRoutines = [&](const Behaviour* b) {
      return hostless || impl_->routines.size() != routinesBefore || std::binary_search(hosts.begin(), hosts.end(), b);
    };
    for (GameObject* g : subtree) {
      if (std::none_of(g->components_.begin(), g->components_.end(), behaviour)) continue;
      held.assign(g->components_.begin(), g->components_.end());
      for (auto& c : held)
        if (auto* b = c->AsBehaviour()) {
          if (mayRunRoutines(b)) StopAllRoutines(b);
          CancelInvokes(b, {}, true);
          if (b->awoken_ && c->alive()) Guarded(b, [&] { b->OnDestroy(); });
        }
    }
    NoteActivityChange();
    // Each object's own look-ups go; the marks and counts the UI reads are
    // the subtree's once: the top's mark covers everything below it, and the
    // counts are the run's, so an object at a time would only repeat them.
    bool uiWatched = false;
    for (GameObject* g : subtree) {
      g->destroyed_ = true;
      g->activeInHierarchy_ = false;
      for (auto& c : g->components_) {
        c->destroyed_ = true;
        if (auto* b = c->AsBehaviour()) impl_->enrolled.erase(b);
      }
      g->lookups_.clear();
      g->componentsStamp_ = NextChangeStamp();
      uiWatched = uiWatched || (g->transform_ && g->transform_->uiWatched());
    }
    go->ComponentsChanged();
    if (uiWatched) NoteUiStructureChange();
    impl_->destroyedSinceSweep = true;
    // Out of the hierarchy; kept in the graveyard until the frame ends so no
    // pointer taken earlier in this frame dangles.
    std::shared_ptr<GameObject> keep;
    if (Transform* parent = go->transform_->parent_) {
      auto& list = parent->children_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& g) { return g.get() == go; });
      if (it != list.end()) {
        keep = *it;
        list.erase(it);
        parent->NoteTreeChange();
      }
    } else {
      keep = DetachRoot(go);
    }
    if (keep) impl_->graveyard.push_back(std::move(keep));
    return;
  }
  auto* c = o->AsComponent();
  if (!c) {
    o->destroyed_ = true;
    NoteActivityChange();
    return;
  }
  if (c->AsTransform()) {
    Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
    return;
  }
  c->pendingDestroy_ = true;
  if (auto* b = c->AsBehaviour()) {
    if (b->enableState_) {
      b->enableState_ = false;
      impl_->SetLive(b, false);
      Guarded(b, [&] { b->OnDisable(); });
    }
    StopAllRoutines(b);
    CancelInvokes(b, {}, true);
    if (b->awoken_) Guarded(b, [&] { b->OnDestroy(); });
  }
  c->destroyed_ = true;
  NoteActivityChange();
  if (auto* b = c->AsBehaviour()) impl_->enrolled.erase(b);
  impl_->destroyedSinceSweep = true;
  if (GameObject* go = c->gameObject_) {
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& x) { return x.get() == c; });
    if (it != list.end()) {
      impl_->graveyard.push_back(*it);
      list.erase(it);
    }
    go->ComponentsChanged();
  }
}

void Engine::TearDownAll() {
  for (Scene* s : {activeScene_.get(), persistentScene_.get(), impl_->assetScene.get()}) {
    if (!s) continue;
    for (auto& root : std::vector<std::shared_ptr<GameObject>>(s->roots_)) DestroyNow(root.get());
  }
  ProcessDestroys();
  impl_->graveyard.clear();
}

// ---------------------------------------------------------------------------
// Application life cycle

static std::vector<Behaviour*> activeBehaviours(Engine& e) {
  std::vector<Behaviour*> out;
  for (GameObject* g : AllSceneObjects(false))
    for (auto* b : g->GetComponents<Behaviour>())
      if (b->awoken()) out.push_back(b);
  (void)e;
  return out;
}

void Engine::SetFocus(bool focused) {
  for (Behaviour* b : activeBehaviours(*this)) {
    Ref<Behaviour> r(b);
    if (r) Guarded(b, [&] { b->OnApplicationFocus(focused); });
  }
}

void Engine::SetPaused(bool paused) {
  for (Behaviour* b : activeBehaviours(*this)) {
    Ref<Behaviour> r(b);
    if (r) Guarded(b, [&] { b->OnApplicationPause(paused); });
  }
}

void Engine::Quit() {
  quitRequested_ = true;
  for (Behaviour* b : activeBehaviours(*this)) {
    Ref<Behaviour> r(b);
    if (r) Guarded(b, [&] { b->OnApplicationQuit(); });
  }
  TearDownAll();
}

// ---------------------------------------------------------------------------
// Routines

namespace {
bool satisfied(RoutineRecord& r, const TimeState& t, double realtime, WaitPhase phase) {
  if (r.phase != phase) return false;
  return std::visit(
      [&](auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, detail::WaitNone> || std::is_same_v<W, std::nullptr_t>) {
          return t.frameCount > r.yieldFrame;
        } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
          return t.frameCount > r.yieldFrame && t.time >= r.deadline;
        } else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) {
          return t.frameCount > r.yieldFrame && realtime >= r.deadline;
        } else if constexpr (std::is_same_v<W, WaitForEndOfFrame>) {
          return true;
        } else if constexpr (std::is_same_v<W, WaitForFixedUpdate>) {
          return true;
        } else if constexpr (std::is_same_v<W, WaitForFrames>) {
          return t.frameCount - r.yieldFrame >= std::max(1, w.frames);
        } else if constexpr (std::is_same_v<W, WaitUntil>) {
          return t.frameCount > r.yieldFrame && (!w.predicate || w.predicate());
        } else if constexpr (std::is_same_v<W, WaitWhile>) {
          return t.frameCount > r.yieldFrame && (!w.predicate || !w.predicate());
        } else if constexpr (std::is_same_v<W, Coroutine>) {
          return t.frameCount > r.yieldFrame && !w.IsRunning();
        } else if constexpr (std::is_same_v<W, AsyncOperationPtr>) {
          return t.frameCount > r.yieldFrame && (!w || w->isDone());
        } else if constexpr (std::is_same_v<W, std::shared_ptr<CustomYieldInstruction>>) {
          return t.frameCount > r.yieldFrame && (!w || !w->keepWaiting());
        } else {
          // A nested routine: the child record runs it.
          return t.frameCount > r.yieldFrame && (!r.child || r.child->finished);
        }
      },
      r.wait);
}
}  // namespace

// Runs one step of a routine and files what it waits for next.
static void stepRoutine(Engine& engine, const std::shared_ptr<RoutineRecord>& rec);

static void finishRoutine(RoutineRecord& rec) {
  rec.finished = true;
  if (rec.child && !rec.child->finished) {
    rec.child->stopRequested = true;
    if (!rec.child->running) finishRoutine(*rec.child);
  }
  rec.child.reset();
  rec.wait = detail::WaitNone{};
  rec.routine.reset();  // destroys the frame: locals' destructors run here
}

static void stepRoutine(Engine& engine, const std::shared_ptr<RoutineRecord>& rec) {
  if (rec->finished) return;
  rec->running = true;
  bool alive = false;
  try {
    alive = rec->routine.Resume();
  } catch (...) {
    rec->routine.promise().error = std::current_exception();
  }
  rec->running = false;
  std::exception_ptr error = rec->routine.valid() ? rec->routine.promise().error : nullptr;
  if (error) {
    Behaviour* host = rec->host.get();
    Log::Exception(error, host ? host->name() : std::string_view{});
    finishRoutine(*rec);
    return;
  }
  if (!alive || rec->stopRequested) {
    finishRoutine(*rec);
    return;
  }
  TimeState& t = engine.time();
  rec->wait = std::move(rec->routine.promise().wait);
  rec->routine.promise().wait = detail::WaitNone{};
  rec->yieldFrame = t.frameCount;
  rec->phase = WaitPhase::Update;
  if (auto* s = std::get_if<WaitForSeconds>(&rec->wait)) {
    rec->deadline = static_cast<double>(t.time + s->seconds);
  } else if (auto* rs = std::get_if<WaitForSecondsRealtime>(&rec->wait)) {
    rec->deadline = engine.clock().RealtimeSeconds() + rs->seconds;
  } else if (std::holds_alternative<WaitForEndOfFrame>(rec->wait)) {
    rec->phase = WaitPhase::EndOfFrame;
    ++g_filedFor[static_cast<size_t>(WaitPhase::EndOfFrame)];
  } else if (std::holds_alternative<WaitForFixedUpdate>(rec->wait)) {
    rec->phase = WaitPhase::Fixed;
    ++g_filedFor[static_cast<size_t>(WaitPhase::Fixed)];
  } else if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&rec->wait)) {
    Behaviour* host = rec->host.get();
    Coroutine c = host ? engine.StartRoutine(host, std::move(**nested), {}) : Coroutine{};
    rec->child = c.record();
    rec->wait = c;
  }
}

Coroutine Engine::StartRoutine(Behaviour* host, Routine routine, std::string name) {
  if (!host || !host->alive()) return {};
  if (!routine.valid()) return {};
  if (!host->gameObject_ || !host->gameObject_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" + host->name() + "' is inactive!");
    return {};
  }
  auto rec = std::make_shared<RoutineRecord>();
  rec->host = host;
  rec->routine = std::move(routine);
  rec->name = std::move(name);
  impl_->routines.push_back(rec);
  stepRoutine(*this, rec);
  return Coroutine(rec);
}

void Engine::RunRoutines(int phase) {
  WaitPhase p = phase == 0 ? WaitPhase::Update : (phase == 1 ? WaitPhase::Fixed : WaitPhase::EndOfFrame);
  // A fixed step's or the frame end's wait always holds, so the last pass of
  // that phase ran every routine filed for it before it began. With none
  // filed since, and nothing destroyed, shown, hidden, enabled or disabled
  // since the last pass of any phase began (that pass finished every routine
  // whose host had gone), this pass would find nothing to do.
  const auto pi = static_cast<size_t>(p);
  if (p != WaitPhase::Update && impl_->routinesPassed && g_filedFor[pi] == impl_->filedAtPass[pi] &&
      ActivityChangeCount() == impl_->activityAtPass)
    return;
  impl_->filedAtPass[pi] = g_filedFor[pi];
  impl_->activityAtPass = ActivityChangeCount();
  impl_->routinesPassed = true;
  double realtime = clock_->RealtimeSeconds();
  size_t count = impl_->routines.size();  // routines started during the pass wait for next frame
  for (size_t i = 0; i < count && i < impl_->routines.size(); ++i) {
    // The list owns its records until the sweep below, so one is looked at
    // in place; the list may grow under a wait's test or a step.
    RoutineRecord& rec = *impl_->routines[i];
    if (rec.finished || rec.running) continue;
    if (!rec.host) {
      finishRoutine(rec);
      continue;
    }
    if (!satisfied(rec, time_, realtime, p)) continue;
    // Ones waiting on a nested routine resume as soon as it finished.
    stepRoutine(*this, std::shared_ptr<RoutineRecord>(impl_->routines[i]));
  }
  auto& r = impl_->routines;
  r.erase(std::remove_if(r.begin(), r.end(), [](auto& x) { return x->finished; }), r.end());
}

void Engine::StopRoutine(const Coroutine& c) {
  auto& rec = c.record();
  if (!rec || rec->finished) return;
  rec->stopRequested = true;
  if (!rec->running) finishRoutine(*rec);
}

void Engine::StopRoutines(Behaviour* host, std::string_view name) {
  for (auto& rec : std::vector<std::shared_ptr<RoutineRecord>>(impl_->routines))
    if (!rec->finished && rec->host.get() == host && !rec->name.empty() && rec->name == name)
      StopRoutine(Coroutine(rec));
}

void Engine::StopAllRoutines(Behaviour* host) {
  const auto stops = [host](const std::shared_ptr<RoutineRecord>& rec) {
    return !rec->finished && (rec->host.get() == host || !rec->host);
  };
  // Called for every behaviour a scene tears down, most of which run none:
  // look before copying the list (a copy counts each record's owners up and
  // down again).
  const std::vector<std::shared_ptr<RoutineRecord>>& routines = impl_->routines;
  if (std::none_of(routines.begin(), routines.end(), stops)) return;
  for (auto& rec : std::vector<std::shared_ptr<RoutineRecord>>(routines))
    if (stops(rec)) StopRoutine(Coroutine(rec));
}

size_t Engine::runningRoutineCount() const {
  return static_cast<size_t>(
      std::count_if(impl_->routines.begin(), impl_->routines.end(), [](auto& r) { return !r->finished; }));
}

// ---------------------------------------------------------------------------
// Invokes

void Engine::AddInvoke(Behaviour* host, std::string name, float delay, float repeat) {
  if (!host || !host->alive()) return;
  InvokeRecord r;
  r.host = host;
  r.name = std::move(name);
  r.due = time_.time + std::max(0.0f, delay);
  r.repeat = repeat;
  r.addedFrame = time_.frameCount;
  impl_->invokes.push_back(std::move(r));
}

bool Engine::HasInvoke(const Behaviour* host, std::string_view name) const {
  return std::any_of(impl_->invokes.begin(), impl_->invokes.end(), [&](const InvokeRecord& r) {
    return !r.cancelled && r.host.get() == host && (name.empty() || r.name == name);
  });
}

void Engine::CancelInvokes(Behaviour* host, std::string_view name, bool all) {
  for (auto& r : impl_->invokes)
    if (r.host.get() == host && (all || r.name == name)) r.cancelled = true;
}

void Engine::RunInvokes() {
  size_t count = impl_->invokes.size();
  for (size_t i = 0; i < count && i < impl_->invokes.size(); ++i) {
    InvokeRecord& r = impl_->invokes[i];
    if (r.cancelled) continue;
    Behaviour* host = r.host.get();
    if (!host) {
      r.cancelled = true;
      continue;
    }
    if (r.addedFrame >= time_.frameCount || r.due > time_.time) continue;
    if (r.repeat > 0) {
      r.due += r.repeat;
    } else {
      r.cancelled = true;
    }
    std::string name = r.name;  // the record may move if the call adds invokes
    Guarded(host, [&] {
      if (!MethodRegistry::Call(host, name))
        Log::Warning("Trying to Invoke method: " + std::string(host->TypeName()) + "." + name + " couldn't be called.");
    });
  }
  auto& v = impl_->invokes;
  v.erase(std::remove_if(v.begin(), v.end(), [](auto& r) { return r.cancelled; }), v.end());
}

// ---------------------------------------------------------------------------
// Free object functions

// Only the component copies themselves are recorded: references the engine
// moves while it adds the copies (its own lists growing) must not be taken
// for references into the copied tree.
static std::shared_ptr<Component> cloneRecorded(const Component& c, detail::CloneContext& ctx) {
  detail::CloneContext* previous = detail::CloneContext::current();
  detail::CloneContext::current() = &ctx;
  try {
    auto copy = c.Clone();
    detail::CloneContext::current() = previous;
    return copy;
  } catch (...) {
    detail::CloneContext::current() = previous;
    throw;
  }
}

static void cloneInto(const GameObject& src, GameObject& dst, std::vector<std::pair<Object*, Object*>>& map,
                      detail::CloneContext& ctx) {
  map.emplace_back(const_cast<GameObject*>(&src), &dst);
  // The transform is made by Create; copy its pose.
  Transform* st = src.transform();
  Transform* dt = dst.transform();
  dt->set_localPosition(st->localPosition());
  dt->set_localRotation(st->localRotation());
  dt->set_localScale(st->localScale());
  map.emplace_back(st, dt);
  dst.set_tag(src.tag());
  dst.set_layer(src.layer());
  for (auto& c : src.components()) {
    if (c.get() == st || !c->alive()) continue;
    auto copy = cloneRecorded(*c, ctx);
    map.emplace_back(c.get(), copy.get());
    Engine::Current().OnComponentCloned(dst, std::move(copy));
  }
  for (auto& child : st->childObjects()) {
    if (!child->alive()) continue;
    GameObject* cc = GameObject::Create(child->name(), dt);
    cc->SetActive(child->activeSelf());
    cloneInto(*child, *cc, map, ctx);
  }
}

void Engine::OnComponentCloned(GameObject& dst, std::shared_ptr<Component> c) { dst.AttachComponent(std::move(c)); }

static GameObject* instantiateImpl(const GameObject* original, Transform* parent, bool placeWorld, Vector3 pos,
                                   Quaternion rot, bool worldPositionStays) {
  if (!original || !original->alive()) {
    Log::Error("The Object you want to instantiate is null.");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  Vector3 srcWorldPos = original->transform()->position();
  Quaternion srcWorldRot = original->transform()->rotation();

  ConstructionScope scope;
  detail::CloneContext ctx;
  std::vector<std::pair<Object*, Object*>> map;
  GameObject* copy = GameObject::Create(original->name() + "(Clone)", parent);
  copy->SetActive(original->activeSelf());
  cloneInto(*original, *copy, map, ctx);
  // Point references into the source tree at the copies.
  for (detail::RefBase* ref : ctx.refs) {
    Object* target = ref->object();
    if (!target) continue;
    for (auto& [from, to] : map)
      if (from == target) {
        ref->Retarget(to);
        break;
      }
  }
  Transform* t = copy->transform();
  if (placeWorld) {
    t->set_position(pos);
    t->set_rotation(rot);
  } else if (!parent) {
    t->set_position(srcWorldPos);
    t->set_rotation(srcWorldRot);
  } else if (worldPositionStays) {
    t->set_position(srcWorldPos);
    t->set_rotation(srcWorldRot);
  }
  (void)engine;
  return copy;
}

GameObject* Instantiate(const GameObject* original) { return instantiateImpl(original, nullptr, false, {}, {}, false); }
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return instantiateImpl(original, parent, false, {}, {}, worldPositionStays);
}
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return instantiateImpl(original, parent, true, position, rotation, false);
}
GameObject* Instantiate(std::string_view prefabName, Transform* parent) {
  GameObject* t = Engine::Current().PrefabTemplate(prefabName);
  if (!t) {
    Log::Error("No prefab named '" + std::string(prefabName) + "'");
    return nullptr;
  }
  return instantiateImpl(t, parent, false, {}, {}, false);
}

void Destroy(Object* o, float delay) {
  if (!o) return;
  Engine::Current().QueueDestroy(o, delay);
}
void DestroyImmediate(Object* o) {
  if (!o) return;
  Engine::Current().DestroyNow(o);
}
void DontDestroyOnLoad(GameObject* go) { Engine::Current().MarkPersistent(go); }
void RegisterPrefab(std::string name, std::function<GameObject*()> builder) {
  Engine::Current().RegisterPrefab(std::move(name), std::move(builder));
}
GameObject* LoadPrefab(std::string_view name) { return Engine::Current().PrefabTemplate(name); }

}  // namespace engine
