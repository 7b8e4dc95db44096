#pragma once
// Pointer events for the UI. One event system per scene (the most recently
// enabled one is current) turns the pointer into events on UI objects:
//  - hit-testing: the graphics of canvases that have a GraphicRaycaster, whose
//    rect holds the point, that are raycast targets, and that no mask or
//    canvas group above them refuses; ordered by sorting order (highest
//    first), then by drawing order (last drawn first);
//  - pointer down goes to the nearest IPointerDownHandler up from the hit
//    object (or, without one, the nearest click handler); up goes to that
//    same object wherever the pointer is released; click only when the
//    release is over the same click handler that was pressed;
//  - a drag begins once the pointer has moved pixelDragThreshold pixels from
//    where it went down; then begin-drag, drag (on each frame the pointer
//    moves) and end-drag go to the nearest IDragHandler, and a pressed object
//    that is not the dragged one gets its pointer up (and no click);
//  - enter and exit follow the pressed pointer (touch semantics: the
//    pointer only exists while it is down).
// A handler that throws is logged; the others still run.
// The pointer's ray is cast again only on a frame where the pointer moved,
// went down or up, or the UI changed (engine::UiChangeCount, the layout
// count, the screen size, a camera the last cast looked through); otherwise
// the last frame's hit stands. While the finger is up nothing is sent, so its
// hit is cast only when IsPointerOverGameObject or pointer() asks for it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiModule.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

class EventSystem;
class Canvas;
class Graphic;
class GraphicRaycaster;

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  GameObject* selectedObject() const;

 private:
  bool used_ = false;
};

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<GraphicRaycaster> module;
  float distance = 0;
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;  // wheel notches of this frame (Input::mouseScrollDelta)
  InputButton button = InputButton::Left;
  int pointerId = -1;
  int clickCount = 0;
  float clickTime = 0;
  bool dragging = false;
  bool useDragThreshold = true;
  bool eligibleForClick = false;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> lastPress;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  // The cameras the hit objects were seen through (null for overlays).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
// The mouse wheel over the object (hit-tested like a press, pressed or not).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
// Sent every frame to the selected object (input fields type through it).
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

// Finding and calling handlers.
class ExecuteEvents {
 public:
  // Handlers are the active, enabled components of the object.
  template <class H>
  static bool CanHandle(const GameObject* go);
  // The object itself or the nearest parent that can handle H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go);
  // Calls fn on every handler of H on the object; false when there was none.
  template <class H, class F>
  static bool Execute(GameObject* go, F&& fn);
  // Execute on the nearest object up the hierarchy that handles H; returns it.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& fn);
};

// One pointer sample of a frame, in screen pixels (origin bottom-left).
struct PointerSample {
  Vector2 position;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool held = false;
};

class EventSystem : public Behaviour {
  TRV_COMPONENT(EventSystem, "EventSystem")
 public:
  static EventSystem* current();

  // Pixels the pointer must move after going down before a drag begins.
  int pixelDragThreshold = 10;

  // Whether the pointer is over a UI object that takes touches (hit-tested
  // this frame, pressed or not).
  bool IsPointerOverGameObject() const {
    CastIfAsked();
    return static_cast<bool>(overObject_);
  }
  bool IsPointerOverGameObject(int) const { return IsPointerOverGameObject(); }
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);
  bool alreadySelecting() const { return selecting_; }

  // Every UI hit at the point, best first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  // The pointer's state across frames.
  const PointerEventData& pointer() const {
    CastIfAsked();
    return pointer_;
  }

  // Reads the engine's input and handles this frame (the UI system calls it
  // at FramePhase::Input).
  void ProcessFrame();
  // Handles one sample; tests and the UI driver feed it directly.
  void ProcessPointer(const PointerSample& sample);
  // The wheel's notches of a frame over the pointer's position (after that
  // frame's ProcessPointer): to the nearest IScrollHandler up from the hit.
  void ProcessScroll(Vector2 screenPosition, Vector2 notches);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessPress(GameObject* over);
  void ProcessRelease(GameObject* over);
  void ProcessMove(GameObject* over);
  void ProcessDrag();
  void HandlePointerExitAndEnter(GameObject* newEnter);
  std::vector<RaycastResult> Raycast(Vector2 screenPosition, std::vector<Camera*>* cameras) const;

  // The graphics of a batch in the order the UI's walk meets them, kept from
  // one cast to the next: a touch moves the finger, rarely the UI's shape. A
  // batch is walked again when its canvas's tree stamp moves, and every batch
  // when the UI's structure count does (engine::UiStructureChangeCount).
  struct WalkedGraphic {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the nearest canvas, whose raycaster decides hits
    int depth = 0;
    // On an overlay, where the rect lies on the screen (the box round its
    // corners), as worked out at the rect and the transform's pose version
    // named: a cast whose point lies outside it misses the rect and skips
    // the exact test. Worked out again once either moved.
    mutable bool boundsKnown = false;
    mutable uint32_t boundsPose = 0;
    mutable Rect boundsRect;
    mutable Rect bounds;
    mutable bool boundsExactOnly = false;
    // A scale of 0 across or up on the way up: the rect covers nothing.
    mutable bool boundsFlat = false;
  };
  struct WalkedBatch {
    Ref<Canvas> canvas;
    uint64_t treeStamp = 0;
    std::vector<WalkedGraphic> graphics;
  };
  const std::vector<WalkedGraphic>& WalkedGraphics(const UiModule::Batch& batch) const;
  // False when a point cast over an overlay at `screen` surely misses the
  // graphic's rect (brought up to date): its box on the screen, kept while
  // the rect and its pose stand, does not hold the point.
  static bool MayHoldPoint(const WalkedGraphic& item, const RectTransform& rect, Vector2 screen);
  mutable std::vector<WalkedBatch> walked_;
  mutable uint64_t walkedStructure_ = ~uint64_t{0};

  // What the last cast saw, to tell whether its hit still stands.
  struct CameraState {
    Ref<Camera> camera;
    uint32_t poseVersion = 0;
    bool orthographic = true;
    float orthographicSize = 0, depth = 0, nearClipPlane = 0, farClipPlane = 0;
    Rect rect;
    bool operator==(const CameraState&) const = default;
  };
  static CameraState StateOf(Camera* camera);
  // Casts the pointer's ray at its position and keeps what it hit.
  void CastPointer();
  // The cast a frame with the finger up left to its first reader.
  void CastIfAsked() const;
  bool castPending_ = false;
  bool LastHitStands(const PointerSample& sample) const;
  bool hitKnown_ = false;
  Vector2 hitPosition_;
  uint64_t hitUiChanges_ = 0;
  uint64_t hitLayoutChanges_ = 0;
  int hitScreenWidth_ = 0, hitScreenHeight_ = 0;
  std::vector<CameraState> hitCameras_;

  PointerEventData pointer_;
  Ref<GameObject> overObject_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  bool hasPosition_ = false;
};

// ---------------------------------------------------------------------------

namespace detail {
void LogHandlerException(std::exception_ptr e, const GameObject* go);
bool ComponentCanHandle(const Component* c);
}  // namespace detail

}  // namespace engine::ui

#include "engine/core/GameObject.h"

namespace engine::ui {

template <class H>
bool ExecuteEvents::CanHandle(const GameObject* go) {
  if (!go || !go->alive() || !go->activeInHierarchy()) return false;
  for (auto& c : go->components())
    if (dynamic_cast<H*>(c.get()) && detail::ComponentCanHandle(c.get())) return true;
  return false;
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parentObject())
    if (CanHandle<H>(g)) return g;
  return nullptr;
}

template <class H, class F>
bool ExecuteEvents::Execute(GameObject* go, F&& fn) {
  if (!go || !go->alive() || !go->activeInHierarchy()) return false;
  std::vector<Ref<Component>> handlers;
  for (auto& c : go->components())
    if (dynamic_cast<H*>(c.get()) && detail::ComponentCanHandle(c.get())) handlers.emplace_back(c.get());
  for (auto& ref : handlers) {
    Component* c = ref.get();
    if (!c || !detail::ComponentCanHandle(c)) continue;
    try {
      fn(*dynamic_cast<H*>(c));
    } catch (...) {
      detail::LogHandlerException(std::current_exception(), go);
    }
  }
  return !handlers.empty();
}

template <class H, class F>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* go, F&& fn) {
  for (GameObject* g = go; g; g = g->parentObject())
    if (CanHandle<H>(g)) {
      Execute<H>(g, fn);
      return g;
    }
  return nullptr;
}

}  // namespace engine::ui
