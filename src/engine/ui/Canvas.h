#pragma once
// Canvases: the roots UI is drawn from. A root canvas in screen space sizes
// and places its own RectTransform to cover the screen (overlay) or its
// camera's view (camera); a world-space canvas is placed like any object.
// A nested canvas draws with its parent canvas unless it overrides sorting,
// in which case it is drawn (and hit-tested) as a batch of its own with its
// own sorting layer and order, the game's way of lifting a tutorial hand or a
// highlighted button above a dimmed screen.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
  TRV_COMPONENT(Canvas, "Canvas")
 public:
  RenderMode renderMode() const { return renderMode_; }
  void set_renderMode(RenderMode m) { Changed(renderMode_, m); }
  // For ScreenSpaceCamera (and the event camera of WorldSpace). A camera
  // canvas without a camera draws as an overlay rather than not at all.
  Camera* worldCamera() const { return worldCamera_.get(); }
  void set_worldCamera(Camera* c) {
    NoteUiChange();
    worldCamera_ = c;
  }
  // World units in front of the camera for ScreenSpaceCamera.
  float planeDistance() const { return planeDistance_; }
  void set_planeDistance(float d) { Changed(planeDistance_, d); }

  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int o) { Changed(sortingOrder_, o); }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void set_sortingLayerName(std::string n) { Changed(sortingLayerName_, std::move(n)); }
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool on) { Changed(overrideSorting_, on); }
  bool pixelPerfect() const { return pixelPerfect_; }
  void set_pixelPerfect(bool on) { pixelPerfect_ = on; }

  // Canvas units to screen pixels; a canvas scaler on the object sets it.
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float s) { Changed(scaleFactor_, s > 0 ? s : 1.0f); }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float v) { Changed(referencePixelsPerUnit_, v > 0 ? v : 100.0f); }

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The nearest enabled canvas above this one (null for a root).
  Canvas* parentCanvas() const;
  // Sorting as drawn: a nested canvas that does not override takes its parent's.
  int effectiveSortingOrder() const;
  const std::string& effectiveSortingLayerName() const;
  RenderMode effectiveRenderMode() const { return rootCanvas()->renderMode_; }
  // The camera events on this canvas are seen through: null for overlays.
  Camera* eventCamera() const;
  // Pixels per canvas unit that text is rasterised at.
  float textPixelsPerUnit() const;
  // Position of this canvas's batch in the last drawn frame (higher draws later).
  int renderOrder() const { return renderOrder_; }

  // Runs the layout and rect pass of every canvas now (layout that is due,
  // rect sync, size-change callbacks).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // --- for the UI system ---
  // Sizes and places a root screen-space canvas for the current screen.
  void UpdateRootRect();
  // The same for a canvas the caller knows to be a root.
  void UpdateKnownRootRect();
  // The same on a screen of that many pixels (the pass reads it once for
  // all its roots). True when the canvas is left sized as an overlay or in
  // world space, where nothing but the change counts and the screen moves it.
  bool UpdateKnownRootRect(int screenWidth, int screenHeight);
  void set_renderOrder(int o) { renderOrder_ = o; }

 private:
  // What is hit where depends on every setting above.
  template <class T, class U>
  void Changed(T& field, U&& value) {
    if (field == value) return;
    NoteUiChange();
    field = std::forward<U>(value);
  }

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  bool overrideSorting_ = false;
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  int renderOrder_ = 0;

  // What a root canvas was last sized from, and the pose and rect it left:
  // while all of it stays, sizing again would write nothing, so it is
  // skipped (the UI pass sizes every root canvas every frame).
  struct SizedFrom {
    bool valid = false;
    int screenWidth = 0, screenHeight = 0;
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    float factor = 0, planeDistance = 0;
    const Camera* camera = nullptr;
    const Transform* cameraTransform = nullptr;
    uint32_t cameraPose = 0;
    Rect cameraRect{};
    float cameraSize = 0;
    const Transform* transform = nullptr;
    uint32_t pose = 0;
    Vector2 size{};
  };
  SizedFrom sizedFrom_;
  // An overlay root found sized, with the UI and layout change counts of
  // that moment: while both stand still, no pose, rect or canvas setting
  // it is sized from has moved (each of those moves one of them), so with
  // the same screen and factor the compare above is skipped too.
  struct Still {
    bool valid = false;
    uint64_t uiChanges = 0, layoutChanges = 0;
    int screenWidth = 0, screenHeight = 0;
    float factor = 0;
    const RectTransform* rect = nullptr;
  };
  Still still_;
  void NoteStill(int screenWidth, int screenHeight, float factor);
  // The object's rect and scaler as last looked up, while its components
  // stay those of `partsStamp_` (a stamp is never repeated, so a copy on
  // another object looks them up again).
  RectTransform* rect_ = nullptr;
  CanvasScaler* scaler_ = nullptr;
  uint64_t partsStamp_ = 0;
  bool partsKnown_ = false;
};

// Sets the canvas's scale factor from the screen. The game's canvases scale
// with the screen size against a reference resolution, matching width or
// height by a weight (0.35 on wide screens).
class CanvasScaler : public Behaviour {
  TRV_COMPONENT(CanvasScaler, "CanvasScaler")
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  // A setting read and written like a plain value; a write counts as a UI
  // change (engine::NoteUiChange: the canvas's factor, and so what is hit
  // where, follows it), so a scaler whose settings and screen stood still
  // skips working its factor out again.
  template <class T>
  class Setting {
   public:
    Setting(T v) : value_(v) {}  // NOLINT: converts like the value it holds
    Setting(const Setting&) = default;
    Setting& operator=(const Setting& o) { return *this = o.value_; }
    Setting& operator=(T v) {
      // Bit by bit: Vector2's == forgives a small difference.
      if (std::memcmp(&value_, &v, sizeof(T)) == 0) return *this;
      value_ = v;
      NoteUiChange();
      return *this;
    }
    operator T() const { return value_; }  // NOLINT
    const T& value() const { return value_; }

   private:
    T value_;
  };

  Setting<ScaleMode> uiScaleMode = ScaleMode::ConstantPixelSize;
  Setting<float> scaleFactor = 1.0f;  // ConstantPixelSize
  Setting<Vector2> referenceResolution = Vector2{800, 600};
  Setting<ScreenMatchMode> screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height; values between mix them on a log scale.
  Setting<float> matchWidthOrHeight = 0.0f;
  Setting<float> referencePixelsPerUnit = 100.0f;
  Setting<Unit> physicalUnit = Unit::Points;
  Setting<float> fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;
  // Text raster density on world-space canvases.
  float dynamicPixelsPerUnit = 1.0f;
  // The least factor ScaleWithScreenSize gives (0: none). A screen laid out
  // for less room than the reference sets it, so that on a small window its
  // text keeps a size a player can read, where scaling the whole reference
  // area onto the window would shrink it past that.
  Setting<float> smallestScaleFactor = 0.0f;
  // An area (canvas units; 0: none) the floor above never enlarges past the
  // screen: a screen whose one panel must show whole takes a smaller floor
  // on a window too short for the panel at the floor.
  Setting<Vector2> floorKeepsWhole = Vector2{0, 0};

  // The factor for a screen of that size (pixels); 1 for nonsense input.
  float ComputeScaleFactor(Vector2 screenSize) const;
  // The window's size in this scaler's canvas units: the room a screen laid
  // out for the window has. {0, 0} when no factor can be had.
  Vector2 ScreenInCanvasUnits() const;
  // Writes the factor (and reference pixels per unit) to the canvas.
  void Handle();

  // While enabled, the UI system hands it every frame's changes (UiModule's
  // scaler pass, before the frame's updates and again before its late
  // updates); a frame where nothing it is worked out from moved costs nothing.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Canvas;
  // Handle for a canvas already known to be this object's root screen
  // canvas, on a screen of that many pixels.
  void WriteTo(Canvas& c, int screenWidth, int screenHeight);
  // The canvas last written and the UI, layout and screen change counts
  // after the write: while all stand still, no setting of this scaler or of
  // the canvas moved and the screen is the same, so writing again would
  // store the same two numbers.
  struct Written {
    bool valid = false;
    const Canvas* canvas = nullptr;
    uint64_t uiChanges = 0, layoutChanges = 0, screenChanges = 0;
  };
  Written written_;
  bool WrittenStill(const Canvas& c) const {
    return written_.valid && written_.canvas == &c && written_.uiChanges == UiChangeCount() &&
           written_.layoutChanges == LayoutChangeCount() && written_.screenChanges == Screen::changeCount();
  }
  // The object's canvas as last looked up, while its components stay those
  // of `canvasStamp_` (a stamp is never repeated, so a copy on another
  // object looks it up again).
  Canvas* canvas_ = nullptr;
  uint64_t canvasStamp_ = 0;
  bool canvasKnown_ = false;
  // Whether that canvas was a root, at the UI and layout change counts of
  // the look: while both stand still no canvas above it came, went, was
  // enabled or disabled, and its object was not moved under another.
  const Canvas* rootOf_ = nullptr;
  uint64_t rootUiChanges_ = 0, rootLayoutChanges_ = 0;
  bool root_ = false;
};

// Alpha, interactivity and raycast blocking for a subtree. Alpha multiplies
// down through nested groups unless a group ignores its parents.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
  TRV_COMPONENT(CanvasGroup, "CanvasGroup")
 public:
  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts_; }
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool on) {
    if (blocksRaycasts_ != on) NoteUiChange();
    blocksRaycasts_ = on;
  }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool on) {
    if (ignoreParentGroups_ != on) NoteUiChange();
    ignoreParentGroups_ = on;
  }

  // Whether the groups above `go` (and on it) let its selectables be used.
  static bool AllowsInteraction(const GameObject* go);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Makes the graphics of its canvas hit-testable by the event system. A
// nested canvas needs its own: without one, its graphics take no touches.
class GraphicRaycaster : public Behaviour {
  TRV_COMPONENT(GraphicRaycaster, "GraphicRaycaster")
 public:
  // Skip graphics turned away from the camera.
  bool ignoreReversedGraphics = true;
  Canvas* canvas() const;
};

}  // namespace engine::ui
