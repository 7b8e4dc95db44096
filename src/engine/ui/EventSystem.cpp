/*
 * Turns one pointer sample per frame into handler calls on UI objects, and keeps the selected
 * object beside it. ProcessFrame reads the input and feeds ProcessPointer, which either keeps the
 * last hit or casts anew, then runs press, release, move and drag steps against the object found.
 * Those steps share pointer_, so what a press stores there decides who gets the later up, click,
 * drag and exit calls. Raycast does the hit-testing over the UI's batches and leans on two caches,
 * the walked graphics and their screen boxes, which are checked against change stamps before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/UiMarks.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {

namespace detail {
// A handler may have destroyed its own object before it threw, so the name is read only while the
// object is still alive; otherwise the exception is logged with an empty name.
void LogHandlerException(std::exception_ptr e, const GameObject* go) {
  Log::Exception(e, go && go->alive() ? std::string_view(go->name()) : std::string_view{});
}

// Answers for the component alone; CanHandle and Execute test the object's active state first.
// Execute asks again right before each call, so a handler that an earlier one disabled or
// destroyed is skipped.
bool ComponentCanHandle(const Component* c) {
  if (!c || !c->alive()) return false;
  // Only a Behaviour is asked whether it is enabled; any other living component can handle events.
  if (const Behaviour* b = const_cast<Component*>(c)->AsBehaviour()) return b->isActiveAndEnabled();
  return true;
}
}  // namespace detail

// Asks the current event system, not the one that sent the event. During OnDeselect this is still
// the old object, during OnSelect already the new one.
GameObject* BaseEventData::selectedObject() const {
  EventSystem* es = EventSystem::current();
  return es ? es->currentSelectedGameObject() : nullptr;
}

namespace {
// Null has several causes here: no raycaster in the result, a raycaster without a canvas, or a
// canvas without an event camera, which Raycast treats as an overlay.
Camera* ModuleCamera(const RaycastResult& r) {
  if (!r.module) return nullptr;
  Canvas* c = r.module->canvas();
  return c ? c->eventCamera() : nullptr;
}

GraphicRaycaster* EnabledRaycaster(const Canvas* c) {
  if (!c) return nullptr;
  for (auto* r : c->GetComponents<GraphicRaycaster>())
    if (r->isActiveAndEnabled()) return r;
  return nullptr;
}

// Finds the nearest object that is an ancestor of both, where an object counts as its own
// ancestor: for a panel and a button inside it the answer is the panel. Null when either is null
// or they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parentObject())
    for (GameObject* y = b; y; y = y->parentObject())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

Camera* PointerEventData::enterEventCamera() const { return ModuleCamera(pointerCurrentRaycast); }
// Uses the raycast stored at the press, so the camera stays the same while a drag moves over other
// canvases.
Camera* PointerEventData::pressEventCamera() const { return ModuleCamera(pointerPressRaycast); }

EventSystem* EventSystem::current() { return UiModule::CurrentEventSystem(); }

void EventSystem::OnEnable() { UiModule::RegisterEventSystem(this); }

// Drops the pointer state without sending up, exit or end-drag calls from here. The selection is
// not touched. With hasPosition_ cleared, the first sample after enabling again has a delta of
// zero rather than a jump from the old position.
void EventSystem::OnDisable() {
  UiModule::UnregisterEventSystem(this);
  pointer_ = PointerEventData{};
  overObject_ = nullptr;
  hasPosition_ = false;
  hitKnown_ = false;
  castPending_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // A handler of OnSelect or OnDeselect that tries to change the selection ends up here: the
  // nested call is logged and dropped, and the outer change goes on.
  if (selecting_) {
    Log::Error("Attempting to select " + (go ? go->name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  selecting_ = true;
  // Clears the flag on each way out, including the early return below; left set, it would block
  // every later selection.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{selecting_};
  if (go == selected_.get()) return;
  BaseEventData data;
  if (GameObject* old = selected_.get())
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // Changed between the two calls, so that OnDeselect still sees the old selection and OnSelect
  // the new one.
  selected_ = go;
  if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 position) const { return Raycast(position, nullptr); }

// Collects every graphic under the point, then sorts the hits best first. When `cameras` is given,
// it receives each batch's camera once, even if nothing was hit through it, because a change to
// that camera could turn a miss into a hit.
std::vector<RaycastResult> EventSystem::Raycast(Vector2 position, std::vector<Camera*>* cameras) const {
  struct Hit {
    RaycastResult result;
    bool overlay = false;
    bool hasCamera = false;
    float cameraDepth = 0;
    int batch = 0;
  };
  std::vector<Hit> hits;
  // One cast moves nothing: each rect is brought up to date once, and each
  // canvas's raycaster looked up once.
  std::vector<const RectTransform*> synced;
  synced.reserve(64);
  std::vector<std::pair<const Canvas*, GraphicRaycaster*>> raycasters;
  auto raycasterOf = [&raycasters](const Canvas* c) {
    for (const auto& [canvas, raycaster] : raycasters)
      if (canvas == c) return raycaster;
    return raycasters.emplace_back(c, EnabledRaycaster(c)).second;
  };
  for (const auto& batch : UiModule::Batches()) {
    Camera* cam = batch.root->eventCamera();
    if (cameras && cam && std::find(cameras->begin(), cameras->end(), cam) == cameras->end()) cameras->push_back(cam);
    // From here on, having no camera is what marks a batch as an overlay, both for the tests and
    // for the sort.
    const bool overlay = cam == nullptr;
    const int layer = SortingLayers::Order(batch.canvas->effectiveSortingLayerName());
    const int order = batch.canvas->effectiveSortingOrder();
    for (const WalkedGraphic& item : WalkedGraphics(batch)) {
      Graphic* g = item.graphic.get();
      if (!g) continue;
      // Done before any test can skip the graphic, so each living graphic in the walk gets its
      // current depth, hit or not.
      g->set_depth(item.depth);
      if (!g->raycastTarget()) continue;
      // The raycaster comes from the graphic's own nearest canvas, while layer and order come from
      // the batch. A nested canvas without an enabled raycaster therefore takes its graphics out
      // of the hits.
      GraphicRaycaster* raycaster = raycasterOf(item.canvas.get());
      if (!raycaster) continue;
      RectTransform* rt = g->rectTransform();
      // RectTransformUtility::RectangleContainsScreenPoint, keeping the world point for the hit.
      if (!rt || !rt->transform()) continue;
      // Has to come before the tests below, which read the rect and the pose as they stand.
      rt->ForceUpdateRectTransforms(synced);
      // A cheap rejection before the exact test. The screen box works only for overlays, where
      // screen and world share the x and y axes; with a camera only rects scaled to nothing are
      // dropped here.
      if (overlay ? !MayHoldPoint(item, *rt, position) : RectTransformUtility::ScaledToNothing(*rt->transform()))
        continue;
      if (raycaster->ignoreReversedGraphics) {
        // A graphic turned 180 degrees about the y axis faces (0, 0, -1); against a view of (0, 0,
        // 1) the dot product is -1 and it is skipped. Edge-on graphics, with a product of 0, are
        // skipped too.
        Vector3 facing = g->transform()->rotation() * Vector3::forward();
        Vector3 view = cam && cam->transform() ? cam->transform()->rotation() * Vector3::forward() : Vector3::forward();
        if (Vector3::Dot(facing, view) <= 0) continue;
      }
      Vector3 world;
      if (!RectTransformUtility::ScreenPointToWorldPointInUpdatedRectangle(rt, position, cam, world)) continue;
      if (!rt->rect().Contains(Vector2(rt->transform()->InverseTransformPoint(world)))) continue;
      // Comes last, after the plain rectangle test, and lets the graphic itself refuse the point.
      if (!g->Raycast(position, cam)) continue;
      Hit h;
      h.result.gameObject = g->gameObject();
      h.result.module = raycaster;
      h.result.depth = item.depth;
      h.result.sortingLayer = layer;
      h.result.sortingOrder = order;
      h.result.screenPosition = position;
      h.result.worldPosition = world;
      // Distance is measured along the camera's forward axis, not straight to the point. Overlay
      // hits keep 0.
      if (cam && cam->transform())
        h.result.distance = Vector3::Dot(h.result.worldPosition - cam->transform()->position(),
                                         cam->transform()->rotation() * Vector3::forward());
      h.overlay = overlay;
      h.hasCamera = cam != nullptr;
      h.cameraDepth = cam ? cam->depth : 0;
      h.batch = batch.sequence;
      hits.push_back(h);
    }
  }
  // Each key counts only when all earlier ones tie. An overlay of order 0 beats a camera canvas of
  // order 100, and a canvas seen by a camera of depth 1 beats one seen by a camera of depth 0
  // whatever their layers. Being stable, the sort leaves complete ties in walk order.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.overlay != b.overlay) return a.overlay;  // overlays lie above every camera's picture
    if (a.hasCamera && b.hasCamera && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    // Overlays draw by order alone; camera and world canvases by layer, then order.
    if (!a.overlay && a.result.sortingLayer != b.result.sortingLayer)
      return a.result.sortingLayer > b.result.sortingLayer;
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    if (a.batch != b.batch) return a.batch > b.batch;  // drawn later, on top
    if (a.result.depth != b.result.depth) return a.result.depth > b.result.depth;
    return a.result.distance < b.result.distance;
  });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.result);
  return out;
}

bool EventSystem::MayHoldPoint(const WalkedGraphic& item, const RectTransform& rt, Vector2 screen) {
  // An overlay's point is cast straight along the depth axis, so it lands in
  // the rect only where it lies inside the corners as seen from the front.
  const Transform* t = rt.transform();
  const Rect r = rt.rect();
  // The box is rebuilt when the pose version or the rect differs from those it was made for;
  // otherwise the cast costs just the comparisons at the end.
  if (!item.boundsKnown || item.boundsPose != t->poseVersion() || !(item.boundsRect == r)) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    // Takes the smallest upright box round all four corners, so a rotated rect gets a box larger
    // than itself. That can let a miss through to the exact test but does not lose a hit.
    for (const Vector3& local : rt.GetLocalCorners()) {
      const Vector3 p = t->TransformPoint(local);
      x0 = first ? p.x : std::min(x0, p.x);
      y0 = first ? p.y : std::min(y0, p.y);
      x1 = first ? p.x : std::max(x1, p.x);
      y1 = first ? p.y : std::max(y1, p.y);
      first = false;
    }
    // Room for the rounding of the exact test, which goes through the
    // transform's inverse.
    const float slack = 0.5f + 1e-4f * std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)});
    item.bounds = {x0 - slack, y0 - slack, x1 - x0 + 2 * slack, y1 - y0 + 2 * slack};
    // A scale of 0 across or up on the way up leaves the rect nothing to
    // cover (see RectTransformUtility::ScaledToNothing); one of 0 in depth makes the exact test
    // take the whole of that axis, so that test decides alone.
    item.boundsExactOnly = false;
    item.boundsFlat = false;
    // Looks at every ancestor's scale, since a zero anywhere above flattens the rect. It stops at
    // the first flat one because nothing further up can change that answer.
    for (const Transform* up = t; up && !item.boundsFlat; up = up->parent()) {
      const Vector3 scale = up->localScale();
      item.boundsFlat = scale.x == 0 || scale.y == 0;
      item.boundsExactOnly = item.boundsExactOnly || item.boundsFlat || scale.z == 0;
    }
    item.boundsRect = r;
    item.boundsPose = t->poseVersion();
    item.boundsKnown = true;
  }
  if (item.boundsFlat) return false;
  if (item.boundsExactOnly) return true;
  // NaN corners fail every comparison: the exact test decides.
  const Rect& b = item.bounds;
  return !(screen.x < b.xMin() || screen.x > b.xMax() || screen.y < b.yMin() || screen.y > b.yMax());
}

// Returns the cached walk of the batch, walking again only when a stamp has moved. The reference
// holds only until the next call, which may clear, erase from or grow walked_; Raycast finishes
// one batch before it asks for the next.
const std::vector<EventSystem::WalkedGraphic>& EventSystem::WalkedGraphics(const UiModule::Batch& batch) const {
  if (walkedStructure_ != UiStructureChangeCount()) {
    walked_.clear();
    walkedStructure_ = UiStructureChangeCount();
  }
  const uint64_t stamp = batch.canvas->transform()->treeStamp();
  WalkedBatch* kept = nullptr;
  for (WalkedBatch& w : walked_)
    if (w.canvas.get() == batch.canvas) kept = &w;
  if (kept && kept->treeStamp == stamp) return kept->graphics;
  if (!kept) {
    // Canvases gone or no longer batches go at the next structure change;
    // this keeps the list short in between.
    std::erase_if(walked_, [](const WalkedBatch& w) { return !w.canvas; });
    kept = &walked_.emplace_back();
    kept->canvas = batch.canvas;
  }
  kept->treeStamp = stamp;
  // A graphic at the same place in the walk as before keeps its screen box
  // (its own stamps still decide whether the box stands).
  std::vector<WalkedGraphic> before = std::move(kept->graphics);
  kept->graphics.clear();
  UiModule::WalkBatch(batch, [kept, &before](const UiModule::WalkItem& item) {
    WalkedGraphic& w = kept->graphics.emplace_back();
    w.graphic = item.graphic;
    w.canvas = item.canvas;
    w.depth = item.depth;
    const size_t at = kept->graphics.size() - 1;
    // Matches by place and by graphic. If A, B becomes X, A, B, each place now holds a different
    // graphic and all boxes are worked out again; a graphic added at the end leaves the earlier
    // boxes in place.
    if (at < before.size() && before[at].graphic.get() == item.graphic) {
      w.boundsKnown = before[at].boundsKnown;
      w.boundsPose = before[at].boundsPose;
      w.boundsRect = before[at].boundsRect;
      w.bounds = before[at].bounds;
      w.boundsExactOnly = before[at].boundsExactOnly;
      w.boundsFlat = before[at].boundsFlat;
    }
  });
  return kept->graphics;
}

void EventSystem::ProcessFrame() {
  // Runs before the pointer is handled, so the object selected at the start of the frame gets its
  // update even if this frame's press then drops the selection.
  if (GameObject* sel = selected_.get()) {
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  }
  PointerSample s;
  s.position = Vector2(Input::mousePosition());
  s.pressedThisFrame = Input::GetMouseButtonDown(0);
  s.releasedThisFrame = Input::GetMouseButtonUp(0);
  s.held = Input::GetMouseButton(0);
  ProcessPointer(s);
  if (const Vector2 wheel = Input::mouseScrollDelta(); wheel.x != 0 || wheel.y != 0) ProcessScroll(s.position, wheel);
}

// Runs one sample in a fixed order: layout, delta, hit, then press before release, so a tap that
// starts and ends within one frame still gives down, up and click. Such a frame sends no drag.
void EventSystem::ProcessPointer(const PointerSample& s) {
  // Hits are tested against last frame's layout, unless something asked for a new one.
  if (UiModule::layoutDirty()) UiModule::UpdateLayout();
  // Must be taken before the stored position is overwritten on the next line.
  pointer_.delta = hasPosition_ ? s.position - pointer_.position : Vector2::zero();
  pointer_.position = s.position;
  hasPosition_ = true;
  castPending_ = false;
  if (!LastHitStands(s)) {
    // A finger that is up gets no events: its hit is cast when it is asked
    // for (IsPointerOverGameObject, pointer()), if at all.
    if (!s.pressedThisFrame && !s.releasedThisFrame && !s.held) {
      // The old hit is marked unknown, so later frames cannot take it for current until a cast has
      // been made.
      hitKnown_ = false;
      castPending_ = true;
      return;
    }
    CastPointer();
  }
  GameObject* over = overObject_.get();
  if (s.pressedThisFrame) ProcessPress(over);
  if (s.releasedThisFrame) {
    ProcessRelease(over);
  } else if (s.held || s.pressedThisFrame) {
    ProcessMove(over);
    ProcessDrag();
  }
}

void EventSystem::ProcessScroll(Vector2 screenPosition, Vector2 notches) {
  // Casts for itself rather than using overObject_, whose cast may still be pending while no
  // button is held.
  std::vector<RaycastResult> hits = RaycastAll(screenPosition);
  if (hits.empty()) return;
  // Works on a copy, so the wheel's raycast and scrollDelta do not end up in the pointer's own
  // state.
  PointerEventData wheel = pointer_;
  wheel.Reset();
  wheel.position = screenPosition;
  wheel.pointerCurrentRaycast = hits.front();
  wheel.scrollDelta = notches;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().gameObject.get(),
                                                  [&](IScrollHandler& h) { h.OnScroll(wheel); });
}

void EventSystem::CastPointer() {
  castPending_ = false;
  // Checked again because a postponed cast can run later in the frame, after the layout was made
  // dirty once more.
  if (UiModule::layoutDirty()) UiModule::UpdateLayout();
  std::vector<Camera*> cameras;
  std::vector<RaycastResult> hits = Raycast(pointer_.position, &cameras);
  pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  overObject_ = pointer_.pointerCurrentRaycast.gameObject;
  hitKnown_ = true;
  hitPosition_ = pointer_.position;
  // The counts are read after the cast, so changes made by the layout update or the cast itself do
  // not make this hit look outdated on the next frame.
  hitUiChanges_ = UiChangeCount();
  hitLayoutChanges_ = LayoutChangeCount();
  hitScreenWidth_ = Screen::width();
  hitScreenHeight_ = Screen::height();
  hitCameras_.clear();
  for (Camera* c : cameras) hitCameras_.push_back(StateOf(c));
}

void EventSystem::CastIfAsked() const {
  // The hit of a finger that is up is worked out when it is first read.
  if (castPending_) const_cast<EventSystem*>(this)->CastPointer();
}

// Needs a non-null camera. Any camera setting that affects what is hit or how hits are ordered
// belongs in this snapshot, otherwise LastHitStands would keep an outdated hit after it changed.
EventSystem::CameraState EventSystem::StateOf(Camera* c) {
  CameraState s;
  s.camera = c;
  s.poseVersion = c->transform() ? c->transform()->poseVersion() : 0;
  s.orthographic = c->orthographic;
  s.orthographicSize = c->orthographicSize;
  s.depth = c->depth;
  s.nearClipPlane = c->nearClipPlane;
  s.farClipPlane = c->farClipPlane;
  s.rect = c->rect;
  return s;
}

// True only if everything the last cast depended on is unchanged. Frames with a press or release
// are refused outright, so those events get a fresh hit.
bool EventSystem::LastHitStands(const PointerSample& s) const {
  if (!hitKnown_ || s.pressedThisFrame || s.releasedThisFrame) return false;
  if (s.position.x != hitPosition_.x || s.position.y != hitPosition_.y) return false;
  if (UiChangeCount() != hitUiChanges_ || LayoutChangeCount() != hitLayoutChanges_) return false;
  if (Screen::width() != hitScreenWidth_ || Screen::height() != hitScreenHeight_) return false;
  for (const CameraState& c : hitCameras_) {
    Camera* cam = c.camera.get();
    // A camera that no longer exists counts as a change.
    if (!cam || !(StateOf(cam) == c)) return false;
  }
  return true;
}

// Records who was pressed, who may be clicked and who may be dragged, for the release and drag
// steps to use. The position and current raycast must already be those of this sample.
void EventSystem::ProcessPress(GameObject* over) {
  PointerEventData& p = pointer_;
  p.Reset();
  p.eligibleForClick = true;
  p.delta = Vector2::zero();
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;

  // Pressing anything but the selected object (or its selectable parent) drops the selection.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
  if (p.pointerEnter.get() != over) HandlePointerExitAndEnter(over);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Without a down handler the click handler counts as pressed, so it gets the pointer up and
  // takes part in counting repeated clicks.
  if (!pressed) pressed = click;
  const float now = Engine::TryCurrent() ? Time::unscaledTime() : 0.0f;
  // Time runs from press to press on the same object: presses at 1.0, 1.2 and 1.4 seconds count 1,
  // 2 and 3, and another at 2.0 starts again at 1. With no engine running, the time is 0
  // throughout, so repeated presses keep counting up.
  if (pressed && pressed == p.lastPress.get()) {
    p.clickCount = now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
  } else {
    p.clickCount = 1;
  }
  p.pointerPress = pressed;
  p.rawPointerPress = over;
  p.pointerClick = click;
  p.clickTime = now;
  p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  // Sent before any movement, with useDragThreshold already set to true, so a handler can turn the
  // threshold off for this press.
  if (GameObject* drag = p.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

// Sends up, click, drop and end-drag in that order, then exit. Up goes to the pressed object even
// if the pointer has left it; if a drag has already taken the press away, pointerPress is empty
// and no second up is sent.
void EventSystem::ProcessRelease(GameObject* over) {
  PointerEventData& p = pointer_;
  if (GameObject* pressed = p.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  if (GameObject* click = p.pointerClick.get(); click && click == clickHandler && p.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  // Drop comes before end-drag and before pointerDrag is cleared, so the receiver can still read
  // what is being dragged.
  if (p.pointerDrag && p.dragging)
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(p); });
  p.eligibleForClick = false;
  // Remembered for the next press, which compares against it to count clicks. A press that hit
  // nothing leaves the earlier object in place.
  if (p.pointerPress) p.lastPress = p.pointerPress;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerClick = nullptr;
  if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  p.dragging = false;
  p.pointerDrag = nullptr;
  // A lifted finger leaves whatever it was over.
  HandlePointerExitAndEnter(nullptr);
}

void EventSystem::ProcessMove(GameObject* over) {
  if (pointer_.pointerEnter.get() != over) HandlePointerExitAndEnter(over);
}

// Does nothing on frames without movement. On the frame a drag begins, the object gets both
// OnBeginDrag and OnDrag.
void EventSystem::ProcessDrag() {
  PointerEventData& p = pointer_;
  if (!p.IsPointerMoving() || !p.pointerDrag) return;
  if (!p.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root, measured from the press position. With a threshold of 10,
    // a move of (6, 8) gives 100 and starts the drag, while (7, 7) gives 98 and does not.
    if (!p.useDragThreshold || (p.pressPosition - p.position).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
      p.dragging = true;
    }
  }
  if (!p.dragging) return;
  // When another object than the pressed one is dragged, such as a list under a button, the press
  // ends here and its click is called off. An object that drags itself keeps its press and can
  // still be clicked on release.
  if (p.pointerPress.get() != p.pointerDrag.get()) {
    if (GameObject* pressed = p.pointerPress.get())
      ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    if (p.pointerPress) p.lastPress = p.pointerPress;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  // Fetched again because the handlers called above may have destroyed the dragged object.
  if (GameObject* drag = p.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

// Moves the hover from the old object to `target` along the hierarchy. Going from C in B in A to D
// in A, C and B get exit, D gets enter, and A hears nothing because the pointer never left it. A
// null target exits everything.
void EventSystem::HandlePointerExitAndEnter(GameObject* target) {
  PointerEventData& p = pointer_;
  if (!target || !p.pointerEnter) {
    // Iterates over a copy, since an exit handler could lead to changes in p.hovered during the
    // loop.
    auto hovered = p.hovered;
    for (auto& h : hovered)
      if (GameObject* g = h.get())
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
    p.hovered.clear();
    if (!target) {
      p.pointerEnter = nullptr;
      return;
    }
  }
  if (p.pointerEnter.get() == target) return;
  // Null when there was no earlier object, so the enter loop below then runs all the way up to the
  // root.
  GameObject* common = CommonRoot(p.pointerEnter.get(), target);
  for (GameObject* t = p.pointerEnter.get(); t && t != common; t = t->parentObject()) {
    ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
    std::erase_if(p.hovered, [t](const Ref<GameObject>& r) { return !r || r.get() == t; });
  }
  p.pointerEnter = target;
  for (GameObject* t = target; t && t != common; t = t->parentObject()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
    // Each object on the path is listed, with or without an enter handler, so that the
    // exit-everything branch above can reach it later.
    p.hovered.emplace_back(t);
  }
}

}  // namespace engine::ui
