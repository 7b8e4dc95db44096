/*
 * Works out how canvases nest, and sizes and places root screen-space canvases to fill the screen
 * or a camera's view. UpdateKnownRootRect first lets an enabled CanvasScaler on the same object
 * write the scale factor, then divides the pixels by that factor to get the rect's size. Canvas
 * and scaler both store the UI and layout change counts after their writes and skip work while
 * those stand still. A new input to the sizing must therefore move one of those counts or join the
 * compares.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInternal.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {

// The search starts at the parent object, so a canvas is never its own parent, and disabled
// canvases on the way up are passed over.
Canvas* Canvas::parentCanvas() const {
  const GameObject* go = gameObject();
  for (const GameObject* p = go ? go->parentObject() : nullptr; p; p = p->parentObject())
    if (Canvas* c = ui_internal::EnabledCanvasOn(p)) return c;
  return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

// Climbs to the nearest canvas that overrides sorting, or to the root, whose own order counts
// either way. A nested canvas with order 10 and no override under a root with order 5 gives 5.
int Canvas::effectiveSortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  Canvas* p = parentCanvas();
  return p ? p->effectiveSortingOrder() : sortingOrder_;
}

// The reference points into this canvas or one above it, so it is good only while that canvas
// lives and keeps its name.
const std::string& Canvas::effectiveSortingLayerName() const {
  if (overrideSorting_) return sortingLayerName_;
  Canvas* p = parentCanvas();
  return p ? p->effectiveSortingLayerName() : sortingLayerName_;
}

// The root's mode and camera decide, whatever a nested canvas has set. Only world space falls back
// on the main camera; a camera canvas without a camera gives null, like an overlay.
Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera_.get();
    case RenderMode::WorldSpace:
      return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

float Canvas::textPixelsPerUnit() const {
  const Canvas* root = rootCanvas();
  // A world-space canvas has no fixed ratio to screen pixels, so its text density comes from the
  // root's scaler, or is 1 without a usable value.
  if (root->renderMode_ == RenderMode::WorldSpace) {
    CanvasScaler* s = root->GetComponent<CanvasScaler>();
    return s && s->dynamicPixelsPerUnit > 0 ? s->dynamicPixelsPerUnit : 1.0f;
  }
  return root->scaleFactor_;
}

void Canvas::ForceUpdateCanvases() { UiModule::UpdateLayout(); }

void Canvas::Awake() {
  // The rect comes first, so the canvas already has one when it is registered.
  RectTransform::Ensure(gameObject());
  UiModule::RegisterCanvas(this);
}

void Canvas::OnEnable() {
  if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDestroy() { UiModule::UnregisterCanvas(this); }

void Canvas::UpdateRootRect() {
  if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  UpdateKnownRootRect();
}

void Canvas::UpdateKnownRootRect() { UpdateKnownRootRect(Screen::width(), Screen::height()); }

bool Canvas::UpdateKnownRootRect(const int screenWidth, const int screenHeight) {
  // World-space canvases are placed by hand, so their pose and size are left alone.
  if (renderMode_ == RenderMode::WorldSpace) return true;
  GameObject* go = gameObject();
  if (!partsKnown_ || partsStamp_ != go->componentsStamp()) {
    rect_ = RectTransform::Ensure(go);  // may add one, and so move the stamp
    scaler_ = GetComponent<CanvasScaler>();
    // Read after Ensure: a stamp from before it could be out of date already and force another
    // lookup on the next call.
    partsStamp_ = go->componentsStamp();
    partsKnown_ = true;
  }
  // Must run before the factor is read into k and before the change counts are compared, as it can
  // move both. With the scaler disabled the last factor stays.
  if (CanvasScaler* s = scaler_; s && s->enabled()) s->WriteTo(*this, screenWidth, screenHeight);
  RectTransform* rt = rect_;
  const float k = scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
  // Only overlays take this shortcut; a camera canvas also follows its camera, which the fuller
  // compare below checks.
  if (const Still& s = still_; s.valid && renderMode_ == RenderMode::ScreenSpaceOverlay &&
                               s.uiChanges == UiChangeCount() && s.layoutChanges == LayoutChangeCount() &&
                               s.screenWidth == screenWidth && s.screenHeight == screenHeight && s.factor == k &&
                               s.rect == rt)
    return true;
  Transform* t = transform();
  // Null for an overlay and also for a camera canvas with no camera, which is then sized like an
  // overlay.
  Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;

  // Anything the sizing below reads or writes that moved since the last
  // time makes it run again: the screen, the factor, the camera and its
  // pose, zoom and viewport, and the canvas's own pose (its version moves
  // with any write to it or above it) and size.
  Transform* ct = cam ? cam->transform() : nullptr;
  SizedFrom now;
  now.valid = true;
  now.screenWidth = screenWidth;
  now.screenHeight = screenHeight;
  now.mode = renderMode_;
  now.factor = k;
  now.planeDistance = planeDistance_;
  now.camera = cam;
  now.cameraTransform = ct;
  now.cameraPose = ct ? ct->poseVersion() : 0;
  now.cameraRect = cam ? cam->rect : Rect{};
  now.cameraSize = cam ? cam->orthographicSize : 0;
  now.transform = t;
  now.pose = t->poseVersion();
  now.size = rt->sizeDelta();
  const SizedFrom& was = sizedFrom_;
  // Sizes are compared by component because Vector2's == forgives small differences. Anchors and
  // pivot are not kept in SizedFrom, so they are checked against the fixed values the canvas
  // drives them to.
  if (was.valid && was.screenWidth == now.screenWidth && was.screenHeight == now.screenHeight && was.mode == now.mode &&
      was.factor == now.factor && was.planeDistance == now.planeDistance && was.camera == now.camera &&
      was.cameraTransform == now.cameraTransform && was.cameraPose == now.cameraPose &&
      was.cameraRect == now.cameraRect && was.cameraSize == now.cameraSize && was.transform == now.transform &&
      was.pose == now.pose && was.size.x == now.size.x && was.size.y == now.size.y &&
      rt->anchorMin() == Vector2::zero() && rt->anchorMax() == Vector2::zero() && rt->pivot() == Vector2(0.5f, 0.5f)) {
    // The counts may have moved for a change elsewhere in the UI; noting them anew lets the next
    // call return early again.
    NoteStill(screenWidth, screenHeight, k);
    return renderMode_ == RenderMode::ScreenSpaceOverlay;
  }

  Vector2 pixels;
  Vector3 position;
  Quaternion rotation = Quaternion::identity();
  // In an overlay one world unit is one pixel, so a canvas unit spans k world units.
  float worldPerUnit = k;
  // The view is twice orthographicSize high in world units and pr.height / k high in canvas units.
  // With size 5, 1000 pixels and k = 2, 500 canvas units share 10 world units, so the scale is
  // 0.02.
  if (cam) {
    Rect pr = cam->pixelRect();
    pixels = {pr.width, pr.height};
    rotation = ct ? ct->rotation() : Quaternion::identity();
    position = (ct ? ct->position() : Vector3::zero()) + rotation * Vector3::forward() * planeDistance_;
    // The canvas covers the camera's view at the plane.
    worldPerUnit = pr.height > 0 ? 2.0f * cam->orthographicSize * k / pr.height : k;
  } else {
    pixels = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    // The pivot is the rect's middle, so the canvas stands at the middle of the screen: (960, 540)
    // on 1920x1080.
    position = {pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
  }
  // The canvas drives these; set them only when they differ so a still
  // screen leaves every pose untouched.
  // What hangs below is brought up to date once for all four.
  const Vector2 anchorMin = rt->anchorMin() != Vector2::zero() ? Vector2::zero() : rt->anchorMin();
  const Vector2 anchorMax = rt->anchorMax() != Vector2::zero() ? Vector2::zero() : rt->anchorMax();
  const Vector2 pivot = rt->pivot() != Vector2(0.5f, 0.5f) ? Vector2(0.5f, 0.5f) : rt->pivot();
  // At 1920x1080 with k = 1.5 the canvas is 1280x720 units.
  Vector2 size{pixels.x / k, pixels.y / k};
  Vector2 sd = rt->sizeDelta();
  if (sd.x == size.x && sd.y == size.y) size = sd;
  // Exact on purpose: an anchor or pivot that Vector2's != took as equal was kept as it is above,
  // so it counts as the same and causes no write.
  auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  if (!same(anchorMin, rt->anchorMin()) || !same(anchorMax, rt->anchorMax()) || !same(pivot, rt->pivot()) ||
      !same(size, sd))
    rt->SetRect(anchorMin, anchorMax, pivot, size);
  Vector3 scale{worldPerUnit, worldPerUnit, worldPerUnit};
  Vector3 ls = t->localScale();
  if (ls.x != scale.x || ls.y != scale.y || ls.z != scale.z) t->set_localScale(scale);
  if (t->rotation() != rotation) t->set_rotation(rotation);
  Vector3 p = t->position();
  if (p.x != position.x || p.y != position.y || p.z != position.z) t->set_position(position);
  rt->Sync();
  // Read again because the writes above move the pose version; the values from before them would
  // fail the next compare and size the canvas again.
  now.pose = t->poseVersion();
  now.size = rt->sizeDelta();
  sizedFrom_ = now;
  NoteStill(screenWidth, screenHeight, k);
  return renderMode_ == RenderMode::ScreenSpaceOverlay;
}

// Reads the counts at the moment of the call, so it has to come after the last write to the
// canvas. For other modes it marks the record invalid.
void Canvas::NoteStill(int screenWidth, int screenHeight, float factor) {
  still_.valid = renderMode_ == RenderMode::ScreenSpaceOverlay;
  still_.uiChanges = UiChangeCount();
  still_.layoutChanges = LayoutChangeCount();
  still_.screenWidth = screenWidth;
  still_.screenHeight = screenHeight;
  still_.factor = factor;
  still_.rect = rect_;
}

// ---------------------------------------------------------------------------

Vector2 CanvasScaler::ScreenInCanvasUnits() const {
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const float factor = ComputeScaleFactor(screen);
  // Written as a negation so that NaN is turned away too, before the division.
  if (!(factor > 0)) return {0, 0};
  return {screen.x / factor, screen.y / factor};
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor.value() > 0 ? scaleFactor.value() : 1.0f;
    case ScaleMode::ScaleWithScreenSize: {
      const Vector2 reference = referenceResolution;
      // Zero, negative or NaN sizes stop here, before they reach a division or a logarithm.
      if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1.0f;
      const float wRatio = screen.x / reference.x, hRatio = screen.y / reference.y;
      float factor = 1.0f;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // A weighted average on a log scale, so 0.5 between a screen twice as
          // wide and one half as tall gives 1.
          float logWidth = std::log2(wRatio), logHeight = std::log2(hRatio);
          // With ratios 2 and 0.5 the logs are 1 and -1; a weight of 0.25 gives 0.5, so the factor
          // is about 1.41.
          float logAverage = logWidth + (logHeight - logWidth) * Mathf::Clamp01(matchWidthOrHeight);
          factor = std::pow(2.0f, logAverage);
          break;
        }
        // For 800x600 on 1600x900 the ratios are 2 and 1.5. Expand takes 1.5, so the canvas is
        // never smaller than the reference either way; Shrink takes 2, so it is never larger.
        case ScreenMatchMode::Expand:
          factor = std::min(wRatio, hRatio);
          break;
        case ScreenMatchMode::Shrink:
          factor = std::max(wRatio, hRatio);
          break;
      }
      if (!(smallestScaleFactor > 0)) return factor;
      // The floor only raises the factor, and is itself lowered until the whole area fits. With a
      // floor of 1, an area 600 high and a screen 450 high it becomes 0.75, so a factor of 0.5 is
      // raised to 0.75.
      float floor = smallestScaleFactor;
      const Vector2 whole = floorKeepsWhole;
      if (whole.x > 0) floor = std::min(floor, screen.x / whole.x);
      if (whole.y > 0) floor = std::min(floor, screen.y / whole.y);
      return std::max(factor, floor);
    }
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackScreenDPI.value();
      // Units per inch, so dpi / target is pixels per unit: 96 dpi in points gives 96 / 72, about
      // 1.33.
      float target = 1;
      switch (physicalUnit) {
        case Unit::Centimeters:
          target = 2.54f;
          break;
        case Unit::Millimeters:
          target = 25.4f;
          break;
        case Unit::Inches:
          target = 1;
          break;
        case Unit::Points:
          target = 72;
          break;
        case Unit::Picas:
          target = 6;
          break;
      }
      return dpi > 0 ? dpi / target : 1.0f;
    }
  }
  return 1.0f;
}

void CanvasScaler::OnEnable() {
  UiModule::RegisterScaler(this);
  // Writes the factor at once instead of leaving the canvas on its old one until the next pass.
  Handle();
}

void CanvasScaler::OnDisable() { UiModule::UnregisterScaler(this); }

void CanvasScaler::Handle() {
  const GameObject* go = gameObject();
  if (!go) return;
  if (!canvasKnown_ || canvasStamp_ != go->componentsStamp()) {
    canvas_ = GetComponent<Canvas>();
    canvasStamp_ = go->componentsStamp();
    canvasKnown_ = true;
  }
  Canvas* c = canvas_;
  // Written at these counts and screen: whether it is a root, its mode and
  // every setting are as they were, so there is nothing to write again.
  if (!c || WrittenStill(*c)) return;
  // Finding out whether the canvas is a root walks all its parents, so the answer is kept until
  // the canvas or a count changes.
  if (rootOf_ != c || rootUiChanges_ != UiChangeCount() || rootLayoutChanges_ != LayoutChangeCount()) {
    root_ = c->isRootCanvas();
    rootOf_ = c;
    rootUiChanges_ = UiChangeCount();
    rootLayoutChanges_ = LayoutChangeCount();
  }
  if (!root_ || c->renderMode() == RenderMode::WorldSpace) return;
  WriteTo(*c, Screen::width(), Screen::height());
}

void CanvasScaler::WriteTo(Canvas& c, int screenWidth, int screenHeight) {
  // Checked here as well because UpdateKnownRootRect calls this directly, without going through
  // Handle.
  if (WrittenStill(c)) return;
  c.set_scaleFactor(ComputeScaleFactor({static_cast<float>(screenWidth), static_cast<float>(screenHeight)}));
  c.set_referencePixelsPerUnit(referencePixelsPerUnit);
  // Taken after the writes: a factor that changed has moved the UI count.
  written_ = {true, &c, UiChangeCount(), LayoutChangeCount(), Screen::changeCount()};
}

// ---------------------------------------------------------------------------

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parentObject()) {
    bool stop = false;
    for (auto* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable()) return false;
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return true;
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

}  // namespace engine::ui
