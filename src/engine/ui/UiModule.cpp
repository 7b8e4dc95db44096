#include "engine/ui/UiModule.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/UiMarks.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInternal.h"

namespace engine::ui {
namespace {

struct UiRuntime {
  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<EventSystem>> eventSystems;
  // The enabled scalers, and the counts their last pass ran at.
  std::vector<Ref<CanvasScaler>> scalers;
  uint64_t scalerRegistry = 0;
  bool scalersRan = false;
  uint64_t scalersUi = 0, scalersLayout = 0, scalersScreen = 0, scalersRegistry = 0;
  std::vector<Ref<RectTransform>> dirty;
  std::vector<int> sources;
  bool inPass = false;
  bool rebuilding = false;
  int passFrame = -1;
  // The root canvases of the last walk over the canvases' rects. A walk
  // leaves nothing for a second walk to do, so the next one visits only the
  // transforms marked since (engine::UiMark) and what lies below those
  // marked with their subtree; a new set of root canvases walks them all.
  bool walked = false;
  std::vector<int> walkedRoots;
  std::vector<UiMark> marks;  // reused between walks
  // The enabled root canvases, as found at these counts. Whether a canvas is
  // a live, shown, enabled root changes only with what moves them (an
  // object shown, hidden or destroyed, a behaviour enabled or disabled, a
  // component added or removed, a re-parenting) or with the registry.
  std::vector<Ref<Canvas>> roots;
  bool rootsKnown = false;
  uint64_t rootsActivity = 0, rootsLayout = 0, rootsRegistry = 0;
  uint64_t registry = 0;    // moves with each canvas registered or not
  uint64_t rootsFound = 0;  // lists found, so a walk knows it saw this one
  uint64_t walkedRootsFound = 0;
  // Every root of the list `sizedRootsFound` left sized as an overlay (or in
  // world space) at these counts: while none moves, no setting, pose, rect or
  // scaler they are sized from has changed and the screen is the same, so
  // sizing them again would write nothing.
  bool rootsSized = false;
  uint64_t sizedUi = 0, sizedLayout = 0, sizedActivity = 0, sizedScreen = 0, sizedRootsFound = 0;
  UiModule::PassCounts counts;
};

UiRuntime* Runtime() {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  if (auto* r = e->FindService<UiRuntime>()) return r;
  UiModule::Install();
  return e->FindService<UiRuntime>();
}

void RunScalerPass(UiRuntime& ui);

// A disabled canvas hides what it holds.
bool HiddenByCanvas(const GameObject* go) { return go->HasComponent<Canvas>() && !ui_internal::EnabledCanvasOn(go); }

// Sibling indices from the scene root down, with the scene's place among
// `scenes` (the loaded ones) first.
std::vector<int> HierarchyPath(const GameObject* go, const std::vector<Scene*>& scenes) {
  std::vector<int> path;
  path.reserve(16);
  for (const GameObject* g = go; g; g = g->parentObject()) path.push_back(g->transform()->GetSiblingIndex());
  int sceneIndex = 0;
  const Scene* own = go->scene();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == own) sceneIndex = static_cast<int>(i);
  path.push_back(sceneIndex);
  std::reverse(path.begin(), path.end());
  return path;
}

Affine2 OverlayToPixels() { return {1, 0, 0, -1, 0, static_cast<float>(Screen::height())}; }

// Brings one object's rect up to date: follows its parent, notes a size
// change for the callbacks, and marks its layout when one of its groups
// finds its children or its own size changed.
void SyncOne(UiRuntime& ui, GameObject* go, std::vector<Ref<GameObject>>& sizeChanged) {
  if (RectTransform* rt = RectTransform::Of(go)) {
    ++ui.counts.rectsWalked;
    rt->Sync();
    if (rt->TakeSizeChange()) sizeChanged.emplace_back(go);
    go->ForEachComponent<LayoutGroup>([&](LayoutGroup* g) {
      if (!g->isActiveAndEnabled()) return;
      uint64_t sig = g->ComputeSignature();
      if (sig != g->signature) {
        g->signature = sig;
        LayoutRebuilder::MarkLayoutForRebuild(rt);
      }
    });
  }
}

void SyncAndCollect(UiRuntime& ui, GameObject* go, std::vector<Ref<GameObject>>& sizeChanged) {
  if (!go->alive() || !go->activeInHierarchy()) return;
  SyncOne(ui, go, sizeChanged);
  // Nothing here changes the hierarchy (the callbacks run after the walk).
  for (auto& child : go->transform()->childObjects()) SyncAndCollect(ui, child.get(), sizeChanged);
}

// The walk over only what was marked, in the order of the whole walk (root
// canvases in turn, each depth first), so callbacks and layout marks come in
// the same order as they would from the whole walk.
class MarkedWalk {
 public:
  MarkedWalk(UiRuntime& ui, const std::vector<Ref<Canvas>>& roots, std::vector<Ref<GameObject>>& sizeChanged)
      : ui_(ui), sizeChanged_(sizeChanged) {
    for (const UiMark& m : ui.marks) {
      std::shared_ptr<Object> held = m.transform.lock();
      auto* t = static_cast<Transform*>(held.get());
      if (!t || !t->alive()) continue;
      // Only what lies under a root canvas is walked at all.
      const Transform* top = t;
      while (top && !IsRoot(roots, top)) top = top->parent();
      if (!top) continue;
      Mark* mark = Find(t);
      if (!mark) mark = &marked_.emplace_back(Mark{t, false});
      mark->subtree = mark->subtree || m.subtree;
      for (const Transform* a = t; a != top; a = a->parent()) {
        if (std::find(onPath_.begin(), onPath_.end(), a->parent()) != onPath_.end()) break;
        onPath_.push_back(a->parent());
      }
    }
  }

  void Visit(GameObject* go) {
    if (!go->alive() || !go->activeInHierarchy()) return;
    const Transform* t = go->transform();
    if (const Mark* mark = Find(t)) {
      if (mark->subtree) {
        SyncAndCollect(ui_, go, sizeChanged_);
        return;
      }
      SyncOne(ui_, go, sizeChanged_);
    }
    if (std::find(onPath_.begin(), onPath_.end(), t) == onPath_.end()) return;
    for (auto& child : t->childObjects()) Visit(child.get());
  }

 private:
  struct Mark {
    const Transform* transform;
    bool subtree;
  };
  static bool IsRoot(const std::vector<Ref<Canvas>>& roots, const Transform* t) {
    for (auto& c : roots)
      if (c && c->transform() == t) return true;
    return false;
  }
  Mark* Find(const Transform* t) {
    for (Mark& m : marked_)
      if (m.transform == t) return &m;
    return nullptr;
  }

  UiRuntime& ui_;
  std::vector<Ref<GameObject>>& sizeChanged_;
  // The marks are few (a frame that makes many walks everything), so lists.
  std::vector<Mark> marked_;
  std::vector<const Transform*> onPath_;  // has a marked transform below
};

int Depth(const GameObject* go) {
  int d = 0;
  for (const GameObject* g = go->parentObject(); g; g = g->parentObject()) ++d;
  return d;
}

struct Clip {
  bool any = false;
  Rect r;
};

bool Intersect(Clip& clip, Rect r) {
  if (!clip.any) {
    clip = {true, r};
  } else {
    float x0 = std::max(clip.r.xMin(), r.xMin()), y0 = std::max(clip.r.yMin(), r.yMin());
    float x1 = std::min(clip.r.xMax(), r.xMax()), y1 = std::min(clip.r.yMax(), r.yMax());
    clip.r = {x0, y0, x1 - x0, y1 - y0};
  }
  return clip.r.width > 0 && clip.r.height > 0;
}

Rect PixelBounds(const RectTransform* rt, const Affine2& toPixels) {
  auto corners = rt->GetWorldCorners();
  Vector2 lo = toPixels.Apply(Vector2(corners[0])), hi = lo;
  for (auto& c : corners) {
    Vector2 p = toPixels.Apply(Vector2(c));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct DrawBatchRef {
  Ref<Canvas> canvas;
  Ref<Canvas> root;
  int sequence;
  UiModule::Batch Get() const { return {canvas.get(), root.get(), sequence}; }
  bool alive() const { return canvas && root; }
};

void OverlaySource(std::vector<OverlayItem>& out) {
  if (!Engine::TryCurrent()) return;
  UiModule::UpdateLayoutIfDue();
  for (const auto& b : UiModule::Batches()) {
    const RenderMode mode = b.root->renderMode();
    if (mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && b.root->worldCamera())) continue;
    DrawBatchRef ref{b.canvas, b.root, b.sequence};
    out.push_back({b.canvas->effectiveSortingOrder(), b.sequence, [ref](Painter& p) {
                     if (ref.alive()) UiModule::DrawBatch(ref.Get(), p, OverlayToPixels(), {});
                   }});
  }
}

void WorldSource(const Camera& camera, std::vector<DrawItem>& out) {
  if (!Engine::TryCurrent()) return;
  UiModule::UpdateLayoutIfDue();
  for (const auto& b : UiModule::Batches()) {
    const RenderMode mode = b.root->renderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) continue;
    if (mode == RenderMode::ScreenSpaceCamera && b.root->worldCamera() != &camera) continue;
    if (mode == RenderMode::WorldSpace && (camera.cullingMask & (1 << (b.canvas->gameObject()->layer() & 31))) == 0)
      continue;
    DrawBatchRef ref{b.canvas, b.root, b.sequence};
    // Canvases sit behind sprites of the same layer and order (their plane is
    // further from the camera), so they sort first on ties.
    out.push_back({SortingLayers::Order(b.canvas->effectiveSortingLayerName()), b.canvas->effectiveSortingOrder(),
                   b.sequence - 1000000, [ref](Painter& p, const Camera&) {
                     if (ref.alive()) UiModule::DrawBatch(ref.Get(), p, p.transform(), p.clip());
                   }});
  }
}

void ProcessEvents() {
  if (EventSystem* es = UiModule::CurrentEventSystem()) es->ProcessFrame();
}

}  // namespace

void UiModule::Install() {
  Engine* e = Engine::TryCurrent();
  if (!e || e->FindService<UiRuntime>()) return;
  auto runtime = std::make_shared<UiRuntime>();
  UiRuntime* raw = runtime.get();
  e->SetService<UiRuntime>(std::move(runtime));
  e->AddSystem(FramePhase::Input, [] { Guarded(ProcessEvents); });
  // The factors stand before the frame's updates and again before its late
  // updates read them.
  // The runtime lives as long as the engine that runs these.
  e->AddSystem(FramePhase::Update, [raw] { Guarded([raw] { RunScalerPass(*raw); }); });
  e->AddSystem(FramePhase::PreLateUpdate, [raw] { Guarded([raw] { RunScalerPass(*raw); }); });
  e->AddSystem(FramePhase::PostLateUpdate, [] { Guarded(UiModule::UpdateLayout); });
  raw->sources.push_back(RenderPipeline::AddOverlaySource(OverlaySource));
  raw->sources.push_back(RenderPipeline::AddWorldSource(WorldSource));
  // The pipeline's sources outlive an engine; take ours out with it.
  std::vector<int> ids = raw->sources;
  e->shuttingDown().Add([ids] {
    for (int id : ids) RenderPipeline::RemoveSource(id);
  });
}

Canvas* UiModule::NearestCanvas(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parentObject())
    if (Canvas* c = ui_internal::EnabledCanvasOn(g)) return c;
  return nullptr;
}

namespace {
// A list the UI system walks (the canvases, the scalers) takes a component
// once, drops the dead ones as it goes, and moves its count so the walks
// that read it know it changed. Taking one off needs the run's UI system
// only if it is still there (a component destroyed at the run's end).
template <class T>
void Enlist(std::vector<Ref<T>> UiRuntime::*list, uint64_t UiRuntime::*changes, T* item) {
  UiRuntime* rt = Runtime();
  if (!rt) return;
  std::erase_if(rt->*list, [item](const Ref<T>& r) { return !r || r.get() == item; });
  (rt->*list).emplace_back(item);
  ++(rt->*changes);
}
template <class T>
void Delist(std::vector<Ref<T>> UiRuntime::*list, uint64_t UiRuntime::*changes, T* item) {
  Engine* e = Engine::TryCurrent();
  UiRuntime* rt = e ? e->FindService<UiRuntime>() : nullptr;
  if (!rt) return;
  std::erase_if(rt->*list, [item](const Ref<T>& r) { return !r || r.get() == item; });
  ++(rt->*changes);
}
}  // namespace

void UiModule::RegisterCanvas(Canvas* c) { Enlist(&UiRuntime::canvases, &UiRuntime::registry, c); }
void UiModule::UnregisterCanvas(Canvas* c) { Delist(&UiRuntime::canvases, &UiRuntime::registry, c); }
void UiModule::RegisterScaler(CanvasScaler* s) { Enlist(&UiRuntime::scalers, &UiRuntime::scalerRegistry, s); }
void UiModule::UnregisterScaler(CanvasScaler* s) { Delist(&UiRuntime::scalers, &UiRuntime::scalerRegistry, s); }

void UiModule::UpdateScalers() {
  Engine* e = Engine::TryCurrent();
  if (auto* rt = e ? e->FindService<UiRuntime>() : nullptr) RunScalerPass(*rt);
}

namespace {
void RunScalerPass(UiRuntime& ui) {
  UiRuntime* const rt = &ui;
  if (rt->scalersRan && rt->scalersUi == UiChangeCount() && rt->scalersLayout == LayoutChangeCount() &&
      rt->scalersScreen == Screen::changeCount() && rt->scalersRegistry == rt->scalerRegistry)
    return;
  // A copy: a scaler's write reaches no other scaler, but a handler may
  // enable or disable one.
  const std::vector<Ref<CanvasScaler>> scalers = rt->scalers;
  for (const auto& ref : scalers)
    if (CanvasScaler* s = ref.get(); s && s->isActiveAndEnabled()) Guarded(s, [s] { s->Handle(); });
  // Taken after the writes, as each scaler takes its own.
  rt->scalersRan = true;
  rt->scalersUi = UiChangeCount();
  rt->scalersLayout = LayoutChangeCount();
  rt->scalersScreen = Screen::changeCount();
  rt->scalersRegistry = rt->scalerRegistry;
}
}  // namespace

void UiModule::RegisterEventSystem(EventSystem* es) {
  UiRuntime* rt = Runtime();
  if (!rt) return;
  std::erase_if(rt->eventSystems, [es](const Ref<EventSystem>& r) { return !r || r.get() == es; });
  rt->eventSystems.emplace_back(es);
}

void UiModule::UnregisterEventSystem(EventSystem* es) {
  if (Engine* e = Engine::TryCurrent())
    if (auto* rt = e->FindService<UiRuntime>())
      std::erase_if(rt->eventSystems, [es](const Ref<EventSystem>& r) { return !r || r.get() == es; });
}

// The most recently enabled one counts as "current".
EventSystem* UiModule::CurrentEventSystem() {
  Engine* e = Engine::TryCurrent();
  auto* rt = e ? e->FindService<UiRuntime>() : nullptr;
  if (!rt) return nullptr;
  for (auto it = rt->eventSystems.rbegin(); it != rt->eventSystems.rend(); ++it)
    if (EventSystem* es = it->get(); es && es->isActiveAndEnabled()) return es;
  return nullptr;
}

void UiModule::MarkLayoutRoot(RectTransform* root) {
  UiRuntime* rt = Runtime();
  if (!rt || !root) return;
  for (auto& r : rt->dirty)
    if (r.get() == root) return;
  rt->dirty.emplace_back(root);
}

bool UiModule::rebuildingLayout() {
  Engine* e = Engine::TryCurrent();
  auto* rt = e ? e->FindService<UiRuntime>() : nullptr;
  return rt && rt->rebuilding;
}

std::vector<UiModule::Batch> UiModule::Batches() {
  std::vector<Batch> out;
  Engine* e = Engine::TryCurrent();
  auto* rt = e ? e->FindService<UiRuntime>() : nullptr;
  if (!rt) return out;
  std::erase_if(rt->canvases, [](const Ref<Canvas>& r) { return !r; });
  std::vector<std::pair<std::vector<int>, Batch>> found;
  found.reserve(rt->canvases.size());
  // Asked once for every canvas's path: a cast of the pointer lists the batches.
  const std::vector<Scene*> scenes = e->loadedScenes();
  for (auto& ref : rt->canvases) {
    Canvas* c = ref.get();
    GameObject* go = c->gameObject();
    if (!c->enabled() || !go || !go->activeInHierarchy() || c->pendingDestroy()) continue;
    bool hidden = false;
    for (const GameObject* g = go->parentObject(); g && !hidden; g = g->parentObject()) hidden = HiddenByCanvas(g);
    if (hidden) continue;
    Canvas* root = c->rootCanvas();
    if (root != c && !c->overrideSorting()) continue;
    found.push_back({HierarchyPath(go, scenes), Batch{c, root, 0}});
  }
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
  out.reserve(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    found[i].second.sequence = static_cast<int>(i);
    found[i].second.canvas->set_renderOrder(static_cast<int>(i));
    out.push_back(found[i].second);
  }
  return out;
}

void UiModule::WalkBatch(const Batch& batch, const std::function<void(const WalkItem&)>& visit) {
  if (!batch.canvas || !batch.canvas->gameObject()) return;
  GameObject* start = batch.canvas->gameObject();
  // Groups above the batch still fade it.
  float alpha = 1.0f;
  for (const GameObject* g = start->parentObject(); g; g = g->parentObject()) {
    bool stop = false;
    for (auto* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      alpha *= group->alpha();
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  std::vector<RectTransform*> masks;
  int depth = 0;
  std::function<void(GameObject*, float, Canvas*, bool)> walk = [&](GameObject* go, float a, Canvas* nearest,
                                                                    bool isStart) {
    if (!go->alive() || !go->activeInHierarchy()) return;
    if (!isStart) {
      if (Canvas* c = ui_internal::EnabledCanvasOn(go)) {
        if (c->overrideSorting()) return;  // a batch of its own
        nearest = c;
      } else if (HiddenByCanvas(go)) {
        return;
      }
    }
    // Each object's components are met without making lists of them: this
    // walk runs for every batch at every draw and every cast of the pointer.
    go->ForEachComponent<CanvasGroup>([&a](CanvasGroup* group) {
      if (group->enabled()) a = (group->ignoreParentGroups() ? 1.0f : a) * group->alpha();
    });
    Mask* mask = nullptr;
    go->ForEachComponent<Mask>([&mask](Mask* m) {
      if (m->MaskEnabled()) mask = m;
    });
    bool clips = mask != nullptr;
    go->ForEachComponent<RectMask2D>([&clips](RectMask2D* m) {
      if (m->isActiveAndEnabled()) clips = true;
    });
    go->ForEachComponent<Graphic>([&](Graphic* g) {
      if (!g->isActiveAndEnabled()) return;
      WalkItem item;
      item.graphic = g;
      item.canvas = nearest;
      item.alpha = a;
      item.visible = !(mask && mask->graphic() == g && !mask->showMaskGraphic());
      item.depth = depth++;
      item.masks = &masks;
      visit(item);
    });
    if (clips) masks.push_back(RectTransform::Of(go));
    // Visitors draw or hit-test; none changes the hierarchy.
    for (auto& child : go->transform()->childObjects()) walk(child.get(), a, nearest, false);
    if (clips) masks.pop_back();
  };
  walk(start, alpha, batch.canvas, true);
}

void UiModule::DrawBatch(const Batch& batch, Painter& painter, const Affine2& toPixels, Rect baseClip) {
  const Affine2 pixels = toPixels;                            // the painter's transform is reset per graphic
  std::unordered_map<const RectTransform*, Rect> maskBounds;  // a list's rows share their mask
  WalkBatch(batch, [&](const WalkItem& item) {
    item.graphic->set_depth(item.depth);
    if (!item.visible) return;
    Clip clip;
    if (baseClip.width > 0 && baseClip.height > 0) clip = {true, baseClip};
    for (RectTransform* m : *item.masks) {
      if (!m) continue;
      auto it = maskBounds.find(m);
      if (it == maskBounds.end()) it = maskBounds.emplace(m, PixelBounds(m, pixels)).first;
      if (!Intersect(clip, it->second)) return;
    }
    UiDrawContext ctx{painter, pixels, clip.any ? clip.r : Rect{}, item.alpha};
    painter.SetTransform({});
    painter.SetClip(ctx.clip);
    Guarded([&] { item.graphic->Draw(ctx); });
  });
  painter.SetTransform(pixels);
  painter.SetClip(baseClip);
}

void UiModule::UpdateLayout() {
  UiRuntime* rt = Runtime();
  if (!rt || rt->inPass) return;
  rt->inPass = true;
  struct Reset {
    UiRuntime* rt;
    ~Reset() { rt->inPass = false; }
  } reset{rt};

  for (int iteration = 0; iteration < 4; ++iteration) {
    if (!rt->rootsKnown || rt->rootsActivity != ActivityChangeCount() || rt->rootsLayout != LayoutChangeCount() ||
        rt->rootsRegistry != rt->registry) {
      std::erase_if(rt->canvases, [](const Ref<Canvas>& r) { return !r; });
      rt->roots.clear();
      for (auto& ref : rt->canvases) {
        Canvas* c = ref.get();
        if (c->enabled() && c->gameObject()->activeInHierarchy() && c->isRootCanvas()) rt->roots.push_back(ref);
      }
      rt->rootsKnown = true;
      rt->rootsActivity = ActivityChangeCount();
      rt->rootsLayout = LayoutChangeCount();
      rt->rootsRegistry = rt->registry;
      ++rt->rootsFound;
    }
    const std::vector<Ref<Canvas>>& roots = rt->roots;
    if (!rt->rootsSized || rt->sizedUi != UiChangeCount() || rt->sizedLayout != LayoutChangeCount() ||
        rt->sizedActivity != ActivityChangeCount() || rt->sizedScreen != Screen::changeCount() ||
        rt->sizedRootsFound != rt->rootsFound) {
      const int screenWidth = Screen::width(), screenHeight = Screen::height();
      bool allSized = true;
      for (auto& ref : roots)
        if (Canvas* c = ref.get()) {
          bool sized = false;
          Guarded([&] { sized = c->UpdateKnownRootRect(screenWidth, screenHeight); });
          allSized = allSized && sized;
        }
      rt->rootsSized = allSized;
      rt->sizedUi = UiChangeCount();
      rt->sizedLayout = LayoutChangeCount();
      rt->sizedActivity = ActivityChangeCount();
      rt->sizedScreen = Screen::changeCount();
      rt->sizedRootsFound = rt->rootsFound;
    }

    // Nothing marked, walked over these roots already and no layout due: a
    // walk would visit nothing and no layout would be rebuilt.
    if (rt->walked && rt->walkedRootsFound == rt->rootsFound && rt->dirty.empty() && !UiMarksWaiting(rt)) break;
    std::vector<Ref<GameObject>> sizeChanged;
    bool sameRoots = rt->walkedRootsFound == rt->rootsFound;
    if (!sameRoots) {
      sameRoots = rt->walkedRoots.size() == roots.size();
      for (size_t i = 0; sameRoots && i < roots.size(); ++i)
        sameRoots = roots[i] && roots[i]->GetInstanceID() == rt->walkedRoots[i];
    }
    const bool marksWhole = TakeUiMarks(rt, rt->marks);
    if (!rt->walked || !marksWhole || !sameRoots) {
      for (auto& c : roots)
        if (c) SyncAndCollect(*rt, c->gameObject(), sizeChanged);
      rt->walked = true;
      rt->walkedRoots.clear();
      for (auto& c : roots) rt->walkedRoots.push_back(c ? c->GetInstanceID() : 0);
    } else if (!rt->marks.empty()) {
      MarkedWalk walk(*rt, roots, sizeChanged);
      for (auto& c : roots)
        if (c) walk.Visit(c->gameObject());
    }
    rt->walkedRootsFound = rt->rootsFound;
    // What the walk itself wrote (the local positions it placed) it has
    // already seen.
    TakeUiMarks(rt, rt->marks);
    for (auto& go : sizeChanged) {
      if (!go) continue;
      for (auto* b : go->GetComponents<Behaviour>()) {
        Ref<Behaviour> ref(b);
        if (ref && b->isActiveAndEnabled()) Guarded([&] { b->OnRectTransformDimensionsChange(); });
      }
    }

    std::vector<Ref<RectTransform>> dirty = std::move(rt->dirty);
    rt->dirty.clear();
    std::erase_if(dirty, [](const Ref<RectTransform>& r) { return !r || !r->gameObject()->activeInHierarchy(); });
    if (dirty.empty()) break;
    std::stable_sort(dirty.begin(), dirty.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
      return Depth(a->gameObject()) < Depth(b->gameObject());
    });
    rt->rebuilding = true;
    for (auto& r : dirty)
      if (r) {
        ++rt->counts.rootsRebuilt;
        Guarded([&] { LayoutRebuilder::ForceRebuildLayoutImmediate(r.get()); });
      }
    rt->rebuilding = false;
  }
  if (Engine* e = Engine::TryCurrent()) rt->passFrame = e->frameCount();
}

UiModule::PassCounts UiModule::passCounts() {
  Engine* e = Engine::TryCurrent();
  auto* rt = e ? e->FindService<UiRuntime>() : nullptr;
  return rt ? rt->counts : PassCounts{};
}

bool UiModule::layoutDirty() {
  Engine* e = Engine::TryCurrent();
  auto* rt = e ? e->FindService<UiRuntime>() : nullptr;
  return rt && !rt->dirty.empty();
}

void UiModule::UpdateLayoutIfDue() {
  Engine* e = Engine::TryCurrent();
  auto* rt = e ? e->FindService<UiRuntime>() : nullptr;
  if (!rt) return;
  if (rt->passFrame != e->frameCount() || !rt->dirty.empty()) UpdateLayout();
}

}  // namespace engine::ui
