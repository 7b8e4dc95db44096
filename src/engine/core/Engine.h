#pragma once
// The engine root. One Engine exists at a time (Engine::Current()); it owns the
// frame clock, the scenes and their objects, routines, invokes, and a registry
// of services that other libraries (preference store, files, HTTP, audio,
// input, rendering) install. Tests make their own Engine with a manual clock
// and step it frame by frame with a chosen delta.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WallClockWaits.h"

namespace engine {

// Points of the frame where other libraries plug in their systems. A frame:
//   EarlyUpdate systems (main-thread queue, HTTP, input)
//   fixed steps: FixedUpdate behaviours, then FixedUpdate systems (physics)
//   Input systems (pointer and UI events)
//   Start of newly enabled behaviours, then Update systems (the level's
//   steps, in their order: gameplay/level/session/LevelTicks.h), then the
//   Update of behaviours
//   routines (next frame, seconds, conditions, nested), then invokes
//   LateUpdate behaviours
//   PostLateUpdate systems (animators, tweens, triggers)
//   Render systems
//   end-of-frame routines
//   EndOfFrame systems
//   destruction of objects queued by Destroy, then a pending scene switch
enum class FramePhase { EarlyUpdate, FixedUpdate, Input, Update, PreLateUpdate, PostLateUpdate, Render, EndOfFrame };

// A small number for each service type, handed out the first time the type
// is used as a service in this process: the engine keeps its services in a
// table indexed by it, so a lookup is one index and no comparison of names.
int NextServiceSlot();
template <class T>
int ServiceSlotOf() {
  static const int slot = NextServiceSlot();
  return slot;
}

struct EngineOptions {
  // Null: a ManualClock, advanced by each Step.
  std::shared_ptr<Clock> clock;
  // Unscaled delta used by Step() without an argument.
  float fixedFrameDelta = 1.0f / 60.0f;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();
  // Tells engines apart even when a new one reuses an old one's address.
  unsigned long long serial() const { return serial_; }

  // Runs one frame with the given unscaled delta in seconds.
  void Step(float unscaledDelta);
  void Step() { Step(options_.fixedFrameDelta); }
  // Steps n frames of delta each.
  void StepFrames(int n, float delta);
  // Steps frames of delta until at least `seconds` of unscaled time passed.
  void StepSeconds(float seconds, float delta);

  // Application life cycle, delivered to every active behaviour.
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  // Quit: OnApplicationQuit to every behaviour, then the scenes are torn down.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  TimeState& time() { return time_; }
  Clock& clock() { return *clock_; }
  // What the game waits on that answers on the wall clock (web requests in
  // flight, deadlines of real time): a frame loop faster than real time
  // steps no faster than a player's frames while one is pending.
  WallClockWaits& wallClockWaits() { return wallClockWaits_; }

  // Services: one instance per type, installed by the program, a feature or
  // a test. The last one installed serves (a feature replaces the stand-in,
  // a live instance the one before it); a remover takes out only its own
  // (ServiceSet in engine/core/Services.h does both for a whole set).
  template <class T>
  void SetService(std::shared_ptr<T> s) {
    std::shared_ptr<void>& slot = SlotFor(ServiceSlotOf<T>()).service;
    if (slot && s && slot.get() != s.get()) NoteReplacement(std::type_index(typeid(T)));
    slot = std::move(s);
  }
  // A service put in while another object still served its type: the type,
  // once per replacement, in the order they happened. The registration test
  // reads it, since a contract served by one object must not lose it to a
  // second one halfway through a run.
  struct ServiceReplacement {
    std::type_index type;
    std::string typeName;  // the compiler's name of the type
  };
  const std::vector<ServiceReplacement>& serviceReplacements() const { return replacements_; }
  template <class T>
  T* FindService() const {
    const size_t slot = static_cast<size_t>(ServiceSlotOf<T>());
    return slot < slots_.size() ? static_cast<T*>(slots_[slot].service.get()) : nullptr;
  }
  template <class T>
  void RemoveService() {
    const size_t slot = static_cast<size_t>(ServiceSlotOf<T>());
    if (slot < slots_.size()) slots_[slot].service.reset();
  }
  // Takes out the service in `slot` (ServiceSlotOf) only when `instance` is
  // still the one installed; true when it did.
  bool RemoveServiceIfOwn(int slot, const void* instance);

  // Stand-ins answer a type while no service is installed for it: the
  // program's registration list puts one in for every feature contract, so a
  // feature that leaves (its scene unloads) hands the calls back to it
  // instead of to nobody.
  template <class T>
  void SetStandIn(std::shared_ptr<T> s) {
    SlotFor(ServiceSlotOf<T>()).standIn = std::move(s);
  }
  template <class T>
  T* FindStandIn() const {
    const size_t slot = static_cast<size_t>(ServiceSlotOf<T>());
    return slot < slots_.size() ? static_cast<T*>(slots_[slot].standIn.get()) : nullptr;
  }
  // True when `object` is one of the stand-ins.
  bool IsStandInObject(const void* object) const;
  // The installed service of T, else its stand-in, else null.
  template <class T>
  T* Serving() const {
    if (T* s = FindService<T>()) return s;
    return FindStandIn<T>();
  }

  // Systems run at a point of every frame, in the order they were added.
  int AddSystem(FramePhase phase, std::function<void()> fn) { return AddSystem(phase, 0, std::move(fn)); }
  // ... by `order` first (lower first; the ones above have order 0), then in
  // the order they were added: a phase whose systems must run in a fixed
  // order whatever order they come in.
  int AddSystem(FramePhase phase, int order, std::function<void()> fn);
  void RemoveSystem(int id);

  // Called right before the engine tears down, for services that hold objects.
  Event<>& shuttingDown() { return shuttingDown_; }

  // --- used by the object model; game code calls the free functions below ---
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  std::vector<Scene*> loadedScenes();
  void RegisterScene(std::string name, SceneManager::Builder b);
  bool HasScene(std::string_view name) const;
  AsyncOperationPtr RequestSceneLoad(std::string_view name, bool async);
  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene&, Scene&> activeSceneChanged;

  // Objects created while a construction scope is open get Awake/OnEnable only
  // when the outermost scope closes, in creation order.
  void BeginConstruction();
  void EndConstruction();
  bool constructing() const { return constructionDepth_ > 0; }

  void RegisterPrefab(std::string name, std::function<GameObject*()> builder);
  // The template, built by its builder on this first ask.
  GameObject* PrefabTemplate(std::string_view name);
  // Whether a prefab of that name is registered; its template is not built.
  bool HasPrefab(std::string_view name) const;
  bool buildingAsset() const { return assetDepth_ > 0; }

  void AdoptRoot(std::shared_ptr<GameObject> go, Scene* scene);
  std::shared_ptr<GameObject> DetachRoot(GameObject* go);
  void OnActivated(GameObject& go);    // activeInHierarchy false -> true
  void OnDeactivated(GameObject& go);  // true -> false
  void OnComponentAdded(Component& c);
  void OnBehaviourEnabledChanged(Behaviour& b);
  void QueueDestroy(Object* o, float delay);
  void DestroyNow(Object* o);
  void MarkPersistent(GameObject* go);
  void OnComponentCloned(GameObject& dst, std::shared_ptr<Component> c);

  // Routines.
  Coroutine StartRoutine(Behaviour* host, Routine routine, std::string name);
  void StopRoutine(const Coroutine& c);
  void StopRoutines(Behaviour* host, std::string_view name);
  void StopAllRoutines(Behaviour* host);
  size_t runningRoutineCount() const;

  // Invokes.
  void AddInvoke(Behaviour* host, std::string name, float delay, float repeat);
  bool HasInvoke(const Behaviour* host, std::string_view name) const;
  void CancelInvokes(Behaviour* host, std::string_view name, bool all);

  int frameCount() const { return time_.frameCount; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  friend struct Impl;

  void RunSystems(FramePhase phase);
  void RunStarts();
  void RunBehaviours(int which);
  void RunRoutines(int phase);
  void RunInvokes();
  void ProcessDestroys();
  void ProcessSceneSwitch();
  void TearDownAll();

  EngineOptions options_;
  std::shared_ptr<Clock> clock_;
  TimeState time_;
  WallClockWaits wallClockWaits_;
  // What serves a type and its stand-in, at the type's ServiceSlotOf.
  struct ServiceSlot {
    std::shared_ptr<void> service;
    std::shared_ptr<void> standIn;
  };
  std::vector<ServiceSlot> slots_;
  ServiceSlot& SlotFor(int slot) {
    if (static_cast<size_t>(slot) >= slots_.size()) slots_.resize(static_cast<size_t>(slot) + 1);
    return slots_[static_cast<size_t>(slot)];
  }
  std::vector<ServiceReplacement> replacements_;
  void NoteReplacement(std::type_index type);
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  Event<> shuttingDown_;
  int constructionDepth_ = 0;
  int assetDepth_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  unsigned long long serial_ = 0;
};

// --- Object functions ---

// A copy of a live object or prefab template, with all its children and
// components (named like the source plus "(Clone)"), at the root of the active
// scene or under parent. Awake/OnEnable of the copy run before this returns.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// A registered prefab by name; null (and an error in the log) if unknown.
GameObject* Instantiate(std::string_view prefabName, Transform* parent = nullptr);
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
  if (!originalComponent) return nullptr;
  GameObject* copy = Instantiate(originalComponent->gameObject(), parent, false);
  return copy ? copy->template GetComponent<T>() : nullptr;
}

// Destroys an object (a scene object with its subtree, or one component) at the
// end of the frame, or after `delay` scaled seconds.
void Destroy(Object* o, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0.0f) {
  Destroy(static_cast<Object*>(r.get()), delay);
}
void DestroyImmediate(Object* o);
void DontDestroyOnLoad(GameObject* go);

// Registered prefab templates: built once, on first use, outside every scene.
void RegisterPrefab(std::string name, std::function<GameObject*()> builder);
GameObject* LoadPrefab(std::string_view name);

// Every scene object of the loaded scenes, roots in scene order, depth-first.
std::vector<GameObject*> AllSceneObjects(bool includeInactive);

// The searches test each object's components without adding the type to
// every object's lookup table (GameObject::AppendComponents).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (GameObject* g : AllSceneObjects(includeInactive)) {
    found.clear();
    g->AppendComponents(found);
    for (T* c : found) {
      if constexpr (std::is_base_of_v<Behaviour, T>) {
        if (!includeInactive && !static_cast<Behaviour*>(c)->enabled()) continue;
      }
      return c;
    }
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  std::vector<T*> found;
  for (GameObject* g : AllSceneObjects(includeInactive)) {
    found.clear();
    g->AppendComponents(found);
    for (T* c : found) {
      if constexpr (std::is_base_of_v<Behaviour, T>) {
        if (!includeInactive && !static_cast<Behaviour*>(c)->enabled()) continue;
      }
      out.push_back(c);
    }
  }
  return out;
}

// The service T of the current engine, else its stand-in (what answers for
// the whole run while no live instance serves T); null when neither is there
// or there is no engine (noted once for the caller). Game code reaches
// features of other layers this way.
template <class T>
T* FindCurrentService(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
  Engine* e = Engine::TryCurrent();
  T* found = e ? e->Serving<T>() : nullptr;
  if (!found) NoteMissingLookup(typeid(T), caller);
  return found;
}

// Opens a construction scope for the life of the value.
class ConstructionScope {
 public:
  ConstructionScope() { Engine::Current().BeginConstruction(); }
  ~ConstructionScope() { Engine::Current().EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
